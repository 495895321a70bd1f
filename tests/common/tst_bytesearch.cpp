// The marker search of received bytes finds what the toolkit's search finds.
#include "common/bytesearch.h"

#include <QtTest>

class TestByteSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatIndexOfFinds();
};

// Every start position of every marker in bytes where markers overlap, touch
// the ends, repeat a first byte, hold zero bytes or are longer than the bytes.
void TestByteSearch::findsWhatIndexOfFinds()
{
    const QList<QByteArray> haystacks = {
        QByteArray(),
        "A",
        "MSA|AA",
        "MSH|^~\\&|LIS||ACK^R01|1|P\rMSA|AA|1|Message accepted\r",
        "AAAAB",
        "ABABABAC",
        QByteArray("x\0y\x1c\r\x0b\x1c\r", 8),
        "MSA|A",
    };
    const QList<QByteArray> needles = {
        "A",
        "AA",
        "MSA|AA",
        "MSA|AE",
        "ACK^R01",
        "AAB",
        "ABAC",
        "\r",
        "accepted\r",
        QByteArray("x\0y", 3),
        QByteArray("\x1c\r", 2),
        "MSA|AA|1|Message accepted\r++",
    };
    for (const QByteArray& haystack : haystacks) {
        for (const QByteArray& needle : needles) {
            for (qsizetype from = 0; from <= haystack.size() + 1; ++from) {
                const qsizetype expected = haystack.indexOf(needle, from);
                QVERIFY2(
                    ByteSearch::find(haystack, needle, from) == expected,
                    (haystack.toHex() + " " + needle.toHex() + " from " + QByteArray::number(from))
                        .constData());
            }
            QCOMPARE(ByteSearch::contains(haystack, needle), haystack.contains(needle));
        }
    }
}

QTEST_GUILESS_MAIN(TestByteSearch)
#include "tst_bytesearch.moc"
