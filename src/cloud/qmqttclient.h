#pragma once

#include "cloud/qmqttframe.h"
#include "cloud/qmqttmessage.h"
#include "cloud/qmqttwill.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTimer;

namespace QMQTT {

class Client;
class Network;

// The session state and the packet writers of a client.
class ClientPrivate
{
public:
    explicit ClientPrivate(Client* client);

    void init(const QString& host, quint32 port, QObject* parent);
    void sendConnect();
    quint16 sendPublish(Message& message);
    void sendPuback(quint8 type, quint16 msgid);
    quint16 sendSubscribe(const QString& topic, quint8 qos);
    quint16 sendUnsubscribe(const QString& topic);
    void sendPing();
    void sendDisconnect();
    // The next message id; 0 is never handed out (a broker drops a client
    // that uses it), so the counter goes from 65535 to 1.
    quint16 nextId();

    QString host = QStringLiteral("localhost");
    quint32 port = 1883;
    quint16 gmid = 1;
    QString clientId;
    QString username;
    QString password;
    bool cleansess = true;
    int keepalive = 300;
    QPointer<Will> will;
    QPointer<Network> network;
    QPointer<QTimer> timer;
    Client* const q;
    QString srcIpAddress;
    QString srcInterfaceName;
};

// An MQTT 3.1 client ("MQIsdp", level 3). Every operation runs on the
// thread that owns the client; results come back as signals. It never
// retransmits, holds no session and never reconnects by itself.
class Client : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 port READ port WRITE setPort)
    Q_PROPERTY(QString host READ host WRITE setHost)
    Q_PROPERTY(QString clientId READ clientId WRITE setClientId)
    Q_PROPERTY(QString username READ username WRITE setUsername)
    Q_PROPERTY(QString password READ password WRITE setPassword)
    Q_PROPERTY(int keepalive READ keepalive WRITE setKeepAlive)
    Q_PROPERTY(bool autoReconnect READ autoReconnect WRITE setAutoReconnect)

public:
    Client(const QString& host = QStringLiteral("localhost"), quint32 port = 1883,
           QObject* parent = nullptr);
    ~Client() override;

    QString host() const;
    void setHost(const QString& host);
    quint32 port() const;
    void setPort(quint32 port);
    QString clientId() const;
    void setClientId(const QString& id);
    QString username() const;
    void setUsername(const QString& name);
    QString password() const;
    void setPassword(const QString& password);
    int keepalive() const;
    void setKeepAlive(int seconds);
    bool cleansess() const;
    void setCleansess(bool on);
    bool autoReconnect() const;
    void setAutoReconnect(bool on);
    void setAutoReconnectInterval(int ms);
    Will* will() const;
    void setWill(Will* will);
    void setSrcIPaddress(const QString& srcIpAddress, const QString& srcInterfaceName);
    QString SrcIpaddress() const;

    bool isConnected() const;

public slots:
    // Blocks until the connection is up or the connect limit has passed.
    void Connect();
    quint16 publish(QMQTT::Message& message);
    void puback(quint8 type, quint16 msgid);
    quint16 subscribe(const QString& topic, quint8 qos);
    void unsubscribe(const QString& topic);
    void ping();
    void Disconnect();

signals:
    void connected();
    void error(QAbstractSocket::SocketError err);
    void connacked(quint8 ack);
    void published(QMQTT::Message message);
    void pubacked(quint8 type, quint16 msgid);
    void received(QMQTT::Message message);
    void subscribed(QString topic);
    void subacked(quint16 mid, quint8 qos);
    void unsubscribed(QString topic);
    void unsubacked(quint16 mid);
    void pong();
    void disconnected();
    void Signals_MQTT_connectFailed();

private slots:
    void onConnected();
    void onDisconnected();
    void onReceived(QMQTT::Frame& frame);
    void handlePublish(QMQTT::Message& message);
    void handleConnack(quint8 ack);
    void handlePuback(quint8 type, quint16 msgid);

private:
    friend class ClientPrivate;
    std::unique_ptr<ClientPrivate> d;
};

} // namespace QMQTT
