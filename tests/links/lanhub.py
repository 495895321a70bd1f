#!/usr/bin/python3
# The LAN hub software's side of the hub link, for the tests: UDP discovery
# and the hub's TCP server on 127.0.0.1, with its own LAN envelopes (JSON with
# sorted keys and no blanks, its MD5 digest, Base64) built with json, hashlib
# and base64.
#
#   lanhub.py SCENARIO [key=value ...]
#
# Prints "ready port=N" (N the hub's TCP port) once it listens, what it read,
# and "ok" at the end; a failed check prints "FAIL: ..." and exits with 1.
# Times given to it are the program's times at scale 1; "scale" shrinks them
# as the program's clock does. "ack" and "check" are the program's waits for
# the hub's acknowledgement and heartbeat in milliseconds, as they are on the
# test's host; a waiting hub never takes them for how long the program takes.
import base64
import hashlib
import json
import select
import socket
import sys
import time

import hl7

END = b"\\n\\n\\n"  # a backslash and an n, three times


class Fail(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Fail(what)


def canonical(value):
    return json.dumps(value, sort_keys=True, separators=(",", ":"), ensure_ascii=False).encode()


def envelope(payload):
    data = canonical(payload)
    verify = hashlib.md5(data).hexdigest()
    return base64.b64encode(b'{"data":' + data + b',"verify":"' + verify.encode() + b'"}')


def open_envelope(frame):
    """The payload of an envelope the analyzer sent, after checking its form and digest."""
    text = base64.b64decode(frame, validate=True)
    outer = json.loads(text)
    check(canonical(outer) == text, "not canonical: %r" % text)
    check(hashlib.md5(canonical(outer["data"])).hexdigest() == outer["verify"],
          "wrong digest: %r" % text)
    return outer["data"], text


class Hub:
    def __init__(self, args):
        self.scale = float(args.get("scale", "1"))
        self.ack = float(args.get("ack", "6000")) / 1000.0
        self.check = float(args.get("check", "10000")) / 1000.0
        self.server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(4)
        self.port = self.server.getsockname()[1]
        self.conn = None
        self.buffer = b""
        self.closed = False

    def ms(self, program_ms):
        return program_ms * self.scale / 1000.0

    def accept(self, seconds=10):
        self.server.settimeout(seconds)
        try:
            self.conn, _ = self.server.accept()
        except socket.timeout:
            return False
        self.conn.settimeout(0.01)
        return True

    def send(self, payload):
        self.conn.sendall(envelope(payload) + END)

    def frame(self, seconds=10):
        """The next frame's bytes; None when none came in time or the link closed."""
        end = time.monotonic() + seconds
        while END not in self.buffer:
            if self.closed or time.monotonic() > end:
                return None
            try:
                chunk = self.conn.recv(65536)
                if not chunk:
                    self.closed = True
                self.buffer += chunk
            except socket.timeout:
                pass
        at = self.buffer.index(END)
        frame, self.buffer = self.buffer[:at], self.buffer[at + len(END):]
        return frame

    def payload(self, seconds=10):
        frame = self.frame(seconds)
        check(frame is not None, "no frame")
        return open_envelope(frame)[0]

    def data(self, seconds=10):
        """The next type-4 message; heartbeats on the way are answered as a live hub does."""
        end = time.monotonic() + seconds
        while True:
            frame = self.frame(max(0.0, end - time.monotonic()))
            if frame is None:
                return None
            payload = open_envelope(frame)[0]
            if payload.get("type") == 2:
                self.send({"heartbeat": 1, "type": 2})
                continue
            check(payload.get("type") == 4, "unexpected %r" % payload)
            return payload

    def data_after(self, answered, seconds=10):
        """The next type-4 message other than `answered`: a hub that answers late
        meets the program's own resends of it, made before the answer came."""
        while True:
            payload = self.data(seconds)
            if payload is None or payload["dataInfo"] != answered["dataInfo"]:
                return payload


def tested_at(payload):
    message = hl7.parse(payload["dataInfo"])
    return str(message.segment("OBR")[7])


def announce(hub, args):
    """Announces the hub's address by UDP; the analyzer connects, or does not."""
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    target = ("127.0.0.1", int(args["discovery"]))
    payload = json.loads(args["payload"].replace("$port", str(hub.port)))
    udp.sendto(envelope(payload), target)
    if args["connects"] != "1":
        check(not connected_after(udp, target, hub), "connected")
        return
    check(hub.accept(), "no connection")
    check(hub.payload()["type"] == 1, "no identification first")
    # A second hub announced while the link stands gets no connection.
    second = Hub(args)
    udp.sendto(envelope({"ip": "127.0.0.1", "port": second.port, "type": 3}), target)
    check(not connected_after(udp, target, second), "moved to the second hub")


def connected_after(udp, target, hub):
    """Whether the announcements sent before have brought a connection to `hub`.
    The analyzer reads its datagrams in order, so its answer to a discovery
    request sent behind them means they have been read; a connection they
    asked for is then the test's to let happen: it says "go" once the
    analyzer's start delay has passed."""
    udp.settimeout(5)
    udp.sendto(envelope({"type": 1}), target)
    udp.recvfrom(65536)
    print("announced", flush=True)
    check(sys.stdin.readline().strip() == "go", "no word from the test")
    ready, _, _ = select.select([hub.server], [], [], 0)
    return bool(ready)


def discovery(hub, args):
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 0))
    udp.settimeout(5)
    target = ("127.0.0.1", int(args["discovery"]))
    udp.sendto(envelope({"type": 4}), target)  # no type the analyzer answers
    udp.sendto(envelope({"type": 1}), target)
    reply, _ = udp.recvfrom(65536)
    expected = envelope({"deviceId": args["device"], "ip": args["ip"],
                         "port": int(args["control"]), "type": 2})
    print("reply=%s" % base64.b64decode(reply).decode(), flush=True)
    check(reply == expected, "reply %r, expected %r" % (reply, expected))
    udp.settimeout(0.3)
    try:
        extra = udp.recv(65536)
        check(False, "second reply %r" % extra)
    except socket.timeout:
        pass


