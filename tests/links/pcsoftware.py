# What the test peers playing the Tessivane PC software share, whichever
# stream they use (the serial cable in pcpeer.py, Bluetooth in btpeer.py):
# reading HL7 blocks and texts from the stream, checking them, and running
# one scenario from the command line.
import sys
import time

import hl7

VT, FS, CR = b"\x0b", b"\x1c", b"\x0d"


class Fail(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Fail(what)


def frame(text):
    return VT + text.encode() + FS + CR


class StreamPeer:
    """A peer on a byte stream; a subclass sends and reads its chunks."""

    def __init__(self):
        self.buffer = b""
        self.last = 0.0  # when the last awaited item was complete

    def send(self, data):
        raise NotImplementedError

    def read_chunk(self):
        """What has arrived (b"" when nothing did within a few milliseconds)."""
        raise NotImplementedError

    def _fill(self, done, seconds):
        end = time.monotonic() + seconds
        while not done():
            if time.monotonic() > end:
                return False
            self.buffer += self.read_chunk()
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

    def item(self, expected, seconds=10):
        """What comes next: an HL7 block ("message") or the text `expected` ("text")."""
        self._fill(lambda: self.buffer != b"", seconds)
        if self.buffer.startswith(VT):
            self.message(seconds)
            return "message"
        self.text(expected, seconds)
        return "text"



def field(message, spec):
    """The value of "SEG-N" (the first segment of that name) as the receiver reads it."""
    name, n = spec.split("-")
    return message.unescape(str(message.segment(name)[int(n)]))


def settle(peer):
    """Nothing more is coming: two worklist replies the analyzer rejects, the
    second sent once the first is answered. The pass that answered the first
    has ended before the second is answered, so whatever the analyzer still had
    to send for earlier bytes would stand before one of the two answers."""
    for _ in range(2):
        peer.send(worklist_reply(False, "Settle"))
        expect_messages(peer, ["MSH-9=ACK^Q03,MSA-1=AE"])


def expect_messages(peer, specs):
    """Reads one message per spec ("SEG-N=value,SEG-N=value") and checks them in order."""
    for index, spec in enumerate(specs):
        message = peer.message()
        wanted = dict(item.split("=", 1) for item in spec.split(","))
        got = {key: field(message, key) for key in wanted}
        print(" ".join("%s=%s" % item for item in got.items()), flush=True)
        check(got == wanted, "message %d: expected %r, read %r" % (index + 1, wanted, got))


def worklist_reply(sample_type, pet="Rex"):
    text = ("MSH|^~\\&|PC||||20240101||DSR^Q03|1|P|2.3.1\r"
            "DSP|1||ID42|\rDSP|3||Dog|\rDSP|4||%s|\rDSP|5||Li|\r"
            "DSP|6||20200102|\rDSP|7||M|\r" % pet)
    if sample_type:
        text += "DSP|28||serum|\r"
    return frame(text)


def run(open_peer, scenarios, lists=("msg",)):
    """argv: the stream, the scenario and key=value arguments (the keys in
    `lists` may repeat). Prints "ready" once the stream is open and "ok" or
    "FAIL: ..." at the end; the exit code."""
    target, scenario = sys.argv[1], sys.argv[2]
    args = {}
    for item in sys.argv[3:]:
        key, value = item.split("=", 1)
        if key in lists:
            args.setdefault(key, []).append(value)
        else:
            args[key] = value
    peer = open_peer(target, args)
    print("ready", flush=True)
    try:
        scenarios[scenario](peer, args)
    except Fail as fail:
        print("FAIL: %s" % fail, flush=True)
        return 1
    print("ok", flush=True)
    return 0
