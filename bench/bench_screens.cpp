// Opens every window the screen tests render to the gallery: construct,
// show and the first paint of the window, offscreen with the program's
// fonts at 72 dpi, against the simulated instrument with the immunoassay
// module holding a test and a day of stored records. Each screen's figure
// is main-thread CPU time.
//
// First openings, as people meet them: fresh processes of this bench, each
// in a fresh root, in each language with pictures of its own (Chinese,
// English, Russian, German), build the splash and then the home screen
// once, as the program starts, and then open every other screen once, in
// an order of their own (each process another), so that no screen always
// finds the caches another one filled. Then warm openings: this process
// opens the same screens again and again, leaving its first opening out.
// Prints each screen's medians and the opening 9 of 10 do not exceed, the
// first openings apart, then the slowest ten. Targets: every screen within
// one 60 Hz frame at the median and in 9 of 10 openings, first and warm;
// the home screen and the keyboards (opened most often) within half a
// frame. A screen that never paints fails the bench.
// Usage: bench_screens [LANGUAGE] [OPENINGS] [SCREEN]: the warm openings in
// LANGUAGE, OPENINGS of each, only the screens whose name holds SCREEN, when
// given. bench_screens --first LANGUAGE SEED [SCREEN] is one process of first
// openings (of the screens whose name holds SCREEN, when given: a profile of
// one screen's first opening).
#include "benchrow.h"
#include "export/storedrecords.h"
#include "immune/immroadbench.h"
#include "uitest.h"

#include "cloud/ui/net3gconfiguredialog.h"
#include "cloud/ui/networksetdialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "cloud/ui/wifipassworddialog.h"
#include "common/eventloopexit.h"
#include "config/cfgsettingini.h"
#include "config/interfacelanguage.h"
#include "export/ui/outputselectdialog.h"
#include "export/ui/resultoutputdialog.h"
#include "export/ui/uploadselectdialog.h"
#include "factory/ui/netsetdialog.h"
#include "factory/ui/touchscreentestdialog.h"
#include "immune/immresult.h"
#include "immune/ui/immbluescanbarcodedialog.h"
#include "immune/ui/immcascanbarcodedialog.h"
#include "immune/ui/immcheckcanceldialog.h"
#include "immune/ui/immcheckresultdialog.h"
#include "immune/ui/immenginecodedialog.h"
#include "immune/ui/immoutputchipdialog.h"
#include "immune/ui/immpatientinformationdialog.h"
#include "immune/ui/immscanbarcodedialog.h"
#include "immune/ui/immselectswatchtypedialog.h"
#include "immune/ui/selectpatienttypedialog.h"
#include "immune/ui/selecttestmodedialog.h"
#include "instrument/qrctrl.h"
#include "instrument/scanenginectl.h"
#include "links/ui/inhubsettingdialog.h"
#include "links/ui/netlisdialog.h"
#include "links/vx_lanmanagemodule.h"
#include "records/recordquery.h"
#include "records/ui/qcchktypeselectdialog.h"
#include "records/ui/qcdatetimeselectdialog.h"
#include "records/ui/qcresultdialog.h"
#include "records/ui/qcselectlotdialog.h"
#include "records/ui/querydialog.h"
#include "records/ui/resultdialog.h"
#include "records/ui/resulttabledialog.h"
#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/bunsetdialog.h"
#include "refrange/ui/rrselectagedialog.h"
#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/rrsetdialog.h"
#include "refrange/ui/selectcommontypedialog.h"
#include "refrange/ui/singleunitsetdialog.h"
#include "refrange/ui/specialunitsetdialog.h"
#include "refrange/ui/speciesadddialog.h"
#include "refrange/ui/speciesdeldialog.h"
#include "refrange/ui/speciessetdialog.h"
#include "refrange/ui/unitsetdialog.h"
#include "report/resultpipeline.h"
#include "report/ui/checkresultdialog.h"
#include "report/ui/tipdialog.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "screens/checkcanceldialog.h"
#include "screens/immselectspeciesdialog.h"
#include "screens/patientinformationdialog.h"
#include "screens/selectdialog.h"
#include "screens/selectsexdialog.h"
#include "screens/selectspeciesdialog.h"
#include "screens/shutdowndialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "service/ui/setdebugdialog.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/calibritechangedialog.h"
#include "settings/ui/checkcustomdialog.h"
#include "settings/ui/chktypeselectdialog.h"
#include "settings/ui/databasedialog.h"
#include "settings/ui/datetimeselectdialog.h"
#include "settings/ui/datetimesetdialog.h"
#include "settings/ui/deviceinfodialog.h"
#include "settings/ui/inputpassworddialog.h"
#include "settings/ui/operatesetdialog.h"
#include "settings/ui/organizationcustomdialog.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "settings/ui/passwordsettdialog.h"
#include "settings/ui/privacydialog.h"
#include "settings/ui/sampletypeselectdialog.h"
#include "settings/ui/selectlanguagedialog.h"
#include "settings/ui/selectlotdialog.h"
#include "settings/ui/setlanguagedialog.h"
#include "settings/ui/settinguserinfodialog.h"
#include "settings/ui/showuserinfodialog.h"
#include "settings/ui/soundsetdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "settings/ui/testlanguagecustomdialog.h"
#include "settings/ui/userregistrationdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/homeservices.h"
#include "shell/ui/dialogreboottip.h"
#include "shell/ui/homefonts.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/progressbarsplashscreen.h"
#include "testflow/runend.h"
#include "testflow/testflow.h"
#include "testflow/ui/bluescanbarcodedialog.h"
#include "testflow/ui/cascanbarcodedialog.h"
#include "testflow/ui/checkdialog.h"
#include "testflow/ui/enginecodedialog.h"
#include "testflow/ui/errinfodialog.h"
#include "testflow/ui/hl7checkdialog.h"
#include "testflow/ui/inputlotnodialog.h"
#include "testflow/ui/outputchipdialog.h"
#include "testflow/ui/scanbarcodedialog.h"
#include "testflow/ui/selectcontroltypedialog.h"
#include "testflow/ui/selectswatchtypedialog.h"
#include "testflow/ui/selecttestsdialog.h"
#include "testflow/ui/setcompensatedialog.h"
#include "update/ui/immdeviceinfodialog.h"
#include "widgets/basestyledialog.h"
#include "widgets/englishquenorpinyin.h"
#include "widgets/helpdialog.h"
#include "widgets/messageprompt.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/numberinputpanel.h"
#include "widgets/numberkeyboardwidget.h"
#include "widgets/picturesahead.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/quenorpinyin.h"
#include "widgets/showlongpicturedialog.h"
#include "widgets/tscalibratedialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kFrameMs = 16.0;
// The screens opened most often: the home screen and the keyboards.
constexpr double kHalfFrameMs = 8.0;
const char* const kOftenOpened[] = {"MainWindow", "EnglishQuenorPinyin", "QuenorPinyin",
                                    "NumberInputPanel", "NumberKeyBoardWidget"};
