#pragma once

#include "common/shared.h"
#include "links/lanenvelope.h"
#include "links/linkinterface.h"
#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>

class QTcpSocket;
class QTimer;

// The analyzer's TCP link to the LAN hub: identification, heartbeats both
// ways, and results and QC groups as HL7 text in LAN envelopes, one at a time,
// each acknowledged by the hub. The LAN manager's client lives on a thread
// of its own (the manager makes it); what another thread asks of it is
// queued there in the order asked, and its signals reach the screens
// queued. As a link, its bytes are whole LAN envelopes: what it sends gets
// the frame end, what it hears is each envelope cut from the stream.
class VX_TcpClientModule : public LinkInterface
{
    Q_OBJECT

public:
    enum TransferState
    {
        Idle = 0,
        Single = 1,
        AnalyzerBatch = 2,
        HubBatch = 3
    };

    explicit VX_TcpClientModule(QObject* parent = nullptr);
    ~VX_TcpClientModule() override;

    // Any thread: the hub the next connect goes to.
    bool setServerIpAndPort(QString ip, int port);
    // Safe from any thread.
    bool getClientIsConnect() const { return m_connected; }
    int transferState() const { return m_state; }

    // The link's shape: open and close queue a connect to the address set
    // last, or a drop of the line, to the client's thread; open is false
    // without a valid port.
    bool open() override;
    void close() override;
    bool isOpen() const override { return m_connected; }
    // Connected, and neither a transfer nor another record's answer waited for.
    bool readyToSend() const override { return m_connected && m_state == Idle; }

    // The hand-over points of the finished-test report and the output
    // dialogs; any thread, queued to the client's in the caller's order.
    void SendSingleData(AnalyzeResult result);
    // The immune result message of an immune record, acknowledged as one.
    void SendSingleImmData(AnalyzeResult result);
    void SendQcResult(QVector<QualityControlResult> values);
    void SendBiochemicalAndQCDataByDate(QDate from, QDate to, bool all);

    // The client's thread only.
    // A result or QC message built already for every link, acknowledged as
    // one; false when a transfer is under way or nothing was written.
    bool SendSingleHl7(const QByteArray& message);
    // Writes one envelope and the frame end; false when nothing was written.
    bool sendData(const QByteArray& envelope);
    bool SendBioData(AnalyzeResult result);
    bool SendQcData(QVector<QualityControlResult> values);

    void AnalysisData(const QByteArray& frame);
    void ProtocolAnalyzeHeartbeat(const QVariant& data);
    void ProtocolAnalyzeSync(const QVariant& data);
    void ProtocolAnalyzeResult(const QVariant& data);

signals:
    void Signal_SendIpAndPort(QString strIp, int iPort);
    void receiveright();
    void receiveerror();
    void sendAllData();
    void sendtimeout();

public slots:
    // Any thread: a connect to the hub set last, tried afresh.
    void slots_OnConnectServer();

private slots:
    void slots_OnConnect();
    void slots_OnDisConnect();
    void slots_OnReadyRead();
    void slots_OnSendHeartbeat();
    void slots_OnCheckHeartbeat();
    void slots_OnTimeOutReceiveData();

protected:
    void writeBytes(const QByteArray& bytes) override;
    void writeMessage(const QByteArray& envelope, Purpose purpose) override;

private:
    bool sendPayload(const QVariantMap& payload);
    // Sends the first pending result, else the first pending QC group.
    bool sendCurrent();
    bool startBatch(const QDate& from, const QDate& to, bool all, TransferState state);
    void finishBatch();

    struct Hub
    {
        QString ip;
        int port = -1;
    };

    QTcpSocket* m_socket = nullptr;
    // Set from any thread, read by open() on the caller's.
    Shared<Hub> m_hub;
    LanEnvelope::StreamCutter m_stream;
    QTimer* m_heartbeatTimer;
    QTimer* m_checkTimer;
    QTimer* m_ackTimer;
    QDateTime m_lastHeartbeat;
    QElapsedTimer m_sinceHeartbeat;
    int m_retryCount = 0;
    QVector<AnalyzeResult> m_results;
    QMap<int, QVector<QualityControlResult>> m_qcGroups;
    // Written on the client's thread, read from any.
    std::atomic<int> m_state{Idle};
    std::atomic<bool> m_connected{false};
};
