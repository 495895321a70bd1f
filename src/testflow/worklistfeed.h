#pragma once

#include <QObject>

// Tells when the worklist changed on any link that delivers one: the serial
// PC cable, Bluetooth and the LIS link. The links deliver on their own
// threads; changed() then comes queued to this object's thread. A link
// built without worklist replies is not heard.
class WorklistFeed : public QObject
{
    Q_OBJECT

public:
    explicit WorklistFeed(QObject* parent = nullptr);

signals:
    void changed();
};
