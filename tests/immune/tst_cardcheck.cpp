// The card check's rules without a screen: the last day of use of a card,
// the incubation prompt each project asks in standard and quick mode, and
// the species a quick test takes from the card.
#include "immune/immcardcheck.h"

#include <QtTest>

// Qt Test runs each `_data` slot first and then its namesake once per row, fetching the columns by
// name and type, so a renamed or retyped column must change in both. The slots call `ImmCardCheck`
// functions directly and share no state, so their order does not matter. Empty strings and null
// dates in the rows stand for "no answer" and are expected results too.
class TestCardCheck : public QObject
{
    Q_OBJECT

private slots:
    void lastDayOfUse_data();
    void lastDayOfUse();
    void prompts_data();
    void prompts();
    void quickSpecies_data();
    void quickSpecies();
    void projectTableHoldsOneToTwentyTwo();
};

void TestCardCheck::lastDayOfUse_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QDate>("last");
    // The expected day is 18 months after the card's date, less one day: 15 January 2024 gives 15
    // July 2025, then the 14th.
    QTest::newRow("mid-month") << "240115" << QDate(2025, 7, 14);
    // 31 August 2023 plus 18 months would be 31 February 2025; it clamps to the 28th, and the day
    // taken off afterwards leaves the 27th.
    QTest::newRow("month end clamps") << "230831" << QDate(2025, 2, 27);
    QTest::newRow("leap day") << "240229" << QDate(2025, 8, 28);
    QTest::newRow("no date") << "" << QDate();
    QTest::newRow("month 13") << "231345" << QDate();
    QTest::newRow("letters") << "24O115" << QDate();
}

// The last day counts as usable, the next as expired; a date that cannot
// be read is expired on any day.
void TestCardCheck::lastDayOfUse()
{
    QFETCH(QString, made);
    QFETCH(QDate, last);
    QCOMPARE(ImmCardCheck::lastDayOfUse(made), last);
    // An unreadable date has no last day, so an arbitrary valid day stands in for the two expiry
    // checks.
    const QDate day = last.isValid() ? last : QDate(2000, 1, 1);
    QCOMPARE(ImmCardCheck::expired(made, day), !last.isValid());
    QVERIFY(ImmCardCheck::expired(made, day.addDays(1)));
}

void TestCardCheck::prompts_data()
{
    QTest::addColumn<int>("project");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("begins");
    // QTest checks the type of each streamed value against its column, so the modes are held as
    // plain int.
    const int quick = ImmCardCheck::Quick;
    const int standard = ImmCardCheck::Standard;
    // The test passes 650 seconds for every row; 650 / 60 is 10.8, shown as whole minutes, 10. The
    // 15-minute rows get the same 650, so their time does not come from it.
    QTest::newRow("F 650 s shows 10 minutes") << 5 << quick << "检测卡是否已在设备外孵育10分钟？";
    QTest::newRow("standard 5: none") << 5 << standard << "";
    QTest::newRow("B quick") << 11 << quick << "检测卡是否已在设备外37℃恒温孵育10分钟？";
    QTest::newRow("B standard") << 11 << standard << "检测卡是否已在设备外37℃恒温孵育10分钟？";
    QTest::newRow("A quick") << 17 << quick << "检测卡是否已在设备外37℃恒温孵育15分钟？";
    QTest::newRow("A standard") << 17 << standard << "检测卡是否已在设备外37℃恒温孵育15分钟？";
    QTest::newRow("C") << 18 << quick << "是否加样后已经室温孵育10分钟？";
    QTest::newRow("standard 18: none") << 18 << standard << "";
    QTest::newRow("C 21") << 21 << quick << "是否加样后已经室温孵育10分钟？";
    QTest::newRow("D") << 22 << quick << "是否加样后已经室温孵育15分钟？";
    QTest::newRow("E quick 20") << 20 << quick << "是否避光操作，稀释液孵育5 min后加样检测\n再室温";
    QTest::newRow("G standard 20")
        << 20 << standard << "是否避光操作，稀释液孵育5 min后加样检测？\n";
    QTest::newRow("project 0") << 0 << quick << "";
    QTest::newRow("project 23") << 23 << quick << "";
}

void TestCardCheck::prompts()
{
    QFETCH(int, project);
    QFETCH(int, mode);
    QFETCH(QString, begins);
    const QString prompt = ImmCardCheck::prompt(project, mode, 650);
    // This must return early: every string starts with an empty one, and an empty prompt lacks the
    // closing sentence checked below.
    if (begins.isEmpty()) {
        QVERIFY2(prompt.isEmpty(), qPrintable(prompt));
        return;
    }
    QVERIFY2(prompt.startsWith(begins), qPrintable(prompt));
    QVERIFY(prompt.endsWith("（请严格按照上述时间完成孵育，以免造成检测失败）"));
}

void TestCardCheck::quickSpecies_data()
{
    QTest::addColumn<int>("project");
    QTest::addColumn<QString>("species");
    QTest::newRow("1 dog") << 1 << "狗";
    QTest::newRow("19 cat") << 19 << "猫";
    // An empty species means the card does not decide it.
    QTest::newRow("20 keeps") << 20 << "";
    QTest::newRow("21 keeps") << 21 << "";
    QTest::newRow("22 cat") << 22 << "猫";
    QTest::newRow("23 unknown") << 23 << "";
}

void TestCardCheck::quickSpecies()
{
    QFETCH(int, project);
    QFETCH(QString, species);
    QCOMPARE(ImmCardCheck::quickSpecies(project), species);
}

void TestCardCheck::projectTableHoldsOneToTwentyTwo()
{
    const QHash<int, QString> names = ImmCardCheck::projectNames();
    QCOMPARE(names.size(), 22);
    // A missing key yields an empty name, so with the size of 22 this proves the keys are exactly
    // 1 to 22.
    for (int i = 1; i <= 22; ++i)
        QVERIFY(!names.value(i).isEmpty());
    QVERIFY(!names.contains(0) && !names.contains(23));
    QCOMPARE(names.value(1), QStringLiteral("犬C-反应蛋白"));
    QCOMPARE(names.value(22), QStringLiteral("猫白血病抗原"));
}

QTEST_GUILESS_MAIN(TestCardCheck)
#include "tst_cardcheck.moc"
