#pragma once

#include "app/hostroot.h"
#include "config/cfgsettingini.h"

// The photometer parameters that bring the simulated lamp to about 13000
// counts through an open path, with the simulated dark levels.
inline McuCfg simulatedParameters()
{
    return HostRoot::simulatedPhotometer(CfgSettingIni::Instance()->getMcucfg());
}
