#pragma once

#include "store/analyzeresult.h"

#include <QVector>

class A4Page;

namespace ImmuneA4 {

// The interpretation section below the immunoassay results table, which
// closes at `yLast` + 10. In Chinese each test's clinical significance
// under the heads "项目名称" and "临床意义"; in any other language each test's
// heading "%1结果的解释" with its result bands, filled from `bandCutoffs`
// (one list per test, in the tests' order), and a closing rule. The
// disclaimer under it is the caller's.
void drawInterpretation(A4Page& page, const QVector<ImmTestDB>& tests,
                        const QVector<QVector<double>>& bandCutoffs, bool zh, int yLast);

} // namespace ImmuneA4
