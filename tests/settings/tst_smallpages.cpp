// The smaller settings pages as an operator meets them: language choice at
// first start and in the settings, database export and deletion, baud rate
// (seen by the PC cable's far end), sample types, sound (heard at the
// simulated FPGA), test-name language, report header and the report page
// with its printer test. Setting.ini is read back with configparser.
#include "../config/tooling.h"
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/languagecodes.h"
#include "config/startmode.h"
#include "instrument/printerctl.h"
#include "instrument/spidatathread.h"
#include "links/pcconnect.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "settings/printtestpage.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/checkcustomdialog.h"
#include "settings/ui/databasedialog.h"
#include "settings/ui/organizationcustomdialog.h"
#include "settings/ui/sampletypeselectdialog.h"
#include "settings/ui/selectlanguagedialog.h"
#include "settings/ui/setlanguagedialog.h"
#include "settings/ui/soundsetdialog.h"
#include "settings/ui/testlanguagecustomdialog.h"
#include "sim/simfpga.h"
#include "sim/simpccable.h"
#include "sim/simperipherals.h"
#include "sim/simprinter.h"
#include "sim/simulator.h"
#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"
#include "widgets/vxlpushbutton.h"

#include <QDir>
#include <QLineEdit>
#include <QTranslator>
#include <QtTest>

