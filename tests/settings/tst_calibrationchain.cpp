// The calibration-records chain on a fixture database and calibration file:
// date range, panel choice, lot choice with its access code, and the
// coefficient editor, whose saved lines Python's json reads back.
#include "../config/tooling.h"
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "calc/calibrateinfo.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "settings/calibrationrecords.h"
#include "settings/ui/calibritechangedialog.h"
#include "settings/ui/chktypeselectdialog.h"
#include "settings/ui/datetimeselectdialog.h"
#include "settings/ui/selectlotdialog.h"
#include "shell/getpassword.h"
#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

using namespace CalibrationRecords;

// Looks a source text up in the context of the class that shows it. Without a translation the
// source text itself comes back, so the result can name a button to press. The context must match
// the dialog's own: the same "返 回" is looked up separately for each dialog.
QString shown(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The visible captions of the image buttons of the current page of `dialog`.
QStringList pageCaptions(QWidget* dialog)
{
    // Only the current page is searched, so buttons on other pages and the page buttons outside
    // the stack are left out. A dialog with five choices at four to a page gives 4 captions here,
    // not 5.
    QStringList captions;
    auto* stack = dialog->findChild<QStackedWidget*>("stackedWidget");
    for (auto* button : stack->currentWidget()->findChildren<VXLPushButton*>())
        captions << button->text();
    return captions;
}

// A calibration line in the form the store keeps it: slope k first, offset b second. Both are
// doubles, so line(1, 0) is stored as 1.0 and 0.0.
QVariantList line(double k, double b)
{
    return {k, b};
}

// The saved line of panel/test/lot as Python's json reads it.
QString savedLine(const QString& panel, const QString& test, const QString& lot)
{
    // Python prints the list it parsed, so the result shows number types as well as values: a line
    // written as floats gives "[1.0, 0.2]", while an integer 1 in the file would print as "1". A
    // comparison with this text therefore also holds the file to floats. trimmed() drops the
    // newline that print adds.
    return QString::fromUtf8(
               runPython("import json,sys\n"
                         "t=json.load(open(sys.argv[1],encoding='utf-8'))\n"
                         "print(t[sys.argv[2]][sys.argv[3]][sys.argv[4]])",
                         {SystemPaths::map(CalibrateInfo::kCalJsonFile), panel, test, lot}))
        .trimmed();
}

} // namespace

// Qt Test runs a slot once for each row of the function with the same name plus "_data", with
// init() before and cleanup() after each row. A row therefore starts from a new root and has to
// build its own runs and calibration tree, usually through fixture().
class TestCalibrationChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void panelTables_data();
    void panelTables();
    void sharedCaptionsCarryTheirIds_data();
    void sharedCaptionsCarryTheirIds();
    void dateSearch_data();
    void dateSearch();
    void lotConditionIsText_data();
    void lotConditionIsText();
    void lotPositions_data();
    void lotPositions();
    void rowPositions_data();
    void rowPositions();
    void wholeChainSavesScaledLines();
    void accessCode_data();
    void accessCode();
    void invalidCoefficients_data();
    void invalidCoefficients();
    void failedWriteChangesNothing();
    void pagesOnScreen();
    void gallery_data();
    void gallery();

private:
    // Stores one run of `panel` with the given lot and time; each name in `tests` becomes a result
    // with the value 1.
    static void storeRun(int panel, const QString& lot, const QDateTime& at,
                         const QStringList& tests);
    static void fixture();

    // Replaced in init() and not released in cleanup(), so a row's root lives until the next row's
    // takes its place.
    std::unique_ptr<TestRoot> m_root;
};

void TestCalibrationChain::init()
{
    m_root = std::make_unique<TestRoot>();
    // The keyboards read the pinyin dictionary.
    QVERIFY(TestRoot::writeFile(m_root->app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    // Language 1 shows the source texts, which is why tests can compare with Chinese literals such
    // as "保存成功" directly. A test for another language has to set it before it builds its dialogs,
    // as gallery() does.
    UiTest::setLanguage(1);
    // An own-brand Chinese instrument asks the access code; most tests do not.
    DeviceSettingIni::Instance()->setMachinetype(1);
    // The fixed day is what the date dialog offers as today and what the access prompt shows. It
    // is also the last day of the month that fixture() fills, so "today" and the end of the March
    // range are the same date.
    Clock::setNow(QDateTime(QDate(2024, 3, 31), QTime(8, 0)));
}

void TestCalibrationChain::cleanup()
{
    // Runs after a failed row too, when a check has returned early and may have left a dialog open
    // that the next row's driver would meet.
    ModalDriver::closeAll();
}

// The check at the end returns from this helper only: after a failed insert the test is marked as
// failed, but its caller still runs on.
void TestCalibrationChain::storeRun(int panel, const QString& lot, const QDateTime& at,
                                    const QStringList& tests)
{
    AnalyzeResult result;
    result.setPanelID(QString::number(panel));
    result.setDateTime(at);
    result.panellot = lot;
    QVector<TestDB> values;
    // The results keep the order of `tests`; wholeChainSavesScaledLines() later expects the
    // editor's rows in that order.
    for (const QString& name : tests) {
        TestDB value;
        value.name = name;
        value.value = 1;
        values.append(value);
    }
    result.setTestDB(values);
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&result, 1));
}

