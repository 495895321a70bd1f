#pragma once

struct RunState;

// The HDL-C collection of a panel measured in two phases: ten further
// cycles of the HDL-C test's measuring and control hole into its result
// record, which then yields the HDL-C result.
class HdlcPhase
{
public:
    static constexpr int kCycles = 10;
    static constexpr int kPeriodMs = 4000;
    static constexpr int kLimitSeconds = 100;

    explicit HdlcPhase(RunState& run);
    // True with step 10 after ten cycles; false after a stop, the time limit
    // or a collection that fell short (then with step 9).
    bool HDL_C_test();

private:
    void stopAtTimeLimit();
    bool finish();

    RunState& m_run;
};
