// The screens of the immune test flow against the simulated instrument:
// the card-code screens with their card check (a pinned clock for the
// expiry, stored rows for a used card) fed by every reader, the camera's
// beep and its re-arm after a disc code, the card tray with its faults,
// and the run screen's countdown, fault box and cancel.
#include "immroadbench.h"
#include "screenfit.h"

#include "../instrument/fpgafixture.h"
#include "common/json.h"
#include "config/resultsetini.h"
#include "immune/immcardcheck.h"
#include "immune/immprojectthread.h"
#include "immune/ui/immbluescanbarcodedialog.h"
#include "immune/ui/immcascanbarcodedialog.h"
#include "immune/ui/immcheckdialog.h"
#include "immune/ui/immenginecodedialog.h"
#include "immune/ui/immfaultbox.h"
#include "immune/ui/immoutputchipdialog.h"
#include "immune/ui/immscanbarcodedialog.h"
#include "immune/ui/immselectswatchtypedialog.h"
#include "immune/ui/selecttestmodedialog.h"
#include "instrument/spidatathread.h"
#include "links/bluetoothcodeframe.h"
#include "links/bluetoothconnect.h"
#include "run/testsession.h"
#include "shell/ui/runreports.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QtTest>

using namespace ImmRoad;

namespace {

const quint32 kBeepOn = spiWord(0x00, 0x0F, 0x00, 0x01);
const quint32 kBeepOff = spiWord(0x00, 0x0F, 0x00, 0x00);

QString yes(const char* box = "myMessageBox")
{
    return caption(box, "是");
}

QString no(const char* box = "myMessageBox")
{
    return caption(box, "否");
}

// Presses `answer` on the box and keeps its texts.
ModalDriver::Action answer(QString* texts, const QString& answer)
{
    return [texts, answer](QWidget* box) {
        *texts = ModalDriver::texts(box).join('|');
        ModalDriver::pressButton(box, answer);
    };
}

// The cancel wait closes at its first poll after the run has stopped, at
// the suite's scale sooner than a driver looking for the next dialog may
// come round: it is pictured as it is shown.
class CancelWaitPicture : public QObject
{
public:
    CancelWaitPicture() { qApp->installEventFilter(this); }
    ~CancelWaitPicture() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("ImmCheckCancelDialog")) {
            shown = true;
            UiTest::saveToGallery(static_cast<QWidget*>(watched), "immune", "ImmCheckCancelDialog");
        }
        return false;
    }
};

int frames(ImmRoadBench& bench, quint8 command)
{
    return ImmuneTest::countCommand(bench.module()->frames(), command);
}

// The test flow of the run screens, its reports followed as the home
// screen follows them.
std::unique_ptr<TestFlow> s_flow;

TestFlow& testFlow()
{
    if (!s_flow) {
        s_flow = std::make_unique<TestFlow>();
        RunReports::follow(*s_flow);
    }
    return *s_flow;
}

// The bench of a test whose runs the flow keeps: they end before the module
// and the simulator they talk to go.
struct RoadBench : ImmRoadBench
{
    using ImmRoadBench::ImmRoadBench;
    ~RoadBench() { s_flow.reset(); }
};

// A patient run started as the road starts it, its report followed.
std::shared_ptr<ImmuneEnd> startedRun(const TestSession& session)
{
    return testFlow().startImmune(session, ImmPatientTest);
}

} // namespace

class TestFlowScreens : public QObject
{
    Q_OBJECT

private slots:
    // The runs a test started end with it.
    void cleanup() { s_flow.reset(); }
    void cardCheck_data();
    void cardCheck();
    void everyReaderDeliversTheCard_data();
    void everyReaderDeliversTheCard();
    void cameraBeepFollowsTheVolume_data();
    void cameraBeepFollowsTheVolume();
    void discCodeAtTheCameraRearmsIt();
    void trayOutAndIn();
    void trayFaults_data();
    void trayFaults();
    void choosers();
    void countdownOfATestTakenUp();
    void faultBoxByMask_data();
    void faultBoxByMask();
    void linkFaultRecordsTheTestOnce_data();
    void linkFaultRecordsTheTestOnce();
    void cancelledTestShowsNoFaultBox();
    void stopWithoutFaultShowsNoEmptyBox();
    void runKeepsItsSession();
    void runEndStoresWithoutAScreen();
    void cancelThroughTheEndNeedsNoScreen();
};

