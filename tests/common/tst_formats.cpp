// Number texts with printf rounding, and data streams in the stored version.
#include "common/legacydatastream.h"
#include "common/numberformat.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstdio>

// Compares number texts with fixed examples and with snprintf over a large sample, and pins the
// byte layout of a data stream. Qt Test runs the private slots as separate tests; a slot whose
// name ends in _data fills a table, and the slot of the same name without that ending runs once
// for each row. The tests share no state, so none depends on another having run first.
class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    void numbersRoundLikePrintf_data();
    void numbersRoundLikePrintf();
    void agreesWithPrintfEverywhere();
    void argUsesTheGeneralForm();
    void dataStreamsUseVersion12();
};

void TestFormats::numbersRoundLikePrintf_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    // 4.5 and 5.5 are exact in binary, so both are true ties and go to the even neighbour, 4 and
    // 6. Rounding halves away from zero would give 5 here.
    QTest::newRow("tie to even down") << 4.5 << 'f' << 0 << "4";
    QTest::newRow("tie to even up") << 5.5 << 'f' << 0 << "6";
    QTest::newRow("exact binary tie") << 0.125 << 'f' << 2 << "0.12";
    QTest::newRow("not a tie") << 0.126 << 'f' << 2 << "0.13";
    // The double nearest to 2.675 lies slightly below it, so 2.67 is right. Multiplying by 100
    // first gives exactly 267.5 and would round up to 2.68.
    QTest::newRow("binary below half") << 2.675 << 'f' << 2 << "2.67";
    QTest::newRow("negative") << -1.5 << 'f' << 0 << "-2";
    QTest::newRow("general") << 12.345678 << 'g' << 6 << "12.3457";
    QTest::newRow("general exponent") << 0.000012345 << 'g' << 6 << "1.2345e-05";
    QTest::newRow("exponent") << 1234.5 << 'e' << 2 << "1.23e+03";
    // printf treats a negative precision as if none were given, which means six decimals.
    QTest::newRow("default precision") << 3.0 << 'f' << -1 << "3.000000";
}

void TestFormats::numbersRoundLikePrintf()
{
    QFETCH(double, value);
    QFETCH(char, format);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::number(value, format, precision), text);
}

// The texts are made without printf; they must still be printf's, byte for
// byte, over every conversion, precision and range of magnitude.
void TestFormats::agreesWithPrintfEverywhere()
{
    // The fixed seed makes a failing value come up again in the next run.
    QRandomGenerator random(20261218);
    // The random values below are unlikely to hit these: signed zeros, subnormals, the largest
    // double, and carries into a new digit, such as 999999.5, which 'g' with precision 6 turns
    // into 1e+06.
    QList<double> values = {0.0,      -0.0,   1e-320,  5e-324,    1.7976931348623157e308,
                            0.5,      1.5,    2.5,     1e21,      123456789012345678.0,
                            qQNaN(),  qInf(), -qInf(), 9.9999995, 0.00099999996,
                            999999.5, 1e-5,   1e-4};
    for (int i = 0; i < 20000; ++i) {
        // The upper bound is excluded, so the powers run from -12 to 13.
        const double magnitude = std::pow(10.0, random.bounded(-12, 14));
        const double value = (random.generateDouble() - 0.5) * 2 * magnitude;
        // Decimal ties as stored results have them: a few digits exactly.
        values << value << std::round(value * 1000) / 1000;
    }
    for (const double value : std::as_const(values)) {
        for (const char format : {'f', 'e', 'E', 'g', 'G'}) {
            for (const int precision : {0, 1, 2, 3, 6, 10}) {
                // The longest text is the largest double under 'f' with precision 10: 309 digits,
                // a point and 10 decimals, 320 characters.
                char expected[512];
                const char spec[] = {'%', '.', '*', format, '\0'};
                std::snprintf(expected, sizeof(expected), spec, precision, value);
                const QString text = NumberFormat::number(value, format, precision);
                char written[512];
                const qsizetype length =
                    NumberFormat::write(written, sizeof written, value, format, precision);
                // A size of zero must still return the full length. The buffer is compared only
                // afterwards, so this call must also leave the earlier text untouched.
                const qsizetype tooShort =
                    NumberFormat::write(written, 0, value, format, precision);
                if (text != QLatin1String(expected) ||
                    QByteArray(written, length) != QByteArray(expected) || tooShort != length)
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3: %4, printf %5")
                                         .arg(value, 0, 'g', 17)
                                         .arg(format)
                                         .arg(precision)
                                         .arg(text, QLatin1String(expected))));
            }
        }
    }
}

void TestFormats::argUsesTheGeneralForm()
{
    QCOMPARE(NumberFormat::arg("%1 mmol/L", 7.0), QString("7 mmol/L"));
    QCOMPARE(NumberFormat::arg("v=%1", 1234567.0), QString("v=1.23457e+06"));
    QCOMPARE(NumberFormat::general(0.1), QString("0.1"));
}

void TestFormats::dataStreamsUseVersion12()
{
    QByteArray bytes;
    {
        LegacyDataStream out(&bytes, QIODevice::WriteOnly);
        QCOMPARE(out.version(), 12);
        out << QString("AB") << 1.5 << qint32(-2);
    }
    // QString: length in bytes, UTF-16 big-endian; double: 8 bytes big-endian.
    QCOMPARE(bytes.toHex(), QByteArray("0000000400410042"
                                       "3ff8000000000000"
                                       "fffffffe"));
    // The stream carries no type marks, so the values must be read in the order and with the types
    // they were written.
    LegacyDataStream in(bytes);
    QString text;
    double number = 0;
    qint32 integer = 0;
    in >> text >> number >> integer;
    QCOMPARE(text, QString("AB"));
    QCOMPARE(number, 1.5);
    QCOMPARE(integer, -2);
}

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
