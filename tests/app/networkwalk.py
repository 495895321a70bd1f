#!/usr/bin/env python3
"""The network roads that flooded, walked as processes: the app and
analyzer-sim in a fresh root, a private Xvnc for the screen, the simulator
driven by its control socket. Each road ends in a window of a minute of the
instrument's time in which nothing changes: the logs stay small, the app
idle and the system commands few (handtest.Walk.stays_quiet); the run log's
line-flood check of every walk runs over the whole road. Run one class:
networkwalk.py WifiOutOfRange."""
import os
import unittest

from handtest import (COMMUNICATION, HOME_SETTINGS, LEFT_BUTTON, WIFI_SEARCH, Walk,
                      join_wifi_by_touch)
from harness import Instrument, wait_for

CHINESE = "[Language]\nlanguagetype=1\n"
CHINESE_COMMUNICATION = (357, 157)  # the Chinese settings' first page
CELLULAR_CHOICE = (357, 164)  # the network chooser's right-hand button


def save_network(instrument, ssid, key):
    """A network joined on an earlier day, kept in app/wifipasswd.ini."""
    instrument.write(instrument.app_path("wifipasswd.ini"),
                     "[Global]\nwifiCount=1\n[Wifi-1]\nssid=%s\npasswd=%s\n" % (ssid, key))


def commands_of(lines, program):
    return [line for line in lines if line.split(" ", 1)[0].endswith(program)]


class WifiOutOfRange(unittest.TestCase):
    def test_a_saved_network_out_of_range_at_the_start_stays_quiet(self):
        instrument = Instrument(self)
        save_network(instrument, "ClinicNet", "secret123")
        instrument.start_sim()
        walk = Walk(self, "wifi_out_of_range", instrument)
        walk.start_app()
        # The unattended join scanned and found nothing in range.
        self.assertTrue(instrument.wait_logged("no Wi-Fi network in range", 60))
        walk.stays_quiet("home_quiet")
        # The communication screen's search with nothing in range, and the
        # screen left: the scans go on at their own pace.
        walk.tap(HOME_SETTINGS, "settings")
        walk.tap(COMMUNICATION, "wifi_list")
        # The wait box may come and go between two looks at the screen.
        walk.tap_quietly(WIFI_SEARCH)
        walk.display.settle()
        walk.shot("wifi_search")
        walk.tap(LEFT_BUTTON, "settings_again")
        walk.tap(LEFT_BUTTON, "home")
        walk.stays_quiet("left_quiet")


class WifiLost(unittest.TestCase):
    def test_a_joined_network_lost_while_running_stays_quiet(self):
        walk = Walk(self, "wifi_lost")
        walk.start_app()
        join_wifi_by_touch(self, walk)
        joined = walk.instrument.commands()
        # The join ran its DHCP client once and took eth0 down once.
        self.assertEqual(len(commands_of(joined, "udhcpc")), 1, joined)
        # The cloud does not answer here: the joined network is kept all the
        # same, nothing is joined or run again.
        walk.stays_quiet("joined_quiet", allowed_commands=1)
        walk.control("wifi lose ClinicNet")
        self.assertTrue(wait_for(lambda: "joined none" in walk.control("wifi list"), 30))
        self.assertTrue(walk.instrument.wait_logged("no Wi-Fi network in range", 60))
        walk.stays_quiet("lost_quiet")


class ModemDial(unittest.TestCase):
    def test_one_dial_kept_while_the_line_is_up(self):
        instrument = Instrument(self)
        instrument.settings(CHINESE)
        instrument.start_sim()
        walk = Walk(self, "modem_dial", instrument)
        walk.control("modem plug")
        walk.control("modem dial success")
        walk.start_app()
        walk.shot("home")
        self.assertTrue(instrument.wait_logged("3G connect to mqtt", 60))
        # No cloud answers: the line stays, the cloud is asked again over it.
        walk.stays_quiet("line_up_quiet")
        dials = commands_of(instrument.commands(), "pppd")
        self.assertEqual(dials, ["/mnt/disk/pppd call wcdma-ttyusb2"])
        # The cellular page says the line is up (the server not reached).
        walk.tap(HOME_SETTINGS, "settings")
        walk.tap(CHINESE_COMMUNICATION, "network_chooser")
        walk.tap(CELLULAR_CHOICE, "cellular_page_line_up")
        for screen in ("network_chooser_again", "settings_again", "home_again"):
            walk.tap(LEFT_BUTTON, screen)
        # A line that drops is dialled again at the idle retry's period.
        walk.control("modem hangup")
        self.assertTrue(wait_for(
            lambda: len(commands_of(instrument.commands(), "pppd")) == 2, 60))
        walk.stays_quiet("redialled_quiet")


if __name__ == "__main__":
    unittest.main()
