// The first pinyin keyboard of a process loads the shipped dictionary.
// Times that load against plain C++ line-by-line reads of the same file;
// the target: the load within 3x the bare read (getline into one string,
// nothing kept). The measurements take turns, so a busy machine slows them
// alike. A repetition takes each one's median over its turns and gives one
// ratio; the bench prints the median ratio and its range over the
// repetitions. Prints its figures. Usage: bench_ziku [ZIKU]
#include "benchrow.h"
#include "platform/systempaths.h"
#include "testroot.h"
#include "widgets/messageprompt.h"
#include "widgets/phoneticcfg.h"
#include "widgets/quenorpinyin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kTurns = 15;
constexpr int kRepetitions = 7;

// `work` is timed; `prepare` runs before it, untimed, and drops what the
// previous run kept, as a process that loads once never pays for it.
struct Measure
{
    const char* name;
    std::function<void()> work;
    std::function<void()> prepare = [] {};
    std::vector<double> times = {};
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each measure's median over one repetition's turns.
std::vector<double> repetition(std::vector<Measure>& measures)
{
    for (Measure& measure : measures)
        measure.times.clear();
    for (int i = 0; i < kTurns; ++i) {
        for (Measure& measure : measures) {
            measure.prepare();
            QElapsedTimer timer;
            timer.start();
            measure.work();
            measure.times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::vector<double> medians;
    for (const Measure& measure : measures)
        medians.push_back(median(measure.times));
    return medians;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Taken whole before the working folder moves into the bench's root.
    const QString source =
        QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1])
                           : QCoreApplication::applicationDirPath() + "/../pinyin/ziku")
            .absoluteFilePath();
    TestRoot root;
    QDir().mkpath(SystemPaths::appDir() + "/pinyin");
    const QString ziku = SystemPaths::appDir() + "/pinyin/ziku";
    if (!QFile::copy(source, ziku)) {
        std::fprintf(stderr, "bench_ziku: no dictionary at %s\n", qPrintable(source));
        return 1;
    }
    MessagePrompt::setHandler([](const QString&, int) { return 1; });
    const std::string path = ziku.toStdString();

    std::vector<std::string> stdLines;
    QByteArrayList qtLines;
    size_t lineCount = 0;
    PinyinDictionary loaded;
    std::vector<Measure> measures = {
        {"bare read: getline into one string, none kept",
         [&] {
             std::ifstream in(path, std::ios::binary);
             std::string line;
             lineCount = 0;
             while (std::getline(in, line))
                 ++lineCount;
         }},
        {"plain read: getline, lines kept in a vector",
         [&] {
             std::ifstream in(path, std::ios::binary);
             std::string line;
             while (std::getline(in, line))
                 stdLines.push_back(line);
         },
         [&] { std::vector<std::string>().swap(stdLines); }},
        {"plain read: QFile::readLine, lines kept",
         [&] {
             QFile in(ziku);
             in.open(QIODevice::ReadOnly);
             while (!in.atEnd())
                 qtLines.append(in.readLine());
         },
         [&] { QByteArrayList().swap(qtLines); }},
        {"dictionary load (PhoneticCfg)", [&] { PhoneticCfg::Instance()->Load(loaded); },
         [&] {
             loaded = PinyinDictionary();
             PhoneticCfg::resetInstanceForTest();
         }},
        {"first pinyin keyboard, load included", [] { QuenorPinyin first; },
         [&] {
             loaded = PinyinDictionary();
             PhoneticCfg::resetInstanceForTest();
         }},
    };
    std::vector<std::vector<double>> repetitions;
    for (int i = 0; i < kRepetitions; ++i)
        repetitions.push_back(repetition(measures));
    PhoneticCfg::Instance()->Load(loaded);

    std::printf("baseline: a bare C++ read of the same file (std::getline into one string, "
                "nothing kept), in the same process, in turns with the load\n");
    std::printf("dictionary: %zu lines, %d entries; %d repetitions of %d turns\n", lineCount,
                int(loaded.size()), kRepetitions, kTurns);
    for (size_t m = 0; m < measures.size(); ++m) {
        std::vector<double> ratios, times;
        for (const std::vector<double>& medians : repetitions) {
            times.push_back(medians[m]);
            ratios.push_back(medians[m] / medians[0]);
        }
        std::printf("%-46s %8.3f ms  %6.2fx bare (%.2f-%.2f)\n", measures[m].name, median(times),
                    median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }
    std::vector<double> loadRatios;
    for (const std::vector<double>& medians : repetitions)
        loadRatios.push_back(medians[3] / medians[0]);
    const double ratio = median(loadRatios);
    std::printf("target: load within 3x the bare read: %s (%.2fx, %.2f-%.2f)\n",
                ratio <= 3 ? "met" : "NOT met", ratio,
                *std::min_element(loadRatios.begin(), loadRatios.end()),
                *std::max_element(loadRatios.begin(), loadRatios.end()));
    BenchRow::print("dictionary load", loadRatios, "x", 3,
                    "a bare C++ read of the same file in the same process");
    return 0;
}
