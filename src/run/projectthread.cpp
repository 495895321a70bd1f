/*
 * Drives one panel run from the disc to its record. The constructor prepares result records,
 * collector and watchdogs; Start() launches run(), where runPhases() mixes, initialises and
 * measures, and goes on to an HDL-C phase when test() leaves the step at StepPaused. The object
 * itself lives on m_slotThread, so alarms reach its slots while run() is busy on its own thread;
 * step, errorKind and stopFlag carry the state between them. However runPhases() ends,
 * Slots_threadFinished() then shuts the instrument down.
 */
#include "run/projectthread.h"

#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "instrument/cls_readspithread.h"
#include "instrument/comdata.h"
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
#include "run/testabsb.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

namespace {

const QString kHdlcName = QStringLiteral("HDL-C");
const QString kPauseCommand = QStringLiteral("PAUSE");
// The PAUSE command needs two more characters after its keyword's end to
// leave a second phase: its closing brace and at least one more.
constexpr int kPauseTail = 7;
constexpr unsigned char kTargetTemp = 37;
constexpr double kTempTolerance = 1.0;
constexpr int kNewCoagulationLot = 250499;
constexpr int kSlowPanelTime = 614;
constexpr int kPanelTime = 189;
constexpr int kHdlcPhaseTime = 68;
// The board answers the duty request at once; the wait ends at its answer,
// so only a late answer (a busy line) uses the room, which the record's
// end duty would otherwise lose.
constexpr int kDutyReplyMs = 1000;

// Built at first use, so it can be set at any time during start-up. While no probe is set,
// runPhases() skips the disc check.
std::function<bool()>& remoteControlProbe()
{
    static std::function<bool()> probe;
    return probe;
}

bool mixingSkipped()
{
    return StartMode::noMix() || Diagnostics::skipMix();
}

} // namespace

const QVector<ProjectThread::StepText>& ProjectThread::stepTexts()
{
    // QT_TR_NOOP only marks the texts for translation; StepString() translates them on each call,
    // so the table can be built once whatever the language.
    static const QVector<StepText> table = {
        {0, QT_TR_NOOP("初始状态")},    {1, QT_TR_NOOP("开始检测")},
        {2, QT_TR_NOOP("暂停检测")},    {3, QT_TR_NOOP("初始化完毕")},
        {4, QT_TR_NOOP("混合中")},      {5, QT_TR_NOOP("检测中")},
        {6, QT_TR_NOOP("HDL-C混合中")}, {7, QT_TR_NOOP("HDL-C检测中")},
        {10, QT_TR_NOOP("检测完毕")},   {11, QT_TR_NOOP("检测中止")}};
    return table;
}

// By error kind; any other kind reads "检测出错".
const QVector<ProjectThread::StepText>& ProjectThread::failureTexts()
{
    static const QVector<StepText> table = {{ErrQualityCheck, QT_TR_NOOP("iQC出错")},
                                            {ErrMotor, QT_TR_NOOP("电机转速出错")},
                                            {ErrTemperature, QT_TR_NOOP("温度故障")}};
    return table;
}

void ProjectThread::setRemoteControlProbe(std::function<bool()> probe)
{
    remoteControlProbe() = std::move(probe);
}

ProjectThread::ProjectThread(ProjectInfo* project, const TestSession& session)
    : QThread(nullptr), m_session(session), m_patient(session.patient)
{
    panel = project;
    collectPanel = project;
    stopFlag = true;
    errorKind = ErrNone;
    panelLot = session.disc;
    setPanelId(panelLot.panelid);
    discCode = DravikCode::current();
    // The road names the folder as it stamps the test; the run keeps it.
    dataFolder = session.dataFolder;
    qc = MiQC(discCode, panelLot, dataFolder);
    qc.setSample({session.patient, session.controlType, session.calibrateSample});
    m_motorMonitor.reset(new MotorMonitor(MotorMonitor::StopAtFirstFault, panelId));
    m_tempMonitor.reset(
        new TempMonitor(kTargetTemp, kTempTolerance, TempMonitor::StopAtFirstFault));
    mcucfg = CfgSettingIni::Instance()->getMcucfg();
    // buildResults() fills resultMap and hdlcFlag, and the script sets pauseFlag, before
    // buildCollector() reads all three; keep this order.
    buildResults();
    QStringList line{QStringLiteral("projectInfo:%1").arg(panel->mix)};
    MiQC::savetoDevData(dataFolder, line);
    // With PAUSE at index 1 the script needs at least nine characters, as 1 + 7 = 8 must be below
    // its size. A script without the command gives -1, which the first test rules out.
    const int pause = panel->mix.indexOf(kPauseCommand);
    pauseFlag = pause >= 0 && pause + kPauseTail < panel->mix.size();
    buildCollector();
    chkProject();
    m_slotThread = new QThread();
    // From here on, queued signals to this object are handled by the event loop of m_slotThread,
    // neither by the creating thread nor by run(). An object with a parent could not be moved,
    // hence the null parent above.
    moveToThread(m_slotThread);
    m_slotThread->start(QThread::InheritPriority);
    connect(this, &ProjectThread::Signal_start, CLS_ReadSpiThread::Instance(),
            &CLS_ReadSpiThread::slots_startReadAd);
}

