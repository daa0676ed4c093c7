#!/usr/bin/env python3
"""Writes the winget manifest of the Windows Installer package: the version,
installer and default-locale files of manifest schema 1.10.0 in OUT_FOLDER,
with the package's SHA-256, product and upgrade codes read from the package
itself, so the manifest always describes the package beside it.

  winget_manifest.py OUT_FOLDER PACKAGE VERSION PRODUCT_PAGE DOWNLOAD_ADDRESS

DOWNLOAD_ADDRESS is where the publisher serves the package (winget downloads
it from there and compares the hash). Every value is written as a quoted
string, which YAML reads as it is written.
"""
import hashlib
import json
import os
import subprocess
import sys

IDENTIFIER = "Quorvane.Drizzlet"
MANIFEST_VERSION = "1.10.0"
LOCALE = "en-US"
PUBLISHER = "Quorvane Graphics"
SCHEMA = "https://aka.ms/winget-manifest.%s.%s.schema.json"
SHORT_DESCRIPTION = "Digital-rain screen saver: streams of glyphs falling through a 3D space, drawn with OpenGL."
DESCRIPTION = ("Drizzlet is a screen saver for Windows 7 SP1 to 11. Streams of glyphs fall through a 3D space, "
               "drawn with OpenGL, with a choice of character sets, flat or 3D glyphs, colours, speed and density, "
               "and music while it runs. The installation makes it the user's screen saver unless SETASSAVER=0 "
               "is given; the Screen Saver Settings list it as Drizzlet.")
TAGS = ["screensaver", "screen-saver", "digital-rain", "opengl", "glyphs", "animation"]


def package_properties(package):
    """The Property table of the package, as a dict."""
    listing = subprocess.run(["msiinfo", "export", package, "Property"], check=True, capture_output=True, text=True,
                             timeout=60).stdout
    rows = [line.rstrip("\r").split("\t", 1) for line in listing.splitlines()[3:]]
    return {row[0]: row[1] for row in rows if len(row) == 2}


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest().upper()


def yaml_lines(value, indent=0):
    """value (dicts, lists and strings) as block YAML with quoted scalars."""
    pad = " " * indent
    lines = []
    if isinstance(value, dict):
        for key, item in value.items():
            if isinstance(item, (dict, list)):
                lines.append("%s%s:" % (pad, key))
                lines.extend(yaml_lines(item, indent + 2))
            else:
                lines.append("%s%s: %s" % (pad, key, json.dumps(item)))
    else:
        for item in value:
            if isinstance(item, dict):
                nested = yaml_lines(item, indent + 2)
                lines.append("%s- %s" % (pad, nested[0].lstrip()))
                lines.extend(nested[1:])
            else:
                lines.append("%s- %s" % (pad, json.dumps(item)))
    return lines


def write_manifest(folder, kind, file_name, fields):
    fields = dict(fields, ManifestType=kind, ManifestVersion=MANIFEST_VERSION)
    text = "# yaml-language-server: $schema=%s\n" % (SCHEMA % (kind.lower(), MANIFEST_VERSION))
    text += "\n".join(yaml_lines(fields)) + "\n"
    with open(os.path.join(folder, file_name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main(argv):
    if len(argv) != 6:
        print("usage: winget_manifest.py OUT_FOLDER PACKAGE VERSION PRODUCT_PAGE DOWNLOAD_ADDRESS", file=sys.stderr)
        return 2
    folder, package, version, product_page, download = argv[1:]
    properties = package_properties(package)
    product_code, upgrade_code = properties["ProductCode"], properties["UpgradeCode"]
    os.makedirs(folder, exist_ok=True)
    common = {"PackageIdentifier": IDENTIFIER, "PackageVersion": version}
    write_manifest(folder, "version", IDENTIFIER + ".yaml", dict(common, DefaultLocale=LOCALE))
    write_manifest(folder, "installer", IDENTIFIER + ".installer.yaml", dict(common, **{
        "MinimumOSVersion": "6.1.7601",
        "InstallerType": "wix",
        "Scope": "machine",
        "InstallModes": ["interactive", "silent", "silentWithProgress"],
        "InstallerSwitches": {"Silent": "/quiet /norestart", "SilentWithProgress": "/passive /norestart"},
        "UpgradeBehavior": "install",
        "ProductCode": product_code,
        "AppsAndFeaturesEntries": [{"DisplayName": "Drizzlet", "Publisher": PUBLISHER, "DisplayVersion": version,
                                    "ProductCode": product_code, "UpgradeCode": upgrade_code}],
        "Installers": [{"Architecture": "x86", "InstallerUrl": download, "InstallerSha256": sha256(package)}],
    }))
    write_manifest(folder, "defaultLocale", IDENTIFIER + ".locale.%s.yaml" % LOCALE, dict(common, **{
        "PackageLocale": LOCALE,
        "Publisher": PUBLISHER,
        "PublisherUrl": product_page,
        "PackageName": "Drizzlet",
        "PackageUrl": product_page,
        "License": "Proprietary freeware",
        "Copyright": "Copyright (C) 2027 Quorvane Graphics. All rights reserved.",
        "ShortDescription": SHORT_DESCRIPTION,
        "Description": DESCRIPTION,
        "Moniker": "drizzlet",
        "Tags": TAGS,
    }))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
