// Opens the screens the gallery renders, one type after another, each
// several times: construct, show and the first paint of the window,
// offscreen with the program's fonts at 72 dpi, in a host-mode root with
// the simulator running. Prints each screen's median (with min-max over
// its openings, and its first opening apart: that one fills the caches)
// in wall and in CPU time, then the slowest ten. Target: every screen's
// median within one 60 Hz frame. Screens that need a run or a worker
// thread to exist are left to the gallery tests.
// Usage: bench_screens [LANGUAGE] [OPENINGS] [SCREEN]: only the screens
// whose name holds SCREEN, when given.
#include "benchrow.h"
#include "testroot.h"
#include "uitest.h"

#include "cloud/ui/net3gconfiguredialog.h"
#include "cloud/ui/networksetdialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "cloud/ui/wifipassworddialog.h"
#include "factory/ui/netsetdialog.h"
#include "factory/ui/touchscreentestdialog.h"
#include "immune/ui/immcheckresultdialog.h"
#include "immune/ui/immoutputchipdialog.h"
#include "immune/ui/immselectswatchtypedialog.h"
#include "immune/ui/selectpatienttypedialog.h"
#include "immune/ui/selecttestmodedialog.h"
#include "links/ui/inhubsettingdialog.h"
#include "links/ui/netlisdialog.h"
#include "records/ui/qcdatetimeselectdialog.h"
#include "records/ui/querydialog.h"
#include "records/ui/resultdialog.h"
#include "refrange/ui/allunitsetdialog.h"
#include "refrange/ui/bunsetdialog.h"
#include "refrange/ui/rrselectvarietydialog.h"
#include "refrange/ui/rrsetdialog.h"
#include "refrange/ui/selectcommontypedialog.h"
#include "refrange/ui/singleunitsetdialog.h"
#include "refrange/ui/specialunitsetdialog.h"
#include "refrange/ui/speciesadddialog.h"
#include "refrange/ui/speciesdeldialog.h"
#include "refrange/ui/speciessetdialog.h"
#include "refrange/ui/unitsetdialog.h"
#include "report/ui/checkresultdialog.h"
#include "report/ui/tipdialog.h"
#include "run/projectinfo.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "screens/immselectspeciesdialog.h"
#include "screens/selectsexdialog.h"
#include "screens/selectspeciesdialog.h"
#include "screens/shutdowndialog.h"
#include "service/ui/agingdialog.h"
#include "service/ui/chamberinoutagingdialog.h"
#include "service/ui/debugagingdialog.h"
#include "service/ui/debugdialog.h"
#include "service/ui/setdebugdialog.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/checkcustomdialog.h"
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
#include "settings/ui/setlanguagedialog.h"
#include "settings/ui/settinguserinfodialog.h"
#include "settings/ui/showuserinfodialog.h"
#include "settings/ui/soundsetdialog.h"
#include "settings/ui/systemsettingdialog.h"
#include "settings/ui/testlanguagecustomdialog.h"
#include "settings/ui/userverificationdialog.h"
#include "shell/ui/dialogreboottip.h"
#include "shell/ui/mainwindow.h"
#include "sim/simulator.h"
#include "testflow/ui/errinfodialog.h"
#include "testflow/ui/hl7checkdialog.h"
#include "testflow/ui/outputchipdialog.h"
#include "testflow/ui/selectcontroltypedialog.h"
#include "testflow/ui/selecttestsdialog.h"
#include "testflow/ui/setcompensatedialog.h"
#include "update/ui/immdeviceinfodialog.h"
#include "widgets/englishquenorpinyin.h"
#include "widgets/helpdialog.h"
#include "widgets/messageprompt.h"
#include "widgets/mymessagebox.h"
#include "widgets/numberinputpanel.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/quenorpinyin.h"
#include "widgets/showlongpicturedialog.h"
#include "widgets/tscalibratedialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// The session the road's screens write their choices into; nothing reads it here.
TestSession& scratchSession()
{
    static TestSession session;
    return session;
}

