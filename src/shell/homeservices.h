#pragma once

#include <QPointer>

#include <functional>

class QObject;

// The services that start-up brings up and the home screen listens to or
// drives. Start-up fills this in before it builds the home screen; a member
// left empty is a service that does not run in this start, and the home
// screen goes without it.
struct HomeServices
{
    // The LIS link: signals connectsuccuss() and netdisconnect().
    QPointer<QObject> lisLink;
    // True while the LIS link is connected.
    std::function<bool()> lisConnected;
    // True while a Bluetooth peer (such as a scanner) is attached.
    std::function<bool()> bluetoothConnected;
    // The service MQTT connection: signals Signals_MQTT_wifiDisconnected(),
    // Signals_MQTT_3gDisconnected() and Signals_findNewVersion(QString).
    QPointer<QObject> mqtt;
    // The Wi-Fi manager: signal Signals_WiFiDHCP(), slot AutoConnectToWiFi().
    QPointer<QObject> wifi;
    // The cellular manager: signal Signals_3gConnected(), slot ConnectTo3G().
    QPointer<QObject> cellular;
    // True when the cellular manager has recognised a modem.
    std::function<bool()> modemRecognised;
    // Puts the MQTT connection, the Wi-Fi and the cellular manager on
    // threads of their own and initialises them, as a normal start does;
    // factory starts leave that to the aging dialog.
    std::function<void()> startNetworkServices;
    // The HTTP control server: signals Signals_StartHttpProject(),
    // Signals_CancelHttpProject(), Signals_SetIsQC(bool), signal_showDebug().
    QPointer<QObject> httpServer;
    // Waits for the operator to cut the power once the power-off prompt is
    // up; it does not return while the power lasts.
    std::function<void()> awaitPowerCut;

    static HomeServices& instance();
    // Forgets every service and the event loop's ender (tests start from none).
    static void resetForTest();
};
