#!/usr/bin/env python3
"""Checks the winget manifest the build writes beside the package: the three
files of a multi-file manifest follow the field rules of manifest schema
1.10.0 (required fields, patterns, lengths, enumerations), agree with each
other, and describe the built package: its SHA-256, product and upgrade
codes and version. The rules are also shown to refuse a table of broken
manifests, so a rule that stopped checking would be seen.

  check_winget_manifest.py MANIFEST_FOLDER PACKAGE VERSION [SCHEMA_FOLDER]

With SCHEMA_FOLDER (the winget-cli repository's schemas/JSON/manifests/v1.10.0)
the files are validated against the published JSON schemas as well.
"""
import copy
import hashlib
import json
import os
import re
import subprocess
import sys

import yaml

IDENTIFIER = "Quorvane.Drizzlet"
ID_PART = r"[^\.\s\\/:\*\?\"<>\|\x01-\x1f]{1,32}"
URL = {"pattern": r"^[Hh][Tt][Tt][Pp][Ss]?://.+$", "max": 2048}
LOCALE = {"pattern": r"^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$", "max": 20}
SHA256 = {"pattern": r"^[A-Fa-f0-9]{64}$"}
SWITCH = {"min": 1, "max": 512}
COMMON = {
    "PackageIdentifier": {"pattern": r"^%s(\.%s){1,7}$" % (ID_PART, ID_PART), "max": 128},
    "PackageVersion": {"pattern": r"^[^\\/:\*\?\"<>\|\x01-\x1f]+$", "max": 128},
    "ManifestVersion": {"pattern": r"^\d+\.\d+\.\d+$"},
}

# Field rules per manifest type: name -> rule; a rule may hold "required",
# "const", "enum", "pattern", "min"/"max" (string length), "items" (rule of
# each list item, with "max_items" and unique items) or "fields" (a nested
# mapping's rules).
RULES = {
    "version": dict(COMMON, **{
        "DefaultLocale": dict(LOCALE, required=True),
        "ManifestType": {"const": "version"},
    }),
    "installer": dict(COMMON, **{
        "ManifestType": {"const": "installer"},
        "InstallerType": {"enum": ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa",
                                   "portable", "advancedInstaller"]},
        "Scope": {"enum": ["user", "machine"]},
        "MinimumOSVersion": {"pattern": r"^\d{1,5}(\.\d{1,5}){0,3}$"},
        "InstallModes": {"items": {"enum": ["interactive", "silent", "silentWithProgress"]}, "max_items": 3},
        "InstallerSwitches": {"fields": {"Silent": SWITCH, "SilentWithProgress": SWITCH, "Interactive": SWITCH,
                                         "Log": SWITCH, "Upgrade": SWITCH, "Custom": {"min": 1, "max": 2048}}},
        "UpgradeBehavior": {"enum": ["install", "uninstallPrevious", "deny"]},
        "ProductCode": {"min": 1, "max": 255},
        "AppsAndFeaturesEntries": {"max_items": 128, "items": {"fields": {
            "DisplayName": {"min": 1, "max": 256}, "Publisher": {"min": 1, "max": 256},
            "DisplayVersion": {"min": 1, "max": 128}, "ProductCode": {"min": 1, "max": 255},
            "UpgradeCode": {"min": 1, "max": 255}}}},
        "Installers": {"required": True, "min_items": 1, "max_items": 1024, "items": {"fields": {
            "Architecture": {"required": True, "enum": ["x86", "x64", "arm", "arm64", "neutral"]},
            "InstallerUrl": dict(URL, required=True),
            "InstallerSha256": dict(SHA256, required=True)}}},
    }),
    "defaultLocale": dict(COMMON, **{
        "ManifestType": {"const": "defaultLocale"},
        "PackageLocale": dict(LOCALE, required=True),
        "Publisher": {"required": True, "min": 2, "max": 256},
        "PublisherUrl": URL,
        "PackageName": {"required": True, "min": 2, "max": 256},
        "PackageUrl": URL,
        "License": {"required": True, "min": 3, "max": 512},
        "LicenseUrl": URL,
        "Copyright": {"min": 3, "max": 512},
        "ShortDescription": {"required": True, "min": 3, "max": 256},
        "Description": {"min": 3, "max": 10000},
        "Moniker": {"min": 1, "max": 40},
        "Tags": {"items": {"min": 1, "max": 40}, "max_items": 16},
    }),
}
for rules in RULES.values():
    for name in ("PackageIdentifier", "PackageVersion", "ManifestType", "ManifestVersion"):
        rules[name] = dict(rules[name], required=True)

