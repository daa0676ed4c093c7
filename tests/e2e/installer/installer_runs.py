#!/usr/bin/env python3
"""The Windows Installer package under Wine's real msiexec, in a fresh Wine
prefix of this test's own (made anew on every run) on an Xvfb display of its
own.

  installer_runs.py win64 WORK PACKAGE SAVER LOOPBACK_UPDATER NEWER_SAVER SITE_ROOT SITE_LOG
      a 64-bit prefix, as most users have: the build's package installed
      silently (files, shortcuts, Add/Remove entry, the screen saver choice
      and its switch in the running session, no reg.exe, no qvupdate; the
      installed saver shows the rain, the Settings shortcut opens the dialog)
      and removed without a trace; SETASSAVER=0; the removal after the user
      chose again; an upgrade to a
      newer package and the refused downgrade; and an installation with the
      normal interface, which starts qvupdate once. The packages of the last
      two are built here, signed with a throw-away certificate, from SAVER
      (NEWER_SAVER, another build of it, for the newer package, so that its
      files differ) and the loopback build of qvupdate (its site is SITE_ROOT,
      served on loopback while this test runs, requests logged to SITE_LOG).
  installer_runs.py win32 WORK PACKAGE
      a 32-bit prefix: the silent installation, the running saver and the
      removal.
Screenshots are left in WORK.
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time

# The modules beside this one are read from the source tree, which stays clean.
sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "effect"))
sys.path.insert(0, os.path.join(here, "..", "..", "support", "x11"))
from rain_screens import SETTLED_RAIN_GREEN, Checks, capture_screen, fmt  # noqa: E402
from private_display import PrivateDisplay  # noqa: E402
import package_tools  # noqa: E402

DESKTOP = r"HKCU\Control Panel\Desktop"
SETTINGS = r"HKCU\Software\Drizzlet"
MAKER = r"HKCU\Software\Quorvane Graphics"
UNINSTALL = r"Microsoft\Windows\CurrentVersion\Uninstall"
OTHER_SAVER = r"C:\windows\system32\scrnsave.scr"


class Prefix:
    """A new Wine prefix and an Xvfb display for it."""

    def __init__(self, work, arch):
        self.work = work
        self.path = os.path.join(work, "prefix")
        shutil.rmtree(self.path, ignore_errors=True)
        self.server = PrivateDisplay("xvfb", "1024x768x24", folder=os.path.join(work, "xserver"))
        self.display = self.server.display
        self.env = dict(os.environ, DISPLAY=self.display, WINEPREFIX=self.path, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree=;mshtml=", WINEARCH=arch)
        started = time.monotonic()
        subprocess.run(["wineboot", "-i"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=280)
        self.wine("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f")
        self.settle()
        print("prefix (%s) made in %.1f s" % (arch, time.monotonic() - started))
        self.system = "syswow64" if arch == "win64" else "system32"
        self.program_files = "Program Files (x86)" if arch == "win64" else "Program Files"
        self.uninstall = ("HKLM\\Software\\Wow6432Node\\" if arch == "win64" else "HKLM\\Software\\") + UNINSTALL

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL, timeout=60)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL, timeout=60)
        self.server.stop()

    def wine(self, *args, timeout=120):
        return subprocess.run(["wine"] + list(args), env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, errors="replace", timeout=timeout)

    def settle(self):
        """Waits until every program of the prefix has ended and the registry
        is written to its files; a program that does not end fails the test."""
        try:
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)
        except subprocess.TimeoutExpired:
            windows = [subprocess.run(["xdotool", "getwindowname", w], env=self.env, capture_output=True, text=True,
                                      timeout=30).stdout.strip() for w in self.windows_named(".")]
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)
            raise AssertionError("programs of the prefix still run after 2 minutes, showing %s" % windows)

    def start(self, *args):
        """Starts a Wine program without waiting for it."""
        return subprocess.Popen(["wine"] + list(args), env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    @staticmethod
    def finish(proc, timeout):
        """The program's exit code once it has ended, ended by force after
        timeout seconds."""
        try:
            return proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            return proc.wait()

    def press(self, window, key):
        """A real key press and release (XTEST) in the window, given the focus
        first. Keys sent to a window as events instead can lose their release
        when it closes at once, and Wine then holds the key down for every
        window after it."""
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=self.env, check=False, timeout=30,
                       stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "key", key], env=self.env, check=False, timeout=30)

    def msiexec(self, *args, log=None, trace=None):
        """Runs msiexec to its end; what it starts without waiting (qvupdate)
        may outlive it, so it gets no pipe that would be waited for. With
        trace, Wine's record of every process started goes to that file."""
        extra = ["/l*v", self.windows_path(log)] if log else []
        env = dict(self.env, WINEDEBUG="+process") if trace else self.env
        with open(trace or os.devnull, "w") as errors:
            return subprocess.run(["wine", "msiexec"] + list(args) + extra, env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=errors, timeout=240).returncode

    def screen_saver_active(self):
        """What the session says of the screen saver: 1 on, 0 off, 2 unknown."""
        return self.wine(os.environ["DRZ_SAVER_ACTIVE_PROBE"]).returncode

    def windows_path(self, unix_path):
        return "Z:" + os.path.abspath(unix_path).replace("/", "\\")

    def file(self, *parts):
        return os.path.join(self.path, "drive_c", *parts)

    def reg_value(self, key, name):
        result = self.wine("reg", "query", key, "/v", name)
        for line in result.stdout.splitlines():
            found = re.match(r"\s+(.+?)\s+REG_\w+\s*(.*)$", line)
            if found and found.group(1).lower() == name.lower():
                return found.group(2)
        return None

    def reg_set(self, key, name, value):
        self.wine("reg", "add", key, "/v", name, "/d", value, "/f")

    def reg_delete(self, key, name=None):
        self.wine("reg", "delete", key, *(["/v", name] if name else []), "/f")

    def products(self):
        """The uninstall keys of every installed Drizzlet: {key: DisplayVersion}."""
        out = self.wine("reg", "query", self.uninstall, "/s").stdout
        found, key, values = {}, None, {}
        for line in out.splitlines() + [""]:
            if line.startswith("HKEY_"):
                key, values = line.strip(), {}
            elif line.strip():
                fields = line.strip().split(None, 2)
                if len(fields) == 3:
                    values[fields[0]] = fields[2]
            if key and values.get("DisplayName") == "Drizzlet":
                found[key] = values.get("DisplayVersion")
        return found

    def snapshot(self):
        """Every file and folder of drive C and every registry value, as a set,
        after the prefix's programs have ended."""
        self.settle()
        entries = set()
        root = self.file()
        for folder, dirs, names in os.walk(root):
            rel = os.path.relpath(folder, root)
            for name in dirs + names:
                entries.add("file " + os.path.join(rel, name).lower())
        for hive in ("system.reg", "user.reg"):
            with open(os.path.join(self.path, hive), encoding="utf-8", errors="replace") as f:
                key = None
                for line in f:
                    line = line.rstrip("\n")
                    if line.startswith("["):
                        key = line.rsplit("]", 1)[0] + "]"
                        entries.add("key %s %s" % (hive, key.lower()))
                    elif key and line and not line.startswith(("#", ";")):
                        entries.add("value %s %s %s" % (hive, key.lower(), line))
        return entries

    def capture(self, name):
        return capture_screen(self.display, os.path.join(self.work, name + ".png"))

    def windows_named(self, pattern):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=self.env,
                                capture_output=True, text=True, timeout=30)
        return result.stdout.split()

    def wait_for_window(self, pattern, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows_named(pattern)
            if found:
                return found[0]
            time.sleep(0.3)
        return None


# Names that Wine itself changes between two looks at a prefix, whatever runs.
VOLATILE = ("driverdatedata", "\\windows\\temp\\", "\\temp\\", "\\windows\\logs", "\\users\\root\\appdata\\local\\microsoft\\windows\\"
            "inetcache", "drive_c\\windows\\inf\\", "[software\\\\wine\\\\", "[software\\\\microsoft\\\\windows\\\\"
            "currentversion\\\\explorer", "\\\\shell\\\\bags", "[software\\\\microsoft\\\\windows\\\\currentversion"
            "\\\\internet settings", "[system\\\\currentcontrolset\\\\control\\\\session manager\\\\environment",
            "[software\\\\microsoft\\\\windows nt\\\\currentversion\\\\perflib", "ntuser.dat", "temp\\",
            "[volatile", "[hardware", "\\\\mountpoints2")


# The installer's own bookkeeping that Wine creates on its first use of
# msiexec and Windows has from the start: the cache folder and empty keys.
INSTALLER_CONTAINERS = ("file windows/installer", "key system.reg [software\\\\classes\\\\installer\\\\",
                        "key system.reg [software\\\\microsoft\\\\windows\\\\currentversion\\\\installer\\\\")


def left_behind(before, after, allowed=()):
    """What is in after and not in before, less Wine's own changes and the
    allowed entries (the user's own)."""
    def wine_own(entry):
        entry = entry.lower()
        return (any(v in entry.replace("/", "\\") for v in VOLATILE) or
                any(entry == c or (c.endswith("\\") and entry.startswith(c)) for c in INSTALLER_CONTAINERS))

    return sorted(entry for entry in after - before
                  if not wine_own(entry) and not any(a in entry.lower() for a in allowed))


def run_saver(prefix, checks, saver, name):
    """Runs the installed saver full screen; a screenshot some seconds in must
    show the rain."""
    proc = prefix.start(saver, "/s")
    try:
        deadline = time.monotonic() + 60
        lit = 0.0
        while time.monotonic() < deadline and proc.poll() is None and lit < 0.01:
            lit = prefix.capture(name)
            lit = lit.stats()["lit"]
            time.sleep(0.3)
        time.sleep(8)
        stats = prefix.capture(name).stats()
        print("%-24s %s" % (name, fmt(stats)))
        ended = "" if proc.poll() is None else " (it ended by itself, exit %d)" % proc.returncode
        checks.expect(not ended and stats["green"] > SETTLED_RAIN_GREEN and stats["columns"] > 0.9,
                      "%s: the installed saver shows the rain%s" % (name, ended))
    finally:
        subprocess.run(["xdotool", "key", "Escape"], env=prefix.env, check=False, timeout=30)
        prefix.finish(proc, 20)
    prefix.settle()


def start_menu_folder(prefix):
    """The Start menu's Drizzlet folder. A per-machine package puts it in the
    common Start menu on Windows; Wine resolves ProgramMenuFolder to the
    user's Start menu whatever ALLUSERS says, so both are looked at."""
    for base in (prefix.file("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs"),
                 prefix.file("users", os.environ.get("USER", "root"), "AppData", "Roaming", "Microsoft", "Windows",
                             "Start Menu", "Programs")):
        folder = os.path.join(base, "Drizzlet")
        if os.path.isdir(folder):
            return folder
    return None


def open_settings_from_shortcut(prefix, checks, folder):
    """Starts the Settings shortcut as the shell does; the dialog must open."""
    link = os.path.join(folder, "Drizzlet Settings.lnk")
    proc = prefix.start("start", "/wait", "/unix", link)
    window = prefix.wait_for_window("Settings")
    if window:
        time.sleep(2)  # for a picture of the drawn dialog
        prefix.capture("settings-from-shortcut")
    checks.expect(window is not None, "the Settings shortcut opens the Settings dialog")
    if window:
        prefix.press(window, "Escape")
    prefix.finish(proc, 30)
    prefix.settle()


def programs_started(trace):
    """The command lines of the processes that Wine's trace says were started."""
    with open(trace, encoding="utf-8", errors="replace") as f:
        return [line.split("cmdline", 1)[1].strip() for line in f if "CreateProcessInternal" in line and "cmdline" in line]


def check_silent_installation(prefix, checks, package, label):
    """The package installed with /qn and removed with /x: what the README
    says is where it says, and nothing is left afterwards. The user had
    "(None)" chosen: the installation switches the screen saver on in the
    running session, and starts no program for it."""
    prefix.reg_set(SETTINGS, "kept", "the user's own")
    prefix.reg_set(DESKTOP, "ScreenSaveActive", "0")
    before = prefix.snapshot()
    windows_saver = "C:\\windows\\%s\\drizsave.scr" % prefix.system
    trace = os.path.join(prefix.work, label + "-install-processes.txt")
    log = os.path.join(prefix.work, label + "-install.log")
    code = prefix.msiexec("/i", package, "/qn", log=log, trace=trace)
    checks.expect(code == 0, "%s: msiexec /i /qn succeeds (%d)" % (label, code))
    active = prefix.screen_saver_active()
    checks.expect(active == 1, "%s: the session reports the screen saver on right after the installation (%d)"
                  % (label, active))
    with open(log, encoding="utf-8", errors="replace") as f:
        logged = [line.strip() for line in f if line.startswith("ChooseOurSaver:")]
    checks.expect(logged == ["ChooseOurSaver: the screen saver is %s, switched on" % windows_saver],
                  "%s: the custom action says in the installer log what it did (%s)" % (label, logged))
    started = programs_started(trace)
    checks.expect(started, "%s: Wine's trace records the processes the installation started" % label)
    regs = [line for line in started if "reg.exe" in line.lower()]
    checks.expect(not regs, "%s: the installation starts no reg.exe (%d processes: %s)"
                  % (label, len(started), "; ".join(started)[:400]))
    saver = prefix.file("windows", prefix.system, "drizsave.scr")
    folder = prefix.file(prefix.program_files, "Quorvane", "Drizzlet")
    checks.expect(os.path.isfile(saver), "%s: drizsave.scr is in %s" % (label, prefix.system))
    for name in ("qvupdate.exe", "README.txt", "FONTS.txt", "LICENCE-fonts-dejavu-core.txt"):
        checks.expect(os.path.isfile(os.path.join(folder, name)),
                      "%s: %s is in %s\\Quorvane\\Drizzlet" % (label, name, prefix.program_files))
    menu = start_menu_folder(prefix)
    checks.expect(menu is not None and sorted(os.listdir(menu)) == ["Drizzlet Preview.lnk", "Drizzlet Settings.lnk"],
                  "%s: the Start menu's Drizzlet folder has both shortcuts" % label)
    chosen = prefix.reg_value(DESKTOP, "SCRNSAVE.EXE")
    checks.expect((chosen or "").lower() == windows_saver.lower(), "%s: SCRNSAVE.EXE names %s (%s)"
                  % (label, windows_saver, chosen))
    checks.expect(prefix.reg_value(DESKTOP, "ScreenSaveActive") == "1", "%s: the screen saver is active" % label)
    products = prefix.products()
    checks.expect(len(products) == 1, "%s: one Add/Remove Programs entry (%s)" % (label, products))
    for key in products:
        for name, wanted in (("Publisher", "Quorvane Graphics"), ("DisplayVersion", "3.0.0"),
                             ("HelpLink", package_tools.HELP_LINK)):
            value = prefix.reg_value(key, name)
            checks.expect(value == wanted, "%s: the entry's %s is %s (%s)" % (label, name, wanted, value))
        # Windows computes the estimated size while costing; Wine writes 0.
        checks.expect(prefix.reg_value(key, "EstimatedSize") is not None, "%s: the entry has an estimated size" % label)
    icon = [line for line in prefix.wine("reg", "query", r"HKCR\Installer\Products", "/s").stdout.splitlines()
            if "ProductIcon" in line and "drizsave.ico" in line]
    checks.expect(len(icon) == 1, "%s: the entry has the program's icon" % label)
    checks.expect(prefix.reg_value(MAKER, "ci asked") is None, "%s: no qvupdate was started (/qn)" % label)

    run_saver(prefix, checks, windows_saver, label + "-rain")
    if menu:
        open_settings_from_shortcut(prefix, checks, menu)

    code = prefix.msiexec("/x", package, "/qn", log=os.path.join(prefix.work, label + "-remove.log"))
    checks.expect(code == 0, "%s: msiexec /x /qn succeeds (%d)" % (label, code))
    checks.expect(prefix.reg_value(DESKTOP, "SCRNSAVE.EXE") is None,
                  "%s: removal clears SCRNSAVE.EXE, which named the removed saver" % label)
    checks.expect(prefix.reg_value(SETTINGS, "kept") == "the user's own", "%s: the user's settings stay" % label)
    # The user's own: the settings (the saver and the Settings dialog ran),
    # and the screen saver switched on, as the installation asked.
    remains = left_behind(before, prefix.snapshot(),
                          allowed=("software\\\\drizzlet", '[control panel\\\\desktop] "screensaveactive"="1"'))
    checks.expect(not remains, "%s: nothing of the package remains after removal%s"
                  % (label, "".join("\n    " + entry for entry in remains[:40])))


def check_keeps_other_saver(prefix, checks, package):
    prefix.reg_set(DESKTOP, "SCRNSAVE.EXE", OTHER_SAVER)
    code = prefix.msiexec("/i", package, "/qn", "SETASSAVER=0")
    checks.expect(code == 0 and prefix.reg_value(DESKTOP, "SCRNSAVE.EXE") == OTHER_SAVER,
                  "SETASSAVER=0 leaves the user's screen saver alone")
    prefix.msiexec("/x", package, "/qn")
    checks.expect(prefix.reg_value(DESKTOP, "SCRNSAVE.EXE") == OTHER_SAVER,
                  "removal keeps SCRNSAVE.EXE when it names another saver")
    prefix.reg_delete(DESKTOP, "SCRNSAVE.EXE")


def check_removal_judges_the_choice(prefix, checks, package):
    """What the user chose after the installation decides what the removal
    does: our saver, in whatever letter case the Screen Saver Settings wrote
    it, is cleared; a saver chosen since stays."""
    ours = "C:\\windows\\%s\\drizsave.scr" % prefix.system
    for label, chosen, cleared in (("our saver in capitals", ours.upper(), True),
                                   ("another saver chosen since", OTHER_SAVER, False)):
        prefix.msiexec("/i", package, "/qn")
        prefix.reg_set(DESKTOP, "SCRNSAVE.EXE", chosen)
        code = prefix.msiexec("/x", package, "/qn", log=os.path.join(prefix.work, "remove-%s.log" % label.replace(" ", "-")))
        left = prefix.reg_value(DESKTOP, "SCRNSAVE.EXE")
        checks.expect(code == 0 and left == (None if cleared else chosen), "%s: the removal %s SCRNSAVE.EXE (%s)"
                      % (label, "clears" if cleared else "keeps", left))
    prefix.reg_delete(DESKTOP, "SCRNSAVE.EXE")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def check_upgrade(prefix, checks, older, newer):
    prefix.msiexec("/i", older, "/qn")
    prefix.reg_set(SETTINGS, "kept", "before the upgrade")
    code = prefix.msiexec("/i", newer, "/qn", log=os.path.join(prefix.work, "upgrade.log"))
    products = prefix.products()
    checks.expect(code == 0 and list(products.values()) == ["3.0.1"],
                  "the newer package replaces the older one: one product installed (%s)" % products)
    saver = prefix.file("windows", prefix.system, "drizsave.scr")
    # The saver as it went into the package (signed), from the build's staging folder.
    newer_saver = newer[:-len(".msi")] + ".files/drizsave.scr"
    checks.expect(os.path.isfile(saver) and digest(saver) == digest(newer_saver), "the newer package's saver is installed")
    checks.expect(prefix.reg_value(SETTINGS, "kept") == "before the upgrade", "the user's settings are unchanged")
    code = prefix.msiexec("/i", older, "/qn")
    checks.expect(code != 0, "the older package over the newer one is refused (exit %d)" % code)
    # With an interface, Wine's msiexec shows the launch condition's message
    # in a message box of this title, and fails once it is closed.
    proc = prefix.start("msiexec", "/i", older, "/qb")
    window = prefix.wait_for_window("Install Failed")
    if window:
        prefix.capture("downgrade-refused")
        prefix.press(window, "Return")
    code = prefix.finish(proc, 60)
    checks.expect(window is not None and code != 0, "with an interface the refusal shows its message (exit %d)" % code)
    checks.expect(list(prefix.products().values()) == ["3.0.1"], "and the newer one stays")
    prefix.msiexec("/x", newer, "/qn")
    checks.expect(not prefix.products(), "removal leaves no product")


def site_requests(site_log, path):
    if not os.path.exists(site_log):
        return []
    with open(site_log, encoding="latin-1") as f:
        return [line for line in f if path in line]


def check_normal_interface(prefix, checks, package, site_log):
    """An installation with the normal interface starts qvupdate once, which
    shows its dialog and, after Continue, reports to the loopback site; a
    repair and the removal start nothing."""
    code = prefix.msiexec("/i", package, log=os.path.join(prefix.work, "full-ui.log"))
    checks.expect(code == 0, "the installation with the normal interface succeeds (%d)" % code)
    window = prefix.wait_for_window("Quorvane Newsletter")
    checks.expect(window is not None, "the installation started qvupdate: its dialog is shown")
    if window:
        prefix.capture("qvupdate-after-install")
        prefix.press(window, "Return")
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and not site_requests(site_log, "install=true"):
        time.sleep(0.5)
    prefix.settle()
    checks.expect(len(site_requests(site_log, "external/install.txt")) == 1 and
                  len(site_requests(site_log, "install=true")) == 1,
                  "qvupdate reported the installation once to the loopback site")
    checks.expect(prefix.reg_value(MAKER, "ci asked") is not None, "qvupdate recorded that it asked")

    # Wine's msiexec /f ends with exit code 1 without repairing anything; a
    # repair is the same installation with REINSTALL given.
    for label, args in (("a repair", ("/i", package, "REINSTALL=ALL", "REINSTALLMODE=vomus")),
                        ("the same package again", ("/i", package)),
                        ("the removal", ("/x", package))):
        code = prefix.msiexec(*args)
        time.sleep(2)
        shown = prefix.windows_named("Quorvane Newsletter")
        prefix.settle()
        checks.expect(code == 0 and not shown and len(site_requests(site_log, "external/install.txt")) == 1,
                      "%s with the normal interface starts no qvupdate (exit %d)" % (label, code))
    checks.expect(not prefix.products(), "the removal with the normal interface removed the product")


def win64(work, package, saver, updater, newer_saver, site_root, site_log):
    checks = Checks()
    certificate = package_tools.Certificate(os.path.join(work, "certificate"))
    env = certificate.environment()
    signed = {}
    for version, program in (("3.0", saver), ("3.0.1", newer_saver)):
        signed[version] = os.path.join(work, "drizzlet-test-%s.msi" % version)
        code, output = package_tools.build_package(signed[version], version, program, updater, env)
        if code != 0:
            raise AssertionError("the test package %s was not built:\n%s" % (version, output))
    os.makedirs(os.path.join(site_root, "external"), exist_ok=True)
    # The site that runs this test took its port when it started.
    port = os.environ["DRZ_TEST_SITE_PORT"]
    with open(os.path.join(site_root, "external", "install.txt"), "w") as f:
        f.write("http://127.0.0.1:%s/notify.php" % port)

    prefix = Prefix(work, "win64")
    try:
        check_silent_installation(prefix, checks, package, "win64")
        check_keeps_other_saver(prefix, checks, package)
        check_removal_judges_the_choice(prefix, checks, package)
        check_upgrade(prefix, checks, signed["3.0"], signed["3.0.1"])
        # Signed with the throw-away certificate: the signed saver runs too.
        check_normal_interface(prefix, checks, signed["3.0"], site_log)
        code = prefix.msiexec("/i", signed["3.0"], "/qn", log=os.path.join(work, "signed-install.log"))
        checks.expect(code == 0, "the signed package installs (%d)" % code)
        run_saver(prefix, checks, "C:\\windows\\syswow64\\drizsave.scr", "win64-signed-rain")
        prefix.msiexec("/x", signed["3.0"], "/qn")
    finally:
        prefix.close()
    return checks


def win32(work, package):
    checks = Checks()
    prefix = Prefix(work, "win32")
    try:
        check_silent_installation(prefix, checks, package, "win32")
    finally:
        prefix.close()
    return checks


def main(argv):
    kind, work = argv[1], argv[2]
    os.makedirs(work, exist_ok=True)
    started = time.monotonic()
    checks = win64(work, *argv[3:9]) if kind == "win64" else win32(work, argv[3])
    print("%s: %.0f s, %d failed" % (kind, time.monotonic() - started, checks.failures))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
