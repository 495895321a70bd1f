#include "cloud/qmqttinstanceeth.h"

#include "cloud/cmdnames.h"
#include "common/legacydatastream.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "config/serviceaccount.h"
#include "instrument/collectctl.h"
#include "platform/clock.h"
#include "store/analyzeresult.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Set by a test before the connection is made, read on its thread.
std::atomic<quint32> s_brokerPort{0};

} // namespace

// The factory screen and the measuring threads may ask first at the same
// moment; the connection is built once.
QMqttInstanceeth* QMqttInstanceeth::Instance()
{
    return OwnThread<QMqttInstanceeth>::get([] { return new QMqttInstanceeth; });
}

// The FPGA routine lets go of the connection first; the client and its
// socket are ended on their own thread, and what was queued after that
// finds no client.
void QMqttInstanceeth::resetInstanceForTest()
{
    CollectCtl::setEngineeringLink(CollectCtl::EngineeringLink());
    if (QMqttInstanceeth* eth = OwnThread<QMqttInstanceeth>::peek())
        QMetaObject::invokeMethod(
            eth,
            [eth] {
                delete eth->m_client;
                eth->m_client = nullptr;
                eth->m_linkUp = false;
            },
            Qt::BlockingQueuedConnection);
    OwnThread<QMqttInstanceeth>::destroy();
    s_brokerPort = 0;
}

template <typename F> void QMqttInstanceeth::onOwnThread(F work, bool wait)
{
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(this, std::move(work),
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void QMqttInstanceeth::setBrokerPortForTest(quint32 port)
{
    s_brokerPort = port;
}

QMqttInstanceeth::QMqttInstanceeth()
    : m_client(new QMQTT::Client(QStringLiteral("localhost"), 1883, this)),
      m_message(new QMQTT::Message(0, QStringLiteral("vextal_mqtt_server"), QByteArray(), 0, false,
                                   false))
{
    QMQTT::Client* c = m_client;
    connect(c, &QMQTT::Client::connected, this, &QMqttInstanceeth::Signals_MQTT_Connected);
    connect(c, &QMQTT::Client::error, this, &QMqttInstanceeth::Signals_MQTT_error);
    connect(c, &QMQTT::Client::received, this, &QMqttInstanceeth::Signals_MQTT_Received);
    connect(c, &QMQTT::Client::disconnected, this, &QMqttInstanceeth::Signals_MQTT_Disconnected);
    connect(c, &QMQTT::Client::connacked, this, &QMqttInstanceeth::Slots_MQTT_Connacked);
    connect(c, &QMQTT::Client::published, this, &QMqttInstanceeth::Slots_MQTT_Published);
    connect(c, &QMQTT::Client::pubacked, this, &QMqttInstanceeth::Slots_MQTT_Pubacked);
    connect(c, &QMQTT::Client::subscribed, this, &QMqttInstanceeth::Slots_MQTT_subscribed);
    connect(c, &QMQTT::Client::subacked, this, &QMqttInstanceeth::Slots_MQTT_subacked);
    connect(c, &QMQTT::Client::unsubscribed, this, &QMqttInstanceeth::Slots_MQTT_unsubscribed);
    connect(c, &QMQTT::Client::unsubacked, this, &QMqttInstanceeth::Slots_MQTT_unsubacked);
    connect(c, &QMQTT::Client::pong, this, &QMqttInstanceeth::Slots_MQTT_Pong);
    // A clean session forgets the subscriptions: the next connection subscribes again.
    connect(c, &QMQTT::Client::disconnected, this, [this] { m_subscribedTopics.clear(); });
    connect(c, &QMQTT::Client::connected, this, [this] {
        m_linkUp = true;
        emit connected();
    });
    connect(c, &QMQTT::Client::disconnected, this, [this] {
        m_linkUp = false;
        emit disconnected();
    });
    connect(c, &QMQTT::Client::received, this,
            [this](const QMQTT::Message& message) { emit received(message.payload()); });
    connect(c, &QMQTT::Client::error, this, [this](QAbstractSocket::SocketError err) {
        emit error(QStringLiteral("socket error %1").arg(int(err)));
    });
    // The FPGA counting routine reports a failed engineering measurement here.
    CollectCtl::setEngineeringLink(
        {[this] { return clientId(); },
         [this](const QByteArray& payload) { PublishPayload(payload); }});
}

QByteArray QMqttInstanceeth::frameReply(const QByteArray& record, const QString& clientId,
                                        const QStringList& extra)
{
    QByteArray payload;
    LegacyDataStream stream(&payload, QIODevice::WriteOnly);
    stream << record << clientId;
    for (const QString& text : extra)
        stream << text;
    return payload;
}

void QMqttInstanceeth::SendRecord(const QByteArray& record, const QStringList& extra)
{
    QMutexLocker lock(&m_publishMutex);
    QMQTT::Message message = *m_message;
    message.setPayload(frameReply(record, clientId(), extra));
    Publish(message);
}

QMqttInstanceeth::~QMqttInstanceeth()
{
    delete m_client;
    delete m_will;
    delete m_message;
}

void QMqttInstanceeth::InitMqtt(QString idPart, QString host)
{
    onOwnThread([this, idPart, host] { initOnOwnThread(idPart, host); }, true);
}

void QMqttInstanceeth::initOnOwnThread(const QString& idPart, const QString& host)
{
    if (!m_client)
        return;
    if (m_client->isConnected()) {
        m_client->Disconnect();
        return;
    }
    m_client->setHost(host);
    const quint32 port = s_brokerPort;
    m_client->setPort(port ? port
                           : quint32(DeviceSettingIni::Instance()->getEngineeringBrokerPort()));
    m_client->setKeepAlive(kKeepAliveSeconds);
    m_client->setCleansess(true);
    m_client->setAutoReconnect(true);
    const QString id =
        QStringLiteral("vextal_mqtt_%1_%2_").arg(QStringLiteral("CorviantaV4"), idPart) +
        QString::number(AnalyzeResult::GetTimestamp(Clock::now()));
    m_client->setClientId(id);
    m_clientId = id;
    m_client->setUsername(ServiceAccount::userName());
    m_client->setPassword(ServiceAccount::password());
    delete m_will;
    m_will = new QMQTT::Will(QStringLiteral("vextal_mqtt_server"), CMD_DISCONNECT + id, 0, false);
    m_client->setWill(m_will);
}

void QMqttInstanceeth::Connect()
{
    onOwnThread(
        [this] {
            if (m_client && !m_client->isConnected())
                m_client->Connect();
        },
        true);
}

// The link's open waits for nothing: the connect is queued.
bool QMqttInstanceeth::open()
{
    if (clientId().isEmpty())
        return false;
    QMetaObject::invokeMethod(
        this, [this] { Connect(); }, Qt::QueuedConnection);
    return true;
}

void QMqttInstanceeth::close()
{
    QMetaObject::invokeMethod(
        this, [this] { Disconnect(); }, Qt::QueuedConnection);
}

// On this thread, in the queue of the replies handed over from other
// threads, so it publishes at once: taking the publish lock here would
// wait for an own-thread sender that is letting this very call through.
void QMqttInstanceeth::writeBytes(const QByteArray& bytes)
{
    if (!m_linkUp || !m_client) {
        emit error(QStringLiteral("not connected to the engineering PC"));
        return;
    }
    QMQTT::Message message = *m_message;
    message.setPayload(bytes);
    m_client->publish(message);
}

// Waited for: the engineering link lets go of the disconnect signal before
// it closes, and takes it again for the next connect, which must not hear
// this close.
void QMqttInstanceeth::Disconnect()
{
    onOwnThread(
        [this] {
            if (m_client && m_client->isConnected())
                m_client->Disconnect();
        },
        true);
}

// A message from another thread is handed over to this one; a message of
// this thread first lets those handed over before it leave, so the PC
// sees every reply in the order it was sent (a measurement's last record
// before the answer to the stop that waited for it).
void QMqttInstanceeth::Publish(QMQTT::Message& message)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this,
            [this, copy = message]() mutable {
                if (m_client)
                    m_client->publish(copy);
            },
            Qt::QueuedConnection);
        return;
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (m_client)
        m_client->publish(message);
}

