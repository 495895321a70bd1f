// The run thread's frame: construction, lot, expected duration, step texts,
// the alarm slots, alarms injected by the simulated instrument, and how a
// run ends when it is stopped or fails in each phase.
#include "factorycorrections.h"
#include "phasebench.h"
#include "runbench.h"

#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/chipctl.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"

#include "waituntil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// discOf puts this folder into the session of each run here and deviceLog reads from it, so both
// sides must keep using the one constant. It is an instrument path; SystemPaths::map turns it into
// the real one.
const QString kRunFolder = QStringLiteral("./TmpData/jiankang#20261217/101500");

// Builds the star-separated record that TestInfo parses. The caller sets name, hole, control and
// the two wavelengths, the other fields are fixed: testLine("GLU", 12, 26, 0, 7) gives
// GLU*0*12*26*0*7*1*40*20.5*-1.25*-1*-2*0*0.03*0.
TestInfo testLine(const QString& name, int hole, int control, int wl1, int wl2)
{
    QString line = QStringLiteral("%1*0*%2*%3*%4*%5*1*40*20.5*-1.25*-1*-2*0*0.03*0")
                       .arg(name)
                       .arg(hole)
                       .arg(control)
                       .arg(wl1)
                       .arg(wl2);
    return TestInfo(line);
}

// Returns the panel by value. A run is given its address and keeps the pointer (aNewRun compares
// it), so a test must hold the panel in a local declared before the run.
ProjectInfo panelOf(const QString& mix, const QVector<TestInfo>& tests, int panelId = 7)
{
    ProjectInfo panel;
    panel.setName("jiankang");
    QString script = mix;
    panel.setMix(script);
    QVector<TestInfo> list = tests;
    panel.setTests(list);
    panel.panelid = panelId;
    return panel;
}

// The session of a test on the panel's disc.
TestSession discOf(const ProjectInfo& panel, int variant = 0)
{
    TestSession session;
    session.disc.panelid = panel.panelid;
    session.disc.variant = variant;
    session.dataFolder = kRunFolder;
    return session;
}

// Two tests without HDL-C, so a run on this panel has a single phase even when the script contains
// {PAUSE}. A test that needs the second phase has to add an HDL-C record itself.
ProjectInfo plainPanel(const QString& mix = "{SETTEMP:37}{DELAY:1}", int panelId = 7)
{
    return panelOf(mix, {testLine("GLU", 12, 26, 0, 7), testLine("ALT", 20, 29, 0, 1)}, panelId);
}

