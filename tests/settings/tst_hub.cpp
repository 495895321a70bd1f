// The settings hub as an operator meets it: its entries by language, start
// type and immunoassay module, its pages and hidden service entries, the
// service password, and the actions it runs itself.
#include "common/eventloopexit.h"
#include "modaldriver.h"
#include "testroot.h"
#include "uitest.h"
#include "waituntil.h"

#include "calc/calibrateinfo.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "settings/serviceactions.h"
#include "settings/settinghub.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/deviceinfodialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "shell/homeservices.h"
#include "store/sqliteinterface.h"
#include "widgets/vxlpushbutton.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using PageOpener = std::function<QDialog*(QWidget*)>;
// Makes the std::function type usable as a test data column: pagesHideTheHomeScreen_data() stores
// one page factory per row, and QFETCH takes it back out by its type.
Q_DECLARE_METATYPE(PageOpener)

namespace {

// Pins the clock to `time` when the factory reset logs the removal of the
// package `file`, the reset's last step before it stamps the time: the clock
// moves on from the pin in real time, and between the two there is no disk
// work, so the stamp is `time` to the second.
class PinAtRemoval
{
public:
    // The message handler is a plain function pointer without an object, so file and time go into
    // statics. They are set before the handler is installed, so the first message it sees is
    // already compared with the right name. The statics also mean that only one pin may live at a
    // time.
    PinAtRemoval(const QString& file, const QDateTime& time)
    {
        s_file = file;
        s_time = time;
        s_previous = qInstallMessageHandler(&PinAtRemoval::handler);
    }
    // Puts the replaced handler back when the test function is left, also when a failed QVERIFY
    // returns early, so later tests are not pinned by this one.
    ~PinAtRemoval() { qInstallMessageHandler(s_previous); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Passes each message on first, so the test log stays complete. The null check covers a
        // message that arrives before the constructor has stored the handler it replaced.
        if (s_previous)
            s_previous(type, context, text);
        // Both parts must match: the log of another removed file, or another message naming the
        // package, leaves the clock alone.
        if (text.startsWith(QStringLiteral("Removed file:")) && text.contains(s_file))
            Clock::setNow(s_time);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_file;
    static inline QDateTime s_time;
};

} // namespace

// Each test builds a real SystemSettingDialog on the fresh root that init() makes, queues its
// answers to the coming dialogs in a ModalDriver, presses an entry by its caption, and then checks
// files, stores, the command journal or the recorded exit codes. Captions are the lookup keys
// throughout, so the inner and outer spaces in them count.
class TestHub : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entries_data();
    void entries();
    void pagingAndHiddenArea();
    void everyEntryReachesItsPage_data();
    void everyEntryReachesItsPage();
    void languageChangeRebuilds();
    void factoryReset();
    void parameterRestore();
    void calibrationImport_data();
    void calibrationImport();
    void pagesHideTheHomeScreen_data();
    void pagesHideTheHomeScreen();

private:
    QStringList captionsOnPage(SystemSettingDialog& hub);
    static void enterPassword(QWidget* dialog, const QString& text);

    std::unique_ptr<TestRoot> m_root;
    QList<int> m_exitCodes;
};

// QtTest runs this before every test function and again before every data row, so no row sees the
// files or exit codes of the one before. Language 1 and start type 0 are the base state that the
// Chinese captions and the count of 16 entries depend on.
void TestHub::init()
{
    m_root = std::make_unique<TestRoot>();
    m_exitCodes.clear();
    // Records the exit code instead of ending the event loop, so an action that ends the program
    // can be tested in-process. parameterRestore() reads the recorded list.
    EventLoopExit::setEnder([this](int code) { m_exitCodes << code; });
    UiTest::setLanguage(1);
    StartMode::setType(0);
}

QStringList TestHub::captionsOnPage(SystemSettingDialog& hub)
{
    QStringList captions;
    // findChildren() returns every button of the hub, including the paging keys and entries of
    // other pages. Visibility relative to the hub selects the current page, and the settingType
    // property selects the entries. The result follows the order of the child objects, which the
    // comparisons rely on.
    for (auto* button : hub.findChildren<VXLPushButton*>())
        if (button->isVisibleTo(&hub) && button->property("settingType").isValid())
            captions << button->text();
    return captions;
}

