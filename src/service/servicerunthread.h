#pragma once

#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "disc/adgain.h"
#include "disc/ads_hole.h"
#include "disc/holewaveinfo.h"
#include "disc/testinfo.h"
#include "run/projectinfo.h"
#include "selfcheck/miqc.h"

#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

class MotorMonitor;
class TempMonitor;
class TestAbsb;

// What sets one kind of service disc run apart in the operations the kinds
// share: log texts, how much of the mixing script runs, the watchdogs'
// mode, how the plan reaches the collector board and what a drawer fault
// does. One profile per kind; a run class hands its profile to
// ServiceRunThread.
struct ServiceRunProfile
{
    // Which part of the mixing script mix() runs.
    enum class ScriptCut
    {
        Whole,      // the whole script, a PAUSE command included
        BeforePause // the text before the PAUSE command's opening brace
    };
    // How anaInit() sends the collection plan.
    enum class PlanTiming
    {
        DuringSpinUp,   // sent while the rotor spins up for 25 s
        AfterFlashStart // 25 s spin-up, the run's own flash start, then 2 s for the plan
    };

    const char* readyText;      // chkProject()
    const char* testingText;    // anaInit()
    const char* planFailText;   // anaInit(): the plan was not sent
    const char* motorFaultText; // %1: the speed
    // %1 (when present): the temperature. Null: the run has no temperature slot.
    const char* tempFaultText;
    // Faults are logged a second time as a warning.
    bool warnFaults;
    ScriptCut mixCut;
    // mix() notes that the script goes on after its PAUSE command.
    bool noteHdlcPhase;
    // mix() checks after each START command that the rotor turns.
    bool watchMotorStart;
    // chkProject() rebuilds the collection plan from the panel's tests.
    bool packPlanOnCheck;
    // Watchdogs report every second while a value is out of range; else once.
    bool keepWatching;
    // A temperature fault sets the error kind to 2.
    bool tempFaultSetsErrType;
    PlanTiming planTiming;
    // anaInit() points the run-data folder at the day folder of the run files.
    bool setsRunFolder;
    // The drawer cycle adjusts the optical module while the drawer is out.
    bool adjustOpticsOut;
    // A drawer fault stops the run and emits ChamberInOutError.
    bool stopOnDrawerFault;
    // The step a run refused by the disc-run lock ends at.
    int refusedStep;

    static const ServiceRunProfile& aging();
    static const ServiceRunProfile& debugAging();
    static const ServiceRunProfile& engineering();
};

// The shared frame of the service disc runs (aging, debug aging and the
// factory's engineering run): run state, start and stop, the disc and
// panel checks, the mixing phases, the watchdogs with their slots, the
// drawer cycle, the analysis set-up and the run's plain-text data files.
// A run class derives from it, gives its profile and implements execute();
// run() holds the disc-run lock around it. The object stays in the thread
// that created it (the GUI thread), where its slots run.
class ServiceRunThread : public QThread
{
    Q_OBJECT

public:
    // Steps the shared operations set.
    enum Step
    {
        StepReady = 3,
        StepMixing = 4,
        StepTesting = 5,
        StepHdlcMixing = 6,
        StepHdlcTesting = 7
    };
    // Error kinds (engineering run).
    enum ErrorKind
    {
        ErrQualityCheck = 0,
        ErrMotor = 1,
        ErrTemperature = 2,
        ErrOther = 3
    };

    // Stops the run and waits for its thread before the members go.
    ~ServiceRunThread() override;

    // Clears the stop request and starts the thread at high priority.
    void Start();
    // Flash reset, stop request (while the thread runs), watchdogs ended,
    // heater off, rotor halted. Returns without waiting for the run; safe
    // on the run thread too.
    void Stop();
    // Ends the motor watchdog, then the temperature watchdog, waiting for each.
    void closeallthread();

