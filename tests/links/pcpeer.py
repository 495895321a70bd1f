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

import serial

from pcsoftware import StreamPeer, check, expect_messages, frame, run, settle, worklist_reply


class Pc(StreamPeer):
    def __init__(self, port):
        super().__init__()
        self.line = serial.Serial(port, 115200, timeout=0.005)

    def send(self, data):
        self.line.write(data)
        self.line.flush()

    def read_chunk(self):
        return self.line.read(4096)


def handshake(pc, args):
    reply = b"MSG_CONNECT" + args["tag"].encode() + b"END"
    # Two requests in one buffer are answered one per pass. A full transfer
    # asked for twice in the same buffer also goes out once per pass, ahead
    # of that pass's reply: one stands between the two replies.
    pc.send(b"MSG_CONNECTMSG_CONNECT" + b"MSG_ERGODICMSG_ERGODIC")
    order = " ".join(pc.item(reply) for _ in range(4))
    print("order=%s" % order, flush=True)
    check(order == "message text message text", "answered in the order %s" % order)
    # Noise beyond 2000 bytes is purged, with the start of a command at its
    # end; the request ahead of it is answered. The purge looks at what one
    # pass holds, and the link reads these bytes in whatever pieces the line
    # delivers them: they leave more than 2000 bytes (2001) only once their
    # last byte is in, so the pass that reads it purges, wherever the reads
    # split them. The rest of the command goes out once the test has seen
    # that purge, so no pass reads it with the noise.
    pc.send(b"MSG_CONNECT" + b"x" * 1993 + b"MSG_CONN")
    pc.text(reply)
    check(sys.stdin.readline().strip() == "purged", "no word from the test")
    pc.send(b"ECT")
    settle(pc)
    pc.send(b"MSG_CONNECT")
    pc.text(reply)
    settle(pc)


def transfer(pc, args):
    """MSG_ERGODIC, or a time-stamp range, and a handshake behind it."""
    if "from" in args:
        pc.send(b"MSG_V_TIMESTAMP_" + args["from"].encode() + b"_" + args["to"].encode())
    else:
        pc.send(b"MSG_ERGODIC")
    pc.send(b"MSG_CONNECT")
    expect_messages(pc, args.get("msg", []))
    pc.text(b"MSG_CONNECT" + args["tag"].encode() + b"END")
    settle(pc)


def receive(pc, args):
    """Messages that the analyzer sends of its own accord."""
    expect_messages(pc, args.get("msg", []))
    settle(pc)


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
    settle(pc)
    db = sqlite3.connect(args["db"])
    rows = db.execute("select name, mastername, id, age, sex, patientspecies, patientupdate"
                      " from PanelChkResult").fetchall()
    db.close()
    print("rows=%r" % rows, flush=True)
    check(rows == [("Mimi", "Zhang", "P9", 20, "female", "Dog", 1)], "stored %r" % rows)


def worklist(pc, args):
    for reply, answer in ((worklist_reply(True), "AA"),  # a new patient
                          (worklist_reply(True), "AA"),  # listed already
                          (worklist_reply(False, "Tom"), "AE")):  # no sample type
        pc.send(reply)
        expect_messages(pc, ["MSH-9=ACK^Q03,MSA-1=" + answer])
    settle(pc)


def resend(pc, args):
    """The results read first ("first"); a rejected result is sent once more,
    a command between two blocks is answered."""
    expect_messages(pc, args.get("first", []))
    pc.send(frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AE|1\r") + b"MSG_CONNECT" +
            frame("MSH|^~\\&|PC||||1||ACK^R01\rMSA|AA|1\r"))
    expect_messages(pc, args.get("msg", []))
    pc.text(b"MSG_CONNECT" + args["tag"].encode() + b"END")
    settle(pc)


SCENARIOS = {"handshake": handshake, "transfer": transfer, "receive": receive,
             "edits": edits, "worklist": worklist, "resend": resend}


def main():
    return run(lambda port, args: Pc(port), SCENARIOS, lists=("msg", "first"))


if __name__ == "__main__":
    sys.exit(main())
