#pragma once

// The end of the device's work: after the power-off prompt the program only
// waits for the operator to switch the power off.
namespace PowerSupply {

// Waits 3 s, then 24 hours, for the power to go; returns only if it stays
// on that long. In host mode there is no power switch: the power counts as
// cut after the scaled 3 s and the call returns, so the caller ends the
// process as the device would have.
void awaitPowerCut();

} // namespace PowerSupply