void QMqttInstanceeth::PublishPayload(const QByteArray& payload)
{
    QMutexLocker lock(&m_publishMutex);
    QMQTT::Message message = *m_message;
    message.setPayload(payload);
    Publish(message);
}

void QMqttInstanceeth::Subscribe(const QString& topic)
{
    onOwnThread([this, topic] {
        if (!m_client || m_subscribedTopics.contains(topic))
            return;
        m_client->subscribe(topic, 0);
        m_subscribedTopics.append(topic);
    });
}

void QMqttInstanceeth::Unsubscribe(const QString& topic)
{
    onOwnThread([this, topic] {
        if (!m_client || !m_subscribedTopics.contains(topic))
            return;
        m_client->unsubscribe(topic);
        m_subscribedTopics.removeOne(topic);
    });
}

void QMqttInstanceeth::Slots_MQTT_Connacked(quint8) {}
void QMqttInstanceeth::Slots_MQTT_Published(QMQTT::Message) {}
void QMqttInstanceeth::Slots_MQTT_Pubacked(quint8, quint16) {}
void QMqttInstanceeth::Slots_MQTT_subscribed(QString) {}
void QMqttInstanceeth::Slots_MQTT_subacked(quint16, quint8) {}
void QMqttInstanceeth::Slots_MQTT_unsubscribed(QString) {}
void QMqttInstanceeth::Slots_MQTT_unsubacked(quint16) {}
void QMqttInstanceeth::Slots_MQTT_Pong() {}
