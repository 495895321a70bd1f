// The frames that the heater and rotor controllers put on the line, as the
// simulated board receives them, against frames written out in the test.
#include "mainboardfixture.h"

#include "config/startmode.h"
#include "platform/clock.h"

#include "threaduse.h"
#include "waituntil.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

struct FrameCase
{
    const char* name;
    std::function<void()> action;
    QList<QByteArray> frames;
};

QList<QByteArray> times(int count, const QByteArray& frame)
{
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i)
        out.append(frame);
    return out;
}

TempCtl* temp()
{
    return TempCtl::Instance();
}

MotorCtl* motor()
{
    return MotorCtl::Instance();
}

// The frames the board received before a frame the test writes last, one
// the program never sends: whatever a case put on the line came before it.
QList<QByteArray> framesBeforeTheMarker(const SimMainBoard& board)
{
    const QByteArray marker = expectedFrame({0x7F, 0x7F, 0x7F});
    QByteArray bytes = marker;
    Comdata::Instance()->writeRawData(bytes);
    TestWait::until([&] { return board.countReceived(marker) > 0; });
    QList<QByteArray> frames = board.receivedFrames();
    const qsizetype at = frames.indexOf(marker);
    return at < 0 ? QList<QByteArray>{marker} : frames.mid(0, at);
}

} // namespace

