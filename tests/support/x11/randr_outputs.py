"""The RandR outputs of an X server, switched on, off, resized and moved as a
user's desk does it, through the system's RandR client library (there is no
xrandr program on the test machines). Each output drives its own CRTC; the
screen is grown or shrunk to hold the outputs that are on.

    desk = RandrOutputs(":3")
    desk.place([("DUMMY0", 1280, 1024, 0, 0), ("DUMMY1", 1024, 768, 1280, 0)])
    desk.place([("DUMMY0", 1280, 1024, 0, 0)])          # DUMMY1 off
    python3 randr_outputs.py :3 1280x1024 DUMMY0 800 600 0 0
"""
import ctypes
import ctypes.util
import sys

XID = ctypes.c_ulong
Time = ctypes.c_ulong


class ModeInfo(ctypes.Structure):
    _fields_ = [("id", XID), ("width", ctypes.c_uint), ("height", ctypes.c_uint), ("dotClock", ctypes.c_ulong),
                ("hSyncStart", ctypes.c_uint), ("hSyncEnd", ctypes.c_uint), ("hTotal", ctypes.c_uint),
                ("hSkew", ctypes.c_uint), ("vSyncStart", ctypes.c_uint), ("vSyncEnd", ctypes.c_uint),
                ("vTotal", ctypes.c_uint), ("name", ctypes.c_char_p), ("nameLength", ctypes.c_uint),
                ("modeFlags", ctypes.c_ulong)]


class ScreenResources(ctypes.Structure):
    _fields_ = [("timestamp", Time), ("configTimestamp", Time), ("ncrtc", ctypes.c_int),
                ("crtcs", ctypes.POINTER(XID)), ("noutput", ctypes.c_int), ("outputs", ctypes.POINTER(XID)),
                ("nmode", ctypes.c_int), ("modes", ctypes.POINTER(ModeInfo))]


class OutputInfo(ctypes.Structure):
    _fields_ = [("timestamp", Time), ("crtc", XID), ("name", ctypes.c_char_p), ("nameLen", ctypes.c_int),
                ("mm_width", ctypes.c_ulong), ("mm_height", ctypes.c_ulong), ("connection", ctypes.c_ushort),
                ("subpixel_order", ctypes.c_ushort), ("ncrtc", ctypes.c_int), ("crtcs", ctypes.POINTER(XID)),
                ("nclone", ctypes.c_int), ("clones", ctypes.POINTER(XID)), ("nmode", ctypes.c_int),
                ("npreferred", ctypes.c_int), ("modes", ctypes.POINTER(XID))]


class CrtcInfo(ctypes.Structure):
    _fields_ = [("timestamp", Time), ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_uint),
                ("height", ctypes.c_uint), ("mode", XID), ("rotation", ctypes.c_ushort), ("noutput", ctypes.c_int),
                ("outputs", ctypes.POINTER(XID)), ("rotations", ctypes.c_ushort), ("npossible", ctypes.c_int),
                ("possible", ctypes.POINTER(XID))]


RR_ROTATE_0 = 1
MM_PER_INCH = 25.4
DPI = 96


def _library(name, soname):
    return ctypes.CDLL(ctypes.util.find_library(name) or soname)


