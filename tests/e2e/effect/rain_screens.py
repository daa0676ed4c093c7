#!/usr/bin/env python3
"""Runs the real screen saver full screen under Wine on the test display with
settings written to the Wine registry, captures the screen and checks what a
viewer would see by pixel statistics.

usage: rain_screens.py WINE_RUN SAVER BED_DIR OUT_DIR OPTION_ENTRIES [CASE...]
OPTION_ENTRIES is the program that prints the settings store's entries.
Screenshots of every case are left in OUT_DIR (PNG).
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

SETTINGS_KEY = r"HKEY_CURRENT_USER\Software\Drizzlet\Drizzlet Screen Saver"

# Entries of the settings store, filled from the program's option tables by
# load_entries before any case runs.
SHOW_FRAME_RATE = SHOW_DATE_TIME = FADE_ON_OPEN = FRAME_RATE_INDEX = None
GLYPH_3D = SPARKS = NOISE = BASE = HIGHLIGHT = BACKGROUND = NOISE_COLOR = DENSITY = None
LINES = HALLUCINOGENIC = ROTATION = CHARSET = FALL_SPEED = ZOOM_SPEED = None
CUSTOM_SOURCE = CUSTOM_CHARACTERS = CUSTOM_FONT_FACE = CUSTOM_PICTURE = None
ENTRY_FIELDS = {
    "SHOW_FRAME_RATE": "showFrameRate", "SHOW_DATE_TIME": "showDateTime", "FADE_ON_OPEN": "fadeOnOpen",
    "FRAME_RATE_INDEX": "frameRateIndex",
    "GLYPH_3D": "glyph3DMode", "SPARKS": "sparks", "NOISE": "backgroundNoise", "BASE": "baseColor",
    "HIGHLIGHT": "highlightColor", "BACKGROUND": "backgroundColor", "NOISE_COLOR": "noiseColor",
    "DENSITY": "density", "LINES": "backgroundLines", "HALLUCINOGENIC": "hallucinogenic",
    "ROTATION": "glyphRotation", "CHARSET": "characterSet", "FALL_SPEED": "fallSpeed", "ZOOM_SPEED": "zoomSpeed",
    "CUSTOM_SOURCE": "customSource", "CUSTOM_CHARACTERS": "customCharacters", "CUSTOM_FONT_FACE": "customFontFace",
    "CUSTOM_PICTURE": "customPicture",
}


def load_entries(wine_run, exporter):
    out = subprocess.run([wine_run, exporter], check=True, capture_output=True, text=True, timeout=60).stdout
    entries = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3:
            entries[parts[0]] = int(parts[1])
    for constant, field in ENTRY_FIELDS.items():
        if field not in entries:
            raise AssertionError("the option tables have no entry for %s" % field)
        globals()[constant] = entries[field]

# The picture is cut into this many vertical strips to tell whether glyph
# columns stand across its whole width.
BANDS = 32

# The share of green glyph pixels a screen of rain keeps once its streams have
# settled. Seeded from the clock, it differs from run to run and shot to shot:
# about 0.05, single shots between 0.037 and 0.08 (a loaded machine gave the
# lowest). With the flat glyphs not drawn it stays below 0.025.
SETTLED_RAIN_GREEN = 0.03

# The share of the centre that the intro message lights (about 0.13 when it
# shows); stream heads passing through the centre light well under it.
INTRO_MESSAGE_BRIGHT = 0.05

# Where the start logo is drawn (fractions of the picture, y from the top),
# and a rectangle of the same size beside it, clear of every text.
LOGO_RECT = (0.37, 0.15, 0.63, 0.25)
LOGO_RECT_BESIDE = (0.02, 0.15, 0.28, 0.25)

WHITE = 0x00FFFFFF
BLACK = 0


def dword(index, value):
    return '"000_%03d"=dword:%08x' % (index, value & 0xFFFFFFFF)


def wide_text(index, text):
    """A text the program stores with the wide API: UTF-16 bytes of a REG_SZ."""
    data = (text + "\0").encode("utf-16-le")
    return '"000_%03d"=hex(1):%s' % (index, ",".join("%02x" % b for b in data))


def real(index, value):
    data = struct.pack("<f", value)
    return '"000_%03d"=hex:%s' % (index, ",".join("%02x" % b for b in data))


class Bed:
    def __init__(self, wine_run, saver, bed_dir, out_dir):
        self.wine_run, self.saver, self.out_dir = wine_run, saver, out_dir
        self.saved = None
        with open(os.path.join(bed_dir, "display")) as f:
            self.display = ":" + f.read().strip()
        self.env = dict(os.environ, DISPLAY=self.display)

    def write_settings(self, values):
        # The Unicode form of the file, in which hex(1) data are the UTF-16
        # bytes of a text as they are (a REGEDIT4 file's are converted).
        lines = ["Windows Registry Editor Version 5.00", "", "[-%s]" % SETTINGS_KEY, "", "[%s]" % SETTINGS_KEY]
        self.import_settings("\r\n".join(lines + values + [""]))

    def import_settings(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False, encoding="utf-16") as f:
            f.write(text)
            path = f.name
        try:
            self.regedit(path)
        finally:
            os.unlink(path)

    def regedit(self, path):
        subprocess.run([self.wine_run, "regedit", "/S", "Z:" + path.replace("/", "\\")],
                       env=self.env, check=True, timeout=60)

    def save_settings(self):
        """Exports the settings key as it is before the cases (if it exists)
        into a file of the output folder, for restore_settings."""
        path = os.path.join(self.out_dir, "settings-before.reg")
        if os.path.exists(path):
            os.unlink(path)
        subprocess.run([self.wine_run, "reg", "export", SETTINGS_KEY, "Z:" + path.replace("/", "\\"), "/y"],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        self.saved = path if os.path.exists(path) else None

    def restore_settings(self):
        """Brings the settings key back as save_settings found it: the cases'
        values go, and the earlier ones return (or the key stays away)."""
        self.import_settings("REGEDIT4\r\n\r\n[-%s]\r\n" % SETTINGS_KEY)
        if self.saved:
            self.regedit(self.saved)

    def capture(self, name):
        return capture_screen(self.display, os.path.join(self.out_dir, name + ".png"))

    def wait_for_picture(self, proc, name, timeout=30.0):
        """Waits until the saver's window shows something (the test display is
        black before) and returns that moment, from which the shots are timed,
        so that a slow start does not shift them."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                raise AssertionError("%s: the saver ended by itself (code %s)" % (name, proc.returncode))
            pixels = capture_screen(self.display).pixels
            sample = pixels[::3 * 97]
            if sum(1 for v in sample if v > 12) > 0.01 * len(sample):
                return time.monotonic()
            time.sleep(0.2)
        raise AssertionError("%s: nothing was drawn within %d s" % (name, timeout))

    def run(self, name, values, shots, wine_debug=None, during=None):
        """Starts the saver with the given settings and captures the screen at
        each of the given seconds after its first picture; returns the images.
        during, if given, is called with the running process after the shots."""
        self.write_settings(values)
        env = dict(self.env)
        if wine_debug:
            env["WINEDEBUG"] = wine_debug
        proc = subprocess.Popen([self.wine_run, self.saver, "/s"], env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE if wine_debug else subprocess.DEVNULL)
        images = []
        try:
            start = self.wait_for_picture(proc, name)
            for i, at in enumerate(shots):
                time.sleep(max(0.0, start + at - time.monotonic()))
                if proc.poll() is not None:
                    raise AssertionError("%s: the saver ended by itself (code %s)" % (name, proc.returncode))
                images.append(self.capture("%s-%d" % (name, i) if len(shots) > 1 else name))
            if during:
                during(proc)
        finally:
            stop(proc, self.env)
        return images, proc


