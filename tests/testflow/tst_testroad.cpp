// The biochemistry road from the test-state reset to the closed drawer on
// the simulated instrument: sample type, the disc code from the handheld
// scanner, species, the drawer with its checks, and what it hands over.
// Also the checks with which the home screen's biochemistry and QC buttons
// begin: firmware, service code, paper, worklist, code reader, a test in
// progress and the QC confirmation.
#include "flowbench.h"
#include "modaldriver.h"
#include "waituntil.h"

#include "calc/testres.h"
#include "config/startmode.h"
#include "instrument/comdata.h"
#include "instrument/printerctl.h"
#include "instrument/scanrouting.h"
#include "instrument/tempctl.h"
#include "links/worklist.h"
#include "platform/clock.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "selfcheck/miqc.h"
#include "shell/homeservices.h"
#include "shell/ui/mainwindow.h"
#include "sim/simprinter.h"
#include "simulatedparameters.h"
#include "testflow/ui/testroad.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString caption(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// The main board answers with firmware version 0.`minor` ("00147" reads 147).
void boardVersion(FlowBench& bench, int minor)
{
    bench.simulator.mainBoard()->setFirmwareVersion(0, quint8(minor));
    MiQC::resetStateForTest();
    MiQC::McuInit();
    TempCtl::Instance()->Get606VersionCMD();
    QTRY_COMPARE(TempCtl::Instance()->Get606Version(), QStringLiteral("00%1").arg(minor));
}

// A home screen whose new-test road goes as far as the sample-type chooser.
struct HomeBench
{
    explicit HomeBench(int firmware = 148)
    {
        if (firmware > 0) {
            boardVersion(bench, firmware);
        } else {
            // A board that never says its version.
            bench.sim("fault silent on");
            TempCtl::resetInstanceForTest();
            Comdata::resetInstanceForTest();
        }
        DeviceSettingIni::Instance()->setSampleTypeSelect({1, 1, 0});
        home.show();
    }
    FlowBench bench;
    MainWindow home;
};

QString sampleBack()
{
    return caption("SelectSwatchTypeDialog", "返 回");
}

QStringList classesSeen(const ModalDriver& driver)
{
    QStringList out;
    for (const QPointer<QWidget>& w : driver.seen())
        out << (w ? QString::fromLatin1(w->metaObject()->className()) : QString("gone"));
    return out;
}

} // namespace

class TestTestRoad : public QObject
{
    Q_OBJECT

private slots:
    void biochemistryRoadPreparesTheRun();
    void noCodeReaderEndsTheRoad();
    void firmwareCheck_data();
    void firmwareCheck();
    void serviceCode_data();
    void serviceCode();
    void paperOutPromptsAndGoesOn();
    void waitingWorklistOpensOnlyTheWorklist();
    void qcRoadEntry();
    void retestDiscAsksForItsItems_data();
    void retestDiscAsksForItsItems();
};

