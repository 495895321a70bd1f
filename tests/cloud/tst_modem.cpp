// The cellular manager against a simulated USB modem: recognition from the
// USB-serial port table, AT queries on its pseudo-terminals, pppd dials played
// by the simulator (every device command only in commands.log) and the
// hand-over between the cellular link, Wi-Fi and the cloud connection.
#include "netfixture.h"

#include "../calc/messagecapture.h"

#include "config/wifipasswd.h"
#include "platform/clock.h"
#include "sim/simnetwork.h"

#include "cloud/networkstate.h"
#include "platform/networkinterfaces.h"

#include "threadspy.h"
#include "waituntil.h"

#include <QThread>
#include <QTimer>

#include <atomic>

Q_DECLARE_METATYPE(SimModem::Model)
Q_DECLARE_METATYPE(SimModem::Dial)

namespace {

bool pppUp()
{
    return NetworkInterfaces::find("ppp0").up;
}

// The broker accepts the service connection once the manager, having seen
// the addresses, listens for it (it says so in the log).
bool acceptOverPpp(const MessageCapture& log)
{
    if (!TestWait::until([&] { return log.all().contains("3G connect to mqtt"); }))
        return false;
    emit QMqttInstance::Instance()->Signals_MQTT_Connected();
    return true;
}

} // namespace

class TestModem : public QObject
{
    Q_OBJECT

private:
    NetFixture f;

    Net3GConfigThread* startManager()
    {
        Net3GConfigThread* manager = Net3GConfigThread::Instance();
        NetFixture::on(manager, [manager] { manager->Init(); });
        return manager;
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.reset(); }

    void choosesThePeerOfEachModem_data()
    {
        QTest::addColumn<SimModem::Model>("model");
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QString>("peer");
        const QList<int> mixed{1, 0, 3, 2};
        QTest::newRow("ZTE MF210: highest")
            << SimModem::Model::ZteMF210 << mixed << "wcdma-ttyusb3";
        QTest::newRow("MU709s: lowest")
            << SimModem::Model::HuaweiMU709s << mixed << "wcdma-ttyusb0";
        QTest::newRow("U9300C: second")
            << SimModem::Model::LongshangU9300C << mixed << "wcdma-ttyusb1";
        QTest::newRow("U9300C with one port: none")
            << SimModem::Model::LongshangU9300C << QList<int>{2} << "";
        QTest::newRow("EC200M: highest minus one")
            << SimModem::Model::QuectelEC200M << QList<int>{1, 2, 3, 4} << "wcdma-ttyusb3";
        QTest::newRow("EC200N: highest")
            << SimModem::Model::QuectelEC200N << QList<int>{1, 2, 3, 4} << "wcdma-ttyusb4";
    }
    void choosesThePeerOfEachModem()
    {
        QFETCH(SimModem::Model, model);
        QFETCH(QList<int>, ports);
        QFETCH(QString, peer);
        QVERIFY(f.modem()->plug(model, ports));
        Net3GConfigThread* manager = Net3GConfigThread::Instance();
        QCOMPARE(manager->m_peerName, peer);
        QCOMPARE(Net3GConfigThread::recognisedPeer(), peer);
        QVERIFY(std::is_sorted(manager->m_ttyIndexes.begin(), manager->m_ttyIndexes.end()));
        QCOMPARE(NetFixture::journal("killall"), QStringList{"killall pppd"});
    }

