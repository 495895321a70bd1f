// The screens of the start-up as the operator meets them: the splash
// screen's stages, the self-check fault box and its two answers, the
// power-off screen, the cold-room prompt, the first-run language chooser
// and the login; each lands in the gallery.
#include "../instrument/mainboardfixture.h"
#include "../store/sqlitecli.h"
#include "modaldriver.h"
#include "uitest.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "instrument/mcuctl.h"
#include "platform/systempaths.h"
#include "selfcheck/miqc.h"
#include "shell/startupfault.h"
#include "shell/ui/poweroffscreen.h"
#include "shell/ui/progressbarsplashscreen.h"
#include "shell/ui/startupfaultbox.h"
#include "store/sqliteinterface.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Screen row on which the top row of the bar picture is drawn; filledUpTo adds it to turn a row of
// the picture into a row of the screen.
constexpr int kBarTop = 228;

// The first column of the drawn bar that shows its empty look, judged on the
// bar's middle row against the two halves of the progress picture; the
// status band above the bar looks the same in both halves.
int filledUpTo(QWidget* splash)
{
    const QImage shown = splash->grab().toImage();
    const QImage bar(QStringLiteral(":/images_43/progressbar.png"));
    // The picture holds the empty look in its upper half and the filled look in its lower half, so
    // the same spot lies half a height further down.
    const int half = bar.height() / 2;
    const int row = half - 5;
    int lastDrawn = 0;
    for (int x = 0; x < bar.width(); ++x) {
        // Where both halves have the same pixel the column tells nothing about the filling and is
        // passed over.
        const QRgb empty = bar.pixel(x, row);
        if (empty == bar.pixel(x, half + row))
            continue;
        lastDrawn = x + 1;
        if (shown.pixel(x, kBarTop + row) == empty)
            return x;
    }
    // No column looked empty, so the bar is full: the result is one past the last column that can
    // be judged, 464 for a bar ending at 463.
    return lastDrawn;
}

// Finds the visible power-off screen by its object name, as MessageBox() hands back only a number.
// Returns null when there is none, which cleanup can pass to delete.
QWidget* powerOffScreen()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("PowerOffScreen") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

// Every test, and every data row, starts on a new MainBoardBench in English with the self-check
// marked as passed. The boxes block their caller until answered, so a ModalDriver gets its answer
// before the box is opened, and waitDone afterwards confirms that the answer was given.
class TestStartupScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void splashStages_data();
    void splashStages();
    void warmingStage();
    void splashBrandPicture_data();
    void splashBrandPicture();
    void declinedFaultBoxGoesOnRestricted();
    void confirmedFaultBoxPowersOff();
    void faultBoxGallery_data();
    void faultBoxGallery();
    void coldRoomPrompt();

private:
    std::unique_ptr<MainBoardBench> m_bench;
};

void TestStartupScreens::init()
{
    m_bench = std::make_unique<MainBoardBench>();
    UiTest::setLanguage(2);
    MiQC::resetStateForTest();
    InsertMap();
    // Starts as passed, so that the declined fault box can be seen to turn it off.
    StartupFault::setSelfChkPass(true);
}

void TestStartupScreens::cleanup()
{
    // The power-off screen outlives the call that showed it; without this the next test could find
    // the old one.
    delete powerOffScreen();
    McuCtl::resetInstanceForTest();
    m_bench.reset();
}

// Stage n fills n ninths of the bar; the brand picture's status line says
// the self-check runs.
void TestStartupScreens::splashStages_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("filled");
    // The drawn bar spans columns 16 to 463.
    QTest::newRow("0") << 0 << 16;
    QTest::newRow("1") << 1 << 53;
    QTest::newRow("4") << 4 << 213;
    QTest::newRow("8") << 8 << 426;
    QTest::newRow("9") << 9 << 464;
}