// Runs on the edges of March 2024 and a calibration file for four panels.
void TestCalibrationChain::fixture()
{
    // The times sit on both sides of the range borders. March must include its first second,
    // 00:00:00 on the 1st, and its last, 23:59:59 on the 31st, and leave out noon on 29 February
    // and midnight on 1 April.
    const QDateTime feb29(QDate(2024, 2, 29), QTime(12, 0));
    const QDateTime mar1(QDate(2024, 3, 1), QTime(0, 0));
    const QDateTime mar31(QDate(2024, 3, 31), QTime(23, 59, 59));
    const QDateTime apr1(QDate(2024, 4, 1), QTime(0, 0));
    storeRun(50, "230101", feb29, {"ALB"});
    // Panel 52 has a run in March but no entry in the tree below, so the date search finds it and
    // calibratedPanels() drops it.
    storeRun(52, "230102", mar1, {"ALB", "GLU"});
    // The names test the match between runs and lines: CO2 has its line under tCO2, and ALT and
    // GLO have no line at all. The tree in turn holds ALP, which is not in this run, so the editor
    // must show four rows.
    storeRun(61, "240301", mar1, {"ALB", "ALT", "CO2", "GLO", "Na+", "Cl-"});
    storeRun(61, "240302", mar31.addSecs(-60), {"ALB"});
    storeRun(72, "240303", mar31, {"pH"});
    storeRun(86, "240304", mar31.addSecs(-2), {"pH"});
    // Panel 108 has a caption but no project name, so it has no key under which a calibration
    // could be found.
    storeRun(108, "240305", mar31.addSecs(-3), {"ALB"});
    storeRun(61, "240306", apr1, {"ALB"});
    // Two lots under one test show that a save for 240301 leaves 240302 as it was.
    QVariantMap lots{{"240301", line(0.5, 0.1)}, {"240302", line(0.7, 0.3)}};
    // The levels are panel name, test name, lot, then the line [k, b]. The panel names are those
    // projectname() gives for the ids stored above: 61 is "gangongjiancha", 50 "zonghezhenduan",
    // 72 "xinjizhongzheng" and 86 "xueqi".
    const QVariantMap tree{
        {"gangongjiancha", QVariantMap{{"ALB", lots},
                                       {"tCO2", QVariantMap{{"240301", line(1.5, 0.0)}}},
                                       {"Na+", QVariantMap{{"240301", line(1.0, 2.0)}}},
                                       {"Na+(2)", QVariantMap{{"240301", line(3.0, 4.0)}}},
                                       {"Cl-", QVariantMap{{"240301", line(1.0, 1.0)}}},
                                       {"ALP", QVariantMap{{"240301", line(9.0, 9.0)}}}}},
        {"zonghezhenduan", QVariantMap{{"ALB", QVariantMap{{"230101", line(1, 0)}}}}},
        {"xinjizhongzheng", QVariantMap{{"pH", QVariantMap{{"240303", line(1, 0)}}}}},
        {"xueqi", QVariantMap{{"pH", QVariantMap{{"240304", line(1, 0)}}}}}};
    QVERIFY(CalibrateInfo::Instance()->setCalibtrate(tree));
}

void TestCalibrationChain::panelTables_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("50") << 50 << "zonghezhenduan"
                        << "演示盘片";
    QTest::newRow("72") << 72 << "xinjizhongzheng"
                        << "血气检测盘片";
    QTest::newRow("86, same caption as 72") << 86 << "xueqi"
                                            << "血气检测盘片";
    QTest::newRow("94, full-width plus") << 94 << "shuqianjiancha4"
                                         << "手术前＋检查盘片(10+4)";
    // Name and caption come from separate tables, and an id may be in the second alone: 108 and
    // 999 can be displayed but have no calibration key.
    QTest::newRow("108, caption only") << 108 << ""
                                       << "大综合检查盘片(25+7)";
    QTest::newRow("999, caption only") << 999 << ""
                                       << "电解质内部检测盘片";
    QTest::newRow("110") << 110 << "mazuiqianjiancha73"
                         << "手术前检查盘片(7+3)";
    QTest::newRow("unknown 53") << 53 << ""
                                << "";
}

void TestCalibrationChain::panelTables()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(projectname(id), name);
    // An id without a caption gives a null QString here, and Qt treats that as equal to the empty
    // text expected for 53.
    QCOMPARE(QString::fromUtf8(projectnameChange(id)), caption);
    // The rows above check single entries; these counts over ids 0 to 999 catch an entry added or
    // lost elsewhere. Whoever adds a panel to either table must raise the matching number.
    int names = 0;
    int captions = 0;
    for (int i = 0; i < 1000; ++i) {
        names += projectname(i).isEmpty() ? 0 : 1;
        captions += projectnameChange(i) ? 1 : 0;
    }
    QCOMPARE(names, 54);
    QCOMPARE(captions, 57);
}

