/*
 * Turns the text of scan replies into WifiMessage values. parseBss splits a reply into lines and
 * passes the level and the name through signalOfLevel and decodeSsid; the flags are stored raw,
 * for securityKind to classify later. No state is kept between calls.
 */
#include "wifiscan.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace WifiScan {

int securityKind(const QString& flags)
{
    // The order decides when several kinds are announced: EAP comes before PSK, and WPA2 before
    // WPA within each, so "[WPA-PSK-CCMP][WPA2-PSK-CCMP]" gives Wpa2Psk.
    if (flags.contains(QLatin1String("[WPA2-EAP")))
        return Wpa2Eap;
    if (flags.contains(QLatin1String("[WPA-EAP")))
        return WpaEap;
    if (flags.contains(QLatin1String("[WPA2-PSK")))
        return Wpa2Psk;
    if (flags.contains(QLatin1String("[WPA-PSK")))
        return WpaPsk;
    if (!flags.contains(QLatin1String("-CCMP")) && !flags.contains(QLatin1String("-TKIP")) &&
        flags.contains(QLatin1String("WEP")))
        return Wep;
    return Open;
}

int signalOfLevel(const QString& level)
{
    bool ok = false;
    const int value = level.toInt(&ok);
    // A level of 50 gives 90, 60 gives 108 and is cut to 100, and unreadable text gives 0.
    const int signal = ok ? static_cast<int>(value * 1.8) : 0;
    return qBound(0, signal, 100);
}

QString decodeSsid(const QString& reported)
{
    const QString escape = QStringLiteral("\\x");
    if (!reported.contains(escape))
        return reported;
    const QStringList pieces = reported.split(escape);
    const int escapes = pieces.size() - 1;
    if (escapes % 3 != 0)
        return reported;
    QString name = pieces.first();
    // Each round takes three pieces: "A\xe2\x82\xacB" splits into "A", "e2", "82" and "acB", whose
    // first two digits each make the euro sign's bytes, and the "B" left in the third piece
    // follows it.
    for (int i = 1; i + 2 < pieces.size(); i += 3) {
        QByteArray bytes;
        for (int k = 0; k < 3; ++k)
            bytes += static_cast<char>(pieces.at(i + k).left(2).toInt(nullptr, 16));
        name += QString::fromUtf8(bytes) + pieces.at(i + 2).mid(2);
    }
    return name;
}

WifiMessage parseBss(const QByteArray& reply)
{
    WifiMessage message;
    const QStringList lines = QString::fromUtf8(reply).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Only the first '=' separates, so a name that holds one stays whole.
        const int at = line.indexOf(QLatin1Char('='));
        if (at < 0)
            continue;
        const QString value = line.mid(at + 1);
        if (line.startsWith(QLatin1String("freq=")))
            message.freq = value;
        else if (line.startsWith(QLatin1String("level=")))
            message.signal = QString::number(signalOfLevel(value));
        else if (line.startsWith(QLatin1String("flags=")))
            message.flags = value;
        else if (line.startsWith(QLatin1String("ssid=")))
            message.ssid = decodeSsid(value);
    }
    return message;
}

bool hasControlCharacter(const QString& key)
{
    for (const QChar c : key) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

void addUnlisted(QVector<WifiMessage>& list, const WifiMessage& network)
{
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const WifiMessage& m) { return m.ssid == network.ssid; });
    if (!known)
        list.append(network);
}

} // namespace WifiScan
