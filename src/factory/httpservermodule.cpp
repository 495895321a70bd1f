/*
 * A small HTTP server that takes JSON requests from one PC at a time. A new connection passes the
 * address checks in slots_onClientNewConnection and gets an entry in m_buffers, which from then on
 * marks it as alive. Each arrival of bytes goes through frame(), where cutRequest takes whole
 * requests off the buffer and the parsed objects leave by signals_ReadyData; sendData writes an
 * answer. m_client holds the accepted PC's address until resetClientTp, and m_busy keeps a
 * connection from being handled twice at once.
 */
#include "httpservermodule.h"

#include "common/json.h"
#include "platform/networkinterfaces.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

const QByteArray kHeaderEnd = QByteArrayLiteral("\r\n\r\n");
const QByteArray kLengthHeader = QByteArrayLiteral("Content-Length:");
// Log lines show at most this much of a buffer or body.
constexpr qsizetype kLoggedBytes = 256;

QString logged(const QByteArray& bytes)
{
    if (bytes.size() <= kLoggedBytes)
        return QString::fromUtf8(bytes);
    // A 300 byte body is logged as "(300 bytes)" and its first 256 bytes. The cut may split a
    // UTF-8 character, which affects the log line alone.
    return QStringLiteral("(%1 bytes) %2...")
        .arg(bytes.size())
        .arg(QString::fromUtf8(bytes.left(kLoggedBytes)));
}

// The body length named by the first "Content-Length:" line (exact case, at
// the start of a line): the text up to the next colon or the line end, as a
// decimal number; text that is not a number and a negative value count as 0.
// -1 when there is no such line.
qint64 contentLength(const QByteArray& headers)
{
    for (const QByteArray& line : headers.split('\n')) {
        if (!line.startsWith(kLengthHeader))
            continue;
        QByteArray value = line.mid(kLengthHeader.size());
        const int colon = value.indexOf(':');
        if (colon >= 0)
            value.truncate(colon);
        bool ok = false;
        // Splitting at '\n' leaves the '\r' on the line; trimmed() removes it, so " 12\r" reads as
        // 12.
        const qint64 length = value.trimmed().toLongLong(&ok);
        return ok && length > 0 ? length : 0;
    }
    return -1;
}

int prefixLength(const QString& netmask)
{
    const QHostAddress mask(netmask);
    if (mask.protocol() != QAbstractSocket::IPv4Protocol)
        return 24;
    quint32 bits = mask.toIPv4Address();
    int length = 0;
    while (bits & 0x80000000u) {
        ++length;
        bits <<= 1;
    }
    return length;
}

} // namespace

HttpServerModule::HttpServerModule(QObject* parent)
    : QObject(parent), m_subnets(&HttpServerModule::interfaceSubnets)
{
}

HttpServerModule::~HttpServerModule()
{
    if (m_server && m_server->isListening())
        m_server->close();
}

bool HttpServerModule::start(int port)
{
    if (!m_server)
        m_server = new QTcpServer(this);
    // A second start while listening succeeds without looking at the port; a new port needs stop()
    // first.
    if (m_server->isListening())
        return true;
    // The server object outlives stop(), so a restart comes through here again. The unique
    // connection keeps the slot from running twice for each signal.
    connect(m_server, &QTcpServer::newConnection, this,
            &HttpServerModule::slots_onClientNewConnection, Qt::UniqueConnection);
    // A negative port becomes 0, with which the system picks a free one; serverPort() then tells
    // which.
    return m_server->listen(listenAddress(), static_cast<quint16>(qMax(port, 0)));
}

QHostAddress HttpServerModule::listenAddress()
{
    return SystemPaths::isHostMode() ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(QHostAddress::AnyIPv4);
}

bool HttpServerModule::stop()
{
    // Closing ends listening only. Open connections go on, and m_client is kept, so after a
    // restart the same PC is still the accepted one.
    if (m_server && m_server->isListening())
        m_server->close();
    return true;
}

bool HttpServerModule::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 HttpServerModule::serverPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool HttpServerModule::resetClientTp()
{
    // The next local PC to connect becomes the accepted one.
    m_client.clear();
    return true;
}

QList<QPair<QHostAddress, int>> HttpServerModule::interfaceSubnets()
{
    QList<QPair<QHostAddress, int>> subnets;
    for (const QString& name : {QStringLiteral("eth0"), QStringLiteral("wlan0")}) {
        const NetworkInterfaceInfo info = NetworkInterfaces::find(name);
        // An interface that is down or has no address adds no subnet, and of several addresses the
        // first counts.
        if (!info.up || info.ipv4.isEmpty())
            continue;
        subnets.append({QHostAddress(info.ipv4.first()), prefixLength(info.netmask)});
    }
    return subnets;
}

