#pragma once

#include "cloud/wifijoinpolicy.h"
#include "cloud/wifiscan.h"
#include "common/retrybackoff.h"
#include "common/retrypace.h"
#include "platform/wpacontrol.h"

#include <QObject>
#include <QString>
#include <QVector>

class DhcpRequest;
class QTimer;
class SystemProcess;
template <typename T> class OwnThread;

// The Wi-Fi manager: owns wlan0 through wpa_supplicant's control interface
// (the wpa_ctrl client library) in "/var/run/wpa_supplicant". It scans,
// joins the network the operator chose or, unattended, one of the saved
// networks of "wifipasswd.ini", runs the DHCP client and then hands the link
// to the service connection (bound to wlan0). It knows neither the cellular
// manager nor the LIS link: it says when no Wi-Fi network can carry the
// link, when a join has associated and when the LIS link may reconnect, and
// the network manager (NetworkManager) and the composition root decide what
// follows.
//
// It lives on a thread of its own. The requests of other threads
// (setconnect, removeNetwork, requestScan, requestJoin) are queued to that
// thread in the order they were made; securityKind() is a pure function.
class WiFiConfig : public QObject
{
    Q_OBJECT

public:
    // The one manager, made (and tied to the cellular manager) by the
    // network manager on first use.
    static WiFiConfig* Instance();
    // The manager or null when it has not been created.
    static WiFiConfig* peek();
    // Stops the manager's thread and forgets it (tests); the join time-out
    // returns to its own.
    static void resetInstanceForTest();
    // The time-out of the joins that follow (and the wait before the next
    // saved network), in real milliseconds; 0 for its own (kConnectMs
    // scaled). For a test whose join must outlast a busy host, or that
    // fires the time-out itself.
    static void setJoinTimeoutForTest(int ms);

    enum SecurityKind
    {
        Open = WifiScan::Open,
        Wep = WifiScan::Wep,
        WpaPsk = WifiScan::WpaPsk,
        WpaEap = WifiScan::WpaEap,
        Wpa2Psk = WifiScan::Wpa2Psk,
        Wpa2Eap = WifiScan::Wpa2Eap
    };

    static constexpr char kControlDir[] = "/var/run/wpa_supplicant";
    static constexpr int kConnectMs = 60000;
    static constexpr int kScanRetryMs = 10000;
    static constexpr int kIdleMs = 20000;
    static constexpr int kEventPollMs = 1000;
    static constexpr int kMaxScans = 4;
    static constexpr int kMaxPasses = 4;
    static constexpr int kMaxBss = 1000;
    static constexpr int kProcessWaitMs = 30000;
    static constexpr int kMqttConnectDelayMs = 100;
    // A scan that lists nothing is asked again after this, then twice as
    // long each time up to the scan retry period: the supplicant answers
    // an empty scan at once when nothing is in range, and asked again at
    // once it would be asked without pause.
    static constexpr int kRescanFloorMs = 1000;
    // While a saved network holds its address but the cloud does not answer,
    // the idle retry asks the service connection again at growing gaps, up
    // to one idle turn in this many.
    static constexpr int kCloudAskCeiling = 16;

    // The scan readings of WifiScan, under the manager's name.
    static int securityKind(const QString& flags) { return WifiScan::securityKind(flags); }
    static WifiMessage parseBss(const QByteArray& reply) { return WifiScan::parseBss(reply); }
    static QString decodeSsid(const QString& reported) { return WifiScan::decodeSsid(reported); }
    static int signalOfLevel(const QString& level) { return WifiScan::signalOfLevel(level); }
    static bool hasControlCharacter(const QString& key)
    {
        return WifiScan::hasControlCharacter(key);
    }

    // Direct operations; from another thread they are queued to the
    // manager's thread.
    void setconnect(WifiMessage target, QString password, bool autoConnect);
    void removeNetwork(const QString& selection);
    // The list's search: scan attempt counter 0, then Scan.
    void requestScan();
    // The list's join: setconnect(target, password, false), then ConnectToWifi.
    void requestJoin(const WifiMessage& target, const QString& password);

    virtual int paramsFromScanResults(WifiMessage message);
    virtual int setNetworkParam(int id, const char* field, const char* value, bool quote);
    virtual void setpid(QString passphrase);
    virtual int addNetwork(WifiMessage message);
    virtual int ctrlRequest(const char* cmd, char* buf, size_t* buflen);
    virtual int writeWepKey(int networkId, int keyIdx);

public slots:
    void Init();
    void AutoConnectToWiFi();
    void ConnectToWifi();
    void Scan();
    int openCtrlConnection();
    void Slots_AutoConnectToNext();
    void TerminateProcess();
    void receiveMsgs();
    void Time3out();
    void Slots_WiFiscanResults();
    void Slots_WiFiconnected();
    void Slots_WiFiDHCP();
    void Slots_WiFitimeout();
    void Slots_MQTT_Connected();
    void Time2out();

signals:
    void Signals_WiFi_scanResults();
    void Signals_WiFi_scanResults(QVector<WifiMessage> results);
    void Signals_WiFiConnected();
    void Signals_WiFiDisConnected();
    void Signals_WiFiTimeout();
    void Signals_WiFiDHCP();
    void Signals_UpdateState();
    void Signals_ReconnectLis();
    // No Wi-Fi network carries the link: scanning or the unattended join gave
    // up, a join timed out, or the idle retry found no saved network.
    void Signals_WiFiUnavailable();
    // A join waiting for its network has associated; its address is asked next.
    void Signals_WiFiAssociated();

private:
    WiFiConfig();
    ~WiFiConfig() override;
    friend class OwnThread<WiFiConfig>;

    void processMsg(const char* message);
    void closeCtrlConnections();
    void dropWifiLink();
    void routeDelDefault();
    bool onOwnThread(const std::function<void()>& call);
    void connectScanResults();
    void connectConnected(bool on);
    // The Wi-Fi address request, made with its lease listened to.
    DhcpRequest* dhcp();
    void connectMqttConnected(bool on);
    // The scan that listed nothing, asked again after the next wait.
    void rescanLater();
    // Joined to a saved network with its address: the cloud asked again
    // when its turn has come; nothing is joined or run again.
    void stayOnJoinedNetwork();
    void askCloud();
    void connectCloud();

    bool m_newNetwork = false;
    int m_security = Open;
    QString m_passphrase;
    WpaControl m_control;
    char* m_ctrlIfaceDir = nullptr;
    SystemProcess* m_supplicant = nullptr;
    QVector<WifiMessage> m_scanResults;
    QString m_joiningSsid;
    QString m_joiningPassword;
    QVector<WifiJoinPolicy::Candidate> m_candidates;
    QTimer* m_connectTimer;
    QTimer* m_scanRetryTimer;
    QTimer* m_idleTimer;
    QTimer* m_rescanTimer;
    RetryBackoff m_emptyScans{kRescanFloorMs, kScanRetryMs};
    RetryPace m_cloudAsks{kCloudAskCeiling};
    DhcpRequest* m_dhcp = nullptr;
    bool m_autoConnect = false;
    int m_scanAttempts = 0;
    int m_autoPasses = 0;
    QTimer* m_eventTimer;
    WifiMessage m_target;
    int m_candidateIndex = 0;
};
