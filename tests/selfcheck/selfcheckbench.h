#pragma once

#include "../instrument/fpgafixture.h"

#include "app/hostroot.h"
#include "config/cfgsettingini.h"
#include "instrument/fpgaregisters.h"
#include "selfcheck/miqc.h"

// The simulated main board and FPGA with a fresh self-check state and the
// factory thresholds that match the simulated photometer: rails at 30000
// and 20000, the IR LED reading 2490 at DA 60 with an empty drawer.
struct SelfCheckBench : FpgaBench
{
    SelfCheckBench()
    {
        MiQC::resetStateForTest();
        FacInf inf = CfgSettingIni::Instance()->getFacInf();
        const FacInf simulated = HostRoot::simulatedFactoryValues(inf);
        inf.p12V_threshold = simulated.p12V_threshold;
        inf.n12V_threshold = simulated.n12V_threshold;
        inf.IR_threshold = simulated.IR_threshold;
        CfgSettingIni::Instance()->setFacInf(inf);
    }
    ~SelfCheckBench() { MiQC::resetStateForTest(); }

    // The stored photometer parameters with all nine wavelength DA values set.
    static void storeWavelengthDa(quint8 da)
    {
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        cfg.wl340 = cfg.wl405 = cfg.wl450 = cfg.wl505 = cfg.wl546 = cfg.wl600 = cfg.wl630 =
            cfg.wl700 = cfg.wl800 = da;
        CfgSettingIni::Instance()->setMcucfg(cfg);
    }

    // The channel-1 peak of one forced flash at a wavelength with the DA value in force.
    static unsigned short flashPeak(unsigned char wl)
    {
        XenonFlashCtl::Instance()->XENONFlash_Core(5, wl, wl, 1);
        XenonFlashCtl::Instance()->XENONFlash_Force();
        CollectCtl::Instance()->Read_count(1, 0);
        return CollectCtl::Instance()->ReadAD1Max_FPGA(0);
    }
};
