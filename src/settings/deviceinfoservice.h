#pragma once

#include "platform/networkreplytimer.h"
#include "update/updatetype.h"

#include <QObject>
#include <QString>

#include <functional>

// What the two device-information pages (the analyzer's and the immune
// module's) do behind their buttons: the upload of the configuration
// archive followed by every record the cloud has not received yet, one at a
// time, each answered by the cloud's acknowledgement; and the start of an
// update package's installation. The pages ask and show; the cloud side
// each page reaches (the service connection directly or its hand-over
// link) comes in as handlers.
class DeviceInfoService : public QObject
{
    Q_OBJECT

public:
    struct Cloud
    {
        // The network and the cloud connection are up.
        std::function<bool()> ready;
        // Sends the archive at the path; logSent follows the cloud's answer.
        std::function<void(const QString&)> sendLog;
        // No logSent after this.
        std::function<void()> forgetLog;
        // Reads the stored records anew.
        std::function<void()> loadRecords;
        // Sends the next record with something to send; false once none is left.
        std::function<bool()> sendNextRecord;
        // The record sent last was acknowledged.
        std::function<void()> dropSentRecord;
    };

    DeviceInfoService(Cloud cloud, int logWaitMs, int recordWaitMs, QObject* parent = nullptr);

    bool ready() const;
    // An upload's three steps, between which the page shows its wait and
    // lets the operator cancel: begin(), pack() (the archive by 7za),
    // send(). Nothing is sent after cancel().
    void begin();
    void pack();
    void send();
    void cancel();

    // The installer's package from `source` (a USB stick) staged in the
    // working folder under `fileName`, replacing an older copy.
    static void stagePackage(const QString& source, const QString& fileName);
    // Starts the installation of the staged package of a kind; the
    // installer's signals report the end.
    static void install(updateType kind);

public slots:
    // The cloud received the archive `name`.
    void logSent(const QString& name);
    // The cloud received the record sent last.
    void recordAcknowledged();

signals:
    // Every record is sent and acknowledged.
    void uploaded();
    // The archive was not acknowledged in time; it is deleted.
    void logFailed();
    // A record was not acknowledged in time; nothing more is sent.
    void recordTimedOut();

private:
    void sendNext();
    void removeArchive(const QString& name) const;

    Cloud m_cloud;
    NetworkReplyTimer m_logTimer;
    NetworkReplyTimer m_recordTimer;
    QString m_archive;
    bool m_cancelled = false;
};
