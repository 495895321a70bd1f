"""Runs the analyzer and analyzer-sim as processes in fresh roots.

An Instrument is one root with the simulator running in it (optionally with
faults from its start); the app is started against it and judged by its exit
code, its day's log, the recorded system commands and the files it leaves. A
Display is a private Xvnc server whose viewer taps are the operator's.
"""
import os
import re
import resource
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

APP = os.environ.get("ANALYZER_APP", "")
SIM = os.environ.get("ANALYZER_SIM", "")

# The line every marker file holds, whose MD5 digest is the default marker digest.
MARKER = b"analyzer service marker\n"

# A little of the simulated FPGA's taste: any bitstream configures it.
FPGA_IMAGE = bytes(range(256)) * 16

# What a sanitizer of a sanitized build writes on its report (tools/run-tests
# --sanitize): any of them fails the test whose program wrote it.
SANITIZER_REPORT = re.compile(r"(ERROR|WARNING): (Address|Leak|Thread|Memory)Sanitizer|"
                              r"runtime error: |SUMMARY: UndefinedBehaviorSanitizer")

# The signals a program ends by only when it crashed or a sanitizer aborted
# it; an end by SIGTERM or SIGKILL is a test's (or the harness's) own doing.
CRASH_SIGNALS = {signal.SIGSEGV, signal.SIGABRT, signal.SIGBUS, signal.SIGFPE, signal.SIGILL,
                 signal.SIGTRAP}


def sanitizer_report(path):
    """The lines from the first sanitizer report in a program's stderr file
    on (up to 60), or None."""
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines):
        if SANITIZER_REPORT.search(line):
            return "\n".join(lines[number:number + 60])
    return None


# The network guard's words when the app tried to reach a peer off this machine.
OFF_MACHINE = re.compile(r"host mode: .* refused, not a loopback peer")

# The destinations strace shows in a connect, sendto or sendmsg.
TRACED_IPV4 = re.compile(r'inet_addr\("([\d.]+)"\)')
TRACED_IPV6 = re.compile(r'inet_pton\(AF_INET6, "([^"]+)"')