void TestStartupScreens::splashStages()
{
    QFETCH(int, stage);
    QFETCH(int, filled);
    ProgressBarSplashScreen splash;
    QCOMPARE(splash.size(), QSize(480, 272));
    splash.setCurProcess(static_cast<SplashScreen_Process>(stage));
    QCOMPARE(filledUpTo(&splash), filled);
    if (stage != 0 && stage != 9)
        UiTest::saveToGallery(&splash, "shell",
                              QString("ProgressBarSplashScreen_stage%1").arg(stage));
}

void TestStartupScreens::warmingStage()
{
    ProgressBarSplashScreen splash;
    splash.setWarmingPercent(0.5);
    splash.setCurProcess(SplashStage3);
    // 240 is half of the 480 columns, matching the share of 0.5, whereas three ninths would end at
    // 160.
    QCOMPARE(filledUpTo(&splash), 240);
    UiTest::saveToGallery(&splash, "shell", "ProgressBarSplashScreen_warming");
    // The next stage shows its plain four ninths again, even though the bar moves back from 240 to
    // 213.
    splash.setCurProcess(SplashStage4);
    QCOMPARE(filledUpTo(&splash), 213);
}

void TestStartupScreens::splashBrandPicture_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("branding");
    QTest::addColumn<QString>("picture");
    // With branding 0 the language picks the picture; with 1 or 2 the same picture serves both
    // languages.
    QTest::newRow("Chinese") << 1 << 0 << "initbackground";
    QTest::newRow("English") << 2 << 0 << "initbackground_other";
    QTest::newRow("other branding, Chinese") << 1 << 1 << "initbackground_oem";
    QTest::newRow("other branding, English") << 2 << 2 << "initbackground_oem";
}

void TestStartupScreens::splashBrandPicture()
{
    QFETCH(int, language);
    QFETCH(int, branding);
    QFETCH(QString, picture);
    UiTest::setLanguage(language);
    // Language and branding are both set before the splash screen is built.
    DeviceSettingIni::Instance()->setMachinetype(branding);
    ProgressBarSplashScreen splash;
    splash.setCurProcess(SplashStage2);
    const QImage shown = splash.grab().toImage();
    const QImage brand(":/images_43/" + picture + ".png");
    // Above the bar the screen is the brand picture.
    for (const QPoint& p : {QPoint(5, 5), QPoint(240, 100), QPoint(470, 200)})
        QCOMPARE(shown.pixel(p), brand.pixel(p));
    // Spaces and commas are taken out of the row's name to make a file name: "other branding,
    // Chinese" becomes "other_branding_Chinese".
    UiTest::saveToGallery(&splash, "shell",
                          QString("ProgressBarSplashScreen_%1")
                              .arg(QTest::currentDataTag())
                              .replace(' ', '_')
                              .remove(','));
}

void TestStartupScreens::declinedFaultBoxGoesOnRestricted()
{
    // MessageBox() takes no arguments; the fault reaches it through these two globals.
    selfchk_code = SELFCHK_0301;
    selfchk_summary = QStringLiteral("0301 FPGA error 0301");
    QStringList shown;
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [&shown](QWidget* box) {
        // The texts are copied before the button is pressed, since the answer closes the box.
        shown = ModalDriver::texts(box);
        ModalDriver::pressButton(box, QStringLiteral("No"));
    });
    QCOMPARE(MessageBox(), -1);
    QVERIFY(driver.waitDone());
    QVERIFY(shown.join(' ').contains(QStringLiteral("0301")));
    // Declining returns -1, puts the start mode at 3 and withdraws the self-check pass.
    QCOMPARE(StartMode::type(), 3);
    QVERIFY(!StartupFault::selfChkPass());
    // The code is stored as a decimal number: hexadecimal 0301 is 3 * 256 + 1 = 769. The bar
    // separates the two columns.
    QCOMPARE(SqliteCli::run(SystemPaths::map("./database.db3"),
                            "select errcode, summary from MachineErr;"),
             QString("769|0301 FPGA error 0301"));
}

