#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpSocket>
#include <QVariant>

#include <functional>

class QTcpServer;

// The transport of the HTTP control server: accepts the control PC's
// connections, cuts requests out of each connection's byte stream by the
// blank line after the headers and "Content-Length", parses each body as a
// JSON object and hands it on; writes "200 OK" replies with a JSON body.
//
// One peer address at a time: the first peer that connects is registered and
// other addresses are aborted until resetClientTp(). A peer must also come
// from loopback or from the subnet of the wired or Wi-Fi interface; one
// arriving over the cellular link or from a routed network is aborted like a
// second PC.
class HttpServerModule : public QObject
{
    Q_OBJECT

public:
    // The subnets a control PC may connect from: address and prefix length
    // of each local interface that counts (eth0, wlan0).
    using Subnets = std::function<QList<QPair<QHostAddress, int>>()>;

    // A connection whose headers grow beyond this without their blank line,
    // or whose "Content-Length" names more, is closed.
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
    static constexpr qint64 kMaxBodyBytes = 64LL * 1024 * 1024;

    explicit HttpServerModule(QObject* parent = nullptr);
    ~HttpServerModule() override;

    bool start(int port);
    // Where the server listens: every IPv4 address on the instrument, the
    // loopback address alone on a development machine.
    static QHostAddress listenAddress();
    bool stop();
    bool isListening() const;
    quint16 serverPort() const;
    bool resetClientTp();
    bool sendData(QTcpSocket* socket, const QByteArray& body);
    // The bytes of a "200 OK" reply carrying `body`.
    static QByteArray replyBytes(const QByteArray& body);

    QString registeredClient() const { return m_client; }
    void setSubnets(Subnets subnets) { m_subnets = std::move(subnets); }
    // The default: the subnets of eth0 and wlan0 as the interfaces report them.
    static QList<QPair<QHostAddress, int>> interfaceSubnets();
    // Loopback, or an IPv4 address inside one of `subnets`.
    static bool isLocalPeer(const QHostAddress& peer,
                            const QList<QPair<QHostAddress, int>>& subnets);

    enum class Cut
    {
        Incomplete,     // more bytes must come; the buffer is unchanged
        HeadersTooLong, // no blank line within kMaxHeaderBytes
        BodyTooLong,    // "Content-Length" names more than kMaxBodyBytes
        Request         // the request left the buffer, its body is in `body`
    };
    // Cuts the request at the front of `buffer` by the blank line after its
    // headers and its "Content-Length" (without one, the body is the rest of
    // the buffer). `length` is that header's value, -1 without the line or
    // before the blank line came.
    static Cut cutRequest(QByteArray& buffer, QByteArray* body, qint64* length);

signals:
    void signals_ReadyData(QTcpSocket* pSocket, QVariant jsonData);

private slots:
    void slots_onClientNewConnection();
    void slots_onClientReadyRead();

private:
    // Cuts and hands on every complete request at the front of `buffer`.
    void frame(QTcpSocket* socket, QByteArray& buffer);
    void dropConnection(QTcpSocket* socket, const QString& why);

    QTcpServer* m_server = nullptr;
    // Bytes received and not yet framed, per connection.
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QSet<QTcpSocket*> m_busy;
    QString m_client;
    Subnets m_subnets;
};
