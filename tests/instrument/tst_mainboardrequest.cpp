// The blocking request layer against the simulated board over a real
// pseudo-terminal: echo, time-out, retries, late echo and the rotor check.
#include "mainboardfixture.h"

#include "platform/clock.h"

#include "waituntil.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <thread>

namespace {

const QByteArray kSetTemp37 = expectedFrame({0x31, 0x0E, 0x74});
const QByteArray kRun1200 = expectedFrame({0x1D, 0x01, 48});

bool request(const QByteArray& frame, int tries = 3)
{
    return CLS_ComCycleThread::Instance()->syncSendCommand(frame, tries);
}

QStringList timeoutLines()
{
    return LogCapture::matching(QStringLiteral("reply timeout:"));
}

} // namespace

class TestMainBoardRequest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<MainBoardBench>();
        WAIT_COMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("0148"));
        m_bench->board.clearReceived();
    }
    void cleanup() { m_bench.reset(); }

    void echoInTheFirstSecond()
    {
        LogCapture log;
        QVERIFY(request(kSetTemp37));
        QCOMPARE(m_bench->board.countReceived(kSetTemp37), 1);
        QVERIFY(timeoutLines().isEmpty());
        QVERIFY(CLS_ComCycleThread::Instance()->errorText().isEmpty());
        QCOMPARE(m_bench->board.targetTemperature(), 37.0);
    }

    void echoInTheThirdSecond()
    {
        LogCapture log;
        m_bench->board.dropNextCommands(2);
        QVERIFY(request(kSetTemp37));
        QCOMPARE(m_bench->board.countReceived(kSetTemp37), 3);
        QCOMPARE(timeoutLines(), QStringList({"reply timeout: 1", "reply timeout: 2"}));
    }

    void noEcho()
    {
        LogCapture log;
        m_bench->board.setSilent(true);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!request(kSetTemp37));
        QVERIFY(timer.elapsed() >= 3 * Clock::scaled(1000));
        QCOMPARE(m_bench->board.countReceived(kSetTemp37), 3);
        QCOMPARE(timeoutLines(),
                 QStringList({"reply timeout: 1", "reply timeout: 2", "reply timeout: 3"}));
        QCOMPARE(CLS_ComCycleThread::Instance()->errorText(), QStringLiteral("reply time out"));
    }

    // The first echo comes after the first second, when the frame is resent;
    // the request does not wait for the echo of the resent frame.
    void lateEchoAnswers()
    {
        LogCapture log;
        m_bench->board.setAnswersOneLate(true);
        QVERIFY(request(kSetTemp37));
        QCOMPARE(m_bench->board.countReceived(kSetTemp37), 2);
        QCOMPARE(timeoutLines(), QStringList({"reply timeout: 1"}));
    }

    void echoWithAWrongChecksumIsNoEcho()
    {
        m_bench->board.corruptNextAnswers(3);
        QVERIFY(!request(kSetTemp37));
        QCOMPARE(m_bench->board.countReceived(kSetTemp37), 3);
        m_bench->board.corruptNextAnswers(1);
        QVERIFY(request(kSetTemp37));
    }

    void runWhileTheRotorTurnsReturnsAtOnce()
    {
        MotorCtl* motor = MotorCtl::Instance();
        QVERIFY(request(motor->syncBLDC_SetSpeed(1200)));
        QCOMPARE(motor->syncBLDC_Run(false), kRun1200);
        QVERIFY(request(kRun1200));
        WAIT_VERIFY(motor->ReadSpeed() > 0);
        m_bench->board.clearReceived();
        ClockWaits waits;
        QVERIFY(request(kRun1200));
        QCOMPARE(waits.fullLengthMs(), 0);
        QCOMPARE(m_bench->board.receivedFrames(), QList<QByteArray>{kRun1200});
    }

    void rotorStartsAfterTheRepeatedRun()
    {
        SimMainBoard& board = m_bench->board;
        board.setStandingRuns(1);
        MotorCtl::Instance()->syncBLDC_SetSpeed(1200);
        ClockWaits waits;
        QVERIFY(request(kRun1200));
        QVERIFY2(waits.fullLengthMs() >= 4000, qPrintable(QString::number(waits.fullLengthMs())));
        // The request's own frame and the three of the repeated run command,
        // after four reads a second apart that found the rotor standing. The
        // rotor can start on the first of the three: the request then returns
        // while the other two are still on their way, so a later frame's echo
        // tells that the board has read them all.
        QVERIFY(request(kSetTemp37));
        QCOMPARE(board.countReceived(kRun1200), 4);
    }

    void rotorThatNeverStarts()
    {
        m_bench->board.setStuckSpeed(0);
        MotorCtl::Instance()->syncBLDC_SetSpeed(1200);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!request(kRun1200));
        QVERIFY(timer.elapsed() >= 8 * Clock::scaled(1000));
        QCOMPARE(m_bench->board.countReceived(kRun1200), 4);
        QCOMPARE(CLS_ComCycleThread::Instance()->errorText(), QStringLiteral("speed is 0"));
    }

    void requestsDoNotOverlap()
    {
        m_bench->board.setSilent(true);
        const QByteArray halt = expectedFrame({0x10, 0, 0});
        CLS_ComCycleThread::Instance();
        std::thread first([] { request(kSetTemp37, 3); });
        // The first request holds the line once its frame went out.
        WAIT_VERIFY(m_bench->board.countReceived(kSetTemp37) >= 1);
        std::thread second([&halt] { request(halt, 1); });
        first.join();
        second.join();
        QCOMPARE(m_bench->board.receivedFrames(),
                 QList<QByteArray>({kSetTemp37, kSetTemp37, kSetTemp37, halt}));
    }

private:
    std::unique_ptr<MainBoardBench> m_bench;
};

QTEST_GUILESS_MAIN(TestMainBoardRequest)
#include "tst_mainboardrequest.moc"