void TestFlowScreens::cardCheck_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("project");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("storedSerial"); // an error row for this index; -1 none
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("refusal"); // the box's text; empty: accepted
    QTest::addColumn<QString>("species"); // after an accepted quick test

    QTest::newRow("last day of use") << "240115" << QDate(2025, 7, 14) << 5 << 70 << -1 << 0 << ""
                                     << "狗";
    QTest::newRow("a day later: 0212")
        << "240115" << QDate(2025, 7, 15) << 5 << 70 << -1 << 0 << "故障码：0212"
        << "";
    QTest::newRow("month end: last day")
        << "230831" << QDate(2025, 2, 27) << 5 << 70 << -1 << 0 << ""
        << "狗";
    QTest::newRow("month end: a day later")
        << "230831" << QDate(2025, 2, 28) << 5 << 70 << -1 << 0 << "故障码：0212"
        << "";
    QTest::newRow("unreadable date")
        << "231345" << QDate(2024, 1, 1) << 5 << 70 << -1 << 0 << "故障码：0212"
        << "";
    QTest::newRow("error row: used") << "240115" << QDate(2025, 1, 1) << 5 << 70 << 70 << 0
                                     << "检测卡二维码已使用过,请勿重复扫描"
                                     << "";
    QTest::newRow("index 0 never used") << "240115" << QDate(2025, 1, 1) << 5 << 0 << 0 << 0 << ""
                                        << "狗";
    QTest::newRow("project 0") << "240115" << QDate(2025, 1, 1) << 0 << 70 << -1 << 0
                               << "二维码信息有误,请重新扫描"
                               << "";
    QTest::newRow("project 23") << "240115" << QDate(2025, 1, 1) << 23 << 70 << -1 << 0
                                << "二维码信息有误,请重新扫描"
                                << "";
    QTest::newRow("quick 5: F with 10 minutes, cat")
        << "240115" << QDate(2025, 1, 1) << 5 << 70 << -1 << 1 << ""
        << "猫";
    QTest::newRow("quick 21 keeps the species")
        << "240115" << QDate(2025, 1, 1) << 21 << 70 << -1 << 1 << ""
        << "狗";
}

// One card through the serial reader's screen on a pinned day: accepted
// (the confirmation, in quick mode the incubation prompt, the species), or
// refused with its box, whose "否" ends the screen with nothing written to
// the card's identity.
void TestFlowScreens::cardCheck()
{
    QFETCH(QString, made);
    QFETCH(QDate, today);
    QFETCH(int, project);
    QFETCH(int, serial);
    QFETCH(int, storedSerial);
    QFETCH(int, mode);
    QFETCH(QString, refusal);
    QFETCH(QString, species);
    RoadBench bench;
    QVERIFY(bench.openScanner());
    Clock::setNow(QDateTime(today, QTime(10, 0)));
    TestSession session;
    session.immuneMode = mode;
    session.patient.setSpecies(QStringLiteral("狗"));
    session.disc = {-1, QString(), 0, QString(), 0};
    ImmCodeInfo card = SimImmuneModule::defaultCard(5);
    card.projectindex = project;
    card.date = made;
    card.lot = (made.left(4) + "07").toInt();
    card.serial = serial;
    card.testtime = 650;
    if (storedSerial >= 0) {
        AnalyzeResult row;
        row.setPanelID(QString::number(project));
        row.panellot = QString::number(card.lot);
        row.panelindex = storedSerial;
        QVERIFY(SqliteInterface::Instance()->insertImmErrData(&row));
    }

    QString confirm;
    QString prompt;
    QString refused;
    ModalDriver driver(10000);
    driver.expect("ImmScanBarcodeDialog", [&](QWidget*) { bench.scan(card); });
    if (refusal.isEmpty()) {
        driver.expect("myMessageBox", answer(&confirm, yes()));
        if (mode == 1)
            driver.expect("myMessageBoxtwo", [&](QWidget* box) {
                prompt = ModalDriver::texts(box).join('|');
                UiTest::saveToGallery(box, "immune", QStringLiteral("ImmPrompt_%1").arg(project));
                ModalDriver::pressButton(box, yes("myMessageBoxtwo"));
            });
    } else {
        const bool fault = refusal.startsWith("故障码");
        driver.expect(fault ? "myMessageBoxtwo" : "myMessageBox", [&, fault](QWidget* box) {
            refused = ModalDriver::texts(box).join('|');
            if (fault)
                UiTest::saveToGallery(box, "immune", "ImmCard_0212");
            ModalDriver::pressButton(box, no(fault ? "myMessageBoxtwo" : "myMessageBox"));
        });
    }
    const int result = (new ImmScanBarcodeDialog(session))->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(driver.done(), qPrintable(classesSeen(driver).join(' ')));
    // The card is the caller's and its code the test's, refused or not.
    QCOMPARE(session.card.serial, serial);
    QCOMPARE(session.record.qrcode, SimCodes::immuneCard(card));
    if (!refusal.isEmpty()) {
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY2(refused.contains(refusal), qPrintable(refused));
        if (!refusal.contains("二维码信息有误"))
            QCOMPARE(session.disc.panelid, -1);
        return;
    }
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY2(confirm.contains(
                 QStringLiteral("确定检测\"%1\"").arg(ImmCardCheck::projectNames().value(project))),
             qPrintable(confirm));
    if (mode == 1 && project == 5)
        QVERIFY2(prompt.contains("检测卡是否已在设备外孵育10分钟？"), qPrintable(prompt));
    QCOMPARE(session.disc.panelid, project);
    QCOMPARE(session.disc.panellot, QString::number(card.lot));
    QCOMPARE(session.disc.panelindex, serial);
    QCOMPARE(session.patient.getSpecies(), species);
}

