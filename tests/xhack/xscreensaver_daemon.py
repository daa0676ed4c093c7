#!/usr/bin/env python3
"""Debian's real xscreensaver daemon with drizzlet as its only module, on an
Xvfb of the test's own: activated with xscreensaver-command, the screen shows
the rain; deactivated, the daemon ends the module.

The daemon refuses to start modules as root, so it runs as an unprivileged
user of its own with a home folder in the build tree.

usage: xscreensaver_daemon.py DRIZZLET WORK_DIR
"""
import os
import pwd
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xbed import QUIET_GL, Xvfb, green_share, wait_for  # noqa: E402

USER = "drizzlet-test"
SKIPPED = 77
RAIN_GREEN = 0.03  # a screen of rain at the defaults reaches about 0.05


def ensure_user():
    try:
        pwd.getpwnam(USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER], check=True)
    return pwd.getpwnam(USER)


def module_processes(drizzlet):
    out = subprocess.run(["pgrep", "-u", USER, "-f", drizzlet], capture_output=True, text=True).stdout
    return [int(p) for p in out.split()]


def main():
    drizzlet, work = sys.argv[1], sys.argv[2]
    if os.geteuid() != 0:
        print("needs root to make the daemon's user")
        return SKIPPED
    user = ensure_user()
    home = os.path.join(work, "xscreensaver-home")
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    with open(os.path.join(home, ".xscreensaver"), "w") as f:
        f.write("mode: one\nselected: 0\nlock: False\nsplash: False\nfade: False\nunfade: False\n"
                "timeout: 0:30:00\ncaptureStderr: False\n"
                "programs: %s -root \\n\n" % drizzlet)
    os.chown(home, user.pw_uid, user.pw_gid)
    os.chown(os.path.join(home, ".xscreensaver"), user.pw_uid, user.pw_gid)

    with Xvfb() as x:
        env = dict(os.environ, DISPLAY=x.display, HOME=home)
        as_user = ["runuser", "-u", USER, "--", "env", "DISPLAY=" + x.display, "HOME=" + home] + [
            "%s=%s" % item for item in QUIET_GL.items()]
        log = open(os.path.join(work, "xscreensaver.log"), "w")
        daemon = subprocess.Popen(as_user + ["xscreensaver", "-no-splash", "-verbose"], stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            def command(*args):
                return subprocess.run(as_user + ["xscreensaver-command"] + list(args), env=env,
                                      capture_output=True, text=True, timeout=60).returncode == 0

            if not wait_for(lambda: command("-time"), 60):
                raise AssertionError("the daemon did not answer")
            if not command("-activate"):
                raise AssertionError("xscreensaver-command -activate failed")
            if not wait_for(lambda: module_processes(drizzlet), 60):
                raise AssertionError("the daemon did not start drizzlet")
            shot = os.path.join(work, "xscreensaver-rain.png")
            seen = []

            def rain():
                _, _, rgb = x.screenshot(shot)
                seen.append(green_share(rgb))
                return seen[-1] > RAIN_GREEN
            if not wait_for(rain, 60, step=1.0):
                raise AssertionError("no rain on the screen (green share %.4f); see %s" % (seen[-1], shot))
            print("rain on the screen: green share %.3f (%s)" % (seen[-1], shot))

            if not command("-deactivate"):
                raise AssertionError("xscreensaver-command -deactivate failed")
            if not wait_for(lambda: not module_processes(drizzlet), 30):
                raise AssertionError("drizzlet still runs after the deactivation")
            print("deactivated: the module ended")
            command("-exit")
        finally:
            if daemon.poll() is None:
                daemon.terminate()
                try:
                    daemon.wait(timeout=15)
                except subprocess.TimeoutExpired:
                    daemon.kill()
            log.close()
            for pid in module_processes(drizzlet):
                os.kill(pid, 9)
    return 0


if __name__ == "__main__":
    sys.exit(main())
