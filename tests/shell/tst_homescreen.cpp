// The home screen as the operator meets it: the test page and the fixed
// buttons in each start mode, the notice line and the clock, the nightly
// reboot offer, exit and power-off, the immune module's start-up report,
// the aging button's long press and the fixed buttons' screens.
#include "homebench.h"
#include "modaldriver.h"
#include "waituntil.h"

#include "../store/sqlitecli.h"
#include "cloud/networkstate.h"
#include "config/noticescroll.h"
#include "config/resultsetini.h"
#include "config/startmode.h"
#include "config/wifipasswd.h"
#include "instrument/usbcomctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "report/ui/tipdialog.h"
#include "run/testactivity.h"
#include "screens/shutdowndialog.h"
#include "selfcheck/selfchkcode.h"
#include "service/ui/agingdialog.h"
#include "settings/ui/datetimesetdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "shell/ui/dialogreboottip.h"
#include "store/analyzeresult.h"
#include "store/usersession.h"
#include "update/autoupdateinstance.h"
#include "update/updateinterface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

namespace {

// Joins the driver's recorded failures, one to a line, so that a failed QVERIFY2 on waitDone says
// which dialog went wrong instead of just "false".
QString driverFailures(const ModalDriver& driver)
{
    return driver.failures().join('\n');
}

// Keeps the names whose widget would show inside the home screen, in the order given, so callers
// must write their expected list in that same order. isVisibleTo leaves aside whether the window
// itself is on screen. A name with no widget behind it drops out just like a hidden one.
QStringList visibleNames(MainWindow& home, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names) {
        auto* w = home.findChild<QWidget*>(name);
        if (w && w->isVisibleTo(&home))
            shown << name;
    }
    return shown;
}

// Returns the stored immune errors as text, with columns parted by a bar and rows by a line break:
// after the codes 0503 and 0504 it reads "1283|0503", then "1284|0504" on the next line. An empty
// table gives no row to compare.
QString immuneRows(const TestRoot& root)
{
    return SqliteCli::run(root.app("database.db3"), "select errcode, summary from ImmMachineErr;");
}

// A service of start-up as the home screen sees it: its state signals and
// the slots the aging dialog queues.
class FakeService : public QObject
{
    Q_OBJECT

public:
    // The two counters let a test tell a Wi-Fi join from a 3G dial, since the same class plays
    // both services there.
    int wifiJoins = 0;
    int dials = 0;

signals:
    // One class plays the LIS link, the MQTT client, the Wi-Fi and the cellular service, so it
    // carries the signals of all these roles. A test emits just those that belong to the role it
    // gave the object.
    void connectsuccuss();
    void netdisconnect();
    void Signals_WiFiDHCP();
    void Signals_3gConnected();
    void Signals_MQTT_wifiDisconnected();
    void Signals_MQTT_3gDisconnected();

public slots:
    // These are real slots so that they can be queued and called by name through the meta-object;
    // their names are therefore part of what the test relies on.
    void AutoConnectToWiFi() { ++wifiJoins; }
    void ConnectTo3G() { ++dials; }
};

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Returns false so that the event goes on to the widget: the paint is counted and still takes
    // place.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Whether the window shows a picture of the image pack at `at`, drawn over
// its background picture.
bool showsPicture(QWidget& window, const QString& picture, const QPoint& at)
{
    const QImage icon(picture);
    // Both sides of the comparison use the same premultiplied format, because QImage treats images
    // of different formats as unequal whatever their pixels show.
    QImage shown(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&shown);
    // The expected patch is cut from the background at the icon's own place and the icon is drawn
    // over it. Transparent icon pixels then match what lies behind them, which a comparison with
    // the bare icon would miss.
    QImage expected = QImage(QStringLiteral(":/images_43/background.png"))
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .copy(QRect(at, icon.size()));
    QPainter painter(&expected);
    painter.drawImage(0, 0, icon);
    // Ends the drawing before the patch is compared, so that nothing of the painter is still
    // pending.
    painter.end();
    return shown.copy(QRect(at, icon.size())) == expected;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once for each row. Each test sets up its own HomeBench or
// TestRoot, so the tests do not hand a window on to one another. A new test has to be declared
// among these slots to run at all.
class TestHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void pageGridPlacesEntries();
    void startModes_data();
    void startModes();
    void noticeScrolls();
    void clockFormats_data();
    void clockFormats();
    void nightlyRebootOffer_data();
    void nightlyRebootOffer();
    void rebootTipCountsDown();
    void rebootTipAnswers_data();
    void rebootTipAnswers();
    void exitAndPowerOff_data();
    void exitAndPowerOff();
    void immuneWellWithoutStoredTest();
    void immuneWellWithStoredTest_data();
    void immuneWellWithStoredTest();
    void immuneStoredTestOfAnotherModule();
    void immuneFaultReports_data();
    void immuneFaultReports();
    void immuneFaultAnnouncedOncePerReport();
    void agingLongPress_data();
    void agingLongPress();
    void fixedButtonsOpenOneScreen();
    void switchUser();
    void firstLayoutTakesTheStartsLoginSwitch();
    void spongeReminderAtStart();
    void firstStartKeepsItsMarksOncePainted();
    void dateScreenWhenClockNeverSet();
    void faultLineOfLaterChecks();
    void pendingPackageAtStart();
    void stalePackagesClearedAtStart();
    void newVersionPromptsOnce();
    void settingsScreenReachesTheHome();
    void immuneFirmwareNeedsTheModule();
    void successfulUpdateReboots();
    void networkAndLisIcons_data();
    void networkAndLisIcons();
    void serviceSignalsRepaint();
    void agingStartsTheNetwork_data();
    void agingStartsTheNetwork();
    void netButtonOpensTouchTestOrFactory();
    void unpluggedModuleLeavesThePage();
    void codeReaders();
};

void TestHomeScreen::pageGridPlacesEntries()
{
    // The bench takes the language, 1 for Chinese or 2 for English, and then the start mode, 0
    // being the normal one. No immune module is connected here, so the page starts with two
    // entries.
    HomeBench bench(1, 0);
    MainWindow& home = bench.build();
    QCOMPARE(bench.testButtons(), QStringList({"生化检测", "新品介绍"}));
    // Shown after the layout, the immune entry goes to the end of the page. With the module
    // connected before the build it stands ahead of the product entry, as the rows of startModes
    // have it.
    home.SetImmShow(true);
    QCOMPARE(bench.testButtons(), QStringList({"生化检测", "新品介绍", "免疫检测"}));
    // The grid has two columns 236 pixels apart and rows 48 pixels apart. With buttons of 230 by
    // 44 this leaves gaps of 6 and 4 pixels, and the third entry wraps to the first column of the
    // second row at (7, 165).
    const QList<QPoint> corners{{7, 117}, {243, 117}, {7, 165}};
    for (int i = 0; i < corners.size(); ++i) {
        VXLPushButton* button = home.pageButtonList().at(i);
        QCOMPARE(button->mapTo(&home, QPoint(0, 0)), corners.at(i));
        QCOMPARE(button->size(), QSize(230, 44));
    }
    // Removing an entry rebuilds the page; the grid closes up.
    home.deleteButtonByfunction(FUNCTION_NEWPRODUCTS);
    QCOMPARE(bench.testButtons(), QStringList({"生化检测", "免疫检测"}));
    // The immune entry moves from the third place at (7, 165) to the second at (243, 117).
    QCOMPARE(home.pageButtonList().at(1)->mapTo(&home, QPoint(0, 0)), QPoint(243, 117));
}

