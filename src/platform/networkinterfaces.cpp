/*
 * Looks up one interface by name and opens TCP sockets tied to it. Lookup has two sources with the
 * same result type, QNetworkInterface on the device and an INI file in host mode, chosen anew at
 * each find(). linkAddress() builds on find() and yields text that bindSocket() accepts as a
 * source address. bindSocket() creates, ties and binds in that order and reports the first step
 * that fails. Its failure paths share errno, which must stay set until failed() has read it.
 */
#include "platform/networkinterfaces.h"

#include "platform/systempaths.h"

#include <QNetworkInterface>
#include <QSettings>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// The gateway stays empty here, and an unknown name comes back with only its name filled in.
NetworkInterfaceInfo kernelInterface(const QString& name)
{
    NetworkInterfaceInfo info;
    info.name = name;
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(name);
    if (!iface.isValid())
        return info;
    info.exists = true;
    const auto flags = iface.flags();
    info.up = flags.testFlag(QNetworkInterface::IsUp);
    info.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
    info.carrier = flags.testFlag(QNetworkInterface::IsRunning);
    info.mac = iface.hardwareAddress();
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
        if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        // The list is still empty only at the first IPv4 entry, so the netmask belongs to that
        // address and later entries leave it alone.
        if (info.ipv4.isEmpty())
            info.netmask = entry.netmask().toString();
        info.ipv4 << entry.ip().toString();
    }
    return info;
}

NetworkInterfaceInfo simulatedInterface(const QString& name)
{
    NetworkInterfaceInfo info;
    info.name = name;
    QSettings state(NetworkInterfaces::simulatedNetworkFile(), QSettings::IniFormat);
    // Without this test a missing group would read as default values yet be marked as existing.
    if (name.isEmpty() || !state.childGroups().contains(name))
        return info;
    state.beginGroup(name);
    info.exists = true;
    info.up = state.value("up").toBool();
    info.carrier = state.value("carrier").toBool();
    info.mac = state.value("mac").toString();
    info.netmask = state.value("netmask").toString();
    info.gateway = state.value("gateway").toString();
    const QString address = state.value("address").toString();
    // A simulated interface without a lease has no address, as after ifconfig down.
    if (info.up && !address.isEmpty())
        info.ipv4 << address;
    return info;
}

// errno is copied before close(), which may overwrite it. Pass -1 when there is no descriptor to
// close.
NetworkInterfaces::BoundSocket failed(int descriptor, NetworkInterfaces::BindStep step)
{
    NetworkInterfaces::BoundSocket result;
    result.failedStep = step;
    result.error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    return result;
}

// Host mode: the simulated interface must exist (as the kernel would
// refuse an unknown device); the socket then leaves through lo.
bool tieToDevice(int descriptor, const QString& interfaceName)
{
    if (SystemPaths::isHostMode()) {
        if (interfaceName.isEmpty() || simulatedInterface(interfaceName).exists)
            return true;
        // No system call failed here, so errno is set by hand for failed() to report.
        errno = ENODEV;
        return false;
    }
    const QByteArray name = interfaceName.toLatin1();
    return ::setsockopt(descriptor, SOL_SOCKET, SO_BINDTODEVICE, name.constData(),
                        static_cast<socklen_t>(name.size())) == 0;
}

} // namespace

QString NetworkInterfaces::simulatedNetworkFile()
{
    return SystemPaths::simFile(QStringLiteral("network.ini"));
}

NetworkInterfaceInfo NetworkInterfaces::find(const QString& name)
{
    return SystemPaths::isHostMode() ? simulatedInterface(name) : kernelInterface(name);
}

QString NetworkInterfaces::linkAddress(const QString& name)
{
    const NetworkInterfaceInfo info = find(name);
    // Carrier is not asked for: an interface that is up but has no cable still yields its address.
    if (!info.exists || !info.up || info.loopback || info.mac == QLatin1String("00:00:00:00:00:00"))
        return QString();
    for (const QString& address : info.ipv4) {
        if (!QHostAddress(address).isNull() && address != QLatin1String("127.0.0.1"))
            return address;
    }
    return QString();
}

NetworkInterfaces::BoundSocket NetworkInterfaces::bindSocket(const QString& address,
                                                             const QString& interfaceName)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0)
        return failed(-1, BindStep::Create);
    sockaddr_in local;
    std::memset(&local, 0, sizeof(local));
    local.sin_family = AF_INET;
    local.sin_port = 0;
    // Text that is not a dotted IPv4 address is refused rather than taken
    // for 255.255.255.255.
    const bool dotted = ::inet_pton(AF_INET, address.toLatin1().constData(), &local.sin_addr) == 1;
    // The device comes first, so a malformed address on an unknown interface reports Device, not
    // Bind.
    if (!tieToDevice(descriptor, interfaceName))
        return failed(descriptor, BindStep::Device);
    // inet_pton() does not set errno for malformed text, so the reason is supplied here.
    if (!dotted)
        errno = EINVAL;
    if (!dotted || ::bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0)
        return failed(descriptor, BindStep::Bind);
    // From here the caller owns the descriptor and must close it.
    BoundSocket result;
    result.descriptor = descriptor;
    return result;
}

CommandResult NetworkInterfaces::requestLease(const QString& name, int waitMs)
{
    return SystemCommand::run(QStringLiteral("udhcpc"), {QStringLiteral("-i"), name}, waitMs);
}
