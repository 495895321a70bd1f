/*
 * Carries out the operations that the service disc runs share, with a profile of texts and
 * switches deciding where the kinds differ. run() takes the disc-run lock and hands over to the
 * derived class's execute(), which calls the checks, mixing, drawer cycle and analysis set-up in
 * its own order. m_stop, m_step and m_errType are atomic because the run thread and the object's
 * own thread share them. Script runs poll m_stop, while the two watchdogs run in threads of their
 * own and report through slots of this object.
 */
#include "service/servicerunthread.h"

#include "common/numberformat.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/motormonitor.h"
#include "instrument/tempctl.h"
#include "instrument/tempmonitor.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/chipctl.h"
#include "run/discrunlock.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "run/testabsb.h"
#include "run/testdatafile.h"
#include "service/drawermove.h"

#include <QDeadlineTimer>
#include <QDebug>

namespace {

const QString kPauseCommand = QStringLiteral("PAUSE");
// The PAUSE command leaves a second phase when at least two characters
// follow its keyword's end: its closing brace and one more.
constexpr int kPauseTail = 7;
// "PAUSE}" : the HDL-C part starts after the closing brace.
constexpr int kPauseCommandLength = 6;

constexpr unsigned char kTargetTemp = 37;
constexpr double kTempTolerance = 1.0;

constexpr int kPollMs = 100;
constexpr int kSecondMs = 1000;
constexpr int kMotorStartLooks = 3;
constexpr int kRotorStandMs = 60000;
constexpr int kBeforeDrawerOutMs = 2000;
constexpr int kBeforeDrawerInMs = 5000;

constexpr unsigned short kDiscSpeed = 1200;
constexpr int kSpinUpSeconds = 25;
constexpr int kPlanAfterFlashSeconds = 2;

const char kDrawerOutFault[] = "Aging ChamberOut 0202";
const char kDrawerInFault[] = "Aging ChamberIn 0203";

} // namespace

const ServiceRunProfile& ServiceRunProfile::aging()
{
    // The values are positional and must follow the field order of ServiceRunProfile; a field
    // inserted in the struct shifts the ones after it, and neighbouring bools would still compile.
    // The static object lives until the program ends, which the reference kept in m_profile relies
    // on.
    static const ServiceRunProfile profile{"Aging project ready",
                                           "Aging project testing",
                                           "Aging send holewave infomation fail",
                                           "Aging motor fault speed is %1",
                                           "temp fault temp is %1",
                                           true,
                                           ScriptCut::Whole,
                                           false,
                                           true,
                                           true,
                                           true,
                                           false,
                                           PlanTiming::AfterFlashStart,
                                           true,
                                           true,
                                           true,
                                           6};
    return profile;
}

const ServiceRunProfile& ServiceRunProfile::debugAging()
{
    // The null is the temperature text: tempmonitor37() then starts the watchdog without
    // connecting temperror().
    static const ServiceRunProfile profile{"Aging project ready",
                                           "Aging project testing",
                                           "Aging send holewave infomation fail",
                                           "Aging motor fault speed is %1",
                                           nullptr,
                                           true,
                                           ScriptCut::BeforePause,
                                           false,
                                           true,
                                           false,
                                           true,
                                           false,
                                           PlanTiming::DuringSpinUp,
                                           false,
                                           false,
                                           false,
                                           8};
    return profile;
}

const ServiceRunProfile& ServiceRunProfile::engineering()
{
    // The temperature text has no %1, so temperror() logs it as it stands. This is the one profile
    // that records a temperature fault in m_errType and notes an HDL-C phase.
    static const ServiceRunProfile profile{"project ready",
                                           "project testing",
                                           "send holewave infomation fail",
                                           "motor fault 0206 speed is %1",
                                           "temp fault 0213",
                                           false,
                                           ScriptCut::BeforePause,
                                           true,
                                           false,
                                           false,
                                           false,
                                           true,
                                           PlanTiming::DuringSpinUp,
                                           false,
                                           false,
                                           false,
                                           8};
    return profile;
}

const QString ServiceRunThread::kRunFilesRoot = QStringLiteral("./AgingTmpData/");

