#pragma once

struct RunState;

// The flash sequences the mixing script starts: the CRP start, which feeds
// four measuring cycles of the panel's cCRP or fSAA test once the rotor
// runs at about 1200 rpm, and the hole-scan flash over holes 5 to 28.
class ReactionFlash
{
public:
    explicit ReactionFlash(RunState& run);

    void XENONcrpStart();
    void XENONStart();

private:
    void settleRotor();

    RunState& m_run;
};
