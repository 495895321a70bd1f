#pragma once

#include "cloud/qmqttclient.h"
#include "common/shared.h"
#include "links/linkinterface.h"

#include <QAbstractSocket>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

template <typename T> class OwnThread;

// The engineering connection: an MQTT client to a broker on the
// technician's PC, on a thread of its own, whichever thread asks for it
// first (the factory screen, the measuring threads). Every entry point may
// be called from any thread and runs on the connection's, in the order
// called: replies leave one at a time and in the order they were sent; the
// set-up, the connect and the disconnect are waited for, as a caller always
// waited for the broker there; the rest is queued, the link's open and
// close too. Its signals reach the screens
// queued. As a link, its bytes are the payloads it publishes to the PC and
// hears from it.
class QMqttInstanceeth : public LinkInterface
{
    Q_OBJECT

public:
    static QMqttInstanceeth* Instance();
    static void resetInstanceForTest();
    // The broker port used by InitMqtt instead of the setting
    // "factory/brokerport" (0: the setting again).
    static void setBrokerPortForTest(quint32 port);

    // A reply as the engineering PC reads it: a version-12 data stream of
    // the record (byte array), the client id and any further strings.
    static QByteArray frameReply(const QByteArray& record, const QString& clientId,
                                 const QStringList& extra = {});

    static constexpr int kKeepAliveSeconds = 30;

    // Public for the tests: the client (the connection's thread's) and the
    // template of every reply (topic "vextal_mqtt_server", QoS 0).
    QMQTT::Client* m_client;
    const QMQTT::Message* m_message;

    // When connected, only disconnects; else sets host, id and will.
    // Returns once done.
    void InitMqtt(QString idPart, QString host);
    // Each returns once done (the connect once the broker has answered or
    // the connect limit has passed).
    void Connect();
    void Disconnect();
    void Publish(QMQTT::Message& message);
    // A copy of the reply template with this payload, published (any thread).
    void PublishPayload(const QByteArray& payload);
    // The one way a reply record leaves, from any thread: framed with the
    // client id and published under one lock, so that two replies never
    // share the outgoing message and leave in the order they were sent.
    void SendRecord(const QByteArray& record, const QStringList& extra = {});
    // Queued.
    void Subscribe(const QString& topic);
    void Unsubscribe(const QString& topic);
    // The client id of the latest InitMqtt (any thread).
    QString clientId() const { return m_clientId.get(); }

    // The link's shape: open and close queue a connect or disconnect to the
    // connection's thread; open is false before InitMqtt.
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_linkUp; }

signals:
    void Signals_MQTT_Connected();
    void Signals_MQTT_error(QAbstractSocket::SocketError err);
    void Signals_MQTT_Received(QMQTT::Message message);
    void Signals_MQTT_Disconnected();

private slots:
    void Slots_MQTT_Connacked(quint8 ack);
    void Slots_MQTT_Published(QMQTT::Message message);
    void Slots_MQTT_Pubacked(quint8 type, quint16 msgid);
    void Slots_MQTT_subscribed(QString topic);
    void Slots_MQTT_subacked(quint16 msgid, quint8 qos);
    void Slots_MQTT_unsubscribed(QString topic);
    void Slots_MQTT_unsubacked(quint16 msgid);
    void Slots_MQTT_Pong();

protected:
    void writeBytes(const QByteArray& bytes) override;

private:
    friend class OwnThread<QMqttInstanceeth>;
    QMqttInstanceeth();
    ~QMqttInstanceeth() override;

    // Runs `work` on the connection's thread: at once there, else queued,
    // and waited for when `wait` is set.
    template <typename F> void onOwnThread(F work, bool wait = false);
    void initOnOwnThread(const QString& idPart, const QString& host);

    QList<QString> m_subscribedTopics;
    QMQTT::Will* m_will = nullptr;
    Shared<QString> m_clientId;
    QMutex m_publishMutex;
    std::atomic<bool> m_linkUp{false};
};
