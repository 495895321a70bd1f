#pragma once

#include "factory/httpcommand.h"

// "SetDebug", "GetDebugStatus", "SetDateTime", "SetCalibration",
// "Reference" and "GetRestoreTime": the settings a PC reads and writes.
class HttpSettingsHandler
{
public:
    void registerIn(HttpCommandTable& table);

private:
    void handleSetDebug(const HttpRequest& request, QReturn& reply);
    void handleGetDebugStatus(const HttpRequest& request, QReturn& reply);
    void handleSetDateTime(const HttpRequest& request, QReturn& reply);
    void handleSetCalibration(const HttpRequest& request, QReturn& reply);
    void handleReference(const HttpRequest& request, QReturn& reply);
    void handleGetRestoreTime(const HttpRequest& request, QReturn& reply);
};
