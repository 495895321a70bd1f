#pragma once

#include "platform/systemcommand.h"

#include <QString>
#include <QStringList>

#include <optional>

// The instrument's simulated network: eth0, wlan0 and ppp0, each up or
// down, with or without carrier, with its own loopback address (127.0.0.2,
// .3, .4), mask, MAC and gateway. The program's host backend reads the state
// file this writes, and "/sys/class/net/<name>/operstate" under the root;
// answer() serves the network commands the links run
// (ifconfig, "ip route show dev X", udhcpc) as the command layer's responder.
class SimNetwork
{
public:
    explicit SimNetwork(const QString& root);

    // Writes the state of every interface (all up with carrier, ppp0 down).
    void reset();
    void setUp(const QString& name, bool up);
    void setCarrier(const QString& name, bool carrier);
    // The interface's hardware address; "ifconfig X hw ether M" sets it too.
    void setMac(const QString& name, const QString& mac);
    // Whether udhcpc on that interface gets a lease.
    void setLease(const QString& name, bool lease);
    static QStringList interfaceNames();

    std::optional<CommandResult> answer(const QString& program, const QStringList& arguments);
    // Makes answer() the command layer's host responder (nullptr undoes it).
    void install();
    static void uninstall();

private:
    void write(const QString& name, const QString& key, const QVariant& value);
    void writeOperstate(const QString& name);
    QVariant read(const QString& name, const QString& key) const;

    QString m_root;
    QString m_file;
};
