// The biochemistry report screen as a finished run opens it. It prints by
// itself and tells the operator how the print went on the screen itself,
// never in a box: the end of a run and a remote run wait for no one. Its
// texts fit their places in Chinese. A record the database refuses, on this
// screen or the immune one, is told in a fault box, logged, and still shown
// and printed.
#include "../instrument/peripheralsfixture.h"
#include "../store/sqlitecli.h"
#include "modaldriver.h"
#include "recordinglink.h"
#include "screenfit.h"
#include "uitest.h"
#include "waituntil.h"

#include "calc/testres.h"
#include "cloud/qmqttinstance.h"
#include "config/cfgsettingini.h"
#include "config/interfacelanguage.h"
#include "factory/vx_httpservermodule.h"
#include "immune/immcardcheck.h"
#include "immune/immprojectthread.h"
#include "immune/immresult.h"
#include "immune/ui/immcheckresultdialog.h"
#include "instrument/a4printerctl.h"
#include "links/vx_lanmanagemodule.h"
#include "links/worklist.h"
#include "platform/systemcommand.h"
#include "report/resultpipeline.h"
#include "report/ui/checkresultdialog.h"
#include "run/httprunstatus.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "sim/simimmunemodule.h"
#include "sim/simprinter.h"
#include "store/sqliteinterface.h"
#include "testflow/runend.h"
#include "widgets/reporttablewidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

enum class Printer
{
    Thermal,
    ThermalOutOfPaper,
    None,
    A4,
    UnknownA4,
};

// The answers Print gives on a stored result, in the interface language.
QString answer(const QByteArray& source)
{
    return QCoreApplication::translate("OutputSelectDialog", source.constData());
}

// A finished liver panel run of a dog as the run screen hands it over.
struct FinishedRun
{
    explicit FinishedRun(int language)
    {
        UiTest::setLanguage(language);
        QString script = ProjectInfo::kResourceFolder + QStringLiteral("gangongjiancha") +
                         ProjectInfo::kScriptSuffix;
        loaded = panel.loadFile(script);
        worker = std::make_unique<ProjectThread>(&panel);
        for (TestInfo& test : panel.tests) {
            names << test.Name();
            TestRes result(test, CfgSettingIni::Instance()->getMcucfg(), panel.name);
            result.result = 42;
            results.insert(test.Name(), result);
        }
        PatientInfo& patient = session.patient;
        patient.setSpecies(QStringLiteral("狗"));
        patient.setPetName(QStringLiteral("Rex"));
        patient.setID(QStringLiteral("P-17"));
        patient.setSex(QStringLiteral("male"));
        patient.setAge(730);
        patient.setSwatchType(QStringLiteral("血清"));
        session.record.setDateTime(QDateTime(QDate(2026, 12, 19), QTime(9, 5)));
    }
    ~FinishedRun()
    {
        delete screen;
        worker.reset();
        QMqttInstance::resetInstanceForTest();
        SqliteInterface::resetInstanceForTest();
    }

    bool attach(Printer kind)
    {
        if (kind == Printer::A4 || kind == Printer::UnknownA4) {
            // No USB printer model is known to the choice: the page has nowhere to go.
            A4PrinterCtl::setConverter(kind == Printer::A4 ? 0 : -1);
            return TestRoot::writeFile(bench.root.sys("/dev/lp0"), {});
        }
        if (kind == Printer::None)
            return true;
        printer.setPaperOut(kind == Printer::ThermalOutOfPaper);
        if (!printer.plug() || !PrinterCtl::Instance()->StartComm(printer.tty()))
            return false;
        printer.clearReceived();
        return true;
    }

    // The run's road ends the test, then opens the report with the outcome.
    ResultPipeline::Outcome finish(const ProjectThread& run, const RunOutcome& ended,
                                   analyzetype type)
    {
        return RunEnd::finishBiochemistry(run, panel, results, names, ended, type, session);
    }

