#!/usr/bin/env python3
"""Power cuts: the app and analyzer-sim as processes in one root, a road
driven as an operator drives it (taps on a private Xvnc, the simulator's
control socket), and both killed with SIGKILL at a moment a seed chooses;
then the instrument is started again on the same root, over and over.

What a cut leaves must hold: the database passes its integrity check; each
settings, range and calibration file is its old content or a whole new one,
never empty or cut short; a test is stored once or not at all, a stored one
is complete, and one whose run began but was not stored is marked and named
once in the log of the next start; the app comes back to its home screen.

The lot calibration comes from a download server of the harness on a
loopback address of the instrument's own (port 80, so only as root), which
the root's "servers" file puts in the cloud server's place: every start and
every biochemistry road downloads, and the calibration road is cut by the
server itself a few milliseconds after its answer, while the app stores it.

ANALYZER_POWERCUT_KILLS sets the number of cuts (ctest runs a few),
ANALYZER_POWERCUT_SEED the first seed (each cut takes the next; a failure
names its seed, which repeats it), ANALYZER_POWERCUT_JOBS the instruments
cut side by side (each its own root and display)."""
import http.server
import itertools
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import unittest

from handtest import (FIRST_CHOICE, HOME_BIOCHEMISTRY, HOME_SETTINGS, LEFT_BUTTON, NEXT_BUTTON,
                      RIGHT_BUTTON, Walk)
from harness import Display, Instrument, wait_for

KILLS = int(os.environ.get("ANALYZER_POWERCUT_KILLS") or 6)
FIRST_SEED = int(os.environ.get("ANALYZER_POWERCUT_SEED") or 1)
JOBS = int(os.environ.get("ANALYZER_POWERCUT_JOBS") or 1)

# Files of the installation folder the cut must leave whole, and how to
# tell a whole one: settings (QSettings INI), ranges and calibration (JSON),
# the project lists (lines).
JSON_FILES = ("referencerange.json", "referencerange_factory.json", "speciesbackup.json",
              "newreferencerange.json", "calibration_curve.json", "immcalibration_curve.json",
              "machineid.json")
INI_FILES = ("Setting.ini", "CfgSetting.ini", "ResultSetting.ini", "wifipasswd.ini")
# System files an update stages in the installation folder for the next
# start to put in force.
STAGED_FILES = {"profile": "/etc/profile", "rc.local": "/etc/rc.d/rc.local"}
STAGED_LINES = 4000
INI_LINE = re.compile(r"^(\[[^\]]+\]|[^=\[][^=]*=.*)$")
CALIBRATION_FILES = ("calibration_curve.json", "immcalibration_curve.json")

# The mark of a test in progress, and what the next start logs of it.
IN_PROGRESS = "TmpData/testinprogress.json"
RUN_BEGAN = "test in progress:"
INTERRUPTED = "test interrupted before its record was stored:"
STORED_BEFORE = "was stored before the cut"
# The cloud server's host in the app, which the root's servers file maps.
CLOUD_SERVER = "203.0.113.10"
# Lots of one download: enough for its file to take several writes.
LOTS_PER_DOWNLOAD = 40
DOWNLOADED = "Download Calibrate: powercut#"


def ini_keys(text):
    """The group/key names of an INI text; None when a line is no INI line
    or the last line has no end (a cut file)."""
    if text and not text.endswith("\n"):
        return None
    keys, group = set(), ""
    for line in text.splitlines():
        if not line.strip():
            continue
        if not INI_LINE.match(line):
            return None
        if line.startswith("["):
            group = line
            keys.add(group)
        else:
            keys.add(group + line.split("=", 1)[0])
    return keys