// Each row pairs a start mode with a language and the module's presence. Modes 1 and 2 bring the
// service buttons, mode 1 hides the notice line, and mode 3 takes away the biochemical test and
// disables quality control. The product entry appears in the Chinese rows and in none of the
// English ones.
void TestHomeScreen::startModes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("immune");
    // Holds the Chinese source texts whatever the language; the test translates them through
    // homeText before comparing.
    QTest::addColumn<QStringList>("tests");
    QTest::addColumn<QStringList>("service"); // service buttons on show
    QTest::addColumn<bool>("notice");
    QTest::addColumn<bool>("quality");

    // The order has to match the list that startModes hands to visibleNames, because the two lists
    // are compared element by element.
    const QStringList all{"pushButton_Debug", "pushButton_debugAging", "pushButton_Net",
                          "pushButton_Aging", "pushButton_ErrInfo"};
    QTest::newRow("normal, Chinese, module")
        << 1 << 0 << true << QStringList{"生化检测", "免疫检测", "新品介绍"} << QStringList{}
        << true << true;
    QTest::newRow("normal, Chinese")
        << 1 << 0 << false << QStringList{"生化检测", "新品介绍"} << QStringList{} << true << true;
    QTest::newRow("normal, English, module")
        << 2 << 0 << true << QStringList{"生化检测", "免疫检测"} << QStringList{} << true << true;
    QTest::newRow("factory, Chinese")
        << 1 << 1 << false << QStringList{"生化检测", "新品介绍"} << all << false << true;
    QTest::newRow("local server, English")
        << 2 << 2 << false << QStringList{"生化检测"} << all << true << true;
    QTest::newRow("factory, English")
        << 2 << 1 << false << QStringList{"生化检测"} << all << false << true;
    QTest::newRow("local server, Chinese, module")
        << 1 << 2 << true << QStringList{"生化检测", "免疫检测", "新品介绍"} << all << true << true;
    QTest::newRow("restricted, Chinese, module")
        << 1 << 3 << true << QStringList{"免疫检测", "新品介绍"} << QStringList{} << true << false;
    // Without the module, in English, the restricted mode leaves an empty test page: the
    // biochemical test, the immune test and the product entry are all missing.
    QTest::newRow("restricted, English")
        << 2 << 3 << false << QStringList{} << QStringList{} << true << false;
}

void TestHomeScreen::startModes()
{
    QFETCH(int, language);
    QFETCH(int, mode);
    QFETCH(bool, immune);
    QFETCH(QStringList, tests);
    QFETCH(QStringList, service);
    QFETCH(bool, notice);
    QFETCH(bool, quality);
    HomeBench bench(language, mode);
    if (immune)
        QVERIFY(bench.connectImmune());
    // The module is connected ahead of this build, so the first layout already has to count it in;
    // a module reporting later is covered by immuneWellWithoutStoredTest.
    MainWindow& home = bench.build();

    QStringList captions;
    // The captions are translated once the bench has been given its language, so that they come
    // out in the language of the row.
    for (const QString& source : tests)
        captions << homeText(source.toUtf8().constData());
    QCOMPARE(bench.testButtons(), captions);
    QCOMPARE(visibleNames(home, {"pushButton_Debug", "pushButton_debugAging", "pushButton_Net",
                                 "pushButton_Aging", "pushButton_ErrInfo"}),
             service);
    QCOMPARE(home.label_2->isVisibleTo(&home), notice);
    QCOMPARE(home.pushButton_Quality->isEnabled(), quality);
    // A disabled quality button must also change its picture; being disabled and looking disabled
    // are checked apart.
    QCOMPARE(home.pushButton_Quality->getPicName(),
             quality ? QString(":/images_43/Quality") : QString(":/images_43/Quality_X"));
    // The fixed buttons always show; the user area only with user management.
    QCOMPARE(visibleNames(home, {"pushButton_Set", "pushButton_Exit", "pushButton_Report",
                                 "pushButton_Quality", "pushButton_Help", "pushButton_SwitchUser",
                                 "label_user"}),
             QStringList({"pushButton_Set", "pushButton_Exit", "pushButton_Report",
                          "pushButton_Quality", "pushButton_Help"}));

    // Mode, language and module together name the picture, for example MainWindow_mode0_zh_module,
    // so no row overwrites the picture of another.
    const QString suffix = QStringLiteral("_mode%1_%2%3")
                               .arg(mode)
                               .arg(language == 1 ? "zh" : "en")
                               .arg(immune ? "_module" : "");
    UiTest::saveToGallery(&home, QStringLiteral("shell"), QStringLiteral("MainWindow") + suffix);
}

// Calls the scroller's tick by hand to see each step of the text, then leaves the timer to do it
// once.
void TestHomeScreen::noticeScrolls()
{
    HomeBench bench(1, 0);
    MainWindow& home = bench.build();
    DeviceSettingIni::Instance()->setMessage(QStringLiteral("ABC"));
    // Puts the scroller back to its beginning, so that the first tick below shows the whole text
    // whatever was scrolled before.
    NoticeScroll::restart();
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        bench.invoke("updateTime2");
        shown << home.label_2->text();
    }
    // The message is shown twice over and loses its first character at each tick: ABCABC, BCABC,
    // CABC, ABC. The single ABC looks just like the start of the doubled text, so the next tick
    // goes on with BCABC and the line seems to run without a break.
    QCOMPARE(shown, QStringList({"ABCABC", "BCABC", "CABC", "ABC", "BCABC"}));
    // An empty message has to clear the line at the next tick rather than leave the last text
    // standing.
    DeviceSettingIni::Instance()->setMessage(QString());
    bench.invoke("updateTime2");
    QCOMPARE(home.label_2->text(), QString());
    // The scroller runs by itself every half second.
    DeviceSettingIni::Instance()->setMessage(QStringLiteral("XY"));
    // Every stage of the doubled text, XYXY, YXY and XY, ends with XY, so the check holds
    // whichever tick the wait happens to catch.
    WAIT_VERIFY(home.label_2->text().endsWith("XY"));
}

void TestHomeScreen::clockFormats_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << 1 << "2026-12-17 09:30";
    QTest::newRow("English") << 2 << "17/12/2026 09:30";
}

void TestHomeScreen::clockFormats()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    HomeBench bench(language, 0);
    // The time is set before the build because the label must be right from the first layout,
    // before any tick. The 12 seconds are there to show that they do not appear in the text.
    Clock::setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 12)));
    MainWindow& home = bench.build();
    QCOMPARE(home.label->text(), text);
    Clock::setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 31, 0)));
    // Runs the clock's tick directly, so the test does not wait for a timer to notice the new
    // minute.
    bench.invoke("updateTime");
    QCOMPARE(home.label->text(), text.replace("09:30", "09:31"));
}

