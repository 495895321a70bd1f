#pragma once

#include "links/lanenvelope.h"
#include "links/linkinterface.h"
#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QNetworkAddressEntry>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <functional>

class QTcpSocket;
class QTimer;
class QUdpSocket;

// The earlier client of the LAN hub software, kept for hubs of that
// generation; start-up does not create it (the active link is the LAN
// manager's TCP client). It speaks the active client's text messages with
// these differences: an announcement datagram only gives the hub's address
// and is not answered; a hub outside the local subnet gets a host route
// through the gateway; the first connect waits for the link; live results
// go out at once, each on its own, with no transfer state; and a sync
// transfer outlives a lost link and a new sync request starts it over.
//
// The binary frames and commands of the earlier protocol are there to be
// called (unpack() on what m_binaryBuffer holds, ProtocolAnalyzeTcp() on
// one command); the hub's stream reaches only the text messages, and a
// binary frame on it is a message that fails to open.
//
// It lives on a thread of its own; the operations its users call hop to
// that thread when called from another one. As a link, what it is given to
// send is a whole envelope (it gets the frame end), and what it hears is
// each message cut from the stream.
class CLS_InhubMange : public LinkInterface
{
    Q_OBJECT

public:
    struct Config
    {
        QHostAddress bindAddress = QHostAddress::AnyIPv4;
        quint16 discoveryPort = 49101;
        // The IPv4 address entry of a named interface (a null address when
        // it has none); by default the interface's own.
        std::function<QNetworkAddressEntry(const QString&)> interfaceAddress;
    };

    CLS_InhubMange();
    explicit CLS_InhubMange(const Config& config);
    ~CLS_InhubMange() override;

    static CLS_InhubMange* Instance();
    static void resetInstanceForTest();

    // The link's shape: open starts as StartConnect() does, close as
    // DisconnectToInHub(); open is false when no connect type is stored.
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_linkUp; }

    void SendBiochemicalAndQCDataByDate(QDate from, QDate to, bool all);

    // What the hub's TCP stream brought, as readyread() takes it.
    void receiveStream(const QByteArray& bytes);
    void startTcpConnect();
    bool isSameSubnet(const QString& iface, const QString& ip) const;
    static quint16 calculateCRC(const QByteArray& data);
    // One frame and the frame end; false when nothing was written.
    bool SendPack(const QByteArray& frame);
    void SendMessage(const QByteArray& payload);
    void unpack();
    void ProtocolAnalyze(const QByteArray& msg);
    void ProtocolAnalyzeTcp(const QByteArray& msg);
    void AnalysisData(const QByteArray& msg);
    void ProtocolAnalyzeHeartbeat(const QVariant& data);
    void ProtocolAnalyzeSync(const QVariant& data);
    void SendSingleData(const AnalyzeResult& result, bool fromQueue);
    void querysearchResult(QVector<AnalyzeResult>& out, QDate from, QDate to, bool all);
    void querysearchQCResult(QMap<int, QVector<QualityControlResult>>& out, QDate from, QDate to,
                             bool all);
    void InsertProjectENZHHash();

    // The Chinese panel name this client keeps for a panel number.
    QString panelName(int panel) const { return m_panelNames.value(panel); }
    bool syncTransfer() const { return m_syncTransfer; }
    bool loginTransfer() const { return m_loginTransfer; }
    // Bytes held of what the hub sent, in every receive buffer.
    qsizetype bufferedBytes() const;

    // The default of Config::interfaceAddress: the interface's address and
    // prefix length as the LIS link reads them.
    static QNetworkAddressEntry hostInterfaceAddress(const QString& iface);

signals:
    void Signal_GetNetInHub(QString ip, QString port);
    void DisconnectLis();
    void receiveright();
    void receiveerror();
    void sendAllData();
    void sendtimeout();

public slots:
    void processPendingDatagrams();
    void slotConnect();
    void slotdisConnect();
    void readyread();
    void UpdateState();
    void StartConnect();
    void Slot_OnConnectTypeChanged(int type);
    void ReconnectToHost();
    void LostKeepAlive();
    void SendResult(QVector<AnalyzeResult> vecQrc);
    void DisconnectToInHub();
    void NotReceiveConfirm();
    void SendQcResult(QVector<QualityControlResult> group);
    void SendHeartbeat();
    void CheckHeartbeat();

protected:
    void writeBytes(const QByteArray& bytes) override;

private:
    friend class TestInhubMange;

    void listen();
    void stopListening();
    void addHostRoute();
    void connectSocket();
    void readStoredHub();
    void sendPayload(const QVariantMap& payload);
    void takePackage(const QByteArray& package, int count, int number);
    void commandLinkSettings(const QByteArray& b);
    void commandLoginAck(const QByteArray& b);
    void commandLoginSync(const QByteArray& b);
    void ProtocolAnalyzeResult(const QVariant& data);
    void syncAcknowledged(bool positive);
    // Sends the head of the sync queues; false when both are empty.
    bool sendSyncHead();
    void startSync(const QDate& from, const QDate& to, bool all);
    void clearBuffers();
    void endLink();
    void triedInVain(const QString& why);
    void resetRetries();

    Config m_config;
    // Masks every byte of a binary package, both ways; read from the settings.
    quint8 m_frameMask;
    QUdpSocket* m_udpSocket;
    QTcpSocket* m_tcpSocket;
    int m_connectType = 0;
    QString m_hubIp;
    int m_hubPort = -1;
    QTimer* m_timerUpdateState;
    QTimer* m_timerReconnect;
    QTimer* m_timerKeepAlive;
    QTimer* m_timerSingleData;
    QByteArray m_packageData;
    // The number of the package last added to m_packageData (0: none).
    int m_lastPackage = 0;
    QByteArray m_binaryBuffer;
    LanEnvelope::StreamCutter m_textBuffer;
    bool m_connected = false;
    int m_retryCount = 0;
    bool m_loginTransfer = false;
    QVector<AnalyzeResult> m_loginQueue;
    QMap<QString, QString> m_chineseNames;
    QMap<QString, QString> m_bodyParts;
    QHash<int, QString> m_panelNames;
    QTimer* m_timerSendHeartbeat;
    QTimer* m_timerCheckHeartbeat;
    QDateTime m_lastHeartbeat;
    // The same moment on the scaled clock the heartbeat check compares with.
    QElapsedTimer m_sinceHeartbeat;
    QVector<AnalyzeResult> m_syncResults;
    QMap<int, QVector<QualityControlResult>> m_syncQcGroups;
    bool m_syncTransfer = false;
    QMutex m_queueMutex;
    // Read by isOpen() on any thread.
    std::atomic<bool> m_linkUp{false};
    // Failed connects since the last success or start, for the log line.
    int m_connectFailures = 0;
};
