// The LIS worklist screen: paging, the rows, choosing a patient, delete
// (also of entries a link appended unseen), refreshes from the links'
// threads and during a test started from a row, and what a test started
// from the worklist takes from the entry.
#include "modaldriver.h"
#include "programlinks.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include "links/pcconnect.h"
#include "links/worklist.h"
#include "testflow/testflow.h"
#include "testflow/ui/hl7checkdialog.h"
#include "testflow/worklistentry.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

namespace {

// The context is a parameter because the tests look for texts of the worklist screen, of the
// message box and of the main window, each translated under its own class name.
QString caption(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The number goes into the ID and both names, so two entries never compare equal unless their
// numbers do. Species, birthday and sample type are the same for all.
PatientGet entry(int n, const QString& sex = QStringLiteral("M"))
{
    PatientGet p;
    p.ID = QStringLiteral("ID%1").arg(n);
    p.Species = QStringLiteral("dog");
    p.PetName = QStringLiteral("Pet%1").arg(n);
    p.MasterName = QStringLiteral("Owner%1").arg(n);
    p.Birthday = QStringLiteral("20200102");
    p.Sex = sex;
    p.Swatchtype = QStringLiteral("serum");
    return p;
}

// Replaces the whole list in one edit(): the callback ignores the current entries and returns the
// new ones. IDs count from 1 and the sexes repeat every four, so entry 5 is "M" again and entry 6
// is "F".
void setWorklist(int count)
{
    const QString sexes[] = {"M", "F", "O", "N"};
    QVector<PatientGet> list;
    for (int n = 1; n <= count; ++n)
        list << entry(n, sexes[(n - 1) % 4]);
    Worklist::Instance()->edit([&](const QVector<PatientGet>&) { return list; });
}

QStringList ids()
{
    QStringList out;
    for (const PatientGet& p : Worklist::Instance()->entries())
        out << p.ID;
    return out;
}

// A cell without an item reads as an empty string, so callers cannot tell it from an item with
// empty text.
QString cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// visualRect() is in viewport coordinates, so the click goes to the viewport and not to the table.
// mouseClick() delivers the events directly and returns only after the table's handlers have run,
// including any dialog they open and wait for.
void tapRow(QTableWidget* table, int row)
{
    const QRect rect = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

// A worklist reply of the serial PC link, as its thread takes it.
QByteArray reply(const QString& id)
{
    // Each segment ends with a carriage return. Only the ID in DSP segment 1 varies, and it is
    // what the tests look for in the first column of the table.
    return QStringLiteral("MSA|AA\rDSP|1||%1|\rDSP|3||cat|\rDSP|4||Tom|\rDSP|5||Ann|\r"
                          "DSP|6||20230105|\rDSP|7||F|\rDSP|28||serum|\r")
        .arg(id)
        .toUtf8();
}

} // namespace

// Each test fills the shared Worklist first and then builds an HL7CheckDialog on it, since the
// pages are made from the list. Later changes reach the screen through its delete button or
// through the link's thread, and the tests compare the list and the table afterwards. Where a
// touched row starts a test, a ModalDriver answers the prompt that opens inside the click.
class TestWorklist : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entryMappings_data();
    void entryMappings();
    void ageInDays_data();
    void ageInDays();
    void pagesAndRows();
    void touchChoosesTheEntryOfItsPage();
    void deleteAcrossPagesKeepsUnseenEntries();
    void linkThreadAppendsAreListed();
    void linkAddsWhileTheReportTakes();
    void refreshDuringATouchKeepsTheTouchedTable();

private:
    // Replaced before every test function and data row; the last one lives until the test object
    // goes.
    std::unique_ptr<TestRoot> root;
};

void TestWorklist::init()
{
    root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    // The screen hears of a new patient from the cable as in the program.
    registerProgramLinks({LinkManager::Role::Cable});
}

// One table serves three conversions, and the kind column chooses which. Sample codes are written
// as text so that all the rows can share one expected column.
void TestWorklist::entryMappings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dog in English") << "species"
                                    << "dog"
                                    << "狗";
    QTest::newRow("dog key") << "species"
                             << "狗"
                             << "狗";
    // The expected key is the one for a dairy cow, so a general word for cattle would fail here.
    QTest::newRow("cow, not ox") << "species"
                                 << "cow"
                                 << "奶牛";
    QTest::newRow("mouse") << "species"
                           << "mouse"
                           << "小鼠";
    // Matching is case sensitive: "dog" is translated, while "Dog" passes through unchanged like
    // any unknown species.
    QTest::newRow("capital letter kept") << "species"
                                         << "Dog"
                                         << "Dog";
    QTest::newRow("unknown kept") << "species"
                                  << "ferret"
                                  << "ferret";
    QTest::newRow("empty kept") << "species"
                                << ""
                                << "";
    QTest::newRow("sex M") << "sex"
                           << "M"
                           << "male";
    QTest::newRow("sex F") << "sex"
                           << "F"
                           << "female";
    QTest::newRow("sex N") << "sex"
                           << "N"
                           << "neuter";
    // Unlike an unknown species, a sex without a mapping is not passed through but gives an empty
    // string.
    QTest::newRow("sex O empty") << "sex"
                                 << "O"
                                 << "";
    QTest::newRow("sex lower case") << "sex"
                                    << "m"
                                    << "";
    QTest::newRow("whole blood") << "sample"
                                 << "whole blood"
                                 << "2";
    QTest::newRow("全血") << "sample"
                          << "全血"
                          << "2";
    QTest::newRow("serum") << "sample"
                           << "serum"
                           << "0";
    QTest::newRow("血清") << "sample"
                          << "血清"
                          << "0";
    QTest::newRow("plasma") << "sample"
                            << "plasma"
                            << "1";
    QTest::newRow("血浆") << "sample"
                          << "血浆"
                          << "1";
    // -1 stands for a sample type that was not recognised, whether through its case or because it
    // is empty. It cannot be mistaken for serum, which is 0.
    QTest::newRow("Serum in another case") << "sample"
                                           << "Serum"
                                           << "-1";
    QTest::newRow("no sample") << "sample"
                               << ""
                               << "-1";
}