const QDate kDay(2026, 3, 4);
// The languages with pictures of their own; the others show the English ones.
const int kFirstLanguages[] = {1, 2, 6, 7};
const char* const kLanguageNames[] = {"", "Chinese", "English", "", "", "", "Russian", "German"};
// Processes of first openings in each language.
constexpr int kFirstRounds = 5;
// The screens whose pictures are the language's own.
const char* const kLanguagePictures[] = {
    "ProgressBarSplashScreen", "PrivacyDialog", "ShowLongPictureDialog help",
    "ShowLongPictureDialog products", "ShowLongPictureDialog new products"};

// The instrument and the stores the screens read, made once: the module
// holds a test in progress, the readers are open, and the day has a
// result, an error record and QC values. Every outcome a report screen
// shows is completed here, so that an opening neither stores nor sends.
struct Instrument
{
    explicit Instrument(int language) : bench(language)
    {
        EventLoopExit::setEnder([](int) {});
        HomeServices::instance().startNetworkServices = [] {};
        // Start-up builds the LAN manager before the home screen (its control
        // server is what a result screen asks about a remote run); built by
        // the first such question here, it was a cost no opening meets.
        VX_LanManageModule::Instance();
        ready = bench.flow.started && bench.connectModule() && bench.openScanner() &&
                bench.flow.sim("plug engine1") == "ok" &&
                ScanEngineCtl::Instance()->CommCanOpend() &&
                bench.flow.sim("plug camera") == "ok" && QRCtrl::InitQRCtrl() >= 1;
        bench.module()->holdTest(ImmuneProtocol::StateTesting, 7, 1234);
        immune.card = bench.card(7, 84, 1234);
        immune.resumed = true;
        immune.record.setDateTime(Clock::now());
        idleImmune.setCodeInfo(immune);
        QString script = ProjectInfo::kResourceFolder + QStringLiteral("gangongjiancha") +
                         ProjectInfo::kScriptSuffix;
        ready = ready && storeDay() && panel.loadFile(script);
        idleRun = std::make_unique<ProjectThread>(&panel);
        idleEnd = std::make_unique<BiochemistryEnd>(panel, names, PatientTest, session);
        idleImmuneEnd = std::make_unique<ImmuneEnd>(immune, ImmPatientTest);
        corrections.resize(panel.tests.size());
        for (TestInfo& t : panel.tests) {
            names << t.Name();
            TestRes r(t, CfgSettingIni::Instance()->getMcucfg(), panel.name);
            r.result = 42;
            results.insert(t.Name(), r);
        }
        report = ResultPipeline::completeRecord(
            session, ResultPipeline::resultsOf(*idleRun, panel, results, names), PatientTest);
        immuneReport = ImmResult::completeRecord(immune, ImmRunResult());
        ResultOutputDialog source({stored}, 0, 1);
        source.appendPrintResult();
        receipt = source.receipt();
        header = source.view().header;
    }

