/*
 * Checks the decoding of scanned disc and card codes by building codes from plain structs and
 * comparing the decoded record with hand-worked numbers. A struct is turned into field values,
 * chars makes the bytes, and DravikCode checks and decodes them into its shared record, which the
 * test reads back. Disc codes come in a fixed 174-character format and a newer one whose length
 * depends on its group count; card codes fill a separate record. The new format is also taken
 * through encryption and decryption. A refused text must leave the earlier record untouched.
 */
#include "config/xxtea.h"
#include "disc/dravikcode.h"
#include "testroot.h"

#include <QTest>

#include <cmath>

#include <memory>

// Codes are built here from the layout tables: every field is written as the
// values of its characters, and a character is its value plus 0x20.
namespace {

// The offset lifts 0 out of the control range to a space. The decimal wavelength field can pass
// 63, and 90 gives 0x7a; values above 95 would leave ASCII.
QByteArray chars(const QVector<int>& values)
{
    QByteArray code;
    for (int v : values)
        code.append(static_cast<char>(v + 0x20));
    return code;
}

// Splits value into count numerals of the given width, most significant
// first.
QVector<int> spread(int value, int count, int width)
{
    // Filled from the back because the mask yields the lowest digit first. spread(123456, 3, 6)
    // gives {30, 9, 0}, as 30 * 4096 + 9 * 64 = 123456. Bits beyond count * width are dropped, so
    // the value must fit.
    QVector<int> out(count);
    for (int i = count - 1; i >= 0; --i) {
        out[i] = value & ((1 << width) - 1);
        value >>= width;
    }
    return out;
}

// A decimal factor as sign, mantissa and power of ten: {true, 66, false, 1} stands for -66 * 10 =
// -660. Larger field values than noted would spill into neighbouring bits when packed.
struct Factor
{
    bool negative = false;
    int mantissa = 0; // 0..2047
    bool negativeExponent = false;
    int exponent = 0; // 0..3
};

struct Group
{
    int method = 0;
    int hole = 0;
    int conthole = 0;
    int wavelengths = 0; // wl1 * 10 + wl2
    Factor k;
    Factor b;
};

QVector<int> groupValues(const Group& g)
{
    // Both exponents share one six-bit value: bit 5 is the sign of k's exponent and bits 4 and 3
    // its size, bit 2 and bits 1 to 0 the same for b. Exponents +1 and -2 give 8 + 4 + 2 = 14.
    const int exponents = (g.k.negativeExponent << 5) | (g.k.exponent << 3) |
                          (g.b.negativeExponent << 2) | g.b.exponent;
    // The decoder finds the eight values by position, so their order is fixed. A mantissa is split
    // into its upper five bits, which share a value with the sign, and its lower six: -66 becomes
    // 32 + 1 = 33 and then 2.
    return {(g.method << 5) | g.hole,
            g.conthole,
            g.wavelengths,
            (g.k.negative << 5) | (g.k.mantissa >> 6),
            g.k.mantissa & 63,
            (g.b.negative << 5) | (g.b.mantissa >> 6),
            g.b.mantissa & 63,
            exponents};
}

// A fixed-length code: 6 head values, 20 groups of 8, 3 serial digits and 5 trailing values make
// 174 characters. A test that replaces groups must keep 20 entries, or the serial and the flags
// move.
struct OldCode
{
    int year = 25, month = 3, day = 12;
    int panel = 57;
    int lotSuffix = 7;
    QVector<Group> groups = QVector<Group>(20);
    int serial = 123456;
    int flags = 0; // position 170
};

QByteArray oldCode(const OldCode& c)
{
    QVector<int> v = {c.year, c.month, c.day, c.panel, c.lotSuffix, 0};
    for (const Group& g : c.groups)
        v += groupValues(g);
    v += spread(c.serial, 3, 6);
    // The serial ends at position 168, so this leading zero is position 169 and puts the flags at
    // 170.
    v += {0, c.flags, 0, 0, 0};
    return chars(v);
}

struct NewCode
{
    int panel = 84;
    int lotSuffix = 3;
    int serial = 200000;
    int year = 24, month = 12, day = 5;
    int version = 3;
    int flags = 0;   // position 13
    int variant = 0; // position 14
    int low = 0;     // position 15
    int high = 0;    // position 16
    QVector<Group> groups;
};

QByteArray newCode(const NewCode& c)
{
    // The panel takes two six-bit digits here, against one value in the old format, so it can pass
    // 63: 1000 becomes {15, 40}.
    QVector<int> v = spread(c.panel, 2, 6);
    v += c.lotSuffix;
    v += spread(c.serial, 3, 6);
    v += {c.year, c.month, c.day, 0, 0};
    v += spread(c.version, 2, 6);
    // The group count lands at position 18, the last of the head. It is taken from groups itself,
    // so count and length agree; tests for a mismatch cut the finished text.
    v += {c.flags, c.variant, c.low, c.high, 0, static_cast<int>(c.groups.size())};
    for (const Group& g : c.groups)
        v += groupValues(g);
    return chars(v);
}

// A card number of three five-digit numerals.
QVector<int> cardNumber(bool negative, bool negativeExponent, int exponent, int mantissa)
{
    // Packs 15 bits: sign, exponent sign, two exponent bits and an 11-bit mantissa. For -300,
    // written as -3 * 10^2, the sum is 16384 + 4096 + 3 = 20483, which splits into {20, 0, 3}.
    return spread((negative << 14) | (negativeExponent << 13) | (exponent << 11) | mantissa, 3, 5);
}

struct CardCode
{
    QVector<int> head; // positions 0..57
    QVector<QVector<int>> groups;
};

CardCode sampleCard(int items)
{
    CardCode c;
    QVector<int>& v = c.head;
    v = {2, 7, 4};                        // calc mode, project, lot suffix
    v += spread(30000, 3, 5);             // serial
    v += spread(900, 3, 5);               // test time
    v += {25, 6, 30, 2, 9, 1, 3};         // date, decimals, dbint, card flag, unit
    v += cardNumber(false, false, 0, 5);  // dbvalue1 5
    v += cardNumber(false, true, 1, 125); // dbvalue2 12.5
    v += cardNumber(true, false, 2, 3);   // factor -300
    v += {17, 3};                         // extra1, line count
    // Five positions of two five-bit digits fill head values 27 to 36, and 1023 is the largest
    // that fits. The method that follows is therefore at index 37.
    for (int pos : {100, 300, 500, 700, 1023})
        v += spread(pos, 2, 5);
    v += 6; // ratio method
    for (int i = 0; i < 6; ++i)
        v += cardNumber(false, false, 0, 10 * (i + 1));
    v += {40, items};
    // The card carries at least one group, its own curve, even for an item count of 0. Lengths
    // follow as 58 + 12 * groups: 70, 82 and 94 for one, two and three.
    const int groups = items >= 2 ? items : 1;
    for (int i = 0; i < groups; ++i) {
        QVector<int> g;
        // The coefficients encode their place: group i holds 100 * i + 1 to 100 * i + 4, so a
        // decoded curve shows which group it came from.
        for (int j = 0; j < 4; ++j)
            g += cardNumber(false, false, 0, 100 * i + j + 1);
        c.groups.append(g);
    }
    return c;
}

QByteArray cardCode(const CardCode& c)
{
    QVector<int> v = c.head;
    for (const QVector<int>& g : c.groups)
        v += g;
    return chars(v);
}

// What the disc maker does to a new-format code: the bytes, zero padding to
// whole words and a little-endian length word, encrypted with XXTEA under a
// 128-bit key and written as Base64.
QString encrypt(const QByteArray& plain, const QByteArray& keyText)
{
    QByteArray message = plain;
    while (message.size() % 4)
        message.append('\0');
    // The length is taken from plain, before padding, so that decryption can cut the padding zeros
    // off again.
    const quint32 length = plain.size();
    for (int i = 0; i < 4; ++i)
        message.append(static_cast<char>((length >> (8 * i)) & 0xff));
    auto word = [](const QByteArray& bytes, int i) {
        quint32 w = 0;
        for (int j = 0; j < 4; ++j) {
            const int at = 4 * i + j;
            // Bytes past the end read as zero, which fills up a key shorter than 16 characters.
            // The cast to unsigned char stops a byte of 0x80 or more from being sign-extended over
            // the rest of the word.
            const quint32 byte = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
            w |= byte << (8 * j);
        }
        return w;
    };
    const int n = message.size() / 4;
    QVector<quint32> v(n);
    quint32 key[4];
    for (int i = 0; i < n; ++i)
        v[i] = word(message, i);
    for (int i = 0; i < 4; ++i)
        key[i] = word(keyText, i);
    const quint32 delta = 0x9e3779b9;
    quint32 sum = 0;
    quint32 z = v[n - 1];
    // Shorter messages get more rounds: a 19-byte code has n = 6 and runs 6 + 8 = 14, while 27
    // groups give n = 60 and the minimum of 6.
    for (int rounds = 6 + 52 / n; rounds > 0; --rounds) {
        sum += delta;
        const quint32 e = (sum >> 2) & 3;
        for (int p = 0; p < n; ++p) {
            // The words must be mixed in place and in rising order: z is the word just changed,
            // and for the last p the index wraps to v[0], which this round has already changed.
            const quint32 y = v[(p + 1) % n];
            const quint32 mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^
                               ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
            z = v[p] += mx;
        }
    }
    QByteArray cipher;
    for (quint32 w : v) {
        for (int j = 0; j < 4; ++j)
            cipher.append(static_cast<char>((w >> (8 * j)) & 0xff));
    }
    return QString::fromLatin1(cipher.toBase64());
}

DravikCode* code()
{
    return DravikCode::Instance();
}

} // namespace

