#!/usr/bin/env python3
"""The README's test by hand, walked by taps: the app and analyzer-sim as
processes in a fresh root (as tools/run-app starts them), the screen a
private Xvnc whose viewer taps are the operator's, the simulator driven by
its control socket (as tools/simctl does). Each step's screen lands in the
gallery (ANALYZER_GALLERY_DIR/walk). Run one class: handtest.py Biochemistry."""
import os
import re
import shutil
import socket
import time
import unittest
from collections import Counter

from harness import Display, Instrument, Quiet, sanitizer_report, wait_for

GALLERY = os.path.join(os.environ.get("ANALYZER_GALLERY_DIR", ""), "walk")

# Where the screens have what the walk taps (480x272, English).
HOME_BIOCHEMISTRY = (120, 138)
HOME_IMMUNOASSAY = (357, 138)
HOME_SETTINGS = (298, 35)
LEFT_BUTTON = (62, 35)      # Back, Load, Cancel Test
MIDDLE_BUTTON = (180, 35)
NEXT_BUTTON = (298, 35)     # Next of the forms, PageDown of the report
RIGHT_BUTTON = (416, 35)    # Yes, Save, Next of the settings pages
FIRST_CHOICE = (120, 127)   # Dog, Whole blood
SECOND_CHOICE_LOW = (357, 149)  # Cat in the immune species chooser
STANDARD_TEST = (120, 149)
PATIENT_NAME = (288, 148)
PATIENT_AGE = (224, 195)
KEYBOARD_OK = (416, 32)
SHIFT = (40, 197)
USER_RIGHTS = (120, 201)
RIGHTS_CHECKBOX = (155, 155)
ADMIN_PASSWORD = (333, 157)
ADMIN_CONFIRM = (333, 207)
LOGIN_ACCOUNT = (318, 167)
ONLY_ACCOUNT = (240, 192)     # the one account of the chooser
LOGIN_PASSWORD = (318, 200)
LOGIN_BUTTON = (416, 35)

# The instrument's time scale of the walk (the tests' environment sets it).
TIME_SCALE = float(os.environ.get("ANALYZER_TIME_SCALE", "1"))
# The most times one line may come within a second of the instrument's own
# time. A faster clock brings the instrument's timers (and a retry's lines)
# faster too, so a second of the run log holds 1 / TIME_SCALE of them; a
# loop that logs at every turn comes at the CPU's pace, thousands of times a
# second, at any scale.
LINE_REPEATS_PER_SECOND = 5
LINE_REPEATS_PER_LOGGED_SECOND = LINE_REPEATS_PER_SECOND / min(max(TIME_SCALE, 0.001), 1.0)

LETTER_ROWS = {"qwertyuiop": (28, 100), "asdfghjkl": (52, 149), "zxcvbnm": (98, 197)}
DIGITS = {"1": (62, 107), "2": (180, 107), "3": (298, 107), "4": (62, 171), "5": (180, 171),
          "6": (298, 171), "7": (62, 235), "8": (180, 235), "9": (298, 235), "0": (416, 171)}