    bool storeDay()
    {
        stored = StoredRecords::biochemistry(StoredRecords::panelValues());
        stored.setDateTime(QDateTime(kDay, QTime(9, 5)));
        AnalyzeResult fault = stored;
        fault.setPanelErrcode(1);
        AnalyzeResult qc = StoredRecords::qcGroup(QDateTime(kDay, QTime(9, 5)));
        SqliteInterface* db = SqliteInterface::Instance();
        return db->insertChkResultData(&stored, 1) && db->insertChkResultData(&fault, 0) &&
               db->createQualityControlData(&qc);
    }

    ImmRoadBench bench;
    bool ready = false;
    TestSession session;
    TestSession immune;
    ImmProjectThread idleImmune;
    ProjectInfo panel;
    std::unique_ptr<ProjectThread> idleRun;
    // The runs the forms offer to cancel; they never start.
    TestFlow flow;
    std::unique_ptr<BiochemistryEnd> idleEnd;
    std::unique_ptr<ImmuneEnd> idleImmuneEnd;
    QVector<CorrectInfo> corrections;
    QStringList names;
    QMap<QString, TestRes> results;
    AnalyzeResult report;
    AnalyzeResult immuneReport;
    AnalyzeResult stored;
    AnalyzeResult outputRecord;
    ReceiptLines::Receipt receipt;
    ReportText::Header header;
    int ignored = 0;
    int lot = 250107;
    SampleTypeSelect offered{1, 1, 1};
    QStringList lots{QStringLiteral("240301"), QStringLiteral("240302")};
    QString panelName = QStringLiteral("gangongjiancha");
    QLineEdit numberField;
    bool samePatient = false;
    int mode = 0;
};

struct Screen
{
    const char* name;
    std::function<QWidget*()> make;
};

struct Openings
{
    const char* name;
    std::vector<double> wall;
    std::vector<double> cpu;
    bool painted = true;

    std::vector<double> warmCpu() const { return {cpu.begin() + 1, cpu.end()}; }
    std::vector<double> warmWall() const { return {wall.begin() + 1, wall.end()}; }
};

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The opening that 9 of 10 openings do not exceed.
double ninthOfTen(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t rank = (values.size() * 9 + 9) / 10;
    return values[std::max<size_t>(rank, 1) - 1];
}

double goalOf(const char* name)
{
    for (const char* often : kOftenOpened) {
        if (qstrcmp(name, often) == 0)
            return kHalfFrameMs;
    }
    return kFrameMs;
}

// Sees the window's first paint event; the paint itself is over when the
// round of events that delivered it returns.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            m_seen = true;
        return false;
    }

private:
    QWidget* m_window;
    bool m_seen = false;
};

