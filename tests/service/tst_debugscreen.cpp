// The engineering debug screen against the simulated instrument: the
// frames its controls send, the confirmed temperature correction, the
// status fields, the positioning values, the adapters' addresses and the
// rewrite of the wired port's settings, and the stored machine type and
// FPGA variant. Every tab lands in the gallery.
#include "../run/runbench.h"
#include "modaldriver.h"
#include "uitest.h"
#include "waituntil.h"

#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "service/engineeringdebug.h"
#include "service/ui/debugdialog.h"
#include "sim/simnetwork.h"
#include "widgets/fonts.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Byte 1 of a frame is its command; the cast keeps commands from 0x80 up comparable where char is
// signed. The list holds copies, so it stays valid after clearReceived().
QList<QByteArray> framesOf(const SimMainBoard& board, quint8 command)
{
    QList<QByteArray> frames;
    for (const QByteArray& frame : board.receivedFrames())
        if (quint8(frame.at(1)) == command)
            frames << frame;
    return frames;
}

// The board has heard every frame written to it before: a version request
// written now reaches it behind them. The later event for a check that a
// frame was not sent.
bool heardEarlierFrames(const SimMainBoard& board)
{
    constexpr quint8 kVersionRequest = 0xA0;
    // Counted before the request is written, because the board may have had version requests
    // already. Only a rise in the count shows that this one has arrived. If it does not in time,
    // the result is false.
    const int before = framesOf(board, kVersionRequest).size();
    TempCtl::Instance()->Get606VersionCMD();
    return TestWait::until([&] { return framesOf(board, kVersionRequest).size() > before; });
}