void TestFlowScreens::everyReaderDeliversTheCard_data()
{
    QTest::addColumn<QString>("source");
    for (const char* source : {"scanner", "camera", "engine", "bluetooth"})
        QTest::newRow(source) << source;
}

void TestFlowScreens::everyReaderDeliversTheCard()
{
    QFETCH(QString, source);
    RoadBench bench;
    const ImmCodeInfo card = bench.card(7, 81);
    QDialog* screen = nullptr;
    TestSession filled;
    QString screenClass;
    if (source == "scanner") {
        QVERIFY(bench.openScanner());
        screen = new ImmScanBarcodeDialog(filled);
    } else if (source == "camera") {
        QCOMPARE(bench.flow.sim("plug camera"), QByteArray("ok"));
        QVERIFY(QRCtrl::InitQRCtrl() >= 1);
        QVERIFY(bench.scan(card, "camera"));
        screen = new ImmCaScanBarcodeDialog(filled);
    } else if (source == "engine") {
        QCOMPARE(bench.flow.sim("plug engine1"), QByteArray("ok"));
        QVERIFY(ScanEngineCtl::Instance()->CommCanOpend());
        QVERIFY(bench.scan(card, "engine"));
        screen = new ImmEnginecodeDialog(filled);
    } else {
        screen = new ImmBlueScanBarcodeDialog(filled);
    }
    ModalDriver driver(10000);
    if (source == "camera" || source == "engine")
        driver.ignore(screen->metaObject()->className());
    if (source == "scanner" || source == "bluetooth") {
        driver.expect(screen->metaObject()->className(), [&](QWidget* w) {
            if (source == "scanner") {
                bench.scan(card);
                return;
            }
            UiTest::saveToGallery(w, "immune", "ImmBlueScanBarcodeDialog");
            const QVariantMap request{
                {"RequestName", "QR"},
                {"cCode", QString::fromLatin1(ImmRoadBench::reading(card).trimmed())}};
            BluetoothConnect::Instance()->readBT(
                BluetoothCodeFrame::frame(Json::serialize(request)));
        });
    }
    driver.press("myMessageBox", yes());
    QCOMPARE(screen->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(filled.card.projectindex, 7);
    QCOMPARE(filled.card.serial, 81);
    QCOMPARE(filled.disc.panelindex, 81);
}

void TestFlowScreens::cameraBeepFollowsTheVolume_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QList<quint32>>("words");
    QTest::newRow("volume 1") << 1 << QList<quint32>{kBeepOn, kBeepOff};
    QTest::newRow("volume 2") << 2 << QList<quint32>{};
}

