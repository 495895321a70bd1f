/*
 * Draws the explanations under a results table, going down the page from yLast.
 * drawInterpretation() picks one of two layouts by language: clinical significance per test, or
 * result bands filled with cutoffs. Both keep a running y position that grows with the lines a
 * test needs.
 */
#include "immunea4.h"

#include "common/numberformat.h"
#include "export/immanalytes.h"
#include "export/ui/a4page.h"

#include <QCoreApplication>

namespace ImmuneA4 {

namespace {

void significance(A4Page& page, const QVector<ImmTestDB>& tests, int yLast)
{
    page.text(50, yLast + 60, QStringLiteral("项目名称"));
    page.text(1200, yLast + 60, QStringLiteral("临床意义"));
    page.rule(yLast + 80);
    int y = yLast + 90;
    for (const ImmTestDB& test : tests) {
        y += 60;
        page.text(50, y, test.name);
        // Wrapped here to learn the line count, at the same width page.text() has left from x 345.
        // With yLast 1000 the first test starts at 1150; three lines end at 1270 and the next test
        // starts at 1330.
        const QStringList lines =
            page.wrap(AnalyzeResult::Getsignificance(test.name), page.printableWidth() - 345);
        for (int j = 0; j < lines.size(); ++j)
            page.text(345, y + 60 * j, lines.at(j));
        y += 60 * qMax(0, int(lines.size()) - 1);
    }
}

void bands(A4Page& page, const QVector<ImmTestDB>& tests,
           const QVector<QVector<double>>& bandCutoffs, int yLast)
{
    int base = yLast + 10;
    for (int i = 0; i < tests.size(); ++i) {
        const ImmTestDB& test = tests.at(i);
        // value() gives an empty list for a test without cutoffs, and 0.0 for an index outside the
        // list.
        const QVector<double> cutoffs = bandCutoffs.value(i);
        page.text(
            50, base + 50,
            QCoreApplication::translate("ImmCheckResultDialog", "%1结果的解释").arg(test.name));
        int count = 0;
        const ImmAnalytes::PageBand* lines = ImmAnalytes::pageBands(test.name, count);
        // The band lines are the analyte table's, translated with it.
        for (int j = 0; j < count; ++j) {
            QString line = QCoreApplication::translate("ImmCheckResultDialog", lines[j].text);
            line = NumberFormat::arg(line, cutoffs.value(lines[j].cut));
            if (line.contains(QLatin1String("%2")))
                line = NumberFormat::arg(line, cutoffs.value(lines[j].cut + 1));
            page.text(50, base + 110 + 60 * j, line);
        }
        // Moves to the last band line: four lines end at 110 + 3 * 60 = 290, three at 230. The 50
        // covers the heading alone.
        base += count == 4 ? 290 : count == 3 ? 230 : 50;
    }
    page.rule(base + 10);
}

} // namespace

void drawInterpretation(A4Page& page, const QVector<ImmTestDB>& tests,
                        const QVector<QVector<double>>& bandCutoffs, bool zh, int yLast)
{
    if (zh)
        significance(page, tests, yLast);
    else
        bands(page, tests, bandCutoffs, yLast);
}

} // namespace ImmuneA4
