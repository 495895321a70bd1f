#!/usr/bin/python3
# The Tessivane PC software's side of the serial PC link, for the tests: it
# opens the PC end of the simulator's cable as a serial port and plays one
# scenario, checking every byte the analyzer sends back.
#
#   pcpeer.py PORT SCENARIO [key=value ...]
#
# Prints "ready" once the port is open, one line per HL7 message it read
# ("SEG-N=value" of the fields it was asked about), and "ok" at the end; a
# failed check prints "FAIL: ..." and exits with 1.
import json
import sqlite3
import sys
import time

import hl7
import serial

VT, FS, CR = b"\x0b", b"\x1c", b"\x0d"


class Fail(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Fail(what)


class Pc:
    def __init__(self, port, poll_ms):
        self.line = serial.Serial(port, 115200, timeout=0.005)
        self.poll = poll_ms / 1000.0
        self.buffer = b""
        self.last = 0.0  # when the last awaited item was complete

    def send(self, data):
        self.line.write(data)
        self.line.flush()

    def _fill(self, done, seconds):
        end = time.monotonic() + seconds
        while not done():
            if time.monotonic() > end:
                return False
            chunk = self.line.read(4096)
            if chunk:
                self.buffer += chunk
        return True

    def text(self, expected, seconds=10):
        ok = self._fill(lambda: len(self.buffer) >= len(expected), seconds)
        got, self.buffer = self.buffer[: len(expected)], self.buffer[len(expected):]
        check(ok and got == expected, "expected %r, read %r" % (expected, got))
        self.last = time.monotonic()

    def message(self, seconds=10):
        """The next HL7 block, decoded from GB2312 and parsed."""
        ok = self._fill(lambda: FS + CR in self.buffer, seconds)
        check(ok, "no HL7 block; read %r" % self.buffer[:200])
        end = self.buffer.index(FS + CR)
        block, self.buffer = self.buffer[:end], self.buffer[end + 2:]
        check(block.startswith(VT), "block does not start with 0x0B: %r" % block[:20])
        self.last = time.monotonic()
        return hl7.parse(block[1:].decode("gb2312"))

    def quiet(self, seconds):
        self._fill(lambda: False, seconds)
        check(self.buffer == b"", "unexpected bytes %r" % self.buffer[:200])


def field(message, spec):
    """The value of "SEG-N" (the first segment of that name) as the receiver reads it."""
    name, n = spec.split("-")
    return message.unescape(str(message.segment(name)[int(n)]))


def expect_messages(pc, specs):
    """Reads one message per spec ("SEG-N=value,SEG-N=value") and checks them in order."""
    for index, spec in enumerate(specs):
        message = pc.message()
        wanted = dict(item.split("=", 1) for item in spec.split(","))
        got = {key: field(message, key) for key in wanted}
        print(" ".join("%s=%s" % item for item in got.items()), flush=True)
        check(got == wanted, "message %d: expected %r, read %r" % (index + 1, wanted, got))


def frame(text):
    return VT + text.encode() + FS + CR


def handshake(pc, args):
    reply = b"MSG_CONNECT" + args["tag"].encode() + b"END"
    # Two requests in one buffer are answered one per pass.
    pc.send(b"MSG_CONNECTMSG_CONNECT")
    pc.text(reply)
    first = pc.last
    pc.text(reply)
    check(pc.last - first >= pc.poll / 2,
          "second reply %.3f s after the first, in the same pass" % (pc.last - first))
    # Noise beyond 2000 bytes is purged, with the start of a command at its end.
    pc.send(b"x" * 2500 + b"MSG_CONN")
    pc.quiet(3 * pc.poll)
    pc.send(b"ECT")
    pc.quiet(3 * pc.poll)
    pc.send(b"MSG_CONNECT")
    pc.text(reply)
    pc.quiet(2 * pc.poll)


def transfer(pc, args):
    """MSG_ERGODIC, or a time-stamp range, and a handshake behind it."""
    if "from" in args:
        pc.send(b"MSG_V_TIMESTAMP_" + args["from"].encode() + b"_" + args["to"].encode())
    else:
        pc.send(b"MSG_ERGODIC")
    pc.send(b"MSG_CONNECT")
    expect_messages(pc, args.get("msg", []))
    pc.text(b"MSG_CONNECT" + args["tag"].encode() + b"END")
    pc.quiet(3 * pc.poll)


def receive(pc, args):
    """Messages that the analyzer sends of its own accord."""
    expect_messages(pc, args.get("msg", []))
    pc.quiet(2 * pc.poll)


def edit_record(fields):
    return b"HEAD" + json.dumps(fields, ensure_ascii=False).encode() + b"END"


def edits(pc, args):
    stamp, tag = int(args["stamp"]), args["tag"]
    record = {"age": "20", "chkdatetime": stamp, "id": "P9", "machineid": tag,
              "mastername": "Zhang", "name": "Mimi", "sex": "Femmina", "species": "Dog"}
    dropped = [dict(record, machineid=args["device"]), dict(record, chkdatetime=0),
               dict(record, chkdatetime=stamp + 3600)]
    pc.send(b"MSG_V_UPDATE" + b"END stray " + b"".join(edit_record(r) for r in dropped)
            + edit_record(record))
    pc.text(b"MSG_V_UPDATE_%s_%d_END" % (tag.encode(), stamp))
    # The same edit again changes nothing: no reply.
    pc.send(b"MSG_V_UPDATE" + edit_record(record))
    pc.quiet(3 * pc.poll)
    db = sqlite3.connect(args["db"])
    rows = db.execute("select name, mastername, id, age, sex, patientspecies, patientupdate"
                      " from PanelChkResult").fetchall()
    db.close()
    print("rows=%r" % rows, flush=True)
    check(rows == [("Mimi", "Zhang", "P9", 20, "female", "Dog", 1)], "stored %r" % rows)


def worklist_reply(sample_type, pet="Rex"):
    text = ("MSH|^~\\&|PC||||20240101||DSR^Q03|1|P|2.3.1\r"
            "DSP|1||ID42|\rDSP|3||Dog|\rDSP|4||%s|\rDSP|5||Li|\r"
            "DSP|6||20200102|\rDSP|7||M|\r" % pet)
    if sample_type:
        text += "DSP|28||serum|\r"
    return frame(text)


def worklist(pc, args):
    for reply, answer in ((worklist_reply(True), "AA"),  # a new patient
                          (worklist_reply(True), "AA"),  # listed already
                          (worklist_reply(False, "Tom"), "AE")):  # no sample type
        pc.send(reply)
        expect_messages(pc, ["MSH-9=ACK^Q03,MSA-1=" + answer])
    pc.quiet(2 * pc.poll)


def resend(pc, args):
    """A rejected result is sent once more; a command between two blocks is answered."""
    pc.send(frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AE|1\r") + b"MSG_CONNECT" +
            frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AA|1\r"))
    expect_messages(pc, args.get("msg", []))
    pc.text(b"MSG_CONNECT" + args["tag"].encode() + b"END")
    pc.quiet(3 * pc.poll)


SCENARIOS = {"handshake": handshake, "transfer": transfer, "receive": receive,
             "edits": edits, "worklist": worklist, "resend": resend}


def main():
    port, scenario = sys.argv[1], sys.argv[2]
    args = {}
    for item in sys.argv[3:]:
        key, value = item.split("=", 1)
        if key == "msg":
            args.setdefault("msg", []).append(value)
        else:
            args[key] = value
    pc = Pc(port, float(args.get("poll", "100")))
    print("ready", flush=True)
    try:
        SCENARIOS[scenario](pc, args)
    except Fail as fail:
        print("FAIL: %s" % fail, flush=True)
        return 1
    print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
