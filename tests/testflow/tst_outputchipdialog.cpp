// The disc loading screen on the simulated board and photometer: the drawer
// polls with their faults, the blue-film prompt, and the two optical checks
// with what they leave in the run's device log and the photometer settings.
#include "flowbench.h"
#include "modaldriver.h"
#include "waituntil.h"

#include "../instrument/fpgafixture.h"
#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "config/startmode.h"
#include "export/reporttext.h"
#include "instrument/printerctl.h"
#include "platform/systemcommand.h"
#include "run/testsession.h"
#include "shell/homeservices.h"
#include "sim/simmainboard.h"
#include "sim/simprinter.h"
#include "simulatedparameters.h"
#include "testflow/ui/outputchipdialog.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The age word of the report in the interface language ("岁", "月", "天").
QString ageUnit(const QByteArray& word)
{
    // The age words belong to another translation context than caption(), so looking them up there
    // would miss their translations.
    return QCoreApplication::translate("ResultOutputDialog", word.constData());
}

// A missing file gives an empty list, just as an empty one does. "Nothing logged" therefore also
// covers a file that was never made. Blank lines are dropped, so the size counts real entries.
QStringList deviceLog(const QString& folder)
{
    QFile file(folder + "/deviceinfo.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The dark counts that the simulated photometer gives for its nine wavelengths: 60, 63, up to 84
// on channel 1, and 70, 72, up to 86 on the other. Wavelength 4 on channel 1 is thus 60 + 3 * 4 =
// 72, the number the dark current test works from.
QList<quint8> simulatedDark(int channel)
{
    QList<quint8> dark;
    for (int wl = 0; wl < 9; ++wl)
        dark << quint8(channel == 1 ? 60 + 3 * wl : 70 + 2 * wl);
    return dark;
}

// Waits until the board has reported the state, as a drawer command takes effect only later. State
// 0 is the drawer in and 1 is out; the fault rows use 2 and 3 for a drawer that is stuck on its
// way.
bool waitForDrawer(int state)
{
    return TestWait::until([state] { return McuCtl::Instance()->GetChamberState() == state; });
}

// Expected texts go through the screen's own translation context, so the same check works in each
// language.
QString caption(const char* source)
{
    return QCoreApplication::translate("OutputChipDialog", source);
}

// Feeds `input` to a command line tool and returns its output; its error output goes to the test's
// own. A tool that can't start gives an empty result, which the callers notice by the text they
// miss in it.
QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    process.write(input);
    // Ends the tool's input. A filter such as iconv reads until then and would otherwise keep the
    // call waiting for the full 30 seconds.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

// The test of the fault report: a dog of `ageDays` days and its disc.
void fillRecord(AnalyzeResult& r, int ageDays)
{
    r.clear();
    r.setPatientSpecies(QStringLiteral("狗"));
    r.setPetName(QStringLiteral("Rex"));
    r.setMasterName(QStringLiteral("Ann"));
    r.setPatientId(QStringLiteral("P-17"));
    r.setPatientSex(QStringLiteral("male"));
    // The age is stored in days and the report picks the unit: 730 prints as 2 years, 60 as 2
    // months and 45 as 45 days.
    r.setPatientAge(ageDays);
    r.setswatchType(QStringLiteral("Serum"));
    // Disc name and number in one text. The receipt is checked for the whole of it, the A4 page
    // for the name alone.
    r.setDiscType(QStringLiteral("gangongjiancha 250107"));
    r.setLotNo(QStringLiteral("QC-9"));
    // A fixed moment, so that the page can be searched for "2025-03-10 14:07".
    r.setDateTime(QDateTime(QDate(2025, 3, 10), QTime(14, 7)));
}

// Reads the stored hospital data, changes the title and writes it all back, so the other fields
// keep their values.
void setHospital(const QString& title)
{
    HosptialInfo info = DeviceSettingIni::Instance()->getHosptialinfo();
    info.reporttitle = title;
    DeviceSettingIni::Instance()->setHosptialinfo(info);
}

// The share of dark pixels along one pixel row of a grey page.
double darkShare(const QImage& page, int row)
{
    // A pixel counts as dark below the middle of the grey scale, 128 of 256. The result runs from
    // 0 for a blank row to 1 for a fully black one.
    int dark = 0;
    for (int x = 0; x < page.width(); ++x)
        dark += qGray(page.pixel(x, row)) < 128 ? 1 : 0;
    return double(dark) / page.width();
}

// The darkest share of the rows around `row` (anti-aliasing may split a rule).
double ruleAt(const QImage& page, int row)
{
    // Takes the best of seven rows, three on either side. `row` must lie at least three rows
    // inside the page.
    double best = 0;
    for (int r = row - 3; r <= row + 3; ++r)
        best = qMax(best, darkShare(page, r));
    return best;
}

} // namespace

// Most tests let the driver lead exec() through the loading screen; the optical checks and the
// report tests build the screen and call its methods directly. What a run leaves behind is then
// read from the device log, the settings, the printer or m_powerCuts.
class TestOutputChipDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheDisc();
    void skippingTheBlueFilmPromptKeepsTheDrawerOut();
    void drawerFaults_data();
    void drawerFaults();
    void darkCurrent_data();
    void darkCurrent();
    void forcedFlash_data();
    void forcedFlash();
    void drawerInCountsFromZero();
    void errorReportOnA4();
    void errorReportOnTheThermalPrinter();
    void thermalReportLines_data();
    void thermalReportLines();
    void thermalReportWordsInItsLanguage_data();
    void thermalReportWordsInItsLanguage();

private:
    OutputChipDialog* openScreen();
    // The run's folder inside the bench's root, given to each screen that is to write a device log
    // there.
    QString m_folder;
    std::unique_ptr<FlowBench> m_bench;
    // The road's record of the test the screen loads the disc for.
    AnalyzeResult m_record;
    // How often the program asked for the power to be cut: one for each drawer fault, none for a
    // run without a fault.
    int m_powerCuts = 0;
};

