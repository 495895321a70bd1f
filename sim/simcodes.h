#pragma once

#include "run/immcodeinfo.h"

#include <QByteArray>
#include <QString>

// Code texts as the code readers deliver them: the framed disc and card
// codes and patient IDs. New-format disc codes are encrypted here as their
// producer does it: XXTEA under the code key, then Base64.
namespace SimCodes {

QString defaultKey();
QByteArray oldDiscCode(const QByteArray& body);
QByteArray newDiscCode(const QByteArray& plain, const QString& key = defaultKey());
QByteArray cardCode(const QByteArray& body);
// The text of an immune card (without its markers) as the card's printer
// encodes it. Numbers take the form of the code, so a value the code cannot
// hold exactly comes back rounded to 11 significant bits at the nearest
// power of ten; -1 (no value) is written as 0.
QByteArray immuneCard(const ImmCodeInfo& card);
// The message of a plain code: bytes, zero padding to whole words, length
// word; encrypted under the first 16 bytes of the key and Base64-encoded.
QByteArray encrypt(const QByteArray& plain, const QString& key);

} // namespace SimCodes