void TestFlowScreens::cameraBeepFollowsTheVolume()
{
    QFETCH(int, volume);
    QFETCH(QList<quint32>, words);
    RoadBench bench;
    DeviceSettingIni::Instance()->setVolume(volume);
    QCOMPARE(bench.flow.sim("plug camera"), QByteArray("ok"));
    QVERIFY(QRCtrl::InitQRCtrl() >= 1);
    const ImmCodeInfo card = bench.card(7, 82);
    QVERIFY(bench.scan(card, "camera"));
    const int before = bench.flow.simulator.fpga()->writtenWords().size();
    ModalDriver driver(10000);
    driver.ignore("ImmCaScanBarcodeDialog").press("myMessageBox", yes());
    TestSession filled;
    QCOMPARE((new ImmCaScanBarcodeDialog(filled))->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    SimFpga* fpga = bench.flow.simulator.fpga();
    auto beeper = [&] {
        QList<quint32> written;
        for (quint32 word : fpga->writtenWords().mid(before)) {
            if ((word & 0x00FF0000) == 0x000F0000)
                written << word;
        }
        return written;
    };
    // The beep ends on its own timer; a word written after that comes behind
    // any further beeper word on the one SPI queue.
    WAIT_VERIFY(beeper().size() >= words.size());
    const unsigned char echo[4] = {0x00, 0x0D, 0x00, 0x5A};
    QVERIFY(SPIdataThread::Instance()->writeMySPI(echo));
    WAIT_VERIFY(fpga->writtenWords().contains(spiWord(0x00, 0x0D, 0x00, 0x5A)));
    QCOMPARE(beeper(), words);
}

// A disc code stops the camera as a card would; the screen starts it again
// and the card that follows is read.
void TestFlowScreens::discCodeAtTheCameraRearmsIt()
{
    RoadBench bench;
    QCOMPARE(bench.flow.sim("plug camera"), QByteArray("ok"));
    QVERIFY(QRCtrl::InitQRCtrl() >= 1);
    const ImmCodeInfo card = bench.card(7, 83);
    QVERIFY(bench.flow.simulator.peripherals()->deliver(
        "camera", SimPeripherals::reading("disc", TestDisc().plain())));
    ModalDriver driver(10000);
    driver.ignore("ImmCaScanBarcodeDialog");
    TestSession read;
    auto* screen = new ImmCaScanBarcodeDialog(read);
    QTimer::singleShot(Clock::scaled(2000), [&] { bench.scan(card, "camera"); });
    driver.press("myMessageBox", yes());
    QCOMPARE(screen->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(read.disc.panelindex, 83);
}

// Out, the volume, the card, in: the load button only once the module
// acknowledged the volume.
void TestFlowScreens::trayOutAndIn()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    QStringList stuck;
    int volumesAtButton = -1;
    ModalDriver driver(10000);
    driver.expect("ImmOutputChipDialog", [&](QWidget* w) {
        QVERIFY(!ModalDriver::findButton(w, caption("ImmOutputChipDialog", "进 舱")));
        loadCard (&stuck)(w);
    });
    auto* tray = new ImmOutputChipDialog(nullptr);
    QObject::connect(ImmuneComdata::Instance(), &ImmuneComdata::getvolume, tray, [&] {
        volumesAtButton = frames(bench, ImmuneProtocol::Volume);
        QTimer::singleShot(
            0, tray, [tray] { UiTest::saveToGallery(tray, "immune", "ImmOutputChipDialog_card"); });
    });
    QCOMPARE(tray->exec(), int(QDialog::Accepted));
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join('\n')));
    QCOMPARE(volumesAtButton, 1);
    QCOMPARE(frames(bench, ImmuneProtocol::TrayOut), 1);
    QCOMPARE(frames(bench, ImmuneProtocol::TrayIn), 1);
    QCOMPARE(bench.module()->trayPosition(), int(ImmuneProtocol::TrayIsIn));
}

void TestFlowScreens::trayFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::newRow("never out: 0004 at the 24th poll") << "stuck"
                                                      << "故障码：0004";
    QTest::newRow("no answer: 0401, power-off") << "silent"
                                                << "故障码：0401";
    QTest::newRow("link closed: 0402") << "closed"
                                       << "故障码：0402";
}

