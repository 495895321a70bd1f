// The QC records chain: test names shown by their disc names, the lot
// pages, the table of a lot's first analysis time with its scrolling, the
// thermal lines and the A4 page of a print, and the resend of every run of
// a range at a PC on the cable, read with python3-hl7.

#include "modaldriver.h"
#include "peerprocess.h"
#include "programlinks.h"
#include "recordsfixture.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "links/pcconnect.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "records/qcrecords.h"
#include "records/recordquery.h"
#include "records/ui/qcchktypeselectdialog.h"
#include "records/ui/qcdatetimeselectdialog.h"
#include "records/ui/qcresultdialog.h"
#include "records/ui/qcselectlotdialog.h"
#include "sim/simpccable.h"
#include "sim/simperipherals.h"
#include "sim/simulator.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/reporttablewidget.h"
#include "widgets/vxlpushbutton.h"

#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

using namespace RecordsFixture;

namespace {

// The runs are stored on this day and most ranges search it, so a run stored at another date stays
// outside dayCondition().
const QDate kDay(2024, 3, 1);

// Looks a caption up by its source text in the language set at the time of the call, so call it
// after UiTest::setLanguage(). A text without a translation comes back as it is.
QString ui(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Positions and scroll ranges are read right after this, so pending events are worked off once the
// window is exposed. A failed wait is recorded as a failure of the running test but returns only
// from this helper.
void showAndWait(QWidget* screen)
{
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QCoreApplication::processEvents();
}

QStringList visibleCaptions(QWidget* page)
{
    QStringList captions;
    // isVisibleTo() asks whether the button would show if `page` did. That makes it work for a
    // page of a stacked widget that is not the current one, where isVisible() is false for every
    // button.
    for (auto* button : page->findChildren<VXLPushButton*>())
        if (button->isVisibleTo(page))
            captions << button->text();
    return captions;
}

// LOT0 up to LOT(n-1); the lot chooser gets them as a plain list, so nothing has to be stored.
QStringList lots(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString("LOT%1").arg(i);
    return list;
}

SqlCondition dayCondition()
{
    return RecordQuery::qcCondition(kDay, kDay);
}

// One displayed value; the disc type and the analysis time are fixed, and the thermal tests expect
// exactly these two in their head and foot lines.
QCDisplayStruct value(const QString& name, const QString& result, const QString& unit)
{
    QCDisplayStruct v;
    v.discType = "456789-9-V11-F3-07-2301-1";
    v.name = name;
    v.result = result;
    v.unit = unit;
    v.analyzeDateTime = "2024-03-01 09:00";
    return v;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name. Every test and every
// data row runs between its own init() and cleanup(), so nothing stored by one is seen by the
// next.
class TestQc : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void displayNames_data();
    void displayNames();
    void nameChooserPages_data();
    void nameChooserPages();
    void nameOpensItsLots();
    void lotPositions_data();
    void lotPositions();
    void tableOfTheFirstAnalysisTime();
    void scrolling();
    void thermalAbbreviationLines();
    void thermalChineseNames();
    void thermalGermanOrder();
    void a4Page();
    void resendEveryRunInOrder();

private:
    // The folder the current test works in, made new by init() and dropped by cleanup(). Screens
    // and the simulator are locals of the tests, so they are gone before it.
    std::unique_ptr<TestRoot> m_root;
};

void TestQc::init()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    registerProgramLinks({LinkManager::Role::Cable, LinkManager::Role::Lis});
}

// A check that fails returns from its test at once and may leave screens open; they are closed
// while the folder they work on still exists.
void TestQc::cleanup()
{
    ModalDriver::closeAll();
    m_root.reset();
}

void TestQc::displayNames_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // nameOpensItsLots() finds plain zonghe24xiang under this same text. Two stored names can
    // share one caption, so a caption cannot be turned back into a stored name.
    QTest::newRow("whole blood") << 1 << "zonghe24xiang_wholeblood"
                                 << "综合24项检查盘片";
    QTest::newRow("first key") << 1 << "zonghezhenduan"
                               << "演示盘片";
    QTest::newRow("last translated key") << 1 << "shoushuqianjiance92"
                                         << "手术前+检查盘片(9+2)";
    // The expected text is Chinese although the language is 2.
    QTest::newRow("internal, English") << 2 << "neibudianjiezhi"
                                       << "电解质内部检测盘片";
    QTest::newRow("outside the table") << 2 << "SDMA"
                                       << "SDMA";
    // Only the first letter differs from a name the table has; the lookup misses and the name is
    // shown as stored.
    QTest::newRow("case counts") << 1 << "Zonghe24xiang"
                                 << "Zonghe24xiang";
}