def wait_for(predicate, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def off_machine(trace_path):
    """The destinations outside 127.0.0.0/8 (and ::1) in a trace of
    `strace -e trace=connect,sendto,sendmsg`, with their lines."""
    found = []
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            for address in TRACED_IPV4.findall(line):
                if not address.startswith("127.") and address != "0.0.0.0":
                    found.append(line.strip())
            for address in TRACED_IPV6.findall(line):
                if address not in ("::1", "::") and not address.startswith("::ffff:127."):
                    found.append(line.strip())
    return found


def socket_tracer(trace_path):
    """The wrapper under which the app's every connect and send, with its
    destination, is written to `trace_path`."""
    return ("strace", "-f", "-qq", "-e", "trace=connect,sendto,sendmsg", "-o", trace_path)


def can_trace():
    """Whether strace is here and may trace a child (not in every container)."""
    if not shutil.which("strace"):
        return False
    return subprocess.run(["strace", "-f", "-o", os.devnull, "true"],
                          capture_output=True).returncode == 0


def allow_core_file():
    """Lets a crashing app leave a core file (in its working folder: the
    root's app folder, or the root when it crashed on its way there, as a
    tracer it runs under would) for report_app()."""
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def gdb_stacks(target):
    """The stacks of every thread of a process or a core file, through gdb."""
    if not shutil.which("gdb"):
        return "(no stacks: gdb is not installed)"
    try:
        return subprocess.run(["gdb", "-batch", *target, "-ex", "thread apply all bt 40"],
                              capture_output=True, text=True, timeout=120).stdout
    except subprocess.TimeoutExpired:
        return "(no stacks: gdb did not end)"


class Instrument:
    """A fresh root; the simulator runs in it once start_sim() was called."""

    def __init__(self, test, faults=()):
        if not (os.access(APP, os.X_OK) and os.access(SIM, os.X_OK)):
            raise unittest.SkipTest("ANALYZER_APP and ANALYZER_SIM must name the programs")
        self.root = tempfile.mkdtemp(prefix="analyzer-startup-")
        self.faults = list(faults)
        self.sim = None
        self.sim_output = ""
        self.sim_runs = 0
        self.problems = []
        self.apps = []
        test.addCleanup(self.close)
        # Runs before close(), while the root is still there.
        test.addCleanup(self.check_stayed_on_this_machine, test)

    # Files of the root.
    def app_path(self, relative):
        return os.path.join(self.root, "app", relative)

    def sys_path(self, device_path):
        return os.path.join(self.root, "sys", device_path.lstrip("/"))

    @staticmethod
    def write(path, data):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode())

    @staticmethod
    def read(path):
        with open(path, "rb") as f:
            return f.read()

    def settings(self, text, fpga_image=True):
        """A settings file of the test's own (so the root is not fresh), with
        the FPGA image a fresh root would get."""
        self.write(self.app_path("Setting.ini"), text)
        if fpga_image:
            self.write(self.app_path("Corvianta_FPGA.rbf"), FPGA_IMAGE)

    def stick(self):
        """A USB stick plugged in; returns its folder."""
        self.write(self.sys_path("/dev/sda1"), b"")
        folder = self.sys_path("/media/sda1")
        os.makedirs(folder, exist_ok=True)
        return folder

    # The simulator.
    def start_sim(self):
        args = [SIM, "--root", self.root]
        for fault in self.faults:
            args += ["--fault", fault]
        err = open(self.sim_err(), "wb")
        self.sim = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=err, text=True)
        err.close()
        devices = [self.sys_path(d) for d in ("/dev/gpio", "/dev/spidev3.0", "/dev/ttymxc1")]
        devices.append(os.path.join(self.root, "sim", "control.sock"))
        # Written once every device is in its power-on state.
        devices.append(os.path.join(self.root, "sim", "ready"))
        ready = wait_for(lambda: all(os.path.exists(d) for d in devices), 20)
        if not ready:
            raise AssertionError("the simulator did not start")

    def sim_err(self, run=None):
        """The stderr file of a run of the simulator (by default the latest)."""
        return os.path.join(self.root, "sim-%d.err" % (self.sim_runs if run is None else run))

    def stop_sim(self):
        """Stops the simulator; its closing words (what the GPIO driver saw).
        It must still be running and must end cleanly (exit code 0, which a
        leak report would change)."""
        if self.sim and self.sim.returncode is None:
            if self.sim.poll() is not None:
                self.problems.append("analyzer-sim ended by itself with code %d" %
                                     self.sim.returncode)
                self.sim_output, _ = self.sim.communicate()
            else:
                self.sim.terminate()
                try:
                    self.sim_output, _ = self.sim.communicate(timeout=20)
                except subprocess.TimeoutExpired:
                    self.sim.kill()
                    self.sim_output, _ = self.sim.communicate()
                    self.problems.append("analyzer-sim did not end within 20 s of SIGTERM")
                if self.sim.returncode not in (0, -signal.SIGKILL):
                    self.problems.append("analyzer-sim ended with code %d" % self.sim.returncode)
            self.sim_runs += 1
        return self.sim_output

    def control(self, command):
        """One request on the simulator's control socket."""
        with socket.socket(socket.AF_UNIX) as s:
            s.connect(os.path.join(self.root, "sim", "control.sock"))
            payload = command.encode()
            s.sendall(struct.pack(">I", len(payload)) + payload)
            size = struct.unpack(">I", s.recv(4))[0]
            return s.recv(size).decode()

    # The app.
    def start_app(self, *args, env=None, wrapper=()):
        """Starts the app, under `wrapper` (a tracer's command) when given."""
        environment = dict(os.environ)
        environment.update(env or {})
        if wrapper:
            # LeakSanitizer cannot look for leaks in a traced program (it
            # ends it instead); the untraced starts are checked for them.
            asan = environment.get("ASAN_OPTIONS")
            environment["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        err = open(os.path.join(self.root, "app-%d.err" % len(self.apps)), "wb")
        app = subprocess.Popen([*wrapper, APP, "--root", self.root, *args], stdout=subprocess.DEVNULL,
                               stderr=err, env=environment, cwd=self.root,
                               preexec_fn=allow_core_file)
        err.close()
        self.apps.append(app)
        return app

    def run_app(self, *args, timeout=180, env=None, wrapper=()):
        app = self.start_app(*args, env=env, wrapper=wrapper)
        try:
            code = app.wait(timeout)
        except subprocess.TimeoutExpired:
            self.report_app(app, "did not end within %d s" % timeout, stacks=True)
            raise
        if code < 0:
            self.report_app(app, "ended by signal %d" % -code, core=True)
        return code

    def report_app(self, app, what, stacks=False, core=False):
        """Says on stderr how a run of the app went wrong: the stacks of its
        threads while it still runs or from the core file it left, and the
        last of its messages."""
        lines = ["analyzer %s (root %s)" % (what, self.root)]
        if stacks:
            lines.append(gdb_stacks(["-p", str(app.pid)]))
        if core:
            for folder, _, names in os.walk(self.root):
                for name in [n for n in names if n == "core" or n.startswith("core.")]:
                    path = os.path.join(folder, name)
                    lines.append(gdb_stacks([APP, path]))
                    os.remove(path)
        err = os.path.join(self.root, "app-%d.err" % self.apps.index(app))
        if os.path.exists(err):
            with open(err, encoding="utf-8", errors="replace") as f:
                lines += ["last messages:"] + f.read().splitlines()[-80:]
        sys.stderr.write("\n".join(lines) + "\n")

    def log(self):
        """The messages of the day's log, one per line, without their time."""
        folder = self.app_path("Log")
        text = ""
        if os.path.isdir(folder):
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), encoding="utf-8", errors="replace",
                          newline="") as f:
                    text += f.read()
        lines = re.findall(r'<div class="\w">[\d-]+ [\d:]+ (.*?)</div>\r\n', text, re.S)
        return lines

    def messages(self):
        """The texts of the log lines without their origin (file, function, line)."""
        return [re.sub(r"^\S+ \S+ \d+ ", "", line) for line in self.log()]

    def logged(self, text):
        return any(text in message for message in self.messages())

    def wait_logged(self, text, timeout=120):
        return wait_for(lambda: self.logged(text), timeout, 0.1)

    def run_log(self):
        """The lines the app's runs wrote on standard error, in order."""
        lines = []
        for index in range(len(self.apps)):
            path = os.path.join(self.root, "app-%d.err" % index)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines += f.read().splitlines()
        return lines

    def log_bytes(self):
        """How much the app has logged: its run logs and its day's logs."""
        total = 0
        for folder in (self.root, self.app_path("Log")):
            if os.path.isdir(folder):
                total += sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder)
                             if n.endswith(".err") or n.endswith("_log.html"))
        return total

    def check_stayed_on_this_machine(self, test):
        """Fails the test when the app tried a peer off this machine: the
        network guard refused it and said so in the log."""
        if not os.path.isdir(self.root):
            return
        tried = [line for line in self.run_log() if OFF_MACHINE.search(line)]
        if tried:
            test.fail("the app tried to reach peers off this machine:\n" + "\n".join(tried[:10]))

    def commands(self):
        path = os.path.join(self.root, "commands.log")
        if not os.path.exists(path):
            return []
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()

    def sql(self, query):
        # The app may be writing: wait for its lock instead of failing at once.
        return subprocess.run(["sqlite3", "-cmd", ".timeout 10000", self.app_path("database.db3"), query],
                              capture_output=True, text=True, check=True).stdout.strip()

    def close(self):
        """Ends what still runs and fails the test on what the programs left
        behind: a sanitizer report in any stderr, a program that crashed, a
        simulator that ended unasked or uncleanly."""
        for number, app in enumerate(self.apps):
            if app.poll() is None:
                # A sanitizer that has begun its report ends the program
                # itself once the report is whole.
                if sanitizer_report(os.path.join(self.root, "app-%d.err" % number)):
                    try:
                        app.wait(60)
                    except subprocess.TimeoutExpired:
                        pass
                if app.poll() is None:
                    app.kill()
                    app.wait()
        self.stop_sim()
        problems = list(self.problems)
        for number, app in enumerate(self.apps):
            if -app.returncode in CRASH_SIGNALS:
                problems.append("analyzer run %d ended by signal %d" % (number, -app.returncode))
            report = sanitizer_report(os.path.join(self.root, "app-%d.err" % number))
            if report:
                problems.append("analyzer run %d:\n%s" % (number, report))
        for run in range(self.sim_runs):
            report = sanitizer_report(self.sim_err(run))
            if report:
                problems.append("analyzer-sim run %d:\n%s" % (run, report))
        # ANALYZER_KEEP_ROOTS=1 leaves a root for a look afterwards.
        if not os.environ.get("ANALYZER_KEEP_ROOTS"):
            shutil.rmtree(self.root, ignore_errors=True)
        if problems:
            raise AssertionError("\n".join(problems))


