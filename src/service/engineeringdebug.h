#pragma once

#include <QString>

// What the engineering debug screen decides without drawing: the values it
// sends, the stopwatch text, the adapters' hardware addresses and the
// rewrite of the wired port's settings file.
namespace EngineeringDebug {

// The number the engineer types to confirm a manual temperature correction.
inline constexpr char kConfirmation[] = "735";

// The heater set point in whole degrees (truncated).
unsigned short setPointDegrees(double celsius);
// The manual correction in hundredths of a degree (truncated toward zero).
int correctionHundredths(double celsius);
// Sends the manual correction, waits 100 ms and asks the board for its
// correction again; true when the board's answer before that was -1.
bool correctTemperature(double celsius);
// "SS.hh" of a count of 10 ms ticks.
QString stopwatchText(int ticks);
// The hardware address of an interface in lower case; empty when it cannot be read.
QString interfaceMac(const QString& name);

enum class MacResult
{
    Unchanged, // the two addresses agree
    NoWirelessAddress,
    FileError,
    Set
};
// Gives eth0 the wireless address: "/etc/eth0-setting" is rewritten whole
// (its first line and any lines after the second kept, "MAC=" and the
// address in upper case as the second line), then eth0 takes the address
// and, when the first line holds a valid "IP=" address, comes up with it.
MacResult setWiredMac(const QString& eth0Mac, const QString& wlan0Mac);

} // namespace EngineeringDebug
