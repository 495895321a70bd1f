#pragma once

// What the program does with the exit code of its event loop.
namespace AppExit {

// The touch calibration ends the loop with this code: the device reboots so
// that tslib reads the new calibration.
constexpr int Reboot = 651;

// Runs what the exit code asks for and returns the process's exit code.
int afterEventLoop(int exitCode);

} // namespace AppExit
