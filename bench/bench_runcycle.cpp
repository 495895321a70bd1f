// The software's CPU time per collection cycle and per whole disc run
// against the in-process simulated instrument.
//
// Per cycle: the thread CPU time of reading the write counter and letting
// the absorbance collector read and compute one cycle of a 10-entry plan,
// median of 200 cycles, against the 4000 ms cycle period.
// Per run: the run thread's CPU time over a whole run of the same panel
// (mixing skipped with --nomix), and the process CPU time, which also holds
// the simulator's work and so bounds the software's share from above.
// Everything goes at ANALYZER_TIME_SCALE (full scale when unset: a whole run
// takes about 13 minutes, 4 with --nomix); --cycles or --run measures one part.
#include "benchrow.h"
#include "calc/calibrateinfo.h"
#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "factorycorrections.h"
#include "instrument/collectctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "run/testabsb.h"
#include "selfcheck/miqc.h"
#include "sim/simdisc.h"
#include "sim/simfpga.h"
#include "sim/simmainboard.h"
#include "sim/simulator.h"
#include "simulatedparameters.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

const QString kPanel = QStringLiteral("gangongjiancha");
constexpr int kPanelId = 61;
constexpr double kCyclePeriodMs = 4000.0;
const QString kRunFolder = "./TmpData/" + kPanel + "#20261217/120000";

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The photometer parameters that match the simulated lamp and dark levels.
void setParameters()
{
    CfgSettingIni::Instance()->setMcucfg(simulatedParameters());
    MiQC::McuInit();
    MiQC::Load_Parameter();
}

ProjectInfo loadPanel(Simulator& sim)
{
    QString path = ProjectInfo::kResourceFolder + kPanel + ProjectInfo::kScriptSuffix;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    sim.disc()->setInserted(true);
    sim.disc()->loadPanel(QString::fromUtf8(file.readAll()));
    ProjectInfo panel;
    panel.loadFile(path);
    panel.panelid = kPanelId;
    useFactoryCorrections(panel.tests);
    return panel;
}

// Lets the FPGA collect 40 cycles, then times the software's work on each.
double medianCycleCpuMs(ProjectInfo& panel, int rounds)
{
    ProjectInfCtl::PackHoleWaveInf(panel.tests);
    ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), 2);
    const int size = ProjectInfCtl::getHoleWaveInfSize();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QMap<QString, TestRes> results;
        for (TestInfo& t : panel.tests)
            results.insert(t.Name(),
                           TestRes(t, CfgSettingIni::Instance()->getMcucfg(), panel.name));
        QMap<QString, double> estimates;
        QMap<HoleWaveInfo, QVector<ads_hole>> series;
        TestAbsb collector(size, &panel, results, estimates, series);
        collector.setDataFolder(kRunFolder);
        XenonFlashCtl::Instance()->Startcheck();
        while (static_cast<int>(CollectCtl::Instance()->ReadRAM_CurrCount(40 * size)) < 40 * size)
            Clock::sleep(1000);
        for (int i = 0; i < 40; ++i) {
            const double before = threadCpuMs();
            CollectCtl::Instance()->ReadRAM_CurrCount(size * (i + 1));
            collector.Start(i * size);
            times.push_back(threadCpuMs() - before);
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct RunFigures
{
    double runThreadMs = 0;
    double processMs = 0;
    double wallMs = 0;
    int step = 0;
    int errorKind = 0;
    QString faults;
};

RunFigures wholeRun(ProjectInfo& panel)
{
    std::atomic<double> startCpu{0};
    std::atomic<double> endCpu{0};
    TestSession session;
    session.disc.panelid = kPanelId;
    session.dataFolder = kRunFolder;
    ProjectThread run(&panel, session);
    QObject::connect(
        &run, &QThread::started, &run, [&] { startCpu = threadCpuMs(); }, Qt::DirectConnection);
    QObject::connect(
        &run, &QThread::finished, &run, [&] { endCpu = threadCpuMs(); }, Qt::DirectConnection);
    run.setLot(250100);
    const double process = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    run.Start();
    run.wait();
    RunFigures f;
    f.runThreadMs = endCpu - startCpu;
    f.processMs = processCpuMs() - process;
    f.wallMs = wall.elapsed();
    f.step = run.GetProjectStep();
    f.errorKind = run.GetProjectErrType();
    f.faults = run.qc.iQCSummary().keys().join(QLatin1Char(','));
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules("*.debug=false");
    const QStringList args = app.arguments();
    const bool noMix = args.contains(QStringLiteral("--nomix"));
    const bool cycles = !args.contains(QStringLiteral("--run"));
    const bool whole = !args.contains(QStringLiteral("--cycles"));
    TestRoot root;
    Simulator sim(root.path());
    if (!sim.start()) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }
    sim.mainBoard()->setTemperatureOverride(37.0);
    ProjectThread::setRemoteControlProbe(nullptr);
    StartMode::setProjectTest(true);
    StartMode::setNoMix(noMix);
    DravikCode::Instance()->date = Clock::now().addDays(-30).toString("yyMMdd");
    setParameters();
    ProjectInfo panel = loadPanel(sim);

    if (cycles) {
        // Five rounds when time is scaled down, one at full scale (160 s).
        const double cycle = medianCycleCpuMs(panel, Clock::timeScale() < 0.5 ? 5 : 1);
        std::printf("collection cycle (%s, 10-entry plan): %.3f ms CPU, %.3f %% of the %g ms "
                    "period\n",
                    qPrintable(kPanel), cycle, 100.0 * cycle / kCyclePeriodMs, kCyclePeriodMs);
        BenchRow::print("collection cycle CPU", {100.0 * cycle / kCyclePeriodMs}, "%", 0,
                        "none: the share of the 4000 ms cycle period", 200);
    }
    if (!whole) {
        sim.stop();
        return 0;
    }

    // A fresh disc: its reactions start with the run's own collection.
    sim.disc()->setInserted(true);
    const RunFigures run = wholeRun(panel);
    const double boardSeconds = run.wallMs / Clock::timeScale() / 1000.0;
    std::printf("whole run (%s%s, time scale %g, step %d, error kind %d, faults [%s]): %.0f s of "
                "instrument time\n",
                qPrintable(kPanel), noMix ? ", mixing skipped" : "", Clock::timeScale(), run.step,
                run.errorKind, qPrintable(run.faults), boardSeconds);
    std::printf("  run thread: %.1f ms CPU (%.4f %% of the run's instrument time)\n",
                run.runThreadMs, 100.0 * run.runThreadMs / (boardSeconds * 1000.0));
    std::printf("  whole process with the simulator: %.1f ms CPU\n", run.processMs);
    BenchRow::print("whole run, run thread CPU",
                    {100.0 * run.runThreadMs / (boardSeconds * 1000.0)}, "%", 0,
                    "none: the share of the run's instrument time");
    sim.stop();
    return 0;
}