// 03:10 and 04:00 fall within the hours of the offer and 06:00 outside them; the exact limits are
// not pinned down by these rows. The last row repeats the good time of 03:10 with a test running,
// so that the running test alone explains the missing offer.
void TestHomeScreen::nightlyRebootOffer_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("testRunning");
    QTest::addColumn<QString>("answer"); // empty: no offer expected
    QTest::newRow("accepted") << QTime(3, 10) << false << "确 定";
    QTest::newRow("declined") << QTime(4, 0) << false << "取 消";
    QTest::newRow("in the morning") << QTime(6, 0) << false << "";
    QTest::newRow("while a test runs") << QTime(3, 10) << true << "";
}

void TestHomeScreen::nightlyRebootOffer()
{
    QFETCH(QTime, time);
    QFETCH(bool, testRunning);
    QFETCH(QString, answer);
    HomeBench bench(1, 0);
    // The screen is built at ten in the morning, so that the offer cannot come from the build and
    // must come from the tick below.
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    bench.build();
    // This comes to 6 March, two days after the start on the 4th: in the first row the tick falls
    // on 2026-03-06 at 03:10.
    const QDateTime night(QDate(2026, 3, 5).addDays(1), time);
    Clock::setNow(night);
    TestActivity::setImmune(testRunning);

    // The answer is lined up before the tick that brings the dialog, since the dialog is modal and
    // needs someone ready to press its button.
    ModalDriver driver;
    if (!answer.isEmpty())
        driver.press(QStringLiteral("DialogRebootTip"), answer);
    bench.invoke("updateTime");
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    // The journal of SystemCommand is where the test sees that a reboot was asked for.
    const bool rebooted = SystemCommand::journal().contains(QStringLiteral("reboot"));
    QCOMPARE(rebooted, answer == QStringLiteral("确 定"));
    // The time is kept for a declined offer as well as for an accepted one. It marks that the
    // question was put, not that the device rebooted.
    QCOMPARE(DeviceSettingIni::Instance()->getLastReboottime() != 0, !answer.isEmpty());
    // Offered once: the next tick of the same night asks nothing.
    if (!answer.isEmpty()) {
        // An expectation turned round: the driver waits for a dialog that must not come, and the
        // test passes when waitDone runs out after 300 ms. The other drivers named none work in
        // the same way.
        ModalDriver none(300);
        none.expect(QStringLiteral("DialogRebootTip"), [](QWidget*) {});
        bench.invoke("updateTime");
        QVERIFY(!none.waitDone(300));
    }
}

// The dialog is not executed here; its tick is called by hand, so the whole count of 30 runs
// without 30 seconds of waiting.
void TestHomeScreen::rebootTipCountsDown()
{
    TestRoot root;
    UiTest::setLanguage(1);
    DialogRebootTip tip;
    auto* count = tip.findChild<QLabel*>(QStringLiteral("label_Count"));
    QCOMPARE(count->text(), QStringLiteral("倒计时:30"));
    for (int i = 0; i < 29; ++i)
        QMetaObject::invokeMethod(&tip, "timerout");
    QCOMPARE(count->text(), QStringLiteral("倒计时:1"));
    // Rejected is also the result of a dialog nobody has answered, so this shows that the tick at
    // 1 has not yet accepted.
    QCOMPARE(tip.result(), int(QDialog::Rejected));
    // The thirtieth tick brings the count to 0 and accepts: an offer left unanswered counts as a
    // yes.
    QMetaObject::invokeMethod(&tip, "timerout");
    QCOMPARE(count->text(), QStringLiteral("倒计时:0"));
    QCOMPARE(tip.result(), int(QDialog::Accepted));
    UiTest::saveToGallery(&tip, QStringLiteral("shell"), QStringLiteral("DialogRebootTip_zh"));
    // The language is switched before the second dialog is made, so that it is built with English
    // texts; the first one stays as it was.
    UiTest::setLanguage(2);
    DialogRebootTip english;
    UiTest::saveToGallery(&english, QStringLiteral("shell"), QStringLiteral("DialogRebootTip_en"));
}

void TestHomeScreen::rebootTipAnswers_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("confirm at once") << 0 << "确 定" << int(QDialog::Accepted);
    QTest::newRow("cancel after 12 s") << 12 << "取 消" << int(QDialog::Rejected);
}

// Runs the dialog through exec, unlike rebootTipCountsDown, to see that an answer gives the right
// result and also stops the count.
void TestHomeScreen::rebootTipAnswers()
{
    QFETCH(int, ticks);
    QFETCH(QString, press);
    QFETCH(int, result);
    TestRoot root;
    UiTest::setLanguage(1);
    DialogRebootTip tip;
    ModalDriver driver;
    // The handler is called while exec is running. It works through the ticks first and presses
    // the button last, because the press ends the dialog.
    driver.expect(QStringLiteral("DialogRebootTip"), [&](QWidget* shown) {
        for (int i = 0; i < ticks; ++i)
            QMetaObject::invokeMethod(shown, "timerout");
        ModalDriver::pressButton(shown, press);
    });
    QCOMPARE(tip.exec(), result);
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    // The count stopped where the answer came.
    QCOMPARE(tip.remaining(), 30 - ticks);
    // Past a tick of its one-second count.
    QVERIFY(TestWait::pastTimers(&tip, 1100));
    // A timer left running after the answer would have taken one more off during the 1100 ms, for
    // example from 18 to 17.
    QCOMPARE(tip.remaining(), 30 - ticks);
}

void TestHomeScreen::exitAndPowerOff_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << 1 << "是";
    QTest::newRow("no") << 1 << "否";
    QTest::newRow("yes, English") << 2 << "Yes";
}

// Follows the exit button through its question. A yes cuts the power once and covers the screen
// with the notice to switch off; a no leaves everything as it was.
void TestHomeScreen::exitAndPowerOff()
{
    QFETCH(int, language);
    QFETCH(QString, answer);
    HomeBench bench(language, 0);
    MainWindow& home = bench.build();
    QString question;
    ModalDriver driver;
    // The texts are collected inside the handler because the box closes as soon as its button is
    // pressed.
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
        question = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, answer);
    });
    ModalDriver::tap(home.pushButton_Exit, home.pushButton_Exit->rect().center());
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QVERIFY2(question.contains(homeText("是否退出程序并关机？")), qPrintable(question));
    // The two rows that agree use different captions, one for each language, so the test compares
    // with the single caption that declines.
    const bool yes = answer != QStringLiteral("否");
    QCOMPARE(bench.powerCuts, yes ? 1 : 0);
    // The shutdown screen is looked up as a child of the home screen. After a no there may be
    // none, which is why the check below tests the pointer before asking whether it is visible.
    auto* screen = home.findChild<ShutDownDialog*>();
    QCOMPARE(screen != nullptr && screen->isVisible(), yes);
    // Past this point the screen is dereferenced, so the declined row has to leave here.
    if (!yes)
        return;
    // The screen has to cover the whole 480 by 272 display, leaving no button of the home screen
    // within reach.
    QCOMPARE(screen->geometry(), QRect(0, 0, 480, 272));
    QCOMPARE(screen->findChild<QLabel*>()->text(),
             QCoreApplication::translate("ShutDownDialog", "请关闭电源"));
    UiTest::saveToGallery(screen, QStringLiteral("shell"),
                          language == 1 ? QStringLiteral("ShutDownDialog_zh")
                                        : QStringLiteral("ShutDownDialog_en"));
}