# What an app that nothing disturbs may do in a minute of the instrument's
# time: its run log and day's log together grow less than this, it uses
# less than this share of a core, and it runs no system command again.
QUIET_LOG_BYTES_PER_MINUTE = 64 * 1024
QUIET_CPU_SHARE = 0.20


class Quiet:
    """A window of real time in which nothing changes around the app: how
    much its logs grow, the CPU it uses and the system commands it runs.
    `time_scale` is the instrument's: a minute of its time may take less
    than a real minute, and a retry at its own period comes as often, but a
    loop at the CPU's pace fills the same bytes a real second at any scale,
    so the log's bound is a minute's whatever the window holds beyond one."""

    def __init__(self, instrument, pid, time_scale):
        self.instrument = instrument
        self.pid = pid
        self.time_scale = max(time_scale, 0.001)
        self.started = time.monotonic()
        self.log = instrument.log_bytes()
        self.cpu = self.cpu_seconds()
        self.commands = len(instrument.commands())

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def faults(self, allowed_commands=0):
        """What went beyond the bounds since the window began, one text
        each; empty when the app stayed quiet."""
        elapsed = time.monotonic() - self.started
        minutes = min(1.0, elapsed / self.time_scale / 60.0)
        log_limit = QUIET_LOG_BYTES_PER_MINUTE * minutes
        grown = self.instrument.log_bytes() - self.log
        used = self.cpu_seconds() - self.cpu
        ran = self.instrument.commands()[self.commands:]
        found = []
        if grown >= log_limit:
            found.append("the logs grew by %d bytes in %.1f s (at most %d)" %
                         (grown, elapsed, log_limit))
        if used >= QUIET_CPU_SHARE * elapsed:
            found.append("the app used %.2f s of CPU in %.1f s" % (used, elapsed))
        if len(ran) > allowed_commands:
            found.append("%d system commands while nothing changed (at most %d):\n  %s" %
                         (len(ran), allowed_commands, "\n  ".join(ran[:12])))
        return found