namespace {

// Looks a caption up by context and Chinese source text, so a test finds a button under whichever
// translator is installed. Without a matching translation Qt returns the source text itself, which
// is the Chinese caption.
QString shown(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// Parses the file anew on each call, so a test sees what has reached the disk and not what
// DeviceSettingIni would answer. The key has the form "section/name"; a missing one comes back as
// "-".
QString setting(const QString& key)
{
    return parseIni(SystemPaths::map(QStringLiteral("./Setting.ini"))).value(key, "-");
}

// isVisibleTo() asks whether a button would show once the page does, so buttons hidden on purpose
// are left out whatever the state of the window.
QStringList visibleCaptions(QWidget* page)
{
    QStringList captions;
    for (auto* button : page->findChildren<VXLPushButton*>())
        if (button->isVisibleTo(page))
            captions << button->text();
    return captions;
}

// A chosen option is recognised by its picture, whose name ends in "_ok". The name must be the
// object name of an existing button, because the lookup result is used directly.
bool marked(QWidget* page, const char* name)
{
    return page->findChild<VXLPushButton*>(name)->getPicName().endsWith("_ok");
}

// Builds the handler for an expected message box. The texts are taken before the button is
// pressed, while the box is still open. A null pointer skips the recording; any other must stay
// valid until the driver has finished, since the handler writes through it later. The default
// caption is the Chinese source text, so a test in another language passes its own.
ModalDriver::Action answer(QString* texts, const QString& caption = QStringLiteral("是"))
{
    return [texts, caption](QWidget* box) {
        if (texts)
            *texts = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, caption);
    };
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for its
// namesake, which then runs once per row. init() and cleanup() enclose each of those runs, so rows
// share no files, only what the process keeps in singletons and static state. That is why several
// tests reset an instance by hand.
class TestSmallPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageOptions_data();
    void languageOptions();
    void languageChoiceTakesEffect_data();
    void languageChoiceTakesEffect();
    void firstStartChooser_data();
    void firstStartChooser();
    void databaseExport();
    void databaseExportFailures_data();
    void databaseExportFailures();
    void databaseDeletion_data();
    void databaseDeletion();
    void baudRate_data();
    void baudRate();
    void baudRateReopensTheLink();
    void sampleTypes();
    void twoOptionPages_data();
    void twoOptionPages();
    void testBeep();
    void reportHeader();
    void reportPageLayout_data();
    void reportPageLayout();
    void thermalTestPage_data();
    void thermalTestPage();
    void a4TestPage();
    void gallery_data();
    void gallery();

private:
    // Replaced by init() for each run. The new root is built before the old one is destroyed, and
    // the last one lives as long as the test object.
    std::unique_ptr<TestRoot> m_root;
};

void TestSmallPages::init()
{
    // From here on the paths under test lead into a fresh directory tree, so settings and
    // databases of an earlier run are out of reach.
    m_root = std::make_unique<TestRoot>();
    // The new root needs its own copy of the built pinyin/ziku. If the copy fails, the failed
    // check in init() keeps Qt Test from running the test function at all.
    QVERIFY(TestRoot::writeFile(m_root->app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    // Language and start type belong to the process, not to the root. Rows change both, so they go
    // back to 1 and 0 here; languageOptions(), for one, expects current() to be 1 at its end.
    UiTest::setLanguage(1);
    StartMode::setType(0);
}

void TestSmallPages::cleanup()
{
    // Runs after a failed test too, so a dialog that was left open cannot disturb the next row.
    ModalDriver::closeAll();
}

void TestSmallPages::languageOptions_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("startType");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("markedCaption"); // empty: none marked
    // The order carries meaning twice. It is the order in which the pager must show the captions,
    // and a language's code is its position plus one: "Deutsch" at index 6 is 7, "한국어" at index 12
    // is 13.
    const QStringList all{"中文",       "English", "Francais", "Italiano", "Spanish",
                          "Русский",    "Deutsch", "Polski",   "Türkçe",   "Português",
                          "Tiếng Việt", "Čeština", "한국어"};
    // Drops Chinese, which leaves twelve captions or exactly two full pages.
    const QStringList abroad = all.mid(1);
    // With 0 stored the page still marks Chinese, though no language has been chosen yet.
    QTest::newRow("nothing stored") << 0 << 0 << all << "中文";
    QTest::newRow("Chinese") << 1 << 0 << QStringList{"中文"} << "中文";
    QTest::newRow("Chinese, factory start") << 1 << 1 << all << "中文";
    QTest::newRow("English") << 2 << 0 << abroad << "English";
    QTest::newRow("English, factory start") << 2 << 1 << all << "English";
    QTest::newRow("German") << 7 << 0 << abroad << "Deutsch";
    // A code outside the list is treated like a foreign language: the twelve others are offered
    // and none is marked.
    QTest::newRow("stored 99") << 99 << 0 << abroad << "";
}

// The page offers every language only to the factory or when none is
// stored; a Chinese instrument keeps Chinese alone and any other the twelve
// others. The captions are the same fixed texts in every language.
void TestSmallPages::languageOptions()
{
    QFETCH(int, stored);
    QFETCH(int, startType);
    QFETCH(QStringList, offered);
    QFETCH(QString, markedCaption);
    DeviceSettingIni::Instance()->setLanguage(stored);
    StartMode::setType(startType);
    QTranslator translator;
    SetLanguageDialog page(&translator);
    page.show();
    // Rounds up to pages of six: 13 captions give 18 / 6 = 3 pages, 12 give 17 / 6 = 2, and a
    // single one gives 6 / 6 = 1.
    const int pages = int((offered.size() + 5) / 6);
    QCOMPARE(page.pager().getTotalPage(), pages);
    // repaint() paints at once instead of waiting for the event loop, so the arrows are checked on
    // a page that has been drawn.
    page.repaint();
    QCOMPARE(page.findChild<VXLPushButton*>("pushButton_left")->isVisible(), false);
    QCOMPARE(page.findChild<VXLPushButton*>("pushButton_right")->isVisible(), pages > 1);
    // Paging to the end and beyond collects the captions in order, and the mark.
    const QSet<QString> fixed{shown("SetLanguageDialog", "返 回"),
                              shown("SetLanguageDialog", "上 一 页"),
                              shown("SetLanguageDialog", "下 一 页")};
    QStringList captions;
    QStringList marks;
    // Runs one round more than there are pages. For 13 captions that means four presses: two reach
    // the last page and two push against its end. Captions already seen are skipped, so reading
    // the last page again adds nothing.
    for (int i = 0; i < pages + 1; ++i) {
        for (VXLPushButton* button : page.pager().buttons()) {
            if (!button->isVisibleTo(&page) || captions.contains(button->text()))
                continue;
            // The pager must hand out language buttons only; a navigation button among them would
            // end up in the list of captions.
            QVERIFY(!fixed.contains(button->text()));
            captions << button->text();
            if (button->getPicName().endsWith("_ok"))
                marks << button->text();
        }
        if (pages > 1)
            ModalDriver::pressButton(&page, shown("SetLanguageDialog", "下 一 页"));
    }
    // Paging has to stop at the end and not wrap round. With three pages, four presses on a
    // wrapping pager would finish at index 1 instead of 2.
    QCOMPARE(page.pager().pageIndex(), pages - 1);
    QCOMPARE(captions, offered);
    QCOMPARE(marks, markedCaption.isEmpty() ? QStringList() : QStringList{markedCaption});
    page.close();
    // Closing without a choice leaves the stored value as it was, including 0 and 99, which match
    // no language. The interface language stays at the 1 set by init().
    QCOMPARE(setting("Language/languagetype"), QString::number(stored));
    QCOMPARE(InterfaceLanguage::current(), 1);
}

void TestSmallPages::languageChoiceTakesEffect_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("nextPages");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("startType");
    // nextPages depends on how many languages the row offers. English without the factory start
    // leaves out Chinese, so Korean is the twelfth caption and one press away; with all thirteen
    // it would need two.
    QTest::newRow("factory: Chinese to English") << 1 << 0 << "English" << 2 << "Back" << 1;
    QTest::newRow("factory: English back to Chinese") << 2 << 0 << "中文" << 1 << "返 回" << 1;
    QTest::newRow("German to Spanish") << 7 << 0 << "Spanish" << 5 << "Volver" << 0;
    QTest::newRow("English to Korean") << 2 << 1 << "한국어" << 13 << "뒤로" << 0;
}

void TestSmallPages::languageChoiceTakesEffect()
{
    QFETCH(int, stored);
    QFETCH(int, nextPages);
    QFETCH(QString, choice);
    QFETCH(int, chosen);
    QFETCH(QString, back);
    QFETCH(int, startType);
    DeviceSettingIni::Instance()->setLanguage(stored);
    StartMode::setType(startType);
    // The page works on the very translator that is installed in the application, so loading
    // another language into it reaches the captions. Being a child of the test object, it outlives
    // the page.
    auto* translator = new QTranslator(this);
    // The stored language is loaded first because the paging button below is looked up through the
    // installed translator: in the Korean row its caption is still English at that point.
    QVERIFY(translator->load(LanguageCodes::translationResource(stored)));
    QCoreApplication::installTranslator(translator);
    InterfaceLanguage::set(stored);
    SetLanguageDialog page(translator);
    page.show();
    for (int i = 0; i < nextPages; ++i)
        QVERIFY(ModalDriver::pressButton(&page, shown("SetLanguageDialog", "下 一 页")));
    QVERIFY(ModalDriver::pressButton(&page, choice));
    QCOMPARE(InterfaceLanguage::current(), chosen);
    // The open page must change its own captions at once, so the back button already reads in the
    // new language.
    QCOMPARE(page.findChild<VXLPushButton*>("pushButton_Back")->text(), back);
    // Not stored before the page closes.
    QCOMPARE(DeviceSettingIni::Instance()->getLanguage(), stored);
    page.close();
    // An installed translator acts on the whole process. Left in place, it would translate the
    // captions that later rows look up as Chinese.
    QCoreApplication::removeTranslator(translator);
    QCOMPARE(setting("Language/languagetype"), QString::number(chosen));
    // These choices end with unit type 1. None of them is French, which sets 0 in the first-start
    // chooser.
    QCOMPARE(setting("unit/unittype"), QString("1"));
}

void TestSmallPages::firstStartChooser_data()
{
    QTest::addColumn<int>("nextPages");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("unitBefore");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unit");
    // French ends at unit type 0 whether 1 or 0 was stored, so the two rows together show that the
    // value is set and not toggled. The other languages tested keep the 1 they started with.
    QTest::newRow("French on SI units") << 0 << "Francais" << 1 << "3"
                                        << "0";
    QTest::newRow("French on conventional units") << 0 << "Francais" << 0 << "3"
                                                  << "0";
    QTest::newRow("English keeps SI units") << 0 << "English" << 1 << "2"
                                            << "1";
    QTest::newRow("Korean on the last page") << 2 << "한국어" << 1 << "13"
                                             << "1";
}

void TestSmallPages::firstStartChooser()
{
    QFETCH(int, nextPages);
    QFETCH(QString, choice);
    QFETCH(int, unitBefore);
    QFETCH(QString, language);
    QFETCH(QString, unit);
    DeviceSettingIni::Instance()->setUnittype(unitBefore);
    SelectLanguageDialog chooser;
    // The first start offers all thirteen languages, hence three pages, and Korean sits alone on
    // the last one.
    QCOMPARE(chooser.pager().getTotalPage(), 3);
    ModalDriver driver;
    // The handler is registered before exec(), which blocks until the dialog closes. The choice is
    // therefore made from inside the dialog's own event loop, and pressing it is what ends exec().
    driver.expect("SelectLanguageDialog", [&](QWidget* d) {
        // The chooser must have no back button, unlike the page in the settings.
        QVERIFY(!ModalDriver::findButton(d, shown("SetLanguageDialog", "返 回")));
        for (int i = 0; i < nextPages; ++i)
            ModalDriver::pressButton(d, shown("SelectLanguageDialog", "下 一 页"));
        QVERIFY(ModalDriver::pressButton(d, choice));
    });
    chooser.exec();
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(setting("Language/languagetype"), language);
    QCOMPARE(setting("unit/unittype"), unit);
    // The chooser only stores the choice; the running interface keeps its language.
    QCOMPARE(InterfaceLanguage::current(), 1);
}

void TestSmallPages::databaseExport()
{
    // One result with a known panel and lot, so that the row can be recognised in the exported
    // database at the end.
    AnalyzeResult result;
    result.setPanelID("61");
    result.setDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    result.panellot = "240301";
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&result, 1));
    // The USB stick is an ordinary file in place of the device node and a directory in place of
    // the mount point, both inside the test root.
    QVERIFY(TestRoot::writeFile(m_root->sys("/dev/sda1"), ""));
    QVERIFY(QDir().mkpath(m_root->sys("/media/sda1")));
    const QString archive = m_root->sys("/media/sda1/dataexport.7z");
    DatabaseDialog page;
    page.show();
    // Twice: the second time asks before replacing, "否" first.
    QStringList messages;
    // Three exports in a row. The first finds no archive and shows only the result. The second is
    // asked and refuses, so no result follows. The third is asked, agrees and then gets the
    // result.
    for (const QString& answerText : {QString(), QString("否"), QString("是")}) {
        QString message;
        ModalDriver driver;
        driver.ignore("PleaseWaitWidget");
        // Both handlers write to the same string. In the third round the question "文件已经存在" is
        // stored first and then overwritten by the result, which is why messages.at(2) holds
        // "保存成功".
        if (!answerText.isEmpty())
            driver.expect("myMessageBox", answer(&message, answerText));
        if (answerText != "否")
            driver.expect("myMessageBox", answer(&message));
        ModalDriver::pressButton(&page, shown("DatabaseDialog", "导  出"));
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        messages << message;
    }
    QVERIFY2(messages.at(0).contains("保存成功"), qPrintable(messages.at(0)));
    QVERIFY2(messages.at(1).contains("文件已经存在"), qPrintable(messages.at(1)));
    QVERIFY2(messages.at(2).contains("保存成功"), qPrintable(messages.at(2)));
    QCOMPARE(QDir(m_root->sys("/media/sda1")).entryList(QDir::Files), QStringList{"dataexport.7z"});
    // Nothing left behind in the installation folder.
    QVERIFY(!QFile::exists(m_root->app("dataexport.7z")));
    QVERIFY(!QFile::exists(m_root->app("dataexport.db3")));
    // sync flushes written data to the medium; without it the stick could be pulled before the
    // archive is complete.
    QVERIFY(SystemCommand::journal().contains("sync"));
    // The archive as 7za lists it, its database as sqlite3 reads it.
    const QByteArray listing = runTool("7za", {"l", archive});
    QVERIFY2(listing.contains("dataexport.db3"), listing.constData());
    // Unpacks into a folder of its own, away from the installation folder checked above. 7za wants
    // the folder joined to -o without a space.
    const QString out = m_root->path() + "/out";
    runTool("7za", {"x", "-o" + out, archive});
    const QByteArray rows = runTool(
        "sqlite3", {out + "/dataexport.db3", "select panelid, panellot from PanelChkResult"});
    // sqlite3 separates columns with "|" and prints one line per row, so this also proves that
    // exactly one result was exported.
    QCOMPARE(rows.trimmed(), QByteArray("61|240301"));
}