void TestHomeScreen::immuneWellWithoutStoredTest()
{
    // In English the page has no immune button until the module reports well.
    HomeBench bench(2, 0);
    MainWindow& home = bench.build();
    QCOMPARE(bench.testButtons(), QStringList({homeText("生化检测")}));
    // The watch for a message box begins before the module connects, so that a box raised by the
    // report itself would be caught.
    ModalDriver none(300);
    none.expect(QStringLiteral("myMessageBox"), [](QWidget*) {});
    // The code 0000 is the report of a module without fault.
    QVERIFY(bench.connectImmune(QStringLiteral("0000")));
    // The report arrives through the event loop, so the page is asked again until the entry
    // appears.
    QTRY_COMPARE(bench.testButtons(), QStringList({homeText("生化检测"), homeText("免疫检测")}));
    QVERIFY(bench.testButton(homeText("免疫检测"))->isEnabled());
    QVERIFY(!none.waitDone(300));
    QCOMPARE(immselfchk_code.load(), 0);
    QCOMPARE(home.faultCodesText(), QString());
}

void TestHomeScreen::immuneWellWithStoredTest_data()
{
    QTest::addColumn<bool>("moduleFirst");
    // The record is the last run's: this start has not read its file yet.
    QTest::addColumn<bool>("recordOfTheLastRun");
    QTest::newRow("report while the home screen shows") << false << false;
    QTest::newRow("report kept from before the home screen") << true << false;
    QTest::newRow("record left by the last run") << true << true;
}

// A stored record with the id of the connected module means that a test may still be running in
// it. The immune button is therefore held back while the module is asked for its state, whichever
// comes first, the report or the home screen.
void TestHomeScreen::immuneWellWithStoredTest()
{
    QFETCH(bool, moduleFirst);
    QFETCH(bool, recordOfTheLastRun);
    HomeBench bench(1, 0);
    ResultInfo running;
    running.machineid = QStringLiteral("IMM2403000117"); // the simulated module's id
    running.chkdate = 1700000000;
    QVERIFY(ResultSetIni::Instance()->setDeviceID(running));
    // Drops the object held in memory, so that the record written just above has to be read back
    // from its file, as after a restart.
    if (recordOfTheLastRun)
        ResultSetIni::resetInstanceForTest();
    if (moduleFirst)
        QVERIFY(bench.connectImmune(QStringLiteral("0000")));
    bench.build();
    if (!moduleFirst)
        QVERIFY(bench.connectImmune(QStringLiteral("0000")));
    VXLPushButton* button = nullptr;
    // The button is looked up afresh on each try, because the report may change the page and leave
    // an older pointer behind.
    QTRY_VERIFY((button = bench.testButton(QStringLiteral("免疫检测"))) && !button->isEnabled());
    QCOMPARE(button->getPicName(), QStringLiteral(":/images_43/button_x"));
    // The module is asked for its state; what it answers is the immune
    // road's to take up. The wait ends and the button comes back.
    QTRY_COMPARE(ImmuneTest::countCommand(bench.immune.module.frames(), ImmuneProtocol::State), 1);
    WAIT_VERIFY(button->isEnabled());
    QCOMPARE(button->getPicName(), QStringLiteral(":/images_43/button"));
}

void TestHomeScreen::immuneStoredTestOfAnotherModule()
{
    HomeBench bench(1, 0);
    ResultInfo running;
    // This id differs from the one the simulated module reports, so the stored record must not
    // hold back the button.
    running.machineid = QStringLiteral("IMM0000000001");
    running.chkdate = 1700000000;
    QVERIFY(ResultSetIni::Instance()->setDeviceID(running));
    bench.build();
    QVERIFY(bench.connectImmune(QStringLiteral("0000")));
    QTRY_VERIFY(bench.testButton(QStringLiteral("免疫检测")));
    QVERIFY(bench.testButton(QStringLiteral("免疫检测"))->isEnabled());
    // A count of 0 proves something only once the queued commands have had their chance to reach
    // the module, so this check has to come before it.
    QVERIFY(ImmuneTest::heardQueuedCommands(bench.immune.module));
    QCOMPARE(ImmuneTest::countCommand(bench.immune.module.frames(), ImmuneProtocol::State), 0);
}

// The number in each row is the code read as hexadecimal: 0503 is 5 * 256 + 3 = 1283, and 0A12 is
// 10 * 256 + 18 = 2578. The text beside it is the code as it was received.
void TestHomeScreen::immuneFaultReports_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("row");
    // An immune code comes with a blank in front of it. The device's own self-check code has none,
    // as faultLineOfLaterChecks shows, so the blank has to be part of the expected text.
    QTest::addColumn<QString>("faultLine");
    QTest::newRow("0503") << "0503"
                          << "1283|0503"
                          << " 0503";
    QTest::newRow("0001") << "0001"
                          << "1|0001"
                          << " 0001";
    // Outside the seven: stored as received, the fault line keeps nothing.
    QTest::newRow("unknown") << "0A12"
                             << "2578|0A12"
                             << "";
}

void TestHomeScreen::immuneFaultReports()
{
    QFETCH(QString, code);
    QFETCH(QString, row);
    QFETCH(QString, faultLine);
    HomeBench bench(1, 0);
    MainWindow& home = bench.build();
    QString message;
    ModalDriver driver;
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
        message = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    QVERIFY(bench.connectImmune(code));
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    // The code follows the wording directly, with nothing between the two, so both are searched
    // for as one piece.
    QVERIFY2(message.contains(QStringLiteral("免疫设备开机报错") + code), qPrintable(message));
    QCOMPARE(immuneRows(bench.immune.root), row);
    QCOMPARE(home.faultCodesText(), faultLine);
    VXLPushButton* button = bench.testButton(QStringLiteral("免疫检测"));
    // After a fault the immune entry is still on the page but cannot be pressed. This holds for
    // the unknown code too, although the fault line stays empty for it.
    QVERIFY(button && !button->isEnabled());
    if (code == QLatin1String("0503"))
        UiTest::saveToGallery(&home, QStringLiteral("shell"),
                              QStringLiteral("MainWindow_fault_zh"));
}

