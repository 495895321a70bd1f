#pragma once

#include <QObject>

class AnalyzeResult;

// The request for a replacement disc after a failed disc check: the test's
// record goes to the service over MQTT, and the service's acknowledgement
// comes back as acknowledged(). The acknowledgement arrives on the MQTT
// connection's thread and is passed on queued to this object's thread.
class ReplacementRequest : public QObject
{
    Q_OBJECT

public:
    explicit ReplacementRequest(QObject* parent = nullptr);

    // Publishes the compensation command with `record`'s compensation payload.
    void send(const AnalyzeResult& record);

signals:
    void acknowledged();
};