bool HttpServerModule::isLocalPeer(const QHostAddress& peer,
                                   const QList<QPair<QHostAddress, int>>& subnets)
{
    bool ok = false;
    // IPv4 addresses written in IPv6 form convert as well; a true IPv6 peer does not and is
    // refused.
    const QHostAddress address(peer.toIPv4Address(&ok));
    if (!ok)
        return false;
    if (address.isLoopback())
        return true;
    for (const auto& subnet : subnets) {
        if (address.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

void HttpServerModule::slots_onClientNewConnection()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        const QString peer = socket->peerAddress().toString();
        // Only the address is compared, not the port, so the accepted PC may hold several
        // connections.
        const bool otherClient = !m_client.isEmpty() && m_client != peer;
        if (otherClient ||
            !isLocalPeer(socket->peerAddress(), m_subnets ? m_subnets() : interfaceSubnets())) {
            if (!otherClient)
                qWarning().noquote() << QString("refused %1: not on the local network").arg(peer);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Stays set when the connection closes, so other PCs are turned away until resetClientTp
        // is called.
        if (m_client.isEmpty())
            m_client = peer;
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, &HttpServerModule::slots_onClientReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpServerModule::dropConnection(QTcpSocket* socket, const QString& why)
{
    qCritical().noquote() << why;
    m_buffers.remove(socket);
    // abort() emits disconnected, which would run the cleanup connected in
    // slots_onClientNewConnection on top of this one. The socket is deleted later because its own
    // readyRead may still be on the call stack.
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

void HttpServerModule::slots_onClientReadyRead()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // A handler that waits may let this connection's next bytes arrive: the
    // outer call reads them once the handler returns.
    if (!socket || !m_buffers.contains(socket) || m_busy.contains(socket))
        return;
    m_busy.insert(socket);
    QByteArray buffer = m_buffers.value(socket) + socket->readAll();
    qDebug().noquote() << QString("tcp getInfo = %1").arg(logged(buffer));
    frame(socket, buffer);
    m_busy.remove(socket);
    // frame() may have dropped the connection. Storing the rest regardless would bring back an
    // entry for a dead socket and make it look alive.
    if (m_buffers.contains(socket))
        m_buffers[socket] = buffer;
}

HttpServerModule::Cut HttpServerModule::cutRequest(QByteArray& buffer, QByteArray* body,
                                                   qint64* length)
{
    const qsizetype headerEnd = buffer.indexOf(kHeaderEnd);
    if (headerEnd < 0)
        return buffer.size() > kMaxHeaderBytes ? Cut::HeadersTooLong : Cut::Incomplete;
    *length = contentLength(buffer.left(headerEnd));
    const qsizetype bodyStart = headerEnd + kHeaderEnd.size();
    // Checked before the body is complete, so a body that is too long is not gathered first.
    if (*length > kMaxBodyBytes)
        return Cut::BodyTooLong;
    // Without a length, everything received so far is the body. Such a request has to arrive in
    // one piece, and nothing after it can be told apart.
    if (*length < 0) {
        *body = buffer.mid(bodyStart);
        buffer.clear();
        return Cut::Request;
    }
    if (bodyStart + *length > buffer.size())
        return Cut::Incomplete;
    *body = buffer.mid(bodyStart, *length);
    // Takes off this request alone. With the header end at 60 and a length of 20, 60 + 4 + 20 = 84
    // bytes go, and what remains starts the next request.
    buffer.remove(0, bodyStart + *length);
    return Cut::Request;
}

void HttpServerModule::frame(QTcpSocket* socket, QByteArray& buffer)
{
    // One arrival may hold several requests; each round takes one.
    while (!buffer.isEmpty()) {
        QByteArray body;
        qint64 length = -1;
        switch (cutRequest(buffer, &body, &length)) {
        case Cut::HeadersTooLong:
            dropConnection(
                socket, QString("headers beyond %1 bytes: connection closed").arg(kMaxHeaderBytes));
            return;
        case Cut::BodyTooLong:
            dropConnection(socket, QString("contentLength = %1 beyond %2: connection closed")
                                       .arg(length)
                                       .arg(kMaxBodyBytes));
            return;
        case Cut::Incomplete:
            // A length below 0 here means the header end has not come yet, since headers without a
            // length are never incomplete. In both cases the buffer stays whole and the next
            // arrival tries again.
            if (length < 0)
                qCritical() << "not find HeaderEnd";
            else
                qCritical().noquote()
                    << QString("contentLength = %1 > size = %2")
                           .arg(buffer.indexOf(kHeaderEnd) + kHeaderEnd.size() + length)
                           .arg(buffer.size());
            return;
        case Cut::Request:
            break;
        }
        qDebug().noquote() << QString("json info = %1").arg(logged(body));
        bool ok = false;
        Json::ParseError error;
        const QVariant parsed = Json::parse(body, &ok, &error);
        if (!ok) {
            qCritical().noquote() << QString("Parsing json Error: %1").arg(error.toString());
            // The request is already off the buffer, so the loop goes on with the next one; no
            // answer is sent from here.
            continue;
        }
        if (parsed.typeId() != QMetaType::QVariantMap) {
            qCritical() << "jsonMsg not Map";
            continue;
        }
        emit signals_ReadyData(socket, parsed);
        // The handler may have closed the connection, or more bytes came.
        if (!m_buffers.contains(socket))
            return;
        // Bytes that came during the handler were passed over while the socket was busy. Unless
        // they are read here, they would wait until more arrive.
        buffer += socket->readAll();
    }
}

bool HttpServerModule::sendData(QTcpSocket* socket, const QByteArray& body)
{
    qDebug().noquote() << QString("tcp sendData = %1").arg(logged(body));
    if (!socket)
        return false;
    socket->write(replyBytes(body));
    // Sends what it can without blocking. The result true means that the reply was handed to the
    // socket, not that the PC has received it.
    socket->flush();
    return true;
}

QByteArray HttpServerModule::replyBytes(const QByteArray& body)
{
    QByteArray reply = QByteArrayLiteral("HTTP/1.1 200 OK\r\n"
                                         "Content-Type: application/json; charset=utf-8\r\n"
                                         "Content-Length: ");
    // The length counts bytes, not characters: "成功" is 6 in UTF-8. The status line is 200 whatever
    // the body reports.
    reply += QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return reply;
}
