#!/usr/bin/python3
# A laboratory information system for the LIS link tests, on 127.0.0.1.
#
#   lispeer.py mllp LOG     an MLLP server (framed HL7 over TCP)
#   lispeer.py http LOG     an HTTP server taking the link's form posts
#   lispeer.py mllp LOG fast   answers AA at once and logs no messages (benchmark)
#
# Prints "ready PORT" once it listens. Every event goes to LOG as one JSON
# object per line: connections with their source address, each message the
# analyzer sent (parsed with python3-hl7: "SEG-N" fields of the first segment
# of each name, the OBX values, a digest of the raw block), each HTTP post
# with its headers and raw body, and "done" after each command. Commands
# come on standard input, one per line:
#
#   mode aa | ae [N] | silent | close | other   how ORU messages are answered
#                                       (MLLP); "ae N" rejects N times, then
#                                       accepts; "other" acknowledges a message
#                                       of another kind (ACK^Q03)
#   connect ok | silent | error | empty      the HTTP handshake's answer
#   result aa | ae | worklist | silent | error | empty   a result post's answer
#   push HEX        sends raw bytes to the connected analyzer (MLLP)
#   outage          closes the connection and stops listening (MLLP)
#   restore         listens on the same port again (MLLP)
#   quit            ends with exit code 0
import hashlib
import http.server
import json
import selectors
import socket
import sys
import threading

import hl7

VT, FS, CR = b"\x0b", b"\x1c", b"\x0d"


def frame(text):
    return VT + text.encode("gb2312") + FS + CR


def ack(code, kind="R01"):
    return frame("MSH|^~\\&|LIS||CorviantaV||20240501120000||ACK^%s|1|P|2.3.1\r" % kind +
                 "MSA|%s|1|%s|||0\r" % (code, "Message accepted" if code == "AA" else "Error"))


WORKLIST = ("MSH|^~\\&|LIS||CorviantaV||20240501120000||DSR^Q03|2|P|2.3.1\r"
            "DSP|1||R-17|||\rDSP|3||Cat|||\rDSP|4||Momo|||\rDSP|5||Li Lei|||\r"
            "DSP|6||20200101|||\rDSP|7||F|||\rDSP|28||serum|||\r")


class Log:
    def __init__(self, path):
        self.file = open(path, "a", buffering=1)
        self.lock = threading.Lock()

    def write(self, **event):
        with self.lock:
            self.file.write(json.dumps(event, ensure_ascii=False) + "\n")


def describe(block):
    """The fields of one framed block as the LIS reads them."""
    text = block[1:-2].decode("gb2312")
    message = hl7.parse(text)
    fields, seen, obx = {}, set(), []
    for segment in message:
        name = str(segment[0])
        if name == "OBX":
            obx.append([message.unescape(str(segment[4])), message.unescape(str(segment[5]))])
        if name in seen:
            continue
        seen.add(name)
        first = 3 if name == "MSH" else 1
        for n in range(first, len(segment)):
            fields["%s-%d" % (name, n)] = message.unescape(str(segment[n]))
    return {"type": fields.get("MSH-9", ""), "fields": fields, "obx": obx,
            "digest": hashlib.sha1(block).hexdigest()}


def take_blocks(buffer):
    blocks = []
    while True:
        start = buffer.find(VT)
        end = buffer.find(FS + CR, start + 1) if start >= 0 else -1
        if start < 0 or end < 0:
            return blocks, buffer
        blocks.append(buffer[start:end + 2])
        buffer = buffer[end + 2:]


