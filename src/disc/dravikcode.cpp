/*
 * Decodes disc and card codes by fixed character positions and guards the process-wide record with
 * one mutex. Each decoder first checks characters and length, turns the bytes into integers, and
 * then reads a field from one value, from some of its binary digits, or from the joined digits of
 * several values; numbers with an exponent go through scaled(). A disc value counts as six binary
 * digits, a card value as five. Decoding fills the object it is called on without locking; the
 * lock is taken when a record is copied, handed over or cleared through the static calls.
 */
#include "disc/dravikcode.h"

#include "common/processinstance.h"
#include "disc/immcardtables.h"

#include <QDate>
#include <QMutex>

#include <cmath>

namespace {

constexpr char kValueOffset = 0x20;
constexpr int kHoleUnset = 29; // a coded hole 0 means the empty reference hole

// No character of a code lies below 0x20 (bytes compared unsigned).
bool hasControlByte(const QByteArray& code)
{
    for (char c : code) {
        if (static_cast<unsigned char>(c) < static_cast<unsigned char>(kValueOffset))
            return true;
    }
    return false;
}

// The code's character values (bytes from 0x20 up, less 0x20).
QVector<int> valuesOf(const QByteArray& code)
{
    QVector<int> values;
    values.reserve(code.size());
    for (char c : code)
        values.append(static_cast<unsigned char>(c) - kValueOffset);
    return values;
}

// A value's base-2 numeral, left-padded to the layout's width; a longer
// numeral is kept whole.
QString numeral(int value, int width)
{
    // At width 6 the value 5 gives 000101, while 70 gives the seven digits 1000110, which moves
    // the digit positions by one.
    return QString::number(value, 2).rightJustified(width, QLatin1Char('0'));
}

// Digits first..first+count-1 (1 the most significant) of a numeral, read as
// one base-2 number.
int digits(const QString& numeralText, int first, int count)
{
    // For 000101, first 4 and count 3 give 101, that is 5. Positions past the end leave an empty
    // text, which reads as 0.
    return numeralText.mid(first - 1, count).toInt(nullptr, 2);
}

// The numerals of count values from pos on, concatenated.
QString joined(const QVector<int>& values, int pos, int count, int width)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += numeral(values.at(pos + i), width);
    return text;
}

int joinedValue(const QVector<int>& values, int pos, int count, int width)
{
    // At width 6 the values 1, 2, 3 join to 000001 000010 000011, that is 4227: the first value is
    // the most significant.
    return joined(values, pos, count, width).toInt(nullptr, 2);
}

// sign x mantissa x 10^exponent, the division keeping 10^-n values exact to
// the last bit.
double scaled(bool negative, int mantissa, bool negativeExponent, int exponent)
{
    // Mantissa 125 with exponent 2 gives 1.25 when the exponent is negative and 12500 otherwise.
    const double power = std::pow(10.0, exponent);
    const double magnitude = negativeExponent ? mantissa / power : mantissa * power;
    // A set sign with a mantissa of 0 gives plain 0.0, not a negative zero.
    return negative && magnitude != 0.0 ? -magnitude : magnitude;
}

// "yyMMdd" of 2000 + year, month, day; empty when that is no calendar date.
QString dateText(int year, int month, int day)
{
    const QDate date(2000 + year, month, day);
    // Year value 0 counts as no date, although 2000 would pass the calendar check.
    if (year == 0 || !date.isValid())
        return QString();
    return date.toString(QStringLiteral("yyMMdd"));
}

// The date's "yyMM" and the two-digit suffix as one decimal number.
int lotOf(const QString& date, int suffix)
{
    // Date "240315" and suffix 7 give 240307. Without a valid date only the suffix remains, so the
    // lot is 7.
    return (date.left(4) + QString::number(suffix).rightJustified(2, QLatin1Char('0'))).toInt();
}

constexpr int kDiscWidth = 6;
constexpr int kCardWidth = 5;

