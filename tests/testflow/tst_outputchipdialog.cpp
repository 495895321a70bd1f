// The disc loading screen on the simulated board and photometer: the drawer
// polls with their faults, the blue-film prompt, and the two optical checks
// with what they leave in the run's device log and the photometer settings.
#include "flowbench.h"
#include "modaldriver.h"

#include "../instrument/fpgafixture.h"
#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "shell/homeservices.h"
#include "simulatedparameters.h"
#include "testflow/ui/outputchipdialog.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

QStringList deviceLog(const QString& folder)
{
    QFile file(folder + "/deviceinfo.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QList<quint8> simulatedDark(int channel)
{
    QList<quint8> dark;
    for (int wl = 0; wl < 9; ++wl)
        dark << quint8(channel == 1 ? 60 + 3 * wl : 70 + 2 * wl);
    return dark;
}

bool waitForDrawer(int state)
{
    return QTest::qWaitFor([state] { return McuCtl::Instance()->GetChamberState() == state; },
                           5000);
}

QString caption(const char* source)
{
    return QCoreApplication::translate("OutputChipDialog", source);
}

} // namespace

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

private:
    OutputChipDialog* openScreen();
    QString m_folder;
    std::unique_ptr<FlowBench> m_bench;
    int m_powerCuts = 0;
};

void TestOutputChipDialog::init()
{
    m_bench = std::make_unique<FlowBench>();
    QVERIFY(m_bench->started);
    HomeServices::resetForTest();
    m_powerCuts = 0;
    HomeServices::instance().awaitPowerCut = [this] { ++m_powerCuts; };
    GlobalVariable::gs_projecttest = true;
    m_folder = m_bench->root.path() + "/app/TmpData/run";
    TestRes::sTmpDataPath = m_folder;
    McuCfg cfg = simulatedParameters();
    cfg.wl1id = simulatedDark(1);
    cfg.wl2id = simulatedDark(2);
    CfgSettingIni::Instance()->setMcucfg(cfg);
}

void TestOutputChipDialog::cleanup()
{
    HomeServices::resetForTest();
    GlobalVariable::gs_projecttest = false;
    m_bench.reset();
}

OutputChipDialog* TestOutputChipDialog::openScreen()
{
    McuCtl::Instance()->Chamber_Out();
    return new OutputChipDialog(GlobalVariable::PatientTest, nullptr);
}

void TestOutputChipDialog::loadsTheDisc()
{
    McuCtl::Instance()->Chamber_Out();
    QVERIFY(waitForDrawer(1));
    auto* screen = new OutputChipDialog(GlobalVariable::PatientTest, nullptr);
    ModalDriver driver;
    driver
        .expect("OutputChipDialog",
                [](QWidget* w) {
                    // The drawer was out on the first tick: checks done, Next offered.
                    QTRY_VERIFY(ModalDriver::findButton(w, caption("进 舱")));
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
    QCOMPARE(McuCtl::Instance()->GetChamberState(), quint8(0));
    QVERIFY(!GlobalVariable::gs_bDarkCollect);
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
            QTimer::singleShot(300, screen, [&, screen] {
                shownAgain = ModalDriver::findButton(screen, caption("进 舱")) ? 1 : 0;
                QCOMPARE(McuCtl::Instance()->GetChamberState(), quint8(1));
                // Ticked "不再提示": the second press goes straight in.
                DeviceSettingIni::Instance()->setBluefilmPrompt(1);
                ModalDriver::pressButton(screen, caption("进 舱"));
            });
        });
    QCOMPARE(screen->exec(), int(QDialog::Accepted));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(shownAgain, 1);
}

void TestOutputChipDialog::drawerFaults_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<bool>("whileClosing");
    QTest::addColumn<QString>("code");
    QTest::newRow("board silent: 60 polls") << QByteArray("fault silent on") << false << "0202";
    QTest::newRow("state 3 while opening") << QByteArray("fault drawer on") << false << "0202";
    QTest::newRow("state 2 while closing") << QByteArray("fault drawer on") << true << "0203";
}