class MllpPeer:
    def __init__(self, log, fast=False):
        self.log = log
        self.fast = fast
        self.selector = selectors.DefaultSelector()
        self.listener = None
        self.client = None
        self.buffer = b""
        self.mode = "aa"
        self.rejections = 0
        self.port = 0
        self.listen()
        self.selector.register(sys.stdin, selectors.EVENT_READ, "stdin")

    def listen(self):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", self.port))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.selector.register(self.listener, selectors.EVENT_READ, "listen")

    def drop_client(self):
        if self.client:
            self.selector.unregister(self.client)
            self.client.close()
            self.client = None
            self.buffer = b""
            self.log.write(event="close")

    def command(self, line):
        words = line.split()
        if not words:
            return True
        if words[0] == "quit":
            return False
        if words[0] == "mode":
            self.mode = words[1]
            self.rejections = int(words[2]) if len(words) > 2 else -1
        elif words[0] == "push" and self.client:
            self.client.sendall(bytes.fromhex(words[1]))
        elif words[0] == "outage":
            self.drop_client()
            self.selector.unregister(self.listener)
            self.listener.close()
        elif words[0] == "restore":
            self.listen()
        self.log.write(event="done", cmd=line)
        return True

    def answer(self, block):
        if self.fast:
            self.client.sendall(ack("AA"))
            return
        event = describe(block)
        self.log.write(event="message", **event)
        if not event["type"].startswith("ORU"):
            return
        if self.mode == "aa":
            self.client.sendall(ack("AA"))
        elif self.mode == "ae":
            if self.rejections == 0:
                self.client.sendall(ack("AA"))
                return
            self.rejections -= 1
            self.client.sendall(ack("AE"))
        elif self.mode == "close":
            self.drop_client()
        elif self.mode == "other":
            self.client.sendall(ack("AA", "Q03"))

    def run(self):
        print("ready %d" % self.port, flush=True)
        while True:
            for key, _ in self.selector.select():
                if key.data == "stdin":
                    line = sys.stdin.readline()
                    if not line or not self.command(line.strip()):
                        return
                elif key.data == "listen":
                    connection, address = self.listener.accept()
                    self.drop_client()
                    self.client = connection
                    self.selector.register(connection, selectors.EVENT_READ, "client")
                    self.log.write(event="connect", src=address[0])
                elif key.data == "client" and self.client:
                    data = self.client.recv(65536)
                    if not data:
                        self.drop_client()
                        continue
                    blocks, self.buffer = take_blocks(self.buffer + data)
                    for block in blocks:
                        if self.client:
                            self.answer(block)


class HttpState:
    connect = "ok"
    result = "aa"
    log = None
    quit = threading.Event()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        event = {"src": self.client_address[0], "headers": dict(self.headers.items()),
                 "body": body.hex()}
        blocks, _ = take_blocks(body)
        if blocks:
            event.update(describe(blocks[0]))
        HttpState.log.write(event="post", **event)
        if body.startswith(b"RequestName=Connect"):
            answer = HttpState.connect
            ok = b"ReturnConnect"
        elif body.startswith(b"RequestName=UploadPanelResult&PanelResult="):
            answer = HttpState.result
            ok = b"ReturnResult" + ack("AA")
        else:
            self.reply(200, b"")
            return
        if answer == "silent":
            HttpState.quit.wait()
            return
        if answer == "error":
            self.reply(500, b"ReturnConnect ReturnResult")
        elif answer == "empty":
            self.reply(200, b"")
        elif answer == "ae":
            self.reply(200, b"ReturnResult" + ack("AE"))
        elif answer == "worklist":
            self.reply(200, b"PatientInformation" + frame(WORKLIST))
        else:
            self.reply(200, ok)


def run_http(log):
    HttpState.log = log
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True

    def commands():
        for line in sys.stdin:
            words = line.split()
            if not words:
                continue
            if words[0] == "quit":
                break
            if words[0] == "connect":
                HttpState.connect = words[1]
            elif words[0] == "result":
                HttpState.result = words[1]
            log.write(event="done", cmd=line.strip())
        HttpState.quit.set()
        server.shutdown()

    threading.Thread(target=commands, daemon=True).start()
    print("ready %d" % server.server_address[1], flush=True)
    server.serve_forever()


def main():
    kind, path = sys.argv[1], sys.argv[2]
    log = Log(path)
    if kind == "mllp":
        MllpPeer(log, fast=sys.argv[3:] == ["fast"]).run()
    else:
        run_http(log)


if __name__ == "__main__":
    main()
