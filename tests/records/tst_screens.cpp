// The records screens as an operator meets them: the menu's entries and
// pages, the search form's dates and its list, the list's pages and what a
// tapped row opens, and the menu's bulk uploads over the cable, to the
// cloud, the LIS and the LAN hub. Every screen lands in the gallery.

#include "../cloud/brokerfixture.h"
#include "modaldriver.h"
#include "peerprocess.h"
#include "programlinks.h"
#include "recordsfixture.h"
#include "uitest.h"
#include "waituntil.h"

#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "config/configdefaults.h"
#include "config/devicesettingini.h"
#include "links/mllpframe.h"
#include "links/pcconnect.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "platform/clock.h"
#include "platform/networkreplytimer.h"
#include "platform/systempaths.h"
#include "platform/termiosport.h"
#include "records/recordquery.h"
#include "records/recordsmenu.h"
#include "records/ui/querydialog.h"
#include "records/ui/resultdialog.h"
#include "records/ui/resulttabledialog.h"
#include "settings/consent.h"
#include "sim/simnetwork.h"
#include "sim/simpccable.h"
#include "sim/simperipherals.h"
#include "sim/simulator.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTableWidget>
#include <QtTest>

using namespace RecordsFixture;

namespace {

// Looks up a caption in the given translation context, so expected texts follow the language
// UiTest::setLanguage chose. Where no translation is found, Qt hands back the source string
// itself.
QString ui(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Captions come in the order of the child objects, so comparing them checks the order of the
// entries too. isVisible() holds only once the screen itself is shown, so call this after
// showAndWait; buttons of another page are left out.
QStringList shownCaptions(QWidget* screen)
{
    QStringList captions;
    for (auto* button : screen->findChildren<VXLPushButton*>())
        if (button->isVisible())
            captions << button->text();
    return captions;
}

// Joins each row's cells with '|'. A cell without an item counts as empty: three missing cells
// read "||", while three cells that each hold a space read " | | ".
QStringList tableRows(QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join('|');
    }
    return rows;
}

// Waits for the window to be exposed and then runs pending events, so visibility and geometry are
// settled before a test reads captions or taps. A failed wait is recorded against the running
// test.
void showAndWait(QWidget* screen)
{
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QCoreApplication::processEvents();
}

// Runs the system's md5sum, independent of the program's own digest code. The tool prints the
// digest, a space and the file name, so the first section is the digest; if the tool does not run,
// the result is empty.
QString md5sum(const QString& file)
{
    QProcess tool;
    tool.start("md5sum", {file});
    tool.waitForFinished(10000);
    return QString::fromLatin1(tool.readAllStandardOutput()).section(' ', 0, 0);
}

// A message box answered "是", with its text kept.
ModalDriver::Action answerYes(QStringList* texts)
{
    // The action keeps only the pointer, so the list must outlive the driver that holds the
    // action. The texts are gathered before the press, because the press may close the box.
    // Several boxes can append to the same list.
    return [texts](QWidget* box) {
        *texts << ModalDriver::texts(box);
        QVERIFY(ModalDriver::pressButton(box, ui("myMessageBox", "是")));
    };
}

} // namespace

// Each test, and each row of a data-driven one, runs between init() and cleanup() with a test root
// of its own, so stored records and settings do not carry over. The link singletons live longer
// than a test: those that start one or change its state reset it themselves.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuEntriesAndPages_data();
    void menuEntriesAndPages();
    void menuEntriesWithImmuneLink();
    void searchFormDatesAndList();
    void listPagesAndRows();
    void tappedRowOpens_data();
    void tappedRowOpens();
    void errorRecordList();
    void nothingFoundTold();
    void cableUpload();
    void cableUploadLeavesTheMenuFree();
    void cableLostDuringUploadIsTold();
    void cloudUploadAsksConsentOnce();
    void cloudQueueOrder();
    void lisUploadConnectsOnce();
    void lanUploadWithoutHub();
    void lanBatchTimedOutStaysTimedOut();
    void failedUploadBoxAnswersATap_data();
    void failedUploadBoxAnswersATap();

private:
    std::unique_ptr<TestRoot> m_root;
};

// Every test starts in language 1; one that needs another sets it before building its screen. The
// four link roles are registered here because the menu's uploads reach the cable, LIS, hub and
// cloud objects through their singletons.
void TestScreens::init()
{
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
    DeviceSettingIni::Instance()->setDeviceID("CV4000456789");
    using Role = LinkManager::Role;
    registerProgramLinks({Role::Cable, Role::Lis, Role::Hub, Role::Cloud});
}

// Dialogs go before the root: one left open by a failed test would otherwise outlive the directory
// its records came from and be found by the next test.
void TestScreens::cleanup()
{
    ModalDriver::closeAll();
    m_root.reset();
}

