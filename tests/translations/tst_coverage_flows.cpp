// The screens of the test flows, reports, records, exports and the home
// screen in every interface language, against the simulated instrument with
// the immunoassay module holding a test, checked as tst_coverage.cpp says;
// a box a press raises is checked with its screen. The service and aging
// screens keep their Chinese texts (untranslated.tsv lists them).
#include "../export/storedrecords.h"
#include "../immune/immroadbench.h"
#include "common/eventloopexit.h"
#include "config/cfgsettingini.h"
#include "coverage.h"

#include "cloud/ui/net3gconfiguredialog.h"
#include "cloud/ui/wifipassworddialog.h"
#include "config/startmode.h"
#include "export/ui/outputselectdialog.h"
#include "export/ui/resultoutputdialog.h"
#include "export/ui/uploadselectdialog.h"
#include "immune/ui/immbluescanbarcodedialog.h"
#include "immune/ui/immcascanbarcodedialog.h"
#include "immune/ui/immcheckcanceldialog.h"
#include "immune/ui/immcheckdialog.h"
#include "immune/ui/immcheckresultdialog.h"
#include "immune/ui/immenginecodedialog.h"
#include "immune/ui/immfaultbox.h"
#include "immune/ui/immoutputchipdialog.h"
#include "immune/ui/immpatientinformationdialog.h"
#include "immune/ui/immscanbarcodedialog.h"
#include "immune/ui/immselectswatchtypedialog.h"
#include "immune/ui/selectpatienttypedialog.h"
#include "immune/ui/selecttestmodedialog.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "records/recordquery.h"
#include "records/ui/qcchktypeselectdialog.h"
#include "records/ui/qcdatetimeselectdialog.h"
#include "records/ui/qcresultdialog.h"
#include "records/ui/qcselectlotdialog.h"
#include "records/ui/querydialog.h"
#include "records/ui/resulttabledialog.h"
#include "refrange/ui/rrsetdialog.h"
#include "report/ui/checkresultdialog.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "screens/checkcanceldialog.h"
#include "screens/patientinformationdialog.h"
#include "screens/selectdialog.h"
#include "selfcheck/selfchkcode.h"
#include "service/ui/debugagingdialog.h"
#include "settings/ui/calibritechangedialog.h"
#include "settings/ui/chktypeselectdialog.h"
#include "settings/ui/datetimesetdialog.h"
#include "settings/ui/selectlotdialog.h"
#include "settings/ui/userregistrationdialog.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/progressbarsplashscreen.h"
#include "shell/ui/startupfaultbox.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "testflow/ui/bluescanbarcodedialog.h"
#include "testflow/ui/cascanbarcodedialog.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/enginecodedialog.h"
#include "testflow/ui/hl7checkdialog.h"
#include "testflow/ui/inputlotnodialog.h"
#include "testflow/ui/outputchipdialog.h"
#include "testflow/ui/scanbarcodedialog.h"
#include "testflow/ui/selectswatchtypedialog.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/showlongpicturedialog.h"

#include <QtTest>

#include <memory>

using namespace Coverage;

namespace {

// The records in initTestCase are stored under this day, and the record and QC searches use it as
// both their first and last day. Storing records under another date would leave those lists
// without them.
const QDate kDay(2026, 3, 4);

// A stored record as the run saved it: the species in the language of the
// day.
AnalyzeResult shownSpecies(AnalyzeResult record)
{
    // The record is a copy, so the one the caller shares keeps its species as stored. The name is
    // looked up when this function runs, and it is called inside the screens' factories, so the
    // name is found as the screen is built and not while the list is being set up.
    record.setPatientSpecies(
        ReferenceRangeInterface::getSpeciesShowName(record.getPatientSpecies()));
    return record;
}

myMessageBoxtwo* emptyBox()
{
    return new myMessageBoxtwo(QString(), 1, QString(), QString(), QString(), QString());
}

// Takes any ImmFaultBox function that needs only the box, such as linkClosed or tray, and lets it
// fill the fresh box in place. The box is returned as a raw pointer and nothing here deletes it.
myMessageBoxtwo* immuneFault(void (*fill)(myMessageBoxtwo&))
{
    myMessageBoxtwo* box = emptyBox();
    fill(*box);
    return box;
}

// A run's fault needs a mask besides the box, so it does not fit the function pointer immuneFault
// takes. The list passes single bits: 8 is bit 3 and goes with box 0405, 16 is bit 4 with 0406,
// and 32 is bit 5 with 0407.
myMessageBoxtwo* immuneRunFault(int mask)
{
    myMessageBoxtwo* box = emptyBox();
    ImmFaultBox::run(*box, mask);
    return box;
}

} // namespace