void TestSmallPages::databaseExportFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("no stick") << "no stick"
                              << "请插入U盘";
    QTest::newRow("stick pulled after the question") << "pulled"
                                                     << "保存失败";
    QTest::newRow("7za fails") << "7za"
                               << "保存失败";
    QTest::newRow("no database") << "no database"
                                 << "保存失败";
}

void TestSmallPages::databaseExportFailures()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);
    // The database file comes into being with the first access, so the "no database" row must not
    // touch the interface at all.
    if (failure != "no database")
        SqliteInterface::Instance()->GetAllUserInfo(); // creates the database
    if (failure != "no stick") {
        QVERIFY(TestRoot::writeFile(m_root->sys("/dev/sda1"), ""));
        QVERIFY(QDir().mkpath(m_root->sys("/media/sda1")));
    }
    // An old archive on the stick makes the page ask before replacing it. That question is the
    // moment at which the stick disappears.
    if (failure == "pulled")
        QVERIFY(TestRoot::writeFile(m_root->sys("/media/sda1/dataexport.7z"), "old"));
    // mkpath() makes dataexport.7z a folder holding another folder, so the name is taken by
    // something that cannot be overwritten as a file.
    if (failure == "7za") // the archive cannot be written
        QVERIFY(QDir().mkpath(m_root->app("dataexport.7z/x")));
    DatabaseDialog page;
    page.show();
    QString shownMessage;
    ModalDriver driver;
    driver.ignore("PleaseWaitWidget");
    // The question and the result are boxes of the same class, so the handler that removes the
    // stick must be registered before the one that records the result.
    if (failure == "pulled")
        driver.expect("myMessageBox", [this](QWidget* box) {
            QDir(m_root->sys("/media/sda1")).removeRecursively();
            ModalDriver::pressButton(box, "是");
        });
    driver.expect("myMessageBox", answer(&shownMessage));
    ModalDriver::pressButton(&page, shown("DatabaseDialog", "导  出"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(shownMessage.contains(message), qPrintable(shownMessage));
    // A failed export leaves neither an archive on the stick nor the database copy in the
    // installation folder. In the "pulled" row the old archive went with the stick.
    QVERIFY(!QFile::exists(m_root->sys("/media/sda1/dataexport.7z")));
    QVERIFY(!QFile::exists(m_root->app("dataexport.db3")));
}

void TestSmallPages::databaseDeletion_data()
{
    QTest::addColumn<bool>("database");
    QTest::addColumn<QString>("answerText");
    QTest::newRow("deleted") << true << "是";
    QTest::newRow("declined") << true << "否";
    // Deleting when there is no database counts as success: the page still asks, reports it and
    // restarts.
    QTest::newRow("no database") << false << "是";
}

void TestSmallPages::databaseDeletion()
{
    QFETCH(bool, database);
    QFETCH(QString, answerText);
    if (database)
        SqliteInterface::Instance()->GetAllUserInfo();
    // Checks the starting point, so that a missing file at the end really is the work of the page.
    QCOMPARE(QFile::exists(m_root->app("database.db3")), database);
    DatabaseDialog page;
    page.show();
    QString question;
    QString message;
    ModalDriver driver;
    // The question comes in a myMessageBoxtwo and the result in a myMessageBox. After "否" there
    // must be no result, so none is expected.
    driver.expect("myMessageBoxtwo", answer(&question, answerText));
    if (answerText == "是")
        driver.expect("myMessageBox", answer(&message));
    ModalDriver::pressButton(&page, shown("DatabaseDialog", "删  除"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(question.contains("确定删除?") && question.contains("设备将会重启"),
             qPrintable(question));
    const bool deleted = answerText == "是";
    // The file may exist at the end only if it was there before and the operator declined.
    QCOMPARE(QFile::exists(m_root->app("database.db3")), database && !deleted);
    QCOMPARE(message.contains("删除成功"), deleted);
    // The declined row follows one that restarted, so this check depends on the journal starting
    // empty for each row.
    QCOMPARE(SystemCommand::journal().contains("reboot"), deleted);
    // "返 回" leaves the page and tells the settings.
    QSignalSpy finished(&page, &DatabaseDialog::finsh);
    ModalDriver::pressButton(&page, shown("DatabaseDialog", "返 回"));
    QCOMPARE(finished.count(), 1);
}

void TestSmallPages::baudRate_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("click"); // empty: none
    QTest::addColumn<QString>("written");
    QTest::newRow("unchanged") << 2 << ""
                               << "2";
    QTest::newRow("57600") << 0 << "57600"
                           << "1";
    // A stored rate outside the five options marks no button, and closing the page writes it back
    // unchanged.
    QTest::newRow("stored 7, unmarked") << 7 << ""
                                        << "7";
    QTest::newRow("stored 7, 9600") << 7 << "9600"
                                    << "4";
}

void TestSmallPages::baudRate()
{
    QFETCH(int, stored);
    QFETCH(QString, click);
    QFETCH(QString, written);
    DeviceSettingIni::Instance()->setRate(stored);
    BaudrateDialog page;
    page.show();
    // The order is the stored value itself: 115200 is 0, 57600 is 1, down to 9600 as 4. The loop
    // below compares position with stored value, so the names cannot be reordered.
    const char* names[] = {"pushButton_115200", "pushButton_57600", "pushButton_38400",
                           "pushButton_19200", "pushButton_9600"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(marked(&page, names[i]), i == stored);
    if (!click.isEmpty())
        QVERIFY(ModalDriver::pressButton(&page, click));
    // A click changes only the page. The setting is written on closing, so the old value must
    // still be in the file here.
    QCOMPARE(setting("Baudrate/rate"), QString::number(stored));
    page.close();
    QCOMPARE(setting("Baudrate/rate"), written);
}

void TestSmallPages::baudRateReopensTheLink()
{
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    QCOMPARE(simulator.peripherals()->control("plug cable"), QByteArray("ok"));
    const QString tty = simulator.peripherals()->pcCable()->tty();
    // Opens the link before the page does anything. No rate was stored, so the first speed check
    // shows the default of 115200.
    QVERIFY(pcconnect::Instance()->StartComm(tty));
    // The speed of the program's end of the cable, as termios reports it.
    auto speed = [&] {
        return runPython("import termios,sys,os\n"
                         "fd=os.open(sys.argv[1],os.O_RDONLY|os.O_NOCTTY|os.O_NONBLOCK)\n"
                         "a=termios.tcgetattr(fd)\n"
                         "print({termios.B115200:115200,termios.B57600:57600,"
                         "termios.B9600:9600}.get(a[5],a[5]))",
                         {SystemPaths::map("/dev/" + tty)})
            .trimmed();
    };
    QCOMPARE(speed(), QByteArray("115200"));
    BaudrateDialog page;
    page.show();
    ModalDriver::pressButton(&page, "9600");
    page.close();
    // Closing the page must leave the link open on the same port, now at the new speed.
    QVERIFY(pcconnect::Instance()->isOpen());
    QCOMPARE(pcconnect::Instance()->portName, tty);
    QCOMPARE(speed(), QByteArray("9600"));
    // Drops the link while the simulator still exists; otherwise the instance would hold on to a
    // tty whose far end is gone.
    pcconnect::resetInstanceForTest();
}

void TestSmallPages::sampleTypes()
{
    // Written straight to the file to get a 5 in, a value that is neither on nor off.
    QVERIFY(TestRoot::writeFile(SystemPaths::map("./Setting.ini"),
                                "[sampletype]\nWholeBlood=0\nSerum=5\nPlasma=1\n"));
    // Drops the current settings instance, so that the page reads the file just written.
    DeviceSettingIni::resetInstanceForTest();
    SampleTypeSelectDialog page;
    page.show();
    QVERIFY(marked(&page, "wholeblood"));
    // The 5 counts as not selected; of the values used here only 1 marks a button.
    QVERIFY(!marked(&page, "serum"));
    QVERIFY(marked(&page, "plasma"));
    // Shows which buttons toggle. Whole blood goes from off to on, serum likewise, and plasma is
    // pressed twice: on to off and back to on. All three end up marked.
    for (const char* caption : {"全血", "血清", "血浆", "血浆"})
        ModalDriver::pressButton(&page, shown("SampleTypeSelectDialog", caption));
    QVERIFY(marked(&page, "wholeblood"));
    QVERIFY(marked(&page, "serum"));
    QVERIFY(marked(&page, "plasma"));
    page.close();
    // The three values are joined so that one comparison covers them: "1" + "1" + "1". The 5
    // stored for serum has become a 1.
    QCOMPARE(setting("sampletype/WholeBlood") + setting("sampletype/Serum") +
                 setting("sampletype/Plasma"),
             QString("111"));
}

void TestSmallPages::twoOptionPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // "-": no key
    QTest::addColumn<QString>("markedName");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("written");
    // With no key the page marks "etpye", and closing it writes that default of 1 even though
    // nothing was clicked.
    QTest::newRow("test names, no key") << "test"
                                        << "print/printtype"
                                        << "-"
                                        << "etpye"
                                        << ""
                                        << "1";
    QTest::newRow("test names, Chinese") << "test"
                                         << "print/printtype"
                                         << "1"
                                         << "etpye"
                                         << "中文"
                                         << "0";
    QTest::newRow("sound, quiet") << "sound"
                                  << "sound/volume"
                                  << "1"
                                  << "sound_volume"
                                  << "静音"
                                  << "0";
    // Volume 3 fits neither option, so no button is marked, and closing the page must not replace
    // it.
    QTest::newRow("sound, volume 3") << "sound"
                                     << "sound/volume"
                                     << "3"
                                     << ""
                                     << ""
                                     << "3";
}

void TestSmallPages::twoOptionPages()
{
    QFETCH(QString, page);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, markedName);
    QFETCH(QString, click);
    QFETCH(QString, written);
    const QStringList parts = key.split('/');
    // For "-" the file exists but holds an unrelated section, so the key is absent without the
    // file being absent. Otherwise "sound/volume" with 3 becomes a section [sound] with volume=3.
    const QString ini = stored == "-"
                            ? QString("[other]\nkey=1\n")
                            : QString("[%1]\n%2=%3\n").arg(parts.at(0), parts.at(1), stored);
    QVERIFY(TestRoot::writeFile(SystemPaths::map("./Setting.ini"), ini.toUtf8()));
    DeviceSettingIni::resetInstanceForTest();
    std::unique_ptr<QDialog> dialog;
    if (page == "sound")
        dialog = std::make_unique<SoundSetDialog>();
    else
        dialog = std::make_unique<testLanguageCustomDialog>();
    dialog->show();
    // Each option must be marked exactly when its object name is the expected one, so an empty
    // name demands that none is. The back button is no option and is left out.
    for (auto* button : dialog->findChildren<VXLPushButton*>())
        if (button->objectName() != "pushButton_Back")
            QCOMPARE(button->getPicName().endsWith("_ok"), button->objectName() == markedName);
    if (!click.isEmpty())
        QVERIFY(ModalDriver::pressButton(dialog.get(), click));
    dialog->close();
    QCOMPARE(setting(key), written);
}

void TestSmallPages::testBeep()
{
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    SoundSetDialog page;
    page.show();
    ModalDriver::pressButton(&page, shown("SoundSetDialog", "静音"));
    // Choosing mute must not sound, so the count is still 0 before the tone is selected.
    QCOMPARE(simulator.fpga()->beeps(), 0);
    ModalDriver::pressButton(&page, shown("SoundSetDialog", "提示音"));
    // The second press hits an option that is already chosen and has to beep again, which makes
    // two beeps in all.
    ModalDriver::pressButton(&page, shown("SoundSetDialog", "提示音"));
    // The beep reaches the simulated FPGA some time after the press, so the count is polled
    // instead of read once.
    QTRY_COMPARE(simulator.fpga()->beeps(), 2);
    QCOMPARE(simulator.fpga()->registerValue(0x0F), quint16(0));
    page.close();
    QCOMPARE(setting("sound/volume"), QString("1"));
    // The SPI instance talks to the simulator, so it is dropped before the simulator goes out of
    // scope.
    SPIdataThread::resetInstanceForTest();
}

void TestSmallPages::reportHeader()
{
    HosptialInfo header;
    header.reporttitle = "Tierklinik Nord";
    header.phone = "0401234";
    header.dealer = "Vet & Co";
    // All three fields start filled, so the test can tell a value that was kept from one that was
    // cleared.
    DeviceSettingIni::Instance()->setHosptialinfo(header);
    OrganizationCustomDialog page;
    page.show();
    QCOMPARE(page.findChild<QLineEdit*>("lineEdit_hospital")->text(), header.reporttitle);
    QCOMPARE(page.findChild<QLineEdit*>("lineEdit_phone")->text(), header.phone);
    // A cleared field must be stored as empty and not fall back to the old dealer.
    page.findChild<QLineEdit*>("lineEdit_dealer")->clear();
    // The spaces on both sides are deliberate: the title has to be stored as typed, without
    // trimming.
    page.findChild<QLineEdit*>("lineEdit_hospital")->setText(" 宠物医院 ");
    page.close();
    const HosptialInfo stored = DeviceSettingIni::Instance()->getHosptialinfo();
    QCOMPARE(stored.reporttitle, QString(" 宠物医院 "));
    // The phone number was not touched, so it must survive the page writing the header back.
    QCOMPARE(stored.phone, header.phone);
    QCOMPARE(stored.dealer, QString());
}

void TestSmallPages::reportPageLayout_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QPoint>("printTest");
    // Chinese shows one button more than English, and the printer test moves accordingly: x is 243
    // against 7 in the same row.
    QTest::newRow("Chinese") << 1 << 7 << QPoint(243, 199);
    QTest::newRow("English") << 2 << 6 << QPoint(7, 199);
}