void TestOutputChipDialog::init()
{
    m_record = AnalyzeResult();
    m_bench = std::make_unique<FlowBench>();
    QVERIFY(m_bench->started);
    // Reset first and hooked second, so the counter below is what stays installed.
    HomeServices::resetForTest();
    m_powerCuts = 0;
    // Stands in for the wait for a power cut. It captures this object, so cleanup() resets the
    // services before the test object can go.
    HomeServices::instance().awaitPowerCut = [this] { ++m_powerCuts; };
    StartMode::setProjectTest(true);
    m_folder = m_bench->root.path() + "/app/TmpData/run";
    McuCfg cfg = simulatedParameters();
    // The references equal what the simulated photometer measures, so the dark check passes unless
    // a test shifts one of them.
    cfg.wl1id = simulatedDark(1);
    cfg.wl2id = simulatedDark(2);
    CfgSettingIni::Instance()->setMcucfg(cfg);
}

void TestOutputChipDialog::cleanup()
{
    // These two settings live outside the bench and would carry over into the next row.
    HomeServices::resetForTest();
    StartMode::setProjectTest(false);
    m_bench.reset();
}

OutputChipDialog* TestOutputChipDialog::openScreen()
{
    // Sends the command without waiting, so the screen usually starts its polls while the drawer
    // is still moving. A test that needs the drawer out at the first poll waits for it itself, as
    // loadsTheDisc() does.
    McuCtl::Instance()->Chamber_Out();
    auto* screen = new OutputChipDialog(PatientTest, m_record, nullptr);
    screen->setDataFolder(m_folder);
    return screen;
}