void TestFlowScreens::trayFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, title);
    RoadBench bench;
    if (fault != "closed")
        QVERIFY(bench.connectModule());
    bench.module()->setTrayStuck(fault == "stuck");
    bench.module()->setSilent(fault == "silent");
    QString shown;
    int queries = -1;
    QElapsedTimer clock;
    qint64 boxAfter = -1;
    ModalDriver driver(15000);
    driver.ignore("ImmOutputChipDialog").expect("myMessageBoxtwo", [&](QWidget* box) {
        boxAfter = clock.elapsed();
        shown = ModalDriver::texts(box).join('|');
        queries = frames(bench, ImmuneProtocol::TrayState);
        UiTest::saveToGallery(box, "immune", "ImmTray_" + fault);
        ModalDriver::pressButton(box, yes("myMessageBoxtwo"));
    });
    clock.start();
    QCOMPARE((new ImmOutputChipDialog(nullptr))->exec(), int(QDialog::Rejected));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(shown.contains(title), qPrintable(shown));
    QCOMPARE(bench.powerCuts, fault == "silent" ? 1 : 0);
    if (fault == "stuck")
        QCOMPARE(queries, ImmOutputChipDialog::POLLS_PER_MOVE - 1);
    if (fault == "closed")
        QVERIFY2(boxAfter >= Clock::scaled(500), qPrintable(QString::number(boxAfter)));
}

// The test-mode chooser sets the mode; in quick mode the sample-type
// picker offers cancel at the right, and each type is stored translated.
void TestFlowScreens::choosers()
{
    RoadBench bench(2);
    ModalDriver driver;
    driver.expect("SelectTestModeDialog", [](QWidget* w) {
        UiTest::saveToGallery(w, "immune", "SelectTestModeDialog_en");
        ModalDriver::pressButton(w, caption("SelectTestModeDialog", "快速检测"));
    });
    TestSession session;
    QCOMPARE((new SelectTestModeDialog(session.immuneMode, nullptr))->exec(),
             int(QDialog::Accepted));
    QCOMPARE(session.immuneMode, 1);
    driver.expect("ImmSelectSwatchTypeDialog", [](QWidget* w) {
        UiTest::saveToGallery(w, "immune", "ImmSelectSwatchTypeDialog_quick_en");
        VXLPushButton* cancel =
            ModalDriver::findButton(w, caption("ImmSelectSwatchTypeDialog", "取 消 检 测"));
        QVERIFY(cancel && cancel->pos() == QPoint(361, 4));
        ModalDriver::pressButton(w, caption("ImmSelectSwatchTypeDialog", "全  血"));
    });
    QCOMPARE((new ImmSelectSwatchTypeDialog(session, nullptr))->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(session.patient.getSwatchType(), caption("ImmSelectSwatchTypeDialog", "全血"));
    QVERIFY(session.patient.getSwatchType() != QStringLiteral("全血"));
}

// A test taken up after a restart counts down what is left of the card's
// time: 1,234 s show as 20:34.
void TestFlowScreens::countdownOfATestTakenUp()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    ImmCodeInfo card = bench.card(7, 84, 1234);
    bench.module()->holdTest(ImmuneProtocol::StateTesting, 7, 1234);
    Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    TestSession session;
    session.card = card;
    session.resumed = true;
    session.record.setDateTime(Clock::now());
    ImmCheckDialog screen(testFlow(), startedRun(session), nullptr);
    QCOMPARE(screen.plannedSeconds(), 1234);
    QCOMPARE(screen.remainingText(), QStringLiteral("20:34"));
    screen.show();
    UiTest::saveToGallery(&screen, "immune", "ImmCheckDialog_2034");
}

void TestFlowScreens::faultBoxByMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("1+2: 0401") << 3 << 1 << "0401"
                               << "通讯指令故障";
    QTest::newRow("2: 0402") << 2 << 1 << "0402"
                             << "通讯线或USB接口故障";
    QTest::newRow("8+16: 0405") << 24 << 1 << "0405"
                                << "样本异常，请更换检测卡重新检测。";
    QTest::newRow("16: 0406") << 16 << 1 << "0406"
                              << "软件运行异常";
    QTest::newRow("32: 0407") << 32 << 1 << "0407"
                              << "请联系官微";
    QTest::newRow("16 English: the dealer or the mail") << 16 << 2 << "0406"
                                                        << "mail";
    QTest::newRow("none of them") << 4 << 1 << ""
                                  << "";
}

