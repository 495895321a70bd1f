#include "socketthread.h"

#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QtEndian>

namespace {

QNetworkAddressEntry firstAddress(const QString& name)
{
    const QNetworkInterface interface = QNetworkInterface::interfaceFromName(name);
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
        const QHostAddress ip = entry.ip();
        if (ip.protocol() == QAbstractSocket::IPv4Protocol && ip != QHostAddress::AnyIPv4 &&
            ip != QHostAddress::LocalHost)
            return entry;
    }
    return QNetworkAddressEntry();
}

} // namespace

SocketThread* SocketThread::Instance()
{
    static SocketThread* instance = new SocketThread;
    return instance;
}

void SocketThread::Init()
{
    qDebug() << "LIS link set up";
}

QString SocketThread::GetIPbyInterfacename(const QString& name)
{
    return firstAddress(name).ip().toString();
}

QString SocketThread::getSubNetIpAddress(const QString& name)
{
    return firstAddress(name).netmask().toString();
}

// Lines of "/proc/net/route": interface, destination, gateway (hexadecimal,
// in the host's byte order), flags ...; flag 0x2 marks a route through a gateway.
QString SocketThread::getGateway(const QString& name)
{
    QFile file(SystemPaths::map(QStringLiteral("/proc/net/route")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    file.readLine();
    while (!file.atEnd()) {
        const QStringList fields =
            QString::fromLatin1(file.readLine()).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() < 4 || fields.at(0) != name || !(fields.at(3).toUInt(nullptr, 16) & 0x2))
            continue;
        const quint32 gateway = fields.at(2).toUInt(nullptr, 16);
        return QHostAddress(qFromLittleEndian(gateway)).toString();
    }
    return QString();
}
