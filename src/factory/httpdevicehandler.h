#pragma once

#include "factory/httpcommand.h"

#include <QObject>

// The instrument and its software as a PC drives them: "GetTimeStamp",
// "GetMachineInfo", "ControlDrawer", "GetDrawerStatus", "SendQRCode",
// "GetDiscStatus", "SendResetAngle", "ControlSoftware" and
// "SetDeviceParam" with its single functions of the photometer and the
// centrifuge, run on the controllers while the PC waits for the reply.
class HttpDeviceHandler : public QObject
{
    Q_OBJECT

public:
    explicit HttpDeviceHandler(QObject* parent = nullptr);

    void registerIn(HttpCommandTable& table);

signals:
    // "ControlSoftware" "SETDEBUG": the debug screen is wanted.
    void showDebugRequested();

private:
    void timeStamp(const HttpRequest& request, QReturn& reply);
    void machineInfo(const HttpRequest& request, QReturn& reply);
    void controlDrawer(const HttpRequest& request, QReturn& reply);
    void drawerStatus(const HttpRequest& request, QReturn& reply);
    void sendQrCode(const HttpRequest& request, QReturn& reply);
    void discStatus(const HttpRequest& request, QReturn& reply);
    void resetAngle(const HttpRequest& request, QReturn& reply);
    void controlSoftware(const HttpRequest& request, QReturn& reply);
    void deviceParam(const HttpRequest& request, QReturn& reply);
};
