// Start-up time and memory of the analyzer against a bare Qt program.
//
// Ten rounds, alternating: the bare program (one 480x272 QDialog, without
// text and with one line of it) and the analyzer in a fresh root against an
// analyzer-sim already running there, both offscreen at time scale 0 (every
// instrument timer a millisecond, every instrument sleep a few microseconds
// or less, an unanswered wait for the simulator a millisecond as well): the
// software's own start-up. The simulator answers in microseconds; that no
// answer came too late shows in the port probes, which must match those of a
// start with the host's full allowance. Each is timed from its launch to its
// first paint ("painted", or the analyzer's "home screen painted"), and its
// CPU time (all threads) and peak resident memory (VmHWM) are read at that
// moment. The bare dialog is the baseline; the dialog with text is shown
// beside it (the first text any Qt program paints costs the host's font
// database: hundreds of fonts on a desktop, a few on the instrument). Both
// run with every sync call made a no-op (the analyzer's settings saves sync
// their files, the bare program writes none): synced writes count on
// neither side.
//
// Then the start the README's run command gives: tools/run-app in a fresh
// root, at the instrument's own pace, from the analyzer's launch to its home
// screen, split into the software's CPU time and the instrument's waits the
// analyzer logs at its first paint (the self-check's flashes, the port probe
// no immunoassay module answers, ...), the rest being the simulator's
// answers, synced files and the host. Prints the medians and the ratios
// against the targets: start-up at most 8x (so that 10x holds on a noisy
// machine), peak memory at most 3x the bare program's.
#include "benchrow.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 10;
// Launch to first paint against the bare dialog: 8x here holds 10x on a
// noisy machine.
constexpr double kTargetStartRatio = 8.0;
constexpr int kPaintTimeoutMs = 30000;

constexpr int kRunAppRounds = 5;
constexpr int kRunAppTimeoutMs = 300000;

struct Sample
{
    double ms = -1;
    double cpuMs = -1;
    double peakKb = -1;
    QByteArrayList probes;
    // The end of what the program logged, when it did not paint.
    QByteArray lastWords;
};

constexpr char kProbeOutcome[] = "no immunoassay module answers on";

QProcessEnvironment environment(bool fullAllowance = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_FONT_DPI", "72");
    env.insert("ANALYZER_TIME_SCALE", "0");
    // The host's allowance for a simulated peer's round trip (250 ms by
    // default, for busy test machines) would otherwise stand for instrument
    // time: the immune probe of the printer's port is five such waits.
    if (fullAllowance)
        env.remove("ANALYZER_REPLY_FLOOR_MS");
    else
        env.insert("ANALYZER_REPLY_FLOOR_MS", "1");
    env.insert("LD_PRELOAD", BENCH_NOSYNC_LIBRARY);
    return env;
}

// The ports on which the immunoassay module's handshake went unanswered.
QByteArrayList probeOutcome(const QByteArray& seen)
{
    QByteArrayList outcome;
    for (const QByteArray& line : seen.split('\n')) {
        const qsizetype at = line.indexOf(kProbeOutcome);
        if (at >= 0)
            outcome << line.mid(at).trimmed();
    }
    return outcome;
}

double peakResidentKb(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return -1;
}

