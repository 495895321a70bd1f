// The result list over stores of 1,000, 10,000 and 100,000 biochemistry
// results, searched by a condition that takes every row. Times the list's
// opening (the count and the first page), its turning onto the next page it
// reads and its reading of the last page, each beside the same statements
// run through the SQLite C library in this process as a C program would run
// them: one connection and one prepared statement of each kind for the whole
// bench, every column of every row read, the last page read from the oldest
// end as the list reads it. Every run makes a new list, as every records
// screen does: its opening is the screen's own. Both sides are timed in the
// CPU time of this thread (the machine is shared; the file is in the page
// cache). Also times the whole screen's opening (construct, search, show,
// first paint) and the list's memory in a fresh process of this bench. Every
// run checks that the list holds every stored row, the newest first and the
// oldest last. Prints the ratios with their spread over the runs; exit code
// 1 when a figure misses its goal.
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

#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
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

double wallMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double timedMs(const std::function<void()>& work)
{
    const double start = threadCpuMs();
    work();
    return threadCpuMs() - start;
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

// The list's statements through the C library, as a C program keeps them:
// the connection and both statements made once, the days bound as text, the
// page by its offset, every column of every row read.
class CBaseline
{
public:
    CBaseline(const QString& file, const QString& from, const QString& to)
        : m_from(from.toUtf8()), m_to(to.toUtf8())
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        m_count = prepare(
            QStringLiteral("select count(*), max(rowid) from PanelChkResult%1").arg(kWhere));
        const QString page = QStringLiteral("select %1 from PanelChkResult%2 and rowid <= ? order "
                                            "by chkdatetime %3, rowid %3 limit ? offset ?");
        m_page = prepare(
            page.arg(QLatin1String(ResultRows::kChkResultColumns), kWhere, QStringLiteral("desc")));
        m_oldest = prepare(
            page.arg(QLatin1String(ResultRows::kChkResultColumns), kWhere, QStringLiteral("asc")));
    }
    ~CBaseline()
    {
        sqlite3_finalize(m_count);
        sqlite3_finalize(m_page);
        sqlite3_finalize(m_oldest);
        sqlite3_close(m_db);
    }
    CBaseline(const CBaseline&) = delete;
    CBaseline& operator=(const CBaseline&) = delete;

    bool ready() const { return m_count && m_page && m_oldest; }

    // The count and the largest row id, then the first page.
    int open(qint64* lastRowId) const
    {
        int count = 0;
        bindDays(m_count);
        if (sqlite3_step(m_count) == SQLITE_ROW) {
            count = sqlite3_column_int(m_count, 0);
            *lastRowId = sqlite3_column_int64(m_count, 1);
        }
        sqlite3_reset(m_count);
        page(0, *lastRowId);
        return count;
    }

    int page(int offset, qint64 lastRowId) const
    {
        return read(m_page, ResultList::kPageRows, offset, lastRowId);
    }

    // The page at `offset` of `count` rows, read from the oldest end.
    int pageFromOldest(int offset, int count, qint64 lastRowId) const
    {
        const int rows = qMin(ResultList::kPageRows, count - offset);
        return read(m_oldest, rows, count - offset - rows, lastRowId);
    }

private:
    int read(sqlite3_stmt* s, int rows, int offset, qint64 lastRowId) const
    {
        bindDays(s);
        sqlite3_bind_int64(s, 3, lastRowId);
        sqlite3_bind_int(s, 4, rows);
        sqlite3_bind_int(s, 5, offset);
        int read = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                sqlite3_column_blob(s, c);
                sqlite3_column_bytes(s, c);
            }
            ++read;
        }
        sqlite3_reset(s);
        return read;
    }

    sqlite3_stmt* prepare(const QString& statement) const
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(m_db, statement.toUtf8().constData(), -1, &s, nullptr);
        return s;
    }
    void bindDays(sqlite3_stmt* s) const
    {
        sqlite3_bind_text(s, 1, m_from.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, m_to.constData(), -1, SQLITE_STATIC);
    }

    QByteArray m_from;
    QByteArray m_to;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_count = nullptr;
    sqlite3_stmt* m_page = nullptr;
    sqlite3_stmt* m_oldest = nullptr;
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

// Times both sides of a step, the list first in even runs and the C
// library first in odd ones: the side that goes second finds the file's
// pages warmer.
void timePair(Pair& pair, int run, const std::function<void()>& list,
              const std::function<void()>& c)
{
    double listMs = 0;
    double cMs = 0;
    if (run % 2 == 0) {
        listMs = timedMs(list);
        cMs = timedMs(c);
    } else {
        cMs = timedMs(c);
        listMs = timedMs(list);
    }
    pair.add(listMs, cMs);
}

const char kBaseline[] = "the list's statements through the SQLite C library in this process, "
                         "one connection and prepared statements, CPU time; a new list each run";

bool report(int size, const char* what, const Pair& pair)
{
    BenchRow::print(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(what)).arg(size)),
                    pair.ratios, "x", kTargetRatio, kBaseline);
    const Spread p = spread(pair.product);
    const Spread b = spread(pair.baseline);
    const Spread r = spread(pair.ratios);
    std::printf("  %-22s list %7.3f ms, C library %7.3f ms CPU, ratio %.2f (%.2f-%.2f)\n", what,
                p.median, b.median, r.median, r.min, r.max);
    return r.median <= kTargetRatio;
}