class TestDravikCode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oldFormatFields();
    void oldFormatRejects_data();
    void oldFormatRejects();
    void oldFormatMark_data();
    void oldFormatMark();
    void dates_data();
    void dates();
    void correctionGroups_data();
    void correctionGroups();
    void newFormatFields();
    void newFormatMarks_data();
    void newFormatMarks();
    void newFormatWithoutGroups();
    void newFormatThroughDecryption();
    void newFormatRejects_data();
    void newFormatRejects();
    void clearingBetweenFormats();
    void cardFields();
    void cardCurves_data();
    void cardCurves();
    void cardRejects_data();
    void cardRejects();
    void cardTables_data();
    void cardTables();
    void cardNumbers_data();
    void cardNumbers();
    void cardAndDiscRecordsAreSeparate();

private:
    std::unique_ptr<TestRoot> m_root;
};

// Qt Test calls this before each test function and each data row, so rows do not share a TestRoot.
void TestDravikCode::init()
{
    m_root = std::make_unique<TestRoot>();
}

void TestDravikCode::oldFormatFields()
{
    OldCode c;
    // 11 is 001011 in binary: the lowest bit is panel type 1 and the bits above it make 5, written
    // as "05".
    c.flags = 11;
    c.groups[0] = {1, 3, 26, 47, {true, 66, false, 1}, {false, 5, true, 2}};
    // Zero for hole and conthole is decoded as 29. The factors sit at the limits: 2047 * 10^-3 =
    // 2.047 and -2047 * 10^3 = -2047000.
    c.groups[19] = {0, 0, 0, 8, {false, 2047, true, 3}, {true, 2047, false, 3}};
    QByteArray text = oldCode(c);
    QCOMPARE(text.size(), 174);
    QVERIFY(code()->checkCode_QR(text));
    QVERIFY(code()->setCodes_QR(text));

    const DravikCode& d = *code();
    QVERIFY(d.valid);
    QCOMPARE(d.date, QString("250312"));
    QCOMPARE(d.panelid, 57);
    // The lot joins year, month and suffix as 25 * 10000 + 3 * 100 + 7; the day is not part of it.
    QCOMPARE(d.lot, 250307);
    QCOMPARE(d.serial, 123456);
    QCOMPARE(d.paneltype, 1);
    QCOMPARE(d.mark, QString("05"));
    QCOMPARE(d.codeversion, 0);
    QCOMPARE(d.variant, 0);
    QCOMPARE(d.extra, 0);
    QCOMPARE(d.nofilmprompt, 0);
    QCOMPARE(d.correctinfos.size(), 20);
    const CorrectInfo first = d.correctinfos.first();
    QVERIFY(first.name.isEmpty());
    QCOMPARE(first.method, 1);
    QCOMPARE(first.hole, 3);
    QCOMPARE(first.conthole, 26);
    QCOMPARE(first.wl1, 4);
    QCOMPARE(first.wl2, 7);
    QCOMPARE(first.k, -660.0);
    QCOMPARE(first.b, 0.05);
    const CorrectInfo last = d.correctinfos.last();
    QCOMPARE(last.hole, 29);
    QCOMPARE(last.conthole, 29);
    QCOMPARE(last.wl1, 0);
    QCOMPARE(last.wl2, 8);
    QCOMPARE(last.k, 2.047);
    QCOMPARE(last.b, -2047000.0);
}

