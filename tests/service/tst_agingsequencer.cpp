// The burn-in without a screen, as the control PC runs it, against the
// simulated instrument: the network stages reach the services it was given,
// and a stop halts the instrument and leaves aging mode.
#include "../calc/messagecapture.h"
#include "servicebench.h"
#include "waituntil.h"

#include "cloud/networkstate.h"
#include "config/diagnostics.h"
#include "config/wifipasswd.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "service/agingsequencer.h"
#include "service/debugagingprojectthread.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A cellular manager whose dial fails at once.
class FailingCellular : public QObject
{
    Q_OBJECT
public:
    int dials = 0;
public slots:
    void ConnectTo3G()
    {
        ++dials;
        emit Signals_3gNotConnected();
    }
    void DisconnectTo3G() {}
signals:
    void Signals_3gNotConnected();
};

// A Wi-Fi manager that never finishes joining.
class SilentWiFi : public QObject
{
    Q_OBJECT
public:
    int joins = 0;
public slots:
    void AutoConnectToWiFi() { ++joins; }
signals:
    void Signals_WiFiDHCP();
    void Signals_WiFiTimeout();
};

class TestAgingSequencer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<ServiceBench>();
        QVERIFY(m_bench->started);
        DebugAgingProjectThread::lengths() = DebugAgingProjectThread::Lengths();
        DebugAgingProjectThread::lengths().drawerCycles = 1;
        NetworkState::setNetType(0);
    }
    void cleanup() { m_bench.reset(); }

    // A known modem is dialled through the services the aging was given,
    // and its failure moves the aging on to the disc runs.
    void theNetworkStagesReachTheGivenServices()
    {
        FailingCellular cellular;
        AgingSequencer aging([&] {
            AgingNetwork network;
            network.cellular = &cellular;
            network.modemRecognised = [] { return true; };
            return network;
        });
        MessageCapture log;
        QSignalSpy started(&aging, &AgingSequencer::agingStarted);
        aging.press();
        QTRY_COMPARE_WITH_TIMEOUT(aging.status(), 5, 60000);
        QCOMPARE(started.size(), 1);
        QCOMPARE(cellular.dials, 1);
        QVERIFY(log.lines(QtWarningMsg).contains("3G connection failed"));
        QVERIFY(log.lines(QtWarningMsg).contains("Never connected to WiFi"));
        aging.stop();
    }

    // A stop while the aging waits for a network to join, with the heater
    // and the rotor on: both are halted, aging mode ends and the aging is idle.
    void aStopHaltsTheInstrument()
    {
        SilentWiFi wifi;
        saveWifiPasswd("lab", "secret1");
        AgingSequencer aging([&] {
            AgingNetwork network;
            network.wifi = &wifi;
            return network;
        });
        QCOMPARE(Diagnostics::outputMsgType(), 1);
        QSignalSpy running(&aging, &AgingSequencer::runningChanged);
        aging.press();
        QTRY_COMPARE_WITH_TIMEOUT(aging.status(), 4, 60000);
        QTRY_COMPARE(wifi.joins, 1);
        TempCtl::Instance()->SetTemp(37);
        MotorCtl::Instance()->BLDC_SetSpeed(1200, true);
        MotorCtl::Instance()->BLDC_Run(true);
        WAIT_VERIFY(m_bench->board().rotorRunning() && m_bench->board().heaterOn());
        aging.stop();
        QCOMPARE(aging.status(), 0);
        QVERIFY(!aging.isRunning());
        QCOMPARE(running.last(), QVariantList{false});
        QCOMPARE(Diagnostics::outputMsgType(), 2);
        WAIT_VERIFY(!m_bench->board().rotorRunning() && !m_bench->board().heaterOn());
    }

    // The disc run ends in a drawer fault, and a tick releases it before the
    // fault reaches the aging: the stop the fault makes still ends the aging.
    void aRunReleasedBeforeItsFaultIsToldStillEnds()
    {
        AgingSequencer aging([] { return AgingNetwork(); });
        MessageCapture log;
        aging.press();
        QTRY_COMPARE_WITH_TIMEOUT(aging.status(), 5, 60000);
        m_bench->board().setDrawerFault(true);
        // The tick that makes the run logs it; from then on the run's
        // signals wait until the tick below has seen the run end.
        QDeadlineTimer made(60000);
        while (!log.lines(QtDebugMsg).contains("Aging project ready") && !made.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QDeadlineTimer faulted(60000);
        while (!log.lines(QtWarningMsg).contains("Aging ChamberOut 0202") && !faulted.hasExpired())
            QThread::msleep(5);
        QThread::msleep(100);
        aging.AgingProject();
        QTRY_COMPARE_WITH_TIMEOUT(aging.status(), 0, 60000);
        QVERIFY(!aging.isRunning());
    }

private:
    std::unique_ptr<ServiceBench> m_bench;
};

QTEST_GUILESS_MAIN(TestAgingSequencer)
#include "tst_agingsequencer.moc"
