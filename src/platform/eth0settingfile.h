#pragma once

#include <QString>
#include <QStringList>

// The wired interface's stored addresses, "/etc/eth0-setting": the first
// line "IP=" and the address, the second "MAC=" and the hardware address,
// any further lines (mask, gateway) kept as they are. The one reader and
// writer of that file; callers check an address before it reaches ifconfig.
class Eth0SettingFile
{
public:
    static constexpr char kPath[] = "/etc/eth0-setting";

    // The one decision between DHCP and the stored static address of the
    // wired port: asks DHCP (udhcpc) for eth0's address, waiting at most
    // `waitMs` (scaled). True when the request ended in time, whatever the
    // server said: eth0 carries what DHCP gave it. False when udhcpc did not
    // start, crashed or ran out of time: the static address applies.
    static bool useDhcp(int waitMs);

    // False, with a log line, when the file cannot be read.
    bool load();
    // Replaces the whole file at once; false when it could not be written.
    bool save() const;

    // A value is its line after the key's length, whatever the line's first
    // characters: files in the field were read that way.
    QString address() const;
    QString mac() const;
    void setAddress(const QString& address);
    void setMac(const QString& mac);

private:
    QString value(int line, const QString& key) const;
    void setValue(int line, const QString& key, const QString& value);

    QStringList m_lines;
};
