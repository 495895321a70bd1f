/*
 * Runs long hardware trials, singly or in a row: rotor speed, drawer cycles, exposure passes,
 * board restarts and the SPI link. execute() picks the stage from the diagnostics setting, the
 * stage repeats its work as often as lengths() says, and finish() reports the end. A stage returns
 * true when it ran to its end; false breaks off a full sequence. Many faults are only logged, so
 * the trial carries on past them. m_stop is looked at between steps, and the motor, drawer and SPI
 * stages then halt the rotor through haltOnStop().
 */
#include "service/debugagingprojectthread.h"

#include "common/numberformat.h"
#include "config/diagnostics.h"
#include "instrument/collectctl.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/spidatathread.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/flashsequence.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "run/testabsb.h"
#include "selfcheck/selfchkcode.h"
#include "service/drawermove.h"

#include <QDebug>
#include <QElapsedTimer>

#include <cstdlib>

namespace {

const QString kHdlcName = QStringLiteral("HDL-C");

constexpr int kSecondMs = 1000;
constexpr int kPollMs = 100;
constexpr int kCycleMs = 4000;
// The same numbers that AnProjectThread names StepFailed, StepFinished and StepAborted.
constexpr int kFailedStep = 8;
constexpr int kFinishedStep = 9;
constexpr int kStoppedStep = 10;

constexpr unsigned short kSlowSpeed = 3000;
constexpr unsigned short kFastSpeed = 6000;
constexpr unsigned short kDiscSpeed = 1200;
constexpr int kDrawerSpeedReadings = 6;
// Around the disc speed of 1200 this accepts readings from 1150 to 1250.
constexpr int kDrawerSpeedTolerance = 50;
constexpr int kDrawerSpinSeconds = 30;
constexpr int kBeforeDrawerOutMs = 2000;
constexpr int kBeforeDrawerInMs = 1000;
constexpr int kAfterDrawerCycleMs = 5000;
constexpr int kRotorStandPauseMs = 3000;

constexpr int kJumpLimit = 600;
constexpr int kHdlcRecords = 2;
constexpr int kHdlcCycles = 10;

const QString kStartedLine = QStringLiteral("************Test started at %1************");
const QString kStoppedLine = QStringLiteral("============Test stopped at %1============");
const QString kFinishedLine = QStringLiteral("============Test finished at %1============");

constexpr int kSpiPlanEntries = 25;
constexpr int kSpiSpinUpSeconds = 25;
constexpr int kSpiPlanSeconds = 2;
constexpr int kSpiLowSpeed = 1100;
constexpr int kSpiHighSpeed = 1299;

// A function-local static is built at its first use, whatever the start-up order, and is shared by
// all instances. The run thread reads it without a lock, so the loader has to be set before a run
// starts.
std::function<bool()>& fpgaLoader()
{
    static std::function<bool()> loader;
    return loader;
}

constexpr int kRestartWaitMs = 30000;
constexpr int kAfterFpgaLoadMs = 20;

const QByteArray kBoardRestart("\xB1\x1B\xB1", 3);

} // namespace

QString DebugAgingProjectThread::finishText(int kind)
{
    switch (kind) {
    case KindMotor:
        return QStringLiteral("电机老化结束");
    case KindDrawer:
        return QStringLiteral("进出舱老化结束");
    case KindExposure:
        return QStringLiteral("曝光老化结束");
    case KindBoardRestart:
        return QStringLiteral("下位机重启结束");
    case KindSpi:
        return QStringLiteral("SPI老化结束");
    case KindAll:
        return QStringLiteral("整体老化结束");
    default:
        return QString();
    }
}

// One set of lengths for the whole process. The pass loops read it again at every round, so a
// change also reaches a trial that is already running.
DebugAgingProjectThread::Lengths& DebugAgingProjectThread::lengths()
{
    static Lengths value;
    return value;
}