// The seventh entry needs both the accepted key and language 1. The last row differs from the
// accepted key only by the missing line end, which is enough to change the digest.
void TestScreens::menuEntriesAndPages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("entries");
    QTest::newRow("no key") << 1 << QByteArray() << 6;
    QTest::newRow("key") << 1 << QByteArray("analyzer error query key\n") << 7;
    QTest::newRow("key in English") << 2 << QByteArray("analyzer error query key\n") << 6;
    QTest::newRow("other key") << 1 << QByteArray("analyzer error query key") << 6;
}

// Walks the menu forward and back, checking the captions of both pages and that paging stops at
// either end. The key file must be on the stick before the menu is built, as the entries are
// counted right after.
void TestScreens::menuEntriesAndPages()
{
    QFETCH(int, language);
    QFETCH(QByteArray, key);
    QFETCH(int, entries);
    UiTest::setLanguage(language);
    if (!key.isEmpty()) {
        const QString file = plugStick(*m_root) + "/geterr.user";
        TestRoot::writeFile(file, key);
        // The accepted digest is that of the key line with its line end.
        QCOMPARE(md5sum(file) == QLatin1String(ConfigDefaults::kErrorQueryDigest),
                 key.endsWith('\n'));
    }
    ResultDialog menu;
    showAndWait(&menu);
    QCOMPARE(menu.buttonInfos().size(), entries);
    // Four entries fit on a page, so six entries split 4 + 2 and seven split 4 + 3: two pages
    // either way.
    QCOMPARE(menu.getTotalPage(), 2);
    const QString previous = ui("ResultDialog", "上 一 页");
    const QString next = ui("ResultDialog", "下 一 页");
    // The first page shows Back and Next but no Previous; the second has Previous in place of
    // Next.
    QStringList page0 = shownCaptions(&menu);
    QCOMPARE(page0,
             QStringList({ui("ResultDialog", "返 回"), next, ui("ResultDialog", "生化检测查询"),
                          ui("ResultDialog", "生化质控查询"), ui("ResultDialog", "数据线上传"),
                          ui("ResultDialog", "网络上传")}));
    UiTest::saveToGallery(&menu, "records",
                          QString("ResultDialog_%1_%2_page1").arg(language).arg(entries));
    QVERIFY(ModalDriver::pressButton(&menu, next));
    QCoreApplication::processEvents();
    QStringList page1{ui("ResultDialog", "返 回"), previous, ui("ResultDialog", "TCP上传"),
                      ui("ResultDialog", "局域网")};
    // The error query is the last entry, so having it lengthens the second page and leaves the
    // first unchanged.
    if (entries == 7)
        page1 << ui("ResultDialog", "报错查询");
    QCOMPARE(shownCaptions(&menu), page1);
    QCOMPARE(menu.currentPage(), 1);
    // A further step on the last page changes nothing. The slot is called directly because this
    // page has no Next button to press.
    menu.pagenext();
    QCOMPARE(menu.currentPage(), 1);
    UiTest::saveToGallery(&menu, "records",
                          QString("ResultDialog_%1_%2_page2").arg(language).arg(entries));
    QVERIFY(ModalDriver::pressButton(&menu, previous));
    QCOMPARE(menu.currentPage(), 0);
    // The same at the other end: page 0 is the lowest, and the number must not turn negative.
    menu.pageup();
    QCOMPARE(menu.currentPage(), 0);
}

// Checks the entry list without a screen. The immune link adds one search entry after the two
// others, so the counts are one higher than in the test above: seven in language 2, and eight in
// language 1 with the key.
void TestScreens::menuEntriesWithImmuneLink()
{
    const QString stick = plugStick(*m_root);
    TestRoot::writeFile(stick + "/geterr.user", "analyzer error query key\n");
    using namespace RecordsMenu;
    QCOMPARE(entries(true, 2, "/media/sda1/"),
             QVector<int>({BiochemistrySearch, QcSearch, ImmuneSearch, CableUpload, CloudUpload,
                           LisUpload, LanUpload}));
    QCOMPARE(entries(true, 1, "/media/sda1/").size(), 8);
    // An empty mount path means no stick, so the error query drops out though the key file still
    // exists: 8 - 1 = 7.
    QCOMPARE(entries(true, 1, QString()).size(), 7);
}