// A file that cannot be opened gives the same empty list as an empty file. Blank lines are
// dropped, so indexes count written lines only; entry 0 is the projectInfo line that the
// constructor writes.
QStringList deviceLog()
{
    QFile file(SystemPaths::map(kRunFolder + "/deviceinfo.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Calls a private slot of the run on the run's slot thread, as a signal would.
template <typename... Args> void deliver(ProjectThread& run, const char* slot, Args... args)
{
    // The blocking connection returns after the slot has run, so the caller can check its effect
    // at once; it would deadlock if the run lived in the calling thread. Slot and argument types
    // are looked up by name, and a mismatch makes invokeMethod return false. QVERIFY leaves only
    // this helper, so the test itself goes on after such a failure.
    QVERIFY(QMetaObject::invokeMethod(&run, slot, Qt::BlockingQueuedConnection, args...));
}

} // namespace

class TestProjectThread : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        QVERIFY(m_bench->started);
        StartMode::setProjectTest(true); // plain device log, no archive
        // The probe belongs to the class, not to a run. Without this line the one set by
        // remoteRunWithoutADisc would still answer in the tests after it.
        ProjectThread::setRemoteControlProbe(nullptr);
    }
    // Qt Test calls this once the test function has returned, so a run that is local to the test
    // is destroyed before the simulated instrument it talks to.
    void cleanup() { m_bench.reset(); }

    void aNewRun()
    {
        ProjectInfo panel =
            panelOf("{DELAY:1}", {testLine("GLU", 12, 26, 0, 7), testLine("ALT", 20, 29, 0, 1),
                                  testLine("GLU", 14, 26, 4, 7)});
        ProjectThread run(&panel, discOf(panel));
        QCOMPARE(run.GetProjectStep(), 3);
        // Kind 5 means that no failure was recorded. Kinds 0 to 3 are set by the failures that
        // stepTexts_data names.
        QCOMPARE(run.GetProjectErrType(), 5);
        QCOMPARE(run.StepString(), QString("初始化完毕"));
        QVERIFY(run.stopFlag);
        // Wavelengths are gathered in test order, each once: 0 and 7 from the first GLU, then 1
        // from ALT, whose 0 is known, then 4 from the second GLU, whose 7 is known.
        QCOMPARE(run.panelWavelengths, (QVector<int>{0, 7, 1, 4}));
        // A later test of the same name replaces the record.
        QCOMPARE(run.resMap().size(), 2);
        QCOMPARE(int(run.resMap().value("GLU").hole()), 14);
        // A run with one phase collects from the caller's panel itself, not from a copy.
        // hdlcPanels shows the other case.
        QCOMPARE(run.collectPanel, &panel);
        QCOMPARE(deviceLog(), QStringList{"projectInfo:{DELAY:1}"});
        QCOMPARE(int(ProjectInfCtl::getHoleWaveInfSize()), 6);
    }

    void windowsOfTheSlowRotorPanels_data()
    {
        QTest::addColumn<int>("panelId");
        QTest::addColumn<QVector<int>>(
            "windows"); // IR high, low, speed, tolerance, location high, low
        QTest::newRow("84") << 84 << QVector<int>{1200, 1000, 600, 30, 900, 600};
        QTest::newRow("105") << 105 << QVector<int>{1200, 1000, 600, 30, 900, 600};
        // Panel 3 stands for the faster rotor: expected speed 1200 instead of 600, a tolerance of
        // 50 instead of 30, and lower limits for both the IR and the location window.
        QTest::newRow("other") << 3 << QVector<int>{700, 600, 1200, 50, 480, 380};
    }
    void windowsOfTheSlowRotorPanels()
    {
        QFETCH(int, panelId);
        QFETCH(QVector<int>, windows);
        ProjectInfo panel = plainPanel("{DELAY:1}", panelId);
        ProjectThread run(&panel, discOf(panel));
        // Packed in the order of the data column, so two limits that were swapped fail here as
        // well as a wrong value.
        QCOMPARE((QVector<int>{run.irHigh, run.irLow, run.expectedSpeed, run.speedTolerance,
                               run.locationHigh, run.locationLow}),
                 windows);
    }

    // Selecting the next disc rewrites the process-wide panel while this one
    // runs: what the run decides by panel stays with the disc it was built for.
    void theRunKeepsThePanelItWasBuiltFor()
    {
        // The long delay keeps the run in its mixing phase while the checks below are made. Panel
        // 84 is needed because its limits differ from those of panel 30.
        ProjectInfo panel = plainPanel("{SETTEMP:37}{DELAY:200}{STOP:}", 84);
        TestSession session = discOf(panel, 2);
        ProjectThread run(&panel, session);
        run.Start();
        WAIT_VERIFY(run.isMixing());
        // Changes the session object that was handed to the constructor. The run must have taken
        // its own copy, or panelLot would now read 30 and 0.
        session.disc.panelid = 30;
        session.disc.variant = 0;
        QCOMPARE(run.panelLot.panelid, 84);
        QCOMPARE(run.panelLot.variant, 2);
        QCOMPARE(run.collector->cycleLimit(), 600);
        // This hole reading passes the check of panel 84 and fails that of panel 30.
        QMap<HoleWaveInfo, ads_hole> holes;
        holes.insert({5, 0, 8}, ads_hole(0, 0, 1, 1));
        QVERIFY(run.qc.PreTestChk(QMap<int, QVector<int>>{{0, {10000}}, {8, {10000}}}, holes));
        QCOMPARE(run.qc.iQCErrType(), IQC_NONE);
        // Stop has to cut the 200 second delay short, as wait allows only 10 seconds. The run must
        // have ended before the panel it points to goes out of scope.
        run.Stop();
        QVERIFY(run.wait(10000));
    }

    void hdlcPanels_data()
    {
        QTest::addColumn<QString>("mix");
        QTest::addColumn<bool>("hdlcTest");
        QTest::addColumn<bool>("twoPhases");
        QTest::addColumn<int>("seconds"); // with mixing counted
        // Both halves count: 20 seconds of delay, 189 for the first collection, 150 of delay after
        // the pause and 68 for the HDL-C collection, 427 together. The SPEED command adds nothing.
        QTest::newRow("pause with more after it")
            << "{DELAY:20}{PAUSE}{SPEED:5500}{DELAY:150}{STOP:}" << true << true
            << 20 + 189 + 150 + 68;
        QTest::newRow("pause as the last command")
            << "{DELAY:20}{PAUSE}" << true << false << 20 + 189;
        // A single character after {PAUSE} is not taken for a second script, so the run keeps one
        // phase and 20 + 189 = 209 seconds.
        QTest::newRow("pause with one character after it")
            << "{DELAY:20}{PAUSE}x" << true << false << 20 + 189;
        // Without an HDL-C test nothing after the pause is counted, although the script goes on:
        // the 150 seconds of delay are left out.
        QTest::newRow("no HDL-C test")
            << "{DELAY:20}{PAUSE}{SPEED:5500}{DELAY:150}{STOP:}" << false << false << 20 + 189;
    }
    void hdlcPanels()
    {
        QFETCH(QString, mix);
        QFETCH(bool, hdlcTest);
        QFETCH(bool, twoPhases);
        QFETCH(int, seconds);
        QVector<TestInfo> tests{testLine("GLU", 12, 26, 0, 7)};
        if (hdlcTest)
            tests << testLine("HDL-C", 17, 26, 4, 7);
        ProjectInfo panel = panelOf(mix, tests);
        ProjectThread run(&panel, discOf(panel));
        // A second phase needs both flags. pauseFlag alone is not enough: mixingRunsUpToThePause
        // sees it set on a panel without an HDL-C test.
        QCOMPARE(run.pauseFlag && run.hdlcFlag, twoPhases);
        // With two phases the run collects from a panel of its own and leaves the caller's alone.
        // That panel still lists both tests, GLU and HDL-C.
        QCOMPARE(run.collectPanel != &panel, twoPhases);
        QCOMPARE(run.hdlcTest.Name(), twoPhases ? QString("HDL-C") : QString());
        if (twoPhases)
            QCOMPARE(run.collectPanel->tests.size(), 2);
        QCOMPARE(run.GetIntendTime(), seconds);
    }

    void expectedDurationWithoutMixing_data()
    {
        QTest::addColumn<int>("panelId");
        QTest::addColumn<int>("seconds");
        QTest::newRow("84") << 84 << 614;
        QTest::newRow("105") << 105 << 614;
        QTest::newRow("other") << 3 << 189;
    }
    void expectedDurationWithoutMixing()
    {
        QFETCH(int, panelId);
        QFETCH(int, seconds);
        // The script counts 65 seconds, 30 of them from the delay, which leaves 35 for the GEAR
        // command. For panel 84 the sum is 65 + 614 = 679, for panel 3 it is 65 + 189 = 254.
        ProjectInfo panel = plainPanel("{GEAR:7:1:2000:4500:4500:500}{DELAY:30}", panelId);
        ProjectThread run(&panel, discOf(panel));
        QCOMPARE(run.GetIntendTime(), 65 + seconds);
        // The same run is asked again, so the duration has to be worked out on each call from the
        // switches as they are then, not stored at construction.
        StartMode::setNoMix(true);
        QCOMPARE(run.GetIntendTime(), seconds);
        // Switched back before the second switch is set, so the last check shows that skipping by
        // Diagnostics is enough without the no-mix mode.
        StartMode::setNoMix(false);
        Diagnostics::setSkipMix(true);
        QCOMPARE(run.GetIntendTime(), seconds);
    }

    void lotChoosesTheCoagulationCurve_data()
    {
        QTest::addColumn<int>("lot");
        QTest::addColumn<bool>("newer");
        // The two rows sit on either side of the limit: 250500 itself already belongs to the newer
        // curve.
        QTest::newRow("250499") << 250499 << false;
        QTest::newRow("250500") << 250500 << true;
    }
    void lotChoosesTheCoagulationCurve()
    {
        QFETCH(int, lot);
        QFETCH(bool, newer);
        ProjectInfo panel = plainPanel();
        ProjectThread run(&panel, discOf(panel));
        run.setLot(lot);
        // The lot and the curve flag must reach every result record of the run, also those of
        // tests that have nothing to do with coagulation, such as GLU and ALT here.
        for (const TestRes& record : run.resMap()) {
            QCOMPARE(record.lot, lot);
            QCOMPARE(record.aptt_v3, newer);
        }
    }

    void stepTexts_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QStringList texts{"初始状态", "开始检测", "暂停检测",    "初始化完毕",
                                "混合中",   "检测中",   "HDL-C混合中", "HDL-C检测中"};
        // For steps 0 to 7 the list index is the step number, so the order of the texts matters.
        // Steps 8 and 12 have no text and give an empty string.
        for (int s = 0; s < texts.size(); ++s)
            QTest::addRow("step %d", s) << s << 5 << texts.at(s);
        QTest::newRow("step 8") << 8 << 5 << QString();
        // The failure kind changes the text only at step 9. Kinds 3 and 5 share one text there;
        // kind 5 at step 9 is what a stop during mixing leaves behind.
        QTest::newRow("failed, quality check") << 9 << 0 << "iQC出错";
        QTest::newRow("failed, motor") << 9 << 1 << "电机转速出错";
        QTest::newRow("failed, temperature") << 9 << 2 << "温度故障";
        QTest::newRow("failed, no disc") << 9 << 3 << "检测出错";
        QTest::newRow("failed, no kind") << 9 << 5 << "检测出错";
        QTest::newRow("finished") << 10 << 5 << "检测完毕";
        QTest::newRow("aborted") << 11 << 5 << "检测中止";
        QTest::newRow("step 12") << 12 << 5 << QString();
    }
    void stepTexts()
    {
        QFETCH(int, step);
        QFETCH(int, kind);
        QFETCH(QString, text);
        ProjectInfo panel = plainPanel();
        ProjectThread run(&panel, discOf(panel));
        // Both fields are set by hand on a run that was not started, so each text can be checked
        // without bringing a run into that state.
        run.step = step;
        run.errorKind = kind;
        QCOMPARE(run.StepString(), text);
    }

    void temperatureAlarms_data()
    {
        QTest::addColumn<double>("temp");
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint32>("bit");
        QTest::addColumn<int>("state");
        // The rows walk along the limits. From 36.0 to 38.0, both included, there is no alarm;
        // 34.0 and 40.0 still raise the milder alarm, and just beyond them the stronger one, which
        // alone changes the temperature state.
        QTest::newRow("33.99") << 33.99 << "02133" << quint32(0x1000) << 1;
        QTest::newRow("34.0") << 34.0 << "02131" << quint32(0x800) << 0;
        QTest::newRow("35.99") << 35.99 << "02131" << quint32(0x800) << 0;
        QTest::newRow("36.0") << 36.0 << "" << quint32(0) << 0;
        QTest::newRow("38.0") << 38.0 << "" << quint32(0) << 0;
        QTest::newRow("38.01") << 38.01 << "02132" << quint32(0x80000) << 0;
        QTest::newRow("40.0") << 40.0 << "02132" << quint32(0x80000) << 0;
        QTest::newRow("40.01") << 40.01 << "02134" << quint32(0x2000) << 2;
    }
    void temperatureAlarms()
    {
        QFETCH(double, temp);
        QFETCH(QString, code);
        QFETCH(quint32, bit);
        QFETCH(int, state);
        ProjectInfo panel = plainPanel();
        ProjectThread run(&panel, discOf(panel));
        deliver(run, "temperror", Q_ARG(double, temp));
        QCOMPARE(quint32(run.GetiQCErrType()), bit);
        QCOMPARE(run.outcome().tempState, state);
        QCOMPARE(run.GetProjectErrType(), code.isEmpty() ? 5 : 2);
        // An alarm is recorded without moving the step; a run that has not been started stays at 3
        // even at 40.01 degrees.
        QCOMPARE(run.GetProjectStep(), 3);
        if (!code.isEmpty()) {
            const QVariant stored = run.iQC().iQCSummary().value(code);
            QCOMPARE(stored.typeId(), int(QMetaType::Double));
            QCOMPARE(stored.toDouble(), temp);
        }
    }

    void otherAlarms()
    {
        ProjectInfo panel = plainPanel();
        ProjectThread run(&panel, discOf(panel));
        // A motor alarm leaves its speed in the summary but sets neither a fault bit nor a failure
        // kind, unlike the temperature alarms below.
        deliver(run, "motorerror", Q_ARG(ushort, 1140));
        QCOMPARE(run.iQC().iQCSummary().value("0206"), QVariant(1140));
        QCOMPARE(quint32(run.GetiQCErrType()), 0u);
        QCOMPARE(run.GetProjectErrType(), 5);

        // Fault bits add up: the low alarm sets 0x1000 and the high one 0x2000, and the second
        // must not clear the first, so 0x3000 is expected.
        deliver(run, "temperror", Q_ARG(double, 33.0));
        deliver(run, "temperror", Q_ARG(double, 41.0));
        QCOMPARE(quint32(run.GetiQCErrType()), quint32(0x1000 | 0x2000));

        deliver(run, "temperror02135", Q_ARG(double, 55.5));
        QCOMPARE(run.outcome().tempState, 3);
        QVERIFY(run.GetiQCErrType() & IQC_02135);
        QCOMPARE(run.iQC().iQCSummary().value("02135"), QVariant(55.5));

        // The summary holds one text for this code, so the second report replaces the first, while
        // the device log below keeps a line for each.
        deliver(run, "temperror02135B", Q_ARG(double, 37.25), Q_ARG(double, 37.0), Q_ARG(int, 4));
        deliver(run, "temperror02135B", Q_ARG(double, 36.8), Q_ARG(double, 37.25), Q_ARG(int, 5));
        QCOMPARE(run.iQC().iQCSummary1().value("02135b"),
                 QVariant("TempUnstable temp:36.8 templast:37.25, n = 5"));
        deliver(run, "unnormalR2", Q_ARG(QString, "ALT"), Q_ARG(double, 0.85));
        deliver(run, "unnormalend", Q_ARG(QString, "GLU"));
        const QStringList log = deviceLog();
        // Entry 0, the constructor's panel line, is skipped. The exact list also shows that the
        // motor and temperature alarms sent earlier wrote no line to the device log.
        QCOMPARE(log.mid(1), (QStringList{"[ERR]TempUnstable temp:37.25 templast:37, n = 4",
                                          "[ERR]TempUnstable temp:36.8 templast:37.25, n = 5",
                                          "[ERR]ratethresholdERR Name:ALT, R2:0.85",
                                          "[ERR]endpointthreshold Name:GLU"}));
    }

    void alarmsOfTheSimulatedInstrumentAreRecorded()
    {
        ProjectInfo panel = plainPanel();
        ProjectThread run(&panel, discOf(panel));
        m_bench->board().setTemperatureOverride(41.5);
        m_bench->board().setStuckSpeed(1100);
        // The monitors start only when the stuck speed has reached MotorCtl; otherwise the motor
        // alarm could record an older reading instead of 1100.
        WAIT_COMPARE(int(MotorCtl::Instance()->ReadSpeed()), 1100);
        run.motormonitor();
        run.tempmonitor37();
        WAIT_VERIFY(run.GetiQCErrType() & IQC_02134);
        QCOMPARE(run.GetProjectErrType(), 2);
        // The alarm's slot sets the state after the fault bit.
        WAIT_COMPARE(run.outcome().tempState, 2);
        WAIT_COMPARE(run.iQC().iQCSummary().value("0206").toInt(), 1100);
        // Stopping a run whose thread was not started must leave it at step 3, even with its
        // monitors active and alarms recorded.
        run.Stop();
        QCOMPARE(run.GetProjectStep(), 3);
    }

    void stopWhileMixing()
    {
        ProjectInfo panel = plainPanel("{SETTEMP:37}{DELAY:200}{STOP:}");
        ProjectThread run(&panel, discOf(panel));
        run.Start();
        WAIT_VERIFY(run.isMixing());
        // Stopped inside the script, with the heater it set still on.
        WAIT_VERIFY(m_bench->board().heaterOn());
        run.Stop();
        QVERIFY(run.wait(10000));
        // A stop during mixing ends at step 9 with no failure kind and no fault bit, whereas
        // stopAfterMixingAbortsTheRun expects step 11. Code that reads the step has to look at the
        // kind too, to tell this from a real failure.
        QCOMPARE(run.GetProjectStep(), 9);
        QCOMPARE(run.GetProjectErrType(), 5);
        QCOMPARE(run.StepString(), QString("检测出错"));
        QCOMPARE(quint32(run.GetiQCErrType()), 0u);
        QVERIFY(deviceLog().size() > 1);
        QTRY_VERIFY(m_bench->board().countReceived(expectedFrame({0x10, 0, 0})) >
                    0); // closing halt
        QTRY_VERIFY(!m_bench->board().heaterOn());
    }

    void mixingRunsUpToThePause()
    {
        ProjectInfo panel =
            plainPanel("{SETTEMP:37}{DELAY:2}{PAUSE}{SPEED:5500}{DELAY:150}{STOP:}");
        prepareDisc(QString());
        ProjectThread run(&panel, discOf(panel));
        run.Start();
        WAIT_VERIFY(run.isTesting());
        QVERIFY(run.pauseFlag);
        // The value travels as two bytes, high byte first. 0x0E74 is 3700, the 37 degrees of the
        // script in hundredths; 0x157C is 5500, the speed set after {PAUSE}. A count of zero for
        // the latter shows that nothing behind the pause was sent before testing began.
        QVERIFY(m_bench->board().countReceived(expectedFrame({0x31, 0x0E, 0x74})) > 0);
        QCOMPARE(m_bench->board().countReceived(expectedFrame({0x14, 0x15, 0x7C})), 0);
        run.Stop();
        QVERIFY(run.wait(60000));
    }

    void failedMixingCommand_data()
    {
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QString>("key");
        QTest::newRow("rotor does not turn") << "{SPEED:3000}{START:}"
                                             << "0207B";
        QTest::newRow("no reply") << "{SETTEMP:37}"
                                  << "0207A";
    }
    void failedMixingCommand()
    {
        QFETCH(QString, mix);
        QFETCH(QString, key);
        // The faults are armed before the run exists, so they hit the script's first commands. A
        // rotor held at 0 makes the start fail, and four unanswered commands are enough to fail
        // SETTEMP.
        if (key == "0207B")
            m_bench->board().setStuckSpeed(0);
        else
            m_bench->board().dropNextCommands(4);
        ProjectInfo panel = plainPanel(mix);
        ProjectThread run(&panel, discOf(panel));
        run.Start();
        // Stop is not called here: the failed command has to end the run by itself.
        QVERIFY(run.wait(30000));
        QCOMPARE(run.GetProjectStep(), 9);
        QCOMPARE(run.GetProjectErrType(), 0);
        QCOMPARE(run.StepString(), QString("iQC出错"));
        // Both faults share one bit, so the summary key is what tells a rotor that does not turn
        // (0207B) from a missing reply (0207A). The key list must hold that single entry.
        QVERIFY(run.GetiQCErrType() & IQC_0207);
        QCOMPARE(run.iQC().iQCSummary().keys(), QStringList{key});
        QVERIFY(!run.outcome().mixError.isEmpty());
        QCOMPARE(deviceLog().last(), run.outcome().mixError);
    }

    void remoteRunWithoutADisc()
    {
        // The probe has to be in place before Start; it makes the run behave as one ordered
        // remotely, where an empty drawer ends in kind 3.
        ProjectThread::setRemoteControlProbe([] { return true; });
        m_bench->disc().setInserted(false);
        ProjectInfo panel = plainPanel();
        ProjectThread run(&panel, discOf(panel));
        run.Start();
        QVERIFY(run.wait(30000));
        QCOMPARE(run.GetProjectStep(), 9);
        QCOMPARE(run.GetProjectErrType(), 3);
        QCOMPARE(run.StepString(), QString("检测出错"));
        // No device record beyond the panel line of the constructor.
        QCOMPARE(deviceLog().size(), 1);
        QTRY_VERIFY(!m_bench->board().rotorRunning());
    }

    void stopAfterMixingAbortsTheRun()
    {
        // Without mixing the run gets to the test phase quickly. A stop from there on counts as an
        // abort, step 11, and not as a failure.
        StartMode::setNoMix(true);
        ProjectInfo panel = plainPanel();
        prepareDisc(QString());
        ProjectThread run(&panel, discOf(panel));
        run.Start();
        WAIT_VERIFY(run.isTesting());
        run.Stop();
        QVERIFY(run.wait(60000));
        QCOMPARE(run.GetProjectStep(), 11);
        QCOMPARE(run.StepString(), QString("检测中止"));
        QCOMPARE(run.GetProjectErrType(), 5);
        QVERIFY(deviceLog().size() > 1);
    }

    void stopInTheHdlcPhase_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("deviceRecord");
        // The same stop ends differently by phase: at step 6, HDL-C mixing, the run ends at 9
        // without a device record, at step 7 it ends at 11 with one.
        QTest::newRow("HDL-C mixing") << 6 << 9 << false;
        QTest::newRow("HDL-C testing") << 7 << 11 << true;
    }
    void stopInTheHdlcPhase()
    {
        QFETCH(int, stopAt);
        QFETCH(int, step);
        QFETCH(bool, deviceRecord);
        const QString name = "tangzhibanguangansuan";
        prepareDisc(name);
        ProjectInfo panel;
        QString path = ProjectInfo::kResourceFolder + name + ProjectInfo::kScriptSuffix;
        QVERIFY(panel.loadFile(path));
        panel.panelid = 69;
        useFactoryCorrections(panel.tests);
        // The disc checks are not what this is about.
        Diagnostics::setSkipIqc(true);
        ProjectThread run(&panel, discOf(panel));
        QVERIFY(run.pauseFlag && run.hdlcFlag);
        run.Start();
        // The wait also ends when the run has finished, so a run that fails early does not use up
        // the two minutes; the step check below then prints the recorded alarm keys.
        QTRY_VERIFY_WITH_TIMEOUT(run.GetProjectStep() == stopAt || run.isFinished(), 120000);
        run.Stop();
        QVERIFY(run.wait(60000));
        QVERIFY2(run.GetProjectStep() == step, qPrintable(run.iQC().iQCSummary().keys().join(',')));
        QCOMPARE(run.GetProjectErrType(), 5);
        const QStringList log = deviceLog();
        // The line that begins with IR: is part of the device record, so its presence tells
        // whether the record was written. The number of lines would not do, as the log holds other
        // lines as well.
        QCOMPARE(std::any_of(log.cbegin(), log.cend(),
                             [](const QString& l) { return l.startsWith("IR:"); }),
                 deviceRecord);
    }

    // A run that ends normally: zero-reading counter, end duty, temperature
    // summary, device record.
    void normalEnd_data()
    {
        QTest::addColumn<int>("zeroRegister");
        QTest::addColumn<int>("counter");
        // The zero reading is the register divided by 50, times 4: 7500 gives 600, 8750 gives 700
        // and 8800 gives 704. Up to 700 the counter goes back to 0, above it the counter grows by
        // one.
        QTest::newRow("zero reading 600 resets") << 7500 << 0;
        QTest::newRow("zero reading 700 resets") << 8750 << 0;
        QTest::newRow("zero reading 704 counts") << 8800 << 4;
    }
    void normalEnd()
    {
        QFETCH(int, zeroRegister);
        QFETCH(int, counter);
        StartMode::setNoMix(true);
        Diagnostics::setSkipIqc(true);
        // Starting from 3 makes both outcomes visible: a reset reads 0 and a count reads 4.
        DeviceSettingIni::Instance()->setCheckirerr(3);
        m_bench->fpga().setCorrections(quint16(zeroRegister), 26000);
        ProjectInfo panel = plainPanel();
        prepareDisc(QString());
        ProjectThread run(&panel, discOf(panel));
        run.Start();
        QVERIFY(run.wait(120000));
        QCOMPARE(run.GetProjectStep(), 10);
        QCOMPARE(run.StepString(), QString("检测完毕"));
        QCOMPARE(run.GetProjectErrType(), 5);
        QCOMPARE(DeviceSettingIni::Instance()->getCheckirerr(), counter);
        // Panel 7 runs at an expected speed of 1200, so the duty at the end is 300.
        QCOMPARE(run.endDuty(), 1200 / 4);
        QCOMPARE(run.tempMax(), 37.0);
        QVERIFY(!run.temps().isEmpty());
        const QStringList log = deviceLog();
        QVERIFY(std::any_of(log.cbegin(), log.cend(), [](const QString& line) {
            return line.startsWith("tempmax:37 tempmin:37 temp:37 currenttemp1:37 ");
        }));
        // The DA test of the closing steps gave its six pairs to the record.
        const int a = log.indexOf(QRegularExpression("^A1:\\S+ / A2:\\S+ / A:\\S+$"));
        // indexOf gives -1 when the line is missing. The bound also keeps a - 6 + i inside the
        // list in the loop below, which expects the six lines right before this one, in the order
        // of the holes.
        QVERIFY(a >= 6);
        const QStringList holes{"12", "26", "27", "28", "29", "8"};
        for (int i = 0; i < 6; ++i)
            QVERIFY(log.at(a - 6 + i).startsWith("I" + holes.at(i) + "_340:"));
        QTRY_VERIFY(!m_bench->board().rotorRunning());
    }

    // Each run's slot thread, interpreter, plan senders and watchdogs end
    // with it: many runs leave the process with as many threads as one.
    void runsLeaveNoThreadsBehind()
    {
        // Counts the entries the kernel keeps for this process, one for each thread, so threads
        // started by Qt and by the links are included.
        auto threads = [] {
            return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        };
        ProjectInfo panel = plainPanel();
        // The run is local to the lambda, so it has been destroyed when the next count is taken.
        // The short wait lets its thread get going before it is stopped.
        auto oneRun = [&panel] {
            ProjectThread run(&panel, discOf(panel));
            run.Start();
            QTest::qWait(20);
            run.Stop();
            return run.wait(30000);
        };
        QVERIFY(oneRun()); // brings up the instrument links' own threads
        const int before = threads();
        for (int i = 0; i < 5; ++i)
            QVERIFY(oneRun());
        // A leak grows with every run; a helper thread that was still ending
        // when `before` was taken may be gone by now.
        QTRY_VERIFY2(
            threads() <= before,
            qPrintable(QStringLiteral("%1 threads, %2 before").arg(threads()).arg(before)));
    }

private:
    // A disc of a bundled panel in the drawer at 37 degrees, with the
    // photometer parameters the simulated lamp needs.
    void prepareDisc(const QString& panelName)
    {
        // Resets the shared calibration and disc code objects first, so nothing an earlier test
        // loaded is left; the date below must be set after that reset. Callers run this helper
        // before they construct the run.
        CalibrateInfo::resetInstanceForTest();
        DravikCode::resetInstanceForTest();
        // A disc made last month: the CRE line is not stretched for age.
        DravikCode::Instance()->date = Clock::now().addDays(-30).toString("yyMMdd");
        m_bench->board().setTemperatureOverride(37.0);
        m_bench->disc().setInserted(true);
        if (!panelName.isEmpty())
            m_bench->disc().loadPanel(bundledScript(panelName));
        // The parameters are stored before the quality check is initialised and loads its own, so
        // that it does not start from the settings of another test.
        CfgSettingIni::Instance()->setMcucfg(simulatedParameters());
        MiQC::resetStateForTest();
        MiQC::McuInit();
        MiQC::Load_Parameter();
    }

    std::unique_ptr<RunBench> m_bench;
};

QTEST_GUILESS_MAIN(TestProjectThread)
#include "tst_projectthread.moc"
