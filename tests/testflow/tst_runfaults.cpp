// Runs that fail on the simulator, handed to the home screen the way the
// test road hands them over: the run-error code and its explanation, the
// replacement-disc offer with its contact form, its request message and
// its three endings (acknowledged, not acknowledged, not connected), the
// failed run's record, message and archive; and a run cancelled while the
// disc mixes, from the screens before the run screen, and through its end
// with no screen at all.
#include "modaldriver.h"
#include "peersilence.h"
#include "runfixture.h"

#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "factory/vx_httpservermodule.h"
#include "report/tiptexts.h"
#include "report/ui/checkresultdialog.h"
#include "run/httprunstatus.h"
#include "run/projectthread.h"
#include "run/runarchive.h"
#include "shell/linkedlist.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/runreports.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/replacementtexts.h"
#include "testflow/ui/setcompensatedialog.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTimer>

#include <optional>

using namespace RunFixture;

namespace {

// The liver panel's TP and ALB both below their plausibility limits: the
// disc's result is implausible ("0210").
const QMap<QString, double> kImplausible = {{"TP", 6.0}, {"ALB", 2.0}};

// The fields of the stored failed or cancelled run.
QList<QByteArray> storedRun(FlowBench& bench)
{
    const QString db = bench.root.app(SqliteInterface::kFileName);
    return run("sqlite3", {db, "select valid, errcode, panelid from PanelChkResult"})
        .trimmed()
        .split('|');
}

// Tells the service connection the server acknowledged a replacement request.
void acknowledgeRequest()
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    const QMQTT::Message message(0, QString(), mqtt->command(CMD_COMPENSATE_SUCCESS));
    QMetaObject::invokeMethod(mqtt, "Slots_MQTT_Received", Qt::QueuedConnection,
                              Q_ARG(QMQTT::Message, message));
}

// The cloud acknowledges the replacement request once it has it, and not
// before `dueMs` have passed `since`: an answer never overtakes its request.
void acknowledgeWhenSent(Published& published, const QElapsedTimer& since, int dueMs,
                         QObject* context)
{
    auto* look = new QTimer(context);
    QObject::connect(look, &QTimer::timeout, context, [&published, &since, dueMs, look] {
        if (since.elapsed() < dueMs || sentMessage(published, CMD_COMPENSATE).isEmpty())
            return;
        look->stop();
        look->deleteLater();
        acknowledgeRequest();
    });
    look->start(1);
}

bool shows(QWidget* box, const QString& text)
{
    return ModalDriver::texts(box).join(' ').contains(text);
}

} // namespace

class TestRunFaults : public QObject
{
    Q_OBJECT

private slots:
    void implausibleDiscAndReplacementRequest_data();
    void implausibleDiscAndReplacementRequest();
    void cancelWhileMixing();
    void cancelThroughTheEndNeedsNoScreen();
    void cancelBeforeTheRunScreen_data();
    void cancelBeforeTheRunScreen();
    void remoteFailureNeedsNoScreen();
    void countdownKeepsItsMargin();
    void endAfterItsScreenWentStoresOnce();
};

void TestRunFaults::implausibleDiscAndReplacementRequest_data()
{
    QTest::addColumn<int>("nettype");
    QTest::addColumn<bool>("acknowledged");
    QTest::newRow("acknowledged at 4 s") << 0 << true;
    QTest::newRow("no acknowledgement in 10 s") << 0 << false;
    QTest::newRow("not connected") << 2 << false;
}

