// Tests started and cancelled by the HTTP control server: the script a
// remote start loads (built-in, whole blood, named in the project folder,
// and names that lead out of it), a remote QC run keeping its control lot
// while a second start is refused, and a cancel before any start.
#include "modaldriver.h"
#include "runfixture.h"

#include "config/startmode.h"
#include "factory/remotestart.h"
#include "factory/vx_httpservermodule.h"
#include "report/ui/checkresultdialog.h"
#include "run/httprunstatus.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "shell/ui/mainwindow.h"
#include "testflow/testflow.h"
#include "testflow/ui/checkdialog.h"

using namespace RunFixture;

namespace {

// The disc the code reader decoded last: a panel kind and the corrections
// of its script.
void decodedDisc(int panelId, const QString& script)
{
    DravikCode::resetInstanceForTest();
    DravikCode* code = DravikCode::Instance();
    code->panelid = panelId;
    code->lot = 250107;
    code->serial = 4242;
    code->date = Clock::now().addDays(-30).toString("yyMMdd");
    ProjectInfo project;
    QString path = ProjectInfo::kResourceFolder + script + ProjectInfo::kScriptSuffix;
    if (!project.loadFile(path))
        return;
    for (const TestInfo& t : project.tests) {
        CorrectInfo c;
        c.k = t.fac_k();
        c.b = t.fac_b();
        code->correctinfos << c;
    }
}

void writeScript(const QString& path, const QString& script)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bundledScript(script).toUtf8());
}

} // namespace

class TestRemoteStart : public QObject
{
    Q_OBJECT

private slots:
    void scriptOfARemoteStart_data();
    void scriptOfARemoteStart();
    void remoteQcRunKeepsItsLotAndRefusesASecondStart();
    void remoteCancelReachesTheRunAndItsReport();
    void cancelBeforeAnyStart();
    void remoteRunNeedsNoScreen();
};

void TestRemoteStart::scriptOfARemoteStart_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("panel");
    const QString builtIn = ProjectInfo::kResourceFolder;
    QTest::newRow("whole blood, no file name")
        << QString() << 2 << builtIn + "zonghezhenduan_wholeblood.dvk"
        << "zonghezhenduan";
    QTest::newRow("serum, no file name") << QString() << 1 << builtIn + "zonghezhenduan.dvk"
                                         << "zonghezhenduan";
    QTest::newRow("named file in the folder") << "mine.dvk" << 2 << "./DRAVIK_Project/mine.dvk"
                                              << "gangongjiancha";
    QTest::newRow("climbs out of the folder") << "../x.dvk" << 1 << QString() << QString();
    QTest::newRow("a link out of the folder") << "link.dvk" << 1 << QString() << QString();
    QTest::newRow("sub-folder") << "sub/x.dvk" << 1 << QString() << QString();
    QTest::newRow("back-slash") << "..\\x.dvk" << 1 << QString() << QString();
    QTest::newRow("not a script") << "x.txt" << 1 << QString() << QString();
    QTest::newRow("suffix only") << ".dvk" << 1 << QString() << QString();
}

void TestRemoteStart::scriptOfARemoteStart()
{
    QFETCH(QString, fileName);
    QFETCH(int, sampleType);
    QFETCH(QString, path);
    QFETCH(QString, panel);
    TestRoot root;
    FlowBench::resetAll();
    decodedDisc(50, "zonghezhenduan");
    // Loadable scripts inside the project folder, beside it and below it.
    writeScript(root.app("DRAVIK_Project/mine.dvk"), "gangongjiancha");
    writeScript(root.app("x.dvk"), "gangongjiancha");
    writeScript(root.app("DRAVIK_Project/sub/x.dvk"), "gangongjiancha");
    writeScript(root.app("DRAVIK_Project/x.txt"), "gangongjiancha");
    QVERIFY(QFile::link(root.app("x.dvk"), root.app("DRAVIK_Project/link.dvk")));
    TestSession requested;
    requested.sampleType = sampleType;
    requested.controlType = 1;

    const RemoteStart::Prepared run = RemoteStart::prepare(fileName, requested, false);
    QCOMPARE(run.path, path);
    QCOMPARE(run.loaded, !panel.isEmpty());
    QCOMPARE(run.project.name, panel);
    if (run.loaded) {
        QCOMPARE(run.project.panelid, 50);
        // One correction per test as far as the disc code has them.
        QCOMPARE(run.corrections.size(),
                 qMin(run.project.tests.size(), DravikCode::current().correctinfos.size()));
    }
    // The disc identity is the decoded disc's whatever the script.
    QCOMPARE(run.session.disc.panelid, 50);
    QCOMPARE(run.lot, 250107);
    // A patient run on the disc's own script resets the control type.
    QCOMPARE(run.session.controlType, fileName.isEmpty() ? 0 : 1);
    FlowBench::resetAll();
}

