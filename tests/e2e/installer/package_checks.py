#!/usr/bin/env python3
"""Checks of the Windows Installer package without installing it.

  package_checks.py tables PACKAGE VERSION
      the package's tables as msidump reads them: files and where they go,
      components, shortcuts, registry, the upgrade table, the custom actions
      and their conditions, the summary's platform and elevation
  package_checks.py signing WORK SAVER UPDATER
      the build's packaging with a throw-away certificate: osslsigncode accepts
      both programs and the custom-action DLL inside the package and the
      package itself; a wrong
      password, a missing certificate and a missing file fail with a message
      that says so; without a certificate one line says the files are unsigned
"""
import os
import shutil
import subprocess
import sys

# The modules beside this one are read from the source tree, which stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "effect"))
from rain_screens import Checks  # noqa: E402
import package_tools  # noqa: E402


def rows_by(table, column):
    return {row[column]: row for row in table}


def directory_path(directories, key):
    """The folder a Directory row stands for, from TARGETDIR down."""
    parts = []
    while key and key != "TARGETDIR":
        row = directories[key]
        name = row["DefaultDir"].split(":")[0].split("|")[-1]
        parts.append(key if name == "." else name)
        key = row["Directory_Parent"]
    return "\\".join(reversed(parts))


def check_tables(checks, package, version):
    tables = package_tools.package_tables(package)
    properties = {row["Property"]: row["Value"] for row in tables["Property"]}
    checks.expect(properties.get("ProductVersion", "").startswith(version),
                  "the product version %s is the project's %s" % (properties.get("ProductVersion"), version))
    checks.expect(properties.get("Manufacturer") == "Quorvane Graphics", "the publisher is Quorvane Graphics")
    checks.expect(properties.get("ProductName") == "Drizzlet", "the product is Drizzlet")
    checks.expect(properties.get("ALLUSERS") == "1", "a per-machine installation")
    checks.expect(properties.get("ARPHELPLINK", "").startswith("https://"), "the Add/Remove entry has a help link")
    checks.expect(properties.get("ARPPRODUCTICON") in rows_by(tables["Icon"], "Name"),
                  "the Add/Remove entry has the program's icon")
    checks.expect("SETASSAVER" in properties.get("SecureCustomProperties", "").split(";"),
                  "SETASSAVER passes from the command line into an elevated installation")
    summary = package_tools.summary_information(package)
    # What Explorer shows of the .msi file, as the programs' version resources say it.
    for field, wanted in (("Author", "Quorvane Graphics"), ("Subject", "Drizzlet screen saver"),
                          ("Comments", "Drizzlet %s" % properties.get("ProductVersion"))):
        checks.expect(summary.get(field) == wanted, "the summary's %s is %s (%s)" % (field, wanted, summary.get(field)))
    checks.expect(summary.get("Template", "").startswith("Intel;"), "a 32-bit package (%s)" % summary.get("Template"))
    # Word count bit 8 would say that no elevation is needed; 2 is compressed.
    checks.expect(summary.get("Source", "").startswith("2 "), "the package asks for elevation (word count %s)"
                  % summary.get("Source"))

    directories = rows_by(tables["Directory"], "Directory")
    components = rows_by(tables["Component"], "Component")
    files = {row["FileName"].split("|")[-1]: row for row in tables["File"]}
    expected = {"drizsave.scr": "SystemFolder", "qvupdate.exe": "ProgramFilesFolder\\Quorvane\\Drizzlet",
                "README.txt": "ProgramFilesFolder\\Quorvane\\Drizzlet",
                "FONTS.txt": "ProgramFilesFolder\\Quorvane\\Drizzlet"}
    for name, folder in expected.items():
        row = files.get(name)
        where = directory_path(directories, components[row["Component_"]]["Directory_"]) if row else None
        checks.expect(where == folder, "%s goes to %s (%s)" % (name, folder, where))
    licences = [name for name, row in files.items() if name.startswith("LICENCE-")]
    checks.expect(len(licences) == len(os.listdir(os.path.join(package_tools.SOURCE, "installer", "licences"))),
                  "every licence is installed (%s)" % ", ".join(sorted(licences)))
    for name, row in components.items():
        checks.expect(bool(row["KeyPath"]) and bool(row["ComponentId"]), "component %s has a key path and an id" % name)
    removed = {row["DirProperty"] for row in tables["RemoveFile"] if row["InstallMode"] == "2" and not row["FileName"]}
    for folder in ("MakerFolder", "INSTALLDIR", "MenuFolder"):
        checks.expect(folder in removed, "removal removes the folder %s" % directory_path(directories, folder))

    shortcuts = rows_by(tables["Shortcut"], "Name")
    for name, arguments in (("Drizzlet Settings", "/c"), ("Drizzlet Preview", "/s")):
        row = shortcuts.get(name, {})
        checks.expect(row.get("Target") == "[#drizsave.scr]" and row.get("Arguments") == arguments,
                      "the shortcut %s runs drizsave.scr %s" % (name, arguments))
        checks.expect(directory_path(directories, row.get("Directory_")) == "ProgramMenuFolder\\Drizzlet",
                      "the shortcut %s is in the Start menu's Drizzlet folder" % name)
        checks.expect(row.get("Icon_") == properties.get("ARPPRODUCTICON"), "the shortcut %s has the icon" % name)
    registry = tables["Registry"]
    checks.expect(all(row["Root"] == "2" for row in registry),
                  "the package's own registry entries are machine-wide (the user's are left to the custom actions)")

    upgrade = tables["Upgrade"]
    code = properties.get("UpgradeCode")
    older = [row for row in upgrade if row["UpgradeCode"] == code and row["VersionMax"] and row["Attributes"] == "1"]
    newer = [row for row in upgrade if row["UpgradeCode"] == code and row["VersionMin"] and row["Attributes"] == "2"]
    checks.expect(len(older) == 1 and older[0]["ActionProperty"] == "WIX_UPGRADE_DETECTED",
                  "older versions are found and removed")
    checks.expect(len(newer) == 1 and newer[0]["ActionProperty"] == "WIX_DOWNGRADE_DETECTED",
                  "a newer version is found, not removed")
    conditions = rows_by(tables["LaunchCondition"], "Condition")
    checks.expect("newer version" in conditions.get("NOT WIX_DOWNGRADE_DETECTED", {}).get("Description", ""),
                  "a newer version refuses the installation with a message")

    actions = rows_by(tables["CustomAction"], "Action")
    ui = rows_by(tables["InstallUISequence"], "Action")
    execute = rows_by(tables["InstallExecuteSequence"], "Action")
    report = actions.get("ReportInstallation", {})
    # 18: an installed file run as a program; 192: asynchronous, not waited for.
    checks.expect(report.get("Type") == "210" and report.get("Source") == "qvupdate.exe",
                  "qvupdate.exe is started without waiting (type %s)" % report.get("Type"))
    step = ui.get("ReportInstallation", {})
    checks.expect(step.get("Condition") == "NOT Installed AND UILevel = 5",
                  "qvupdate runs only on a first installation with the full interface (%s)" % step.get("Condition"))
    checks.expect(int(step.get("Sequence", 0)) > int(ui["ExecuteAction"]["Sequence"]),
                  "qvupdate starts after the installation is done")
    checks.expect("ReportInstallation" not in execute, "the silent sequence never starts qvupdate")
    checks.expect(int(execute["RemoveExistingProducts"]["Sequence"]) < int(execute["InstallInitialize"]["Sequence"]),
                  "an upgrade removes the older version before it installs")
    finalize = int(execute["InstallFinalize"]["Sequence"])
    binaries = rows_by(tables["Binary"], "Name")
    for action, condition in (("ChooseOurSaver", 'NOT Installed AND SETASSAVER <> "0"'),
                              ("ForgetOurSaver", 'REMOVE ~= "ALL" AND NOT UPGRADINGPRODUCTCODE')):
        row = execute.get(action, {})
        checks.expect(row.get("Condition") == condition and int(row.get("Sequence", 0)) > finalize,
                      "%s runs after the installation when %s" % (action, condition))
        # 1: a DLL of the Binary table; 64: its result is ignored. Immediate, so as the user.
        entry = actions.get(action, {})
        checks.expect(entry.get("Type") == "65" and entry.get("Source") in binaries and entry.get("Target") == action,
                      "%s is the entry %s of a DLL in the package, its failure ignored (type %s, %s)"
                      % (action, action, entry.get("Type"), entry.get("Source")))
    # Types 2, 18, 34 and 50 start programs; the only one is qvupdate.
    started = sorted(name for name, row in actions.items() if int(row["Type"]) & 0x3F in (2, 18, 34, 50))
    checks.expect(started == ["ReportInstallation"], "no custom action but qvupdate's starts a program (%s)" % started)


