#!/usr/bin/python3
"""A small web site on 127.0.0.1 for the online tests.

Serves the files of a folder and a few broken or hostile behaviours, records
every request line in a log file, and stops after a time limit or a number of
requests. The port is the operating system's choice of a free one, so that
sites of test runs side by side never collide. With a command after "--", it
serves while the command runs, passes the port to it in place of "{port}" and
in the environment as DRZ_TEST_SITE_PORT (where the test builds of the
programs read it), and ends with the command's exit code; without one, it
prints the port on a line of its own and serves until its bounds.

Paths:
  /FILE                 the file, with its content length
  /nolength/FILE        the file without a content length (the end is the close)
  /length/TEXT/FILE     the file announced with "Content-Length: TEXT"
  /stall/FILE           the first 16 bytes of the file, then nothing for a long time
  /endless              bytes without end (until the client goes or a bound)
  /trickle              a kilobyte every tenth of a second, without end (until the client goes or a
                        bound); the log notes "left /trickle after N bytes" when the client goes
  /loop                 a redirect to itself, without end
  /hops/N/PATH          N redirects, each to /hops/N-1/PATH (a relative address), then PATH
  /scheme/NAME/PATH     a redirect to NAME://127.0.0.1:PORT/PATH
anything else: 404.

With --routes FILE, a request whose path is named in the file, one
"PATH TARGET" pair a line, is answered as TARGET. The file is read at every
request, so a test can point a program's fixed address elsewhere.
"""
import argparse
import http.server
import os
import subprocess
import sys
import threading
import time

# Where the command finds the port, as the test builds of the programs do
# (tests/support/site/LoopbackSiteAddress.cpp).
PORT_VARIABLE = "DRZ_TEST_SITE_PORT"
STALL_SECONDS = 30
ENDLESS_LIMIT = 16 * 1024 * 1024
TRICKLE_SECONDS = 60


class Site(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, root, log_path, max_requests, routes_path):
        super().__init__(address, Handler)
        self.root = os.path.realpath(root)
        self.routes_path = routes_path
        self.log_path = log_path
        self.max_requests = max_requests
        self.requests = 0
        self.lock = threading.Lock()
        self.stopping = threading.Event()

    def record(self, line):
        with self.lock:
            self.requests += 1
            with open(self.log_path, "a", encoding="latin-1") as log:
                log.write(line + "\n")
            if self.requests >= self.max_requests:
                self.stopping.set()

    def route(self, path):
        if not self.routes_path or not os.path.isfile(self.routes_path):
            return path
        with open(self.routes_path, encoding="latin-1") as routes:
            for line in routes:
                pair = line.split()
                if len(pair) == 2 and pair[0] == path:
                    return pair[1]
        return path


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.server.record(self.requestline)
        path = self.server.route(self.path.split("?", 1)[0])
        try:
            self.answer(path.lstrip("/").split("/"))
        except (BrokenPipeError, ConnectionResetError):
            pass

    def answer(self, parts):
        if parts[0] == "loop":
            return self.redirect("http://127.0.0.1:%d/loop" % self.server.server_address[1])
        if parts[0] == "hops" and len(parts) > 2 and parts[1].isdigit():
            hops = int(parts[1])
            if hops == 0:
                return self.answer(parts[2:])
            return self.redirect("/hops/%d/%s" % (hops - 1, "/".join(parts[2:])))
        if parts[0] == "scheme" and len(parts) > 2:
            return self.redirect("%s://127.0.0.1:%d/%s" % (parts[1], self.server.server_address[1], "/".join(parts[2:])))
        if parts[0] == "endless":
            return self.send_endless()
        if parts[0] == "trickle":
            return self.send_trickle()
        if parts[0] == "nolength":
            return self.send_file(parts[1:], None)
        if parts[0] == "length" and len(parts) > 2:
            return self.send_file(parts[2:], parts[1])
        if parts[0] == "stall":
            return self.send_stalled(parts[1:])
        return self.send_file(parts, "")

    def fixture(self, parts):
        target = os.path.realpath(os.path.join(self.server.root, *parts))
        if not target.startswith(self.server.root + os.sep) or not os.path.isfile(target):
            return None
        with open(target, "rb") as f:
            return f.read()

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def not_found(self):
        self.send_response(404)
        self.send_header("Content-Length", "0")
        self.end_headers()

    # length: "" for the true length, None for none, else the text to announce.
    def send_file(self, parts, length):
        body = self.fixture(parts)
        if body is None:
            return self.not_found()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        if length == "":
            self.send_header("Content-Length", str(len(body)))
        elif length is not None:
            self.send_header("Content-Length", length)
        self.end_headers()
        self.wfile.write(body)

    def send_stalled(self, parts):
        body = self.fixture(parts)
        if body is None:
            return self.not_found()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        self.wfile.write(body[:16])
        self.wfile.flush()
        self.server.stopping.wait(STALL_SECONDS)

    def send_trickle(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        block = b"QUORVANE-RELEASE" * 64
        deadline = time.monotonic() + TRICKLE_SECONDS
        sent = 0
        try:
            while time.monotonic() < deadline and not self.server.stopping.wait(0.1):
                self.wfile.write(block)
                self.wfile.flush()
                sent += len(block)
        except (BrokenPipeError, ConnectionResetError):
            self.server.record("left /trickle after %d bytes" % sent)

    def send_endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        block = b"QUORVANE-RELEASE" * 64
        sent = 0
        while sent < ENDLESS_LIMIT and not self.server.stopping.is_set():
            self.wfile.write(block)
            sent += len(block)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--max-seconds", type=float, default=300)
    parser.add_argument("--max-requests", type=int, default=500)
    parser.add_argument("--routes", default="")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command

    open(args.log, "w").close()
    site = Site(("127.0.0.1", 0), args.root, args.log, args.max_requests, args.routes)
    port = site.server_address[1]
    threading.Thread(target=site.serve_forever, daemon=True).start()
    deadline = threading.Timer(args.max_seconds, site.stopping.set)
    deadline.daemon = True
    deadline.start()

    code = 0
    if command:
        command = [part.replace("{port}", str(port)) for part in command]
        try:
            child = subprocess.Popen(command, env={**os.environ, PORT_VARIABLE: str(port)})
            while child.poll() is None and not site.stopping.is_set():
                time.sleep(0.1)
            if child.poll() is None:
                child.kill()
                print("loopback_site: the command outlived the site's bounds", file=sys.stderr)
                code = 1
            else:
                code = child.returncode
        finally:
            site.stopping.set()
    else:
        print(port, flush=True)
        site.stopping.wait()
    site.shutdown()
    sys.exit(code)


if __name__ == "__main__":
    main()
