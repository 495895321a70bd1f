// Start-up time and memory of the analyzer against a bare Qt program.
//
// Ten rounds, alternating: the bare program (one 480x272 QDialog, with one
// line of text and without) and the analyzer in a fresh root against an analyzer-sim already
// running there, both offscreen at time scale 0 (every instrument timer a millisecond, every
// instrument sleep a few microseconds or less, an unanswered wait for the simulator a millisecond
// as well). The simulator answers in microseconds; that no answer came too late shows in the port
// probes, which must match those of a start with the host's full allowance. Each is timed from its
// launch to its first paint ("painted", or the analyzer's "home screen painted") and its peak
// resident memory (VmHWM) is read at that moment. The dialog with text is the baseline: a home
// screen has text, and the first text any Qt program paints costs the
// host's font database (hundreds of fonts on a desktop, a few on the
// instrument); the dialog without text is shown beside it. Both run with every sync call made a
// no-op (the analyzer's settings saves sync their files, the bare program writes none): synced
// writes count on neither side. Prints the medians and the ratios against the targets: start-up at
// most 10x, peak memory at most 3x the bare program's.
#include "benchrow.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 10;
constexpr int kPaintTimeoutMs = 120000;

struct Sample
{
    double ms = -1;
    double peakKb = -1;
    QByteArrayList probes;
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
            sample.peakKb = peakResidentKb(process.processId());
            sample.probes = probeOutcome(seen);
            break;
        }
    }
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
    std::vector<double> textMs, textPeak, bareMs, barePeak, appMs, appPeak;
    const Sample reference = measureAnalyzer(BENCH_ANALYZER, BENCH_SIMULATOR, true);
    if (reference.ms < 0) {
        std::printf("the analyzer did not paint\n");
        return 1;
    }
    std::printf("port probes unanswered, with the full allowance: %s\n",
                reference.probes.join(", ").constData());
    for (int round = 0; round < kRounds; ++round) {
        const Sample text = measure(BENCH_BARE_PROGRAM, {"--text"}, "painted");
        const Sample bare = measure(BENCH_BARE_PROGRAM, {}, "painted");
        const Sample analyzer = measureAnalyzer(BENCH_ANALYZER, BENCH_SIMULATOR);
        std::printf("round %2d: dialog with text %6.1f ms %6.0f kB   without %6.1f ms %6.0f kB   "
                    "analyzer %6.1f ms %6.0f kB\n",
                    round + 1, text.ms, text.peakKb, bare.ms, bare.peakKb, analyzer.ms,
                    analyzer.peakKb);
        std::fflush(stdout);
        if (text.ms < 0 || bare.ms < 0 || analyzer.ms < 0) {
            std::printf("a program did not paint\n");
            return 1;
        }
        if (analyzer.probes != reference.probes) {
            std::printf("an answer came after the bench's 1 ms: port probes unanswered %s\n",
                        analyzer.probes.join(", ").constData());
            return 1;
        }
        textMs.push_back(text.ms);
        textPeak.push_back(text.peakKb);
        bareMs.push_back(bare.ms);
        barePeak.push_back(bare.peakKb);
        appMs.push_back(analyzer.ms);
        appPeak.push_back(analyzer.peakKb);
    }
    const double timeRatio = median(appMs) / median(textMs);
    const double memoryRatio = median(appPeak) / median(textPeak);
    std::printf("median launch to first paint: analyzer %.1f ms, dialog with text %.1f ms: %.2fx "
                "(target at most 10x) %s; dialog without text %.1f ms: %.2fx\n",
                median(appMs), median(textMs), timeRatio, timeRatio <= 10 ? "met" : "MISSED",
                median(bareMs), median(appMs) / median(bareMs));
    std::printf("median peak resident memory: analyzer %.0f kB, dialog with text %.0f kB: %.2fx "
                "(target at most 3x) %s; dialog without text %.0f kB: %.2fx\n",
                median(appPeak), median(textPeak), memoryRatio, memoryRatio <= 3 ? "met" : "MISSED",
                median(barePeak), median(appPeak) / median(barePeak));
    BenchRow::print("launch to first paint", BenchRow::ratios(appMs, textMs), "x", 10,
                    "a bare Qt dialog program with one line of text, sync calls no-ops on both "
                    "sides");
    BenchRow::print("launch to first paint, against a dialog without text",
                    BenchRow::ratios(appMs, bareMs), "x", 0, "a bare Qt dialog program");
    BenchRow::print("peak resident memory", BenchRow::ratios(appPeak, textPeak), "x", 3,
                    "a bare Qt dialog program with one line of text");
    BenchRow::print("peak resident memory, against a dialog without text",
                    BenchRow::ratios(appPeak, barePeak), "x", 0, "a bare Qt dialog program");
    return 0;
}
