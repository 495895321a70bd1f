#pragma once

#include <QString>

// What the aging screens ask of the instrument directly.
namespace AgingInstrument {

// The three temperatures, each in six significant digits, three spaces apart.
QString temperatureLine();
// Switches the heater off and halts the rotor, as an aging ends.
void halt();

} // namespace AgingInstrument