// The CPU time of every thread of the process so far, from the scheduler's
// nanosecond accounts.
double cpuMs(qint64 pid)
{
    double ns = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

// Runs the program until `mark` appears on its standard error.
Sample measure(const QString& program, const QStringList& arguments, const QByteArray& mark,
               bool fullAllowance = false)
{
    QProcess process;
    process.setProcessEnvironment(environment(fullAllowance));
    process.setStandardOutputFile(QProcess::nullDevice());
    QByteArray seen;
    Sample sample;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    while (timer.elapsed() < kPaintTimeoutMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(5);
        seen += process.readAllStandardError();
        if (seen.contains(mark)) {
            sample.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            sample.cpuMs = cpuMs(process.processId());
            sample.peakKb = peakResidentKb(process.processId());
            sample.probes = probeOutcome(seen);
            break;
        }
    }
    if (sample.ms < 0)
        sample.lastWords = seen.right(1500);
    process.kill();
    process.waitForFinished();
    return sample;
}

// One fresh root with the simulator running in it; the analyzer runs there once.
Sample measureAnalyzer(const QString& app, const QString& sim, bool fullAllowance = false)
{
    QTemporaryDir root;
    QProcess simulator;
    simulator.setProcessEnvironment(environment());
    simulator.setStandardOutputFile(QProcess::nullDevice());
    simulator.setStandardErrorFile(QProcess::nullDevice());
    simulator.start(sim, {"--root", root.path()});
    // The simulator says it is ready once every device it serves is set up.
    for (int i = 0; i < 200 && !QFile::exists(root.path() + "/sim/ready"); ++i)
        QThread::msleep(25);
    const Sample sample =
        measure(app, {"--root", root.path()}, "home screen painted", fullAllowance);
    simulator.terminate();
    simulator.waitForFinished();
    return sample;
}

// A start as tools/run-app gives it, from the analyzer's launch.
struct RunAppSample
{
    double ms = -1;
    double cpuMs = -1;
    // The instrument's waits the analyzer logged, in nominal ms, by what
    // they waited for.
    std::map<std::string, double> waits;
};

constexpr char kWaitsMark[] = "instrument waits before the home screen:";

// The child of `parent` running `program`, or 0.
qint64 childRunning(qint64 parent, const QString& program)
{
    const QString name = QFileInfo(program).fileName().left(15);
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QByteArrayList rest = line.mid(close + 2).split(' ');
        if (line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1) == name.toUtf8() &&
            rest.value(1).toLongLong() == parent)
            return entry.toLongLong();
    }
    return 0;
}

std::map<std::string, double> loggedWaits(const QByteArray& seen)
{
    std::map<std::string, double> waits;
    const qsizetype at = seen.indexOf(kWaitsMark);
    const QByteArray line = seen.mid(at + qsizetype(sizeof kWaitsMark) - 1).split('\n').value(0);
    for (QByteArray item : line.split(';')) {
        item = item.trimmed();
        if (!item.endsWith(" ms"))
            continue;
        item.chop(3);
        const qsizetype space = item.lastIndexOf(' ');
        waits[item.left(space).toStdString()] = item.mid(space + 1).toDouble();
    }
    return waits;
}

