// The decisions of the disc-code check without a screen: shelf life and
// expiry on fixed dates, the order of the refusals, the script path.
#include "run/disccodecheck.h"

#include <QtTest>

using namespace DiscCodeCheck;

// Checks the pure functions of DiscCodeCheck with data tables and hand-built inputs. The helpers
// disc() and device() make a code and an instrument state that pass, and a row or test then spoils
// what it needs to provoke one refusal. Today's date is always passed in, so no result depends on
// the clock. The metatype declarations let whole codes and devices travel as table columns from a
// _data slot to the test of the same name.
Q_DECLARE_METATYPE(DravikCode)
Q_DECLARE_METATYPE(DiscCodeCheck::Device)

namespace {

// Builds a valid code whose date and lot both derive from `made`: 10 January 2025 gives date
// "250110" and lot 2501 * 100 + 1 = 250101. The used-disc row relies on that lot number.
DravikCode disc(int panel, const QDate& made, int serial = 1234)
{
    DravikCode code;
    code.panelid = panel;
    code.date = made.toString(QStringLiteral("yyMMdd"));
    code.lot = made.toString(QStringLiteral("yyMM")).toInt() * 100 + 1;
    code.serial = serial;
    code.valid = true;
    return code;
}

// A device that refuses nothing by itself. Rows copy it and change single fields, so a new check
// in firstRefusal may need a passing value here as well.
Device device()
{
    Device d;
    d.softwareLevel = 3;
    d.boardVersion = QStringLiteral("0145");
    d.fpgaVersion = QStringLiteral("0302");
    d.fpgaBoard = 2;
    d.coagulationSet = 1;
    d.isUsed = [](const PanelLotIndex&) { return false; };
    return d;
}

} // namespace

class TestDiscCodeCheck : public QObject
{
    Q_OBJECT

private slots:
    void shelfLife_data();
    void shelfLife();
    void lastDayPassesNextFails();
    void unreadableDateIsExpiredButForPanel50();
    void refusals_data();
    void refusals();
    void serialZeroIsNeverTracked();
    void scriptPath_data();
    void scriptPath();
};

void TestDiscCodeCheck::shelfLife_data()
{
    QTest::addColumn<QDate>("made");
    QTest::addColumn<int>("days");
    // The last good day is `made` plus these days: 1 May 2024 plus 364 is 30 April 2025, the day
    // before the anniversary.
    QTest::newRow("1 May 2024") << QDate(2024, 5, 1) << 364;
    QTest::newRow("12 May 2024") << QDate(2024, 5, 12) << 364;
    // The longer life starts between 12 and 13 May 2024: 13 May 2024 plus 548 is 12 November 2025,
    // a day short of eighteen months.
    QTest::newRow("13 May 2024") << QDate(2024, 5, 13) << 548;
    QTest::newRow("15 May 2024") << QDate(2024, 5, 15) << 548;
    QTest::newRow("17 May 2024") << QDate(2024, 5, 17) << 548;
    // One day less than for 17 May: the last good day is 18 November 2025, not the 19th.
    QTest::newRow("20 May 2024") << QDate(2024, 5, 20) << 547;
    // A later date does not ensure the long life: March 2025 gets about a year, June 2025 about
    // eighteen months.
    QTest::newRow("10 Mar 2025") << QDate(2025, 3, 10) << 364;
    QTest::newRow("10 Jun 2025") << QDate(2025, 6, 10) << 547;
    // 365 instead of 364 because 29 February 2024 falls inside the year; the last day is still the
    // eve of the anniversary, 9 March 2024.
    QTest::newRow("10 Mar 2023") << QDate(2023, 3, 10) << 365;
    QTest::newRow("1 Mar 2023") << QDate(2023, 3, 1) << 365;
    QTest::newRow("10 Feb 2024") << QDate(2024, 2, 10) << 365;
    QTest::newRow("10 Feb 2023") << QDate(2023, 2, 10) << 364;
    QTest::newRow("10 Jun 2023") << QDate(2023, 6, 10) << 365;
}

