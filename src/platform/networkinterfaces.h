#pragma once

#include "platform/systemcommand.h"

#include <QString>
#include <QStringList>

// One network interface as the links see it.
struct NetworkInterfaceInfo
{
    QString name;
    bool exists = false;
    bool up = false;
    bool loopback = false;
    bool carrier = false; // a cable, an associated network or a dialled line
    QString mac;          // "00:11:22:33:44:55"
    QStringList ipv4;     // dotted addresses, first one first
    QString netmask;      // of the first address
    QString gateway;      // host mode only: the simulated default gateway
};

// The network interfaces of the instrument (eth0, wlan0, ppp0) and sockets
// tied to one of them. Device mode asks the kernel; host mode asks the
// simulator's network, whose interfaces each own a loopback address
// (127.0.0.2 eth0, .3 wlan0, .4 ppp0): a socket bound to one of them leaves
// through lo from that address, so a peer on 127.0.0.1 sees which interface
// a connection used.
class NetworkInterfaces
{
public:
    static NetworkInterfaceInfo find(const QString& name);

    // The address a link leaves from: the first IPv4 address, not null and
    // not 127.0.0.1, of the interface when it is up, not a loop-back and
    // has a hardware address other than 00:00:00:00:00:00; else empty.
    static QString linkAddress(const QString& name);

    enum class BindStep
    {
        None,   // success
        Create, // socket() failed
        Device, // tying it to the interface failed
        Bind    // binding to the source address failed
    };
    struct BoundSocket
    {
        int descriptor = -1;
        BindStep failedStep = BindStep::None;
        int error = 0; // errno of the failed step
    };
    // A fresh IPv4 stream socket tied to `interfaceName` (none when empty)
    // and bound to `address` with any local port. On failure the
    // descriptor is closed and the step and errno say why.
    static BoundSocket bindSocket(const QString& address, const QString& interfaceName);

    // Asks a DHCP server for the interface's address (udhcpc), waiting at
    // most `waitMs`; the command's result says whether a lease came.
    static CommandResult requestLease(const QString& name, int waitMs);

    // The simulator's state file of the host-mode network.
    static QString simulatedNetworkFile();
};