DebugAgingProjectThread::DebugAgingProjectThread(ProjectInfo* project, QObject* parent)
    : ServiceRunThread(ServiceRunProfile::debugAging(), project, parent),
      m_spi(SPIdataThread::Instance())
{
}

// Waits here because the run thread works on this class's own members, which are destroyed after
// this body.
DebugAgingProjectThread::~DebugAgingProjectThread()
{
    m_stop = true;
    wait();
}

// The level goes into the top bit and the pin stays below it: pin 5 gives 0x00000005 when low and
// 0x80000005 when high, which is a negative int.
int DebugAgingProjectThread::Getval(int level, int pin)
{
    return static_cast<int>(level != 0 ? (0x80000000u | static_cast<unsigned>(pin))
                                       : static_cast<unsigned>(pin));
}

void DebugAgingProjectThread::execute()
{
    using Stage = bool (DebugAgingProjectThread::*)();
    // Indexed directly by the kind number, so the order here must match the values from KindMotor
    // to KindSpi.
    static const Stage stages[] = {
        &DebugAgingProjectThread::BLDC_test, &DebugAgingProjectThread::Chamer_test,
        &DebugAgingProjectThread::Aging_test, &DebugAgingProjectThread::Hardware_test,
        &DebugAgingProjectThread::SPI_test};
    const int kind = Diagnostics::debugAgingType();
    if (kind >= KindMotor && kind <= KindSpi) {
        (this->*stages[kind])();
    } else if (kind == KindAll) {
        // In a full sequence the first stage that returns false drops all the stages after it.
        for (Stage stage : stages)
            if (!(this->*stage)())
                return;
    }
}

// In a full sequence the stages before SPI match no condition and stay silent; SPI, the last one,
// reports with the text of KindAll. The setting is read again here, so it is its value at the end
// of the stage that counts.
void DebugAgingProjectThread::finish(int kind)
{
    const int current = Diagnostics::debugAgingType();
    if (current == kind || (kind == KindSpi && current == KindAll))
        emit daagingfinsh(finishText(current));
}

bool DebugAgingProjectThread::haltOnStop()
{
    if (!m_stop)
        return false;
    MotorCtl::Instance()->BLDC_Halt();
    return true;
}

// Sleeps second by second so that a stop is noticed within about one second even in a long wait.
// After a false the rotor has already been halted, and callers can simply return.
bool DebugAgingProjectThread::waitSecondsUnlessStopped(int seconds)
{
    for (int s = 0; s < seconds; ++s) {
        Clock::sleep(kSecondMs);
        if (haltOnStop())
            return false;
    }
    return true;
}

bool DebugAgingProjectThread::spinAt(unsigned short rpm)
{
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    motor->BLDC_SetSpeed(rpm, true);
    motor->BLDC_Run(true);
    return !haltOnStop();
}

bool DebugAgingProjectThread::opening()
{
    return ChamberInOut() && chkPanel();
}

// Speed readings a second apart; an echo test before each pause where asked.
bool DebugAgingProjectThread::readSpeeds(int count, bool echoTest)
{
    for (int i = 0; i < count; ++i) {
        // A standing motor is only logged; the readings go on.
        if (MotorCtl::Instance()->ReadSpeed() == 0)
            logFault(QStringLiteral("Aging motor is not started"));
        // No pause follows the last reading, so 10 readings take 9 seconds of waiting.
        if (i + 1 == count)
            break;
        if (echoTest)
            FPGA_test();
        if (!waitSecondsUnlessStopped(1))
            return false;
    }
    return true;
}

// Takes motorSlowSeconds readings at 3000, then motorFastSeconds readings at 6000 with an SPI echo
// test between them. The failing paths need no halt of their own, as the helpers halt the rotor
// when they see a stop.
bool DebugAgingProjectThread::BLDC_test()
{
    if (!opening())
        return false;
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    motor->BLDC_SetSpeed(kSlowSpeed, true);
    motor->BLDC_Run(true);
    if (!waitSecondsUnlessStopped(1) || !readSpeeds(lengths().motorSlowSeconds, false))
        return false;
    if (!spinAt(kFastSpeed) || !readSpeeds(lengths().motorFastSeconds, true))
        return false;
    motor->BLDC_Halt();
    finish(KindMotor);
    return true;
}