def check_signing(checks, work, saver, updater):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    certificate = package_tools.Certificate(os.path.join(work, "certificate"))
    package = os.path.join(work, "signed.msi")
    code, output = package_tools.build_package(package, "3.0", saver, updater, certificate.environment())
    checks.expect(code == 0, "a package is built and signed with the certificate" + ("" if code == 0 else output))
    checks.expect(package_tools.verify_signature(package, certificate), "osslsigncode accepts the package's signature")
    extracted = os.path.join(work, "extracted")
    os.makedirs(extracted)
    subprocess.run(["msiextract", "-C", extracted, package], check=True, capture_output=True, timeout=120)
    for name in ("drizsave.scr", "qvupdate.exe"):
        found = [os.path.join(root, name) for root, _, names in os.walk(extracted) if name in names]
        checks.expect(len(found) == 1 and package_tools.verify_signature(found[0], certificate),
                      "%s inside the package is signed" % name)
    # The custom actions are a stream of the Binary table, not an installed file.
    actions = os.path.join(extracted, "drzsetup.dll")
    with open(actions, "wb") as f:
        subprocess.run(["msiinfo", "extract", package, "Binary.SaverChoiceActions"], check=True, stdout=f, timeout=120)
    checks.expect(package_tools.verify_signature(actions, certificate), "drzsetup.dll inside the package is signed")

    for label, env, wanted in (
            ("a wrong password", certificate.environment(password="wrong"), "password"),
            ("a missing certificate", certificate.environment(pfx=os.path.join(work, "none.pfx")), "does not exist")):
        failed = os.path.join(work, "failed.msi")
        code, output = package_tools.build_package(failed, "3.0", saver, updater, env)
        checks.expect(code != 0 and wanted in output and not os.path.exists(failed),
                      "%s fails the build and says so: %s" % (label, output.strip().splitlines()[-1:]))
    result = subprocess.run(["bash", package_tools.SIGN, os.path.join(work, "absent.exe")],
                            env=certificate.environment(), capture_output=True, text=True, timeout=60)
    checks.expect(result.returncode != 0 and "no file" in result.stderr,
                  "a missing file to sign fails with a message: %s" % result.stderr.strip())

    env = {k: v for k, v in os.environ.items() if not k.startswith("DRZ_SIGN_")}
    unsigned = os.path.join(work, "unsigned.msi")
    code, output = package_tools.build_package(unsigned, "3.0", saver, updater, env)
    lines = [line for line in output.splitlines() if "unsigned" in line]
    checks.expect(code == 0 and len(lines) == 1, "without a certificate one line says so: %s" % lines)
    checks.expect(not package_tools.verify_signature(unsigned, certificate), "and the package is unsigned")


def main(argv):
    checks = Checks()
    if argv[1] == "tables":
        check_tables(checks, argv[2], argv[3])
    elif argv[1] == "signing":
        check_signing(checks, argv[2], argv[3], argv[4])
    else:
        print(__doc__)
        return 2
    print("%d failed" % checks.failures)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
