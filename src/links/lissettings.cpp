/*
 * Checks the operator's network entries, picks the port to use and runs the commands that set it
 * up. The functions keep no state and do not call for one another's results: the caller checks the
 * entries, chooses the interface and then sets address and route. The outcome of the commands is
 * not reported back.
 */
#include "links/lissettings.h"

#include "common/netaddress.h"
#include "platform/clock.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>

namespace LisSettings {

Check check(const QString& deviceIp, const QString& port, const QString& target, bool tcp)
{
    // Missing entries are reported before a malformed one: with TCP, a bad device address and an
    // empty port give NoPort.
    if (deviceIp.isEmpty())
        return NoDeviceAddress;
    if (port.isEmpty() && tcp)
        return NoPort;
    if (target.isEmpty())
        return NoTarget;
    if (!isValidIPv4Address(deviceIp))
        return BadDeviceAddress;
    return EntriesOk;
}

bool isValidIPv4Address(const QString& text)
{
    return QHostAddress(text).protocol() == QAbstractSocket::IPv4Protocol;
}

bool TestInterfaceState(const QString& name)
{
    QFile file(SystemPaths::map(QStringLiteral("/sys/class/net/%1/operstate").arg(name)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The kernel ends the word with a line feed, hence the trim. Other states, "unknown" among
    // them, count as not up.
    return file.readAll().trimmed() == "up";
}

QString chooseInterface(bool eth0Up, bool wlan0Up, int storedType)
{
    // With both ports up, type 2 gives wlan0, and types 0 and 1 give eth0. Type 2 with only eth0
    // up falls back to eth0, and with neither port up the answer is eth0 as well.
    const bool wired =
        (eth0Up && (storedType == 1 || storedType == 0 || (storedType == 2 && !wlan0Up))) ||
        (!eth0Up && !wlan0Up);
    return wired ? QStringLiteral("eth0") : QStringLiteral("wlan0");
}

QString interfaceAddress(const QString& name)
{
    const QString address = NetworkInterfaces::find(name).ipv4.value(0);
    if (address.isEmpty())
        qDebug().noquote() << "mac ioctl error:" << name << "has no address";
    return address;
}

void ifconfigEth0(const QString& address, const QString& netmask)
{
    if (!NetAddress::isIPv4(address)) {
        qDebug().noquote() << "eth0 not set: no valid address" << address;
        return;
    }
    QStringList arguments{QStringLiteral("eth0"), address};
    // An invalid mask is left out and the address is still set; ifconfig then chooses the mask
    // itself.
    if (NetAddress::isIPv4(netmask))
        arguments << QStringLiteral("netmask") << netmask;
    arguments << QStringLiteral("up");
    SystemCommand::execute(QStringLiteral("ifconfig"), arguments);
}

void addRoute(const QString& target, const QString& gateway, const QString& device, int waitMs)
{
    if (!NetAddress::isIPv4(target) || !NetAddress::isIPv4(gateway)) {
        qDebug().noquote() << "no route added to" << target << "via" << gateway;
        return;
    }
    QStringList parts = target.split(QLatin1Char('.'));
    parts.last() = QStringLiteral("0");
    const QStringList arguments{QStringLiteral("route"),
                                QStringLiteral("add"),
                                parts.join(QLatin1Char('.')) + QStringLiteral("/24"),
                                QStringLiteral("via"),
                                gateway,
                                QStringLiteral("dev"),
                                device};
    qDebug().noquote() << "add route1:" << QStringLiteral("ip") << arguments.join(QLatin1Char(' '));
    SystemCommand::run(QStringLiteral("ip"), arguments, Clock::scaled(waitMs));
}

} // namespace LisSettings