bool DebugAgingProjectThread::Chamer_test()
{
    if (!opening())
        return false;
    for (int cycle = 0; cycle < lengths().drawerCycles; ++cycle) {
        if (m_stop || !drawerCycle())
            return false;
    }
    finish(KindDrawer);
    return true;
}

// One cycle: rotor stood, drawer out, drawer in, then a spin with speed readings and a halt. A
// false ends the whole drawer stage, not just this cycle.
bool DebugAgingProjectThread::drawerCycle()
{
    const auto stopAsked = [this] { return bool(m_stop); };
    McuCtl* mcu = McuCtl::Instance();
    MotorCtl* motor = MotorCtl::Instance();
    // A rotor that cannot be stood is logged with the drawer-out code, and the drawer is not moved
    // at all.
    if (!standRotor(kPollMs)) {
        logFault(QStringLiteral("Aging ChamberOut 0202"));
        return false;
    }
    Clock::sleep(kBeforeDrawerOutMs);
    if (m_stop)
        return false;
    mcu->Chamber_Out();
    DrawerMove::Outcome outcome =
        DrawerMove::await(DrawerMove::DrawerOut, DrawerMove::DrawerOutFault, stopAsked);
    // Only a fault is logged. An outcome that is neither Reached nor Fault, such as a stop seen
    // through stopAsked, ends the stage without a log line.
    if (outcome != DrawerMove::Outcome::Reached) {
        if (outcome == DrawerMove::Outcome::Fault)
            logFault(QStringLiteral("Aging ChamberOut 0202"));
        return false;
    }
    Clock::sleep(kBeforeDrawerInMs);
    mcu->Chamber_In();
    outcome = DrawerMove::await(DrawerMove::DrawerIn, DrawerMove::DrawerInFault, stopAsked);
    if (outcome != DrawerMove::Outcome::Reached) {
        if (outcome == DrawerMove::Outcome::Fault)
            logFault(QStringLiteral("Aging ChamberIn 0203"));
        return false;
    }
    // One second at 6000 comes first, then the speed drops to 1200 and has 30 s to settle before
    // it is judged. Without that wait the first readings could still show the change of speed.
    motor->BLDC_SetSpeed(kFastSpeed, true);
    motor->BLDC_Run(true);
    Clock::sleep(kSecondMs);
    motor->BLDC_SetSpeed(kDiscSpeed, true);
    if (haltOnStop() || !waitSecondsUnlessStopped(kDrawerSpinSeconds))
        return false;
    // Six readings with five pauses between them; one outside the tolerance is logged and does not
    // end the cycle.
    for (int i = 0; i < kDrawerSpeedReadings; ++i) {
        const int speed = motor->ReadSpeed();
        if (std::abs(speed - kDiscSpeed) > kDrawerSpeedTolerance)
            logFault(QStringLiteral("motor speed is %1").arg(speed));
        if (i + 1 < kDrawerSpeedReadings && !waitSecondsUnlessStopped(1))
            return false;
    }
    motor->BLDC_Halt();
    Clock::sleep(kAfterDrawerCycleMs);
    return true;
}

// The panel is checked and mixed once, and all exposure passes then measure that same disc. The
// first pass that fails ends the stage.
bool DebugAgingProjectThread::Aging_test()
{
    if (!chkProject()) {
        m_step = kFailedStep;
        Stop();
        return false;
    }
    if (!ChamberInOut())
        return false;
    if (!chkPanel() || !mix()) {
        m_step = kFailedStep;
        Stop();
        return false;
    }
    for (int pass = 0; pass < lengths().exposurePasses; ++pass) {
        if (!exposurePass())
            return false;
    }
    finish(KindExposure);
    return true;
}

