#pragma once

#include <QObject>

// The LAN manager (hub discovery and the HTTP control server). For now only
// what start-up asks of it: the object and the start of the discovery,
// which looks for no hub yet.
class VX_LanManageModule : public QObject
{
    Q_OBJECT

public:
    static VX_LanManageModule* Instance();

public slots:
    void slots_onStartGetUdpInfo();

private:
    VX_LanManageModule() = default;
};
