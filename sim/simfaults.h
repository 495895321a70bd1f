#pragma once

#include <QString>
#include <QStringList>

class Simulator;

// Faults of the main board and the photometer that a whole simulator
// takes from its start (analyzer-sim --fault NAME), so that a program run
// against it meets them as on a faulty instrument:
//   silent-board       the main board ignores every command
//   drawer-jam         the drawer stops half way and reports its fault state
//   temperature        temperature item 5 reports a fault (state 3 of the
//                      controller's self-check)
//   rotor-stuck        the rotor reports 900 rpm whatever it is told
//   fpga-unconfigured  the FPGA reads back nothing but ones, as before a load
namespace SimFaults {

const QStringList& names();
// False for an unknown name.
bool apply(Simulator& simulator, const QString& name);

} // namespace SimFaults
