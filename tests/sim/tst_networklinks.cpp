// Wi-Fi and the modem of a simulator that runs apart from the program, as
// analyzer-sim does: tools/simctl sets up the networks and the modem by
// hand, and the program's own managers scan, join, get their lease and dial
// through the command bridge on the simulator's command socket.
#include "simctlrun.h"

#include "cloud/net3gconfigthread.h"
#include "cloud/networkstate.h"
#include "cloud/wificonfig.h"
#include "platform/networkinterfaces.h"
#include "platform/simcommandbridge.h"
#include "platform/systemcommand.h"
#include "platform/systemprocess.h"
#include "sim/simulator.h"
#include "testroot.h"
#include "threadspy.h"
#include "threaduse.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QStringList journal(const QString& prefix)
{
    return SystemCommand::journal().filter(QRegularExpression("^" + prefix));
}

template <typename F> void on(QObject* object, F f)
{
    QMetaObject::invokeMethod(object, f, Qt::BlockingQueuedConnection);
}

} // namespace

class TestNetworkLinks : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        // The join and dial time-outs outlast the test: it is about what the
        // simulator does, not about a slow host. They are set after the
        // root, whose reset puts them back.
        WiFiConfig::setJoinTimeoutForTest(TestWait::beyondBoundMs());
        Net3GConfigThread::setDialTimeoutForTest(TestWait::beyondBoundMs());
        NetworkState::setNetState(5);
        NetworkState::setNetType(2);
        NetworkState::setWifiName(QString());
        m_simulator = std::make_unique<Simulator>(m_root->path());
        QVERIFY(m_simulator->start());
        QVERIFY(m_simulator->startLinks());
        SimCommandBridge::install();
    }
    void cleanup()
    {
        Net3GConfigThread::resetInstanceForTest();
        WiFiConfig::resetInstanceForTest();
        SystemCommand::setHostResponder(nullptr);
        SystemProcess::setHostPlayer(nullptr);
        m_simulator.reset();
        m_root.reset();
        NetworkState::setWifiName(QString());
    }

    void wifiByHand()
    {
        QCOMPARE(run("wifi add Lab secret-key-1"), QStringLiteral("ok Lab wpa2"));
        QCOMPARE(run("wifi add Guest"), QStringLiteral("ok Guest open"));
        QCOMPARE(run("wifi list"), QStringLiteral("ok Lab Guest, joined none"));

        WiFiConfig* wifi = WiFiConfig::Instance();
        on(wifi, [wifi] { wifi->Init(); });
        ThreadSpy results(wifi,
                          qOverload<QVector<WifiMessage>>(&WiFiConfig::Signals_WiFi_scanResults));
        wifi->requestScan();
        WAIT_VERIFY(!results.isEmpty());
        const QVector<WifiMessage> listed = results.first().first().value<QVector<WifiMessage>>();
        QCOMPARE(listed.size(), 2);
        const WifiMessage lab = listed.at(0).ssid == "Lab" ? listed.at(0) : listed.at(1);
        QCOMPARE(lab.ssid, QStringLiteral("Lab"));

        // The join with the password and its DHCP client; the simulator
        // answered the program's "ifconfig eth0 down" itself.
        ThreadSpy dhcp(wifi, &WiFiConfig::Signals_WiFiDHCP);
        ThreadSpy lost(wifi, &WiFiConfig::Signals_WiFiDisConnected);
        QVERIFY(NetworkInterfaces::find("eth0").up);
        wifi->requestJoin(lab, "secret-key-1");
        WAIT_VERIFY(!dhcp.isEmpty());
        QCOMPARE(journal("udhcpc"), QStringList{"udhcpc -i wlan0"});
        QCOMPARE(journal("ifconfig"), QStringList{"ifconfig eth0 down"});
        QVERIFY(!NetworkInterfaces::find("eth0").up);
        QCOMPARE(run("wifi list"), QStringLiteral("ok Lab Guest, joined Lab"));

        QCOMPARE(run("wifi lose Lab"), QStringLiteral("ok"));
        WAIT_VERIFY(!lost.isEmpty());
        QVERIFY(NetworkState::wifiName().isEmpty());
        QCOMPARE(run("wifi list"), QStringLiteral("ok Guest, joined none"));
        // The manager's thread ends before the spies on its signals.
        WiFiConfig::resetInstanceForTest();
    }

    // With no request and no lease asked for, the Wi-Fi daemon sleeps
    // rather than looking every few milliseconds.
    void wifiDaemonRestsWhileNothingIsDue()
    {
        QTRY_VERIFY(threadUse(QStringLiteral("SimWifi")).sleeps >= 0);
        const QuietWindow quiet = quietWindow(QStringLiteral("SimWifi"));
        QVERIFY2(quiet.restsFor(50), quiet.wakeUpText());
    }

    void modemByHand()
    {
        QCOMPARE(run("modem plug mf210"), QStringLiteral("ok mf210"));
        QCOMPARE(run("modem dial success"), QStringLiteral("ok"));
        Net3GConfigThread* manager = Net3GConfigThread::Instance();
        on(manager, [manager] { manager->Init(); });
        ThreadSpy failed(manager, &Net3GConfigThread::Signals_3gNotConnected);
        QTimer::singleShot(0, manager, SLOT(MannualConnect3G()));
        WAIT_COMPARE(manager->m_dialResult.load(), 6);
        QVERIFY(NetworkInterfaces::find("ppp0").up);
        QCOMPARE(journal("/mnt/disk/pppd"), QStringList{"/mnt/disk/pppd call wcdma-ttyusb2"});

        // pppd was played in the simulator: its dial transcript, and later its
        // hang-up and its end, reach the program's manager.
        QCOMPARE(run("modem hangup"), QStringLiteral("ok"));
        WAIT_VERIFY(!failed.isEmpty());
        QCOMPARE(manager->m_dialResult.load(), 5);
        QVERIFY(!NetworkInterfaces::find("ppp0").up);
        Net3GConfigThread::resetInstanceForTest();
    }

    void refusedVerbs_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("wifi without a verb") << "wifi";
        QTest::newRow("add without a name") << "wifi add";
        QTest::newRow("lease of no number") << "wifi lease soon";
        QTest::newRow("unknown modem") << "modem plug mf999";
        QTest::newRow("unknown dial outcome") << "modem dial maybe";
    }
    void refusedVerbs()
    {
        QFETCH(QString, request);
        const SimctlAnswer answer = simctl(m_root->path(), request.split(' '));
        QCOMPARE(answer.exitCode, 1);
        QVERIFY2(answer.text.startsWith("error: "), qPrintable(answer.text));
        QCOMPARE(run("wifi list"), QStringLiteral("ok none, joined none"));
    }

private:
    QString run(const QString& request) const
    {
        const SimctlAnswer answer = simctl(m_root->path(), request.split(' '));
        return answer.exitCode == 0 ? answer.text : "exit " + QString::number(answer.exitCode);
    }

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Simulator> m_simulator;
};

QTEST_MAIN(TestNetworkLinks)
#include "tst_networklinks.moc"