ServiceRunThread::ServiceRunThread(const ServiceRunProfile& profile, ProjectInfo* project,
                                   QObject* parent)
    : QThread(parent), m_project(project), m_workProject(project), m_profile(profile)
{
    // Both watchdogs are only created here; motormonitor() and tempmonitor37() start them when the
    // run calls for it.
    m_motorMonitor.reset(new MotorMonitor(profile.keepWatching ? MotorMonitor::KeepWatching
                                                               : MotorMonitor::StopAtFirstFault));
    m_tempMonitor.reset(new TempMonitor(kTargetTemp, kTempTolerance,
                                        profile.keepWatching ? TempMonitor::KeepWatching
                                                             : TempMonitor::StopAtFirstFault));
    m_mcuCfg = CfgSettingIni::Instance()->getMcucfg();
}

// A watchdog or the run thread must not outlive the objects they use.
ServiceRunThread::~ServiceRunThread()
{
    // The run thread is ended first because it may still start a watchdog; only after wait() is it
    // certain that closeallthread() meets the last ones.
    m_stop = true;
    wait();
    closeallthread();
}

void ServiceRunThread::run()
{
    // The lock object stays on this stack frame until execute() has returned, so it covers the
    // whole run.
    DiscRunLock lock;
    if (!lock.acquired()) {
        logFault(QString::fromLatin1(DiscRunLock::kRefusedText));
        refused();
        return;
    }
    execute();
}

void ServiceRunThread::refused()
{
    m_step = m_profile.refusedStep;
}

void ServiceRunThread::Start()
{
    // Must precede start(): the flag is true from construction, and runScript() would end at its
    // first look.
    m_stop = false;
    start(QThread::HighPriority);
}

void ServiceRunThread::Stop()
{
    XenonFlashCtl::Instance()->Reset();
    if (isRunning())
        m_stop = true;
    // The watchdogs end before the heater and the rotor are switched off, so the intended halt
    // does not reach them as a fault.
    closeallthread();
    TempCtl::Instance()->Halt();
    MotorCtl::Instance()->BLDC_Halt();
}

void ServiceRunThread::closeallthread()
{
    MonitorThread* const monitors[] = {m_motorMonitor.data(), m_tempMonitor.data()};
    for (MonitorThread* monitor : monitors) {
        // Each watchdog is waited for, so none is running on return; one that has already ended by
        // itself is skipped.
        if (monitor->isRunning()) {
            monitor->Stop();
            monitor->wait();
        }
    }
}

bool ServiceRunThread::chkPanel()
{
    return ProjectThread::findDisc();
}

bool ServiceRunThread::chkProject()
{
    if (m_project->name.isEmpty())
        return false;
    // The packed plan is kept by ProjectInfCtl, where setUpAnalysis() fetches it later. Without
    // this switch the plan must have been packed elsewhere before the analysis.
    if (m_profile.packPlanOnCheck)
        ProjectInfCtl::PackHoleWaveInf(m_project->tests);
    m_step = StepReady;
    qDebug() << m_profile.readyText;
    return true;
}

bool ServiceRunThread::mix()
{
    m_step = StepMixing;
    QString script = m_project->mix;
    // For "{A}{PAUSE}{B}" the keyword is at 4, so left(3) keeps "{A}"; 4 + 7 is below the length
    // 13, so an HDL-C phase is noted. For "{A}{PAUSE}" the length is 10 and none is noted. qMax
    // covers a keyword at index 0, where no brace precedes it.
    const int pause = script.indexOf(kPauseCommand);
    if (m_profile.mixCut == ServiceRunProfile::ScriptCut::BeforePause && pause >= 0) {
        if (m_profile.noteHdlcPhase && pause + kPauseTail < script.size())
            m_hasHdlcPhase = true;
        script = script.left(qMax(0, pause - 1));
    }
    return runScript(script, m_profile.watchMotorStart);
}

bool ServiceRunThread::HDL_C_mix()
{
    m_step = StepHdlcMixing;
    qDebug() << "HDL-C mixing";
    const QString& whole = m_project->mix;
    const int pause = whole.indexOf(kPauseCommand);
    // In "{A}{PAUSE}{B}" the text from 4 + 6 = 10 on is "{B}".
    return runScript(pause >= 0 ? whole.mid(pause + kPauseCommandLength) : whole, false);
}