void TestQc::displayNames()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    UiTest::setLanguage(language);
    QCOMPARE(QcRecords::displayName(name), shown);
}

// A page holds four names: four fill one page and the fifth opens a second. With no names there is
// still one page, an empty one.
void TestQc::nameChooserPages_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("pages");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("four") << 4 << 1;
    QTest::newRow("five") << 5 << 2;
}

void TestQc::nameChooserPages()
{
    QFETCH(int, names);
    QFETCH(int, pages);
    const QStringList all{"zonghe24xiang", "xueqi", "tba", "SDMA", "dianjiezhi"};
    QCChkTypeSelectDialog chooser(dayCondition(), all.mid(0, names), 1);
    showAndWait(&chooser);
    QCOMPARE(chooser.pages()->count(), pages);
    const QString upload = ui("QCChkTypeSelectDialog", "上 传");
    const QString next = ui("QCChkTypeSelectDialog", "下 一 页");
    // Without names there is nothing to send, so the upload button is absent, and the next button
    // exists only when there is a second page.
    QCOMPARE(ModalDriver::findButton(&chooser, upload) != nullptr, names > 0);
    QCOMPARE(ModalDriver::findButton(&chooser, next) != nullptr, pages > 1);
    UiTest::saveToGallery(&chooser, "records", QString("QCChkTypeSelectDialog_%1").arg(names));
    if (names == 5) {
        QCOMPARE(visibleCaptions(chooser.pages()->widget(0)).size(), 4);
        QCOMPARE(visibleCaptions(chooser.pages()->widget(1)), QStringList{"电解质检测盘片"});
        QVERIFY(ModalDriver::pressButton(&chooser, next));
        // The second press finds the button still there on the last page and changes nothing: the
        // index stays 1 and does not wrap to 0. The lot chooser differs, as it takes its next
        // button away on the last page.
        QVERIFY(ModalDriver::pressButton(&chooser, next));
        QCOMPARE(chooser.pages()->currentIndex(), 1);
    }
}

// A name narrows the range to its stored name (not its display text) and
// offers that name's lots.
void TestQc::nameOpensItsLots()
{
    const QDateTime when(kDay, QTime(9, 0));
    storeQc("zonghe24xiang", "A1", when);
    storeQc("zonghe24xiang", "A2", when.addSecs(60));
    // A lot of another name inside the same range; its absence from the captions at the end shows
    // that the range was narrowed by name.
    storeQc("xueqi", "B1", when.addSecs(120));
    QCDateTimeSelectDialog range(1);
    showAndWait(&range);
    UiTest::saveToGallery(&range, "records", "QCDateTimeSelectDialog_1");
    QStringList lotCaptions;
    ModalDriver driver;
    // The steps are registered before the press on the search button, since that press is what
    // opens the two screens one after the other.
    driver
        .expect("QCChkTypeSelectDialog",
                [](QWidget* chooser) {
                    QVERIFY(ModalDriver::pressButton(chooser, "综合24项检查盘片"));
                })
        .expect("QCSelectLotDialog", [&lotCaptions](QWidget* lotsScreen) {
            lotCaptions =
                visibleCaptions(lotsScreen->findChild<QStackedWidget*>()->currentWidget());
            UiTest::saveToGallery(lotsScreen, "records", "QCSelectLotDialog_2");
            // Queued, so the parent closes only after this handler has closed the lot screen
            // itself. With the parent as the context object, the call is dropped if the parent is
            // destroyed first.
            QTimer::singleShot(0, lotsScreen->parentWidget(), &QWidget::close);
            lotsScreen->close();
        });
    // Today's range holds nothing: pick the day of the values.
    emit range.calendar()->clicked(kDay);
    // One calendar serves both ends of the range: the click before this call picks the start, the
    // one after it the end.
    range.dateend();
    emit range.calendar()->clicked(kDay);
    QVERIFY(ModalDriver::pressButton(&range, ui("DateRangeDialog", "查 询")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(lotCaptions, QStringList({"A1", "A2"}));
}

// Six lots fill a page in two columns, x 7 and 243, with rows 47 apart. Five or six buttons start
// at y 0, two to four at y 23, and a single one sits midway between the columns at x 125. Nine
// lots leave three for the last page: two at y 23 and one at 23 + 47 = 70.
void TestQc::lotPositions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("lastPage");
    QTest::newRow("6") << 6
                       << QList<QPoint>{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}, {243, 94}};
    QTest::newRow("7") << 7 << QList<QPoint>{{125, 23}};
    QTest::newRow("8") << 8 << QList<QPoint>{{7, 23}, {243, 23}};
    QTest::newRow("9") << 9 << QList<QPoint>{{7, 23}, {243, 23}, {7, 70}};
    QTest::newRow("11") << 11 << QList<QPoint>{{7, 0}, {243, 0}, {7, 47}, {243, 47}, {7, 94}};
}

