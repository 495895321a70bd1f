/*
 * Has NetworkInterfaces create and bind a plain descriptor, then hands it to the Qt socket, which
 * connects through it later. Each failed step is logged with its reason and leaves the Qt socket
 * as it was.
 */
#include "links/mytcpsocket.h"

#include "platform/networkinterfaces.h"

#include <QDebug>

#include <cstring>

MyTcpSocket::MyTcpSocket(QObject* parent) : QTcpSocket(parent) {}

bool MyTcpSocket::bind(const QString& srcAddress, const QString& interfaceName, bool keepAlive)
{
    Q_UNUSED(keepAlive)
    const NetworkInterfaces::BoundSocket bound =
        NetworkInterfaces::bindSocket(srcAddress, interfaceName);
    // The error number travels in the result, so later calls that change errno cannot falsify the
    // reason.
    const QString reason = QString::fromLocal8Bit(std::strerror(bound.error));
    switch (bound.failedStep) {
    case NetworkInterfaces::BindStep::Create:
        qDebug().noquote() << "Failed to create socket: " + reason;
        return false;
    case NetworkInterfaces::BindStep::Device:
        qDebug().noquote() << QString("Failed to setsockopt to \"%1\": %2").arg(srcAddress, reason);
        return false;
    case NetworkInterfaces::BindStep::Bind:
        qDebug().noquote()
            << QString("Failed to bind socket to \"%1\": %2").arg(srcAddress, reason);
        return false;
    case NetworkInterfaces::BindStep::None:
        break;
    }
    // Unconnected, because the descriptor is bound but has no peer yet.
    return setSocketDescriptor(bound.descriptor, QAbstractSocket::UnconnectedState,
                               QIODevice::ReadWrite);
}