// click() runs the connected slots before it returns when they are connected directly. QVERIFY2
// leaves only this helper: a wrong name marks the test as failed, but the caller goes on with its
// next line.
void click(QWidget* screen, const char* name)
{
    auto* button = screen->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// The name must be that of a QLabel on the screen, as the result of the search is used at once.
// The same holds for style and, with its own button type, for picture.
QString text(QWidget* screen, const char* name)
{
    return screen->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// The status fields show their state by background colour alone, so tests compare the whole style
// sheet text, spaces included.
QString style(QWidget* screen, const char* name)
{
    return screen->findChild<QLabel*>(QString::fromLatin1(name))->styleSheet();
}

QString picture(QWidget* screen, const char* name)
{
    return screen->findChild<VXLPushButton*>(QString::fromLatin1(name))->getPicName();
}

// The pictures of a chosen and an unchosen option button, the only sign on the screen of which
// option is stored.
const QString kMarked = ":/images_43/pushbuttonoption_ok";
const QString kUnmarked = ":/images_43/pushbuttonoption";

} // namespace

class TestDebugScreen : public QObject
{
    Q_OBJECT

private slots:
    // The simulated network works in the bench's root folder, so the bench has to be there first.
    // Language 1 is Chinese, which the texts compared in these tests rely on.
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        QVERIFY(m_bench->started);
        UiTest::setLanguage(1);
        m_network = std::make_unique<SimNetwork>(m_bench->root.path());
        m_network->reset();
        m_network->install();
    }
    // Reverse order of init: open dialogs are closed while the instrument behind them still
    // exists, and the network is uninstalled before its object and the bench go.
    void cleanup()
    {
        ModalDriver::closeAll();
        SimNetwork::uninstall();
        m_network.reset();
        m_bench.reset();
    }

    // 36.9 becomes 36 whole degrees and goes out in hundredths: 3600 is 0x0E10. Rounding to 37
    // would send 3700, 0x0E74.
    void theHeaterSetPointIsTruncated()
    {
        DebugDialog screen;
        screen.findChild<QDoubleSpinBox*>("doubleSpinBox")->setValue(36.9);
        click(&screen, "pushButton_38");
        WAIT_COMPARE(framesOf(board(), 0x31).size(), 1);
        QCOMPARE(framesOf(board(), 0x31).first().mid(2, 2), QByteArray::fromHex("0e10"));
        // Read while the screen is still open; the exit button sets it to 2, as
        // machineTypeAndBoardVariantOnExit checks.
        QCOMPARE(Diagnostics::outputMsgType(), 0);
    }

    // The correction goes out as hundredths in 16 bits, two's complement: -1.50 is -150, or 65536
    // - 150 = 0xFF6A. 0.29 * 100 is slightly below 29 in floating point, so truncation gives 28,
    // 0x1C, and not 0x1D.
    void theConfirmedTemperatureCorrection_data()
    {
        QTest::addColumn<double>("correction");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent"); // empty: nothing sent
        QTest::newRow("-1.50") << -1.50 << "735" << QByteArray::fromHex("ff6a");
        QTest::newRow("0.29 truncated") << 0.29 << "735" << QByteArray::fromHex("001c");
        QTest::newRow("wrong number") << -1.50 << "736" << QByteArray();
    }
    void theConfirmedTemperatureCorrection()
    {
        QFETCH(double, correction);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        DebugDialog screen;
        screen.show();
        screen.findChild<QDoubleSpinBox*>("doubleSpinBox_tempadjust")->setValue(correction);
        ModalDriver driver;
        driver.expect("myMessageBoxtwo", [typed](QWidget* box) {
            static_cast<myMessageBoxtwo*>(box)->lineEdit->setText(typed);
            ModalDriver::pressButton(box, "是");
        });
        // The click is queued and runs once waitDone turns the event loop, after the driver has
        // been told what to do with the box. A direct click could hold the test inside the box.
        QTimer::singleShot(0, &screen, [&screen] { click(&screen, "pushButton_Tempadjust_hand"); });
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        // An empty list of frames proves nothing by itself, since a frame could still be on its
        // way. It is looked at after the board has heard a later request.
        if (sent.isEmpty()) {
            QVERIFY(heardEarlierFrames(board()));
            QVERIFY(framesOf(board(), 0x3D).isEmpty());
            return;
        }
        WAIT_COMPARE(framesOf(board(), 0x3D).size(), 1);
        QCOMPARE(framesOf(board(), 0x3D).first().mid(2, 2), sent);
        // The success text is waited for, as it need not be there yet when the frame has reached
        // the board.
        WAIT_COMPARE(screen.findChild<QLineEdit*>("lineEdit")->text(), QString("校正成功"));
    }

    // The start sends its speed frame three times, with both speed bytes 0 as none has been
    // chosen.
    void aStartBeforeAnySpeedSendsZero()
    {
        DebugDialog screen;
        QCOMPARE(screen.speed(), 0);
        click(&screen, "pushButton_Run_2");
        WAIT_COMPARE(framesOf(board(), 0x14).size(), 3);
        QCOMPARE(framesOf(board(), 0x14).first().mid(2, 2), QByteArray(2, '\0'));
        // The motor tab's start refuses with the drawer out.
        board().clearReceived();
        McuCtl::Instance()->Chamber_Out();
        // State 1 is "out". The wait is needed because the start is judged by the state the board
        // has reported, not by the command just given.
        WAIT_COMPARE(int(McuCtl::Instance()->GetChamberState()), 1);
        board().clearReceived();
        click(&screen, "pushButton_5000");
        // The chosen speed goes out at once (three frames); only then is
        // the start looked at.
        WAIT_COMPARE(framesOf(board(), 0x14).size(), 3);
        // Drops the three frames of the speed choice, so that a 0x14 frame found below could only
        // come from the start button.
        board().clearReceived();
        click(&screen, "pushButton_Run");
        QVERIFY(heardEarlierFrames(board()));
        QVERIFY(framesOf(board(), 0x14).isEmpty());
    }

    // Green stands for a drawer that is in and red for one in fault. The first wait covers the
    // time until the board's first report; the fault then has to be set before the move that is to
    // meet it.
    void statusFieldsFollowTheReports()
    {
        DebugDialog screen;
        WAIT_COMPARE(style(&screen, "label_chamberState"),
                     QString("background-color: rgb(0, 255, 0);"));
        board().setDrawerFault(true);
        McuCtl::Instance()->Chamber_Out();
        WAIT_COMPARE(style(&screen, "label_chamberState"),
                     QString("background-color: rgb(255, 0, 0);"));
        QCOMPARE(style(&screen, "label_haspanelState"),
                 QString("background-color: rgb(255, 0, 0);"));
        board().setDrawerFault(false);
        McuCtl::Instance()->Chamber_In();
        WAIT_COMPARE(style(&screen, "label_chamberState"),
                     QString("background-color: rgb(0, 255, 0);"));
        // No start is sent here, yet the motor field must turn green: it follows the speed the
        // board reports.
        board().setStuckSpeed(1200);
        WAIT_COMPARE(style(&screen, "label_motorState"),
                     QString("background-color: rgb(0, 255, 0);"));
    }

    void thePositioningValues()
    {
        fpga().setVersion(2, 26); // unscaled on this board variant
        // The raw values are 50 times what the screen shows: 6000 gives 120 and 2000 gives 40. The
        // third field is their ratio, 120 / 40 = 3.
        fpga().setCorrections(120 * 50, 40 * 50);
        DebugDialog screen;
        click(&screen, "pushButton_11");
        QCOMPARE(text(&screen, "label_zero"), QString("120"));
        QCOMPARE(text(&screen, "label_nonzero"), QString("40"));
        QCOMPARE(text(&screen, "label_correction"), QString("3"));
        // The ratio now has a zero divisor. The test asks only that the field shows some text, and
        // does not fix which.
        fpga().setCorrections(120 * 50, 0);
        click(&screen, "pushButton_11");
        QCOMPARE(text(&screen, "label_nonzero"), QString("0"));
        QVERIFY(!text(&screen, "label_correction").isEmpty());
    }

    // The screen compares the two adapters when it opens, and the button copies the wireless
    // address to the wired port. With equal addresses there is nothing to copy, and with no
    // wireless address the label stays empty and setting fails.
    void theAdaptersAddresses_data()
    {
        QTest::addColumn<QString>("wlan0");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterSet");
        QTest::newRow("the same") << "02:00:00:00:00:02"
                                  << "MAC地址一致"
                                  << "MAC地址一致";
        QTest::newRow("different") << "0a:1b:2c:3d:4e:5f"
                                   << "MAC地址不一致"
                                   << "设置成功";
        QTest::newRow("no wireless address") << ""
                                             << ""
                                             << "设置失败";
    }
    void theAdaptersAddresses()
    {
        QFETCH(QString, wlan0);
        QFETCH(QString, shown);
        QFETCH(QString, afterSet);
        // Set before the screen is built, because its label is read right after construction,
        // before any click.
        m_network->setMac("eth0", "02:00:00:00:00:02");
        m_network->setMac("wlan0", wlan0);
        const QString setting = SystemPaths::map("/etc/eth0-setting");
        const QByteArray before = "IP=192.168.1.5\nMAC=02:00:00:00:00:02\nGATEWAY=192.168.1.1\n";
        QVERIFY(TestRoot::writeFile(setting, before));
        DebugDialog screen;
        QCOMPARE(text(&screen, "label_2"), shown);
        click(&screen, "pushButton_14");
        QCOMPARE(text(&screen, "label_2"), afterSet);
        const QByteArray commands = TestRoot::readFile(m_bench->root.path() + "/commands.log");
        // In the two rows without a change, the settings file must be the same byte for byte and
        // no command for the wired port may have been run.
        if (afterSet != "设置成功") {
            QCOMPARE(TestRoot::readFile(setting), before);
            QVERIFY(!commands.contains("ifconfig eth0"));
            return;
        }
        // Only the MAC line changes, and the address is written in upper case though the adapter
        // gave it in lower case. The other lines keep their content and order.
        QCOMPARE(TestRoot::readFile(setting),
                 QByteArray("IP=192.168.1.5\nMAC=0A:1B:2C:3D:4E:5F\nGATEWAY=192.168.1.1\n"));
        QVERIFY(commands.contains("ifconfig eth0 hw ether 0A:1B:2C:3D:4E:5F"));
        // The address for bringing the port up again is the one in the IP line of the settings
        // file.
        QVERIFY(commands.contains("ifconfig eth0 192.168.1.5 up"));
    }

    // Types 0, 1 and 2 mark Vextal, OEM and KEL. FPGA value 2 marks Lattice, while both 0 and 1
    // mark Intel. Leaving the screen must not tidy up what was not chosen: type 5 stays 5, and a
    // stored 1 stays 1 although choosing nothing shows it as Intel.
    void machineTypeAndBoardVariantOnExit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fpga");
        QTest::addColumn<QStringList>("marks"); // Vextal, OEM, KEL, Lattice, Intel
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("storedFpga");
        QTest::newRow("KEL, Intel; Lattice chosen")
            << 2 << 0 << QStringList{kUnmarked, kUnmarked, kMarked, kUnmarked, kMarked}
            << "pushButton_new" << 2 << 2;
        QTest::newRow("type 5 marks none")
            << 5 << 2 << QStringList{"", "", "", kMarked, kUnmarked} << "" << 5 << 2;
        QTest::newRow("OEM chosen")
            << 0 << 1 << QStringList{kMarked, kUnmarked, kUnmarked, kUnmarked, kMarked}
            << "pushButton_OEM" << 1 << 1;
    }
    void machineTypeAndBoardVariantOnExit()
    {
        QFETCH(int, type);
        QFETCH(int, fpga);
        QFETCH(QStringList, marks);
        QFETCH(QString, press);
        QFETCH(int, storedType);
        QFETCH(int, storedFpga);
        // Stored before the screen is built, as the pictures are compared without any action in
        // between.
        DeviceSettingIni::Instance()->setMachinetype(type);
        DeviceSettingIni::Instance()->setFPGA(fpga);
        DebugDialog screen;
        const char* names[] = {"pushButton_VEXTAL", "pushButton_OEM", "pushButton_KEL",
                               "pushButton_new", "pushButton_old"};
        for (int i = 0; i < 5; ++i) {
            const QString pic = picture(&screen, names[i]);
            // A button the stored value does not name keeps the picture it was built with.
            QCOMPARE(marks.at(i).isEmpty() ? kUnmarked : marks.at(i), pic);
        }
        // An empty name stands for leaving without a choice; both stored values must then come
        // back unchanged.
        if (!press.isEmpty())
            screen.findChild<VXLPushButton*>(press)->click();
        click(&screen, "pushButton_12");
        QCOMPARE(DeviceSettingIni::Instance()->getMachinetype(), storedType);
        QCOMPARE(DeviceSettingIni::Instance()->getFPGA(), storedFpga);
        QCOMPARE(Diagnostics::outputMsgType(), 2);
    }

    // The argument counts hundredths of a second: 123 is one whole second and 23 hundredths, with
    // both parts padded to two digits.
    void theStopwatchText()
    {
        QCOMPARE(EngineeringDebug::stopwatchText(1), QString("00.01"));
        QCOMPARE(EngineeringDebug::stopwatchText(123), QString("01.23"));
        QCOMPARE(EngineeringDebug::stopwatchText(200), QString("02.00"));
        DebugDialog screen;
        click(&screen, "pushButton_Stop_2");
        WAIT_COMPARE(text(&screen, "label_3"), QString("02.00"));
    }

    // Their font comes when their page first shows, not at the opening.
    void imageButtonsHaveTheirFontOnceTheirPageShows()
    {
        DebugDialog screen;
        screen.show();
        auto* tabs = screen.findChild<QTabWidget*>("tabWidget");
        for (const char* name : {"pushButton_VEXTAL", "pushButton_OEM", "pushButton_KEL",
                                 "pushButton_new", "pushButton_old"}) {
            auto* button = screen.findChild<VXLPushButton*>(name);
            QVERIFY2(button, name);
            // The button's parent is its tab page, so this brings the page to the front. The fonts
            // are checked after that, and the screen has to be shown beforehand or the page would
            // not become visible.
            tabs->setCurrentWidget(button->parentWidget());
            QCOMPARE(button->font().families(), Fonts::languageFont(14).families());
            QCOMPARE(button->font().pointSize(), DebugDialog::FONT_SIZE_MIDDLE);
            QVERIFY(!button->font().bold());
        }
    }

    void everyTabInTheGallery_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }
    // The language is set before the screen is built, so its texts come up in that language.
    void everyTabInTheGallery()
    {
        QFETCH(int, language);
        UiTest::setLanguage(language);
        DebugDialog screen;
        screen.show();
        // The drawer as the board reports it, not as it is before the first
        // report: the pictures do not depend on how fast the screen opened.
        WAIT_COMPARE(style(&screen, "label_chamberState"),
                     QString("background-color: rgb(0, 255, 0);"));
        auto* tabs = screen.findChild<QTabWidget*>("tabWidget");
        const QString suffix = language == 1 ? QString() : QString("-en");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // Pictures are named by tab position: debugdialog-0 in Chinese, debugdialog-0-en in
            // English. Inserting a tab moves the names of those after it.
            UiTest::saveToGallery(&screen, "service",
                                  QString("debugdialog-%1%2").arg(i).arg(suffix));
        }
        // Puts Chinese back for whatever runs next in this process; init does the same for the
        // tests here.
        UiTest::setLanguage(1);
    }

private:
    SimMainBoard& board() const { return m_bench->board(); }
    SimFpga& fpga() const { return m_bench->fpga(); }

    // Declared before the network, so that the network, which uses the bench's folder, is
    // destroyed first even without cleanup.
    std::unique_ptr<RunBench> m_bench;
    std::unique_ptr<SimNetwork> m_network;
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestDebugScreen)
#include "tst_debugscreen.moc"