void TestWorklist::entryMappings()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Any kind other than these two falls through to the sample type, so a mistyped kind in a new
    // row would be checked against the wrong function.
    if (kind == "species")
        QCOMPARE(WorklistEntry::speciesKey(text), expected);
    else if (kind == "sex")
        QCOMPARE(WorklistEntry::patientSex(text), expected);
    else
        QCOMPARE(QString::number(WorklistEntry::sampleTypeCode(text)), expected);
}

// The expected ages are not calendar days: a year counts 365, a month 30, and the largest unit
// that applies decides. -1 means no age.
void TestWorklist::ageInDays_data()
{
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    // The same month one year on gives 365 and not 12 * 30 = 360, although the day of the month
    // has not been reached.
    QTest::newRow("last year, month not reached") << "20230115" << QDate(2024, 1, 10) << 365;
    // November to March is 12 + 3 - 11 = 4 months, and 4 * 30 = 120.
    QTest::newRow("last year, earlier month") << "20231115" << QDate(2024, 3, 10) << 120;
    QTest::newRow("last year, later month") << "20230515" << QDate(2024, 3, 10) << 300;
    QTest::newRow("two months") << "20240110" << QDate(2024, 3, 10) << 60;
    QTest::newRow("ten days") << "20240110" << QDate(2024, 1, 20) << 10;
    // Zero days is reported as -1, the same as an empty birthday or one in a later year.
    QTest::newRow("born today") << "20240110" << QDate(2024, 1, 10) << -1;
    // From two years on the months no longer count: 2024 - 2021 = 3 and 3 * 365 = 1095, although
    // the third birthday is still to come.
    QTest::newRow("three years") << "20210601" << QDate(2024, 1, 10) << 1095;
    QTest::newRow("empty") << "" << QDate(2024, 1, 10) << -1;
    QTest::newRow("later year") << "20250101" << QDate(2024, 1, 10) << -1;
    // The unreadable year becomes 0, so the difference is the full 2024 years.
    QTest::newRow("not a number counts as 0") << "abcd0101" << QDate(2024, 1, 10) << 365 * 2024;
}

