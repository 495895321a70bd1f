#pragma once

// The device's part of powering off, shared by the home screen's exit and
// the power-off that other screens ask for.
namespace PowerDown {

// The chamber's heating is switched off before the operator is asked to cut
// the power.
void stopHeating();
// Syncs the file systems and draws the disc drawer in, so that nothing is
// lost and no disc is caught when the power goes.
void settle();

} // namespace PowerDown
