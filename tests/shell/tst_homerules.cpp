// What the home screen decides without a screen: the notice scroll, the
// clock, the nightly reboot offer, the sponge reminder, the fault line's
// codes and whom a fault message names.
#include "testroot.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "shell/homerules.h"
#include "shell/servicecontact.h"
#include "store/analyzeresult.h"

#include <QtTest>

// Checks the home screen's decisions as plain functions: each test passes in the time, language,
// codes or stored state and compares the answer, so no window, clock or timer is involved. Two of
// the rules also change what they are given, the scroll position and the sponge date, and their
// tests check the value left behind as well as the result. Only the last test needs a root of its
// own, because it reads the mail address from the settings file.
class TestHomeRules : public QObject
{
    Q_OBJECT

private slots:
    void noticeScrollsAndWraps();
    void emptyNoticeShowsNothing();
    void clockByLanguage_data();
    void clockByLanguage();
    void rebootOffer_data();
    void rebootOffer();
    void spongeReminder_data();
    void spongeReminder();
    void faultCodes_data();
    void faultCodes();
    void immuneCodesAreTheSeven();
    void contactLines_data();
    void contactLines();
    void contactMailIsASetting();
};

void TestHomeRules::noticeScrollsAndWraps()
{
    int index = 0;
    QStringList shown;
    for (int i = 0; i < 7; ++i)
        shown << HomeRules::noticeLine(QStringLiteral("ABC"), index);
    // The position is advanced by each call. From 0 the text shows twice; position 3 shows a
    // single ABC, and the next call goes on from 1, not 0, so the doubled text appears only at the
    // start.
    QCOMPARE(shown, QStringList({"ABCABC", "BCABC", "CABC", "ABC", "BCABC", "CABC", "ABC"}));
    QCOMPARE(index, 1);
}

void TestHomeRules::emptyNoticeShowsNothing()
{
    int index = 2;
    QCOMPARE(HomeRules::noticeLine(QString(), index), QString());
    // An empty notice leaves the position alone.
    QCOMPARE(index, 2);
    // A shorter notice than the position reached shows its whole text once.
    index = 5;
    QCOMPARE(HomeRules::noticeLine(QStringLiteral("AB"), index), QStringLiteral("AB"));
    // Position 5 lies beyond AB even when doubled, so the scroll starts over and stands at 1 for
    // the next call.
    QCOMPARE(index, 1);
}

void TestHomeRules::clockByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    // Language 1 puts the year first; the other two rows put the day first. Day 5 and month 3
    // differ, so swapping them would show.
    QTest::newRow("Chinese") << 1 << "2026-03-05 07:04";
    QTest::newRow("English") << 2 << "05/03/2026 07:04";
    QTest::newRow("Korean") << 13 << "05/03/2026 07:04";
}

void TestHomeRules::clockByLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    // The 59 seconds are cut off, not rounded up: 07:04:59 still reads 07:04.
    const QDateTime at(QDate(2026, 3, 5), QTime(7, 4, 59));
    QCOMPARE(HomeRules::clockText(at, language), text);
}

void TestHomeRules::rebootOffer_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("testing");
    QTest::addColumn<qint64>("sinceReboot"); // seconds
    QTest::addColumn<qint64>("sinceStart");
    QTest::addColumn<bool>("offered");
    const qint64 day = 86400;
    // The offer is open from 02:00 up to but not including 06:00, and only while no test runs.
    // Both ages must be at least 86400 seconds: exactly a day is enough, 86399 is not, and one old
    // stamp does not make up for a recent one.
    QTest::newRow("03:00 after two days") << QTime(3, 0) << false << 2 * day << 2 * day << true;
    QTest::newRow("02:00 exactly a day") << QTime(2, 0) << false << day << day << true;
    QTest::newRow("05:59") << QTime(5, 59) << false << 2 * day << 2 * day << true;
    QTest::newRow("06:00") << QTime(6, 0) << false << 2 * day << 2 * day << false;
    QTest::newRow("01:59") << QTime(1, 59) << false << 2 * day << 2 * day << false;
    QTest::newRow("00:30") << QTime(0, 30) << false << 2 * day << 2 * day << false;
    QTest::newRow("test running") << QTime(3, 0) << true << 2 * day << 2 * day << false;
    QTest::newRow("started less than a day ago")
        << QTime(3, 0) << false << 2 * day << day - 1 << false;
    QTest::newRow("rebooted less than a day ago")
        << QTime(3, 0) << false << day - 1 << 2 * day << false;
}

void TestHomeRules::rebootOffer()
{
    QFETCH(QTime, time);
    QFETCH(bool, testing);
    QFETCH(qint64, sinceReboot);
    QFETCH(qint64, sinceStart);
    QFETCH(bool, offered);
    const QDateTime now(QDate(2026, 3, 5), time);
    // The rows give ages in seconds, while the rule takes points in time, so each age is
    // subtracted from the stamp of now.
    const qint64 stamp = AnalyzeResult::GetTimestamp(now);
    QCOMPARE(HomeRules::rebootOfferDue(now, testing, stamp - sinceReboot, stamp - sinceStart),
             offered);
}

