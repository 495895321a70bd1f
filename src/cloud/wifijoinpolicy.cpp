/*
 * Matches saved networks against a scan by exact name and keeps indexes into the scan list, so
 * both functions must be given the same list.
 */
#include "wifijoinpolicy.h"

#include <QDebug>

#include <algorithm>

namespace WifiJoinPolicy {

QVector<Candidate> candidates(const QVector<WifiMessage>& results,
                              const QVector<WiFiConnectedInfo>& saved)
{
    QVector<Candidate> out;
    for (const WiFiConnectedInfo& network : saved) {
        if (network.ssid.isEmpty())
            continue;
        if (WifiScan::hasControlCharacter(network.passwd)) {
            qWarning().noquote() << "saved Wi-Fi key of" << network.ssid
                                 << "holds a control character: network skipped";
            continue;
        }
        // Two scan entries with the same name give two candidates sharing one key.
        for (int i = 0; i < results.size(); ++i) {
            if (results.at(i).ssid == network.ssid)
                out.append({i, network.passwd});
        }
    }
    return out;
}

bool joinedIsCandidate(const QVector<Candidate>& candidates, const QVector<WifiMessage>& results,
                       const QString& joined)
{
    // An empty joined name matches nothing, since candidates leaves out saved networks without a
    // name.
    return std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& candidate) {
        return results.value(candidate.first).ssid == joined;
    });
}

} // namespace WifiJoinPolicy