def whole(name, old, new):
    """Why the content a cut left is neither the old one nor a whole new one
    (None when it is fine)."""
    if new is None:
        return "missing" if old is not None else None
    if new == old:
        return None
    if not new and old:
        return "empty"
    if name in STAGED_FILES.values() and new.split(b"\n")[0::STAGED_LINES + 1] != [b"#!/bin/sh",
                                                                                 b""]:
        return "a cut system file"
    if name in JSON_FILES and new:
        try:
            json.loads(new.decode("utf-8"))
        except ValueError as error:
            return "no whole JSON (%s)" % error
    if name in CALIBRATION_FILES and old:
        lost = lots(old) - lots(new)
        if lost:
            return "lots lost: %s" % sorted(lost)[:5]
    if name in INI_FILES:
        keys = ini_keys(new.decode("utf-8", errors="replace"))
        if keys is None:
            return "a cut INI file"
        lost = (ini_keys(old.decode("utf-8", errors="replace")) or set()) - keys if old else set()
        if lost:
            return "keys lost: %s" % sorted(lost)[:5]
    return None


def lots(text):
    """Panel, test and lot of every calibration line of a calibration file."""
    found = set()
    for panel, tests in json.loads(text.decode("utf-8")).items():
        for test, lots_of_test in (tests.items() if isinstance(tests, dict) else ()):
            if isinstance(lots_of_test, dict):
                found.update((panel, test, lot) for lot in lots_of_test)
    return found


