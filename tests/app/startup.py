#!/usr/bin/env python3
"""The analyzer's start-up as a process against analyzer-sim, in fresh roots at
the tests' time scale: the splash stages and the home screen, the single
instance, the self-check faults with their box, machine error and answers,
the marker files, the files system preparation reads and writes, and the
exit codes. Run one class: startup.py Faults (ctest runs each on its own)."""
import json
import os
import re
import subprocess
import tempfile
import time
import unittest

from harness import (APP, FPGA_IMAGE, MARKER, Display, Instrument, can_trace, off_machine,
                     socket_tracer, wait_for)

QUIT = ("--quit-after", "300")
ENGLISH = "[Language]\nlanguagetype=2\n"


def shorten(instrument):
    """Factory start skips the drawer and optical checks; the tests that are
    not about the self-check start so."""
    instrument.write(instrument.app_path("project.user"), MARKER)


def stages(instrument):
    return [int(m.split()[-1]) for m in instrument.messages() if m.startswith("splash stage ")]


def md5sum(path):
    out = subprocess.run(["md5sum", path], capture_output=True, text=True, check=True).stdout
    return out.split()[0]


class Startup(unittest.TestCase):
    def test_fresh_root_reaches_the_home_screen(self):
        instrument = Instrument(self)
        instrument.start_sim()
        self.assertEqual(instrument.run_app(*QUIT), 0)
        self.assertEqual(stages(instrument), [1, 2, 4, 5, 6, 7, 8])
        self.assertTrue(instrument.logged("home screen, start type 0"))
        self.assertTrue(instrument.logged("home screen painted"))
        # A fresh root starts in English with the simulated instrument's FPGA image.
        self.assertTrue(instrument.logged('language 2 translation ":/qm/Language_EN"'))
        self.assertEqual(os.path.getsize(instrument.app_path("Corvianta_FPGA.rbf")), 4096)
        self.assertIn("fpga loads 1,", instrument.stop_sim())
        self.assertIn("FPGA=1", instrument.read(instrument.app_path("Setting.ini")).decode())
        # Every line names its origin, taken from Qt's message context.
        self.assertTrue(any(re.match(r"main\.cpp main \d+ start in ", line)
                            for line in instrument.log()), instrument.log()[:5])

    def test_the_start_reaches_nothing_off_this_machine(self):
        # Every connect and send of a start and its first minutes of the
        # instrument's time (the cloud, the update check, the LAN hub).
        if not can_trace():
            self.skipTest("strace is missing or may not trace here")
        instrument = Instrument(self)
        instrument.start_sim()
        trace = os.path.join(instrument.root, "sockets.trace")
        self.assertEqual(instrument.run_app("--quit-after", "3000", wrapper=socket_tracer(trace)),
                         0)
        self.assertTrue(instrument.logged("home screen painted"))
        self.assertEqual(off_machine(trace), [])
        with open(trace, encoding="utf-8") as f:
            self.assertIn("connect(", f.read(), "the trace saw no connection at all")

    def test_a_build_without_a_root_refuses_at_once(self):
        # Out of host mode the start-up drives the machine as the instrument
        # (root password, system folders' rights): a build's program ends
        # first, in a folder of its own so that nothing it might write lands
        # beside the build.
        if not APP:
            self.skipTest("ANALYZER_APP must name the program")
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ)
            env.pop("ANALYZER_ROOT", None)
            started = time.monotonic()
            done = subprocess.run([APP], cwd=folder, env=env, capture_output=True, timeout=30)
            self.assertLess(time.monotonic() - started, 10)
            self.assertEqual(done.returncode, 64, done.stderr[-2000:])
            self.assertIn(b"is not the instrument's installed CorviantaV4", done.stderr)
            self.assertEqual(os.listdir(folder), [])

    def test_second_instance_exits_2_at_once(self):
        instrument = Instrument(self)
        instrument.start_sim()
        first = instrument.start_app("--quit-after", "30000")
        socket_file = instrument.sys_path("/tmp/Corvianta1")
        self.assertTrue(wait_for(lambda: os.path.exists(socket_file), 30))
        started = time.monotonic()
        self.assertEqual(instrument.run_app(timeout=30), 2)
        self.assertLess(time.monotonic() - started, 1.0)
        self.assertIsNone(first.poll())
        # The second never got as far as the root password.
        self.assertTrue(instrument.wait_logged("home screen painted"))
        self.assertEqual(instrument.commands().count("chpasswd"), 1)
        # Like the device, the program works in its installation folder, so files
        # named relative to it stay inside the root.
        self.assertEqual(os.readlink("/proc/%d/cwd" % first.pid),
                         os.path.realpath(instrument.app_path("")).rstrip("/"))

    def test_fast_boot_skips_the_long_checks(self):
        instrument = Instrument(self)
        instrument.write(instrument.app_path("fastboot.user"), MARKER)
        instrument.start_sim()
        self.assertEqual(instrument.run_app(*QUIT), 0)
        self.assertTrue(instrument.logged("Fast Boot Mode"))
        self.assertEqual(stages(instrument), [1, 2, 4, 5, 8])
        self.assertFalse(instrument.logged("current temp is"))
        self.assertIn("gpio: fpga loads 0, usb resets 1", instrument.stop_sim())

    def test_commands_hold_the_password_step_but_never_the_password(self):
        instrument = Instrument(self)
        secret = "Wq7-secret-of-this-root"
        instrument.settings(ENGLISH + "[security]\nrootpassword=%s\n" % secret)
        shorten(instrument)
        instrument.start_sim()
        self.assertEqual(instrument.run_app(*QUIT), 0)
        commands = instrument.commands()
        self.assertEqual(commands[0], "chpasswd")
        for line in ("chmod -R 555 /usr/lib/", "chmod -R 555 /lib/", "chmod 555 /bin/7za",
                     "chmod -R 555 /opt/",
                     "chmod 555 %s/CorviantaV4" % instrument.app_path("").rstrip("/")):
            self.assertIn(line, commands)
        everything = "\n".join(commands) + "\n".join(instrument.log())
        for name in os.listdir(instrument.root):
            if name.endswith(".err"):
                everything += instrument.read(os.path.join(instrument.root, name)).decode()
        self.assertNotIn(secret, everything)

    def test_event_loop_results(self):
        # A process's exit status keeps the low eight bits: 651 reads 139.
        cases = [("651", 651 % 256, lambda c: "reboot" in c),
                 ("773", 3, lambda c: any(line.startswith(APP + " -qws -version --root ")
                                          for line in c)),
                 ("7", 7, lambda c: "reboot" not in c)]
        for code, exit_code, recorded in cases:
            with self.subTest(code=code):
                instrument = Instrument(self)
                shorten(instrument)
                instrument.start_sim()
                self.assertEqual(instrument.run_app("--quit-after", "200", "--quit-code", code),
                                 exit_code)
                self.assertTrue(recorded(instrument.commands()), instrument.commands())


