#pragma once

class QElapsedTimer;
struct RunState;

// The measuring part of a disc run: paces the collection cycles, checks
// that each cycle's readings arrived, hands them to the absorbance
// collector, runs the disc checks after cycle 4 and after the last cycle,
// combines the special tests and ends the run (step 10, or 2 when an HDL-C
// phase follows).
class TestPhase
{
public:
    struct CyclePlan
    {
        int cycles;
        int periodMs;
        int limitSeconds;
    };
    static CyclePlan cyclePlan(int panelId);
    // The end-of-run beep when the sound setting asks for it.
    static void beep(int ms);

    explicit TestPhase(RunState& run);
    // False after a fault (step 9), a stop or the time limit (step unchanged).
    bool test();

private:
    bool collect();
    bool preTestChecks();
    bool finish();
    bool pastTimeLimit(const QElapsedTimer& start, int cycles) const;
    void stopAtTimeLimit();

    RunState& m_run;
    CyclePlan m_plan;
};