void TestOutputChipDialog::loadsTheDisc()
{
    McuCtl::Instance()->Chamber_Out();
    // With the drawer already reported out, the first poll is enough to finish the opening phase.
    QVERIFY(waitForDrawer(1));
    auto* screen = new OutputChipDialog(PatientTest, m_record, nullptr);
    screen->setDataFolder(m_folder);
    QSignalSpy darkCollected(screen, &OutputChipDialog::darkCollected);
    ModalDriver driver;
    driver
        .expect("OutputChipDialog",
                [](QWidget* w) {
                    // The drawer was out on the first tick: checks done, Next offered.
                    QTRY_VERIFY(ModalDriver::findButton(w, caption("进 舱")));
                    // The prompt to put the disc in must be there together with the button, not
                    // just after it is pressed.
                    QVERIFY(ModalDriver::texts(w).contains(caption("请将盘片放入机器")));
                    UiTest::saveToGallery(w, "testflow", "OutputChipDialog_waitingForDisc");
                    ModalDriver::pressButton(w, caption("进 舱"));
                })
        .expect("PanelTypeHelpDialog", [](QWidget* w) {
            UiTest::saveToGallery(w, "testflow", "PanelTypeHelpDialog_blueFilm");
            ModalDriver::pressButton(w, QCoreApplication::translate("PanelTypeHelpDialog", "是"));
        });
    QCOMPARE(screen->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // Accepted is given with the drawer back in, so the disc is inside when the caller goes on.
    QCOMPARE(McuCtl::Instance()->GetChamberState(), quint8(0));
    // A patient test doesn't hand on its dark values by this signal.
    QCOMPARE(darkCollected.count(), 0);
    // One line for each of the nine wavelengths, all from the flash check. The dark check adds a
    // line only when it fails, as darkCurrent() shows.
    QCOMPARE(deviceLog(m_folder).size(), 9);
}

void TestOutputChipDialog::skippingTheBlueFilmPromptKeepsTheDrawerOut()
{
    auto* screen = openScreen();
    ModalDriver driver;
    int shownAgain = 0;
    driver
        .expect("OutputChipDialog",
                [](QWidget* w) {
                    QTRY_VERIFY(ModalDriver::findButton(w, caption("进 舱")));
                    ModalDriver::pressButton(w, caption("进 舱"));
                })
        .expect("PanelTypeHelpDialog", [&](QWidget* w) {
            ModalDriver::pressButton(w, QCoreApplication::translate("PanelTypeHelpDialog", "否"));
            // Gives the prompt time to close before looking at the screen under it. The screen is
            // the timer's context, so the lambda can't run after it is gone.
            QTimer::singleShot(300, screen, [&, screen] {
                shownAgain = ModalDriver::findButton(screen, caption("进 舱")) ? 1 : 0;
                QCOMPARE(McuCtl::Instance()->GetChamberState(), quint8(1));
                // Ticked "不再提示": the second press goes straight in.
                DeviceSettingIni::Instance()->setBluefilmPrompt(1);
                // No second PanelTypeHelpDialog is expected. With the prompt setting at 1, this
                // press has to close the drawer by itself for exec() to return Accepted.
                ModalDriver::pressButton(screen, caption("进 舱"));
            });
        });
    QCOMPARE(screen->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(shownAgain, 1);
}

// `whileClosing` picks the moment the fault is switched on, and that decides the code: 0202 for a
// drawer that won't open, 0203 for one that won't close.
void TestOutputChipDialog::drawerFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("whileClosing");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::newRow("board silent: 60 polls")
        << QByteArray("fault silent on") << false << "0202" << 1;
    QTest::newRow("state 3 while opening") << QByteArray("fault drawer on") << false << "0202" << 1;
    QTest::newRow("state 2 while closing, English")
        << QByteArray("fault drawer on") << true << "0203" << 2;
}

void TestOutputChipDialog::drawerFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, whileClosing);
    QFETCH(QString, code);
    QFETCH(int, language);
    UiTest::setLanguage(language);
    // Turns the blue-film prompt off, so that the fault box is the next dialog after the screen.
    DeviceSettingIni::Instance()->setBluefilmPrompt(1);
    if (!whileClosing) {
        // Creates the controller, so that the board is being polled before the drawer's state is
        // waited for.
        McuCtl::Instance();
        // The drawer must be known to be in before the fault starts. For the silent board the
        // result of this wait doesn't count.
        QVERIFY(waitForDrawer(0) || fault.contains("silent"));
        // Switched on before openScreen() sends the drawer out, so that the opening itself runs
        // into the fault.
        QVERIFY(m_bench->sim(fault).startsWith("ok"));
    }
    auto* screen = openScreen();
    ModalDriver driver(15000);
    // A drawer that fails while opening may bring the box before the screen was seen.
    if (!whileClosing)
        driver.ignore("OutputChipDialog");
    else
        driver.expect("OutputChipDialog", [&](QWidget* w) {
            QTRY_VERIFY(ModalDriver::findButton(w, caption("进 舱")));
            // Here the drawer has opened without trouble. The fault comes just before the press,
            // so it is the closing that fails.
            QVERIFY(m_bench->sim(fault).startsWith("ok"));
            ModalDriver::pressButton(w, caption("进 舱"));
        });
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        const QStringList texts = ModalDriver::texts(box);
        // The code is set into the translated text, giving "故障码：0202" in Chinese.
        QVERIFY(texts.contains(caption("故障码：%1").arg(code)));
        if (language == 1) {
            QVERIFY(texts.contains("请联系官微《Vextal客户服务中心》"));
        } else {
            // The word and the address stay apart.
            const QString mail = DeviceSettingIni::Instance()->getServiceMail();
            QVERIFY2(texts.contains(caption("或") + ' ' + mail), qPrintable(texts.join('|')));
        }
        UiTest::saveToGallery(box, "testflow", "OutputChipDialog_fault" + code);
        ModalDriver::pressButton(box, QCoreApplication::translate("myMessageBoxtwo", "是"));
        // Queued, so the box's action ends before the screen under it is closed. The test doesn't
        // look at the result of exec(), as it is this call that sets it.
        QTimer::singleShot(0, screen, &QDialog::reject);
    });
    screen->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // One fault asks for the power cut once, even though the drawer's state stays bad.
    QCOMPARE(m_powerCuts, 1);
}

