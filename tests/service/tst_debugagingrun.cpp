// The staged debug aging run and the drawer endurance worker against the
// simulated instrument, with the stages shortened: each kind's finish
// text, the whole run ending at its first failure, the main-board restart,
// the FPGA echo and image rules, the SPI stage's skipped passes, and the
// drawer endurance at its read limit and under a stop; the exposure stage's
// jump log and the HDL-C pass.
#include "../calc/messagecapture.h"
#include "servicebench.h"

#include "app/hardwarebringup.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/projectinfctl.h"
#include "service/chamberinout.h"
#include "service/debugagingprojectthread.h"
#include "service/drawermove.h"
#include "sim/simgpio.h"

#include "waituntil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returned by value. Each test keeps the panel in a local declared before the run that gets a
// pointer to it, so the panel outlives the run object.
ProjectInfo agingPanel()
{
    ProjectInfo panel;
    QString path = QStringLiteral(":/DRAVIK_Project/laohua.dvk");
    panel.loadFile(path);
    return panel;
}

// Byte 1 of a frame is compared as the command and byte 2 as the first data byte; a negative d1
// accepts whatever byte 2 holds and does not read it. So 0x14 with 0x0B picks out the speed 3000,
// which is 0x0BB8. The casts to quint8 matter where char is signed: 0xB1 would otherwise be -79
// and never match.
int countFrames(const SimMainBoard& board, quint8 command, int d1 = -1)
{
    int n = 0;
    for (const QByteArray& frame : board.receivedFrames())
        n += quint8(frame.at(1)) == command && (d1 < 0 || quint8(frame.at(2)) == d1) ? 1 : 0;
    return n;
}

QString appFile(const QString& name)
{
    return SystemPaths::map("./" + name);
}

