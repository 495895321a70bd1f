/*
 * Turns Base64 text into plain text in fixed stages: the text becomes bytes, the bytes become
 * little-endian words, the block cipher is run backwards over them, and the last word then gives
 * the length of the message to unpack. The text-level calls answer kFailed for bad input, the
 * byte-level ones return false. No checksum is involved, so a wrong key shows only when the
 * decrypted length word falls outside its narrow range. Nothing is kept between calls.
 */
#include "xxtea.h"

#include "config/devicesettingini.h"

const QString XXTEA::kFailed = QStringLiteral("false_false");

namespace {

const std::string kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint32_t kDelta = 0x9e3779b9;

std::vector<unsigned char> bytesOf(const QByteArray& text)
{
    return std::vector<unsigned char>(text.cbegin(), text.cend());
}

// Bytes up to the first zero byte, as the work areas hand them on.
QByteArray upToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

QString XXTEA::xxtea_decrypt(QString text, QString key)
{
    const std::string decoded = base64_decode(text.toUtf8().toStdString());
    const QByteArray keyBytes = key.toUtf8();
    // One byte stays reserved for the terminating zero, so 1023 bytes pass and 1024 fail.
    if (decoded.empty() || decoded.size() >= kWorkAreaSize ||
        static_cast<unsigned int>(keyBytes.size()) >= kWorkAreaSize)
        return kFailed;
    std::vector<unsigned char> plain;
    if (!xxtea_decrypt(std::vector<unsigned char>(decoded.cbegin(), decoded.cend()),
                       bytesOf(upToZero(keyBytes)), plain))
        return kFailed;
    // The decrypted bytes end with an added zero, so the cut falls there at the latest, or earlier
    // at a zero inside the message.
    return QString::fromUtf8(
        upToZero(QByteArray(reinterpret_cast<const char*>(plain.data()), int(plain.size()))));
}

QString XXTEA::decryptCode(const QString& text)
{
    return xxtea_decrypt(text, DeviceSettingIni::Instance()->getCodeKey());
}

std::string XXTEA::base64_decode(const std::string& text)
{
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char ch : text) {
        const size_t value = kBase64Alphabet.find(ch);
        if (ch == '\0' || value == std::string::npos)
            break;
        // Each character adds six bits, and a byte is taken as soon as eight are waiting. For
        // "TWE=" the values 19 and 22 give 1238, whose upper eight of twelve bits are 77, 'M'; 4
        // then completes 97, 'a', and '=' ends the loop. Older bits run off the top unused.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

bool XXTEA::xxtea_decrypt(const std::vector<unsigned char>& data,
                          const std::vector<unsigned char>& key, std::vector<unsigned char>& plain)
{
    plain.clear();
    if (data.empty())
        return false;
    return do_xxtea_decrypt(data, fix_key_length(key), plain);
}

bool XXTEA::do_xxtea_decrypt(const std::vector<unsigned char>& data, const Words& key,
                             std::vector<unsigned char>& plain)
{
    Words words = xxtea_to_uint_array(data);
    xxtea_uint_decrypt(words, key);
    return xxtea_to_byte_array(words, plain);
}

XXTEA::Words XXTEA::fix_key_length(const std::vector<unsigned char>& key)
{
    // The result has exactly four words, which the cipher relies on when it indexes the key with 0
    // to 3.
    std::vector<unsigned char> fixed(key.begin(), key.begin() + std::min<size_t>(key.size(), 16));
    fixed.resize(16, 0);
    return xxtea_to_uint_array(fixed);
}

XXTEA::Words XXTEA::xxtea_to_uint_array(const std::vector<unsigned char>& bytes)
{
    // The word count is rounded up and the first byte takes the lowest eight bits: five bytes make
    // two words, the second holding one byte.
    Words words((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= static_cast<uint32_t>(bytes[i]) << (8 * (i % 4));
    return words;
}

bool XXTEA::xxtea_to_byte_array(const Words& words, std::vector<unsigned char>& bytes)
{
    // Unsigned on purpose: with fewer than two words the lower bound wraps
    // round and every length word fails.
    const uint32_t n = static_cast<uint32_t>(words.size());
    // The n - 1 words before the length word hold 4n - 4 bytes, of which at most three are
    // padding. Three words therefore allow lengths 5 to 8.
    const uint32_t length = words.empty() ? 0 : words.back();
    if (words.empty() || length < 4 * n - 7 || length > 4 * n - 4)
        return false;
    bytes.resize(length + 1, 0);
    for (uint32_t i = 0; i < length; ++i)
        bytes[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
    bytes[length] = 0;
    return true;
}

void XXTEA::xxtea_uint_decrypt(Words& v, const Words& key)
{
    const uint32_t n = static_cast<uint32_t>(v.size());
    if (n < 2)
        return;
    // Short messages get more rounds: 32 for two words, 7 for 52. The sum starts at the value
    // encryption ended with and wraps modulo 2^32.
    uint32_t rounds = 6 + 52 / n;
    uint32_t sum = rounds * kDelta;
    uint32_t y = v[0];
    uint32_t z = 0;
    auto mx = [&](uint32_t p, uint32_t e) {
        return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^
               ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
    };
    while (rounds-- > 0) {
        const uint32_t e = (sum >> 2) & 3;
        // Words are undone from last to first, the reverse of encryption: y is the right neighbour
        // (v[0] for the last word) and z the left one, not yet undone in this round. The lambda
        // reads both by reference, so z must be set before the call.
        for (uint32_t p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mx(p, e);
        }
        // The first word closes the ring: its left neighbour is the last word, already undone in
        // this round.
        z = v[n - 1];
        y = v[0] -= mx(0, e);
        sum -= kDelta;
    }
}