// The rows sit on both sides of the limit: 7 counts off is accepted, 8 is not. The third row uses
// 8 again, but in a factory list that must not be used.
void TestOutputChipDialog::darkCurrent_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("factoryShort");
    QTest::addColumn<bool>("passes");
    QTest::newRow("7 off passes") << 7 << false << true;
    QTest::newRow("8 off fails") << 8 << false << false;
    QTest::newRow("short factory list falls back to mcucfg") << 8 << true << true;
}

void TestOutputChipDialog::darkCurrent()
{
    QFETCH(int, offset);
    QFETCH(bool, factoryShort);
    QFETCH(bool, passes);
    // Opens the same file that CfgSettingIni reads, to write factory values into it directly.
    QSettings ini(m_bench->root.path() + "/app/CfgSetting.ini", QSettings::IniFormat);
    // Channel 1 of wavelength 4 is `offset` counts off the reference.
    QList<quint8> ref1 = simulatedDark(1);
    // For the offset 8 the reference becomes 72 + 8 = 80 while the photometer still measures 72.
    ref1[4] = quint8(ref1[4] + offset);
    if (factoryShort) {
        ini.setValue("facinf/wl1id", CfgSettingIni::encodeList("0", ref1));
        // Eight entries where nine are needed. Channel 1 has its full list, yet the short one
        // makes the check use the mcucfg references for this run, and these match the measurement.
        ini.setValue("facinf/wl2id", CfgSettingIni::encodeList("1", simulatedDark(2).mid(0, 8)));
    } else {
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        cfg.wl1id = ref1;
        CfgSettingIni::Instance()->setMcucfg(cfg);
    }
    // The file has to be written before the settings object is dropped, because the next
    // Instance() call reads it anew.
    ini.sync();
    CfgSettingIni::resetInstanceForTest();
    OutputChipDialog screen(PatientTest, m_record, nullptr);
    screen.setDataFolder(m_folder);
    // Called without exec(): the check measures and compares by itself and needs no drawer.
    QCOMPARE(screen.DarkCurrent(), passes);
    const QStringList lines = deviceLog(m_folder);
    if (passes) {
        QVERIFY(lines.isEmpty());
    } else {
        // The measured count comes first and the reference second, so the row with offset 8 logs
        // 72 and 80 for wavelength 4. The other eight wavelengths match and leave no line.
        QCOMPARE(lines, QStringList{QString("[Err]DarkCurrent 4:%1,original dark:%2")
                                        .arg(60 + 3 * 4)
                                        .arg(60 + 3 * 4 + offset)});
    }
}

void TestOutputChipDialog::forcedFlash_data()
{
    QTest::addColumn<double>("lamp");
    QTest::addColumn<bool>("restores");
    QTest::newRow("normal lamp keeps the DA values") << 1.0 << false;
    QTest::newRow("saturated lamp restores the factory DA values") << 8.0 << true;
}

// Runs the flash check at a given lamp strength, then looks at the DA value of one wavelength in
// the two places that must agree: the settings file and the board.
void TestOutputChipDialog::forcedFlash()
{
    QFETCH(double, lamp);
    QFETCH(bool, restores);
    // The board runs on the simulated DA values; the factory copy differs.
    const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    // In the order of the board's channels 0 to 8, so index 1 is the 405 wavelength that is
    // checked at the end.
    const quint8 running[9] = {cfg.wl340, cfg.wl405, cfg.wl450, cfg.wl505, cfg.wl546,
                               cfg.wl600, cfg.wl630, cfg.wl700, cfg.wl800};
    for (unsigned char c = 0; c < 9; ++c)
        McuCtl::Instance()->DA_SetValue(c, running[c]);
    {
        QSettings ini(m_bench->root.path() + "/app/CfgSetting.ini", QSettings::IniFormat);
        // The one factory value that differs from the running ones, so a restore can be seen. The
        // block closes the settings object, which writes the file before the reset below.
        ini.setValue("facinf/wl405", 123);
    }
    CfgSettingIni::resetInstanceForTest();
    m_bench->simulator.fpga()->setLampScale(lamp);
    OutputChipDialog screen(PatientTest, m_record, nullptr);
    screen.setDataFolder(m_folder);
    screen.XENONFlash_Force();
    const QStringList lines = deviceLog(m_folder);
    QCOMPARE(lines.size(), 9);
    // Each wavelength logs one line, its index followed by three numbers, in index order. This
    // holds for both lamps.
    for (int j = 0; j < 9; ++j)
        QVERIFY2(
            QRegularExpression(QString("^%1:\\d+ \\d+ \\d+$").arg(j)).match(lines[j]).hasMatch(),
            qPrintable(lines[j]));
    // Dropped again so that the comparison uses what was stored in the file and not values kept in
    // memory.
    CfgSettingIni::resetInstanceForTest();
    const McuCfg after = CfgSettingIni::Instance()->getMcucfg();
    QCOMPARE(after.wl405, restores ? quint8(123) : cfg.wl405);
    QCOMPARE(m_bench->simulator.fpga()->daValue(1), quint16(restores ? 123 : cfg.wl405));
}

