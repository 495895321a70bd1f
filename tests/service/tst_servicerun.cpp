// The operations the service disc runs share, driven through a small run
// class against the simulated instrument: the script each kind mixes, a
// stop during mixing, the drawer waits and the drawer cycle's faults, the
// watchdog slots, the analysis set-up, the plain run files and the lock
// that keeps two disc runs apart.
#include "../calc/messagecapture.h"
#include "../run/runbench.h"
#include "simulatedparameters.h"

#include "instrument/motorctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/discrunlock.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "run/testabsb.h"
#include "service/drawermove.h"
#include "service/servicerunthread.h"

#include "waituntil.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// A service run whose run thread does whatever the test gives it.
class ProbeRun : public ServiceRunThread
{
public:
    // The profile and panel go straight to the base class. The run keeps the panel by pointer, so
    // in each test the ProjectInfo is declared ahead of the run and outlives it.
    ProbeRun(const ServiceRunProfile& profile, ProjectInfo* panel)
        : ServiceRunThread(profile, panel, nullptr)
    {
        // Puts a collector over the run's own maps in place, so that collectorFolder() has an
        // object to ask whatever the body does and even if the body never runs.
        m_testAbsb.reset(new TestAbsb(0, panel, m_resMap, m_valueMap, m_sampleMap));
    }
    // Where the run's collector writes its per-test files.
    QString collectorFolder() const { return m_testAbsb->dataFolder(); }
    // Runs on the run thread, not on the test's thread. Bodies capture test locals by reference,
    // so those may be read only after wait() has returned. The body is kept after a run, and a
    // second Start() executes it again.
    std::function<void(ProbeRun&)> body;
    // Decides the result of the flash start; left empty, the start succeeds without touching
    // anything.
    std::function<bool()> flashStart;
    // Set before the body is looked at, so it tells that the run got as far as execute() even when
    // no body was given. Nothing sets it back to false.
    bool executed = false;

    using ServiceRunThread::m_errType;
    using ServiceRunThread::m_hasHdlcPhase;
    using ServiceRunThread::m_stop;

protected:
    void execute() override
    {
        executed = true;
        if (body)
            body(*this);
    }
    // Replaces the base's flash start, so a test can make it fail and count how often it is asked
    // for.
    bool XENONFlash_Start() override { return flashStart ? flashStart() : true; }
};

// Maps the kind column of the data tables to a profile. Any name other than "aging" and "debug"
// gives engineering, so a misspelt kind would run the engineering rows instead of failing.
const ServiceRunProfile& profileNamed(const QString& name)
{
    if (name == "aging")
        return ServiceRunProfile::aging();
    if (name == "debug")
        return ServiceRunProfile::debugAging();
    return ServiceRunProfile::engineering();
}

// Builds a panel with the given script and a single test. The default name matters: it is the
// first part of the day folder that the file and set-up tests expect.
ProjectInfo panelWith(const QString& mix, const QString& name = "laohua")
{
    ProjectInfo panel;
    panel.setName(name);
    QString script = mix;
    panel.setMix(script);
    QString line = QStringLiteral("GLU*0*13*16*0*1*1*50*16.276*-1.9117*-1*-2*0*0.03*0");
    QVector<TestInfo> tests{TestInfo(line)};
    panel.setTests(tests);
    return panel;
}

// The set points (whole degrees) the board was told, in order; a frame
// resent after its echo came late (a busy host) is one set point.
QList<int> setPoints(const SimMainBoard& board)
{
    // Bytes 2 and 3 carry hundredths of a degree, high byte first: 31 degrees is 3100, sent as 12
    // and 28, and 12 * 256 + 28 = 3100, divided by 100 gives 31. The integer division drops any
    // fraction.
    QList<int> points;
    QByteArray previous;
    for (const QByteArray& frame : board.receivedFrames()) {
        if (quint8(frame.at(1)) == 0x31 && frame != previous)
            points << (quint8(frame.at(2)) * 256 + quint8(frame.at(3))) / 100;
        // Remembers every frame, not just the set points. A repeated set point is therefore
        // dropped only when it directly follows its twin; with another command in between it
        // counts as a new one.
        previous = frame;
    }
    return points;
}

