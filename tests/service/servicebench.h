#pragma once

#include "../run/runbench.h"
#include "simulatedparameters.h"

#include "selfcheck/miqc.h"

// The simulated instrument for the service runs: a disc in the drawer and
// the photometer parameters of the simulated lamp loaded, as the start-up
// self-check leaves them.
struct ServiceBench : RunBench
{
    ServiceBench()
    {
        disc().setInserted(true);
        McuCfg cfg = simulatedParameters();
        CfgSettingIni::Instance()->setMcucfg(cfg);
        MiQC::McuInit();
    }
};