void TestTestRoad::biochemistryRoadPreparesTheRun()
{
    FlowBench bench;
    QVERIFY(bench.started);
    StartMode::setProjectTest(true);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setVersion(3);
    settings->setBluefilmPrompt(1);
    settings->setPanelTypeHelpIsNeed(1);
    SampleTypeSelect offered{1, 1, 0};
    settings->setSampleTypeSelect(offered);
    McuCfg cfg = simulatedParameters();
    CfgSettingIni::Instance()->setMcucfg(cfg);
    QVERIFY(BarCodeCtl::Instance()->CommCanOpend() && BarCodeCtl::Instance()->StartThread());
    // The screens are children of the home screen drawn over it, so the home
    // screen must be on screen for them to show.
    QWidget home;
    home.resize(480, 272);
    home.show();
    const QStringList species = ReferenceRangeInterface::Instance()->getSpecies();
    QVERIFY(!species.isEmpty());
    QByteArray reply;
    QStringList stuck;
    ModalDriver driver(10000);
    driver.press("SelectSwatchTypeDialog", caption("SelectSwatchTypeDialog", "全  血"))
        .expect("ScanBarcodeDialog", [&](QWidget*) { reply = bench.sim("disc 61"); })
        .press("myMessageBoxtwo", caption("myMessageBoxtwo", "是"))
        .press("SelectSpeciesDialog", ReferenceRangeInterface::getSpeciesShowName(species.last()))
        .expect("OutputChipDialog", [&](QWidget* shown) {
            const QString load = caption("OutputChipDialog", "进 舱");
            QPointer<QWidget> w(shown);
            const auto ready = [&] { return !w || ModalDriver::findButton(w, load); };
            if (!TestWait::until(ready) || !w || !ModalDriver::pressButton(w, load)) {
                stuck << QStringLiteral("no button \"%1\" in OutputChipDialog (texts: %2)")
                             .arg(load, w ? ModalDriver::texts(w).join(QStringLiteral(" | "))
                                          : QString());
                ModalDriver::closeAll();
            }
        });
    // Whatever is still open once the road should long be done is closed,
    // again and again, so a step waiting for something that never comes
    // fails the test instead of holding it.
    QTimer guard;
    connect(&guard, &QTimer::timeout, [&] {
        if (stuck.isEmpty() || !stuck.last().startsWith(QLatin1String("still open")))
            stuck << QStringLiteral("still open after 30 s");
        guard.setInterval(100);
        ModalDriver::closeAll();
    });
    guard.start(30000);
    PreparedRun run;
    const bool prepared = TestRoad::prepareBiochemistry(&home, run);
    guard.stop();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join('\n')));
    QVERIFY(prepared);
    QVERIFY2(reply.startsWith("ok gangongjiancha panel 61"), reply.constData());
    const QStringList words = QString::fromLatin1(reply).split(' ');
    QCOMPARE(run.lot, words.at(5).toInt());
    QCOMPARE(run.project.panelid, 61);
    QCOMPARE(run.project.name, QStringLiteral("gangongjiancha"));
    QCOMPARE(run.corrections.size(), run.project.tests.size());
    QCOMPARE(run.type, PatientTest);
    QCOMPARE(run.session.sampleType, 2);
    QCOMPARE(run.session.disc.panelindex, words.at(7).toInt());
    QVERIFY(!run.session.patient.getSpecies().isEmpty());
    // The dark check found nothing to collect.
    QVERIFY(!run.darkCollect);
    const QRegularExpression folder(QStringLiteral("^\\./TmpData/gangongjiancha#\\d{8}/\\d{6}$"));
    QVERIFY2(folder.match(run.session.dataFolder).hasMatch(), qPrintable(run.session.dataFolder));
    QCOMPARE(McuCtl::Instance()->GetChamberState(), quint8(0));
    StartMode::setProjectTest(false);
}

void TestTestRoad::noCodeReaderEndsTheRoad()
{
    FlowBench bench;
    QCOMPARE(bench.sim("unplug scanner"), QByteArray("ok"));
    DeviceSettingIni::Instance()->setSampleTypeSelect({1, 0, 0});
    QWidget home;
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("MainWindow", "故障码：0302")));
        UiTest::saveToGallery(box, "testflow", "TestRoad_scannerFault");
        ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是"));
    });
    PreparedRun run;
    QVERIFY(!TestRoad::prepareBiochemistry(&home, run));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(run.session.sampleType, 2);
}

void TestTestRoad::firmwareCheck_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("147") << 147 << true;
    QTest::newRow("148") << 148 << false;
    QTest::newRow("no answer") << 0 << true;
}

// An out-of-date or silent main board: the update prompt, and with it
// confirmed no test starts; "148" goes straight on.
void TestTestRoad::firmwareCheck()
{
    QFETCH(int, firmware);
    QFETCH(bool, prompt);
    HomeBench h(firmware);
    ScanRouting::setReader(ScanRouting::QrCamera);
    ModalDriver driver;
    if (prompt)
        driver.expect("myMessageBoxtwo", [](QWidget* box) {
            QVERIFY(ModalDriver::texts(box).join(' ').contains(
                caption("MainWindow", "当前硬件版本1不是最新版，为不影响使用，请前往“系统设置”→"
                                      "“设备信息”完成硬件1升级。")));
            UiTest::saveToGallery(box, "testflow", "MainWindow_firmwarePrompt");
            ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是"));
        });
    else
        driver.press("SelectSwatchTypeDialog", sampleBack());
    h.home.MWBioNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QCOMPARE(classesSeen(driver).size(), 1);
    // Refused before the reset.
    QCOMPARE(ScanRouting::reader() == ScanRouting::QrCamera, prompt);
}

