#pragma once

#include "brokerfixture.h"

#include "cloud/net3gconfigthread.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "cloud/wificonfig.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "links/socketthread.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "sim/simlinks.h"
#include "testroot.h"
#include "waituntil.h"

#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// One root with the simulated links (interfaces, wpa_supplicant's control
// socket, a modem slot) and the network state of a fresh start; the
// managers are made by the test and ended, with their threads, by reset().
class NetFixture
{
public:
    void setUp(bool supplicant = true)
    {
        root = std::make_unique<TestRoot>();
        // The dial and Wi-Fi join time-outs (40 s and 60 s) cover settings
        // writes, processes started and exchanges with the simulated modem,
        // supplicant and cloud: at the suite's scale a busy host overruns
        // them. Here they outlast every test; a test about one of them sets
        // it or fires it itself. They are set after the root, whose reset
        // puts them back.
        Net3GConfigThread::setDialTimeoutForTest(TestWait::beyondBoundMs());
        WiFiConfig::setJoinTimeoutForTest(TestWait::beyondBoundMs());
        NetworkState::setNetState(5);
        NetworkState::setNetType(2);
        NetworkState::setWifiName(QString());
        InterfaceLanguage::set(1);
        Diagnostics::setOutputMsgType(2);
        links = std::make_unique<SimLinks>(root->path());
        QVERIFY(links->start(supplicant));
    }
    void reset()
    {
        // Each manager reaches the other from its own thread (Wi-Fi giving
        // up dials, a dial that ends rejoins Wi-Fi): both stop hearing
        // themselves there, behind what they run now, before either goes.
        if (WiFiConfig* wifi = WiFiConfig::peek())
            on(wifi, [wifi] { QObject::disconnect(wifi, nullptr, wifi, nullptr); });
        if (Net3GConfigThread* cellular = Net3GConfigThread::peek())
            on(cellular, [cellular] { QObject::disconnect(cellular, nullptr, cellular, nullptr); });
        // The service connection reaches both through the hand-over points a
        // test gave it (a connection that comes up reads the cellular
        // position): it lets go of them on its own thread too.
        if (QMqttInstance* mqtt = OwnThread<QMqttInstance>::peek())
            on(mqtt, [] { QMqttInstance::setNetworkHandOver({}); });
        Net3GConfigThread::resetInstanceForTest();
        WiFiConfig::resetInstanceForTest();
        QMqttInstance::resetInstanceForTest();
        SocketThread::resetInstanceForTest();
        links.reset();
        root.reset();
        NetworkState::setNetState(5);
        NetworkState::setNetType(2);
        NetworkState::setWifiName(QString());
        ServerHosts::setDownloadServer(QString());
        InterfaceLanguage::set(1);
    }

    // The service connection set up (not connected) against the broker.
    bool initCloudConnection(Broker& broker)
    {
        if (!aimCloudConnection(broker))
            return false;
        QMqttInstance* mqtt = QMqttInstance::Instance();
        on(mqtt, [mqtt] { mqtt->Init(); });
        return true;
    }
    // The broker running and the service connection's settings aimed at it;
    // nothing is set up yet.
    bool aimCloudConnection(Broker& broker)
    {
        Broker::becomeServiceAccount(root->app("Setting.ini"));
        DeviceSettingIni::Instance()->setDeviceID("AB12345678");
        if (!broker.start())
            return false;
        ServerHosts::setDownloadServer("127.0.0.1");
        QMqttInstance::setBrokerPortForTest(broker.port());
        // No cloud talks here: the heartbeat and the watchdog wait beyond the test.
        QMqttInstance::setKeepAliveForTest(TestWait::beyondBoundMs(), TestWait::beyondBoundMs());
        return true;
    }

    SimWifi* wifi() const { return links->wifi(); }
    SimModem* modem() const { return links->modem(); }

    // The supplicant's requests that begin with `prefix`.
    QStringList requests(const QString& prefix = QString()) const
    {
        QStringList out;
        for (const QString& request : wifi()->requests()) {
            if (request.startsWith(prefix))
                out << request;
        }
        return out;
    }
    // The journal's lines that begin with `prefix`.
    static QStringList journal(const QString& prefix)
    {
        QStringList out;
        for (const QString& line : SystemCommand::journal()) {
            if (line.startsWith(prefix))
                out << line;
        }
        return out;
    }

    template <typename F> static void on(QObject* object, F f)
    {
        QMetaObject::invokeMethod(object, f, Qt::BlockingQueuedConnection);
    }

    // The one time-out that `owner` runs now (of its single-shot child
    // timers, read on its thread); null when none or more than one runs.
    static QTimer* runningTimeout(QObject* owner)
    {
        QList<QTimer*> running;
        on(owner, [owner, &running] {
            for (QTimer* timer : owner->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
                if (timer->isSingleShot() && timer->isActive())
                    running << timer;
            }
        });
        return running.size() == 1 ? running.first() : nullptr;
    }
    // Lets a running time-out fall due now, on its own thread, as it
    // would: stopped, then its signal.
    static void fire(QTimer* timer)
    {
        QMetaObject::invokeMethod(
            timer,
            [timer] {
                timer->stop();
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            },
            Qt::QueuedConnection);
    }

    std::unique_ptr<TestRoot> root;
    std::unique_ptr<SimLinks> links;
};

inline SimWifi::AccessPoint accessPoint(const QString& ssid, const QString& key,
                                        const QString& flags, int level = 60)
{
    SimWifi::AccessPoint ap;
    ap.ssid = ssid;
    ap.key = key;
    ap.flags = flags;
    ap.level = level;
    return ap;
}

inline const QString kWpa2 = QStringLiteral("[WPA2-PSK-CCMP][ESS]");
inline const QString kOpen = QStringLiteral("[ESS]");
inline const QString kWep = QStringLiteral("[WEP][ESS]");
