#pragma once

#include <QString>

// Process-wide state that screens, run threads and links leave for each
// other.
class GlobalVariable
{
public:
    GlobalVariable() = delete;

    // Calibration
    static bool gs_LastCalibrateResult;
    static QString gs_LastCalibrateTime;

    // Puts every member back to its start value (tests start from a clean process state).
    static void resetInstanceForTest();
};
