#pragma once

#include "export/reporttext.h"

#include <QStringList>

// Sends report lines to the thermal printer. Languages 5 to 13 print in
// their code page, first line first, after the set-up sequence; the item
// lines of a receipt go in GB2312 between. Languages 0 to 4 print in GB2312
// from the last line to the first (the paper leaves the printer upside
// down), each line after a reset, with the title lines in the large font.
// Every print ends with a feed. Nothing is sent while the printer's port is
// not open. Each line prints legibly (PrinterCtl::LPrintText) and within the
// paper (ReceiptLines::fitted).
namespace ThermalSender {

// `titleLines`: how many of the receipt's first lines are title lines.
void send(const ReceiptLines::Receipt& receipt, int titleLines, int language);

// The printer's port is open, so that a print can go out.
bool printerOpen();
// Asks the printer whether it is out of paper.
bool paperOut();

} // namespace ThermalSender
