#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The framing of scanned code texts, shared by the handheld scanner, the
// scan engine, the QR camera and the Bluetooth scanner link, and the hand-over
// of each kind to the disc- and card-code decoder.
namespace ScannedCode {

inline constexpr char CODEBAR_HEAD[] = "HEAD"; // old-format disc code
inline constexpr char CODEBAR_END[] = "END";
inline constexpr char CODEBAR_START[] = "START"; // new-format disc code
inline constexpr char CODEBAR_LAST[] = "LAST";
inline constexpr char IMMCODEBAR_HEAD[] = "TOP1"; // immunoassay card code
inline constexpr char IMMCODEBAR_END[] = "END1";

// A framed kind is present when both markers occur and the first start
// marker stands before the last end marker; the body is what follows the
// first start marker up to the first end marker after it.
bool cut(const QByteArray& text, const char* startMarker, const char* endMarker, QByteArray* body);
// The same, but the body runs up to the last end marker (the Bluetooth
// scanner's reading: a body may itself hold the end marker's letters).
bool cutToLast(const QByteArray& text, const char* startMarker, const char* endMarker,
               QByteArray* body);
bool hasOldDiscCode(const QByteArray& text, QByteArray* body);
bool hasNewDiscCode(const QByteArray& text, QByteArray* body);
bool hasCardCode(const QByteArray& text, QByteArray* body);
// Whether any start marker occurs.
bool hasStartMarker(const QByteArray& text);
// Takes the readings a line end closes off the front of `buffer`, each with
// its line end, and leaves the unfinished rest in it. A reader's buffer may
// hold a damaged reading and a good one; judged as one text the damaged one
// would be cut out and the good one thrown away with it.
QList<QByteArray> takeReadings(QByteArray* buffer);

// Each decodes a cut body and hands it to the process-wide record
// (DravikCode::setCurrentDisc / setCurrentCard); true when it now holds it.
bool acceptOldDiscCode(QByteArray body);
// Decrypts the Base64 body with the code key first.
bool acceptNewDiscCode(const QByteArray& body);
bool acceptCardCode(QByteArray body);

// The text from its first ASCII digit on (the whole text without one): an
// ID reader may send a marker or control bytes ahead of the digits.
QByteArray fromFirstDigit(const QByteArray& text);
// A patient ID: at least one character, ASCII digits only.
bool isPatientId(const QString& text);

} // namespace ScannedCode
