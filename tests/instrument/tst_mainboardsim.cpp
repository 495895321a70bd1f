// The simulated main board: its line, its answers and its plausible
// physics, seen through a raw port and through the program's link.
#include "mainboardfixture.h"

#include "instrument/motorctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "platform/termiosport.h"
#include "sim/simulator.h"
#include "threadspy.h"
#include "threaduse.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// Reads from the raw port until `frame` came or the suite's bound is up.
bool awaitFrame(TermiosPort& port, const QByteArray& frame)
{
    QByteArray seen;
    return TestWait::until([&] {
        seen += port.read();
        return seen.contains(frame);
    });
}

void send(std::initializer_list<int> payload)
{
    QByteArray bytes;
    for (int b : payload)
        bytes.append(static_cast<char>(b));
    Comdata::Instance()->writeMyCom(bytes);
}

} // namespace

class TestMainBoardSim : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<MainBoardBench>(); }
    void cleanup() { m_bench.reset(); }

    void simulatorLinksTheLine()
    {
        resetMainBoardLink();
        m_bench->board.stop();
        const QString link = SystemPaths::map(QStringLiteral("/dev/ttymxc1"));
        QVERIFY(!QFileInfo::exists(link));
        {
            Simulator simulator(m_bench->root.path());
            QVERIFY(simulator.start());
            QVERIFY(simulator.mainBoard());
            QVERIFY(QFileInfo(link).isSymLink());
            QVERIFY(QFileInfo(link).symLinkTarget().startsWith(QStringLiteral("/dev/pts/")));
            TermiosPort port;
            QVERIFY(port.open(QStringLiteral("/dev/ttymxc1"), 19200));
            port.write(expectedFrame({0xA0, 0, 0}));
            QVERIFY(awaitFrame(port, expectedFrame({0xA1, 0x01, 0x30})));
            port.write(expectedFrame({0x14, 0x04, 0xB0}));
            QVERIFY(awaitFrame(port, expectedFrame({0x14, 0x04, 0xB0})));
        }
        QVERIFY(!QFileInfo::exists(link));
    }

    // Reports that nobody reads fill the line; the board drops them and
    // keeps going, and a program that opens the line later hears it.
    void unreadLineDoesNotStallTheBoard()
    {
        resetMainBoardLink();
        m_bench->board.setTemperatureOverride(36.25);
        WAIT_VERIFY2(m_bench->board.unsentFrames() > 0, "a report the full line did not take");
        QVERIFY(!m_bench->board.receivedBytes().size());
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 36.25);
        QElapsedTimer timer;
        timer.start();
        resetMainBoardLink();
        m_bench->board.stop();
        QVERIFY(timer.elapsed() < 1000);
    }

    // With its reports off and nothing asked, nothing is due: the board
    // sleeps until the line brings a frame, and answers it as before.
    void boardRestsWhileNothingIsDue()
    {
        resetMainBoardLink();
        SimMainBoard& board = m_bench->board;
        board.setReportsEnabled(false);
        QTRY_VERIFY(threadUse(QStringLiteral("SimMainBoard")).sleeps >= 0);
        QThread::msleep(60);
        const QuietWindow quiet = quietWindow(QStringLiteral("SimMainBoard"));
        QVERIFY2(quiet.restsFor(50), quiet.wakeUpText());
        board.setFirmwareVersion(2, 5);
        TempCtl::Instance()->Get606VersionCMD();
        QTRY_COMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0205"));
        resetMainBoardLink();
        QElapsedTimer stopping;
        stopping.start();
        board.stop();
        QVERIFY2(stopping.elapsed() < 40, qPrintable(QString::number(stopping.elapsed())));
    }

    void heatingCurveFollowsTheSetPoint()
    {
        SimMainBoard& board = m_bench->board;
        board.setTemperature(25.0);
        TempCtl::Instance()->SetTemp(37);
        double last = 25.0;
        QElapsedTimer timer;
        timer.start();
        // A first-order approach: rising all the way, never past the set point.
        bool rising = true;
        const auto seen = [&] {
            return QStringLiteral("%1 after %2").arg(board.temperature()).arg(last);
        };
        WAIT_VERIFY_SEEN(
            [&] {
                const double t = board.temperature();
                rising = rising && t >= last && t <= 37.0;
                last = t;
                return !rising || t >= 36.9;
            }(),
            "the set point approached", seen);
        QVERIFY2(rising, qPrintable(seen()));
        QTRY_VERIFY(TempCtl::Instance()->GetTemp().temp1 >= 36.9);
        // Not a jump: reaching the set point takes the board more than a minute.
        QVERIFY(timer.elapsed() >= Clock::scaled(60000) / 2);
        TempCtl::Instance()->Halt();
        QTRY_VERIFY(board.temperature() < 36.5);
        QVERIFY(!board.heaterOn());
    }

    void rotorRampsToTheSetSpeed()
    {
        SimMainBoard& board = m_bench->board;
        MotorCtl* motor = MotorCtl::Instance();
        ThreadSpy rotate(Comdata::Instance(), &Comdata::Signal_MotorRotate);
        // The reader emits on its own thread: it stops before the spy goes.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        motor->BLDC_SetSpeed(1200, false);
        motor->BLDC_Run(false);
        QTRY_COMPARE(motor->ReadSpeed(), static_cast<unsigned short>(1200));
        const QVector<int> ramp = Comdata::Instance()->lastSpeeds();
        QVERIFY(std::is_sorted(ramp.begin(), ramp.end()));
        QTRY_COMPARE(rotate.count(), 1);
        motor->BLDC_Speedup(300);
        QTRY_COMPARE(motor->ReadSpeed(), static_cast<unsigned short>(1500));
        motor->BLDC_Halt();
        QTRY_COMPARE(motor->ReadSpeed(), static_cast<unsigned short>(0));
        QTRY_COMPARE(rotate.count(), 2);
        QVERIFY(!board.rotorRunning());
    }

    void drawerMovesAndReports_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<int>("out");
        QTest::addColumn<int>("in");
        QTest::newRow("moves") << false << 1 << 0;
        QTest::newRow("jams") << true << 3 << 2;
    }
    void drawerMovesAndReports()
    {
        QFETCH(bool, fault);
        QFETCH(int, out);
        QFETCH(int, in);
        m_bench->board.setDrawerFault(fault);
        QTRY_COMPARE(Comdata::Instance()->chamberState(), uchar(0));
        ThreadSpy changes(Comdata::Instance(), &Comdata::Signal_ChamberChanged);
        // The reader emits on its own thread: it stops before the spy goes.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        send({0x41, 0, 0});
        QTRY_COMPARE(Comdata::Instance()->chamberState(), uchar(out));
        send({0x40, 0, 0});
        QTRY_COMPARE(Comdata::Instance()->chamberState(), uchar(in));
        QTRY_COMPARE(changes.count(), 2);
    }

    void queriesAreAnswered()
    {
        SimMainBoard& board = m_bench->board;
        board.setOpticalState(3, 1);
        board.setMotorTypeValue(351);
        Comdata* link = Comdata::Instance();
        send({0x42, 3, 0});
        send({0x42, 4, 0});
        MotorCtl::Instance()->BLDC_Type();
        MotorCtl::Instance()->BLDC_setAngleOff(9);
        MotorCtl::Instance()->BLDC_CMD_getAngleOff();
        QTRY_COMPARE(link->opticalState(3), uchar(1));
        QTRY_COMPARE(link->opticalState(4), uchar(0));
        QTRY_COMPARE(MotorCtl::motorType(), 1);
        QTRY_COMPARE(link->angle(), uchar(9));
        send({0xF1, 0xC3, 0x3C});
        QCOMPARE(awaitStatus(), QStringLiteral("hand"));
    }

    // The loader's side of a firmware update: start, handshake, blocks and
    // the end block, each answered with the status the updater polls for.
    void firmwareLoader()
    {
        SimMainBoard& board = m_bench->board;
        Comdata* link = Comdata::Instance();
        send({0xF0, 0x3C, 0xC3});
        QCOMPARE(awaitStatus(), QStringLiteral("hand"));
        QVERIFY(board.inLoader());
        send({0xF1, 0xC3, 0x3C});
        QCOMPARE(awaitStatus(), QStringLiteral("hand"));

        QByteArray block = QByteArray::fromHex("0100000400") + QByteArray(2048, char(0x5A));
        quint16 sum = 0;
        for (char b : block)
            sum = static_cast<quint16>(sum + static_cast<quint8>(b));
        block.append(static_cast<char>(sum >> 8)).append(static_cast<char>(sum & 0xFF));
        QByteArray frame = QByteArray(1, char(0xFC)) + QByteArray::fromHex("0807") + block;
        QCOMPARE(frame.size(), 2058);
        link->writeMyCom_updateHardware(frame);
        QCOMPARE(awaitStatus(), QStringLiteral("next"));
        QCOMPARE(board.flashedBlocks(), 1);

        QByteArray damaged = frame;
        damaged[100] = 0;
        link->writeMyCom_updateHardware(damaged);
        QCOMPARE(awaitStatus(), QStringLiteral("again"));
        link->writeMyCom_updateHardware(damaged);
        QCOMPARE(awaitStatus(), QStringLiteral("failed"));

        ThreadSpy running(link, &Comdata::Signal_Get_ChamberState);
        // The reader emits on its own thread: it stops before the spy goes.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        QByteArray end = QByteArray::fromHex("fc00070100f8000000f9");
        link->writeMyCom_updateHardware(end);
        QCOMPARE(awaitStatus(), QStringLiteral("finshed"));
        QVERIFY(!board.inLoader());
        QTRY_VERIFY(!running.isEmpty());
    }

    void framesSplitAcrossReads()
    {
        SimMainBoard& board = m_bench->board;
        board.setSplitFrames(true);
        board.setTemperatureOverride(36.75);
        ThreadSpy frames(Comdata::Instance(), &Comdata::receiveFrame);
        // The reader emits on its own thread: it stops before the spy goes.
        const auto stopFirst = qScopeGuard([] { resetMainBoardLink(); });
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 36.75);
        board.setFirmwareVersion(2, 3);
        TempCtl::Instance()->Get606VersionCMD();
        QTRY_COMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0203"));
        QVERIFY(!frames.isEmpty());
    }

    void badChecksumsAreDropped()
    {
        SimMainBoard& board = m_bench->board;
        QTRY_COMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0148"));
        board.setFirmwareVersion(2, 7);
        board.corruptNextAnswers(1);
        TempCtl::Instance()->Get606VersionCMD();
        // The board answers in order: once a later request's answer is in,
        // the damaged one before it has been read.
        qint16 adjust = 0;
        QVERIFY(TempCtl::Instance()->TempQueryAdjustAnswer(TestWait::boundMs(), adjust));
        QCOMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0148"));
        TempCtl::Instance()->Get606VersionCMD();
        QTRY_COMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0207"));
    }

private:
    // Reading the status resets it, so it is read once per poll.
    static QString awaitStatus()
    {
        QString status;
        TestWait::until([&status] {
            status = Comdata::Instance()->command_back();
            return status != QStringLiteral(" ");
        });
        return status;
    }

    std::unique_ptr<MainBoardBench> m_bench;
};

QTEST_GUILESS_MAIN(TestMainBoardSim)
#include "tst_mainboardsim.moc"
