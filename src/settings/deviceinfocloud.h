#pragma once

#include "cloud/cloudqueue.h"
#include "update/updatetype.h"

#include <QObject>
#include <QString>

// The device-information screen's side of the cloud link: the update
// check, the log upload and the hand-over of the stored records, one at a
// time, each answered by the server's acknowledgement.
class DeviceInfoCloud : public QObject
{
    Q_OBJECT

public:
    explicit DeviceInfoCloud(QObject* parent = nullptr);

    // The cloud client exists and is connected.
    bool connected() const;
    // The password the device logs in to the cloud with, as the page shows it.
    static QString loginPassword();
    // Sends the archive at `path`; logSent follows the server's answer.
    void sendLog(const QString& path);
    // No logSent after this (the upload was given up or answered).
    void forgetLog();
    // Sends the queue's next record with something to send; None when the
    // queue holds no more.
    CloudQueue::Sender uploadNext(CloudQueue& queue);

signals:
    // Asks the cloud, on its own thread, whether `kind` has a newer version.
    void checkUpdate(updateType kind);
    void updateFound(updateType kind);
    void alreadyLatest();
    void logSent(QString name);
    void recordAcknowledged();
};