class Markers(unittest.TestCase):
    """Markers in the installation folder or on the stick, accepted only with
    the marker digest."""

    def start(self, markers, settings=None, extra=None):
        instrument = Instrument(self)
        if settings is not None:
            instrument.settings(settings)
        stick = instrument.stick()
        for name, where, content in markers:
            folder = instrument.app_path("") if where == "app" else stick
            instrument.write(os.path.join(folder, name), content)
        if extra:
            extra(instrument)
        instrument.start_sim()
        self.assertEqual(instrument.run_app(*QUIT), 0)
        return instrument

    def start_type(self, instrument):
        found = [m for m in instrument.messages() if m.startswith("home screen, start type")]
        return int(found[-1].split()[-1])

    def test_start_modes(self):
        eth0 = "IP=192.168.1.77\nMAC=00:11:22:33:44:55\n"
        cases = [
            ("project in the folder", [("project.user", "app", MARKER)], 1),
            ("project with other content", [("project.user", "app", b"project\n")], 0),
            ("project test on the stick", [("projecttest.user", "stick", MARKER)], 1),
            ("project and local server", [("project.user", "app", MARKER),
                                          ("localserver.user", "stick", MARKER)], 0),
        ]
        for name, markers, start_type in cases:
            with self.subTest(name):
                instrument = self.start(markers, extra=lambda i: i.write(
                    i.sys_path("/etc/eth0-setting"), eth0))
                self.assertEqual(self.start_type(instrument), start_type)
        # In local-server start the wired port comes up from its file (hardware
        # address first), and the mode becomes normal once it is up.
        self.assertTrue(instrument.logged("start type 2"))
        self.assertTrue(instrument.logged("Local Server"))
        commands = instrument.commands()
        self.assertLess(commands.index("ifconfig eth0 hw ether 00:11:22:33:44:55"),
                        commands.index("ifconfig eth0 192.168.1.77 up"))

    def test_marker_digest_is_a_setting(self):
        content = b"this instrument's own marker\n"
        with tempfile.NamedTemporaryFile() as marker:
            marker.write(content)
            marker.flush()
            settings = ENGLISH + "[security]\nmarkerdigest=%s\n" % md5sum(marker.name)
        instrument = self.start([("nomix.user", "app", content)], settings)
        self.assertTrue(instrument.logged("No Mix Mode"))
        # The default content is no longer accepted.
        instrument = self.start([("nomix.user", "app", MARKER)], settings)
        self.assertFalse(instrument.logged("No Mix Mode"))

    def test_branding_marker(self):
        instrument = self.start([("KELset.user", "stick", MARKER)])
        self.assertIn("type=2", instrument.read(instrument.app_path("Setting.ini")).decode())

    def test_bad_addresses_never_reach_a_command(self):
        bad_ip = "10.0.0.5 up; reboot"
        bad_mac = "00:11:22:33:44:55 && reboot"

        def files(instrument):
            instrument.write(instrument.sys_path("/etc/eth0-setting"),
                             "IP=%s\nMAC=%s\n" % (bad_ip, bad_mac))

        settings = (ENGLISH + '[NetConfig]\nConnectWay=1\nConnectType=2\nIP="%s"\n'
                    "Mask=255.255.255.0\n" % bad_ip)
        instrument = self.start([("localserver.user", "app", MARKER)], settings, files)
        commands = instrument.commands()
        self.assertIn("ifconfig eth0 down", commands)
        self.assertFalse([c for c in commands if c.startswith("ifconfig") and
                          ("reboot" in c or "10.0.0.5" in c or "00:11" in c)], commands)
        self.assertNotIn("reboot", commands)
        self.assertTrue(instrument.logged("no valid address"))
        self.assertTrue(instrument.logged("no valid hardware address"))