void TestOutputChipDialog::drawerInCountsFromZero()
{
    // The board reports nothing for 40 polls while the drawer opens and
    // again for 40 while it closes: more than 60 in all, each under 60.
    DeviceSettingIni::Instance()->setBluefilmPrompt(1);
    SimMainBoard* board = m_bench->simulator.mainBoard();
    // The controller must have seen the drawer in before the reports stop, or the last known state
    // would be open to chance.
    QVERIFY(waitForDrawer(0));
    board->setReportsEnabled(false);
    auto* screen = openScreen();
    // The screen's poll timer; each timeout is one poll, which lets the test count in the screen's
    // own steps.
    auto* timer = screen->findChild<QTimer*>();
    QVERIFY(timer);
    int ticks = 0;
    int closingFrom = -1;
    connect(timer, &QTimer::timeout, screen, [&] {
        ++ticks;
        // Reports come back at poll 40, and again 40 polls after the closing began. If the press
        // came at poll 45, the second silence ends at poll 85.
        if (ticks == 40 || (closingFrom >= 0 && ticks == closingFrom + 40))
            board->setReportsEnabled(true);
    });
    ModalDriver driver(20000);
    driver.expect("OutputChipDialog", [&](QWidget* w) {
        QVERIFY(TestWait::until([&] { return ModalDriver::findButton(w, caption("进 舱")); }));
        // The button can't be offered before the board has reported the drawer out, so at least 40
        // silent polls lie behind it.
        QVERIFY(ticks >= 40);
        board->setReportsEnabled(false);
        closingFrom = ticks;
        ModalDriver::pressButton(w, caption("进 舱"));
    });
    driver.ignore("myMessageBoxtwo");
    const int result = screen->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(result, int(QDialog::Accepted));
    // The polls together exceed 60, the count that brings a fault. Had the counter run on from the
    // opening phase, the closing would have failed.
    QVERIFY(ticks > 60);
    QCOMPARE(m_powerCuts, 0);
}

