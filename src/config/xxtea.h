#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Decryption of the scanned disc codes: Base64 text of a message encrypted
// with XXTEA (Corrected Block TEA) under a 128-bit key. The message is the
// code's bytes, zero padding to whole 32-bit words and a little-endian
// length word. The program only decrypts.
class XXTEA : public QObject
{
    Q_OBJECT

public:
    // The result of every input that does not decrypt to a valid message.
    static const QString kFailed;
    // Decoded data and keys must fit work areas of this size with their
    // terminating zero byte.
    static constexpr unsigned int kWorkAreaSize = 1024;

    // Base64 text to plain text, or "false_false".
    static QString xxtea_decrypt(QString text, QString key);
    // xxtea_decrypt with the configured disc-code key.
    static QString decryptCode(const QString& text);
    // RFC 4648 Base64; the first character outside the alphabet ends the
    // input, a single leftover character gives no byte.
    static std::string base64_decode(const std::string& text);
    // Decrypts data under a key (up to 16 bytes count, shorter ones are
    // zero-padded); false when the length word is invalid.
    static bool xxtea_decrypt(const std::vector<unsigned char>& data,
                              const std::vector<unsigned char>& key,
                              std::vector<unsigned char>& plain);

private:
    using Words = std::vector<uint32_t>;
    static Words fix_key_length(const std::vector<unsigned char>& key);
    // The message's words decrypted under the 16-byte key, back to bytes
    // with the length word checked.
    static bool do_xxtea_decrypt(const std::vector<unsigned char>& data, const Words& key,
                                 std::vector<unsigned char>& plain);
    static Words xxtea_to_uint_array(const std::vector<unsigned char>& bytes);
    static bool xxtea_to_byte_array(const Words& words, std::vector<unsigned char>& bytes);
    static void xxtea_uint_decrypt(Words& words, const Words& key);
};
