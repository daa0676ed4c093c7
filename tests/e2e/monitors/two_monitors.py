#!/usr/bin/env python3
"""The real screen saver on a desktop of two monitors: an Xorg server with
two dummy screens joined by Xinerama (1280 x 1024, and 1024 x 768 to its
right), which Wine sees as two monitors when its XF86VidMode code is off. The
saver runs in a Wine prefix of this test's own, since a Wine session keeps to
the display it started on. Checks by screenshots that each monitor shows
rain of its own at its own size (glyph columns across it, the start logo at
its centre, streams placed unlike the other monitor's, not one picture
scaled) and that mouse movement on the second monitor ends the saver; then
the same at 150 % (144 DPI), where the saver window must still be the
desktop's size in pixels.

usage: two_monitors.py SAVER CONFIG WORK_DIR
Screenshots are left in WORK_DIR (PNG).
"""
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "effect"))
sys.path.insert(0, os.path.join(here, "..", "..", "support", "x11"))
from rain_screens import SETTLED_RAIN_GREEN, Checks, capture_screen, fmt  # noqa: E402
from private_display import PrivateDisplay  # noqa: E402

# The layout of the configuration, as (left, top, right, bottom) in pixels.
MONITORS = [(0, 0, 1280, 1024), (1280, 0, 2304, 768)]
DESKTOP = (2304, 1024)


class Desktop:
    """An Xorg server of the configuration and a Wine prefix on it."""

    def __init__(self, config, work):
        self.work = work
        self.prefix = os.path.join(work, "prefix")
        # Xorg's own log is left in the folder, as xorg.log.
        self.server = PrivateDisplay("xorg", config, folder=os.path.join(work, "xserver"))
        self.display = self.server.display
        self.saver = None
        self.env = dict(os.environ, DISPLAY=self.display, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree=;mshtml=")
        self.prepare_prefix()

    def wine(self, *args, **kw):
        return subprocess.run(["wine"] + list(args), env=self.env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)

    def prepare_prefix(self):
        if not os.path.exists(os.path.join(self.prefix, "system.reg")):
            subprocess.run(["wineboot", "-i"], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=240)
        # Without this Wine's XF86VidMode code fails on the second screen and
        # only one monitor is seen; unmanaged windows need no window manager.
        for value in ("UseXVidMode", "Managed"):
            self.wine("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", value, "/d", "N", "/f", timeout=120)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)

    def capture(self, name=None):
        """The screen; kept as a PNG file when named."""
        return capture_screen(self.display, os.path.join(self.work, name + ".png") if name else None)

    def restart_wine(self):
        """Ends the prefix's Wine session, so the next program reads the
        display settings afresh."""
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL, timeout=60)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL, timeout=60)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL, timeout=60)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL, timeout=60)
        self.server.stop()


def monitor_stats(image, monitor, x0=0.0, y0=0.0, x1=1.0, y1=1.0):
    """Statistics of a part of one monitor, given in fractions of the monitor."""
    left, top, right, bottom = monitor
    w, h = float(image.width), float(image.height)
    mw, mh = right - left, bottom - top
    return image.stats((left + x0 * mw) / w, (top + y0 * mh) / h, (left + x1 * mw) / w, (top + y1 * mh) / h)


