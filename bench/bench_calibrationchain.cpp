// The calibration-records chain on a device that has stored 100,000 results:
// the date screen's search for the panels of a four-year range (about 70,000
// rows) and the coefficient editor's test list of one panel and lot in that
// range, as the screens ask the store for them. Beside each, the sqlite3 tool
// running the same SELECT on a copy of the database file. Prints its figures.
#include "benchresults.h"
#include "benchrow.h"
#include "platform/systempaths.h"
#include "settings/calibrationrecords.h"
#include "store/sqlcondition.h"
#include "store/sqliteinterface.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kResults = 100000;
constexpr int kRounds = 20;
const QDateTime kStart(QDate(2019, 1, 1), QTime(8, 0));
const QDate kFrom(2020, 1, 1);
const QDate kTo(2023, 12, 31);

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QVector<double> timeRounds(const std::function<void()>& work)
{
    QVector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    return times;
}

// The statement the store prepares for `where`, its bound values written in
// as SQL literals, for the sqlite3 tool.
QString literalStatement(const QString& select, const SqlCondition& where)
{
    QString sql = select + where.whereClause();
    for (const QVariant& value : where.values()) {
        QString literal = value.toString();
        if (value.typeId() == QMetaType::QString)
            literal = QLatin1Char('\'') + literal.replace(QLatin1Char('\''), QStringLiteral("''")) +
                      QLatin1Char('\'');
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, literal);
    }
    return sql + QLatin1Char(';');
}

// Runs the sqlite3 tool on `file` with `sql`; its output when `output` is
// set, else thrown away.
bool runSqlite(const QString& tool, const QString& file, const QString& sql,
               QByteArray* output = nullptr)
{
    QProcess process;
    if (!output)
        process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool, {file, sql});
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty()) {
        std::printf("the sqlite3 tool is not installed\n");
        return 1;
    }
    TestRoot root;

    SqliteInterface* store = SqliteInterface::Instance();
    const QString file = SystemPaths::map("./database.db3");
    fillBenchResults(file, kResults, 0, kStart);
    const QString copy = root.path() + "/" + QStringLiteral("copy.db3");
    if (!QFile::copy(file, copy)) {
        std::printf("could not copy the database\n");
        return 1;
    }

    // The date screen's search, and the editor's condition: one panel and
    // lot stored in the middle of the range.
    const SqlCondition range = CalibrationRecords::dateRange(kFrom, kTo);
    const int middle =
        int(kStart.secsTo(QDateTime(kFrom.addDays(kFrom.daysTo(kTo) / 2), QTime(12, 0))) / 1800);
    const int panel = 50 + middle % 60;
    const QString lot = QString::number(230000 + middle / 500);
    const SqlCondition editor =
        CalibrationRecords::withLot(CalibrationRecords::withPanel(range, panel), lot);

    QVector<int> ids;
    const QVector<double> dateSearch = timeRounds([&] { store->getChktype(range, ids); });
    QVector<QString> names;
    const QVector<double> testList = timeRounds([&] { store->getTestName(editor, names); });

    const QString dateSql =
        literalStatement(QStringLiteral("select panelid from PanelChkResult"), range);
    const QString testSql =
        literalStatement(QStringLiteral("select result from PanelChkResult"), editor);

    // The tool must see the rows the store saw.
    QByteArray counts;
    const QString countSql =
        literalStatement(QStringLiteral("select count(*), count(distinct panelid) "
                                        "from PanelChkResult"),
                         range) +
        literalStatement(QStringLiteral("select count(*) from PanelChkResult"), editor);
    if (!runSqlite(tool, copy, countSql, &counts)) {
        std::printf("sqlite3 failed on: %s\n", qPrintable(countSql));
        return 1;
    }

    bool toolOk = true;
    const QVector<double> toolDate =
        timeRounds([&] { toolOk = runSqlite(tool, copy, dateSql) && toolOk; });
    const QVector<double> toolTests =
        timeRounds([&] { toolOk = runSqlite(tool, copy, testSql) && toolOk; });
    if (!toolOk)
        std::printf("sqlite3 failed in some round\n");

    const QList<QByteArray> lines = counts.trimmed().split('\n');
    std::printf("date search:   %s\n", qPrintable(dateSql));
    std::printf("editor tests:  %s\n", qPrintable(testSql));
    std::printf("sqlite3 counts (rows|panels, then editor rows): %s, %s\n",
                lines.value(0).constData(), lines.value(1).constData());
    std::printf("store: %lld panels in the range, %lld tests in the editor\n",
                static_cast<long long>(ids.size()), static_cast<long long>(names.size()));
    std::printf("%-60s %10.2f ms\n", "getChktype, date search (median of 20)", median(dateSearch));
    std::printf("%-60s %10.2f ms\n", "sqlite3, same SELECT (median of 20)", median(toolDate));
    std::printf("%-60s %10.2f\n", "date search / sqlite3 (target <= 2)",
                median(dateSearch) / median(toolDate));
    std::printf("%-60s %10.2f ms\n", "getTestName, editor's test list (median of 20)",
                median(testList));
    std::printf("%-60s %10.2f ms\n", "sqlite3, same SELECT (median of 20)", median(toolTests));
    std::printf("%-60s %10.2f\n", "editor's test list / sqlite3 (target <= 2)",
                median(testList) / median(toolTests));
    BenchRow::print("date search", BenchRow::ratios(dateSearch, toolDate), "x", 2,
                    "sqlite3 running the same SELECT");
    BenchRow::print("editor's test list", BenchRow::ratios(testList, toolTests), "x", 2,
                    "sqlite3 running the same SELECT");
    return 0;
}
