/*
 * Orders, pages and screens scanned networks through plain functions that keep no state.
 */
#include "wifilist.h"

namespace WifiList {

QVector<WifiMessage> ordered(const QVector<WifiMessage>& received, const QString& connected)
{
    if (connected.isEmpty())
        return received;
    QVector<WifiMessage> first;
    QVector<WifiMessage> rest;
    // Only the first match leads; a later entry of the same name stays among the rest.
    for (const WifiMessage& network : received)
        (network.ssid == connected && first.isEmpty() ? first : rest).append(network);
    return first + rest;
}

int pageCount(int count)
{
    // Rounds up: 4 entries give (4 + 2) / 3 = 2 pages.
    return qMax(1, (count + kPerPage - 1) / kPerPage);
}

bool isEncrypted(const WifiMessage& network)
{
    return !network.flags.startsWith(QLatin1String("[ESS]"));
}

bool keyAcceptable(const QString& key)
{
    return key.size() >= kMinKey && key.size() <= kMaxKey && !WifiScan::hasControlCharacter(key);
}

} // namespace WifiList