void TestCalibrationChain::sharedCaptionsCarryTheirIds_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all distinct") << QStringList{"肝功", "肾功"} << QVector<int>{61, 62}
                                  << QStringList{"肝功", "肾功"};
    // Only captions that occur more than once get their id: 血气 stands at 72 and 86 and becomes "血气
    // #72" and "血气 #86", while 肝功 stays plain.
    QTest::newRow("two alike among others")
        << QStringList{"肝功", "血气", "血气"} << QVector<int>{61, 72, 86}
        << QStringList{"肝功", "血气 #72", "血气 #86"};
    // Equal captions must be found across the whole list, since comparing neighbours alone would
    // miss 81 and 82 with 61 between them.
    QTest::newRow("alike, not next to each other")
        << QStringList{"综合24", "肝功", "综合24"} << QVector<int>{81, 61, 82}
        << QStringList{"综合24 #81", "肝功", "综合24 #82"};
    QTest::newRow("none") << QStringList{} << QVector<int>{} << QStringList{};
}

void TestCalibrationChain::sharedCaptionsCarryTheirIds()
{
    QFETCH(QStringList, captions);
    QFETCH(QVector<int>, ids);
    // Hides the helper shown() inside this function; here the word means the expected captions.
    QFETCH(QStringList, shown);
    QCOMPARE(distinctCaptions(captions, ids), shown);
}

// "ids" is what the database returns for the range, in ascending order, and "kept" is what remains
// after panels without a calibration are dropped. For March, 52 and 108 are in the first list
// only. Panel 61 has two runs in March but must be listed once.
void TestCalibrationChain::dateSearch_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QVector<int>>("kept");
    QTest::newRow("March") << QDate(2024, 3, 1) << QDate(2024, 3, 31)
                           << QVector<int>{52, 61, 72, 86, 108} << QVector<int>{61, 72, 86};
    // With the same start and end the range still covers the whole day: the run at noon on 29
    // February is found.
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2024, 2, 29) << QVector<int>{50}
                              << QVector<int>{50};
    QTest::newRow("last day of March") << QDate(2024, 3, 31) << QDate(2024, 3, 31)
                                       << QVector<int>{61, 72, 86, 108} << QVector<int>{61, 72, 86};
    QTest::newRow("April") << QDate(2024, 4, 1) << QDate(2024, 4, 30) << QVector<int>{61}
                           << QVector<int>{61};
    // A reversed range finds nothing; the two dates are not swapped.
    QTest::newRow("start after end")
        << QDate(2024, 3, 31) << QDate(2024, 3, 1) << QVector<int>{} << QVector<int>{};
}

void TestCalibrationChain::dateSearch()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QVector<int>, ids);
    QFETCH(QVector<int>, kept);
    fixture();
    QVector<int> found;
    SqliteInterface::Instance()->getChktype(dateRange(start, end), found);
    // The store's row order is its own; the filter keeps it.
    QVector<int> sorted = found;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, ids);
    // The expected list is built from `found` in the order the store gave it, so the comparison
    // checks the filter and its order without fixing the order of the database rows.
    QVector<int> expectedKept;
    for (int id : found)
        if (kept.contains(id))
            expectedKept << id;
    QCOMPARE(calibratedPanels(found), expectedKept);
}

// Lots are text even where they look like numbers: "012345" and "12345" would be equal if compared
// as numbers. The quote in "1'2" would end a quoted SQL text early if it were pasted in unescaped.
void TestCalibrationChain::lotConditionIsText_data()
{
    QTest::addColumn<QString>("lot");
    QTest::addColumn<QVector<QString>>("tests");
    QTest::newRow("leading zero") << "012345" << QVector<QString>{"ALB"};
    QTest::newRow("number") << "12345" << QVector<QString>{"GLU"};
    QTest::newRow("letters") << "A1" << QVector<QString>{"ALT"};
    QTest::newRow("quote") << "1'2" << QVector<QString>{"TP"};
}

void TestCalibrationChain::lotConditionIsText()
{
    QFETCH(QString, lot);
    QFETCH(QVector<QString>, tests);
    const QDateTime at(QDate(2024, 3, 5), QTime(9, 0));
    // Each lot has one test of its own, so the test name that comes back tells which lot the
    // condition matched. A match of two lots would give two names.
    storeRun(61, "012345", at, {"ALB"});
    storeRun(61, "12345", at.addSecs(60), {"GLU"});
    storeRun(61, "A1", at.addSecs(120), {"ALT"});
    storeRun(61, "1'2", at.addSecs(180), {"TP"});
    const SqlCondition panel = withPanel(dateRange(at.date(), at.date()), 61);
    QStringList lots;
    SqliteInterface::Instance()->getLot(panel, lots);
    lots.sort();
    // sort() goes by character code, which puts the quote before the digits and so "1'2" ahead of
    // "12345".
    QCOMPARE(lots, QStringList({"012345", "1'2", "12345", "A1"}));
    QVector<QString> names;
    SqliteInterface::Instance()->getTestName(withLot(panel, lot), names);
    QCOMPARE(names, tests);
}