RunAppSample measureRunApp()
{
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ANALYZER_TIME_SCALE", "ANALYZER_REPLY_FLOOR_MS", "LD_PRELOAD",
                             "QT_QPA_PLATFORM", "QT_FONT_DPI", "DISPLAY", "XDG_RUNTIME_DIR"})
        env.remove(name);
    env.insert("ANALYZER_NO_BUILD", "1");
    env.insert("ANALYZER_BUILD_DIR", BENCH_BUILD_DIR);
    env.insert("ANALYZER_ROOT", scratch.path() + "/root");
    QProcess runApp;
    runApp.setProcessEnvironment(env);
    runApp.setProcessChannelMode(QProcess::MergedChannels);
    runApp.start(BENCH_RUN_APP, {});
    RunAppSample sample;
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    qint64 app = 0;
    qint64 launchedNs = 0;
    while (timer.elapsed() < kRunAppTimeoutMs && runApp.state() != QProcess::NotRunning) {
        runApp.waitForReadyRead(5);
        seen += runApp.readAll();
        if (!app && (app = childRunning(runApp.processId(), BENCH_ANALYZER)))
            launchedNs = timer.nsecsElapsed();
        if (app && sample.ms < 0 && seen.contains("home screen painted")) {
            sample.ms = (timer.nsecsElapsed() - launchedNs) / 1e6;
            sample.cpuMs = cpuMs(app);
        }
        if (sample.ms >= 0 && seen.contains(kWaitsMark) &&
            seen.mid(seen.indexOf(kWaitsMark)).contains('\n')) {
            sample.waits = loggedWaits(seen);
            break;
        }
    }
    if (sample.waits.empty()) {
        sample.ms = -1;
        std::printf("tools/run-app did not reach the home screen:\n%s\n",
                    seen.right(2000).constData());
    }
    // run-app ends the simulator, its display and the analyzer as it ends.
    ::kill(pid_t(runApp.processId()), SIGTERM);
    if (!runApp.waitForFinished(20000))
        runApp.kill();
    runApp.waitForFinished();
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<double> textMs, textPeak, bareMs, barePeak, appMs, appPeak, bareCpu, appCpu;
    const Sample reference = measureAnalyzer(BENCH_ANALYZER, BENCH_SIMULATOR, true);
    if (reference.ms < 0) {
        std::printf("the analyzer did not paint\n");
        BenchRow::fail("the analyzer did not paint");
        return 1;
    }
    std::printf("port probes unanswered, with the full allowance: %s\n",
                reference.probes.join(", ").constData());
    for (int round = 0; round < kRounds; ++round) {
        const Sample text = measure(BENCH_BARE_PROGRAM, {"--text"}, "painted");
        const Sample bare = measure(BENCH_BARE_PROGRAM, {}, "painted");
        // At 1 ms for a simulated answer, a host whose cores are all busy
        // can make a self-check fail and its fault box wait for an operator:
        // the start is tried again, twice at most.
        Sample analyzer;
        for (int attempt = 0; attempt < 3 && analyzer.ms < 0; ++attempt) {
            analyzer = measureAnalyzer(BENCH_ANALYZER, BENCH_SIMULATOR);
            if (analyzer.ms < 0)
                std::printf("round %2d: the analyzer did not paint; its last words:\n%s\n",
                            round + 1, analyzer.lastWords.constData());
        }
        std::printf("round %2d: dialog %6.1f ms (CPU %5.1f) %6.0f kB   with text %6.1f ms %6.0f kB"
                    "   analyzer %6.1f ms (CPU %6.1f) %6.0f kB\n",
                    round + 1, bare.ms, bare.cpuMs, bare.peakKb, text.ms, text.peakKb, analyzer.ms,
                    analyzer.cpuMs, analyzer.peakKb);
        std::fflush(stdout);
        if (text.ms < 0 || bare.ms < 0 || analyzer.ms < 0) {
            std::printf("a program did not paint\n");
            BenchRow::fail("a program did not paint");
            return 1;
        }
        if (analyzer.probes != reference.probes) {
            std::printf("an answer came after the bench's 1 ms: port probes unanswered %s\n",
                        analyzer.probes.join(", ").constData());
            BenchRow::fail("a simulator answer came late");
            return 1;
        }
        textMs.push_back(text.ms);
        textPeak.push_back(text.peakKb);
        bareMs.push_back(bare.ms);
        bareCpu.push_back(bare.cpuMs);
        barePeak.push_back(bare.peakKb);
        appMs.push_back(analyzer.ms);
        appCpu.push_back(analyzer.cpuMs);
        appPeak.push_back(analyzer.peakKb);
    }
    const double timeRatio = median(appMs) / median(bareMs);
    const double memoryRatio = median(appPeak) / median(barePeak);
    std::printf("median launch to first paint: analyzer %.1f ms, bare dialog %.1f ms: %.2fx "
                "(target at most %.0fx) %s; dialog with text %.1f ms: %.2fx\n",
                median(appMs), median(bareMs), timeRatio, kTargetStartRatio,
                timeRatio <= kTargetStartRatio ? "met" : "MISSED", median(textMs),
                median(appMs) / median(textMs));
    std::printf("median CPU to first paint: analyzer %.1f ms, bare dialog %.1f ms: %.2fx\n",
                median(appCpu), median(bareCpu), median(appCpu) / median(bareCpu));
    std::printf("median peak resident memory: analyzer %.0f kB, bare dialog %.0f kB: %.2fx "
                "(target at most 3x) %s; dialog with text %.0f kB: %.2fx\n",
                median(appPeak), median(barePeak), memoryRatio, memoryRatio <= 3 ? "met" : "MISSED",
                median(textPeak), median(appPeak) / median(textPeak));
    const char kSyncs[] = ", sync calls no-ops on both sides";
    BenchRow::print("launch to first paint", BenchRow::ratios(appMs, bareMs), "x",
                    kTargetStartRatio, (std::string("a bare Qt dialog program") + kSyncs).c_str());
    BenchRow::print(
        "launch to first paint, against a dialog with text", BenchRow::ratios(appMs, textMs), "x",
        0, (std::string("a bare Qt dialog program with one line of text") + kSyncs).c_str());
    BenchRow::print("CPU to first paint", BenchRow::ratios(appCpu, bareCpu), "x", 0,
                    "a bare Qt dialog program's CPU time");
    BenchRow::print("peak resident memory", BenchRow::ratios(appPeak, barePeak), "x", 3,
                    "a bare Qt dialog program");
    BenchRow::print("peak resident memory, against a dialog with text",
                    BenchRow::ratios(appPeak, textPeak), "x", 0,
                    "a bare Qt dialog program with one line of text");

    // The start a user waits for.
    const int runAppRounds = argc > 2 && QByteArray(argv[1]) == "--run-app-rounds"
                                 ? QByteArray(argv[2]).toInt()
                                 : kRunAppRounds;
    std::vector<double> startMs, startCpu, startCpuRatio, rest;
    std::map<std::string, std::vector<double>> waits;
    for (int round = 0; round < runAppRounds; ++round) {
        const Sample bare = measure(BENCH_BARE_PROGRAM, {}, "painted");
        const RunAppSample start = measureRunApp();
        if (start.ms < 0 || bare.ms < 0) {
            BenchRow::fail("tools/run-app did not reach the home screen");
            return 1;
        }
        double waited = 0;
        std::string text;
        for (const auto& [what, ms] : start.waits) {
            waits[what].push_back(ms / 1000);
            // Threads beside the start-up (polls, readers) wait meanwhile.
            if (what != "other threads")
                waited += ms;
            text += "; " + what + " " + std::to_string(int(ms)) + " ms";
        }
        std::printf(
            "tools/run-app %d: home screen after %.1f s, CPU %.0f ms (bare dialog %.1f ms); "
            "instrument waits%s\n",
            round + 1, start.ms / 1000, start.cpuMs, bare.cpuMs, text.c_str());
        std::fflush(stdout);
        startMs.push_back(start.ms / 1000);
        startCpu.push_back(start.cpuMs);
        startCpuRatio.push_back(start.cpuMs / bare.cpuMs);
        rest.push_back((start.ms - start.cpuMs - waited) / 1000);
    }
    if (runAppRounds > 0) {
        const char kStart[] = "tools/run-app start";
        const auto row = [&](const std::string& what, const std::vector<double>& figures,
                             const char* unit, const char* baseline) {
            BenchRow::print((std::string(kStart) + ": " + what).c_str(), figures, unit, 0,
                            baseline);
        };
        row("analyzer launch to home screen", startMs, "s",
            "the instrument's pace, as a user waits");
        row("software's CPU", startCpu, "ms", "every thread of the analyzer until its home screen");
        row("software's CPU against a bare dialog's", startCpuRatio, "x",
            "a bare Qt dialog program's CPU time to its first paint");
        for (const auto& [what, figures] : waits)
            row("instrument's waits, " + what, figures, "s",
                what == "other threads" ? "full-length waits of unnamed threads beside the "
                                          "start-up, nominal; not taken from the rest"
                                        : "the analyzer's journal of full-length waits, nominal");
        row("the rest", rest, "s",
            "launch to home screen less CPU and waits: the simulator's answers, syncs, the host");
        std::printf("start-up at time scale 0: %.2fx the bare dialog (target at most %.0fx); "
                    "tools/run-app start: software's CPU %.0f ms median (%.0f-%.0f), %.1fx the "
                    "bare dialog's\n",
                    timeRatio, kTargetStartRatio, median(startCpu),
                    *std::min_element(startCpu.begin(), startCpu.end()),
                    *std::max_element(startCpu.begin(), startCpu.end()), median(startCpuRatio));
    }
    return 0;
}
