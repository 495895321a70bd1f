// Whole disc runs on the simulated instrument: the run thread mixes, starts
// the lamp, collects and computes every test of a bundled panel, and each
// result lands within its tolerance of the simulated disc's true value;
// injected faults end the run with the right outcome.
#include "factorycorrections.h"
#include "phasebench.h"
#include "runbench.h"
#include "run/runerrorcodes.h"
#include "waituntil.h"

#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "instrument/barcodectl.h"
#include "instrument/motorctl.h"
#include "platform/clock.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "sim/simcodes.h"
#include "sim/simperipherals.h"
#include "threadspy.h"

#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Tests whose own result is not a measured concentration: coefficient
// entries, blanks and the helper entries of combined assays.
const QStringList kNotReported = {"FIB1",  "TBIL1", "TBIL2", "DBIL1",
                                  "DBIL2", "CM",    "Ca(2)", "Ca(3)"};
const QStringList kClotting = {"APTT", "PT", "TT", "FIB"};
constexpr int kRunTimeoutMs = 120000;

bool withinTolerance(double result, double truth)
{
    return std::fabs(result - truth) <= 0.03 * std::fabs(truth) + 0.05;
}

} // namespace

class TestWholeRun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        QVERIFY(m_bench->started);
        StartMode::setProjectTest(true);
        StartMode::setNoMix(false);
        MotorCtl::setMotorType(1);
        ProjectThread::setRemoteControlProbe(nullptr);
        CalibrateInfo::resetInstanceForTest();
        DravikCode::resetInstanceForTest();
        // A disc made last month: the CRE line is not stretched for age.
        DravikCode::Instance()->date = Clock::now().addDays(-30).toString("yyMMdd");
        m_bench->board().setTemperatureOverride(37.0);
        CfgSettingIni::Instance()->setMcucfg(simulatedParameters());
        MiQC::resetStateForTest();
        MiQC::McuInit();
        MiQC::Load_Parameter();
    }
    void cleanup()
    {
        m_run.reset();
        BarCodeCtl::resetInstanceForTest();
        m_bench.reset();
        StartMode::setProjectTest(false);
    }

    void panelResultsMatchTheDisc_data()
    {
        QTest::addColumn<QString>("panelName");
        QTest::addColumn<int>("panelId");
        QTest::newRow("rate-heavy liver panel") << "gangongjiancha" << 61;
        QTest::newRow("end-point-heavy panel with Ca(2), Ca(3)") << "zonghe24xiangnew195" << 97;
        QTest::newRow("kidney panel with CRE and its blank") << "shengongjiancha6" << 93;
        QTest::newRow("lipid panel with an HDL-C phase") << "tangzhibanguangansuan" << 69;
        QTest::newRow("inflammation panel with the CRP start") << "yanzheng" << 85;
    }
    void panelResultsMatchTheDisc()
    {
        QFETCH(QString, panelName);
        QFETCH(int, panelId);
        start(panelName, panelId);
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QVERIFY2(m_run->GetProjectStep() == RunState::StepFinished,
                 qPrintable(QString("step %1, kind %2, faults %3")
                                .arg(m_run->GetProjectStep())
                                .arg(m_run->GetProjectErrType())
                                .arg(m_run->qc.iQCSummary().keys().join(','))));
        QCOMPARE(m_run->GetProjectErrType(), int(RunState::ErrNone));
        const QMap<QString, TestRes> results = m_run->resMap();
        int checked = 0;
        for (const SimDisc::Test& truth : m_bench->disc().tests()) {
            if (kNotReported.contains(truth.name) || kClotting.contains(truth.name) ||
                truth.k == 0.0)
                continue;
            const double result = results.value(truth.name).result;
            QVERIFY2(
                withinTolerance(result, truth.truth),
                qPrintable(QString("%1: %2 for %3").arg(truth.name).arg(result).arg(truth.truth)));
            ++checked;
        }
        QVERIFY(checked >= 4);
    }

    // 600 one-second cycles at 600 rpm; the clotting times of APTT, PT, TT
    // and FIB come back from the curves.
    void coagulationPanelGivesClottingResults_data()
    {
        using Truths = QMap<QString, double>;
        QTest::addColumn<Truths>("truths");
        QTest::newRow("script values") << Truths();
        QTest::newRow("normal APTT") << Truths{{"APTT", 52.0}, {"TT", 20.0}};
        QTest::newRow("short APTT") << Truths{{"APTT", 84.0}, {"PT", 11.0}};
        QTest::newRow("long APTT") << Truths{{"APTT", 160.0}, {"TT", 30.0}};
    }

    void coagulationPanelGivesClottingResults()
    {
        using Truths = QMap<QString, double>;
        QFETCH(Truths, truths);
        start("ningxue4xiang", 84,
              [&] { m_bench->disc().loadPanel(bundledScript("ningxue4xiang"), truths); });
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFinished));
        QCOMPARE(m_run->collector->cycleCount(), 600);
        const QMap<QString, TestRes> results = m_run->resMap();
        for (const SimDisc::Test& truth : m_bench->disc().tests()) {
            if (truth.name == "FIB1")
                continue;
            const double result = results.value(truth.name).result;
            QVERIFY2(
                withinTolerance(result, truth.truth),
                qPrintable(QString("%1: %2 for %3").arg(truth.name).arg(result).arg(truth.truth)));
        }
    }

    void emptySampleHoleFailsTheSampleCheck()
    {
        start("gangongjiancha", 61, [this] { m_bench->disc().setEmptyHole(1); });
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFailed));
        QCOMPARE(m_run->GetProjectErrType(), int(RunState::ErrQualityCheck));
        QVERIFY(m_run->GetiQCErrType() != IQC_NONE);
        QVERIFY(m_run->GetiQCErrType() & IQC_02081);
        QCOMPARE(m_run->collector->cycleCount(), 4);
    }

    void lampFailureEndsTheRunAtTheFlashStart()
    {
        m_bench->fpga().setNoFlash(true);
        start("gangongjiancha", 61);
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFailed));
        QCOMPARE(m_run->GetProjectErrType(), int(RunState::ErrQualityCheck));
        // The light source's own code, not the low-light one.
        QCOMPARE(RunErrorCodes::endOfRunCode(m_run->GetiQCErrType()), QStringLiteral("0236"));
        QCOMPARE(m_run->collector->cycleCount(), 0);
    }

    void leakDuringTheCollection()
    {
        start("gangongjiancha", 61);
        stallCollectionAfterCycles(6);
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFailed));
        QCOMPARE(m_run->GetProjectErrType(), int(RunState::ErrQualityCheck));
        QVERIFY(m_run->GetiQCErrType() & IQC_02141);
        QVERIFY(
            m_run->qc.iQCSummary().value("0214").toString().endsWith(QStringLiteral("0214漏液")));
    }

    void counterStallOffSpeedIsACollectionFault()
    {
        start("gangongjiancha", 61);
        QTRY_VERIFY_WITH_TIMEOUT(m_run->collector->cycleCount() >= 6, kRunTimeoutMs);
        m_bench->board().setStuckSpeed(900);
        WAIT_COMPARE(int(MotorCtl::Instance()->ReadSpeed()), 900);
        stallCollectionAfterCycles(8);
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFailed));
        QVERIFY(m_run->GetiQCErrType() & IQC_0214);
        QVERIFY(!(m_run->GetiQCErrType() & IQC_02141));
        const QString summary = m_run->qc.iQCSummary().value("0214").toString();
        QVERIFY2(summary.contains(" read_count:") && summary.contains(" zero:"),
                 qPrintable(summary));
    }

    // A failed command of the script's part after PAUSE fails the run like
    // one of the first mixing phase.
    void failedCommandAfterPause()
    {
        start("tangzhibanguangansuan", 69);
        QTRY_VERIFY_WITH_TIMEOUT(m_run->isHDL_CMixing(), kRunTimeoutMs);
        m_bench->board().setSilent(true);
        QVERIFY(m_run->wait(kRunTimeoutMs));
        m_bench->board().setSilent(false);
        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFailed));
        QCOMPARE(m_run->GetProjectErrType(), int(RunState::ErrQualityCheck));
        QVERIFY(m_run->GetiQCErrType() & IQC_0207);
        QCOMPARE(m_run->qc.iQCSummary().value("0207A").toString(), QString("commounication err"));
    }

    // The run keeps the date and disc flag of the code it was built for while
    // the scanner reads the next disc's code: the CRE line is stretched by
    // the age of the disc that is measured, not of the one scanned later.
    void codeScannedMidRunLeavesTheRunsCode()
    {
        BarCodeCtl* reader = BarCodeCtl::Instance();
        QVERIFY(reader->CommCanOpend());
        ThreadSpy scanned(reader, &BarCodeCtl::getcode);
        // The reader emits on its own thread: it stops before the spy goes.
        const auto stopFirst = qScopeGuard([reader] { reader->CloseComm(); });
        const QString runDate = Clock::now().addDays(-30).toString("yyMMdd");
        start("shengongjiancha6", 93, {}, [&] {
            scan(Clock::now().date().addDays(-30), 1);
            QTRY_COMPARE(scanned.count(), 1);
        });
        QCOMPARE(m_run->discCode.date, runDate);
        QTRY_VERIFY_WITH_TIMEOUT(m_run->isTesting(), kRunTimeoutMs);
        scan(Clock::now().date().addDays(-400), 0);
        QTRY_COMPARE(scanned.count(), 2);
        QVERIFY(m_run->wait(kRunTimeoutMs));
        QCOMPARE(DravikCode::current().paneltype, 0);

        QCOMPARE(m_run->GetProjectStep(), int(RunState::StepFinished));
        QCOMPARE(m_run->discCode.paneltype, 1);
        const QMap<QString, TestRes> results = m_run->resMap();
        QCOMPARE(results.value("CRE").discDate, runDate);
        for (const SimDisc::Test& truth : m_bench->disc().tests()) {
            if (truth.name == "CRE")
                QVERIFY2(withinTolerance(results.value("CRE").result, truth.truth),
                         qPrintable(QString::number(results.value("CRE").result)));
        }
    }