class Display:
    """A private X display (Xvnc) for the app, reached by a viewer over a
    Unix socket only; click() is the operator's tap."""

    def __init__(self, test):
        if not shutil.which("Xvnc"):
            raise unittest.SkipTest("Xvnc (tigervnc-standalone-server) is not installed")
        self.folder = tempfile.mkdtemp(prefix="analyzer-vnc-")
        self.socket_path = os.path.join(self.folder, "vnc.sock")
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvnc", "-displayfd", str(write_end), "-rfbunixpath", self.socket_path,
             "-rfbport", "-1", "-SecurityTypes", "None", "-geometry", "480x272", "-depth", "24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        test.addCleanup(self.close)
        if not number.strip():
            raise AssertionError("Xvnc did not start")
        self.display = ":" + number.decode().strip()
        self.viewer = None

    def env(self):
        # On an X display with no session bus named, the accessibility
        # bridge has libdbus fork a dbus-launch to start one: a fork of the
        # running app that, under ThreadSanitizer, can hang in the child
        # before its exec (another thread held the allocator's lock), and
        # with it the app's first show. A bus address nothing listens on
        # fails at once and starts no daemon on the host.
        return {"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.display,
                "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.folder, "no-bus")}

    def _receive(self, count):
        data = b""
        while len(data) < count:
            chunk = self.viewer.recv(count - len(data))
            if not chunk:
                raise AssertionError("the VNC server closed the connection")
            data += chunk
        return data

    def _connect(self):
        self.viewer = socket.socket(socket.AF_UNIX)
        self.viewer.connect(self.socket_path)
        self._receive(12)
        self.viewer.sendall(b"RFB 003.008\n")
        types = self._receive(self._receive(1)[0])
        if 1 not in types:
            raise AssertionError("the VNC server wants a password")
        self.viewer.sendall(b"\x01")
        if struct.unpack(">I", self._receive(4))[0] != 0:
            raise AssertionError("the VNC server refused the viewer")
        self.viewer.sendall(b"\x01")
        self._receive(20)
        self._receive(struct.unpack(">I", self._receive(4))[0])

    def _read_update(self, pixels):
        """Reads one framebuffer update into `pixels`; returns the raw area read."""
        while True:
            kind = self._receive(1)[0]
            if kind == 0:
                break
            if kind == 2:  # bell
                continue
            if kind == 3:  # cut text
                self._receive(3)
                self._receive(struct.unpack(">I", self._receive(4))[0])
                continue
            raise AssertionError("unexpected VNC message %d" % kind)
        self._receive(1)
        area = 0
        for _ in range(struct.unpack(">H", self._receive(2))[0]):
            x, y, w, h, encoding = struct.unpack(">HHHHi", self._receive(12))
            if encoding == -239:  # the cursor's shape, drawn by the viewer
                self._receive(w * h * 4 + (w + 7) // 8 * h)
                continue
            if encoding != 0:
                raise AssertionError("unexpected VNC encoding %d" % encoding)
            data = self._receive(w * h * 4)
            for row in range(h):
                start = ((y + row) * 480 + x) * 4
                pixels[start:start + w * 4] = data[row * w * 4:(row + 1) * w * 4]
            area += w * h
        return area

    def frame(self):
        """The screen as 480x272 pixels of four bytes (B, G, R, unused), the
        pointer left out."""
        if self.viewer is None:
            self._connect()
            # 32 bits a pixel, true colour, red at bit 16; raw pixels, and the
            # cursor sent apart so that it never shows in a frame.
            self.viewer.sendall(struct.pack(">BxxxBBBBHHHBBBxxx", 0, 32, 24, 0, 1, 255, 255,
                                            255, 16, 8, 0))
            self.viewer.sendall(struct.pack(">BxHii", 2, 2, 0, -239))
        pixels = bytearray(480 * 272 * 4)
        area = 0
        while area < 480 * 272:
            # An update may bring the cursor's shape alone: ask again.
            self.viewer.sendall(struct.pack(">BBHHHH", 3, 0, 0, 0, 480, 272))
            area += self._read_update(pixels)
        return bytes(pixels)

    def screenshot(self, path, pixels=None):
        """Saves what the display shows as a PNG file."""
        pixels = pixels or self.frame()
        rows = b"".join(b"\0" + bytes(pixels[r * 1920 + i + c] for i in range(0, 1920, 4)
                                         for c in (2, 1, 0))
                        for r in range(272))

        def chunk(tag, body):
            return (struct.pack(">I", len(body)) + tag + body +
                    struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", 480, 272, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))

    @staticmethod
    def differs(a, b, pixels=60):
        """Whether two frames differ by more than a text cursor's blink."""
        if a is None or b is None:
            return True
        words_a, words_b = memoryview(a).cast("I"), memoryview(b).cast("I")
        return sum(1 for x, y in zip(words_a, words_b) if x != y) > pixels

    def settle(self, before=None, timeout=30, still=0.75):
        """Waits until the screen differs from `before` (when given) and then
        stays the same for `still` seconds (a screen that is building, or a
        box on its way, changes within that); returns it. A blinking text
        cursor counts as still."""
        deadline = time.monotonic() + timeout
        last = self.frame()
        since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.frame()
            if self.differs(now, last) or (before is not None and not self.differs(now, before)):
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= still:
                return now
        raise AssertionError("the screen did not %s within %d s" %
                             ("change and settle" if before else "settle", timeout))

    def tap(self, x, y):
        """Taps a point and waits for what the tap brings up."""
        before = self.settle()
        self.click(x, y)
        return self.settle(before)

    def click(self, x, y, hold=0.15):
        if self.viewer is None:
            self._connect()
        for mask in (0, 1):
            self.viewer.sendall(struct.pack(">BBHH", 5, mask, x, y))
            time.sleep(0.05 if mask == 0 else hold)
        self.viewer.sendall(struct.pack(">BBHH", 5, 0, x, y))

    def close(self):
        if self.viewer:
            self.viewer.close()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.folder, ignore_errors=True)
