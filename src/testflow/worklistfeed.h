#pragma once

#include <QObject>

// Tells when the worklist changed on any link that delivers one: the serial
// PC cable, Bluetooth and the LIS link, as the link manager hears them. The
// links deliver on their own threads; changed() then comes queued to this
// object's thread.
class WorklistFeed : public QObject
{
    Q_OBJECT

public:
    explicit WorklistFeed(QObject* parent = nullptr);

signals:
    void changed();
};