// The run thread and the watchdogs end before the members go; then the
// slot thread, whose queued alarms and timers no longer matter.
ProjectThread::~ProjectThread()
{
    // run() starts the watchdogs, so it must have ended before closeallthread() looks for running
    // ones. The slot thread must have finished too before it is deleted, since destroying a
    // running QThread is fatal.
    stopFlag = true;
    wait();
    closeallthread();
    m_slotThread->quit();
    m_slotThread->wait();
    delete m_slotThread;
}

void ProjectThread::buildResults()
{
    for (TestInfo& t : panel->tests) {
        for (int wl : {int(t.wl1()), int(t.wl2())})
            if (!panelWavelengths.contains(wl))
                panelWavelengths.append(wl);
        if (t.Name() == kHdlcName)
            hdlcFlag = true;
        // Records are keyed by test name, so of two tests with the same name the later one's
        // record remains.
        TestRes result(t, mcucfg, panel->name);
        result.discDate = discCode.date;
        resultMap.insert(t.Name(), result);
    }
}

void ProjectThread::buildCollector()
{
    // For a two-phase run the collector gets its own copy of the panel. The HDL-C test stays in
    // that copy, so the first phase measures it as well, while hdlcTest keeps its holes and
    // wavelengths for the plan of the second phase.
    if (hdlcFlag && pauseFlag) {
        m_ownedCollectPanel.reset(new ProjectInfo());
        m_ownedCollectPanel->setName(panel->name);
        m_ownedCollectPanel->setMix(panel->mix);
        QVector<TestInfo> tests;
        for (const TestInfo& t : panel->tests) {
            if (t.Name() == kHdlcName)
                hdlcTest = t;
            tests.append(t);
        }
        m_ownedCollectPanel->setTests(tests);
        collectPanel = m_ownedCollectPanel.data();
    }
    // Packed before the collector is made, because its entry count comes from the packed plan.
    ProjectInfCtl::PackHoleWaveInf(collectPanel->tests);
    collector = std::make_shared<TestAbsb>(ProjectInfCtl::getHoleWaveInfSize(), collectPanel,
                                           resultMap, earlyEstimates, holeSeries);
    collector->setPanelId(panelId);
    collector->setDataFolder(dataFolder);
    connect(collector.get(), &TestAbsb::absbchked, this, &ProjectThread::absbchked);
    connect(collector.get(), &TestAbsb::unnormalR2, this, &ProjectThread::unnormalR2);
    connect(collector.get(), &TestAbsb::unnormalend, this, &ProjectThread::unnormalend);
}

bool ProjectThread::chkProject()
{
    step = 3;
    qDebug() << "project ready";
    return true;
}

void ProjectThread::setPatient(const PatientInfo& patient)
{
    m_patient = patient;
    qc.setPatient(patient);
}

void ProjectThread::setCorrections(const QMap<QString, kb>& table)
{
    // A test missing from the table receives a default-constructed pair, which replaces the one it
    // had.
    for (auto it = resultMap.begin(); it != resultMap.end(); ++it)
        it.value().discLine = table.value(it.key());
}

void ProjectThread::setLot(int discLot)
{
    lot = discLot;
    for (const TestInfo& t : panel->tests) {
        TestRes& record = resultMap[t.Name()];
        record.lot = discLot;
        // The limit itself does not count as new: 250499 leaves the flag as it is, 250500 sets it.
        if (discLot > kNewCoagulationLot)
            record.aptt_v3 = true;
    }
}

// Sums the script times, divided by 1000 with the remainder dropped, and fixed measuring times. A
// script time of 95500 and an HDL-C part of 30000 on a rotor that is not slow give 95 + 189 + 30 +
// 68 = 382. Skipped mixing zeroes the first term only; the HDL-C mixing still counts.
int ProjectThread::GetIntendTime() const
{
    QString script = panel->mix;
    const int mixing = mixingSkipped() ? 0 : ChipCtl::getCMDsTime_Except_HDL_C(script) / 1000;
    int time = mixing + (slowRotor() ? kSlowPanelTime : kPanelTime);
    if (hdlcFlag && pauseFlag)
        time += ChipCtl::getCMDsTime_HDL_C(script) / 1000 + kHdlcPhaseTime;
    return time;
}