// Builds the records, the panel copy, the plan and the collector anew for each pass. HDL-C is
// taken out of the measured tests and kept in m_hdlcInfo, so the plan and the records hold the
// other tests only.
bool DebugAgingProjectThread::exposurePass()
{
    m_resMap.clear();
    QVector<TestInfo> measured;
    for (TestInfo& t : m_project->tests) {
        if (t.Name() == kHdlcName) {
            m_hdlcInfo = t;
            continue;
        }
        m_resMap.insert(t.Name(), TestRes(t, m_mcuCfg, m_project->name));
        measured << t;
    }
    // The collector refers to the panel copy: it goes first.
    m_testAbsb.reset();
    m_ownedWorkProject.reset(new ProjectInfo());
    m_ownedWorkProject->setName(m_project->name);
    m_ownedWorkProject->setMix(m_project->mix);
    m_ownedWorkProject->setTests(measured);
    m_workProject = m_ownedWorkProject.data();
    // Has to come before the collector is built, which takes its size from the packed plan.
    ProjectInfCtl::PackHoleWaveInf(measured);
    m_testAbsb.reset(new TestAbsb(ProjectInfCtl::getHoleWaveInfSize(), m_workProject, m_resMap,
                                  m_valueMap, m_sampleMap));
    if (!anaInit()) {
        m_step = kFailedStep;
        Stop();
        return false;
    }
    motormonitor();
    tempmonitor37();
    if (!test()) {
        // Keeps a failure step that was set while test() ran; otherwise the false came from a
        // stop.
        if (m_step != kFailedStep)
            m_step = kStoppedStep;
        Stop();
        return false;
    }
    return true;
}

// Collects exposureCycles full cycles and returns false only on a stop. With a plan of 30 entries,
// cycle 2 (counted from 0) waits for 90 samples and reads addresses 61 to 90. exposureCycles must
// be at least 1, because the count is compared for equality after it was raised.
bool DebugAgingProjectThread::test()
{
    m_curReads.clear();
    m_lastReads.clear();
    collectIntoDayFolder();
    markRunFiles(kStartedLine, false);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->Startcheck();
    Clock::sleep(kCycleMs);
    m_curReads.clear();
    for (int cycle = 0;;) {
        if (m_stop) {
            flash->Reset();
            markRunFiles(kStoppedLine, false);
            return false;
        }
        const int planSize = ProjectInfCtl::getHoleWaveInfSize();
        const int expected = planSize * (cycle + 1);
        const unsigned count = CollectCtl::Instance()->ReadRAM_CurrCount(expected);
        // A short count is logged and the same cycle is tried again 4 s later. There is no time
        // limit here, so only a stop ends a run whose samples never arrive.
        if (static_cast<int>(count) < expected) {
            logFault(logShortCount(count, cycle + 1));
        } else {
            readCycle(cycle, planSize);
            // The collector gets an offset counted from 0, while readCycle() addresses the memory
            // from 1: for cycle 2 of a 30-entry plan that is 60 here and 61 there.
            m_testAbsb->Start(planSize * cycle);
            if (++cycle == lengths().exposureCycles) {
                Clock::sleep(kSecondMs);
                flash->Reset();
                closeallthread();
                markRunFiles(kFinishedLine, false);
                m_step = kFinishedStep;
                return true;
            }
        }
        Clock::sleep(kCycleMs);
    }
}

// Motor speed and correction pair are read at the moment of the shortfall, so the log shows the
// state of the rotor next to the missing samples.
QString DebugAgingProjectThread::logShortCount(unsigned count, int cycle)
{
    const QPair<int, int> correction = ProjectThread::readCorrections();
    return QStringLiteral("Aging ram_write_count:%1 read_count:%2 motorspeed:%3 zero:%4 nonzero:%5")
        .arg(count)
        .arg(cycle)
        .arg(MotorCtl::Instance()->ReadSpeed())
        .arg(correction.first)
        .arg(correction.second);
}

