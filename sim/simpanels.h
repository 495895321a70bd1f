#pragma once

#include "simcodes.h"

#include <QList>
#include <QString>

// The bundled panel scripts as the simulator carries them (its own copy of
// the program's scripts), found by panel id as the program finds them.
namespace SimPanels {

// The base name of the script the program loads for a disc of this panel
// and code version; empty for a panel without a script.
QString scriptName(int panel, int codeVersion);
// The panel id of a script's base name, -1 for none.
int panelOf(const QString& name);
// The text of a bundled script; empty when there is none.
QString script(const QString& name);
// The corrections a disc of a script carries: one per test line, in line
// order, with the line's method, holes, wavelengths, K and B.
QList<SimCodes::DiscCorrection> corrections(const QString& script);

} // namespace SimPanels
