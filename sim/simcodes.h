#pragma once

#include "disc/immcodeinfo.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// Code texts as the code readers deliver them: the framed disc and card
// codes and patient IDs. New-format disc codes are encrypted here as their
// producer does it: XXTEA under the code key, then Base64.
namespace SimCodes {

QString defaultKey();
QByteArray oldDiscCode(const QByteArray& body);
QByteArray newDiscCode(const QByteArray& plain, const QString& key = defaultKey());
QByteArray cardCode(const QByteArray& body);

// One test's correction as a disc code carries it. K and B go as a signed
// mantissa of at most 2047 times ten to the given exponent (-3..3).
struct DiscCorrection
{
    int method = 0;
    int hole = 0;
    int controlHole = 0;
    int wl1 = 0;
    int wl2 = 0;
    double k = 0.0;
    double b = 0.0;
    int kExponent = 0;
    int bExponent = 0;
};

// The fields of a new-format disc code.
struct NewDisc
{
    int panel = 0;     // 0..4095
    int lotSuffix = 1; // 0..63
    int serial = 0;    // 0..262143
    QDate date;        // 2001..2063
    int version = 0;   // 0..4095
    int variant = 0;   // 0..7
    int panelType = 0; // 0 or 1
    QList<DiscCorrection> corrections;
};

// The plain text of a new-format disc code (before encryption); empty when
// a field does not fit its place in the code.
QByteArray newDiscPlain(const NewDisc& disc);
// The text of an immune card (without its markers) as the card's printer
// encodes it. Numbers take the form of the code, so a value the code cannot
// hold exactly comes back rounded to 11 significant bits at the nearest
// power of ten; -1 (no value) is written as 0.
QByteArray immuneCard(const ImmCodeInfo& card);
// The message of a plain code: bytes, zero padding to whole words, length
// word; encrypted under the first 16 bytes of the key and Base64-encoded.
QByteArray encrypt(const QByteArray& plain, const QString& key);

} // namespace SimCodes
