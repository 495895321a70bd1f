/*
 * Cuts framed codes out of raw scanner text and passes their bodies to the decoder. A caller
 * splits its buffer with takeReadings(), finds the kind with one of the has functions, and gives
 * the body to the matching accept function, which sets the process-wide record only after decoding
 * succeeds. The patient ID helpers stand apart from this path.
 */
#include "scannedcode.h"

#include "config/xxtea.h"
#include "disc/dravikcode.h"

namespace ScannedCode {

namespace {

bool cutBody(const QByteArray& text, const char* startMarker, const char* endMarker, bool toLast,
             QByteArray* body)
{
    const qsizetype start = text.indexOf(startMarker);
    const qsizetype lastEnd = text.lastIndexOf(endMarker);
    if (start < 0 || lastEnd < 0 || start >= lastEnd)
        return false;
    // In "HEADabEND" the body runs from 4 to 6 and is "ab". "HEADEND" gives an empty body and
    // still counts as present.
    const qsizetype from = start + qstrlen(startMarker);
    const qsizetype end = toLast ? lastEnd : text.indexOf(endMarker, from);
    // Covers a search that found no end marker after the start marker (-1) and a last end marker
    // that begins inside it.
    if (end < from)
        return false;
    *body = text.mid(from, end - from);
    return true;
}

} // namespace

bool cut(const QByteArray& text, const char* startMarker, const char* endMarker, QByteArray* body)
{
    return cutBody(text, startMarker, endMarker, false, body);
}

bool cutToLast(const QByteArray& text, const char* startMarker, const char* endMarker,
               QByteArray* body)
{
    return cutBody(text, startMarker, endMarker, true, body);
}

bool hasOldDiscCode(const QByteArray& text, QByteArray* body)
{
    return cut(text, CODEBAR_HEAD, CODEBAR_END, body);
}

bool hasNewDiscCode(const QByteArray& text, QByteArray* body)
{
    return cut(text, CODEBAR_START, CODEBAR_LAST, body);
}

bool hasCardCode(const QByteArray& text, QByteArray* body)
{
    return cut(text, IMMCODEBAR_HEAD, IMMCODEBAR_END, body);
}

bool hasStartMarker(const QByteArray& text)
{
    return text.contains(CODEBAR_HEAD) || text.contains(CODEBAR_START) ||
           text.contains(IMMCODEBAR_HEAD);
}

QList<QByteArray> takeReadings(QByteArray* buffer)
{
    QList<QByteArray> readings;
    qsizetype from = 0;
    // "a\nb\nc" gives "a\n" and "b\n" and leaves "c"; without a line end nothing is removed.
    for (qsizetype end = buffer->indexOf('\n'); end >= 0; end = buffer->indexOf('\n', from)) {
        readings << buffer->mid(from, end + 1 - from);
        from = end + 1;
    }
    buffer->remove(0, from);
    return readings;
}

// Each decodes on the reader's thread into a record of its own and hands the
// whole record over.
bool acceptOldDiscCode(QByteArray body)
{
    DravikCode decoded;
    // The tests run from left to right, so a body of the wrong length never reaches the decoder.
    if (body.size() != DravikCode::kOldCodeLength || !decoded.checkCode_QR(body) ||
        !decoded.setCodes_QR(body))
        return false;
    DravikCode::setCurrentDisc(decoded);
    return true;
}

bool acceptNewDiscCode(const QByteArray& body)
{
    const QByteArray plain = XXTEA::decryptCode(QString::fromLatin1(body)).toLatin1();
    DravikCode decoded;
    if (!decoded.checkNewCode_QR(plain) || !decoded.setNewCodes_QR(plain))
        return false;
    DravikCode::setCurrentDisc(decoded);
    return true;
}

bool acceptCardCode(QByteArray body)
{
    DravikCode decoded;
    if (!decoded.setCodes_ImmQR(body))
        return false;
    DravikCode::setCurrentCard(decoded);
    return true;
}

QByteArray fromFirstDigit(const QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) >= '0' && text.at(i) <= '9')
            return text.mid(i);
    }
    return text;
}

bool isPatientId(const QString& text)
{
    if (text.isEmpty())
        return false;
    // A plain range test, because QChar::isDigit() also accepts the digits of other scripts.
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace ScannedCode
