#include "simcodes.h"

#include "config/configdefaults.h"

#include <QtEndian>

#include <vector>

namespace {

using Words = std::vector<quint32>;

Words toWords(const QByteArray& bytes)
{
    Words words(static_cast<size_t>(bytes.size() / 4));
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = qFromLittleEndian<quint32>(bytes.constData() + 4 * i);
    return words;
}

// Corrected Block TEA (Wheeler and Needham, 1998).
void encryptWords(Words& v, const Words& k)
{
    const size_t n = v.size();
    const quint32 delta = 0x9E3779B9;
    quint32 rounds = 6 + 52 / static_cast<quint32>(n);
    quint32 sum = 0;
    quint32 z = v[n - 1];
    while (rounds-- > 0) {
        sum += delta;
        const quint32 e = (sum >> 2) & 3;
        for (size_t p = 0; p < n; ++p) {
            const quint32 y = v[(p + 1) % n];
            const quint32 mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^
                               ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
            v[p] += mx;
            z = v[p];
        }
    }
}

} // namespace

namespace SimCodes {

QString defaultKey()
{
    return QString::fromLatin1(ConfigDefaults::kCodeKey);
}

QByteArray encrypt(const QByteArray& plain, const QString& key)
{
    QByteArray message = plain;
    message.append(QByteArray((4 - plain.size() % 4) % 4, '\0'));
    quint32 length = qToLittleEndian<quint32>(static_cast<quint32>(plain.size()));
    message.append(reinterpret_cast<const char*>(&length), 4);
    Words v = toWords(message);
    encryptWords(v, toWords(key.toLatin1().left(16).leftJustified(16, '\0', true)));
    QByteArray out(static_cast<qsizetype>(v.size() * 4), '\0');
    for (size_t i = 0; i < v.size(); ++i)
        qToLittleEndian<quint32>(v[i], out.data() + 4 * i);
    return out.toBase64();
}

QByteArray oldDiscCode(const QByteArray& body)
{
    return "HEAD" + body + "END";
}

QByteArray newDiscCode(const QByteArray& plain, const QString& key)
{
    return "START" + encrypt(plain, key) + "LAST";
}

QByteArray cardCode(const QByteArray& body)
{
    return "TOP1" + body + "END1";
}

} // namespace SimCodes
