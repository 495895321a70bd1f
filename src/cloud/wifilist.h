#pragma once

#include "cloud/wifiscan.h"

#include <QString>
#include <QVector>

// What the Wi-Fi list decides without drawing: the order of its entries,
// its pages and which keys it accepts.
namespace WifiList {

inline constexpr int kPerPage = 3;
inline constexpr int kMinKey = 8;
inline constexpr int kMaxKey = 64;

// The received networks with the connected one (a non-empty name equal to
// `connected`) first and the others in their received order.
QVector<WifiMessage> ordered(const QVector<WifiMessage>& received, const QString& connected);
// The number of pages of `count` entries; at least one.
int pageCount(int count);
// A network is drawn with a lock unless it announces no security first.
bool isEncrypted(const WifiMessage& network);
// A key the list hands to the manager: 8 to 64 characters, no control character.
bool keyAcceptable(const QString& key);

} // namespace WifiList