// Gives the lines of a test's result file for today's folder, without blank ones. A file that
// cannot be opened gives an empty list, the same as an empty file, so callers check the size
// before they index into the list.
QStringList runFile(const QString& panel, const QString& test)
{
    QFile file(SystemPaths::map(ServiceRunThread::dayFolder(panel) + test + ".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The HDL-C pass on the run thread: no stage of the run calls it, so the
// test plays the stage that would, sending the HDL-C plan first.
class HdlcPassRun : public DebugAgingProjectThread
{
public:
    using DebugAgingProjectThread::DebugAgingProjectThread;

    // Read once the thread has ended.
    bool passed = false;
    // Gives a default-constructed result if the pass stored nothing under HDL-C. Like passed, it
    // is read after wait() has returned, when the run thread no longer writes the map.
    TestRes hdlcResult() const { return m_resMap.value("HDL-C"); }

protected:
    void execute() override
    {
        for (const TestInfo& test : m_project->tests)
            if (test.Name() == "HDL-C")
                ProjectInfCtl::PackHoleWaveInf_HDL_C(test);
        // The && keeps the order: the measuring cycles start only once the preparation has
        // succeeded. If either part fails, or is ended by a stop, passed is false.
        passed = HDL_C_anaInit() && HDL_C_test();
    }
};

// Used twice, as the name of the panel's resource file and as the panel name from which runFile
// derives the result folder. The two must stay the same for the result files to be found.
const QString kLipidPanel = QStringLiteral("tangzhibanguangansuan");

ProjectInfo lipidPanel()
{
    ProjectInfo panel;
    QString path = ":/DRAVIK_Project/" + kLipidPanel + ".dvk";
    panel.loadFile(path);
    return panel;
}

// These patterns are anchored at both ends, so a line with extra text before or after the marks
// does not match. The time is accepted as any six digits.
const QRegularExpression kStarted("^\\*{12}Test started at \\d{6}\\*{12}$");
const QRegularExpression kFinished("^={12}Test finished at \\d{6}={12}$");
const QRegularExpression kStopped("^={12}Test stopped at \\d{6}={12}$");
// Capture 1 is the cycle, capture 2 the value before the jump and capture 3 the value after it.
// Hole and wavelength are matched but not captured, so adding a group for them would shift the
// numbers used in theExposureStageLogsALampJump.
const QRegularExpression
    kJump("^Aging read_count:(\\d+) hole:\\d+ wl[12]:\\d+ last value:(\\d+) this value:(\\d+)$");

QStringList jumpLines(const MessageCapture& log)
{
    QStringList jumps;
    for (const QString& line : log.lines(QtDebugMsg))
        if (kJump.match(line).hasMatch())
            jumps << line;
    return jumps;
}

} // namespace

// Qt Test runs init and cleanup around each test function, and around each data row of those with
// a _data slot, so a row never sees the instrument another row has used.
class TestDebugAgingRun : public QObject
{
    Q_OBJECT

private slots:
    // lengths() returns a reference to settings shared by the runs. They go back to their defaults
    // before the short values are set, so a test that changes one, such as the 30 restart passes
    // in aStopDuringFailingRestarts, does not pass it on to the next.
    void init()
    {
        m_bench = std::make_unique<ServiceBench>();
        QVERIFY(m_bench->started);
        DebugAgingProjectThread::Lengths& lengths = DebugAgingProjectThread::lengths();
        lengths = DebugAgingProjectThread::Lengths();
        lengths.motorSlowSeconds = 2;
        lengths.motorFastSeconds = 2;
        lengths.drawerCycles = 1;
        lengths.exposurePasses = 1;
        lengths.exposureCycles = 2;
        lengths.restartPasses = 1;
        lengths.spiPasses = 1;
        lengths.spiPassSeconds = 2;
        DebugAgingProjectThread::setFpgaLoader(FPGA_Load);
    }
    // Undoes what is held outside the test object. The drawer state source has to go because some
    // tests install one that refers to their own locals, which no longer exist by now. The bench
    // goes last.
    void cleanup()
    {
        DebugAgingProjectThread::setFpgaLoader({});
        DrawerMove::setStateSource(nullptr);
        Diagnostics::setDebugAgingType(6);
        m_bench.reset();
    }

    // The kind is the number given to setDebugAgingType. Kind 5 runs the stages together and must
    // still give one text, its own, not the texts of the single stages. Kind 6 stands for no
    // choice and gives none.
    void eachKindEndsWithItsFinishText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("motor") << 0 << QStringList{"电机老化结束"};
        QTest::newRow("drawer") << 1 << QStringList{"进出舱老化结束"};
        QTest::newRow("exposure") << 2 << QStringList{"曝光老化结束"};
        QTest::newRow("board restart") << 3 << QStringList{"下位机重启结束"};
        QTest::newRow("SPI") << 4 << QStringList{"SPI老化结束"};
        QTest::newRow("whole run") << 5 << QStringList{"整体老化结束"};
        QTest::newRow("none chosen") << 6 << QStringList{};
    }
    void eachKindEndsWithItsFinishText()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        Diagnostics::setDebugAgingType(kind);
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        QSignalSpy finished(&run, &DebugAgingProjectThread::daagingfinsh);
        run.Start();
        // The run works on its own thread and the spy records in the thread that emits, so once
        // wait() has returned true the list of texts is complete without running an event loop
        // here.
        QVERIFY(run.wait(120000));
        QStringList emitted;
        for (const QList<QVariant>& args : finished)
            emitted << args.first().toString();
        QCOMPARE(emitted, texts);
        // A run with no kind chosen must not send the board a single frame. The other kinds are
        // judged by their text alone.
        if (kind == 6)
            QVERIFY(board().receivedFrames().isEmpty());
    }

    // With kind 5 and no disc inserted, the run must end by itself within the minute and emit no
    // finish text.
    void theWholeRunEndsAtItsFirstFailure()
    {
        Diagnostics::setDebugAgingType(5);
        m_bench->disc().setInserted(false);
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        QSignalSpy finished(&run, &DebugAgingProjectThread::daagingfinsh);
        run.Start();
        QVERIFY(run.wait(60000));
        QCOMPARE(finished.size(), 0);
        // The motor stage found no disc: no stage span the rotor or restarted the board.
        QCOMPARE(countFrames(board(), 0x14, 0x0B), 0); // 3000 rpm
        // 0xB1 is the restart command, the second byte of the frame theBoardRestart looks for.
        QCOMPARE(countFrames(board(), 0xB1), 0);
    }

    // The lamp brightens from the third cycle on: only a step beyond the
    // limit is logged, once per value that moved, at the cycle it happened.
    void theExposureStageLogsALampJump_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("logged");
        QTest::newRow("steady lamp") << 1.0 << false;
        QTest::newRow("2 % brighter, within the limit") << 1.02 << false;
        QTest::newRow("30 % brighter") << 1.3 << true;
    }
    // Four cycles with the step after the second: cycles 1 and 2 are at the old level, 3 and 4 at
    // the new one. The step is a factor, so 1.3 takes a value of 10000 to about 13000.
    void theExposureStageLogsALampJump()
    {
        QFETCH(double, step);
        QFETCH(bool, logged);
        Diagnostics::setDebugAgingType(2);
        DebugAgingProjectThread::lengths().exposureCycles = 4;
        fpga().setLampStep(2, step);
        // The lamp's levels, as the start-up self-check leaves them.
        MiQC::Load_Parameter();
        MessageCapture log;
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        QSignalSpy finished(&run, &DebugAgingProjectThread::daagingfinsh);
        run.Start();
        QVERIFY(run.wait(120000));
        QCOMPARE(finished.size(), 1);
        const QStringList jumps = jumpLines(log);
        // Compares two booleans, so the steady lamp and the 2 % step must leave no jump line at
        // all, while the 30 % step must leave at least one.
        QCOMPARE(!jumps.isEmpty(), logged);
        for (const QString& line : jumps) {
            const QRegularExpressionMatch m = kJump.match(line);
            // Cycle 3 is the first at the new level. Cycle 4 is just as bright but must not be
            // logged, which shows that a value is compared with the one from the cycle before and
            // not with the first.
            QCOMPARE(m.captured(1), QStringLiteral("3"));
            // The new value must exceed the old one by more than 600, so the line has to give the
            // two values in the right order, the darker one first.
            QVERIFY2(m.captured(3).toInt() > m.captured(2).toInt() + 600, qPrintable(line));
        }
    }

    // Ten cycles of the HDL-C test's measuring and control hole: each cycle
    // reads its own two records, and only the HDL-C file is written.
    void theHdlcPass()
    {
        MiQC::Load_Parameter();
        ProjectInfo panel = lipidPanel();
        HdlcPassRun run(&panel, nullptr);
        run.Start();
        QVERIFY(run.wait(60000));
        QVERIFY(run.passed);
        // The step counts from 0, so 9 is the tenth and last cycle.
        QCOMPARE(run.GetProjectStep(), 9);
        // Two records are used per cycle, so the tenth cycle reads records 2 * 10 - 1 = 19 and 20:
        // 19 for the measuring hole, 20 for the control hole. The first number of a pair comes
        // from channel 1 and the second from channel 2. Reading a stale or shared record would
        // give other numbers.
        const QVector<QPair<int, int>> last{{fpga().sample(1, 19), fpga().sample(2, 19)},
                                            {fpga().sample(1, 20), fpga().sample(2, 20)}};
        QCOMPARE(run.curReads(), last);
        const TestRes result = run.hdlcResult();
        QCOMPARE(int(result.mhole_i), last[0].first);
        QCOMPARE(int(result.mhole_i0), last[0].second);
        QCOMPARE(int(result.chole_i), last[1].first);
        const QStringList lines = runFile(kLipidPanel, "HDL-C");
        // The size is checked first because the lines are indexed below: start mark, absorbance
        // line, finish mark.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(kStarted.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("Absb:"), qPrintable(lines[1]));
        QVERIFY2(kFinished.match(lines[2]).hasMatch(), qPrintable(lines[2]));
        QVERIFY(runFile(kLipidPanel, "GLU").isEmpty());
    }

    // An AD memory that never fills is reported every cycle until a stop.
    void aShortHdlcCountWaitsForAStop()
    {
        // Holds the memory's write count at 1, so the cycle never has its two records and the run
        // has no way to end but the stop.
        fpga().setCounterStall(1);
        ProjectInfo panel = lipidPanel();
        HdlcPassRun run(&panel, nullptr);
        MessageCapture log;
        run.Start();
        // The stop waits for the first report, so that it meets a pass already held up by the
        // short count and not a thread that is still starting.
        WAIT_VERIFY(log.lines(QtDebugMsg).contains("Aging HDL-C ram_write_count:1 read_count:1"));
        run.Stop();
        QVERIFY(run.wait(30000));
        QVERIFY(!run.passed);
        const QStringList lines = runFile(kLipidPanel, "HDL-C");
        // A stopped pass closes its file with the stop mark and writes no absorbance line between
        // the two marks.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(kStarted.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY2(kStopped.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    }

    // A restart time of -1 makes the simulated board stay away for good; 3000 brings it back after
    // three seconds of its own time.
    void theBoardRestart_data()
    {
        QTest::addColumn<int>("restartMs");
        QTest::addColumn<bool>("back");
        QTest::newRow("back after its restart") << 3000 << true;
        QTest::newRow("never back") << -1 << false;
    }
    void theBoardRestart()
    {
        QFETCH(int, restartMs);
        QFETCH(bool, back);
        board().setRestartTime(restartMs);
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        MessageCapture log;
        // Called directly, without Start(), so the restart runs on the test's thread and its
        // result is there when the call returns.
        QCOMPARE(run.Init606(), back);
        // The whole frame is looked for in the raw bytes, check byte included: FC + B1 + 1B + B1
        // is 0x279, and its low byte 0x79 closes the frame.
        QVERIFY(board().receivedBytes().contains(QByteArray::fromHex("fcb11bb179")));
        QCOMPARE(board().restarts(), 1);
        QCOMPARE(log.lines(QtWarningMsg).contains("0303"), !back);
    }

    // Failing restarts do not hide a stop: it is seen after the pass.
    void aStopDuringFailingRestarts()
    {
        DebugAgingProjectThread::lengths().restartPasses = 30;
        Diagnostics::setDebugAgingType(3);
        board().setRestartTime(-1);
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        QSignalSpy finished(&run, &DebugAgingProjectThread::daagingfinsh);
        run.Start();
        WAIT_COMPARE(board().restarts(), 1);
        run.Stop();
        QVERIFY(run.wait(10000));
        QCOMPARE(board().restarts(), 1);
        QCOMPARE(finished.size(), 0);
    }

    // The test passes when the register gives back the complement of what was written: 0xFFFF -
    // 0x01F3 = 0xFE0C. An unchanged echo, all zeros and all ones must each be refused.
    void theEchoTest_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("passes");
        QTest::newRow("complement") << 0xFE0C << true;
        QTest::newRow("the written value") << 0x01F3 << false;
        QTest::newRow("zeros") << 0x0000 << false;
        QTest::newRow("ones") << 0xFFFF << false;
    }
    void theEchoTest()
    {
        QFETCH(int, reply);
        QFETCH(bool, passes);
        // Pins what register 0x0D reads as, whatever is written to it, so the row alone decides
        // the outcome.
        fpga().setStuckRead(0x0D, reply);
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        MessageCapture log;
        QCOMPARE(run.FPGA_test(), passes);
        QCOMPARE(log.lines(QtWarningMsg).contains("spi read error"), !passes);
    }

    // The current image wins if it is there; otherwise the old one is taken and ends up under the
    // current name. With neither, loading fails. Variant 2 uses .bit files and variant 1 .rbf
    // files.
    void theFpgaImageRules_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("old");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("variant 2, image and old image") << 2 << true << true << true;
        QTest::newRow("variant 2, only the old image") << 2 << false << true << true;
        QTest::newRow("variant 1, only the image") << 1 << true << false << true;
        QTest::newRow("variant 1, neither") << 1 << false << false << false;
    }
    void theFpgaImageRules()
    {
        QFETCH(int, variant);
        QFETCH(bool, image);
        QFETCH(bool, old);
        QFETCH(bool, loaded);
        DeviceSettingIni::Instance()->setFPGA(variant);
        const QString suffix = variant == 2 ? ".bit" : ".rbf";
        const QString name = appFile("Corvianta_FPGA" + suffix);
        const QString oldName = appFile("Corvianta_FPGA_old" + suffix);
        QFile::remove(name);
        QFile::remove(oldName);
        // Three bytes more than one chunk of 10240, so that loading needs a second, mostly padded
        // chunk. The old image holds a running pattern and the current one is all 0x5A, which
        // tells from the bytes sent which of them was loaded.
        QByteArray bits(10240 + 3, '\0');
        for (int i = 0; i < bits.size(); ++i)
            bits[i] = static_cast<char>(i * 7 + 1);
        if (image)
            QVERIFY(TestRoot::writeFile(name, QByteArray(bits.size(), '\x5A')));
        if (old)
            QVERIFY(TestRoot::writeFile(oldName, bits));
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        QCOMPARE(run.FPGA_Load(), loaded);
        QVERIFY(!QFile::exists(oldName));
        if (!loaded)
            return;
        const QByteArray expected = image ? QByteArray(bits.size(), '\x5A') : bits;
        // Each chunk goes out whole: the last one is padded from the chunk before.
        const QByteArray sent = m_bench->simulator.gpio()->bitstream(variant == 2);
        // 10243 bytes go out as two whole chunks, 20480 bytes. Only the first 10243 are compared
        // with the image, as the rest is padding.
        QCOMPARE(sent.size(), 2 * 10240);
        QCOMPARE(sent.left(expected.size()), expected);
        QCOMPARE(TestRoot::readFile(name), expected);
    }

    // All twelve passes are skipped, yet the stage still reaches its end and sends its finish
    // text.
    void theSpiStageSkipsPassesOffSpeed()
    {
        Diagnostics::setDebugAgingType(4);
        DebugAgingProjectThread::lengths().spiPasses = 12;
        // Driven, not reported: the rotor stands for the drawer as the
        // stage's opening waits for, and turns at the low bound after.
        board().setDrivenSpeed(1100);
        ProjectInfo panel = agingPanel();
        DebugAgingProjectThread run(&panel, nullptr);
        QSignalSpy finished(&run, &DebugAgingProjectThread::daagingfinsh);
        // The third word of this plan stands for the plan in the words written to the FPGA. Its
        // absence shows that no pass got as far as sending the plan.
        const QVector<HoleWaveInfo> spiPlan(25, HoleWaveInfo{5, 0, 1});
        const quint32 spiWord = quint32(ProjectInfCtl::planWords(spiPlan).at(2));
        run.Start();
        QVERIFY(run.wait(60000));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), QString("SPI老化结束"));
        QVERIFY(!fpga().writtenWords().contains(spiWord));
    }

    // For 120 the source gives 119 reads of "in", then "out" at read 120, "in", and the fault: one
    // full cycle. For 121 the first 120 reads all say "in", so the move gives up before "out"
    // comes and no cycle is counted.
    void theDrawerEnduranceAtItsReadLimit_data()
    {
        QTest::addColumn<int>("readsOut");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QString>("code");
        QTest::newRow("out at the 120th read, then fault at once") << 120 << 1 << "0202";
        QTest::newRow("out after 120 reads is too late") << 121 << 0 << "0202";
        QTest::newRow("fault at the first read") << 0 << 0 << "0202";
    }
    // The drawer comes out at read `readsOut` and goes in at the next read;
    // the next out move faults at its first read.
    void theDrawerEnduranceAtItsReadLimit()
    {
        QFETCH(int, readsOut);
        QFETCH(int, cycles);
        QFETCH(QString, code);
        QList<unsigned char> states;
        for (int i = 1; i < readsOut; ++i)
            states << DrawerMove::DrawerIn;
        if (readsOut > 0)
            states << DrawerMove::DrawerOut << DrawerMove::DrawerIn;
        states << DrawerMove::DrawerOutFault;
        // The last state is never taken off the list, so the source goes on returning it however
        // often it is read. It works on its own copy, and it is set before Start() because the
        // worker reads it from its thread.
        DrawerMove::setStateSource(
            [states]() mutable { return states.size() > 1 ? states.takeFirst() : states.first(); });
        ChamberInOut worker;
        QSignalSpy counts(&worker, &ChamberInOut::ChamberInOutCount);
        worker.Start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(worker.count(), cycles);
        QCOMPARE(worker.errorCode(), code);
        QCOMPARE(counts.size(), cycles);
    }

    // A busy host passes the board's report on later than its 120 reads
    // take at a fast scale, within the room a reply gets: the last read sees it.
    void aLateDrawerReportIsStillRead()
    {
        const int reads = DrawerMove::kMaxReads * DrawerMove::kPollMs;
        // Halfway between the time the reads take at the present scale and the room a reply gets.
        // If these were 10 ms and 1000 ms, the report would come at 505 ms: too late for the bare
        // reads, early enough for the reply.
        const int lateMs = (Clock::scaled(reads) + Clock::replyWait(reads)) / 2;
        QElapsedTimer sent;
        sent.start();
        DrawerMove::setStateSource([&sent, lateMs] {
            return sent.elapsed() >= lateMs ? DrawerMove::DrawerOut : DrawerMove::DrawerIn;
        });
        QCOMPARE(DrawerMove::await(DrawerMove::DrawerOut, DrawerMove::DrawerOutFault),
                 DrawerMove::Outcome::Reached);
    }

    // Stop pressed while the drawer goes in: the cycle still completes.
    void aStoppedEnduranceFinishesItsCycle()
    {
        ChamberInOut worker;
        QList<unsigned char> states{DrawerMove::DrawerOut, DrawerMove::DrawerOut,
                                    DrawerMove::DrawerIn};
        DrawerMove::setStateSource([&worker, states]() mutable {
            // Two states are left at the second read, after the first "out" has ended the outward
            // move, so the stop falls while the worker waits for the drawer to go in. The third
            // read then gives "in" and the cycle is counted.
            if (states.size() == 2)
                worker.Stop();
            return states.size() > 1 ? states.takeFirst() : states.first();
        });
        QSignalSpy counts(&worker, &ChamberInOut::ChamberInOutCount);
        worker.Start();
        QVERIFY(worker.wait(30000));
        QVERIFY(worker.errorCode().isEmpty());
        QCOMPARE(worker.count(), 1);
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toString(), QString("1"));
    }

private:
    // The references are valid between init and cleanup, while the bench exists.
    SimMainBoard& board() const { return m_bench->board(); }
    SimFpga& fpga() const { return m_bench->fpga(); }

    std::unique_ptr<ServiceBench> m_bench;
};

// Runs with a QCoreApplication, so no display is needed; a test here must not create widgets.
QTEST_GUILESS_MAIN(TestDebugAgingRun)
#include "tst_debugagingrun.moc"
