// The biochemistry road from the test-state reset to the closed drawer on
// the simulated instrument: sample type, the disc code from the handheld
// scanner, species, the drawer with its checks, and what it hands over.
#include "flowbench.h"
#include "modaldriver.h"

#include "calc/testres.h"
#include "simulatedparameters.h"
#include "testflow/ui/testroad.h"

#include <QRegularExpression>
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
    void retestDiscAsksForItsItems_data();
    void retestDiscAsksForItsItems();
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
            if (!QTest::qWaitFor(ready, 5000) || !w || !ModalDriver::pressButton(w, load)) {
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
    QCOMPARE(run.type, GlobalVariable::PatientTest);
    QCOMPARE(GlobalVariable::ssampletype, 2);
    QCOMPARE(GlobalVariable::spanellotindex.panelindex, words.at(7).toInt());
    QVERIFY(!GlobalVariable::spatient.getSpecies().isEmpty());
    // The reset cleared the dark-current flag; the checks found nothing.
    QVERIFY(!GlobalVariable::gs_bDarkCollect);
    const QRegularExpression folder(QStringLiteral("^\\./TmpData/gangongjiancha#\\d{8}/\\d{6}$"));
    QVERIFY2(folder.match(TestRes::sTmpDataPath.get()).hasMatch(),
             qPrintable(TestRes::sTmpDataPath.get()));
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