void TestOutputChipDialog::errorReportOnA4()
{
    QCOMPARE(m_bench->simulator.control()->handle("plug a4"), QByteArray("ok"));
    // Plugging in the A4 printer makes this device file appear, and the report goes by it when
    // choosing where to print.
    QVERIFY(QFile::exists(m_bench->root.sys("/dev/lp0")));
    SimPrinter* printer = m_bench->simulator.peripherals()->printer();
    // The thermal printer is connected as well, so that its silence at the end means something.
    QVERIFY(PrinterCtl::Instance()->StartComm(printer->tty()));
    printer->clearReceived();
    fillRecord(m_record, 730);
    setHospital(QStringLiteral("测试动物医院"));
    DeviceSettingIni::Instance()->setBluefilmPrompt(1);
    auto* screen = openScreen();
    ModalDriver driver(20000);
    driver.ignore("PleaseWaitWidget");
    driver.expect("OutputChipDialog", [](QWidget* w) {
        // The button shows that the drawer is out and the screen idle, a settled state from which
        // to ask for the report.
        QVERIFY(TestWait::until([&] { return ModalDriver::findButton(w, caption("进 舱")); }));
        // Nothing in the program calls it: only its name reaches it.
        QMetaObject::invokeMethod(w, "Finshed", Qt::QueuedConnection);
    });
    driver.expect("myMessageBox", [](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("请取出盘片")));
        UiTest::saveToGallery(box, "testflow", "OutputChipDialog_takeOutDisc");
        ModalDriver::pressButton(box, QCoreApplication::translate("myMessageBox", "是"));
    });
    QCOMPARE(screen->exec(), int(QDialog::Rejected));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // The drawer is sent back in after the disc was taken out, although the screen ended with
    // Rejected.
    QVERIFY(waitForDrawer(0));

    const QString pdf = m_bench->root.app("report.pdf");
    const QString info = QString::fromUtf8(run("pdfinfo", {pdf}));
    QVERIFY2(info.contains(
                 QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\b")));
    // The rules at rows 330, 3020 (solid) and 3220 (dashed) of the printable
    // area, which starts 8 mm (94.5 dots at 300 dpi) below the page's top.
    const QString prefix = m_bench->root.path() + "/page";
    // Drawn without anti-aliasing at 300 dots per inch, so a rule stays a full dark row. A4 is 210
    // mm wide, which gives 210 / 25.4 * 300 = 2480 pixels, the width checked below.
    run("pdftoppm",
        {"-r", "300", "-gray", "-aa", "no", "-aaVector", "no", "-singlefile", pdf, prefix});
    QImage page(prefix + ".pgm");
    QVERIFY(!page.isNull());
    QLabel picture;
    const QPixmap small = QPixmap::fromImage(page.scaledToWidth(620, Qt::SmoothTransformation));
    picture.setPixmap(small);
    picture.resize(small.size());
    UiTest::saveToGallery(&picture, "testflow", "OutputChipDialog_errorReportA4");
    QCOMPARE(page.width(), 2480);
    // The CJK font maps some characters to their radicals' code points, and
    // the text extraction loses a few digits that follow a hyphen or blank.
    const QString text = QString::fromUtf8(run("pdftotext", {"-layout", pdf, "-"}))
                             .normalized(QString::NormalizationForm_KC);
    // Some texts are cut down on purpose. left(6) keeps just the label "病 历 号：", three characters,
    // two blanks and a colon, and the disc is searched by its name without the number.
    for (const QString& wanted :
         {QStringLiteral("测试动物医院"), caption("生化检验报告单"),
          caption("宠物昵称：%1").arg("Rex"), caption("宠物年龄：%1").arg(QStringLiteral("2 岁")),
          caption("病 历 号：%1").arg("P-17").left(6),
          caption("盘片批号：%1").arg("gangongjiancha"),
          caption("检验时间：%1").arg("2025-03-10 14:07"), QStringLiteral("0304")}) {
        // Folded like the page text, since the folding also turns the wide colon into a plain one.
        // Comparing an unfolded text would fail on that alone.
        const QString folded = wanted.normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(folded), qPrintable(folded + " not in\n" + text));
    }
    // From a row of the printable area to one of the page: 330 becomes int(424.5), that is 424.
    const auto row = [](int y) { return int(94.5 + y); };
    QVERIFY(ruleAt(page, row(330)) > 0.85);
    QVERIFY(ruleAt(page, row(3020)) > 0.85);
    const double dashed = ruleAt(page, row(3220));
    // A dashed rule is dark for part of its length, so the share needs an upper limit as well; a
    // solid line in its place would fail.
    QVERIFY2(dashed > 0.5 && dashed < 0.8, qPrintable(QString::number(dashed)));
    // A row with no rule, to show that the high shares above come from the rules and not from a
    // dark page.
    QVERIFY(ruleAt(page, row(700)) < 0.01);
    // Ghostscript made the printer's raster; the thermal printer stayed idle.
    QVERIFY(QFile::exists(m_bench->root.app("report.pbm")));
    QVERIFY(SystemCommand::journal().join('\n').contains("foo2zjs"));
    QVERIFY(printer->textLines().isEmpty());
}

void TestOutputChipDialog::errorReportOnTheThermalPrinter()
{
    // French prints on the thermal printer even with "/dev/lp0" there.
    UiTest::setLanguage(3);
    QCOMPARE(m_bench->simulator.control()->handle("plug a4"), QByteArray("ok"));
    QVERIFY(QFile::exists(m_bench->root.sys("/dev/lp0")));
    SimPrinter* printer = m_bench->simulator.peripherals()->printer();
    QVERIFY(PrinterCtl::Instance()->StartComm(printer->tty()));
    printer->clearReceived();
    fillRecord(m_record, 730);
    setHospital(QStringLiteral("Clinique"));
    DeviceSettingIni::Instance()->setBluefilmPrompt(1);
    auto* screen = openScreen();
    ModalDriver driver(20000);
    driver.expect("OutputChipDialog", [](QWidget* w) {
        QVERIFY(TestWait::until([&] { return ModalDriver::findButton(w, caption("进 舱")); }));
        // The slot is found by its name at run time. Renaming it would still compile, but the call
        // would then find nothing to start.
        QMetaObject::invokeMethod(w, "Finshed", Qt::QueuedConnection);
    });
    driver.press("myMessageBox", QCoreApplication::translate("myMessageBox", "是"));
    QCOMPARE(screen->exec(), int(QDialog::Rejected));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // With the A4 printer plugged in, the missing page shows that the language alone made the
    // choice.
    QVERIFY(!QFile::exists(m_bench->root.app("report.pdf")));
    // The bytes reach the simulated printer after exec() has returned, so they are waited for.
    WAIT_VERIFY(printer->received().contains(QByteArray("Clinique")));
    // The printer gets GB2312 text mixed with its control bytes; -c drops what can't be converted,
    // so the rest can be searched as text.
    const QString receipt =
        QString::fromUtf8(run("iconv", {"-c", "-f", "GB2312", "-t", "UTF-8"}, printer->received()));
    for (const QString& wanted : {caption("宠物昵称: %1").arg("Rex"),
                                  caption("宠物年龄: %1").arg(QStringLiteral("2 ") + ageUnit("岁")),
                                  caption("审核医师: "), QStringLiteral("0304")})
        QVERIFY2(receipt.contains(wanted), qPrintable(wanted + " not in\n" + receipt));
    // Matches a run of exactly 47 hyphens. The character on either side must be something else, so
    // a longer rule doesn't pass.
    QVERIFY(receipt.contains(QRegularExpression("(^|[^-])-{47}([^-]|$)")));
    // The language outlives the bench and init() doesn't set it, so later tests get Chinese back
    // from here.
    UiTest::setLanguage(1);
}

