#pragma once

#include "store/analyzeresult.h"

#include <QString>
#include <QStringList>

// Where a finished biochemistry report goes to the A4 printer instead of the
// thermal one: under language 1 or 2 with the printer device present. The
// A4 page itself is rendered by the export of stored results; until it
// takes over here the hand-over is logged and kept.
namespace A4HandOver {

bool printerPresent(int language);
void printReport(const AnalyzeResult& record, const QString& reportText);
// The report texts handed over since the last take.
QStringList take();

} // namespace A4HandOver