// Follows the loop of test() with two records a cycle and ten cycles, again retrying a short count
// until a stop. It feeds the absorbance record itself instead of going through the collector, and
// halts the heater when it finishes.
bool DebugAgingProjectThread::HDL_C_test()
{
    m_curReads.clear();
    m_lastReads.clear();
    collectIntoDayFolder();
    markHdlcFile(kStartedLine);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->Startcheck();
    Clock::sleep(kCycleMs);
    m_curReads.clear();
    // operator[] inserts an empty record when HDL-C has none. The reference is used through the
    // whole loop, so nothing may remove that entry meanwhile.
    TestRes& record = m_resMap[kHdlcName];
    const auto gain = m_mcuCfg.wl340;
    for (int cycle = 0;;) {
        if (m_stop) {
            flash->Reset();
            markHdlcFile(kStoppedLine);
            return false;
        }
        const int expected = kHdlcRecords * (cycle + 1);
        const unsigned count = CollectCtl::Instance()->ReadRAM_CurrCount(expected);
        if (static_cast<int>(count) < expected) {
            logFault(QStringLiteral("Aging HDL-C ram_write_count:%1 read_count:%2")
                         .arg(count)
                         .arg(cycle + 1));
        } else {
            readCycle(cycle, kHdlcRecords);
            // readCycle() was asked for two records, so both indexes exist: the first is the
            // measuring hole and the second the control hole. The 340 gain serves both channels.
            const QPair<int, int> measuring = m_curReads.at(0);
            const QPair<int, int> control = m_curReads.at(1);
            record.saveMhole(ads_hole(static_cast<unsigned short>(measuring.first),
                                      static_cast<unsigned short>(measuring.second), gain, gain));
            record.saveChole(ads_hole(static_cast<unsigned short>(control.first),
                                      static_cast<unsigned short>(control.second), gain, gain));
            if (++cycle == kHdlcCycles) {
                Clock::sleep(kSecondMs);
                flash->Reset();
                closeallthread();
                TempCtl::Instance()->Halt();
                savetoTmpData(kHdlcName, NumberFormat::arg(QStringLiteral("Absb:%1"), record.absb));
                markHdlcFile(kFinishedLine);
                m_step = kFinishedStep;
                return true;
            }
        }
        Clock::sleep(kCycleMs);
    }
}

void DebugAgingProjectThread::markHdlcFile(const QString& pattern)
{
    savetoTmpData(kHdlcName, timedLine(pattern));
}

// A cycle's records follow those of the cycles before it in the AD memory.
// Reading them, not the first cycle's again, is what lets a jump of the
// lamp between two cycles show.
void DebugAgingProjectThread::readCycle(int cycle, int records)
{
    const QVector<HoleWaveInfo> plan = ProjectInfCtl::getPackHoleWaveInf();
    // With 25 records a cycle, cycle 2 starts at address 51.
    m_adAddr = records * cycle + 1;
    // A cycle with too few samples never gets here, so the values kept are those of the last
    // complete cycle.
    m_lastReads = m_curReads;
    m_curReads.clear();
    for (int i = 0; i < records; ++i) {
        const int ch1 = FlashSequence::readSample(1, static_cast<unsigned short>(m_adAddr));
        const int ch2 = FlashSequence::readSample(2, static_cast<unsigned short>(m_adAddr));
        ++m_adAddr;
        m_curReads.append({ch1, ch2});
        // The first cycle has nothing to be compared with, and a record without a counterpart in
        // the last cycle is skipped.
        if (cycle == 0 || i >= m_lastReads.size())
            continue;
        const QPair<int, int> last = m_lastReads.at(i);
        // value() gives a default entry when the plan is shorter than the records read, so the log
        // line can still be written.
        const HoleWaveInfo entry = plan.value(i);
        const QString jump =
            QStringLiteral("Aging read_count:%1 hole:%2 %3:%4 last value:%5 this value:%6");
        // Rises and falls count alike, and the limit itself still passes: from 2000 to 2600 is
        // quiet, to 2601 is logged.
        if (std::abs(ch1 - last.first) > kJumpLimit)
            logFault(jump.arg(cycle + 1)
                         .arg(entry.hole)
                         .arg(QStringLiteral("wl1"))
                         .arg(entry.wl1)
                         .arg(last.first)
                         .arg(ch1));
        if (std::abs(ch2 - last.second) > kJumpLimit)
            logFault(jump.arg(cycle + 1)
                         .arg(entry.hole)
                         .arg(QStringLiteral("wl2"))
                         .arg(entry.wl2)
                         .arg(last.second)
                         .arg(ch2));
    }
}