void TestDravikCode::oldFormatRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = oldCode(OldCode());
    QTest::newRow("173 characters") << good.left(173);
    QTest::newRow("175 characters") << good + " ";
    QByteArray lineFeed = good;
    // Position 100 lies inside group 11, so the check must look beyond the head. A line feed is
    // below 0x20 and would decode to a negative value.
    lineFeed[100] = '\n';
    QTest::newRow("line feed") << lineFeed;
    QTest::newRow("empty") << QByteArray();
}

void TestDravikCode::oldFormatRejects()
{
    QFETCH(QByteArray, text);
    OldCode earlier;
    earlier.panel = 60;
    QByteArray good = oldCode(earlier);
    QVERIFY(code()->setCodes_QR(good));

    // The setter is called even though the check has failed, to prove that it refuses the text by
    // itself.
    QVERIFY(!code()->checkCode_QR(text));
    QVERIFY(!code()->setCodes_QR(text));
    QCOMPARE(code()->panelid, 60);
    QVERIFY(code()->valid);
    QCOMPARE(code()->correctinfos.size(), 20);
}

void TestDravikCode::oldFormatMark_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("paneltype");
    QTest::addColumn<QString>("mark");
    // The row names spell the flags in binary. The last bit is the panel type and the bits above
    // it are the mark, so 010100 gives 10. A mark of 0 becomes an empty string.
    QTest::newRow("001011") << 11 << 1 << "05";
    QTest::newRow("000001") << 1 << 1 << "";
    QTest::newRow("000000") << 0 << 0 << "";
    QTest::newRow("111110") << 62 << 0 << "31";
    QTest::newRow("010100") << 20 << 0 << "10";
}