class Walk:
    """One operator at one instrument: the simulator, a display and the app."""

    def __init__(self, test, name, instrument=None):
        self.test = test
        self.name = name
        self.shots = 0
        self.instrument = instrument or Instrument(test)
        if instrument is None:
            self.instrument.start_sim()
        self.display = Display(test)
        self.app = None
        test.addCleanup(self.check_no_line_floods)
        # Before the display goes (cleanups run newest first): an app whose
        # display connection breaks is ended by Qt's exit() from inside its
        # event loop, which destroys the statics under its running threads.
        test.addCleanup(self.end_app)

    def start_app(self, ready="home screen painted"):
        """Starts the app and waits for the log line `ready` (by default the
        home screen's first paint) and a still screen."""
        runtime = os.path.join(self.instrument.root, "sim", "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env = self.display.env()
        env["XDG_RUNTIME_DIR"] = runtime
        seen = self.logged_times(ready) + 1
        self.app = self.instrument.start_app(env=env)
        self.test.assertTrue(wait_for(lambda: self.logged_times(ready) == seen, 180),
                             "the app did not come up")
        self.display.settle()

    def stop_app(self):
        self.app.terminate()
        self.app.wait(60)

    def end_app(self):
        app = self.app
        if app is None or app.poll() is not None:
            return
        err = os.path.join(self.instrument.root, "app-%d.err" % self.instrument.apps.index(app))
        # A report on its way is left to end the app: the instrument waits for it.
        if not sanitizer_report(err):
            self.stop_app()

    def shot(self, step):
        self.shots += 1
        if not os.environ.get("ANALYZER_GALLERY_DIR"):
            return
        os.makedirs(GALLERY, exist_ok=True)
        self.display.screenshot(os.path.join(GALLERY, "%s_%02d_%s.png" %
                                             (self.name, self.shots, step)))

    def tap(self, point, step=None):
        self.display.tap(*point)
        if step:
            self.shot(step)

    def wait_for_button(self, point, timeout=60):
        """Waits until a (dark blue) button is drawn at a point: the home
        screen shows the immunoassay button once it has found the module."""
        def drawn():
            pixels = self.display.frame()
            start = (point[1] * 480 + point[0]) * 4
            blue, green, red = pixels[start:start + 3]
            return red < 100 and blue > red
        if not wait_for(drawn, timeout):
            self.shot("no_button")
            self.test.fail("no button at %s" % (point,))

    def tap_quietly(self, point):
        """A tap whose answer may look like the screen before (a key)."""
        self.display.click(*point)
        time.sleep(0.3)

    def control(self, command):
        answer = self.instrument.control(command)
        self.test.assertTrue(answer.startswith("ok"), "%s: %s" % (command, answer))
        return answer

    def control_and_settle(self, command, step):
        """A simulator command whose answer shows on the screen."""
        before = self.display.settle()
        answer = self.control(command)
        self.display.settle(before)
        self.shot(step)
        return answer

    def type_letters(self, word):
        for ch in word:
            if ch.isupper():
                self.tap_quietly(SHIFT)
            for row, (x, y) in LETTER_ROWS.items():
                if ch.lower() in row:
                    self.tap_quietly((x + 47 * row.index(ch.lower()), y))
        self.tap(KEYBOARD_OK)

    def type_digits(self, digits):
        for ch in digits:
            self.tap_quietly(DIGITS[ch])
        self.tap(KEYBOARD_OK)

    def check_no_line_floods(self):
        """Fails the walk when a line of the app's run log came more than a
        few times within one second of the instrument's time anywhere in the
        walk: a loop that logs at every turn fills the instrument's storage."""
        stamped = re.compile(r"^(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d) (.*)$")
        seen = Counter(m.groups() for m in map(stamped.match, self.instrument.run_log()) if m)
        floods = ["%d times in %s: %s" % (n, when, line[:200])
                  for (when, line), n in seen.items() if n > LINE_REPEATS_PER_LOGGED_SECOND]
        if floods:
            self.test.fail("log lines repeated within a second:\n" + "\n".join(floods[:10]))

    def stays_quiet(self, step, allowed_commands=0):
        """Watches the app for a minute of the instrument's time (at least
        5 s) while nothing changes: its logs grow less than 64 kB a minute,
        it uses well under a core and runs no more than `allowed_commands`
        system commands. Returns the commands it ran."""
        window = Quiet(self.instrument, self.app.pid, TIME_SCALE)
        time.sleep(max(5.0, 60 * TIME_SCALE))
        self.shot(step)
        faults = window.faults(allowed_commands)
        self.test.assertFalse(faults, "%s: %s" % (step, "; ".join(faults)))
        return self.instrument.commands()[window.commands:]

    def cpu_seconds(self):
        """The CPU time the app has used so far."""
        with open("/proc/%d/stat" % self.app.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def logged_times(self, text):
        return sum(1 for m in self.instrument.messages() if text in m)

    def fill_patient(self, name, age, step):
        """Types a patient's name and age on the form by its keyboards."""
        self.tap(PATIENT_NAME, step + "_keyboard")
        self.type_letters(name)
        self.tap(PATIENT_AGE, step + "_number_pad")
        self.type_digits(age)
        self.shot(step + "_typed")


class Biochemistry(unittest.TestCase):
    def test_a_disc_from_the_home_screen_to_the_receipt(self):
        walk = Walk(self, "biochemistry")
        walk.start_app()
        walk.shot("home")
        walk.tap(HOME_BIOCHEMISTRY, "disc_code")
        walk.control_and_settle("disc gangongjiancha", "disc_confirm")
        walk.tap(RIGHT_BUTTON, "species")
        walk.tap(FIRST_CHOICE, "load")
        walk.tap(LEFT_BUTTON, "film")
        walk.tap(RIGHT_BUTTON, "patient_form")
        walk.fill_patient("Rex", "4", "patient")
        # The run ends while the form is still open: the report waits for it.
        self.assertTrue(wait_for(lambda: walk.logged_times("the report waits for it") == 1, 120))
        walk.tap(NEXT_BUTTON, "patient_page_2")
        walk.tap(NEXT_BUTTON, "report")
        stored = walk.instrument.sql(
            "select patientspecies, name, age, sampletype from PanelChkResult")
        self.assertEqual(stored, "Dog|Rex|1460|Whole blood")
        walk.tap(NEXT_BUTTON, "report_page_2")
        # The receipt came out of the thermal printer, with the typed name.
        printed = os.path.join(walk.instrument.root, "sim", "printer.txt")
        self.assertTrue(wait_for(lambda: os.path.exists(printed) and
                                 "Rex" in open(printed, encoding="utf-8").read(), 60),
                        "the receipt did not print")
        walk.control("receipt")
        receipt = os.path.join(walk.instrument.root, "sim", "receipt.png")
        self.assertGreater(os.path.getsize(receipt), 1000, "the receipt is empty")
        if os.environ.get("ANALYZER_GALLERY_DIR"):
            shutil.copy(receipt, os.path.join(GALLERY, "biochemistry_receipt.png"))
        walk.tap(LEFT_BUTTON, "home_again")


class Immunoassay(unittest.TestCase):
    def immune_test(self, walk, step, name, age):
        walk.tap(HOME_IMMUNOASSAY, step + "_mode")
        walk.tap(STANDARD_TEST, step + "_sample")
        walk.tap(FIRST_CHOICE, step + "_card_code")
        answer = walk.control_and_settle("scan immcard 7", step + "_card_confirm")
        walk.tap(RIGHT_BUTTON, step + "_tray")
        walk.tap(LEFT_BUTTON, step + "_patient_form")
        walk.tap((288, 100), step + "_species")
        walk.tap(SECOND_CHOICE_LOW)
        walk.fill_patient(name, age, step)
        walk.tap(NEXT_BUTTON, step + "_patient_page_2")
        walk.tap(NEXT_BUTTON, step + "_report")
        walk.tap(LEFT_BUTTON, step + "_home")
        return answer

    def test_two_cards_of_one_project_and_an_expired_one(self):
        walk = Walk(self, "immunoassay")
        walk.control("plug module")
        walk.start_app()
        walk.wait_for_button((HOME_IMMUNOASSAY[0], HOME_IMMUNOASSAY[1] - 15))
        walk.shot("home")
        first = self.immune_test(walk, "first", "Tom", "3")
        second = self.immune_test(walk, "second", "Kit", "2")
        # Two cards of project 7: each a new one, made today.
        self.assertNotEqual(first.split("serial")[1], second.split("serial")[1])
        names = walk.instrument.sql("select name from ImmChkResult order by chkdatetime")
        self.assertEqual(names.split("\n"), ["Tom", "Kit"])
        # A card that really is old is refused as expired.
        walk.tap(HOME_IMMUNOASSAY)
        walk.tap(STANDARD_TEST)
        walk.tap(FIRST_CHOICE)
        walk.control_and_settle("scan immcard 7 date 230101", "expired_card")
        self.assertTrue(walk.instrument.wait_logged("card refused: 0212, made 230101", 30))
        walk.tap(LEFT_BUTTON)


class Login(unittest.TestCase):
    def test_user_rights_turned_on_and_a_login_by_touch(self):
        walk = Walk(self, "login")
        walk.start_app()
        walk.tap(HOME_SETTINGS, "settings")
        for page in range(3):
            walk.tap(RIGHT_BUTTON)
        walk.shot("settings_page_4")
        walk.tap(USER_RIGHTS, "user_rights")
        walk.tap(RIGHTS_CHECKBOX, "turn_on")
        walk.tap(RIGHT_BUTTON, "administrator")
        walk.tap(ADMIN_PASSWORD)
        walk.type_digits("1234")
        walk.tap(ADMIN_CONFIRM)
        walk.type_digits("1234")
        walk.tap(RIGHT_BUTTON, "saved")
        walk.tap(RIGHT_BUTTON)
        # The form closes only through Back.
        walk.tap(LEFT_BUTTON)
        # The switch is stored, then the box says so.
        self.assertTrue(wait_for(lambda: walk.instrument.sql(
            "select settingValue from Table_Setting") == "1", 30), "the switch was not stored")
        walk.display.settle()
        walk.shot("turned_on")
        walk.tap(RIGHT_BUTTON)
        walk.stop_app()
        # After the restart the login page comes before the home screen.
        walk.start_app(ready="splash stage 8")
        walk.shot("login")
        walk.tap(LOGIN_ACCOUNT, "login_accounts")
        walk.tap(ONLY_ACCOUNT, "login_account_chosen")
        walk.tap(LOGIN_PASSWORD, "login_number_pad")
        walk.type_digits("1234")
        walk.shot("login_typed")
        walk.tap(LOGIN_BUTTON, "logged_in")
        self.assertTrue(walk.instrument.wait_logged("Logon name = admin", 30))


# ---------------------------------------------------------------------------
# Wi-Fi: a search lists the simulator's network, a tap on its row asks for
# the key, the key is typed on the on-screen keyboard, and the network is
# joined.
# ---------------------------------------------------------------------------

COMMUNICATION = (120, 204)    # the settings hub's first page
WIFI_SEARCH = (416, 35)
WIFI_ONE_ROW = (240, 181)     # a list of one network shows it mid-page
WIFI_KEY_FIELD = (240, 170)
WIFI_CONNECT = (298, 35)
LATIN_NUMBER_PAGE = (64, 246)  # "123" of the letter keyboard


def join_wifi_by_touch(test, walk, ssid="ClinicNet", key="secret123"):
    walk.control("wifi add %s %s" % (ssid, key))
    walk.tap(HOME_SETTINGS, "settings")
    walk.tap(COMMUNICATION, "wifi_list")
    # The list is filled when the scan answers; a search that came back
    # empty is asked again, as an operator would.
    for attempt in range(5):
        before = walk.display.settle()
        walk.tap(WIFI_ONE_ROW)
        if walk.display.differs(before, walk.display.frame(), 2000):
            break
        walk.tap(WIFI_SEARCH, "wifi_search_again")
    walk.shot("wifi_key_dialog")
    walk.tap(WIFI_KEY_FIELD, "wifi_keyboard")
    letters = key.rstrip("0123456789")
    for ch in letters:
        for row, (x, y) in LETTER_ROWS.items():
            if ch in row:
                walk.tap_quietly((x + 47 * row.index(ch), y))
    digits = key[len(letters):]
    if digits:
        walk.tap(LATIN_NUMBER_PAGE)
        for ch in digits:
            walk.tap_quietly(DIGITS[ch])
    walk.tap(KEYBOARD_OK, "wifi_key_typed")
    walk.tap(WIFI_CONNECT, "wifi_joining")
    test.assertTrue(wait_for(lambda: ("joined " + ssid) in walk.control("wifi list"), 60),
                    walk.control("wifi list"))
    walk.display.settle()
    walk.shot("wifi_joined")


class WifiJoin(unittest.TestCase):
    def test_a_listed_network_joined_by_touch(self):
        walk = Walk(self, "wifi")
        walk.start_app()
        join_wifi_by_touch(self, walk)


# ---------------------------------------------------------------------------
# The language page: it offers what the settings allow, a choice changes the
# screens at once and is stored when the page closes, and the same page
# leads back.
# ---------------------------------------------------------------------------

SETTINGS_LANGUAGE = (357, 157)  # second page of the settings, top right
# The twelve languages without Chinese, two to a row, six to a page.
LANGUAGE_OPTIONS = {"English": (122, 122), "Deutsch": (356, 216)}


class Language(unittest.TestCase):
    def stored_language(self, walk):
        with open(walk.instrument.app_path("Setting.ini"), encoding="utf-8") as f:
            text = f.read()
        section = text.split("[Language]", 1)[1] if "[Language]" in text else ""
        for line in section.splitlines():
            if line.startswith("languagetype="):
                return line.split("=", 1)[1].strip()
        return ""

    def choose_language(self, walk, name, step):
        """Opens the language page from the settings, chooses `name` and
        leaves the page; the settings stay open."""
        walk.tap(SETTINGS_LANGUAGE, step + "_page")
        walk.tap(LANGUAGE_OPTIONS[name], step + "_chosen")
        walk.tap(LEFT_BUTTON, step + "_back")

    def test_to_german_and_back_through_the_same_page(self):
        walk = Walk(self, "language")
        walk.start_app()
        self.assertEqual(self.stored_language(walk), "2")
        walk.tap(HOME_SETTINGS, "settings")
        walk.tap(RIGHT_BUTTON, "settings_page_2")
        # An English instrument is offered the twelve languages other than
        # Chinese: German is the sixth, bottom right of the first page.
        self.choose_language(walk, "Deutsch", "german")
        self.assertTrue(walk.instrument.wait_logged("slots_checkButton m_language = 7", 30))
        self.assertTrue(wait_for(lambda: self.stored_language(walk) == "7", 30),
                        "German was not stored")
        # The German settings still lead to the page, and English is first on it.
        self.choose_language(walk, "English", "english")
        self.assertTrue(walk.instrument.wait_logged("slots_checkButton m_language = 2", 30))
        self.assertTrue(wait_for(lambda: self.stored_language(walk) == "2", 30),
                        "English was not stored")
        walk.tap(LEFT_BUTTON, "home_again")


# The privacy consent: the statement is shown (Device info, its privacy
# button) before the consent is given, and the upload then asks no more.
# ---------------------------------------------------------------------------

DEVICE_INFO = (120, 158)       # the first entry of the settings
PRIVACY_BUTTON = (395, 256)    # under the device information
PRIVACY_AGREE = (40, 251)      # the box under the statement
HOME_RECORDS = (180, 35)
CLOUD_UPLOAD = (357, 205)      # the records menu's fourth entry


class Privacy(unittest.TestCase):
    def consent_rows(self, walk):
        return walk.instrument.sql(
            "select settingValue from Table_Setting where settingType = 1")

    def test_the_statement_is_read_before_the_consent_and_the_upload_asks_no_more(self):
        walk = Walk(self, "privacy")
        walk.start_app()
        walk.tap(HOME_SETTINGS, "settings")
        walk.tap(DEVICE_INFO, "device_info")
        walk.tap(PRIVACY_BUTTON, "statement")
        # The statement is on the screen and nothing is agreed yet.
        self.assertEqual(self.consent_rows(walk), "")
        walk.tap(PRIVACY_AGREE, "agreed")
        self.assertTrue(wait_for(lambda: self.consent_rows(walk) == "1", 30),
                        "the consent was not stored")
        self.assertTrue(walk.instrument.wait_logged("AgreePrivac state = 1", 30))
        walk.tap(LEFT_BUTTON, "device_info_again")
        walk.tap(LEFT_BUTTON, "settings_again")
        walk.tap(LEFT_BUTTON, "home")
        walk.tap(HOME_RECORDS, "records")
        # Given once, the consent is not asked for again: the upload goes on
        # to its next question, the network (none is set up here).
        walk.tap(CLOUD_UPLOAD, "cloud_upload")
        walk.tap(RIGHT_BUTTON, "records_again")
        self.assertEqual(walk.logged_times("AgreePrivac state = 1"), 1)
        self.assertEqual(self.consent_rows(walk), "1")


# ---------------------------------------------------------------------------
# A LIS that refuses: LIS settings -> Connect with nothing listening, then
# a log that stays small and an app that stays idle.
# ---------------------------------------------------------------------------

LIS_SETTINGS = (357, 157)   # on the fourth settings page
CONNECT = RIGHT_BUTTON
# The LIS link's first wait before it tries again, in the instrument's time.
LIS_RETRY_S = 20.0


def closed_port():
    """A port of 127.0.0.1 where nothing listens."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def lis_connect_with_nothing_listening(test):
    """The target 127.0.0.1 and a closed port stored (as a previous
    operator left them), then Connect on the LIS settings page: the link
    says it is not connected and tries again every 20 s, one log line a
    try, with an app that stays idle for the instrument's 30 s (at least
    3 s of real time)."""
    walk = Walk(test, "lis_refused")
    walk.start_app()
    walk.stop_app()
    port = closed_port()
    with open(walk.instrument.app_path("Setting.ini"), "a", encoding="utf-8") as f:
        f.write("\n[net]\nip=127.0.0.1\nport=%d\n" % port)
    walk.start_app()
    walk.tap(HOME_SETTINGS)
    for page in range(3):
        walk.tap(RIGHT_BUTTON)
    walk.tap(LIS_SETTINGS, "lis_settings")
    refused = "LIS link to 127.0.0.1:%d: Connection refused" % port
    walk.tap(CONNECT)
    test.assertTrue(wait_for(lambda: walk.logged_times(refused) >= 1, 60), "no connect was tried")
    walk.display.settle()
    walk.shot("not_connected")
    window = max(3.0, 30 * TIME_SCALE)
    log_before = walk.instrument.log_bytes()
    tries_before = walk.logged_times(refused)
    watched = time.monotonic()
    cpu = walk.cpu_seconds()
    time.sleep(window)
    used = walk.cpu_seconds() - cpu
    elapsed = time.monotonic() - watched
    grown = walk.instrument.log_bytes() - log_before
    test.assertLess(used, 0.25 * window, "the app used %.1f s of CPU in %.1f s" % (used, window))
    # One try each 20 s of the instrument's time, and for each try one line
    # in the run log and one in the day's log.
    tries = walk.logged_times(refused) - tries_before
    test.assertLessEqual(tries, 1 + int(elapsed / (LIS_RETRY_S * TIME_SCALE)))
    test.assertLess(grown, 1024 * (tries + 1),
                    "the log grew by %d bytes in %d tries" % (grown, tries))
    walk.tap(LEFT_BUTTON, "lis_left")


class LisRefused(unittest.TestCase):
    def test_connect_with_nothing_listening_stays_quiet(self):
        lis_connect_with_nothing_listening(self)


# ---------------------------------------------------------------------------
# Cancel Test on the patient form while the disc runs: the run stops and its
# cancelled report comes at once, with nothing more to type.
# ---------------------------------------------------------------------------

class CancelFromPatientForm(unittest.TestCase):
    def test_the_cancelled_report_at_once(self):
        walk = Walk(self, "cancel_from_form")
        walk.start_app()
        walk.tap(HOME_BIOCHEMISTRY, "disc_code")
        walk.control_and_settle("disc gangongjiancha", "disc_confirm")
        walk.tap(RIGHT_BUTTON, "species")
        walk.tap(FIRST_CHOICE, "load")
        walk.tap(LEFT_BUTTON, "film")
        walk.tap(RIGHT_BUTTON, "patient_form")
        form = walk.display.settle()
        walk.tap(LEFT_BUTTON, "cancel_asked")
        walk.tap(RIGHT_BUTTON)
        # The whole panel takes minutes of the instrument's time; the cancel
        # stops it within a few of its seconds, and the record is stored as
        # cancelled without the form being filled.
        stored = wait_for(lambda: walk.instrument.sql("select valid from PanelChkResult") == "3",
                          max(30.0, 60 * TIME_SCALE))
        walk.shot("after_cancel")
        self.assertTrue(stored, "the cancelled run was not stored")
        report = walk.display.settle()
        self.assertTrue(walk.display.differs(form, report), "the patient form came back")
        walk.shot("cancelled_report")
        walk.tap(LEFT_BUTTON, "home_again")


# ---------------------------------------------------------------------------
# Records uploads whose peer fails: the cable pulled while the records go
# out, and a LIS that takes the message and never answers.
# ---------------------------------------------------------------------------

NEXT_PAGE = (298, 35)         # the records menu's Next
CABLE_UPLOAD = (120, 205)     # the records menu's third entry
TCP_UPLOAD = (120, 192)       # the first of the two entries of its second page
BOX_YES = RIGHT_BUTTON        # a one-button box


def store_records(walk, count):
    """Stores `count` biochemistry records of today while the app is not
    running (the records menu uploads every one)."""
    import sqlite3
    day = time.strftime("%Y-%m-%d")
    with sqlite3.connect(walk.instrument.app_path("database.db3")) as db:
        db.executemany(
            "insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
            "versionsoft, errcode, patientspecies, id, age, sex, valid, netupdate) "
            "values (7, 'L1', ?, ?, '9', 0, 'Cat', ?, 3, 'female', 1, 0)",
            [(i, "%sT%02d:%02d:%02d" % (day, i // 3600 % 24, i // 60 % 60, i % 60), "R%d" % i)
             for i in range(count)])


class PcEnd:
    """The PC's end of the cable, read on a thread of its own; counts the
    HL7 messages it read."""

    def __init__(self, path):
        import termios
        import threading
        self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        attributes = termios.tcgetattr(self.fd)
        attributes[3] &= ~(termios.ICANON | termios.ECHO | termios.ISIG)
        attributes[0] &= ~(termios.ICRNL | termios.IXON)
        attributes[1] &= ~termios.OPOST
        termios.tcsetattr(self.fd, termios.TCSANOW, attributes)
        self.read = b""
        self.running = True
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        import select
        while self.running:
            if select.select([self.fd], [], [], 0.1)[0]:
                try:
                    self.read += os.read(self.fd, 65536)
                except OSError:
                    time.sleep(0.05)

    def messages(self):
        return self.read.count(b"\x1c\r")

    def close(self):
        self.running = False
        self.thread.join()
        os.close(self.fd)


class CableUnplugged(unittest.TestCase):
    def test_a_cable_pulled_during_the_upload_is_told_with_how_far_it_came(self):
        """Records -> Cable upload of many records, the cable pulled while
        they go out: the wait stays until then (no "sent" before the records
        are written), the box that follows answers a tap, and the log names
        how many records the PC was written, which is what it read."""
        stored = 3000
        walk = Walk(self, "cable_unplugged")
        walk.start_app()
        walk.stop_app()
        store_records(walk, stored)
        walk.control("plug cable")
        walk.start_app()
        pc = PcEnd(os.path.join(walk.instrument.root, "sim", "pc-cable"))
        self.addCleanup(pc.close)
        walk.tap(HOME_RECORDS, "records")
        menu = walk.display.settle()
        waiting = walk.display.tap(*CABLE_UPLOAD)
        walk.shot("uploading")
        self.assertTrue(wait_for(lambda: pc.messages() >= 20, 60), "the PC read no records")
        self.assertFalse(walk.display.differs(walk.display.frame(), waiting),
                         "the wait ended before the records were written")
        walk.control("unplug cable")
        lost = re.compile(r"PC cable lost during the transfer of every record: "
                          r"(\d+) of (\d+) records written")
        found = []

        def counted():
            found[:] = [m for m in map(lost.search, walk.instrument.messages()) if m]
            return found
        self.assertTrue(wait_for(counted, 60), "the lost cable was not logged")
        self.assertEqual(len(found), 1)
        written, total = int(found[0].group(1)), int(found[0].group(2))
        self.assertEqual(total, stored)
        self.assertLess(written, stored)
        self.assertTrue(wait_for(lambda: pc.messages() == written, 10),
                        "the PC read %d records, the log says %d" % (pc.messages(), written))
        walk.display.settle(waiting)
        walk.shot("cable_missing")
        walk.tap(BOX_YES, "records_again")
        self.assertFalse(walk.display.differs(walk.display.frame(), menu))


class LisSilentUpload(unittest.TestCase):
    def test_the_time_out_box_of_a_silent_lis_answers_a_tap(self):
        """Records -> TCP upload to a LIS that takes the message and never
        answers: the upload times out, and a tap on the box's Yes brings the
        records menu back (the wait is gone with it)."""
        import threading
        walk = Walk(self, "lis_silent")
        walk.start_app()
        walk.stop_app()
        store_records(walk, 1)
        server = socket.socket()
        server.bind(("127.0.0.1", 0))
        server.listen(1)
        self.addCleanup(server.close)
        taken = []
        accepted = threading.Event()

        def serve():
            client, _ = server.accept()
            accepted.set()
            with client:
                while True:
                    chunk = client.recv(65536)
                    if not chunk:
                        return
                    taken.append(chunk)
        threading.Thread(target=serve, daemon=True).start()
        with open(walk.instrument.app_path("Setting.ini"), "a", encoding="utf-8") as f:
            f.write("\n[net]\nip=127.0.0.1\nport=%d\ntype=1\nway=1\n" % server.getsockname()[1])
        # The stored wired LIS is connected to at the start.
        walk.start_app()
        self.assertTrue(accepted.wait(60), "the LIS link did not connect")
        walk.tap(HOME_RECORDS, "records")
        walk.tap(NEXT_PAGE, "records_page_2")
        menu = walk.display.settle()
        walk.display.tap(*TCP_UPLOAD)
        self.assertTrue(wait_for(lambda: b"ORU^R01" in b"".join(taken), 60),
                        "the LIS was sent nothing")
        # The acknowledgement's wait is short at the walk's time scale: the
        # box is up by the time the screen is still.
        walk.display.settle()
        walk.shot("timed_out")
        walk.tap(BOX_YES, "records_again")
        self.assertFalse(walk.display.differs(walk.display.frame(), menu),
                         "the time-out box did not answer the tap")


if __name__ == "__main__":
    unittest.main()
