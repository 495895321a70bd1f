#pragma once

#include "export/reporttext.h"

#include <QPointer>

class PleaseWaitWidget;
class QLabel;
class QString;
class QWidget;

// What Print tells the operator on every screen that prints: the report
// went to the printer, the thermal printer has no paper, or there is no
// printer to print on.
namespace PrintAnswer {

enum class Outcome
{
    Printed,
    PaperOut,
    NoPrinter,
    // Went to the thermal printer without asking for its paper: a print the
    // screen makes by itself sends the receipt's bytes alone.
    Sent,
};

// The thermal printer before a print: NoPrinter while its port is closed,
// PaperOut when it answers the paper request with no paper, else Printed
// (what it is sent now prints).
Outcome thermalPrinter();
// The box of `outcome`, run modally until the operator answers it.
void tell(Outcome outcome);

// Prints the rendered A4 file and closes `overlay`: Printed when a known
// printer took it, else NoPrinter.
Outcome printA4(QPointer<PleaseWaitWidget>& overlay);
// Sends `receipt` to the thermal printer unless its port is closed (then
// NoPrinter, else Sent). The paper is not asked for: the receipt's bytes go
// out as they always have, and a print that did not come out is printed
// again from the records, where Print asks for the paper and answers.
Outcome printThermal(const ReceiptLines::Receipt& receipt, int titleLines, int language);

// The answer of a screen that prints by itself as it opens. A box there
// would hold up the run's end, and a remote run must ask nothing, so the
// answer is a line on the screen: the free place right of its three
// buttons, empty until the print has answered.
QLabel* statusLine(QWidget* screen);
// `outcome` in one line of text, as the box says it first; nothing for Sent,
// which claims no more than that the bytes left.
QString line(Outcome outcome);
// Shows `outcome` on a status line, in red when nothing was printed.
void show(QLabel* status, Outcome outcome);

} // namespace PrintAnswer
