#!/usr/bin/env python3
"""The private X server starter, scripts/xserver.sh, through the tests'
PrivateDisplay: servers that start at the same moment take displays of their
own and answer once started; a stop ends the server and clears its folder; a
server that cannot start fails the start, says why and leaves nothing
running.
"""
import os
import subprocess
import sys
import tempfile
import threading
import unittest

sys.dont_write_bytecode = True
from private_display import STARTER, PrivateDisplay  # noqa: E402

# Two dummy screens side by side, 1280 x 1024 and 1024 x 768.
XORG_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "e2e", "monitors",
                           "two-monitors.conf")


def answers(display):
    return subprocess.run(["xdpyinfo", "-display", display], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=60).returncode == 0


def screen_size(display):
    out = subprocess.run(["xdpyinfo", "-display", display], capture_output=True, text=True, timeout=60).stdout
    return [line.split()[1] for line in out.splitlines() if line.strip().startswith("dimensions:")]


def server_pid(folder):
    with open(os.path.join(folder, "xserver.pid")) as f:
        return int(f.read())


def process_runs(pid):
    """Whether the process runs (a zombie, left where nothing reaps orphans, has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class Starts(unittest.TestCase):
    CASES = [
        ("Xvfb has the screen asked for", ("xvfb", "320x240x24"), ["320x240"], []),
        ("Xvfb takes further server arguments", ("xvfb", "200x100x24", "-ac"), ["200x100"], []),
        ("Xorg has the configuration's screens and leaves its log", ("xorg", XORG_CONFIG), ["2304x1024"],
         ["xorg.log"]),
    ]

    def test_server_answers_once_started(self):
        for name, server, sizes, logs in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                with PrivateDisplay(*server, folder=folder) as x:
                    self.assertTrue(answers(x.display))
                    self.assertEqual(screen_size(x.display), sizes)
                    for log in logs:
                        self.assertTrue(os.path.getsize(os.path.join(folder, log)) > 0, log)

    def test_servers_started_at_once_take_displays_of_their_own(self):
        servers, errors = [], []

        def start():
            try:
                servers.append(PrivateDisplay("xvfb", "64x64x24"))
            except AssertionError as error:
                errors.append(error)

        threads = [threading.Thread(target=start) for _ in range(6)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        try:
            self.assertEqual(errors, [])
            displays = [x.display for x in servers]
            self.assertEqual(len(set(displays)), len(displays), displays)
            self.assertTrue(all(answers(display) for display in displays))
        finally:
            for x in servers:
                x.stop()

    def test_a_start_in_a_folder_replaces_the_server_left_there(self):
        with tempfile.TemporaryDirectory() as folder:
            first = PrivateDisplay("xvfb", "64x64x24", folder=folder)
            first_pid = server_pid(folder)
            with PrivateDisplay("xvfb", "64x64x24", folder=folder):
                self.assertFalse(process_runs(first_pid))
                self.assertTrue(process_runs(server_pid(folder)))


class Stops(unittest.TestCase):
    def test_stop_ends_the_server_and_clears_its_folder(self):
        with tempfile.TemporaryDirectory() as folder:
            x = PrivateDisplay("xvfb", "64x64x24", folder=folder)
            pid = server_pid(folder)
            x.stop()
            # Not whether the display still answers: another test's server
            # may take the freed number at once.
            self.assertFalse(process_runs(pid))
            self.assertEqual(sorted(os.listdir(folder)), ["xserver.log"])

    def test_a_temporary_folder_goes_with_the_server(self):
        x = PrivateDisplay("xvfb", "64x64x24")
        x.stop()
        self.assertFalse(os.path.exists(x.folder))

    def test_stop_without_a_server_does_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            result = subprocess.run([STARTER, "stop", folder], capture_output=True, text=True, timeout=60)
            self.assertEqual((result.returncode, result.stderr), (0, ""))


class Failures(unittest.TestCase):
    CASES = [
        ("a screen Xvfb does not take", ("xvfb", "wide"), "Xvfb did not start"),
        ("a missing Xorg configuration", ("xorg", "/nonexistent/xorg.conf"), "Xorg did not start"),
        ("an unknown kind of server", ("xnest", "64x64x24"), "usage"),
    ]

    def test_a_server_that_cannot_start_fails_the_start_and_leaves_nothing(self):
        for name, server, message in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                with self.assertRaises(AssertionError) as failure:
                    PrivateDisplay(*server, folder=folder)
                self.assertIn(message, str(failure.exception))
                self.assertFalse(os.path.exists(os.path.join(folder, "xserver.pid")))
                self.assertFalse(os.path.exists(os.path.join(folder, "display")))


if __name__ == "__main__":
    unittest.main()
