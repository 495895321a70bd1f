// The Wi-Fi manager against the simulated wpa_supplicant (its control socket
// speaks to the real client library), the simulated DHCP client and wlan0,
// and, for the hand-over to the cloud, a real mosquitto broker on 127.0.0.1.
#include "brokerfixture.h"
#include "netfixture.h"

#include "../calc/messagecapture.h"

#include "app/startupservices.h"
#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/wifipasswd.h"
#include "platform/clock.h"

#include "threadspy.h"
#include "waituntil.h"

#include <QFile>
#include <QProcess>
#include <QSettings>

#include <atomic>
#include <memory>

namespace {

// What addNetwork sends after ADD_NETWORK for a network of this kind.
QStringList expectedSettings(const QString& ssid, const QStringList& keyLines,
                             const QStringList& wpaLines, const QString& keyMgmt)
{
    QStringList lines{"SET_NETWORK 0 ssid \"" + ssid + "\"", "SET_NETWORK 0 auth_alg OPEN"};
    if (!wpaLines.isEmpty())
        lines << wpaLines.first();
    lines << "SET_NETWORK 0 key_mgmt " + keyMgmt;
    if (!wpaLines.isEmpty())
        lines << wpaLines.mid(1);
    QStringList psk;
    QStringList wep;
    for (const QString& line : keyLines)
        (line.contains(" psk ") ? psk : wep) << line;
    lines << psk;
    lines << "SET_NETWORK 0 phase2 NULL"
          << "SET_NETWORK 0 identity NULL"
          << "SET_NETWORK 0 password NULL"
          << "SET_NETWORK 0 ca_cert NULL";
    lines << wep;
    lines << "SET_NETWORK 0 id_str NULL"
          << "SET_NETWORK 0 priority 0";
    return lines;
}

const QStringList kWpa2Lines{"SET_NETWORK 0 proto WPA2", "SET_NETWORK 0 pairwise CCMP",
                             "SET_NETWORK 0 group TKIP CCMP WEP104 WEP40"};

} // namespace

class TestWifiManager : public QObject
{
    Q_OBJECT

private:
    NetFixture f;

    WiFiConfig* startManager()
    {
        WiFiConfig* wifi = WiFiConfig::Instance();
        NetFixture::on(wifi, [wifi] { wifi->Init(); });
        return wifi;
    }
    // The requests from the join's ADD_NETWORK to its end.
    QStringList joinRequests() const
    {
        const QStringList all = f.wifi()->requests();
        const int from = all.indexOf("ADD_NETWORK");
        return from < 0 ? QStringList() : all.mid(from);
    }
    void scanUntilListed(WiFiConfig* wifi, QVector<WifiMessage>& out)
    {
        ThreadSpy results(wifi,
                          qOverload<QVector<WifiMessage>>(&WiFiConfig::Signals_WiFi_scanResults));
        wifi->requestScan();
        WAIT_VERIFY(!results.isEmpty());
        out = results.first().first().value<QVector<WifiMessage>>();
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.reset(); }