class DownloadServer:
    """The lot calibration service on a loopback address of one instrument:
    each request gets lots it has not had before, and an armed server cuts
    the app a moment after its answer is out."""

    addresses = itertools.count(1)

    def __init__(self):
        self.host = "127.100.%d.%d" % (os.getpid() % 250, next(self.addresses) % 250 + 1)
        self.downloads = 0
        self.served = []     # the lines of each answer
        self.armed = None
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                self.rfile.read(int(self.headers.get("Content-Length") or 0))
                body = owner.answer()
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Last-Update", "2026%08d" % owner.downloads)
                self.send_header("Update-Test", "V4")
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(body)
                self.wfile.flush()
                cut, owner.armed = owner.armed, None
                if cut:
                    delay, kill = cut
                    time.sleep(delay)
                    kill()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer((self.host, 80), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def answer(self):
        self.downloads += 1
        first = self.downloads * LOTS_PER_DOWNLOAD
        # A lot's first four digits are its month (yyMM): the store keeps a
        # year's lots.
        month = time.strftime("%y%m")
        lots_of_test = {"%s%05d" % (month, lot): [1.0 + lot % 7 / 10, 0.1] for lot in
                        range(first, first + LOTS_PER_DOWNLOAD)}
        body = json.dumps({"powercut": {"ALT": lots_of_test, "AST": lots_of_test}}).encode()
        self.served.append(lots(body))
        return body

    def stored_in_part(self, calibration):
        """An answer of which the calibration file holds some lines but not all."""
        have = lots(calibration) if calibration else set()
        for served in self.served:
            if have & served and have & served != served:
                return sorted(served - have)[:3]
        return None

    def arm(self, delay, kill):
        self.armed = (delay, kill)

    def close(self):
        self.server.shutdown()
        self.server.server_close()


WRITES = "write,pwrite64,writev,ftruncate"
TRACED_WRITE = re.compile(r"^\d+ +(%s)\(" % WRITES.replace(",", "|"), re.M)
CUT_SHIM = os.environ.get("ANALYZER_POWERCUT_SHIM", "")
if not os.path.exists(CUT_SHIM):
    CUT_SHIM = ""
# The name of the temporary a file replaced whole is written under (QSaveFile's).
TEMPORARY = re.compile(r"^(.+)\.[A-Za-z0-9]{6}$")


class Tracer:
    """The app cut as it enters its count-th write to a file, by the file's
    name or descriptor (strace), or its count-th rename onto the file, where
    a file replaced whole goes in force (the preloaded cut shim); each
    leaves a log that tells which came, and how often the file was touched."""

    def __init__(self, path, count, folder):
        self.path, self.count = path, count
        self.trace = os.path.join(folder, "cut-trace")
        self.note = os.path.join(folder, "cut-note")
        for log in (self.trace, self.note):
            if os.path.exists(log):
                os.remove(log)

    def command(self):
        preload = ":".join(p for p in (CUT_SHIM, os.environ.get("LD_PRELOAD")) if p)
        environment = ["ANALYZER_CUT_RENAME=" + self.path, "ANALYZER_CUT_COUNT=%d" % self.count,
                       "ANALYZER_CUT_NOTE=" + self.note]
        if os.environ.get("ASAN_OPTIONS"):
            # The shim is loaded ahead of the sanitizer's runtime.
            environment.append("ASAN_OPTIONS=%s:verify_asan_link_order=0" %
                               os.environ["ASAN_OPTIONS"])
        if not shutil.which("strace"):
            return ("env", "LD_PRELOAD=" + preload, *environment) if CUT_SHIM else ()
        # The preloads are the app's alone: the tracer is no sanitized
        # program, and the hooks of tools/sanitizer, given a sanitizer's
        # runtime beside them there, crashed it at its first close(), before
        # it started the app. (-P misses descriptors under --seccomp-bpf:
        # every call is stopped.)
        return ("env", "-u", "LD_PRELOAD", *environment, "strace", "-f", "-qq", "-o", self.trace,
                *(("-E", "LD_PRELOAD=" + preload) if preload else ()), "-P", self.path,
                "-e", "trace=" + WRITES,
                "-e", "inject=%s:signal=KILL:when=%d" % (WRITES, self.count))

    def read(self, path):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def landed(self, target):
        """Where the cut fell, or None when neither the write nor the rename
        it waited for came; and what the file saw."""
        trace, note = self.read(self.trace), self.read(self.note)
        writes, renames = len(TRACED_WRITE.findall(trace)), note.count("rename ")
        seen = "%d writes to it and %d renames onto it" % (writes, renames)
        if "cut\n" in note:
            return "rename %d onto %s" % (self.count, target), seen
        # A call cut on its way in never returns: strace logs it without a result.
        if re.search(r"^\d+ +(%s)\(.*= \?$" % WRITES.replace(",", "|"), trace, re.M):
            return "write %d of %s" % (self.count, target), seen
        return None, seen


def children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            return [int(child) for child in f.read().split()]
    except OSError:
        return []


class Cuts:
    """One instrument cut again and again: its root, the simulator, the
    display and the app, and what each cut must leave."""

    def __init__(self, test):
        self.test = test
        self.instrument = Instrument(test)
        try:
            self.server = DownloadServer()
            test.addCleanup(self.server.close)
            self.instrument.write(os.path.join(self.instrument.root, "servers"),
                                  "%s %s\n" % (self.server.host, CLOUD_SERVER))
        except PermissionError:
            self.server = None
            sys.stderr.write("power cuts: no download server without root\n")
        self.instrument.start_sim()
        self.walk = Walk(test, "powercut", self.instrument)
        self.walk.display.settle = self.settle_while_running(self.walk.display.settle)
        self.reports = 0     # runs that ended, as the log counts them
        self.sound = 0       # the sound setting the next save switches from
        self.staged = 0      # updates staged so far
        self.wrapper = ()    # the tracer the app runs under
        self.set_on_a_file = 0   # cuts set on a file's write or rename
        self.landed = 0          # of them, those that fell there
        self.seeds = []
        self.roads = {}      # cuts per road
        self.marks = []      # the tests a cut left marked
        self.cut_delay = 0.0

    def settle_while_running(self, settle):
        """The display's settle, given up at once when the app is gone (a
        cut screen never changes again)."""
        def settled(before=None, timeout=30, still=0.75):
            deadline = time.monotonic() + timeout
            while True:
                if self.walk.app is not None and self.walk.app.poll() is not None:
                    raise RuntimeError("the app is gone")
                try:
                    return settle(before, min(2, max(deadline - time.monotonic(), 0.1)), still)
                except AssertionError:
                    if time.monotonic() >= deadline:
                        raise
        return settled

    # The files the cut must keep whole.
    def snapshot(self):
        files = {}
        paths = {name: self.instrument.app_path(name) for name in JSON_FILES + INI_FILES}
        paths.update({target: self.instrument.sys_path(target) for target in STAGED_FILES.values()})
        for name, path in paths.items():
            files[name] = self.instrument.read(path) if os.path.exists(path) else None
        return files

    def restart_sim(self):
        """The instrument lost its power too: it comes back in its power-on state."""
        sim = self.instrument.sim
        if sim and sim.poll() is None:
            sim.kill()
            sim.communicate()
        for name in ("ready", "control.sock"):
            path = os.path.join(self.instrument.root, "sim", name)
            if os.path.exists(path):
                os.remove(path)
        self.instrument.start_sim()

    def start(self, wrapper=()):
        """Starts the app and waits for its home screen; gives up at once
        when the app is cut on its way."""
        walk = self.walk
        runtime = os.path.join(self.instrument.root, "sim", "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = walk.display.env()
        env["XDG_RUNTIME_DIR"] = runtime
        seen = walk.logged_times("home screen painted") + 1
        walk.app = self.instrument.start_app(env=env, wrapper=wrapper or self.wrapper)
        if not wait_for(lambda: walk.app.poll() is not None or
                        walk.logged_times("home screen painted") >= seen, 180, 0.2):
            if walk.app.poll() is None:
                # Where it hangs (the stacks of its threads), as a sanitizer
                # that stops nothing leaves no report of it.
                self.instrument.report_app(walk.app, "did not come up within 180 s", stacks=True)
            raise AssertionError("the app did not come up")
        walk.display.settle()

    def cut(self, seed, road, window):
        """Runs `road` and kills the app at a moment of its first `window`
        seconds chosen by `seed`; then checks what it left and starts again."""
        chance = random.Random(seed)
        at = chance.uniform(0, window)
        # Half the cuts fall on a file the road changes: the app is killed
        # as it enters its n-th write or truncation of the file (by its name
        # or descriptor) or its n-th rename onto it. A file rewritten in
        # place is so cut half-way; one replaced through a temporary file is
        # cut as its new content goes in force, and leaves the temporary.
        # When the road touches the file fewer times, it runs to its end and
        # the cut falls after it, as the context then says.
        arm = getattr(road, "arm", None)
        traced = chance.random() < 0.5 and (shutil.which("strace") or CUT_SHIM) and not arm
        target = chance.choice(road.files) if traced else None
        count = chance.randint(1, 3)
        prepare = getattr(road, "prepare", None)
        # A road that starts from a running app gets one that runs traced.
        restart = bool(target) and not prepare
        tracer = None
        if target:
            tracer = Tracer(os.path.join(self.instrument.root, target), count,
                            self.instrument.root)
            self.wrapper = tracer.command()
            at = window + 60
        if restart:
            self.walk.stop_app()
        if prepare:
            prepare(self)
        if arm:
            at = arm(self, chance)
        before = self.snapshot()
        rows_before = self.rows()
        logged_before = self.marks_logged()
        timer = threading.Timer(at, self.kill)
        timer.start()
        finished = False
        try:
            if restart:
                self.start()
            road(self)
            finished = True
        except (AssertionError, RuntimeError, OSError):  # the cut ends the road where it is
            if self.walk.app.poll() is None:
                timer.cancel()
                raise
        timer.cancel()
        self.kill()
        self.walk.app.wait(30)
        self.wrapper = ()
        # Every cut is a SIGKILL (this walk's, the tracer's or the shim's);
        # an app, or a tracer, that ended otherwise crashed or quit before
        # its cut, and what the files show says nothing of a cut.
        code = self.walk.app.returncode
        if code != -signal.SIGKILL:
            context = "seed %d, road %s" % (seed, road.__name__)
            self.instrument.report_app(self.walk.app, "ended with %d before its cut (%s)" %
                                       (code, context), core=True)
            raise AssertionError("the app%s ended with %d before its cut: %s" %
                                 (" or its tracer" if target else "", code, context))
        if arm:
            taken = self.snapshot()["calibration_curve.json"] != before["calibration_curve.json"]
            moment = "%.3f s after the download's answer, %s" % (
                self.cut_delay, "stored" if taken else "not stored")
        elif target:
            landed, seen = tracer.landed(target)
            self.set_on_a_file += 1
            self.landed += 1 if landed else 0
            moment = "%s (%s)" % (landed, seen) if landed else (
                "the end of the road: it made %s, and the cut waited for call %d" % (seen, count))
        else:
            moment = "%.2f s of %.1f" % (at, window)
        context = "seed %d, road %s, cut at %s (%s)" % (
            seed, road.__name__, moment, "after the road" if finished else "during it")
        self.check(before, rows_before, context)
        marked = self.marked()
        began = self.marks_logged()[RUN_BEGAN] > logged_before[RUN_BEGAN]
        stored = len(self.rows()) > len(rows_before)
        self.restart_sim()
        restarted = time.time()
        try:
            self.start()
        except AssertionError:
            raise AssertionError("no home screen after the cut: " + context)
        self.test.assertEqual(self.integrity(), "ok", context)
        self.test.assertEqual(self.stale_temporaries(restarted), [],
                              "temporaries outlived the start: " + context)
        self.check_marks(logged_before, marked, began, stored, context)
        self.seeds.append(seed)
        self.roads[road.__name__] = self.roads.get(road.__name__, 0) + 1
        sys.stderr.write("cut %s: whole\n" % context)

    def kill(self):
        # The road may have started another app: the one running is cut,
        # the traced app before its tracer (which would let it go on).
        app = self.walk.app
        if app.poll() is None:
            if self.wrapper:
                for child in children(app.pid):
                    os.kill(child, signal.SIGKILL)
            app.send_signal(signal.SIGKILL)

    def stale_temporaries(self, started):
        """The temporaries of the files the cut must keep whole that are
        older than the start at `started` (a time): a cut at a rename leaves one, and the
        start removes it."""
        folders = {os.path.dirname(self.instrument.app_path(name))
                   for name in JSON_FILES + INI_FILES}
        folders |= {os.path.dirname(self.instrument.sys_path(target))
                    for target in STAGED_FILES.values()}
        stale = []
        for folder in filter(os.path.isdir, folders):
            names = set(os.listdir(folder))
            for name in names:
                match = TEMPORARY.match(name)
                path = os.path.join(folder, name)
                if match and match.group(1) in names and os.path.getmtime(path) < started:
                    stale.append(path)
        return sorted(stale)

    def marked(self):
        """The disc the mark of a test in progress names, or None."""
        path = self.instrument.app_path(IN_PROGRESS)
        if not os.path.exists(path):
            return None
        mark = json.loads(self.instrument.read(path).decode("utf-8"))
        return "%s:%s:%s" % (mark["panelid"], mark["panellot"], mark["panelindex"])

    def marks_logged(self):
        messages = self.instrument.messages()
        return {text: sum(1 for m in messages if text in m)
                for text in (RUN_BEGAN, INTERRUPTED, STORED_BEFORE)}

    def check_marks(self, logged_before, marked, began, stored, context):
        """A test whose run began is stored, or left its mark, which the
        next start logged once as interrupted; and the mark is gone."""
        logged = self.marks_logged()
        interrupted = logged[INTERRUPTED] - logged_before[INTERRUPTED]
        self.test.assertFalse(os.path.exists(self.instrument.app_path(IN_PROGRESS)),
                              "the mark outlived the start: " + context)
        if began and not stored:
            self.test.assertIsNotNone(marked, "a test neither stored nor marked: " + context)
        if marked is None:
            self.test.assertEqual(interrupted, 0, context)
            return
        self.marks.append(marked)
        stored_disc = marked in [row[0] for row in self.rows()]
        self.test.assertEqual(interrupted, 0 if stored_disc else 1,
                              "the interrupted test %s logged %d times: %s" %
                              (marked, interrupted, context))
        self.test.assertEqual(logged[STORED_BEFORE] - logged_before[STORED_BEFORE],
                              1 if stored_disc else 0, context)

    def integrity(self):
        if not os.path.exists(self.instrument.app_path("database.db3")):
            return "ok"
        return self.instrument.sql("pragma integrity_check")

    def rows(self):
        if not os.path.exists(self.instrument.app_path("database.db3")):
            return []
        try:
            text = self.instrument.sql(
                "select panelid || ':' || panellot || ':' || panelindex, length(result), name, "
                "valid from PanelChkResult")
        except subprocess.CalledProcessError:
            return []
        return [line.split("|") for line in text.splitlines() if line]

    def check(self, before, rows_before, context):
        self.test.assertEqual(self.integrity(), "ok", context)
        after = self.snapshot()
        for name in before:
            fault = whole(name, before[name], after[name])
            self.test.assertIsNone(fault, "%s: %s" % (name, context))
        if self.server:
            self.test.assertIsNone(self.server.stored_in_part(after["calibration_curve.json"]),
                                   "a download stored in part: " + context)
        rows = self.rows()
        discs = [row[0] for row in rows]
        self.test.assertEqual(len(discs), len(set(discs)), "a test stored twice: " + context)
        self.test.assertIn(len(rows) - len(rows_before), (0, 1), context)
        self.test.assertEqual(rows[:len(rows_before)], rows_before, context)
        for row in rows:
            self.test.assertTrue(int(row[1] or 0) > 0 and row[3] in ("1", "2", "3"),
                                 "a half-stored test %s: %s" % (row, context))


# The roads. Each starts and ends at the home screen.
def startup(cuts):
    """The start itself: settings, ranges and the database are rewritten."""
    cuts.start()


def stopped(cuts):
    cuts.walk.stop_app()
    cuts.restart_sim()


startup.prepare = stopped
startup.files = ("app/referencerange.json", "app/referencerange_factory.json", "app/Setting.ini",
                 "app/CfgSetting.ini", "app/database.db3")


def biochemistry(cuts):
    """A disc from the home screen to its stored report (the README's test by hand)."""
    walk = cuts.walk
    walk.tap(HOME_BIOCHEMISTRY)
    walk.control_and_settle("disc gangongjiancha", "disc_confirm")
    walk.tap(RIGHT_BUTTON)
    walk.tap(FIRST_CHOICE)
    walk.tap(LEFT_BUTTON)
    walk.tap(RIGHT_BUTTON)
    walk.fill_patient("Rex", "4", "patient")
    if not wait_for(lambda: walk.logged_times("the report waits for it") >= 1 and
                    walk.logged_times("the report waits for it") > cuts.reports, 120):
        raise AssertionError("the run did not end")
    cuts.reports = walk.logged_times("the report waits for it")
    walk.tap(NEXT_BUTTON)
    walk.tap(NEXT_BUTTON)
    walk.tap(LEFT_BUTTON)


# Where the settings screens have what the roads tap.
SOUND = (120, 204)
MUTE_OR_BEEP = ((120, 163), (357, 163))
REPORT = (120, 158)
SPECIES = (357, 127)
FACTORY_VALUES = (120, 174)
BOX_BUTTON = (416, 35)


biochemistry.files = ("app/database.db3", "app/calibration_curve.json", "app/Setting.ini")


def settings_save(cuts):
    """The sound switched over and saved in the settings file."""
    walk = cuts.walk
    walk.tap(HOME_SETTINGS)
    walk.tap(RIGHT_BUTTON)
    walk.tap(SOUND)
    # A cut may have kept the last switch or not: the screen need not change.
    cuts.sound = 1 - cuts.sound
    walk.tap_quietly(MUTE_OR_BEEP[cuts.sound])
    walk.tap(LEFT_BUTTON)
    walk.tap(LEFT_BUTTON)


settings_save.files = ("app/Setting.ini",)


def range_edit(cuts):
    """Every species' ranges set back to the factory values."""
    walk = cuts.walk
    walk.tap(HOME_SETTINGS)
    walk.tap(RIGHT_BUTTON)
    walk.tap(REPORT)
    walk.tap(SPECIES)
    walk.tap(FACTORY_VALUES)
    walk.tap(RIGHT_BUTTON)
    walk.tap(BOX_BUTTON)
    for _ in range(3):
        walk.tap(LEFT_BUTTON)


range_edit.files = ("app/referencerange.json", "app/speciesbackup.json")


def staged_update(cuts):
    """The start that puts files an update staged in force."""
    cuts.start()


def stage(cuts):
    stopped(cuts)
    cuts.staged += 1
    for name in STAGED_FILES:
        # Large enough to be written in several pieces.
        text = "#!/bin/sh\n" + "export STAGED=%d\n" % cuts.staged * STAGED_LINES
        cuts.instrument.write(cuts.instrument.app_path(name), text)


staged_update.prepare = stage
staged_update.files = ("sys/etc/profile", "sys/etc/rc.d/rc.local")


def calibration_download(cuts):
    """The start, to the download of the lot calibration stored."""
    walk = cuts.walk
    seen = walk.logged_times(DOWNLOADED)
    cuts.start()
    if not wait_for(lambda: walk.app.poll() is not None or
                    walk.logged_times(DOWNLOADED) > seen, 60, 0.05):
        raise AssertionError("no calibration downloaded")
    if walk.app.poll() is not None:
        raise RuntimeError("the app is gone")


def cut_at_the_answer(cuts, chance):
    """The server cuts the app a few milliseconds after its answer."""
    cuts.cut_delay = chance.uniform(0, 0.04)
    cuts.server.arm(cuts.cut_delay, cuts.kill)
    return 300


calibration_download.prepare = stopped
calibration_download.arm = cut_at_the_answer
calibration_download.files = ("app/calibration_curve.json", "app/Setting.ini")
ROADS = (startup, biochemistry, settings_save, range_edit, staged_update, calibration_download)


class PowerCuts(unittest.TestCase):
    def cut_many(self, seeds, figures):
        cuts = Cuts(self)
        cuts.start()
        durations = {}
        roads = [road for road in ROADS if cuts.server or road is not calibration_download]
        for seed in seeds:
            road = roads[seed % len(roads)]
            if road not in durations:
                # A first walk of the road, uncut, gives the window cuts fall in.
                if hasattr(road, "prepare"):
                    road.prepare(cuts)
                started = time.monotonic()
                road(cuts)
                durations[road] = time.monotonic() - started
            cuts.cut(seed, road, durations[road])
        figures.append((len(cuts.seeds), cuts.roads, len(cuts.marks), cuts.set_on_a_file,
                        cuts.landed))

    def test_cuts_at_seeded_moments_leave_everything_whole(self):
        seeds = list(range(FIRST_SEED, FIRST_SEED + KILLS))
        figures, failures = [], []

        def worker(part):
            try:
                self.cut_many(part, figures)
            except BaseException as error:  # noqa: B902 - reported below
                failures.append(error)
        # Each instrument takes whole rounds of the roads, so that the slow
        # road is shared out like the others.
        rounds = [[seed for seed in seeds if (seed - FIRST_SEED) // len(ROADS) % JOBS == i]
                  for i in range(JOBS)]
        threads = [threading.Thread(target=worker, args=(part,)) for part in rounds]
        started = time.monotonic()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        per_road = {}
        for _, roads, *_ in figures:
            for name, count in roads.items():
                per_road[name] = per_road.get(name, 0) + count
        sys.stderr.write("power cuts: %d of %d in %.0f s, %d tests left marked, %d of %d set "
                         "on a file's write or rename fell there; %s\n" %
                         (sum(f[0] for f in figures), len(seeds), time.monotonic() - started,
                          sum(f[2] for f in figures), sum(f[4] for f in figures),
                          sum(f[3] for f in figures),
                          ", ".join("%s %d" % item for item in sorted(per_road.items()))))
        if failures:
            raise failures[0]


if __name__ == "__main__":
    unittest.main()