// The current date is passed in, so the results do not depend on the day the test runs.
void TestWorklist::ageInDays()
{
    QFETCH(QString, birthday);
    QFETCH(QDate, today);
    QFETCH(int, days);
    QCOMPARE(WorklistEntry::ageInDays(birthday, today), days);
}

// Five entries: two pages, the second with entry 5 and three empty rows;
// every row shows its own entry's sex.
void TestWorklist::pagesAndRows()
{
    setWorklist(5);
    TestFlow flow;
    HL7CheckDialog screen(flow);
    screen.show();
    // Four rows to a page: entries 1 to 4 fill the first, entry 5 starts the second.
    QCOMPARE(screen.pages()->count(), 2);
    QCOMPARE(screen.pages()->currentIndex(), 0);
    QTableWidget* first = screen.currentTable();
    QCOMPARE(first->columnCount(), 4);
    QCOMPARE(first->horizontalHeaderItem(0)->text(), caption("HL7CheckDialog", "病历号"));
    QCOMPARE(cell(first, 0, 0), QString("ID1"));
    QCOMPARE(cell(first, 1, 1), QString("Pet2"));
    QCOMPARE(cell(first, 0, 2), caption("HL7CheckDialog", "雄性"));
    QCOMPARE(cell(first, 1, 2), caption("HL7CheckDialog", "雌性"));
    // setWorklist() gave entry 3 the sex "O" and entry 4 the sex "N"; the latter shows as a single
    // space, not as an empty cell.
    QCOMPARE(cell(first, 2, 2), caption("HL7CheckDialog", "中性"));
    QCOMPARE(cell(first, 3, 2), QString(" "));
    UiTest::saveToGallery(&screen, "testflow", "HL7CheckDialog_page1");

    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "下 一 页")));
    QCOMPARE(screen.pages()->currentIndex(), 1);
    QTableWidget* second = screen.currentTable();
    QCOMPARE(cell(second, 0, 0), QString("ID5"));
    QCOMPARE(cell(second, 0, 2), caption("HL7CheckDialog", "雄性"));
    for (int row = 1; row < 4; ++row)
        QVERIFY(cell(second, row, 0).isEmpty());
    UiTest::saveToGallery(&screen, "testflow", "HL7CheckDialog_page2");
    // The button can still be pressed on the last page, so pressButton() succeeds, but the index
    // must stay at 1. The second press on the previous-page button below checks the same at the
    // first page.
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "下 一 页")));
    QCOMPARE(screen.pages()->currentIndex(), 1);
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "上 一 页")));
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "上 一 页")));
    QCOMPARE(screen.pages()->currentIndex(), 0);

    // The language is switched before the second screen is built, so that its headers are created
    // in English.
    UiTest::setLanguage(2);
    HL7CheckDialog english(flow);
    english.show();
    UiTest::saveToGallery(&english, "testflow", "HL7CheckDialog_page1_EN");
    QCOMPARE(english.currentTable()->horizontalHeaderItem(2)->text(), QString("Gender"));

    // With the list gone a new screen has no pages at all, so delete has to cope without a current
    // table.
    Worklist::resetInstanceForTest();
    HL7CheckDialog empty(flow);
    QCOMPARE(empty.pages()->count(), 0);
    QVERIFY(ModalDriver::pressButton(&empty, caption("HL7CheckDialog", "删 除")));
    QVERIFY(Worklist::Instance()->isEmpty());
}