    // The same patient on an immune card.
    TestSession immuneSession() const
    {
        TestSession immune;
        immune.patient = session.patient;
        immune.card = SimImmuneModule::defaultCard(7);
        immune.disc = ImmCardCheck::identityOf(immune.card);
        return immune;
    }

    CheckResultDialog* open(analyzetype type = PatientTest)
    {
        screen = new CheckResultDialog(finish(*worker, outcome, type), outcome, type);
        screen->show();
        return screen;
    }

    PeripheralBench bench;
    SimPrinter printer{&bench.usb};
    ProjectInfo panel;
    bool loaded = false;
    std::unique_ptr<ProjectThread> worker;
    QStringList names;
    QMap<QString, TestRes> results;
    TestSession session;
    RunOutcome outcome;
    QPointer<CheckResultDialog> screen;
};

// Which report screen closes the run, and on which road.
enum class Road
{
    Result,
    QC,
    Fault,
    Cancel,
    Immune,
};

// Every insert into `table` fails from now on with a real SQLite error, as
// on a full disk; a read-only file would not do, as tests may run as root.
bool refuseInserts(const TestRoot& root, const QString& table)
{
    SqliteInterface::Instance(); // lays out the tables first
    const QString answer =
        SqliteCli::run(root.app(SqliteInterface::kFileName),
                       QStringLiteral("create trigger refuse before insert on %1 "
                                      "begin select raise(abort, 'disk full (test)'); end;")
                           .arg(table));
    return answer.isEmpty();
}

PatientGet worklistEntry()
{
    PatientGet entry;
    entry.ID = QStringLiteral("P-17");
    entry.PetName = QStringLiteral("Rex");
    entry.Species = QStringLiteral("狗");
    return entry;
}

// Windows a person would have to answer besides the screen itself.
QStringList otherWindows(QWidget* screen)
{
    QStringList found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != screen && widget->isVisible())
            found << widget->metaObject()->className();
    if (QApplication::activeModalWidget())
        found << QStringLiteral("modal ") + QApplication::activeModalWidget()->objectName();
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Printer)
Q_DECLARE_METATYPE(Road)

Q_DECLARE_METATYPE(ResultPipeline::Ending)

class TestResultScreen : public QObject
{
    Q_OBJECT

private slots:
    void printAnswersOnTheScreen_data();
    void printAnswersOnTheScreen();
    void chineseTextsFit();
    void patientRowsKeepTheTableSize_data();
    void patientRowsKeepTheTableSize();
    void noCellLooksChosen_data();
    void noCellLooksChosen();
    void refusedRecordIsToldShownAndPrinted_data();
    void refusedRecordIsToldShownAndPrinted();
    void pipelineWithoutAScreen_data();
    void pipelineWithoutAScreen();
    void nextRunAfterAnOpenCancelledReportIsClean();
    void runWithoutResultsTellsHowItEnded_data();
    void runWithoutResultsTellsHowItEnded();
    void remoteRunIsStoredWithoutAReportScreen_data();
    void remoteRunIsStoredWithoutAReportScreen();
    void reportScreenStoresAndSendsNothing_data();
    void reportScreenStoresAndSendsNothing();
};

void TestResultScreen::printAnswersOnTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<Printer>("printer");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QByteArray>("shown");
    const QByteArray printed = "打印完成";
    const QByteArray noPrinter = "未发现外接打印机";
    // A receipt is sent as it always was, the paper not asked for: the
    // screen claims nothing for it.
    QTest::newRow("receipt sent") << 2 << Printer::Thermal << false << QByteArray();
    QTest::newRow("receipt sent, paper out")
        << 2 << Printer::ThermalOutOfPaper << false << QByteArray();
    QTest::newRow("no printer") << 2 << Printer::None << false << noPrinter;
    QTest::newRow("fault print, no printer") << 1 << Printer::None << true << noPrinter;
    QTest::newRow("German, no printer") << 7 << Printer::None << false << noPrinter;
    QTest::newRow("A4 page printed") << 1 << Printer::A4 << false << printed;
    QTest::newRow("A4 page, no known printer") << 2 << Printer::UnknownA4 << false << noPrinter;
}

