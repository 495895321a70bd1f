#pragma once

#include <QTcpSocket>

// A TCP socket that leaves through a chosen network interface from a chosen
// source address: bind() before each connectToHost().
class MyTcpSocket : public QTcpSocket
{
    Q_OBJECT

public:
    explicit MyTcpSocket(QObject* parent = nullptr);

    // Gives the socket a fresh descriptor tied to `interfaceName` and bound
    // to `srcAddress` (dotted IPv4). False, with the socket unchanged and a
    // log line, when that fails; a caller that connects anyway connects
    // unbound. `keepAlive` is accepted for the LIS link and has no effect.
    bool bind(const QString& srcAddress, const QString& interfaceName, bool keepAlive);
};