class Files(unittest.TestCase):
    """What system preparation reads and writes."""

    def instrument(self, settings=ENGLISH):
        instrument = Instrument(self)
        if settings is not None:
            instrument.settings(settings)
        shorten(instrument)
        return instrument

    def run_to_home(self, instrument):
        instrument.start_sim()
        self.assertEqual(instrument.run_app(*QUIT), 0)

    def device_id(self, instrument):
        text = instrument.read(instrument.app_path("Setting.ini")).decode()
        return re.search(r"deviceID=(.*)", text).group(1).strip()

    def test_machine_id_file_both_ways(self):
        instrument = self.instrument(ENGLISH + "[device]\ndeviceID=VX2301001\n")
        self.run_to_home(instrument)
        with open(instrument.app_path("machineid.json")) as f:
            self.assertEqual(json.load(f), {"machineid": "VX2301001"})
        self.assertIn("chmod 555 %s" % instrument.app_path("machineid.json"),
                      instrument.commands())

        instrument = self.instrument(ENGLISH + "[device]\ndeviceID=unset\n")
        instrument.write(instrument.app_path("machineid.json"), '{"machineid":"VX2301777"}')
        self.run_to_home(instrument)
        self.assertEqual(self.device_id(instrument), "VX2301777")

        for unreadable in ('{"machineid":', '["VX1"]', '{"other":"VX1"}'):
            with self.subTest(unreadable):
                instrument = self.instrument(ENGLISH + "[device]\ndeviceID=unset\n")
                instrument.write(instrument.app_path("machineid.json"), unreadable)
                self.run_to_home(instrument)
                self.assertEqual(self.device_id(instrument), "unset")

    def test_reference_ranges_are_renamed_before_the_home_screen(self):
        # Start-up loads the ranges, renaming the legacy analyte names, and
        # writes them back before the home screen.
        instrument = self.instrument()
        user = instrument.app_path("referencerange.json")
        self.run_to_home(instrument)
        instrument.stop_sim()
        generated = instrument.read(user).decode()
        self.assertIn('"P":', generated)
        instrument.write(user, generated.replace('"P":', '"PHOS":'))
        self.run_to_home(instrument)
        self.assertTrue(instrument.logged("home screen painted"))
        self.assertEqual(instrument.read(user).decode(), generated)

    def test_factory_data_from_the_stick(self):
        instrument = self.instrument(ENGLISH + "[device]\ndeviceID=unset\n")
        instrument.write(os.path.join(instrument.stick(), "config.bin"),
                         '{"machineid":"VX2309042","agnd":"2600","ad340":300}')
        self.run_to_home(instrument)
        self.assertEqual(self.device_id(instrument), "VX2309042")
        cfg = instrument.read(instrument.app_path("CfgSetting.ini")).decode()
        self.assertRegex(cfg, r"IR_threshold=2600")

        instrument = self.instrument(ENGLISH + "[device]\ndeviceID=unset\n")
        instrument.write(os.path.join(instrument.stick(), "config.bin"), "not json {")
        self.run_to_home(instrument)
        self.assertEqual(self.device_id(instrument), "unset")

    def test_temporary_run_folders_keep_their_archives(self):
        instrument = self.instrument()
        outside = os.path.join(instrument.root, "outside")
        os.makedirs(outside)
        app = instrument.app_path("")
        for path in ("TmpData/7z/run1.7z", "TmpData/20260304101112/deviceinfo.txt",
                     "TmpData/keep.txt", "ImmTmpData/7z/card.7z", "ImmTmpData/imm1/raw.txt"):
            instrument.write(os.path.join(app, path), b"x")
        os.symlink(outside, os.path.join(app, "TmpData", "linked"))
        self.run_to_home(instrument)
        present = lambda p: os.path.lexists(os.path.join(app, p))
        self.assertTrue(present("TmpData/7z/run1.7z"))
        self.assertTrue(present("TmpData/keep.txt"))
        self.assertTrue(present("ImmTmpData/7z/card.7z"))
        self.assertFalse(present("TmpData/20260304101112"))
        self.assertFalse(present("ImmTmpData/imm1"))
        self.assertFalse(present("TmpData/linked"))
        self.assertTrue(os.path.isdir(outside))

    def test_printer_package(self):
        def archive(folder, entries, name="Printer.7z"):
            work = os.path.join(folder, "work")
            os.makedirs(work, exist_ok=True)
            for entry, kind in entries:
                path = os.path.join(work, entry)
                if kind == "link":
                    os.symlink("/etc", path)
                else:
                    Instrument.write(path, b"#!/bin/sh\n")
            subprocess.run(["7za", "a", "-bd", "-snl", os.path.join(folder, name)] +
                           [e for e, _ in entries], cwd=work, check=True,
                           stdout=subprocess.DEVNULL)

        instrument = self.instrument()
        archive(instrument.stick(), [("foo2zjs", "file")])
        self.run_to_home(instrument)
        self.assertTrue(os.path.isfile(instrument.sys_path("/bin/foo2zjs")))

        instrument = self.instrument()
        archive(instrument.stick(), [("etc", "link"), ("filter", "file")])
        self.run_to_home(instrument)
        self.assertTrue(instrument.logged("Printer.7z refused"))
        self.assertFalse(os.path.lexists(instrument.sys_path("/bin/filter")))

    def test_language_index_14_loads_chinese(self):
        instrument = self.instrument("[Language]\nlanguagetype=14\n")
        self.run_to_home(instrument)
        self.assertTrue(instrument.logged('language 14 translation ":/qm/Language_CH"'))


