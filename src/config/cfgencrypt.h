#pragma once

#include <QString>

// The program's own reversible scrambler for single text lines (log and
// raw-data files). A line is scrambled as
//     Line_Lock(Aph_Lock(line, skey), getNum(skey))
// and restored as
//     Aph_Key(Line_Key(line, getNum(skey)), skey).
// Printable ASCII stays printable; other characters enter as one 8-bit code
// and do not come back unchanged.
class CfgEncrypt
{
public:
    CfgEncrypt() = default;

    // The scrambler key (seven different decimal digits), taken from the
    // settings when they are first opened; every writer and the reader use it.
    static QString skey;
    // When false the four scrambling operations return their text unchanged.
    static bool m_isEncrypt;

    // Stage 1: each character shifted by the key digit at its position,
    // followed by one wrap flag ("0"/"1") per character.
    static QString Aph_Lock(QString text, QString key);
    // Inverse of stage 1; an odd last character is ignored.
    static QString Aph_Key(QString text, QString key);
    // The order string of a key: for each key character in ascending order,
    // the 1-based position of its first occurrence.
    static QString getNum(QString key);
    // Stage 2: each full block of order-length characters is permuted by the
    // order string; the tail shorter than a block stays as it is.
    static QString Line_Lock(QString text, QString order);
    // Inverse of stage 2.
    static QString Line_Key(QString text, QString order);
    static void setEncryptState(bool state);

    // The two stages with skey, as every writer and the list reader use them.
    static QString scramble(const QString& line);
    static QString unscramble(const QString& line);
};