QString ProjectThread::StepString() const
{
    // Read once, since the run thread or an alarm may change the step between the comparisons. In
    // the failure table the step field holds an error kind, and a step found in neither table
    // gives an empty text.
    const int current = step;
    if (current == StepFailed) {
        for (const StepText& entry : failureTexts())
            if (entry.step == errorKind)
                return tr(entry.text);
        return tr("检测出错");
    }
    for (const StepText& entry : stepTexts())
        if (entry.step == current)
            return tr(entry.text);
    return QString();
}

void ProjectThread::Start()
{
    // Cleared before start(), so the new thread does not begin with the stop request left by the
    // constructor or an earlier Stop().
    stopFlag = false;
    {
        QMutexLocker lock(&m_summaryLock);
        m_tempMax = 0.0;
        m_tempMin = 0.0;
        m_temps.clear();
    }
    start(QThread::HighPriority);
}

// Asks the run to stop and ends the watchdogs, but does not wait for the run itself:
// Slots_threadFinished() calls this from the run thread, which cannot wait for its own end.
void ProjectThread::Stop()
{
    if (isRunning() && !stopFlag)
        stopFlag = true;
    closeallthread();
}

RunOutcome ProjectThread::outcome() const
{
    RunOutcome outcome;
    outcome.cancelled = cancelled();
    outcome.mixWarning = qc.mixWarning();
    outcome.phClass = qc.phClass();
    outcome.tempState = m_tempState;
    outcome.mixError = mixError();
    return outcome;
}

double ProjectThread::tempMax() const
{
    QMutexLocker lock(&m_summaryLock);
    return m_tempMax;
}

double ProjectThread::tempMin() const
{
    QMutexLocker lock(&m_summaryLock);
    return m_tempMin;
}

QVector<double> ProjectThread::temps() const
{
    QMutexLocker lock(&m_summaryLock);
    return m_temps;
}

void ProjectThread::AddiQCSummary(QString key, QVariant value)
{
    qc.AddiQCSummary(key, value);
}

void ProjectThread::AddiQCSummary1(QString key, QVariant value)
{
    qc.AddiQCSummary1(key, value);
}

// Connections are unique: the HDL-C phase starts the motor watchdog a
// second time, and one alarm must reach its slot once.
bool ProjectThread::motormonitor()
{
    // Connected before the start: a rotor already off its speed is reported
    // by the watchdog's first look, which would otherwise find no receiver.
    if (!m_motorMonitor->isRunning()) {
        connect(m_motorMonitor.data(), &MotorMonitor::motorabnormal, this,
                &ProjectThread::motorerror, Qt::UniqueConnection);
        m_motorMonitor->Start();
    }
    return true;
}

bool ProjectThread::tempmonitor37()
{
    if (!m_tempMonitor->isRunning()) {
        TempMonitor* monitor = m_tempMonitor.data();
        connect(monitor, &TempMonitor::tempabnormal, this, &ProjectThread::temperror,
                Qt::UniqueConnection);
        connect(monitor, &TempMonitor::temp02135, this, &ProjectThread::temperror02135,
                Qt::UniqueConnection);
        connect(monitor, &TempMonitor::temp02135B, this, &ProjectThread::temperror02135B,
                Qt::UniqueConnection);
        m_tempMonitor->Start();
    }
    return true;
}

// Both watchdogs are joined, so they raise no alarm after this returns; one queued earlier can
// still reach its slot.
void ProjectThread::closeallthread()
{
    if (m_motorMonitor->isRunning()) {
        m_motorMonitor->Stop();
        m_motorMonitor->wait();
    }
    const int current = step;
    // The summary is taken from the monitor only in these two states. In any other step the values
    // kept before stand, or the zeros from Start() if none were kept.
    if (current == StepTesting || (current == StepFailed && errorKind == ErrQualityCheck))
        keepTempSummary();
    if (m_tempMonitor->isRunning()) {
        m_tempMonitor->Stop();
        m_tempMonitor->wait();
    }
}

void ProjectThread::keepTempSummary()
{
    // Held while all three values are copied, because the getters may read them from another
    // thread.
    QMutexLocker lock(&m_summaryLock);
    m_tempMax = m_tempMonitor->tempMax();
    m_tempMin = m_tempMonitor->tempMin();
    m_temps = m_tempMonitor->temps();
}

bool ProjectThread::CheckPanel()
{
    return findDisc();
}