// Old-format positions
constexpr int kOldDate = 0;
constexpr int kOldPanel = 3;
constexpr int kOldLotSuffix = 4;
constexpr int kOldGroups = 6;
// Twenty groups of eight values fill positions 6 to 165, so the serial starts right behind them at
// 166.
constexpr int kOldGroupCount = 20;
constexpr int kOldSerial = 166;
constexpr int kOldFlags = 170;

// New-format positions
constexpr int kNewPanel = 0;
constexpr int kNewLotSuffix = 2;
constexpr int kNewSerial = 3;
constexpr int kNewDate = 6;
constexpr int kNewVersion = 11;
constexpr int kNewFlags = 13;
constexpr int kNewVariant = 14;
constexpr int kNewMarkLow = 15;
constexpr int kNewMarkHigh = 16;
// The group count is the last header value; the correction groups start at position 19.
constexpr int kNewCount = 18;

// Paneltype is the lowest digit, digits 1..5 the mark.
int panelTypeOf(int value)
{
    return digits(numeral(value, kDiscWidth), 6, 1);
}

int markOf(int value)
{
    // The value 35 is 100011: its first five digits give mark 17 and its last digit panel type 1.
    return digits(numeral(value, kDiscWidth), 1, 5);
}

// The eight values of the correction group at pos, as getcinf_QR takes them.
QByteArray groupAt(const QVector<int>& values, int pos)
{
    QByteArray group;
    for (int i = 0; i < DravikCode::kNewCodeGroup; ++i)
        group.append(static_cast<char>(values.at(pos + i)));
    return group;
}

// Card-code positions
constexpr int kCardCalcMode = 0;
constexpr int kCardProject = 1;
constexpr int kCardLotSuffix = 2;
constexpr int kCardSerial = 3;
constexpr int kCardTestTime = 6;
constexpr int kCardDate = 9;
constexpr int kCardDecimals = 12;
constexpr int kCardDbInt = 13;
constexpr int kCardFlag = 14;
constexpr int kCardUnit = 15;
constexpr int kCardDbValue1 = 16;
constexpr int kCardDbValue2 = 19;
constexpr int kCardFactor = 22;
constexpr int kCardExtra1 = 25;
constexpr int kCardLineCount = 26;
constexpr int kCardLinePositions = 27; // C, T1, T2, T3, T4: two characters each
constexpr int kCardMethod = 37;
// Six numbers of three characters fill positions 38 to 55, directly before kCardExtra2.
constexpr int kCardCutoffs = 38;
constexpr int kCardCutoffCount = 6;
constexpr int kCardExtra2 = 56;
constexpr int kCardItemCount = 57;
constexpr int kCardNumberLength = 3;

template <size_t N> QString tableText(const char* const (&table)[N], int value)
{
    // An index outside the table and an entry without text both give an empty string.
    if (value < 0 || value >= static_cast<int>(N) || !table[value])
        return QString();
    return QString::fromLatin1(table[value]);
}

QString methodText(int value)
{
    // Index 0 gives an empty text as well, like an index past the table.
    if (value <= 0 || value >= ImmCardTables::kMethodCount)
        return QString();
    return QString::fromLatin1(ImmCardTables::kMethods[value].text);
}

// A card number of three characters: sign, exponent sign, two exponent
// digits and an eleven-digit mantissa.
double cardNumber(const QVector<int>& values, int pos)
{
    // The values 12, 0, 25 join to 01100 00000 11001: positive, negative exponent, exponent 2,
    // mantissa 25, so the result is 0.25. The mantissa of three five-digit values reaches 2047 at
    // most.
    const QString d = joined(values, pos, kCardNumberLength, kCardWidth);
    return scaled(digits(d, 1, 1), digits(d, 5, 11), digits(d, 2, 1), digits(d, 3, 2));
}

ImmCorrectInfo cardCurve(const QVector<int>& values, int pos)
{
    // Four numbers of three characters make up the twelve of one kCardCodeGroup.
    ImmCorrectInfo curve;
    curve.a = cardNumber(values, pos);
    curve.b = cardNumber(values, pos + kCardNumberLength);
    curve.c = cardNumber(values, pos + 2 * kCardNumberLength);
    curve.d = cardNumber(values, pos + 3 * kCardNumberLength);
    return curve;
}