// Dates picked on the calendar show in the language's form; the search
// opens the list of the range, and the form stays for the next search.
void TestScreens::searchFormDatesAndList()
{
    // Set before the form is built; language 2 gives dates as dd/MM/yyyy both on the form's
    // buttons and in the list.
    UiTest::setLanguage(2);
    // One result a day from 1 to 6 March. The range searched later is 2 to 5 March, so P1 and P6
    // lie just outside it and P2 and P5 on its ends.
    for (int day = 1; day <= 6; ++day)
        storeResult(QString("P%1").arg(day), QDateTime(QDate(2024, 3, day), QTime(9, 0)), 1, 0,
                    day);
    queryDialog form(RecordQuery::Biochemistry);
    showAndWait(&form);
    auto* start = form.findChild<QPushButton*>("pushButton_timestart");
    auto* end = form.findChild<QPushButton*>("pushButton_timeend");
    // Until a date is picked, the form stands on today.
    QCOMPARE(start->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    start->click();
    QVERIFY(form.calendar()->isVisible());
    QCOMPARE(form.calendar()->selectedDate(), QDate::currentDate());
    // The calendar's signal is emitted in place of a tap on a day cell. One calendar serves both
    // buttons, and the date goes to the button that opened it, so each pick must follow its own
    // click.
    emit form.calendar()->clicked(QDate(2024, 3, 2));
    QVERIFY(!form.calendar()->isVisible());
    end->click();
    emit form.calendar()->clicked(QDate(2024, 3, 5));
    QCOMPARE(start->text(), QString("02/03/2024"));
    QCOMPARE(end->text(), QString("05/03/2024"));
    UiTest::saveToGallery(&form, "records", "queryDialog_2");

    QStringList rows;
    ModalDriver driver;
    // Registered before the press that opens the list. The rows are copied out inside the action,
    // because the list is closed at its end and its table may be gone afterwards.
    driver.expect("ResultTableDialog", [&rows](QWidget* list) {
        UiTest::saveToGallery(list, "records", "ResultTableDialog_2");
        rows = tableRows(list->findChild<QTableWidget*>("tableWidget"));
        QVERIFY(ModalDriver::pressButton(list, ui("ResultTableDialog", "返 回")));
    });
    QVERIFY(ModalDriver::pressButton(&form, ui("DateRangeDialog", "查 询")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // Both ends of the range are included and the newest comes first: four rows, P5 down to P2.
    QCOMPARE(rows, QStringList({"P5|05/03/2024|pass", "P4|04/03/2024|pass", "P3|03/03/2024|pass",
                                "P2|02/03/2024|pass"}));
    QVERIFY(form.isVisible());
}

// Nine results at four rows a page make three pages: P8 to P5, P4 to P1, then P0 and three blank
// rows.
void TestScreens::listPagesAndRows()
{
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 0));
    // The results are a minute apart, so their order is definite though the list shows only the
    // date. P4 is stored with valid 3 and shows as "error"; it heads the second page, where the
    // check below looks for it.
    for (int i = 0; i < 9; ++i)
        storeResult(QString("P%1").arg(i), when.addSecs(i * 60), i == 4 ? 3 : 1, 0, i);
    ResultTableDialog list(
        RecordQuery::searchCondition(RecordQuery::Biochemistry, when.date(), when.date(), {}),
        RecordQuery::Biochemistry);
    list.querysearchResult();
    showAndWait(&list);
    QTableWidget* table = list.table();
    QCOMPARE(tableRows(table), QStringList({"P8|2024-03-01|pass", "P7|2024-03-01|pass",
                                            "P6|2024-03-01|pass", "P5|2024-03-01|pass"}));
    UiTest::saveToGallery(&list, "records", "ResultTableDialog_1_page1");
    // The list counts its pages from 1, unlike the menu, which counts from 0. Paging up from the
    // first page stays there.
    list.pageUp();
    QCOMPARE(list.currentPage(), 1);
    QVERIFY(ModalDriver::pressButton(&list, ui("ResultTableDialog", "下 一 页")));
    QCOMPARE(tableRows(table).first(), QString("P4|2024-03-01|error"));
    list.pageDown();
    // Unused rows are filled with cells holding a space, so nothing of the previous page stays on
    // screen.
    QCOMPARE(tableRows(table), QStringList({"P0|2024-03-01|pass", " | | ", " | | ", " | | "}));
    UiTest::saveToGallery(&list, "records", "ResultTableDialog_1_page3");
    list.pageDown();
    QCOMPARE(list.currentPage(), 3);
    // A list of biochemistry results offers the upload; the list of error records does not.
    QVERIFY(ModalDriver::findButton(&list, ui("ResultTableDialog", "上 传")));
    // A tapped empty row opens nothing.
    const int open = ModalDriver::openDialogs().size();
    // Row 2 is blank on this page, which holds only P0 in row 0. The slot is called directly, and
    // the count of open dialogs must stay the same.
    list.displayAnalyzeResult(2, 0);
    QCOMPARE(ModalDriver::openDialogs().size(), open);
}

// The valid column picks the screen: 1 opens the report, 2 and 3 open a tip. For a failed run the
// error code picks the tip's text: 0x100020 is 0x100000 (bit 20) plus 0x20 (bit 5) and gives a
// fault code, while 0x7 sets only bits 0 to 2 and gives the general failure text. An empty title
// means no text is checked.
void TestScreens::tappedRowOpens_data()
{
    QTest::addColumn<int>("valid");
    QTest::addColumn<int>("errcode");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("failed run, bits 5 and 20") << 2 << 0x100020 << "TipDialog"
                                               << "故障码：0206";
    QTest::newRow("failed run, no listed bit") << 2 << 0x7 << "TipDialog"
                                               << "检测失败";
    QTest::newRow("cancelled run") << 3 << 0 << "TipDialog"
                                   << "温馨提示";
    QTest::newRow("normal report") << 1 << 0 << "ResultOutputDialog"
                                   << "";
}

void TestScreens::tappedRowOpens()
{
    QFETCH(int, valid);
    QFETCH(int, errcode);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 0));
    storeResult("P1", when, valid, errcode);
    ResultTableDialog list(
        RecordQuery::searchCondition(RecordQuery::Biochemistry, when.date(), when.date(), {}),
        RecordQuery::Biochemistry);
    list.querysearchResult();
    showAndWait(&list);
    QStringList texts;
    ModalDriver driver;
    // The screen name is captured by value and the texts by reference, as they are read after the
    // driver is done. The two screens close by different buttons, hence the branch.
    driver.expect(screen, [&texts, screen](QWidget* opened) {
        texts = ModalDriver::texts(opened);
        UiTest::saveToGallery(opened, "records", screen + "_from_list");
        if (screen == "TipDialog")
            QVERIFY(ModalDriver::pressButton(opened, ui("TipDialog", "是")));
        else
            QVERIFY(ModalDriver::pressButton(opened, ui("ResultOutputDialog", "返 回")));
    });
    // A real tap, so the table's own click handling is covered as well. visualItemRect gives
    // viewport coordinates, so the tap has to go to the viewport and not to the table.
    ModalDriver::tap(list.table()->viewport(),
                     list.table()->visualItemRect(list.table()->item(0, 0)).center());
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    if (!title.isEmpty())
        QVERIFY2(texts.contains(title), qPrintable(texts.join(" / ")));
}