void TestDiscCodeCheck::shelfLife()
{
    QFETCH(QDate, made);
    QFETCH(int, days);
    // The qualifier is needed: inside the class, the slot of the same name hides the function.
    QCOMPARE(DiscCodeCheck::shelfLife(made), days);
}

void TestDiscCodeCheck::lastDayPassesNextFails()
{
    for (const QDate& made : {QDate(2024, 5, 1), QDate(2024, 5, 15), QDate(2023, 3, 10)}) {
        const QString text = made.toString(QStringLiteral("yyMMdd"));
        // The length comes from shelfLife itself, so this loop pins only the boundary; the table
        // above pins the lengths.
        const QDate last = made.addDays(DiscCodeCheck::shelfLife(made));
        QVERIFY2(!isExpired(text, 61, last), qPrintable(text));
        QVERIFY2(isExpired(text, 61, last.addDays(1)), qPrintable(text));
        QVERIFY(!isExpired(text, kAgelessPanel, last.addYears(5)));
    }
    QCOMPARE(QDate(2024, 5, 1).addDays(364), QDate(2025, 4, 30));
}

void TestDiscCodeCheck::unreadableDateIsExpiredButForPanel50()
{
    const QDate today(2025, 1, 1);
    // Month 13, 31 February and a null string: none of them parses as a date.
    for (const QString& text : {QStringLiteral("241301"), QStringLiteral("240231"), QString()}) {
        QVERIFY2(isExpired(text, 61, today), qPrintable(text));
        QVERIFY(!isExpired(text, kAgelessPanel, today));
    }
}

void TestDiscCodeCheck::refusals_data()
{
    QTest::addColumn<DravikCode>("code");
    QTest::addColumn<Device>("dev");
    QTest::addColumn<int>("refusal");
    const QDate made(2025, 1, 10);
    const Device d = device();
    DravikCode expired = disc(61, QDate(2023, 1, 1));
    QTest::newRow("fresh disc") << disc(61, made) << d << int(Refusal::None);
    // The rows hold the refusal as int, so Refusal needs no metatype declaration.
    QTest::newRow("expired") << expired << d << int(Refusal::Expired);
    // Age comes before the demo lot and the software level.
    expired.lot = kDemoLot;
    expired.codeversion = 9;
    QTest::newRow("expired demo code") << expired << d << int(Refusal::Expired);
    // Version 4 exceeds the device's level 3, and the demo lot is set too, so the row shows which
    // refusal wins. Equal levels pass, as the next row shows.
    DravikCode newer = disc(61, made);
    newer.codeversion = 4;
    newer.lot = kDemoLot;
    QTest::newRow("newer version before demo") << newer << d << int(Refusal::NewerVersion);
    DravikCode level = disc(61, made);
    level.codeversion = d.softwareLevel;
    QTest::newRow("code of the software's own level") << level << d << int(Refusal::None);
    DravikCode demo = disc(61, made);
    demo.lot = kDemoLot;
    QTest::newRow("demo lot") << demo << d << int(Refusal::Demo);
    QTest::newRow("foil bag serial")
        << disc(61, made, kFoilBagSerial) << d << int(Refusal::FoilBag);
    Device used = d;
    used.isUsed = [](const PanelLotIndex& id) {
        // The lot arrives here as text, although the code holds it as a number.
        return id.panelid == 61 && id.panellot == "250101" && id.panelindex == 1234;
    };
    QTest::newRow("used disc") << disc(61, made) << used << int(Refusal::Used);
    Device board = d;
    board.boardVersion = QStringLiteral("0144");
    QTest::newRow("board 0144 on panel 84") << disc(84, made) << board << int(Refusal::Board606);
    QTest::newRow("board 0144 on panel 61") << disc(61, made) << board << int(Refusal::None);
    // `board` can be changed again because each row has already stored its own copy.
    board.boardVersion.clear();
    QTest::newRow("board never answered") << disc(105, made) << board << int(Refusal::Board606);
    Device fpga = d;
    fpga.fpgaVersion = QStringLiteral("0301");
    QTest::newRow("fpga 301 on board 2") << disc(84, made) << fpga << int(Refusal::Fpga);
    // The required FPGA version depends on the board: 301 fails on board 2 but passes on board 1,
    // where the limit lies between 226 and 227.
    fpga.fpgaBoard = 1;
    QTest::newRow("fpga 301 on board 1") << disc(84, made) << fpga << int(Refusal::None);
    fpga.fpgaVersion = QStringLiteral("0226");
    QTest::newRow("fpga 226 on board 1") << disc(105, made) << fpga << int(Refusal::Fpga);
    fpga.fpgaVersion = QStringLiteral("0227");
    QTest::newRow("fpga 227 on board 1") << disc(105, made) << fpga << int(Refusal::None);
    Device fresh = d;
    fresh.coagulationSet = 0;
    QTest::newRow("84 not commissioned") << disc(84, made) << fresh << int(Refusal::Commissioning);
    QTest::newRow("105 not commissioned")
        << disc(105, made) << fresh << int(Refusal::Commissioning);
}