// Types into the password dialog and confirms it. The dialog must have a line edit named
// "lineEdit", and the caption of the confirm key contains a space.
void TestHub::enterPassword(QWidget* dialog, const QString& text)
{
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(text);
    ModalDriver::pressButton(dialog, QStringLiteral("确 定"));
}

void TestHub::entries_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("startType");
    QTest::addColumn<bool>("immune");
    QTest::addColumn<QVector<int>>("types");
    // The vectors give the entries in display order, not just as a set. This row is the base with
    // 16 entries; the others are best read as differences from it.
    QTest::newRow("Chinese") << 1 << 0 << false << QVector<int>{0,  2,  1, 6,  3,  7,  5,  11,
                                                                12, 13, 9, 10, 16, 15, 21, 22};
    // The open module adds type 20 directly behind type 0, which makes 17 entries.
    QTest::newRow("Chinese, immune module open")
        << 1 << 0 << true
        << QVector<int>{0, 20, 2, 1, 6, 3, 7, 5, 11, 12, 13, 9, 10, 16, 15, 21, 22};
    // Start type 1 adds type 4 behind type 6 and changes nothing else.
    QTest::newRow("Chinese, factory start")
        << 1 << 1 << false
        << QVector<int>{0, 2, 1, 6, 4, 3, 7, 5, 11, 12, 13, 9, 10, 16, 15, 21, 22};
    // English moves type 10 up to second place, includes type 4 even at start type 0, and leaves
    // out 21. Type 20 stays out although the module is open, so the count is 16 again.
    QTest::newRow("English, immune module open")
        << 2 << 0 << true << QVector<int>{0, 10, 2, 1, 6, 4, 3, 7, 5, 11, 12, 13, 9, 16, 15, 22};
}

void TestHub::entries()
{
    QFETCH(int, language);
    QFETCH(int, startType);
    QFETCH(bool, immune);
    QFETCH(QVector<int>, types);
    QCOMPARE(SettingHub::entryTypes(language, startType, immune), types);
    // Four entries fill a page and a partly filled one counts: 16 entries give 19 / 4 = 4 pages,
    // 17 give 20 / 4 = 5.
    QCOMPARE(SettingHub::pageCount(types.size()), (types.size() + 3) / 4);
    if (immune)
        return;
    // The screen lists the same (the module is not connected in this test).
    UiTest::setLanguage(language);
    // Language and start type are set before the hub is built, because its entries are read below
    // without showing it first.
    StartMode::setType(startType);
    SystemSettingDialog hub(nullptr);
    QVector<int> shown;
    for (const Struct_SettingButtonInfo& e : hub.entries())
        shown << e.settingType;
    QCOMPARE(shown, types);
    hub.show();
    // Language and start type are both part of the picture's name; with the language alone the two
    // Chinese rows would overwrite each other.
    UiTest::saveToGallery(&hub, QStringLiteral("settings"),
                          QStringLiteral("SystemSettingDialog_%1_%2")
                              .arg(language == 1 ? QStringLiteral("zh") : QStringLiteral("en"))
                              .arg(startType));
}

void TestHub::pagingAndHiddenArea()
{
    SystemSettingDialog hub(nullptr);
    hub.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hub));
    // The first page holds the first four types of the base list: 0, 2, 1 and 6.
    QCOMPARE(captionsOnPage(hub), QStringList({"生化设备信息", "通  讯", "日期时间", " 报告单 "}));
    QVERIFY(!ModalDriver::findButton(&hub, QStringLiteral("上 一 页")));
    // Three presses lead from page 0 to page 3, the last one for 16 entries.
    for (int i = 0; i < 3; ++i)
        QVERIFY(ModalDriver::pressButton(&hub, QStringLiteral("下 一 页")));
    QCOMPARE(hub.currentPage(), 3);
    QVERIFY(captionsOnPage(hub).contains(QStringLiteral("试剂价格")));
    QVERIFY(captionsOnPage(hub).contains(QStringLiteral("局域网设置")));
    // repaint() paints at once instead of waiting for the event loop, so the paging keys are
    // checked after the last page has been drawn.
    hub.repaint();
    QVERIFY(!ModalDriver::findButton(&hub, QStringLiteral("下 一 页")));
    QVERIFY(ModalDriver::findButton(&hub, QStringLiteral("上 一 页")));

    // Only x 1..49 and y 223..271 open the service entries, once.
    for (const QPoint& outside : {QPoint(0, 223), QPoint(50, 223), QPoint(1, 222)}) {
        // Each point misses the area by one pixel: to the left, to the right and above. The list
        // must stay at 16 after every one of them.
        ModalDriver::tap(&hub, outside);
        QCOMPARE(hub.entries().size(), 16);
    }
    // The second tap must not add the entries again: 16 + 3 = 19, not 22.
    ModalDriver::tap(&hub, QPoint(1, 223));
    ModalDriver::tap(&hub, QPoint(1, 223));
    QCOMPARE(hub.entries().size(), 19);
    // The service entries are appended, so they take indexes 16 to 18 and the ordinary ones keep
    // their places.
    QCOMPARE(hub.entries().at(16).text, QStringLiteral("定标修改"));
    QCOMPARE(hub.entries().at(18).text, QStringLiteral("触摸屏校准"));
    hub.repaint();
    // With 19 entries there are 22 / 4 = 5 pages, so the page that was last a moment ago now has a
    // next one, holding the remaining three.
    QVERIFY(ModalDriver::pressButton(&hub, QStringLiteral("下 一 页")));
    QCOMPARE(captionsOnPage(hub), QStringList({"定标修改", "更新定标", "触摸屏校准"}));
    UiTest::saveToGallery(&hub, QStringLiteral("settings"),
                          QStringLiteral("SystemSettingDialog_hidden"));
}

