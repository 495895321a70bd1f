#!/usr/bin/python3
# A download server that misbehaves, for the tests: http.server on
# 127.0.0.1 serving the files under FOLDER, with one fault at a time.
#
#   faultserver.py FOLDER
#
# Prints "ready port=N" once it listens and "req <path> <Range header>" ("-"
# without one) for every request. Reads lines "fault NAME [BYTES]" from
# standard input (each answered with "ok"); it ends when its input closes.
# Faults:
#   none         files as nginx serves them (206 to "Range: bytes=N-")
#   status CODE  that status with a short body
#   page N       500 with a body of N bytes
#   stall N      the head and N bytes of the body, then silence
#   close N      the head and N bytes of the body, then the connection closes
#   whole        200 with the whole file to a Range request
#   nolength     no Content-Length; the body ends with the connection
#   silent       reads the request and never answers
import http.server
import os
import socketserver
import sys
import threading
import time

lock = threading.Lock()
fault = ["none", 0]


def say(line):
    with lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."

    def log_message(self, *args):
        pass

    def do_GET(self):
        rng = self.headers.get("Range")
        say("req %s %s" % (self.path, rng if rng else "-"))
        with lock:
            name, count = fault
        if name == "silent":
            self.hold()
            return
        if name == "status":
            return self.plain(count, b"fault")
        if name == "page":
            return self.plain(500, b"x" * count)
        path = os.path.join(self.root, self.path.lstrip("/"))
        if ".." in self.path.split("/") or not os.path.isfile(path):
            return self.plain(404, b"missing")
        with open(path, "rb") as f:
            data = f.read()
        start = 0
        if rng and rng.startswith("bytes=") and name != "whole":
            start = int(rng[6:].split("-")[0] or 0)
        body = data[start:]
        self.send_response(206 if rng and name != "whole" else 200)
        if name != "nolength":
            self.send_header("Content-Length", str(len(body)))
        if rng and name != "whole":
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, len(data) - 1, len(data)))
        self.send_header("Connection", "close")
        self.end_headers()
        if name in ("stall", "close"):
            self.wfile.write(body[:count])
            self.wfile.flush()
            if name == "stall":
                self.hold()
            return
        self.wfile.write(body)
        self.close_connection = True

    def plain(self, code, body):
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def hold(self):
        # Keeps the connection open without a byte until the client leaves.
        self.connection.settimeout(0.05)
        deadline = time.time() + 120
        while time.time() < deadline:
            try:
                if not self.connection.recv(1):
                    return
            except OSError as e:
                if "timed out" not in str(e):
                    return


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    Handler.root = sys.argv[1]
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    say("ready port=%d" % server.server_address[1])
    for line in sys.stdin:
        words = line.split()
        if len(words) >= 2 and words[0] == "fault":
            with lock:
                fault[0] = words[1]
                fault[1] = int(words[2]) if len(words) > 2 else 0
            say("ok")
    os._exit(0)


if __name__ == "__main__":
    main()