// Error records have their own store call and their own query kind. This one has an empty patient
// ID, so its row starts with an empty cell, and it opens in the output dialog rather than a tip
// although it carries an error code.
void TestScreens::errorRecordList()
{
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 0));
    AnalyzeResult err = result(QString(), when);
    err.setPanelErrcode(0x20);
    QVERIFY(SqliteInterface::Instance()->insertChkErrData(&err));
    ResultTableDialog list(
        RecordQuery::searchCondition(RecordQuery::Errors, when.date(), when.date(), {}),
        RecordQuery::Errors);
    list.querysearchResult();
    showAndWait(&list);
    // Absence of the upload button is checked while the list is shown, the counterpart of the
    // check in listPagesAndRows.
    QVERIFY(!ModalDriver::findButton(&list, ui("ResultTableDialog", "上 传")));
    QCOMPARE(tableRows(list.table()).first(), QString("|2024-03-01|pass"));
    UiTest::saveToGallery(&list, "records", "ResultTableDialog_errors");
    ModalDriver driver;
    driver.expect("ResultOutputDialog", [](QWidget* view) {
        UiTest::saveToGallery(view, "records", "ResultOutputDialog_error_from_list");
        QVERIFY(ModalDriver::pressButton(view, ui("ResultOutputDialog", "返 回")));
    });
    list.displayAnalyzeResult(0, 0);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
}

// The range is entered backwards, from 5 March to 1 March, with a record on 3 March between the
// two. The form must not swap the dates, or that record would be found and a list opened.
void TestScreens::nothingFoundTold()
{
    storeResult("P1", QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    queryDialog form(RecordQuery::Biochemistry);
    showAndWait(&form);
    // Calling the slot opens the calendar for the start date, so the click emitted next lands
    // there; dateend() then turns it to the end date.
    form.datestart();
    emit form.calendar()->clicked(QDate(2024, 3, 5));
    form.dateend();
    emit form.calendar()->clicked(QDate(2024, 3, 1));
    QStringList texts;
    ModalDriver driver;
    driver.expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&form, ui("DateRangeDialog", "查 询")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY(texts.contains(ui("ResultTableDialog", "没有相关记录！")));
    // The box alone must tell the result: no empty list may be left open behind it.
    for (QWidget* open : ModalDriver::openDialogs())
        QVERIFY(!open->inherits("ResultTableDialog"));
}

// Today's results reach the PC over the cable; the box tells the end.
void TestScreens::cableUpload()
{
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    QCOMPARE(simulator.peripherals()->control("plug cable"), QByteArray("ok"));
    QStringList texts;
    {
        // The simulated cable is plugged in but StartComm has not opened its port, so the upload
        // must still report a missing cable. The scope ends this menu before the next is built.
        ResultDialog menu;
        showAndWait(&menu);
        ModalDriver driver;
        driver.expect("myMessageBox", answerYes(&texts));
        QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "数据线上传")));
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        QVERIFY(texts.contains(ui("ResultDialog", "没有连接数据线!")));
    }
    // One second past midnight belongs to today at whatever hour the test runs, so the upload of
    // today's results picks it up.
    const QDateTime now = QDateTime(QDate::currentDate(), QTime(0, 0, 1));
    storeResult("T1", now, 1, 0, 1);
    // The port is opened before the peer starts. The peer then expects one message with patient ID
    // T1 and this same time, written without separators.
    QVERIFY(pcconnect::Instance()->StartComm(simulator.peripherals()->pcCable()->tty()));
    PeerProcess pc;
    QVERIFY(pc.start("tests/links/pcpeer.py",
                     {SystemPaths::simFile("pc-cable"), "receive",
                      "poll=" + QString::number(Clock::scaled(2000)),
                      "msg=PID-3=T1,OBR-7=" + now.toString("yyyyMMddHHmmss")}));
    ResultDialog menu;
    showAndWait(&menu);
    texts.clear();
    ModalDriver driver;
    // The wait screen comes up between the press and the final box. It needs no answer, so the
    // driver is told to pass over it.
    driver.ignore("PleaseWaitWidget").expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "数据线上传")));
    QVERIFY2(driver.waitDone(10000), qPrintable(driver.failures().join('\n')));
    QVERIFY(texts.contains(ui("ResultDialog", "上传完成!")));
    QVERIFY_PEER(pc);

    // No PC program listens now. The cable gives no acknowledgement: the box
    // says the results were sent, not that a PC has them.
    UiTest::setLanguage(2);
    texts.clear();
    ResultDialog englishMenu;
    showAndWait(&englishMenu);
    ModalDriver english;
    english.ignore("PleaseWaitWidget").expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&englishMenu, ui("ResultDialog", "数据线上传")));
    QVERIFY2(english.waitDone(10000), qPrintable(english.failures().join('\n')));
    const QString told = pcconnect::sentText();
    QVERIFY2(texts.contains(told), qPrintable(texts.join('\n')));
    QVERIFY2(told.contains("sent", Qt::CaseInsensitive) &&
                 !told.contains("finished", Qt::CaseInsensitive),
             qPrintable(told));
}