// One opening: construct, show, and events until the window has painted.
// Out of line, so that a profiler can be told to count the openings alone
// ("--toggle-collect=*openOnce*").
Q_NEVER_INLINE bool openOnce(const Screen& screen, Openings& openings)
{
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuMs();
    QWidget* window = screen.make();
    PaintSeen paint(window);
    window->show();
    const QDeadlineTimer deadline(5000);
    while (!paint.seen() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    openings.cpu.push_back(cpuMs() - cpuStart);
    openings.wall.push_back(wall.nsecsElapsed() / 1e6);
    window->hide();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return paint.seen();
}

// The opening of the screen BENCH_PROFILE names, apart, for a profiler
// ("--toggle-collect=*openProfiled*").
Q_NEVER_INLINE bool openProfiled(const Screen& screen, Openings& openings)
{
    return openOnce(screen, openings);
}

template <typename T> Screen plain(const char* name)
{
    return {name, [] { return new T; }};
}

std::vector<Screen> screens(QTranslator* translator, Instrument& in)
{
    Instrument* i = &in;
    return {
        // Start-up and the home screen.
        {"ProgressBarSplashScreen", [] { return new ProgressBarSplashScreen; }},
        // As the program builds it, with the login switch that start-up read,
        // and its captions set in the interface's language before its first
        // paint, as start-up sets them.
        {"MainWindow",
         [translator, usersOn = SqliteInterface::GetIsOpenInfo()] {
             auto* home = new MainWindow(nullptr, usersOn);
             home->setTranslator(translator);
             home->setLanguage(InterfaceLanguage::current());
             home->translateLanguage();
             return home;
         }},
        {"BaseStyleDialog", [] { return new BaseStyleDialog; }},
        plain<DialogRebootTip>("DialogRebootTip"),
        plain<ShutDownDialog>("ShutDownDialog"),
        // The keyboards.
        plain<EnglishQuenorPinyin>("EnglishQuenorPinyin"),
        plain<QuenorPinyin>("QuenorPinyin"),
        plain<NumberInputPanel>("NumberInputPanel"),
        {"NumberKeyBoardWidget", [i] { return new NumberKeyBoardWidget(i->numberField, 8); }},
        // The biochemistry test flow.
        {"ScanBarcodeDialog",
         [i] {
             return new ScanBarcodeDialog(i->ignored, i->lot, i->panel, i->corrections, i->session);
         }},
        {"BlueScanBarcodeDialog",
         [i] {
             return new BlueScanBarcodeDialog(i->ignored, i->lot, i->panel, i->corrections,
                                              i->session);
         }},
        {"CaScanBarcodeDialog",
         [i] {
             return new CaScanBarcodeDialog(i->ignored, i->lot, i->panel, i->corrections,
                                            i->session);
         }},
        {"EnginecodeDialog",
         [i] {
             return new EnginecodeDialog(i->ignored, i->lot, i->panel, i->corrections, i->session);
         }},
        {"PatientInformationDialog",
         [i] { return new PatientInformationDialog(*i->idleEnd, i->session.patient, nullptr); }},
        {"InputLOTNODialog",
         [i] { return new InputLOTNODialog(*i->idleEnd, i->session.record, nullptr); }},
        {"CheckDialog",
         [i] {
             // The road starts the run as the screen opens: both are the opening.
             PreparedRun run;
             run.project = i->panel;
             run.tests = i->names;
             run.session = i->session;
             run.lot = i->lot;
             run.corrections = i->corrections;
             return new CheckDialog(i->flow, BiochemistryEnd::startRun(run));
         }},
        {"CheckCancelDialog", [i] { return new CheckCancelDialog(*i->idleEnd, nullptr); }},
        {"SelectSwatchTypeDialog",
         [i] { return new SelectSwatchTypeDialog(i->offered, i->session, nullptr); }},
        {"SelectDialog",
         [] {
             QVector<Struct_SelectButtonInfo> items;
             for (int n = 1; n <= 6; ++n)
                 items.append({n, QStringLiteral("P-%1").arg(n)});
             return new SelectDialog(items);
         }},
        {"SelectControlTypeDialog",
         [i] { return new SelectControlTypeDialog(i->session, nullptr); }},
        {"SelectSexDialog", [] { return new SelectSexDialog(nullptr); }},
        {"SelectSpeciesDialog",
         [i] { return new SelectSpeciesDialog(i->session.patient, nullptr); }},
        {"SelectTestsDialog", [] { return new SelectTestsDialog(3, nullptr); }},
        plain<SetCompensateDialog>("SetCompensateDialog"),
        plain<ErrInfoDialog>("ErrInfoDialog"),
        {"HL7CheckDialog", [i] { return new HL7CheckDialog(i->flow); }},
        {"OutputChipDialog",
         [] { return new OutputChipDialog(PatientTest, AnalyzeResult(), nullptr); }},
        {"TipDialog", [] { return new TipDialog("0231", 0); }},
        {"CheckResultDialog",
         [i] {
             return new CheckResultDialog({ResultPipeline::Ending::Reported, i->report},
                                          RunOutcome(), PatientTest);
         }},
        // The immune test flow.
        {"ImmScanBarcodeDialog", [i] { return new ImmScanBarcodeDialog(i->immune); }},
        {"ImmBlueScanBarcodeDialog", [i] { return new ImmBlueScanBarcodeDialog(i->immune); }},
        {"ImmCaScanBarcodeDialog", [i] { return new ImmCaScanBarcodeDialog(i->immune); }},
        {"ImmEnginecodeDialog", [i] { return new ImmEnginecodeDialog(i->immune); }},
        {"ImmOutputChipDialog", [] { return new ImmOutputChipDialog(nullptr); }},
        {"ImmSelectSpeciesDialog", [] { return new ImmSelectSpeciesDialog(0, nullptr); }},
        {"ImmSelectSwatchTypeDialog",
         [i] { return new ImmSelectSwatchTypeDialog(i->immune, nullptr); }},
        {"SelectPatienttypeDialog",
         [i] { return new SelectPatienttypeDialog(i->samePatient, nullptr); }},
        {"SelectTestModeDialog", [i] { return new SelectTestModeDialog(i->mode, nullptr); }},
        {"ImmPatientInformationDialog",
         [i] {
             return new ImmPatientInformationDialog(i->immune.patient, i->idleImmuneEnd.get(),
                                                    nullptr);
         }},
        {"ImmCheckDialog",
         [i] {
             return new ImmCheckDialog(i->flow, ImmuneEnd::startRun(i->immune, ImmPatientTest),
                                       nullptr);
         }},
        {"ImmCheckCancelDialog",
         [i] { return new ImmCheckCancelDialog(*i->idleImmuneEnd, nullptr); }},
        {"ImmCheckResultDialog",
         [i] {
             return new ImmCheckResultDialog({ResultPipeline::Ending::Reported, i->immuneReport},
                                             i->immune, ImmRunResult(), ImmPatientTest);
         }},
        {"myMessageBoxtwo",
         [] {
             return new myMessageBoxtwo(QString(), 1, QString(), QString(), QString(), QString());
         }},
        // Stored results and their output.
        {"ResultOutputDialog", [i] { return new ResultOutputDialog({i->stored}, 0, 1); }},
        {"OutputSelectDialog",
         [i] {
             i->outputRecord = i->stored;
             return new OutputSelectDialog(i->receipt.lines, i->receipt.itemLines,
                                           i->receipt.footLines, i->outputRecord, 1, i->header);
         }},
        {"UploadSelectDialog",
         [i] {
             return new UploadSelectDialog({i->stored, i->stored}, 1);
         }},
        // Records.
        {"queryDialog", [] { return new queryDialog(RecordQuery::Biochemistry); }},
        {"ResultTableDialog",
         [] {
             auto* list = new ResultTableDialog(
                 RecordQuery::searchCondition(RecordQuery::Biochemistry, kDay, kDay, {}),
                 RecordQuery::Biochemistry);
             list->querysearchResult();
             return list;
         }},
        {"QCDateTimeSelectDialog", [] { return new QCDateTimeSelectDialog(1); }},
        {"QCChkTypeSelectDialog",
         [] {
             return new QCChkTypeSelectDialog(RecordQuery::qcCondition(kDay, kDay),
                                              {QStringLiteral("zonghe24xiang")}, 1);
         }},
        {"QCSelectLotDialog",
         [] { return new QCSelectLotDialog(RecordQuery::qcCondition(kDay, kDay), {"L1"}, 1); }},
        {"QCResultDialog",
         [] {
             return new QCResultDialog(RecordQuery::qcCondition(kDay, kDay), QStringLiteral("L1"),
                                       1);
         }},
        plain<ResultDialog>("ResultDialog"),
        // Reference ranges.
        plain<AllUnitSetDialog>("AllUnitSetDialog"),
        plain<BunSetDialog>("BunSetDialog"),
        plain<RRSelectVarietyDialog>("RRSelectVarietyDialog"),
        {"RRSelectAgeDialog",
         [] { return new RRSelectAgeDialog(QStringLiteral("狗"), QString()); }},
        {"RRSetDialog",
         [] { return new RRSetDialog(QStringLiteral("狗"), QString(), QStringLiteral("adult")); }},
        plain<SelectCommonTypeDialog>("SelectCommonTypeDialog"),
        plain<SingleUnitSetDialog>("SingleUnitSetDialog"),
        {"SpecialUnitSetDialog", [] { return new SpecialUnitSetDialog(0); }},
        plain<SpeciesAddDialog>("SpeciesAddDialog"),
        plain<SpeciesDelDialog>("SpeciesDelDialog"),
        plain<SpeciesSetDialog>("SpeciesSetDialog"),
        plain<UnitSetDialog>("UnitSetDialog"),
        // Settings.
        plain<BaudrateDialog>("BaudrateDialog"),
        {"CalibriteChangeDialog",
         [i] { return new CalibriteChangeDialog(SqlCondition(), i->panelName, i->lots.first()); }},
        plain<CheckCustomDialog>("CheckCustomDialog"),
        {"ChkTypeSelectDialog",
         [] {
             return new ChkTypeSelectDialog(SqlCondition(), {60, 61, 62, 63, 64});
         }},
        plain<DatabaseDialog>("DatabaseDialog"),
        plain<DateTimeSelectDialog>("DateTimeSelectDialog"),
        {"DateTimeSetDialog", [] { return new DateTimeSetDialog(0); }},
        plain<DeviceInfoDialog>("DeviceInfoDialog"),
        plain<InputPasswordDialog>("InputPasswordDialog"),
        plain<OperateSetDialog>("OperateSetDialog"),
        plain<OrganizationCustomDialog>("OrganizationCustomDialog"),
        {"PanelTypeHelpDialog", [] { return new PanelTypeHelpDialog(0, nullptr); }},
        plain<PassWordSettDialog>("PassWordSettDialog"),
        plain<PrivacyDialog>("PrivacyDialog"),
        plain<SampleTypeSelectDialog>("SampleTypeSelectDialog"),
        plain<SelectLanguageDialog>("SelectLanguageDialog"),
        {"SelectLotDialog",
         [i] { return new SelectLotDialog(SqlCondition(), i->lots, i->panelName); }},
        {"SetLanguageDialog", [translator] { return new SetLanguageDialog(translator); }},
        plain<SettingUserInfoDialog>("SettingUserInfoDialog"),
        plain<ShowUserInfoDialog>("ShowUserInfoDialog"),
        plain<SoundSetDialog>("SoundSetDialog"),
        {"SystemSettingDialog", [translator] { return new SystemSettingDialog(translator); }},
        plain<testLanguageCustomDialog>("testLanguageCustomDialog"),
        {"UserRegistrationDialog", [] { return new UserRegistrationDialog({}, Set_AddUser); }},
        plain<UserVerificationDialog>("UserVerificationDialog"),
        plain<ImmDeviceInfoDialog>("ImmDeviceInfoDialog"),
        // Links and the network.
        plain<Net3GConfigureDialog>("Net3GConfigureDialog"),
        plain<NetworkSetDialog>("NetworkSetDialog"),
        plain<WiFiConfigureDialog>("WiFiConfigureDialog"),
        {"WiFiPasswordDialog", [] { return new WiFiPasswordDialog("Lab", "", true); }},
        plain<netsetDialog>("netsetDialog"),
        plain<InHubSettingDialog>("InHubSettingDialog"),
        plain<netlisDialog>("netlisDialog"),
        // Service.
        plain<AgingDialog>("AgingDialog"),
        plain<ChamberInOutAgingDialog>("ChamberInOutAgingDialog"),
        plain<DAgingDialog>("DAgingDialog"),
        plain<DebugAgingDialog>("DebugAgingDialog"),
        plain<DebugDialog>("DebugDialog"),
        plain<SetDebugDialog>("SetDebugDialog"),
        // The toolkit's boxes and views.
        plain<HelpDialog>("HelpDialog"),
        {"myMessageBox", [] { return new myMessageBox("确定删除?", 2, QString()); }},
        {"PleaseWaitWidget", [] { return new PleaseWaitWidget("请稍候", 0); }},
        {"ShowLongPictureDialog help",
         [] { return new ShowLongPictureDialog(QStringLiteral("help_show/help")); }},
        {"ShowLongPictureDialog products",
         [] { return new ShowLongPictureDialog(QStringLiteral("productsIntroductions")); }},
        {"ShowLongPictureDialog new products",
         [] { return new ShowLongPictureDialog(QStringLiteral("newProducts")); }},
        plain<TouchScreenTestDialog>("TouchScreenTestDialog"),
        {"TsCalibrateDialog", [] { return new TsCalibrateDialog(false); }},
    };
}

// The first openings of every screen, from fresh processes: each screen's
// main-thread CPU time per process, and whether every one painted.
struct FirstOpenings
{
    std::map<std::string, std::vector<double>> cpu;
    std::map<std::string, std::vector<double>> byLanguage;
    std::map<std::string, bool> painted;
    bool ran = true;
};

// One process of first openings: the splash and the home screen first, as
// the program starts, then every other screen once in the seed's order.
int openFirsts(int language, unsigned seed, const QString& only)
{
    // As the program starts.
    PicturesAhead::start();
    MessagePrompt::setHandler([](const QString&, int) { return 1; });
    Instrument instrument(language);
    if (!instrument.ready)
        return 1;
    QTranslator translator;
    std::vector<Screen> all = screens(&translator, instrument);
    std::mt19937 order(seed);
    std::shuffle(all.begin() + 2, all.end(), order);
    for (const Screen& screen : all) {
        // The program's start comes first whichever screens are asked for;
        // it loads the home screen's fonts once the splash shows.
        const bool starting = &screen < &all[2];
        if (&screen == &all[1])
            HomeFonts::load();
        if (!starting && !QString::fromLatin1(screen.name).contains(only))
            continue;
        Openings openings{screen.name, {}, {}};
        const bool painted = qgetenv("BENCH_PROFILE") == screen.name
                                 ? openProfiled(screen, openings)
                                 : openOnce(screen, openings);
        std::printf("first\t%s\t%.4f\t%d\n", screen.name, openings.cpu.front(), painted ? 1 : 0);
        // The program's home screen starts the keyboard's read-ahead once it
        // has painted, from work it queues to itself; here the window is gone
        // before that work runs, so the read-ahead starts where it would.
        if (qstrcmp(screen.name, "MainWindow") == 0)
            QuenorPinyin::readAhead();
    }
    return 0;
}

bool picturesOfTheLanguage(const std::string& name)
{
    return std::any_of(std::begin(kLanguagePictures), std::end(kLanguagePictures),
                       [&name](const char* screen) { return name == screen; });
}

FirstOpenings runFirsts(const QString& only)
{
    FirstOpenings firsts;
    unsigned seed = 1;
    for (const int language : kFirstLanguages) {
        for (int round = 0; round < kFirstRounds; ++round, ++seed) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--first"), QString::number(language),
                         QString::number(seed), only});
            if (!child.waitForFinished(300000) || child.exitCode() != 0) {
                firsts.ran = false;
                return firsts;
            }
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> f = line.split('\t');
                if (f.size() != 4 || f[0] != "first" || !QString::fromUtf8(f[1]).contains(only))
                    continue;
                const std::string name = f[1].toStdString();
                firsts.cpu[name].push_back(f[2].toDouble());
                if (picturesOfTheLanguage(name))
                    firsts.byLanguage[name + ", " + kLanguageNames[language]].push_back(
                        f[2].toDouble());
                firsts.painted.emplace(name, true);
                firsts.painted[name] = firsts.painted[name] && f[3] == "1";
            }
        }
    }
    return firsts;
}

