#!/usr/bin/python3
# A Bluetooth client of the analyzer for the tests: the Tessivane PC software
# or a code-scanning client on the analyzer's simulated RFCOMM server (a Unix
# stream socket in host mode). It plays one scenario and checks every byte
# the analyzer sends back.
#
#   btpeer.py SOCKET SCENARIO [key=value ...]
#
# Prints "ready" once connected, one line per HL7 message it read ("SEG-N=value"
# of the fields it was asked about), and "ok" at the end; a failed check
# prints "FAIL: ..." and exits with 1. Where the test must act in between,
# the peer prints a line and waits for one on its standard input.
import json
import socket
import sys
import time

from pcsoftware import StreamPeer, check, expect_messages, frame, run, settle, worklist_reply


def crc16(data):
    """CRC-16/MODBUS."""
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def code_frame(payload, damage=False):
    head = b"\xfc" + len(payload).to_bytes(2, "big") + payload
    crc = crc16(head) ^ (0x0101 if damage else 0)
    return head + crc.to_bytes(2, "little")


def qr_request(code, name="QR"):
    return json.dumps({"RequestName": name, "cCode": code}).encode()


class Peer(StreamPeer):
    def __init__(self, path):
        super().__init__()
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.sock.settimeout(0.02)

    def send(self, data):
        self.sock.sendall(data)

    def read_chunk(self):
        try:
            chunk = self.sock.recv(65536)
        except socket.timeout:
            return b""
        check(chunk, "the analyzer closed the connection")
        return chunk


def step(name):
    """Tells the test a step is done and waits for it to go on."""
    print(name, flush=True)
    sys.stdin.readline()


def transfer(peer, args):
    """MSG_ERGODIC or a time-stamp range, then a handshake behind it."""
    if "from" in args:
        peer.send(b"MSG_V_TIMESTAMP_" + args["from"].encode() + b"_" + args["to"].encode())
    else:
        peer.send(b"MSG_ERGODIC")
    expect_messages(peer, args.get("msg", []))
    peer.send(b"MSG_CONNECT")
    peer.text(b"MSG_CONNECT" + args["tag"].encode() + b"END")
    settle(peer)


def worklist(peer, args):
    for reply, answer in ((worklist_reply(True), "AA"),  # a new patient
                          (worklist_reply(False, "Tom"), "AE"),  # no sample type
                          (worklist_reply(True), "AA")):  # listed already
        peer.send(reply)
        expect_messages(peer, ["MSH-9=ACK^Q03,MSA-1=" + answer])
    settle(peer)


def resend(peer, args):
    """The results read first ("first"); a rejected result is sent once more,
    an accepted one is not."""
    expect_messages(peer, args.get("first", []))
    peer.send(frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AE|1\r"))
    expect_messages(peer, args.get("msg", []))
    peer.send(frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AA|1\r"))
    settle(peer)


def codes(peer, args):
    """Code frames; the test counts what the analyzer made of each."""
    check(crc16(b"123456789") == 0x4B37, "CRC-16/MODBUS check value")
    check(crc16(b"123456789").to_bytes(2, "little") == b"\x37\x4b", "CRC low byte first")
    for item in args.get("code", []):
        name, kind, text = item.split(":", 2)
        code = bytes.fromhex(text).decode()
        if kind == "split":  # one frame in three pieces
            whole = code_frame(qr_request(code))
            for piece in (whole[:2], whole[2:20], whole[20:]):
                peer.send(piece)
                time.sleep(0.05)
        elif kind == "damaged":  # a wrong CRC, then the frame intact
            peer.send(code_frame(qr_request(code), damage=True) + code_frame(qr_request(code)))
        elif kind == "other":  # another request name
            peer.send(code_frame(qr_request(code, "Heartbeat")))
        elif kind == "garbled":  # a payload that is no JSON
            peer.send(code_frame(b'{"RequestName":"QR","cCode":' + code.encode()))
        else:
            peer.send(code_frame(qr_request(code)))
        # The analyzer answers in the order it reads: once this reply is
        # here, the frame before it has been handled.
        peer.send(b"MSG_CONNECT")
        peer.text(b"MSG_CONNECT" + args["tag"].encode() + b"END")
        step(name)
    settle(peer)


def stall(peer, args):
    """Reads the start of what the analyzer sends, then stops reading."""
    wanted = int(args["read"])
    peer._fill(lambda: len(peer.buffer) >= wanted, 10)
    print("stopped after %d bytes" % len(peer.buffer), flush=True)
    sys.stdin.readline()


def leave(peer, args):
    """Reads the start of what the analyzer sends, then hangs up."""
    wanted = int(args["read"])
    peer._fill(lambda: len(peer.buffer) >= wanted, 10)
    peer.sock.close()


SCENARIOS = {"transfer": transfer, "leave": leave, "worklist": worklist,
             "resend": resend, "codes": codes, "stall": stall}


def main():
    return run(lambda path, args: Peer(path), SCENARIOS, lists=("msg", "code", "first"))


if __name__ == "__main__":
    sys.exit(main())
