#pragma once

#include "mainboardfixture.h"

#include "instrument/cls_readspithread.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/spidatathread.h"
#include "instrument/xenonflashctl.h"
#include "sim/simdisc.h"
#include "sim/simfpga.h"

#include <QList>
#include <QtGlobal>

#include <initializer_list>

// Brings the FPGA-side singletons down, users before the link.
inline void resetFpgaLink()
{
    CLS_ReadSpiThread::resetInstanceForTest();
    McuCtl::resetInstanceForTest();
    CollectCtl::resetInstanceForTest();
    XenonFlashCtl::resetInstanceForTest();
    SPIdataThread::resetInstanceForTest();
}

// A fresh root with the simulated main board and the simulated FPGA (no
// noise) with an empty drawer; the program's links open on first use.
struct FpgaBench
{
    FpgaBench()
    {
        fpga.setNoise(0, 0);
        started = fpga.start();
    }
    ~FpgaBench()
    {
        resetFpgaLink();
        fpga.stop();
    }

    // The words the FPGA received since the last clear, as bytes.
    QList<quint32> written() const { return fpga.writtenWords(); }

    MainBoardBench main;
    SimDisc disc;
    SimFpga fpga{&disc};
    bool started = false;
};

// A register word written out byte by byte, apart from the code under test.
inline quint32 spiWord(int b0, int b1, int b2, int b3)
{
    return static_cast<quint32>(b0) << 24 | static_cast<quint32>(b1) << 16 |
           static_cast<quint32>(b2) << 8 | static_cast<quint32>(b3);
}

inline QList<quint32> spiWords(std::initializer_list<std::initializer_list<int>> words)
{
    QList<quint32> out;
    for (const auto& w : words) {
        const int* b = w.begin();
        out.append(spiWord(b[0], b[1], b[2], b[3]));
    }
    return out;
}
