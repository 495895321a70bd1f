// The aging run on the built-in aging panel against the simulated
// instrument: the run files of a whole run, a stop in each phase, the
// collector falling behind, and the lamp and core collection checks with
// their leak judgement.
#include "../calc/messagecapture.h"
#include "servicebench.h"

#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "instrument/comdata.h"
#include "instrument/motorctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/projectinfctl.h"
#include "service/agingprojectthread.h"

#include "waituntil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The names double as file names, one run file for each test of the panel. The tests below poll
// GLU's file to learn that measuring has begun.
const QStringList kTests{"TP", "ALB", "TBIL", "ALT", "AST", "GGT", "BUN", "CRE", "GLU"};

ProjectInfo agingPanel()
{
    ProjectInfo panel;
    QString path = AgingProjectThread::kPanelPath;
    panel.loadFile(path);
    return panel;
}

// A file that is missing or cannot be opened gives an empty list, the same as an empty file.
// Callers can therefore poll before the run has created it, but the absence of a line does not
// prove that the file exists.
QStringList runFile(const QString& test)
{
    QFile file(SystemPaths::map(ServiceRunThread::dayFolder("laohua") + test + ".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

const QRegularExpression kStarted("^\\*{12}Test started at \\d{6}\\*{12}$");
// The anchors matter because match() finds a pattern anywhere in a line; with them, extra text
// before or after the rulers fails the test.
const QRegularExpression kFinished("^={12}Test finished at \\d{6}={12}$");
const QRegularExpression kStopped("^={12}Test stopped at \\d{6}={12}$");

} // namespace

class TestAgingRun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<ServiceBench>();
        // A failed check in init makes Qt Test skip the test function, so no run begins on a bench
        // that did not start.
        QVERIFY(m_bench->started);
        // The aging screen has this global setting at 1 while in use and puts it back to 2 on
        // Exit. The runs here have no screen, so init and cleanup do both.
        Diagnostics::setOutputMsgType(1);
    }
    void cleanup()
    {
        Diagnostics::setOutputMsgType(2);
        m_bench.reset();
    }

    void theAgingPanelAndItsRecords()
    {
        ProjectInfo panel = agingPanel();
        QCOMPARE(panel.name, QString("laohua"));
        // The run is given the panel's address, so the panel is declared first and is destroyed
        // after it.
        AgingProjectThread run(&panel, nullptr);
        // Step numbers seen in these tests: 3 before the start, 4 while mixing, 5 while measuring,
        // 7 after a whole run, 6 after an error or a stop while mixing, and 8 after a stop while
        // measuring.
        QCOMPARE(run.GetProjectStep(), 3);
        // The inner brackets keep the commas of the list from being read as macro arguments. The
        // order of the list is compared too.
        QCOMPARE(run.waveList(), (QVector<int>{4, 8, 5, 7, 2, 0, 1, 3}));
        QCOMPARE(run.resMap().keys().size(), 9);
    }

    void aWholeRunWritesEveryTestsFile()
    {
        ProjectInfo panel = agingPanel();
        AgingProjectThread run(&panel, nullptr);
        // The spies record in the emitting thread, so they count signals although wait() blocks
        // this thread and no event loop runs. Their sizes are read after wait(), when the run can
        // no longer add to them.
        QSignalSpy finished(&run, &AgingProjectThread::finshed);
        QSignalSpy errors(&run, &AgingProjectThread::Signal_err);
        run.Start();
        QVERIFY(run.wait(120000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(errors.size(), 0);
        QCOMPARE(run.GetProjectStep(), 7);
        for (const QString& test : kTests) {
            const QStringList lines = runFile(test);
            const int start = lines.indexOf(kStarted);
            QVERIFY2(start >= 0, qPrintable(test));
            // The collector's own lines come between; the run's four close the file.
            const QStringList tail = lines.mid(lines.size() - 3);
            // Checked before the at() calls below, which need three existing entries; a shorter
            // file gives a shorter tail.
            QCOMPARE(tail.size(), 3);
            QVERIFY2(tail.at(0).startsWith("C:"), qPrintable(test + ": " + tail.at(0)));
            QVERIFY2(tail.at(1).startsWith("Absb:"), qPrintable(test + ": " + tail.at(1)));
            QVERIFY(kFinished.match(tail.at(2)).hasMatch());
        }
        // Heater and rotor off; the drawer went out and in twice.
        QVERIFY(!board().heaterOn());
        QVERIFY(board().drawerIn());
        QVERIFY(!run.adPairs().isEmpty());
    }

    // A stop while mixing ends like an error, at step 6 and with nothing about it in the files. A
    // stop while measuring ends at step 8 and closes each test's file with the stopped line.
    void aStopEndsTheRunByPhase_data()
    {
        QTest::addColumn<int>("stopAtStep");
        QTest::addColumn<int>("endStep");
        QTest::addColumn<bool>("stoppedLine");
        QTest::newRow("while mixing") << 4 << 6 << false;
        QTest::newRow("while measuring") << 5 << 8 << true;
    }
    void aStopEndsTheRunByPhase()
    {
        QFETCH(int, stopAtStep);
        QFETCH(int, endStep);
        QFETCH(bool, stoppedLine);
        ProjectInfo panel = agingPanel();
        AgingProjectThread run(&panel, nullptr);
        QSignalSpy finished(&run, &AgingProjectThread::finshed);
        run.Start();
        // The measuring row waits for the started line on disk instead of comparing the step, so
        // the file is known to be open for results when Stop is called.
        if (stoppedLine)
            QTRY_VERIFY_WITH_TIMEOUT(runFile("GLU").indexOf(kStarted) >= 0, 60000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(run.GetProjectStep(), stopAtStep, 60000);
        run.Stop();
        QVERIFY(run.wait(30000));
        // A stopped run reports its end once, just as a completed one does.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(run.GetProjectStep(), endStep);
        // In the mixing row a missing file also counts as having no stopped line.
        for (const QString& test : kTests)
            QCOMPARE(runFile(test).indexOf(kStopped) >= 0, stoppedLine);
    }

    void theCollectorFallingBehind()
    {
        ProjectInfo panel = agingPanel();
        AgingProjectThread run(&panel, nullptr);
        QSignalSpy errors(&run, &AgingProjectThread::Signal_err);
        MessageCapture log;
        run.Start();
        QTRY_VERIFY_WITH_TIMEOUT(runFile("GLU").indexOf(kStarted) >= 0, 60000);
        // Set once measuring has begun, so the earlier phases run with a normal counter. The value
        // 11 comes back in the log line below; -1 lifts the override again.
        fpga().setCounterOverride(11);
        QVERIFY(run.wait(30000));
        fpga().setCounterOverride(-1);
        QCOMPARE(run.GetProjectStep(), 6);
        QCOMPARE(errors.size(), 1);
        const QRegularExpression behind("^Aging ram_write_count:11 read_count:\\d+ "
                                        "motorspeed:\\d+ zero:\\d+ nonzero:\\d+$");
        // The same line must appear at both debug and warning level.
        QVERIFY(!log.lines(QtDebugMsg).filter(behind).isEmpty());
        QVERIFY(!log.lines(QtWarningMsg).filter(behind).isEmpty());
        // An error while measuring is not a stop: the step is 6, not 8, and the file gets no
        // stopped line.
        QCOMPARE(runFile("GLU").indexOf(kStopped), -1);
    }

    void theLightCheckRunsOutOfTime()
    {
        ProjectInfo panel = agingPanel();
        AgingProjectThread run(&panel, nullptr);
        QSignalSpy errors(&run, &AgingProjectThread::Signal_err);
        fpga().setCounterStall(1499);
        MessageCapture log;
        // Called directly on the test's thread without Start(), so the checks run on their own and
        // the result is the return value.
        QVERIFY(!run.XENONFlash_Start());
        QCOMPARE(errors.size(), 1);
        const QRegularExpression late("^Aging ram_write_count:1499 motorspeed:\\d+ zero:\\d+ "
                                      "nonzero:\\d+$");
        QVERIFY(!log.lines(QtWarningMsg).filter(late).isEmpty());
        // Running out of time here raises the error signal but records no finding, unlike the core
        // collection below.
        QCOMPARE(run.iQC().iQCErrType(), iQCERRType(0));
    }

    // The core collection falls short after a passing light check: with the
    // rotor at 1200 +- 50 and every location inside 380..480 the disc leaks.
    void theCoreCollectionJudgesALeak_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<int>>("raw"); // all 60 locations, the last one apart
        QTest::addColumn<bool>("leak");
        // A location is the raw value divided by 50, so 21000 gives 420. From version 302 on
        // variant 2 and 227 on variant 1 it is also multiplied by 4, so 5000 gives 400 there but
        // 100 on older versions.
        const QList<int> inside{21000, 21000}; // 420 unscaled
        const QList<int> scaled{5000, 5000};   // 100, 400 when scaled
        QTest::newRow("variant 2, 301: unscaled") << 2 << 301 << 1200 << inside << true;
        QTest::newRow("variant 2, 302: scaled") << 2 << 302 << 1200 << scaled << true;
        QTest::newRow("variant 2, 301: small") << 2 << 301 << 1200 << scaled << false;
        QTest::newRow("variant 1, 226: unscaled") << 1 << 226 << 1200 << inside << true;
        QTest::newRow("variant 1, 227: scaled") << 1 << 227 << 1200 << scaled << true;
        // 19000 gives 380 and 24000 gives 480; both edges still count as inside.
        QTest::newRow("edges 380 and 480") << 2 << 301 << 1200 << QList<int>{19000, 24000} << true;
        // One location is enough to rule out a leak: 24050 gives 481, while the other 59 stay at
        // 420.
        QTest::newRow("one at 481") << 2 << 301 << 1200 << QList<int>{21000, 24050} << false;
        QTest::newRow("one at 379") << 2 << 301 << 1200 << QList<int>{21000, 18950} << false;
        QTest::newRow("speed 1150") << 2 << 301 << 1150 << inside << true;
        QTest::newRow("speed 1250") << 2 << 301 << 1250 << inside << true;
        QTest::newRow("speed 1149") << 2 << 301 << 1149 << inside << false;
        QTest::newRow("speed 1251") << 2 << 301 << 1251 << inside << false;
    }
    void theCoreCollectionJudgesALeak()
    {
        QFETCH(int, variant);
        QFETCH(int, version);
        QFETCH(int, speed);
        QFETCH(QList<int>, raw);
        QFETCH(bool, leak);
        DeviceSettingIni::Instance()->setFPGA(variant);
        // The version is split into two bytes, so 301 becomes 3 and 1, and 226 becomes 2 and 26.
        fpga().setVersion(static_cast<quint8>(version / 100), static_cast<quint8>(version % 100));
        for (int i = 0; i < 60; ++i)
            fpga().setStuckRead(static_cast<quint8>(0x81 + i), i == 59 ? raw.at(1) : raw.at(0));
        board().setStuckSpeed(speed);
        // Speeds reported before the rotor was pinned would spoil the judgement, so all three
        // remembered speeds must be the new one before the check begins.
        WAIT_VERIFY(Comdata::Instance()->lastSpeeds() == (QVector<int>{speed, speed, speed}));
        fpga().setCounterStall(799, 1);
        ProjectInfo panel = agingPanel();
        AgingProjectThread run(&panel, nullptr);
        QSignalSpy errors(&run, &AgingProjectThread::Signal_err);
        MessageCapture log;
        QVERIFY(!run.XENONFlash_Start());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(run.GetProjectStep(), 6);
        const QVariant summary = run.iQC().iQCSummary().value("0214");
        // The light check before it records its own findings.
        const int collection = run.iQC().iQCErrType() & (0x10000 | 0x400);
        if (leak) {
            // The mask keeps both bits, so comparing with one of them also proves that the other
            // is clear: a leak replaces the plain collection error.
            QCOMPARE(collection, 0x10000);
            QVERIFY(summary.toString().endsWith(" 0214漏液"));
            QVERIFY(!log.lines(QtWarningMsg).filter("location:").isEmpty());
        } else {
            QCOMPARE(collection, 0x400);
            // Ending in the bare code excludes the leak text, which would follow it directly.
            QVERIFY(summary.toString().endsWith(" 0214"));
            QVERIFY(summary.toString().contains(QString("motorspeed:%1 zero:").arg(speed)));
        }
        QVERIFY(summary.toString().startsWith("ram_value:"));
    }

    void fewerThanThreeSpeedsCountAsZeros()
    {
        board().setReportsEnabled(false);
        fpga().setCounterStall(799, 1);
        for (int i = 0; i < 60; ++i)
            fpga().setStuckRead(static_cast<quint8>(0x81 + i), 21000);
        ProjectInfo panel = agingPanel();
        AgingProjectThread run(&panel, nullptr);
        QVERIFY(!run.XENONFlash_Start());
        // With reports off there are not three speeds to judge, and a zero lies outside 1150 to
        // 1250. The result is the plain collection error, not a leak.
        QCOMPARE(run.iQC().iQCErrType() & (0x10000 | 0x400), 0x400);
    }

private:
    // Both helpers reach through m_bench, so they are usable just between init and cleanup.
    SimMainBoard& board() const { return m_bench->board(); }
    SimFpga& fpga() const { return m_bench->fpga(); }

    std::unique_ptr<ServiceBench> m_bench;
};

QTEST_GUILESS_MAIN(TestAgingRun)
#include "tst_agingrun.moc"