// A remote QC run on the liver panel: the control lot the control PC left
// survives the start and becomes the stored QC values' lot; a start while
// the run screen is open is refused and logged.
void TestRemoteStart::remoteQcRunKeepsItsLotAndRefusesASecondStart()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {}, QCTest);
    QVERIFY(!prepared.project.tests.isEmpty());
    decodedDisc(61, "gangongjiancha");
    // The control PC names the control lot before it starts the run.
    const QReturn described = VX_HttpServerModule::lanServer()->RequestParse(
        {{"RequestName", "SetPatientInfo"},
         {"cmd", R"({"Type":1,"Chkdatatime":1,"tester":0,"Info":{"QCLot":"L777","QCType":0}})"}});
    QCOMPARE(described.returnValue, 1);

    MainWindow home;
    home.show();
    home.Slots_SetIsQC(true);
    int runScreens = 0;
    RunScreenWatch watch;
    ModalDriver driver(180000);
    driver
        .expect("CheckDialog",
                [&](QWidget* screen) {
                    watch.seen(screen);
                    ++runScreens;
                    QTest::ignoreMessage(QtWarningMsg, "remote start refused: the previous "
                                                       "remote run screen is still open");
                    home.Slots_StartHttpProject();
                })
        .expect("CheckResultDialog", [&](QWidget* screen) {
            QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
            watch.reportClosed();
        });
    home.Slots_StartHttpProject();
    QVERIFY(driver.waitDone(180000));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QCOMPARE(runScreens, 1);
    QVERIFY(watch.walkEnded);

    const QString db = bench.root.app(SqliteInterface::kFileName);
    const QList<QByteArray> rows =
        run("sqlite3", {db, "select lot, analyzeType from QualityControlResult"})
            .trimmed()
            .split('\n');
    QVERIFY2(rows.size() >= 4, qPrintable(QString::fromUtf8(rows.join('\n'))));
    for (const QByteArray& row : rows)
        QCOMPARE(row, QByteArray("L777|gangongjiancha"));

    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// A remote cancel while the disc mixes reaches the running test: the run
// stops, its report is the cancelled one and the record is stored as
// cancelled.
void TestRemoteStart::remoteCancelReachesTheRunAndItsReport()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    decodedDisc(61, "gangongjiancha");

    MainWindow home;
    home.show();
    home.Slots_SetIsQC(false);
    RunScreenWatch watch;
    bool mixing = false;
    ModalDriver driver(180000);
    driver
        .expect("CheckDialog",
                [&](QWidget* screen) {
                    watch.seen(screen);
                    QVERIFY(watch.run);
                    mixing =
                        TestWait::until([&] { return watch.run->runEnd().worker()->isMixing(); });
                    home.Slots_CancelHttpProject();
                })
        .ignore("CheckCancelDialog")
        .expect("CheckResultDialog", [&](QWidget* screen) {
            QVERIFY(!ModalDriver::findButton(screen, caption("CheckResultDialog", "下 一 页")));
            QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
            watch.reportClosed();
        });
    home.Slots_StartHttpProject();
    QVERIFY(driver.waitDone(180000));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(mixing);
    QVERIFY(watch.outcome.cancelled);
    QVERIFY(!watch.outcome.failed);
    QVERIFY(watch.walkEnded);
    const QString db = bench.root.app(SqliteInterface::kFileName);
    QCOMPARE(run("sqlite3", {db, "select valid from PanelChkResult"}).trimmed(), QByteArray("3"));

    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

void TestRemoteStart::cancelBeforeAnyStart()
{
    TestRoot root;
    FlowBench::resetAll();
    MainWindow home;
    const QList<QWidget*> before = ModalDriver::openDialogs();
    // No run to cancel: no wait screen, and no test taken for running.
    home.Slots_CancelHttpProject();
    QCOMPARE(ModalDriver::openDialogs(), before);
    QVERIFY(!TestActivity::biochemistry());
    FlowBench::resetAll();
}

// The PC's run goes through the test flow alone, with no screen: the PC
// reads its state while it runs, its record is stored once it has ended,
// and the PC's result query answers with it. A cancel that comes after the
// end finds nothing left to cancel.
void TestRemoteStart::remoteRunNeedsNoScreen()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    decodedDisc(61, "gangongjiancha");
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
    QVERIFY(server);
    QVERIFY(server->transport().start(0));
    HttpRunStatus::set(HttpProjectStatus::afterReset());
    const QList<QWidget*> before = ModalDriver::openDialogs();

    TestFlow flow;
    std::shared_ptr<BiochemistryEnd> remote;
    connect(&flow, &TestFlow::remoteRunStarted, this,
            [&remote](std::shared_ptr<BiochemistryEnd> started) { remote = std::move(started); });
    flow.setRemoteQC(false);
    flow.startRemote();
    QVERIFY(remote);
    QVERIFY(remote->worker()->isRunning());
    QCOMPARE(HttpRunStatus::get().analyzetype, int(PatientTest));
    QVERIFY(TestWait::until([&] { return remote->ended(); }));
    QCOMPARE(remote->finished().ending, ResultPipeline::Ending::Reported);
    QVERIFY(remote->finished().stored);
    QCOMPARE(HttpRunStatus::get().status, QStringLiteral("DONE"));
    const QString db = bench.root.app(SqliteInterface::kFileName);
    QCOMPARE(run("sqlite3", {db, "select count(*) from PanelChkResult"}).trimmed(),
             QByteArray("1"));

    const QReturn answer = server->RequestParse({{"RequestName", "GetProjectResult"}});
    QCOMPARE(answer.returnValue, 1);
    QCOMPARE(answer.values.value("errCode").toString(), QStringLiteral("0000"));
    QCOMPARE(answer.values.value("timestampValue"),
             QVariant(AnalyzeResult::GetTimestamp(remote->session().record.getDateTime())));
    const QString report = answer.values.value("reportInfo").toString();
    QVERIFY2(report.contains(QStringLiteral("OBX")), qPrintable(report));
    QCOMPARE(ModalDriver::openDialogs(), before);

    flow.cancelRemote();
    QVERIFY(!remote->outcome().cancelled);
    QCOMPARE(run("sqlite3", {db, "select count(*) from PanelChkResult"}).trimmed(),
             QByteArray("1"));
    server->transport().stop();
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

QTEST_MAIN(TestRemoteStart)
#include "tst_remotestart.moc"
