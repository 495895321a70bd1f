// The LIS link's network interface queries: any thread, no state.
#include "links/socketthread.h"

#include "platform/clock.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

// The longest wait for the ip command, before Clock scales it.
constexpr int kRouteWaitMs = 30000;

} // namespace

QString SocketThread::GetIPbyInterfacename(const QString& name)
{
    return NetworkInterfaces::linkAddress(name);
}

QString SocketThread::getSubNetIpAddress(const QString& name)
{
    // The mask belongs to the interface as a whole; the loop only makes sure that at least one
    // address parses and is not 127.0.0.1. An interface with loopback alone gives an empty string.
    const NetworkInterfaceInfo info = NetworkInterfaces::find(name);
    for (const QString& address : info.ipv4) {
        if (!QHostAddress(address).isNull() && address != QLatin1String("127.0.0.1"))
            return info.netmask;
    }
    return QString();
}

QString SocketThread::getSubnetMask(const QString& name)
{
    const QString mask = getSubNetIpAddress(name);
    return mask.isEmpty() ? QString() : QString::number(calculatePrefixLength(mask));
}

int SocketThread::calculatePrefixLength(const QString& mask)
{
    const QHostAddress address(mask);
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    quint32 bits = address.toIPv4Address();
    int length = 0;
    while (length < 32 && (bits & 0x80000000u)) {
        ++length;
        bits <<= 1;
    }
    return length;
}

QString SocketThread::getGateway(const QString& name)
{
    const CommandResult shown = SystemCommand::run(
        QStringLiteral("ip"),
        {QStringLiteral("route"), QStringLiteral("show"), QStringLiteral("dev"), name},
        Clock::scaled(kRouteWaitMs));
    QByteArray output = shown.output;
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    for (const QString& line : QString::fromLocal8Bit(output).split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("via")))
            continue;
        const QStringList parts = line.trimmed().split(QLatin1Char(' '));
        const int via = parts.indexOf(QStringLiteral("via"));
        if (via >= 0 && via + 1 < parts.size())
            return parts.at(via + 1);
    }
    return QString();
}

QString SocketThread::extractIPAddressFromURL(const QString& url)
{
    static const QRegularExpression dotted(QStringLiteral("\\b(?:\\d{1,3}\\.){3}\\d{1,3}\\b"));
    return dotted.match(url).captured(0);
}
