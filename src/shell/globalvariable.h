#pragma once

#include "calc/calibrateinfo.h"
#include "common/shared.h"
#include "store/analyzeresult.h"
#include "store/dbrecords.h"
#include "store/panellotindex.h"
#include "store/patientget.h"
#include "store/patientinfo.h"

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <atomic>

// Process-wide state that screens, run threads and links leave for each
// other. Members that worker threads write while the GUI thread reads them
// are atomics or Shared<> values.
class GlobalVariable
{
public:
    enum Language
    {
        NoLanguage = 0,
        CH = 1,
        EN,
        FR,
        IT,
        SP,
        RU,
        DE,
        PO,
        TU,
        POR,
        VI,
        CZ,
        KO
    };

    GlobalVariable() = delete;

    // Start mode and diagnostics
    static int slanguage;
    static int gs_starupType; // 0 normal, 1 factory, 2 local server, 3 restricted
    static bool gs_fastboot;
    static bool gs_projecttest;
    static bool gs_nomix;
    static bool debug_skipmix;
    static bool debug_skipiqc;
    static int sOutputMsgType;
    static int gs_debugagingtype;
    static bool da_needclean;
    static QString gs_bootDavalue;

    // Calibration
    static bool gs_LastCalibrateResult;
    static QString gs_LastCalibrateTime;

    // Puts every member back to its start value (tests start from a clean process state).
    static void resetInstanceForTest();
};
