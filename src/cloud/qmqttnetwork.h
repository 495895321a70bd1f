#pragma once

#include "cloud/qmqttframe.h"

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class MyTcpSocket;

namespace QMQTT {

// The client's TCP connection: connecting (optionally from an interface's
// address), sending packets and cutting the received stream into packets.
class Network : public QObject
{
    Q_OBJECT

public:
    explicit Network(QObject* parent = nullptr);

    // Blocks until the connection is up or the connect limit has passed
    // (then Signals_MQTT_connectFailed()). A failed bind connects unbound.
    void connectTo(const QString& host, quint32 port, const QString& srcIpAddress,
                   const QString& srcInterfaceName);
    // Dropped while not connected: QMqttInstance refuses a publish to its
    // caller before it gets here.
    void sendFrame(const Frame& frame);
    // Closes the connection and waits for it to close.
    void Disconnect();
    bool isConnected() const { return m_connected; }
    QAbstractSocket::SocketState state() const;

    bool autoReconnect() const { return m_autoReconnect; }
    void setAutoReconnect(bool on) { m_autoReconnect = on; }
    int autoReconnectInterval() const { return m_autoReconnectInterval; }
    void setAutoReconnectInterval(int ms) { m_autoReconnectInterval = ms; }

    // The connect limit before Signals_MQTT_connectFailed().
    static constexpr int kConnectTimeoutMs = 3000;
    static constexpr int kDisconnectTimeoutMs = 30000;

signals:
    void connected();
    void disconnected();
    void error(QAbstractSocket::SocketError err);
    void received(QMQTT::Frame& frame);
    void Signals_MQTT_connectFailed();

private slots:
    void sockConnected();
    void sockDisconnected();
    void sockReadReady();
    void errorMsg(QAbstractSocket::SocketError err);

private:
    void makeSocket();

    QString m_host;
    quint32 m_port = 0;
    MyTcpSocket* m_socket = nullptr;
    FrameReader m_reader;
    bool m_autoReconnect = false;
    int m_autoReconnectInterval = 5000;
    bool m_connected = false;
    bool m_connecting = false; // inside connectTo()
    bool m_cameUp = false;     // the socket connected during connectTo()'s wait
};

} // namespace QMQTT
