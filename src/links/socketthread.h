#pragma once

#include <QObject>
#include <QString>

// The LIS link. For now only what start-up asks of it: the object it puts
// on a thread of its own, its set-up slot, and the address of a network
// interface, which start-up stores after DHCP.
class SocketThread : public QObject
{
    Q_OBJECT

public:
    static SocketThread* Instance();

    // The first IPv4 address of the interface other than 0.0.0.0 and
    // 127.0.0.1, its netmask, and the gateway of its first route through a
    // gateway ("/proc/net/route"); empty when there is none.
    static QString GetIPbyInterfacename(const QString& name);
    static QString getSubNetIpAddress(const QString& name);
    static QString getGateway(const QString& name);

public slots:
    // Sets the link up on its thread; no LIS peer is contacted yet.
    void Init();

private:
    SocketThread() = default;
};
