#pragma once

#include <QString>
#include <QVector>

// The Wi-Fi networks the instrument has joined, with their passwords, in
// "wifipasswd.ini" of the installation folder: "Global/wifiCount" and one
// group "Wifi-N" (ssid, passwd) per network. Every call opens the file on its
// own; every write is flushed to disk and leaves the file readable by its
// owner only, since it holds the passwords.

inline constexpr char kWifiPasswdFile[] = "wifipasswd.ini";

struct WiFiConnectedInfo
{
    QString ssid;
    QString passwd;
};

int getWifiCount();
// 1 plus the highest saved group number, 1 when none is saved.
int getWifiNumber();
// The first "Wifi-" group holding the network; empty when none does or the
// count is 0.
QString getWifiGroup(const QString& ssid);
QString getWifiPasswd(const QString& ssid);
bool isWifiPasswdExist(const QString& ssid);
void saveWifiPasswd(const QString& ssid, const QString& passwd);
void RemoveWifi(QString ssid);
// Appends every saved network in group order; the vector is not cleared.
void getAllConnectedWiFiInfo(QVector<WiFiConnectedInfo>& list);

// The writers; each returns false (logged) when the file could not be written.
bool saveString(const QString& file, const QString& group, const QString& key,
                const QString& value);
bool saveInt(const QString& file, const QString& group, const QString& key, int value);
bool RemoveString(const QString& file, const QString& group);
bool saveWifiCount(int count);