void TestTestRoad::serviceCode_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("code from the generator") << true;
    QTest::newRow("wrong code") << false;
}

// After repeated run errors the service code is asked: the generator's
// code clears check/error and the road goes on; a wrong one ends it.
void TestTestRoad::serviceCode()
{
    QFETCH(bool, right);
    HomeBench h;
    DeviceSettingIni::Instance()->setMachinetype(0);
    DeviceSettingIni::Instance()->setCheckerror(1);
    const QDateTime pinned(QDate(2024, 5, 6), QTime(10, 20, 0));
    Clock::setNow(pinned);
    QProcess generator;
    // The generator of this build: tools/servicecode would build it again in
    // the default build folder, which a sanitizer run does not use.
    generator.start(UiTest::builtFile(QStringLiteral("tools/servicecode-src/servicecode")),
                    {pinned.toString("yyyy-MM-dd hh:mm")});
    QVERIFY(generator.waitForFinished(60000));
    // It prints the minute and the code.
    const QString code =
        QString::fromLatin1(generator.readAllStandardOutput()).trimmed().split(' ').last();
    QVERIFY(!code.isEmpty());
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(QStringLiteral("当前时间:2024-05-06 10:20")));
        auto* field = box->findChild<QLineEdit*>();
        QVERIFY(field && field->isVisible());
        field->setText(right ? code : code + QLatin1Char('9'));
        UiTest::saveToGallery(box, "testflow", "MainWindow_serviceCode");
        ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是"));
    });
    if (right)
        driver.press("SelectSwatchTypeDialog", sampleBack());
    else
        driver.expect("myMessageBox", [](QWidget* box) {
            QVERIFY(ModalDriver::texts(box).contains(QStringLiteral("动态密码错误")));
            ModalDriver::pressButton(box, caption("myMessageBox", "是"));
        });
    h.home.MWBioNewCheck();
    Clock::setNow(QDateTime());
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QCOMPARE(DeviceSettingIni::Instance()->getCheckerror(), right ? 0 : 1);
}

void TestTestRoad::paperOutPromptsAndGoesOn()
{
    HomeBench h;
    SimPrinter* printer = h.bench.simulator.peripherals()->printer();
    QVERIFY(printer->plug());
    QVERIFY(PrinterCtl::Instance()->StartComm(printer->tty()));
    printer->setPaperOut(true);
    DeviceSettingIni::Instance()->setPrinttips(0);
    ModalDriver driver;
    driver
        .expect("myMessageBox",
                [](QWidget* box) {
                    QVERIFY(ModalDriver::texts(box).contains(
                        caption("MainWindow", "纸已用完，请更换打印纸")));
                    ModalDriver::pressButton(box, caption("myMessageBox", "是"));
                })
        .press("SelectSwatchTypeDialog", sampleBack());
    h.home.MWBioNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    PrinterCtl::resetInstanceForTest();
}

// Patients waiting: the new-test button opens only the worklist, with no
// paper check and no reset of the test state.
void TestTestRoad::waitingWorklistOpensOnlyTheWorklist()
{
    HomeBench h;
    PatientGet waiting;
    waiting.ID = QStringLiteral("W1");
    Worklist::Instance()->add(waiting);
    ScanRouting::setReader(ScanRouting::QrCamera);
    ModalDriver driver;
    driver.expect("HL7CheckDialog", [](QWidget* screen) {
        QVERIFY(ModalDriver::texts(screen).contains(caption("HL7CheckDialog", "删 除")));
        ModalDriver::pressButton(screen, caption("HL7CheckDialog", "返 回"));
    });
    h.home.MWBioNewCheck();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // Only the worklist, released once closed.
    QCOMPARE(classesSeen(driver), QStringList({"gone"}));
    QCOMPARE(ScanRouting::reader(), ScanRouting::QrCamera);
    Worklist::resetInstanceForTest();
}