def identify(hub, args):
    """Identification, heartbeats both ways, and the link dropped once the hub falls silent."""
    check(hub.accept(), "no connection")
    payload, text = open_envelope(hub.frame())
    print("identification=%s" % text.decode(), flush=True)
    keys = list(json.loads(text, object_pairs_hook=lambda pairs: pairs)[0][1])
    check([k for k, _ in keys] == ["606Version", "FPGAVersion", "deviceId", "softVersion", "type"],
          "identification keys %r" % keys)
    check(payload["deviceId"] == args["device"] and payload["softVersion"] == "2.2.0.9"
          and payload["type"] == 1, "identification %r" % payload)
    # The hub answers heartbeats for a while, longer than the program's
    # heartbeat check: the link stays.
    beat = envelope({"heartbeat": 1, "type": 2}) + END
    until = time.monotonic() + max(hub.ms(25000), 2.5 * hub.check)
    heartbeats = 0
    while time.monotonic() < until or heartbeats < 4:
        frame = hub.frame()
        check(frame is not None, "link dropped while the hub answered")
        check(frame + END == beat, "heartbeat frame %r, expected %r" % (frame + END, beat))
        heartbeats += 1
        hub.send({"heartbeat": 0, "type": 2})  # its value plays no part
    check(heartbeats >= 4, "%d heartbeats" % heartbeats)
    # Then silence: dropped 10 to 20 s after the last heartbeat.
    silent = time.monotonic()
    while hub.frame(3 * hub.check + 10) is not None:
        pass
    after = time.monotonic() - silent
    print("dropped after %.3f s" % after, flush=True)
    check(hub.closed, "link not dropped")
    check(0.9 * hub.check <= after <= 2 * hub.check + 2, "dropped after %.3f s" % after)


def batch(hub, args):
    """A batch the analyzer starts, answered with a failure and then success; then a
    sync request the hub makes and never acknowledges."""
    check(hub.accept(), "no connection")
    check(hub.payload()["type"] == 1, "no identification first")
    print("connected", flush=True)
    dates = args["dates"].split(",")
    first = hub.data()
    check(first is not None and tested_at(first) == dates[0], "first item %r" % first)
    hub.send({"result": 1, "type": 5})
    again = hub.data()
    check(again is not None and again["dataInfo"] == first["dataInfo"], "no resend after failure")
    hub.send({"result": 0, "type": 5})
    second = hub.data_after(first)
    check(second is not None and tested_at(second) == dates[1], "second item %r" % second)
    hub.send({"result": 0, "type": 5})

    # Anything more after the last item would come before the sync's first.
    # Taken before the request: no send can be read before it is made.
    requested = time.monotonic()
    hub.send({"beginTime": args["begin"], "endTime": args["end"], "type": 3})
    sends = []
    while len(sends) < 4:
        item = hub.data_after(second) if not sends else hub.data()
        check(item is not None, "%d sync sends" % len(sends))
        sends.append(time.monotonic() - requested)
        check(tested_at(item) == dates[0], "sync item %r" % item)
    print("sync sends at %s" % ["%.3f" % t for t in sends], flush=True)
    # Each repeat follows a whole acknowledgement wait; a late reading here
    # only makes a send look later.
    check(all(t >= n * hub.ack * 0.9 for n, t in enumerate(sends)), "sends at %r" % sends)
    # The test says when the program has given up; what it sent before is here by then.
    check(not live_until(hub, "timed out"), "a fifth send")


def live_until(hub, word):
    """Answers heartbeats, as a live hub does, until the test sends `word` on
    standard input; true when a data message came meanwhile."""
    more = False
    while True:
        ready, _, _ = select.select([sys.stdin, hub.conn], [], [], 10)
        check(ready, "no word from the test")
        if hub.conn in ready:
            check(not hub.closed, "link dropped")
            more = hub.data(0.01) is not None or more
        if sys.stdin in ready:
            check(sys.stdin.readline().strip() == word, "not the word %r" % word)
            return hub.data(0.01) is not None or more


def uploads(hub, args):
    """Result messages answered by a script: "ok" (result 0), "fail" (result 1) or
    "silent" (no answer), one word per message received; prints each message's
    type, patient id and first test. The test says "done" once the analyzer
    has given its outcome; no message may come beyond the script."""
    check(hub.accept(), "no connection")
    check(hub.payload()["type"] == 1, "no identification first")
    print("connected", flush=True)
    for answer in args["answers"].split(","):
        item = hub.data()
        check(item is not None, "no message for %r" % answer)
        message = hl7.parse(item["dataInfo"])
        print("message MSH-16=%s PID-3=%s OBX-4=%s" % (
            message.segment("MSH")[16], message.segment("PID")[3], message.segment("OBX")[4]),
            flush=True)
        if answer != "silent":
            hub.send({"result": 0 if answer == "ok" else 1, "type": 5})
    check(not live_until(hub, "done"), "more messages than answers")


SCENARIOS = {"announce": announce, "discovery": discovery, "identify": identify, "batch": batch,
             "uploads": uploads}


def main():
    scenario = sys.argv[1]
    args = dict(item.split("=", 1) for item in sys.argv[2:])
    hub = Hub(args)
    print("ready port=%d" % hub.port, flush=True)
    try:
        SCENARIOS[scenario](hub, args)
    except Fail as fail:
        print("FAIL: %s" % fail, flush=True)
        return 1
    print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
