#pragma once

#include "factory/httpcommand.h"

// "SetDebug", "GetDebugStatus", "SetDateTime", "SetCalibration",
// "Reference" and "GetRestoreTime": the settings a PC reads and writes.
class HttpSettingsHandler
{
public:
    void registerIn(HttpCommandTable& table);

private:
    void setDebug(const HttpRequest& request, QReturn& reply);
    void debugStatus(const HttpRequest& request, QReturn& reply);
    void setDateTime(const HttpRequest& request, QReturn& reply);
    void setCalibration(const HttpRequest& request, QReturn& reply);
    void reference(const HttpRequest& request, QReturn& reply);
    void restoreTime(const HttpRequest& request, QReturn& reply);
};
