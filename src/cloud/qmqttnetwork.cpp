#include "cloud/qmqttnetwork.h"

#include "links/mytcpsocket.h"
#include "platform/clock.h"

#include <QDebug>

namespace QMQTT {

Network::Network(QObject* parent) : QObject(parent)
{
    makeSocket();
}

void Network::makeSocket()
{
    m_socket = new MyTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &Network::sockConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &Network::sockDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &Network::sockReadReady);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &Network::error);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &Network::errorMsg);
}

void Network::connectTo(const QString& host, quint32 port, const QString& srcIpAddress,
                        const QString& srcInterfaceName)
{
    m_host = host;
    m_port = port;
    m_reader.reset();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    if (!srcIpAddress.isEmpty())
        m_socket->bind(srcIpAddress, srcInterfaceName, false);
    m_connecting = true;
    m_cameUp = false;
    m_socket->connectToHost(host, static_cast<quint16>(port & 0xFFFF), QIODevice::ReadWrite);
    const bool up = m_socket->waitForConnected(Clock::replyWait(kConnectTimeoutMs));
    m_connecting = false;
    // A connection that came up inside the wait and was lost before it
    // ended (a write of the on-connect messages found the peer gone) has
    // been told as connected and as disconnected: it is no failed try, and
    // a retry of ours would run beside whoever reconnects on the loss.
    if (!up && !m_cameUp) {
        // One line for each try, whether the broker refused it or never
        // answered (a time-out comes without a socket error).
        qInfo().noquote() << QStringLiteral("MQTT broker %1:%2 not reached: %3")
                                 .arg(host)
                                 .arg(port)
                                 .arg(m_socket->errorString());
        // A half-open attempt must not come up later behind the retry's
        // back, and a bound socket that failed keeps its descriptor with its
        // read notification on (abort() leaves it in the unconnected state),
        // which the event loop would report readable at every turn: the
        // next try gets a fresh socket.
        m_socket->disconnect(this);
        delete m_socket;
        makeSocket();
        emit Signals_MQTT_connectFailed();
    }
}

void Network::sendFrame(const Frame& frame)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(frame.encode());
    // Out at once, even when the caller blocks its thread next (Connect()
    // waits there for the socket).
    m_socket->flush();
}

void Network::Disconnect()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return;
    m_socket->disconnectFromHost();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->waitForDisconnected(Clock::replyWait(kDisconnectTimeoutMs));
}

QAbstractSocket::SocketState Network::state() const
{
    return m_socket->state();
}

void Network::sockConnected()
{
    m_connected = true;
    m_cameUp = true;
    emit connected();
}

void Network::sockDisconnected()
{
    m_connected = false;
    m_reader.reset();
    emit disconnected();
}

void Network::sockReadReady()
{
    // The packets complete before a broken part of the stream still count.
    const bool intact = m_reader.feed(m_socket->readAll());
    for (const FrameReader::Packet& packet : m_reader.takePackets()) {
        Frame frame(packet.header, packet.body);
        emit received(frame);
    }
    if (!intact) {
        qWarning().noquote() << m_reader.refusal() << "from" << m_host << "- closing";
        m_socket->abort();
    }
}

// A failed connect says so itself, once.
void Network::errorMsg(QAbstractSocket::SocketError err)
{
    if (m_connecting && !m_cameUp)
        return;
    qDebug().noquote() << QString("socket error:%1: %2").arg(int(err)).arg(m_socket->errorString());
}

} // namespace QMQTT
