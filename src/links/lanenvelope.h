#pragma once

#include <QByteArray>
#include <QVariantMap>

// The wrapping of every LAN hub message, on UDP and TCP alike: the Base64
// text of {"data": payload, "verify": MD5 of the payload's canonical JSON}.
// The digest covers the analyzer's own serialisation (the project's JSON
// codec), so a hub must compute it over the same canonical form.
namespace LanEnvelope {

// Ends every envelope on the hub's TCP stream: backslash and "n", three times.
extern const QByteArray kFrameEnd;

QByteArray build(const QVariantMap& payload);

// Opens a received envelope into its payload. A rejected one is logged with
// the line of the failing check and gives false; `logDigestMismatch` false
// drops a wrong digest silently.
bool open(const QByteArray& envelope, QVariantMap* payload, bool logDigestMismatch = true);

// The lowercase MD5 digest of the payload's canonical serialisation.
QByteArray digest(const QVariantMap& payload);

} // namespace LanEnvelope
