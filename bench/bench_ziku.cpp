// The first pinyin keyboard of a process loads the shipped dictionary.
// Times that load against plain C++ line-by-line reads of the same file
// (the load should stay within 3x of a plain read that keeps each line),
// and shows what the map type alone costs: the same entries, parsed
// already, put into an empty QMultiMap<QString, QString>. The measurements
// take turns within each repetition, so a busy machine slows them alike;
// each figure is the median. Prints its figures. Usage: bench_ziku [ZIKU]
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
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 51;

// `work` is timed; `prepare` runs before it, untimed, and drops what the
// previous run kept, as a process that loads once never pays for it.
struct Measure
{
    const char* name;
    std::function<void()> work;
    std::function<void()> prepare = [] {};
    std::vector<double> times = {};

    double median() const
    {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

void runInTurns(std::vector<Measure>& measures)
{
    for (int i = 0; i < kRuns; ++i) {
        for (Measure& measure : measures) {
            measure.prepare();
            QElapsedTimer timer;
            timer.start();
            measure.work();
            measure.times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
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
    QMultiMap<QString, QString> loaded;
    PhoneticCfg::Instance()->Load(loaded);
    QMultiMap<QString, QString> rebuilt;
    std::vector<Measure> measures = {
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
        {"plain read: getline into one string, none kept",
         [&] {
             std::ifstream in(path, std::ios::binary);
             std::string line;
             lineCount = 0;
             while (std::getline(in, line))
                 ++lineCount;
         }},
        {"dictionary load (PhoneticCfg)", [&] { PhoneticCfg::Instance()->Load(loaded); },
         [&] {
             loaded.clear();
             PhoneticCfg::resetInstanceForTest();
         }},
        {"the map alone: parsed entries into a QMultiMap",
         [&] {
             std::multimap<QString, QString> map;
             for (auto entry = loaded.cbegin(); entry != loaded.cend(); ++entry)
                 map.emplace_hint(map.cend(), entry.key(), entry.value());
             rebuilt = QMultiMap<QString, QString>(std::move(map));
         },
         [&] { rebuilt.clear(); }},
        {"first pinyin keyboard, load included", [] { QuenorPinyin first; },
         [&] {
             loaded.clear();
             PhoneticCfg::resetInstanceForTest();
         }},
    };
    runInTurns(measures);
    PhoneticCfg::Instance()->Load(loaded);

    std::printf("dictionary: %zu lines, %d entries; median of %d runs\n", lineCount,
                int(loaded.size()), kRuns);
    const double keptRead = std::min(measures[0].median(), measures[1].median());
    const double bareRead = measures[2].median();
    for (const Measure& measure : measures)
        std::printf("%-50s %8.3f ms  %6.2fx kept / %6.2fx bare\n", measure.name, measure.median(),
                    measure.median() / keptRead, measure.median() / bareRead);
    const double load = measures[3].median();
    std::printf("target: load within 3x the faster plain read that keeps its lines: %s "
                "(%.2fx; %.2fx the read that keeps none)\n",
                load <= 3 * keptRead ? "met" : "NOT met", load / keptRead, load / bareRead);
    return 0;
}
