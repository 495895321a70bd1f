// Renders the A4 page of one immune result ("./report.pdf", 300 dpi) and
// times it against Ghostscript rasterising that PDF at 300 dpi on the same
// machine, the step the A4 printer's conversion takes next. The rendering
// should stay within 3x of the rasterising. Prints its figures; exit code 1
// when it takes longer.
#include "benchrow.h"
#include "config/startmode.h"
#include "immune/immprojectthread.h"
#include "immune/ui/immcheckresultdialog.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/testsession.h"
#include "testflow/runend.h"
#include "testroot.h"
#include "uitest.h"
#include "widgets/pleasewaitwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr double kTarget = 3.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One cCRP card as the run leaves it, on the factory road (stored in the
// factory table, nothing sent, nothing printed).
TestSession prepare()
{
    StartMode::setType(1);
    TestSession session;
    session.record.setDateTime(Clock::now());
    session.disc = {1, QStringLiteral("260307"), 12, QString(), 0};
    session.patient.setSpecies(QStringLiteral("狗"));
    session.patient.setPetName(QStringLiteral("Rex"));
    session.patient.setAge(730);
    ImmCodeInfo& card = session.card;
    card.projectindex = 1;
    card.decimals = 2;
    card.unit = QStringLiteral("mg/L");
    card.dbvalue1 = 0;
    card.dbvalue2 = 10;
    return session;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root;
    UiTest::setLanguage(2);
    const TestSession session = prepare();
    auto* screen = new ImmCheckResultDialog(RunEnd::finishImmune(session, ImmRunResult()), session,
                                            ImmRunResult(), ImmPatientTest);
    const QString pdf = SystemPaths::map(QStringLiteral("./report.pdf"));

    std::vector<double> render;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        screen->SaveReport();
        render.push_back(timer.nsecsElapsed() / 1e6);
        for (PleaseWaitWidget* overlay : screen->findChildren<PleaseWaitWidget*>())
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
        gs.start(QStringLiteral("gs"), {"-q", "-dBATCH", "-dSAFER", "-dNOPAUSE", "-sDEVICE=pbmraw",
                                        "-r300", "-sOutputFile=/dev/null", pdf});
        if (!gs.waitForFinished(60000) || gs.exitCode() != 0) {
            std::printf("Ghostscript failed\n");
            return 1;
        }
        raster.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double renderMs = median(render);
    const double rasterMs = median(raster);
    std::printf("immune A4 report, median of %d: render %.1f ms, Ghostscript 300 dpi %.1f ms, "
                "ratio %.2f (target <= %.1f)\n",
                kRuns, renderMs, rasterMs, renderMs / rasterMs, kTarget);
    BenchRow::print("immune A4 report", BenchRow::ratios(render, raster), "x", kTarget,
                    "Ghostscript rasterising the same PDF at 300 dpi");
    delete screen;
    return renderMs <= kTarget * rasterMs ? 0 : 1;
}