// `ageText` holds the Chinese source words and is translated when compared; where it is empty the
// age isn't checked. `type` is cast to the screen's test kind, 1 being the quality control run.
void TestOutputChipDialog::thermalReportLines_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("hospital");
    QTest::addColumn<QString>("ageText");
    QTest::addColumn<int>("hyphens");
    QTest::newRow("French, 730 days") << 3 << 0 << 730 << "Clinique"
                                      << "2 岁" << 47;
    QTest::newRow("French, 60 days") << 3 << 0 << 60 << "Clinique"
                                     << "2 月" << 47;
    QTest::newRow("French, 45 days") << 3 << 0 << 45 << "Clinique"
                                     << "45 天" << 47;
    QTest::newRow("English, 21-character hospital")
        << 2 << 0 << 730 << "ABCDEFGHIJKLMNOPQRSTU" << QString() << 47;
    QTest::newRow("Spanish") << 5 << 0 << 730 << "Clinica" << QString() << 32;
    QTest::newRow("French QC") << 3 << 1 << 730 << "Clinique" << QString() << 47;
}

void TestOutputChipDialog::thermalReportLines()
{
    QFETCH(int, language);
    QFETCH(int, type);
    QFETCH(int, age);
    QFETCH(QString, hospital);
    QFETCH(QString, ageText);
    QFETCH(int, hyphens);
    UiTest::setLanguage(language);
    fillRecord(m_record, age);
    setHospital(hospital);
    SimPrinter* printer = m_bench->simulator.peripherals()->printer();
    QVERIFY(PrinterCtl::Instance()->StartComm(printer->tty()));
    printer->clearReceived();
    // Built without exec(): the report is made and printed by direct calls.
    OutputChipDialog screen(analyzetype(type), m_record, nullptr);
    // Only the report is wanted here, not the drawer.
    screen.findChild<QTimer*>()->stop();
    QStringList lines{QStringLiteral("stale")};
    screen.appendPrintError(lines);
    // The list passed in is started afresh, not added to.
    QVERIFY(!lines.contains("stale"));
    const bool qc = type == 1;
    // The pet's name and the examiner belong to a patient's report. The quality control row must
    // lack both, while the disc line stands in either.
    QCOMPARE(lines.contains(caption("宠物昵称: %1").arg("Rex")), !qc);
    QCOMPARE(lines.contains(caption("检验医师: ")), !qc);
    QVERIFY(lines.contains(caption("盘片批号: %1").arg("gangongjiancha 250107")));
    // Counts whole lines of exactly this width, so a rule that is one hyphen too long or too short
    // is not counted.
    QCOMPARE(lines.count(QString(hyphens, '-')), 2);
    if (!ageText.isEmpty())
        QVERIFY(lines.contains(caption("宠物年龄: %1")
                                   .arg(ageText.section(' ', 0, 0) + QLatin1Char(' ') +
                                        ageUnit(ageText.section(' ', 1).toUtf8()))));
    // Twenty characters fit on a large line and the 21st goes to the next. The blanks are those of
    // centring in 24 columns: (24 - 20) / 2 = 2 before the first part and (24 - 1) / 2 = 11 before
    // the "U".
    if (hospital.size() == 21) {
        QCOMPARE(lines.at(0), QStringLiteral("  ABCDEFGHIJKLMNOPQRST"));
        QCOMPARE(lines.at(1), QStringLiteral("           U"));
    }
    screen.printError(lines);
    // What the printer printed, in the order it came out of the printer,
    // up to the paper feed that ends every receipt.
    WAIT_VERIFY(!printer->lines().isEmpty() && printer->lines().last().feedDots > 0);
    QStringList printed = printer->textLines();
    // Languages below 5 come out last line first, so that the receipt reads correctly when turned
    // round. The printed lines are reversed before they are compared.
    const bool upsideDown = language < 5;
    if (upsideDown) {
        std::reverse(printed.begin(), printed.end());
        QCOMPARE(printed, lines);
    } else {
        // First line first, each legible and within the paper: a long line
        // goes on below it.
        const int titles = qc ? 0 : int(ReceiptLines::titleLines(hospital, language).size());
        // Long lines may have been broken to fit the paper, so the printout is compared with the
        // fitted lines and not with the raw ones.
        QCOMPARE(printed, ReceiptLines::fitted({lines, {}, {}}, language, titles).lines);
        QCOMPARE(printed.count(QString(hyphens, '-')), 2);
    }
    if (hospital.size() == 21) {
        QList<SimPrinter::Line> out = printer->lines();
        out.removeLast(); // the paper feed
        // The two hospital lines print last and large, the line before them not.
        QCOMPARE(out.at(out.size() - 1).widthScale, 2);
        QCOMPARE(out.at(out.size() - 2).widthScale, 2);
        QCOMPARE(out.at(out.size() - 3).widthScale, 1);
    }
}

