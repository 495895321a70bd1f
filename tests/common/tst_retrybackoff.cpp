// The waits between a refusing peer's tries: doubling from the first up to
// the ceiling, and back to the first after a success or an operator's start.
#include "common/retrybackoff.h"

#include <QtTest>

class TestRetryBackoff : public QObject
{
    Q_OBJECT

private slots:
    void waitsDoubleUpToTheCeiling_data();
    void waitsDoubleUpToTheCeiling();
    void resetStartsAgainFromTheFirst();
};

namespace {
QList<int> waits(RetryBackoff& retry, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << retry.next();
    return out;
}
} // namespace

void TestRetryBackoff::waitsDoubleUpToTheCeiling_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("ceiling");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("ceiling a power of two away")
        << 5000 << 40000 << QList<int>{5000, 10000, 20000, 40000, 40000, 40000};
    // The doubling that would pass the ceiling stops at it.
    QTest::newRow("ceiling between doublings")
        << 1000 << 5000 << QList<int>{1000, 2000, 4000, 5000, 5000};
    QTest::newRow("first is the ceiling") << 3000 << 3000 << QList<int>{3000, 3000, 3000};
}

void TestRetryBackoff::waitsDoubleUpToTheCeiling()
{
    QFETCH(int, first);
    QFETCH(int, ceiling);
    QFETCH(QList<int>, expected);
    RetryBackoff retry(first, ceiling);
    QCOMPARE(retry.failures(), 0);
    QCOMPARE(waits(retry, expected.size()), expected);
    QCOMPARE(retry.failures(), expected.size());
}

// After a success the next failure waits the first period again, at the
// ceiling or half-way up, and counts from one.
void TestRetryBackoff::resetStartsAgainFromTheFirst()
{
    for (int before : {1, 2, 6}) {
        RetryBackoff retry(5000, 40000);
        waits(retry, before);
        retry.reset();
        QCOMPARE(retry.failures(), 0);
        QCOMPARE(waits(retry, 3), (QList<int>{5000, 10000, 20000}));
        QCOMPARE(retry.failures(), 3);
    }
}

QTEST_APPLESS_MAIN(TestRetryBackoff)
#include "tst_retrybackoff.moc"
