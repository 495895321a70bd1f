#pragma once

#include <QString>

// What the LIS settings screen and the LIS link decide and run without a
// screen: the checks of the operator's entries, the interface choice and
// the wired-port commands. Every address reaches a command only as dotted
// IPv4; anything else skips the command with a log line.
namespace LisSettings {

enum Check
{
    EntriesOk,
    NoDeviceAddress,  // the device field is empty
    NoPort,           // TCP without a port
    NoTarget,         // the LIS field is empty
    BadDeviceAddress, // the device field is not an IPv4 address
};
// The first failing check, in the order the screen reports them.
Check check(const QString& deviceIp, const QString& port, const QString& target, bool tcp);

// True only when the text parses as an IPv4 address.
bool isValidIPv4Address(const QString& text);
// "/sys/class/net/<name>/operstate" reads "up".
bool TestInterfaceState(const QString& name);
// "eth0" or "wlan0" by which ports are up and the stored interface type
// (1 eth0, 2 wlan0, 0 none).
QString chooseInterface(bool eth0Up, bool wlan0Up, int storedType);
// The IPv4 address now on the interface; empty (logged) when it has none.
QString interfaceAddress(const QString& name);

// "ifconfig eth0 ADDRESS [netmask MASK] up".
void ifconfigEth0(const QString& address, const QString& netmask = QString());
// "ip route add N/24 via GATEWAY dev DEVICE", N the target with its last
// byte 0, waited for up to `waitMs` (scaled).
void addRoute(const QString& target, const QString& gateway, const QString& device, int waitMs);

} // namespace LisSettings
