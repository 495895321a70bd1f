#include "cfgencrypt.h"

#include "config/configdefaults.h"

#include <QVector>

#include <algorithm>

QString CfgEncrypt::skey = QString::fromLatin1(ConfigDefaults::kScramblerKey);
bool CfgEncrypt::m_isEncrypt = true;

namespace {

// A character enters the shift as the first byte of its UTF-8 form.
int codeOf(QChar ch)
{
    if (ch.unicode() < 0x80)
        return ch.unicode();
    const QByteArray utf8 = QString(ch).toUtf8();
    return static_cast<unsigned char>(utf8.at(0));
}

// The key digit's value at a text position; an empty key shifts nothing.
int keyCodeAt(const QString& key, int position)
{
    return key.isEmpty() ? '0' : codeOf(key.at(position % key.size()));
}

// The order string as 0-based block positions, or an empty list when it is
// no permutation (keys of repeated digits or of more than nine characters):
// such an order leaves the text as it is, which keeps Line_Key the inverse.
QVector<int> permutationOf(const QString& order)
{
    QVector<int> positions;
    QVector<bool> seen(order.size(), false);
    for (QChar ch : order) {
        const int position = ch.unicode() - '1';
        if (position < 0 || position >= order.size() || seen[position])
            return {};
        seen[position] = true;
        positions << position;
    }
    return positions;
}

} // namespace

QString CfgEncrypt::Aph_Lock(QString text, QString key)
{
    if (!m_isEncrypt)
        return text;
    QString shifted;
    QString flags;
    shifted.reserve(text.size());
    flags.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int value = codeOf(text.at(i)) + keyCodeAt(key, i) - '0';
        const bool wraps = value > 126;
        shifted += QChar(wraps ? value - 95 : value);
        flags += QLatin1Char(wraps ? '1' : '0');
    }
    return shifted + flags;
}

QString CfgEncrypt::Aph_Key(QString text, QString key)
{
    if (!m_isEncrypt)
        return text;
    const int half = text.size() / 2;
    QString plain;
    plain.reserve(half);
    for (int i = 0; i < half; ++i) {
        const int code = codeOf(text.at(i));
        const int offset = text.at(half + i) == QLatin1Char('1') ? 143 : 48;
        plain += QChar((code + offset - keyCodeAt(key, i)) & 0xFF);
    }
    return plain;
}

QString CfgEncrypt::getNum(QString key)
{
    QString sorted = key;
    std::sort(sorted.begin(), sorted.end());
    QString order;
    for (QChar ch : sorted)
        order += QString::number(key.indexOf(ch) + 1);
    return order;
}

QString CfgEncrypt::Line_Lock(QString text, QString order)
{
    if (!m_isEncrypt)
        return text;
    const QVector<int> positions = permutationOf(order);
    const int n = positions.size();
    if (n == 0)
        return text;
    QString result = text;
    for (int start = 0; start + n <= text.size(); start += n) {
        for (int i = 0; i < n; ++i)
            result[start + i] = text.at(start + positions.at(i));
    }
    return result;
}

QString CfgEncrypt::Line_Key(QString text, QString order)
{
    if (!m_isEncrypt)
        return text;
    return Line_Lock(text, getNum(order));
}

void CfgEncrypt::setEncryptState(bool state)
{
    m_isEncrypt = state;
}

QString CfgEncrypt::scramble(const QString& line)
{
    return Line_Lock(Aph_Lock(line, skey), getNum(skey));
}

QString CfgEncrypt::unscramble(const QString& line)
{
    return Aph_Key(Line_Key(line, getNum(skey)), skey);
}
