/*
 * Turns calls into MQTT packets and arriving packets into signals. Setters store their values in
 * ClientPrivate or pass them to Network; Connect hands the address over, and once the socket is up
 * onConnected sends CONNECT and starts the ping timer. Each received frame goes through
 * onReceived, which reads its fields in wire order, sends the acknowledgements that QoS 1 and 2
 * ask for and emits the matching signal. Session values such as the client id, will and keep-alive
 * are read when CONNECT is written, so a change to them counts from the next connection.
 */
#include "cloud/qmqttclient.h"

#include "cloud/qmqttnetwork.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QTimer>

namespace QMQTT {

namespace {

constexpr char kProtocolName[] = "MQIsdp";
constexpr char kProtocolLevel = 3;
constexpr qint64 kCloudOffsetMs = 28800000;

// Registered once for queued signals, under the class name and the name
// the connections' users know it by.
void registerMessageType()
{
    static const bool registered = [] {
        qRegisterMetaType<QMQTT::Message>();
        qRegisterMetaType<QMQTT::Message>("QMQTT_Message");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

ClientPrivate::ClientPrivate(Client* client) : q(client) {}

// The timer and the network object become children of the client and are deleted with it; the
// QPointers here own nothing.
void ClientPrivate::init(const QString& hostName, quint32 portNumber, QObject* parent)
{
    registerMessageType();
    host = hostName;
    port = portNumber;
    q->setParent(parent);
    timer = new QTimer(q);
    QObject::connect(timer, &QTimer::timeout, q, &Client::ping);
    network = new Network(q);
    QObject::connect(network, &Network::connected, q, &Client::onConnected);
    QObject::connect(network, &Network::error, q, &Client::error);
    QObject::connect(network, &Network::disconnected, q, &Client::onDisconnected);
    // Direct, because the slot consumes the frame through a non-const reference, which a queued
    // call cannot carry.
    QObject::connect(network, &Network::received, q, &Client::onReceived, Qt::DirectConnection);
    QObject::connect(network, &Network::Signals_MQTT_connectFailed, q,
                     &Client::Signals_MQTT_connectFailed);
}

// Hands out the counter's value before stepping it, so the first id is 1. Publishes, subscribes
// and unsubscribes share the one sequence.
quint16 ClientPrivate::nextId()
{
    const quint16 id = gmid;
    gmid = gmid == 0xFFFF ? 1 : static_cast<quint16>(gmid + 1);
    return id;
}

// Writes CONNECT in the order MQTT fixes: protocol name, level, flags, keep-alive, then client id,
// will topic, will message, user name and password. Each optional field must be written exactly
// when its flag is set, or the broker reads the fields after it wrongly. A clean session with a
// QoS 0 will, a user name and a password gives 0x02 + 0x04 + 0x80 + 0x40 = 0xC6.
void ClientPrivate::sendConnect()
{
    if (clientId.isEmpty()) {
        // An id made up from the last six digits of the shifted time, without leading zeros:
        // 1700000123456 less 28800000 is 1699971323456, which gives QMQTT-323456. It is stored, so
        // later connections of this client use it again.
        const qint64 stamp = QDateTime::currentMSecsSinceEpoch() - kCloudOffsetMs;
        clientId = QStringLiteral("QMQTT-") + QString::number(stamp % 1000000);
    }
    quint8 flags = 0;
    if (cleansess)
        flags |= 0x02;
    // The will is held by a QPointer: one its owner has deleted reads as null, and CONNECT then
    // goes out without a will.
    if (will) {
        flags |= 0x04 | static_cast<quint8>(will->qos() << 3);
        if (will->retain())
            flags |= 0x20;
    }
    if (!username.isEmpty())
        flags |= 0x80;
    if (!password.isEmpty())
        flags |= 0x40;

    Frame frame(CONNECT | 0x02);
    frame.writeString(QString::fromLatin1(kProtocolName));
    frame.writeChar(kProtocolLevel);
    frame.writeChar(static_cast<char>(flags));
    // Sent as 16 bits, so the keep-alive must stay at or below 65535 seconds; 65536 would go out
    // as 0.
    frame.writeInt(keepalive);
    frame.writeString(clientId);
    if (will) {
        frame.writeString(will->topic());
        frame.writeString(will->message());
    }
    if (!username.isEmpty())
        frame.writeString(username);
    if (!password.isEmpty())
        frame.writeString(password);
    network->sendFrame(frame);
}

// The header byte joins the type with dup (0x08), QoS (bits 1 and 2) and retain (0x01): a retained
// repeat at QoS 1 gives 0x30 + 0x08 + 0x02 + 0x01 = 0x3B.
quint16 ClientPrivate::sendPublish(Message& message)
{
    quint8 header = PUBLISH | static_cast<quint8>((message.qos() & 0x03) << 1);
    if (message.retain())
        header |= 0x01;
    if (message.dup())
        header |= 0x08;
    Frame frame(header);
    frame.writeString(message.topic());
    if (message.qos() != 0) {
        // Id 0 means none given yet. The new id is written into the caller's message, so the
        // published signal carries it, while a message that already has one keeps it. At QoS 0 the
        // packet must carry no id.
        if (message.id() == 0)
            message.setId(nextId());
        frame.writeInt(message.id());
    }
    // No byte count goes before the payload: it is whatever the body holds after the topic and the
    // id.
    if (!message.payload().isEmpty())
        frame.writeRawData(message.payload());
    network->sendFrame(frame);
    return message.id();
}

void ClientPrivate::sendPuback(quint8 type, quint16 msgid)
{
    Frame frame(type);
    frame.writeInt(msgid);
    network->sendFrame(frame);
}

quint16 ClientPrivate::sendSubscribe(const QString& topic, quint8 qos)
{
    const quint16 id = nextId();
    // MQTT requires the 0x02 flag bit here, which makes the header 0x82; UNSUBSCRIBE likewise goes
    // out as 0xA2.
    Frame frame(SUBSCRIBE | 0x02);
    frame.writeInt(id);
    frame.writeString(topic);
    frame.writeChar(static_cast<char>(qos));
    network->sendFrame(frame);
    return id;
}

quint16 ClientPrivate::sendUnsubscribe(const QString& topic)
{
    const quint16 id = nextId();
    Frame frame(UNSUBSCRIBE | 0x02);
    frame.writeInt(id);
    frame.writeString(topic);
    network->sendFrame(frame);
    return id;
}

void ClientPrivate::sendPing()
{
    network->sendFrame(Frame(PINGREQ));
}

void ClientPrivate::sendDisconnect()
{
    network->sendFrame(Frame(DISCONNECT));
}

Client::Client(const QString& host, quint32 port, QObject* parent)
    : QObject(nullptr), d(std::make_unique<ClientPrivate>(this))
{
    // Runs once `d` is set, since init creates children of this object and connects them to its
    // slots.
    d->init(host, port, parent);
}

Client::~Client() = default;

QString Client::host() const
{
    return d->host;
}
void Client::setHost(const QString& host)
{
    d->host = host;
}
quint32 Client::port() const
{
    return d->port;
}
void Client::setPort(quint32 port)
{
    d->port = port;
}
QString Client::clientId() const
{
    return d->clientId;
}
void Client::setClientId(const QString& id)
{
    d->clientId = id;
}
QString Client::username() const
{
    return d->username;
}
void Client::setUsername(const QString& name)
{
    d->username = name;
}
QString Client::password() const
{
    return d->password;
}
void Client::setPassword(const QString& password)
{
    d->password = password;
}
int Client::keepalive() const
{
    return d->keepalive;
}
// Only stored: the CONNECT packet and the ping interval both take it up at the next connection.
void Client::setKeepAlive(int seconds)
{
    d->keepalive = seconds;
}
bool Client::cleansess() const
{
    return d->cleansess;
}
void Client::setCleansess(bool on)
{
    d->cleansess = on;
}
bool Client::autoReconnect() const
{
    return d->network->autoReconnect();
}
void Client::setAutoReconnect(bool on)
{
    d->network->setAutoReconnect(on);
}
void Client::setAutoReconnectInterval(int ms)
{
    d->network->setAutoReconnectInterval(ms);
}
Will* Client::will() const
{
    return d->will;
}

// Takes no ownership: the caller keeps the will alive until CONNECT has been written and deletes
// it afterwards.
void Client::setWill(Will* will)
{
    if (d->will != will)
        d->will = will;
}

void Client::setSrcIPaddress(const QString& srcIpAddress, const QString& srcInterfaceName)
{
    d->srcIpAddress = srcIpAddress;
    d->srcInterfaceName = srcInterfaceName;
}

QString Client::SrcIpaddress() const
{
    return d->srcIpAddress;
}

bool Client::isConnected() const
{
    return d->network->isConnected();
}

void Client::Connect()
{
    d->network->connectTo(d->host, d->port, d->srcIpAddress, d->srcInterfaceName);
}

// The published signal means that the packet was handed to the network object, not that the broker
// has it; for QoS 1 and 2 that is told by pubacked.
quint16 Client::publish(Message& message)
{
    const quint16 id = d->sendPublish(message);
    emit published(message);
    return id;
}

void Client::puback(quint8 type, quint16 msgid)
{
    d->sendPuback(type, msgid);
    emit pubacked(type, msgid);
}

quint16 Client::subscribe(const QString& topic, quint8 qos)
{
    const quint16 id = d->sendSubscribe(topic, qos);
    emit subscribed(topic);
    return id;
}

void Client::unsubscribe(const QString& topic)
{
    d->sendUnsubscribe(topic);
    emit unsubscribed(topic);
}

void Client::ping()
{
    d->sendPing();
}

// The DISCONNECT packet has to go before the socket closes: it makes the broker discard the will,
// which it would otherwise publish.
void Client::Disconnect()
{
    d->sendDisconnect();
    d->network->Disconnect();
}

// CONNECT must be the first packet on the link, so it is sent before connected() lets receivers
// subscribe or publish. The broker has not answered yet at that point; its verdict comes later as
// connacked. The ping interval is the keep-alive in milliseconds, so 300 seconds give 300000
// before scaling.
void Client::onConnected()
{
    d->sendConnect();
    d->timer->start(Clock::scaled(1000 * d->keepalive));
    emit connected();
}

void Client::onDisconnected()
{
    d->timer->stop();
    emit disconnected();
}

void Client::onReceived(Frame& frame)
{
    const quint8 header = frame.header();
    const quint8 type = header & 0xF0;
    switch (type) {
    case CONNACK:
        // The first CONNACK byte holds no result; the return code is the second.
        frame.readChar();
        handleConnack(frame.readChar());
        break;
    // The reads must follow the wire order, topic, then id, because what they leave in the frame
    // is the payload. A header of 0x3B yields QoS 1, retain and dup set; with QoS 0 there is no id
    // to read, and reading one would eat two payload bytes.
    case PUBLISH: {
        const QString topic = frame.readString();
        const quint8 qos = (header >> 1) & 0x03;
        const quint16 id = qos != 0 ? static_cast<quint16>(frame.readInt()) : 0;
        Message message(id, topic, frame.data(), qos, header & 0x01, (header >> 3) & 0x01);
        handlePublish(message);
        break;
    }
    case PUBACK:
    case PUBREC:
    case PUBREL:
    case PUBCOMP:
        handlePuback(type, static_cast<quint16>(frame.readInt()));
        break;
    case SUBACK: {
        const quint16 id = static_cast<quint16>(frame.readInt());
        // One granted QoS is enough, as each SUBSCRIBE sent here names a single topic.
        emit subacked(id, frame.readChar());
        break;
    }
    case UNSUBACK:
        emit unsubacked(static_cast<quint16>(frame.readInt()));
        break;
    case PINGRESP:
        emit pong();
        break;
    default:
        break;
    }
}

// Acknowledges first and emits afterwards, so the answer to the broker does not wait for the
// receivers. QoS 0 gets no answer.
void Client::handlePublish(Message& message)
{
    if (message.qos() == 1)
        d->sendPuback(PUBACK, message.id());
    else if (message.qos() == 2)
        d->sendPuback(PUBREC, message.id());
    emit received(message);
}

void Client::handleConnack(quint8 ack)
{
    emit connacked(ack);
}

// Moves a QoS 2 exchange on: PUBREC is answered with PUBREL, sent as 0x62 because MQTT requires
// that flag bit, and PUBREL with PUBCOMP. The signal goes out for all four types, so a receiver
// must look at the type to know whether an exchange is over.
void Client::handlePuback(quint8 type, quint16 msgid)
{
    if (type == PUBREC)
        d->sendPuback(PUBREL | 0x02, msgid);
    else if (type == PUBREL)
        d->sendPuback(PUBCOMP, msgid);
    emit pubacked(type, msgid);
}

} // namespace QMQTT