// The caption is the source text handed to translate(), and the page is the class name of the
// dialog that must open. An empty page means that nothing may open behind the password.
void TestHub::everyEntryReachesItsPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("password"); // empty: no password asked; "wrong": refused
    QTest::addColumn<QString>("page");
    QTest::newRow("device information") << 1 << "生化设备信息"
                                        << ""
                                        << "DeviceInfoDialog";
    QTest::newRow("date and time") << 1 << "日期时间"
                                   << ""
                                   << "DateTimeSetDialog";
    QTest::newRow("communication, Chinese") << 1 << "通  讯"
                                            << ""
                                            << "NetworkSetDialog";
    QTest::newRow("communication, English") << 2 << "Communication"
                                            << ""
                                            << "WiFiConfigureDialog";
    QTest::newRow("sound") << 1 << "声音设置"
                           << ""
                           << "SoundSetDialog";
    QTest::newRow("baud rate") << 1 << "波特率设置"
                               << ""
                               << "BaudrateDialog";
    QTest::newRow("report") << 1 << " 报告单 "
                            << ""
                            << "CheckCustomDialog";
    QTest::newRow("sample type") << 1 << "样本类型"
                                 << ""
                                 << "SampleTypeSelectDialog";
    QTest::newRow("operation") << 1 << "操作设置"
                               << ""
                               << "OperateSetDialog";
    QTest::newRow("rights") << 1 << "权限管理"
                            << ""
                            << "SettingUserInfoDialog";
    QTest::newRow("LIS") << 1 << "LIS设置"
                         << ""
                         << "netlisDialog";
    QTest::newRow("LAN") << 1 << "局域网设置"
                         << ""
                         << "InHubSettingDialog";
    QTest::newRow("reagent price") << 1 << "试剂价格"
                                   << ""
                                   << "ShowLongPictureDialog";
    // This password is the one the test stores in the device settings before it opens the hub.
    QTest::newRow("database, stored password") << 1 << "数据库"
                                               << "4711"
                                               << "DatabaseDialog";
    // "code" is a marker that the test replaces with the service code; any other text is typed as
    // it stands.
    QTest::newRow("debug, service code") << 1 << "调  试"
                                         << "code"
                                         << "SetDebugDialog";
    QTest::newRow("debug, wrong password") << 1 << "调  试"
                                           << "wrong"
                                           << "";
}