// Row 2 of page 2 is entry 6; the test starts at once for it (here it ends
// at the main board's out-of-date firmware prompt, as no board answered).
// A touch on an empty row does nothing.
void TestWorklist::touchChoosesTheEntryOfItsPage()
{
    // Six entries put two on the second page. The touched row 1 there is list index 4 + 1 = 5,
    // which is entry 6 with sex "F".
    setWorklist(6);
    TestFlow flow;
    HL7CheckDialog screen(flow);
    screen.show();
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "下 一 页")));
    // The texts are copied out while the box is open, as it may be gone by the time they are
    // checked.
    QStringList prompt;
    ModalDriver driver;
    // The prompt opens inside the click of tapRow(), so the handler has to be waiting before the
    // row is touched.
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        prompt = ModalDriver::texts(box);
        UiTest::saveToGallery(box, "testflow", "HL7CheckDialog_firmwarePrompt");
        ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是"));
    });
    tapRow(screen.currentTable(), 1);
    QVERIFY(driver.waitDone());
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(screen.chosen() == entry(6, "F"));
    QVERIFY(prompt.join(' ').contains(caption("MainWindow",
                                              "当前硬件版本1不是最新版，为不影响使用，"
                                              "请前往“系统设置”→“设备信息”完成硬件1升级。")));

    // The table takes a touch as it comes: by the click's return it is done.
    tapRow(screen.currentTable(), 2);
    // Row 2 of the second page would be a seventh entry. The earlier choice stays, and the one
    // open dialog is the worklist screen, so no new prompt came up.
    QVERIFY(screen.chosen() == entry(6, "F"));
    QCOMPARE(ModalDriver::openDialogs().size(), 1);
}

// Checked entries on two pages leave; the rest keep their order, also an
// entry a link appended after the table was built; the first page shows.
void TestWorklist::deleteAcrossPagesKeepsUnseenEntries()
{
    setWorklist(6);
    TestFlow flow;
    HL7CheckDialog screen(flow);
    screen.show();
    // checkBox() counts through the whole list and not within a page: 1 is ID2 on the first page
    // and 4 is ID5, the first row of the second.
    screen.checkBox(1)->setChecked(true);
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "下 一 页")));
    screen.checkBox(4)->setChecked(true);
    // This entry arrives after the boxes were checked and before the delete, which must take off
    // only the checked entries and not write back the list as first shown.
    QVERIFY(Worklist::Instance()->add(entry(7)));
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "删 除")));
    QCOMPARE(ids(), QStringList({"ID1", "ID3", "ID4", "ID6", "ID7"}));
    // Five entries are left, so there are still two pages, and ID3 has moved up into row 1.
    QCOMPARE(screen.pages()->count(), 2);
    QCOMPARE(screen.pages()->currentIndex(), 0);
    QCOMPARE(cell(screen.currentTable(), 1, 0), QString("ID3"));
    // The boxes are numbered by position, so a check kept from before the delete would now mark a
    // different patient.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!screen.checkBox(i)->isChecked());

    // Nothing checked: everything stays.
    QVERIFY(ModalDriver::pressButton(&screen, caption("HL7CheckDialog", "删 除")));
    QCOMPARE(ids().size(), 5);
}

// The serial PC link takes a worklist reply on its own thread: the screen
// refreshes on its own thread, back on the first page with no box checked.
void TestWorklist::linkThreadAppendsAreListed()
{
    setWorklist(4);
    TestFlow flow;
    HL7CheckDialog screen(flow);
    screen.show();
    screen.checkBox(0)->setChecked(true);
    // The function given to QThread::create() runs on the new thread, so GetPatient() is called
    // from outside the GUI thread, as with the real cable. The thread has to be finished before
    // the scoped pointer deletes it.
    QScopedPointer<QThread> link(QThread::create([] {
        for (int n = 0; n < 50; ++n)
            pcconnect::Instance()->GetPatient(reply(QStringLiteral("L%1").arg(n)));
    }));
    link->start();
    // Refreshes meanwhile read the list while the link appends.
    WAIT_VERIFY(link->isFinished());
    // 4 + 50 = 54 entries make 13 full pages and one of two. The retry keeps the event loop
    // running until the refreshes still queued for the screen have been handled.
    QTRY_COMPARE(screen.pages()->count(), 14);
    QCOMPARE(ids().size(), 54);
    QCOMPARE(ids().last(), QString("L49"));
    QCOMPARE(screen.pages()->currentIndex(), 0);
    // The box checked before the link started is clear again, because the refresh builds the pages
    // anew.
    QVERIFY(!screen.checkBox(0)->isChecked());
    QCOMPARE(cell(screen.currentTable(), 0, 0), QString("ID1"));
}

