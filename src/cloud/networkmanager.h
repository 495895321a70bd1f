#pragma once

#include "cloud/wifiscan.h"

#include <QString>

#include <functional>

class QObject;

class Net3GConfigThread;
class QMqttInstance;
class WiFiConfig;

// The network manager: the one owner of the Wi-Fi and the cellular manager.
// It makes each of them on first use and ties them together, so that
// neither knows the other: Wi-Fi without a network hands over to the
// cellular link (with a recognised modem and the Chinese interface, while
// the cellular link is not up), a Wi-Fi join that associates hangs up the
// cellular link, and a cellular dial that times out or gives way hands back
// to the saved Wi-Fi networks. The network screens ask it for what they show
// and do; any thread may call it.
class NetworkManager
{
public:
    NetworkManager() = delete;

    static constexpr int kQueueMs = 1;
    // The wait before the Wi-Fi manager takes over from the cellular link.
    static constexpr int kWifiRejoinMs = 100;
    // The least time between two dials, or two Wi-Fi rejoins, that one
    // manager asks of the other.
    static constexpr int kHandOverFloorMs = 1000;

    // The managers and the service connection whose signals the screens show.
    static WiFiConfig* wifi();
    static Net3GConfigThread* cellular();
    static QMqttInstance* cloud();
    // The service connection's changes a network screen shows, handed to
    // `screen`'s thread for as long as it lives: `up` once it is connected,
    // `lost` once it went down over Wi-Fi (or over the cellular link).
    static void showCloudOverWifi(QObject* screen, std::function<void()> up,
                                  std::function<void()> lost);
    static void showCloudOverCellular(QObject* screen, std::function<void()> lost);

    // The managers' first steps at start-up: each is initialised, then the
    // cellular link is dialled first (Chinese interface with a recognised
    // modem) or, with saved networks, Wi-Fi joins one of them.
    static void start();
    // Their last steps once the main loop has ended: the cellular link hung
    // up (Chinese interface), the supplicant stopped.
    static void stop();

    // The Wi-Fi list's search and join.
    static void scanWifi();
    static void joinWifi(const WifiMessage& target, const QString& key);
    // A saved network forgotten; when it is the one joined now, the device
    // leaves it: networks removed, default route gone, and the service
    // connection closed when it ran over Wi-Fi.
    static void forgetWifi(const QString& ssid);
    // The cellular dialog's dial.
    static void dialCellular();

    static bool modemRecognised();
    static bool cloudUpOverWifi();
    static bool cloudUpOverCellular();
    // Whether pppd holds a line, the cloud up over it or not.
    static bool cellularLineUp();
    // The cellular link's last signal value and dial outcome (diagnostics).
    static int cellularSignal();
    static int cellularDialResult();

    // Whether the cellular link takes over from Wi-Fi that has no network.
    static bool cellularTakesOver(int netType, int language, bool modemRecognised);
};
