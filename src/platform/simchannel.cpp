#include "simchannel.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr quint32 kMaxFrame = 64U * 1024U * 1024U;

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool readAll(int fd, char* data, qsizetype size, int timeoutMs)
{
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, static_cast<size_t>(size), MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            size -= n;
            continue;
        }
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK) || !SimChannel::awaitReadable(fd, timeoutMs))
            return false;
    }
    return true;
}

// The simulator answers a request with one frame and sends nothing else on
// the connection, and a request waits for its answer under the channel's
// lock: whatever arrives is this answer. So the wait comes first and one
// read takes the length and the payload together, where reading them apart
// cost a read that found nothing, the wait and two reads: four system calls
// per transfer instead of two, on a self-check's thousand transfers.
bool readAnswer(int fd, QByteArray* payload, int timeoutMs)
{
    constexpr qsizetype kHeader = 4;
    constexpr qsizetype kFirstRoom = 4096;
    QByteArray frame(kFirstRoom, Qt::Uninitialized);
    qsizetype have = 0;
    qsizetype whole = -1;
    while (whole < 0 || have < whole) {
        if (!SimChannel::awaitReadable(fd, timeoutMs))
            return false;
        const qsizetype room = (whole < 0 ? frame.size() : whole) - have;
        const ssize_t n = ::recv(fd, frame.data() + have, static_cast<size_t>(room), MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return false;
        }
        have += n;
        if (whole < 0 && have >= kHeader) {
            const quint32 size = qFromBigEndian<quint32>(frame.constData());
            if (size > kMaxFrame)
                return false;
            whole = kHeader + static_cast<qsizetype>(size);
            // More than the answer would be a stream out of step.
            if (have > whole)
                return false;
            if (frame.size() < whole)
                frame.resize(whole);
        }
    }
    if (payload)
        *payload = frame.sliced(kHeader, whole - kHeader);
    return true;
}

} // namespace

SimChannel::SimChannel(const QString& socketPath) : m_path(socketPath) {}

SimChannel::~SimChannel()
{
    close();
}

bool SimChannel::connectToSimulator()
{
    QMutexLocker lock(&m_mutex);
    return ensureConnected();
}

bool SimChannel::isConnected() const
{
    QMutexLocker lock(&m_mutex);
    return m_fd >= 0;
}

void SimChannel::close()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SimChannel::ensureConnected()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = m_path.toLocal8Bit();
    sockaddr_un addr{};
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(addr.sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool SimChannel::request(const QByteArray& payload, QByteArray* reply, int timeoutMs)
{
    QMutexLocker lock(&m_mutex);
    if (!ensureConnected())
        return false;
    if (writeFrame(m_fd, payload) && readAnswer(m_fd, reply, timeoutMs))
        return true;
    ::close(m_fd); // a half-read reply would desynchronise the stream
    m_fd = -1;
    return false;
}

bool SimChannel::writeFrame(int fd, const QByteArray& payload)
{
    QByteArray frame(4 + payload.size(), Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
    memcpy(frame.data() + 4, payload.constData(), static_cast<size_t>(payload.size()));
    return writeAll(fd, frame.constData(), frame.size());
}

bool SimChannel::readFrame(int fd, QByteArray* payload, int timeoutMs)
{
    char header[4];
    if (!readAll(fd, header, 4, timeoutMs))
        return false;
    const quint32 size = qFromBigEndian<quint32>(header);
    if (size > kMaxFrame)
        return false;
    QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (!readAll(fd, data.data(), data.size(), timeoutMs))
        return false;
    if (payload)
        *payload = data;
    return true;
}

// The wait sleeps in poll() from the start: a wait that kept looking would
// take the core the simulator needs for its answer wherever the two share
// one, and on a start-up's thousand transfers that looking was a sixth of the
// analyzer's CPU time.
bool SimChannel::awaitReadable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}
