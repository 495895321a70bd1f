#pragma once

#include "cloud/qmqttclient.h"
#include "common/legacydatastream.h"
#include "common/ownthread.h"
#include "common/shared.h"
#include "config/devicesettingini.h"
#include "links/linkinterface.h"
#include "store/analyzeresult.h"
#include "update/updatetype.h"

#include <QAbstractSocket>
#include <QByteArrayList>
#include <QDataStream>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QTimer;

// The instrument's connection to the maker's cloud service: one MQTT 3.1
// client on a thread of its own. It logs in with a client id made from the
// device id, listens on the topic of that id and publishes every message on
// "vextal_mqtt_server". Result uploads, remote files and commands and the
// update check all run over it.
//
// Calls from other threads: the upload operations, the log upload and
// Publish()/PublishPayload() may be called from any thread; the message
// leaves on the connection's thread, with a copy of the payload, in the
// order each caller made it. Everything else is reached through queued
// calls. As a link, its bytes are the payloads it publishes and hears on
// its own topic.
class QMqttInstance : public LinkInterface
{
    Q_OBJECT

public:
    // The points where the network managers plug in; unset, the action is
    // only logged.
    struct NetworkHandOver
    {
        // The receive watchdog on Wi-Fi: remove every configured network.
        std::function<void()> dropWifi;
        // The receive watchdog on the cellular link: hang up (it also
        // disconnects this connection).
        std::function<void()> hangUpCellular;
        // The cellular manager's current position record (time 0: none).
        std::function<Position()> cellularPosition;
    };
    static void setNetworkHandOver(const NetworkHandOver& handOver);

    static QMqttInstance* Instance();
    // Stops the connection's thread and forgets the object.
    static void resetInstanceForTest();
    // The broker port used by Init (1883 unless a test changes it).
    static void setBrokerPortForTest(quint32 port);
    // The heartbeat period and the receive watchdog from the next (re)start
    // of their timers, in real milliseconds; 0 for their own (kHeartbeatMs,
    // kWatchdogMs scaled). For a test whose connection must outlast a busy
    // host with a silent cloud; the reset returns them to their own.
    static void setKeepAliveForTest(int heartbeatMs, int watchdogMs);
    // Sees every payload as it leaves, on the connection's thread (tests
    // read the messages of a screen without a broker); null: none.
    static void setPublishTap(std::function<void(const QByteArray&)> tap);
    // The one-time code the latest connection sent the cloud; the device
    // information screens show it, the operator's key to this device on the
    // cloud's site. Empty before the first connection.
    static QString loginPassword();
    static void setLoginPassword(const QString& code);
    static void resetLoginPasswordForTest();

    static constexpr char kServerTopic[] = "vextal_mqtt_server";
    static constexpr char kDeviceTag[] = "CorviantaV4";
    static constexpr quint32 kBrokerPort = 1883;
    static constexpr int kKeepAliveSeconds = 1800;
    static constexpr int kHeartbeatMs = 120000;
    static constexpr int kWatchdogMs = 300000;
    static constexpr int kRetryMs = 5000;
    static constexpr int kMaxConnectAttempts = 3;

    QMQTT::Client* m_client = nullptr;
    // The template of every outgoing message: topic "vextal_mqtt_server",
    // QoS 0. Never changed; PublishPayload sends a copy with the payload.
    const QMQTT::Message* m_message;

    // The client id of the latest Init (any thread).
    QString clientId() const { return m_clientId.get(); }
    // True from the broker's acceptance until the connection drops (any thread).
    bool isLinkUp() const { return m_linkUp.load(); }

    void Publish(QMQTT::Message& message);
    void PublishPayload(const QByteArray& payload);
    void Subscribe(const QString& topic);
    void Unsubscribe(const QString& topic);
    static QString GetIPbyInterfacename(QString name);
    // The link's shape: open and close queue a connect or disconnect to
    // the connection's thread; open is false before Init.
    bool open() override;
    void close() override;
    bool isOpen() const override { return isLinkUp(); }

    // A message of the server: its command name, then the rest of the stream
    // to that command's handler. On the connection's thread; false when no
    // handler knows the name. What a handler answers leaves through
    // PublishPayload, so the publish tap sees it even without a broker.
    bool handleServerMessage(const QByteArray& payload);

    // A message of this device: the name, the client id, then the fields,
    // as a version-12 data stream.
    template <typename... Fields>
    QByteArray command(const QString& name, const Fields&... fields) const;