void TestHub::everyEntryReachesItsPage()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, password);
    QFETCH(QString, page);
    UiTest::setLanguage(language);
    DeviceSettingIni::Instance()->setcalibratepassword(QStringLiteral("4711"));
    SystemSettingDialog hub(nullptr);
    hub.show();
    // All answers are queued before the entry is pressed, since they have to be given while the
    // dialogs are open. The lambdas capture the row's values by reference, which holds because
    // waitDone() comes back within this function.
    ModalDriver driver;
    // The Wi-Fi list scans as it opens, under the busy overlay.
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    if (!password.isEmpty()) {
        driver.expect(QStringLiteral("InputPasswordDialog"), [&](QWidget* d) {
            enterPassword(d, password == "code" ? QStringLiteral("b27e90") : password);
            // A refused entry keeps the page waiting: leave it.
            if (page.isEmpty())
                ModalDriver::pressButton(d, QStringLiteral("返 回"));
        });
        // Confirming a wrong password raises this box while the password dialog is still open, so
        // it is queued behind that dialog.
        if (page.isEmpty())
            driver.press(QStringLiteral("myMessageBox"), QStringLiteral("是"));
    }
    // Reaching the page is all that is tested, so it is closed as soon as it appears.
    if (!page.isEmpty())
        driver.expect(page, [](QWidget* d) { d->close(); });
    const QString shown =
        QCoreApplication::translate("SystemSettingDialog", caption.toUtf8().constData());
    const QString next = QCoreApplication::translate("SystemSettingDialog", "下 一 页");
    // Pages forward until the entry is in view. The limit of five ends the loop when the caption
    // is on no page, and the check below then reports that caption.
    for (int i = 0; i < 5 && !ModalDriver::findButton(&hub, shown); ++i)
        ModalDriver::pressButton(&hub, next);
    QVERIFY2(ModalDriver::pressButton(&hub, shown), qPrintable(shown));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    // Closing the page must lead back to the hub, not close the hub as well.
    QVERIFY(ModalDriver::openDialogs().contains(&hub));
    // The LIS page prepares the wired port when it opens; the Wi-Fi list's
    // manager, made at its first use here, ends any earlier supplicant; no
    // other page runs a command.
    if (page == "WiFiConfigureDialog")
        QCOMPARE(SystemCommand::journal(), QStringList{"killall wpa_supplicant"});
    else if (page != "netlisDialog")
        QVERIFY(SystemCommand::journal().isEmpty());
}

// Starts with the service entries open and on page 1, so that the test can tell what a rebuild
// drops from what it keeps.
void TestHub::languageChangeRebuilds()
{
    SystemSettingDialog hub(nullptr);
    QSignalSpy changed(&hub, &SystemSettingDialog::changeLanguage);
    hub.show();
    ModalDriver::tap(&hub, QPoint(10, 250));
    QCOMPARE(hub.entries().size(), 19);
    QVERIFY(ModalDriver::pressButton(&hub, QStringLiteral("下 一 页")));
    UiTest::setLanguage(2);
    // The language change reaches the dialog through events, so this polls. The signal must come
    // exactly once.
    QTRY_COMPARE(changed.count(), 1);
    // The rebuild drops the three service entries, 19 back to 16. The database entry now stands at
    // index 1; in the Chinese list it is at index 11.
    QCOMPARE(hub.entries().size(), 16);
    QCOMPARE(hub.entries().at(1).settingType, int(SettingHub::Database));
    // Page 1 still exists among the four pages, so the operator stays there instead of going back
    // to the start.
    QCOMPARE(hub.currentPage(), 1);
    UiTest::saveToGallery(&hub, QStringLiteral("settings"),
                          QStringLiteral("SystemSettingDialog_en_page2"));
}