void printRow(const Openings& o, const FirstOpenings& firsts)
{
    const std::vector<double> cpu = o.warmCpu();
    const auto [cpuMin, cpuMax] = std::minmax_element(cpu.begin(), cpu.end());
    const auto first = firsts.cpu.find(o.name);
    const bool hasFirst = first != firsts.cpu.end() && !first->second.empty();
    std::printf("%-34s %7.2f (%6.2f-%6.2f) %7.2f %7.2f %8.2f %8.2f%s\n", o.name, median(cpu),
                *cpuMin, *cpuMax, ninthOfTen(cpu), median(o.warmWall()),
                hasFirst ? median(first->second) : NAN, hasFirst ? ninthOfTen(first->second) : NAN,
                o.painted ? "" : "  NOT PAINTED");
}

// A screen's first and warm openings are over their goal.
bool over(const Openings& o, const FirstOpenings& firsts)
{
    const double goal = goalOf(o.name);
    const auto first = firsts.cpu.find(o.name);
    const bool firstOver = first == firsts.cpu.end() || first->second.empty() ||
                           median(first->second) > goal || ninthOfTen(first->second) > goal ||
                           !firsts.painted.at(o.name);
    return firstOver || !o.painted || median(o.warmCpu()) > goal || ninthOfTen(o.warmCpu()) > goal;
}