def has_software_driver(pid):
    with open("/proc/%d/maps" % pid) as f:
        return any("swrast_dri" in line or "libgallium" in line for line in f)


def thread_processors(pid):
    """The id and name of each thread of the process, with the processors it
    may run on; a thread that ends while it is read is left out."""
    threads = []
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, tid)) as f:
                name = f.read().strip()
            threads.append((int(tid), name, os.sched_getaffinity(int(tid))))
        except OSError:
            continue
    return threads


def stop(proc, env):
    # Any key ends a full-screen run.
    subprocess.run(["xdotool", "key", "Escape"], env=env, check=False, timeout=30)
    try:
        proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(timeout=15)


class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def from_ppm(raw):
        parts = []
        pos = 0
        while len(parts) < 4:  # magic, width, height, maxval
            while raw[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not raw[end:end + 1].isspace():
                end += 1
            parts.append(raw[pos:end])
            pos = end
        assert parts[0] == b"P6" and parts[3] == b"255", parts
        width, height = int(parts[1]), int(parts[2])
        return Image(width, height, raw[pos + 1:pos + 1 + width * height * 3])

    def region(self, x0, y0, x1, y1):
        """Pixels of the rectangle of fractions (x0, y0)-(x1, y1), y from the top."""
        w, h = self.width, self.height
        px0, px1, py0, py1 = int(x0 * w), int(x1 * w), int(y0 * h), int(y1 * h)
        for y in range(py0, py1):
            row = y * w * 3
            data = self.pixels[row + px0 * 3:row + px1 * 3]
            for i in range(0, len(data), 3):
                yield data[i], data[i + 1], data[i + 2]

    def stats(self, x0=0.0, y0=0.0, x1=1.0, y1=1.0, background=(0, 24, 0)):
        n = green = bright = dim = black = saturated = lit = 0
        w = self.width
        px0 = int(x0 * w)
        width = int(x1 * w) - px0
        bands = [0] * BANDS  # glyph pixels in each of BANDS equal vertical strips
        for k, (r, g, b) in enumerate(self.region(x0, y0, x1, y1)):
            n += 1
            if (r, g, b) == background:
                continue
            if r + g + b < 12:
                black += 1
                continue
            lit += 1
            if g > r + 30 and g > b + 30 and g > 70:
                green += 1
            if g >= 50 and g > r + 20 and g > b + 20:
                bands[(k % width) * BANDS // width] += 1
            if g > 200 and r > 140 and b > 150:
                bright += 1
            elif 30 < g < 110:
                dim += 1
            if max(r, g, b) - min(r, g, b) > 60 and max(r, g, b) > 80:
                saturated += 1
        band_pixels = n / BANDS
        return {
            "green": green / n, "bright": bright / n, "dim": dim / n, "black": black / n,
            "lit": lit / n, "saturated": saturated / max(lit, 1),
            "columns": sum(1 for c in bands if c > 0.002 * band_pixels) / BANDS,
        }


def solid_shapes(image):
    """What the large solid shapes of a white-on-black picture are made of:
    the share of the picture inside shapes 7 pixels or more across, and the
    share of lit pixels inside pure-white shapes 5 pixels or more across.
    Untextured 3D glyphs in white are pure-white solids; textured ones take
    the reflection picture's shading and are pure white only where its
    brightest parts show."""
    w, h, px = image.width, image.height, image.pixels
    lum = [px[i] + px[i + 1] + px[i + 2] for i in range(0, len(px), 3)]
    lit = inside = white = 0
    for y in range(3, h - 3):
        row = y * w
        for x in range(3, w - 3):
            c = lum[row + x]
            if c < 60:
                continue
            lit += 1
            if min(lum[row + x - 3], lum[row + x + 3], lum[row - 3 * w + x], lum[row + 3 * w + x]) >= 60:
                inside += 1
            if c >= 750 and min(lum[row + x - 2], lum[row + x + 2], lum[row - 2 * w + x], lum[row + 2 * w + x]) >= 750:
                white += 1
    return inside / (w * h), white / max(lit, 1)


def fmt(stats):
    return " ".join("%s=%.4f" % kv for kv in sorted(stats.items()))



def capture_screen(display, png=None):
    """The whole screen of the X display, also kept as a PNG file when a path
    is given."""
    raw = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True, timeout=60).stdout
    if png:
        subprocess.run(["convert", "ppm:-", png], input=raw, check=True, timeout=60)
    return Image.from_ppm(raw)

class Checks:
    def __init__(self):
        self.failures = 0

    def expect(self, condition, what):
        print(("ok      " if condition else "FAILED  ") + what)
        if not condition:
            self.failures += 1


# The custom character set as a user makes it on the settings page.
CUSTOM = 9
CUSTOM_CASES = ("custom_characters", "custom_picture", "custom_3d", "custom_font_gone", "custom_picture_gone")
# A face every test machine has, installed as the system's fonts (Wine lists them).
CUSTOM_FACE = "DejaVu Sans"
# Full blocks: each glyph is one solid rectangle, which no built-in set draws.
BLOCK = "\u2588"
# The share of a white-on-black picture inside large solid shapes: about
# 0.06 to 0.09 when blocks fall, 0.001 to 0.002 for the Matrix1 glyphs.
BLOCK_RAIN_SOLID = 0.02


def block_sheet_bmp(path, cell=16):
    """A picture of 12 x 8 glyph cells, each a white block on black, as a
    24-bit BMP."""
    width, height = 12 * cell, 8 * cell
    row_bytes = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(width):
            inside = 2 <= x % cell < cell - 2 and 2 <= y % cell < cell - 2
            row += b"\xff\xff\xff" if inside else b"\0\0\0"
        rows.append(bytes(row) + b"\0" * (row_bytes - len(row)))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def flat_set(charset):
    return [dword(GLYPH_3D, 0), dword(CHARSET, charset)]


def main(argv):
    bed = Bed(*argv[1:5])
    load_entries(argv[1], argv[5])
    wanted = set(argv[6:])
    checks = Checks()
    bed.save_settings()
    try:
        return run_cases(bed, wanted, checks)
    finally:
        bed.restore_settings()


def run_cases(bed, wanted, checks):
    stats = {}

    def case(name):
        return not wanted or name in wanted

    def measure(name, values, at=9.0, **kw):
        images, _ = bed.run(name, values, [at], **kw)
        s = images[0].stats(**kw.get("region", {}))
        stats[name] = s
        print("%-14s %s" % (name, fmt(s)))
        return images[0], s


    if case("defaults"):
        # The message shows for the first 6 s of the scene, then fades out by
        # 8 s. On a loaded machine the first frames can lag the moment the
        # screen first changed, so the early shots span those 6 s and the
        # brightest centre of them stands for "at first".
        early_times = [0.5, 1.5, 2.5, 3.5, 4.5]
        images, _ = bed.run("defaults", [], early_times + [9.5])
        late = images[-1].stats()
        stats["defaults"] = late
        print("%-14s %s" % ("defaults", fmt(late)))
        checks.expect(late["green"] > SETTLED_RAIN_GREEN, "defaults: green glyphs cover the picture")
        checks.expect(late["columns"] > 0.9, "defaults: glyph columns across the whole width")
        checks.expect(late["bright"] > 0.0005, "defaults: bright heads and highlights")
        centres = [image.stats(0.3, 0.35, 0.7, 0.6)["bright"] for image in images]
        print("%-14s centre bright %s" % ("defaults", " ".join("%.4f" % c for c in centres)))
        checks.expect(max(centres[:-1]) > max(INTRO_MESSAGE_BRIGHT, 2 * centres[-1]),
                      "defaults: the intro message shows at first and is gone after 8 s")

    white = [dword(BASE, WHITE), dword(HIGHLIGHT, WHITE), dword(BACKGROUND, BLACK), dword(SPARKS, 0)]
    if case("enabled") or case("mirrory"):
        # How many large 3D glyphs a picture holds is up to chance, and a
        # reflective glyph close to the camera can show a pure-white patch of
        # the reflection picture, so each mode is judged on six pictures taken
        # a second and a half apart. Over three, about one run in a hundred
        # failed on a correct program.
        def solid_shapes_over_time(name, values):
            images, _ = bed.run(name, values, [9.0 + 1.5 * shot for shot in range(6)])
            print("%-14s %s" % (name, fmt(images[0].stats())))
            shares = [solid_shapes(image) for image in images]
            return (sum(inside for inside, _ in shares) / len(shares),
                    sum(white for _, white in shares) / len(shares))

        plain_inside, plain_white = solid_shapes_over_time("enabled", white + [dword(GLYPH_3D, 1)])
        mirror_inside, mirror_white = solid_shapes_over_time("mirrory", white + [dword(GLYPH_3D, 2)])
        print("solid shapes: enabled inside %.4f white %.5f, mirrory inside %.4f white %.5f"
              % (plain_inside, plain_white, mirror_inside, mirror_white))
        checks.expect(plain_white > 0.002, "enabled: 3D glyphs drawn solid in their own (white) colour")
        checks.expect(mirror_inside > 0.0005, "mirrory: solid 3D glyphs on screen")
        checks.expect(mirror_white < plain_white / 2,
                      "mirrory: the 3D glyphs carry the reflection picture instead of their flat colour")

    for name, charset in (("invaders", 8), ("binary", 2), ("numeric", 4)):
        if case(name):
            _, s = measure(name, flat_set(charset))
            checks.expect(s["green"] > 0.01 and s["columns"] > 0.8, name + ": glyph rain of its set")
    if "invaders" in stats and "binary" in stats and "numeric" in stats:
        checks.expect(stats["invaders"]["green"] > 1.3 * stats["binary"]["green"],
                      "invaders: the solid figures fill more of the picture than digits")

    if case("hallucinogenic"):
        _, trails = measure("hallucinogenic", [dword(HALLUCINOGENIC, 1)])
        base = stats.get("defaults")
        if base is None:
            _, base = measure("defaults", [])
        # Without clearing, the dots and glyphs of earlier pictures linger while
        # they fade: several pictures' worth of noise dots, and hardly a pixel
        # left at the plain background colour.
        checks.expect(trails["black"] > 2 * base["black"], "hallucinogenic: earlier noise dots linger as they fade")
        checks.expect(trails["lit"] > 0.8 and trails["lit"] > 2 * base["lit"],
                      "hallucinogenic: fading trails of earlier pictures cover the screen")

    if case("density0"):
        images, _ = bed.run("density0", [dword(DENSITY, 0)], [2.5, 9.0])
        early, late = images[0].stats(), images[1].stats()
        print("%-14s %s | %s" % ("density0", fmt(early), fmt(late)))
        checks.expect(late["green"] < 0.002, "density 0: no glyphs")
        checks.expect(0.004 < late["black"] < 0.05, "density 0: noise dots")
        checks.expect(late["lit"] > 0.0002, "density 0: background lines")
        checks.expect(early["bright"] > 5 * late["bright"] + 0.0005, "density 0: message and logo at first")
        # The logo's rectangle against a rectangle of the same size beside it,
        # where only lines and noise dots are drawn: lit by the logo at first,
        # like the rest once it is gone.
        logo = [image.stats(*LOGO_RECT)["lit"] for image in images]
        elsewhere = [image.stats(*LOGO_RECT_BESIDE)["lit"] for image in images]
        print("density0 logo: lit %.4f %.4f, elsewhere %.4f %.4f" % (logo[0], logo[1], elsewhere[0], elsewhere[1]))
        checks.expect(logo[0] > 0.05 and logo[0] > 10 * elsewhere[0], "density 0: the logo shows at first")
        checks.expect(logo[1] < elsewhere[1] + 0.02, "density 0: the logo is gone later")
        stats["density0"] = late

    if case("overlays"):
        values = [dword(DENSITY, 0), dword(SHOW_FRAME_RATE, 1), dword(SHOW_DATE_TIME, 1)]
        images, _ = bed.run("overlays", values, [9.0])
        top_left = images[0].stats(0.0, 0.0, 0.2, 0.06)
        top_right = images[0].stats(0.6, 0.0, 1.0, 0.06)
        print("%-14s left %s | right %s" % ("overlays", fmt(top_left), fmt(top_right)))
        checks.expect(top_left["bright"] > 0.01, "overlays: the frame rate at the top left")
        checks.expect(top_right["bright"] > 0.01, "overlays: date and time at the top right")

    if case("fade_in"):
        # The faded-in window is replaced by a plain one about 4.25 s after
        # the start; the rain must go on in the new window, not stand still
        # or go black.
        images, _ = bed.run("fade_in", [dword(FADE_ON_OPEN, 1)], [7.5, 9.5])
        after, later = images[0].stats(), images[1].stats()
        print("%-14s %s | %s" % ("fade_in", fmt(after), fmt(later)))
        checks.expect(after["green"] > SETTLED_RAIN_GREEN and later["green"] > SETTLED_RAIN_GREEN,
                      "fade-in: green glyphs in the window that replaced the faded one")
        checks.expect(images[0].pixels != images[1].pixels, "fade-in: the rain still moves after the swap")

    if case("renderer_threads"):
        # The host's software renderer starts one thread for each processor
        # the saver may use as its driver starts, and none for one. At the
        # defaults on the test display the saver keeps to one processor then,
        # so that the renderer draws on the saver's thread, and gives its own
        # threads every processor back afterwards.
        seen = {}
        bed.run("renderer_threads", [], [1.0],
                during=lambda proc: seen.update(pid=proc.pid, software=has_software_driver(proc.pid),
                                                threads=thread_processors(proc.pid)))
        allowed = os.sched_getaffinity(0)
        renderer = [name for _, name, _ in seen["threads"] if name.startswith("llvmpipe")]
        first = [processors for tid, _, processors in seen["threads"] if tid == seen["pid"]][0]
        print("renderer_threads: software driver %s, %d renderer threads, the saver's first thread on %d of %d "
              "processors" % (seen["software"], len(renderer), len(first), len(allowed)))
        checks.expect(seen["software"], "renderer threads: the saver draws with Mesa's software driver")
        checks.expect(not renderer, "renderer threads: the driver started on one processor draws on the saver's thread")
        checks.expect(first == allowed, "renderer threads: the saver may use every processor again")

    # The custom set's cases run only when named (a test of their own).
    if wanted & set(CUSTOM_CASES):
        run_custom_cases(bed, lambda name: name in wanted, checks, white)

    print("effect screens: %d checks failed" % checks.failures)
    return 1 if checks.failures else 0


def run_custom_cases(bed, case, checks, white):
    """The custom character set in a run: the user's characters in an
    installed face and a picture of glyph cells are what falls, flat and in
    3D; a face or picture that has gone since they were chosen shows the
    Matrix1 rain instead of a blank screen."""
    sheet = os.path.join(bed.out_dir, "block-sheet.bmp")
    block_sheet_bmp(sheet)
    gone = os.path.join(bed.out_dir, "gone-sheet.bmp")
    if os.path.exists(gone):
        os.unlink(gone)
    flat_white = white + [dword(GLYPH_3D, 0), dword(CHARSET, CUSTOM)]
    characters = [wide_text(CUSTOM_CHARACTERS, BLOCK), wide_text(CUSTOM_FONT_FACE, CUSTOM_FACE)]
    picture = [dword(CUSTOM_SOURCE, 1), wide_text(CUSTOM_PICTURE, windows_path(sheet))]
    solid = {}

    def solid_share(name, values, shots=(9.0, 10.5)):
        images, _ = bed.run(name, values, list(shots))
        print("%-14s %s" % (name, fmt(images[0].stats(background=(0, 0, 0)))))
        shares = [solid_shapes(image) for image in images]
        solid[name] = sum(inside for inside, _ in shares) / len(shares)
        print("%-14s solid shapes inside %.4f" % (name, solid[name]))
        return images

    reference = solid_share("custom_matrix1", white + [dword(GLYPH_3D, 0)])
    if case("custom_characters"):
        solid_share("custom_characters", flat_white + characters)
        checks.expect(solid["custom_characters"] > BLOCK_RAIN_SOLID,
                      "custom characters: the typed blocks fall as solid glyphs")
    if case("custom_picture"):
        solid_share("custom_picture", flat_white + picture)
        checks.expect(solid["custom_picture"] > BLOCK_RAIN_SOLID,
                      "custom picture: the picture's blocks fall as solid glyphs")
    if case("custom_3d"):
        solid_share("custom_3d", white + [dword(GLYPH_3D, 1), dword(CHARSET, CUSTOM)] + characters)
        checks.expect(solid["custom_3d"] > BLOCK_RAIN_SOLID,
                      "custom characters in 3D: the typed blocks fall, flat and solid")
    for name, values in (("custom_font_gone", [wide_text(CUSTOM_CHARACTERS, BLOCK),
                                               wide_text(CUSTOM_FONT_FACE, "Drizzlet Removed Face")]),
                         ("custom_picture_gone", [dword(CUSTOM_SOURCE, 1),
                                                  wide_text(CUSTOM_PICTURE, windows_path(gone))])):
        if case(name):
            images = solid_share(name, flat_white + values)
            s = images[-1].stats(background=(0, 0, 0))
            checks.expect(s["lit"] > 0.5 * reference[-1].stats(background=(0, 0, 0))["lit"]
                          and solid[name] < BLOCK_RAIN_SOLID / 2,
                          name.replace("_", " ") + ": the Matrix1 rain shows instead")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