class RandrOutputs:
    def __init__(self, display):
        self.x11 = _library("X11", "libX11.so.6")
        self.rr = _library("Xrandr", "libXrandr.so.2")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = XID
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        for name in ("XCloseDisplay", "XSync", "XGrabServer", "XUngrabServer"):
            getattr(self.x11, name).argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if name == "XSync" else [])
        rr = self.rr
        rr.XRRGetScreenResourcesCurrent.restype = ctypes.POINTER(ScreenResources)
        rr.XRRGetScreenResourcesCurrent.argtypes = [ctypes.c_void_p, XID]
        rr.XRRFreeScreenResources.argtypes = [ctypes.POINTER(ScreenResources)]
        rr.XRRGetOutputInfo.restype = ctypes.POINTER(OutputInfo)
        rr.XRRGetOutputInfo.argtypes = [ctypes.c_void_p, ctypes.POINTER(ScreenResources), XID]
        rr.XRRFreeOutputInfo.argtypes = [ctypes.POINTER(OutputInfo)]
        rr.XRRGetCrtcInfo.restype = ctypes.POINTER(CrtcInfo)
        rr.XRRGetCrtcInfo.argtypes = [ctypes.c_void_p, ctypes.POINTER(ScreenResources), XID]
        rr.XRRFreeCrtcInfo.argtypes = [ctypes.POINTER(CrtcInfo)]
        rr.XRRSetCrtcConfig.restype = ctypes.c_int
        rr.XRRSetCrtcConfig.argtypes = [ctypes.c_void_p, ctypes.POINTER(ScreenResources), XID, Time, ctypes.c_int,
                                        ctypes.c_int, XID, ctypes.c_ushort, ctypes.POINTER(XID), ctypes.c_int]
        rr.XRRSetScreenSize.argtypes = [ctypes.c_void_p, XID, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_int]
        rr.XRRAddOutputMode.argtypes = [ctypes.c_void_p, XID, XID]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise AssertionError("cannot open display %s" % display)
        self.root = self.x11.XDefaultRootWindow(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def _outputs(self, res):
        """{name: (output id, crtc id or 0, [mode ids])}"""
        found = {}
        for i in range(res.contents.noutput):
            output = res.contents.outputs[i]
            info = self.rr.XRRGetOutputInfo(self.display, res, output)
            name = info.contents.name.decode()
            modes = [info.contents.modes[j] for j in range(info.contents.nmode)]
            crtcs = [info.contents.crtcs[j] for j in range(info.contents.ncrtc)]
            found[name] = (output, info.contents.crtc, modes, crtcs)
            self.rr.XRRFreeOutputInfo(info)
        return found

    @staticmethod
    def _mode_of(res, width, height):
        for i in range(res.contents.nmode):
            mode = res.contents.modes[i]
            if (mode.width, mode.height) == (width, height):
                return mode.id
        raise AssertionError("the server has no %dx%d mode" % (width, height))

    def place(self, layout, screen=None):
        """Every output named in layout on, at (width, height) and (x, y);
        every other output off. The screen is (width, height) when given,
        otherwise just large enough for the outputs."""
        self.x11.XGrabServer(self.display)
        try:
            res = self.rr.XRRGetScreenResourcesCurrent(self.display, self.root)
            outputs = self._outputs(res)
            # Every CRTC off first, so the screen can change size freely.
            for i in range(res.contents.ncrtc):
                self.rr.XRRSetCrtcConfig(self.display, res, res.contents.crtcs[i], res.contents.timestamp, 0, 0, 0,
                                         RR_ROTATE_0, None, 0)
            width, height = screen or (max(x + w for _, w, h, x, y in layout),
                                       max(y + h for _, w, h, x, y in layout))
            self.rr.XRRSetScreenSize(self.display, self.root, width, height, int(width * MM_PER_INCH / DPI),
                                     int(height * MM_PER_INCH / DPI))
            used = set()
            for name, w, h, x, y in layout:
                output, _, modes, crtcs = outputs[name]
                mode = self._mode_of(res, w, h)
                if mode not in modes:
                    self.rr.XRRAddOutputMode(self.display, output, mode)
                crtc = next(c for c in crtcs if c not in used)
                used.add(crtc)
                ids = (XID * 1)(output)
                status = self.rr.XRRSetCrtcConfig(self.display, res, crtc, res.contents.timestamp, x, y, mode,
                                                  RR_ROTATE_0, ids, 1)
                if status != 0:
                    raise AssertionError("RandR refused %s at %dx%d+%d+%d (status %d)" % (name, w, h, x, y, status))
            self.rr.XRRFreeScreenResources(res)
        finally:
            self.x11.XUngrabServer(self.display)
            self.x11.XSync(self.display, 0)

    def describe(self):
        res = self.rr.XRRGetScreenResourcesCurrent(self.display, self.root)
        lines = []
        for name, (output, crtc, modes, crtcs) in sorted(self._outputs(res).items()):
            if crtc:
                info = self.rr.XRRGetCrtcInfo(self.display, res, crtc)
                c = info.contents
                lines.append("%s %dx%d+%d+%d" % (name, c.width, c.height, c.x, c.y))
                self.rr.XRRFreeCrtcInfo(info)
            else:
                lines.append("%s off (%d crtcs)" % (name, len(crtcs)))
        self.rr.XRRFreeScreenResources(res)
        return lines


def main(argv):
    """randr_outputs.py DISPLAY SCREEN_WIDTHxHEIGHT NAME WIDTH HEIGHT X Y [NAME ...]:
    a screen of that size, those outputs on as given, every other one off."""
    fields = argv[3:]
    if len(argv) < 3 or not fields or len(fields) % 5:
        print(main.__doc__, file=sys.stderr)
        return 2
    layout = [(fields[i], int(fields[i + 1]), int(fields[i + 2]), int(fields[i + 3]), int(fields[i + 4]))
              for i in range(0, len(fields), 5)]
    outputs = RandrOutputs(argv[1])
    try:
        outputs.place(layout, tuple(int(n) for n in argv[2].split("x")))
    finally:
        outputs.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