// The cable upload of a store of many records leaves the menu free while
// the cable's thread reads and writes them: the box comes once they are
// written, and the PC reads every one.
void TestScreens::cableUploadLeavesTheMenuFree()
{
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    QCOMPARE(simulator.peripherals()->control("plug cable"), QByteArray("ok"));
    // Thirty records a minute apart run from 00:00:01 to 00:29:01, so all of them belong to today.
    constexpr int kStored = 30;
    const QDateTime today(QDate::currentDate(), QTime(0, 0, 1));
    for (int i = 0; i < kStored; ++i)
        storeResult(QString("T%1").arg(i), today.addSecs(60 * i));
    pcconnect* cable = pcconnect::Instance();
    QVERIFY(cable->StartComm(simulator.peripherals()->pcCable()->tty()));
    // The test reads the PC end itself instead of starting a peer process, so it can count the
    // frames as they arrive.
    TermiosPort pc;
    QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
    ResultDialog menu;
    showAndWait(&menu);

    // Holds the cable's thread before the upload is pressed: the upload's work queues up behind
    // this call and cannot begin. The ten-second limit lets the thread go on its own if a check
    // fails before the release.
    QSemaphore gate;
    QMetaObject::invokeMethod(
        cable, [&gate] { gate.tryAcquire(1, 10000); }, Qt::QueuedConnection);
    QStringList texts;
    ModalDriver driver;
    driver.ignore("PleaseWaitWidget").expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "数据线上传")));
    // The press has returned while the cable's thread is still held, which shows that the menu did
    // not wait for it; no box may have come yet.
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join('\n')));
    // What the operator sees while the cable takes the records.
    QWidget* busy = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("PleaseWaitWidget"))
            busy = widget;
    QVERIFY(busy);
    UiTest::saveToGallery(busy, "records", "ResultDialog_cableUploading");
    gate.release();
    QVERIFY2(driver.waitDone(10000), qPrintable(driver.failures().join('\n')));
    QVERIFY(texts.contains(ui("ResultDialog", "上传完成!")));

    // Each read may bring part of a frame or several, so the bytes are gathered and the end marks
    // counted. The wait accepts 30 or more, and the exact comparison after it catches a record
    // sent twice.
    QByteArray read;
    QVERIFY(TestWait::until([&] {
        read += pc.read();
        return read.count(MllpFrame::kEnd) >= kStored;
    }));
    QCOMPARE(read.count(MllpFrame::kEnd), kStored);
}

// The cable pulled while the records wait behind the pauses the PC needs:
// no "sent" before that, and the box that follows says the cable is missing.
void TestScreens::cableLostDuringUploadIsTold()
{
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    QCOMPARE(simulator.peripherals()->control("plug cable"), QByteArray("ok"));
    const QDateTime today(QDate::currentDate(), QTime(0, 0, 1));
    // Forty records, so that plenty are still waiting when the cable goes after the first two.
    for (int i = 0; i < 40; ++i)
        storeResult(QString("T%1").arg(i), today.addSecs(60 * i));
    pcconnect* cable = pcconnect::Instance();
    QVERIFY(cable->StartComm(simulator.peripherals()->pcCable()->tty()));
    TermiosPort pc;
    QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
    ResultDialog menu;
    showAndWait(&menu);
    QStringList texts;
    ModalDriver driver;
    driver.ignore("PleaseWaitWidget").expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "数据线上传")));
    QByteArray read;
    // Two complete frames prove that the upload is under way; closing earlier would only test an
    // upload that never began.
    WAIT_VERIFY((read += pc.read()).count(MllpFrame::kEnd) >= 2);
    // What the USB watcher does when the adapter goes.
    QVERIFY(cable->CloseComm());
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // Just one text may mention the cable, so the loss is not told twice.
    QCOMPARE(texts.filter(ui("ResultDialog", "数据线")).size(), 1);
    QVERIFY2(texts.contains(ui("ResultDialog", "没有连接数据线!")), qPrintable(texts.join('\n')));
    QVERIFY(!texts.contains(pcconnect::sentText()));
}

