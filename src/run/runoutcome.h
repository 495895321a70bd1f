#pragma once

#include <QString>

// How one disc run went, as its report needs it: the run hands it over
// with its results once it has ended.
struct RunOutcome
{
    // The run screen found the run failed (step 9 before any cancel).
    bool failed = false;
    // The operator, a remote client or a phase's time limit cancelled it.
    bool cancelled = false;
    // The after-test check found the mixing absorbance in its warning band.
    bool mixWarning = false;
    // The after-test check's pH class of the sample (1 or 2; 0 none).
    int phClass = 0;
    // The temperature alarm's state (0 none).
    int tempState = 0;
    // "KEYWORD:error text" of the mixing command that failed; empty if none.
    QString mixError;
};
