/*
 * Plays a Bluetooth peer over a Unix stream socket. Connecting opens the socket and starts the
 * thread, whose loop gathers incoming bytes into a bounded buffer under m_lock; sending runs on
 * the caller's thread. m_fd is the shared connection state: whichever side swaps it for -1 closes
 * the descriptor.
 */
#include "simbluetoothclient.h"

#include "links/bluetoothcodeframe.h"
#include "platform/bluetoothserver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

SimBluetoothClient::~SimBluetoothClient()
{
    // run() uses this class's members, so the thread has to end before they are destroyed.
    disconnectFromAnalyzer();
}

bool SimBluetoothClient::connectToAnalyzer()
{
    if (isConnected())
        return true;
    const QByteArray path = QFile::encodeName(BluetoothServer::simulatorSocket());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave one byte for its terminating zero, which the zeroed address already
    // holds; a longer path is refused, not cut.
    if (path.isEmpty() || path.size() >= int(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_stop = false;
    start();
    return true;
}

void SimBluetoothClient::disconnectFromAnalyzer()
{
    // The flag comes first, then the wait, then the close: run() notices the flag after a poll of
    // at most 20 ms, and its descriptor is not closed under it. If run() already closed it, the
    // exchange yields -1.
    m_stop = true;
    wait();
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

bool SimBluetoothClient::send(const QByteArray& bytes)
{
    const int fd = m_fd;
    qsizetype written = 0;
    while (fd >= 0 && written < bytes.size()) {
        // The socket may take only part of the bytes, so the loop sends the rest. MSG_NOSIGNAL
        // makes a closed peer an error return instead of a SIGPIPE.
        const ssize_t n =
            ::send(fd, bytes.constData() + written, size_t(bytes.size() - written), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        written += n;
    }
    return fd >= 0;
}

bool SimBluetoothClient::sendCode(const QByteArray& code)
{
    const QJsonObject request{{QStringLiteral("RequestName"), QStringLiteral("QR")},
                              {QStringLiteral("cCode"), QString::fromUtf8(code)}};
    return send(BluetoothCodeFrame::frame(QJsonDocument(request).toJson(QJsonDocument::Compact)));
}

QByteArray SimBluetoothClient::takeReceived()
{
    QMutexLocker lock(&m_lock);
    return std::exchange(m_received, QByteArray());
}

QByteArray SimBluetoothClient::control(const QList<QByteArray>& words)
{
    const QByteArray verb = words.value(0);
    if (verb == "connect" && words.size() == 1)
        return connectToAnalyzer() ? "ok" : "error: the analyzer is not listening";
    if (verb == "disconnect" && words.size() == 1) {
        disconnectFromAnalyzer();
        return "ok";
    }
    if (verb == "received" && words.size() == 1)
        return "ok " + takeReceived();
    if (verb == "send" && words.size() >= 2) {
        QByteArray text = words.mid(1).join(' ');
        text.replace("\\r", "\r").replace("\\n", "\n");
        return send(text) ? "ok" : "error: not connected";
    }
    return QByteArray();
}

// Drains what the analyzer sends, so that its writes never stall on this
// client; the end of the connection on the analyzer's side ends it here too.
void SimBluetoothClient::run()
{
    char buffer[4096];
    while (!m_stop) {
        pollfd in{m_fd, POLLIN, 0};
        if (::poll(&in, 1, 20) <= 0)
            continue;
        const ssize_t n = ::read(m_fd, buffer, sizeof(buffer));
        if (n <= 0) {
            const int fd = m_fd.exchange(-1);
            if (fd >= 0)
                ::close(fd);
            return;
        }
        QMutexLocker lock(&m_lock);
        m_received.append(buffer, int(n));
        // The oldest bytes go first, so a reader who comes late finds the newest output.
        if (m_received.size() > kMaxKept)
            m_received.remove(0, m_received.size() - kMaxKept);
    }
}