// Storing and announcing belong to the arrival of a report, not to the layout of the screen. The
// test lays the screen out again in between to keep the two apart.
void TestHomeScreen::immuneFaultAnnouncedOncePerReport()
{
    HomeBench bench(2, 0);
    MainWindow& home = bench.build();
    ModalDriver driver;
    // The box is answered by its caption, so the caption is translated in the box's own context;
    // the bench runs in English here.
    driver.press(QStringLiteral("myMessageBox"), QCoreApplication::translate("myMessageBox", "是"));
    QVERIFY(bench.connectImmune(QStringLiteral("0503")));
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QCOMPARE(immuneRows(bench.immune.root), QStringLiteral("1283|0503"));

    // A language change lays the screen out again: no second row, no second message.
    ModalDriver none(300);
    none.expect(QStringLiteral("myMessageBox"), [](QWidget*) {});
    // MWinit is the layout routine itself. Calling it directly leaves the report as the one thing
    // that could be handled a second time.
    home.MWinit();
    QVERIFY(!none.waitDone(300));
    QCOMPARE(immuneRows(bench.immune.root), QStringLiteral("1283|0503"));
    QCOMPARE(home.faultCodesText(), QStringLiteral(" 0503"));
    UiTest::saveToGallery(&home, QStringLiteral("shell"), QStringLiteral("MainWindow_fault_en"));

    // The module's next report is stored and announced again.
    ModalDriver again;
    again.press(QStringLiteral("myMessageBox"), QCoreApplication::translate("myMessageBox", "是"));
    // The signal is emitted directly, so the second report reaches the home screen without passing
    // through the simulated module.
    emit ImmuneComdata::Instance()->geterrcode(QStringLiteral("0504"));
    QVERIFY2(again.waitDone(), qPrintable(driverFailures(again)));
    QCOMPARE(immuneRows(bench.immune.root), QStringLiteral("1283|0503\n1284|0504"));
    // The table gathers both reports, while the fault line shows the latest one alone.
    QCOMPARE(home.faultCodesText(), QStringLiteral(" 0504"));
}

// The two rows sit on either side of the limit: a press of exactly 1000 ms is still a short one,
// and one millisecond more makes it long.
void TestHomeScreen::agingLongPress_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("screen");
    QTest::newRow("1000 ms") << 1000 << "AgingDialog";
    QTest::newRow("1001 ms") << 1001 << "ChamberInOutAgingDialog";
}

void TestHomeScreen::agingLongPress()
{
    QFETCH(int, holdMs);
    QFETCH(QString, screen);
    // The factory mode is needed because the normal mode does not show the aging button.
    HomeBench bench(1, 1);
    MainWindow& home = bench.build();
    VXLPushButton* aging = home.pushButton_Aging;
    QVERIFY(aging->isVisibleTo(&home));
    const QPoint centre = aging->rect().center();
    QTest::mousePress(aging, Qt::LeftButton, {}, centre);
    // The hold time is given as the delay of the release, which makes press and release one touch
    // of that length. Both use the same point, so the release lands on the button.
    QTest::mouseRelease(aging, Qt::LeftButton, {}, centre, holdMs);
    QWidget* shown = shownScreen(screen.toLatin1().constData());
    QVERIFY(shown);
    QCOMPARE(shown->parentWidget(), &home);
    const bool agingDialog = holdMs == 1000;
    // gs_dlg_aging refers to the ordinary aging dialog and must not be set to the chamber dialog
    // that a long press opens.
    QCOMPARE(gs_dlg_aging.data() == shown, agingDialog);
    // A short press starts the network along with the dialog; a long press leaves it alone.
    QCOMPARE(bench.networkStarts, agingDialog ? 1 : 0);
    // The button does not keep its pressed look after a long press.
    QCOMPARE(aging->getPicName(), QStringLiteral(":/images_43/button1"));
}

void TestHomeScreen::fixedButtonsOpenOneScreen()
{
    HomeBench bench(1, 1);
    MainWindow& home = bench.build();
    ModalDriver::tap(home.pushButton_Report, home.pushButton_Report->rect().center());
    // A QPointer turns null when its widget is deleted, which is how the test can tell later that
    // the screen was released and not merely hidden.
    QPointer<QWidget> records = shownScreen("ResultDialog");
    QVERIFY(records);
    ModalDriver::tap(home.pushButton_Set, home.pushButton_Set->rect().center());
    QVERIFY(shownScreen("SystemSettingDialog"));
    // Opening the next screen released the one before.
    QVERIFY(!records);
    ModalDriver::tap(home.pushButton_Debug, home.pushButton_Debug->rect().center());
    QVERIFY(shownScreen("DebugDialog"));
    QVERIFY(!shownScreen("SystemSettingDialog"));

    // Help and the error lookup run modally over the home screen.
    ModalDriver driver;
    // The press is queued before the tap, because the tap does not come back until the modal
    // screen has closed. The same driver then serves the three screens in turn.
    driver.press(QStringLiteral("ShowLongPictureDialog"), QStringLiteral("返 回"));
    ModalDriver::tap(home.pushButton_Help, home.pushButton_Help->rect().center());
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    // The captions must match to the letter: this dialog has no blank in its button text, while
    // the picture dialog writes it with one.
    driver.press(QStringLiteral("ErrInfoDialog"), QStringLiteral("返回"));
    ModalDriver::tap(home.pushButton_ErrInfo, home.pushButton_ErrInfo->rect().center());
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    driver.press(QStringLiteral("ShowLongPictureDialog"), QStringLiteral("返 回"));
    // The product entry sits on the test page rather than among the fixed buttons, so it is found
    // by its caption. It opens the same kind of picture dialog as the help button.
    VXLPushButton* products = bench.testButton(QStringLiteral("新品介绍"));
    ModalDriver::tap(products, products->rect().center());
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
}

void TestHomeScreen::switchUser()
{
    HomeBench bench(1, 0);
    // The login screen's keyboards read the pinyin dictionary.
    QVERIFY(QDir().mkpath(bench.immune.root.app("pinyin")));
    QVERIFY(QFile::copy(UiTest::builtFile("pinyin/ziku"), bench.immune.root.app("pinyin/ziku")));
    Struct_Setting login;
    // A login setting of 1 turns user management on; without it the switch button and the user
    // label stay hidden.
    login.settingType = Struct_Setting::LoginRequired;
    login.settingValue = 1;
    QVERIFY(SqliteInterface::Instance()->InsertIsOpenInfo(login));
    Struct_UserInfo user;
    user.name = QStringLiteral("admin");
    user.password = QStringLiteral("1234");
    QVERIFY(SqliteInterface::Instance()->AddUserInfo(user));
    user.name = QStringLiteral("vet2");
    QVERIFY(SqliteInterface::Instance()->AddUserInfo(user));
    // Sets the logged-in user directly, so that the label has a name to show without going through
    // the login at start-up.
    UserSession::setUser(Struct_UserInfo{0, "admin", {}, 0, {}, {}});
    QVERIFY(bench.connectImmune());
    // As the design shows it: LIS and Wi-Fi up, a notice.
    HomeServices::instance().lisConnected = [] { return true; };
    // Network type 0 is Wi-Fi, as the rows of networkAndLisIcons use it. It is set before the
    // build so that the first painting shows it.
    NetworkState::setNetType(0);
    DeviceSettingIni::Instance()->setMessage(QStringLiteral("今日盘片库存充足，请按时完成质控。"));
    MainWindow& home = bench.build();
    // The notice line is filled by the scroller's tick, so one tick is run before the picture is
    // taken.
    bench.invoke("updateTime2");
    QVERIFY(home.pushButton_SwitchUser->isVisibleTo(&home));
    QCOMPARE(home.label_user->text(), QStringLiteral("账户：admin"));
    UiTest::saveToGallery(&home, QStringLiteral("shell"), QStringLiteral("MainWindow_users_zh"));

    ModalDriver::tap(home.pushButton_SwitchUser, home.pushButton_SwitchUser->rect().center());
    QWidget* screen = shownScreen("UserVerificationDialog");
    QVERIFY(screen);
    // The user button opens a modal list, so the choice has to be queued before the click below.
    ModalDriver chooser;
    chooser.press(QStringLiteral("SelectDialog"), QStringLiteral("vet2"));
    screen->findChild<QPushButton*>(QStringLiteral("pushButton_user"))->click();
    QVERIFY2(chooser.waitDone(), qPrintable(driverFailures(chooser)));
    screen->findChild<QLineEdit*>(QStringLiteral("lineEdit_password"))
        ->setText(QStringLiteral("1234"));
    QVERIFY(ModalDriver::pressButton(screen, QStringLiteral("登录")));
    // The label follows the new login by itself; the test does not lay the screen out again.
    QCOMPARE(home.label_user->text(), QStringLiteral("账户：vet2"));
    QVERIFY(!screen->isVisible());
}

