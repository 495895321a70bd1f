/*
 * Looks up, adds, replaces and removes network credentials in an ini file. A look-up goes from the
 * SSID to a group name through getWifiGroup() and from there to a key of that group. The writers
 * end in change(), which applies one edit to the file. Adding a network takes three separate
 * changes, the SSID, the password and last the count; since a count of 0 stops the look-up, the
 * first network of an empty file is found only after the third.
 */
#include "wifipasswd.h"

#include "config/inifile.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QFile>
#include <QSettings>

#include <functional>

namespace {

const QString kGroupMark = QStringLiteral("Wifi-");

QString filePath(const QString& file)
{
    return SystemPaths::map(file);
}

std::unique_ptr<QSettings> openWifiFile()
{
    return IniFile::open(kWifiPasswdFile);
}

QStringList wifiGroups()
{
    QStringList groups;
    for (const QString& group : openWifiFile()->childGroups()) {
        if (group.contains(kGroupMark))
            groups << group;
    }
    return groups;
}

QString valueOf(const QString& group, const QString& key)
{
    return openWifiFile()->value(group + QLatin1Char('/') + key).toString();
}

// The file holds passwords: it is created owner-only before anything is
// written into it, and kept so after every rewrite.
void restrictToOwner(const QString& path)
{
    // WriteOnly truncates, so only a missing file is opened here; an existing one would lose its
    // content.
    if (!QFile::exists(path)) {
        QFile created(path);
        created.open(QIODevice::WriteOnly);
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// One change, written and closed, then flushed to disk.
bool change(const QString& file, const std::function<void(QSettings&)>& edit)
{
    restrictToOwner(filePath(file));
    bool written = false;
    {
        // The inner scope destroys the settings object before the permissions are set again and
        // sync runs, so nothing it still writes on closing comes after them.
        const std::unique_ptr<QSettings> settings = IniFile::open(file);
        edit(*settings);
        written = IniFile::sync(*settings);
    }
    restrictToOwner(filePath(file));
    SystemCommand::execute(QStringLiteral("sync"));
    return written;
}

} // namespace

int getWifiCount()
{
    return openWifiFile()->value("Global/wifiCount", 0).toInt();
}

int getWifiNumber()
{
    // A suffix that is no number converts to 0 and does not raise the result. Gaps are not reused:
    // Wifi-1 and Wifi-4 give 5.
    int highest = 0;
    for (const QString& group : wifiGroups())
        highest = qMax(highest, group.mid(kGroupMark.size()).toInt());
    return highest + 1;
}

QString getWifiGroup(const QString& ssid)
{
    if (getWifiCount() == 0)
        return QString();
    for (const QString& group : wifiGroups()) {
        if (valueOf(group, "ssid") == ssid)
            return group;
    }
    return QString();
}

QString getWifiPasswd(const QString& ssid)
{
    const QString group = getWifiGroup(ssid);
    return group.isEmpty() ? QString() : valueOf(group, "passwd");
}

bool isWifiPasswdExist(const QString& ssid)
{
    return !getWifiPasswd(ssid).isEmpty();
}

void saveWifiPasswd(const QString& ssid, const QString& passwd)
{
    // A known network keeps its group and the count; only its password is rewritten.
    const QString found = getWifiGroup(ssid);
    if (!found.isEmpty()) {
        saveString(kWifiPasswdFile, found, "passwd", passwd);
        return;
    }
    const int count = getWifiCount();
    // The number comes from the highest group, not from the count: after Wifi-2 of three is
    // removed the count is 2, and count + 1 would hit the existing Wifi-3.
    const QString group = kGroupMark + QString::number(getWifiNumber());
    saveString(kWifiPasswdFile, group, "ssid", ssid);
    saveString(kWifiPasswdFile, group, "passwd", passwd);
    saveWifiCount(count + 1);
}

void RemoveWifi(QString ssid)
{
    // The group is resolved before the count drops, because with the last network the count
    // becomes 0 and getWifiGroup() would return nothing.
    const QString group = getWifiGroup(ssid);
    if (group.isEmpty())
        return;
    saveWifiCount(getWifiCount() - 1);
    RemoveString(kWifiPasswdFile, group);
}

void getAllConnectedWiFiInfo(QVector<WiFiConnectedInfo>& list)
{
    for (const QString& group : wifiGroups())
        list.append({valueOf(group, "ssid"), valueOf(group, "passwd")});
}

bool saveString(const QString& file, const QString& group, const QString& key, const QString& value)
{
    return change(file, [&](QSettings& s) { s.setValue(group + QLatin1Char('/') + key, value); });
}

bool saveInt(const QString& file, const QString& group, const QString& key, int value)
{
    return change(file, [&](QSettings& s) { s.setValue(group + QLatin1Char('/') + key, value); });
}

bool RemoveString(const QString& file, const QString& group)
{
    return change(file, [&](QSettings& s) { s.remove(group); });
}

bool saveWifiCount(int count)
{
    return saveInt(kWifiPasswdFile, "Global", "wifiCount", count);
}