void TestFlowScreens::faultBoxByMask()
{
    QFETCH(int, mask);
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(QString, line);
    UiTest::setLanguage(language);
    if (line == "mail")
        line = DeviceSettingIni::Instance()->getServiceMail();
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    QCOMPARE(ImmFaultBox::run(box, mask), code);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QString texts = ModalDriver::texts(&box).join('|');
    const QString title = caption("ImmFaultBox", "故障码：") + code;
    texts.remove(caption("myMessageBoxtwo", "是"));
    UiTest::setLanguage(1);
    // Without a fault the screen shows no box at all (see the stop below).
    if (code.isEmpty()) {
        QVERIFY2(texts.remove('|').isEmpty(), qPrintable(texts));
        return;
    }
    QVERIFY2(texts.contains(title) || texts.contains(code), qPrintable(texts));
    QVERIFY2(texts.contains(line), qPrintable(texts));
    // The notes of 0405 are the longest text: all of it is seen, from its start.
    const QStringList faults = ScreenFit::labelFaults(&box) + ScreenFit::cutBrowsers(&box);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    UiTest::saveToGallery(&box, "immune", QStringLiteral("ImmFault_%1_%2").arg(code).arg(language));
}

void TestFlowScreens::linkFaultRecordsTheTestOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("powerOff");
    QTest::newRow("no answer: 0401, power-off") << "silent"
                                                << "0401" << true;
    QTest::newRow("cable pulled: 0402") << "pulled"
                                        << "0402" << false;
}

// A module that stops answering, or whose cable is pulled, during an
// operator's test: one fault box, the test recorded for a resume before
// it, the cancel wait, then the report's fault road (ending in the
// power-off after 0401).
void TestFlowScreens::linkFaultRecordsTheTestOnce()
{
    QFETCH(QString, fault);
    QFETCH(QString, code);
    QFETCH(bool, powerOff);
    RoadBench bench;
    QVERIFY(bench.connectModule());
    const ImmCodeInfo card = bench.card(7, 85);
    TestSession session;
    session.card = card;
    session.record.setDateTime(QDateTime::fromSecsSinceEpoch(1790000000));
    session.record.qrcode = SimCodes::immuneCard(card);
    session.patient.setPetName(QStringLiteral("Rex"));
    session.patient.setSpecies(QStringLiteral("狗"));
    session.dataFolder = QStringLiteral("./ImmTmpData/7#20260926/120000");
    if (fault == "silent")
        bench.module()->setSilent(true);
    else
        bench.module()->unplug();
    QByteArray recorded;
    QStringList seen;
    ModalDriver driver(20000);
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        recorded = bench.recorded();
        seen << ModalDriver::texts(box).join('|');
        UiTest::saveToGallery(box, "immune", "ImmCheckDialog_" + code);
        ModalDriver::pressButton(box, yes("myMessageBoxtwo"));
    });
    // The report's fault road ends in the power-off; its screen is closed
    // here as the cut power would.
    driver.ignore("ImmCheckDialog").ignore("ImmCheckCancelDialog");
    driver.expect("ImmCheckResultDialog", [&](QWidget* report) {
        if (powerOff && !QTest::qWaitFor([&] { return bench.powerCuts > 0; }, 10000))
            qWarning() << "no power-off";
        report->close();
    });
    ImmCheckDialog screen(testFlow(), startedRun(session), nullptr);
    screen.show();
    QVERIFY2(driver.waitDone(20000), qPrintable(driver.failures().join('\n')));
    QCOMPARE(bench.powerCuts, powerOff ? 1 : 0);
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.at(0).contains("故障码：" + code), qPrintable(seen.at(0)));
    const QByteArray expected = "age=-1\nchkdate=1790000000\nid=\nmachineid=" +
                                ImmuneComdata::Instance()->machineId.get().toUtf8();
    QVERIFY2(recorded.startsWith(expected), recorded.constData());
    const QList<QByteArray> lines = recorded.split('\n');
    for (const QByteArray& line : {QByteArray("name=Rex"), QByteArray("species=狗"),
                                   QByteArray("versionsoft=9"), QByteArray("versionhardware=12")})
        QVERIFY2(lines.contains(line), recorded.constData());
    QVERIFY(screen.outcome().failed);
}