FILES = {"version": IDENTIFIER + ".yaml", "installer": IDENTIFIER + ".installer.yaml",
         "defaultLocale": IDENTIFIER + ".locale.en-US.yaml"}


def faults(value, rules, where=""):
    """What in the mapping value breaks its rules, as a list of texts."""
    if not isinstance(value, dict):
        return ["%s is not a mapping" % (where or "the file")]
    found = ["%s%s is unknown to the schema" % (where, name) for name in value if name not in rules]
    for name, rule in rules.items():
        path = where + name
        if name not in value:
            if rule.get("required"):
                found.append("%s is missing" % path)
            continue
        found.extend(field_faults(value[name], rule, path))
    return found


def field_faults(item, rule, path):
    if "fields" in rule:
        return faults(item, rule["fields"], path + ".")
    if "items" in rule:
        if not isinstance(item, list):
            return ["%s is not a list" % path]
        found = []
        if len(item) < rule.get("min_items", 0) or len(item) > rule.get("max_items", 1 << 30):
            found.append("%s has %d items" % (path, len(item)))
        if len(set(json.dumps(i, sort_keys=True) for i in item)) != len(item):
            found.append("%s has an item twice" % path)
        for index, each in enumerate(item):
            found.extend(field_faults(each, rule["items"], "%s[%d]" % (path, index)))
        return found
    if not isinstance(item, str):
        return ["%s is not a string" % path]
    found = []
    if "const" in rule and item != rule["const"]:
        found.append("%s is %r, not %r" % (path, item, rule["const"]))
    if "enum" in rule and item not in rule["enum"]:
        found.append("%s %r is none of %s" % (path, item, rule["enum"]))
    if "pattern" in rule and not re.search(rule["pattern"], item):
        found.append("%s %r does not match %s" % (path, item, rule["pattern"]))
    if len(item) < rule.get("min", 0) or len(item) > rule.get("max", 1 << 30):
        found.append("%s is %d characters long" % (path, len(item)))
    return found