void TestRunFaults::implausibleDiscAndReplacementRequest()
{
    QFETCH(int, nettype);
    QFETCH(bool, acknowledged);
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, kImplausible);
    QVERIFY(!prepared.project.tests.isEmpty());
    NetworkState::setNetType(nettype);
    // Scrambled data files, packed into the run archive at the end.
    StartMode::setProjectTest(false);
    // The contact form's keyboard reads the pinyin dictionary.
    QVERIFY(TestRoot::writeFile(bench.root.app("pinyin/ziku"),
                                TestRoot::readFile(UiTest::builtFile("pinyin/ziku"))));
    Published published;
    // Without an acknowledgement the request's 10 s run out.
    std::optional<PeerSilence> silence;
    if (nettype < 2 && !acknowledged)
        silence.emplace(CheckDialog::REQUEST_MS);
    int endedAtBox = -1;

    MainWindow home;
    home.show();
    QElapsedTimer sinceSubmit;
    qint64 answeredAfter = -1;
    RunScreenWatch watch;
    ModalDriver driver(60000);
    driver.expect("PatientInformationDialog", fillPatientForm)
        .expect("CheckDialog", [&](QWidget* screen) { watch.seen(screen); })
        .expect("TipDialog",
                [](QWidget* tip) {
                    const TipTexts::Tip text = TipTexts::of("0210", 0);
                    QVERIFY2(shows(tip, text.title) && shows(tip, text.fault),
                             qPrintable(ModalDriver::texts(tip).join('|')));
                    QVERIFY(text.title.contains("0210"));
                    UiTest::saveToGallery(tip, "testflow", "TipDialog_0210");
                    QVERIFY(ModalDriver::pressButton(tip, caption("TipDialog", "是")));
                })
        .expect("myMessageBox", [](QWidget* offer) {
            QVERIFY(shows(offer, caption("CheckDialog", "是否提交补盘申请？")));
            QVERIFY(ModalDriver::pressButton(offer, caption("myMessageBox", "是")));
        });
    if (nettype < 2) {
        driver
            .expect("SetCompensateDialog",
                    [&](QWidget* form) {
                        const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
                        QCOMPARE(fields.size(), 3);
                        for (QLineEdit* field : fields)
                            field->setText(field->objectName() == "lineEdit_phone"
                                               ? QStringLiteral("13800000000")
                                               : QStringLiteral("Clinic A"));
                        UiTest::saveToGallery(form, "testflow", "SetCompensateDialog_filled");
                        sinceSubmit.start();
                        if (acknowledged)
                            acknowledgeWhenSent(published, sinceSubmit, Clock::scaled(4000), &home);
                        QVERIFY(ModalDriver::pressButton(form,
                                                         caption("SetCompensateDialog", "提 交")));
                    })
            .ignore("PleaseWaitWidget");
        if (acknowledged) {
            driver.expect("myMessageBox", [&](QWidget* box) {
                answeredAfter = sinceSubmit.elapsed();
                QVERIFY2(shows(box, caption("CheckDialog", "提交成功！")),
                         qPrintable(ModalDriver::texts(box).join('|')));
                QVERIFY(ModalDriver::pressButton(box, caption("myMessageBox", "确 定")) ||
                        ModalDriver::pressButton(box, caption("myMessageBox", "是")));
            });
        } else {
            driver.expect("myMessageBoxtwo", [&](QWidget* box) {
                endedAtBox = silence->ended();
                QVERIFY2(shows(box, ReplacementTexts::text(ReplacementTexts::NotAcknowledged)),
                         qPrintable(ModalDriver::texts(box).join('|')));
                QVERIFY(ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是")));
            });
        }
    } else {
        driver.expect("myMessageBoxtwo", [](QWidget* box) {
            QVERIFY2(shows(box, ReplacementTexts::text(ReplacementTexts::NotConnected)),
                     qPrintable(ModalDriver::texts(box).join('|')));
            QVERIFY(ModalDriver::pressButton(box, caption("myMessageBoxtwo", "是")));
        });
    }
    driver.ignore("CheckCancelDialog").expect("CheckResultDialog", [&](QWidget* screen) {
        QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
        watch.reportClosed();
    });
    home.handOver(prepared);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QVERIFY(watch.walkEnded);
    QVERIFY(watch.outcome.failed);
    QVERIFY(!LinkedList::first && !LinkedList::last);

    // The request: the command name's length and UTF-16BE text, the
    // software section, the contact and the fault bits.
    const QByteArray request = nettype < 2 ? lastMessage(published, CMD_COMPENSATE) : QByteArray();
    if (nettype < 2) {
        const QByteArray head = QByteArray::fromHex("0000001C") + utf16be(CMD_COMPENSATE);
        QVERIFY2(request.startsWith(head), request.left(40).toHex().constData());
        const QList<QByteArray> decoded = decodeMessage(request).trimmed().split('\n');
        QCOMPARE(QString::fromUtf8(decoded.value(0)), QString(CMD_COMPENSATE));
        const QJsonObject body = QJsonDocument::fromJson(decoded.value(1)).object();
        QCOMPARE(body.value("softversion").toString(), QStringLiteral("9"));
        QCOMPARE(body.value("hosptial").toString(), QStringLiteral("Clinic A"));
        QCOMPARE(body.value("phone").toString(), QStringLiteral("13800000000"));
        QVERIFY(body.value("errcode").toInt() & IQC_0210);
        // The answer: the acknowledgement at 4 s, or the end of the 10 s wait.
        if (acknowledged) {
            const qint64 due = Clock::scaled(4000);
            QVERIFY2(answeredAfter >= due * 9 / 10,
                     qPrintable(QString("answered after %1 ms").arg(answeredAfter)));
        } else {
            QCOMPARE(endedAtBox, 1);
        }
    } else {
        QVERIFY(lastMessage(published, CMD_COMPENSATE).isEmpty());
    }

    // The failed run's record; its message and archive when connected.
    const QList<QByteArray> stored = storedRun(bench);
    QCOMPARE(stored.value(0), QByteArray("2"));
    QVERIFY(stored.value(1).toUInt() & IQC_0210);
    QCOMPARE(stored.value(2), QByteArray("61"));
    if (nettype < 2) {
        const QByteArray error = lastMessage(published, CMD_CHKERRDATA);
        QVERIFY(!error.isEmpty());
        QCOMPARE(QString::fromUtf8(decodeMessage(error).trimmed().split('\n').value(0)),
                 QString(CMD_CHKERRDATA));
        // The archive of the run folder, named by panel and test time.
        const QByteArray archive = lastMessage(published, CMD_TMPDATA_FILES);
        const QString name = RunArchive::archiveName(
            61, AnalyzeResult::GetTimestamp(prepared.session.record.getDateTime()));
        QVERIFY(QFileInfo::exists(bench.root.app("TmpData/7z/" + name)));
        QVERIFY(archive.contains(utf16be(name)));
    }
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// "取 消 检 测" while the disc mixes: the cancel wait, the report of a
// cancelled test and its record with valid 3.
void TestRunFaults::cancelWhileMixing()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    MainWindow home;
    home.show();
    bool mixing = false;
    RunScreenWatch watch;
    ModalDriver driver(60000);
    driver.expect("PatientInformationDialog", fillPatientForm)
        .expect(
            "CheckDialog",
            [&](QWidget* screen) {
                watch.seen(screen);
                auto* run = qobject_cast<CheckDialog*>(screen);
                QVERIFY(run);
                mixing =
                    QTest::qWaitFor([run] { return run->runEnd().worker()->isMixing(); }, 60000);
                QVERIFY(ModalDriver::pressButton(screen, caption("CheckDialog", "取 消 检 测")));
            })
        .press("myMessageBox", caption("myMessageBox", "是"))
        .expect("CheckCancelDialog",
                [](QWidget* wait) { UiTest::saveToGallery(wait, "testflow", "CheckCancelDialog"); })
        .expect("CheckResultDialog", [&](QWidget* screen) {
            QVERIFY(!ModalDriver::findButton(screen, caption("CheckResultDialog", "下 一 页")));
            UiTest::saveToGallery(screen, "report", "CheckResultDialog_cancelled");
            QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
            watch.reportClosed();
        });
    home.handOver(prepared);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    QVERIFY(driver.done());
    QVERIFY(mixing);
    QVERIFY(watch.outcome.cancelled);
    QVERIFY(!watch.outcome.failed);
    QVERIFY(watch.walkEnded);
    QCOMPARE(storedRun(bench).value(0), QByteArray("3"));
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// The end the road's factory starts, with no screen at all: a cancel
// through it records the cancel, stops the mixing worker and finishes the
// record as the run screen's cancel does (stored with valid 3); a cancel
// after the end changes nothing.
void TestRunFaults::cancelThroughTheEndNeedsNoScreen()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    const std::shared_ptr<BiochemistryEnd> end = BiochemistryEnd::startRun(prepared);
    QSignalSpy wanted(end.get(), &RunEnd::reportWanted);
    ProjectThread& worker = *end->worker();
    QVERIFY(worker.isRunning());
    QCOMPARE(end->panel().name, prepared.project.name);
    QCOMPARE(end->type(), PatientTest);
    QVERIFY(QTest::qWaitFor([&] { return worker.isMixing(); }, 60000));
    QVERIFY(!worker.cancelled());
    QVERIFY(wanted.isEmpty());
    end->cancel();
    QVERIFY(worker.cancelled());
    QVERIFY(wanted.wait(60000));
    QVERIFY(worker.isFinished());
    QVERIFY(end->ended());
    QVERIFY(end->outcome().cancelled);
    QVERIFY(!end->outcome().failed);
    QCOMPARE(end->finished().ending, ResultPipeline::Ending::Cancelled);
    QVERIFY(end->finished().stored);
    QCOMPARE(storedRun(bench).value(0), QByteArray("3"));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
    end->cancel();
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(run("sqlite3", {bench.root.app(SqliteInterface::kFileName),
                             "select count(*) from PanelChkResult"})
                 .trimmed(),
             QByteArray("1"));
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

void TestRunFaults::cancelBeforeTheRunScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("language");
    QTest::newRow("QC lot screen") << int(QCTest) << 1;
    QTest::newRow("patient form, Chinese") << int(PatientTest) << 1;
    QTest::newRow("patient form, English") << int(PatientTest) << 2;
}