// A cancelled test ends without a fault box, whatever the run's end.
void TestFlowScreens::cancelledTestShowsNoFaultBox()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    const ImmCodeInfo card = bench.card(7, 86, 600);
    TestSession session;
    session.card = card;
    session.record.setDateTime(Clock::now());
    CancelWaitPicture cancelWait;
    ModalDriver driver(20000);
    driver.ignore("ImmCheckCancelDialog")
        .expect("ImmCheckDialog",
                [](QWidget* w) {
                    ModalDriver::pressButton(w, caption("ImmCheckDialog", "取 消 检 测"));
                })
        .press("myMessageBox", yes())
        .press("ImmCheckResultDialog", caption("ImmCheckResultDialog", "进 舱"));
    auto screen = std::make_unique<ImmCheckDialog>(testFlow(), startedRun(session), nullptr);
    QSignalSpy finished(screen.get(), &ImmCheckDialog::finished);
    screen->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(finished.count(), 1);
    QVERIFY(cancelWait.shown);
    QVERIFY(screen->outcome().cancelled);
    QVERIFY(!screen->outcome().failed);
    QVERIFY(!classesSeen(driver).contains("myMessageBoxtwo"));
    const QByteArray errors = bench.sqlite("select count(*) from ImmChkErr");
    QVERIFY2(errors.isEmpty() || errors == "0", errors.constData());
}

// A run stopped with no fault bit set has nothing to tell the operator: no
// empty fault box, and the report takes the fault road once the run ends.
void TestFlowScreens::stopWithoutFaultShowsNoEmptyBox()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    const ImmCodeInfo card = bench.card(7, 86, 600);
    TestSession session;
    session.card = card;
    session.record.setDateTime(Clock::now());
    ModalDriver driver(20000);
    driver
        .expect("ImmCheckDialog",
                [](QWidget* w) { static_cast<ImmCheckDialog*>(w)->runEnd().thread().Stop(); })
        .press("ImmCheckResultDialog", caption("ImmCheckResultDialog", "进 舱"));
    auto screen = std::make_unique<ImmCheckDialog>(testFlow(), startedRun(session), nullptr);
    QSignalSpy finished(screen.get(), &ImmCheckDialog::finished);
    screen->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(screen->runEnd().thread().GetiQCErrType()), 0);
    QVERIFY(screen->outcome().failed);
    QVERIFY(!classesSeen(driver).contains("myMessageBoxtwo"));
}

// The road's session moves on to the next test while the card is measured:
// the running card keeps the session it started with, in its stored row,
// its record and the archive of its data folder.
void TestFlowScreens::runKeepsItsSession()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    const ImmCodeInfo card = bench.card(7, 87, 2);
    const QDateTime start = Clock::now().addSecs(-5).addMSecs(-Clock::now().time().msec());
    const auto sessionOf = [](const ImmCodeInfo& c, const QString& pet, const QDateTime& at) {
        TestSession session;
        session.card = c;
        session.disc = ImmCardCheck::identityOf(c);
        session.patient.setPetName(pet);
        session.record.setDateTime(at);
        session.dataFolder = QStringLiteral("./ImmTmpData/%1%2")
                                 .arg(c.projectindex)
                                 .arg(at.toString(QStringLiteral("#yyyyMMdd/hhmmss")));
        return session;
    };
    TestSession road = sessionOf(card, QStringLiteral("Rex"), start);
    const QString folder = road.dataFolder;
    ModalDriver driver(20000);
    driver.ignore("ImmCheckDialog")
        .press("ImmCheckResultDialog", caption("ImmCheckResultDialog", "进 舱"));
    ImmCheckDialog screen(testFlow(), startedRun(road), nullptr);
    ImmCodeInfo next = card;
    next.projectindex = 5;
    next.serial = 88;
    road = sessionOf(next, QStringLiteral("Luna"), start.addSecs(3600));
    screen.show();
    QVERIFY2(driver.waitDone(20000), qPrintable(driver.failures().join('\n')));
    QCOMPARE(bench.sqlite("select panelid, panelindex, name, chkdatetime from ImmChkResult"),
             "7|87|Rex|" + start.toString(Qt::ISODate).toUtf8());
    QCOMPARE(screen.session().dataFolder, folder);
    const QString machine = ImmuneComdata::Instance()->machineId.get().right(6);
    const auto archive = [&](const char* panel, const QDateTime& at) {
        return bench.flow.root.app(QStringLiteral("ImmTmpData/7z/%1%2%3.7z")
                                       .arg(machine, QLatin1String(panel))
                                       .arg(AnalyzeResult::GetTimestamp(at)));
    };
    QVERIFY(QFileInfo::exists(archive("07", start)));
    QVERIFY(!QFileInfo::exists(archive("05", start.addSecs(3600))));
    QVERIFY(!QFileInfo::exists(bench.flow.root.app(road.dataFolder.mid(2))));
}