// The list's resident growth in a fresh process over the root's store: its
// opening, the next page and the last page; in kB, -1 when it did not list
// `size` rows.
long listMemoryKb(const QString& root, int size)
{
    SystemPaths::initFromArguments({QStringLiteral("bench"), QStringLiteral("--root"), root});
    SqliteInterface::Instance();
    const SqlCondition every = RecordQuery::searchCondition(
        RecordQuery::Biochemistry, kStart.date(), kStart.date().addYears(10), QString());
    const long before = residentKb();
    ResultList list;
    list.load(RecordQuery::Biochemistry, every);
    list.row(0);
    list.row(ResultList::kPageRows);
    list.row(list.size() - 1);
    const long grown = residentKb() - before;
    return list.size() == size ? grown : -1;
}

// Runs this bench again as `--memory ROOT SIZE`.
long memoryInFreshProcess(const QString& root, int size)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), root, QString::number(size)});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--memory") {
        const long kb = listMemoryKb(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
        std::printf("%ld\n", kb);
        return kb < 0 ? 1 : 0;
    }
    TestRoot root;
    UiTest::setLanguage(2);
    const QString database = SystemPaths::map(QStringLiteral("./database.db3"));
    SqliteInterface::Instance();
    const QDate last = kStart.date().addYears(10);
    const SqlCondition every =
        RecordQuery::searchCondition(RecordQuery::Biochemistry, kStart.date(), last, QString());

    std::printf("baseline: the same count and page statements through the SQLite C library in "
                "this process, one connection and prepared statements, every column read; CPU "
                "time of this thread; %d runs each\n",
                kRuns);
    bool met = true;
    int stored = 0;
    for (const int size : {1000, 10000, 100000}) {
        fillBenchResults(database, size - stored, 0, kStart.addSecs(qint64(stored) * 1800));
        // The fill numbers its records from 0 each time.
        const QString newest = QStringLiteral("P%1").arg((size - stored - 1) % 5000);
        stored = size;
        const CBaseline c(database, kStart.date().toString(Qt::ISODate),
                          last.addDays(1).toString(Qt::ISODate));
        if (!c.ready()) {
            std::printf("the C library did not prepare the statements\n");
            BenchRow::fail("the C library did not prepare the statements");
            return 1;
        }
        Pair open;
        Pair turn;
        Pair lastPage;
        std::vector<double> screen;
        for (int run = 0; run < kRuns; ++run) {
            qint64 lastRowId = 0;
            int counted = 0;
            // Each run's list is a new screen's.
            std::optional<ResultList> opened;
            timePair(
                open, run,
                [&] {
                    opened.emplace();
                    opened->load(RecordQuery::Biochemistry, every);
                    opened->row(0);
                },
                [&] { counted = c.open(&lastRowId); });
            const ResultList& list = *opened;
            if (list.size() != size || counted != size || list.row(0).getPatientId() != newest) {
                std::printf("run %d at %d: the list holds %d records (the C library counts %d), "
                            "newest %s\n",
                            run, size, list.size(), counted,
                            qPrintable(list.row(0).getPatientId()));
                BenchRow::fail("the list did not hold every record");
                return 1;
            }
            timePair(
                turn, run, [&] { list.row(ResultList::kPageRows); },
                [&] { c.page(ResultList::kPageRows, lastRowId); });
            const int lastOffset = (size - 1) / ResultList::kPageRows * ResultList::kPageRows;
            QString oldest;
            timePair(
                lastPage, run, [&] { oldest = list.row(size - 1).getPatientId(); },
                [&] { c.pageFromOldest(lastOffset, size, lastRowId); });
            if (oldest != QLatin1String("P0")) {
                std::printf("run %d at %d: the list shows %s last\n", run, size,
                            qPrintable(oldest));
                BenchRow::fail("the list's last row is not the oldest");
                return 1;
            }

            QString firstRow;
            screen.push_back(wallMs([&] {
                ResultTableDialog dialog(every, RecordQuery::Biochemistry);
                dialog.querysearchResult();
                dialog.show();
                QCoreApplication::processEvents();
                firstRow = dialog.table()->item(0, 0)->text();
            }));
            if (firstRow != newest) {
                std::printf("run %d at %d: the screen shows %s first\n", run, size,
                            qPrintable(firstRow));
                BenchRow::fail("the screen did not show the newest first");
                return 1;
            }
        }
        std::vector<double> memory;
        for (int run = 0; run < 3; ++run) {
            const long kb = memoryInFreshProcess(root.path(), size);
            if (kb < 0) {
                std::printf("the list's memory at %d could not be measured\n", size);
                BenchRow::fail("the list's memory could not be measured");
                return 1;
            }
            memory.push_back(kb);
        }
        std::printf("%d stored results (every run listed all, newest %s first):\n", size,
                    qPrintable(newest));
        met = report(size, "opening", open) && met;
        met = report(size, "turning to page 2", turn) && met;
        met = report(size, "reading the last page", lastPage) && met;
        BenchRow::print(qPrintable(QStringLiteral("screen opening at %1").arg(size)), screen, "ms",
                        kTargetScreenMs, "construct, search, show, first paint");
        BenchRow::print(qPrintable(QStringLiteral("list memory at %1").arg(size)), memory, "kB",
                        kTargetMemoryKb, "resident growth of the list in a fresh process");
        const Spread s = spread(screen);
        const Spread m = spread(memory);
        std::printf("  %-22s %7.2f ms (%.2f-%.2f), goal %.0f ms; list memory %.0f kB (%.0f-%.0f) "
                    "in a fresh process, goal %ld kB\n",
                    "screen opening", s.median, s.min, s.max, kTargetScreenMs, m.median, m.min,
                    m.max, kTargetMemoryKb);
        met = met && s.median <= kTargetScreenMs && m.median <= kTargetMemoryKb;
    }
    return met ? 0 : 1;
}