// Start-up reads the login switch for its login and hands the answer to the
// home screen's first layout; a later layout (a language change) reads the
// database again.
void TestHomeScreen::firstLayoutTakesTheStartsLoginSwitch()
{
    HomeBench bench(1, 0);
    // The window is made by hand because the second argument, the login switch read at start-up,
    // has to be given. The database of this bench holds no such setting, so the buttons can show
    // here only because of that argument.
    bench.home = std::make_unique<MainWindow>(nullptr, true);
    MainWindow& home = *bench.home;
    QVERIFY(home.pushButton_SwitchUser->isVisibleTo(&home));
    QVERIFY(home.label_user->isVisibleTo(&home));
    // This second layout goes to the database, finds no login setting and hides both widgets
    // again.
    home.MWinit();
    QVERIFY(!home.pushButton_SwitchUser->isVisibleTo(&home));
    QVERIFY(!home.label_user->isVisibleTo(&home));
}

void TestHomeScreen::spongeReminderAtStart()
{
    HomeBench bench(1, 0);
    Clock::setNow(QDateTime(QDate(2026, 4, 2), QTime(8, 0)));
    // The last reminder is noted for March and the clock stands in April, so the change of month
    // makes the reminder due.
    DeviceSettingIni::Instance()->setSpongetips({2026, 3});
    QString title;
    ModalDriver driver;
    driver.expect(QStringLiteral("TipDialog"), [&](QWidget* tip) {
        title = tip->findChild<QLabel*>(QStringLiteral("label_title"))->text();
        ModalDriver::pressButton(tip, QStringLiteral("是"));
    });
    bench.build();
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QCOMPARE(title, QStringLiteral("温馨提示"));
    // Once the reminder has been shown, the noted month moves from 3 to 4, so that April does not
    // count as new again.
    QCOMPARE(DeviceSettingIni::Instance()->getSpongetips().month, 4);
    QCOMPARE(DeviceSettingIni::Instance()->getVersion(), 3);
}

// A first start keeps the reminder's first month and the layout mark; the
// synced write waits until the screen has painted, and does come then.
void TestHomeScreen::firstStartKeepsItsMarksOncePainted()
{
    HomeBench bench(1, 0);
    Clock::setNow(QDateTime(QDate(2026, 4, 2), QTime(8, 0)));
    MainWindow& home = bench.build();
    // The marks wait for the first painting, so the window has to be exposed before there is any
    // point in waiting for them.
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    QVERIFY(QTest::qWaitFor([] { return DeviceSettingIni::Instance()->getVersion() == 3; }));
    // Reads the marks by their keys in the settings file of this bench, which pins the names of
    // the groups and keys as well as the values.
    QSettings file(bench.immune.root.app("Setting.ini"), QSettings::IniFormat);
    QCOMPARE(file.value("Version/version").toInt(), 3);
    QCOMPARE(file.value("Sponge/year").toInt(), 2026);
    QCOMPARE(file.value("Sponge/month").toInt(), 4);
}

void TestHomeScreen::dateScreenWhenClockNeverSet()
{
    HomeBench bench(1, 0);
    // A date in the first minutes of the year 2000 is what the home screen takes as a clock that
    // was never set.
    Clock::setNow(QDateTime(QDate(2000, 1, 1), QTime(0, 5)));
    int mode = 0;
    ModalDriver driver;
    driver.expect(QStringLiteral("DateTimeSetDialog"), [&](QWidget* screen) {
        // The handler is called for a widget of the expected class name, which is what allows the
        // plain cast to that class.
        mode = static_cast<DateTimeSetDialog*>(screen)->mode();
        // In this mode the screen stays until a date is saved.
        static_cast<QDialog*>(screen)->done(QDialog::Rejected);
    });
    bench.build();
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QCOMPARE(mode, 1);
}

void TestHomeScreen::faultLineOfLaterChecks()
{
    HomeBench bench(1, 0);
    MainWindow& home = bench.build();
    // The code is changed after the build, and faultCodesText must give the new value when it is
    // next called, without a new layout.
    selfchk_code = SELFCHK_0107;
    QCOMPARE(home.faultCodesText(), QStringLiteral("0107"));
    UiTest::saveToGallery(&home, QStringLiteral("shell"),
                          QStringLiteral("MainWindow_selfcheck_zh"));
    // The code 9998 must not appear as a fault; the line stays empty just as it does without one.
    selfchk_code = SELFCHK_9998;
    QCOMPARE(home.faultCodesText(), QString());
    // The code is global and outlives this bench, so it is put back for the tests that follow.
    selfchk_code = SELFCHK_0000;
}

