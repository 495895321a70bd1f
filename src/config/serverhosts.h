#pragma once

#include <QString>

// The hosts of the cloud's calibration service and MQTT broker, and of its
// download server. Start-up sets them from the configuration; the cloud
// connection, the update checks and the downloads read them on their own
// threads, so each is kept under a lock.
class ServerHosts
{
public:
    ServerHosts() = delete;

    // The host in force until start-up reads the configured one.
    static const QString kDefaultServerHost;

    static QString mqttServer();
    static void setMqttServer(const QString& host);
    static QString downloadServer();
    static void setDownloadServer(const QString& host);

    // Both hosts back to kDefaultServerHost.
    static void resetInstanceForTest();
};
