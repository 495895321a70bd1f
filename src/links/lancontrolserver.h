#pragma once

#include <QObject>

// The control server that the LAN manager offers a hub asking for the
// analyzer. The manager owns it but leaves it on the thread that made it and
// reaches it by queued calls: it only asks whether a PC holds the server and
// starts it on the port it announces. Start-up says which server that is.
class LanControlServer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isHaveConnect() const = 0;
    virtual bool setPort(int port) = 0;

public slots:
    virtual void slots_OnStartServer() = 0;
};