void TestResultScreen::printAnswersOnTheScreen()
{
    QFETCH(int, language);
    QFETCH(Printer, printer);
    QFETCH(bool, failed);
    QFETCH(QByteArray, shown);
    FinishedRun run(language);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(printer));
    run.outcome.failed = failed;
    CheckResultDialog* screen = run.open();
    QVERIFY(screen->printAnswer());
    QVERIFY(screen->printAnswer()->text().isEmpty());
    const bool receipt = printer == Printer::Thermal || printer == Printer::ThermalOutOfPaper;
    if (receipt) {
        // The receipt's bytes alone, through to its feed.
        WAIT_VERIFY(run.printer.received().endsWith("\x1bJ\x32"));
        QVERIFY(!run.printer.received().startsWith("\x1bv"));
    } else {
        WAIT_VERIFY(!screen->printAnswer()->text().isEmpty());
    }
    QCOMPARE(screen->printAnswer()->text(), shown.isEmpty() ? QString() : answer(shown));
    // The answer came while the screen went on: nothing waits for a press.
    const QStringList others = otherWindows(screen);
    QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
    QVERIFY(screen->isVisible());
    const QStringList cut = ScreenFit::labelFaults(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    if (printer == Printer::A4)
        QCOMPARE(SystemCommand::journal().filter("foo2zjs").size(), 1);
    UiTest::saveToGallery(screen, "report",
                          QStringLiteral("CheckResultDialog_printAnswer_%1")
                              .arg(QString::fromLatin1(QTest::currentDataTag()))
                              .replace(QRegularExpression("[^A-Za-z0-9]+"), "_"));
}

// The time, the patient's cells and the labels in the screen's own
// language, each within its place.
void TestResultScreen::chineseTextsFit()
{
    FinishedRun run(InterfaceLanguage::CH);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::None));
    CheckResultDialog* screen = run.open();
    WAIT_VERIFY(!screen->printAnswer()->text().isEmpty());
    QVERIFY(screen->table());
    const QStringList faults =
        ScreenFit::labelFaults(screen) + ScreenFit::cutCells(screen->table());
    UiTest::saveToGallery(screen, "report", "CheckResultDialog_zh");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestResultScreen::patientRowsKeepTheTableSize_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sample");
    QTest::newRow("Vietnamese whole blood") << int(InterfaceLanguage::VI) << "全血";
    QTest::newRow("Russian whole blood") << int(InterfaceLanguage::RU) << "全血";
    QTest::newRow("Italian whole blood") << int(InterfaceLanguage::IT) << "全血";
    QTest::newRow("Portuguese whole blood") << int(InterfaceLanguage::POR) << "全血";
    QTest::newRow("Vietnamese plasma") << int(InterfaceLanguage::VI) << "血浆";
}

// The patient's values are set at the table's size, not shrunk to fit a
// narrow column: a sample type reads as the rows around it.
void TestResultScreen::patientRowsKeepTheTableSize()
{
    QFETCH(int, language);
    QFETCH(QString, sample);
    FinishedRun run(language);
    QVERIFY(run.loaded);
    run.session.patient.setSwatchType(sample);
    QVERIFY(run.attach(Printer::None));
    CheckResultDialog* screen = run.open();
    ReportTableWidget* table = screen->table();
    QVERIFY(table);
    QStringList shrunk;
    for (int row = 0; row < 4; ++row)
        for (int column : {1, 4}) {
            const QTableWidgetItem* item = table->item(row, column);
            if (item && item->font().pointSize() < table->font().pointSize())
                shrunk << QStringLiteral("%1 at %2 pt")
                              .arg(item->text())
                              .arg(item->font().pointSize());
        }
    UiTest::saveToGallery(screen, "report",
                          QStringLiteral("CheckResultDialog_patient_") +
                              QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join('\n')));
    const QStringList cut = ScreenFit::cutCells(table);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TestResultScreen::noCellLooksChosen_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("patient") << int(PatientTest);
    QTest::newRow("control") << int(QCTest);
}