// "是": the power-off screen, the drawer drawn in, and the wait for the
// power, which a host cuts after the scaled 3 s.
void TestStartupScreens::confirmedFaultBoxPowersOff()
{
    // The "Yes" answer switches off through this handler, so it has to be set before the box
    // opens.
    MiQC::setShutdownHandler(powerOffDevice);
    selfchk_code = SELFCHK_0202;
    selfchk_summary = QStringLiteral("0202 ChamberOut 0202");
    ModalDriver driver;
    driver.press("myMessageBoxtwo", QStringLiteral("Yes"));
    // Has to exist before MessageBox() runs to catch the lines logged during the shutdown.
    LogCapture log;
    QCOMPARE(MessageBox(), 4);
    QVERIFY(driver.waitDone());
    QWidget* screen = powerOffScreen();
    QVERIFY(screen);
    QCOMPARE(screen->geometry(), QRect(0, 0, 480, 272));
    QVERIFY(
        ModalDriver::texts(screen).contains(QCoreApplication::translate("PowerOff", "请关闭电源")));
    UiTest::saveToGallery(screen, "shell", "PowerOffScreen");
    // The board receives the frame on its own time, so the check is repeated until it arrives or
    // the wait runs out.
    QTRY_VERIFY(m_bench->board.countReceived(expectedFrame({0x40, 0, 0})) >= 1);
    QVERIFY(log.captured().indexOf("Analyzer close") < log.captured().indexOf("power cut"));
    QCOMPARE(StartMode::type(), 0);
    // Hexadecimal 0202 is 2 * 256 + 2 = 514, so the fault is recorded on the way to power-off too.
    QCOMPARE(SqliteCli::run(SystemPaths::map("./database.db3"), "select errcode from MachineErr;"),
             QString("514"));
}

void TestStartupScreens::faultBoxGallery_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("branding");
    // The row names go straight into the picture names, hence the underscore instead of a space.
    QTest::newRow("Chinese") << 1 << 0;
    QTest::newRow("Chinese_dealer") << 1 << 2;
    QTest::newRow("English") << 2 << 0;
}

void TestStartupScreens::faultBoxGallery()
{
    QFETCH(int, language);
    QFETCH(int, branding);
    UiTest::setLanguage(language);
    DeviceSettingIni::Instance()->setMachinetype(branding);
    selfchk_code = SELFCHK_0221;
    selfchk_summary = QStringLiteral("0221 Temp Hardware Chk Fail");
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [](QWidget* box) {
        UiTest::saveToGallery(box, "shell",
                              QString("StartupFaultBox_%1").arg(QTest::currentDataTag()));
        // The button is found by its label, which follows the language of the row.
        ModalDriver::pressButton(box, InterfaceLanguage::current() == 1 ? "否" : "No");
    });
    QCOMPARE(MessageBox(), -1);
    QVERIFY(driver.waitDone());
}

void TestStartupScreens::coldRoomPrompt()
{
    QStringList shown;
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [&shown](QWidget* box) {
        shown = ModalDriver::texts(box);
        UiTest::saveToGallery(box, "shell", "ColdRoomPrompt");
        ModalDriver::pressButton(box, QStringLiteral("Yes"));
    });
    showColdRoomPrompt();
    QVERIFY(driver.waitDone());
    // The Chinese text is the key for the translation and must match the program's source text
    // exactly. Looking it up gives the wording for the language set in init.
    QVERIFY(shown.join('\n').contains(QCoreApplication::translate(
        "StartupFault", "检测到当前环境温度低于15℃，建议在15℃以上使用仪器，以保证控制系统的"
                        "正常工作。请点击是以继续操作。")));
}

// Widgets need a QApplication, so this is the full main and not the guiless one.
QTEST_MAIN(TestStartupScreens)
#include "tst_startupscreens.moc"