bool ProjectThread::findDisc()
{
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    // Cleared before the rotor turns, so that ChkPanel() answers for this spin. When a disc is
    // found the motor is left running for the steps that follow.
    McuCtl::Instance()->ClearPanel();
    motor->BLDC_SetSpeed(5000, true);
    motor->BLDC_Run(true);
    const bool found = McuCtl::Instance()->ChkPanel();
    if (!found)
        motor->BLDC_Halt();
    return found;
}

void ProjectThread::run()
{
    // Held until run() returns, so the shutdown in Slots_threadFinished() is covered as well. A
    // refused run skips that shutdown, which would otherwise halt the motor and temperature
    // control under the run holding the lock. As errorKind is not set here, the step text is the
    // general one unless an error was recorded before.
    DiscRunLock lock;
    if (!lock.acquired()) {
        qDebug() << DiscRunLock::kRefusedText;
        step = StepFailed;
        return;
    }
    runPhases();
    Slots_threadFinished();
}

// False when the run ended early; every way out leaves the step and the
// device record as the run screen expects them.
bool ProjectThread::runPhases()
{
    // The probe is tested before it is called, because calling an empty std::function throws.
    if (remoteControlProbe() && remoteControlProbe()()) {
        qDebug() << "Step: CheckPanel";
        if (!CheckPanel()) {
            qDebug() << "Step: EXECUTE_ERR CheckPanel";
            step = StepFailed;
            errorKind = ErrNoDisc;
            return false;
        }
    }
    // A failed mix() keeps anaInit() from running, while skipped mixing goes straight to it.
    if ((!mixingSkipped() && !mix()) || !anaInit()) {
        step = StepFailed;
        SaveDevice();
        return false;
    }
    // The watchdogs start only after mixing and anaInit(), right before the measuring they are to
    // guard.
    motormonitor();
    tempmonitor37();
    if (!test()) {
        // A step already at StepFailed keeps its error text; any other unsuccessful end counts as
        // aborted.
        if (step != StepFailed)
            step = StepAborted;
        SaveDevice();
        return false;
    }
    if (step == StepPaused)
        return runHdlcPhase();
    closingSteps();
    return true;
}

bool ProjectThread::runHdlcPhase()
{
    // hdlcTest is filled only when buildCollector() found both the HDL-C test and a PAUSE with
    // enough script after it. The panel's plan is replaced before the second initialisation and
    // measuring.
    ProjectInfCtl::PackHoleWaveInf_HDL_C(hdlcTest);
    resultMap[kHdlcName].lot = lot;
    if (!HDL_C_mix() || !HDL_C_anaInit()) {
        step = StepFailed;
        return false;
    }
    // Starts the motor watchdog again only if it has ended in the meantime; a running one is left
    // alone.
    motormonitor();
    if (!HDL_C_test()) {
        if (step != StepFailed)
            step = StepAborted;
        SaveDevice();
        return false;
    }
    closingSteps();
    return true;
}

void ProjectThread::closingSteps()
{
    checkZeroReading();
    DA1test();
    SaveDevice();
}

// The stored counter counts consecutive runs whose zero reading lay
// outside the IR window.
void ProjectThread::checkZeroReading()
{
    const int zero = readCorrections().first;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // Both ends of the window count as inside. Readings outside, outside, inside, outside take a
    // counter from 0 to 1, 2, 0 and 1.
    if (zero >= irLow && zero <= irHigh)
        settings->setCheckirerr(0);
    else
        settings->setCheckirerr(settings->getCheckirerr() + 1);
}

void ProjectThread::Slots_threadFinished()
{
    XenonFlashCtl::Instance()->Reset();
    // The watchdogs end before the motor is halted below, as a rotor running down would look like
    // a speed fault.
    Stop();
    const int speed = MotorCtl::Instance()->ReadSpeed();
    // The duty is asked for while the rotor still turns, and only at its expected speed, limits
    // included; otherwise m_endDuty keeps its former value.
    if (speed >= expectedSpeed - speedTolerance && speed <= expectedSpeed + speedTolerance) {
        Comdata* board = Comdata::Instance();
        // The counter is read before the request, so even an immediate answer shows as a change.
        // If none comes within kDutyReplyMs, m_endDuty takes whatever duty() returns at that
        // point.
        const quint32 before = board->dutyAnswers();
        MotorCtl::Instance()->BLDC_CMD_getduty();
        Clock::awaitFullReply(kDutyReplyMs, [&] { return board->dutyAnswers() != before; });
        m_endDuty = board->duty();
    }
    TempCtl::Instance()->Halt();
    MotorCtl::Instance()->BLDC_Halt();
}

void ProjectThread::emitAbsbchked(const QString& name)
{
    emit absbchked(name);
}

void ProjectThread::emitSignalStart(int start, int count)
{
    emit Signal_start(start, count);
}