// The road ends the run: the record is stored once the module's test has
// ended, with no run screen and no report screen open, and the report is
// asked for with what the pipeline did.
void TestFlowScreens::runEndStoresWithoutAScreen()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    const ImmCodeInfo card = bench.card(7, 89, 2);
    const QDateTime start = Clock::now().addMSecs(-Clock::now().time().msec());
    TestSession session;
    session.card = card;
    session.disc = ImmCardCheck::identityOf(card);
    session.patient.setPetName(QStringLiteral("Milo"));
    session.record.setDateTime(start);
    ImmuneEnd end(session, ImmPatientTest);
    QSignalSpy polled(&end, &RunEnd::polled);
    QSignalSpy wanted(&end, &RunEnd::reportWanted);
    end.start();
    QVERIFY(wanted.wait(20000));
    QVERIFY(!polled.isEmpty());
    QVERIFY(end.ended());
    QCOMPARE(end.finished().ending, ResultPipeline::Ending::Reported);
    QVERIFY(end.finished().stored);
    QCOMPARE(bench.sqlite("select panelid, panelindex, name from ImmChkResult"), "7|89|Milo");
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
    // A later end, from a form closed late, finishes nothing twice.
    end.end();
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(bench.sqlite("select count(*) from ImmChkResult"), "1");
}

// The end the road's factory starts, with no screen at all: a cancel
// through it records the cancel and stops the run thread, and the record
// is finished as a cancelled test, which is not stored; a cancel after the
// end changes nothing.
void TestFlowScreens::cancelThroughTheEndNeedsNoScreen()
{
    RoadBench bench;
    QVERIFY(bench.connectModule());
    TestSession session;
    session.card = bench.card(7, 86, 600);
    session.disc = ImmCardCheck::identityOf(session.card);
    session.record.setDateTime(Clock::now());
    const std::shared_ptr<ImmuneEnd> end = ImmuneEnd::startRun(session, ImmPatientTest);
    QSignalSpy polled(end.get(), &RunEnd::polled);
    QSignalSpy wanted(end.get(), &RunEnd::reportWanted);
    QVERIFY(end->thread().isRunning());
    QCOMPARE(end->type(), ImmPatientTest);
    QVERIFY(polled.wait(10000));
    QVERIFY(!end->cancelled());
    QVERIFY(wanted.isEmpty());
    end->cancel();
    QVERIFY(end->cancelled());
    QVERIFY(wanted.wait(20000));
    QVERIFY(end->thread().isFinished());
    QVERIFY(end->outcome().cancelled);
    QVERIFY(!end->outcome().failed);
    QCOMPARE(end->finished().ending, ResultPipeline::Ending::Cancelled);
    const QByteArray stored = bench.sqlite("select count(*) from ImmChkResult");
    QVERIFY2(stored.isEmpty() || stored == "0", stored.constData());
    const QByteArray errors = bench.sqlite("select count(*) from ImmChkErr");
    QVERIFY2(errors.isEmpty() || errors == "0", errors.constData());
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
    end->cancel();
    QCOMPARE(wanted.count(), 1);
}

QTEST_MAIN(TestFlowScreens)
#include "tst_flowscreens.moc"