constexpr double kFrameMs = 16.0;

// A finished biochemistry run to report: the liver panel, every test at 42,
// and a worker that never starts.
struct FinishedRun
{
    ProjectInfo panel;
    ProjectThread worker{&panel};
    QMap<QString, TestRes> results;
    QStringList names;
    TestSession session;

    FinishedRun()
    {
        QString script = ProjectInfo::kResourceFolder + QStringLiteral("gangongjiancha") +
                         ProjectInfo::kScriptSuffix;
        panel.loadFile(script);
        for (TestInfo& test : panel.tests) {
            names << test.Name();
            TestRes result(test, CfgSettingIni::Instance()->getMcucfg());
            result.result = 42;
            results.insert(test.Name(), result);
        }
    }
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
bool open(const Screen& screen, Openings& openings)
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

std::vector<Screen> screens(QTranslator* translator, FinishedRun* run)
{
    return {
        {"Net3GConfigureDialog", [] { return new Net3GConfigureDialog; }},
        {"NetworkSetDialog", [] { return new NetworkSetDialog; }},
        {"WiFiConfigureDialog", [] { return new WiFiConfigureDialog; }},
        {"WiFiPasswordDialog", [] { return new WiFiPasswordDialog("Lab", "", true); }},
        {"netsetDialog", [] { return new netsetDialog; }},
        {"ImmOutputChipDialog", [] { return new ImmOutputChipDialog(nullptr); }},
        {"ImmSelectSpeciesDialog", [] { return new ImmSelectSpeciesDialog(0, nullptr); }},
        {"ImmSelectSwatchTypeDialog",
         [] {
             static TestSession session;
             return new ImmSelectSwatchTypeDialog(session, nullptr);
         }},
        {"SelectPatienttypeDialog",
         [] {
             static bool samePatient = false;
             return new SelectPatienttypeDialog(samePatient, nullptr);
         }},
        {"SelectTestModeDialog",
         [] {
             static int mode = 0;
             return new SelectTestModeDialog(mode, nullptr);
         }},
        {"InHubSettingDialog", [] { return new InHubSettingDialog; }},
        {"netlisDialog", [] { return new netlisDialog; }},
        {"queryDialog", [] { return new queryDialog(0); }},
        {"QCDateTimeSelectDialog", [] { return new QCDateTimeSelectDialog(0); }},
        {"ResultDialog", [] { return new ResultDialog; }},
        {"AllUnitSetDialog", [] { return new AllUnitSetDialog; }},
        {"BunSetDialog", [] { return new BunSetDialog; }},
        {"RRSelectVarietyDialog", [] { return new RRSelectVarietyDialog; }},
        {"RRSetDialog",
         [] { return new RRSetDialog(QStringLiteral("狗"), QString(), QStringLiteral("adult")); }},
        {"SelectCommonTypeDialog", [] { return new SelectCommonTypeDialog; }},
        {"SingleUnitSetDialog", [] { return new SingleUnitSetDialog; }},
        {"SpecialUnitSetDialog", [] { return new SpecialUnitSetDialog(0); }},
        {"SpeciesAddDialog", [] { return new SpeciesAddDialog; }},
        {"SpeciesDelDialog", [] { return new SpeciesDelDialog; }},
        {"SpeciesSetDialog", [] { return new SpeciesSetDialog; }},
        {"UnitSetDialog", [] { return new UnitSetDialog; }},
        {"TipDialog", [] { return new TipDialog("0231", 0); }},
        {"CheckResultDialog",
         [run] {
             return new CheckResultDialog(run->worker, run->panel, run->results, RunOutcome(),
                                          run->names, PatientTest, run->session);
         }},
        {"ImmCheckResultDialog",
         [] { return new ImmCheckResultDialog(scratchSession(), ImmRunResult(), ImmPatientTest); }},
        {"AgingDialog", [] { return new AgingDialog; }},
        {"ChamberInOutAgingDialog", [] { return new ChamberInOutAgingDialog; }},
        {"DAgingDialog", [] { return new DAgingDialog; }},
        {"DebugAgingDialog", [] { return new DebugAgingDialog; }},
        {"DebugDialog", [] { return new DebugDialog; }},
        {"SetDebugDialog", [] { return new SetDebugDialog; }},
        {"BaudrateDialog", [] { return new BaudrateDialog; }},
        {"CheckCustomDialog", [] { return new CheckCustomDialog; }},
        {"DatabaseDialog", [] { return new DatabaseDialog; }},
        {"DateTimeSelectDialog", [] { return new DateTimeSelectDialog; }},
        {"DateTimeSetDialog", [] { return new DateTimeSetDialog(0); }},
        {"DeviceInfoDialog", [] { return new DeviceInfoDialog; }},
        {"InputPasswordDialog", [] { return new InputPasswordDialog; }},
        {"OperateSetDialog", [] { return new OperateSetDialog; }},
        {"OrganizationCustomDialog", [] { return new OrganizationCustomDialog; }},
        {"PanelTypeHelpDialog", [] { return new PanelTypeHelpDialog(0, nullptr); }},
        {"PassWordSettDialog", [] { return new PassWordSettDialog; }},
        {"PrivacyDialog", [] { return new PrivacyDialog; }},
        {"SampleTypeSelectDialog", [] { return new SampleTypeSelectDialog; }},
        {"SelectLanguageDialog", [] { return new SelectLanguageDialog; }},
        {"SetLanguageDialog", [translator] { return new SetLanguageDialog(translator); }},
        {"SettingUserInfoDialog", [] { return new SettingUserInfoDialog; }},
        {"ShowUserInfoDialog", [] { return new ShowUserInfoDialog; }},
        {"SoundSetDialog", [] { return new SoundSetDialog; }},
        {"SystemSettingDialog", [translator] { return new SystemSettingDialog(translator); }},
        {"testLanguageCustomDialog", [] { return new testLanguageCustomDialog; }},
        {"UserVerificationDialog", [] { return new UserVerificationDialog; }},
        {"DialogRebootTip", [] { return new DialogRebootTip; }},
        {"MainWindow", [] { return new MainWindow; }},
        {"ShutDownDialog", [] { return new ShutDownDialog; }},
        {"ErrInfoDialog", [] { return new ErrInfoDialog; }},
        {"HL7CheckDialog", [] { return new HL7CheckDialog; }},
        {"OutputChipDialog",
         [] { return new OutputChipDialog(PatientTest, AnalyzeResult(), nullptr); }},
        {"SelectControlTypeDialog",
         [] { return new SelectControlTypeDialog(scratchSession(), nullptr); }},
        {"SelectSexDialog", [] { return new SelectSexDialog(nullptr); }},
        {"SelectSpeciesDialog",
         [] { return new SelectSpeciesDialog(scratchSession().patient, nullptr); }},
        {"SelectTestsDialog", [] { return new SelectTestsDialog(3, nullptr); }},
        {"SetCompensateDialog", [] { return new SetCompensateDialog; }},
        {"ImmDeviceInfoDialog", [] { return new ImmDeviceInfoDialog; }},
        {"EnglishQuenorPinyin", [] { return new EnglishQuenorPinyin; }},
        {"HelpDialog", [] { return new HelpDialog; }},
        {"myMessageBox", [] { return new myMessageBox("确定删除?", 2, QString()); }},
        {"NumberInputPanel", [] { return new NumberInputPanel; }},
        {"PleaseWaitWidget", [] { return new PleaseWaitWidget("请稍候", 0); }},
        {"QuenorPinyin", [] { return new QuenorPinyin; }},
        {"ShowLongPictureDialog help",
         [] { return new ShowLongPictureDialog(QStringLiteral("help_show/help")); }},
        {"ShowLongPictureDialog products",
         [] { return new ShowLongPictureDialog(QStringLiteral("productsIntroductions")); }},
        {"TouchScreenTestDialog", [] { return new TouchScreenTestDialog; }},
        {"TsCalibrateDialog", [] { return new TsCalibrateDialog(false); }},
    };
}

void printRow(const Openings& o)
{
    const auto [wallMin, wallMax] = std::minmax_element(o.wall.begin() + 1, o.wall.end());
    std::printf("%-32s %8.2f (%6.2f-%7.2f) %8.2f %8.2f %9.2f%s\n", o.name,
                median({o.wall.begin() + 1, o.wall.end()}), *wallMin, *wallMax,
                median({o.cpu.begin() + 1, o.cpu.end()}), o.wall.front(), o.cpu.front(),
                o.painted ? "" : "  NOT PAINTED");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "72");
    qputenv("ANALYZER_HOST_ONLY", "1");
    QApplication app(argc, argv);
    const int language = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const int count = argc > 2 ? std::max(6, atoi(argv[2])) : 9;
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    TestRoot root;
    Simulator simulator(root.path());
    if (!simulator.start()) {
        std::fprintf(stderr, "bench_screens: the simulator did not start\n");
        return 1;
    }
    UiTest::setLanguage(language);
    MessagePrompt::setHandler([](const QString&, int) { return 1; });
    QTranslator translator;
    FinishedRun finished;

