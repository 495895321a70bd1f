// The biochemistry report on a store of 100,000 results: from the worker's
// end (results in hand) until the report screen is shown — the record
// completed, stored and its screen drawn — against the sqlite3 tool inserting
// the same single row into a copy of that database and syncing it. The report
// should stay within 3x of the tool. The result pipeline alone (completing,
// storing and dispatching the record, no screen) is timed as well. Median of
// 20 each; prints its figures; exit code 1 when the report takes longer.
#include "benchresults.h"
#include "benchrow.h"
#include "testroot.h"
#include "uitest.h"

#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "report/resultpipeline.h"
#include "report/ui/checkresultdialog.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "store/sqliteinterface.h"
#include "testflow/runend.h"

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

// The test of a patient run of the liver panel, at the end of the run.
TestSession prepareRecord(int run)
{
    TestSession session;
    session.patient.setSpecies(QStringLiteral("狗"));
    session.patient.setSwatchType(QStringLiteral("Serum"));
    session.patient.setID(QStringLiteral("P-17"));
    session.patient.setPetName(QStringLiteral("Rex"));
    session.disc = {kPanelId, QStringLiteral("250107"), 4242, QString(), 0};
    session.record.setDateTime(Clock::now().addSecs(run));
    return session;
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
        TestRes r(t, CfgSettingIni::Instance()->getMcucfg(), panel.name);
        r.result = value;
        value += 7.5;
        results.insert(t.Name(), r);
        tests << t.Name();
    }
    ProjectThread worker(&panel);

    std::vector<double> report;
    for (int i = 0; i < kRuns; ++i) {
        const TestSession session = prepareRecord(i);
        QElapsedTimer timer;
        timer.start();
        // A run that went well: no fault, no cancel, no remark; the road
        // finishes it and opens the report.
        const RunOutcome ended;
        auto* screen = new CheckResultDialog(
            RunEnd::finishBiochemistry(worker, panel, results, tests, ended, PatientTest, session),
            ended, PatientTest, nullptr);
        screen->show();
        QCoreApplication::processEvents();
        report.push_back(timer.nsecsElapsed() / 1e6);
        delete screen;
        QCoreApplication::processEvents();
    }
    std::vector<double> pipeline;
    for (int i = 0; i < kRuns; ++i) {
        const TestSession session = prepareRecord(kRuns + i);
        QElapsedTimer timer;
        timer.start();
        const ResultPipeline::Outcome outcome = ResultPipeline::finish(
            session, ResultPipeline::resultsOf(worker, panel, results, tests), {});
        pipeline.push_back(timer.nsecsElapsed() / 1e6);
        if (!outcome.stored) {
            std::printf("the pipeline did not store its record\n");
            return 1;
        }
    }

    // Every report stored its row.
    QProcess count;
    count.start(QStringLiteral("sqlite3"),
                {database, QStringLiteral("select count(*) from PanelChkResult")});
    count.waitForFinished(60000);
    const int stored = count.readAllStandardOutput().trimmed().toInt();
    if (stored != kResults + 2 * kRuns) {
        std::printf("the reports stored %d rows, not %d\n", stored - kResults, 2 * kRuns);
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
    std::printf("result pipeline alone (complete, store, dispatch), median of %d: %.1f ms\n", kRuns,
                median(pipeline));
    BenchRow::print("biochemistry report", BenchRow::ratios(report, tool), "x", kTarget,
                    "sqlite3 inserting the same row and syncing");
    return reportMs <= kTarget * toolMs ? 0 : 1;
}
