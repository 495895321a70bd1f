#pragma once

#include <QByteArray>

#include <memory>

// Kernel object events (USB hot-plug). The Linux backend is the netlink
// uevent socket; in host mode the simulator sends the same NUL-separated
// messages as datagrams to a Unix socket at <root>/sim/uevent.sock.
// The descriptor can be watched with a QSocketNotifier.
class UeventSocket
{
public:
    ~UeventSocket();
    UeventSocket(const UeventSocket&) = delete;
    UeventSocket& operator=(const UeventSocket&) = delete;

    static std::unique_ptr<UeventSocket> open();
    int descriptor() const { return m_fd; }
    // One message ("add@/devices/...\0ACTION=add\0..."), empty when none is waiting.
    QByteArray receive();

private:
    explicit UeventSocket(int fd) : m_fd(fd) {}
    int m_fd;
};