// A link lists patients on its thread, each sent twice, while reports take
// tested patients off the list: every patient is listed once and taken once.
void TestWorklist::linkAddsWhileTheReportTakes()
{
    constexpr int kPatients = 300;
    // Written by the link's thread and read by this one, hence atomic.
    std::atomic<int> listed{0};
    QScopedPointer<QThread> link(QThread::create([&listed] {
        for (int n = 0; n < kPatients; ++n) {
            const PatientGet patient = entry(n);
            // The second copy is refused while the first is still listed, but accepted if the loop
            // below has taken the first in between. That is why the total is checked as at least
            // kPatients and not as exactly that many.
            for (int copy = 0; copy < 2; ++copy)
                listed += Worklist::Instance()->add(patient) ? 1 : 0;
        }
    }));
    link->start();
    int taken = 0;
    // The order of the two conditions matters: once the thread is seen finished nothing more can
    // be added, so an empty list is then final. Asked the other way round, a patient added between
    // the two questions would be left behind.
    while (!link->isFinished() || !Worklist::Instance()->isEmpty()) {
        for (const PatientGet& patient : Worklist::Instance()->entries())
            taken += Worklist::Instance()->remove(patient) ? 1 : 0;
    }
    QVERIFY(link->wait(10000));
    // Every successful add() must be matched by exactly one successful remove(), however the two
    // threads interleave.
    QCOMPARE(taken, listed.load());
    QVERIFY(listed >= kPatients);
    // Removing a patient who is no longer listed reports false, which keeps the count above
    // honest.
    QVERIFY(!Worklist::Instance()->remove(entry(0)));
}

// A patient arriving while a test started from a row runs rebuilds the
// pages; the touched table lives until its touch has been handled.
void TestWorklist::refreshDuringATouchKeepsTheTouchedTable()
{
    setWorklist(2);
    TestFlow flow;
    HL7CheckDialog screen(flow);
    screen.show();
    // QPointer turns null when the table is destroyed, so the test can ask whether it still exists
    // without touching freed memory.
    QPointer<QTableWidget> touched = screen.currentTable();
    bool aliveDuringTest = false;
    ModalDriver driver;
    // This handler runs while the click on the touched table is still being handled, as the prompt
    // was opened from it. Deleting the table at this point would pull it away from under its own
    // mouse event.
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        pcconnect::Instance()->GetPatient(reply(QStringLiteral("L1")));
        // Both have to hold at once: the screen already shows a rebuilt table, and the old one
        // still exists.
        aliveDuringTest =
            TestWait::until([&] { return screen.currentTable() != touched; }) && touched;
        ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是"));
    });
    tapRow(touched, 0);
    QVERIFY(driver.waitDone());
    QVERIFY(aliveDuringTest);
    // The new patient follows the two entries already listed, so it is in row 2.
    QCOMPARE(cell(screen.currentTable(), 2, 0), QString("L1"));
    // The old table must still go in the end. Its deletion may need the event loop, so the check
    // is retried.
    QTRY_VERIFY(!touched);
}

// The class with Q_OBJECT is declared in this source file, so moc's output has to be included
// after it; without that its meta-object would be missing at link time.
QTEST_MAIN(TestWorklist)
#include "tst_worklist.moc"
