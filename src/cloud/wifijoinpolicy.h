#pragma once

#include "cloud/wifiscan.h"
#include "config/wifipasswd.h"

#include <QPair>
#include <QString>
#include <QVector>

// Which saved networks an unattended join tries, and when it has nothing
// left to do. Pure: the Wi-Fi manager runs the joins.
namespace WifiJoinPolicy {

// A scan result's index and the saved key it is joined with.
using Candidate = QPair<int, QString>;

// The saved networks in reach, in the saved order (not by signal): every
// scan result named as a saved network, with that network's key. A saved
// network without a name is passed over, and so is one whose key holds a
// control character, which could add lines to the supplicant's
// configuration (logged).
QVector<Candidate> candidates(const QVector<WifiMessage>& results,
                              const QVector<WiFiConnectedInfo>& saved);
// True when the network joined now (`joined`, empty when none) is one of
// the candidates: the unattended join is then done.
bool joinedIsCandidate(const QVector<Candidate>& candidates, const QVector<WifiMessage>& results,
                       const QString& joined);

} // namespace WifiJoinPolicy
