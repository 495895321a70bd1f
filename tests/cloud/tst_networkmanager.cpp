// The network manager's hand-overs between Wi-Fi and the cellular link,
// against the simulated supplicant and modem: what each manager reports and
// what the network manager then asks of the other.
#include "netfixture.h"

#include "../calc/messagecapture.h"

#include "app/startupservices.h"
#include "cloud/networkmanager.h"
#include "config/wifipasswd.h"

#include "threadspy.h"
#include "waituntil.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

class TestNetworkManager : public QObject
{
    Q_OBJECT

private:
    NetFixture f;

    Net3GConfigThread* startCellular()
    {
        Net3GConfigThread* cellular = NetworkManager::cellular();
        NetFixture::on(cellular, [cellular] { cellular->Init(); });
        return cellular;
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.reset(); }

    // A dial that times out hands over to Wi-Fi only with saved networks;
    // without any, no Wi-Fi manager is made and nothing is scanned.
    void dialTimeoutWithoutSavedNetworksLeavesWifiAlone()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.modem()->setDialOutcome(SimModem::Dial::Silence);
        Net3GConfigThread* cellular = startCellular();
        ThreadSpy timeout(cellular, &Net3GConfigThread::Signals_3gTimeout);
        QTimer::singleShot(0, cellular, SLOT(MannualConnect3G()));
        WAIT_COMPARE(NetFixture::journal("/mnt/disk/pppd").size(), 1);
        NetFixture::fire(NetFixture::runningTimeout(cellular));
        WAIT_VERIFY(!timeout.isEmpty());
        // The hand-over is decided as the time-out is reported, on that thread.
        NetFixture::on(cellular, [] {});
        QCOMPARE(WiFiConfig::peek(), nullptr);
        QVERIFY(f.requests("SCAN").isEmpty());
    }

    // The managers run on their threads from the moment they are made, while
    // start-up still holds the GUI thread: a hand-over that reaches the
    // cellular manager then (a Wi-Fi manager giving up, on its own thread)
    // finds it set up, and dials.
    void startSetsTheManagersUpOnTheirOwnThreads()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.modem()->setDialOutcome(SimModem::Dial::Silence);
        MessageCapture log;
        NetworkManager::start();
        QMetaObject::invokeMethod(NetworkManager::cellular(), "MannualConnect3G",
                                  Qt::QueuedConnection);
        // The GUI thread stays busy: nothing it has timed runs meanwhile.
        const QDeadlineTimer deadline(TestWait::boundMs());
        while (NetFixture::journal("/mnt/disk/pppd").isEmpty() &&
               log.all().filter("process is not defined").isEmpty() && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd"),
                 QStringList{"/mnt/disk/pppd call wcdma-ttyusb2"});
        QCOMPARE(log.all().filter("process is not defined"), QStringList());
    }

    // The service connection, too, is set up on its own thread as start-up
    // makes it: a Wi-Fi join of the manager's idle turn, while start-up
    // still holds the GUI thread, hands over to a client that exists, and
    // the broker sees it connect from the Wi-Fi address.
    void startSetsTheCloudConnectionUpBeforeAJoinReachesIt()
    {
        Broker broker(f.root->path());
        QVERIFY(f.aimCloudConnection(broker));
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        saveWifiPasswd("Lab", "secret-key-1");
        MessageCapture log;
        StartupServices::startCloudLinks();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // The GUI thread stays busy: nothing it has timed runs meanwhile.
        const QDeadlineTimer deadline(TestWait::boundMs());
        while (!mqtt->isLinkUp() && log.all().filter("before it was set up").isEmpty() &&
               !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(log.all().filter("before it was set up"), QStringList());
        QVERIFY(mqtt->isLinkUp());
        WAIT_VERIFY(broker.log().contains("New connection from 127.0.0.3"));
    }

    // Wi-Fi that finds none of its saved networks hands over to the cellular
    // link, but never dials a link that is up already.
    void wifiGivingUpDialsOnlyALinkThatIsDown_data()
    {
        QTest::addColumn<int>("netType");
        QTest::addColumn<bool>("dialled");
        QTest::newRow("no link since Wi-Fi") << 2 << true;
        QTest::newRow("cellular link up") << 1 << false;
    }
    void wifiGivingUpDialsOnlyALinkThatIsDown()
    {
        QFETCH(int, netType);
        QFETCH(bool, dialled);
        f.wifi()->addAccessPoint(accessPoint("Other", "key-other-1", kWpa2));
        saveWifiPasswd("Saved", "key-saved-1");
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.modem()->setDialOutcome(SimModem::Dial::Silence);
        Net3GConfigThread* cellular = startCellular();
        NetworkState::setNetType(netType);
        WiFiConfig* wifi = NetworkManager::wifi();
        NetFixture::on(wifi, [wifi] { wifi->Init(); });
        NetFixture::on(wifi, [wifi] { wifi->AutoConnectToWiFi(); });
        if (dialled) {
            WAIT_VERIFY(!NetFixture::journal("/mnt/disk/pppd").isEmpty());
        } else {
            // The idle retry scans again after the giving up; a dial queued
            // then (1 ms later) reaches the cellular manager before it
            // answers.
            WAIT_VERIFY(f.requests("SCAN").size() > WiFiConfig::kMaxPasses);
            QVERIFY(TestWait::pastTimers(wifi, 2));
            NetFixture::on(cellular, [] {});
        }
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd").isEmpty(), !dialled);
        QCOMPARE(NetworkState::netType(), netType);
    }
};

QTEST_GUILESS_MAIN(TestNetworkManager)
#include "tst_networkmanager.moc"
