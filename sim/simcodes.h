#pragma once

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
// The message of a plain code: bytes, zero padding to whole words, length
// word; encrypted under the first 16 bytes of the key and Base64-encoded.
QByteArray encrypt(const QByteArray& plain, const QString& key);

} // namespace SimCodes