// A version noted in the settings and its package on disk lead to an offer at start. The test
// follows it through the prompt, the waiting screen and the outcome, and then checks that the note
// is gone.
void TestHomeScreen::pendingPackageAtStart()
{
    HomeBench bench(1, 0);
    const TestRoot& root = bench.immune.root;
    DeviceSettingIni::Instance()->setUpdate_soft(QStringLiteral("4.1.38"));
    DeviceSettingIni::Instance()->setUpdate_softsize(1234);
    QVERIFY(TestRoot::writeFile(root.app("CorviantaV4_arm_zh.7z"), "package"));
    // The text of the item with the key V4soft is what the prompt must quote as the news of this
    // version.
    QVERIFY(TestRoot::writeFile(
        root.app("version.xml"),
        R"(<root><ch><Corvianta1><item key="V4soft" value="更快的启动"/></Corvianta1></ch></root>)"));
    QString prompt;
    QString outcome;
    ModalDriver driver;
    // The three dialogs are expected in this order. The waiting screen is merely noted and not
    // answered, since it closes by itself once the installation has ended.
    driver
        .expect(QStringLiteral("myMessageBox"),
                [&](QWidget* box) {
                    prompt = ModalDriver::texts(box).join('|');
                    ModalDriver::pressButton(box, QStringLiteral("是"));
                })
        .expect(QStringLiteral("PleaseWaitWidget"), [](QWidget*) {})
        .expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
            outcome = ModalDriver::texts(box).join('|');
            ModalDriver::pressButton(box, QStringLiteral("是"));
        });
    bench.build();
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QVERIFY2(prompt.contains(QStringLiteral("软件发现新版本,请更新")), qPrintable(prompt));
    QVERIFY2(prompt.contains(QStringLiteral("更快的启动")), qPrintable(prompt));
    QCOMPARE(updateInterface::Instance()->packageFileName, QStringLiteral("CorviantaV4_arm_zh.7z"));
    // Until the installers are built every installation fails; the package
    // is not offered again.
    QVERIFY2(outcome.contains(QStringLiteral("更新失败!")), qPrintable(outcome));
    // Version and size are cleared together, so that no half of the note is left for the next
    // start.
    QCOMPARE(DeviceSettingIni::Instance()->getUpdate_soft(), QString());
    QCOMPARE(DeviceSettingIni::Instance()->getUpdate_softsize(), 0);
    // The waiting screen may still be closing when the outcome is answered, so its absence is
    // waited for.
    QTRY_VERIFY(!shownScreen("PleaseWaitWidget"));
    // A failed installation must leave the program running; successfulUpdateReboots shows the exit
    // code of one that succeeds.
    QVERIFY(bench.exitCodes.isEmpty());
}

// Here a package lies on disk while the settings note no version for it. The start has to remove
// the file without asking the operator anything.
void TestHomeScreen::stalePackagesClearedAtStart()
{
    HomeBench bench(2, 0);
    QVERIFY(TestRoot::writeFile(bench.immune.root.app("VEXTAL_CV4_EN_4.1.38.10_D1.7z"), "x"));
    ModalDriver none(300);
    none.expect(QStringLiteral("myMessageBox"), [](QWidget*) {});
    bench.build();
    QVERIFY(!none.waitDone(300));
    QVERIFY(!QFile::exists(bench.immune.root.app("VEXTAL_CV4_EN_4.1.38.10_D1.7z")));
}

void TestHomeScreen::newVersionPromptsOnce()
{
    HomeBench bench(1, 0);
    bench.build();
    QString prompt;
    ModalDriver driver;
    driver
        .expect(QStringLiteral("myMessageBox"),
                [&](QWidget* box) {
                    prompt = ModalDriver::texts(box).join('|');
                    ModalDriver::pressButton(box, QStringLiteral("是"));
                })
        .expect(QStringLiteral("PleaseWaitWidget"), [](QWidget*) {})
        .press(QStringLiteral("myMessageBox"), QStringLiteral("是"));
    // Emits the updater's signal directly, so the home screen hears of a new version without any
    // download.
    emit autoUpdateInstance::Instance()->Signals_findNewVersion(UPDATE_H606);
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QVERIFY2(prompt.contains(QStringLiteral("硬件1发现新版本,请更新")), qPrintable(prompt));
    ModalDriver none(300);
    none.expect(QStringLiteral("myMessageBox"), [](QWidget*) {});
    // The second signal names another component on purpose: one prompt rules out further ones of
    // any kind, not just a repeat of the same.
    emit autoUpdateInstance::Instance()->Signals_findNewVersion(UPDATE_FPGA);
    QVERIFY(!none.waitDone(300));
}

// The settings screen the home screen opens lays it out again after a
// language change, and its device-information page keeps the home screen's
// update prompt away from then on.
void TestHomeScreen::settingsScreenReachesTheHome()
{
    HomeBench bench(1, 0);
    MainWindow& home = bench.build();
    QVERIFY(!home.pushButton_SwitchUser->isVisibleTo(&home));
    ModalDriver::tap(home.pushButton_Set, home.pushButton_Set->rect().center());
    auto* settings = qobject_cast<SystemSettingDialog*>(shownScreen("SystemSettingDialog"));
    QVERIFY(settings);
    Struct_Setting login;
    login.settingType = Struct_Setting::LoginRequired;
    login.settingValue = 1;
    // The switch goes into the database while the home screen stays as it is. It can take effect
    // only through the new layout that the language signal brings about.
    QVERIFY(SqliteInterface::Instance()->InsertIsOpenInfo(login));
    // Emitting the signal spares the test the operation of the language controls; what counts is
    // that the home screen is connected to it.
    emit settings->changeLanguage();
    QVERIFY(home.pushButton_SwitchUser->isVisibleTo(&home));

    ModalDriver driver;
    driver.press(QStringLiteral("DeviceInfoDialog"), QStringLiteral("返 回"));
    QVERIFY(ModalDriver::pressButton(settings, QStringLiteral("生化设备信息")));
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    ModalDriver none(300);
    // Should a box come after all, the handler closes it, so that the failing test ends instead of
    // hanging in a modal dialog.
    none.expect(QStringLiteral("myMessageBox"),
                [](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
    emit autoUpdateInstance::Instance()->Signals_findNewVersion(UPDATE_H606);
    QVERIFY(!none.waitDone(300));
}

// The same signal is sent twice, first without the module, when it must be ignored, and then with
// the module connected, when it must lead to the prompt.
void TestHomeScreen::immuneFirmwareNeedsTheModule()
{
    HomeBench bench(1, 0);
    bench.build();
    ModalDriver none(300);
    none.expect(QStringLiteral("myMessageBox"), [](QWidget*) {});
    emit autoUpdateInstance::Instance()->Signals_findNewVersion(UPDATE_STM32);
    QVERIFY(!none.waitDone(300));

    // With the module connected the prompt names it.
    HomeBench connected(1, 0);
    QVERIFY(connected.connectImmune());
    connected.build();
    QString prompt;
    ModalDriver driver;
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
        prompt = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    // Adds to the driver's queue behind the prompt above, so the order stays prompt, waiting
    // screen, outcome.
    driver.expect(QStringLiteral("PleaseWaitWidget"), [](QWidget*) {})
        .press(QStringLiteral("myMessageBox"), QStringLiteral("是"));
    emit autoUpdateInstance::Instance()->Signals_findNewVersion(UPDATE_STM32);
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QVERIFY2(prompt.contains(QStringLiteral("免疫硬件发现新版本,请更新")), qPrintable(prompt));
}

void TestHomeScreen::successfulUpdateReboots()
{
    HomeBench bench(1, 0);
    // The note of a pending version is planted so that the test can see it cleared after the
    // success.
    DeviceSettingIni::Instance()->setUpdate_FPGA(QStringLiteral("0303"));
    DeviceSettingIni::Instance()->setUpdate_FPGAsize(77);
    StartMode::setFastBoot(true); // no offer at start
    MainWindow& home = bench.build();
    QString outcome;
    ModalDriver driver;
    driver.expect(QStringLiteral("myMessageBox"), [&](QWidget* box) {
        outcome = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, QStringLiteral("是"));
    });
    // The slot is called by name through the meta-object, so its name and the type given to Q_ARG
    // must match its declaration; a mismatch shows at run time and not when compiling.
    QMetaObject::invokeMethod(&home, "Slots_updateSuccessed", Q_ARG(updateType, UPDATE_FPGA));
    QVERIFY2(driver.waitDone(), qPrintable(driverFailures(driver)));
    QVERIFY2(outcome.contains(QStringLiteral("更新成功!")), qPrintable(outcome));
    // The list must hold the single code 651, so leaving twice would fail as well.
    QCOMPARE(bench.exitCodes, QList<int>({651}));
    QCOMPARE(DeviceSettingIni::Instance()->getUpdate_FPGA(), QString());
    QCOMPARE(DeviceSettingIni::Instance()->getUpdate_FPGAsize(), 0);
}

// Type 0 is Wi-Fi, 1 is 3G and 3 is off line. In Chinese the cellular place shows the 3gdis
// picture even when 3G is not in use; in English it stays empty until 3G is the network.
void TestHomeScreen::networkAndLisIcons_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("netType");
    QTest::addColumn<bool>("lis");
    QTest::addColumn<QString>("wifi");
    QTest::addColumn<QString>("cellular"); // empty: nothing drawn there
    QTest::newRow("Wi-Fi, Chinese") << 1 << 0 << true << "wifi"
                                    << "3gdis";
    QTest::newRow("Wi-Fi, English") << 2 << 0 << false << "wifi"
                                    << "";
    QTest::newRow("3G") << 2 << 1 << false << "wifidis"
                        << "3g";
    QTest::newRow("off line, Chinese") << 1 << 3 << false << "wifidis"
                                       << "3gdis";
}

