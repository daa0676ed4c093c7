#!/usr/bin/env python3
"""The real screen saver on a desk whose monitor changes while it runs: an
Xorg server with one dummy screen whose RandR output changes its mode,
which Wine follows as a monitor that changes size and proportions. After each change the
saver must cover the new desktop, draw moving rain over the whole of every
monitor (no part left showing the desktop or a frozen old picture), give
each monitor rain of its own, and keep running: none of it is the user's
input. A key ends it at the close, with code 0.

usage: changing_monitors.py SAVER CONFIG WORK_DIR
Screenshots are left in WORK_DIR (PNG).
"""
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "effect"))
sys.path.insert(0, os.path.join(here, "..", "..", "support", "x11"))
from rain_screens import Checks  # noqa: E402
from randr_outputs import RandrOutputs  # noqa: E402
from two_monitors import Desktop, correlation, glyph_grid, saver_window_size, wait_for_picture  # noqa: E402

# Each step: its name and the outputs that are on, as (name, width, height,
# x, y). The dummy driver reports every output but the first as
# disconnected, and Wine lists only connected ones, so on this server the
# desk's changes are those of one monitor: smaller, larger, of other
# proportions, and back.
START = [("DUMMY0", 1280, 1024, 0, 0)]
STEPS = [
    ("smaller", [("DUMMY0", 800, 600, 0, 0)]),
    ("larger", [("DUMMY0", 1024, 768, 0, 0)]),
    ("back", [("DUMMY0", 1280, 1024, 0, 0)]),
]
SETTLE_SECONDS = 15.0
# Rain falls continuously: between two screens this far apart every quarter
# of a monitor that shows it changes in far more pixels than this share.
MOTION_SECONDS = 0.8
MOVING_SHARE = 0.002
LIT_SHARE = 0.005


def rects(layout):
    return [(x, y, x + w, y + h) for _, w, h, x, y in layout]


def desktop_size(layout):
    return max(r[2] for r in rects(layout)), max(r[3] for r in rects(layout))


def quarters(monitor):
    left, top, right, bottom = monitor
    mx, my = (left + right) // 2, (top + bottom) // 2
    return [(left, top, mx, my), (mx, top, right, my), (left, my, mx, bottom), (mx, my, right, bottom)]


def shares(first, second, part):
    """The share of lit pixels in part of the first screen, and of pixels that
    differ between the two."""
    left, top, right, bottom = part
    lit = changed = 0
    for y in range(top, bottom):
        base = y * first.width * 3
        for x in range(left, right, 2):
            i = base + x * 3
            a, b = first.pixels[i:i + 3], second.pixels[i:i + 3]
            lit += max(a) > 60
            changed += a != b
    n = (bottom - top) * ((right - left + 1) // 2)
    return lit / n, changed / n


def wait_for_layout(desktop, proc, layout):
    deadline = time.monotonic() + SETTLE_SECONDS
    while time.monotonic() < deadline and proc.poll() is None:
        if saver_window_size(desktop) == desktop_size(layout):
            return True
        time.sleep(0.3)
    return False


def check_step(desktop, proc, checks, name, layout):
    fitted = wait_for_layout(desktop, proc, layout)
    checks.expect(proc.poll() is None, "%s: the saver keeps running" % name)
    if proc.poll() is not None:
        return False
    checks.expect(fitted, "%s: the saver window is the new desktop's size (%s)" % (name, saver_window_size(desktop)))
    time.sleep(1.5)
    first = desktop.capture(name)
    time.sleep(MOTION_SECONDS)
    second = desktop.capture()
    checks.expect((first.width, first.height) == desktop_size(layout), "%s: the desktop is as laid out" % name)
    for index, monitor in enumerate(rects(layout)):
        for corner, part in enumerate(quarters(monitor)):
            lit, moving = shares(first, second, part)
            label = "%s monitor %d quarter %d" % (name, index + 1, corner + 1)
            print("%-36s lit=%.4f moving=%.4f" % (label, lit, moving))
            checks.expect(lit > LIT_SHARE and moving > MOVING_SHARE, "%s: moving rain over it" % label)
    if len(layout) > 1:
        same = correlation(*(glyph_grid(first, m) for m in rects(layout)))
        print("%-36s glyph grid correlation %.3f" % (name, same))
        checks.expect(same < 0.5, "%s: each monitor shows rain of its own" % name)
    return True


def main(argv):
    saver, config, work = argv[1:4]
    os.makedirs(work, exist_ok=True)
    checks = Checks()
    desktop = Desktop(config, work)
    outputs = RandrOutputs(desktop.display)
    try:
        outputs.place(START)
        desktop.restart_wine()
        proc = subprocess.Popen(["wine", saver, "/s"], env=desktop.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for_picture(desktop, proc)
            for name, layout in STEPS:
                outputs.place(layout)
                print("%s: %s" % (name, ", ".join(outputs.describe()[:2])))
                if not check_step(desktop, proc, checks, name, layout):
                    break
            if proc.poll() is None:
                subprocess.run(["xdotool", "key", "a"], env=desktop.env, check=False, timeout=30)
                try:
                    checks.expect(proc.wait(timeout=15) == 0, "a key ends the saver with code 0")
                except subprocess.TimeoutExpired:
                    checks.expect(False, "a key ends the saver")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait(timeout=15)
    finally:
        outputs.close()
        desktop.close()
    print("changing monitors: %d checks failed" % checks.failures)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
