/*
 * Builds the texts that code readers deliver, from field values to framed code. Disc fields are
 * checked and packed into printable characters, then encrypted and framed in separate steps that
 * the caller chains. Card fields go through their own five-bit packing, which clamps or cuts
 * values where the disc packing refuses them. The functions keep no state, and an empty disc text
 * means that a field did not fit.
 */
#include "simcodes.h"

#include "config/configdefaults.h"
#include "disc/immcardtables.h"

#include <QtEndian>

#include <cmath>
#include <vector>

namespace {

using Words = std::vector<quint32>;

Words toWords(const QByteArray& bytes)
{
    // Bytes beyond the last whole word are dropped, so callers pad to a multiple of four first.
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
    // Short messages get more rounds: 3 words give 6 + 52 / 3 = 23. The division needs at least
    // one word, which the length word in encrypt() guarantees.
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
            // Words change in place: z is the neighbour just encrypted, y the next one, wrapping
            // to the first at the end. Another order would give a different ciphertext.
            v[p] += mx;
            z = v[p];
        }
    }
}

// Every character of a code carries a value as the byte 0x20 + value: six
// bits of a field, or a whole value small enough to stay printable.
constexpr int kValueBits = 6;
constexpr int kValueMask = (1 << kValueBits) - 1;
constexpr char kValueOffset = 0x20;
// 0x7E is the last printable ASCII character, so a whole value can reach 94, beyond the 63 of a
// six-bit field.
constexpr int kMaxWholeValue = 0x7E - kValueOffset;
constexpr int kMaxMantissa = 2047;
constexpr int kMaxExponent = 3;
constexpr int kFirstYear = 2000;

bool fits(int value, int bits)
{
    return value >= 0 && value < (1 << bits);
}

// A number over `count` characters, most significant first.
void appendNumber(QByteArray& code, int value, int count)
{
    // With two characters, 100 splits into 1 and 36, written as 0x21 and 0x44. Bits above the
    // given characters are lost, so callers check with fits() first.
    for (int i = count - 1; i >= 0; --i)
        code.append(static_cast<char>(kValueOffset + ((value >> (kValueBits * i)) & kValueMask)));
}

void appendValues(QByteArray& code, std::initializer_list<int> values)
{
    // Nothing is masked here: each value must already be within 0 to kMaxWholeValue.
    for (int value : values)
        code.append(static_cast<char>(kValueOffset + value));
}

// Sign bit and eleven-bit mantissa of a factor, as two characters' values.
bool factorValues(double value, int exponent, int* high, int* low)
{
    // A value of -1.234 with exponent -3 has mantissa 1234, so low is 18 and high is 19 plus the
    // sign bit 32, giving 51. The limit of 2047 keeps the upper part within five bits, clear of
    // the sign.
    const long mantissa = std::lround(std::fabs(value) / std::pow(10.0, exponent));
    if (mantissa > kMaxMantissa || std::abs(exponent) > kMaxExponent)
        return false;
    *high = (value < 0 ? 1 << 5 : 0) | static_cast<int>(mantissa >> kValueBits);
    *low = static_cast<int>(mantissa) & kValueMask;
    return true;
}

int exponentBits(int exponent)
{
    // Bit 2 is the sign and the lower two bits the size, so -3 becomes 7 and two exponents share
    // one six-bit character.
    return (exponent < 0 ? 1 << 2 : 0) | std::abs(exponent);
}

bool appendCorrection(QByteArray& code, const SimCodes::DiscCorrection& c)
{
    int kHigh = 0, kLow = 0, bHigh = 0, bLow = 0;
    // All checks come before the first append, so a refused correction adds nothing. wl2 must be a
    // single digit, or it would spill into wl1's tens.
    if (!fits(c.method, 1) || !fits(c.hole, 5) || !fits(c.controlHole, kValueBits) || c.wl2 < 0 ||
        c.wl2 > 9 || c.wl1 < 0 || c.wl1 * 10 + c.wl2 > kMaxWholeValue ||
        !factorValues(c.k, c.kExponent, &kHigh, &kLow) ||
        !factorValues(c.b, c.bExponent, &bHigh, &bLow))
        return false;
    // Method 1 with hole 3 gives 35; wl1 3 with wl2 4 gives 34.
    appendValues(code, {c.method << 5 | c.hole, c.controlHole, c.wl1 * 10 + c.wl2, kHigh, kLow,
                        bHigh, bLow, exponentBits(c.kExponent) << 3 | exponentBits(c.bExponent)});
    return true;
}

// A card character carries a value of five bits (a whole character up to 63,
// but multi-character fields use five bits each).
constexpr int kCardWidth = 5;

void appendCardValue(QByteArray& code, int value)
{
    // Out-of-range values are clamped, not refused: -1 becomes 0 and 70 becomes 63.
    code.append(static_cast<char>(kValueOffset + qBound(0, value, 63)));
}

void appendCardBits(QByteArray& code, int value, int characters)
{
    for (int i = characters - 1; i >= 0; --i)
        appendCardValue(code, (value >> (kCardWidth * i)) & ((1 << kCardWidth) - 1));
}

