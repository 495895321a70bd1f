#pragma once

#include <QString>

// Which network carries the cloud connection and how far the connection has
// come. The Wi-Fi, cellular and MQTT threads write it while the screens read
// it, so every value is an atomic or kept under a lock.
class NetworkState
{
public:
    NetworkState() = delete;

    // 0 Wi-Fi, 1 cellular, 2 none since Wi-Fi was last, 3 none since the
    // cellular link was last.
    static int netType();
    static void setNetType(int type);

    // 0 Wi-Fi joined, 1 joining automatically, 2 joining by the operator,
    // 3 dialling, 4 cloud connected, 5 idle.
    static int netState();
    static void setNetState(int state);

    static int lisConnectState();

    // The network Wi-Fi has joined; empty while none.
    static QString wifiName();
    static void setWifiName(const QString& ssid);

    // Whether the Wi-Fi join took eth0 down (so that it does not compete for
    // the default route) and nothing has brought it up since.
    static bool wiredOffForWifi();
    static void setWiredOffForWifi(bool off);

    // Puts the start values back: no network, idle, no Wi-Fi name.
    static void resetInstanceForTest();
};