void TestOutputChipDialog::drawerFaults()
{
    QFETCH(QByteArray, fault);
    QFETCH(bool, whileClosing);
    QFETCH(QString, code);
    DeviceSettingIni::Instance()->setBluefilmPrompt(1);
    if (!whileClosing) {
        McuCtl::Instance();
        QVERIFY(waitForDrawer(0) || fault.contains("silent"));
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
            QVERIFY(m_bench->sim(fault).startsWith("ok"));
            ModalDriver::pressButton(w, caption("进 舱"));
        });
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        QVERIFY(ModalDriver::texts(box).contains(caption("故障码：%1").arg(code)));
        QVERIFY(ModalDriver::texts(box).contains("请联系官微《Vextal客户服务中心》"));
        UiTest::saveToGallery(box, "testflow", "OutputChipDialog_fault" + code);
        ModalDriver::pressButton(box, QCoreApplication::translate("myMessageBoxtwo", "是"));
        QTimer::singleShot(0, screen, &QDialog::reject);
    });
    screen->exec();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(m_powerCuts, 1);
}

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
    QSettings ini(m_bench->root.path() + "/app/CfgSetting.ini", QSettings::IniFormat);
    // Channel 1 of wavelength 4 is `offset` counts off the reference.
    QList<quint8> ref1 = simulatedDark(1);
    ref1[4] = quint8(ref1[4] + offset);
    if (factoryShort) {
        ini.setValue("facinf/wl1id", CfgSettingIni::encodeList("0", ref1));
        ini.setValue("facinf/wl2id", CfgSettingIni::encodeList("1", simulatedDark(2).mid(0, 8)));
    } else {
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        cfg.wl1id = ref1;
        CfgSettingIni::Instance()->setMcucfg(cfg);
    }
    ini.sync();
    CfgSettingIni::resetInstanceForTest();
    OutputChipDialog screen(GlobalVariable::PatientTest, nullptr);
    QCOMPARE(screen.DarkCurrent(), passes);
    const QStringList lines = deviceLog(m_folder);
    if (passes) {
        QVERIFY(lines.isEmpty());
    } else {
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

void TestOutputChipDialog::forcedFlash()
{
    QFETCH(double, lamp);
    QFETCH(bool, restores);
    // The board runs on the simulated DA values; the factory copy differs.
    const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    const quint8 running[9] = {cfg.wl340, cfg.wl405, cfg.wl450, cfg.wl505, cfg.wl546,
                               cfg.wl600, cfg.wl630, cfg.wl700, cfg.wl800};
    for (unsigned char c = 0; c < 9; ++c)
        McuCtl::Instance()->DA_SetValue(c, running[c]);
    {
        QSettings ini(m_bench->root.path() + "/app/CfgSetting.ini", QSettings::IniFormat);
        ini.setValue("facinf/wl405", 123);
    }
    CfgSettingIni::resetInstanceForTest();
    m_bench->simulator.fpga()->setLampScale(lamp);
    OutputChipDialog screen(GlobalVariable::PatientTest, nullptr);
    screen.XENONFlash_Force();
    const QStringList lines = deviceLog(m_folder);
    QCOMPARE(lines.size(), 9);
    for (int j = 0; j < 9; ++j)
        QVERIFY2(
            QRegularExpression(QString("^%1:\\d+ \\d+ \\d+$").arg(j)).match(lines[j]).hasMatch(),
            qPrintable(lines[j]));
    CfgSettingIni::resetInstanceForTest();
    const McuCfg after = CfgSettingIni::Instance()->getMcucfg();
    QCOMPARE(after.wl405, restores ? quint8(123) : cfg.wl405);
    QCOMPARE(m_bench->simulator.fpga()->daValue(1), quint16(restores ? 123 : cfg.wl405));
}

QTEST_MAIN(TestOutputChipDialog)
#include "tst_outputchipdialog.moc"
