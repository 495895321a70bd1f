// The temperature and motor watchdogs: their checks sample by sample, and
// their threads against the simulated board.
#include "mainboardfixture.h"

#include "platform/clock.h"
#include "waituntil.h"

#include "instrument/motormonitor.h"
#include "instrument/tempmonitor.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Feeds one reading straight into the link's unpack(), past the serial line. The frame carries
// hundredths of a degree, high byte first: 37.05 becomes 3705, sent as 0x0E 0x79. Rounding
// matters, since a product just under the whole number would otherwise lose a hundredth and shift
// the edge cases.
void reportTemperature(double celsius)
{
    const int value = static_cast<int>(std::lround(celsius * 100));
    QByteArray frame = expectedFrame({0x34, value >> 8, value & 0xFF});
    Comdata::Instance()->unpack(frame);
}

// As reportTemperature(), but in whole revolutions: 1200 goes out as 0x04 0xB0.
void reportSpeed(int rpm)
{
    QByteArray frame = expectedFrame({0x1A, rpm >> 8, rpm & 0xFF});
    Comdata::Instance()->unpack(frame);
}

} // namespace

// Checks the watchdogs in two ways: the sample tests detach the board, inject readings and call
// watchOnce() themselves, while the other tests mostly start the monitor's own thread and let the
// simulated board supply the readings.
class TestMainBoardWatchdogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so no row inherits a board
    // setting from the one before.
    void init() { m_bench = std::make_unique<MainBoardBench>(); }
    void cleanup() { m_bench.reset(); }

    // The events are listed in the order they are emitted: "band" with the reading, "jump" with
    // the reading, the one before it and the sample's number counted from 1, "frozen" with the
    // reading.
    void temperatureSamples_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("endsAt"); // the sample that ends the watch, -1 none
        // 37.05 is only 0.05 from 37.0 and stays quiet; 37.2 is 0.15 from 37.05 and is reported as
        // sample 3. A jump alone does not end the watch, not even in mode 0.
        QTest::newRow("jump above 0.1")
            << 0 << QList<double>{37.0, 37.05, 37.2} << QStringList{"jump 37.2 37.05 3"} << -1;
        QTest::newRow("0.1 is no jump")
            << 0 << QList<double>{37.0, 37.1, 37.0} << QStringList{} << -1;
        // Both edges of 37 ± 1 belong to the band, so the fall from 38 to 36 shows up as a jump
        // only.
        QTest::newRow("upper edge inside")
            << 0 << QList<double>{38.0, 36.0} << QStringList{"jump 36 38 2"} << -1;
        QTest::newRow("above the band")
            << 0 << QList<double>{38.01} << QStringList{"band 38.01"} << 0;
        QTest::newRow("below the band")
            << 0 << QList<double>{35.9} << QStringList{"band 35.9"} << 0;
        // Above 50 the band fault does not end the watch at once. Five more samples are gathered,
        // and as they are all equal, the sixth sample, index 5, reports the frozen reading and
        // ends the watch.
        QTest::newRow("frozen above 50") << 0 << QList<double>{52.0, 52.0, 52.0, 52.0, 52.0, 52.0}
                                         << QStringList{"band 52", "frozen 52"} << 5;
        // The watch ends after the same five extra samples when the reading moved; only the frozen
        // event is missing.
        QTest::newRow("above 50, moving") << 0 << QList<double>{52.0, 52.0, 52.0, 52.0, 52.5, 52.5}
                                          << QStringList{"band 52", "jump 52.5 52 5"} << 5;
        // Below 50 there is no frozen check: the first sample ends the watch, and the second is
        // never fed in.
        QTest::newRow("above the band, below 50")
            << 0 << QList<double>{45.0, 45.0} << QStringList{"band 45"} << 0;
        // In mode 1 each reading outside the band is reported again, and no fault ends the watch.
        // Where one sample is both, the jump comes before the band event, as for 40 after 39.
        QTest::newRow("keep watching")
            << 1 << QList<double>{39.0, 40.0, 37.0, 52.0, 52.0}
            << QStringList{"band 39",      "jump 40 39 2", "band 40", "jump 37 40 3",
                           "jump 52 37 4", "band 52",      "band 52"}
            << -1;
    }
    void temperatureSamples()
    {
        QFETCH(int, mode);
        QFETCH(QList<double>, samples);
        QFETCH(QStringList, events);
        QFETCH(int, endsAt);
        // Must come before the first injected sample, because a report from the board would
        // replace it.
        detachBoard();
        TempMonitor monitor(37, 1.0, static_cast<TempMonitor::MonitorType>(mode));
        QStringList seen;
        connect(&monitor, &TempMonitor::tempabnormal, this,
                [&seen](double t) { seen.append(QStringLiteral("band %1").arg(t)); });
        connect(&monitor, &TempMonitor::temp02135, this,
                [&seen](double t) { seen.append(QStringLiteral("frozen %1").arg(t)); });
        connect(&monitor, &TempMonitor::temp02135B, this, [&seen](double t, double last, int n) {
            seen.append(QStringLiteral("jump %1 %2 %3").arg(t).arg(last).arg(n));
        });
        for (int i = 0; i < samples.size(); ++i) {
            reportTemperature(samples.at(i));
            // A true result means the watch goes on. With endsAt at -1 the index never matches, so
            // each sample has to return true.
            QCOMPARE(monitor.watchOnce(), i != endsAt);
            if (i == endsAt)
                break;
        }
        QCOMPARE(seen, events);
        // The slots hold a reference to seen, which is destroyed before monitor because locals go
        // in reverse order.
        monitor.disconnect(this);
    }

    void speedSamples_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("reported");
        // For these two panels the band is 600 ± 30 with the edges outside: 629 and 571 pass, 630
        // and 570 are reported. The usual 1200 is a fault here.
        for (int panel : {84, 105}) {
            for (int speed : {610, 629, 571})
                QTest::addRow("panel %d, %d", panel, speed) << 0 << panel << speed << false;
            for (int speed : {630, 570, 1200})
                QTest::addRow("panel %d, %d", panel, speed) << 0 << panel << speed << true;
        }
        // For panel 3 the band is 1200 ± 50, again with the edges outside.
        for (int speed : {1249, 1151, 1200})
            QTest::addRow("panel 3, %d", speed) << 0 << 3 << speed << false;
        for (int speed : {1250, 1150, 600, 0})
            QTest::addRow("panel 3, %d", speed) << 0 << 3 << speed << true;
        // Mode 1 uses 1200 ± 80 even though panel 84 is given, so the panel's own band of 600 does
        // not apply.
        for (int speed : {1279, 1121})
            QTest::addRow("keep watching, %d", speed) << 1 << 84 << speed << false;
        for (int speed : {1280, 1120})
            QTest::addRow("keep watching, %d", speed) << 1 << 84 << speed << true;
    }
    void speedSamples()
    {
        QFETCH(int, mode);
        QFETCH(int, panel);
        QFETCH(int, speed);
        QFETCH(bool, reported);
        detachBoard();
        MotorMonitor monitor(static_cast<MotorMonitor::MonitorType>(mode), panel);
        QSignalSpy abnormal(&monitor, &MotorMonitor::motorabnormal);
        reportSpeed(speed);
        // Only a reported speed in mode 0 ends the watch; mode 1 reports it and goes on.
        QCOMPARE(monitor.watchOnce(), !reported || mode == 1);
        QCOMPARE(abnormal.count(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(abnormal.at(0).at(0).value<ushort>(), ushort(speed));
    }

    void bandDepartureEndsTheWatch()
    {
        m_bench->board.setTemperatureOverride(40.0);
        // The link must already hold 40 when the watch starts, or its first sample could be an
        // earlier reading.
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 40.0);
        LogCapture log;
        TempMonitor monitor(37, 1.0, TempMonitor::StopAtFirstFault);
        QSignalSpy abnormal(&monitor, &TempMonitor::tempabnormal);
        // Runs before monitor is destroyed, also when a failed check returns early, so the watch's
        // thread has ended by then.
        const auto stopFirst = qScopeGuard([&monitor] {
            monitor.Stop();
            monitor.wait();
        });
        monitor.Start();
        // Nobody has called Stop() yet: the thread has to end by itself on the band fault. The spy
        // is filled from that thread, so it is read only after this wait.
        QVERIFY(monitor.wait(5000));
        QCOMPARE(abnormal.count(), 1);
        QCOMPARE(abnormal.at(0).at(0).toDouble(), 40.0);
        QCOMPARE(LogCapture::matching(QStringLiteral("temp float:")),
                 QStringList({"temp float: 40", "temp float: 40.000000"}));
        QCOMPARE(monitor.temps(), QVector<double>{40.0});
        QCOMPARE(monitor.tempMax(), 40.0);
    }

    void jumpIsReportedWhileWatching()
    {
        SimMainBoard& board = m_bench->board;
        board.setTemperatureOverride(37.0);
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 37.0);
        TempMonitor monitor(37, 1.0, TempMonitor::KeepWatching);
        // Heard on the test's thread while the watch runs on its own: the
        // watch's thread never touches these lists.
        QList<QPair<double, double>> jumps;
        QList<double> abnormal;
        // Lives on the test's thread, so signals from the watch's thread are queued and its slots
        // run in the test's event loop.
        QObject listener;
        connect(&monitor, &TempMonitor::temp02135B, &listener,
                [&jumps](double temp, double previous, int) {
                    jumps.append({temp, previous});
                });
        connect(&monitor, &TempMonitor::tempabnormal, &listener,
                [&abnormal](double temp) { abnormal.append(temp); });
        const auto stopFirst = qScopeGuard([&monitor] {
            monitor.Stop();
            monitor.wait();
        });
        monitor.Start();
        // Two samples at 37.0 make sure there is a previous reading to jump from before the
        // override changes.
        QTRY_VERIFY(monitor.temps().size() >= 2);
        // Half a degree is well over the jump limit of 0.1 but still inside 36 to 38, so no band
        // fault may come with it.
        board.setTemperatureOverride(37.5);
        WAIT_VERIFY(!jumps.isEmpty());
        monitor.Stop();
        QVERIFY(monitor.wait(5000));
        // Signals still queued when the thread ended have to be delivered first, or the check for
        // an empty abnormal list would prove nothing.
        QVERIFY(TestWait::pastTimers(&listener, 0));
        QCOMPARE(jumps.at(0).first, 37.5);
        QCOMPARE(jumps.at(0).second, 37.0);
        QVERIFY(abnormal.isEmpty());
        QCOMPARE(monitor.tempMin(), 37.0);
        QCOMPARE(monitor.tempMax(), 37.5);
    }

    // Each frozen-reading check gathers five samples of its own, also after
    // the watchdog was stopped in the middle of one and started again.
    void restartedFrozenCheckTakesFiveNewSamples()
    {
        reportTemperatureFromBoard(52.0);
        TempMonitor monitor(37, 1.0, TempMonitor::StopAtFirstFault);
        // One band sample and three of the five frozen samples: the check is left half done.
        for (int i = 0; i < 4; ++i)
            QVERIFY(monitor.watchOnce());
        QSignalSpy frozen(&monitor, &TempMonitor::temp02135);
        const auto stopFirst = qScopeGuard([&monitor] {
            monitor.Stop();
            monitor.wait();
        });
        monitor.Start();
        QVERIFY(monitor.wait(5000));
        QCOMPARE(frozen.count(), 1);
        // One sample for the band fault and five for the frozen check, as in the "frozen above 50"
        // row.
        QCOMPARE(monitor.temps().size(), 6);
    }

    void stalledRotorIsReported()
    {
        MotorCtl* motor = MotorCtl::Instance();
        motor->BLDC_SetSpeed(1200, false);
        motor->BLDC_Run(false);
        // The rotor ramps up, and speeds on the way would be outside the band, so the watch starts
        // only at full speed.
        QTRY_COMPARE(motor->ReadSpeed(), static_cast<unsigned short>(1200));
        MotorMonitor monitor(MotorMonitor::KeepWatching);
        // Heard on the test's thread while the watch runs on its own.
        QList<ushort> abnormal;
        QObject listener;
        connect(&monitor, &MotorMonitor::motorabnormal, &listener,
                [&abnormal](ushort speed) { abnormal.append(speed); });
        const auto stopFirst = qScopeGuard([&monitor] {
            monitor.Stop();
            monitor.wait();
        });
        monitor.Start();
        // qWait() keeps the event loop running, so a fault reported at the normal speed would
        // reach the list by the next check.
        QTest::qWait(Clock::scaled(3000));
        QVERIFY(abnormal.isEmpty());
        m_bench->board.setStuckSpeed(0);
        WAIT_VERIFY(!abnormal.isEmpty());
        QCOMPARE(abnormal.at(0), ushort(0));
        monitor.Stop();
        QVERIFY(monitor.wait(5000));
    }

    // A board that never reports: one band fault at 255, then the frozen
    // check; and a rotor speed of 0.
    void silentBoard()
    {
        m_bench->board.setSilent(true);
        m_bench->board.setReportsEnabled(false);
        TempMonitor temp(37, 1.0, TempMonitor::StopAtFirstFault);
        MotorMonitor motor(MotorMonitor::StopAtFirstFault);
        QSignalSpy band(&temp, &TempMonitor::tempabnormal);
        QSignalSpy frozen(&temp, &TempMonitor::temp02135);
        QSignalSpy speed(&motor, &MotorMonitor::motorabnormal);
        // Both monitors are told to stop before either is waited for, so they wind down side by
        // side.
        const auto stopFirst = qScopeGuard([&] {
            temp.Stop();
            motor.Stop();
            temp.wait();
            motor.wait();
        });
        temp.Start();
        motor.Start();
        QVERIFY(temp.wait(5000));
        QVERIFY(motor.wait(5000));
        QCOMPARE(band.count(), 1);
        // 255 lies above 50, so this fault leads into the frozen check instead of ending the
        // watch.
        QCOMPARE(band.at(0).at(0).toDouble(), 255.0);
        QCOMPARE(frozen.count(), 1);
        QCOMPARE(frozen.at(0).at(0).toDouble(), 255.0);
        QCOMPARE(speed.count(), 1);
        QCOMPARE(speed.at(0).at(0).value<ushort>(), ushort(0));
    }

    void stopBeforeTheFirstPauseEnds()
    {
        m_bench->board.setTemperatureOverride(37.0);
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, 37.0);
        TempMonitor temp(37, 1.0, TempMonitor::StopAtFirstFault);
        temp.Start();
        temp.Stop();
        QVERIFY(temp.wait(Clock::scaled(1000) + 2000));
        // The thread may or may not take its first sample before Stop() reaches it; a second one
        // would mean that the pause was not cut short.
        QVERIFY(temp.temps().size() <= 1);
    }

private:
    // The samples come from the test alone: no board, no reader thread.
    void detachBoard()
    {
        resetMainBoardLink();
        m_bench->board.stop();
        QVERIFY(!Comdata::Instance()->isOpen());
    }

    // Returns once the link holds the new reading, so that a following watchOnce() does not sample
    // the old one.
    void reportTemperatureFromBoard(double celsius)
    {
        m_bench->board.setTemperatureOverride(celsius);
        QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, celsius);
    }

    std::unique_ptr<MainBoardBench> m_bench;
};

QTEST_GUILESS_MAIN(TestMainBoardWatchdogs)
#include "tst_mainboardwatchdogs.moc"