void TestDravikCode::oldFormatMark()
{
    QFETCH(int, flags);
    OldCode c;
    c.flags = flags;
    QByteArray text = oldCode(c);
    QVERIFY(code()->setCodes_QR(text));
    QTEST(code()->paneltype, "paneltype");
    QTEST(code()->mark, "mark");
}

void TestDravikCode::dates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("lot");
    // A bad date leaves the date empty and reduces the lot to its suffix 7. A good one gives 24 *
    // 10000 + 2 * 100 + 7 = 240207.
    QTest::newRow("2025 is no leap year") << 25 << 2 << 29 << "" << 7;
    QTest::newRow("2024 is") << 24 << 2 << 29 << "240229" << 240207;
    // 5 May 2000 exists in the calendar, but year 0 counts as no date.
    QTest::newRow("year 0") << 0 << 5 << 5 << "" << 7;
    QTest::newRow("month 13") << 26 << 13 << 1 << "" << 7;
    QTest::newRow("month 0") << 26 << 0 << 1 << "" << 7;
    QTest::newRow("31 April") << 26 << 4 << 31 << "" << 7;
    QTest::newRow("first code date") << 1 << 1 << 1 << "010101" << 10107;
    QTest::newRow("last code date") << 63 << 12 << 31 << "631231" << 631207;
}

// Both formats share the date rule; the lot falls back to the suffix.
void TestDravikCode::dates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    OldCode o;
    o.year = year;
    o.month = month;
    o.day = day;
    QByteArray text = oldCode(o);
    QVERIFY(code()->setCodes_QR(text));
    QTEST(code()->date, "date");
    QTEST(code()->lot, "lot");

    NewCode n;
    n.year = year;
    n.month = month;
    n.day = day;
    n.lotSuffix = 7;
    QVERIFY(code()->setNewCodes_QR(newCode(n)));
    QTEST(code()->date, "date");
    QTEST(code()->lot, "lot");
}

void TestDravikCode::correctionGroups_data()
{
    QTest::addColumn<QVector<int>>("group");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("hole");
    QTest::addColumn<int>("conthole");
    QTest::addColumn<int>("wl1");
    QTest::addColumn<int>("wl2");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("b");
    // These are raw field values, without the 0x20 offset of a scanned text. Zero holes become 29,
    // while zero wavelengths stay 0.
    QTest::newRow("all zero") << QVector<int>{0, 0, 0, 0, 0, 0, 0, 0} << 0 << 29 << 29 << 0 << 0
                              << 0.0 << 0.0;
    QTest::newRow("rate, hole 3") << QVector<int>{35, 29, 47, 0, 1, 0, 1, 0} << 1 << 3 << 29 << 4
                                  << 7 << 1.0 << 1.0;
    // 33 is the sign bit plus 1, so k is -(64 + 2) * 10 = -660. The last value 14 is 001110,
    // exponent -2 for b, so b is 5 * 10^-2 = 0.05.
    QTest::newRow("worked factors")
        << QVector<int>{12, 26, 7, 33, 2, 0, 5, 14} << 0 << 12 << 26 << 0 << 7 << -660.0 << 0.05;
    // Holes other than 0 pass through unchanged, 99 splits into 9 and 9, and 31 as the last value
    // gives exponents +3 and -3.
    QTest::newRow("hole 31, control 63") << QVector<int>{31, 63, 99, 31, 63, 63, 63, 31} << 0 << 31
                                         << 63 << 9 << 9 << 2047000.0 << -2.047;
    QTest::newRow("white") << QVector<int>{20, 26, 90, 1, 0, 0, 0, 0} << 0 << 20 << 26 << 9 << 0
                           << 64.0 << 0.0;
}