// Counts each frame with this command byte, resent ones included, unlike setPoints().
int countFrames(const SimMainBoard& board, quint8 command)
{
    int n = 0;
    for (const QByteArray& frame : board.receivedFrames())
        n += quint8(frame.at(1)) == command ? 1 : 0;
    return n;
}

// Runs the body on the run thread and waits for it.
void runOnThread(ProbeRun& run, std::function<void(ProbeRun&)> body)
{
    // The body is replaced before Start(), while no run thread is using it. The wait then orders
    // everything the body wrote before the caller's checks.
    run.body = std::move(body);
    run.Start();
    QVERIFY(run.wait(60000));
}

// A drawer that reports each of `states` once per read, then the last one.
std::function<unsigned char()> drawerSequence(QList<unsigned char> states, int* reads)
{
    // The lambda uses up its own copy of the list, hence mutable, and stops removing at the last
    // entry, which it repeats from then on. The list must hold at least one state. The counter
    // stays with the caller and has to live as long as the source is installed.
    return [states, reads]() mutable {
        ++*reads;
        return states.size() > 1 ? states.takeFirst() : states.first();
    };
}

// Gives read - 1 times the old state and then the target: for read 120 that is 119 entries of
// before and one target. For read 1 the list is just the target.
QList<unsigned char> arrivesAtRead(int read, unsigned char before, unsigned char target)
{
    QList<unsigned char> states;
    for (int i = 1; i < read; ++i)
        states << before;
    states << target;
    return states;
}

} // namespace