    void classifiesSecurity_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("kind");
        QTest::newRow("open") << "[ESS]" << 0;
        QTest::newRow("wep") << "[WEP][ESS]" << 1;
        QTest::newRow("wpa-psk") << "[WPA-PSK-TKIP][ESS]" << 4;
        QTest::newRow("wpa-eap") << "[WPA-EAP-TKIP][ESS]" << 5;
        QTest::newRow("wpa2 before wpa") << "[WPA-PSK-TKIP][WPA2-PSK-CCMP][ESS]" << 6;
        QTest::newRow("wpa2-eap first") << "[WPA2-PSK-CCMP][WPA2-EAP-CCMP][ESS]" << 7;
        QTest::newRow("wep word with a cipher suite") << "[WEP-CCMP][ESS]" << 0;
        QTest::newRow("open with another word first") << "[P2P][ESS]" << 0;
    }
    void classifiesSecurity()
    {
        QFETCH(QString, flags);
        QFETCH(int, kind);
        QCOMPARE(WiFiConfig::securityKind(flags), kind);
    }

    void parsesBssReplies_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("negative level") << "-60"
                                        << "Lab"
                                        << "0"
                                        << "Lab";
        QTest::newRow("level 40") << "40"
                                  << "Lab"
                                  << "72"
                                  << "Lab";
        QTest::newRow("level 70 capped") << "70"
                                         << "Lab"
                                         << "100"
                                         << "Lab";
        QTest::newRow("not a number") << "x"
                                      << "Lab"
                                      << "0"
                                      << "Lab";
        QTest::newRow("chinese character then AB") << "50"
                                                   << "\\xe5\\xae\\x9eAB"
                                                   << "90" << QString::fromUtf8("实AB");
        QTest::newRow("two escapes kept") << "50"
                                          << "\\xe5\\xaeAB"
                                          << "90"
                                          << "\\xe5\\xaeAB";
        QTest::newRow("prefix kept, extra after first pieces dropped")
            << "50"
            << "Lab-\\xe5Q\\xaeR\\x9eZ"
            << "90" << QString::fromUtf8("Lab-实Z");
    }
    void parsesBssReplies()
    {
        QFETCH(QString, level);
        QFETCH(QString, ssid);
        QFETCH(QString, signal);
        QFETCH(QString, name);
        const QByteArray reply = ("id=0\nbssid=02:00:00:00:00:01\nfreq=2412\nlevel=" + level +
                                  "\nflags=[WPA2-PSK-CCMP][ESS]\nnoeq\nssid=" + ssid + "\n")
                                     .toUtf8();
        const WifiMessage message = WiFiConfig::parseBss(reply);
        QCOMPARE(message.signal, signal);
        QCOMPARE(message.ssid, name);
        QCOMPARE(message.freq, QString("2412"));
        QCOMPARE(message.flags, QString("[WPA2-PSK-CCMP][ESS]"));
    }

    // One entry per name (the first access point's values); a Chinese name
    // arrives as wpa_supplicant prints it and is listed readable.
    void scanListsEachNameOnce()
    {
        f.wifi()->addAccessPoint(accessPoint("Lab", "k", kWpa2, 40));
        f.wifi()->addAccessPoint(accessPoint("Lab", "k", "[WPA-PSK-TKIP][ESS]", 20));
        f.wifi()->addAccessPoint(accessPoint(QString::fromUtf8("诊所"), QString(), kOpen, 30));
        WiFiConfig* wifi = startManager();
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(0).ssid, QString("Lab"));
        QCOMPARE(results.at(0).signal, QString("72"));
        QCOMPARE(results.at(0).flags, kWpa2);
        QCOMPARE(results.at(1).ssid, QString::fromUtf8("诊所"));
        QCOMPARE(NetworkState::netState(), 5);
        QVERIFY(f.requests("BSS ").size() >= 3);
        QCOMPARE(f.requests("SCAN").size(), 1);
        QCOMPARE(NetFixture::journal("wpa_supplicant"),
                 QStringList{"wpa_supplicant -D wext -iwlan0 -c /etc/wpa_supplicant.conf -B"});
        QCOMPARE(NetFixture::journal("killall"), QStringList{"killall wpa_supplicant"});
    }

    // An empty first BSS reply is no result: the manager scans again at once.
    void emptyFirstReplyRescans()
    {
        f.wifi()->addAccessPoint(accessPoint("Lab", "k", kWpa2));
        f.wifi()->setEmptyFirstBss(true);
        WiFiConfig* wifi = startManager();
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        QCOMPARE(results.size(), 1);
        QCOMPARE(f.requests("SCAN").size(), 2);
    }

    // With nothing in range the supplicant answers a scan with no network at
    // once: the scan is asked again after a second, then twice as long each
    // time up to the scan retry period, one log line a try, and the control
    // socket's two lines only for the first connection to it.
    void nothingInRangeScansAgainAtGrowingGaps()
    {
        MessageCapture log;
        WiFiConfig* wifi = startManager();
        const auto tries = [&] { return log.all().filter("no Wi-Fi network in range"); };
        wifi->requestScan();
        WAIT_VERIFY(tries().size() >= 6);
        // Every scan after the first waited its logged time.
        int scans = 0;
        int logged = 0;
        NetFixture::on(wifi, [&] {
            scans = f.requests("SCAN").size();
            logged = tries().size();
        });
        QVERIFY(scans >= 6);
        QVERIFY(scans <= logged + 1);
        const QStringList waits{"1000 ms", "2000 ms", "4000 ms", "8000 ms", "10000 ms", "10000 ms"};
        for (int i = 0; i < waits.size(); ++i)
            QVERIFY2(tries().at(i).endsWith(waits.at(i)), qPrintable(tries().at(i)));
        QCOMPARE(log.all().filter("Selected interface").size(), 1);
        QCOMPARE(log.all().filter("Trying to connect").size(), 1);
        // A network coming in range is listed at the next try.
        f.wifi()->addAccessPoint(accessPoint("Lab", "k", kWpa2));
        ThreadSpy results(wifi,
                          qOverload<QVector<WifiMessage>>(&WiFiConfig::Signals_WiFi_scanResults));
        WAIT_VERIFY(!results.isEmpty());
    }

    // A saved network joined, the cloud away: the idle retry finds the
    // joined network still holding its address and joins nothing again (no
    // DHCP, no eth0 down, no saving), while the service connection is asked
    // again at idle turns 1, 2 and 4.
    void joinedNetworkIsKeptWhileTheCloudIsAway()
    {
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        saveWifiPasswd("Lab", "secret-key-1");
        MessageCapture log;
        WiFiConfig* wifi = startManager();
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        NetFixture::on(wifi, [wifi] {
            // The test makes the idle timer's turns itself.
            for (QTimer* timer : wifi->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
                if (timer->interval() == Clock::scaled(WiFiConfig::kIdleMs))
                    timer->stop();
            }
            wifi->AutoConnectToWiFi();
        });
        WAIT_VERIFY(!dhcp.isEmpty());
        const QStringList after = SystemCommand::journal();
        ThreadSpy results(wifi,
                          qOverload<QVector<WifiMessage>>(&WiFiConfig::Signals_WiFi_scanResults));
        for (int turn = 1; turn <= 4; ++turn) {
            // The cloud's tries have ended: the manager is idle.
            NetFixture::on(wifi, [wifi] {
                NetworkState::setNetState(5);
                wifi->Time2out();
            });
            WAIT_COMPARE(results.size(), turn);
            NetFixture::on(wifi, [] {});
        }
        QCOMPARE(SystemCommand::journal(), after);
        QCOMPARE(f.requests("ADD_NETWORK").size(), 1);
        QCOMPARE(f.requests("REMOVE_NETWORK").size(), 1);
        QCOMPARE(dhcp.size(), 1);
        QCOMPARE(NetworkState::wifiName(), QString("Lab"));
        QCOMPARE(log.all().filter("the cloud connection is asked again").size(), 3);
    }

    // The request sequence of each kind of network, and its key forms.
    void joinSendsTheNetworkBlock_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("settings");
        const QString hex64(64, 'a');
        const QString key63(63, 'k');
        QTest::newRow("open") << kOpen << QString() << expectedSettings("Net", {}, {}, "NONE");
        QTest::newRow("wpa2 psk") << kWpa2 << "secret-key-1"
                                  << expectedSettings("Net", {"SET_NETWORK 0 psk \"secret-key-1\""},
                                                      kWpa2Lines, "WPA-PSK");
        QTest::newRow("psk of 64 characters unquoted")
            << kWpa2 << hex64
            << expectedSettings("Net", {"SET_NETWORK 0 psk " + hex64}, kWpa2Lines, "WPA-PSK");
        QTest::newRow("psk of 63 characters quoted")
            << kWpa2 << key63
            << expectedSettings("Net", {"SET_NETWORK 0 psk \"" + key63 + "\""}, kWpa2Lines,
                                "WPA-PSK");
        QTest::newRow("wep hex key unquoted")
            << kWep << "a1b2c3d4e5"
            << expectedSettings(
                   "Net", {"SET_NETWORK 0 wep_key0 a1b2c3d4e5", "SET_NETWORK 0 wep_tx_keyidx 0"},
                   {}, "NONE");
        QTest::newRow("wep text key quoted")
            << kWep << "abcde"
            << expectedSettings(
                   "Net", {"SET_NETWORK 0 wep_key0 \"abcde\"", "SET_NETWORK 0 wep_tx_keyidx 0"}, {},
                   "NONE");
    }
    void joinSendsTheNetworkBlock()
    {
        QFETCH(QString, flags);
        QFETCH(QString, key);
        QFETCH(QStringList, settings);
        f.wifi()->addAccessPoint(accessPoint("Net", key, flags));
        WiFiConfig* wifi = startManager();
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        wifi->requestJoin(results.first(), key);
        WAIT_VERIFY(!dhcp.isEmpty());
        const QStringList expected =
            QStringList{"ADD_NETWORK"} + settings + QStringList{"ENABLE_NETWORK 0", "SAVE_CONFIG"};
        const QStringList got = joinRequests();
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(got.value(i), expected.at(i));
        QVERIFY(f.wifi()->requests().contains("REMOVE_NETWORK all"));
        QCOMPARE(NetworkState::wifiName(), QString("Net"));
        QCOMPARE(getWifiPasswd("Net"), key);
        QCOMPARE(NetFixture::journal("udhcpc"), QStringList{"udhcpc -i wlan0"});
        QCOMPARE(NetFixture::journal("ifconfig"), QStringList{"ifconfig eth0 down"});
        QVERIFY(QFile::exists(f.root->sys("/etc/wpa_supplicant.conf")));
    }

    // The supplicant reports a disconnect on the event connection before it
    // answers the removal; a scan that reopens the connections right after
    // still tells it.
    void aDisconnectReportedBeforeAScanIsTold()
    {
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        WiFiConfig* wifi = startManager();
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        wifi->requestJoin(results.first(), "secret-key-1");
        WAIT_VERIFY(!dhcp.isEmpty());
        ThreadSpy disconnected(wifi, &WiFiConfig::Signals_WiFiDisConnected);
        NetFixture::on(wifi, [wifi] {
            wifi->removeNetwork("all");
            wifi->Scan();
        });
        WAIT_VERIFY(!disconnected.isEmpty());
        QCOMPARE(NetworkState::wifiName(), QString());
    }

    // A key with a control character never reaches SET_NETWORK: the
    // operator's join adds nothing, an unattended join skips the network.
    void keyWithControlCharacterIsRefused()
    {
        f.wifi()->addAccessPoint(accessPoint("Lab", "good-key-1", kWpa2));
        f.wifi()->addAccessPoint(accessPoint("Bad", "x", kWpa2));
        saveWifiPasswd("Bad", "line1\nnetwork={");
        saveWifiPasswd("Lab", "good-key-1");
        WiFiConfig* wifi = startManager();
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        MessageCapture log;
        wifi->requestJoin(results.at(1), "line1\nnetwork={");
        WAIT_VERIFY(!log.lines(QtWarningMsg).filter("control character").isEmpty());
        QVERIFY(f.requests("ADD_NETWORK").isEmpty());
        QVERIFY(f.requests("SET_NETWORK").isEmpty());

        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        NetFixture::on(wifi, [wifi] { wifi->AutoConnectToWiFi(); });
        WAIT_VERIFY(!dhcp.isEmpty());
        QCOMPARE(f.requests("SET_NETWORK 0 ssid"), QStringList{"SET_NETWORK 0 ssid \"Lab\""});
        QVERIFY(f.requests("SET_NETWORK 0 psk").first().contains("good-key-1"));
    }

    // The join hands over to the service connection bound to wlan0: the
    // broker sees the Wi-Fi address as the client's source.
    void joinedNetworkCarriesTheCloudConnection()
    {
        Broker broker(f.root->path());
        QVERIFY(f.initCloudConnection(broker));
        QMqttInstance* mqtt = QMqttInstance::Instance();

        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        WiFiConfig* wifi = startManager();
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        ThreadSpy up(wifi, &WiFiConfig::Signals_UpdateState);
        NetworkState::setNetState(5);
        wifi->requestJoin(results.first(), "secret-key-1");
        // (The states on the way are the scenario test's; the idle retry may
        // already be scanning again once the cloud is up.)
        WAIT_VERIFY(!up.isEmpty());
        QCOMPARE(NetworkState::netType(), 0);
        WAIT_VERIFY(broker.log().contains("New connection from 127.0.0.3"));
        // The saved network as another INI reader sees it.
        QProcess reader;
        reader.start("python3", {"-c",
                                 "import configparser,sys\n"
                                 "c=configparser.ConfigParser()\nc.read(sys.argv[1])\n"
                                 "print(c['Global']['wifiCount'],c['Wifi-1']['ssid'],"
                                 "c['Wifi-1']['passwd'])",
                                 f.root->app("wifipasswd.ini")});
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(reader.readAllStandardOutput().trimmed(), QByteArray("1 Lab secret-key-1"));
        const QFile::Permissions p = QFile::permissions(f.root->app("wifipasswd.ini"));
        QVERIFY(p & QFile::ReadOwner);
        QVERIFY(!(p & (QFile::ReadGroup | QFile::ReadOther)));

        // The watchdog on Wi-Fi drops the networks and the default route.
        // What the drop leaves is read as the drop is announced, on the
        // manager's thread: the idle retry may join again before this thread
        // looks.
        StartupServices::connectNetworkHandOver();
        auto nameGoneAtDrop = std::make_shared<std::atomic<bool>>(false);
        const QMetaObject::Connection atDrop = QObject::connect(
            wifi, &WiFiConfig::Signals_WiFiDisConnected, wifi,
            [nameGoneAtDrop] {
                if (NetworkState::wifiName().isEmpty())
                    nameGoneAtDrop->store(true);
            },
            Qt::DirectConnection);
        ThreadSpy disconnected(wifi, &WiFiConfig::Signals_WiFiDisConnected);
        ThreadSpy cloudDropped(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        QMetaObject::invokeMethod(mqtt, "Timer1out", Qt::QueuedConnection);
        WAIT_VERIFY(!disconnected.isEmpty());
        QObject::disconnect(atDrop);
        QVERIFY(nameGoneAtDrop->load());
        // Announced only as the network type leaves Wi-Fi (0) for none (2).
        WAIT_VERIFY(!cloudDropped.isEmpty());
        // One removal for the join, one for the drop (the idle retry may join again later).
        QVERIFY(f.requests("REMOVE_NETWORK all").size() >= 2);
        QVERIFY(NetFixture::journal("route").contains("route del default"));
    }

    // Saved A, B and C with only C and A in range: A first, C 60 s later
    // unless A reached the cloud meanwhile.
    void unattendedJoinTriesSavedNetworksInSavedOrder_data()
    {
        QTest::addColumn<bool>("cloudUp");
        QTest::newRow("A without the cloud") << false;
        QTest::newRow("A with the cloud") << true;
    }
    void unattendedJoinTriesSavedNetworksInSavedOrder()
    {
        QFETCH(bool, cloudUp);
        // The wait before the next network, given room for A's lease and the
        // cloud's answer on a busy host.
        const int handOverMs = 2000;
        WiFiConfig::setJoinTimeoutForTest(handOverMs);
        f.wifi()->addAccessPoint(accessPoint("C", "key-of-c-1", kWpa2));
        f.wifi()->addAccessPoint(accessPoint("A", "key-of-a-1", kWpa2));
        saveWifiPasswd("A", "key-of-a-1");
        saveWifiPasswd("B", "key-of-b-1");
        saveWifiPasswd("C", "key-of-c-1");
        WiFiConfig* wifi = startManager();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        NetFixture::on(wifi, [wifi] { wifi->AutoConnectToWiFi(); });
        WAIT_VERIFY(!dhcp.isEmpty());
        QCOMPARE(NetworkState::netState(), 1);
        QCOMPARE(f.requests("SET_NETWORK 0 ssid"), QStringList{"SET_NETWORK 0 ssid \"A\""});
        if (cloudUp) {
            emit mqtt->Signals_MQTT_Connected();
            WAIT_COMPARE(NetworkState::netType(), 0);
        }
        const auto ssids = [this] { return f.requests("SET_NETWORK").filter(" ssid "); };
        if (cloudUp) {
            QVERIFY(TestWait::pastTimers(wifi, 2 * handOverMs));
            QCOMPARE(ssids().size(), 1);
            QCOMPARE(NetworkState::wifiName(), QString("A"));
            WAIT_COMPARE(NetworkState::netState(), 5);
        } else {
            WAIT_VERIFY(ssids().size() >= 2);
            QVERIFY(ssids().at(1).endsWith("ssid \"C\""));
        }
    }

    // The manager's part of the network state machine, step by step.
    void networkStateScenario()
    {
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        f.wifi()->setLeaseDelay(-1);
        WiFiConfig* wifi = startManager();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        ThreadSpy timeout(wifi, &WiFiConfig::Signals_WiFiTimeout);
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        struct Step
        {
            const char* what;
            std::function<void()> act;
            std::function<bool()> done;
            int netstate;
            int nettype;
        };
        QVector<WifiMessage> results;
        const Step steps[] = {
            {"scan listed", [&] { scanUntilListed(wifi, results); }, [] { return true; }, 5, 2},
            {"operator's join with a wrong key",
             [&] {
                 NetworkState::setNetState(5);
                 wifi->requestJoin(results.first(), "wrong-key-1");
             },
             [] { return NetworkState::netState() == 2; }, 2, 2},
            {"join timed out", [&] { NetFixture::fire(NetFixture::runningTimeout(wifi)); },
             [&] { return timeout.size() == 1; }, 5, 2},
            {"right key, no lease ever",
             [&] { wifi->requestJoin(results.first(), "secret-key-1"); },
             [&] { return !f.wifi()->associatedSsid().isEmpty(); }, 2, 2},
            {"DHCP never ends: the connect timer ends the join",
             [&] { NetFixture::fire(NetFixture::runningTimeout(wifi)); },
             [&] { return timeout.size() == 2; }, 5, 2},
            {"lease comes on the next join",
             [&] {
                 f.wifi()->setLeaseDelay(0);
                 wifi->requestJoin(results.first(), "secret-key-1");
             },
             [&] { return dhcp.size() == 1; }, 2, 2},
            {"cloud up over Wi-Fi", [&] { emit mqtt->Signals_MQTT_Connected(); },
             [] { return NetworkState::netType() == 0 && NetworkState::netState() == 5; }, 5, 0},
        };
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(TestWait::until(step.done), step.what);
            QVERIFY2(NetworkState::netState() == step.netstate, step.what);
            QVERIFY2(NetworkState::netType() == step.nettype, step.what);
        }
        QVERIFY(NetFixture::journal("route").contains("route del default"));
        QCOMPARE(dhcp.size(), 1);
    }

    // No supplicant, ADD_NETWORK refused.
    void supplicantFailures()
    {
        WiFiConfig::setJoinTimeoutForTest(0);
        f.wifi()->stop();
        WiFiConfig* wifi = startManager();
        wifi->requestScan();
        WAIT_VERIFY(NetworkState::netState() == 5);
        QVERIFY(f.wifi()->requests().isEmpty());

        QVERIFY(f.wifi()->start());
        f.wifi()->addAccessPoint(accessPoint("Lab", "secret-key-1", kWpa2));
        f.wifi()->setAddNetworkFails(true);
        QVector<WifiMessage> results;
        scanUntilListed(wifi, results);
        ThreadSpy timeout(wifi, &WiFiConfig::Signals_WiFiTimeout);
        wifi->requestJoin(results.first(), "secret-key-1");
        WAIT_VERIFY(!timeout.isEmpty());
        QCOMPARE(f.requests("ADD_NETWORK").size(), 1);
        QVERIFY(f.requests("SET_NETWORK").isEmpty());
        QCOMPARE(NetworkState::netState(), 5);
    }

    // Giving up on Wi-Fi dials the cellular link only with a modem and the
    // Chinese interface.
    void givingUpFallsBackToTheCellularLink_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("modem");
        QTest::addColumn<bool>("dialled");
        QTest::newRow("chinese with a modem") << 1 << true << true;
        QTest::newRow("chinese without a modem") << 1 << false << false;
        QTest::newRow("english with a modem") << 2 << true << false;
    }
    void givingUpFallsBackToTheCellularLink()
    {
        QFETCH(int, language);
        QFETCH(bool, modem);
        QFETCH(bool, dialled);
        f.wifi()->addAccessPoint(accessPoint("Other", "key-other-1", kWpa2));
        saveWifiPasswd("Saved", "key-saved-1");
        if (modem)
            QVERIFY(f.modem()->plug(SimModem::Model::ZteMF210, {0, 1, 2}));
        f.modem()->setDialOutcome(SimModem::Dial::Silence);
        Net3GConfigThread* cellular = Net3GConfigThread::Instance();
        NetFixture::on(cellular, [cellular] { cellular->Init(); });
        InterfaceLanguage::set(language);
        WiFiConfig* wifi = startManager();
        NetFixture::on(wifi, [wifi] { wifi->AutoConnectToWiFi(); });
        WAIT_VERIFY(f.requests("SCAN").size() >= WiFiConfig::kMaxPasses);
        if (dialled) {
            WAIT_VERIFY(!NetFixture::journal("/mnt/disk/pppd").isEmpty());
        } else {
            // The idle retry's scan comes after the giving up; a dial it had
            // queued (1 ms later) would have reached the cellular manager
            // before that manager answers.
            WAIT_VERIFY(f.requests("SCAN").size() > WiFiConfig::kMaxPasses);
            QVERIFY(TestWait::pastTimers(wifi, 2));
            NetFixture::on(cellular, [] {});
        }
        QCOMPARE(NetFixture::journal("/mnt/disk/pppd").isEmpty(), !dialled);
    }
};

QTEST_GUILESS_MAIN(TestWifiManager)
#include "tst_wifimanager.moc"
