/*
 * A single process-wide atomic flag, which any thread may set, read or reset.
 */
#include "clockset.h"

#include <atomic>

namespace {

std::atomic<bool> clockWasSet{false};

} // namespace

bool ClockSet::wasSet()
{
    return clockWasSet.load();
}

void ClockSet::markSet()
{
    clockWasSet = true;
}

void ClockSet::resetInstanceForTest()
{
    clockWasSet = false;
}