// Two columns at x 7 and 243, rows 47 apart, six buttons to a page. Five or more on a page start
// at y 0, fewer at y 23. A button alone on its page is centred at x 125, halfway between the
// columns, but a fifth one stays in the left column.
void TestCalibrationChain::lotPositions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::newRow("1") << 1 << QList<QPoint>{{125, 23}};
    QTest::newRow("2") << 2 << QList<QPoint>{{7, 23}, {243, 23}};
    QTest::newRow("4") << 4 << QList<QPoint>{{7, 23}, {243, 23}, {7, 70}, {243, 70}};
    QTest::newRow("5") << 5 << QList<QPoint>{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}};
    // The seventh lot opens a second page and is alone there, so it gets the same place as the
    // single lot of row "1".
    QTest::newRow("7") << 7 << QList<QPoint>{{7, 0},  {243, 0},  {7, 47},  {243, 47},
                                             {7, 94}, {243, 94}, {125, 23}};
}

void TestCalibrationChain::lotPositions()
{
    QFETCH(int, count);
    QFETCH(QList<QPoint>, positions);
    for (int i = 0; i < count; ++i)
        QCOMPARE(lotButtonPosition(i, count), positions.at(i));

    // The same on the screen, with the page buttons of more than six lots.
    QVariantMap lots;
    QStringList names;
    // Pads the number to two digits: the lots are "240300", "240301" and so on. The caption of a
    // button is the lot itself, which lets the loop below find the expected position by text.
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("2403%1").arg(i, 2, 10, QChar('0'));
        lots.insert(names.last(), line(1, 0));
    }
    QVERIFY(CalibrateInfo::Instance()->setCalibtrate({{"xueqi", QVariantMap{{"pH", lots}}}}));
    QString panel = "xueqi";
    SelectLotDialog screen(SqlCondition(), names, panel);
    screen.show();
    auto* stack = screen.findChild<QStackedWidget*>("stackedWidget");
    // Rounds up to full pages of six: 5 lots give 10 / 6 = 1 page, 7 lots give 12 / 6 = 2.
    QCOMPARE(stack->count(), (count + 5) / 6);
    for (int page = 0; page < stack->count(); ++page) {
        if (page > 0)
            QVERIFY(ModalDriver::pressButton(&screen, shown("SelectLotDialog", "下 一 页")));
        QCOMPARE(stack->currentIndex(), page);
        const bool paged = count > 6;
        // The previous button is missing on the first page and the next button on the last.
        // isVisible() needs the dialog itself to be shown, so screen.show() has to come first.
        QCOMPARE(screen.findChild<VXLPushButton*>("pushButton_left")->isVisible(),
                 paged && page > 0);
        QCOMPARE(screen.findChild<VXLPushButton*>("pushButton_right")->isVisible(),
                 paged && page < stack->count() - 1);
        for (auto* button : stack->currentWidget()->findChildren<VXLPushButton*>())
            QCOMPARE(button->pos(), positions.at(names.indexOf(button->text())));
    }
}

// Four rows to a page, 47 apart. A page that is not full starts 23 lower for each missing row: one
// row at 3 * 23 = 69, two at 46, three at 23. The fifth to seventh values are positions on the
// second page.
void TestCalibrationChain::rowPositions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("ys");
    QTest::newRow("4") << 4 << QList<int>{0, 47, 94, 141};
    QTest::newRow("5") << 5 << QList<int>{0, 47, 94, 141, 69};
    QTest::newRow("6") << 6 << QList<int>{0, 47, 94, 141, 46, 93};
    QTest::newRow("7") << 7 << QList<int>{0, 47, 94, 141, 23, 70, 117};
}

