#pragma once

#include "platform/systemprocess.h"
#include "platform/wakeevent.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class SimNetwork;

// The simulated wpa_supplicant of wlan0: a Unix datagram control socket
// "wlan0" in the mapped "/var/run/wpa_supplicant", speaking the control
// protocol that the wpa_ctrl client library expects. It answers ATTACH,
// DETACH, INTERFACES, SCAN (then the event "CTRL-EVENT-SCAN-RESULTS "), BSS n,
// ADD_NETWORK, SET_NETWORK, ENABLE_NETWORK (then "CTRL-EVENT-CONNECTED " when
// the name and the key match an access point in range), REMOVE_NETWORK
// ("CTRL-EVENT-DISCONNECTED " when associated) and SAVE_CONFIG (writes the
// mapped "/etc/wpa_supplicant.conf"), and records every request.
//
// An association brings wlan0 up with carrier; the DHCP client
// ("udhcpc -i wlan0", played through playDhcp) gives it its address after
// the lease delay and ends, or never ends when no lease comes.
class SimWifi
{
public:
    struct AccessPoint
    {
        QString ssid;   // the name as a person reads it
        QString key;    // empty: an open network
        QString flags;  // "[WPA2-PSK-CCMP][ESS]"
        int level = 60; // the level the driver reports
        int freq = 2437;
        bool inRange = true;
        QString bssid;
    };

    explicit SimWifi(SimNetwork* network);
    ~SimWifi();
    SimWifi(const SimWifi&) = delete;
    SimWifi& operator=(const SimWifi&) = delete;

    bool start();
    void stop();

    void addAccessPoint(const AccessPoint& ap);
    void setInRange(const QString& ssid, bool inRange);
    // Milliseconds (scaled) from the DHCP request to the lease; negative: none ever.
    void setLeaseDelay(int ms);
    // The first BSS request of the next scan gets an empty reply.
    void setEmptyFirstBss(bool empty);
    void setAddNetworkFails(bool fails);
    // The access point drops the station: "CTRL-EVENT-DISCONNECTED ".
    void dropStation();

    // Every request received, in order.
    QStringList requests() const;
    void clearRequests();
    QString associatedSsid() const;
    // The names of the access points in range, in the order they were added.
    QStringList namesInRange() const;
    // How a name appears in "ssid=": non-ASCII bytes as \xNN.
    static QString printed(const QString& ssid);

    std::shared_ptr<SystemProcess::HostProgram>
    playDhcp(const QStringList& arguments, std::shared_ptr<SystemProcess::HostChannel> channel);

private:
    struct Network
    {
        QMap<QString, QString> fields;
    };
    struct PendingLease;

    void loop();
    // The reply; none when the request has been answered already.
    std::optional<QByteArray> handle(const QByteArray& request, const QByteArray& sender);
    QByteArray bss(int index);
    QByteArray enable(int id);
    void sendEvent(const QByteArray& event);
    void associate(const AccessPoint& ap);
    void disassociate();
    void saveConfig();
    int grantLeases();
    QList<AccessPoint> inRange() const;

    SimNetwork* m_network;
    QString m_path;
    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    // Ends the loop's sleep: a lease asked for, the lease delay changed, the stop.
    WakeEvent m_wake;
    mutable QMutex m_mutex;
    QList<AccessPoint> m_aps;
    QMap<int, Network> m_networks;
    int m_nextId = 0;
    QList<QByteArray> m_monitors;
    QStringList m_requests;
    QString m_associated;
    int m_leaseDelayMs = 0;
    bool m_emptyFirstBss = false;
    bool m_addFails = false;
    QList<std::shared_ptr<PendingLease>> m_leases;
};