void TestDiscCodeCheck::refusals()
{
    QFETCH(DravikCode, code);
    QFETCH(Device, dev);
    QFETCH(int, refusal);
    // Judged on 1 February 2025, when discs made on 10 January 2025 are fresh and the one from 1
    // January 2023 is past its shelf life.
    QCOMPARE(int(firstRefusal(code, QDate(2025, 2, 1), dev)), refusal);
}

void TestDiscCodeCheck::serialZeroIsNeverTracked()
{
    Device d = device();
    // Panel 84 with a real serial would be refused for either of these two settings; serial 0 must
    // pass despite both.
    d.coagulationSet = 0;
    d.boardVersion.clear();
    bool asked = false;
    // The assignment is intended: a call records itself and also reports the disc as used.
    d.isUsed = [&asked](const PanelLotIndex&) { return asked = true; };
    QCOMPARE(firstRefusal(disc(84, QDate(2025, 1, 10), 0), QDate(2025, 2, 1), d), Refusal::None);
    QVERIFY(!asked);
}

void TestDiscCodeCheck::scriptPath_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("path");
    // For panel 84, version 2 puts a "1" after the mapped name and version 3 does not; panel 105
    // keeps its name at version 2.
    QTest::newRow("84 version 2") << 84 << 2 << ":/DRAVIK_Project/ningxue4xiang1_wholeblood.dvk";
    QTest::newRow("84 version 3") << 84 << 3 << ":/DRAVIK_Project/ningxue4xiang_wholeblood.dvk";
    QTest::newRow("105") << 105 << 2 << ":/DRAVIK_Project/ningxue4xiang4_wholeblood.dvk";
    // 999 is not in the map the test builds, yet it has a script name of its own, unlike the other
    // unmapped numbers below.
    QTest::newRow("999") << 999 << 0 << ":/DRAVIK_Project/neibudianjiezhi_wholeblood.dvk";
    QTest::newRow("negative") << -1 << 0 << ":/DRAVIK_Project/_wholeblood.dvk";
    QTest::newRow("beyond the map") << 120 << 0 << ":/DRAVIK_Project/_wholeblood.dvk";
    QTest::newRow("no name in the map") << 60 << 0 << ":/DRAVIK_Project/_wholeblood.dvk";
}

void TestDiscCodeCheck::scriptPath()
{
    QFETCH(int, panel);
    QFETCH(int, version);
    QFETCH(QString, path);
    QMap<int, QString> names;
    for (int id = 50; id <= 111; ++id) {
        // Leaves a hole inside the range, so 60 tests a missing entry while -1 and 120 test
        // numbers outside it.
        if (id != 60)
            names.insert(id, QStringLiteral("panel%1").arg(id));
    }
    // Replaces the "panel84" placeholder from the loop, since inserting an existing key overwrites
    // its value.
    names.insert(84, QStringLiteral("ningxue4xiang"));
    names.insert(105, QStringLiteral("ningxue4xiang4"));
    QCOMPARE(DiscCodeCheck::scriptPath(panel, names, version), path);
}

QTEST_MAIN(TestDiscCodeCheck)
#include "tst_disccodecheck.moc"