void TestDravikCode::correctionGroups()
{
    QFETCH(QVector<int>, group);
    QByteArray values;
    for (int v : group)
        values.append(static_cast<char>(v));
    const CorrectInfo info = code()->getcinf_QR(values);
    QVERIFY(info.name.isEmpty());
    QTEST(info.method, "method");
    QTEST(info.hole, "hole");
    QTEST(info.conthole, "conthole");
    QTEST(info.wl1, "wl1");
    QTEST(info.wl2, "wl2");
    QTEST(info.k, "k");
    QTEST(info.b, "b");
}

void TestDravikCode::newFormatFields()
{
    NewCode c;
    c.panel = 1000;
    c.version = 4095;
    c.flags = 11;
    c.variant = 0b101010; // extra 5, variant 2
    c.low = 1;            // no-film prompt, no second mark
    c.groups = {{0, 12, 26, 7, {false, 205, true, 1}, {true, 125, true, 2}},
                {1, 20, 29, 1, {true, 600, false, 1}, {false, 250, true, 2}}};
    QByteArray text = newCode(c);
    QCOMPARE(text.size(), 19 + 8 * 2);
    QVERIFY(code()->checkNewCode_QR(text));
    QVERIFY(code()->setNewCodes_QR(text));

    const DravikCode& d = *code();
    QVERIFY(d.valid);
    QCOMPARE(d.panelid, 1000);
    QCOMPARE(d.lot, 241203);
    QCOMPARE(d.serial, 200000);
    QCOMPARE(d.date, QString("241205"));
    QCOMPARE(d.codeversion, 4095);
    QCOMPARE(d.paneltype, 1);
    // Flags 11 give mark 5 as in the old format, but here the text has no leading zero.
    QCOMPARE(d.mark, QString("5"));
    QCOMPARE(d.extra, 5);
    QCOMPARE(d.variant, 2);
    QCOMPARE(d.nofilmprompt, 1);
    QCOMPARE(d.correctinfos.size(), 2);
    QCOMPARE(d.correctinfos[0].hole, 12);
    QCOMPARE(d.correctinfos[0].k, 20.5);
    QCOMPARE(d.correctinfos[0].b, -1.25);
    QCOMPARE(d.correctinfos[1].method, 1);
    QCOMPARE(d.correctinfos[1].hole, 20);
    QCOMPARE(d.correctinfos[1].wl2, 1);
    QCOMPARE(d.correctinfos[1].k, -6000.0);
    QCOMPARE(d.correctinfos[1].b, 2.5);
}

void TestDravikCode::newFormatMarks_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("nofilmprompt");
    QTest::newRow("first mark 5") << 11 << 0 << 0 << "5" << 0;
    // The second mark takes its lower five bits from low, above the prompt bit, and two more from
    // high: low 2 gives 1 and high 1 adds 32, together 33. When it is not 0 it wins over the first
    // mark.
    QTest::newRow("second mark 33 replaces it") << 11 << 2 << 1 << "33" << 0;
    QTest::newRow("second mark alone") << 0 << 3 << 0 << "1" << 1;
    QTest::newRow("largest second mark") << 0 << 62 << 3 << "127" << 0;
    QTest::newRow("high digits 1..4 unread") << 0 << 0 << 60 << "" << 0;
    QTest::newRow("none") << 1 << 0 << 0 << "" << 0;
}

void TestDravikCode::newFormatMarks()
{
    QFETCH(int, flags);
    QFETCH(int, low);
    QFETCH(int, high);
    NewCode c;
    c.flags = flags;
    c.low = low;
    c.high = high;
    QVERIFY(code()->setNewCodes_QR(newCode(c)));
    QTEST(code()->mark, "mark");
    QTEST(code()->nofilmprompt, "nofilmprompt");
}