// Each test row gets its own simulated instrument from init(), so frame counts and set points
// start without leftovers from the row before.
class TestServiceRun : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here keeps Qt Test from running the test function, so the tests can use the
    // bench without checking it again.
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        QVERIFY(m_bench->started);
    }
    void cleanup()
    {
        // The installed source points to a counter on the stack of the test that just ended, so it
        // has to go before anything reads the drawer state again.
        DrawerMove::setStateSource(nullptr);
        m_bench.reset();
    }

    // The mixed column is what mix() sends and hdlcMixed what HDL_C_mix() sends afterwards. Aging
    // mixes through a PAUSE, the other two kinds halt at it. Without a PAUSE the second mixing
    // repeats the whole script, and with a PAUSE at the end it has nothing to send. Only
    // engineering with steps behind the PAUSE reports an HDL-C phase.
    void eachKindMixesItsPartOfTheScript_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("mixed");
        QTest::addColumn<QList<int>>("hdlcMixed");
        QTest::addColumn<bool>("hdlcPhase");
        const QString both = "{SETTEMP:31}{PAUSE}{SETTEMP:33}";
        const QString closing = "{SETTEMP:31}{PAUSE}";
        const QString plain = "{SETTEMP:31}{SETTEMP:33}";
        QTest::newRow("aging, PAUSE in the middle")
            << "aging" << both << QList<int>{31, 33} << QList<int>{33} << false;
        QTest::newRow("debug aging, PAUSE in the middle")
            << "debug" << both << QList<int>{31} << QList<int>{33} << false;
        QTest::newRow("engineering, PAUSE in the middle")
            << "engineering" << both << QList<int>{31} << QList<int>{33} << true;
        QTest::newRow("engineering, PAUSE closes the script")
            << "engineering" << closing << QList<int>{31} << QList<int>{} << false;
        QTest::newRow("engineering, no PAUSE")
            << "engineering" << plain << QList<int>{31, 33} << QList<int>{31, 33} << false;
        QTest::newRow("debug aging, no PAUSE")
            << "debug" << plain << QList<int>{31, 33} << QList<int>{31, 33} << false;
    }
    void eachKindMixesItsPartOfTheScript()
    {
        QFETCH(QString, kind);
        QFETCH(QString, script);
        QFETCH(QList<int>, mixed);
        QFETCH(QList<int>, hdlcMixed);
        QFETCH(bool, hdlcPhase);
        ProjectInfo panel = panelWith(script);
        ProbeRun run(profileNamed(kind), &panel);
        // Starts as false, so a body that never ran cannot pass for a finished mixing.
        bool mixedToEnd = false;
        runOnThread(run, [&](ProbeRun& r) { mixedToEnd = r.mix(); });
        QVERIFY(mixedToEnd);
        QCOMPARE(run.GetProjectStep(), 4);
        QCOMPARE(setPoints(board()), mixed);
        QCOMPARE(run.m_hasHdlcPhase, hdlcPhase);

        // Drops the frames of the first mixing, otherwise its set points would be counted with the
        // second one. The flag is still true from before, so it is the step going from 4 to 6 that
        // shows the second body ran.
        board().clearReceived();
        runOnThread(run, [&](ProbeRun& r) { mixedToEnd = r.HDL_C_mix(); });
        QVERIFY(mixedToEnd);
        QCOMPARE(run.GetProjectStep(), 6);
        QCOMPARE(setPoints(board()), hdlcMixed);
    }

    // The delay comes first to keep the mixing busy, and the set point behind it must never reach
    // the board once the stop came in.
    void aStopDuringMixingHaltsTheRotor()
    {
        ProjectInfo panel = panelWith("{DELAY:600}{SETTEMP:33}");
        ProbeRun run(ServiceRunProfile::aging(), &panel);
        // Starts as true, so only a mix() that really returned false passes the check below.
        bool mixedToEnd = true;
        run.body = [&](ProbeRun& r) { mixedToEnd = r.mix(); };
        run.Start();
        // Step 4 shows that mixing has begun. Stopping earlier would test a stop before the
        // mixing, with no interrupted step to add the second halt.
        WAIT_COMPARE(run.GetProjectStep(), 4);
        // From here on the board's list holds only what the stop causes, which makes the exact
        // frame counts below possible.
        board().clearReceived();
        run.Stop();
        QVERIFY(run.wait(10000));
        QVERIFY(!mixedToEnd);
        QVERIFY(run.isStopRequested());
        QVERIFY(setPoints(board()).isEmpty());
        // Stop() halts once, the interrupted mixing once more.
        WAIT_COMPARE(countFrames(board(), 0x10), 2);
        // Compared without a wait of its own: the heater frame is expected to have arrived by the
        // time both halts have.
        QCOMPARE(countFrames(board(), 0x30), 1);
    }

    // Start() is never called, so the halt and the heater-off frame can only come from Stop()
    // itself, once each.
    void aStopBeforeTheRunStillHaltsEverything()
    {
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(ServiceRunProfile::debugAging(), &panel);
        run.Stop();
        QVERIFY(run.isStopRequested());
        WAIT_COMPARE(countFrames(board(), 0x30), 1);
        WAIT_COMPARE(countFrames(board(), 0x10), 1);
        QVERIFY(!run.executed);
    }

    // The wait gives up after 120 reads. The first read comes before any pause, so 119 pauses lead
    // to read 120, which still counts. A target due at read 121 is never seen: the outcome is
    // Fault, the same as for the fault state, with 120 reads made. A stop already asked for still
    // costs one read.
    void theDrawerWaitCountsItsReads_data()
    {
        QTest::addColumn<QList<unsigned char>>("states");
        QTest::addColumn<bool>("stopAsked");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("reads");
        using O = DrawerMove::Outcome;
        QTest::newRow("already out") << QList<unsigned char>{1} << false << int(O::Reached) << 1;
        QTest::newRow("fault at the first read")
            << QList<unsigned char>{3} << false << int(O::Fault) << 1;
        QTest::newRow("fault on the way")
            << QList<unsigned char>{0, 0, 3} << false << int(O::Fault) << 3;
        QTest::newRow("out after 119 pauses")
            << arrivesAtRead(120, 0, 1) << false << int(O::Reached) << 120;
        QTest::newRow("out after 120 pauses is too late")
            << arrivesAtRead(121, 0, 1) << false << int(O::Fault) << 120;
        QTest::newRow("stop asked") << QList<unsigned char>{0} << true << int(O::Stopped) << 1;
    }
    void theDrawerWaitCountsItsReads()
    {
        QFETCH(QList<unsigned char>, states);
        QFETCH(bool, stopAsked);
        QFETCH(int, outcome);
        QFETCH(int, reads);
        int counted = 0;
        DrawerMove::setStateSource(drawerSequence(states, &counted));
        // State 1 is the one waited for and 3 the one that ends the wait as a fault; 0 stands for
        // neither and keeps it reading.
        const DrawerMove::Outcome result =
            DrawerMove::await(1, 3, [stopAsked] { return stopAsked; });
        QCOMPARE(int(result), outcome);
        QCOMPARE(counted, reads);
    }

    // No state source is installed here, so the drawer states come from the simulated board. One
    // frame for each direction also shows that neither move was repeated.
    void theDrawerCycleOutAndIn()
    {
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(ServiceRunProfile::debugAging(), &panel);
        bool cycled = false;
        runOnThread(run, [&](ProbeRun& r) { cycled = r.ChamberInOut(); });
        QVERIFY(cycled);
        QVERIFY(board().drawerIn());
        QCOMPARE(countFrames(board(), 0x41), 1);
        QCOMPARE(countFrames(board(), 0x40), 1);
    }

    // Aging stops itself and reports the code; debug aging only fails.
    void drawerFaultsOfTheCycle_data()
    {
        // A stuckSpeed of -1 marks a row with a normal rotor, and an empty code a row where no
        // error signal may come.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<unsigned char>>("states");
        QTest::addColumn<int>("stuckSpeed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("logged");
        const QList<unsigned char> outFault{0, 3};
        // The first 1 satisfies the way out, so the fault state 2 is met only on the way in. In
        // the list above, 3 already comes on the way out.
        const QList<unsigned char> inFault{1, 1, 2};
        QTest::newRow("aging, out") << "aging" << outFault << -1 << "0202"
                                    << "Aging ChamberOut 0202";
        QTest::newRow("aging, in") << "aging" << inFault << -1 << "0203"
                                   << "Aging ChamberIn 0203";
        QTest::newRow("aging, rotor never stands") << "aging" << outFault << 3000 << "0202"
                                                   << "Aging ChamberOut 0202";
        QTest::newRow("debug aging, out") << "debug" << outFault << -1 << ""
                                          << "Aging ChamberOut 0202";
        QTest::newRow("debug aging, in") << "debug" << inFault << -1 << ""
                                         << "Aging ChamberIn 0203";
    }
    void drawerFaultsOfTheCycle()
    {
        QFETCH(QString, kind);
        QFETCH(QList<unsigned char>, states);
        QFETCH(int, stuckSpeed);
        QFETCH(QString, code);
        QFETCH(QString, logged);
        board().setStuckSpeed(stuckSpeed);
        // The run must find the rotor turning. Without this wait the cycle could start before the
        // stuck speed had been noticed, and the row would test nothing beyond the plain fault.
        if (stuckSpeed > 0)
            WAIT_VERIFY(MotorCtl::Instance()->IsRotating());
        int reads = 0;
        DrawerMove::setStateSource(drawerSequence(states, &reads));
        // The optical adjustment of the aging cycle passes on the simulated photometer.
        McuCfg cfg = simulatedParameters();
        CfgSettingIni::Instance()->setMcucfg(cfg);
        MiQC::McuInit();
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(profileNamed(kind), &panel);
        QSignalSpy faults(&run, &ServiceRunThread::ChamberInOutError);
        MessageCapture log;
        // Starts as true, so the failure has to come from ChamberInOut() and not from a body that
        // was skipped.
        bool cycled = true;
        runOnThread(run, [&](ProbeRun& r) { cycled = r.ChamberInOut(); });
        QVERIFY(!cycled);
        // The same text has to appear at debug and at warning level, for both kinds. On failure
        // the whole log is printed.
        QVERIFY2(log.lines(QtDebugMsg).contains(logged), qPrintable(log.all().join('|')));
        QVERIFY(log.lines(QtWarningMsg).contains(logged));
        // Debug aging neither signals nor calls Stop(), so the board gets no heater-off frame.
        if (code.isEmpty()) {
            QCOMPARE(faults.size(), 0);
            QCOMPARE(countFrames(board(), 0x30), 0);
        } else {
            WAIT_COMPARE(faults.size(), 1);
            QCOMPARE(faults.first().first().toString(), code);
            // Stop(): heater off, once it has reached the board.
            WAIT_COMPARE(countFrames(board(), 0x30), 1);
        }
    }

    // An empty tempText means the temperature slot logs nothing, as in debug aging, although the
    // error type still ends at 3. Engineering logs at debug level only and ends at 2.
    void theWatchdogSlotsOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("motorText");
        QTest::addColumn<QString>("tempText");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("errType");
        QTest::newRow("aging") << "aging"
                               << "Aging motor fault speed is 1000"
                               << "temp fault temp is 38.25" << true << 3;
        QTest::newRow("debug aging") << "debug"
                                     << "Aging motor fault speed is 1000"
                                     << "" << true << 3;
        QTest::newRow("engineering") << "engineering"
                                     << "motor fault 0206 speed is 1000"
                                     << "temp fault 0213" << false << 2;
    }
    void theWatchdogSlotsOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, motorText);
        QFETCH(QString, tempText);
        QFETCH(bool, warned);
        QFETCH(int, errType);
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(profileNamed(kind), &panel);
        MessageCapture log;
        // The slots are called directly on the test's thread, without starting the run. The error
        // type is read after both, so it shows the state once the temperature slot has had its
        // turn.
        run.motorerror(1000);
        run.temperror(38.25);
        QStringList expected{motorText};
        if (!tempText.isEmpty())
            expected << tempText;
        QCOMPARE(log.lines(QtDebugMsg), expected);
        QCOMPARE(log.lines(QtWarningMsg), warned ? expected : QStringList());
        QCOMPARE(run.GetProjectErrType(), errType);
    }

    // The second call for each watchdog meets one that is already running and must still answer
    // true.
    void aWatchdogAlreadyRunningIsLeftAlone()
    {
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(ServiceRunProfile::aging(), &panel);
        QVERIFY(run.motormonitor());
        QVERIFY(run.tempmonitor37());
        QVERIFY(run.motormonitor());
        QVERIFY(run.tempmonitor37());
        // Ends the watchdog threads while the run and the bench they work with still exist.
        run.closeallthread();
    }

    // The flashStarts column matters to aging alone, as the other kinds never ask for a flash
    // start. When it fails, the plan must stay unsent.
    void theSetUpSendsThePlanAfterTheSpinUp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("flashStarts");
        QTest::addColumn<bool>("sent");
        QTest::newRow("aging") << "aging" << true << true;
        QTest::newRow("aging, flash start fails") << "aging" << false << false;
        QTest::newRow("debug aging") << "debug" << true << true;
        QTest::newRow("engineering") << "engineering" << true << true;
    }
    void theSetUpSendsThePlanAfterTheSpinUp()
    {
        QFETCH(QString, kind);
        QFETCH(bool, flashStarts);
        QFETCH(bool, sent);
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(profileNamed(kind), &panel);
        // Packs the plan before the run starts. The check further down reads the same packed plan
        // back to know which words to look for.
        ProjectInfCtl::PackHoleWaveInf(panel.tests);
        int flashStartsAsked = 0;
        run.flashStart = [&] {
            ++flashStartsAsked;
            return flashStarts;
        };
        fpga().clearLog();
        // Starts as the opposite of the expected result, so a body that did not run fails either
        // way.
        bool result = !sent;
        runOnThread(run, [&](ProbeRun& r) { result = r.anaInit(); });
        QCOMPARE(result, sent);
        QCOMPARE(run.GetProjectStep(), 5);
        QCOMPARE(flashStartsAsked, kind == "aging" ? 1 : 0);
        // Holds in the row with the failed flash start too, so the speed is set before that
        // failure ends the set-up.
        QCOMPARE(board().setSpeed(), 1200);
        const QList<quint32> written = fpga().writtenWords();
        // Every word of the plan has to be among the written ones; their order and any extra words
        // are not compared. A single missing word makes this false, which is what the failing row
        // expects.
        bool planWritten = true;
        for (unsigned long word : ProjectInfCtl::planWords(ProjectInfCtl::getPackHoleWaveInf()))
            planWritten = planWritten && written.contains(quint32(word));
        QCOMPARE(planWritten, sent);
        // Only the aging run writes its collector's files into its day folder.
        QCOMPARE(run.collectorFolder(),
                 kind == "aging" ? ServiceRunThread::dayFolder("laohua") : QString());
    }

    // Two minutes across midnight must end up in two folders, while lines of the same day are
    // appended to one file.
    void runFilesArePlainLinesPerDayAndPanel()
    {
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(ServiceRunProfile::aging(), &panel);
        Clock::setNow(QDateTime(QDate(2026, 12, 17), QTime(23, 59, 0)));
        QVERIFY(run.savetoTmpData("GLU", "C:5.2"));
        QVERIFY(run.savetoTmpData("GLU", "Absb:0.1"));
        Clock::setNow(QDateTime(QDate(2026, 12, 18), QTime(0, 1, 0)));
        QVERIFY(run.savetoTmpData("GLU", "C:5.3"));
        // A test name with a path part is refused, as it would put the file outside the day
        // folder.
        QVERIFY(!run.savetoTmpData("../GLU", "x"));
        // An invalid time takes the place of the fixed one. The reads below spell out their folder
        // names and need no clock.
        Clock::setNow(QDateTime());
        const auto read = [](const QString& folder) {
            QFile file(SystemPaths::map("./AgingTmpData/" + folder + "/GLU.txt"));
            // A file that cannot be opened reads as empty and so fails the comparison with the
            // expected lines.
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(read("laohua#20261217"), QByteArray("C:5.2\nAbsb:0.1\n"));
        QCOMPARE(read("laohua#20261218"), QByteArray("C:5.3\n"));
    }

    // The step is the one a refused run ends on, which differs by kind: 6 for aging, 8 for the
    // other two.
    void aSecondDiscRunIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("step");
        QTest::newRow("aging") << "aging" << 6;
        QTest::newRow("debug aging") << "debug" << 8;
        QTest::newRow("engineering") << "engineering" << 8;
    }
    void aSecondDiscRunIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(int, step);
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProbeRun run(profileNamed(kind), &panel);
        MessageCapture log;
        {
            // Held on the test's thread until the inner block ends. The run has to be waited for
            // inside the block, or it might find the lock free.
            DiscRunLock other;
            QVERIFY(other.acquired());
            run.Start();
            QVERIFY(run.wait(10000));
        }
        QVERIFY(!run.executed);
        QCOMPARE(run.GetProjectStep(), step);
        QVERIFY(log.lines(QtDebugMsg).contains("another run is active"));
        // The refused run must not have kept the lock, and the other holder released it at the end
        // of its block.
        QVERIFY(!DiscRunLock::held());
        // Once the other run ended, this kind runs again.
        run.Start();
        QVERIFY(run.wait(10000));
        QVERIFY(run.executed);
        QVERIFY(!DiscRunLock::held());
    }

    // The refused biochemistry run ends on step 9, a number of its own. The panel's script would
    // set 33 degrees, so an empty list of set points shows it never got to mixing.
    void theBiochemistryRunTakesTheSameLock()
    {
        ProjectInfo panel = panelWith("{SETTEMP:33}");
        ProjectThread biochemistry(&panel);
        DiscRunLock other;
        biochemistry.Start();
        QVERIFY(biochemistry.wait(10000));
        QCOMPARE(biochemistry.GetProjectStep(), 9);
        QVERIFY(setPoints(board()).isEmpty());
    }

private:
    // Valid between init() and cleanup() only, as the board belongs to the bench.
    SimMainBoard& board() const { return m_bench->board(); }
    SimFpga& fpga() const { return m_bench->fpga(); }

    std::unique_ptr<RunBench> m_bench;
};

// No widgets are used, so an application object without a GUI is enough. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestServiceRun)
#include "tst_servicerun.moc"
