// The JSON codec: the exact bytes the stored files and peers expect, and
// every value read back with its kind (integer or floating point) intact.
#include "common/json.h"

#include <QElapsedTimer>
#include <QtTest>

// Checks that parsing and serializing undo each other byte for byte, that number kinds survive,
// and that broken text is refused with a line and a column. The _data slots fill the tables for
// the slots they are named after. Results travel as QVariant trees, and the ok flag is checked
// beside them because an invalid QVariant alone does not mean failure: blank text gives one too,
// with ok set to true.
class TestJson : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsBytes_data();
    void roundTripKeepsBytes();
    void integersAndDoublesStayApart();
    void writesValuesOfEveryKind_data();
    void writesValuesOfEveryKind();
    void readsWhatOtherWritersWrite();
    void malformedTextFailsWithPosition_data();
    void malformedTextFailsWithPosition();
    void emptyTextIsAnEmptyDocument();
    void deepNestingFailsCleanly();
    void largeFileParsesFast();
};

void TestJson::roundTripKeepsBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("whole double") << QByteArray(R"({"a":22,"b":22.0})");
    // The keys must already stand in QVariantMap order, by character code: the slash sorts before
    // L, and the capital R of CRE before the small a of Ca. Any other order would come back sorted
    // and differ from the input.
    QTest::newRow("nested sorted")
        << QByteArray(R"({"A/G":[1,2.5],"ALB":{"x":null},"CRE":true,"Ca":false})");
    QTest::newRow("escapes") << QByteArray(R"({"s":"q\" b\\ \b\f\n\r\t / é 猫"})");
    QTest::newRow("exponents") << QByteArray(R"([1.2345e-05,2.5e+06,-0.5,-7])");
    QTest::newRow("empty containers") << QByteArray(R"({"a":{},"b":[]})");
    // One value past 32 bits, the smallest signed and the largest unsigned 64-bit integer. Passing
    // them through a double would lose digits of the last one.
    QTest::newRow("big integers") << QByteArray(
        R"([4294967296,-9223372036854775808,18446744073709551615])");
    QTest::newRow("range file") << QByteArray(
        u8R"({"猫":{"female":{"young":{"ALB":["g/L",22.0,45.0],"ALP":["U/L",14,120]}}}})");
}

void TestJson::roundTripKeepsBytes()
{
    QFETCH(QByteArray, text);
    bool ok = false;
    const QVariant value = Json::parse(text, &ok);
    QVERIFY(ok);
    QCOMPARE(Json::serialize(value), text);
}

void TestJson::integersAndDoublesStayApart()
{
    // An exponent makes a number floating point even when its value is whole, so 1e2 is a double
    // and is written back as 100.0. 5000000000 is above the int limit of 2147483647 and becomes a
    // LongLong.
    const QVariantMap map = Json::parse(R"({"i":22,"d":22.0,"e":1e2,"big":5000000000})").toMap();
    QCOMPARE(map.value("i").typeId(), int(QMetaType::Int));
    QCOMPARE(map.value("d").typeId(), int(QMetaType::Double));
    QCOMPARE(map.value("e").typeId(), int(QMetaType::Double));
    QCOMPARE(map.value("big").typeId(), int(QMetaType::LongLong));
    QCOMPARE(Json::serialize(map), QByteArray(R"({"big":5000000000,"d":22.0,"e":100.0,"i":22})"));
}

void TestJson::writesValuesOfEveryKind_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("text");
    // Doubles keep six significant digits, so writing can lose precision. A round trip is exact
    // only for values that need no more than six.
    QTest::newRow("six digits") << QVariant(QVariantList{12.345678}) << QByteArray("[12.3457]");
    // Without the added .0 the value would be read back as an integer.
    QTest::newRow("whole") << QVariant(QVariantList{100.0}) << QByteArray("[100.0]");
    QTest::newRow("small") << QVariant(QVariantList{0.000012345}) << QByteArray("[1.2345e-05]");
    // The exponent already marks the number as floating point, so no .0 is needed.
    QTest::newRow("large") << QVariant(QVariantList{2500000.0}) << QByteArray("[2.5e+06]");
    QTest::newRow("rounded") << QVariant(QVariantList{98.76543}) << QByteArray("[98.7654]");
    QTest::newRow("negative zero") << QVariant(QVariantList{-0.0}) << QByteArray("[-0.0]");
    // JSON has no text for NaN, so null stands in for it.
    QTest::newRow("not a number") << QVariant(QVariantList{qQNaN()}) << QByteArray("[null]");
    QTest::newRow("unsigned") << QVariant(QVariantList{4000000000u}) << QByteArray("[4000000000]");
    QTest::newRow("byte array") << QVariant(QVariantList{QByteArray("x\"y")})
                                << QByteArray(R"(["x\"y"])");
    QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << QByteArray(R"(["a","b"])");
    QTest::newRow("date") << QVariant(QVariantList{QDate(2026, 12, 17)})
                          << QByteArray(R"(["2026-12-17"])");
    QTest::newRow("invalid") << QVariant(QVariantList{QVariant()}) << QByteArray("[null]");
    // A QVariantHash has no dependable order, so the keys must be sorted for stable bytes. Capital
    // B comes before small a by character code.
    QTest::newRow("hash sorted") << QVariant(QVariantHash{{"b", 1}, {"a", 2}, {"B", 3}})
                                 << QByteArray(R"({"B":3,"a":2,"b":1})");
    QTest::newRow("no slash escape")
        << QVariant(QVariantMap{{"p", "a/b"}}) << QByteArray(R"({"p":"a/b"})");
    // The expected text is an ordinary literal, not a raw one, so that \x01 is the single byte
    // itself.
    QTest::newRow("other controls raw")
        << QVariant(QVariantMap{{"c", QString(QChar(1))}}) << QByteArray("{\"c\":\"\x01\"}");
}

