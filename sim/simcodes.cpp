#include "simcodes.h"

#include "config/configdefaults.h"
#include "run/immcardtables.h"

#include <QtEndian>

#include <cmath>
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

// A card character carries a value of five bits (a whole character up to 63,
// but multi-character fields use five bits each).
constexpr int kCardWidth = 5;
constexpr int kMantissaMax = 2047;

void appendValue(QByteArray& code, int value)
{
    code.append(static_cast<char>(qBound(0, value, 63) + 0x20));
}

void appendBits(QByteArray& code, int value, int characters)
{
    for (int i = characters - 1; i >= 0; --i)
        appendValue(code, (value >> (kCardWidth * i)) & ((1 << kCardWidth) - 1));
}

// Sign, exponent sign, two exponent digits and an eleven-digit mantissa: the
// smallest power of ten at which the mantissa still fits keeps most digits.
void appendNumber(QByteArray& code, double value)
{
    const double magnitude = std::fabs(value);
    int exponent = -3;
    while (exponent < 3 && std::lround(magnitude / std::pow(10.0, exponent)) > kMantissaMax)
        ++exponent;
    const long mantissa =
        qMin<long>(kMantissaMax, std::lround(magnitude / std::pow(10.0, exponent)));
    const int bits = ((value < 0 ? 1 : 0) << 14) | ((exponent < 0 ? 1 : 0) << 13) |
                     (std::abs(exponent) << 11) | static_cast<int>(mantissa);
    appendBits(code, bits, 3);
}

void appendCurve(QByteArray& code, const ImmCorrectInfo& curve)
{
    for (double parameter : {curve.a, curve.b, curve.c, curve.d})
        appendNumber(code, parameter);
}

int unitValue(const QString& unit)
{
    for (int i = 1; i < static_cast<int>(std::size(ImmCardTables::kUnits)); ++i) {
        if (unit == QLatin1String(ImmCardTables::kUnits[i]))
            return i;
    }
    return 0;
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

QByteArray immuneCard(const ImmCodeInfo& card)
{
    QByteArray code;
    for (int value : {card.calcmode, card.projectindex, card.lot % 100})
        appendValue(code, value);
    appendBits(code, card.serial, 3);
    appendBits(code, card.testtime, 3);
    for (int i = 0; i < 3; ++i) // yy, MM, dd
        appendValue(code, card.date.mid(2 * i, 2).toInt());
    for (int value : {card.decimals, card.dbint, card.cardflag ? 1 : 0, unitValue(card.unit)})
        appendValue(code, value);
    for (double value : {card.dbvalue1, card.dbvalue2, card.factor})
        appendNumber(code, value);
    appendValue(code, card.extra1);
    appendValue(code, card.linecount);
    for (int position : {card.cPrePos, card.t1PrePos, card.t2PrePos, card.t3PrePos, card.t4PrePos})
        appendBits(code, position, 2);
    appendValue(code, ImmCardTables::methodValue(card.method));
    for (int i = 0; i < 6; ++i)
        appendNumber(code, card.cutoffs.value(i));
    appendValue(code, card.extra2);
    // The further items, then the card's own curve: one group when there are none.
    const int groups = static_cast<int>(card.correctinfos.size()) + 1;
    appendValue(code, groups > 1 ? groups : qBound(0, card.itemcount, 1));
    for (const ImmCorrectInfo& item : card.correctinfos)
        appendCurve(code, item);
    appendCurve(code, {card.curvea, card.curveb, card.curvec, card.curved});
    return code;
}

} // namespace SimCodes
