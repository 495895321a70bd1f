/*
 * Drives a serial device through one file descriptor, which is -1 while the port is closed.
 * Opening sets the line up before it reports success, and every failure on the way leaves the port
 * closed again. Reads return at once with what is queued, so a reader first waits for bytes and
 * then fetches them.
 */
#include "termiosport.h"

#include "systempaths.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t speedFor(int baud)
{
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    default:
        // A rate outside the list falls back to 9600, so open() does not report it as an error.
        return B9600;
    }
}

} // namespace

TermiosPort::~TermiosPort()
{
    close();
}

bool TermiosPort::open(const QString& devicePath, int baud, bool nonBlocking)
{
    close();
    const QByteArray path = SystemPaths::map(devicePath).toLocal8Bit();
    int flags = O_RDWR | O_NOCTTY | O_CLOEXEC;
    if (nonBlocking)
        flags |= O_NONBLOCK;
    m_fd = ::open(path.constData(), flags);
    if (m_fd < 0)
        return false;
    termios tio{};
    if (tcgetattr(m_fd, &tio) != 0) {
        close();
        return false;
    }
    cfmakeraw(&tio);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect still works; CREAD
    // turns the receiver on.
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS | CSIZE);
    tio.c_cflag |= CS8;
    // With VMIN and VTIME both 0, a read returns at once even on a port opened as blocking.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speedFor(baud));
    cfsetospeed(&tio, speedFor(baud));
    // Bytes queued before the line was set up are dropped, so that stale data does not reach the
    // first read.
    tcflush(m_fd, TCIOFLUSH);
    if (tcsetattr(m_fd, TCSANOW, &tio) != 0) {
        close();
        return false;
    }
    return true;
}

void TermiosPort::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

qint64 TermiosPort::write(const QByteArray& data)
{
    if (m_fd < 0)
        return -1;
    // A peer that stops reading must not block the writer (and whoever
    // waits on its lock) for ever: give up after about a second.
    constexpr int kWaitRounds = 10;
    constexpr int kWaitMs = 100;
    qint64 done = 0;
    int waits = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::write(m_fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // The rounds are counted over the whole call and do not restart on progress: ten waits of
        // 100 ms, then the eleventh EAGAIN falls through to the return below.
        if (n < 0 && errno == EAGAIN && waits++ < kWaitRounds) {
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, kWaitMs);
            continue;
        }
        // If 30 of 50 bytes went out before the failure, the result is 30, so a caller must
        // compare it with the size.
        if (n < 0)
            return done > 0 ? done : -1;
        done += n;
    }
    return done;
}

QByteArray TermiosPort::read(int maxSize)
{
    if (m_fd < 0 || maxSize <= 0)
        return {};
    QByteArray buffer(maxSize, Qt::Uninitialized);
    const ssize_t n = ::read(m_fd, buffer.data(), static_cast<size_t>(maxSize));
    if (n <= 0)
        return {};
    buffer.truncate(static_cast<qsizetype>(n));
    return buffer;
}

bool TermiosPort::waitReadable(int timeoutMs, int wake)
{
    if (m_fd < 0 && wake < 0)
        return false;
    // A closed port's -1 is left out by poll(): the wait is then the wake's.
    pollfd p[2] = {{m_fd, POLLIN, 0}, {wake, POLLIN, 0}};
    // Only the port's own entry decides the result, so a wake-up alone gives false.
    return ::poll(p, wake >= 0 ? 2 : 1, timeoutMs) > 0 && (p[0].revents & POLLIN);
}

bool TermiosPort::hungUp() const
{
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    // poll() reports these three conditions without being asked for them, and the zero timeout
    // makes this a check that does not wait.
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}
