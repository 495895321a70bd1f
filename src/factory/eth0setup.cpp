/*
 * Supplies the wired addresses for the screen and puts a chosen pair on eth0 through ifconfig.
 * Opening gives DHCP 12000 ms and otherwise falls back to the stored pair, which it hands to apply
 * before returning it.
 */
#include "factory/eth0setup.h"

#include "common/netaddress.h"
#include "platform/eth0settingfile.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"

#include <QDebug>

namespace {

constexpr int kDhcpWaitMs = 12000;

} // namespace

namespace Eth0Setup {

Addresses open()
{
    Addresses out;
    if (Eth0SettingFile::useDhcp(kDhcpWaitMs)) {
        const NetworkInterfaceInfo eth0 = NetworkInterfaces::find(QStringLiteral("eth0"));
        // Once DHCP is in use the stored pair is not consulted, so an incomplete reading leaves
        // known false.
        if (!eth0.exists || eth0.ipv4.isEmpty() || eth0.mac.isEmpty()) {
            qDebug() << "eth0 address or hardware address not readable";
            return out;
        }
        out = {true, eth0.ipv4.first(), eth0.mac.toUpper()};
        return out;
    }
    Eth0SettingFile stored;
    if (!stored.load())
        return out;
    out = {true, stored.address(), stored.mac()};
    apply(out.mac, out.address);
    return out;
}

bool apply(const QString& mac, const QString& address)
{
    // The outcome of setting the hardware address does not count: well formed or not, the address
    // command alone decides the result.
    if (NetAddress::isMac(mac))
        SystemCommand::execute(
            QStringLiteral("ifconfig"),
            {QStringLiteral("eth0"), QStringLiteral("hw"), QStringLiteral("ether"), mac});
    return NetAddress::isIPv4(address) &&
           SystemCommand::execute(QStringLiteral("ifconfig"),
                                  {QStringLiteral("eth0"), address, QStringLiteral("up")}) == 0;
}

} // namespace Eth0Setup
