#!/usr/bin/env python3
"""The module's settings description (drizzlet.xml) against the program: it
is well formed XML of XScreenSaver's form; every number's range and default,
every switch's default and every list's default are those the program's
-help gives; and every argument the settings dialog can write is one the
program accepts: each is run once (in a window of its own on an Xvfb of the
test's own) and must be running when its window appears, then end cleanly on
SIGTERM; the free text fields with what a user may type there (colours by
name, in short forms and mistyped, a message longer than its field). The
numbers just outside each range are refused with status 2. Every slider's
ends are words, and the description ends with its "Written by ...; YEAR."
line, as the other modules' have them.

usage: settings_description.py DRIZZLET DRIZZLET_XML
"""
import os
import re
import signal
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xbed import QUIET_GL, Xvfb, wait_for  # noqa: E402

PARALLEL = 4
START_SECONDS = 60
COLORS = ["#3a5f0b", "red", "dark slate gray", "#abc", "#ffff80000000", "rgb:f/80/0", "gren"]
# Flags that are no setting: -colors repeats four, -font-weight and -italic
# what the -font pattern says, the seed makes runs the same, and X's own
# flags are the daemon's business.
NO_WIDGET = ("colors", "font-weight", "italic", "seed", "geometry", "visual", "install", "display")
MESSAGES = ["Wake up", "m" * 400, "\u00e9" * 200]


def help_flags(drizzlet):
    """name -> (range text or None, default text) from the help lines."""
    out = subprocess.run([drizzlet, "-help"], capture_output=True, text=True, check=True, timeout=60).stdout
    flags = {}
    lines = out.splitlines()
    for i, line in enumerate(lines):
        m = re.match(r"^  -(\[no-\])?([a-z0-9-]+)", line)
        if not m:
            continue
        text = line if "(default" in line else line + " " + lines[i + 1]
        d = re.search(r"\(default ([^)]*)\)\s*$", text)
        if not d:
            continue
        r = re.search(r", (-?[0-9.]+) to (-?[0-9.]+) \(default", text)
        flags[m.group(2)] = ((r.group(1), r.group(2)) if r else None, d.group(1))
    return flags


def widgets(path):
    root = ElementTree.parse(path).getroot()
    assert root.tag == "screensaver" and root.get("name") == "drizzlet", root.attrib
    assert root.find("command").get("arg") == "-root"
    return root


def check_against_help(root, flags, problems):
    for number in root.iter("number"):
        name = number.get("id")
        if name not in flags or flags[name][0] is None:
            problems.append("number %s is no number flag of the program" % name)
            continue
        (low, high), default = flags[name]
        seen = (number.get("low"), number.get("high"), number.get("default"))
        if seen != (low, high, default):
            problems.append("number %s: %s, the program says %s" % (name, seen, (low, high, default)))
        if number.get("arg") != "-%s %%" % name:
            problems.append("number %s passes %s" % (name, number.get("arg")))
    for switch in root.iter("boolean"):
        name = switch.get("id")
        on = switch.get("arg-unset") is not None
        if name not in flags or flags[name][1] != ("on" if on else "off"):
            problems.append("switch %s: default %s, the program says %s" % (
                name, "on" if on else "off", flags.get(name, (None, "nothing"))[1]))
    for select in root.iter("select"):
        name = select.get("id")
        defaults = [o.get("id") for o in select.iter("option") if o.get("arg-set") is None]
        if name not in flags or defaults != [flags[name][1]]:
            problems.append("list %s: default %s, the program says %s" % (name, defaults, flags.get(name)))
    described = {w.get("id") for w in root.iter() if w.tag in ("number", "boolean", "select", "string")}
    for name in flags:
        if name not in described and name not in NO_WIDGET:
            problems.append("flag -%s has no widget in the description" % name)


def argument_sets(root):
    """Every argument list the settings dialog can write, one widget value at a time."""
    sets = []
    for number in root.iter("number"):
        for value in (number.get("low"), number.get("default"), number.get("high")):
            sets.append(number.get("arg").replace("%", value).split(" "))
    for switch in root.iter("boolean"):
        sets.append([switch.get("arg-set") or switch.get("arg-unset")])
    for select in root.iter("select"):
        for option in select.iter("option"):
            if option.get("arg-set"):
                sets.append(option.get("arg-set").split(" "))
    for text in root.iter("string"):
        for value in COLORS if text.get("id").endswith("color") else MESSAGES:
            sets.append([text.get("arg").split(" ")[0], value])
    return sets


def check_presentation(root, problems):
    for number in root.iter("number"):
        if number.get("type") != "slider":
            continue
        ends = (number.get("_low-label"), number.get("_high-label"))
        if not all(end and end.isalpha() for end in ends):
            problems.append("slider %s ends in %s, not words" % (number.get("id"), ends))
    description = root.find("_description").text.strip()
    if not re.search(r"\nWritten by [^;\n]+; \d{4}\.$", description):
        problems.append("the description does not end with its Written by line: %r" % description[-60:])


def outside_ranges(root):
    sets = []
    for number in root.iter("number"):
        step = 0.1 if "." in number.get("low") else 1
        for value in (float(number.get("low")) - step, float(number.get("high")) + step):
            text = ("%.1f" % value) if step < 1 else str(int(value))
            sets.append(number.get("arg").replace("%", text).split(" "))
    return sets


def run_accepted(drizzlet, display, batch, problems):
    env = dict(os.environ, DISPLAY=display, **QUIET_GL)
    running = []
    for args in batch:
        proc = subprocess.Popen([drizzlet, "-frame-rate", "10"] + args, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        running.append((args, proc))
    for args, proc in running:
        # Until its window appears, or it ends (a refused argument).
        found = wait_for(lambda: proc.poll() is not None or subprocess.run(
            ["xdotool", "search", "--pid", str(proc.pid)], env=env, capture_output=True,
            timeout=60).returncode == 0, START_SECONDS, step=0.1) and proc.poll() is None
        alive = proc.poll() is None
        proc.send_signal(signal.SIGTERM)
        try:
            _, err = proc.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            _, err = proc.communicate()
        if not (found and alive and proc.returncode == 0):
            problems.append("%s: window %s, running %s, exit %s: %s" % (
                " ".join(args), found, alive, proc.returncode, err.decode(errors="replace").strip()))


def main():
    drizzlet, description = sys.argv[1], sys.argv[2]
    root = widgets(description)
    problems = []
    check_against_help(root, help_flags(drizzlet), problems)
    check_presentation(root, problems)

    for args in outside_ranges(root):
        proc = subprocess.run([drizzlet] + args, capture_output=True, text=True, timeout=60,
                              env=dict(os.environ, DISPLAY=""))
        if proc.returncode != 2 or not proc.stderr.startswith("drizzlet: %s" % args[0]):
            problems.append("%s: exit %s, %r" % (" ".join(args), proc.returncode, proc.stderr))

    sets = argument_sets(root)
    with Xvfb("640x480x24") as x:
        for i in range(0, len(sets), PARALLEL):
            run_accepted(drizzlet, x.display, sets[i:i + PARALLEL], problems)
    for problem in problems:
        print(problem)
    print("%d argument sets run, %d problems" % (len(sets), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