class FaultBox(unittest.TestCase):
    """A self-check fault: the box with its code, the machine error stored
    before the operator is asked."""

    def show_box(self, instrument, code, summary, env=None):
        app = instrument.start_app(*QUIT, env=env)
        self.assertTrue(instrument.wait_logged("fault box:", 150), instrument.messages()[-5:])
        box = [m for m in instrument.messages() if m.startswith("fault box:")][-1]
        self.assertIn(code, box)
        self.assertEqual(instrument.sql("select errcode, summary from MachineErr"),
                         "%d|%s" % (int(code, 16), summary))
        return app

    def test_missing_image(self):
        instrument = Instrument(self)
        instrument.settings(ENGLISH, fpga_image=False)
        instrument.start_sim()
        self.show_box(instrument, "0301", "0301 FPGA error 0301")
        self.assertTrue(instrument.logged("cannot open Corvianta_FPGA.rbf"))
        self.assertIn("fpga loads 0,", instrument.stop_sim())

    def test_missing_gpio_driver(self):
        instrument = Instrument(self)
        instrument.start_sim()
        os.remove(instrument.sys_path("/dev/gpio"))
        self.show_box(instrument, "0301", "0301 FPGA error 0301")
        self.assertTrue(instrument.logged("cannot open /dev/gpio"))


