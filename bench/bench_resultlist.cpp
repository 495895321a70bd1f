// The result list over a store of 100,000 biochemistry results: from the
// search (a condition that takes every row) until the list screen shows its
// first page, against the sqlite3 tool reading the same rows and columns
// (newest first, output discarded). Records stay encoded until opened, so
// the list should stay within 3x of the tool. Median of 5 each; prints its
// figures; exit code 1 when the list takes longer.
#include "benchresults.h"
#include "testroot.h"
#include "uitest.h"

#include "platform/systempaths.h"
#include "records/recordquery.h"
#include "records/ui/resulttabledialog.h"
#include "store/resultrows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kResults = 100000;
constexpr int kRuns = 5;
constexpr double kTarget = 3.0;
const QDateTime kStart(QDate(2019, 1, 1), QTime(8, 0));

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    fillBenchResults(database, kResults, 0, kStart);
    const SqlCondition every = RecordQuery::searchCondition(
        RecordQuery::Biochemistry, kStart.date(), kStart.date().addYears(10), QString());

    std::vector<double> list;
    int listed = 0;
    QString firstRow;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        ResultTableDialog screen(every, RecordQuery::Biochemistry);
        screen.querysearchResult();
        screen.show();
        QCoreApplication::processEvents();
        list.push_back(timer.nsecsElapsed() / 1e6);
        listed = screen.list().size();
        firstRow = screen.table()->item(0, 0)->text();
    }
    if (listed != kResults) {
        std::printf("the list holds %d records, not %d\n", listed, kResults);
        return 1;
    }

    const QString statement =
        QStringLiteral("select %1 from PanelChkResult where chkdatetime >= '2019-01-01' order by "
                       "chkdatetime desc;")
            .arg(QLatin1String(ResultRows::kChkResultColumns));
    std::vector<double> tool;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess sqlite;
        sqlite.setStandardOutputFile(QProcess::nullDevice());
        sqlite.start(QStringLiteral("sqlite3"), {database, statement});
        if (!sqlite.waitForFinished(120000) || sqlite.exitCode() != 0) {
            std::printf("sqlite3 failed\n");
            return 1;
        }
        tool.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double listMs = median(list);
    const double toolMs = median(tool);
    std::printf("result list of %d stored results (first row %s): median %.1f ms\n", kResults,
                qPrintable(firstRow), listMs);
    std::printf("sqlite3 reading the same rows and columns: median %.1f ms\n", toolMs);
    std::printf("ratio %.2f (target %.1f)\n", listMs / toolMs, kTarget);
    return listMs <= kTarget * toolMs ? 0 : 1;
}