void TestSmallPages::reportPageLayout()
{
    QFETCH(int, language);
    QFETCH(int, buttons);
    QFETCH(QPoint, printTest);
    UiTest::setLanguage(language);
    CheckCustomDialog page;
    page.show();
    QCOMPARE(visibleCaptions(&page).size(), buttons);
    QCOMPARE(page.findChild<VXLPushButton*>("pushButton_printtest")->pos(), printTest);
    QCOMPARE(PrintTestPage::useA4Printer(language), false);
    // The presence of /dev/lp0 decides for the A4 printer in languages 1 and 2. Language 7 stays
    // with the thermal printer even when the device is there.
    QVERIFY(TestRoot::writeFile(m_root->sys("/dev/lp0"), ""));
    QCOMPARE(PrintTestPage::useA4Printer(language), true);
    QCOMPARE(PrintTestPage::useA4Printer(7), false);
    // The test-name language page opens from the Chinese report page.
    if (language != 1)
        return;
    ModalDriver driver;
    driver.expect("testLanguageCustomDialog", [](QWidget* d) { d->close(); });
    ModalDriver::pressButton(&page, shown("CheckCustomDialog", "项目语言"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
}

void TestSmallPages::thermalTestPage_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("message");
    QTest::newRow("printed") << "ok"
                             << "";
    QTest::newRow("paper out") << "paper out"
                               << "纸已用完，请更换打印纸";
    QTest::newRow("no printer") << "none"
                                << "未发现外接打印机";
}

void TestSmallPages::thermalTestPage()
{
    QFETCH(QString, state);
    QFETCH(QString, message);
    Simulator simulator(m_root->path());
    QVERIFY(simulator.start());
    SimPrinter* printer = simulator.peripherals()->printer();
    // The simulated printer exists in each row; "none" only means that the program never connects
    // to it.
    if (state != "none")
        QVERIFY(PrinterCtl::Instance()->StartComm(printer->tty()));
    printer->setPaperOut(state == "paper out");
    // Discards what connecting has sent, so that the checks below see the output of the test page
    // alone.
    printer->clearReceived();
    // Language 7 takes the thermal path, as reportPageLayout() shows. The captions are therefore
    // translated, and the button for closing the box has to be looked up in its own context.
    UiTest::setLanguage(7);
    CheckCustomDialog page;
    page.show();
    QString shownMessage;
    ModalDriver driver;
    // The two failures use different boxes: a missing printer is reported in a myMessageBoxtwo,
    // missing paper in a myMessageBox. The successful row expects neither.
    if (!message.isEmpty())
        driver.expect(state == "none" ? "myMessageBoxtwo" : "myMessageBox",
                      answer(&shownMessage,
                             shown(state == "none" ? "myMessageBoxtwo" : "myMessageBox", "是")));
    ModalDriver::pressButton(&page, shown("CheckCustomDialog", "打印测试页"));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(shownMessage.contains(shown("CheckCustomDialog", message.toUtf8().constData())),
             qPrintable(shownMessage));
    if (state != "ok") {
        // Looks for a line feed and not for complete silence, so bytes that print no line are
        // still allowed.
        QVERIFY(!printer->received().contains('\n'));
        return;
    }
    // Printing continues after the press, so the test waits until as many lines have arrived as
    // there are languages below.
    QTRY_VERIFY(printer->textLines().size() >= 10);
    const QStringList lines = printer->textLines();
    const QStringList expected{"打印测试正常",
                               "Printing test is passed.",
                               "Il test di stampa è stato superato.",
                               "Le test d'impression est réussi.",
                               "Тест на печать пройден.",
                               "Drucktest ist bestanden.",
                               "Prueba de impresión superada.",
                               "Test drukowania zdany.",
                               "Baskı testi geçildi.",
                               "Teste de impressão foi aprovado."};
    // Only the presence of each line is checked, not the order or what else is printed.
    for (const QString& line : expected)
        QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
    // The Cyrillic line in CP1251 as Python's codecs encode it.
    const QByteArray cp1251 = runPython(
        "import sys; sys.stdout.buffer.write('Тест на печать пройден.'.encode('cp1251'))");
    QVERIFY(printer->received().contains(cp1251));
    int feeds = 0;
    // Counts only feeds of exactly 50 dots; lines with any other feed add nothing.
    for (const SimPrinter::Line& line : printer->lines())
        feeds += line.feedDots == 50 ? 1 : 0;
    QCOMPARE(feeds, 6);
    QVERIFY(printer->renderReceipt(UiTest::galleryFile("settings", "TestPage_receipt.png")));
}

void TestSmallPages::a4TestPage()
{
    QVERIFY(CheckCustomDialog::SaveTest());
    // pdfinfo adds "(A4)" to the page size when the dimensions match that format, so the size need
    // not be compared in points.
    const QByteArray info = runTool("pdfinfo", {CheckCustomDialog::testPagePdf()});
    QVERIFY2(info.contains("(A4)"), info.constData());
    QVERIFY2(info.contains("Pages:"), info.constData());
    const QString png = m_root->path() + "/page";
    // With -singlefile the output is page.png without a page number, the name that is loaded
    // below.
    runTool("pdftoppm",
            {"-r", "300", "-png", "-singlefile", CheckCustomDialog::testPagePdf(), png});
    const QImage image(png + ".png");
    // A4 at 300 dpi: 210 mm / 25.4 * 300 = 2480 pixels across and 297 mm / 25.4 * 300 = 3508 down.
    // The height may be off by one through rounding.
    QCOMPARE(image.width(), 2480);
    QVERIFY(qAbs(image.height() - 3508) <= 1);
    // Some ink near the top-left corner of the printable area.
    bool ink = false;
    // Pixel 94 is about 8 mm from the edge at 300 dpi, and the search ends about 25 mm down and
    // 102 mm across. Both loops stop at the first dark pixel.
    for (int y = 94; y < 300 && !ink; ++y)
        for (int x = 94; x < 1200 && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
    QVERIFY(ink);
}

void TestSmallPages::gallery_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("zh") << 1;
    QTest::newRow("en") << 2;
}

void TestSmallPages::gallery()
{
    QFETCH(int, language);
    UiTest::setLanguage(language);
    // The stored language is set as well as the shown one, because SetLanguageDialog picks the
    // languages it offers from the stored value.
    DeviceSettingIni::Instance()->setLanguage(language);
    const QString suffix = language == 1 ? "_zh" : "_en";
    // Takes over the dialog and deletes it, so callers pass a fresh one and keep no pointer.
    // Closing comes before deletion, so the pages save their settings into this run's root.
    auto save = [&](QDialog* page, const QString& name) {
        page->show();
        page->repaint();
        UiTest::saveToGallery(page, "settings", name + suffix);
        page->close();
        delete page;
    };
    // Outlives the dialog that points to it, since save() has deleted that dialog before the
    // function ends.
    QTranslator translator;
    save(new SetLanguageDialog(&translator), "SetLanguageDialog");
    save(new SelectLanguageDialog, "SelectLanguageDialog");
    save(new DatabaseDialog, "DatabaseDialog");
    save(new BaudrateDialog, "BaudrateDialog");
    save(new SampleTypeSelectDialog, "SampleTypeSelectDialog");
    save(new SoundSetDialog, "SoundSetDialog");
    save(new testLanguageCustomDialog, "testLanguageCustomDialog");
    save(new OrganizationCustomDialog, "OrganizationCustomDialog");
    save(new CheckCustomDialog, "CheckCustomDialog");
    // As in testBeep(), the SPI instance must not be carried over into the next row.
    SPIdataThread::resetInstanceForTest();
}

// Supplies main() with a QApplication, which widgets need. Since the Q_OBJECT class is defined in
// this source file, its generated moc code has to be included at the end, or the program would not
// link.
QTEST_MAIN(TestSmallPages)
#include "tst_smallpages.moc"