private:
    // Has the simulated handheld scanner read a new-format disc code.
    void scan(const QDate& made, int panelType)
    {
        SimCodes::NewDisc disc;
        disc.panel = 93;
        disc.serial = panelType + 1;
        disc.date = made;
        disc.panelType = panelType;
        const QByteArray reading =
            SimPeripherals::reading("disc", SimCodes::newDiscPlain(disc)) + "\r\n";
        QVERIFY(m_bench->simulator.peripherals()->deliver("scanner", reading));
    }

    // Loads the disc and the panel, applies `fault` to the loaded disc, runs
    // `beforeRun` and starts the run.
    void start(const QString& panelName, int panelId, const std::function<void()>& fault = {},
               const std::function<void()>& beforeRun = {})
    {
        m_bench->disc().setInserted(true);
        m_bench->disc().loadPanel(bundledScript(panelName));
        if (fault)
            fault();
        QString path = ProjectInfo::kResourceFolder + panelName + ProjectInfo::kScriptSuffix;
        QVERIFY(m_panel.loadFile(path));
        m_panel.panelid = panelId;
        useFactoryCorrections(m_panel.tests);
        if (beforeRun)
            beforeRun();
        TestSession session;
        session.disc.panelid = panelId;
        session.dataFolder = "./TmpData/" + panelName + "#20261217/100000";
        m_run = std::make_unique<ProjectThread>(&m_panel, session);
        m_run->setLot(250100);
        m_run->Start();
    }

    // Holds the write counter at the end of a cycle once the run is past it.
    void stallCollectionAfterCycles(int cycles)
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_run->collector && m_run->collector->cycleCount() >= cycles - 1,
                                 kRunTimeoutMs);
        m_bench->fpga().setCounterStall(cycles * ProjectInfCtl::getHoleWaveInfSize());
    }

    std::unique_ptr<RunBench> m_bench;
    ProjectInfo m_panel;
    std::unique_ptr<ProjectThread> m_run;
};

QTEST_GUILESS_MAIN(TestWholeRun)
#include "tst_wholerun.moc"
