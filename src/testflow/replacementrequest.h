#pragma once

#include <QObject>

class AnalyzeResult;
class ProjectThread;
struct TestSession;

// The request for a replacement disc after a failed disc check: the test's
// record goes to the service over MQTT, and the service's acknowledgement
// comes back as acknowledged(). The acknowledgement arrives on the MQTT
// connection's thread and is passed on queued to this object's thread.
class ReplacementRequest : public QObject
{
    Q_OBJECT

public:
    explicit ReplacementRequest(QObject* parent = nullptr);

    // Completes the session's record with what the service judges the
    // request by: the disc's panel, lot and index, the run's fault bits and
    // quality summary, the sample type and the device's versions.
    static void complete(TestSession& session, int panelId, const ProjectThread& run);

    // Publishes the compensation command with `record`'s compensation payload.
    void send(const AnalyzeResult& record);

signals:
    void acknowledged();
};
