#!/usr/bin/env python3
"""The module's settings pane as Debian's real xscreensaver-settings shows
it, on an Xvfb of the test's own of 1280 x 1024: its Settings button opens
a pane that fits a screen of 768 lines, its height read from a screenshot of
it; and the pane's Save writes for the defaults the programs line the README
gives (the settings program lines its fields up with tabs, so the two are
compared field by field).

The settings program reads module descriptions from one folder of the
system only; the test lays its own description over that folder in a mount
namespace of the settings program's own, so nothing of the system changes.

usage: settings_pane.py DRIZZLET_XML README WORK_DIR
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xbed import Xvfb, wait_for  # noqa: E402

CONFIG = "/usr/share/xscreensaver/config"
SKIPPED = 77
MAX_HEIGHT = 768
START_SECONDS = 120
# Where the settings program, alone on a 1280 x 1024 screen without a window
# manager, puts its Settings button (its main window spans the screen's width).
SETTINGS_BUTTON = (982, 630)
SAVE_FROM_CORNER = (57, 20)


def windows(env, name):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], env=env, capture_output=True,
                         text=True, timeout=60).stdout
    return set(out.split())


def main():
    description, readme, work = sys.argv[1:4]
    given = re.findall(r"^ +(GL: +drizzlet .*)$", open(readme).read(), re.M)
    if len(given) != 1:
        print("the README gives %d programs lines for drizzlet" % len(given))
        return 1
    if os.geteuid() != 0:
        print("needs root for a mount namespace")
        return SKIPPED
    folder = os.path.join(work, "settings-pane")
    shutil.rmtree(folder, ignore_errors=True)
    config, home = os.path.join(folder, "config"), os.path.join(folder, "home")
    os.makedirs(config)
    os.makedirs(home)
    shutil.copy(description, config)
    with open(os.path.join(home, ".xscreensaver"), "w") as f:
        f.write("mode: one\nselected: 0\nlock: False\nsplash: False\nprograms: %s\n" % given[0])
    title = "XScreenSaver: Drizzlet Settings"

    problems = []
    with Xvfb("1280x1024x24") as x:
        env = dict(os.environ, DISPLAY=x.display, HOME=home)
        settings = subprocess.Popen(
            ["unshare", "--mount", "sh", "-c", 'mount --bind "$0" %s && exec xscreensaver-settings' % CONFIG, config],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # It asks whether to start the daemon, which the test leaves alone.
            if not wait_for(lambda: windows(env, "^" + title + "$") and windows(env, "^Warning$"), START_SECONDS):
                raise AssertionError("the settings program did not show drizzlet")
            main_window = windows(env, "^" + title + "$")
            x.screenshot(os.path.join(folder, "settings.png"))
            subprocess.run(["xdotool", "mousemove", str(SETTINGS_BUTTON[0]), str(SETTINGS_BUTTON[1]), "click", "1"],
                           env=env, timeout=60, check=True)
            if not wait_for(lambda: windows(env, "^" + title + "$") - main_window, 30):
                raise AssertionError("the Settings button opened no pane")
            pane = sorted(windows(env, "^" + title + "$") - main_window)[0]
            subprocess.run(["xdotool", "windowmove", "--sync", pane, "0", "0"], env=env, timeout=60)
            shot = os.path.join(folder, "pane.png")
            subprocess.run(["import", "-display", x.display, "-window", pane, shot], check=True, timeout=60)
            size = subprocess.run(["identify", "-format", "%w %h", shot], capture_output=True, text=True,
                                  check=True, timeout=60).stdout.split()
            width, height = int(size[0]), int(size[1])
            print("the pane is %d x %d (%s)" % (width, height, shot))
            if height > MAX_HEIGHT:
                problems.append("the pane is %d lines high, more than %d" % (height, MAX_HEIGHT))
            # Save, at the pane's lower right corner, writes the composed
            # command line of the defaults.
            saved = os.path.join(home, ".xscreensaver")
            before = os.stat(saved).st_mtime_ns
            subprocess.run(["xdotool", "mousemove", "--window", pane, str(width - SAVE_FROM_CORNER[0]),
                            str(height - SAVE_FROM_CORNER[1]), "click", "1"], env=env, timeout=60, check=True)
            if not wait_for(lambda: os.stat(saved).st_mtime_ns != before, 30):
                raise AssertionError("Save wrote nothing")
            written = re.findall(r"^\s+(GL:\s+drizzlet\s.*)$", open(saved).read(), re.M)
            if [w.split() for w in written] != [given[0].split()]:
                problems.append("Save wrote %s, the README gives %r" % (written, given[0]))
        finally:
            settings.terminate()
            try:
                settings.wait(timeout=15)
            except subprocess.TimeoutExpired:
                settings.kill()
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
