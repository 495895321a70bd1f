// The first pinyin keyboard of a process loads the shipped dictionary.
// Times that load, and the first keyboard as a whole, against a plain C++
// line-by-line read of the same file; the load should stay within 3x of
// the plain read. Prints its figures. Usage: bench_ziku [ZIKU]
#include "platform/systempaths.h"
#include "widgets/messageprompt.h"
#include "widgets/phoneticcfg.h"
#include "widgets/quenorpinyin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 21;

// The median time of `work`; `prepare` runs before each, untimed.
double medianMs(
    const std::function<void()>& work, const std::function<void()>& prepare = [] {})
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString source = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + "/../pinyin/ziku";
    QTemporaryDir root;
    SystemPaths::setRoot(root.path());
    SystemPaths::prepareHostTree();
    QDir().mkpath(SystemPaths::appDir() + "/pinyin");
    const QString ziku = SystemPaths::appDir() + "/pinyin/ziku";
    if (!QFile::copy(source, ziku)) {
        std::fprintf(stderr, "bench_ziku: no dictionary at %s\n", qPrintable(source));
        return 1;
    }
    QDir::setCurrent(SystemPaths::appDir());
    MessagePrompt::setHandler([](const QString&, int) { return 1; });

    size_t lines = 0;
    const double plain = medianMs([&] {
        std::ifstream in(ziku.toStdString(), std::ios::binary);
        std::string line;
        lines = 0;
        while (std::getline(in, line))
            lines += line.empty() ? 0 : 1;
    });
    int entries = 0;
    const double load = medianMs(
        [&] {
            QMultiMap<QString, QString> dictionary;
            PhoneticCfg::Instance()->Load(dictionary);
            entries = int(dictionary.size());
        },
        &PhoneticCfg::resetInstanceForTest);
    const double keyboard =
        medianMs([] { QuenorPinyin first; }, &PhoneticCfg::resetInstanceForTest);
    std::printf("dictionary: %zu lines, %d entries\n", lines, entries);
    std::printf("%-44s %8.3f ms\n", "plain C++ line-by-line read", plain);
    std::printf("%-44s %8.3f ms  (%.2fx the plain read)\n", "dictionary load (PhoneticCfg)", load,
                load / plain);
    std::printf("%-44s %8.3f ms\n", "first pinyin keyboard, load included", keyboard);
    std::printf("target: load within 3x the plain read: %s\n",
                load <= 3 * plain ? "met" : "NOT met");
    return 0;
}