def wait_for_picture(desktop, proc, timeout=40.0):
    """The time at which the first picture was on the screen: when the screen
    was read, not when the capture returned, which on a busy machine may be
    seconds later."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise AssertionError("the saver ended by itself (code %s)" % proc.returncode)
        taken = time.monotonic()
        image = desktop.capture()
        if monitor_stats(image, MONITORS[0])["lit"] > 0.01:
            return taken
        time.sleep(0.2)
    raise AssertionError("nothing was drawn within %d s" % timeout)


# The start logo: pale green letters over the rain, opaque for its first 5
# seconds. Its share of pale green pixels in the logo's rectangle (about
# 0.2) against rectangles of the same size on either side in the same rows,
# where only the few bright stream heads are pale (up to 0.04); once the
# logo is gone its rectangle is like the others.
LOGO_RECT = (0.37, 0.15, 0.63, 0.25)
LOGO_FLANKS = ((0.02, 0.15, 0.28, 0.25), (0.72, 0.15, 0.98, 0.25))
LOGO_OPAQUE_SECONDS = 5.0


def pale_share(image, monitor, rect):
    left, top, right, bottom = monitor
    w, h = float(image.width), float(image.height)
    mw, mh = right - left, bottom - top
    x0, y0, x1, y1 = rect
    n = pale = 0
    for r, g, b in image.region((left + x0 * mw) / w, (top + y0 * mh) / h, (left + x1 * mw) / w,
                                (top + y1 * mh) / h):
        n += 1
        if g >= 170 and r >= 90 and b >= 90 and g > r + 30 and g > b + 30:
            pale += 1
    return pale / n


def logo_shares(image, monitor):
    return pale_share(image, monitor, LOGO_RECT), max(pale_share(image, monitor, r) for r in LOGO_FLANKS)


def shows_logo(image, monitor):
    logo, flank = logo_shares(image, monitor)
    return logo > 0.1 and logo > flank + 0.08


def watch_for_logos(desktop, start, label):
    """Screens taken while the logo is opaque, until each monitor has shown
    it; which monitors did. A busy machine may take a while per screen, so
    the logo is looked for in every screen of its time, not in one taken at
    a fixed moment that might fall after it."""
    seen = [False] * len(MONITORS)
    last = None
    while not all(seen) and time.monotonic() < start + LOGO_OPAQUE_SECONDS:
        image = desktop.capture(None if last else "%s-early" % label)
        for i, monitor in enumerate(MONITORS):
            if shows_logo(image, monitor) and not seen[i]:
                seen[i] = True
                print("%s monitor %d logo pale=%.4f flank pale=%.4f" % ((label, i + 1) + logo_shares(image, monitor)))
        last = image
    if last and not all(seen):
        for i, monitor in enumerate(MONITORS):
            print("%s monitor %d last logo pale=%.4f flank pale=%.4f" % ((label, i + 1) + logo_shares(last, monitor)))
    return seen


# Where the glyphs stand: the share of glyph pixels in each cell of a grid
# laid over one monitor (in fractions of it), so that monitors of different
# sizes compare cell by cell.
GRID_COLUMNS, GRID_ROWS = 32, 24


def glyph_grid(image, monitor):
    left, top, right, bottom = monitor
    mw, mh = right - left, bottom - top
    cells = [0] * (GRID_COLUMNS * GRID_ROWS)
    px, width = image.pixels, image.width
    for y in range(top, bottom):
        row = (y - top) * GRID_ROWS // mh * GRID_COLUMNS
        base = y * width * 3
        for x in range(left, right):
            i = base + x * 3
            r, g, b = px[i], px[i + 1], px[i + 2]
            if g > r + 30 and g > b + 30 and g > 70:
                cells[row + (x - left) * GRID_COLUMNS // mw] += 1
    return cells


def correlation(a, b):
    n = len(a)
    ma, mb = sum(a) / n, sum(b) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    va, vb = sum((x - ma) ** 2 for x in a), sum((y - mb) ** 2 for y in b)
    return cov / (va * vb) ** 0.5 if va and vb else 1.0


def check_own_rain(checks, image, label):
    """One picture scaled onto both monitors puts the glyphs in the same cells
    of each (a correlation near 1: 0.997 measured); rain of each monitor's own
    has streams in unrelated places (near 0)."""
    same = correlation(glyph_grid(image, MONITORS[0]), glyph_grid(image, MONITORS[1]))
    print("%-22s glyph grid correlation %.3f" % (label, same))
    checks.expect(same < 0.5, "%s: each monitor shows rain of its own, not one picture scaled" % label)


def saver_window_size(desktop):
    """The width and height in pixels of the saver's X window, or None."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=desktop.env, capture_output=True, text=True,
                          timeout=60).stdout
    for line in tree.splitlines():
        if '"Drizzlet"' in line:
            size = line.split(")")[-1].split()[0]
            width, height = size.split("+")[0].split("x")
            return int(width), int(height)
    return None


def end_by_mouse_on_second_monitor(desktop, proc):
    for step in range(12):
        subprocess.run(["xdotool", "mousemove", str(1500 + 40 * step), str(300 + 10 * step)], env=desktop.env,
                       check=False, timeout=30)
        time.sleep(0.1)
    try:
        proc.wait(timeout=15)
        return True
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=15)
        return False


def check_each_monitor(checks, logos, late, label):
    for i, monitor in enumerate(MONITORS):
        name = "%s monitor %d" % (label, i + 1)
        whole = monitor_stats(late, monitor)
        print("%-22s %s" % (name, fmt(whole)))
        checks.expect(whole["green"] > SETTLED_RAIN_GREEN, "%s: green glyphs cover it" % name)
        checks.expect(whole["columns"] > 0.9, "%s: glyph columns across its whole width" % name)
        # The logo stands at the top centre of each monitor's own picture:
        # one picture stretched over the desktop would put it on the border
        # between them, and none on either monitor.
        checks.expect(logos[i], "%s: the start logo at its centre" % name)


def run_saver(desktop, checks, label):
    proc = subprocess.Popen(["wine", desktop.saver, "/s"], env=desktop.env, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        start = wait_for_picture(desktop, proc)
        logos = watch_for_logos(desktop, start, label)
        time.sleep(max(0.0, start + 9.0 - time.monotonic()))
        late = desktop.capture("%s-late" % label)
        size = saver_window_size(desktop)
    except BaseException:
        proc.kill()
        raise
    checks.expect((late.width, late.height) == DESKTOP, "%s: the desktop spans both monitors" % label)
    checks.expect(size == DESKTOP, "%s: the saver window is the desktop's size in pixels (%s)" % (label, size))
    check_each_monitor(checks, logos, late, label)
    check_own_rain(checks, late, label)
    checks.expect(end_by_mouse_on_second_monitor(desktop, proc),
                  "%s: mouse movement on the second monitor ends the saver" % label)


DESKTOP_KEY = r"HKCU\Control Panel\Desktop"


def main(argv):
    saver, config, work = argv[1:4]
    os.makedirs(work, exist_ok=True)
    checks = Checks()
    desktop = Desktop(config, work)
    desktop.saver = saver
    try:
        run_saver(desktop, checks, "96dpi")
        # At 150 % (144 DPI) the saver, aware of each monitor's DPI, still
        # covers every pixel and draws at the display's real pixels.
        desktop.wine("reg", "add", DESKTOP_KEY, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f", timeout=120)
        desktop.restart_wine()
        try:
            run_saver(desktop, checks, "144dpi")
        finally:
            desktop.wine("reg", "delete", DESKTOP_KEY, "/v", "LogPixels", "/f", timeout=120)
    finally:
        desktop.close()
    print("monitor screens: %d checks failed" % checks.failures)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