// Without consent the upload asks once; accepted, the consent is stored and
// the next press does not ask. No network: the operator is sent to set one up.
void TestScreens::cloudUploadAsksConsentOnce()
{
    // Type 2 stands for having no network here; the cloud row of failedUploadBoxAnswersATap sets 0
    // for a working one.
    NetworkState::setNetType(2);
    ResultDialog menu;
    showAndWait(&menu);
    QStringList texts;
    ModalDriver driver;
    // One press brings two boxes in turn, the consent question and then the network hint. Both
    // actions append to the same list, so the checks look for texts and not positions.
    driver.expect("myMessageBox", answerYes(&texts)).expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "网络上传")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(texts.filter("隐私政策").size(), 1);
    QVERIFY(texts.contains(ui("ResultDialog", "请到通信界面配置网络连接")));
    // Read with the sqlite3 tool from the store file, so the consent is known to be written and
    // not merely held in memory.
    QCOMPARE(sqlite3(storeFile(), "select settingValue from Table_Setting where settingType = 1"),
             QByteArray("1"));
    texts.clear();
    ModalDriver again;
    // Only the network hint is expected now; a consent box in its place would be caught by the
    // filter below.
    again.expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "网络上传")));
    QVERIFY2(again.waitDone(), qPrintable(again.failures().join('\n')));
    QCOMPARE(texts.filter("隐私政策").size(), 0);
}

// One record per acknowledgement in the list order; cancelled runs and
// records uploaded before are passed over, ten thousand of them without
// deepening the stack.
void TestScreens::cloudQueueOrder()
{
    // Only the three fields that decide a record's way are set: valid 3 marks a cancelled run and
    // netupdate 1 an uploaded one. The failed run with netupdate 2 is still sent.
    auto record = [](const QString& id, int valid, int netupdate) {
        AnalyzeResult r;
        r.setPatientId(id);
        r.valid = valid;
        r.netupdate = netupdate;
        return r;
    };
    QVector<AnalyzeResult> results{record("r1", 1, 0), record("cancelled", 3, 0),
                                   record("failed", 2, 2), record("sent", 1, 1)};
    for (int i = 0; i < 10000; ++i)
        results << record("uploaded", 1, 1);
    RecordsMenu::CloudQueue queue;
    // The argument order is not the sending order. The lists go in as results, immune results,
    // controls, errors and immune errors; they come out as results, errors, controls, immune
    // results and immune errors. A failed run among the results keeps its place but goes out by
    // the error sender.
    queue.fill(results, {record("imm", 0, 0)}, {record("qc", 0, 0)}, {record("err", 0, 0)},
               {record("immerr", 0, 1), record("immerr2", 0, 0)});
    using Q = RecordsMenu::CloudQueue;
    QStringList sent;
    // next() passes over what need not be sent and names the sender for the record then at the
    // head, so head() is read after it. acknowledged() drops that record; without it the loop
    // would not advance.
    for (Q::Sender s = queue.next(); s != Q::None; s = queue.next()) {
        sent << QString("%1:%2").arg(int(s)).arg(queue.head().getPatientId());
        queue.acknowledged();
    }
    QCOMPARE(sent,
             QStringList({QString("%1:r1").arg(Q::ChkResult), QString("%1:failed").arg(Q::ChkErr),
                          QString("%1:err").arg(Q::ChkErr), QString("%1:qc").arg(Q::QcResult),
                          QString("%1:imm").arg(Q::ImmChkResult),
                          QString("%1:immerr2").arg(Q::ImmChkErr)}));
    QVERIFY(queue.isEmpty());
    // An acknowledgement that arrives when nothing is queued must do no harm: the queue stays at
    // None.
    queue.acknowledged();
    QCOMPARE(queue.next(), Q::None);
}

