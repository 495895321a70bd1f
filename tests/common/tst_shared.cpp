// A value one thread changes while another reads it (the main board's last
// rotor speeds, the module's identity texts): a reader's copy is a whole
// value of its own, which it may change without touching the kept one.
#include "common/shared.h"

#include <QString>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

class TestShared : public QObject
{
    Q_OBJECT

private slots:
    void readersChangeTheirCopiesWhileTheWriterKeepsOn();
    void nullAndEmptyTextsStayAsTheyWere();
};

// The writer keeps the last three of a counting sequence, as the speeds are
// kept; each read is three consecutive numbers, and sorting or padding the
// copy (what the run's median does) leaves the kept list as it was. Under
// the thread-sanitizer run a copy sharing the kept buffer is reported.
void TestShared::readersChangeTheirCopiesWhileTheWriterKeepsOn()
{
    Shared<QVector<int>> last(QVector<int>{0, 1, 2});
    constexpr int kWrites = 20000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 3; i < kWrites; ++i)
            last.update([i](QVector<int>& values) {
                values.removeFirst();
                values.append(i);
            });
        done = true;
    });
    int reads = 0;
    bool whole = true;
    while (!done.load() || reads == 0) {
        QVector<int> copy = last.get();
        whole = whole && copy.size() == 3 && copy[1] == copy[0] + 1 && copy[2] == copy[1] + 1;
        copy.prepend(-1);
        std::sort(copy.begin(), copy.end(), std::greater<int>());
        copy[0] = -2;
        ++reads;
    }
    writer.join();
    QVERIFY(whole);
    QCOMPARE(last.get(), (QVector<int>{kWrites - 3, kWrites - 2, kWrites - 1}));
}

// Code tells a text never set from one set empty.
void TestShared::nullAndEmptyTextsStayAsTheyWere()
{
    Shared<QString> text;
    QVERIFY(text.get().isNull());
    text = QString();
    QVERIFY(text.get().isNull());
    text = QStringLiteral("");
    QVERIFY(!text.get().isNull());
    QVERIFY(text.get().isEmpty());
    text = QStringLiteral("EC200S");
    QCOMPARE(text.get(), QStringLiteral("EC200S"));
}

QTEST_APPLESS_MAIN(TestShared)
#include "tst_shared.moc"