bool ServiceRunThread::runScript(const QString& script, bool watchStart)
{
    QString text = script;
    QSharedPointer<ChipCtl> interpreter(new ChipCtl(text, nullptr));
    // Connected before Start(), so that a START command at the very beginning of the script is not
    // missed.
    if (watchStart)
        connect(interpreter.data(), &ChipCtl::SpeedStart, this,
                &ServiceRunThread::ChkMotorIsStarted);
    interpreter->Start();
    while (interpreter->isRunning()) {
        if (m_stop) {
            interpreter->Stop();
            // The interpreter must have ended before the rotor is halted, or one of its remaining
            // commands could turn the rotor on again. It also must not be destroyed while it runs.
            while (interpreter->isRunning())
                Clock::sleep(kPollMs);
            MotorCtl::Instance()->BLDC_Halt();
            return false;
        }
        Clock::sleep(kPollMs);
    }
    return true;
}

void ServiceRunThread::ChkMotorIsStarted()
{
    for (int look = 0; look < kMotorStartLooks; ++look) {
        if (MotorCtl::Instance()->IsRotating())
            return;
        // No sleep follows the last look, so three looks span about 2 s.
        if (look + 1 < kMotorStartLooks)
            Clock::sleep(kSecondMs);
    }
    qWarning() << "Aging motor is not started";
    qDebug() << "Aging motor is not started";
}

// Connections are unique: a watchdog that ended by itself is started again
// by the next call, and one alarm must reach its slot once. They are made
// before the start, so that an alarm of the watchdog's first look has its
// receiver.
bool ServiceRunThread::motormonitor()
{
    if (!m_motorMonitor->isRunning()) {
        connect(m_motorMonitor.data(), &MotorMonitor::motorabnormal, this,
                &ServiceRunThread::motorerror, Qt::UniqueConnection);
        m_motorMonitor->Start();
    }
    return true;
}

bool ServiceRunThread::tempmonitor37()
{
    if (!m_tempMonitor->isRunning()) {
        // Without a text there is nothing to log, so the alarm stays unconnected while the
        // watchdog itself still runs.
        if (m_profile.tempFaultText)
            connect(m_tempMonitor.data(), &TempMonitor::tempabnormal, this,
                    &ServiceRunThread::temperror, Qt::UniqueConnection);
        m_tempMonitor->Start();
    }
    return true;
}

void ServiceRunThread::motorerror(ushort speed)
{
    logFault(QString::fromLatin1(m_profile.motorFaultText).arg(speed));
}

void ServiceRunThread::temperror(double temp)
{
    // The slot is public and can be called without the connection, so the null text is checked
    // here too.
    if (!m_profile.tempFaultText)
        return;
    if (m_profile.tempFaultSetsErrType)
        m_errType = ErrTemperature;
    const QString text = QString::fromLatin1(m_profile.tempFaultText);
    // A text without %1 is logged unchanged, since there is no place to put the temperature.
    logFault(text.contains(QLatin1String("%1")) ? NumberFormat::arg(text, temp) : text);
}

void ServiceRunThread::logFault(const QString& text) const
{
    qDebug().noquote() << text;
    if (m_profile.warnFaults)
        qWarning().noquote() << text;
}

QString ServiceRunThread::dayFolder(const QString& panelName)
{
    // The date is read at each call, so lines written after midnight go into the next day's
    // folder.
    return kRunFilesRoot + panelName + Clock::now().toString(QStringLiteral("#yyyyMMdd")) +
           QLatin1Char('/');
}

bool ServiceRunThread::savetoTmpData(QString name, QString line)
{
    return TestDataFile::append(dayFolder(m_project->name), name, QStringList{line}, true);
}

bool ServiceRunThread::standRotor(int pauseMs)
{
    QDeadlineTimer deadline(Clock::replyWait(kRotorStandMs));
    MotorCtl* motor = MotorCtl::Instance();
    // A rotor that already stands gets no halt command. Otherwise the halt is repeated on each
    // pass until the rotor stands or the deadline expires.
    while (motor->IsRotating()) {
        if (deadline.hasExpired()) {
            qDebug() << "the rotor does not stop";
            return false;
        }
        motor->BLDC_Halt();
        Clock::sleep(pauseMs);
    }
    return true;
}

