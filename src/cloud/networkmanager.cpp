#include "networkmanager.h"

#include "cloud/net3gconfigthread.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "cloud/wificonfig.h"
#include "common/ownthread.h"
#include "config/interfacelanguage.h"
#include "config/wifipasswd.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"

#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

constexpr int kFirstJoinMs = 100;
constexpr int kCellularType = 1;
constexpr int kWifiType = 0;

// The chain Wi-Fi unavailable -> dial -> time-out or giving way -> Wi-Fi
// again can come round without a pause where each step fails at once: each
// of its hand-overs comes at least a second of the instrument's time after
// the one before it. The time of the next one is kept per hand-over (each
// runs on one manager's thread).
class HandOverFloor
{
public:
    // The wait before this hand-over: its own, or more to keep the floor.
    int wait(int ownMs)
    {
        using namespace std::chrono;
        const qint64 now =
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        const qint64 due = std::max(now + ownMs, m_next.load());
        m_next = due + Clock::scaled(NetworkManager::kHandOverFloorMs);
        return static_cast<int>(due - now);
    }

private:
    std::atomic<qint64> m_next{0};
};

HandOverFloor s_dialFloor;
HandOverFloor s_rejoinFloor;

void fallBackToCellular()
{
    if (!NetworkManager::cellularTakesOver(NetworkState::netType(), InterfaceLanguage::current(),
                                           NetworkManager::modemRecognised()))
        return;
    QTimer::singleShot(s_dialFloor.wait(NetworkManager::kQueueMs), Net3GConfigThread::Instance(),
                       SLOT(MannualConnect3G()));
}

void hangUpCellular()
{
    if (NetworkState::netType() == kCellularType)
        QTimer::singleShot(NetworkManager::kQueueMs, Net3GConfigThread::Instance(),
                           SLOT(DisconnectTo3G()));
}

void rejoinWifi()
{
    QTimer::singleShot(s_rejoinFloor.wait(Clock::scaled(NetworkManager::kWifiRejoinMs)),
                       WiFiConfig::Instance(), SLOT(AutoConnectToWiFi()));
}

// The reactions run on the reporting manager's thread, as the report is made.
void tie(WiFiConfig* wifi)
{
    QObject::connect(wifi, &WiFiConfig::Signals_WiFiUnavailable, wifi, fallBackToCellular);
    QObject::connect(wifi, &WiFiConfig::Signals_WiFiAssociated, wifi, hangUpCellular);
}

void tie(Net3GConfigThread* cellular)
{
    QObject::connect(cellular, &Net3GConfigThread::Signals_3gYieldsToWifi, cellular, rejoinWifi);
    QObject::connect(cellular, &Net3GConfigThread::Signals_3gTimeout, cellular, [] {
        if (getWifiCount() >= 1)
            rejoinWifi();
    });
}

} // namespace

WiFiConfig* WiFiConfig::Instance()
{
    return OwnThread<WiFiConfig>::get([] {
        auto* wifi = new WiFiConfig();
        tie(wifi);
        return wifi;
    });
}

Net3GConfigThread* Net3GConfigThread::Instance()
{
    return OwnThread<Net3GConfigThread>::get([] {
        auto* cellular = new Net3GConfigThread();
        tie(cellular);
        return cellular;
    });
}

WiFiConfig* NetworkManager::wifi()
{
    return WiFiConfig::Instance();
}

Net3GConfigThread* NetworkManager::cellular()
{
    return Net3GConfigThread::Instance();
}

void NetworkManager::showCloudOverWifi(QObject* screen, std::function<void()> up,
                                       std::function<void()> lost)
{
    QObject::connect(cloud(), &QMqttInstance::Signals_MQTT_Connected, screen, std::move(up));
    QObject::connect(cloud(), &QMqttInstance::Signals_MQTT_wifiDisconnected, screen,
                     std::move(lost));
}

void NetworkManager::showCloudOverCellular(QObject* screen, std::function<void()> lost)
{
    QObject::connect(cloud(), &QMqttInstance::Signals_MQTT_3gDisconnected, screen, std::move(lost));
}

QMqttInstance* NetworkManager::cloud()
{
    return QMqttInstance::Instance();
}

// Each manager's thread runs from the moment it is made, and what reaches
// it from the other (a Wi-Fi manager giving up dials) is queued there
// while start-up still holds the GUI thread: the set-up goes onto the
// manager's own thread first, so that nothing finds it not set up. A
// timer of the GUI thread would wait for start-up to end.
void NetworkManager::start()
{
    QMetaObject::invokeMethod(wifi(), "Init", Qt::QueuedConnection);
    QMetaObject::invokeMethod(cellular(), "Init", Qt::QueuedConnection);
    if (InterfaceLanguage::current() == InterfaceLanguage::CH && modemRecognised())
        QTimer::singleShot(kFirstJoinMs, cellular(), SLOT(ConnectTo3G()));
    else if (getWifiCount() > 0)
        QTimer::singleShot(kFirstJoinMs, wifi(), SLOT(AutoConnectToWiFi()));
}

void NetworkManager::stop()
{
    // Queued, not timed: the program's end stops these threads behind what
    // is queued to them, and a timer would not have fired by then.
    if (InterfaceLanguage::current() == InterfaceLanguage::CH)
        QMetaObject::invokeMethod(cellular(), "DisconnectTo3G", Qt::QueuedConnection);
    QMetaObject::invokeMethod(wifi(), "TerminateProcess", Qt::QueuedConnection);
}

void NetworkManager::scanWifi()
{
    wifi()->requestScan();
}

void NetworkManager::joinWifi(const WifiMessage& target, const QString& key)
{
    wifi()->requestJoin(target, key);
}

void NetworkManager::forgetWifi(const QString& ssid)
{
    RemoveWifi(ssid);
    if (ssid != NetworkState::wifiName())
        return;
    wifi()->removeNetwork(QStringLiteral("all"));
    SystemCommand::execute(QStringLiteral("route"),
                           {QStringLiteral("del"), QStringLiteral("default")});
    if (NetworkState::netType() == kWifiType)
        QTimer::singleShot(kQueueMs, cloud(), SLOT(Slots_MQTT_Disconnect()));
}

void NetworkManager::dialCellular()
{
    QTimer::singleShot(kQueueMs, cellular(), SLOT(operatorDial()));
}

bool NetworkManager::cellularLineUp()
{
    const Net3GConfigThread* manager = Net3GConfigThread::peek();
    return manager && manager->isLineUp();
}

bool NetworkManager::modemRecognised()
{
    return !Net3GConfigThread::recognisedPeer().isEmpty();
}

bool NetworkManager::cloudUpOverWifi()
{
    return NetworkState::netType() == kWifiType && cloud()->isLinkUp();
}

bool NetworkManager::cloudUpOverCellular()
{
    return NetworkState::netType() == kCellularType && cloud()->isLinkUp();
}

int NetworkManager::cellularSignal()
{
    return cellular()->m_signal.load();
}

int NetworkManager::cellularDialResult()
{
    return cellular()->m_dialResult.load();
}

bool NetworkManager::cellularTakesOver(int netType, int language, bool modemRecognised)
{
    return netType != kCellularType && language == InterfaceLanguage::CH && modemRecognised;
}