ImmCodeInfo decodeCard(const QVector<int>& v)
{
    ImmCodeInfo info;
    info.calcmode = v[kCardCalcMode];
    info.projectindex = v[kCardProject];
    info.serial = joinedValue(v, kCardSerial, 3, kCardWidth);
    info.testtime = joinedValue(v, kCardTestTime, 3, kCardWidth);
    info.date = dateText(v[kCardDate], v[kCardDate + 1], v[kCardDate + 2]);
    // The lot is built from the decoded date, so the date has to be set first.
    info.lot = lotOf(info.date, v[kCardLotSuffix]);
    info.decimals = v[kCardDecimals];
    info.dbint = v[kCardDbInt];
    info.cardflag = v[kCardFlag] == 1;
    info.unit = tableText(ImmCardTables::kUnits, v[kCardUnit]);
    info.dbvalue1 = cardNumber(v, kCardDbValue1);
    info.dbvalue2 = cardNumber(v, kCardDbValue2);
    info.factor = cardNumber(v, kCardFactor);
    info.extra1 = v[kCardExtra1];
    info.linecount = v[kCardLineCount];
    // The order of these pointers is the order of the two-character fields in the code; changing
    // one without the other swaps line positions.
    int* const positions[] = {&info.cPrePos, &info.t1PrePos, &info.t2PrePos, &info.t3PrePos,
                              &info.t4PrePos};
    for (int i = 0; i < 5; ++i)
        *positions[i] = joinedValue(v, kCardLinePositions + 2 * i, 2, kCardWidth);
    info.method = methodText(v[kCardMethod]);
    for (int i = 0; i < kCardCutoffCount; ++i)
        info.cutoffs.append(cardNumber(v, kCardCutoffs + kCardNumberLength * i));
    info.extra2 = v[kCardExtra2];
    info.itemcount = v[kCardItemCount];
    // With two items or more the last group is the card's own curve and the
    // others are the further items; with fewer, the one group is the card's.
    const int ownCurve = info.itemcount >= 2 ? info.itemcount - 1 : 0;
    // With three items, groups 0 and 1 go into correctinfos and group 2, from position 82, is the
    // card's own curve.
    for (int i = 0; i < ownCurve; ++i)
        info.correctinfos.append(
            cardCurve(v, DravikCode::kCardCodeHeader + DravikCode::kCardCodeGroup * i));
    // This group is read even for an item count of 0; kCardCodeMinimum guarantees it, being the
    // header plus one group.
    const ImmCorrectInfo own =
        cardCurve(v, DravikCode::kCardCodeHeader + DravikCode::kCardCodeGroup * ownCurve);
    info.curvea = own.a;
    info.curveb = own.b;
    info.curvec = own.c;
    info.curved = own.d;
    return info;
}

} // namespace

DravikCode::DravikCode()
{
    clearInfo();
    clearImmInfo();
}

namespace {

// Serialises every change and copy of the process-wide records.
QMutex s_recordLock;

} // namespace

DravikCode DravikCode::current()
{
    const QMutexLocker lock(&s_recordLock);
    // The copy is complete before the lock is released, as the return value is built before locals
    // are destroyed.
    return *Instance();
}

void DravikCode::setCurrentDisc(const DravikCode& decoded)
{
    const QMutexLocker lock(&s_recordLock);
    DravikCode* holder = Instance();
    // The assignment below replaces the whole object, card record included, so the card's fields
    // are set aside and put back under the same lock. No reader can see the state in between.
    const ImmCodeInfo card = holder->imminfo;
    const QByteArray cardText = holder->immcode;
    *holder = decoded;
    holder->imminfo = card;
    holder->immcode = cardText;
}

