#pragma once

#include "config/cfgsettingini.h"

// A host-mode root made ready for a first start, so that the program runs
// against the simulator without a person setting anything up: English as
// the interface language, the photometer parameters and factory values of
// the simulated instrument, small generated FPGA images, the pinyin
// dictionary of the build and the panel scripts for the simulator. The
// photometer values are written while "./CfgSetting.ini" is missing, the
// rest while "./Setting.ini" is (a fresh root); device mode changes nothing.
namespace HostRoot {

void prepare();

// The simulated instrument's photometer parameters on top of `base`: DA
// values that bring the simulated lamp to about 13000 counts through an
// open path, and its dark levels.
McuCfg simulatedPhotometer(McuCfg base);
// Its factory values: the same DA values and the thresholds of its power
// rails (30000 and 20000) and of its IR LED (2490 at DA 60, empty drawer).
FacInf simulatedFactoryValues(FacInf base);

// The size of the generated FPGA images.
inline constexpr int kFpgaImageBytes = 4096;

} // namespace HostRoot