void printRows(const std::string& name, const std::vector<double>& cpu, double goal)
{
    const char* baseline = goal < kFrameMs ? "half a 60 Hz frame (construct + show + first paint)"
                                           : "one 60 Hz frame (construct + show + first paint)";
    BenchRow::print(name.c_str(), cpu, "ms", goal, baseline);
    BenchRow::print((name + " 9 of 10").c_str(), {ninthOfTen(cpu)}, "ms", goal, baseline,
                    int(cpu.size()));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "72");
    qputenv("ANALYZER_HOST_ONLY", "1");
    QApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--first") == 0)
        return openFirsts(std::max(1, atoi(argv[2])), unsigned(atoi(argv[3])),
                          argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    const int language = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const int count = argc > 2 ? std::max(6, atoi(argv[2])) : 11;
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const FirstOpenings firsts = runFirsts(only);
    if (!firsts.ran) {
        std::fprintf(stderr, "bench_screens: a process of first openings failed\n");
        BenchRow::fail("a process of first openings failed");
        return 1;
    }
    PicturesAhead::start();
    MessagePrompt::setHandler([](const QString&, int) { return 1; });
    Instrument instrument(language);
    if (!instrument.ready) {
        std::fprintf(stderr, "bench_screens: the simulated instrument or its records are not "
                             "ready\n");
        return 1;
    }
    QTranslator translator;

    std::vector<Openings> all;
    for (const Screen& screen : screens(&translator, instrument)) {
        if (!QString::fromLatin1(screen.name).contains(only))
            continue;
        Openings openings{screen.name, {}, {}};
        for (int i = 0; i < count; ++i)
            openings.painted = openOnce(screen, openings) && openings.painted;
        all.push_back(openings);
    }

    std::printf("baseline: one 60 Hz frame, %.0f ms of main-thread CPU per opening (construct + "
                "show + first paint), half of it for the home screen and the keyboards; "
                "offscreen, 72 dpi\n",
                kFrameMs);
    std::printf("first openings: %d fresh processes in each of Chinese, English, Russian and "
                "German; warm: %d openings per screen in language %d, its first left out\n\n",
                kFirstRounds, count, language);
    const char* header = "%-34s %7s %15s %7s %7s %8s %8s\n";
    std::printf(header, "screen", "cpu ms", "(min-max)", "9 of10", "wall ms", "1st cpu",
                "1st 9/10");
    for (const Openings& openings : all)
        printRow(openings, firsts);
    for (const auto& [name, cpu] : firsts.byLanguage) {
        std::printf("%-44s first openings %7.2f ms, 9 of 10 %7.2f ms\n", name.c_str(), median(cpu),
                    ninthOfTen(cpu));
    }
    // A screen that never painted has no opening time: its rows miss their
    // goals rather than leave the table.
    for (const Openings& o : all) {
        const double goal = goalOf(o.name);
        const bool firstPainted = firsts.painted.count(o.name) && firsts.painted.at(o.name);
        const auto first = firsts.cpu.find(o.name);
        std::vector<double> firstCpu =
            first != firsts.cpu.end() ? first->second : std::vector<double>();
        if (!firstPainted || firstCpu.empty())
            firstCpu.assign(std::max<size_t>(firstCpu.size(), 1), HUGE_VAL);
        printRows(std::string(o.name) + " first opening", firstCpu, goal);
        printRows(o.name, o.painted ? o.warmCpu() : std::vector<double>(o.cpu.size() - 1, HUGE_VAL),
                  goal);
    }
    for (const auto& [name, cpu] : firsts.byLanguage)
        printRows(name + " first opening", cpu, goalOf(name.c_str()));
    std::sort(all.begin(), all.end(), [&firsts](const Openings& a, const Openings& b) {
        const auto firstOf = [&firsts](const Openings& o) {
            const auto found = firsts.cpu.find(o.name);
            return found == firsts.cpu.end() ? HUGE_VAL : median(found->second);
        };
        return firstOf(a) > firstOf(b);
    });
    std::printf("\nslowest ten by median first opening\n");
    std::printf(header, "screen", "cpu ms", "(min-max)", "9 of10", "wall ms", "1st cpu",
                "1st 9/10");
    for (size_t i = 0; i < std::min<size_t>(10, all.size()); ++i)
        printRow(all[i], firsts);
    const auto missed = std::count_if(all.begin(), all.end(),
                                      [&firsts](const Openings& o) { return over(o, firsts); });
    std::printf("\ntargets: %s (%d of %d screens over or unpainted)\n",
                missed == 0 ? "met" : "NOT met", int(missed), int(all.size()));
    int unpainted = 0;
    for (const Openings& o : all) {
        if (!o.painted || !firsts.painted.count(o.name) || !firsts.painted.at(o.name)) {
            std::fprintf(stderr, "bench_screens: %s never painted\n", o.name);
            ++unpainted;
        }
    }
    return unpainted == 0 ? 0 : 1;
}