void TestHomeScreen::networkAndLisIcons()
{
    QFETCH(int, language);
    QFETCH(int, netType);
    QFETCH(bool, lis);
    QFETCH(QString, wifi);
    QFETCH(QString, cellular);
    HomeBench bench(language, 0);
    HomeServices::instance().lisConnected = [lis] { return lis; };
    NetworkState::setNetType(netType);
    MainWindow& home = bench.build();
    const QString folder = QStringLiteral(":/images_43/%1.png");
    // The three icons stand in one row at a height of 80, each 32 pixels from the next: LIS at 28,
    // Wi-Fi at 60 and cellular at 92.
    QVERIFY(showsPicture(home, folder.arg(wifi), {60, 80}));
    QVERIFY(showsPicture(home, folder.arg(lis ? "LIS-connected" : "LIS-unconnected"), {28, 80}));
    if (!cellular.isEmpty())
        QVERIFY(showsPicture(home, folder.arg(cellular), {92, 80}));
    else
        QVERIFY(!showsPicture(home, folder.arg("3gdis"), {92, 80}));
}

void TestHomeScreen::serviceSignalsRepaint()
{
    HomeBench bench(1, 0);
    FakeService lis;
    FakeService mqtt;
    // The fakes are set before the build, so that the home screen finds them when it connects to
    // its services.
    HomeServices::instance().lisLink = &lis;
    HomeServices::instance().mqtt = &mqtt;
    MainWindow& home = bench.build();
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    PaintCounter counter;
    // The counter is installed after the window has been exposed, so the paintings of its first
    // appearance are not counted.
    home.installEventFilter(&counter);
    emit lis.connectsuccuss();
    emit mqtt.Signals_MQTT_wifiDisconnected();
    // No event loop runs between the signals and this check, so each signal must paint at once.
    // Merely scheduled updates would still be pending here and would later merge into one.
    QCOMPARE(counter.paints, 2);
    home.removeEventFilter(&counter);
}

// A saved network comes first, even with a modem present. Without one, the modem is dialled in
// Chinese but not in English, and with neither there is nothing to do.
void TestHomeScreen::agingStartsTheNetwork_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("savedNetworks");
    QTest::addColumn<bool>("modem");
    QTest::addColumn<int>("wifiJoins");
    QTest::addColumn<int>("dials");
    QTest::newRow("saved network") << 1 << 1 << true << 1 << 0;
    QTest::newRow("Chinese, modem, no network") << 1 << 0 << true << 0 << 1;
    QTest::newRow("English, modem, no network") << 2 << 0 << true << 0 << 0;
    QTest::newRow("nothing to join") << 1 << 0 << false << 0 << 0;
}

void TestHomeScreen::agingStartsTheNetwork()
{
    QFETCH(int, language);
    QFETCH(int, savedNetworks);
    QFETCH(bool, modem);
    QFETCH(int, wifiJoins);
    QFETCH(int, dials);
    HomeBench bench(language, 1);
    FakeService wifi;
    FakeService cellular;
    HomeServices::instance().wifi = &wifi;
    HomeServices::instance().cellular = &cellular;
    HomeServices::instance().modemRecognised = [modem] { return modem; };
    QVERIFY(saveWifiCount(savedNetworks));
    MainWindow& home = bench.build();
    ModalDriver::tap(home.pushButton_Aging, home.pushButton_Aging->rect().center());
    // The network is started in all rows, even where neither a join nor a dial follows.
    QCOMPARE(bench.networkStarts, 1);
    QVERIFY(gs_dlg_aging && gs_dlg_aging->isVisible());
    // The tap queues the join or the dial 100 ms on.
    QVERIFY(TestWait::pastTimers(&home, 100));
    QCOMPARE(wifi.wifiJoins, wifiJoins);
    QCOMPARE(cellular.dials, dials);
}

void TestHomeScreen::netButtonOpensTouchTestOrFactory()
{
    HomeBench bench(1, 1);
    MainWindow& home = bench.build();
    ModalDriver::tap(home.pushButton_Net, home.pushButton_Net->rect().center());
    QVERIFY(shownScreen("TouchScreenTestDialog"));
    // The debug setting is read when the button is pressed: the screen is not built again, yet the
    // next tap leads elsewhere.
    DeviceSettingIni::Instance()->setdebug(1);
    ModalDriver::tap(home.pushButton_Net, home.pushButton_Net->rect().center());
    QVERIFY(shownScreen("netsetDialog"));
    QVERIFY(!shownScreen("TouchScreenTestDialog"));
}

void TestHomeScreen::unpluggedModuleLeavesThePage()
{
    HomeBench bench(1, 0);
    QVERIFY(bench.connectImmune());
    bench.build();
    QCOMPARE(bench.testButtons(), QStringList({"生化检测", "免疫检测", "新品介绍"}));
    // The signal is emitted by hand in place of unplugging the module. The page is compared
    // straight afterwards, so the entry has to be gone by the time the signal returns.
    emit USBcomCtl::Instance()->getimm();
    QCOMPARE(bench.testButtons(), QStringList({"生化检测", "新品介绍"}));
}

void TestHomeScreen::codeReaders()
{
    HomeBench bench(1, 0);
    MainWindow& home = bench.build();
    // Despite its name the method also answers for a Bluetooth reader. With neither one present it
    // must say no.
    QVERIFY(!home.ChkCameraExist());
    // The service is exchanged after the build, which shows that the connection is asked for at
    // each call and not remembered from the start.
    HomeServices::instance().bluetoothConnected = [] { return true; };
    QVERIFY(home.ChkCameraExist());
}

// The macro supplies the main function and runs the slots of this class. The moc output is
// included below because classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
