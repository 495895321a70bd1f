#!/usr/bin/python3
# A factory PC for the tests: finds the analyzer through the LAN manager's
# UDP discovery on 127.0.0.1, then drives its HTTP control server with
# http.client.
#
#   httppc.py discovery=PORT device=ID
#
# Prints "ready" once its socket is open and "ok" at the end; a failed
# check prints "FAIL: ..." and exits with 1.
import http.client
import json
import os
import socket
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "links"))
from lanhub import Fail, check, envelope, open_envelope  # noqa: E402


def ask(connection, body):
    connection.request("POST", "/", json.dumps(body).encode(),
                       {"Content-Type": "application/json"})
    reply = connection.getresponse()
    check(reply.status == 200, "status %d" % reply.status)
    return json.loads(reply.read())


def connect(address, port, seconds=10):
    """The server starts a moment after the discovery request."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            return socket.create_connection((address, port), timeout=seconds)
        except ConnectionRefusedError:
            check(time.monotonic() < deadline, "nothing listens on %s:%d" % (address, port))
            time.sleep(0.02)


def main():
    args = dict(item.split("=", 1) for item in sys.argv[1:])
    udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    udp.bind(("127.0.0.1", 0))
    udp.settimeout(10)
    target = ("127.0.0.1", int(args["discovery"]))
    print("ready", flush=True)
    try:
        udp.sendto(envelope({"type": 1}), target)
        found, _ = open_envelope(udp.recvfrom(65536)[0])
        print("found=%s" % json.dumps(found, sort_keys=True), flush=True)
        check(found["deviceId"] == args["device"] and found["type"] == 2, "reply %r" % found)
        connect(found["ip"], found["port"]).close()
        pc = http.client.HTTPConnection(found["ip"], found["port"], timeout=10)
        check(ask(pc, {"RequestName": "Heartbeat"}) == {"ReturnValue": 1, "msg": "success"},
              "heartbeat")
        info = ask(pc, {"RequestName": "GetMachineInfo"})
        check(info["ReturnValue"] == 1 and info["softVersion"] == "37.7", "info %r" % info)
        # While this PC keeps its heartbeat, discovery goes unanswered.
        udp.settimeout(0.5)
        udp.sendto(envelope({"type": 1}), target)
        try:
            udp.recvfrom(65536)
            raise Fail("answered while a PC is connected")
        except socket.timeout:
            pass
    except Fail as fail:
        print("FAIL: %s" % fail, flush=True)
        return 1
    print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