void TestCalibrationChain::rowPositions()
{
    QFETCH(int, count);
    QFETCH(QList<int>, ys);
    QStringList tests;
    QVariantMap lines;
    for (int i = 0; i < count; ++i) {
        tests << QStringLiteral("T%1").arg(i);
        // The editor lists a test only if the run contains it and the calibration holds a line for
        // it, so each name goes into both.
        lines.insert(tests.last(), QVariantMap{{"240301", line(1, 0)}});
    }
    storeRun(61, "240301", QDateTime(QDate(2024, 3, 5), QTime(9, 0)), tests);
    QVERIFY(CalibrateInfo::Instance()->setCalibtrate({{"gangongjiancha", lines}}));
    const SqlCondition panel = withPanel(dateRange(QDate(2024, 3, 1), QDate(2024, 3, 31)), 61);
    CalibriteChangeDialog editor(panel, "gangongjiancha", "240301");
    editor.show();
    QCOMPARE(editor.tests().size(), count);
    auto* stack = editor.findChild<QStackedWidget*>("stackedWidget");
    for (int i = 0; i < count; ++i) {
        // A field is found by the test's name after "coefficient_". It starts at "1", the factor
        // that leaves a line unchanged.
        auto* field = editor.findChild<QLineEdit*>("coefficient_" + tests.at(i));
        QCOMPARE(field->text(), QString("1"));
        QCOMPARE(field->geometry(), QRect(296, ys.at(i), 112, 40));
        // The field's parent is the page itself, so its index shows the page: rows 0 to 3 on page
        // 0, row 4 onwards on page 1.
        QCOMPARE(stack->indexOf(field->parentWidget()), i / 4);
    }
    for (int page = 0; page < stack->count(); ++page) {
        if (page > 0)
            QVERIFY(ModalDriver::pressButton(&editor, shown("CalibriteChangeDialog", "下 一 页")));
        QCOMPARE(stack->currentIndex(), page);
        QCOMPARE(editor.findChild<VXLPushButton*>("pushButton_left")->isVisible(),
                 count > 4 && page > 0);
        // page == 0 is enough for "not the last page" here because the rows go up to 7 tests,
        // which is two pages at most.
        QCOMPARE(editor.findChild<VXLPushButton*>("pushButton_right")->isVisible(),
                 count > 4 && page == 0);
    }
}

// Date range, panel 61, lot 240301, coefficient 2 on ALB and 1.1 on Na+.
void TestCalibrationChain::wholeChainSavesScaledLines()
{
    // The steps are registered before dates.exec(), which blocks until the first dialog closes.
    // Handlers collect what they see in these locals, and most comparisons follow after the chain,
    // because a failed check inside a handler returns from that handler alone.
    fixture();
    DateTimeSelectDialog dates;
    QStringList panels;
    QStringList lots;
    QStringList tests;
    QString notice;
    QString result;
    ModalDriver driver;
    driver.expect("DateTimeSelectDialog", [&](QWidget* d) {
        auto* calendar = d->findChild<QCustomCalendarWidget*>();
        // The calendar stays hidden until one of the two date buttons is clicked, and hides again
        // once a day is picked. Which button was clicked last decides whether the day becomes the
        // start or the end.
        d->findChild<QPushButton*>("pushButton_timestart")->click();
        QVERIFY(calendar->isVisible());
        emit calendar->clicked(QDate(2024, 3, 1));
        QVERIFY(!calendar->isVisible());
        d->findChild<QPushButton*>("pushButton_timeend")->click();
        // Today is preselected, not the start day.
        QCOMPARE(calendar->selectedDate(), QDate(2024, 3, 31));
        emit calendar->clicked(QDate(2024, 3, 31));
        QCOMPARE(d->findChild<QPushButton*>("pushButton_timestart")->text(), QString("2024-03-01"));
        // The first press leads on to the next dialog the driver expects, the second leaves this
        // one; the handlers for panel and lot do the same.
        ModalDriver::pressButton(d, shown("DateTimeSelectDialog", "查 询"));
        ModalDriver::pressButton(d, shown("DateTimeSelectDialog", "返 回"));
    });
    driver.expect("ChkTypeSelectDialog", [&](QWidget* d) {
        panels = pageCaptions(d);
        ModalDriver::pressButton(d, shown("ChkTypeSelectDialog", "肝功检查盘片"));
        ModalDriver::pressButton(d, shown("ChkTypeSelectDialog", "返 回"));
    });
    driver.expect("SelectLotDialog", [&](QWidget* d) {
        lots = pageCaptions(d);
        ModalDriver::pressButton(d, "240301");
        ModalDriver::pressButton(d, shown("SelectLotDialog", "返 回"));
    });
    driver.expect("CalibriteChangeDialog", [&](QWidget* d) {
        // Labels lie on the editor's pages beside the fields. Leaving out the caption "系数:", which
        // precedes a field, leaves the test names.
        for (auto* label : d->findChildren<QLabel*>())
            if (label->parentWidget()->objectName() == "page" &&
                label->text() != shown("CalibriteChangeDialog", "系数:"))
                tests << label->text();
        // The factor multiplies both parts of the line: [0.5, 0.1] with 2 becomes [1.0, 0.2].
        d->findChild<QLineEdit*>("coefficient_ALB")->setText("2");
        d->findChild<QLineEdit*>("coefficient_Na+")->setText("1.1");
        // Written differently from the preset "1" but equal in value, so the line of tCO2 must
        // come out unchanged.
        d->findChild<QLineEdit*>("coefficient_tCO2")->setText("1.0");
        ModalDriver::pressButton(d, shown("CalibriteChangeDialog", "保 存"));
    });
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        notice = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBoxtwo", "是"));
    });
    // The wait window appears during the save; it is not a step, and without this line the driver
    // would not know it.
    driver.ignore("PleaseWaitWidget");
    driver.expect("myMessageBox", [&](QWidget* box) {
        result = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBox", "是"));
    });
    QSignalSpy finished(&dates, &DateTimeSelectDialog::finsh);
    dates.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // finsh must come exactly once for the whole chain, although three further dialogs were opened
    // and left on the way.
    QCOMPARE(finished.count(), 1);
    panels.sort();
    // The two blood-gas panels share their name and are told apart by id.
    QCOMPARE(panels, QStringList({"肝功检查盘片", "血气检测盘片 #72", "血气检测盘片 #86"}));
    lots.sort();
    QCOMPARE(lots, QStringList({"240301", "240302"}));
    // tCO2 from CO2, no computed GLO, no test without a line; ALP has no run.
    QCOMPARE(tests, QStringList({"ALB", "tCO2", "Na+", "Cl-"}));
    QVERIFY2(notice.contains("如果修改定标系数") && notice.contains("需要重新做质控检测"),
             qPrintable(notice));
    QVERIFY2(result.contains("保存成功"), qPrintable(result));
    QCOMPARE(savedLine("gangongjiancha", "ALB", "240301"), QString("[1.0, 0.2]"));
    QCOMPARE(savedLine("gangongjiancha", "ALB", "240302"), QString("[0.7, 0.3]"));
    QCOMPARE(savedLine("gangongjiancha", "Na+", "240301"), QString("[1.1, 2.2]"));
    // The editor has no row for "Na+(2)", yet its line is scaled with the factor for Na+. In
    // doubles 3.0 * 1.1 is 3.3000000000000003, so the expected 3.3 also requires the saved number
    // to be rounded.
    QCOMPARE(savedLine("gangongjiancha", "Na+(2)", "240301"), QString("[3.3, 4.4]"));
    QCOMPARE(savedLine("gangongjiancha", "Cl-", "240301"), QString("[1.0, 1.0]"));
    QCOMPARE(savedLine("gangongjiancha", "tCO2", "240301"), QString("[1.5, 0.0]"));
    // The save writes the whole file, so a panel that was not edited has to survive it, still with
    // floats.
    QCOMPARE(savedLine("zonghezhenduan", "ALB", "230101"), QString("[1.0, 0.0]"));
    // The lines in memory must match the file after a save, without the file being loaded again.
    double k = 0;
    double b = 0;
    QVERIFY(CalibrateInfo::Instance()->IsTestCalibrated("gangongjiancha", "ALB", "240301", k, b));
    QCOMPARE(k, 1.0);
    QCOMPARE(b, 0.2);
}

