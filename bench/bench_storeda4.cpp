// Renders the A4 report of a stored 28-test biochemistry record
// ("./report.pdf", 300 dpi, its clinical meanings running onto a second
// page) and times it against Ghostscript rasterising that PDF at 300 dpi on
// the same machine, the step the A4 printer's conversion takes next. The
// rendering should stay within 3x of the rasterising. Prints its figures;
// exit code 1 when it takes longer.
#include "benchrow.h"
#include "export/storedreport.h"
#include "export/ui/storeda4.h"
#include "platform/systempaths.h"
#include "testroot.h"
#include "uitest.h"
#include "widgets/pleasewaitwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr double kTarget = 3.0;

// Takes a copy, so sorting leaves the caller's runs in their order, which the pairing of runs in
// BenchRow::ratios needs. The list must not be empty; with 15 runs the result is element 7, the
// true middle.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

AnalyzeResult record()
{
    AnalyzeResult r;
    r.setPanelID(QStringLiteral("13"));
    r.setPatientSpecies(QStringLiteral("狗"));
    r.setPetName(QStringLiteral("Rex"));
    r.setPatientAge(730);
    r.setDateTime(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    r.setDiscType(QStringLiteral("13-2603-7"));
    QVector<TestDB> tests;
    int i = 0;
    for (const char* name :
         {"ALB", "ALP", "ALT", "AMY",  "AST",  "BUN",  "Ca",      "CHOL", "CK", "CRE",
          "GGT", "GLU", "LDH", "LIP",  "Mg",   "PHOS", "TBIL",    "TP",   "TG", "UA",
          "Na+", "K+",  "Cl-", "tCO2", "GLOB", "A/G",  "BUN/CRE", "DBIL"}) {
        TestDB t;
        t.name = QString::fromLatin1(name);
        t.unit = QStringLiteral("U/L");
        t.refLow = 10;
        t.refHigh = 100;
        t.lowerLimit = 2;
        t.upperLimit = 1000;
        // Cycles through 5, 25, 45, 65, 85, 105 and 125 against the range 10 to 100, so the 28
        // tests hold 4 low, 16 normal and 8 high values.
        t.value = 5 + 20 * (i++ % 7);
        tests << t;
    }
    r.setTestDB(tests);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin; the bench
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root;
    UiTest::setLanguage(1);
    QWidget owner;
    const AnalyzeResult stored = record();
    QMap<QString, QString> names;
    // Built once outside the timed loop, so the render times leave out the making of the header.
    const ReportText::View report = StoredReport::biochemistryView(stored, 1, 1, names);
    const QString pdf = SystemPaths::map(QStringLiteral("./report.pdf"));

    std::vector<double> render;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A QPointer turns null when its widget is destroyed, so the check after the save never
        // closes a deleted overlay.
        QPointer<PleaseWaitWidget> overlay;
        int unitType = 1;
        StoredA4::save(&owner, stored, 1, report.header, unitType, overlay);
        // The time is taken before the overlay is closed and events are processed, which keeps
        // that clean-up out of the figure.
        render.push_back(timer.nsecsElapsed() / 1e6);
        if (overlay)
            overlay->close();
        QCoreApplication::processEvents();
    }
    if (!QFile::exists(pdf)) {
        std::printf("no PDF rendered\n");
        return 1;
    }

    std::vector<double> raster;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess gs;
        // The time includes starting the process. The pages go to /dev/null, so no disk write is
        // counted; -dBATCH and -dNOPAUSE keep Ghostscript from waiting for input.
        gs.start(QStringLiteral("gs"), {"-q", "-dBATCH", "-dSAFER", "-dNOPAUSE", "-sDEVICE=pbmraw",
                                        "-r300", "-sOutputFile=/dev/null", pdf});
        // False also when gs could not be started or ran past 60 seconds; a single failed run ends
        // the bench without a row.
        if (!gs.waitForFinished(60000) || gs.exitCode() != 0) {
            std::printf("Ghostscript failed\n");
            return 1;
        }
        raster.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double renderMs = median(render);
    const double rasterMs = median(raster);
    std::printf("stored biochemistry A4 report, 28 tests, median of %d: render %.1f ms, "
                "Ghostscript 300 dpi %.1f ms, ratio %.2f (target <= %.1f)\n",
                kRuns, renderMs, rasterMs, renderMs / rasterMs, kTarget);
    // Pairs run i of both lists, so the median of these ratios can differ from the ratio of
    // medians printed above.
    BenchRow::print("stored biochemistry A4 report", BenchRow::ratios(render, raster), "x", kTarget,
                    "Ghostscript rasterising the same PDF at 300 dpi");
    // The limit itself passes: 300 ms against 100 ms gives exit code 0.
    return renderMs <= kTarget * rasterMs ? 0 : 1;
}
