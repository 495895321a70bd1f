#pragma once

#include "links/lanenvelope.h"
#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QNetworkAddressEntry>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <functional>

class QTcpSocket;
class QTimer;
class QUdpSocket;

// The earlier client of the LAN hub software, kept for hubs of that
// generation; start-up does not create it (the active link is the LAN
// manager's TCP client). It learns the hub's address from an announcement
// or the settings, adds a host route towards a hub outside the local subnet,
// logs in, exchanges heartbeats, sends results and QC groups as HL7 text in
// LAN envelopes, answers the hub's date-range requests, and carries the
// binary frames and commands of the earlier protocol.
class CLS_InhubMange : public QThread
{
    Q_OBJECT

public:
    struct Config
    {
        QHostAddress bindAddress = QHostAddress::AnyIPv4;
        quint16 discoveryPort = 49101;
        // The IPv4 entry of a named interface (a null IP when it has none).
        std::function<QNetworkAddressEntry(const QString&)> interfaceAddress;
    };

    explicit CLS_InhubMange(const Config& config);
    ~CLS_InhubMange() override;

    static CLS_InhubMange* Instance();
    static void resetInstanceForTest();

    void SendBiochemicalAndQCDataByDate(QDate from, QDate to, bool all);
    static quint16 calculateCRC(const QByteArray& data);
    // The default of Config::interfaceAddress: the host's own interface.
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

private:
    friend class TestInhubMange;

    void startTcpConnect();
    bool isSameSubnet(const QString& iface, const QString& ip) const;
    void addHostRoute();
    void listen();
    void connectSocket();
    void SendPack(const QByteArray& frame);
    void SendMessage(const QByteArray& payload);
    void sendPayload(const QVariantMap& payload);
    void ProtocolAnalyze(const QByteArray& msg);
    void ProtocolAnalyzeTcp(const QByteArray& msg);
    void commandLinkSettings(const QByteArray& b);
    void commandLoginAck(const QByteArray& b);
    void commandLoginSync(const QByteArray& b);
    void AnalysisData(const QByteArray& msg);
    void ProtocolAnalyzeHeartbeat(const QVariant& data);
    void ProtocolAnalyzeSync(const QVariant& data);
    void ProtocolAnalyzeResult(const QVariant& data);
    void syncAcknowledged(bool positive);
    void SendSingleData(const AnalyzeResult& result, bool fromQueue);
    // Sends the head of the sync queues; false when both are empty.
    bool sendSyncHead();
    void fillSyncQueues(const QDate& from, const QDate& to, bool all);
    void completeSync();
    void clearBuffers();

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
    LanEnvelope::StreamCutter m_textStream;
    bool m_connected = false;
    int m_retryCount = 0;
    bool m_loginTransfer = false;
    QVector<AnalyzeResult> m_loginQueue;
    QTimer* m_timerSendHeartbeat;
    QTimer* m_timerCheckHeartbeat;
    QElapsedTimer m_lastHeartbeat;
    QVector<AnalyzeResult> m_syncResults;
    QMap<int, QVector<QualityControlResult>> m_syncQcGroups;
    bool m_syncTransfer = false;
    QMutex m_queueMutex;
};