// A pass that fails goes on to the next one; the stop request is looked
// at after every step that succeeded and after every pass.
bool DebugAgingProjectThread::Hardware_test()
{
    for (int pass = 0; pass < lengths().restartPasses; ++pass) {
        if (!restartPass() || m_stop)
            return false;
    }
    finish(KindBoardRestart);
    return true;
}

// False when a stop was seen; a failed step only ends the pass.
bool DebugAgingProjectThread::restartPass()
{
    McuCtl* mcu = McuCtl::Instance();
    if (!Init606())
        return true;
    if (m_stop)
        return false;
    // TempChk() runs only when TemptInit() returned true; otherwise the pass goes on without it.
    if (MiQC::TemptInit() && !MiQC::TempChk())
        return true;
    if (m_stop)
        return false;
    // The result of the load is not looked at; the echo test after the short pause decides whether
    // the pass can go on.
    FPGA_Load();
    Clock::sleep(kAfterFpgaLoadMs);
    if (!FPGA_test()) {
        logFault(QStringLiteral("0301"));
        return true;
    }
    if (m_stop)
        return false;
    if (!ChamberOutiQC()) {
        mcu->Chamber_In();
        return true;
    }
    if (m_stop)
        return false;
    MiQC::XflashInit();
    MiQC::McuInit();
    MiQC::MotorInit();
    // The drawer is out from here on, so a failed check sends it back in before the pass ends.
    if (!MiQC::OptmodelAdj()) {
        mcu->Chamber_In();
        return true;
    }
    if (m_stop)
        return false;
    // The checks run from left to right and the first failure skips the rest.
    if (!MiQC::OptmodelChk() || !MiQC::Power_Switch_ADChk() || !MiQC::DAChk() || !MiQC::LEDChk()) {
        mcu->Chamber_In();
        return true;
    }
    if (m_stop)
        return false;
    if (!ChamberIniQC())
        return true;
    if (m_stop)
        return false;
    MiQC::Load_Parameter();
    MiQC::Set_IRCUV();
    // Catches a stop that came during the last two calls, so that no further pass begins.
    return !m_stop;
}

// Restarts the board and takes a version reply as proof that it is back; an empty version is
// logged as 0303. The 30 s wait cannot be cut short, so a stop is noticed only after this method
// has returned.
bool DebugAgingProjectThread::Init606()
{
    QByteArray payload = kBoardRestart;
    Comdata::Instance()->writeMyCom(payload);
    Clock::sleep(kRestartWaitMs);
    TempCtl* temp = TempCtl::Instance();
    temp->Get606VersionCMD();
    Clock::sleepForReply(kSecondMs);
    if (!temp->Get606Version().isEmpty())
        return true;
    logFault(QStringLiteral("0303"));
    return false;
}

// With no loader set it warns and returns false.
bool DebugAgingProjectThread::FPGA_Load()
{
    if (fpgaLoader())
        return fpgaLoader()();
    qWarning() << "no FPGA image loader";
    return false;
}

void DebugAgingProjectThread::setFpgaLoader(std::function<bool()> loader)
{
    fpgaLoader() = std::move(loader);
}

