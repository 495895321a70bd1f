#pragma once

#include <QString>

// What the settings and device-information screens read from, or ask of,
// the instrument and its links: versions, the stick, the immune module,
// the beeper and the PC cable.
namespace DeviceLinks {

// The mounted USB stick's folder; empty without a stick.
QString stickFolder();

// The main board's firmware as last reported.
QString boardVersion();
// The FPGA image as read at start-up, and as the board last reported it.
QString fpgaVersion();
QString lastFpgaVersion();

bool immuneModuleOpen();
QString immuneHardwareVersion();
QString immuneMachineId();

// The sample tone: the beeper on for 300 ms, then off.
void sampleTone();

// Reopens an open PC cable on its port so that a changed baud rate holds;
// a closed cable stays closed.
void reopenPcCable();

} // namespace DeviceLinks
