#pragma once

#include "calc/testres.h"

#include <QMap>
#include <QString>

// The tests whose final absorbance and result the test phase combines from
// several records after the last cycle: CRE against its blank CM, TBIL and
// DBIL with their control series and second calibration, Ca from three
// readings, cCRP and fSAA with a cubic line, and FIB with an exponential one.
namespace SpecialTests {

// Applies them in their fixed order. A test whose partners are missing is
// left as the collector computed it; one that lacks points ends the
// sequence. `motorType` is the rotor motor type (FIB needs type 1).
void apply(QMap<QString, TestRes>& results, int motorType);

} // namespace SpecialTests
