/*
 * Gives the Bluetooth link its listening socket, either RFCOMM or a Unix socket that takes its
 * place. create() picks the backend, and the caller then runs createSocket, bind, listen and
 * accept in that order. The backends hold no state: the descriptor travels through the caller, who
 * also closes it. Both format the client's address with the same helper, so the link sees one
 * form.
 */
#include "bluetoothserver.h"

#include "systempaths.h"

#include <QFile>

#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

QString addressText(const bdaddr_t& address)
{
    // Six two-digit bytes, five colons and the terminating zero make 18.
    char text[18] = {};
    ba2str(&address, text);
    return QString::fromLatin1(text);
}

class RfcommServer : public BluetoothServer
{
public:
    int createSocket() override
    {
        return ::socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM);
    }
    bool bind(int fd) override
    {
        sockaddr_rc local{};
        local.rc_family = AF_BLUETOOTH;
        const bdaddr_t any{};
        bacpy(&local.rc_bdaddr, &any);
        local.rc_channel = static_cast<uint8_t>(kChannel);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0;
    }
    int accept(int fd, QString* address) override
    {
        sockaddr_rc remote{};
        socklen_t size = sizeof(remote);
        // An accepted socket does not inherit close-on-exec from the listening one, so the flag is
        // given again.
        const int client = ::accept4(fd, reinterpret_cast<sockaddr*>(&remote), &size, SOCK_CLOEXEC);
        if (client >= 0)
            *address = addressText(remote.rc_bdaddr);
        return client;
    }
};

// Simulated clients are told apart by their process: the address is a fixed
// maker prefix followed by the low three bytes of the client's process id.
class SimulatedServer : public BluetoothServer
{
public:
    int createSocket() override { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }
    bool bind(int fd) override
    {
        const QByteArray path = QFile::encodeName(simulatorSocket());
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        // A path that fills sun_path completely is refused too, which leaves room for the
        // terminating zero that the zeroed struct supplies.
        if (path.isEmpty() || path.size() >= int(sizeof(local.sun_path)))
            return false;
        std::memcpy(local.sun_path, path.constData(), size_t(path.size()));
        ::unlink(path.constData());
        // Binding fails while the path exists, so a socket file left by an earlier run must be
        // removed first.
        return ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) == 0;
    }
    int accept(int fd, QString* address) override
    {
        const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return client;
        ucred peer{};
        socklen_t size = sizeof(peer);
        ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size);
        const auto pid = static_cast<quint32>(peer.pid);
        // bdaddr_t holds the lowest byte first and the text starts with the highest: process 4660
        // (0x1234) becomes 00:1B:5A:00:12:34.
        const bdaddr_t simulated{{static_cast<uint8_t>(pid), static_cast<uint8_t>(pid >> 8),
                                  static_cast<uint8_t>(pid >> 16), 0x5A, 0x1B, 0x00}};
        *address = addressText(simulated);
        return client;
    }
};

} // namespace

bool BluetoothServer::listen(int fd)
{
    return ::listen(fd, kBacklog) == 0;
}

std::unique_ptr<BluetoothServer> BluetoothServer::create()
{
    if (SystemPaths::isHostMode())
        return std::make_unique<SimulatedServer>();
    return createRfcomm();
}

std::unique_ptr<BluetoothServer> BluetoothServer::createRfcomm()
{
    return std::make_unique<RfcommServer>();
}

QString BluetoothServer::simulatorSocket()
{
    return SystemPaths::simFile(QStringLiteral("bluetooth.sock"));
}