void TestJson::writesValuesOfEveryKind()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, text);
    QCOMPARE(Json::serialize(value), text);
}

void TestJson::readsWhatOtherWritersWrite()
{
    // Blanks, \u escapes (with a surrogate pair), escaped slashes, duplicate keys.
    const QByteArray text =
        " {\n \"a\" : [ 1 , 2 ] ,\t\"s\":\"\\u732b\\ud83d\\ude00\\/\", \"a\":3 }\r\n";
    bool ok = false;
    const QVariantMap map = Json::parse(text, &ok).toMap();
    QVERIFY(ok);
    // The later of two equal keys wins: the list [1,2] is replaced by 3.
    QCOMPARE(map.value("a").toInt(), 3);
    // The pair d83d, de00 must join into the one character U+1F600: 0x10000 + (0x3d << 10) +
    // 0x200.
    QCOMPARE(map.value("s").toString(), QString::fromUtf8("猫😀/"));
}

void TestJson::malformedTextFailsWithPosition_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // Columns count from 1 and point at the character that cannot stand there, here the closing
    // brace in column 6.
    QTest::newRow("missing value") << QByteArray("{\"a\":}") << 1 << 6;
    QTest::newRow("trailing comma") << QByteArray("[1,2,]") << 1 << 6;
    QTest::newRow("second line") << QByteArray("{\n\"a\" 1}") << 2 << 5;
    // The text has nine characters; when it ends too early, the position is one past the last.
    QTest::newRow("unterminated string") << QByteArray("{\"a\":\"abc") << 1 << 10;
    QTest::newRow("bad escape") << QByteArray("[\"\\x\"]") << 1 << 4;
    // A wrong literal is reported at its first letter, not where the spelling breaks off.
    QTest::newRow("bad literal") << QByteArray("[tru]") << 1 << 2;
    QTest::newRow("garbage after") << QByteArray("{} x") << 1 << 4;
    QTest::newRow("scalar at top") << QByteArray("42") << 1 << 1;
    QTest::newRow("bad number") << QByteArray("[1.]") << 1 << 4;
    // Reported at the first hex digit, column 5, not at the quote in column 7 that cuts the escape
    // short.
    QTest::newRow("short unicode") << QByteArray("[\"\\u12\"]") << 1 << 5;
    QTest::newRow("unclosed object") << QByteArray("{\"a\":1") << 1 << 7;
}

void TestJson::malformedTextFailsWithPosition()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(int, column);
    // Starts as true, so a parser that forgets to clear it on failure is caught.
    bool ok = true;
    Json::ParseError error;
    const QVariant value = Json::parse(text, &ok, &error);
    QVERIFY(!ok);
    QVERIFY(!value.isValid());
    QVERIFY(!error.message.isEmpty());
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    QVERIFY(error.toString().contains(QString("line %1").arg(line)));
}

void TestJson::emptyTextIsAnEmptyDocument()
{
    for (const QByteArray& text : {QByteArray(), QByteArray(" \n")}) {
        bool ok = false;
        Json::ParseError error;
        QVERIFY(!Json::parse(text, &ok, &error).isValid());
        QVERIFY(ok);
        QVERIFY(error.message.isEmpty());
    }
}

void TestJson::deepNestingFailsCleanly()
{
    // A parser that recurses without a limit could exhaust the stack here and take the whole test
    // program down. The limit must lie at 200 levels or more, and below 100000.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    bool ok = true;
    Json::parse(deep, &ok);
    QVERIFY(!ok);
    const QByteArray fine = QByteArray(200, '[') + QByteArray(200, ']');
    // ok is still false from the deep text, so this passes only if parse sets it again.
    Json::parse(fine, &ok);
    QVERIFY(ok);
}

void TestJson::largeFileParsesFast()
{
    QVariantMap species;
    for (int i = 0; species.size() < 4000; ++i) {
        QVariantMap analytes;
        // Each list mixes a text, a double and an integer. The largest double is 4000.5, well
        // within six significant digits, so the final byte comparison can hold.
        for (int a = 0; a < 10; ++a)
            analytes.insert(QString("T%1").arg(a), QVariantList{"mmol/L", 1.5 + i, 40 + a});
        species.insert(QString("species-%1").arg(i), analytes);
    }
    const QByteArray text = Json::serialize(species);
    QVERIFY(text.size() > 1000000);
    QElapsedTimer timer;
    // Started after the text is built, so that serializing does not count towards the two seconds.
    timer.start();
    bool ok = false;
    const QVariant back = Json::parse(text, &ok);
    QVERIFY(ok);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString("took %1 ms").arg(timer.elapsed())));
    QCOMPARE(Json::serialize(back), text);
}

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
