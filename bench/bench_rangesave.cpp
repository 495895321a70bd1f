// Saving one edited table of reference ranges rewrites the whole user file
// and runs the "sync" program. Times that save against Python's json.dumps
// of the same tree (compact, sorted keys, UTF-8), a write of the text and
// the same "sync" program; the save should stay within 2x of it. Python
// with os.sync(), which starts no process, is printed beside it. Prints its
// figures; exit code 1 when the save takes more than twice as long.
#include "benchpython.h"
#include "benchrow.h"
#include "platform/systempaths.h"
#include "refrange/rangefiles.h"
#include "refrange/referencerangeinterface.h"
#include "store/sqliteinterface.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 21;

// argv: tree file, output file, runs, "program" (run sync) or "call" (os.sync()).
const char kPythonSave[] = R"(
import json, os, subprocess, sys, time
tree = json.load(open(sys.argv[1], encoding='utf-8'))
out = sys.argv[2]
times = []
for i in range(int(sys.argv[3])):
    start = time.perf_counter()
    text = json.dumps(tree, ensure_ascii=False, separators=(',', ':'), sort_keys=True)
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)
    if sys.argv[4] == 'program':
        subprocess.run(['sync'], check=True)
    else:
        os.sync()
    times.append(time.perf_counter() - start)
times.sort()
print(times[len(times) // 2] * 1000)
)";

double pythonMedianMs(const QString& tree, const QString& out, const QString& sync)
{
    return pythonFigure(kPythonSave, {tree, out, QString::number(kRuns), sync}, 120000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;
    SqliteInterface::Instance()->addschema();
    ReferenceRangeInterface* store = ReferenceRangeInterface::Instance();

    const QString species = QStringLiteral("狗");
    QMap<QString, QVariant> table;
    store->getReferenceRange(species, QStringLiteral("male"), QStringLiteral("adult"), table);
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        table.insert(QStringLiteral("ALT"), QVariantList{QStringLiteral("U/L"), 10.0 + i, 140.0});
        QElapsedTimer timer;
        timer.start();
        if (!store->setReferenceRange(species, QStringLiteral("male"), QStringLiteral("adult"),
                                      table)) {
            std::fprintf(stderr, "bench_rangesave: the save failed\n");
            return 1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const double save = times[times.size() / 2];
    const QString user = RangeFiles::path(RangeFiles::kUserFile);
    const QString out = root.path() + QStringLiteral("/python.json");
    const double python = pythonMedianMs(user, out, QStringLiteral("program"));
    const double pythonCall = pythonMedianMs(user, out, QStringLiteral("call"));
    if (python <= 0 || pythonCall <= 0) {
        std::fprintf(stderr, "bench_rangesave: python3 did not run\n");
        return 1;
    }
    std::printf("tree: %lld bytes, %d species\n", QFile(user).size(),
                int(store->userRanges().size()));
    std::printf("%-48s %10.3f ms\n", "setReferenceRange (serialise, write, sync)", save);
    std::printf("%-48s %10.3f ms\n", "python json.dumps, write, sync program", python);
    std::printf("%-48s %10.3f ms\n", "python json.dumps, write, os.sync()", pythonCall);
    std::printf("ratio %.2f (limit 2.00)\n", save / python);
    BenchRow::print("reference range save", {save / python}, "x", 2,
                    "python json.dumps, write, sync program", 2 * kRuns);
    return save <= 2 * python ? 0 : 1;
}
