/*
 * Wraps payloads for the hub and unwraps what arrives. On a stream, StreamCutter first cuts the
 * bytes at kFrameEnd, then open() decodes one piece and compares digests. build() makes the same
 * wrapping but adds no frame end. Only the cutter keeps state between calls.
 */
#include "lanenvelope.h"

#include "common/json.h"

#include <QCryptographicHash>
#include <QDebug>

namespace LanEnvelope {

// Base64 text has no backslash, so this mark cannot occur inside an envelope.
const QByteArray kFrameEnd = QByteArrayLiteral("\\n\\n\\n");

QByteArray digest(const QVariantMap& payload)
{
    return QCryptographicHash::hash(Json::serialize(payload), QCryptographicHash::Md5).toHex();
}

QList<QByteArray> StreamCutter::take(const QByteArray& bytes)
{
    m_buffer += bytes;
    QList<QByteArray> envelopes;
    for (qsizetype end = m_buffer.indexOf(kFrameEnd); end >= 0; end = m_buffer.indexOf(kFrameEnd)) {
        if (!m_dropping)
            envelopes << m_buffer.left(end);
        // The piece that ended here was the rest of an oversized message; the next one is kept
        // again.
        m_dropping = false;
        m_buffer.remove(0, end + kFrameEnd.size());
    }
    // Checked after the cutting, so only an unfinished message counts: 1048577 bytes left over
    // shrink to the last 5.
    if (m_buffer.size() > kMaxMessage) {
        if (!m_dropping)
            qWarning() << "hub sent more than" << kMaxMessage
                       << "bytes without a frame end, dropped up to the next one";
        m_dropping = true;
        // A frame end may be split across two reads.
        m_buffer.remove(0, m_buffer.size() - (kFrameEnd.size() - 1));
    }
    return envelopes;
}

void StreamCutter::clear()
{
    m_buffer.clear();
    m_dropping = false;
}

QByteArray build(const QVariantMap& payload)
{
    const QVariantMap outer{{"data", payload}, {"verify", QString::fromLatin1(digest(payload))}};
    return Json::serialize(outer).toBase64();
}

bool open(const QByteArray& envelope, QVariantMap* payload, bool logDigestMismatch)
{
    bool ok = false;
    Json::ParseError error;
    const QVariant message = Json::parse(QByteArray::fromBase64(envelope), &ok, &error);
    if (!ok || !message.isValid()) {
        qCritical() << QString("Parsing json Error: %1")
                           .arg(ok ? QStringLiteral("empty document") : error.toString());
        return false;
    }
    if (message.typeId() != QMetaType::QVariantMap) {
        qCritical() << "jsonMsg not Map";
        return false;
    }
    const QVariantMap outer = message.toMap();
    if (!outer.contains("verify")) {
        qCritical() << "find verify fail";
        return false;
    }
    const QVariant data = outer.value("data");
    if (data.typeId() != QMetaType::QVariantMap) {
        qCritical() << "jsonData not Map";
        return false;
    }
    // The digest is taken over the parsed payload serialised again, not over the received bytes,
    // so spacing in the hub's JSON does not matter. The caller's payload is written only after
    // this check.
    if (digest(data.toMap()) != outer.value("verify").toString().toLatin1()) {
        if (logDigestMismatch)
            qCritical() << "strMd5Data != strVerify";
        return false;
    }
    *payload = data.toMap();
    return true;
}

} // namespace LanEnvelope