// A code without groups is a valid disc whose panel then loses every test.
void TestDravikCode::newFormatWithoutGroups()
{
    const QByteArray text = newCode(NewCode());
    QCOMPARE(text.size(), 19);
    QVERIFY(code()->checkNewCode_QR(text));
    QVERIFY(code()->setNewCodes_QR(text));
    QVERIFY(code()->valid);
    QVERIFY(code()->correctinfos.isEmpty());
}

// The reader's road: Base64 and XXTEA, Latin-1 bytes, check, decode.
void TestDravikCode::newFormatThroughDecryption()
{
    const QByteArray key = "K7disc2023";
    NewCode c;
    c.panel = 89;
    c.variant = 1;
    // 27 groups make 19 + 216 = 235 bytes, so one padding byte is added; the comparison with plain
    // shows that it and the length word are gone after decryption.
    c.groups = QVector<Group>(27);
    c.groups[26] = {1, 28, 29, 1, {true, 632, false, 1}, {false, 173, true, 2}};
    const QByteArray plain = newCode(c);
    const QString scanned = encrypt(plain, key);

    const QByteArray decrypted = XXTEA::xxtea_decrypt(scanned, QString::fromLatin1(key)).toLatin1();
    QCOMPARE(decrypted, plain);
    QVERIFY(code()->checkNewCode_QR(decrypted));
    QVERIFY(code()->setNewCodes_QR(decrypted));
    QCOMPARE(code()->panelid, 89);
    QCOMPARE(code()->variant, 1);
    QCOMPARE(code()->correctinfos.size(), 27);
    QCOMPARE(code()->correctinfos.last().hole, 28);
    QCOMPARE(code()->correctinfos.last().k, -6320.0);
    QCOMPARE(code()->correctinfos.last().b, 1.73);

    // Whatever the wrong key yields, the check and the setter must refuse it and leave panel 89 in
    // place.
    const QByteArray wrongKey =
        XXTEA::xxtea_decrypt(scanned, QStringLiteral("K7disc2024")).toLatin1();
    QVERIFY(!code()->checkNewCode_QR(wrongKey));
    QVERIFY(!code()->setNewCodes_QR(wrongKey));
    QCOMPARE(code()->panelid, 89);
}

void TestDravikCode::newFormatRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    NewCode c;
    c.groups = QVector<Group>(3);
    const QByteArray good = newCode(c);
    QTest::newRow("failed decryption") << QByteArray("false_false");
    // The count still says 3 groups, which needs 43 characters, but 42 are left.
    QTest::newRow("one group short") << good.left(good.size() - 1);
    QTest::newRow("18 characters") << good.left(18);
    QByteArray control = good;
    control[30] = 0x1f;
    QTest::newRow("control byte") << control;
}

void TestDravikCode::newFormatRejects()
{
    QFETCH(QByteArray, text);
    NewCode earlier;
    earlier.panel = 70;
    QVERIFY(code()->setNewCodes_QR(newCode(earlier)));

    QVERIFY(!code()->checkNewCode_QR(text));
    QVERIFY(!code()->setNewCodes_QR(text));
    QCOMPARE(code()->panelid, 70);
    QVERIFY(code()->valid);
}

void TestDravikCode::clearingBetweenFormats()
{
    NewCode n;
    // Non-zero values must be stored first, or the zeros expected after the old code would prove
    // nothing.
    n.variant = 2;
    n.low = 1;
    QVERIFY(code()->setNewCodes_QR(newCode(n)));
    QCOMPARE(code()->variant, 2);
    QCOMPARE(code()->nofilmprompt, 1);

    code()->clearInfo();
    QVERIFY(!code()->valid);
    QVERIFY(code()->date.isEmpty());
    QVERIFY(code()->correctinfos.isEmpty());
    QCOMPARE(code()->panelid, 0);

    QByteArray old = oldCode(OldCode());
    QVERIFY(code()->setCodes_QR(old));
    QCOMPARE(code()->variant, 0);
    QCOMPARE(code()->nofilmprompt, 0);
    QCOMPARE(code()->codeversion, 0);
}