void DravikCode::setCurrentCard(const DravikCode& decoded)
{
    const QMutexLocker lock(&s_recordLock);
    DravikCode* holder = Instance();
    holder->imminfo = decoded.imminfo;
    holder->immcode = decoded.immcode;
}

void DravikCode::clearCurrentDisc()
{
    const QMutexLocker lock(&s_recordLock);
    Instance()->clearInfo();
}

void DravikCode::clearCurrentCard()
{
    const QMutexLocker lock(&s_recordLock);
    // The raw text in immcode stays; only the decoded card fields are reset.
    Instance()->clearImmInfo();
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<DravikCode> s_instance{&DravikCode::resetInstanceForTest};

} // namespace

DravikCode* DravikCode::Instance()
{
    return s_instance.get([] { return new DravikCode; });
}

void DravikCode::resetInstanceForTest()
{
    delete s_instance.take();
}

bool DravikCode::checkCode_QR(QByteArray& code)
{
    return code.size() == kOldCodeLength && !hasControlByte(code);
}

bool DravikCode::checkNewCode_QR(QByteArray code)
{
    // The header length is tested first because the group count is read from position 18 next.
    if (code.size() < kNewCodeHeader || hasControlByte(code))
        return false;
    // No byte lies below 0x20 here, so the count cannot be negative. The character '#' (0x23)
    // means three groups and asks for at least 43 bytes; surplus bytes are accepted.
    const int groups = static_cast<unsigned char>(code.at(kNewCount)) - kValueOffset;
    return code.size() >= kNewCodeHeader + kNewCodeGroup * groups;
}

void DravikCode::clearInfo()
{
    date.clear();
    panelid = 0;
    lot = 0;
    serial = 0;
    valid = false;
    paneltype = 0;
    codeversion = 0;
    correctinfos.clear();
    mark.clear();
    variant = 0;
    extra = 0;
    nofilmprompt = 0;
}

CorrectInfo DravikCode::getcinf_QR(QByteArray group)
{
    // Values missing from a short group count as 0, and those beyond the eighth are ignored.
    QVector<int> g(kNewCodeGroup, 0);
    for (int i = 0; i < kNewCodeGroup && i < group.size(); ++i)
        g[i] = static_cast<unsigned char>(group.at(i));
    const QString g0 = numeral(g[0], kDiscWidth);
    const QString g3 = numeral(g[3], kDiscWidth);
    const QString g5 = numeral(g[5], kDiscWidth);
    const QString g7 = numeral(g[7], kDiscWidth);

    CorrectInfo info;
    // The first digit is the method, the other five are the hole: 35, or 100011, means method 1
    // and hole 3.
    info.method = digits(g0, 1, 1);
    info.hole = digits(g0, 2, 5);
    info.conthole = g[1];
    if (info.hole == 0)
        info.hole = kHoleUnset;
    if (info.conthole == 0)
        info.conthole = kHoleUnset;
    // Both wavelength indexes share one value as decimal tens and units: 34 gives 3 and 4.
    info.wl1 = g[2] / 10;
    info.wl2 = g[2] % 10;
    // The first digit of g3 and g5 is the sign; the other five, followed by the six of the next
    // value, form an eleven-digit mantissa.
    const int kMantissa = (g3.mid(1, 5) + numeral(g[4], kDiscWidth)).toInt(nullptr, 2);
    const int bMantissa = (g5.mid(1, 5) + numeral(g[6], kDiscWidth)).toInt(nullptr, 2);
    // The first three digits of g7 scale k and the last three b, each as exponent sign and two
    // exponent digits. With g3 = 33, g4 = 2 and g7 = 40 the mantissa is 66, the exponent -1 and k
    // is -6.6.
    info.k = scaled(digits(g3, 1, 1), kMantissa, digits(g7, 1, 1), digits(g7, 2, 2));
    info.b = scaled(digits(g5, 1, 1), bMantissa, digits(g7, 4, 1), digits(g7, 5, 2));
    return info;
}