// A report is read, not edited: no cell of it is drawn as the current one
// or as chosen, whichever widget the screen gave the focus to.
void TestResultScreen::noCellLooksChosen()
{
    QFETCH(int, type);
    FinishedRun run(InterfaceLanguage::EN);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::None));
    CheckResultDialog* screen = run.open(analyzetype(type));
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QVERIFY(screen->table());
    const QStringList marked = ScreenFit::markedCells(screen->table());
    QVERIFY2(marked.isEmpty(), qPrintable(marked.join('\n')));
}

void TestResultScreen::refusedRecordIsToldShownAndPrinted_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("printed");
    QTest::newRow("result") << Road::Result << 1 << "PanelChkResult" << true;
    QTest::newRow("QC") << Road::QC << 2 << "QualityControlResult" << true;
    QTest::newRow("failed run") << Road::Fault << 7 << "PanelChkResult" << true;
    QTest::newRow("cancelled run") << Road::Cancel << 3 << "PanelChkResult" << false;
    QTest::newRow("immune result") << Road::Immune << 1 << "ImmChkResult" << true;
}

// The database refuses the record: the store logs the refusal with the
// database's reason, a fault box says the result is not stored, and the
// report is shown and printed from the record kept in memory. Nothing takes
// the record for stored: no row, and the patient's worklist entry stays.
void TestResultScreen::refusedRecordIsToldShownAndPrinted()
{
    QFETCH(Road, road);
    QFETCH(int, language);
    QFETCH(QString, table);
    QFETCH(bool, printed);
    FinishedRun run(language);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::Thermal));
    QVERIFY(refuseInserts(run.bench.root, table));
    Worklist::Instance()->add(worklistEntry());
    run.session.worklistEntry = worklistEntry();
    run.outcome.failed = road == Road::Fault;
    run.outcome.cancelled = road == Road::Cancel;
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("%1 .*not stored: disk full \\(test\\)").arg(table)));

    QPointer<QDialog> screen;
    const auto closeScreen = qScopeGuard([&screen] { delete screen; });
    if (road == Road::Immune) {
        const TestSession session = run.immuneSession();
        screen = new ImmCheckResultDialog(RunEnd::finishImmune(session, ImmRunResult()), session,
                                          ImmRunResult(), ImmPatientTest);
    } else {
        screen = run.open(road == Road::QC ? QCTest : PatientTest);
    }
    screen->show();
    // The screen is open before the driver looks: the box is the one new window.
    QStringList told;
    QStringList cut;
    ModalDriver driver;
    driver.expect("myMessageBoxtwo", [&](QWidget* box) {
        told = ModalDriver::texts(box);
        cut = ScreenFit::labelFaults(box);
        UiTest::saveToGallery(
            box, "report",
            QStringLiteral("NotStoredBox_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        ModalDriver::pressButton(box, QCoreApplication::translate("myMessageBoxtwo", "是"));
    });
    QVERIFY2(driver.waitDone(), qPrintable(driver.failures().join('\n')));
    for (const char* line : {"结果未保存", "数据库写入失败", "请打印或抄录本次结果"})
        QVERIFY2(told.contains(QCoreApplication::translate("NotStoredBox", line)),
                 qPrintable(told.join(" / ")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));

    QVERIFY(screen->isVisible());
    if (printed)
        WAIT_VERIFY(run.printer.received().endsWith("\x1bJ\x32"));
    if (road == Road::Result || road == Road::Immune)
        UiTest::saveToGallery(screen, "report",
                              QStringLiteral("NotStoredBox_%1_report")
                                  .arg(QTest::currentDataTag())
                                  .replace(' ', '_'));
    const AnalyzeResult kept = road == Road::Immune
                                   ? qobject_cast<ImmCheckResultDialog*>(screen)->record()
                                   : qobject_cast<CheckResultDialog*>(screen.data())->record();
    QCOMPARE(kept.getPetName(), QStringLiteral("Rex"));
    QCOMPARE(SqliteCli::run(run.bench.root.app(SqliteInterface::kFileName),
                            QStringLiteral("select count(*) from %1;").arg(table)),
             QStringLiteral("0"));
    QCOMPARE(Worklist::Instance()->entries(), QVector<PatientGet>{worklistEntry()});
}

void TestResultScreen::pipelineWithoutAScreen_data()
{
    using ResultPipeline::Ending;
    QTest::addColumn<int>("type");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("entryTaken");
    const QString result = "select name, id, panelid, panellot, panelindex, valid "
                           "from PanelChkResult;";
    const int patient = PatientTest;
    QTest::newRow("result") << patient << Ending::Reported << result << "Rex|P-17|61|250107|4242|1"
                            << true;
    QTest::newRow("failed run") << patient << Ending::Failed << result
                                << "Rex|P-17|61|250107|4242|2" << false;
    QTest::newRow("cancelled run")
        << patient << Ending::Cancelled << result << "Rex|P-17|61|250107|4242|3" << false;
    QTest::newRow("QC run") << int(QCTest) << Ending::Reported
                            << "select distinct lot, analyzeType from QualityControlResult;"
                            << "L9|gangongjiancha" << false;
}

// The end of a test without any screen: the record is completed from the
// session and the run's results and stored; a stored result takes its
// patient off the worklist.
void TestResultScreen::pipelineWithoutAScreen()
{
    QFETCH(int, type);
    QFETCH(ResultPipeline::Ending, ending);
    QFETCH(QString, query);
    QFETCH(QString, row);
    QFETCH(bool, entryTaken);
    FinishedRun run(2);
    QVERIFY(run.loaded);
    run.panel.panelid = 61;
    run.session.disc = {61, QStringLiteral("250107"), 4242, QString(), 0};
    run.session.record.setLotNo(QStringLiteral("L9"));
    run.session.worklistEntry = worklistEntry();
    Worklist::Instance()->add(worklistEntry());

    ResultPipeline::Options options;
    options.kind = ResultPipeline::kindOf(analyzetype(type));
    options.ending = ending;
    const ResultPipeline::Outcome outcome = ResultPipeline::finish(
        run.session, ResultPipeline::resultsOf(*run.worker, run.panel, run.results, run.names),
        options);
    QVERIFY(outcome.stored);
    const AnalyzeResult& record = outcome.record;
    QCOMPARE(record.getPetName(), QStringLiteral("Rex"));
    // The species as the English interface names it.
    QCOMPARE(record.getPatientSpecies(), QStringLiteral("Dog"));
    QCOMPARE(record.getPanelID(), QStringLiteral("61"));
    QCOMPARE(record.getDateTime(), run.session.record.getDateTime());
    // Every measured item is reported, a computed one besides; QC keeps the measured ones.
    QStringList reported;
    for (const TestDB& value : record.getTestDB())
        reported << value.name;
    for (const QString& name : std::as_const(run.names))
        QVERIFY2(reported.contains(name), qPrintable(name));
    QCOMPARE(record.getQualityControlDB().size(), type == QCTest ? run.names.size() : 0);
    QCOMPARE(SqliteCli::run(run.bench.root.app(SqliteInterface::kFileName), query).trimmed(), row);
    QCOMPARE(Worklist::Instance()->isEmpty(), entryTaken);
}

// A cancelled run's report is still open when the next run ends: the next
// report receives that run's own outcome, shows its values and stores them
// as a valid result.
void TestResultScreen::nextRunAfterAnOpenCancelledReportIsClean()
{
    FinishedRun run(2);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::None));
    run.worker->requestCancel();
    run.outcome = run.worker->outcome();
    QVERIFY(run.outcome.cancelled);
    CheckResultDialog* cancelled = run.open();
    QVERIFY(cancelled->table());

    ProjectThread next(&run.panel);
    const RunOutcome outcome = next.outcome();
    QVERIFY(!outcome.cancelled && !outcome.failed && !outcome.mixWarning);
    QCOMPARE(outcome.phClass, 0);
    QCOMPARE(outcome.tempState, 0);
    QVERIFY(outcome.mixError.isEmpty());
    CheckResultDialog report(run.finish(next, outcome, PatientTest), outcome, PatientTest);
    report.show();
    QVERIFY(report.table());
    QVERIFY(report.remarks().isEmpty());
    QVERIFY(cancelled->isVisible());
    QCOMPARE(SqliteCli::run(run.bench.root.app(SqliteInterface::kFileName),
                            QStringLiteral("select valid from PanelChkResult order by rowid;")),
             QStringLiteral("3\n1"));
}