void TestCalibrationChain::accessCode_data()
{
    QTest::addColumn<QString>("entry"); // "python", "next minute", "wrong" or "declined"
    QTest::addColumn<bool>("opens");
    QTest::newRow("code of the minute shown") << "python" << true;
    QTest::newRow("code of the next minute") << "next minute" << false;
    QTest::newRow("wrong code") << "wrong" << false;
    QTest::newRow("prompt left") << "declined" << false;
}

void TestCalibrationChain::accessCode()
{
    QFETCH(QString, entry);
    QFETCH(bool, opens);
    fixture();
    // init() sets type 1, for which no code is asked; this has to change before the lot is
    // pressed.
    DeviceSettingIni::Instance()->setMachinetype(0);
    // The code as the service department's tool computes it.
    const QString key = DeviceSettingIni::Instance()->getServiceCodeKey();
    // The code is an HMAC-SHA256 over the minute as "yyyyMMddHHmm": the first 8 bytes as a
    // big-endian number, of which the last 8 decimal digits count. Computing it in Python checks
    // getpassword() against a separate implementation.
    auto pythonCode = [&](const QDateTime& at) {
        return QString::fromUtf8(runPython("import hmac,hashlib,sys\n"
                                           "m=hmac.new(sys.argv[1].encode(),sys.argv[2].encode(),"
                                           "hashlib.sha256).digest()\n"
                                           "print(str(int.from_bytes(m[:8],'big'))[-8:])",
                                           {key, at.toString("yyyyMMddHHmm")}))
            .trimmed();
    };
    const QDateTime sample(QDate(2024, 2, 29), QTime(23, 59));
    // Seconds do not count: 23:59:58 gives the code of 23:59.
    QCOMPARE(getpassword(sample.addSecs(58)), pythonCode(sample));
    QVERIFY(SelectLotDialog::needsAccessCode());

    QStringList panelLots{"240301"};
    QString panel = "gangongjiancha";
    const SqlCondition condition = withPanel(dateRange(QDate(2024, 3, 1), QDate(2024, 3, 31)), 61);
    SelectLotDialog screen(condition, panelLots, panel);
    screen.show();
    QString prompt;
    QString refusal;
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        prompt = ModalDriver::texts(box).join('|');
        // The minute the prompt shows; the clock runs on meanwhile.
        const int at = prompt.indexOf("当前时间:");
        // The marker "当前时间:" is 5 characters long and "yyyy-MM-dd hh:mm" takes 16. If the marker
        // is missing, indexOf gives -1 and the text cut out is no valid date, which the next check
        // reports.
        const QDateTime shownMinute =
            QDateTime::fromString(prompt.mid(at + 5, 16), "yyyy-MM-dd hh:mm");
        QVERIFY(shownMinute.isValid());
        auto* edit = static_cast<myMessageBoxtwo*>(box)->lineEdit.data();
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        if (entry == "python")
            edit->setText(pythonCode(shownMinute));
        else if (entry == "next minute")
            edit->setText(pythonCode(shownMinute.addSecs(60)));
        else
            edit->setText("12345678");
        // Answered in the next minute: the code of the minute shown holds.
        Clock::setNow(shownMinute.addSecs(65));
        if (entry == "declined")
            box->close();
        else
            ModalDriver::pressButton(box, shown("myMessageBoxtwo", "是"));
    });
    // What follows the prompt depends on the answer: the editor for a correct code, a refusal box
    // for a wrong one, and nothing for a prompt that was closed. In the last case no step is
    // registered.
    if (opens)
        driver.expect("CalibriteChangeDialog", [](QWidget* d) { d->close(); });
    else if (entry != "declined")
        driver.expect("myMessageBox", [&](QWidget* box) {
            refusal = ModalDriver::texts(box).join('|');
            ModalDriver::pressButton(box, shown("myMessageBox", "是"));
        });
    ModalDriver::pressButton(&screen, "240301");
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(prompt.contains("请输入动态密码") && prompt.contains("当前时间:2024-03-31 "),
             qPrintable(prompt));
    // `refusal` stays empty unless the refusal box came up, so this one comparison covers the
    // accepted and the closed prompt as well.
    QCOMPARE(refusal.contains("动态密码错误"), !opens && entry != "declined");
    QVERIFY(screen.isVisible());
}