// Sign, exponent sign, two exponent digits and an eleven-digit mantissa: the
// smallest power of ten at which the mantissa still fits keeps most digits.
void appendCardNumber(QByteArray& code, double value)
{
    const double magnitude = std::fabs(value);
    int exponent = -3;
    // For 12.5 the mantissa is 12500 at exponent -3, too large, and 1250 at -2, which fits. Above
    // 2047000 even exponent 3 is too small, and the mantissa then stays at its maximum.
    while (exponent < 3 && std::lround(magnitude / std::pow(10.0, exponent)) > kMaxMantissa)
        ++exponent;
    const long mantissa =
        qMin<long>(kMaxMantissa, std::lround(magnitude / std::pow(10.0, exponent)));
    // 12.5 gives 8192 + 4096 + 1250 = 13538, written as the five-bit values 13, 7 and 2.
    const int bits = ((value < 0 ? 1 : 0) << 14) | ((exponent < 0 ? 1 : 0) << 13) |
                     (std::abs(exponent) << 11) | static_cast<int>(mantissa);
    appendCardBits(code, bits, 3);
}

void appendCurve(QByteArray& code, const ImmCorrectInfo& curve)
{
    for (double parameter : {curve.a, curve.b, curve.c, curve.d})
        appendCardNumber(code, parameter);
}

int unitValue(const QString& unit)
{
    // Entry 0 is skipped because 0 is also the answer for a unit not in the table.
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
    // Five bytes get three zeros; a length already divisible by four gets none. The length word
    // that follows tells a reader where the padding starts.
    message.append(QByteArray((4 - plain.size() % 4) % 4, '\0'));
    quint32 length = qToLittleEndian<quint32>(static_cast<quint32>(plain.size()));
    message.append(reinterpret_cast<const char*>(&length), 4);
    Words v = toWords(message);
    // The key is cut or zero-filled to exactly 16 bytes, because encryptWords() indexes four key
    // words.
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

// Layout: panel (2 characters), lot suffix, serial (3), year, month, day,
// two unused, version (2), panel type, variant, two mark characters left
// empty, one unused, the number of corrections and eight per correction.
QByteArray newDiscPlain(const NewDisc& disc)
{
    // The year is stored as an offset that must be 1 to 63, so 2000 itself is refused. An invalid
    // date fails the checks below.
    const int year = disc.date.year() - kFirstYear;
    if (!fits(disc.panel, 12) || !fits(disc.lotSuffix, kValueBits) || !fits(disc.serial, 18) ||
        !disc.date.isValid() || year < 1 || !fits(year, kValueBits) || !fits(disc.version, 12) ||
        !fits(disc.variant, 3) || !fits(disc.panelType, 1) ||
        !fits(static_cast<int>(disc.corrections.size()), kValueBits))
        return QByteArray();
    QByteArray code;
    appendNumber(code, disc.panel, 2);
    appendNumber(code, disc.lotSuffix, 1);
    appendNumber(code, disc.serial, 3);
    appendValues(code, {year, disc.date.month(), disc.date.day(), 0, 0});
    appendNumber(code, disc.version, 2);
    appendValues(
        code, {disc.panelType, disc.variant, 0, 0, 0, static_cast<int>(disc.corrections.size())});
    for (const DiscCorrection& c : disc.corrections) {
        // One bad correction discards the whole text, so a caller never gets a code whose count
        // disagrees with its content.
        if (!appendCorrection(code, c))
            return QByteArray();
    }
    return code;
}

QByteArray immuneCard(const ImmCodeInfo& card)
{
    QByteArray code;
    for (int value : {card.calcmode, card.projectindex, card.lot % 100})
        appendCardValue(code, value);
    // Three characters hold 15 bits, so a serial above 32767 loses its upper bits.
    appendCardBits(code, card.serial, 3);
    appendCardBits(code, card.testtime, 3);
    // A date of "240315" gives 24, 3 and 15; a part that is not a number becomes 0.
    for (int i = 0; i < 3; ++i) // yy, MM, dd
        appendCardValue(code, card.date.mid(2 * i, 2).toInt());
    for (int value : {card.decimals, card.dbint, card.cardflag ? 1 : 0, unitValue(card.unit)})
        appendCardValue(code, value);
    for (double value : {card.dbvalue1, card.dbvalue2, card.factor})
        appendCardNumber(code, value);
    appendCardValue(code, card.extra1);
    appendCardValue(code, card.linecount);
    for (int position : {card.cPrePos, card.t1PrePos, card.t2PrePos, card.t3PrePos, card.t4PrePos})
        appendCardBits(code, position, 2);
    appendCardValue(code, ImmCardTables::methodValue(card.method));
    for (int i = 0; i < 6; ++i)
        appendCardNumber(code, card.cutoffs.value(i));
    appendCardValue(code, card.extra2);
    // The further items, then the card's own curve: one group when there are none.
    const int groups = static_cast<int>(card.correctinfos.size()) + 1;
    // Two further items give 3, counting the card's own curve. With none, itemcount decides
    // between 0 and 1, yet that curve is still written.
    appendCardValue(code, groups > 1 ? groups : qBound(0, card.itemcount, 1));
    for (const ImmCorrectInfo& item : card.correctinfos)
        appendCurve(code, item);
    appendCurve(code, {card.curvea, card.curveb, card.curvec, card.curved});
    return code;
}

} // namespace SimCodes