// Each row gives the stored words and the words to be printed. A species that the program has no
// translation for must come through unchanged.
void TestOutputChipDialog::thermalReportWordsInItsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("storedSpecies");
    QTest::addColumn<QString>("storedSample");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("sample");
    QTest::newRow("stored in Chinese, printed in English") << 2 << "狗"
                                                           << "血清"
                                                           << "Dog"
                                                           << "Serum";
    QTest::newRow("stored in English, printed in Chinese") << 1 << "Dog"
                                                           << "Serum"
                                                           << "狗"
                                                           << "血清";
    QTest::newRow("a species the user added") << 2 << "Axolotl"
                                              << "Serum"
                                              << "Axolotl"
                                              << "Serum";
}

// The record keeps the words of the language it was run in; the receipt
// and the A4 fault page show them in their own.
void TestOutputChipDialog::thermalReportWordsInItsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, storedSpecies);
    QFETCH(QString, storedSample);
    QFETCH(QString, species);
    QFETCH(QString, sample);
    UiTest::setLanguage(language);
    fillRecord(m_record, 730);
    // Replaces the species and sample that fillRecord() has just set, so this has to come after
    // it.
    m_record.setPatientSpecies(storedSpecies);
    m_record.setswatchType(storedSample);
    setHospital(QStringLiteral("Clinic"));
    SimPrinter* printer = m_bench->simulator.peripherals()->printer();
    QVERIFY(PrinterCtl::Instance()->StartComm(printer->tty()));
    printer->clearReceived();
    printer->clearLines();
    OutputChipDialog screen(PatientTest, m_record, nullptr);
    // Stops the drawer polls, which could otherwise bring a fault box into a test that looks at
    // the report alone.
    screen.findChild<QTimer*>()->stop();
    QStringList lines;
    screen.appendPrintError(lines);
    const QString speciesLine = caption("宠物种类: %1").arg(species);
    const QString sampleLine = caption("样本类型: %1").arg(sample);
    screen.printError(lines);
    // The print ends with its paper feed.
    WAIT_VERIFY(!printer->lines().isEmpty() && printer->lines().constLast().feedDots > 0);
    const QStringList printed = printer->textLines();
    QVERIFY2(printed.contains(speciesLine), qPrintable(printed.join('\n')));
    QVERIFY2(printed.contains(sampleLine), qPrintable(printed.join('\n')));

    // Writes the A4 page as report.pdf from the same record, without an A4 printer plugged in.
    screen.SaveErr();
    // The CJK font maps some characters to their radicals' code points.
    const QString page =
        QString::fromUtf8(run("pdftotext", {"-layout", m_bench->root.app("report.pdf"), "-"}))
            .normalized(QString::NormalizationForm_KC);
    // The page's labels have a wide colon and the receipt's a plain one with a blank. They are
    // separate translation keys, so one can't be looked up in place of the other.
    for (const QString& wanted :
         {caption("宠物种类：%1").arg(species), caption("样本类型：%1").arg(sample)}) {
        const QString folded = wanted.normalized(QString::NormalizationForm_KC);
        QVERIFY2(page.contains(folded), qPrintable(folded + " not in\n" + page));
    }
    // Puts Chinese back for whatever runs next, since the language is not part of the bench.
    UiTest::setLanguage(1);
}

QTEST_MAIN(TestOutputChipDialog)
#include "tst_outputchipdialog.moc"
