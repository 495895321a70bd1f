#pragma once

#include "instrument/printerctl.h"

#include <QString>

// The thermal printer's raster lines for texts that none of its character
// sets holds (Korean, Vietnamese tones, a name in a foreign script): drawn
// in the screens' fonts, as high as a code-table line.
namespace ThermalRaster {

PrinterCtl::Raster paint(const QString& text, int magnification);

} // namespace ThermalRaster