QString ServiceRunThread::timedLine(const QString& pattern)
{
    return pattern.arg(Clock::now().toString(QStringLiteral("HHmmss")));
}

void ServiceRunThread::markRunFiles(const QString& pattern, bool withHdlc)
{
    // Built once before the loop, so every file gets the same time of day.
    const QString line = timedLine(pattern);
    for (const TestInfo& test : m_project->tests) {
        if (withHdlc || test.Name() != QLatin1String("HDL-C"))
            savetoTmpData(test.Name(), line);
    }
}

void ServiceRunThread::sleepSeconds(int seconds)
{
    for (int s = 0; s < seconds; ++s)
        Clock::sleep(kSecondMs);
}

bool ServiceRunThread::ChamberInOut()
{
    McuCtl* mcu = McuCtl::Instance();
    // The drawer may only move with the rotor at a standstill. A rotor that does not stop is
    // reported as a drawer-out fault, code 0202.
    if (!standRotor())
        return drawerFault(true);
    Clock::sleep(kBeforeDrawerOutMs);
    mcu->Chamber_Out();
    if (DrawerMove::await(DrawerMove::DrawerOut, DrawerMove::DrawerOutFault) !=
        DrawerMove::Outcome::Reached)
        return drawerFault(true);
    // The adjustment needs the drawer out, hence its place between the two moves. When it fails
    // the cycle ends here, before Chamber_In(), and the drawer stays out.
    if (m_profile.adjustOpticsOut && !MiQC::OptmodelAdj()) {
        emit Signal_err();
        return false;
    }
    Clock::sleep(kBeforeDrawerInMs);
    mcu->Chamber_In();
    if (DrawerMove::await(DrawerMove::DrawerIn, DrawerMove::DrawerInFault) !=
        DrawerMove::Outcome::Reached)
        return drawerFault(false);
    return true;
}

bool ServiceRunThread::drawerFault(bool out)
{
    logFault(QString::fromLatin1(out ? kDrawerOutFault : kDrawerInFault));
    if (m_profile.stopOnDrawerFault) {
        // Stop() comes before the signal, so heater and rotor are already off when a receiver
        // learns of the fault. On the run thread it also sets m_stop, which ends later script
        // runs.
        Stop();
        emit ChamberInOutError(out ? QStringLiteral("0202") : QStringLiteral("0203"));
    }
    // The result is false in each case, so ChamberInOut() can return this call directly.
    return false;
}

bool ServiceRunThread::anaInit()
{
    return setUpAnalysis(StepTesting, m_profile.testingText);
}

bool ServiceRunThread::HDL_C_anaInit()
{
    return setUpAnalysis(StepHdlcTesting, "HDL-C testing");
}

void ServiceRunThread::collectIntoDayFolder()
{
    // Does nothing until the derived run has created its collector, so that must happen before
    // anaInit() for the folder to take effect.
    if (m_testAbsb)
        m_testAbsb->setDataFolder(dayFolder(m_project->name));
}

// Shared by both analysis phases, which differ only in step and log text; the plan is whatever
// ProjectInfCtl holds at the time of the call. A false result leaves the rotor turning, and
// halting it is up to the caller.
bool ServiceRunThread::setUpAnalysis(int step, const char* text)
{
    m_step = step;
    qDebug() << text;
    if (m_profile.setsRunFolder)
        collectIntoDayFolder();
    MotorCtl* motor = MotorCtl::Instance();
    // Direction and speed are set before the motor is switched on.
    motor->BLDC_Rotate_Clockwise();
    motor->BLDC_SetSpeed(kDiscSpeed, true);
    motor->BLDC_Run(true);
    bool sent = false;
    if (m_profile.planTiming == ServiceRunProfile::PlanTiming::AfterFlashStart) {
        // The flashes start only at the end of the spin-up, and the plan follows them. If the
        // flash start fails, no plan is sent.
        sleepSeconds(kSpinUpSeconds);
        XenonFlashCtl::Instance()->Reset();
        if (!XENONFlash_Start())
            return false;
        sent = ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), kPlanAfterFlashSeconds);
    } else {
        // Here sendPlan() is given the 25 s itself, so no separate sleep is needed.
        sent = ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), kSpinUpSeconds);
    }
    if (!sent)
        qDebug() << m_profile.planFailText;
    return sent;
}
