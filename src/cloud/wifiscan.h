#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVector>

// One scanned Wi-Fi network as the list shows it.
struct WifiMessage
{
    QString ssid;
    QString freq;
    QString signal; // 0 to 100, decimal
    QString flags;  // "[WPA2-PSK-CCMP][ESS]"

    bool operator==(const WifiMessage& other) const
    {
        return ssid == other.ssid && freq == other.freq && signal == other.signal &&
               flags == other.flags;
    }
};
Q_DECLARE_METATYPE(WifiMessage)

// What wpa_supplicant's scan replies say, read without a connection: the
// networks of "BSS n" replies and the security their capability words name.
namespace WifiScan {

enum SecurityKind
{
    Open = 0,
    Wep = 1,
    WpaPsk = 4,
    WpaEap = 5,
    Wpa2Psk = 6,
    Wpa2Eap = 7
};

// The security kind of a network's capability words.
int securityKind(const QString& flags);
// One "BSS n" reply as a network (name decoded, signal computed).
WifiMessage parseBss(const QByteArray& reply);
// A name as wpa_supplicant prints it, with three-byte UTF-8 escapes decoded.
QString decodeSsid(const QString& reported);
// The signal strength 0 to 100 of a "level=" text.
int signalOfLevel(const QString& level);
// A key that must never reach SET_NETWORK: one holding a control character.
bool hasControlCharacter(const QString& key);
// Adds the network unless one of the same name is listed already: the list
// keeps the first report of each name.
void addUnlisted(QVector<WifiMessage>& list, const WifiMessage& network);

} // namespace WifiScan
