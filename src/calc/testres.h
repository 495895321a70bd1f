#pragma once

#include "common/shared.h"

#include <QString>

// The per-test results of a run. (Only the run's data folder so far.)
class TestRes
{
public:
    // The folder of the current run's temporary data, "./TmpData/" followed
    // by the panel and the test's date and time; empty until a test starts.
    // The test flow sets it while the recorder threads read it.
    static Shared<QString> sTmpDataPath;
};