// Qt Test runs initTestCase first, then the one test, then cleanupTestCase. The first prepares the
// simulated instrument and the stored records, and the test describes each screen as a factory and
// hands the whole list to Coverage::check. If initTestCase fails, Qt Test skips the test itself
// but still runs the cleanup.
class TestFlowCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyLookupIsTranslatedAndNoChineseShows();

private:
    // Empty until initTestCase makes it. The test uses it without checking, which holds because a
    // failed initTestCase keeps the test from running.
    std::unique_ptr<ImmRoadBench> m_bench;
};

// The module holds a test in progress, so the run screen counts down
// calmly; one result, an error record and QC values are stored for the
// records screens.
void TestFlowCoverage::initTestCase()
{
    m_bench = std::make_unique<ImmRoadBench>();
    // QVERIFY and QCOMPARE return from the function at the first failure, so each later step can
    // count on the ones before it. Here that means no simulator command is sent to a flow that did
    // not start.
    QVERIFY(m_bench->flow.started);
    // The home screen neither ends the program nor starts the network.
    EventLoopExit::setEnder([](int) {});
    // Has to be in place before the first MainWindow is built. Nothing in this program puts the
    // former function back, so the replacement holds for the whole run.
    HomeServices::instance().startNetworkServices = [] {};
    QVERIFY(m_bench->connectModule());
    // Each code screen reads its own reader: every one is present.
    QVERIFY(m_bench->openScanner());
    // The simulator answers a command with text, and anything but "ok" stops the setup here. The
    // reader is plugged in before the next line asks whether its port is open; the camera below
    // follows the same order.
    QCOMPARE(m_bench->flow.sim("plug engine1"), QByteArray("ok"));
    QVERIFY(ScanEngineCtl::Instance()->CommCanOpend());
    QCOMPARE(m_bench->flow.sim("plug camera"), QByteArray("ok"));
    QVERIFY(QRCtrl::InitQRCtrl() >= 1);
    // The 7 and the 1234 come back in card(7, 84, 1234) in the test, which describes the same held
    // test from the session's side. Change them in both places, or the session's card no longer
    // matches what the module holds.
    m_bench->module()->holdTest(ImmuneProtocol::StateTesting, 7, 1234);
    const QDateTime when(kDay, QTime(9, 5));
    AnalyzeResult stored = StoredRecords::biochemistry(StoredRecords::panelValues());
    stored.setDateTime(when);
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&stored, 1));
    // The same object is stored twice. The first insert ran before the error code was set, and
    // this line turns the object into the error record for the second insert, which also passes 0
    // where the first passed 1. Moving this line up would leave no record without an error code.
    stored.setPanelErrcode(1);
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&stored, 0));
    AnalyzeResult qc = StoredRecords::qcGroup(when);
    QVERIFY(SqliteInterface::Instance()->createQualityControlData(&qc));
}

void TestFlowCoverage::cleanupTestCase()
{
    // Ends the bench while the application object still exists, instead of leaving it to the
    // destruction of the test object. Resetting an empty pointer does nothing, so this also holds
    // if the bench was never made.
    m_bench.reset();
}