namespace {

QStringList tableTexts(const ReportTableWidget* table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* item = table->item(row, column))
                texts << item->text();
    return texts;
}

} // namespace

void TestResultScreen::runWithoutResultsTellsHowItEnded_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("heading");
    const auto tip = [](const char* text) {
        return QCoreApplication::translate("TipDialog", text);
    };
    UiTest::setLanguage(2);
    QTest::newRow("light source fault, English")
        << Road::Fault << 2 << tip("故障码：%1").arg("0236") + "  " + tip("光源故障");
    QTest::newRow("cancelled, English") << Road::Cancel << 2 << tip("检测已取消");
    UiTest::setLanguage(1);
    QTest::newRow("cancelled, Chinese") << Road::Cancel << 1 << QStringLiteral("检测已取消");
}

// After the fault box or the confirmed cancel the report screen is what the
// operator is left with: under the patient's rows it says how the run ended
// (the fault with its code) and that the disc is to be taken out.
void TestResultScreen::runWithoutResultsTellsHowItEnded()
{
    QFETCH(Road, road);
    QFETCH(int, language);
    QFETCH(QString, heading);
    FinishedRun run(language);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::None));
    run.outcome.failed = road == Road::Fault;
    run.outcome.cancelled = road == Road::Cancel;
    if (road == Road::Fault)
        run.worker->qc.AddiQCErrType(iQCERRType(quint32(1) << 24));
    CheckResultDialog* screen = run.open();
    QVERIFY(screen->table());
    const QStringList texts = tableTexts(screen->table());
    const auto ui = [](const char* text) {
        return QCoreApplication::translate("CheckResultDialog", text);
    };
    QVERIFY2(texts.contains(ui("病历号:")) && texts.contains("P-17"), qPrintable(texts.join('|')));
    QVERIFY2(texts.join(' ').contains(heading), qPrintable(texts.join('|')));
    QCOMPARE(texts.last(), ui("请取出盘片"));
    const QStringList faults =
        ScreenFit::labelFaults(screen) + ScreenFit::cutCells(screen->table());
    UiTest::saveToGallery(screen, "report",
                          QStringLiteral("CheckResultDialog_ended_%1")
                              .arg(QString::fromLatin1(QTest::currentDataTag()))
                              .replace(QRegularExpression("[^A-Za-z0-9]+"), "_"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestResultScreen::remoteRunIsStoredWithoutAReportScreen_data()
{
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("handedOver");
    QTest::newRow("result") << false << "1"
                            << "DONE" << 1;
    QTest::newRow("failed run") << true << "2"
                                << "ERR" << 0;
}

// The control PC's run ends with no screen at all: the record is stored,
// handed to the links, left with the server for the PC to read and the
// run's state told; the worklist stays as it was.
void TestResultScreen::remoteRunIsStoredWithoutAReportScreen()
{
    QFETCH(bool, failed);
    QFETCH(QString, valid);
    QFETCH(QString, status);
    QFETCH(int, handedOver);
    FinishedRun run(2);
    QVERIFY(run.loaded);
    VX_LanManageModule::setControlServerMaker([] { return new VX_HttpServerModule; });
    VX_LanManageModule::resetInstanceForTest();
    HttpRunStatus::resetInstanceForTest();
    RecordingLink bluetooth(LinkManager::Role::Bluetooth);
    const auto restore = qScopeGuard([] {
        VX_LanManageModule::resetInstanceForTest();
        VX_LanManageModule::setControlServerMaker({});
        HttpRunStatus::resetInstanceForTest();
    });
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
    QVERIFY(server);
    server->setPort(0);
    server->slots_OnStartServer();
    QVERIFY(server->isListening());
    Worklist::Instance()->add(worklistEntry());
    run.session.worklistEntry = worklistEntry();
    run.outcome.failed = failed;

    const ResultPipeline::Outcome finished = run.finish(*run.worker, run.outcome, PatientTest);

    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QDialog*>(window), qPrintable(window->objectName()));
    QVERIFY(finished.stored);
    QCOMPARE(SqliteCli::run(run.bench.root.app(SqliteInterface::kFileName),
                            QStringLiteral("select name, valid from PanelChkResult;"))
                 .trimmed(),
             QStringLiteral("Rex|") + valid);
    QTRY_COMPARE(bluetooth.sent().size(), handedOver);
    const AnalyzeResult left = server->remoteRecord();
    QCOMPARE(left.getPetName(), QStringLiteral("Rex"));
    QCOMPARE(left.getDateTime(), run.session.record.getDateTime());
    QCOMPARE(HttpRunStatus::get().status, status);
    QCOMPARE(Worklist::Instance()->entries(), QVector<PatientGet>{worklistEntry()});
}

void TestResultScreen::reportScreenStoresAndSendsNothing_data()
{
    QTest::addColumn<Road>("road");
    QTest::newRow("result") << Road::Result;
    QTest::newRow("QC run") << Road::QC;
    QTest::newRow("failed run") << Road::Fault;
    QTest::newRow("cancelled run") << Road::Cancel;
    QTest::newRow("immune result") << Road::Immune;
}

// A report screen opened on an outcome the pipeline never stored shows and
// prints it, and leaves the store, the links and the worklist alone.
void TestResultScreen::reportScreenStoresAndSendsNothing()
{
    QFETCH(Road, road);
    FinishedRun run(2);
    QVERIFY(run.loaded);
    QVERIFY(run.attach(Printer::Thermal));
    SqliteInterface::Instance();
    RecordingLink bluetooth(LinkManager::Role::Bluetooth);
    Worklist::Instance()->add(worklistEntry());
    run.session.worklistEntry = worklistEntry();
    run.outcome.failed = road == Road::Fault;
    run.outcome.cancelled = road == Road::Cancel;
    using ResultPipeline::Ending;
    const Ending ending = road == Road::Fault    ? Ending::Failed
                          : road == Road::Cancel ? Ending::Cancelled
                                                 : Ending::Reported;

    QPointer<QDialog> screen;
    const auto closeScreen = qScopeGuard([&screen] { delete screen; });
    if (road == Road::Immune) {
        const TestSession session = run.immuneSession();
        const ImmRunResult result;
        screen = new ImmCheckResultDialog({ending, ImmResult::completeRecord(session, result)},
                                          session, result, ImmPatientTest);
    } else {
        const analyzetype type = road == Road::QC ? QCTest : PatientTest;
        const AnalyzeResult record = ResultPipeline::completeRecord(
            run.session, ResultPipeline::resultsOf(*run.worker, run.panel, run.results, run.names),
            type);
        screen = new CheckResultDialog({ending, record}, run.outcome, type);
    }
    screen->show();
    if (road != Road::Cancel)
        WAIT_VERIFY(run.printer.received().endsWith("\x1bJ\x32"));

    const QString db = run.bench.root.app(SqliteInterface::kFileName);
    for (const char* table : {"PanelChkResult", "QualityControlResult", "ImmChkResult", "ImmChkErr",
                              "PanelChkResult_Fac", "ImmChkResult_Fac"})
        QCOMPARE(SqliteCli::run(db, QStringLiteral("select count(*) from %1;").arg(table)),
                 QStringLiteral("0"));
    QCoreApplication::processEvents();
    QVERIFY(bluetooth.sent().isEmpty());
    QCOMPARE(Worklist::Instance()->entries(), QVector<PatientGet>{worklistEntry()});
}

QTEST_MAIN(TestResultScreen)
#include "tst_resultscreen.moc"
