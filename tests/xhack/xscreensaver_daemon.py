#!/usr/bin/env python3
"""Debian's real xscreensaver daemon with drizzlet as its only module, on an
Xvfb of the test's own: activated with xscreensaver-command, the screen shows
the rain; deactivated, the daemon ends the module; and in many activations
and deactivations after that the module never prints an X error (the daemon
destroys its window as it stops it, often in the middle of a frame).

The daemon refuses to start modules as root, so it runs as an unprivileged
user that the test makes for its run and removes again, with a home folder
in the build tree.

usage: xscreensaver_daemon.py DRIZZLET WORK_DIR
"""
import os
import pwd
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xbed import QUIET_GL, Xvfb, green_share, wait_for  # noqa: E402

# One user per run, so that runs of other build trees beside this one keep theirs.
USER = "drzt-%d" % os.getpid()
SKIPPED = 77
RAIN_GREEN = 0.03  # a screen of rain at the defaults reaches about 0.05
CYCLES = 30
# A loaded machine may take long to start the daemon and each module; the
# waits end as soon as what they wait for happens.
START_SECONDS = 120
STOP_SECONDS = 60
# The daemon takes an activation only once it is ready for one; until the
# module runs, the activation is asked for again at this pace.
ACTIVATE_AGAIN_SECONDS = 10


def make_user():
    subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin", USER], check=True)
    return pwd.getpwnam(USER)


def remove_user():
    subprocess.run(["userdel", USER], capture_output=True)


def module_processes(drizzlet):
    out = subprocess.run(["pgrep", "-u", USER, "-f", drizzlet], capture_output=True, text=True).stdout
    return [int(p) for p in out.split()]


def x_errors(log_path):
    with open(log_path, errors="replace") as f:
        return [line.strip() for line in f if "X Error" in line or "BadDrawable" in line or "BadWindow" in line]


def activate(command, drizzlet):
    """Activates the daemon until the module runs."""
    end = time.monotonic() + START_SECONDS
    while time.monotonic() < end:
        if not command("-activate"):
            raise AssertionError("xscreensaver-command -activate failed")
        if wait_for(lambda: module_processes(drizzlet), min(ACTIVATE_AGAIN_SECONDS, end - time.monotonic())):
            return
    raise AssertionError("the daemon did not start drizzlet within %d s" % START_SECONDS)


def deactivate(command, drizzlet):
    if not command("-deactivate"):
        raise AssertionError("xscreensaver-command -deactivate failed")
    if not wait_for(lambda: not module_processes(drizzlet), STOP_SECONDS):
        raise AssertionError("drizzlet still runs after the deactivation")


def run_daemon(drizzlet, work, user):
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
        log_path = os.path.join(work, "xscreensaver.log")
        log = open(log_path, "w")
        daemon = subprocess.Popen(as_user + ["xscreensaver", "-no-splash", "-verbose"], stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            def command(*args):
                return subprocess.run(as_user + ["xscreensaver-command"] + list(args), env=env,
                                      capture_output=True, text=True, timeout=60).returncode == 0

            if not wait_for(lambda: command("-time"), START_SECONDS):
                raise AssertionError("the daemon did not answer")
            activate(command, drizzlet)
            shot = os.path.join(work, "xscreensaver-rain.png")
            seen = []

            def rain():
                _, _, rgb = x.screenshot(shot)
                seen.append(green_share(rgb))
                return seen[-1] > RAIN_GREEN
            if not wait_for(rain, START_SECONDS, step=1.0):
                raise AssertionError("no rain on the screen (green share %.4f); see %s" % (seen[-1], shot))
            print("rain on the screen: green share %.3f (%s)" % (seen[-1], shot))
            deactivate(command, drizzlet)
            print("deactivated: the module ended")

            # Dismissed at once and after a frame or a few, as users do.
            for cycle in range(CYCLES):
                activate(command, drizzlet)
                time.sleep((cycle % 4) * 0.2)
                deactivate(command, drizzlet)
            log.flush()
            errors = x_errors(log_path)
            if errors:
                raise AssertionError("%d X errors in %d cycles, the first: %s (see %s)" % (
                    len(errors), CYCLES, errors[0], log_path))
            print("%d activations and deactivations, no X error" % CYCLES)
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


def main():
    drizzlet, work = sys.argv[1], sys.argv[2]
    if os.geteuid() != 0:
        print("needs root to make the daemon's user")
        return SKIPPED
    user = make_user()
    try:
        run_daemon(drizzlet, work, user)
    finally:
        remove_user()
    return 0


if __name__ == "__main__":
    sys.exit(main())
