// The result list over stores of 1,000, 10,000 and 100,000 biochemistry
// results, searched by a condition that takes every row. Times the list's
// opening (the count and the first page), its turning onto the next page it
// reads and its reading of the last page, each beside the same statements
// run through the SQLite C library in this process (a connection opened per
// step as the store does, every column of every row read); and the whole
// screen's opening (construct, search, show, first paint). Every run checks
// that the list holds every stored row and shows the newest first. Prints the
// ratios with their spread over the runs and the list's memory; exit code 1
// when a figure misses its goal.
#include "benchresults.h"
#include "benchrow.h"
#include "testroot.h"
#include "uitest.h"

#include "platform/systempaths.h"
#include "records/recordquery.h"
#include "records/resultlist.h"
#include "records/ui/resulttabledialog.h"
#include "store/resultrows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr double kTargetRatio = 2.0;
constexpr double kTargetScreenMs = 50.0;
constexpr long kTargetMemoryKb = 5 * 1024;
const QDateTime kStart(QDate(2019, 1, 1), QTime(8, 0));
const char kWhere[] = " where chkdatetime >= ? and chkdatetime < ?";

struct Spread
{
    double median;
    double min;
    double max;
};

Spread spread(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

double timedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The list's statements through the C library: a connection per step, the
// days bound as text, every column of every row read.
class CBaseline
{
public:
    CBaseline(const QString& file, const QString& from, const QString& to)
        : m_file(file.toUtf8()), m_from(from.toUtf8()), m_to(to.toUtf8())
    {
    }

    // The count and the largest row id, then the first page.
    int open(qint64* lastRowId) const
    {
        int count = 0;
        run(QStringLiteral("select count(*), max(rowid) from PanelChkResult%1").arg(kWhere), -1,
            [&](sqlite3_stmt* s) {
                count = sqlite3_column_int(s, 0);
                *lastRowId = sqlite3_column_int64(s, 1);
            });
        page(0, *lastRowId);
        return count;
    }

    int page(int offset, qint64 lastRowId) const
    {
        int rows = 0;
        run(QStringLiteral("select %1 from PanelChkResult%2 and rowid <= ? order by chkdatetime "
                           "desc, rowid desc limit %3 offset %4")
                .arg(QLatin1String(ResultRows::kChkResultColumns), kWhere)
                .arg(ResultList::kPageRows)
                .arg(offset),
            lastRowId, [&rows](sqlite3_stmt* s) {
                for (int c = 0; c < sqlite3_column_count(s); ++c) {
                    sqlite3_column_blob(s, c);
                    sqlite3_column_bytes(s, c);
                }
                ++rows;
            });
        return rows;
    }

private:
    void run(const QString& statement, qint64 lastRowId,
             const std::function<void(sqlite3_stmt*)>& row) const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(m_file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        const QByteArray sql = statement.toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
        sqlite3_bind_text(s, 1, m_from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, m_to.constData(), -1, SQLITE_STATIC);
        if (lastRowId >= 0)
            sqlite3_bind_int64(s, 3, lastRowId);
        while (sqlite3_step(s) == SQLITE_ROW)
            row(s);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }

    QByteArray m_file;
    QByteArray m_from;
    QByteArray m_to;
};

struct Pair
{
    std::vector<double> product;
    std::vector<double> baseline;
    std::vector<double> ratios;
    void add(double productMs, double baselineMs)
    {
        product.push_back(productMs);
        baseline.push_back(baselineMs);
        ratios.push_back(productMs / baselineMs);
    }
};

const char kBaseline[] = "the same statements through the SQLite C library in this process";

bool report(int size, const char* what, const Pair& pair)
{
    BenchRow::print(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(what)).arg(size)),
                    pair.ratios, "x", kTargetRatio, kBaseline);
    const Spread p = spread(pair.product);
    const Spread b = spread(pair.baseline);
    const Spread r = spread(pair.ratios);
    std::printf("  %-22s list %7.2f ms, C library %7.2f ms, ratio %.2f (%.2f-%.2f)\n", what,
                p.median, b.median, r.median, r.min, r.max);
    return r.median <= kTargetRatio;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestRoot root;
    UiTest::setLanguage(2);
    const QString database = SystemPaths::map(QStringLiteral("./database.db3"));
    SqliteInterface::Instance();
    const QDate last = kStart.date().addYears(10);
    const SqlCondition every =
        RecordQuery::searchCondition(RecordQuery::Biochemistry, kStart.date(), last, QString());
    const CBaseline c(database, kStart.date().toString(Qt::ISODate),
                      last.addDays(1).toString(Qt::ISODate));

    std::printf("baseline: the same count and page statements through the SQLite C library in "
                "this process, a connection per step, every column read; %d runs each\n",
                kRuns);
    bool met = true;
    int stored = 0;
    for (const int size : {1000, 10000, 100000}) {
        fillBenchResults(database, size - stored, 0, kStart.addSecs(qint64(stored) * 1800));
        // The fill numbers its records from 0 each time.
        const QString newest = QStringLiteral("P%1").arg((size - stored - 1) % 5000);
        stored = size;
        Pair open;
        Pair turn;
        Pair lastPage;
        std::vector<double> screen;
        long memoryKb = 0;
        std::vector<double> memory;
        for (int run = 0; run < kRuns; ++run) {
            ResultList list;
            const long before = residentKb();
            const double listMs = timedMs([&] {
                list.load(RecordQuery::Biochemistry, every);
                list.row(0);
            });
            memory.push_back(residentKb() - before);
            memoryKb = std::max(memoryKb, long(memory.back()));
            qint64 lastRowId = 0;
            int counted = 0;
            const double cMs = timedMs([&] { counted = c.open(&lastRowId); });
            if (list.size() != size || counted != size || list.row(0).getPatientId() != newest) {
                std::printf("run %d at %d: the list holds %d records (the C library counts %d), "
                            "newest %s\n",
                            run, size, list.size(), counted,
                            qPrintable(list.row(0).getPatientId()));
                return 1;
            }
            open.add(listMs, cMs);
            turn.add(timedMs([&] { list.row(ResultList::kPageRows); }),
                     timedMs([&] { c.page(ResultList::kPageRows, lastRowId); }));
            const int lastOffset = (size - 1) / ResultList::kPageRows * ResultList::kPageRows;
            lastPage.add(timedMs([&] { list.row(size - 1); }),
                         timedMs([&] { c.page(lastOffset, lastRowId); }));

            QString firstRow;
            screen.push_back(timedMs([&] {
                ResultTableDialog dialog(every, RecordQuery::Biochemistry);
                dialog.querysearchResult();
                dialog.show();
                QCoreApplication::processEvents();
                firstRow = dialog.table()->item(0, 0)->text();
            }));
            if (firstRow != newest) {
                std::printf("run %d at %d: the screen shows %s first\n", run, size,
                            qPrintable(firstRow));
                return 1;
            }
        }
        std::printf("%d stored results (every run listed all, newest %s first):\n", size,
                    qPrintable(newest));
        met = report(size, "opening", open) && met;
        met = report(size, "turning to page 2", turn) && met;
        met = report(size, "reading the last page", lastPage) && met;
        BenchRow::print(qPrintable(QStringLiteral("screen opening at %1").arg(size)), screen, "ms",
                        kTargetScreenMs, "construct, search, show, first paint");
        BenchRow::print(qPrintable(QStringLiteral("list memory at %1").arg(size)), memory, "kB",
                        kTargetMemoryKb, "resident growth of the list");
        const Spread s = spread(screen);
        std::printf("  %-22s %7.2f ms (%.2f-%.2f), goal %.0f ms; list memory %ld kB, goal %ld kB\n",
                    "screen opening", s.median, s.min, s.max, kTargetScreenMs, memoryKb,
                    kTargetMemoryKb);
        met = met && s.median <= kTargetScreenMs && memoryKb < kTargetMemoryKb;
    }
    return met ? 0 : 1;
}
