#include "qbluetooththread.h"

#include "platform/bluetoothserver.h"
#include "platform/clock.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

enum class Ready
{
    Nothing,
    Readable,
    Failed
};

Ready pollReadable(int fd)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    timeval zero{0, 0};
    const int n = ::select(fd + 1, &set, nullptr, nullptr, &zero);
    if (n < 0)
        return errno == EINTR ? Ready::Nothing : Ready::Failed;
    return n > 0 ? Ready::Readable : Ready::Nothing;
}

void tick()
{
    // The poll interval is the loop's own pace, not a hardware wait: scaled
    // down it would only spin the processor.
    QThread::msleep(QBluetoothThread::kPollMs);
}

} // namespace

QBluetoothThread::QBluetoothThread(std::unique_ptr<BluetoothServer> server)
    : m_server(std::move(server))
{
}

QBluetoothThread::~QBluetoothThread()
{
    emit message(QStringLiteral("bluetooth thread cleaned"));
}

void QBluetoothThread::stop()
{
    m_stopAsked = true;
    running = false;
}

int QBluetoothThread::send(const QByteArray& data)
{
    QMutexLocker lock(&m_clientLock);
    if (clientFd < 0)
        return -1;
    qsizetype written = 0;
    QDeadlineTimer stall(kStallMs);
    while (written < data.size()) {
        const ssize_t n = ::send(clientFd, data.constData() + written,
                                 size_t(data.size() - written), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            written += n;
            stall.setRemainingTime(kStallMs);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            qWarning() << "bluetooth write failed after" << written << "of" << data.size()
                       << "bytes:" << strerror(errno);
            return -1;
        }
        if (stall.hasExpired()) {
            qWarning() << "bluetooth client stopped reading: gave up after" << written << "of"
                       << data.size() << "bytes";
            return -1;
        }
        pollfd out{clientFd, POLLOUT, 0};
        ::poll(&out, 1, int(qMin<qint64>(stall.remainingTime(), 50)));
    }
    return int(written);
}

void QBluetoothThread::run()
{
    emit message(QStringLiteral("bluetooth thread start"));
    running = true;
    if (m_stopAsked)
        running = false;
    serverFd = -1;
    clientFd = -1;
    if (openServer()) {
        while (running) {
            const Ready ready = pollReadable(serverFd);
            if (ready == Ready::Nothing) {
                tick();
                continue;
            }
            if (ready == Ready::Failed) {
                emit message(QStringLiteral("srv_sockfd select failed"));
                Clock::sleep(kBackOffMs);
                continue;
            }
            QString address;
            const int client = m_server->accept(serverFd, &address);
            if (client < 0) {
                emit message(QStringLiteral("srv_sockfd accept failed"));
                continue;
            }
            {
                QMutexLocker lock(&m_clientLock);
                clientFd = client;
            }
            emit message(QStringLiteral("accepted connection from %1").arg(address));
            emit connected();
            serveClient();
            tick();
        }
    }
    closeAll();
    running = false;
    emit message(QStringLiteral("bluetooth thread stop"));
}

bool QBluetoothThread::openServer()
{
    serverFd = m_server->createSocket();
    if (serverFd < 0) {
        emit message(QStringLiteral("srv_sockfd create failed"));
        return false;
    }
    emit message(QStringLiteral("srv_sockfd create success"));
    if (!m_server->bind(serverFd)) {
        emit message(QStringLiteral("srv_sockfd bind failed"));
        return false;
    }
    emit message(QStringLiteral("srv_sockfd bind success"));
    if (!m_server->listen(serverFd)) {
        emit message(QStringLiteral("srv_sockfd listen failed"));
        return false;
    }
    emit message(QStringLiteral("srv_sockfd listen..."));
    return true;
}

void QBluetoothThread::serveClient()
{
    char buffer[kReceiveSize];
    while (running) {
        const Ready ready = pollReadable(clientFd);
        if (ready == Ready::Nothing) {
            tick();
            continue;
        }
        if (ready == Ready::Failed) {
            emit message(QStringLiteral("cli_sockfd select failed"));
            Clock::sleep(kBackOffMs);
            continue;
        }
        const ssize_t n = ::read(clientFd, buffer, sizeof(buffer));
        if (n <= 0) {
            emit message(QStringLiteral("cli_sockfd closed"));
            closeClient();
            emit disconnected();
            return;
        }
        emit recv(QByteArray(buffer, int(n)));
        tick();
    }
}

void QBluetoothThread::closeClient()
{
    QMutexLocker lock(&m_clientLock);
    if (clientFd >= 0)
        ::close(clientFd);
    clientFd = -1;
}

void QBluetoothThread::closeAll()
{
    closeClient();
    if (serverFd >= 0)
        ::close(serverFd);
    serverFd = -1;
}
