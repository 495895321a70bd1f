// The mixing-script interpreter against the simulated main board: the
// frames of each command, the patterns, the start signals, failures and
// stops, and the duration estimates.
#include "runbench.h"

#include "platform/clock.h"
#include "run/chipctl.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// Runs a script to its end; the interpreter is returned for its flags.
std::unique_ptr<ChipCtl> runScript(QString script)
{
    // The interpreter has no parent, so the returned pointer is its only owner. The wait below has
    // no time limit: a script passed here has to end by itself or by a failure.
    auto interpreter = std::make_unique<ChipCtl>(script, nullptr);
    interpreter->Start();
    interpreter->wait();
    return interpreter;
}

// The frames the board received, without the firmware-version query that
// the heater's controller sends when it is first used, and with a frame
// resent after a late echo counted once.
QList<QByteArray> scriptFrames(const SimMainBoard& board)
{
    QList<QByteArray> frames;
    // The second byte of a frame is its command. Only neighbours are merged: A, A, B, A becomes A,
    // B, A. A script that really sends the same frame twice in a row therefore shows it once, and
    // the expected lists must not hold equal neighbours.
    for (const QByteArray& f : board.receivedFrames())
        if (quint8(f.at(1)) != 0xA0 && (frames.isEmpty() || frames.last() != f))
            frames.append(f);
    return frames;
}

} // namespace