// "取 消 检 测" on the screen the road shows before the run screen (the QC
// lot screen, the patient form): the road has the run's end cancel the run,
// the cancel wait closes once the worker has stopped, and the report is the
// cancelled one at once. A cancelled patient form asks for nothing more:
// nothing typed is left to wait for.
void TestRunFaults::cancelBeforeTheRunScreen()
{
    QFETCH(int, type);
    QFETCH(int, language);
    const bool qc = type == QCTest;
    FlowBench bench(language);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {}, analyzetype(type));
    QVERIFY(!prepared.project.tests.isEmpty());
    if (qc)
        prepared.session.patient.clear();
    MainWindow home;
    home.show();
    QElapsedTimer sinceCancel;
    QPointer<QWidget> form;
    ModalDriver driver(60000);
    const char* first = qc ? "InputLOTNODialog" : "PatientInformationDialog";
    driver
        .expect(first,
                [&](QWidget* screen) {
                    form = screen;
                    QVERIFY(ModalDriver::pressButton(screen, caption(first, "取 消 检 测")));
                })
        .press("myMessageBox", caption("myMessageBox", "是"))
        .expect("CheckCancelDialog", [&](QWidget*) { sinceCancel.start(); });
    if (!qc)
        driver.ignore("CheckDialog");
    driver.expect("CheckResultDialog", [&](QWidget* screen) {
        // The QC lot screen goes with the run screen, after its report.
        if (!qc)
            QVERIFY(!form || !form->isVisible());
        QVERIFY(!ModalDriver::findButton(screen, caption("CheckResultDialog", "下 一 页")));
        QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
    });
    home.handOver(prepared);
    QVERIFY(driver.waitDone(60000));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // The whole panel would take minutes: the stop came from the cancel.
    QVERIFY(sinceCancel.isValid());
    QVERIFY2(sinceCancel.elapsed() < 30000, qPrintable(QString::number(sinceCancel.elapsed())));
    // As any cancelled disc: the run's row with valid 3, and no QC values.
    QCOMPARE(storedRun(bench).value(0), QByteArray("3"));
    QCOMPARE(run("sqlite3", {bench.root.app(SqliteInterface::kFileName),
                             "select count(*) from QualityControlResult"})
                 .trimmed(),
             QByteArray("0"));
    // The form went with the run: nothing of the cancelled test is left open.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w == &home || !w->isVisible(), w->metaObject()->className());
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// A run the PC drives has nobody at the instrument: its end finds the
// failure, counts it, stops the run and tells the PC, with no run screen,
// and the record goes to the pipeline as a failed run.
void TestRunFaults::remoteFailureNeedsNoScreen()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, kImplausible);
    QVERIFY(!prepared.project.tests.isEmpty());
    StartMode::setProjectTest(false);
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
    QVERIFY(server);
    QVERIFY(server->transport().start(0));
    HttpRunStatus::set(HttpProjectStatus::afterReset());

    BiochemistryEnd end(prepared.project, prepared.tests, prepared.type, prepared.session);
    QSignalSpy failed(&end, &BiochemistryEnd::runFailed);
    QSignalSpy wanted(&end, &RunEnd::reportWanted);
    end.start(prepared.lot, prepared.darkCollect, prepared.corrections);
    QVERIFY(wanted.wait(180000));
    QCOMPARE(failed.count(), 1);
    QVERIFY(end.outcome().failed);
    QCOMPARE(end.endOfRunCode(), QStringLiteral("0210"));
    const HttpProjectStatus status = HttpRunStatus::get();
    QCOMPARE(status.status, QStringLiteral("ERR"));
    QCOMPARE(status.errCode, end.errorCode());
    QVERIFY(status.errCode != QLatin1String("0000"));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
    server->transport().stop();
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// The countdown shown and read by the PC: the planned time and a 10 s
// margin, less the seconds the worker has mixed or measured. A run held
// before its first step has used none of it.
void TestRunFaults::countdownKeepsItsMargin()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    QSemaphore held;
    ProjectThread::setRemoteControlProbe([&held] {
        held.acquire();
        return false;
    });
    const auto letGo = qScopeGuard([&held] {
        held.release();
        ProjectThread::setRemoteControlProbe(nullptr);
    });
    const std::shared_ptr<BiochemistryEnd> end = BiochemistryEnd::startRun(prepared);
    const int planned = end->plannedSeconds();
    QVERIFY(planned > 60);
    QSignalSpy polled(end.get(), &RunEnd::polled);
    QVERIFY(polled.wait(10000));
    QCOMPARE(end->elapsedSeconds(), 0);
    QCOMPARE(end->remainingSeconds(), planned + 10);
    QCOMPARE(HttpRunStatus::get().countdown, planned + 10);
    held.release();
    QVERIFY(TestWait::until([&] { return end->elapsedSeconds() >= 2; }));
    QVERIFY(polled.wait(10000));
    const int elapsed = end->elapsedSeconds();
    QCOMPARE(end->remainingSeconds(), planned + 10 - elapsed);
    QCOMPARE(HttpRunStatus::get().countdown, planned + 10 - elapsed);
    QSignalSpy wanted(end.get(), &RunEnd::reportWanted);
    end->cancel();
    QVERIFY(wanted.wait(60000));
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