    // A disc in the drawer: the rotor keeps turning when one is found.
    bool chkPanel();
    // False for a panel without a name; otherwise step 3.
    bool chkProject();
    // Runs the mixing script (cut as the profile says); false when stopped.
    bool mix();
    // Runs the script after its PAUSE command (the whole one without it).
    bool HDL_C_mix();
    bool motormonitor();
    bool tempmonitor37();
    // Appends the line to "<name>.txt" in the run's day folder, plain.
    bool savetoTmpData(QString name, QString line);
    // Drawer out (with the optical adjustment where the profile asks) and in.
    bool ChamberInOut();
    // Rotor to 1200 rpm and the collection plan to the board.
    bool anaInit();
    // The same for the HDL-C plan, at step 7.
    bool HDL_C_anaInit();

    int GetProjectStep() const { return m_step; }
    int GetProjectErrType() const { return m_errType; }
    iQCERRType GetiQCErrType() const { return m_iqc.iQCErrType(); }
    MiQC iQC() const { return m_iqc; }
    bool isStopRequested() const { return m_stop; }
    const ServiceRunProfile& profile() const { return m_profile; }

    // "./AgingTmpData/" + panel name + "#yyyyMMdd" of today + "/".
    static QString dayFolder(const QString& panelName);
    static const QString kRunFilesRoot;

signals:
    // The drawer cycle's optical adjustment failed (and the aging run's own faults).
    void Signal_err();
    // A drawer fault ("0202" out, "0203" in) of a run that stops on it.
    void ChamberInOutError(QString code);

public slots:
    // Looks up to three times, a second apart, whether the rotor turns.
    void ChkMotorIsStarted();
    void motorerror(ushort speed);
    void temperror(double temp);

protected:
    ServiceRunThread(const ServiceRunProfile& profile, ProjectInfo* project, QObject* parent);

    // Takes the disc-run lock and runs execute(); a refused run ends at
    // once through refused().
    void run() final;
    virtual void execute() = 0;
    // Default: the profile's refused step.
    virtual void refused();
    // The flash start of a run whose plan follows it (PlanTiming::AfterFlashStart).
    virtual bool XENONFlash_Start() { return true; }

    // Halts the rotor, `pauseMs` apart, until it stands; false when it still
    // turns after 60 s.
    static bool standRotor(int pauseMs = 100);
    // Whole seconds, one sleep each.
    static void sleepSeconds(int seconds);
    // Appends the pattern, %1 the time of day, to the file of every test of
    // the panel (an HDL-C test's only where asked).
    void markRunFiles(const QString& pattern, bool withHdlc);
    // The pattern with %1 the time of day, as the run files mark it.
    static QString timedLine(const QString& pattern);
    // Logs a fault as a debug line and, where the profile says, as a warning.
    void logFault(const QString& text) const;
    // The collector writes its per-test files into the panel's day folder.
    void collectIntoDayFolder();

    ProjectInfo* m_project;
    ProjectInfo* m_workProject;
    TestInfo m_hdlcInfo;
    std::atomic<bool> m_stop{true};
    std::atomic<int> m_step{0};
    std::atomic<int> m_errType{ErrOther};
    MiQC m_iqc;
    bool m_hasHdlcPhase = false;
    bool m_hasHdlcTest = false;
    McuCfg m_mcuCfg;
    QMap<QString, TestRes> m_resMap;
    QVector<QPair<adgain, adgain>> m_adPairs;
    QMap<QString, double> m_valueMap;
    QSharedPointer<MotorMonitor> m_motorMonitor;
    QSharedPointer<TempMonitor> m_tempMonitor;
    QSharedPointer<TestAbsb> m_testAbsb;
    QMap<HoleWaveInfo, QVector<ads_hole>> m_sampleMap;

private:
    bool runScript(const QString& script, bool watchStart);
    bool setUpAnalysis(int step, const char* text);
    bool drawerFault(bool out);

    const ServiceRunProfile& m_profile;
};