// Seeds everything the reset has to remove plus one account it has to keep, refuses the reset
// once, then confirms it and checks the disk, the time stamp, the commands and the database in
// turn.
void TestHub::factoryReset()
{
    // The file lies one folder deeper, so removing only the files directly inside the data folders
    // would not be enough.
    for (const QString& folder : ServiceActions::factoryDataFolders())
        QVERIFY(TestRoot::writeFile(m_root->app(folder + "/x/old.dat"), "x"));
    for (const QString& file : ServiceActions::factoryFiles())
        QVERIFY(TestRoot::writeFile(m_root->app(file), "x"));
    QVERIFY(TestRoot::writeFile(m_root->app("pkg_a.7z"), "x"));
    SqliteInterface* store = SqliteInterface::Instance();
    Struct_UserInfo user;
    user.name = QStringLiteral("anna");
    user.password = QStringLiteral("123");
    user.authority = 1;
    QVERIFY(store->AddUserInfo(user));
    // The stored result must be gone after the reset, while the account above must survive it.
    AnalyzeResult result;
    result.setPanelID(QStringLiteral("1"));
    result.setDateTime(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
    QVERIFY(store->insertChkResultData(&result, 1));
    const QDateTime resetTime(QDate(2024, 6, 1), QTime(12, 0));
    // Must be in place before the reset runs. It stays until the function ends, so the stamp can
    // be compared with resetTime.
    PinAtRemoval pin(QStringLiteral("pkg_a.7z"), resetTime);

    SystemSettingDialog hub(nullptr);
    hub.show();
    ModalDriver::tap(&hub, QPoint(10, 250));
    // Refused first, then accepted and confirmed.
    for (const QString& answer : {QStringLiteral("no"), QStringLiteral("yes")}) {
        ModalDriver driver;
        driver.expect(QStringLiteral("InputPasswordDialog"),
                      [](QWidget* d) { enterPassword(d, QStringLiteral("b27e90")); });
        driver.press(QStringLiteral("myMessageBox"), answer == "yes" ? "是" : "否");
        // With 19 entries there are five pages, so four steps reach the last. In the second round
        // the hub is still on the right page and the loop does nothing.
        for (int i = 0; i < 4 && !ModalDriver::findButton(&hub, "恢复出厂"); ++i)
            ModalDriver::pressButton(&hub, QStringLiteral("下 一 页"));
        QVERIFY(ModalDriver::pressButton(&hub, QStringLiteral("恢复出厂")));
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        // After the refusal a seeded file must still be there: the password alone deletes nothing.
        if (answer == "no")
            QVERIFY(QFile::exists(m_root->app("wifipasswd.ini")));
    }
    for (const QString& folder : ServiceActions::factoryDataFolders())
        QVERIFY2(!QDir(m_root->app(folder)).exists(), qPrintable(folder));
    for (const QString& file : ServiceActions::factoryFiles())
        QVERIFY2(!QFile::exists(m_root->app(file)), qPrintable(file));
    QVERIFY(!QFile::exists(m_root->app("pkg_a.7z")));
    QCOMPARE(DeviceSettingIni::Instance()->getLastrestoretime(),
             uint(AnalyzeResult::GetTimestamp(resetTime)));
    // The files are flushed before the reboot.
    QStringList journal = SystemCommand::journal();
    // The reboot must be the last command. What remains has to be at least one sync and nothing
    // else: "sync, reboot" passes, while "reboot" alone fails at the isEmpty() check.
    QCOMPARE(journal.takeLast(), QString("reboot"));
    QVERIFY(!journal.isEmpty());
    journal.removeAll(QStringLiteral("sync"));
    QVERIFY2(journal.isEmpty(), qPrintable(journal.join('\n')));
    QSqlQuery rows = store->queryPatientData_new(SqlCondition(), true);
    QVERIFY(!rows.next());
    Struct_UserInfo kept;
    QVERIFY(store->GetUserInfoByUserName(QStringLiteral("anna"), kept));
}

// Every field gets a different value in the working and in the factory set, so each result shows
// which set it came from.
void TestHub::parameterRestore()
{
    CfgSettingIni* cfg = CfgSettingIni::Instance();
    McuCfg working = cfg->getMcucfg();
    working.ir = 11;
    working.cuv_t = 12;
    working.xdelay = 13;
    // The working value 77 and the factory value 99 differ on purpose: this field is not restored
    // and must still read 77 afterwards, whereas ir goes from 11 to 21.
    working.xdelay_600 = 77;
    QVERIFY(cfg->setMcucfg(working));
    FacInf factory = cfg->getFacInf();
    factory.ir = 21;
    factory.cuv_t = 22;
    factory.xdelay = 23;
    factory.xdelay_600 = 99;
    QVERIFY(cfg->setFacInf(factory));

    SystemSettingDialog hub(nullptr);
    hub.show();
    ModalDriver driver;
    driver.expect(QStringLiteral("InputPasswordDialog"),
                  [](QWidget* d) { enterPassword(d, QStringLiteral("b27e90")); });
    driver.press(QStringLiteral("myMessageBox"), QStringLiteral("是"));
    for (int i = 0; i < 4 && !ModalDriver::findButton(&hub, "恢复参数"); ++i)
        ModalDriver::pressButton(&hub, QStringLiteral("下 一 页"));
    QVERIFY(ModalDriver::pressButton(&hub, QStringLiteral("恢复参数")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    const McuCfg after = cfg->getMcucfg();
    QCOMPARE(after.ir, quint16(21));
    QCOMPARE(after.cuv_t, quint16(22));
    QCOMPARE(after.xdelay, quint16(23));
    QCOMPARE(after.xdelay_600, quint16(77));
    // The restore ends the program exactly once, with this code; the recorder set in init() caught
    // it.
    QCOMPARE(m_exitCodes, QList<int>({651}));
}

void TestHub::calibrationImport_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<QString>("message");
    QTest::newRow("no stick") << false << QByteArray() << "请插入U盘";
    QTest::newRow("no file") << true << QByteArray() << "未找到定标文件";
    // Broken JSON and valid JSON of the wrong shape, an array instead of an object, must lead to
    // the same message.
    QTest::newRow("invalid JSON") << true << QByteArray("{\"ALT\": [") << "文件解析失败";
    QTest::newRow("not a map") << true << QByteArray("[1, 2]") << "文件解析失败";
    QTest::newRow("saved") << true << QByteArray(R"({"ALT":{"1":{"L1":[1.5,0.25]}}})")
                           << "更新成功";
}

void TestHub::calibrationImport()
{
    QFETCH(bool, stick);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    // Drops the instance kept from an earlier row, so that curves loaded there cannot affect this
    // one.
    CalibrateInfo::resetInstanceForTest();
    // The stick counts as plugged in when its device file exists under the test root. The curve
    // file is a separate condition, which lets the "no file" row have a stick without one.
    if (stick)
        QVERIFY(TestRoot::writeFile(m_root->sys("/dev/sda1"), ""));
    if (!file.isEmpty())
        QVERIFY(TestRoot::writeFile(m_root->sys("/media/sda1/calibration_curve.json"), file));
    SystemSettingDialog hub(nullptr);
    hub.show();
    ModalDriver::tap(&hub, QPoint(10, 250));
    // The import is a service entry on the fifth page, index 4, hence the tap before and four
    // steps here.
    for (int i = 0; i < 4; ++i)
        ModalDriver::pressButton(&hub, QStringLiteral("下 一 页"));
    QString shown;
    ModalDriver driver;
    driver.ignore(QStringLiteral("PleaseWaitWidget"));
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
        // The text is read before the press, because the press closes the box.
        shown = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QVERIFY(ModalDriver::pressButton(&hub, QStringLiteral("更新定标")));
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(shown.contains(message), qPrintable(shown));
    // Whatever the outcome, the busy overlay must not stay on the screen. All top-level widgets
    // are searched by class name, so the overlay is found without a pointer to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!(w->inherits("PleaseWaitWidget") && w->isVisible()));
    // A successful import leaves its own copy in the program folder, so the curves do not depend
    // on the stick staying in.
    if (message == "更新成功")
        QVERIFY(TestRoot::readFile(m_root->app("calibration_curve.json")).contains("ALT"));
}

void TestHub::pagesHideTheHomeScreen_data()
{
    QTest::addColumn<PageOpener>("open");
    QTest::newRow("settings") << PageOpener(
        [](QWidget* home) { return new SystemSettingDialog(nullptr, home); });
    QTest::newRow("device info") << PageOpener(
        [](QWidget* home) { return new DeviceInfoDialog(home); });
    QTest::newRow("communication")
        << PageOpener([](QWidget* home) { return new BaudrateDialog(home); });
}

// A page opened over the home screen covers it whole: nothing of the home
// screen (here all magenta) shows through, as the operator sees the screen.
void TestHub::pagesHideTheHomeScreen()
{
    QFETCH(PageOpener, open);
    QWidget home;
    // Without a frame the window fills exactly the 480 x 272 area that is grabbed below, with no
    // title bar to shift it.
    home.setWindowFlags(Qt::FramelessWindowHint);
    home.setGeometry(0, 0, 480, 272);
    home.setAutoFillBackground(true);
    QPalette magenta = home.palette();
    magenta.setColor(QPalette::Window, Qt::magenta);
    home.setPalette(magenta);
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    QDialog* page = open(&home);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The screen as the operator sees it, once the page has been drawn.
    const auto magentaShowing = [] {
        // Grabs the screen instead of rendering the page, since only the composed picture shows
        // what comes through from the window behind.
        const QImage shown =
            QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 480, 272).toImage();
        int showing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                showing += shown.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
        return showing;
    };
    WAIT_VERIFY_SEEN(magentaShowing() == 0, "no pixel of the home screen showing",
                     [&] { return QStringLiteral("%1 magenta pixels").arg(magentaShowing()); });
    // The page is deleted while the home widget it was given still exists.
    delete page;
}

// Supplies main() with an application object, so this file builds into a program of its own. The
// moc output is included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestHub)
#include "tst_hub.moc"