def package_facts(package):
    listing = subprocess.run(["msiinfo", "export", package, "Property"], check=True, capture_output=True, text=True,
                             timeout=60).stdout
    rows = dict(line.rstrip("\r").split("\t", 1) for line in listing.splitlines()[3:] if "\t" in line)
    with open(package, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    return {"sha256": digest, "ProductCode": rows.get("ProductCode"), "UpgradeCode": rows.get("UpgradeCode"),
            "ProductVersion": rows.get("ProductVersion")}


def agreement_faults(manifests, facts, version):
    """Where the files disagree with each other or with the package."""
    found = []
    for kind, manifest in manifests.items():
        for name, wanted in (("PackageIdentifier", IDENTIFIER), ("PackageVersion", version)):
            if manifest.get(name) != wanted:
                found.append("%s: %s is %r, not %r" % (kind, name, manifest.get(name), wanted))
    installer = manifests["installer"]
    entries = installer.get("AppsAndFeaturesEntries") or [{}]
    for label, seen, wanted in (
            ("the installer's SHA-256", [i.get("InstallerSha256", "").lower() for i in installer.get("Installers", [])],
             [facts["sha256"]]),
            ("the product code", [installer.get("ProductCode"), entries[0].get("ProductCode")],
             [facts["ProductCode"]] * 2),
            ("the upgrade code", [entries[0].get("UpgradeCode")], [facts["UpgradeCode"]]),
            ("the Add/Remove version", [entries[0].get("DisplayVersion")], [facts["ProductVersion"]]),
            ("the installer type and scope", [installer.get("InstallerType"), installer.get("Scope")], ["wix", "machine"]),
            ("the default locale", [manifests["version"].get("DefaultLocale")],
             [manifests["defaultLocale"].get("PackageLocale")])):
        if seen != wanted:
            found.append("%s is %s, the package's %s" % (label, seen, wanted))
    switches = installer.get("InstallerSwitches", {})
    if "/quiet" not in switches.get("Silent", "") or "/passive" not in switches.get("SilentWithProgress", ""):
        found.append("the silent switches are %s" % switches)
    return found


def set_field(path, value):
    """A change to a manifest: sets the field at path (keys and list indexes), or removes it with None."""
    def change(manifest):
        target = manifest
        for key in path[:-1]:
            target = target[key]
        if value is None:
            del target[path[-1]]
        else:
            target[path[-1]] = value
    return change


# Broken manifests the checks must refuse: (name, file kind, change).
BROKEN = [
    ("no short description", "defaultLocale", set_field(["ShortDescription"], None)),
    ("licence too short", "defaultLocale", set_field(["License"], "MI")),
    ("a tag of 41 characters", "defaultLocale", set_field(["Tags", 0], "t" * 41)),
    ("the same tag twice", "defaultLocale", lambda m: m["Tags"].append(m["Tags"][0])),
    ("an ftp product page", "defaultLocale", set_field(["PackageUrl"], "ftp://example.invalid/")),
    ("a field the schema lacks", "defaultLocale", set_field(["Homepage"], "https://example.invalid/")),
    ("an identifier without a dot", "version", set_field(["PackageIdentifier"], "Drizzlet")),
    ("another manifest type", "version", set_field(["ManifestType"], "singleton")),
    ("a locale of digits", "version", set_field(["DefaultLocale"], "1033")),
    ("an unknown installer type", "installer", set_field(["InstallerType"], "wixl")),
    ("a per-user scope", "installer", set_field(["Scope"], "user")),
    ("a hash of another file", "installer", set_field(["Installers", 0, "InstallerSha256"], "0" * 64)),
    ("a short hash", "installer", set_field(["Installers", 0, "InstallerSha256"], "ABC")),
    ("no architecture", "installer", set_field(["Installers", 0, "Architecture"], None)),
    ("no installers", "installer", set_field(["Installers"], [])),
    ("another product code", "installer", set_field(["ProductCode"], "{00000000-0000-0000-0000-000000000000}")),
    ("another upgrade code", "installer",
     set_field(["AppsAndFeaturesEntries", 0, "UpgradeCode"], "{00000000-0000-0000-0000-000000000000}")),
    ("no silent switch", "installer", set_field(["InstallerSwitches", "Silent"], None)),
    ("another version", "version", set_field(["PackageVersion"], "2.9.0")),
]


def all_faults(manifests, facts, version):
    found = []
    for kind, manifest in manifests.items():
        found.extend("%s: %s" % (kind, f) for f in faults(manifest, RULES[kind]))
    return found + agreement_faults(manifests, facts, version)


def schema_faults(manifests, schema_folder):
    import jsonschema
    found = []
    for kind, manifest in manifests.items():
        with open(os.path.join(schema_folder, "manifest.%s.1.10.0.json" % kind), encoding="utf-8") as f:
            schema = json.load(f)
        found.extend("%s: %s" % (kind, error.message) for error in jsonschema.Draft7Validator(schema).iter_errors(manifest))
    return found


def main(argv):
    folder, package, version = argv[1:4]
    failures = 0

    def expect(ok, text):
        nonlocal failures
        failures += 0 if ok else 1
        print("%-7s %s" % ("ok" if ok else "FAILED", text))

    manifests = {}
    for kind, name in FILES.items():
        path = os.path.join(folder, name)
        expect(os.path.isfile(path), "%s is in %s" % (name, folder))
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            expect(text.startswith("# yaml-language-server: $schema=https://aka.ms/winget-manifest.%s.1.10.0"
                                   % kind.lower()), "%s names its schema" % name)
            manifests[kind] = yaml.safe_load(text)
    if len(manifests) != len(FILES):
        return 1
    facts = package_facts(package)
    found = all_faults(manifests, facts, version)
    expect(not found, "the manifest follows the field rules and describes the built package%s"
           % "".join("\n    " + f for f in found))
    for name, kind, change in BROKEN:
        broken = copy.deepcopy(manifests)
        change(broken[kind])
        expect(all_faults(broken, facts, version), "a manifest with %s is refused" % name)
    if len(argv) > 4:
        found = schema_faults(manifests, argv[4])
        expect(not found, "the published JSON schemas accept the files%s" % "".join("\n    " + f for f in found))
    print("%d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