void TestQc::lotPositions()
{
    QFETCH(int, count);
    QFETCH(QList<QPoint>, lastPage);
    QCSelectLotDialog chooser(dayCondition(), lots(count), 1);
    showAndWait(&chooser);
    QStackedWidget* pages = chooser.pages();
    // Rounds up to whole pages: 6 lots give 11 / 6 = 1, 7 lots give 12 / 6 = 2.
    QCOMPARE(pages->count(), (count + 5) / 6);
    QWidget* last = pages->widget(pages->count() - 1);
    QList<QPoint> positions;
    // Children come in the order they were added, so the comparison checks the order of the
    // buttons as well as their places.
    for (auto* button : last->findChildren<VXLPushButton*>())
        positions << button->pos();
    QCOMPARE(positions, lastPage);
    const QString previous = ui("QCSelectLotDialog", "上 一 页");
    const QString next = ui("QCSelectLotDialog", "下 一 页");
    QCOMPARE(ModalDriver::findButton(&chooser, next) != nullptr, count > 6);
    QVERIFY(!ModalDriver::findButton(&chooser, previous));
    // No row has more than 11 lots, so one press reaches the last page, where the previous button
    // has appeared and the next one is gone.
    if (count > 6) {
        QVERIFY(ModalDriver::pressButton(&chooser, next));
        QCoreApplication::processEvents();
        QVERIFY(ModalDriver::findButton(&chooser, previous));
        QVERIFY(!ModalDriver::findButton(&chooser, next));
        UiTest::saveToGallery(&chooser, "records",
                              QString("QCSelectLotDialog_%1_page2").arg(count));
    }
}

// Two analysis times of one lot: the table shows the first time's values.
void TestQc::tableOfTheFirstAnalysisTime()
{
    const QDateTime first(kDay, QTime(9, 0));
    DeviceSettingIni::Instance()->setPrinttype(0);
    storeQc("zonghe24xiang", "L1", first, {"ALT", "AST", "GLU", "XYZ"});
    storeQc("zonghe24xiang", "L1", first.addSecs(3600), {"CRE"});
    storeQc("zonghe24xiang", "L2", first.addSecs(60), {"TP"});
    QCResultDialog table(QcRecords::withName(dayCondition(), "zonghe24xiang"), "L1", 1);
    showAndWait(&table);
    // The two groups are the 09:00 and 10:00 runs of L1; the L2 run of the same name at 09:01 is
    // not among them.
    QCOMPARE(table.groups().size(), 2);
    ReportTableWidget* t = table.table();
    // Four values in rows 3 to 6 and five rows around them, among these the disc lot in row 0 and
    // the report time in row 8. The CRE value of the 10:00 run adds no row.
    QCOMPARE(t->rowCount(), 9);
    QCOMPARE(t->columnCount(), 24);
    QCOMPARE(t->item(0, 0)->text(), QString("盘片批号: dev-9-V11-F3-07-L-1-0-0"));
    QStringList names;
    for (int row = 3; row < 7; ++row)
        names << t->item(row, 4)->text() + "=" + t->item(row, 12)->text() + " " +
                     t->item(row, 17)->text();
    // Chinese names; an analyte the name table lacks keeps its abbreviation.
    QMap<QString, QString> chinese;
    AnalyzeResult::setchinesename(chinese);
    // Builds the expected text with the program's own conversion of the stored 35, which depends
    // on the analyte. ALT is compared with a literal "35 U/L" instead, so one value is checked
    // independently of that conversion.
    auto shown = [](const QString& name) {
        return "=" +
               AnalyzeResult::getResultStr(name, 35, AnalyzeResult::getUnittype(name, "U/L")) +
               " U/L";
    };
    QCOMPARE(names, QStringList({chinese["ALT"] + "=35 U/L", chinese["AST"] + shown("AST"),
                                 chinese["GLU"] + shown("GLU"), "XYZ" + shown("XYZ")}));
    QCOMPARE(t->item(8, 0)->text(), QString("报告时间: 2024-03-01 09:00"));
    QCOMPARE(t->rowHeight(1), 1);
    QCOMPARE(t->rowHeight(3), 35);
    QCOMPARE(t->columnWidth(17), 19);
    // The long Chinese names are whole in their cell, not cut short.
    for (int row = 3; row < 7; ++row) {
        const QTableWidgetItem* name = t->item(row, 4);
        // The name cell spans several columns; its width is taken as their number times the width
        // of column 4. The 8 added to the text's width below leaves room for the cell's margins.
        const int width = t->columnSpan(row, 4) * t->columnWidth(4);
        QVERIFY2(QFontMetrics(name->font()).horizontalAdvance(name->text()) + 8 <= width,
                 qPrintable(name->text()));
    }
    UiTest::saveToGallery(&table, "records", "QCResultDialog_1");
}

