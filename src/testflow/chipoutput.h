#pragma once

// What the disc loading screen asks of the instrument: the drawer, the dark
// check and the lamp check that run while the drawer stands open.
namespace ChipOutput {

// The drawer states the main board reports.
enum DrawerState
{
    DrawerIn = 0,
    DrawerOut = 1,
    DrawerInFault = 2,
    DrawerOutFault = 3
};

constexpr int kWavelengths = 9;
// A dark reading may stray this far from its stored value.
constexpr int kDarkTolerance = 7;
// A lamp reading above this is saturated.
constexpr int kSaturated = 15000;

int drawerState();
void drawerIn();
// Has the board read its optical sensors (a drawer fault's log shows them).
void readOpticalSensors();

// Collects the dark values of every wavelength three times on both channels
// and compares their averages with the stored ones (the factory's when it
// has all nine, else the board's). The readings off by more than the
// tolerance go to the device data log of `dataFolder`. False when they disagree, when no
// full set of stored values exists or when a collection fails.
bool darkCurrentMatches(const QString& dataFolder);
// Fires the lamp at every wavelength pair and logs the readings, three per
// wavelength, in the device data log of `dataFolder`; when one saturates, the factory DA values go
// back to the board and into its stored configuration.
void lampCheck(const QString& dataFolder);

} // namespace ChipOutput
