/*
 * Settles whether eth0 runs on DHCP or a static address through one decision, used both by the
 * background call and by the factory screen's open(). A DHCP attempt that fails falls through to
 * the same static step as DHCP switched off.
 */
#include "links/eth0setup.h"

#include "common/netaddress.h"
#include "platform/eth0settingfile.h"
#include "platform/systemcommand.h"

#include <QDebug>

Eth0Setup::Outcome Eth0Setup::decide(const Request& request)
{
    Outcome out;
    if (request.dhcp && Eth0SettingFile::useDhcp(request.waitMs)) {
        out.dhcp = true;
        out.eth0 = NetworkInterfaces::find(QStringLiteral("eth0"));
        return out;
    }
    if (request.applyStatic)
        request.applyStatic();
    return out;
}

void Eth0Setup::decideInBackground(QObject* context, Request request,
                                   std::function<void(const Outcome&)> done)
{
    inBackground<Outcome>(
        context, [request] { return decide(request); }, std::move(done));
}

Eth0Setup::Addresses Eth0Setup::open()
{
    Addresses stored;
    Request request;
    request.dhcp = true;
    request.waitMs = kFactoryWaitMs;
    // decide() runs this step before it returns, so capturing the local `stored` by reference
    // holds here; a background request would outlive it.
    request.applyStatic = [&stored] {
        Eth0SettingFile file;
        if (!file.load())
            return;
        // Filled before apply(), whose result is dropped: the stored addresses are returned even
        // when ifconfig fails.
        stored = {true, file.address(), file.mac()};
        apply(stored.mac, stored.address);
    };
    const Outcome outcome = decide(request);
    if (!outcome.dhcp)
        return stored;
    const NetworkInterfaceInfo& eth0 = outcome.eth0;
    if (!eth0.exists || eth0.ipv4.isEmpty() || eth0.mac.isEmpty()) {
        qDebug() << "eth0 address or hardware address not readable";
        return Addresses();
    }
    return {true, eth0.ipv4.first(), eth0.mac.toUpper()};
}

bool Eth0Setup::apply(const QString& mac, const QString& address)
{
    if (NetAddress::isMac(mac))
        SystemCommand::execute(
            QStringLiteral("ifconfig"),
            {QStringLiteral("eth0"), QStringLiteral("hw"), QStringLiteral("ether"), mac});
    // A malformed address ends at the &&: no command runs and the result is false.
    return NetAddress::isIPv4(address) &&
           SystemCommand::execute(QStringLiteral("ifconfig"),
                                  {QStringLiteral("eth0"), address, QStringLiteral("up")}) == 0;
}