    // The Wi-Fi manager's time-out asks from its own thread whether there is
    // a modem, also while the manager is being built or torn down: it gets
    // no peer or the whole one.
    void recognisedPeerAskedFromAnotherThread()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1}));
        std::atomic<bool> stop{false};
        std::atomic<int> whole{0};
        std::atomic<int> wrong{0};
        QThread* asker = QThread::create([&] {
            while (!stop) {
                const QString peer = Net3GConfigThread::recognisedPeer();
                if (peer == QLatin1String("wcdma-ttyusb1"))
                    ++whole;
                else if (!peer.isEmpty())
                    ++wrong;
            }
        });
        asker->start();
        for (int round = 0; round < 3; ++round) {
            const int before = whole;
            Net3GConfigThread::Instance();
            QTRY_VERIFY(whole > before + 10);
            Net3GConfigThread::resetInstanceForTest();
            QVERIFY(Net3GConfigThread::recognisedPeer().isEmpty());
        }
        stop = true;
        asker->wait();
        delete asker;
        QCOMPARE(wrong.load(), 0);
    }

    // An EC200 that does not answer ATI gets the fixed peer; no table at
    // all means no modem, and every query returns at once.
    void unansweredProbeAndMissingTable()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::QuectelEC200N, {5, 6}));
        f.modem()->setSilent(true);
        QCOMPARE(Net3GConfigThread::Instance()->m_peerName, QString("wcdma-ttyusb2"));
        QCOMPARE(f.modem()->commands(), (QStringList{"ATI", "ATI"}));
        Net3GConfigThread::resetInstanceForTest();
        f.modem()->unplug();

        QFile::remove(f.root->sys("/proc/tty/driver/usbserial"));
        MessageCapture log;
        Net3GConfigThread* manager = startManager();
        QVERIFY(manager->m_peerName.isEmpty());
        QVERIFY(log.all().contains(QString::fromUtf8("Cannot　open　usbserial")));
        QVERIFY(log.all().contains("4g port not find"));
    }

    void readsTheIccidOfEachModel_data()
    {
        QTest::addColumn<SimModem::Model>("model");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("lineEnd");
        QTest::newRow("MU709s") << SimModem::Model::HuaweiMU709s << "AT^ICCID?" << true;
        QTest::newRow("U9300C") << SimModem::Model::LongshangU9300C << "AT+CCID" << true;
        QTest::newRow("ME3630") << SimModem::Model::ZteME3630 << "AT+ZGETICCID" << true;
        QTest::newRow("EC200N") << SimModem::Model::QuectelEC200N << "AT+QCCID" << true;
        QTest::newRow("reply without CR LF")
            << SimModem::Model::ZteMF210 << "AT+ZGETICCID" << false;
    }
    void readsTheIccidOfEachModel()
    {
        QFETCH(SimModem::Model, model);
        QFETCH(QString, command);
        QFETCH(bool, lineEnd);
        QVERIFY(f.modem()->plug(model, {0, 1}));
        f.modem()->setIccidWithoutLineEnd(!lineEnd);
        Net3GConfigThread* manager = startManager();
        QCOMPARE(manager->position().iccid, lineEnd ? QString(SimModem::kIccid) : QString());
        // Without a line end every port is asked in turn.
        QCOMPARE(f.modem()->commands().filter(command).size(), lineEnd ? 1 : 2);
    }

    // Each dial outcome: its code, its signal and what becomes of pppd.
    void dialOutcomes_data()
    {
        QTest::addColumn<SimModem::Dial>("outcome");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("signal");
        QTest::newRow("write timed out") << SimModem::Dial::WriteTimeout << 1 << "not connected";
        QTest::newRow("alarm") << SimModem::Dial::Alarm << 2 << "not connected";
        QTest::newRow("context refused") << SimModem::Dial::ContextError << 3 << "not connected";
        QTest::newRow("silence") << SimModem::Dial::Silence << 0 << "timeout";
        QTest::newRow("unknown chat error") << SimModem::Dial::UnknownError << 0 << "timeout";
        QTest::newRow("success") << SimModem::Dial::Success << 6 << "connected";
    }
    void dialOutcomes()
    {
        QFETCH(SimModem::Dial, outcome);
        QFETCH(int, code);
        QFETCH(QString, signal);
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {1, 0, 3, 2}));
        f.modem()->setDialOutcome(outcome);
        if (signal == "timeout")
            Net3GConfigThread::setDialTimeoutForTest(0);
        MessageCapture log;
        Net3GConfigThread* manager = startManager();
        ThreadSpy connected(manager, &Net3GConfigThread::Signals_3gConnected);
        ThreadSpy failed(manager, &Net3GConfigThread::Signals_3gNotConnected);
        ThreadSpy timeout(manager, &Net3GConfigThread::Signals_3gTimeout);
        QCOMPARE(manager->m_signal.load(), -3);
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        if (signal == "connected") {
            WAIT_COMPARE(manager->m_dialResult.load(), 6);
            QVERIFY(pppUp());
            QVERIFY(acceptOverPpp(log));
            WAIT_VERIFY(!connected.isEmpty());
            QCOMPARE(NetworkState::netType(), 1);
            QCOMPARE(manager->m_signal.load(), 21);
            const Position position = manager->position();
            QCOMPARE(position.lac, 0x1A2Bu);
            QCOMPARE(position.ci, 0xC3D4E5u);
            QVERIFY(qAbs(qint64(position.time) - AnalyzeResult::GetTimestamp(Clock::now())) < 5);
        } else if (signal == "timeout") {
            WAIT_VERIFY(!timeout.isEmpty());
            QCOMPARE(failed.size(), 0);
        } else {
            WAIT_VERIFY(!failed.isEmpty());
        }
        // Whatever ended the dial, no time-out follows it.
        QVERIFY(!NetFixture::runningTimeout(manager));
        QCOMPARE(timeout.size(), signal == "timeout" ? 1 : 0);
        QCOMPARE(manager->m_dialResult.load(), code);
        QCOMPARE(NetworkState::netState(), 5);
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd"),
                 QStringList{"/mnt/disk/pppd call wcdma-ttyusb3"});
        QVERIFY(NetFixture::journal("route").isEmpty());
    }

    // A link that hangs up after it carried the cloud connection.
    void hangUpAfterConnecting()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        MessageCapture log;
        Net3GConfigThread* manager = startManager();
        ThreadSpy connected(manager, &Net3GConfigThread::Signals_3gConnected);
        ThreadSpy failed(manager, &Net3GConfigThread::Signals_3gNotConnected);
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        WAIT_COMPARE(manager->m_dialResult.load(), 6);
        QVERIFY(acceptOverPpp(log));
        WAIT_VERIFY(!connected.isEmpty());
        f.modem()->hangUp();
        WAIT_VERIFY(!failed.isEmpty());
        QCOMPARE(manager->m_dialResult.load(), 5);
        QVERIFY(!pppUp());
    }

    // A first automatic dial gives way to saved Wi-Fi, its time-out left
    // running; when it falls due (40 s after the dial began) it asks for
    // Wi-Fi again.
    void firstAutomaticDialGivesWayToWifi()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        saveWifiPasswd("Lab", "secret-key-1");
        f.wifi()->setLeaseDelay(-1);
        Net3GConfigThread* manager = startManager();
        ThreadSpy timeout(manager, &Net3GConfigThread::Signals_3gTimeout);
        QTimer::singleShot(0, manager, SLOT(ConnectTo3G()));
        WAIT_COMPARE(manager->m_dialResult.load(), 6);
        WAIT_VERIFY(!pppUp());
        // The join of the saved network is under way: no scan of its own follows.
        WAIT_VERIFY(!f.wifi()->associatedSsid().isEmpty());
        QTimer* dialTimeout = NetFixture::runningTimeout(manager);
        QVERIFY(dialTimeout);
        QCOMPARE(timeout.size(), 0);
        const int scans = f.requests("SCAN").size();
        QVERIFY(scans >= 1);
        NetFixture::fire(dialTimeout);
        WAIT_VERIFY(!timeout.isEmpty());
        QCOMPARE(NetworkState::netType(), 2);
        WAIT_VERIFY(f.requests("SCAN").size() > scans);
    }

    // The cellular time-out hands over to saved Wi-Fi.
    void timeoutHandsToWifi()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.modem()->setDialOutcome(SimModem::Dial::Silence);
        Net3GConfigThread::setDialTimeoutForTest(0);
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        saveWifiPasswd("Lab", "secret-key-1");
        Net3GConfigThread* manager = startManager();
        WiFiConfig* wifi = WiFiConfig::Instance();
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        WAIT_VERIFY(!dhcp.isEmpty());
        WAIT_COMPARE(NetworkState::wifiName(), QString("Lab"));
    }

    // A Wi-Fi join hangs up the cellular link; a dial while on Wi-Fi removes
    // the default route first.
    void wifiAndCellularTakeTurns()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        MessageCapture log;
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        Net3GConfigThread* manager = startManager();
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        WAIT_COMPARE(manager->m_dialResult.load(), 6);
        QVERIFY(acceptOverPpp(log));
        WAIT_COMPARE(NetworkState::netType(), 1);
        QVERIFY(pppUp());

        WiFiConfig* wifi = WiFiConfig::Instance();
        NetFixture::on(wifi, [wifi] { wifi->Init(); });
        ThreadSpy results(wifi,
                          qOverload<QVector<WifiMessage>>(&WiFiConfig::Signals_WiFi_scanResults));
        wifi->requestScan();
        WAIT_VERIFY(!results.isEmpty());
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        wifi->requestJoin(results.first().first().value<QVector<WifiMessage>>().first(),
                          "secret-key-1");
        WAIT_VERIFY(!dhcp.isEmpty());
        WAIT_VERIFY(!pppUp());
        QVERIFY(NetFixture::journal("route").isEmpty());

        NetworkState::setNetType(0);
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        WAIT_COMPARE(NetFixture::journal("/mnt/disk/pppd").size(), 2);
        const QStringList journal = SystemCommand::journal();
        QVERIFY(journal.lastIndexOf("route del default") <
                journal.lastIndexOf("/mnt/disk/pppd call wcdma-ttyusb2"));
        QVERIFY(journal.lastIndexOf("route del default") >
                journal.indexOf("/mnt/disk/pppd call wcdma-ttyusb2"));
    }

    // One dial, kept while its line is up: a request made while pppd holds
    // the line (the idle retry's, once the dial's time-out passed without
    // the cloud) dials nothing and asks the cloud again over the line, at
    // growing gaps of the requests; the operator's dial is taken at once.
    // Once the line has dropped, the next request dials.
    void aLineUpIsKeptAndOnlyTheCloudAskedAgain()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        MessageCapture log;
        Net3GConfigThread* manager = startManager();
        ThreadSpy timeout(manager, &Net3GConfigThread::Signals_3gTimeout);
        const auto endDial = [&] {
            if (QTimer* dial = NetFixture::runningTimeout(manager)) {
                const int before = timeout.size();
                NetFixture::fire(dial);
                return TestWait::until([&] { return timeout.size() == before + 1; });
            }
            return true;
        };
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        WAIT_COMPARE(manager->m_dialResult.load(), 6);
        QVERIFY(pppUp());
        QVERIFY(endDial());
        const auto asked = [&] { return log.all().filter("asked again over it").size(); };
        // Of four requests, the first, the second and the fourth are taken.
        for (int request = 1; request <= 4; ++request) {
            NetFixture::on(manager, [manager] { manager->MannualConnect3G(); });
            QVERIFY(endDial());
        }
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd").size(), 1);
        QVERIFY(pppUp());
        QCOMPARE(asked(), 3);
        NetFixture::on(manager, [manager] { manager->operatorDial(); });
        QCOMPARE(asked(), 4);
        QVERIFY(endDial());

        f.modem()->hangUp();
        WAIT_COMPARE(manager->m_dialResult.load(), 5);
        NetFixture::on(manager, [manager] { manager->MannualConnect3G(); });
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd").size(), 2);
    }

    // A second dial while one runs does nothing.
    void secondDialWhileDiallingIsIgnored()
    {
        QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.modem()->setDialOutcome(SimModem::Dial::Silence);
        Net3GConfigThread* manager = startManager();
        QTimer::singleShot(0, manager, SLOT(ConnectTo3G()));
        QTimer::singleShot(0, manager, SLOT(ConnectTo3G()));
        WAIT_COMPARE(NetFixture::journal("/mnt/disk/pppd").size(), 1);
        // Both requests have been handled once the manager answers a later one.
        NetFixture::on(manager, [] {});
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestModem)
#include "tst_modem.moc"