// The QC button: refused while a test runs; a rejected confirmation ends
// the road before the test state is touched.
void TestTestRoad::qcRoadEntry()
{
    HomeBench h;
    TestActivity::setBiochemistry(true);
    ModalDriver busy;
    busy.expect("myMessageBox", [](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("MainWindow", "检测进行中，无法做质控")));
        ModalDriver::pressButton(box, caption("myMessageBox", "是"));
    });
    QMetaObject::invokeMethod(&h.home, "MWQCChk");
    QVERIFY2(busy.failures().isEmpty(), qPrintable(busy.failures().join('\n')));
    QVERIFY(busy.done());

    TestActivity::setBiochemistry(false);
    ScanRouting::setReader(ScanRouting::QrCamera);
    ModalDriver declined;
    declined.expect("myMessageBoxtwo", [](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("MainWindow", "确认进行质控检测？")));
        UiTest::saveToGallery(box, "testflow", "MainWindow_qcConfirmation");
        ModalDriver::pressButton(box, caption("myMessageBoxtwo", "否"));
    });
    QMetaObject::invokeMethod(&h.home, "MWQCChk");
    QVERIFY2(declined.failures().isEmpty(), qPrintable(declined.failures().join('\n')));
    QCOMPARE(classesSeen(declined).size(), 1);
    QCOMPARE(ScanRouting::reader(), ScanRouting::QrCamera);
}

void TestTestRoad::retestDiscAsksForItsItems_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("two of a fucha2xiang disc") << "64" << QStringList{"ALB", "GLU"} << true;
    QTest::newRow("three of a fucha3xiang disc") << "65" << QStringList{"TP", "CRE", "ALT"} << true;
    QTest::newRow("giving up ends the road") << "64" << QStringList{"ALB"} << false;
}

void TestTestRoad::retestDiscAsksForItsItems()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, chosen);
    QFETCH(bool, confirmed);
    FlowBench bench;
    QVERIFY(bench.started);
    DeviceSettingIni::Instance()->setVersion(3);
    DeviceSettingIni::Instance()->setPanelTypeHelpIsNeed(1);
    QVERIFY(BarCodeCtl::Instance()->CommCanOpend() && BarCodeCtl::Instance()->StartThread());
    QWidget home;
    home.resize(480, 272);
    home.show();
    QByteArray reply;
    const QString next = caption("SelectTestsDialog", "下 一 步");
    ModalDriver driver(10000);
    driver
        .expect("ScanBarcodeDialog",
                [&](QWidget*) { reply = bench.sim("disc " + panel.toLatin1()); })
        .press("myMessageBox", caption("myMessageBox", "是"))
        .press("myMessageBoxtwo", caption("myMessageBoxtwo", "是"))
        .expect("SelectTestsDialog",
                [&](QWidget* w) {
                    for (const QString& name : chosen)
                        QVERIFY(QMetaObject::invokeMethod(w, "Slot_ButtonClicked",
                                                          Q_ARG(QString, name)));
                    QTimer::singleShot(0, w, [w, next] { ModalDriver::pressButton(w, next); });
                })
        .press("myMessageBox", caption("myMessageBox", confirmed ? "是" : "否"));
    // A screen still open long after the last step fails the test instead of holding it.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { ModalDriver::closeAll(); });
    guard.start(20000);
    PreparedRun run;
    run.tests = QStringList{"stale"};
    const bool read = TestRoad::readDisc(run, &home);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(reply.startsWith("ok fucha"), reply.constData());
    QVERIFY(guard.isActive());
    QCOMPARE(read, confirmed);
    if (confirmed)
        QCOMPARE(run.tests, chosen);
}

QTEST_MAIN(TestTestRoad)
#include "tst_testroad.moc"