class FaultAnswers(unittest.TestCase):
    """The operator's answers over the viewer: "是" powers off (exit 4 after
    the power-off screen), "否" leads to the restricted home screen."""

    YES = (417, 35)
    NO = (63, 35)

    def answer(self, fault, code, summary, button):
        display = Display(self)
        instrument = Instrument(self, faults=[fault])
        instrument.start_sim()
        app = FaultBox.show_box(self, instrument, code, summary, env=display.env())
        for _ in range(6):
            time.sleep(0.7)
            display.click(*button)
            if instrument.wait_logged("fault box answered", 3):
                break
        return instrument, app

    def powers_off(self, fault, code, summary):
        instrument, app = self.answer(fault, code, summary, self.YES)
        self.assertEqual(app.wait(60), 4)
        messages = instrument.messages()
        self.assertLess(messages.index("fault box answered: power off"),
                        messages.index("Analyzer close"))
        self.assertIn("power cut", messages)
        self.assertFalse(instrument.logged("home screen"))

    def goes_on_restricted(self, fault, code, summary):
        instrument, app = self.answer(fault, code, summary, self.NO)
        self.assertEqual(app.wait(120), 0)
        self.assertTrue(instrument.logged("home screen, start type 3"))
        self.assertEqual(stages(instrument)[-1], 8)
        self.assertEqual(instrument.sql("select count(*) from MachineErr"), "1")
        return instrument

    def test_fpga_not_configured(self):
        self.powers_off("fpga-unconfigured", "0301", "0301 FPGA error 0301")

    def test_rotor_never_stops(self):
        self.powers_off("rotor-stuck", "0202", "0202 ChamberOut 0202")

    def test_silent_board(self):
        instrument = self.goes_on_restricted("silent-board", "0303", "0303 H606 error 0303")
        self.assertTrue(instrument.logged("H606 error 0303"))

    def test_drawer_jam(self):
        instrument = self.goes_on_restricted("drawer-jam", "0202", "0202 ChamberOut 0202")
        # Restricted: the optical checks and the drawer-in check are skipped.
        self.assertNotIn(6, stages(instrument))

    def test_temperature_controller_fault(self):
        self.goes_on_restricted("temperature", "0221", "0221 Temp Hardware Chk Fail")


class Calibration(unittest.TestCase):
    TARGETS = [(50, 50), (430, 50), (430, 222), (50, 222), (240, 136)]

    def calibrate(self, instrument):
        self.assertTrue(instrument.wait_logged("touch calibration", 150))
        for x, y in self.TARGETS:
            time.sleep(1.0)
            self.assertEqual(instrument.control("touch %d %d 2000" % (x, y)), "ok")

    def test_marker_on_the_stick(self):
        instrument = Instrument(self)
        instrument.write(os.path.join(instrument.stick(), "calibrate.user"), b"anything")
        instrument.start_sim()
        app = instrument.start_app()
        self.calibrate(instrument)
        self.assertEqual(app.wait(60), 0)
        self.assertIn("reboot", instrument.commands())
        self.assertTrue(os.path.isfile(instrument.sys_path("/etc/pointercal")))
        self.assertEqual(stages(instrument), [])

    def test_long_press_during_the_self_check(self):
        instrument = Instrument(self)
        instrument.start_sim()
        app = instrument.start_app()
        self.assertTrue(instrument.wait_logged("splash stage 1", 60))
        self.assertEqual(instrument.control("touch 240 136 11000"), "ok")
        self.calibrate(instrument)
        self.assertEqual(app.wait(60), 0)
        self.assertIn("reboot", instrument.commands())
        self.assertFalse(instrument.logged("home screen"))


if __name__ == "__main__":
    unittest.main()