void TestQc::scrolling()
{
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << QString("T%1").arg(i);
    storeQc("zonghe24xiang", "L1", QDateTime(kDay, QTime(9, 0)), names);
    QCResultDialog table(dayCondition(), "L1", 1);
    showAndWait(&table);
    QScrollBar* bar = table.table()->verticalScrollBar();
    // There must be room beyond 12, or the end of the bar would cut the second step down short and
    // the values below would not hold.
    QVERIFY(bar->maximum() > 12);
    const QString down = ui("QCResultDialog", "下 一 页");
    const QString up = ui("QCResultDialog", "上 一 页");
    QList<int> values;
    for (const QString& press : {down, down, up, up, up}) {
        QVERIFY(ModalDriver::pressButton(&table, press));
        values << bar->value();
    }
    // The first press down moves 7 rows and the second 5. Each press up moves 5 and stops at the
    // top: 12, 7, 2, then 0 rather than -3.
    QCOMPARE(values, QList<int>({7, 12, 7, 2, 0}));
}

void TestQc::thermalAbbreviationLines()
{
    const ReceiptLines::Receipt r =
        QcRecords::thermalReceipt({value("ALT", "35", "U/L"), value("X", "2", "μkat/L")}, 2, 1, {});
    QCOMPARE(
        r.lines.mid(0, 4),
        QStringList({" ", ui("QCResultDialog", "盘片批号: %1-").arg("456789-9-V11-F3-07-2301-1"),
                     "0-0", QString(47, '-')}));
    // The name is filled to 19 columns (3 letters and 16 spaces) and the result to 20 (2 digits
    // and 18 spaces); the unit follows unpadded.
    QCOMPARE(r.lines.at(5), "ALT" + QString(16, ' ') + "35" + QString(18, ' ') + "U/L");
    // The micro sign of the unit is replaced by a plain u.
    QVERIFY(r.lines.at(6).endsWith("ukat/L"));
    QCOMPARE(r.lines.at(7), QString(47, '-'));
    // In this layout the whole receipt is in `lines`; thermalGermanOrder() covers the one that
    // uses the other two lists.
    QVERIFY(r.itemLines.isEmpty() && r.footLines.isEmpty());
}

void TestQc::thermalChineseNames()
{
    QMap<QString, QString> names;
    AnalyzeResult::setchinesename(names);
    const QString ggt = names.key("γ-谷氨酰基转移酶");
    // key() gives an empty string for a name the map lacks, which would leave the long-name check
    // below without its analyte.
    QVERIFY(!ggt.isEmpty());
    const ReceiptLines::Receipt r = QcRecords::thermalReceipt(
        {value("GLU", "5", "mmol/L"), value(ggt, "35", "U/L")}, 1, 0, names);
    const QString glu = names.value("GLU");
    // A Chinese character takes two of the 19 columns, so a name of n characters gets 19 - 2n
    // spaces: three characters would get 13, making 16 characters in all.
    QCOMPARE(r.lines.at(5).left(glu.size() + 19 - 2 * glu.size()),
             glu + QString(19 - 2 * glu.size(), ' '));
    // The last character of this long name is split off and stands before the rest, in the same
    // entry with a line break between. The rest counts 2 for γ, 1 for the hyphen and 12 for six
    // Chinese characters, 15 in all, so 4 spaces fill the 19 columns.
    QVERIFY(r.lines.at(6).startsWith("酶\nγ-谷氨酰基转移    35"));
}

// Here the receipt comes in three parts: head, values and foot are separate lists, and the rules
// are 32 dashes instead of 47. The value line keeps the 19 and 20 column fields of the other
// layout.
void TestQc::thermalGermanOrder()
{
    const ReceiptLines::Receipt r =
        QcRecords::thermalReceipt({value("ALT", "35", "U/L")}, 7, 1, {});
    QCOMPARE(r.lines.size(), 5);
    QCOMPARE(r.lines.at(3), QString(32, '-'));
    QCOMPARE(r.itemLines, QStringList{"ALT" + QString(16, ' ') + "35" + QString(18, ' ') + "U/L"});
    QCOMPARE(r.footLines,
             QStringList(
                 {QString(32, '-'), ui("QCResultDialog", "报告时间: %1").arg("2024-03-01 09:00")}));
}

