#include "service/drawermove.h"

#include "instrument/mcuctl.h"
#include "platform/clock.h"

namespace DrawerMove {

namespace {

std::function<unsigned char()>& stateSource()
{
    static std::function<unsigned char()> source;
    return source;
}

} // namespace

void setStateSource(std::function<unsigned char()> source)
{
    stateSource() = std::move(source);
}

unsigned char state()
{
    if (stateSource())
        return stateSource()();
    return McuCtl::Instance()->GetChamberState();
}

Outcome await(unsigned char target, unsigned char fault, const std::function<bool()>& stopRequested)
{
    // Paced by the board's own clock, as the simulated board moves its drawer
    // by it: the wait keeps its ratio to the move at every scale. The last
    // read first gives a busy host its room to pass the board's report on,
    // so the reads stay as many as the board's 12 s hold.
    for (int read = 1;; ++read) {
        if (read == kMaxReads)
            Clock::sleepForReplyGrace(kMaxReads * kPollMs);
        const unsigned char current = state();
        if (current == target)
            return Outcome::Reached;
        if (stopRequested && stopRequested())
            return Outcome::Stopped;
        if (current == fault || read >= kMaxReads)
            return Outcome::Fault;
        Clock::sleep(kPollMs);
    }
}

} // namespace DrawerMove