    // The messages of one record's upload, in the order they go: the
    // record's command and its run archive, when one is stored and can be
    // read whole. Built on the caller's thread.
    enum class RecordUpload
    {
        ChkResult,
        ChkErr,
        QcResult,
        ImmChkResult,
        ImmChkErr
    };
    QByteArrayList recordPayloads(RecordUpload upload, const AnalyzeResult& result) const;
    // Result uploads (any thread); a row is marked only by its acknowledgement.
    void upload(RecordUpload upload, const AnalyzeResult& result);
    void UploadChkResult(AnalyzeResult result);
    void UploadChkerrResult(AnalyzeResult result);
    void UploadQCResult(AnalyzeResult result);
    void UploadImmChkResult(AnalyzeResult result);
    void UploadImmChkerrResult(AnalyzeResult result);
    void CalibrationTimeUpload();
    void ImmCalibrationTimeUpload();
    // Sends a run archive (command name, file name, path, size, contents);
    // nothing when the file is missing or cannot be read whole.
    void publishArchive(const QString& command, const QString& path, const QString& name);
    // The archive's message; empty when it would not be sent.
    QByteArray archivePayload(const QString& command, const QString& path,
                              const QString& name) const;
    // Sends a log file; false (nothing sent) when it is not a readable file.
    bool Slots_MQTT_logSendToServer(QString path);

    // Remote files
    static void GetDiskDriverInfo(QString& out);
    static void GetPathFile(const QString& dir, QString& out);

    // Update check
    void CheckUpdate();
    bool IsNewDifferentUpdate(QString path);

public slots:
    void Slots_MQTT_Connect();
    void Slots_MQTT_Disconnect();
    void Autoconnect();
    void Init();
    void InitSrcIPAddress(QString strInterfaceName);
    void Slots_checkUpdate(updateType kind);

signals:
    void Signals_MQTT_Connected();
    void Signals_MQTT_error(QAbstractSocket::SocketError err);
    void Signals_MQTT_Received(QMQTT::Message message);
    void Signals_MQTT_wifiDisconnected();
    void Signals_MQTT_3gDisconnected();
    void Signals_MQTT_connectFailed();
    void Signals_MQTT_logSendCompleted(QString text);
    void Signals_MQTT_ResultSuccess();
    void Signals_MQTT_CompensateSuccess();
    void Signals_findNewVersion(QString path);
    void Signals_findNewVersion(updateType kind);
    void Signals_AlreadyLatest();

private slots:
    void Slots_MQTT_Connected();
    void Slots_MQTT_Connacked(quint8 ack);
    void Slots_MQTT_error(QAbstractSocket::SocketError err);
    void Slots_MQTT_Published(QMQTT::Message message);
    void Slots_MQTT_Pubacked(quint8 type, quint16 msgid);
    void Slots_MQTT_Received(QMQTT::Message message);
    void Slots_MQTT_subscribed(QString topic);
    void Slots_MQTT_subacked(quint16 msgid, quint8 qos);
    void Slots_MQTT_unsubscribed(QString topic);
    void Slots_MQTT_unsubacked(quint16 msgid);
    void Slots_MQTT_Pong();
    void Slots_MQTT_Disconnected();
    void sendxin();
    void Timer1out();

protected:
    void writeBytes(const QByteArray& bytes) override { PublishPayload(bytes); }

private:
    QMqttInstance();
    ~QMqttInstance() override;
    friend class OwnThread<QMqttInstance>;

    void wireClient();
    QString makeClientId() const;
    void restartTimers();
    void publishOnConnect();
    void publishPosition();
    static NetworkHandOver& handOver();

    // Uploads
    void sendPatientEdit();
    void sendMachineError();
    void sendImmMachineError();

    // Handlers of the server's messages, with the stream after the name.
    void ParseRootPath();
    void ParsePathFile(QDataStream& in);
    void ParseFileDownload(QDataStream& in);
    void ParseFileUpload(QDataStream& in);
    void ParseFileDelete(QDataStream& in);
    void ParseFileUploadSuccess(QDataStream& in);
    void ParsePing();
    void ParseTimeCalibration(QDataStream& in);
    void ParseRestoreToFac(QDataStream& in);
    void ParseAdjustTempGet();
    void ParseAdjustTempSet(QDataStream& in);
    void ParsePatientUpdate(QDataStream& in);
    void ParseMachineUpdate(QDataStream& in);
    void ParseImmMachineUpdate(QDataStream& in);
    void ParseChkResultUpdate(QDataStream& in);
    void ParseChkerrdataUpdate(QDataStream& in);
    void ParseImmChkResultUpdate(QDataStream& in);
    void ParseImmChkerrdataUpdate(QDataStream& in);
    void ParseQCdataUpdate(QDataStream& in);
    void ParseMachineVersions(QDataStream& in);
    bool dispatch(const QString& name, QDataStream& in);

    QList<QString> m_subscribedTopics;
    QTimer* m_heartbeatTimer;
    QTimer* m_watchdogTimer;
    // Failed attempts of the current request; a connection or the last
    // attempt's failure sets it back to 0.
    int m_connectFailCount = 0;
    int m_checkUpdateKind = 0;
    QMQTT::Will* m_will = nullptr;
    Shared<QString> m_clientId;
    std::atomic<bool> m_linkUp{false};
};

template <typename... Fields>
QByteArray QMqttInstance::command(const QString& name, const Fields&... fields) const
{
    QByteArray bytes;
    LegacyDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << name << clientId();
    if constexpr (sizeof...(fields) > 0)
        (stream << ... << fields);
    return bytes;
}
