#pragma once

#include <QObject>
#include <QString>

#include <functional>

class AnalyzeResult;

// The hand-over point between the update screens and the service MQTT
// connection (QMqttInstance), which lives on a thread of its own. The
// connection installs its operations with setHandlers() once it exists and
// calls the two slots when the cloud service confirms something; the slots
// re-emit, so a screen connects here without knowing the connection.
// Without handlers the link counts as down and sends nothing.
class UpdateCloudLink : public QObject
{
    Q_OBJECT

public:
    // The five record lists of an upload, in the order they are sent.
    enum RecordKind
    {
        BioResult,
        BioError,
        QcValue,
        ImmResult,
        ImmError
    };

    struct Handlers
    {
        // QMQTT::Client::isConnected() of the service connection.
        std::function<bool()> isConnected;
        // QMqttInstance::Slots_MQTT_logSendToServer(path).
        std::function<void(const QString&)> sendFile;
        // QMqttInstance::UploadChkResult, UploadChkerrResult, UploadQCResult,
        // UploadImmChkResult or UploadImmChkerrResult by kind.
        std::function<void(RecordKind, const AnalyzeResult&)> uploadRecord;
    };

    static UpdateCloudLink* Instance();
    static void resetInstanceForTest();
    void setHandlers(const Handlers& handlers);

    bool isConnected() const;
    void sendFile(const QString& path);
    void uploadRecord(RecordKind kind, const AnalyzeResult& record);

public slots:
    // QMqttInstance::Signals_MQTT_logSendCompleted(QString) comes here.
    void logSendCompleted(const QString& name);
    // QMqttInstance::Signals_MQTT_ResultSuccess() comes here.
    void resultSuccess();

signals:
    void Signals_MQTT_logSendCompleted(QString name);
    void Signals_MQTT_ResultSuccess();

private:
    UpdateCloudLink() = default;

    Handlers m_handlers;
};
