#!/usr/bin/env python3
"""The tests' loopback site, loopback_site.py: it takes a free port of the
operating system's choice, so that sites started at the same moment (two
build trees' suites on one machine) each get one of their own, and hands the
port to the command it runs, both in place of "{port}" and in the
environment, where the test builds of the programs read it; or prints it when
it runs no command.
"""
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.request

sys.dont_write_bytecode = True
from loopback_site import PORT_VARIABLE  # noqa: E402

SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "loopback_site.py")
TIMEOUT = 60

# The command a site runs: it fetches file.txt from the port the environment
# names, and writes what it got, the port of its argument and the port of its
# environment to the file of its second argument, one a line. The pause keeps
# sites started together serving at the same time. No proxy of the
# environment is asked, so nothing leaves the machine.
CLIENT = """
import os, sys, time, urllib.request
argument, out = sys.argv[1], sys.argv[2]
port = os.environ.get("%s", "")
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
body = opener.open("http://127.0.0.1:%%s/file.txt" %% port, timeout=30).read().decode()
time.sleep(1)
with open(out, "w") as f:
    f.write("\\n".join([body, argument, port]))
""" % PORT_VARIABLE


class Site:
    """A folder the site serves, with one file whose text names the site."""

    def __init__(self, work, name):
        self.root = os.path.join(work, name)
        os.makedirs(self.root)
        with open(os.path.join(self.root, "file.txt"), "w") as f:
            f.write(name)
        self.log = os.path.join(work, name + ".log")
        self.out = os.path.join(work, name + ".out")

    def command(self, *extra):
        return [sys.executable, SITE, "--root", self.root, "--log", self.log, "--max-seconds", str(TIMEOUT), *extra]

    def run_client(self):
        return subprocess.Popen(self.command("--", sys.executable, "-c", CLIENT, "{port}", self.out),
                                stdin=subprocess.DEVNULL)

    def seen(self):
        """What the client wrote: the file's text, its argument's port and its environment's."""
        with open(self.out) as f:
            return f.read().split("\n")


class Ports(unittest.TestCase):
    def test_sites_started_together_each_serve_their_command_on_a_port_of_their_own(self):
        for count in (1, 2, 4):
            with self.subTest(sites=count), tempfile.TemporaryDirectory() as work:
                sites = [Site(work, "site%d" % i) for i in range(count)]
                clients = [site.run_client() for site in sites]
                codes = [client.wait(timeout=TIMEOUT) for client in clients]
                self.assertEqual(codes, [0] * count)
                ports = set()
                for site in sites:
                    body, argument, environment = site.seen()
                    self.assertEqual(body, os.path.basename(site.root), "the command reached its own site")
                    self.assertEqual(argument, environment, "{port} and the environment name the same port")
                    ports.add(environment)
                self.assertEqual(len(ports), count, ports)

    def test_the_site_ends_with_the_commands_exit_code(self):
        for code in (0, 1, 5):
            with self.subTest(code=code), tempfile.TemporaryDirectory() as work:
                site = Site(work, "site")
                result = subprocess.run(site.command("--", sys.executable, "-c", "raise SystemExit(%d)" % code),
                                        stdin=subprocess.DEVNULL, timeout=TIMEOUT)
                self.assertEqual(result.returncode, code)

    def test_without_a_command_the_site_prints_its_port_and_serves_there(self):
        with tempfile.TemporaryDirectory() as work:
            site = Site(work, "printed")
            server = subprocess.Popen(site.command("--max-requests", "1"), stdin=subprocess.DEVNULL,
                                      stdout=subprocess.PIPE, text=True)
            try:
                port = int(server.stdout.readline())
                opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
                body = opener.open("http://127.0.0.1:%d/file.txt" % port, timeout=30).read().decode()
                self.assertEqual(body, "printed")
                self.assertEqual(server.wait(timeout=TIMEOUT), 0, "the site stops after its one request")
            finally:
                if server.poll() is None:
                    server.kill()
                server.wait()
                server.stdout.close()


if __name__ == "__main__":
    unittest.main()
