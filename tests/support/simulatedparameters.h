#pragma once

#include "config/cfgsettingini.h"

// The photometer parameters that bring the simulated lamp to about 13000
// counts through an open path, with the simulated dark levels.
inline McuCfg simulatedParameters()
{
    McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    cfg.wl340 = 40;
    cfg.wl405 = 30;
    cfg.wl450 = 25;
    cfg.wl505 = 22;
    cfg.wl546 = 20;
    cfg.wl600 = 22;
    cfg.wl630 = 24;
    cfg.wl700 = 28;
    cfg.wl800 = 35;
    cfg.wl1id.clear();
    cfg.wl2id.clear();
    for (int wl = 0; wl < 9; ++wl) {
        cfg.wl1id << static_cast<quint8>(60 + 3 * wl);
        cfg.wl2id << static_cast<quint8>(70 + 2 * wl);
    }
    return cfg;
}
