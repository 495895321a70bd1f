#pragma once

#include <functional>

// Waiting for the disc drawer to reach its end position: the state byte the
// main board last reported is read up to 120 times, 100 ms apart (at most
// 119 pauses, about 12 s). The fault state ends the wait at once, and so
// does a stop request where the caller watches one.
namespace DrawerMove {

// Drawer states the main board reports.
enum State : unsigned char
{
    DrawerIn = 0,
    DrawerOut = 1,
    DrawerInFault = 2,
    DrawerOutFault = 3
};

enum class Outcome
{
    Reached,
    Fault, // the fault state, or the 120th read without the end position
    Stopped
};

constexpr int kMaxReads = 120;
constexpr int kPollMs = 100;

Outcome await(unsigned char target, unsigned char fault,
              const std::function<bool()>& stopRequested = {});

// Where the state comes from: the main board's last report unless a test
// puts a source of its own here (an empty one restores the board).
void setStateSource(std::function<unsigned char()> source);
unsigned char state();

} // namespace DrawerMove