void TestFlowCoverage::everyLookupIsTranslatedAndNoChineseShows()
{
    // The module holds the card's test: the run screen takes it up.
    TestSession session;
    session.card = m_bench->card(7, 84, 1234);
    // Marks the session as taking up a test already in progress, which fits the test initTestCase
    // made the module hold. The immune screens below share this session.
    session.resumed = true;
    session.record.setDateTime(Clock::now());

    ProjectInfo panel;
    QString script = ProjectInfo::kResourceFolder + QStringLiteral("gangongjiancha") +
                     ProjectInfo::kScriptSuffix;
    // The script must be loaded before the lines below: the corrections are sized from
    // panel.tests, and the names and results are collected by looping over it.
    QVERIFY(panel.loadFile(script));
    // Keeps a pointer to the panel, which is declared earlier and so is destroyed later. The
    // thread is not started here; it is what the biochemistry reports hand to
    // RunEnd::finishBiochemistry.
    ProjectThread idleRun(&panel);
    TestFlow flow;
    // One default correction for each test of the panel, so a panel with 24 tests gives 24
    // entries. Built before the load it would be sized from an unfilled panel.
    QVector<CorrectInfo> corrections(panel.tests.size());
    QStringList testNames;
    QMap<QString, TestRes> results;
    // The list of names and the keys of the results come from the same t.Name(), so every name in
    // testNames has a result. Should two tests share a name, the list would hold it twice while
    // the map kept only the later result.
    for (TestInfo& t : panel.tests) {
        testNames << t.Name();
        TestRes r(t, CfgSettingIni::Instance()->getMcucfg(), panel.name);
        r.result = 42;
        results.insert(t.Name(), r);
    }
    // The factories below capture this and the other locals by reference, so all of them must live
    // until Coverage::check has returned. Moving any into a narrower scope would leave a factory
    // with a dangling reference.
    int ignored = 0;
    int lot = 250107;
    SampleTypeSelect offered{1, 1, 1};
    // Kept apart from the immune session above, so that the biochemistry screens do not work on
    // the resumed test's card and record.
    TestSession bioSession;
    // The runs the forms offer to cancel; they never start.
    BiochemistryEnd idleEnd(panel, testNames, PatientTest, bioSession);
    ImmuneEnd idleImmuneEnd(session, ImmPatientTest);
    QStringList lots{QStringLiteral("240301"), QStringLiteral("240302")};
    QString panelName = QStringLiteral("gangongjiancha");

    const AnalyzeResult biochemistry = StoredRecords::biochemistry(StoredRecords::panelValues());
    const AnalyzeResult immune = StoredRecords::immune(QStringLiteral("cCRP"), 25, 1);
    // This dialog is not one of the screens checked. It is built only to yield the receipt and the
    // report header that OutputSelectDialog needs, and both are taken once, ahead of the check,
    // not anew with each build of that screen.
    ResultOutputDialog receiptSource({biochemistry}, 0, 1);
    // Comes before receipt() is read, so that whatever it appends can be part of the receipt taken
    // on the next line.
    receiptSource.appendPrintResult();
    ReceiptLines::Receipt receipt = receiptSource.receipt();
    const ReportText::Header reportHeader = receiptSource.view().header;
    // A writable copy for OutputSelectDialog, so that the const record the other screens start
    // from stays as it was built.
    AnalyzeResult outputRecord = biochemistry;

    // The report of a run that ended as `error` and `cancel` say.
    const auto biochemistryReport = [&](const char* name, bool error, bool cancel,
                                        analyzetype type) {
        // error, cancel and type are captured by value because the factory runs after this helper
        // has returned, when its parameters are gone. The panel, results and names may stay
        // references, since they belong to the test function and outlive the check.
        return made(name, [&, error, cancel, type] {
            RunOutcome outcome;
            outcome.failed = error;
            outcome.cancelled = cancel;
            // The same outcome goes to the finishing step and to the dialog, so the two cannot
            // disagree on whether the run failed or was cancelled. The step is repeated each time
            // the screen is built.
            return new CheckResultDialog(RunEnd::finishBiochemistry(idleRun, panel, results,
                                                                    testNames, outcome, type,
                                                                    bioSession),
                                         outcome, type);
        });
    };
    const auto immuneReport = [&](const char* name, bool error, bool cancel, immanalyzetype type,
                                  int mode = 0) {
        return made(name, [&, error, cancel, type, mode] {
            // The mode is set on a copy. Setting it on the shared session would carry the quick
            // report's mode 1 over to the screens that read the session later, such as
            // SelectTestModeDialog, which is given session.immuneMode.
            TestSession reported = session;
            reported.immuneMode = mode;
            ImmRunResult run;
            run.cancelled = cancel;
            run.failed = error;
            return new ImmCheckResultDialog(RunEnd::finishImmune(reported, run), reported, run,
                                            type);
        });
    };
    // The stored records of the day, listed as the search form lists them.
    const auto recordList = [](RecordQuery::Kind kind) {
        auto* list =
            new ResultTableDialog(RecordQuery::searchCondition(kind, kDay, kDay, {}), kind);
        // The search is run before the list is handed over, so that the check meets the table
        // after its query and the upload button is pressed on a list that has been searched.
        list->querysearchResult();
        return list;
    };
    const SqlCondition qcDay = RecordQuery::qcCondition(kDay, kDay);

    // Each entry is a name with a factory, and nothing in it is built until the factory is called.
    // Entries made with pressed or pressing also name the buttons to press by their Chinese source
    // text, inner spaces included, as the catalogues key them; a label respaced in a screen must
    // be respaced here. The second name pressed takes is not always the screen's own: queryDialog
    // goes with DateRangeDialog, and ImmPatientInformationDialog with PatientInformationDialog.
    const QList<Screen> screens{
        // Start-up and the home screen.
        made("ProgressBarSplashScreen",
             [] {
                 auto* splash = new ProgressBarSplashScreen;
                 // Moves the splash on before it is handed over, so it is checked at this stage
                 // and not as first constructed.
                 splash->setCurProcess(SplashStage3);
                 return splash;
             }),
        made("MainWindow",
             [] {
                 // Building the home screen relies on initTestCase having replaced the loop's
                 // ender and the network start, so this factory must not run without that setup.
                 auto* home = new MainWindow;
                 home->translateLanguage();
                 return home;
             }),
        // The biochemistry test flow.
        made("ScanBarcodeDialog",
             [&] { return new ScanBarcodeDialog(ignored, lot, panel, corrections, bioSession); }),
        made("BlueScanBarcodeDialog",
             [&] {
                 return new BlueScanBarcodeDialog(ignored, lot, panel, corrections, bioSession);
             }),
        made("CaScanBarcodeDialog",
             [&] { return new CaScanBarcodeDialog(ignored, lot, panel, corrections, bioSession); }),
        made("EnginecodeDialog",
             [&] { return new EnginecodeDialog(ignored, lot, panel, corrections, bioSession); }),
        pressed("PatientInformationDialog",
                [&] { return new PatientInformationDialog(idleEnd, bioSession.patient, nullptr); },
                "PatientInformationDialog", {"下 一 步"}),
        pressed("InputLOTNODialog",
                [&] { return new InputLOTNODialog(idleEnd, bioSession.record, nullptr); },
                "InputLOTNODialog", {"取 消 检 测"}),
        made("CheckCancelDialog", [&] { return new CheckCancelDialog(idleEnd, nullptr); }),
        made("SelectSwatchTypeDialog",
             [&] { return new SelectSwatchTypeDialog(offered, bioSession, nullptr); }),
        made("SelectDialog",
             [] {
                 QVector<Struct_SelectButtonInfo> items;
                 // Gives six buttons, numbered from 1: the first pass appends {1, "P-1"} and the
                 // last {6, "P-6"}.
                 for (int i = 1; i <= 6; ++i)
                     items.append({i, QStringLiteral("P-%1").arg(i)});
                 return new SelectDialog(items);
             }),
        pressing(made("HL7CheckDialog", [&] { return new HL7CheckDialog(flow); }), "HL7CheckDialog",
                 {"删 除"}),
        made("OutputChipDialog",
             [] { return new OutputChipDialog(PatientTest, AnalyzeResult(), nullptr); }),
        made("OutputChipDialog QC",
             [] { return new OutputChipDialog(QCTest, AnalyzeResult(), nullptr); }),
        pressed("CheckDialog",
                [&] {
                    // Filled from the same panel, names, lot and corrections as the other
                    // biochemistry screens, and anew at each build. All fields are set before
                    // startRun receives the run.
                    PreparedRun run;
                    run.project = panel;
                    run.tests = testNames;
                    run.session = bioSession;
                    run.lot = lot;
                    run.corrections = corrections;
                    return new CheckDialog(flow, BiochemistryEnd::startRun(run));
                },
                "CheckDialog", {"取 消 检 测"}),
        biochemistryReport("CheckResultDialog report", false, false, PatientTest),
        biochemistryReport("CheckResultDialog QC", false, false, QCTest),
        biochemistryReport("CheckResultDialog cancelled", false, true, PatientTest),
        biochemistryReport("CheckResultDialog fault", true, false, PatientTest),
        // The immune test flow.
        made("ImmScanBarcodeDialog", [&] { return new ImmScanBarcodeDialog(session); }),
        made("ImmBlueScanBarcodeDialog", [&] { return new ImmBlueScanBarcodeDialog(session); }),
        made("ImmCaScanBarcodeDialog", [&] { return new ImmCaScanBarcodeDialog(session); }),
        made("ImmEnginecodeDialog", [&] { return new ImmEnginecodeDialog(session); }),
        made("ImmOutputChipDialog", [] { return new ImmOutputChipDialog(nullptr); }),
        made("ImmSelectSwatchTypeDialog",
             [&] { return new ImmSelectSwatchTypeDialog(session, nullptr); }),
        made("SelectTestModeDialog",
             [&] { return new SelectTestModeDialog(session.immuneMode, nullptr); }),
        made("SelectPatienttypeDialog",
             [&] { return new SelectPatienttypeDialog(session.samePatient, nullptr); }),
        pressed("ImmPatientInformationDialog",
                [&] {
                    return new ImmPatientInformationDialog(session.patient, &idleImmuneEnd,
                                                           nullptr);
                },
                "PatientInformationDialog", {"下 一 步"}),
        pressed("ImmCheckDialog",
                [&] {
                    // The session is the resumed one whose card matches the test the module holds,
                    // which is what lets this screen count down without a new test being started.
                    return new ImmCheckDialog(flow, ImmuneEnd::startRun(session, ImmPatientTest),
                                              nullptr);
                },
                "ImmCheckDialog", {"取 消 检 测"}),
        made("ImmCheckCancelDialog",
             [&] { return new ImmCheckCancelDialog(idleImmuneEnd, nullptr); }),
        immuneReport("ImmCheckResultDialog report", false, false, ImmPatientTest),
        // A quick test's report offers the next quick test on the tray-in.
        pressing(immuneReport("ImmCheckResultDialog quick", false, false, ImmPatientTest, 1),
                 "ImmCheckResultDialog", {"进 舱"}),
        immuneReport("ImmCheckResultDialog QC", false, false, ImmQCTest),
        immuneReport("ImmCheckResultDialog cancelled", false, true, ImmPatientTest),
        immuneReport("ImmCheckResultDialog fault", true, false, ImmPatientTest),
        // The immune fault boxes: the link, the tray, and a run's faults by
        // their first bit.
        made("ImmFaultBox 0401", [] { return immuneFault(&ImmFaultBox::communication); }),
        made("ImmFaultBox 0402", [] { return immuneFault(&ImmFaultBox::linkClosed); }),
        made("ImmFaultBox 0004", [] { return immuneFault(&ImmFaultBox::tray); }),
        made("ImmFaultBox 0405", [] { return immuneRunFault(8); }),
        made("ImmFaultBox 0406", [] { return immuneRunFault(16); }),
        made("ImmFaultBox 0407", [] { return immuneRunFault(32); }),
        // Stored results: the views, the output choice and the upload choice.
        made("ResultOutputDialog biochemistry",
             [&] { return new ResultOutputDialog({shownSpecies(biochemistry)}, 0, 1); }),
        made("ResultOutputDialog immune",
             [&] { return new ResultOutputDialog({shownSpecies(immune)}, 0, 2); }),
        pressed("OutputSelectDialog",
                [&] {
                    return new OutputSelectDialog(receipt.lines, receipt.itemLines,
                                                  receipt.footLines, outputRecord, 1, reportHeader);
                },
                "OutputSelectDialog", {"打  印", "数据线上传", "网络上传"}),
        pressed("UploadSelectDialog",
                [&] {
                    // The record is given twice so that the choice is made for a list of results
                    // and not for a single one.
                    return new UploadSelectDialog({biochemistry, biochemistry}, 1);
                },
                "UploadSelectDialog", {"数据线", "网  络"}),
        // Records.
        pressed("queryDialog", [] { return new queryDialog(RecordQuery::Biochemistry); },
                "DateRangeDialog", {"查 询"}),
        made("queryDialog immune", [] { return new queryDialog(RecordQuery::Immune); }),
        made("queryDialog errors", [] { return new queryDialog(RecordQuery::Errors); }),
        pressed("ResultTableDialog", [&] { return recordList(RecordQuery::Biochemistry); },
                "ResultTableDialog", {"上 传"}),
        made("ResultTableDialog errors", [&] { return recordList(RecordQuery::Errors); }),
        made("QCDateTimeSelectDialog", [] { return new QCDateTimeSelectDialog(1); }),
        made(
            "QCChkTypeSelectDialog",
            [&] { return new QCChkTypeSelectDialog(qcDay, {QStringLiteral("zonghe24xiang")}, 1); }),
        made("QCSelectLotDialog", [&] { return new QCSelectLotDialog(qcDay, {"L1"}, 1); }),
        made("QCResultDialog", [&] { return new QCResultDialog(qcDay, QStringLiteral("L1"), 1); }),
        // Settings reached from the flows.
        pressed("CalibriteChangeDialog",
                [&] { return new CalibriteChangeDialog(SqlCondition(), panelName, lots.first()); },
                "CalibriteChangeDialog", {"保 存"}),
        made("ChkTypeSelectDialog",
             [] {
                 return new ChkTypeSelectDialog(SqlCondition(), {60, 61, 62, 63, 64});
             }),
        made("SelectLotDialog",
             [&] { return new SelectLotDialog(SqlCondition(), lots, panelName); }),
        made("DateTimeSetDialog date", [] { return new DateTimeSetDialog(0); }),
        made("DateTimeSetDialog time", [] { return new DateTimeSetDialog(1); }),
        pressed("UserRegistrationDialog add",
                [] { return new UserRegistrationDialog({}, Set_AddUser); },
                "UserRegistrationDialog", {"保 存"}),
        made("UserRegistrationDialog modify",
             [] {
                 // The modify form starts from a filled user, while the add form above starts from
                 // an empty one, so the form is checked in both states.
                 Struct_UserInfo user;
                 user.name = QStringLiteral("vet");
                 user.authority = 1;
                 return new UserRegistrationDialog(user, Set_ModifyUser);
             }),
        made("RRSetDialog",
             [] {
                 return new RRSetDialog(QStringLiteral("狗"), QString(), QStringLiteral("adult"));
             }),
        made("ShowLongPictureDialog",
             [] { return new ShowLongPictureDialog(QStringLiteral("help_show/help")); }),
        // Links: cellular and Wi-Fi.
        screen<Net3GConfigureDialog>("Net3GConfigureDialog"),
        made("WiFiPasswordDialog",
             [] { return new WiFiPasswordDialog(QStringLiteral("clinic"), QString(), true); }),
        made("WiFiPasswordDialog saved",
             [] {
                 return new WiFiPasswordDialog(QStringLiteral("clinic"), QStringLiteral("secret"),
                                               true);
             }),
        // Service (kept in Chinese).
        screen<DAgingDialog>("DAgingDialog"),
        // The start-up boxes, last: a fault box leaves the start restricted.
        {QStringLiteral("StartupFaultBox cold room"), [] { return new QWidget; },
         [](QWidget*) { showColdRoomPrompt(); }},
        {QStringLiteral("StartupFaultBox self-check"), [] { return new QWidget; },
         [](QWidget*) {
             // MessageBox() takes no argument, so the fault reaches it through the global
             // selfchk_code. The map and the code must therefore both be set before the call.
             InsertMap();
             selfchk_code = SELFCHK_0102;
             MessageBox();
             // Runs once MessageBox() has returned. Without it the fault code would stay in the
             // global and be met by whatever is built next.
             selfchk_code = SELFCHK_0000;
             // Undoes the restricted start the fault box leaves behind, so that screens built
             // after this one are not checked under it.
             StartMode::setType(0);
         }},
    };
    // The factories are handed over here, while the bench and all the locals they refer to are
    // still alive.
    const Findings findings = Coverage::check(screens, QStringLiteral("_flows"));
    // Printed before anything is judged, because QVERIFY2 leaves the function at once and its
    // messages point to the list above them. With both kinds of finding present, only the first
    // check reports its failure.
    Coverage::print(findings);
    QVERIFY2(findings.failed.isEmpty(),
             "texts not extracted, untranslated or misread (listed above)");
    QVERIFY2(findings.tooLong.isEmpty(), "texts overflow their widgets (listed above)");
}

// The test class is defined in this source file and not in a header, so the moc output has to be
// included after it. Without that include the members Q_OBJECT declares would have no definition
// and the program would not link.
QTEST_MAIN(TestFlowCoverage)
#include "tst_coverage_flows.moc"