// The run screen goes while its run goes on (a road left early): the flow
// keeps the run's end, which stores the record once and asks for one report.
void TestRunFaults::endAfterItsScreenWentStoresOnce()
{
    FlowBench bench(1);
    QVERIFY(bench.started);
    PreparedRun prepared = readyRun(bench, {});
    QVERIFY(!prepared.project.tests.isEmpty());
    const QList<QWidget*> before = ModalDriver::openDialogs();
    TestFlow flow;
    RunReports::follow(flow);
    int reports = 0;
    ModalDriver driver(180000);
    driver.expect("CheckResultDialog", [&](QWidget* screen) {
        ++reports;
        QVERIFY(ModalDriver::pressButton(screen, caption("CheckResultDialog", "进 舱")));
    });
    std::weak_ptr<BiochemistryEnd> watched;
    {
        std::shared_ptr<BiochemistryEnd> end = flow.startBiochemistry(prepared);
        watched = end;
        auto* screen = new CheckDialog(flow, end);
        screen->show();
        delete screen;
    }
    QVERIFY(!watched.expired());
    QVERIFY(driver.waitDone(180000));
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join('\n')));
    // Once its report has closed the flow lets the end go, and nothing more
    // is shown or stored.
    QVERIFY(TestWait::until([&] { return watched.expired(); }));
    QCOMPARE(reports, 1);
    QCOMPARE(ModalDriver::openDialogs(), before);
    QCOMPARE(run("sqlite3", {bench.root.app(SqliteInterface::kFileName),
                             "select count(*) from PanelChkResult"})
                 .trimmed(),
             QByteArray("1"));
    StartMode::setProjectTest(false);
    PrinterCtl::resetInstanceForTest();
    QMqttInstance::resetInstanceForTest();
}

QTEST_MAIN(TestRunFaults)
#include "tst_runfaults.moc"
