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
    void handleGetTimeStamp(const HttpRequest& request, QReturn& reply);
    void handleGetMachineInfo(const HttpRequest& request, QReturn& reply);
    void handleControlDrawer(const HttpRequest& request, QReturn& reply);
    void handleGetDrawerStatus(const HttpRequest& request, QReturn& reply);
    void handleSendQRCode(const HttpRequest& request, QReturn& reply);
    void handleGetDiscStatus(const HttpRequest& request, QReturn& reply);
    void handleSendResetAngle(const HttpRequest& request, QReturn& reply);
    void handleControlSoftware(const HttpRequest& request, QReturn& reply);
    void handleSetDeviceParam(const HttpRequest& request, QReturn& reply);

    // Turns the rotor to look for a disc; true when one is there.
    static bool CheckPanel();
    static void slots_StopSoftware();
    static void slots_RebootSystem();
};