// The outcome is connected once however often the upload is pressed.
void TestScreens::lisUploadConnectsOnce()
{
    SocketThread* lis = SocketThread::Instance();
    ResultDialog menu;
    showAndWait(&menu);
    menu.pagenext();
    QStringList texts;
    {
        ModalDriver driver;
        driver.expect("myMessageBox", answerYes(&texts));
        QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "TCP上传")));
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        QVERIFY(texts.contains(ui("ResultDialog", "未连接至目标网络!")));
    }
    // The flag is set by hand, so the upload runs without a LIS peer. It is cleared again before
    // the instance is reset.
    lis->linkConnected = true;
    texts.clear();
    // The link's thread is held until both presses are in: the batch of an
    // empty store ends at once, and must not end between them. A second
    // connection, or a second end taken for one, would bring a second box.
    ModalDriver driver;
    // Two boxes are provided for though only one may come. A wrong second box would be answered
    // and counted instead of blocking the test, and done() must still be false at the end.
    driver.ignore("PleaseWaitWidget")
        .expect("myMessageBox", answerYes(&texts))
        .expect("myMessageBox", answerYes(&texts));
    QSemaphore gate;
    // Releases the thread also when a check returns early; otherwise it would wait on the gate for
    // good. Declared after the gate, so it runs before the gate is destroyed. The extra release on
    // the normal path does no harm.
    const auto opened = qScopeGuard([&gate] { gate.release(); });
    QMetaObject::invokeMethod(
        lis, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "TCP上传")));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "TCP上传")));
    // Two more ends queued for the menu behind the batches' own.
    QMetaObject::invokeMethod(
        lis,
        [lis] {
            emit lis->sendend();
            emit lis->sendend();
        },
        Qt::QueuedConnection);
    gate.release();
    // Every end has reached the menu, and the box it brought been answered.
    QVERIFY(TestWait::pastTimers(lis, 0));
    // waitDone() cannot be used here, as the second expected box must never come. The failures are
    // checked on their own instead.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(texts.filter(ui("ResultDialog", "上传完成!")).size(), 1);
    QVERIFY(!driver.done());
    lis->linkConnected = false;
    SocketThread::resetInstanceForTest();
}

// Nothing has connected to a hub, so the press must end in the box at once, with no wait screen
// for the driver to pass over.
void TestScreens::lanUploadWithoutHub()
{
    ResultDialog menu;
    showAndWait(&menu);
    menu.pagenext();
    QStringList texts;
    ModalDriver driver;
    driver.expect("myMessageBox", answerYes(&texts));
    QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "局域网")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY(texts.contains(ui("ResultDialog", "未连接至目标网络！")));
}

// A batch the hub leaves unanswered is told as timed out; an end of it that
// comes later is logged and shows nothing.
void TestScreens::lanBatchTimedOutStaysTimedOut()
{
    storeResult("P-1", QDateTime::currentDateTime());
    PeerProcess hub;
    {
        // The scope ends the menu and the driver before the hub is told to finish and the module
        // is reset.
        ResultDialog menu;
        showAndWait(&menu);
        menu.pagenext();
        // The hub waits for each message as long as a busy host needs (its
        // own scale 1); the program's time-outs set the pace of the resends.
        QVERIFY(hub.start("tests/links/lanhub.py",
                          {"uploads", "scale=1", "answers=silent,silent,silent,silent"}));
        VX_TcpClientModule* client = VX_LanManageModule::Instance()->getTcpClient();
        // The hub picks its port and prints it in its ready line; the digits start five characters
        // after the start of "port=".
        client->setServerIpAndPort(
            "127.0.0.1", hub.readyLine().mid(hub.readyLine().indexOf("port=") + 5).toInt());
        client->slots_OnConnectServer();
        WAIT_VERIFY(client->getClientIsConnect());
        QStringList texts;
        ModalDriver driver;
        driver.ignore("PleaseWaitWidget")
            .expect("myMessageBox", answerYes(&texts))
            .expect("myMessageBox", answerYes(&texts));
        QVERIFY(ModalDriver::pressButton(&menu, ui("ResultDialog", "局域网")));
        // Waits for the first text rather than for the driver, whose second box is there only to
        // catch one that should not come.
        WAIT_VERIFY(!texts.isEmpty());
        QCOMPARE(texts.filter(ui("ResultDialog", "上传")),
                 QStringList{ui("ResultDialog", "上传超时!")});
        // The end reaches the menu as it is emitted (one thread): a box it
        // brought would have been answered before the emit returns.
        QTest::ignoreMessage(QtInfoMsg,
                             "the LAN hub ended a batch no upload of the records menu waits for");
        emit client->sendAllData();
        QCOMPARE(texts.filter(ui("ResultDialog", "上传")),
                 QStringList{ui("ResultDialog", "上传超时!")});
        QVERIFY(!driver.done());
    }
    // The outcome is given: nothing more may reach the hub.
    hub.send("done");
    QVERIFY_PEER(hub);
    VX_LanManageModule::resetInstanceForTest();
}

// The peer column doubles as the mode sent to the LIS peer, as in "mode silent"; only "cloud"
// takes the broker branch instead.
void TestScreens::failedUploadBoxAnswersATap_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("told");
    const QString timedOut = ui("ResultDialog", "上传超时!");
    QTest::newRow("a LIS that never answers") << "silent" << timedOut;
    QTest::newRow("a LIS that acknowledges another message") << "other" << timedOut;
    QTest::newRow("no cloud service answers") << "cloud" << timedOut;
    // The link's error ends the wait at once, without the time-out's.
    QTest::newRow("a LIS that drops the line")
        << "close" << ui("ResultDialog", "未连接至目标网络!");
}