// Logs the failure itself. readSpeeds() and spiPass() ignore the result and use it only for that
// log line, while restartPass() ends its pass on false.
bool DebugAgingProjectThread::FPGA_test()
{
    if (m_spi->echoTest())
        return true;
    logFault(QStringLiteral("spi read error"));
    return false;
}

// A rotor that cannot be stood and a drawer that does not come out end alike, with 0202 in the
// log. The await is given no stop check, so the move is seen through even when a stop was asked.
bool DebugAgingProjectThread::ChamberOutiQC()
{
    if (standRotor(kRotorStandPauseMs)) {
        McuCtl::Instance()->Chamber_Out();
        if (DrawerMove::await(DrawerMove::DrawerOut, DrawerMove::DrawerOutFault) ==
            DrawerMove::Outcome::Reached)
            return true;
    }
    logFault(QStringLiteral("ChamberOut 0202"));
    McuCtl::Instance()->Get_optical();
    return false;
}

// Unlike the outward move, a failure here also sets selfchk_code.
bool DebugAgingProjectThread::ChamberIniQC()
{
    McuCtl::Instance()->Chamber_In();
    if (DrawerMove::await(DrawerMove::DrawerIn, DrawerMove::DrawerInFault) ==
        DrawerMove::Outcome::Reached)
        return true;
    logFault(QStringLiteral("ChamberIn 0203"));
    McuCtl::Instance()->Get_optical();
    selfchk_code = SELFCHK_0203;
    return false;
}

// Spins the disc up for 25 s, then runs the passes with one fixed plan of 25 equal entries. The
// rotor keeps turning between passes and is halted at the end or by a stop.
bool DebugAgingProjectThread::SPI_test()
{
    if (!opening())
        return false;
    MotorCtl* motor = MotorCtl::Instance();
    motor->BLDC_Rotate_Clockwise();
    motor->BLDC_SetSpeed(kDiscSpeed, true);
    motor->BLDC_Run(true);
    const QVector<HoleWaveInfo> plan(kSpiPlanEntries, HoleWaveInfo{5, 0, 1});
    for (int s = 0; s < kSpiSpinUpSeconds; ++s) {
        if (haltOnStop())
            return false;
        Clock::sleep(kSecondMs);
    }
    for (int pass = 0; pass < lengths().spiPasses; ++pass) {
        if (haltOnStop() || !spiPass(plan))
            return false;
    }
    motor->BLDC_Halt();
    finish(KindSpi);
    return true;
}

// A pass without the rotor at speed, without a valid correction pair or
// whose plan was not taken is skipped; false only on a stop request.
bool DebugAgingProjectThread::spiPass(const QVector<HoleWaveInfo>& plan)
{
    MotorCtl* motor = MotorCtl::Instance();
    // Lets the pass go on from 1101 to 1299. A skipped pass returns at once and still counts
    // towards spiPasses.
    if (motor->ReadSpeed() <= kSpiLowSpeed || motor->ReadSpeed() > kSpiHighSpeed)
        return true;
    QVector<int> correction;
    McuCtl::Instance()->Read_Correction(correction);
    // The pair is usable only when both values came back and the first is the greater one.
    if (correction.size() < 2 || correction.at(0) <= correction.at(1))
        return true;
    if (!ProjectThread::sendPlan(plan, kSpiPlanSeconds))
        return true;
    Clock::sleep(2 * kSecondMs);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->Startcheck();
    QElapsedTimer started;
    started.start();
    // Echo tests run back to back while the flash logic is working, which puts load on the link
    // during sampling. The time is checked after the test, so even a very short pass makes at
    // least one.
    for (;;) {
        if (haltOnStop())
            return false;
        FPGA_test();
        // The factor is widened to 64 bits before the multiplication, so a long pass length cannot
        // overflow an int; 10 seconds end at the first check past 10000 ms.
        if (FlashSequence::boardMs(started) > qint64(lengths().spiPassSeconds) * kSecondMs)
            break;
    }
    flash->Reset();
    return true;
}