void TestHomeRules::spongeReminder_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("due");
    QTest::addColumn<int>("storedYear");
    QTest::addColumn<int>("storedMonth");
    // Today is March 2026.
    QTest::newRow("first start") << 0 << 0 << false << 2026 << 3;
    QTest::newRow("same month") << 2026 << 3 << false << 2026 << 3;
    QTest::newRow("last month") << 2026 << 2 << true << 2026 << 3;
    // The year counts before the month: November 2025 is earlier than March 2026 although 11 is
    // greater than 3.
    QTest::newRow("last year, later month") << 2025 << 11 << true << 2026 << 3;
    // A stored month in the future gives no reminder and is kept, not overwritten with today's.
    QTest::newRow("clock set back") << 2027 << 1 << false << 2027 << 1;
}

void TestHomeRules::spongeReminder()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, due);
    QFETCH(int, storedYear);
    QFETCH(int, storedMonth);
    Sponge sponge{year, month};
    // The call also moves the stored month to the current one when a reminder is due, so asking
    // again in the same month gives false.
    QCOMPARE(HomeRules::spongeReminderDue(sponge, QDate(2026, 3, 17)), due);
    QCOMPARE(sponge.year, storedYear);
    QCOMPARE(sponge.month, storedMonth);
}

void TestHomeRules::faultCodes_data()
{
    QTest::addColumn<int>("self");
    QTest::addColumn<int>("immune");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 0 << "";
    QTest::newRow("optical path") << 0x0107 << 0 << "0107";
    // The space belongs to the immune part and stays even when there is no self-check text before
    // it.
    QTest::newRow("immune only") << 0 << 0x0503 << " 0503";
    QTest::newRow("both") << 0x0221 << 0x0001 << "0221 0001";
    QTest::newRow("update pending has no text") << 0x9998 << 0 << "";
    QTest::newRow("not yet run has no text") << 0x9999 << 0x0509 << " 0509";
    // A code missing from its table adds nothing, not even the space: 0x0302 with 0x0502 gives
    // just 0302.
    QTest::newRow("unknown immune code") << 0x0302 << 0x0502 << "0302";
}

void TestHomeRules::faultCodes()
{
    QFETCH(int, self);
    QFETCH(int, immune);
    QFETCH(QString, text);
    QHash<int, QString> selfTable;
    QHash<int, QString> immuneTable;
    for (int code : HomeRules::selfCheckCodes())
        selfTable.insert(code, HomeRules::codeText(code));
    for (int code : HomeRules::immuneCodes())
        immuneTable.insert(code, HomeRules::codeText(code));
    QCOMPARE(selfTable.size(), 20);
    QCOMPARE(HomeRules::faultCodes(selfTable, self, immuneTable, immune), text);
    // Looking up a missing key with QHash's operator[] on a writable table would insert it. The
    // unchanged size shows that codes such as 0x9998 leave no empty entry.
    QCOMPARE(selfTable.size(), 20);
}

void TestHomeRules::immuneCodesAreTheSeven()
{
    QStringList texts;
    for (int code : HomeRules::immuneCodes())
        texts << HomeRules::codeText(code);
    // The order is checked too. The text is the code in four hexadecimal digits, so 0x0503 reads
    // 0503.
    QCOMPARE(texts, QStringList({"0001", "0006", "0004", "0503", "0504", "0507", "0509"}));
    // Text to code and back must give the same text for each of the seven.
    for (const QString& text : texts)
        QCOMPARE(HomeRules::codeText(HomeRules::immuneCodeOf(text)), text);
    // 0 stands for no immune fault. 503 is refused although it has the same hexadecimal value as
    // 0503, so all four digits are needed.
    QCOMPARE(HomeRules::immuneCodeOf(QStringLiteral("0000")), 0);
    QCOMPARE(HomeRules::immuneCodeOf(QStringLiteral("503")), 0);
    QCOMPARE(HomeRules::immuneCodeOf(QStringLiteral("0A12")), 0);
}

void TestHomeRules::contactLines_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("machineType");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString mail = QStringLiteral("help@example.org");
    // Only language 1 with machine type 0 names the service account. Types 1 and 2 both count as a
    // dealer's brand and get no second line; the mail shows for language 2 with type 0.
    QTest::newRow("Chinese, own brand") << 1 << 0 << "请联系官微《Vextal客户服务中心》"
                                        << "";
    QTest::newRow("Chinese, dealer brand") << 1 << 1 << "请联系当地经销商"
                                           << "";
    QTest::newRow("English, own brand") << 2 << 0 << "请联系当地经销商"
                                        << "或" + mail;
    QTest::newRow("English, dealer brand") << 2 << 2 << "请联系当地经销商"
                                           << "";
}

void TestHomeRules::contactLines()
{
    QFETCH(int, language);
    QFETCH(int, machineType);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // No translation is installed: the source texts show.
    QCOMPARE(ServiceContact::firstLine(language, machineType), first);
    QCOMPARE(ServiceContact::secondLine(language, machineType, QStringLiteral("help@example.org")),
             second);
}

void TestHomeRules::contactMailIsASetting()
{
    TestRoot root;
    InterfaceLanguage::set(InterfaceLanguage::EN);
    // No settings file has been written yet, so this is the built-in address.
    QCOMPARE(ServiceContact::secondLine(), QStringLiteral("或service@vextal.com"));
    // The type stays 0 because a dealer's machine would show no mail at all.
    TestRoot::writeFile(root.app("Setting.ini"),
                        "[Machine]\ntype=0\n[service]\nmail=care@example.org\n");
    // The settings object may already hold the values from before the file was written; dropping
    // it makes the next call read the new address.
    DeviceSettingIni::resetInstanceForTest();
    QCOMPARE(ServiceContact::secondLine(), QStringLiteral("或care@example.org"));
}

QTEST_MAIN(TestHomeRules)
#include "tst_homerules.moc"