// English with the A4 printer: confirmation, the page in "./report.pdf" and
// the printer's command; the thermal printer gets nothing.
void TestQc::a4Page()
{
    UiTest::setLanguage(2);
    TestRoot::writeFile(m_root->sys("/dev/lp0"), QByteArray());
    storeQc("zonghe24xiang", "L1", QDateTime(kDay, QTime(9, 0)), {"ALT", "GLU"});
    QCResultDialog table(dayCondition(), "L1", 1);
    showAndWait(&table);
    ModalDriver driver;
    // Registered before the print button is pressed, because the confirmation opens from that
    // press; the wait screen may come and go without counting as unexpected.
    driver.ignore("PleaseWaitWidget").press("myMessageBox", ui("myMessageBox", "是"));
    QVERIFY(ModalDriver::pressButton(&table, ui("QCResultDialog", "打 印")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    const QString pdf = m_root->app("report.pdf");
    QVERIFY(QFile::exists(pdf));
    QProcess tool;
    // The final "-" sends the text to standard output, where the lot and both analytes are looked
    // for.
    tool.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(tool.waitForFinished(30000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    QVERIFY2(text.contains("L1") && text.contains("ALT") && text.contains("GLU"), qPrintable(text));
    // Exactly one recorded command mentions foo2zjs, so the page is not sent twice.
    QVERIFY(SystemCommand::journal().filter("foo2zjs").size() == 1);
}

// Every run of the range goes to the PC once, in the order name, lot, time.
void TestQc::resendEveryRunInOrder()
{
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    // The cable is plugged in before StartComm() opens the terminal the simulator provides for it.
    QCOMPARE(simulator.peripherals()->control("plug cable"), QByteArray("ok"));
    QVERIFY(pcconnect::Instance()->StartComm(simulator.peripherals()->pcCable()->tty()));
    const QDateTime when(kDay, QTime(9, 0));
    storeQc("zonghe24xiang", "L2", when);
    storeQc("xueqi", "X1", when.addSecs(60));
    storeQc("zonghe24xiang", "L1", when.addSecs(120));
    storeQc("zonghe24xiang", "L2", when.addSecs(180));
    // The same lot and time of day on another day of the range: one run.
    storeQc("zonghe24xiang", "L2", when.addDays(1));
    PeerProcess pc;
    // The receiver is started before the upload. The runs are grouped by name and lot, not by
    // time: both L2 runs, 09:00 and 09:03, stand before the L1 run of 09:02, and the xueqi run of
    // 09:01 is last. Names and lots stand in the order they were first stored. Five runs are
    // stored but four messages listed, as the next day's L2 run at 09:00 gets none of its own.
    QVERIFY(pc.start("tests/links/pcpeer.py",
                     {SystemPaths::simFile("pc-cable"), "receive",
                      "poll=" + QString::number(Clock::scaled(2000)),
                      "msg=OBX-9=zonghe24xiang,OBX-10=L2,OBX-14=20240301090000",
                      "msg=OBX-9=zonghe24xiang,OBX-10=L2,OBX-14=20240301090300",
                      "msg=OBX-9=zonghe24xiang,OBX-10=L1,OBX-14=20240301090200",
                      "msg=OBX-9=xueqi,OBX-10=X1,OBX-14=20240301090100"}));
    QStringList names;
    // Two days, so that the L2 run stored on the following day lies inside the range.
    const SqlCondition range = RecordQuery::qcCondition(kDay, kDay.addDays(1));
    SqliteInterface::Instance()->getQCChktype(range, names);
    QCChkTypeSelectDialog chooser(range, names, 1);
    showAndWait(&chooser);
    ModalDriver driver;
    driver.ignore("PleaseWaitWidget").press("myMessageBox", ui("myMessageBox", "是"));
    QVERIFY(ModalDriver::pressButton(&chooser, ui("QCChkTypeSelectDialog", "上 传")));
    QVERIFY2(driver.waitDone(20000), qPrintable(driver.failures().join('\n')));
    // Checked after the upload has ended, when the receiver can have seen all the messages.
    QVERIFY_PEER(pc);
}

// The screens are widgets and need a full application object, unlike a test that only reads
// records.
QTEST_MAIN(TestQc)
#include "tst_qc.moc"
