/*
 * Opens a non-blocking datagram socket for device events and hands out its messages one at a time.
 * The factory picks a Unix socket in host mode and the kernel's netlink socket otherwise; past
 * that point both are read the same way. An object exists only around a bound descriptor, which it
 * owns and closes.
 */
#include "ueventsocket.h"

#include "systempaths.h"

#include <QFile>

#include <linux/netlink.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

UeventSocket::~UeventSocket()
{
    ::close(m_fd);
}

std::unique_ptr<UeventSocket> UeventSocket::open()
{
    if (SystemPaths::isHostMode()) {
        const QByteArray path = SystemPaths::simFile(QStringLiteral("uevent.sock")).toLocal8Bit();
        sockaddr_un addr{};
        // A path that exactly fills the field is refused too, which leaves room for the closing
        // NUL.
        if (static_cast<size_t>(path.size()) >= sizeof(addr.sun_path))
            return nullptr;
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return nullptr;
        addr.sun_family = AF_UNIX;
        memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
        // A socket file left by an earlier run would make bind() fail with "address in use".
        QFile::remove(QString::fromLocal8Bit(path));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<UeventSocket>(new UeventSocket(fd));
    }
    const int fd =
        ::socket(PF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (fd < 0)
        return nullptr;
    // A burst of events (a hub with several devices) queues in the kernel
    // while the GUI thread is busy; a refusal is not fatal.
    const int bufferSize = 16 * 1024 * 1024;
    // The FORCE variant may go past the system's limit for receive buffers, but needs the
    // CAP_NET_ADMIN capability.
    setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bufferSize, sizeof(bufferSize));
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    addr.nl_pid = static_cast<__u32>(getpid());
    // This is a bit mask: bit 0 joins multicast group 1.
    addr.nl_groups = 1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<UeventSocket>(new UeventSocket(fd));
}

QByteArray UeventSocket::receive()
{
    char buffer[8192];
    // Each call takes one datagram, so two messages are not run together.
    const ssize_t n = ::recv(m_fd, buffer, sizeof(buffer), 0);
    return n > 0 ? QByteArray(buffer, static_cast<qsizetype>(n)) : QByteArray();
}