void TestDravikCode::cardFields()
{
    QByteArray text = cardCode(sampleCard(1));
    QCOMPARE(text.size(), 70);
    QVERIFY(code()->setCodes_ImmQR(text));
    QCOMPARE(code()->immcode, text);

    const ImmCodeInfo& c = code()->imminfo;
    QCOMPARE(c.calcmode, 2);
    QCOMPARE(c.projectindex, 7);
    QCOMPARE(c.serial, 30000);
    QCOMPARE(c.testtime, 900);
    QCOMPARE(c.date, QString("250630"));
    // The lot suffix comes from position 2, apart from the date at 9 to 11: 25 * 10000 + 6 * 100 +
    // 4.
    QCOMPARE(c.lot, 250604);
    QCOMPARE(c.decimals, 2);
    QCOMPARE(c.dbint, 9);
    QVERIFY(c.cardflag);
    QCOMPARE(c.unit, QString("ug/mL"));
    QCOMPARE(c.dbvalue1, 5.0);
    QCOMPARE(c.dbvalue2, 12.5);
    QCOMPARE(c.factor, -300.0);
    QCOMPARE(c.extra1, 17);
    QCOMPARE(c.linecount, 3);
    QCOMPARE(c.cPrePos, 100);
    QCOMPARE(c.t1PrePos, 300);
    QCOMPARE(c.t2PrePos, 500);
    QCOMPARE(c.t3PrePos, 700);
    QCOMPARE(c.t4PrePos, 1023);
    QCOMPARE(c.method, QString("(T1+T2)/C"));
    QCOMPARE(c.cutoffs, (QVector<double>{10, 20, 30, 40, 50, 60}));
    QCOMPARE(c.extra2, 40);
    QCOMPARE(c.itemcount, 1);
}

void TestDravikCode::cardCurves_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("further");
    QTest::addColumn<double>("owna"); // the own curve's a: 100 x group + 1
    // The last group is the card's own curve and those before it are the further ones, so three
    // items give two further curves and an own a of 100 * 2 + 1 = 201.
    QTest::newRow("three items") << 3 << 94 << 2 << 201.0;
    QTest::newRow("two items") << 2 << 82 << 1 << 101.0;
    QTest::newRow("one item") << 1 << 70 << 0 << 1.0;
    QTest::newRow("no item") << 0 << 70 << 0 << 1.0;
}

void TestDravikCode::cardCurves()
{
    QFETCH(int, items);
    QByteArray text = cardCode(sampleCard(items));
    QTEST(static_cast<int>(text.size()), "length");
    QVERIFY(code()->setCodes_ImmQR(text));
    // Decoding the same code again gives the same record.
    QVERIFY(code()->setCodes_ImmQR(text));

    const ImmCodeInfo& c = code()->imminfo;
    QTEST(static_cast<int>(c.correctinfos.size()), "further");
    QTEST(c.curvea, "owna");
    QCOMPARE(c.curveb, c.curvea + 1);
    QCOMPARE(c.curvec, c.curvea + 2);
    QCOMPARE(c.curved, c.curvea + 3);
    for (int i = 0; i < c.correctinfos.size(); ++i) {
        QCOMPARE(c.correctinfos[i].a, 100.0 * i + 1);
        QCOMPARE(c.correctinfos[i].d, 100.0 * i + 4);
    }
    // A second decode that appended to the lists would leave 12 cutoffs here.
    QCOMPARE(c.cutoffs.size(), 6);
}

void TestDravikCode::cardRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray one = cardCode(sampleCard(0));
    // An item count of 0 still needs its 12-value curve, so 69 characters are one short.
    QTest::newRow("69 characters, no item") << one.left(69);
    const QByteArray three = cardCode(sampleCard(3));
    QTest::newRow("three items, 93 characters") << three.left(93);
    QByteArray control = one;
    control[10] = '\r';
    QTest::newRow("control byte") << control;
    QTest::newRow("empty") << QByteArray();
}

void TestDravikCode::cardRejects()
{
    QFETCH(QByteArray, text);
    QByteArray earlier = cardCode(sampleCard(2));
    QVERIFY(code()->setCodes_ImmQR(earlier));

    QVERIFY(!code()->setCodes_ImmQR(text));
    QCOMPARE(code()->immcode, earlier);
    QCOMPARE(code()->imminfo.itemcount, 2);
    QCOMPARE(code()->imminfo.correctinfos.size(), 1);
}

