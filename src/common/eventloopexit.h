#pragma once

#include <functional>

// The codes a screen ends the event loop with, for start-up to act on once
// the loop has ended, and the one way a screen or a service action ends it.
namespace EventLoopExit {

// Has the device rebooted (the touch calibration, the update prompts).
constexpr int Reboot = 651;
// Has the program started again.
constexpr int Restart = 773;

// Ends the event loop with `code`, through the ender a test set or else by
// ending the application's loop.
void end(int code);
// A test takes the codes instead of ending its loop; an empty ender gives
// the application's loop back.
void setEnder(std::function<void(int)> ender);

} // namespace EventLoopExit
