"""A private X server for the Python tests, started and stopped by
scripts/xserver.sh: the server picks a free display number itself, so the
servers of tests that run at the same time never share one."""
import os
import shutil
import subprocess
import tempfile

STARTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts", "xserver.sh")
# The starter waits up to a minute for a server to start, ten seconds for
# one to stop; this bounds the wait for the starter itself.
STARTER_SECONDS = 120


class PrivateDisplay:
    """The server of the kind "xvfb" (setting: its screen, "1024x768x24") or
    "xorg" (setting: its configuration file), with further server arguments.
    Its number, pid and log are kept in folder, or in a temporary folder that
    goes with the server when none is given."""

    def __init__(self, kind, setting, *arguments, folder=None):
        self.own_folder = folder is None
        self.folder = tempfile.mkdtemp(prefix="drz-display-") if self.own_folder else folder
        started = subprocess.run([STARTER, "start", self.folder, kind, setting, *arguments], stdin=subprocess.DEVNULL,
                                 capture_output=True, text=True, errors="replace", timeout=STARTER_SECONDS)
        if started.returncode != 0:
            self.stop()
            raise AssertionError(started.stderr.strip() or "%s did not start" % kind)
        with open(os.path.join(self.folder, "display")) as f:
            self.display = ":" + f.read().strip()

    def stop(self):
        subprocess.run([STARTER, "stop", self.folder], stdin=subprocess.DEVNULL, check=False, timeout=STARTER_SECONDS)
        if self.own_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