void TestDravikCode::cardTables_data()
{
    QTest::addColumn<int>("unitValue");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("methodValue");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("flagValue");
    QTest::addColumn<bool>("cardflag");
    // Units are numbered 1 to 8 and methods 1 to 10; 0 and numbers past the end give an empty
    // text. Of the flag values 0, 1 and 2, just 1 means true.
    QTest::newRow("1") << 1 << "mg/L" << 1 << "T1" << 1 << true;
    QTest::newRow("2") << 2 << "IU/L" << 2 << "T1/C" << 2 << false;
    QTest::newRow("3") << 3 << "ug/mL" << 3 << "T2" << 0 << false;
    QTest::newRow("4") << 4 << "ng/mL" << 4 << "T2/C" << 1 << true;
    QTest::newRow("5") << 5 << "ug/L" << 5 << "T1/T2" << 1 << true;
    QTest::newRow("6") << 6 << "nmol/L" << 6 << "(T1+T2)/C" << 1 << true;
    QTest::newRow("7") << 7 << "pmol/L" << 7 << "T3" << 1 << true;
    QTest::newRow("8") << 8 << "ug/dL" << 8 << "T3/C" << 1 << true;
    QTest::newRow("9") << 9 << "" << 9 << "T1/T3" << 1 << true;
    QTest::newRow("10") << 10 << "" << 10 << "T2/T3" << 1 << true;
    QTest::newRow("11") << 11 << "" << 11 << "" << 1 << true;
    QTest::newRow("0") << 0 << "" << 0 << "" << 1 << true;
}

void TestDravikCode::cardTables()
{
    QFETCH(int, unitValue);
    QFETCH(int, methodValue);
    QFETCH(int, flagValue);
    CardCode c = sampleCard(0);
    c.head[15] = unitValue;
    c.head[37] = methodValue;
    c.head[14] = flagValue;
    QByteArray text = cardCode(c);
    QVERIFY(code()->setCodes_ImmQR(text));
    QTEST(code()->imminfo.unit, "unit");
    QTEST(code()->imminfo.method, "method");
    QTEST(code()->imminfo.cardflag, "cardflag");
}

void TestDravikCode::cardNumbers_data()
{
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<double>("number");
    QTest::newRow("5") << QVector<int>{0, 0, 5} << 5.0;
    QTest::newRow("exponent 1") << QVector<int>{2, 0, 5} << 50.0;
    QTest::newRow("exponent -1") << QVector<int>{10, 0, 5} << 0.5;
    // The lowest bit of the first numeral belongs to the mantissa: 1 * 1024 + 5.
    QTest::newRow("mantissa top digit") << QVector<int>{1, 0, 5} << 1029.0;
    QTest::newRow("negative zero") << QVector<int>{16, 0, 0} << 0.0;
    QTest::newRow("-2047e-3") << QVector<int>{31, 31, 31} << -2.047;
}

void TestDravikCode::cardNumbers()
{
    QFETCH(QVector<int>, values);
    CardCode c = sampleCard(0);
    for (int i = 0; i < 3; ++i)
        c.head[16 + i] = values[i];
    QByteArray text = cardCode(c);
    QVERIFY(code()->setCodes_ImmQR(text));
    QTEST(code()->imminfo.dbvalue1, "number");
    // -0.0 compares equal to 0.0, so the sign has to be tested separately.
    if (code()->imminfo.dbvalue1 == 0.0)
        QVERIFY(!std::signbit(code()->imminfo.dbvalue1));
}

void TestDravikCode::cardAndDiscRecordsAreSeparate()
{
    const ImmCodeInfo cleared = code()->imminfo;
    QCOMPARE(cleared.calcmode, -1);
    QCOMPARE(cleared.dbint, -1);
    QVERIFY(cleared.cutoffs.isEmpty());

    QByteArray disc = oldCode(OldCode());
    QVERIFY(code()->setCodes_QR(disc));
    QByteArray card = cardCode(sampleCard(2));
    QVERIFY(code()->setCodes_ImmQR(card));
    QCOMPARE(code()->panelid, 57);
    QVERIFY(code()->valid);

    code()->clearImmInfo();
    QCOMPARE(code()->imminfo.calcmode, -1);
    // clearImmInfo resets the decoded fields but keeps the raw card text.
    QCOMPARE(code()->immcode, card);
    QVERIFY(code()->valid);

    code()->clearInfo();
    QVERIFY(code()->setCodes_ImmQR(card));
    // valid speaks for the disc record alone, so a good card must leave it false after clearInfo.
    QVERIFY(!code()->valid);
    QCOMPARE(code()->imminfo.projectindex, 7);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_GUILESS_MAIN(TestDravikCode)
#include "tst_dravikcode.moc"
