// The biochemistry report on a store of 100,000 results: from the worker's
// end (results in hand) until the report screen is shown — the record
// completed, stored and its screen drawn — against the sqlite3 tool inserting
// the same single row into a copy of that database and syncing it. The report
// should stay within 3x of the tool. Median of 20 each; prints its figures;
// exit code 1 when the report takes longer.
#include "benchresults.h"
#include "benchrow.h"
#include "testroot.h"
#include "uitest.h"

#include "calc/testres.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "report/ui/checkresultdialog.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "shell/globalvariable.h"
#include "store/sqliteinterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kResults = 100000;
constexpr int kRuns = 20;
constexpr double kTarget = 3.0;
const QDateTime kStart(QDate(2019, 1, 1), QTime(8, 0));
const QString kScript = QStringLiteral("gangongjiancha");
constexpr int kPanelId = 61;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The road's state at the end of a patient run of the liver panel.
void prepareRecord(int run)
{
    GlobalVariable::spatient.clear();
    GlobalVariable::spatient.setSpecies(QStringLiteral("狗"));
    GlobalVariable::spatient.setSwatchType(QStringLiteral("Serum"));
    GlobalVariable::spatient.setID(QStringLiteral("P-17"));
    GlobalVariable::spatient.setPetName(QStringLiteral("Rex"));
    GlobalVariable::spanellotindex = {kPanelId, QStringLiteral("250107"), 4242, QString(), 0};
    GlobalVariable::sanalyzeresult = AnalyzeResult();
    GlobalVariable::sanalyzeresult.setDateTime(Clock::now().addSecs(run));
}

// The row the report stores, as the sqlite3 tool inserts it.
QString insertStatement(int run)
{
    return QStringLiteral(
               "insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
               "versionsoft, "
               "errcode, patientspecies, name, mastername, id, age, sex, sampletype, result, "
               "netupdate, "
               "valid) values (61, '250107', 4242, '2026-12-18 08:00:%2', '9', 0, '狗', 'Rex', '', "
               "'P-17', 0, '', 'Serum', x'%1', 0, 1);")
        .arg(QString::fromLatin1(benchResultBlob().toHex()))
        .arg(run, 2, 10, QLatin1Char('0'));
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
    const QString copy = root.path() + QStringLiteral("/copy.db3");
    QFile::copy(database, copy);

    ProjectInfo panel;
    QString script = ProjectInfo::kResourceFolder + kScript + ProjectInfo::kScriptSuffix;
    if (!panel.loadFile(script)) {
        std::printf("panel script missing\n");
        return 1;
    }
    panel.panelid = kPanelId;
    QMap<QString, TestRes> results;
    QStringList tests;
    double value = 10.0;
    for (TestInfo& t : panel.tests) {
        TestRes r(t);
        r.result = value;
        value += 7.5;
        results.insert(t.Name(), r);
        tests << t.Name();
    }
    ProjectThread worker(&panel);

    std::vector<double> report;
    for (int i = 0; i < kRuns; ++i) {
        prepareRecord(i);
        QElapsedTimer timer;
        timer.start();
        // A run that went well: no fault, no cancel, no remark.
        auto* screen = new CheckResultDialog(worker, panel, results, RunOutcome(), tests,
                                             GlobalVariable::PatientTest, nullptr);
        screen->show();
        QCoreApplication::processEvents();
        report.push_back(timer.nsecsElapsed() / 1e6);
        delete screen;
        QCoreApplication::processEvents();
    }

    // Every report stored its row.
    QProcess count;
    count.start(QStringLiteral("sqlite3"),
                {database, QStringLiteral("select count(*) from PanelChkResult")});
    count.waitForFinished(60000);
    const int stored = count.readAllStandardOutput().trimmed().toInt();
    if (stored != kResults + kRuns) {
        std::printf("the reports stored %d rows, not %d\n", stored - kResults, kRuns);
        return 1;
    }

    std::vector<double> tool;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {copy});
        sqlite.write(insertStatement(i).toUtf8());
        sqlite.closeWriteChannel();
        if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0) {
            std::printf("sqlite3 failed: %s\n", sqlite.readAllStandardError().constData());
            return 1;
        }
        tool.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double reportMs = median(report);
    const double toolMs = median(tool);
    std::printf("biochemistry report over %d stored results, median of %d: report %.1f ms, "
                "sqlite3 insert and sync %.1f ms, ratio %.2f (target <= %.1f)\n",
                kResults, kRuns, reportMs, toolMs, reportMs / toolMs, kTarget);
    BenchRow::print("biochemistry report", BenchRow::ratios(report, tool), "x", kTarget,
                    "sqlite3 inserting the same row and syncing");
    return reportMs <= kTarget * toolMs ? 0 : 1;
}
