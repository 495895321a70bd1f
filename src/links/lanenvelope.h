#pragma once

#include <QByteArray>
#include <QList>
#include <QVariantMap>

// The wrapping of every LAN hub message, on UDP and TCP alike: the Base64
// text of {"data": payload, "verify": MD5 of the payload's canonical JSON}.
// The digest covers the analyzer's own serialisation (the project's JSON
// codec), so a hub must compute it over the same canonical form.
namespace LanEnvelope {

// Ends every envelope on the hub's TCP stream: backslash and "n", three times.
extern const QByteArray kFrameEnd;

QByteArray build(const QVariantMap& payload);

// Cuts a hub's TCP stream into envelopes at kFrameEnd, whatever the reads'
// borders. No hub message comes near kMaxMessage; a hub that streams more
// than that without a frame end loses that message (one log line) up to
// its end, where the stream starts afresh, and cannot grow the buffer for
// ever.
class StreamCutter
{
public:
    static constexpr int kMaxMessage = 1 << 20;

    // The envelopes that the bytes completed, in order.
    QList<QByteArray> take(const QByteArray& bytes);
    // Bytes of an envelope still without its end.
    int pending() const { return int(m_buffer.size()); }
    // A new connection: nothing of the last one is kept.
    void clear();

private:
    QByteArray m_buffer;
    bool m_dropping = false;
};

// Opens a received envelope into its payload. A rejected one is logged with
// the line of the failing check and gives false; `logDigestMismatch` false
// drops a wrong digest silently.
bool open(const QByteArray& envelope, QVariantMap* payload, bool logDigestMismatch = true);

// The lowercase MD5 digest of the payload's canonical serialisation.
QByteArray digest(const QVariantMap& payload);

} // namespace LanEnvelope