// A coefficient must be a finite number above zero. "1e999" looks like a number but lies beyond
// the range of a double, which ends near 1.8e308.
void TestCalibrationChain::invalidCoefficients_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-2";
    QTest::newRow("overflow") << "1e999";
    QTest::newRow("empty") << "";
}

void TestCalibrationChain::invalidCoefficients()
{
    QFETCH(QString, text);
    fixture();
    // The file is compared byte for byte and the store in memory by value, since a refused save
    // may change neither.
    const QByteArray before = TestRoot::readFile(SystemPaths::map(CalibrateInfo::kCalJsonFile));
    const QVariantMap storeBefore = CalibrateInfo::Instance()->calibrations();
    const SqlCondition condition = withPanel(dateRange(QDate(2024, 3, 1), QDate(2024, 3, 31)), 61);
    CalibriteChangeDialog editor(condition, "gangongjiancha", "240301");
    editor.show();
    // ALB gets a valid factor and the row after it an invalid one. If lines were scaled while the
    // fields are still being checked, ALB would already have changed by the time Cl- is refused.
    editor.findChild<QLineEdit*>("coefficient_ALB")->setText("2");
    editor.findChild<QLineEdit*>("coefficient_Cl-")->setText(text);
    QString message;
    ModalDriver driver;
    // Only the message box is registered: the input is refused before the question whether to
    // change the coefficients comes up.
    driver.expect("myMessageBox", [&](QWidget* box) {
        message = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBox", "是"));
    });
    ModalDriver::pressButton(&editor, shown("CalibriteChangeDialog", "保 存"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(message.contains(shown("CalibriteChangeDialog", "系数无效，请重新输入")),
             qPrintable(message));
    QVERIFY(editor.isVisible());
    QVERIFY(editor.findChild<VXLPushButton*>("pushButton_save")->isVisible());
    QCOMPARE(TestRoot::readFile(SystemPaths::map(CalibrateInfo::kCalJsonFile)), before);
    QCOMPARE(CalibrateInfo::Instance()->calibrations(), storeBefore);
}

void TestCalibrationChain::failedWriteChangesNothing()
{
    fixture();
    const QVariantMap storeBefore = CalibrateInfo::Instance()->calibrations();
    // A folder where the file belongs cannot be replaced by a file.
    const QString file = SystemPaths::map(CalibrateInfo::kCalJsonFile);
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    const SqlCondition condition = withPanel(dateRange(QDate(2024, 3, 1), QDate(2024, 3, 31)), 61);
    CalibriteChangeDialog editor(condition, "gangongjiancha", "240301");
    editor.findChild<QLineEdit*>("coefficient_ALB")->setText("2");
    // Shown before the driver starts, so that the driver knows the editor
    // and takes only the boxes it opens as the steps.
    editor.show();
    QString result;
    ModalDriver driver;
    driver.press("myMessageBoxtwo", shown("myMessageBoxtwo", "是"));
    driver.ignore("PleaseWaitWidget");
    driver.expect("myMessageBox", [&](QWidget* box) {
        result = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, shown("myMessageBox", "是"));
    });
    ModalDriver::pressButton(&editor, shown("CalibriteChangeDialog", "保 存"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(result.contains("保存失败"), qPrintable(result));
    // The edited ALB line must not stay in memory either, or calculations would use a factor that
    // the file does not hold.
    QCOMPARE(CalibrateInfo::Instance()->calibrations(), storeBefore);
}

void TestCalibrationChain::pagesOnScreen()
{
    fixture();
    // Ids 50, 108 and 52 with only "zonghezhenduan" calibrated: one button.
    ChkTypeSelectDialog one(SqlCondition(), {50, 108, 52});
    one.show();
    QCOMPARE(one.panelIds(), QVector<int>{50});
    QCOMPARE(pageCaptions(&one), QStringList{"演示盘片"});
    // repaint() paints at once instead of waiting for the event loop, so the page buttons are
    // checked on a dialog that has been painted.
    one.repaint();
    QVERIFY(!one.findChild<VXLPushButton*>("pushButton_left")->isVisible());
    // Five calibrated panels: two pages, both page buttons on both.
    QVariantMap tree;
    // The five ids need project names that differ, as the name is the key in the tree. At four to
    // a page they give pages of 4 and 1.
    for (int id : {60, 62, 63, 64, 65})
        tree.insert(projectname(id), QVariantMap{{"X", QVariantMap{{"1", line(1, 0)}}}});
    QVERIFY(CalibrateInfo::Instance()->setCalibtrate(tree));
    ChkTypeSelectDialog five(SqlCondition(), {60, 62, 63, 64, 65});
    five.show();
    auto* stack = five.findChild<QStackedWidget*>("stackedWidget");
    QCOMPARE(stack->count(), 2);
    QCOMPARE(pageCaptions(&five).size(), 4);
    ModalDriver::pressButton(&five, shown("ChkTypeSelectDialog", "下 一 页"));
    QCOMPARE(stack->currentIndex(), 1);
    five.repaint();
    // Unlike the lot dialog, this one shows both page buttons on the last page too, so pressing
    // "next" there has to be harmless: the index stays at 1 and does not wrap to 0.
    QVERIFY(five.findChild<VXLPushButton*>("pushButton_left")->isVisible());
    QVERIFY(five.findChild<VXLPushButton*>("pushButton_right")->isVisible());
    ModalDriver::pressButton(&five, shown("ChkTypeSelectDialog", "下 一 页"));
    QCOMPARE(stack->currentIndex(), 1);
    // No kept panel: one empty page and no page buttons.
    ChkTypeSelectDialog none(SqlCondition(), {108});
    none.show();
    QCOMPARE(none.findChild<QStackedWidget*>("stackedWidget")->count(), 1);
    none.repaint();
    QVERIFY(!none.findChild<VXLPushButton*>("pushButton_right")->isVisible());
}

void TestCalibrationChain::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("zh") << 1;
    QTest::newRow("en") << 2;
}

void TestCalibrationChain::gallery()
{
    QFETCH(int, language);
    // Set before the first dialog is built, so that its captions are created in this language.
    UiTest::setLanguage(language);
    fixture();
    const QString suffix = language == 1 ? "_zh" : "_en";
    DateTimeSelectDialog dates;
    dates.show();
    // The language changes only how the date is written; startDate() must return the same day for
    // both.
    QCOMPARE(dates.findChild<QPushButton*>("pushButton_timestart")->text(),
             language == 1 ? QString("2024-03-31") : QString("31/03/2024"));
    QCOMPARE(dates.startDate(), QDate(2024, 3, 31));
    UiTest::saveToGallery(&dates, "settings", "DateTimeSelectDialog" + suffix);
    // A click on a date button opens the calendar, which the second picture is meant to show.
    dates.findChild<QPushButton*>("pushButton_timeend")->click();
    UiTest::saveToGallery(&dates, "settings", "DateTimeSelectDialog_calendar" + suffix);
    const SqlCondition march = dateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
    ChkTypeSelectDialog panels(march, {61, 72, 86});
    panels.show();
    // The two blood-gas panels share a caption; their buttons differ.
    const QStringList captions = pageCaptions(&panels);
    // A set drops duplicates: two equal captions would leave 2 entries instead of 3.
    QCOMPARE(QSet<QString>(captions.cbegin(), captions.cend()).size(), 3);
    UiTest::saveToGallery(&panels, "settings", "ChkTypeSelectDialog" + suffix);
    ChkTypeSelectDialog empty(march, {});
    empty.show();
    UiTest::saveToGallery(&empty, "settings", "ChkTypeSelectDialog_empty" + suffix);
    QStringList lots{"240301", "240302"};
    QString name = "gangongjiancha";
    SelectLotDialog lotChoice(withPanel(march, 61), lots, name);
    lotChoice.show();
    UiTest::saveToGallery(&lotChoice, "settings", "SelectLotDialog" + suffix);
    CalibriteChangeDialog editor(withPanel(march, 61), name, "240301");
    editor.show();
    UiTest::saveToGallery(&editor, "settings", "CalibriteChangeDialog" + suffix);
}

QTEST_MAIN(TestCalibrationChain)
#include "tst_calibrationchain.moc"
