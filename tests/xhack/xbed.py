"""What the Python tests of the Linux program share: a private Xvfb that
picks its own display number, screenshots of its root window and the share
of rain-green pixels in them."""
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e", "effect"))
sys.path.insert(0, os.path.join(here, "..", "support", "x11"))
from rain_screens import Image  # noqa: E402
from private_display import PrivateDisplay  # noqa: E402


class Xvfb(PrivateDisplay):
    """An Xvfb of the test's own; -ac lets other users (the daemon's) in."""

    def __init__(self, screen="1024x768x24"):
        super().__init__("xvfb", screen, "-ac")

    def screenshot(self, path=None):
        """The root window as (width, height, RGB bytes); also saved as PNG at path."""
        raw = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                             check=True, capture_output=True, timeout=60).stdout
        if path:
            subprocess.run(["convert", "ppm:-", path], input=raw, check=True, timeout=60)
        image = Image.from_ppm(raw)
        return image.width, image.height, image.pixels


# Mesa's software rasteriser starts a thread per processor; two are plenty for
# the tests' pictures and leave the machine to the tests beside them.
QUIET_GL = {"LP_NUM_THREADS": "2"}


def green_share(rgb):
    """The share of glyph-green pixels (green well above red and blue)."""
    total = len(rgb) // 3
    green = 0
    for i in range(0, len(rgb), 3):
        r, g, b = rgb[i], rgb[i + 1], rgb[i + 2]
        if g > r + 30 and g > b + 30 and g > 70:
            green += 1
    return green / total


def wait_for(condition, seconds, step=0.25):
    end = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(step)
