#pragma once

#include "../instrument/fpgafixture.h"

#include "instrument/cls_readspithread.h"
#include "sim/simdisc.h"
#include "sim/simfpga.h"
#include "sim/simmainboard.h"
#include "sim/simulator.h"

// Brings every instrument singleton a run uses down, users before links.
inline void resetRunLinks()
{
    resetFpgaLink();
    resetMainBoardLink();
}

// A fresh root with the whole simulated instrument (main board, FPGA
// without noise, disc model); the program's links open on first use.
struct RunBench
{
    RunBench()
    {
        started = simulator.start();
        simulator.fpga()->setNoise(0, 0);
    }
    ~RunBench()
    {
        resetRunLinks();
        simulator.stop();
    }

    SimMainBoard& board() const { return *simulator.mainBoard(); }
    SimFpga& fpga() const { return *simulator.fpga(); }
    SimDisc& disc() const { return *simulator.disc(); }

    TestRoot root;
    Simulator simulator{root.path()};
    bool started = false;
};
