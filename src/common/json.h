#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The program's JSON codec. Unlike QJsonDocument it keeps integers and
// floating-point numbers apart (22 stays an int, 22.0 a double) and writes
// the exact bytes the stored files and peers expect:
//  - compact: no blank or line break anywhere;
//  - object members in ascending key order (UTF-16 code units, QVariantMap's order);
//  - strings as raw UTF-8; only \\ \" \b \f \n \r \t are escaped;
//  - integers as decimal digits; doubles as printf "%g" (6 significant
//    digits) with ".0" appended when the text has neither "." nor "e";
//  - booleans true/false, an invalid variant null, dates and other values
//    that convert to text as strings.
// Reading gives QVariantMap, QVariantList, QString, int / qlonglong /
// qulonglong for numbers without fraction or exponent, double otherwise,
// bool, and an invalid QVariant for null.
namespace Json {

struct ParseError
{
    QString message; // empty when the text parsed
    int offset = -1; // byte offset of the fault
    int line = 0;    // 1-based line of the fault
    int column = 0;  // 1-based column (bytes) of the fault
    QString toString() const;
};

// Parses a document whose top level is an object or an array. Empty (or
// blank) text parses without error as an invalid QVariant. On failure the
// result is invalid, *ok is false and *error tells where and why.
QVariant parse(const QByteArray& text, bool* ok = nullptr, ParseError* error = nullptr);

QByteArray serialize(const QVariant& value);

// The number form of serialize(): "%g" with 6 significant digits plus ".0"
// for whole values ("22.0", "8.2", "2.5e+06").
QByteArray formatDouble(double value);

} // namespace Json
