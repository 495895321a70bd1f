// The biochemistry road from the test-state reset to the closed drawer on
// the simulated instrument: sample type, the disc code from the handheld
// scanner, species, the drawer with its checks, and what it hands over.
#include "flowbench.h"
#include "modaldriver.h"

#include "calc/testres.h"
#include "simulatedparameters.h"
#include "testflow/ui/testroad.h"

#include <QDialog>
#include <QtTest>

namespace {

QString caption(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

} // namespace

class TestTestRoad : public QObject
{
    Q_OBJECT

private slots:
    void biochemistryRoadPreparesTheRun();
    void noCodeReaderEndsTheRoad();
};

void TestTestRoad::biochemistryRoadPreparesTheRun()
{
    FlowBench bench;
    QVERIFY(bench.started);
    GlobalVariable::gs_projecttest = true;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->setVersion(3);
    settings->setBluefilmPrompt(1);
    settings->setPanelTypeHelpIsNeed(1);
    SampleTypeSelect offered{1, 1, 0};
    settings->setSampleTypeSelect(offered);
    McuCfg cfg = simulatedParameters();
    CfgSettingIni::Instance()->setMcucfg(cfg);
    QVERIFY(BarCodeCtl::Instance()->CommCanOpend() && BarCodeCtl::Instance()->StartThread());
    GlobalVariable::gs_bDarkCollect = true;
    QWidget home;
    QByteArray reply;
    ModalDriver driver(10000);
    driver
        .expect("SelectSwatchTypeDialog",
                [](QWidget* w) {
                    ModalDriver::pressButton(w, caption("SelectSwatchTypeDialog", "全  血"));
                })
        .expect("ScanBarcodeDialog", [&](QWidget*) { reply = bench.sim("disc 61"); })
        .press("myMessageBoxtwo", caption("myMessageBoxtwo", "是"))
        .expect("SelectSpeciesDialog",
                [](QWidget* w) {
                    const QStringList keys = ReferenceRangeInterface::Instance()->getSpecies();
                    ModalDriver::pressButton(
                        w, ReferenceRangeInterface::getSpeciesShowName(keys.last()));
                })
        .expect("OutputChipDialog", [](QWidget* w) {
            QTRY_VERIFY(ModalDriver::findButton(w, caption("OutputChipDialog", "进 舱")));
            ModalDriver::pressButton(w, caption("OutputChipDialog", "进 舱"));
        });
    // A step that waits for something that never comes fails the test
    // instead of holding it.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] {
        for (QWidget* w : ModalDriver::openDialogs()) {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        }
    });
    guard.start(30000);
    PreparedRun run;
    QVERIFY(TestRoad::prepareBiochemistry(&home, run));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY2(reply.startsWith("ok gangongjiancha panel 61"), reply.constData());
    const QStringList words = QString::fromLatin1(reply).split(' ');
    QCOMPARE(run.lot, words.at(5).toInt());
    QCOMPARE(run.project.panelid, 61);
    QCOMPARE(run.project.name, QStringLiteral("gangongjiancha"));
    QCOMPARE(run.corrections.size(), run.project.tests.size());
    QCOMPARE(run.type, GlobalVariable::PatientTest);
    QCOMPARE(GlobalVariable::ssampletype, 2);
    QCOMPARE(GlobalVariable::spanellotindex.panelindex, words.at(7).toInt());
    QVERIFY(!GlobalVariable::spatient.getSpecies().isEmpty());
    // The reset cleared the dark-current flag; the checks found nothing.
    QVERIFY(!GlobalVariable::gs_bDarkCollect);
    QVERIFY(TestRes::sTmpDataPath.get().contains("/TmpData/gangongjiancha#"));
    QCOMPARE(McuCtl::Instance()->GetChamberState(), quint8(0));
    GlobalVariable::gs_projecttest = false;
}

void TestTestRoad::noCodeReaderEndsTheRoad()
{
    FlowBench bench;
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
    QCOMPARE(GlobalVariable::ssampletype, 2);
}

QTEST_MAIN(TestTestRoad)
#include "tst_testroad.moc"
