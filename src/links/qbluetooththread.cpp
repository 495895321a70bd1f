/*
 * run() opens the server socket, then alternates between waiting for a client and serveClient(),
 * which reads until the client goes or a stop is asked; closeAll() follows on every way out. Both
 * waits go through waitReadable(), which checks the running flag each round. Other threads come in
 * at two points: stop() through atomic flags and the eventfd, send() through clientFd under
 * m_clientLock.
 */
#include "qbluetooththread.h"

#include "platform/bluetoothserver.h"
#include "platform/clock.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

QBluetoothThread::QBluetoothThread(std::unique_ptr<BluetoothServer> server)
    : m_server(std::move(server)), m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

QBluetoothThread::~QBluetoothThread()
{
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
    emit message(QStringLiteral("bluetooth thread cleaned"));
}

void QBluetoothThread::stop()
{
    // Set before running is cleared: run() sets running first and reads this flag after, so a
    // stop() just before or during the start is not lost. It is not reset, so a stopped object
    // cannot serve again.
    m_stopAsked = true;
    running = false;
    const quint64 one = 1;
    // An eventfd takes eight-byte writes. Nobody reads it back, so it stays readable and ends
    // later waits as well.
    if (m_wakeFd >= 0 && ::write(m_wakeFd, &one, sizeof(one)) < 0)
        qWarning() << "bluetooth: cannot wake the server thread:" << strerror(errno);
}

// Without a wake-up descriptor the wait falls back to short slices, so
// stop() still ends it.
QBluetoothThread::Ready QBluetoothThread::waitReadable(int fd)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    const nfds_t count = m_wakeFd >= 0 ? 2 : 1;
    const int timeout = m_wakeFd >= 0 ? -1 : kBackOffMs;
    while (running) {
        const int n = ::poll(fds, count, timeout);
        if (n < 0 && errno != EINTR)
            return Ready::Failed;
        // Tested before the general case, which would take a bad descriptor for a readable one.
        if (n > 0 && (fds[0].revents & POLLNVAL) != 0)
            return Ready::Failed;
        // A hang-up or error also counts as readable: the accept() or read() that follows reports
        // it. A wake-up alone matches neither test and only leads back to the check of running.
        if (n > 0 && fds[0].revents != 0)
            return Ready::Readable;
    }
    return Ready::Stopped;
}

int QBluetoothThread::send(const QByteArray& data)
{
    // Held until the write ends, so closeClient() waits and the descriptor stays valid throughout.
    QMutexLocker lock(&m_clientLock);
    if (clientFd < 0)
        return -1;
    qsizetype written = 0;
    QDeadlineTimer stall(kStallMs);
    while (written < data.size()) {
        // MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE that could end
        // the process; MSG_DONTWAIT keeps a full socket buffer from blocking past the stall limit.
        const ssize_t n = ::send(clientFd, data.constData() + written,
                                 size_t(data.size() - written), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            written += n;
            // The limit counts from the last progress, so a slow client may take longer than 2000
            // ms in total.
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
        // Waits for room at most 50 ms, or less near the limit: with 30 ms left it waits 30.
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
            const Ready ready = waitReadable(serverFd);
            if (ready == Ready::Stopped)
                break;
            if (ready == Ready::Failed) {
                emit message(QStringLiteral("srv_sockfd select failed"));
                // A failed wait may fail again at once; the pause keeps the loop from spinning.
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
                // Set before connected() is emitted, so a send() made in answer to that signal
                // finds the client.
                QMutexLocker lock(&m_clientLock);
                clientFd = client;
            }
            emit message(QStringLiteral("accepted connection from %1").arg(address));
            emit connected();
            serveClient();
        }
    }
    // Also reached when openServer() fails after creating the socket, which is still in serverFd
    // then.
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
        const Ready ready = waitReadable(clientFd);
        if (ready == Ready::Stopped)
            return;
        if (ready == Ready::Failed) {
            emit message(QStringLiteral("cli_sockfd select failed"));
            Clock::sleep(kBackOffMs);
            continue;
        }
        const ssize_t n = ::read(clientFd, buffer, sizeof(buffer));
        // Zero means the peer closed, a negative count an error; both end this client and run()
        // waits for the next. The socket is closed before disconnected() goes out, so a send()
        // after the signal gets -1.
        if (n <= 0) {
            emit message(QStringLiteral("cli_sockfd closed"));
            closeClient();
            emit disconnected();
            return;
        }
        // Copies the bytes, because the buffer is overwritten by the next read while the receiver
        // may still hold this chunk.
        emit recv(QByteArray(buffer, int(n)));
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
