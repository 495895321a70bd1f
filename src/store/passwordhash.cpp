/*
 * Turns passwords into storable text and checks them against it. hash() draws a salt, derives a
 * digest and joins both with the round count; verify() splits that text and repeats the derivation
 * with the stored salt and rounds. Text without the prefix takes the older Base64 path.
 */
#include "passwordhash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include <random>

namespace {

// Changing this prefix would make existing digests count as legacy text.
const QString kPrefix = QStringLiteral("pbkdf2-sha256");
// Written into each stored form, so a new value affects new hashes only.
constexpr int kRounds = 10000;
constexpr int kSaltBytes = 16;
// Not stored: with another length, existing digests would fail the size check in sameBytes().
constexpr int kDigestBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              rounds, kDigestBytes);
}

QString legacyDecode(const QString& stored)
{
    const QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    // The decoded text ends at the first zero byte, if there is one.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

namespace PasswordHash {

QString hash(const QString& password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // The operating system's random source (getrandom on Linux).
    std::random_device source;
    for (char& byte : salt)
        byte = static_cast<char>(source() & 0xFF);
    // The Base64 alphabet has no "$", so the separator cannot occur inside a part. A salt of 16
    // bytes gives 24 characters and a digest of 32 gives 44.
    return QStringList{kPrefix, QString::number(kRounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kRounds).toBase64())}
        .join('$');
}

bool isLegacy(const QString& stored)
{
    return !stored.startsWith(kPrefix + '$');
}

bool verify(const QString& password, const QString& stored)
{
    if (isLegacy(stored))
        return legacyDecode(stored) == password;
    const QStringList parts = stored.split('$');
    bool roundsOk = false;
    // value(1) gives an empty text when the part is absent, so this is valid before the size
    // check.
    const int rounds = parts.value(1).toInt(&roundsOk);
    if (parts.size() != 4 || !roundsOk || rounds <= 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray digest = QByteArray::fromBase64(parts[3].toLatin1());
    return sameBytes(derive(password, salt, rounds), digest);
}

} // namespace PasswordHash
