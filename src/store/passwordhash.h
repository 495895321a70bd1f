#pragma once

#include <QString>

// Stored forms of account passwords. New passwords are kept as salted
// PBKDF2-SHA256 digests, "pbkdf2-sha256$<rounds>$<salt>$<digest>" (Base64
// parts); databases of earlier versions hold the Base64 text of the
// password's UTF-8 bytes, which still verifies until it is replaced.
namespace PasswordHash {

// A new stored form of `password` with a fresh random salt.
QString hash(const QString& password);
// True when `password` matches the stored form (digest or old Base64).
bool verify(const QString& password, const QString& stored);
// True when the stored form is the old Base64 text and should be replaced.
bool isLegacy(const QString& stored);

} // namespace PasswordHash