class TestMainBoardFrames : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<MainBoardBench>();
        m_bench->board.setFirmwareVersion(1, 45);
        // The heater controller asks for the version as it is made. Waiting
        // for that one answer leaves no request of this set-up on the line
        // (a second request could still be in flight when a case begins).
        temp();
        WAIT_COMPARE(temp()->Get606Version(), QStringLiteral("0145"));
    }
    void cleanup() { m_bench.reset(); }

    void commandFrames()
    {
        const QList<FrameCase> cases = {
            {"SetTemp(37)", [] { temp()->SetTemp(37); }, {expectedFrame({0x31, 0x0E, 0x74})}},
            {"SetTemp(2)", [] { temp()->SetTemp(2); }, {expectedFrame({0x31, 0x00, 0xC8})}},
            {"Halt", [] { temp()->Halt(); }, {expectedFrame({0x30, 0, 0})}},
            {"TempManualAdjust(-50)",
             [] { temp()->TempManualAdjust(-50); },
             {expectedFrame({0x3D, 0xFF, 0xCE})}},
            {"TempManualAdjust(150)",
             [] { temp()->TempManualAdjust(150); },
             {expectedFrame({0x3D, 0x00, 0x96})}},
            {"TempAutoAdjust",
             [] { temp()->TempAutoAdjust(); },
             {expectedFrame({0x3F, 0xF3, 0x33})}},
            {"TempQueryAdjust", [] { temp()->TempQueryAdjust(); }, {expectedFrame({0x3C, 0, 0})}},
            {"Fan_start", [] { temp()->Fan_start(); }, {expectedFrame({0x3B, 0, 1})}},
            {"Fan_stop", [] { temp()->Fan_stop(); }, {expectedFrame({0x3B, 0, 0})}},
            {"Get606VersionCMD", [] { temp()->Get606VersionCMD(); }, {expectedFrame({0xA0, 0, 0})}},
            {"getTempstate",
             [] { temp()->getTempstate(); },
             {expectedFrame({0x32, 5, 0}), expectedFrame({0x32, 1, 0}), expectedFrame({0x32, 2, 0}),
              expectedFrame({0x32, 3, 0}), expectedFrame({0x32, 4, 0})}},
            {"BLDC_SetSpeed(1200)",
             [] { motor()->BLDC_SetSpeed(1200, false); },
             {expectedFrame({0x14, 0x04, 0xB0})}},
            {"BLDC_SetSpeed(1200, repeat)", [] { motor()->BLDC_SetSpeed(1200, true); },
             times(3, expectedFrame({0x14, 0x04, 0xB0}))},
            {"BLDC_SetSpeed(150)",
             [] { motor()->BLDC_SetSpeed(150, false); },
             {expectedFrame({0x14, 0x00, 0x96})}},
            {"BLDC_Halt", [] { motor()->BLDC_Halt(); }, {expectedFrame({0x10, 0, 0})}},
            {"BLDC_Rotate_Clockwise",
             [] { motor()->BLDC_Rotate_Clockwise(); },
             {expectedFrame({0x12, 0, 0})}},
            {"BLDC_Rotate_Unclockwise",
             [] { motor()->BLDC_Rotate_Unclockwise(); },
             {expectedFrame({0x13, 0, 0})}},
            {"BLDC_Speedup(300)",
             [] { motor()->BLDC_Speedup(300); },
             {expectedFrame({0x17, 1, 0x2C})}},
            {"BLDC_Speeddown(300)",
             [] { motor()->BLDC_Speeddown(300); },
             {expectedFrame({0x15, 1, 0x2C})}},
            {"BLDC_Slowdown", [] { motor()->BLDC_Slowdown(); }, {expectedFrame({0x16, 0, 0x0A})}},
            {"BLDC_Slight_Run", [] { motor()->BLDC_Slight_Run(); }, {expectedFrame({0x46, 0, 0})}},
            {"BLDC_setAngleOff(7)",
             [] { motor()->BLDC_setAngleOff(7); },
             {expectedFrame({0x20, 0, 7})}},
            {"BLDC_CMD_getAngleOff",
             [] { motor()->BLDC_CMD_getAngleOff(); },
             {expectedFrame({0x21, 0, 0})}},
            {"BLDC_CMD_getduty",
             [] { motor()->BLDC_CMD_getduty(); },
             {expectedFrame({0xE2, 0, 0})}},
            {"BLDC_Type", [] { motor()->BLDC_Type(); }, {expectedFrame({0xE8, 0, 0})}},
            {"BLDC_Initial", [] { motor()->BLDC_Initial(); },
             QList<QByteArray>{expectedFrame({0x12, 0, 0})} +
                 times(3, expectedFrame({0x14, 0, 0})) +
                 QList<QByteArray>{expectedFrame({0x10, 0, 0}), expectedFrame({0xE8, 0, 0})}},
            {"BLDC_Run at 5000 clockwise",
             [] {
                 motor()->BLDC_Rotate_Clockwise();
                 motor()->BLDC_SetSpeed(5000, false);
                 motor()->BLDC_Run(false);
             },
             {expectedFrame({0x12, 0, 0}), expectedFrame({0x14, 0x13, 0x88}),
              expectedFrame({0x1D, 0x01, 0xC8})}},
            {"BLDC_Run repeated anticlockwise",
             [] {
                 motor()->BLDC_Rotate_Unclockwise();
                 motor()->BLDC_SetSpeed(1200, false);
                 motor()->BLDC_Run(true);
             },
             QList<QByteArray>{expectedFrame({0x13, 0, 0}), expectedFrame({0x14, 0x04, 0xB0})} +
                 times(3, expectedFrame({0x1D, 0x00, 0x30}))},
            {"BLDC_Run above the 0x1D range",
             [] {
                 motor()->BLDC_SetSpeed(6400, false);
                 motor()->BLDC_Run(false);
             },
             {expectedFrame({0x14, 0x19, 0x00}), expectedFrame({0x11, 0, 0})}},
        };
        for (const FrameCase& c : cases) {
            m_bench->board.clearReceived();
            c.action();
            QVERIFY2(framesBeforeTheMarker(m_bench->board) == c.frames, c.name);
        }
    }

    void runChoosesCommandByFirmware_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("0140") << 40 << expectedFrame({0x1D, 0x01, 0xC8});
        QTest::newRow("0139") << 39 << expectedFrame({0x11, 0, 0});
    }
    void runChoosesCommandByFirmware()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, frame);
        SimMainBoard& board = m_bench->board;
        board.setFirmwareVersion(1, static_cast<quint8>(minor));
        temp()->Get606VersionCMD();
        WAIT_COMPARE(temp()->Get606Version(), QStringLiteral("01%1").arg(minor));
        motor()->BLDC_SetSpeed(5000, false);
        WAIT_VERIFY(board.countReceived(expectedFrame({0x14, 0x13, 0x88})) > 0);
        board.clearReceived();
        motor()->BLDC_Run(false);
        WAIT_COMPARE(board.receivedFrames(), QList<QByteArray>{frame});
    }

    void runBeforeTheVersionIsKnown()
    {
        resetMainBoardLink();
        SimMainBoard& board = m_bench->board;
        board.setSilent(true);
        board.clearReceived();
        motor()->BLDC_SetSpeed(5000, false);
        QVERIFY(temp()->Get606Version().isEmpty());
        WAIT_VERIFY(board.countReceived(expectedFrame({0xA0, 0, 0})) > 0);
        WAIT_VERIFY(board.countReceived(expectedFrame({0x14, 0x13, 0x88})) > 0);
        board.clearReceived();
        motor()->BLDC_Run(false);
        WAIT_COMPARE(board.receivedFrames(), QList<QByteArray>{expectedFrame({0x11, 0, 0})});
    }

    void fanStaysQuietInFactoryStart()
    {
        StartMode::setType(1);
        m_bench->board.clearReceived();
        temp()->Fan_start();
        temp()->Fan_stop();
        temp()->Halt();
        WAIT_COMPARE(m_bench->board.receivedFrames(),
                     QList<QByteArray>{expectedFrame({0x30, 0, 0})});
    }

    // The sync forms only build frames; what they store is what the sending
    // forms store.
    void syncFormsBuildWithoutSending()
    {
        m_bench->board.clearReceived();
        QCOMPARE(temp()->syncSetTemp(37), expectedFrame({0x31, 0x0E, 0x74}));
        QCOMPARE(motor()->syncBLDC_Halt(), expectedFrame({0x10, 0, 0}));
        QCOMPARE(motor()->syncBLDC_Speedup(300), expectedFrame({0x17, 1, 0x2C}));
        QCOMPARE(motor()->syncBLDC_Speeddown(300), expectedFrame({0x15, 1, 0x2C}));
        QCOMPARE(motor()->syncBLDC_Rotate_Clockwise(0), expectedFrame({0x13, 0, 0}));
        QCOMPARE(motor()->direction(), static_cast<signed char>(0));
        QCOMPARE(motor()->syncBLDC_Rotate_Clockwise(1), expectedFrame({0x12, 0, 0}));
        QCOMPARE(motor()->syncBLDC_SetSpeed(6375), expectedFrame({0x14, 0x18, 0xE7}));
        QCOMPARE(motor()->setSpeed(), static_cast<unsigned short>(6375));
        QCOMPARE(motor()->syncBLDC_Run(false), expectedFrame({0x1D, 0x01, 0xFF}));
        motor()->syncBLDC_SetSpeed(6376);
        QCOMPARE(motor()->syncBLDC_Run(true), QByteArray::fromHex("fc1100000d"));
        QVERIFY(framesBeforeTheMarker(m_bench->board).isEmpty());
    }

    // A frame keeps the line for the link's pause after it: a writer that
    // comes meanwhile, a complete raw frame included, waits for its end.
    void oneWriterAtATime()
    {
        m_bench->board.clearReceived();
        Comdata* link = Comdata::Instance();
        const QByteArray heaterOff = expectedFrame({0x30, 0, 0});
        const QByteArray halt = expectedFrame({0x10, 0, 0});
        ClockWaits waits;
        std::atomic<Qt::HANDLE> framedThread{nullptr};
        std::thread framed([link, &framedThread] {
            framedThread = QThread::currentThreadId();
            QByteArray payload = MainBoard::payload(MainBoard::HeaterOff);
            link->writeMyCom(payload);
        });
        // Looks often: the raw frame is to come while the framed writer
        // pauses, a millisecond at the suite's scale.
        const QDeadlineTimer bound(TestWait::boundMs());
        while (m_bench->board.countReceived(heaterOff) == 0 && !bound.hasExpired())
            QThread::usleep(100);
        QByteArray raw = halt;
        link->writeRawData(raw);
        const int framedPausedBeforeRaw = waits.fullLengthMs(framedThread);
        framed.join();
        QCOMPARE(framedPausedBeforeRaw, 50);
        QCOMPARE(waits.fullLengthMs(framedThread), 50);
        WAIT_COMPARE(m_bench->board.receivedFrames(), (QList<QByteArray>{heaterOff, halt}));
    }

    // At the fastest time scale the reader rests while the line is quiet
    // (a sleep of the scaled look interval would be microseconds: a spin),
    // and still takes an answer as soon as it comes.
    void readerRestsOnAQuietLine()
    {
        const double saved = Clock::timeScale();
        const auto restore = qScopeGuard([saved] { Clock::setTimeScale(saved); });
        m_bench->board.setReportsEnabled(false);
        Clock::setTimeScale(0);
        const quint32 answers = Comdata::Instance()->tempStateAnswers(1);
        temp()->getTempstate();
        WAIT_VERIFY(Comdata::Instance()->tempStateAnswers(1) > answers);
        // A look every 50 ms of real time, whatever the time scale, and no
        // work between them. The wake-ups do not grow with the host's load;
        // the CPU time, which does, has a wide margin over what they cost.
        const QuietWindow quiet = quietWindow(QStringLiteral("Comdata"));
        QVERIFY2(quiet.restsFor(50), quiet.wakeUpText());
        QVERIFY2(
            quiet.cpuMs < 0.04 * static_cast<double>(quiet.ms),
            qPrintable(QStringLiteral("%1 ms of CPU in %2 ms").arg(quiet.cpuMs).arg(quiet.ms)));
        const quint32 later = Comdata::Instance()->tempStateAnswers(1);
        temp()->getTempstate();
        WAIT_VERIFY(Comdata::Instance()->tempStateAnswers(1) > later);
    }

private:
    std::unique_ptr<MainBoardBench> m_bench;
};

QTEST_GUILESS_MAIN(TestMainBoardFrames)
#include "tst_mainboardframes.moc"
