// The technician's adjustment panel against the simulated instrument:
// paging, the save that keeps the coagulation values, the position list,
// the LED check, and the coagulation timing adjustment, automatic (with
// an IR reading that follows the IR level and a flash peak that follows
// the flash delay) and manual. Every page lands in the gallery.
#include "../run/runbench.h"
#include "modaldriver.h"
#include "simulatedparameters.h"
#include "uitest.h"
#include "waituntil.h"

#include "config/devicesettingini.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "service/coagulationadjust.h"
#include "service/ui/setdebugdialog.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <cmath>

namespace {

// Joins all texts of a box into one string, so a test can search it without knowing which label
// holds the prompt.
QString boxText(QWidget* box)
{
    return ModalDriver::texts(box).join('|');
}

} // namespace

// Calls that open a modal box are queued with a zero timer, and the driver's waitDone() then runs
// the event loop that starts them. Called directly, they would block the test before it reached
// the wait.
class TestTechnicianPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<RunBench>();
        QVERIFY(m_bench->started);
        UiTest::setLanguage(1);
        McuCfg cfg = simulatedParameters();
        // Known starting values for the adjustment tests: a failed adjustment must leave exactly
        // 100, 900 and 300 behind, and a good one must change them.
        cfg.ir = 100;
        cfg.xdelay_600 = 900;
        cfg.zero_600 = 300;
        CfgSettingIni::Instance()->setMcucfg(cfg);
        m_dark = cfg.wl1id.value(0);
        // Variant 2 with version 3.2, that is 302, lies above the 301 that the adjustment refuses,
        // so tests get past the version check unless they set something older.
        DeviceSettingIni::Instance()->setFPGA(2);
        fpga().setVersion(3, 2);
        m_bench->disc().setInserted(true);
        fpga().setStuckRead(0x44, 1); // the disc sensor sees the disc
        // The adjustment looks at the firmware version, which arrives as an answer from the board.
        // Waiting for it here keeps a test from starting with an empty version.
        TempCtl::Instance()->Get606VersionCMD();
        WAIT_VERIFY(!TempCtl::Instance()->Get606Version().isEmpty());
    }
    void cleanup()
    {
        // Dialogs left open by a failed test go first, while the instrument they may still use
        // exists.
        ModalDriver::closeAll();
        m_bench.reset();
    }

    void pagingShowsTheRightButtons_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 1;
        QTest::newRow("English") << 2;
    }
    // The panel opens on page 2 of 0 to 7. Two steps back reach page 0, then the loop visits every
    // page once.
    void pagingShowsTheRightButtons()
    {
        QFETCH(int, language);
        UiTest::setLanguage(language);
        const QString suffix = language == 1 ? QString() : QString("-en");
        SetDebugDialog panel;
        panel.show();
        auto* pages = panel.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(pages->currentIndex(), 2);
        auto* left = panel.findChild<VXLPushButton*>("pushButton_left");
        auto* right = panel.findChild<VXLPushButton*>("pushButton_right");
        for (int i = 0; i < 2; ++i)
            panel.pageup();
        for (int i = 0; i < 8; ++i) {
            // The first pass checks page 0 as it stands; paging on before it would skip that page.
            if (i > 0)
                panel.pagenext();
            QCOMPARE(pages->currentIndex(), i);
            QCOMPARE(left->isVisible(), i != 0);
            QCOMPARE(right->isVisible(), i != 7);
            UiTest::saveToGallery(&panel, "service",
                                  QString("setdebugdialog-%1%2").arg(i).arg(suffix));
        }
        // One step beyond the last page must stay on 7 and not wrap round to 0.
        panel.pagenext();
        QCOMPARE(pages->currentIndex(), 7);
        UiTest::setLanguage(1);
    }

    // The panel is built before the stored values change, so it was filled while 900 and 300 were
    // stored. A save that wrote those back would undo the 1055 and 482 set behind its back.
    void theSaveKeepsTheCoagulationValues()
    {
        SetDebugDialog panel;
        McuCfg changed = CfgSettingIni::Instance()->getMcucfg();
        changed.xdelay_600 = 1055;
        changed.zero_600 = 482;
        CfgSettingIni::Instance()->setMcucfg(changed);
        panel.findChild<QSpinBox*>("spinBox_ir")->setValue(140);
        ModalDriver driver;
        driver.press("myMessageBox", "是");
        QTimer::singleShot(0, &panel, [&panel] { panel.Save_Parameter(); });
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        const McuCfg stored = CfgSettingIni::Instance()->getMcucfg();
        QCOMPARE(int(stored.ir), 140);
        QCOMPARE(int(stored.xdelay_600), 1055);
        QCOMPARE(int(stored.zero_600), 482);
        // The save also has to leave a positive IR threshold in the factory data and the IR error
        // check at 0.
        QVERIFY(CfgSettingIni::Instance()->getFacInf().IR_threshold > 0);
        QCOMPARE(DeviceSettingIni::Instance()->getCheckirerr(), 0);
    }

    // The list is turned so that the first value of at least 550 leads, and the values before it
    // move to the end in their order: 100, 200, 560, 300 becomes 560, 300, 100, 200. 549 is not
    // enough, 550 is, and without such a value the list stays as it is.
    void thePositionListStartsAt550_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QVector<int>>("shown");
        QTest::newRow("none reaches 550")
            << QVector<int>{100, 549, 200} << QVector<int>{100, 549, 200};
        QTest::newRow("the first one")
            << QVector<int>{550, 100, 600} << QVector<int>{550, 100, 600};
        QTest::newRow("in the middle")
            << QVector<int>{100, 200, 560, 300} << QVector<int>{560, 300, 100, 200};
    }
    void thePositionListStartsAt550()
    {
        QFETCH(QVector<int>, values);
        QFETCH(QVector<int>, shown);
        QCOMPARE(CoagulationAdjust::rotatePositions(values), shown);
    }

    void thePositionListOnThePanel()
    {
        // A raw value of 5000 is shown as 400 and one of 7500 as 600, raw / 50 * 4. Only index 3
        // is above 550. Sixty registers are filled, while the panel lists thirty positions.
        for (int i = 0; i < 60; ++i)
            fpga().setStuckRead(quint8(0x81 + i), (i == 3 ? 150 : 100) * 50);
        SetDebugDialog panel;
        panel.Read_Correction(); // target 0, tolerance 0, speed 0: read
        QStringList expected;
        for (int i = 0; i < 30; ++i)
            expected << QString::number((i == 3 ? 150 : 100) * 4);
        // 600 at index 3 leads the list.
        expected = expected.mid(3) + expected.mid(0, 3);
        QCOMPARE(panel.findChild<QTextEdit*>("textEdit")->toPlainText(), expected.join(','));
    }

    void theLedCheckShowsBothNumbers()
    {
        FacInf factory = CfgSettingIni::Instance()->getFacInf();
        // Stored before the check, so the number on the factory label can be told from any
        // default.
        factory.IR_threshold = 1234;
        CfgSettingIni::Instance()->setFacInf(factory);
        SetDebugDialog panel;
        // A fault box would wait for a press: answered and reported instead.
        QString fault;
        ModalDriver driver;
        driver.expect("myMessageBox", [&fault](QWidget* box) {
            fault = boxText(box);
            ModalDriver::pressButton(box, "是");
        });
        // Called directly, as no box is expected. Should one open, the driver answers it and its
        // text makes the next comparison fail with the reason.
        panel.LEDChk();
        QCOMPARE(fault, QString());
        QVERIFY(!panel.findChild<QLabel*>("label_currect")->text().isEmpty());
        QCOMPARE(panel.findChild<QLabel*>("label_facinf")->text(), QString("1234"));
        WAIT_VERIFY(board().drawerIn());
    }

    // Each row has one outdated part: firmware 144 beside a good FPGA 302, or a good firmware 145
    // beside an old FPGA. The FPGA limit depends on the variant, with 301 refused on variant 2 and
    // 226 on variant 1.
    void outdatedBoardsStopTheAdjustment_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("fpgaVersion");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("606 firmware 144") << 144 << 2 << 302 << "硬件1";
        QTest::newRow("FPGA 301 on variant 2") << 145 << 2 << 301 << "硬件2";
        QTest::newRow("FPGA 226 otherwise") << 145 << 1 << 226 << "硬件2";
    }
    void outdatedBoardsStopTheAdjustment()
    {
        QFETCH(int, firmware);
        QFETCH(int, variant);
        QFETCH(int, fpgaVersion);
        QFETCH(QString, prompt);
        // The version is sent in two parts: 144 becomes 1 and 44, and is read back as the four
        // digits 0144.
        board().setFirmwareVersion(quint8(firmware / 100), quint8(firmware % 100));
        TempCtl::Instance()->Get606VersionCMD();
        const QString text = QString("%1").arg(firmware, 4, 10, QChar('0'));
        WAIT_COMPARE(TempCtl::Instance()->Get606Version(), text);
        DeviceSettingIni::Instance()->setFPGA(variant);
        // Drops the instance used so far, so that nothing it learned about version 302 from init()
        // carries over into this check.
        McuCtl::resetInstanceForTest();
        fpga().setVersion(quint8(fpgaVersion / 100), quint8(fpgaVersion % 100));
        SetDebugDialog panel;
        QString shown;
        ModalDriver driver;
        driver.expect("myMessageBoxtwo", [&shown](QWidget* box) {
            shown = boxText(box);
            ModalDriver::pressButton(box, "是");
        });
        QTimer::singleShot(0, &panel, [&panel] { panel.Coagulation_autotest(); });
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        QVERIFY2(shown.contains(prompt), qPrintable(shown));
        // A version request sent after the box reaches the board behind
        // anything the adjustment sent on the same line.
        const QByteArray versionAsk = SimMainBoard::frameOf(0xA0, 0, 0);
        // Counted before the new request, since init() and the lines above have already sent the
        // same frame.
        const int asked = board().countReceived(versionAsk);
        TempCtl::Instance()->Get606VersionCMD();
        WAIT_COMPARE(board().countReceived(versionAsk), asked + 1);
        // The adjustment must give up before it moves the drawer.
        QCOMPARE(board().countReceived(SimMainBoard::frameOf(0x41, 0, 0)), 0);
    }

    // The IR reading is 4 x (level + 32): from level 100 it reaches the
    // window at 126 (632); the zero is 632 - 150.
    void theAutomaticAdjustment_data()
    {
        QTest::addColumn<int>("centre"); // flash delay of the lowest peak; 0: flat
        QTest::addColumn<bool>("jumps");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("delay");
        // The peak is 10 * |delay - centre|. With centre 1000 it is 3500 at 650 and 4000 at 1400.
        // Coming down from 1400, 1350 gives 3500, which is not yet lower, and 1340 gives 3400, so
        // the delay is the middle of 1340 and 650, 995.
        QTest::newRow("down from 1400: (1340 + 650) / 2") << 1000 << false << true << 995;
        // The mirror case: with centre 1050 the peak is 4000 at 650 and 3500 at 1400. Going up,
        // 700 gives 3500 and 710 gives 3400, so the result is the middle of 710 and 1400, 1055.
        QTest::newRow("up from 650: (710 + 1400) / 2") << 1050 << false << true << 1055;
        QTest::newRow("flat peaks fail the verification") << 0 << false << false << 900;
        QTest::newRow("a reading jumping across the window") << 1000 << true << false << 900;
    }
    void theAutomaticAdjustment()
    {
        QFETCH(int, centre);
        QFETCH(bool, jumps);
        QFETCH(bool, succeeds);
        QFETCH(int, delay);
        fpga().setZeroSource([jumps](quint16 level) -> quint16 {
            // With 50 raw units to each step and a factor of 4, the reading is 600 below level 130
            // and 700 from there on. No level gives anything in between, so the window around 632
            // is never met.
            if (jumps)
                return quint16((level < 130 ? 150 : 175) * 50);
            return quint16((level + 32) * 50);
        });
        fpga().setDelayResponse([centre](quint16 d) {
            return centre == 0 ? 1000.0 : 10.0 * std::abs(int(d) - centre);
        });
        SetDebugDialog panel;
        panel.show();
        QStringList boxes;
        const auto answer = [&boxes](QWidget* box) {
            boxes << boxText(box);
            ModalDriver::pressButton(box, "是");
        };
        ModalDriver driver(60000);
        // The waiting widget needs no press and may come at any time, so it must not count as an
        // unexpected box.
        driver.ignore("PleaseWaitWidget");
        driver.expect("myMessageBox", answer); // insert the disc
        // The middle box tells success from failure. The request to take the disc out follows in
        // both cases, so the expected order is insert, result, remove.
        if (!succeeds)
            driver.expect("myMessageBoxtwo", answer); // contact
        else
            driver.expect("myMessageBox", answer); // adjusted
        driver.expect("myMessageBox", answer);     // remove the disc
        QTimer::singleShot(0, &panel, [&panel] { panel.Coagulation_autotest(); });
        QVERIFY2(driver.waitDone(60000), qPrintable(driver.failures().join('\n')));
        const QString seen = boxes.join(QStringLiteral(" | "));
        QVERIFY2(boxes.first().contains("请放入盘片!"), qPrintable(seen));
        QVERIFY2(boxes.last().contains("请取出盘片!"), qPrintable(seen));
        const McuCfg stored = CfgSettingIni::Instance()->getMcucfg();
        // After a failure all three values must still be those from init(): nothing found on the
        // way may be stored.
        if (!succeeds) {
            QVERIFY2(boxes.at(1).contains("请联系官微"), qPrintable(boxes.at(1)));
            QCOMPARE(int(stored.ir), 100);
            QCOMPARE(int(stored.xdelay_600), 900);
            QCOMPARE(int(stored.zero_600), 300);
            return;
        }
        QVERIFY(boxes.at(1).contains("调试成功!"));
        QCOMPARE(int(stored.ir), 126);
        QCOMPARE(int(stored.zero_600), 632 - 150);
        QCOMPARE(int(stored.xdelay_600), delay);
        // The panel shows the new values at once, without being opened again.
        QCOMPARE(panel.findChild<QLineEdit*>("lineEdit_delay")->text(), QString::number(delay));
        QCOMPARE(panel.findChild<QLineEdit*>("lineEdit_zero1")->text(), QString("482"));
        QCOMPARE(DeviceSettingIni::Instance()->getCoagulation(), 1);
    }

    // Checks the two rules without any instrument. With the same peak at all 76 delays there is
    // nothing to choose from, and the fallback 777 comes back. Three readings of 120 against 60
    // pass, a single 121 among them fails, and an empty second list never verifies, not even
    // against zeros.
    void theDelayChoice()
    {
        QMap<int, int> flat;
        for (int d = 650; d <= 1400; d += 10)
            flat.insert(d, 500);
        QCOMPARE(CoagulationAdjust::chooseDelay(flat, 777), 777);
        QVERIFY(CoagulationAdjust::verified({120, 120, 120}, {60}));
        QVERIFY(!CoagulationAdjust::verified({120, 121, 120}, {60}));
        QVERIFY(!CoagulationAdjust::verified({0, 0, 0}, {}));
    }

    // Text that is not a number is stored as 0 and does not stop the adjustment; the valid zero
    // beside it is still taken over.
    void theManualAdjustment_data()
    {
        QTest::addColumn<QString>("delayText");
        QTest::addColumn<QString>("zeroText");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("zero");
        QTest::newRow("numbers") << "1010"
                                 << "455" << 1010 << 455;
        QTest::newRow("not a number") << "abc"
                                      << "455" << 0 << 455;
    }
    void theManualAdjustment()
    {
        QFETCH(QString, delayText);
        QFETCH(QString, zeroText);
        QFETCH(int, delay);
        QFETCH(int, zero);
        SetDebugDialog panel;
        // The manual page has a delay field of its own, lineEdit_delay1, while lineEdit_zero1 is
        // also the field in which the automatic adjustment shows its zero.
        panel.findChild<QLineEdit*>("lineEdit_delay1")->setText(delayText);
        panel.findChild<QLineEdit*>("lineEdit_zero1")->setText(zeroText);
        ModalDriver driver;
        driver.press("myMessageBox", "是");
        QTimer::singleShot(0, &panel, [&panel] { panel.Coagulation_mantest(); });
        QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
        const McuCfg stored = CfgSettingIni::Instance()->getMcucfg();
        QCOMPARE(int(stored.xdelay_600), delay);
        QCOMPARE(int(stored.zero_600), zero);
        // The manual adjustment stores delay and zero only, so the IR level stays at the 100 from
        // init().
        QCOMPARE(int(stored.ir), 100);
        QCOMPARE(DeviceSettingIni::Instance()->getCoagulation(), 1);
        // The automatic page keeps what it showed.
        QCOMPARE(panel.findChild<QLineEdit*>("lineEdit_delay")->text(), QString("900"));
    }

private:
    SimMainBoard& board() const { return m_bench->board(); }
    SimFpga& fpga() const { return m_bench->fpga(); }

    // Created in init() and destroyed in cleanup(), so board() and fpga() may be used only within
    // a test.
    std::unique_ptr<RunBench> m_bench;
    int m_dark = 0;
};

// The panel consists of widgets, so this test needs the full application object.
QTEST_MAIN(TestTechnicianPanel)
#include "tst_technicianpanel.moc"
