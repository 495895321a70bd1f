#include "simsocketserver.h"

#include "platform/simchannel.h"

#include <QElapsedTimer>
#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

namespace {

// How long a client's next request is looked for after an answer.
constexpr qint64 kFollowUpNs = 200000;
// How long one client is served before the others are looked at.
constexpr qint64 kLongestStreakNs = 2000000;

} // namespace

SimSocketServer::SimSocketServer(const QString& socketPath, Handler handler)
    : m_path(socketPath), m_handler(std::move(handler))
{
}

SimSocketServer::~SimSocketServer()
{
    stop();
}

bool SimSocketServer::listen()
{
    const QByteArray path = m_path.toLocal8Bit();
    sockaddr_un addr{};
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof(addr.sun_path))
        return false;
    QFile::remove(m_path);
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(m_listenFd, 8) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    m_stop = false;
    start();
    return true;
}

void SimSocketServer::stop()
{
    m_stop = true;
    wait();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        QFile::remove(m_path);
    }
}

bool SimSocketServer::serve(int fd)
{
    QByteArray request;
    if (!SimChannel::readFrame(fd, &request, 1000))
        return false;
    const QByteArray reply = m_handler(request);
    return reply.isNull() || SimChannel::writeFrame(fd, reply);
}

void SimSocketServer::run()
{
    std::vector<int> clients;
    while (!m_stop) {
        std::vector<pollfd> fds{{m_listenFd, POLLIN, 0}};
        for (int fd : clients)
            fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                clients.push_back(fd);
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const int fd = fds[i].fd;
            bool keep = serve(fd);
            // The client's next request usually follows within microseconds
            // (a self-check's block reads, a bitstream's pin words): looking
            // for it a little while spares this thread a sleep and a wake-up
            // between the two, which cost more than the answer.
            // A client that never pauses still lets the others in now and then.
            QElapsedTimer idle;
            QElapsedTimer streak;
            idle.start();
            streak.start();
            while (keep && streak.nsecsElapsed() < kLongestStreakNs) {
                if (SimChannel::awaitReadable(fd, 0)) {
                    keep = serve(fd);
                    idle.restart();
                } else if (idle.nsecsElapsed() > kFollowUpNs) {
                    break;
                } else {
                    // The client may wait for this very core.
                    QThread::yieldCurrentThread();
                }
            }
            if (!keep) {
                ::close(fd);
                clients.erase(std::find(clients.begin(), clients.end(), fd));
            }
        }
    }
    for (int fd : clients)
        ::close(fd);
}
