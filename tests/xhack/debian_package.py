#!/usr/bin/env python3
"""The Debian package of drizzlet, made by cpack from the build's install
rules: its control fields and contents (dpkg-deb -I and -c), lintian's
verdict, the manual page (man renders it without a warning, and it lists the
flags -help lists) and the program run from the unpacked package: -help,
and a few seconds in a window of its own on an Xvfb of the test's own, ended
by SIGTERM.

usage: debian_package.py CPACK_CONFIG DRIZZLET_XML WORK_DIR
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xbed import QUIET_GL, Xvfb, wait_for  # noqa: E402

CONTENTS = {
    "./usr/libexec/xscreensaver/drizzlet",          # where Debian's xscreensaver runs modules from
    "./usr/share/xscreensaver/config/drizzlet.xml",  # where its settings dialog reads them
    "./usr/share/doc/drizzlet/copyright",
    "./usr/share/doc/drizzlet/changelog.gz",
    "./usr/share/man/man6/drizzlet.6x.gz",                          # what the settings' Documentation button shows
    "./usr/share/applications/screensavers/drizzlet.desktop",      # where desktops look for screen savers
}
NEEDED = ["libc6", "libx11-6", "libxinerama1", "libglx0", "libopengl0", "zlib1g"]


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=300, **kw)


def listed_flags(text, indent):
    """The flags at the start of lines with that indent: "-density", "-[no-]sparks"."""
    return sorted(set(re.findall(r"^ {%d}(-\S+)" % indent, text, re.M)))


def check_manual(page, help_text, problems):
    env = dict(os.environ, MANWIDTH="100", LC_ALL="C.UTF-8")
    shown = run("man", "--warnings", "-l", page, env=env)
    if shown.returncode != 0 or shown.stderr.strip():
        problems.append("man -l %s: exit %s, %s" % (page, shown.returncode, shown.stderr.strip()))
    from_page = listed_flags(re.sub(r".\x08", "", shown.stdout), 7)
    from_help = listed_flags(help_text, 2)
    if not from_help or from_page != from_help:
        problems.append("the manual page lists %s, -help %s" % (from_page, from_help))
    for section in ("EXIT STATUS", "ENVIRONMENT"):
        if section not in shown.stdout:
            problems.append("the manual page has no %s" % section)


def main():
    config, description, work = sys.argv[1:4]
    out = os.path.join(work, "package")
    shutil.rmtree(out, ignore_errors=True)
    made = run("cpack", "-G", "DEB", "--config", config, "-B", out)
    assert made.returncode == 0, made.stdout + made.stderr
    debs = glob.glob(os.path.join(out, "*.deb"))
    assert [os.path.basename(d) for d in debs] == ["drizzlet_3.0_amd64.deb"], debs
    deb = debs[0]

    problems = []
    fields = {}
    for line in run("dpkg-deb", "-I", deb).stdout.splitlines():
        key, _, value = line.strip().partition(": ")
        fields.setdefault(key, value)
    for key, value in (("Package", "drizzlet"), ("Version", "3.0"), ("Architecture", "amd64"),
                       ("Recommends", "xscreensaver")):
        if fields.get(key) != value:
            problems.append("%s is %r, not %r" % (key, fields.get(key), value))
    depends = [d.strip().split(" ")[0] for d in fields.get("Depends", "").split(",")]
    for package in NEEDED:
        if package not in depends:
            problems.append("Depends lacks %s: %s" % (package, fields.get("Depends")))

    listed = {line.split()[-1] for line in run("dpkg-deb", "-c", deb).stdout.splitlines()}
    files = {path for path in listed if not path.endswith("/")}
    if files != CONTENTS:
        problems.append("contents %s, expected %s" % (sorted(files), sorted(CONTENTS)))

    verdict = run("lintian", "--tag-display-limit", "0", deb)
    tags = [line for line in verdict.stdout.splitlines() if line[:2] in ("E:", "W:", "I:")]
    if tags:
        problems.append("lintian: " + "; ".join(tags))

    unpacked = os.path.join(out, "root")
    run("dpkg-deb", "-x", deb, unpacked)
    program = os.path.join(unpacked, "usr/libexec/xscreensaver/drizzlet")
    with open(description, "rb") as built, open(os.path.join(unpacked, "usr/share/xscreensaver/config/drizzlet.xml"),
                                                "rb") as packed:
        if built.read() != packed.read():
            problems.append("the packaged settings description is not the one the build wrote")
    helped = run(program, "-help")
    if helped.returncode != 0 or "-density" not in helped.stdout:
        problems.append("-help from the package: exit %s" % helped.returncode)
    check_manual(os.path.join(unpacked, "usr/share/man/man6/drizzlet.6x.gz"), helped.stdout, problems)
    with Xvfb("640x480x24") as x:
        env = dict(os.environ, DISPLAY=x.display, **QUIET_GL)
        proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        shown = wait_for(lambda: proc.poll() is not None or run("xdotool", "search", "--pid", str(proc.pid),
                                                                env=env).returncode == 0, 60, step=0.1)
        alive = proc.poll() is None
        proc.send_signal(signal.SIGTERM)
        _, err = proc.communicate(timeout=30)
        if not (shown and alive and proc.returncode == 0):
            problems.append("the packaged program did not run: exit %s %s" % (proc.returncode, err.decode()))
    for problem in problems:
        print(problem)
    print("%s: %d problems" % (deb, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
