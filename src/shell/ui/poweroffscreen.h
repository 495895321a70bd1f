#pragma once

// The power-off request on the whole screen: the shutdown picture with
// "请关闭电源"; it stays until the power goes.
void showPowerOffScreen();

// The end of the device's work after a confirmed start-up fault: the
// power-off screen, "sync", the drawer in, then the wait for the power to
// be cut (on a host the power counts as cut after the scaled 3 s).
void powerOffDevice();