// An upload whose peer never acknowledges it times out, and one whose link
// fails ends with the link's failure: the wait closes before the box opens
// (the wait is modal too, and a box under it takes no tap), and the box's
// Yes ends it with nothing left on screen.
void TestScreens::failedUploadBoxAnswersATap()
{
    QFETCH(QString, peer);
    QFETCH(QString, told);
    storeResult("P-1", QDateTime(QDate::currentDate(), QTime(0, 0, 1)));
    ResultDialog menu;
    showAndWait(&menu);
    // Only the objects of the chosen branch are made. They are declared before the cleanup guard,
    // so they still exist while it resets the links.
    std::unique_ptr<SimNetwork> network;
    std::unique_ptr<PeerProcess> lis;
    std::unique_ptr<Broker> broker;
    QString entry;
    if (peer == "cloud") {
        // Consent is stored beforehand, so the press goes straight to the upload and the only box
        // is the one about its failure.
        QVERIFY(Consent::store(1));
        Broker::becomeServiceAccount(m_root->app("Setting.ini"));
        broker = std::make_unique<Broker>(m_root->path());
        QVERIFY(broker->start());
        // The test port and the long keep-alive are set before Init and connecting, so the link
        // uses them and is not ended by its keep-alive while the upload waits for its reply.
        QMqttInstance::setBrokerPortForTest(broker->port());
        QMqttInstance::setKeepAliveForTest(TestWait::beyondBoundMs(), TestWait::beyondBoundMs());
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // The client runs in its own thread. Blocking calls make sure Init has finished before
        // connecting begins; from the client's own thread they would deadlock.
        QMetaObject::invokeMethod(
            mqtt, [mqtt] { mqtt->Init(); }, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(
            mqtt, [mqtt] { mqtt->Slots_MQTT_Connect(); }, Qt::BlockingQueuedConnection);
        WAIT_VERIFY(mqtt->isLinkUp());
        NetworkState::setNetType(0);
        entry = ui("ResultDialog", "网络上传");
    } else {
        network = std::make_unique<SimNetwork>(m_root->path());
        network->install();
        lis = std::make_unique<PeerProcess>();
        QVERIFY(lis->start("tests/links/lispeer.py", {"mllp", m_root->path() + "/lis.log"}));
        // The mode is sent before the link connects, so the peer knows how to behave by the time
        // the upload's message comes.
        lis->send(("mode " + peer).toUtf8());
        NetLIS net;
        net.way = 1;
        net.type = 1;
        net.ip = "127.0.0.1";
        // The number starts after the first six characters of the peer's ready line. The address
        // has to be stored before the link is initialised and connected.
        net.port = QString::number(lis->readyLine().mid(6).toUShort());
        QVERIFY(DeviceSettingIni::Instance()->setNet(net));
        SocketThread* link = SocketThread::Instance();
        // Init is waited for, while Connect is only queued to the link's thread; the flag below
        // tells when the connection stands.
        QMetaObject::invokeMethod(link, &SocketThread::Init, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(link, &SocketThread::Connect);
        WAIT_VERIFY(link->linkConnected.load());
        menu.pagenext();
        entry = ui("ResultDialog", "TCP上传");
    }
    // Runs on early returns as well. The driver is declared later and so is gone first; then the
    // links are reset, and only then is the LIS peer told to quit and its outcome checked.
    const auto ended = qScopeGuard([&] {
        SimNetwork::uninstall();
        SocketThread::resetInstanceForTest();
        QMqttInstance::resetInstanceForTest();
        if (lis) {
            lis->send("quit");
            QVERIFY_PEER(*lis);
        }
    });

    QStringList texts;
    // Starts true, so the check below also fails if the box never opened and the action never ran.
    bool waitShownWithTheBox = true;
    ModalDriver driver;
    driver.ignore("PleaseWaitWidget").expect("myMessageBox", [&](QWidget* box) {
        // Looks while the box is open: one visible wait screen among the top-level windows is
        // enough to turn the flag back to true. Only then is the box answered.
        waitShownWithTheBox = false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            waitShownWithTheBox |= widget->isVisible() && widget->inherits("PleaseWaitWidget");
        answerYes (&texts)(box);
    });
    QVERIFY(ModalDriver::pressButton(&menu, entry));
    // Ends the ten-second reply timer at once instead of sitting it out. The wait repeats until
    // one such timer exists, since the upload may not have started it when the press returns.
    if (peer == "cloud")
        WAIT_VERIFY(NetworkReplyTimer::expireForTest(10000) == 1);
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(texts.contains(told), qPrintable(texts.join('\n')));
    const QString timedOut = ui("ResultDialog", "上传超时!");
    // Holds both ways: the time-out rows must show the time-out text, and the dropped line must
    // not show it.
    QCOMPARE(texts.contains(timedOut), told == timedOut);
    QVERIFY(!waitShownWithTheBox);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!widget->isVisible() || !widget->inherits("PleaseWaitWidget"));
}

// Supplies main() with an application object for the widgets. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