    std::vector<Openings> all;
    for (const Screen& screen : screens(&translator, &finished)) {
        if (!QString::fromLatin1(screen.name).contains(only))
            continue;
        Openings openings{screen.name, {}, {}};
        for (int i = 0; i < count; ++i)
            openings.painted = open(screen, openings) && openings.painted;
        all.push_back(openings);
    }
    simulator.stop();

    std::printf("baseline: one 60 Hz frame, %.0f ms per opening (construct + show + first "
                "paint); language %d, offscreen, 72 dpi\n",
                kFrameMs, language);
    std::printf("%d openings per screen; median and min-max leave out the first opening\n\n",
                count);
    const char* header = "%-32s %8s %17s %8s %8s %9s\n";
    std::printf(header, "screen", "wall ms", "(min-max)", "cpu ms", "1st wall", "1st cpu");
    for (const Openings& openings : all)
        printRow(openings);
    // A screen that never painted has no opening time: its row misses the
    // goal rather than leave the table.
    for (const Openings& o : all)
        BenchRow::print(o.name,
                        o.painted ? std::vector<double>(o.wall.begin() + 1, o.wall.end())
                                  : std::vector<double>{HUGE_VAL},
                        "ms", kFrameMs, "one 60 Hz frame (construct + show + first paint)");
    std::sort(all.begin(), all.end(), [](const Openings& a, const Openings& b) {
        return median({a.wall.begin() + 1, a.wall.end()}) >
               median({b.wall.begin() + 1, b.wall.end()});
    });
    std::printf("\nslowest ten by median wall time\n");
    std::printf(header, "screen", "wall ms", "(min-max)", "cpu ms", "1st wall", "1st cpu");
    for (size_t i = 0; i < std::min<size_t>(10, all.size()); ++i)
        printRow(all[i]);
    const auto over = std::count_if(all.begin(), all.end(), [](const Openings& o) {
        return !o.painted || median({o.wall.begin() + 1, o.wall.end()}) > kFrameMs;
    });
    std::printf("\ntarget: every screen's median within %.0f ms: %s (%d of %d over or unpainted)\n",
                kFrameMs, over == 0 ? "met" : "NOT met", int(over), int(all.size()));
    int unpainted = 0;
    for (const Openings& o : all) {
        if (!o.painted) {
            std::fprintf(stderr, "bench_screens: %s never painted\n", o.name);
            ++unpainted;
        }
    }
    return unpainted == 0 ? 0 : 1;
}