bool DravikCode::setCodes_QR(QByteArray& code)
{
    // The layout's length is checked here as well, so that no caller can make
    // the decoder read past the code.
    if (!checkCode_QR(code))
        return false;
    // The record is cleared only after the check has passed, so a refused code leaves the previous
    // one in place.
    const QVector<int> v = valuesOf(code);
    clearInfo();
    valid = true;
    serial = joinedValue(v, kOldSerial, 3, kDiscWidth);
    // An impossible date does not refuse the code: the text stays empty while valid is already
    // true.
    date = dateText(v[kOldDate], v[kOldDate + 1], v[kOldDate + 2]);
    panelid = v[kOldPanel];
    lot = lotOf(date, v[kOldLotSuffix]);
    paneltype = panelTypeOf(v[kOldFlags]);
    // A mark of 0 leaves the text empty. This format pads to two digits, so 5 becomes "05",
    // whereas setNewCodes_QR() writes "5".
    if (const int m = markOf(v[kOldFlags]))
        mark = QString::number(m).rightJustified(2, QLatin1Char('0'));
    for (int i = 0; i < kOldGroupCount; ++i)
        correctinfos.append(getcinf_QR(groupAt(v, kOldGroups + kNewCodeGroup * i)));
    return true;
}

bool DravikCode::setNewCodes_QR(QByteArray code)
{
    if (!checkNewCode_QR(code))
        return false;
    const QVector<int> v = valuesOf(code);
    clearInfo();
    valid = true;
    serial = joinedValue(v, kNewSerial, 3, kDiscWidth);
    date = dateText(v[kNewDate], v[kNewDate + 1], v[kNewDate + 2]);
    panelid = joinedValue(v, kNewPanel, 2, kDiscWidth);
    lot = lotOf(date, v[kNewLotSuffix]);
    codeversion = joinedValue(v, kNewVersion, 2, kDiscWidth);
    paneltype = panelTypeOf(v[kNewFlags]);
    if (const int m1 = markOf(v[kNewFlags]))
        mark = QString::number(m1);
    // The upper three digits are extra and the lower three variant: 42, or 101010, gives 5 and 2.
    const QString variantDigits = numeral(v[kNewVariant], kDiscWidth);
    extra = digits(variantDigits, 1, 3);
    variant = digits(variantDigits, 4, 3);
    const QString low = numeral(v[kNewMarkLow], kDiscWidth);
    const QString high = numeral(v[kNewMarkHigh], kDiscWidth);
    // The last digit of the low value is the prompt flag, so only its first five belong to the
    // mark.
    nofilmprompt = digits(low, 6, 1);
    // The last two digits of the high value go in front of those five: high 1 and low 7 give
    // 0100011, mark 35, with the prompt flag 1. A nonzero result replaces the mark taken from the
    // flags; 0 keeps that one.
    if (const int m2 = (high.mid(4, 2) + low.mid(0, 5)).toInt(nullptr, 2))
        mark = QString::number(m2);
    // checkNewCode_QR() has already matched this count against the length, so each group read
    // below lies inside the code.
    const int groups = v[kNewCount];
    for (int i = 0; i < groups; ++i)
        correctinfos.append(getcinf_QR(groupAt(v, kNewCodeHeader + kNewCodeGroup * i)));
    return true;
}

void DravikCode::clearImmInfo()
{
    imminfo = ImmCodeInfo();
}

bool DravikCode::setCodes_ImmQR(QByteArray& code)
{
    // At least 70 characters must be present before the item count at position 57 can be read.
    if (hasControlByte(code) || code.size() < kCardCodeMinimum)
        return false;
    const QVector<int> v = valuesOf(code);
    // The full length depends on the item count: two items need 58 + 24 = 82 characters. For 0 or
    // 1 the minimum above already suffices.
    if (code.size() < kCardCodeHeader + kCardCodeGroup * v[kCardItemCount])
        return false;
    // From here on nothing can fail, so the raw text and the decoded record change together.
    immcode = code;
    clearImmInfo();
    imminfo = decodeCard(v);
    return true;
}