// Every row gets its own simulated instrument, so frames counted on the board come from that row
// alone. The interpreters are locals of the test functions and are gone before cleanup() takes the
// links and the simulator down.
class TestChipCtl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        // A failure here makes QtTest skip the test function, so no script runs against a
        // simulator that did not start.
        QVERIFY(m_bench->started);
    }
    void cleanup() { m_bench.reset(); }

    void scriptSendsItsFrames()
    {
        QString script = "{WISE:1}{SPEED:4500}{START:}{DELAY:2}{STOP:}";
        auto interpreter = std::make_unique<ChipCtl>(script, nullptr);
        // The spy has to be attached before Start(), or a signal sent early in the script would be
        // missed.
        QSignalSpy started(interpreter.get(), &ChipCtl::SpeedStart);
        interpreter->Start();
        QVERIFY(interpreter->wait(10000));
        QVERIFY(interpreter->result());
        QCOMPARE(started.count(), 1);
        // WISE:1 sends 0x12, and SPEED sends 0x14 with the speed in two bytes, high one first:
        // 4500 is 0x1194. START sends 0x1D with the direction and the speed divided by 25, here
        // 180. DELAY puts nothing on the line, and STOP sends 0x10.
        const QList<QByteArray> expected = {
            expectedFrame({0x12, 0, 0}), expectedFrame({0x14, 0x11, 0x94}),
            expectedFrame({0x1D, 0x01, 4500 / 25}), expectedFrame({0x10, 0, 0})};
        QCOMPARE(scriptFrames(m_bench->board()), expected);
    }

    void rockingAndStirringPatterns_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray up = expectedFrame({0x17, 0x11, 0x94});   // 4500
        const QByteArray down = expectedFrame({0x15, 0x07, 0xD0}); // 2000
        // GEAR takes count, direction, low speed, high speed and two times. It sets the direction
        // and starts the rotor at the speed already set, 2000 / 25 = 80, then sends one speed-up
        // and one speed-down per count, so a count of 2 gives four frames.
        QTest::newRow("gear clockwise") << "{SPEED:2000}{GEAR:2:1:2000:4500:100:100}"
                                        << QList<QByteArray>{expectedFrame({0x14, 0x07, 0xD0}),
                                                             expectedFrame({0x12, 0, 0}),
                                                             expectedFrame({0x1D, 0x01, 80}),
                                                             up,
                                                             down,
                                                             up,
                                                             down};
        QTest::newRow("gear direction 0 is anticlockwise")
            << "{SPEED:2000}{GEAR:1:0:2000:4500:100:100}"
            << QList<QByteArray>{expectedFrame({0x14, 0x07, 0xD0}), expectedFrame({0x13, 0, 0}),
                                 expectedFrame({0x1D, 0x00, 80}), up, down};
        // Too few arguments drop the command without failing the script, so the STOP after it is
        // still sent.
        QTest::newRow("gear with four arguments does nothing")
            << "{GEAR:7:1:2000:4500}{STOP:}" << QList<QByteArray>{expectedFrame({0x10, 0, 0})};
        const QByteArray cw = expectedFrame({0x12, 0, 0});
        const QByteArray acw = expectedFrame({0x13, 0, 0});
        // UC sets its own speed, 1250 or 0x04E2, then a direction, and starts at 1250 / 25 = 50
        // before it begins to reverse. The start frame separates the two clockwise frames, so
        // scriptFrames() keeps both.
        QTest::newRow("stir reverses twice per count, ending anticlockwise")
            << "{UC:2:1250:100}" << QList<QByteArray>{expectedFrame({0x14, 0x04, 0xE2}),
                                                      cw,
                                                      expectedFrame({0x1D, 0x01, 50}),
                                                      cw,
                                                      acw,
                                                      cw,
                                                      acw};
        // PAUSE and a SPEED without an argument send nothing either, and neither ends the script.
        QTest::newRow("unknown commands are skipped")
            << "{PAUSE}{FOO:1}{SPEED}{STOP:}" << QList<QByteArray>{expectedFrame({0x10, 0, 0})};
        // Only 1 means clockwise; 0 and 2 both give anticlockwise. The 1 stands between them so
        // that the two equal frames are not merged into one.
        QTest::newRow("directions")
            << "{WISE:0}{WISE:1}{WISE:2}"
            << QList<QByteArray>{expectedFrame({0x13, 0, 0}), expectedFrame({0x12, 0, 0}),
                                 expectedFrame({0x13, 0, 0})};
        QTest::newRow("slowing down to a standstill")
            << "{SLOWDOWN:}" << QList<QByteArray>{expectedFrame({0x16, 0x00, 0x0A})};
        // The set point travels in hundredths of a degree: 37 becomes 3700, which is 0x0E74.
        QTest::newRow("heater set point")
            << "{SETTEMP:37}" << QList<QByteArray>{expectedFrame({0x31, 0x0E, 0x74})};
    }
    void rockingAndStirringPatterns()
    {
        QFETCH(QString, script);
        QFETCH(QList<QByteArray>, frames);
        auto interpreter = runScript(script);
        QVERIFY(interpreter->result());
        // A command the board does not echo can still be on the line.
        QTRY_COMPARE(scriptFrames(m_bench->board()), frames);
    }

    // Every script here ends in STOP, whose frame must not reach the board once an earlier command
    // has failed.
    void unconfirmedCommandEndsTheScript_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("fault"); // 0 silent board, 1 rotor stuck at 0
        QTest::addColumn<QString>("failure");
        QTest::newRow("timed-out set point")
            << "{SETTEMP:37}{STOP:}" << 0 << "SETTEMP:reply time out";
        QTest::newRow("timed-out speed") << "{SPEED:3000}{STOP:}" << 0 << "SPEED:reply time out";
        // The board still answers in this case, so SPEED passes and the failure comes from START,
        // which checks that the rotor really turns.
        QTest::newRow("rotor does not turn")
            << "{SPEED:3000}{START:}{STOP:}" << 1 << "START:speed is 0";
        // The message names the script command, GEAR, and not the single frame inside the pattern
        // that went unanswered.
        QTest::newRow("rocking pattern")
            << "{GEAR:2:1:2000:4500:100:100}{STOP:}" << 0 << "GEAR:reply time out";
    }
    void unconfirmedCommandEndsTheScript()
    {
        QFETCH(QString, script);
        QFETCH(int, fault);
        QFETCH(QString, failure);
        if (fault == 0)
            m_bench->board().setSilent(true);
        else
            m_bench->board().setStuckSpeed(0);
        auto interpreter = runScript(script);
        QVERIFY(!interpreter->result());
        QCOMPARE(interpreter->failure(), failure);
        // The failed command has to be the last one carried out; a count of 1 would mean that the
        // interpreter went on to STOP.
        QCOMPARE(m_bench->board().countReceived(expectedFrame({0x10, 0, 0})), 0);
    }

    void stopEndsADelayWithinASecond()
    {
        // Long enough at any scale that only the stop can end it this soon.
        QString script = "{DELAY:1000}{STOP:}";
        ChipCtl interpreter(script, nullptr);
        interpreter.Start();
        // Gives the interpreter time to get into the delay, so that Stop() interrupts a running
        // wait and not a script that has yet to begin.
        QTest::qWait(50);
        QElapsedTimer timer;
        timer.start();
        interpreter.Stop();
        QVERIFY(interpreter.wait(5000));
        QVERIFY(timer.elapsed() < 1000);
        // Being stopped is not a failure: the result stays true although the rest of the script,
        // including its STOP, was left out.
        QVERIFY(interpreter.result());
        QCOMPARE(m_bench->board().countReceived(expectedFrame({0x10, 0, 0})), 0);
    }

    // The stability signal is expected once at SPEED:1200 or SPEEDUP:1201 when the disc's variant
    // is not 0, except on panel 84. The crp signal needs panel 85 together with a stir count of
    // 15. The rows change one condition at a time, so each condition is seen to matter by itself.
    void startSignals_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("panelId");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("crp");
        QTest::addColumn<int>("stability");
        QTest::newRow("speed 1200, variant 0") << "{SPEED:1200}" << 3 << 0 << 0 << 0;
        QTest::newRow("speed 1200, variant 1") << "{SPEED:1200}" << 3 << 1 << 0 << 1;
        QTest::newRow("speed 1200, variant 2") << "{SPEED:1200}" << 3 << 2 << 0 << 1;
        QTest::newRow("speed 1200, panel 84") << "{SPEED:1200}" << 84 << 1 << 0 << 0;
        QTest::newRow("speed 1300") << "{SPEED:1300}" << 3 << 1 << 0 << 0;
        // Variant 0 keeps the stability signal out of this row although the speed is 1200, leaving
        // the crp signal alone.
        QTest::newRow("crp stir on panel 85")
            << "{UC:15:1250:100}{SPEED:1200}" << 85 << 0 << 1 << 0;
        QTest::newRow("stir on another panel")
            << "{UC:15:1250:100}{SPEED:1200}" << 3 << 1 << 0 << 1;
        QTest::newRow("stir of another count")
            << "{UC:14:1250:100}{SPEED:1200}" << 85 << 1 << 0 << 1;
        QTest::newRow("speed-up 1201, variant 1") << "{SPEEDUP:1201}" << 3 << 1 << 0 << 1;
        QTest::newRow("speed-up 1201, variant 0") << "{SPEEDUP:1201}" << 3 << 0 << 0 << 0;
    }
    void startSignals()
    {
        QFETCH(QString, script);
        QFETCH(int, panelId);
        QFETCH(int, variant);
        QFETCH(int, crp);
        QFETCH(int, stability);
        PanelLotIndex disc;
        disc.panelid = panelId;
        disc.variant = variant;
        ChipCtl interpreter(script, nullptr);
        // The signals depend on the panel and the variant, so the disc has to be set before the
        // script starts.
        interpreter.setPanelLot(disc);
        QSignalSpy crpSpy(&interpreter, &ChipCtl::crpstart);
        QSignalSpy stabilitySpy(&interpreter, &ChipCtl::getstart1);
        interpreter.Start();
        // Stirring 15 times with two 100 ms halves takes about 3 s at full scale, so the limit is
        // well above the longest script here.
        QVERIFY(interpreter.wait(20000));
        QVERIFY(interpreter.result());
        QCOMPARE(crpSpy.count(), crp);
        QCOMPARE(stabilitySpy.count(), stability);
    }

    void speedUpAndDownAreNotConfirmed()
    {
        // With a silent board, any command that waited for its echo would time out and turn the
        // result false, as SPEED does in unconfirmedCommandEndsTheScript().
        m_bench->board().setSilent(true);
        auto interpreter = runScript("{SPEEDUP:3000}{SPEEDDOWN:2000}");
        QVERIFY(interpreter->result());
        // The script can be over before its frames have arrived, since nothing waited for them, so
        // the count is polled. 3000 is 0x0BB8.
        QTRY_COMPARE(m_bench->board().countReceived(expectedFrame({0x17, 0x0B, 0xB8})), 1);
        QTRY_COMPARE(m_bench->board().countReceived(expectedFrame({0x15, 0x07, 0xD0})), 1);
    }

    void commandsOfAScript_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("plain text") << "SPEED:3000 START" << QStringList();
        // A command counts only once its brace is closed; the unfinished one is dropped, not
        // returned in part.
        QTest::newRow("unclosed brace") << "{SPEED:3000" << QStringList();
        QTest::newRow("text between commands")
            << "x{WISE:1} y {START:}z" << QStringList{"WISE:1", "START:"};
        QTest::newRow("rocking") << "{GEAR:7:1:2000:4500:4500:500}"
                                 << QStringList{"GEAR:7:1:2000:4500:4500:500"};
    }
    void commandsOfAScript()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, commands);
        QVector<QString> split = ChipCtl::anaCMDs(script);
        QCOMPARE(QStringList(split.begin(), split.end()), commands);
        // Joining and splitting again must give the same commands. Text outside the braces is
        // already lost in the first split, so the script itself need not come back unchanged.
        const QString joined = ChipCtl::combCMDs(split);
        QString again = joined;
        QCOMPARE(ChipCtl::anaCMDs(again), split);
    }

    void durationEstimates_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // In milliseconds: rocking 7 x (4500 + 500) = 35000, stirring 40 x 2 x 800 = 64000 and the
        // delay 30000, together 129000.
        QTest::newRow("delay, rocking and stirring")
            << "{GEAR:7:1:2000:4500:4500:500}{UC:40:1250:800}{DELAY:30}" << 129000 << 0;
        // Counts nothing, in step with the interpreter, which skips such a command.
        QTest::newRow("rocking with four arguments") << "{GEAR:7:1:2000:4500}" << 0 << 0;
        // The period of 4000 is replaced by 500, so the estimate is 40 x 2 x 500 = 40000.
        QTest::newRow("long stirring period counts 500") << "{UC:40:1250:4000}" << 40000 << 0;
        QTest::newRow("split at pause") << "{DELAY:10}{PAUSE}{DELAY:150}" << 10000 << 150000;
        // The stirring after the pause would add 64000, but the second estimate takes only the 3 s
        // delay.
        QTest::newRow("after pause only delays")
            << "{DELAY:1}{PAUSE}{UC:40:1250:800}{DELAY:3}" << 1000 << 3000;
        QTest::newRow("delay without argument") << "{DELAY}{DELAY:2}" << 2000 << 0;
        QTest::newRow("two delays") << "{DELAY:2}{DELAY:3}" << 5000 << 0;
        // The sum of 33 equal delays passes 2147483647 only if each one counts for more than
        // 65075262 ms, so an argument of -1 has to be taken as a long positive time. Without the
        // clamp the total would not fit an int.
        const QString longest = QString("{DELAY:-1}").repeated(33);
        QTest::newRow("delays past the int range clamp")
            << longest + "{PAUSE}" + longest << std::numeric_limits<int>::max()
            << std::numeric_limits<int>::max();
    }
    void durationEstimates()
    {
        QFETCH(QString, script);
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(ChipCtl::getCMDsTime_Except_HDL_C(script), first);
        // The second estimate is checked only for scripts with a pause; in the other rows the 0
        // merely fills the column.
        if (script.contains("PAUSE"))
            QCOMPARE(ChipCtl::getCMDsTime_HDL_C(script), second);
    }

private:
    std::unique_ptr<RunBench> m_bench;
};

// Nothing here shows a window, so a core application is enough and the test runs without a
// display; it still supplies the event loop that the polling checks use.
QTEST_GUILESS_MAIN(TestChipCtl)
#include "tst_chipctl.moc"
