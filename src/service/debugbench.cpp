/*
 * Passes rotor, drawer, heater and photometer requests on to the instrument singletons, keeping no
 * state beyond pointers to two of them. Optical readings share one path: set up the flash, trigger
 * it or a collect, then read what that left on the board. Pauses between such steps block the
 * calling thread. News from the board travels the other way, as signals forwarded to whoever
 * listens here.
 */
#include "debugbench.h"

#include "instrument/collectctl.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/projectthread.h"
#include "service/coagulationadjust.h"
#include "service/engineeringdebug.h"

#include <QDeadlineTimer>

namespace {

constexpr int kBeforeDrawerOutMs = 300;
constexpr int kAfterCollectMs = 10;
constexpr int kAfterReferenceMs = 100;
constexpr int kStopPollMs = 100;
constexpr int kFlashWaitMs = 1000;
constexpr int kPositions = 30;

// Index 0 is channel 1. This triggers nothing itself, so a collect or flash has to come first.
int channelOneMaximum()
{
    return CollectCtl::Instance()->ReadAD1Max_FPGA(0);
}

} // namespace

DebugBench::DebugBench(QObject* parent)
    : QObject(parent), m_motor(MotorCtl::Instance()), m_mcu(McuCtl::Instance())
{
    // Signals are chained to signals, so a listener needs only this object and not the singletons
    // behind it.
    Comdata* board = Comdata::Instance();
    connect(board, &Comdata::Signal_ChamberChanged, this, &DebugBench::chamberChanged);
    connect(m_mcu, &McuCtl::Signal_HasPanel, this, &DebugBench::panelChanged);
    connect(board, &Comdata::Signal_MotorRotate, this, &DebugBench::rotorTurning);
}

int DebugBench::speed() const
{
    return m_motor->ReadSpeed();
}

bool DebugBench::rotating() const
{
    return m_motor->IsRotating();
}

void DebugBench::setSpeed(unsigned short rpm)
{
    m_motor->BLDC_SetSpeed(rpm, true);
}

void DebugBench::run()
{
    m_motor->BLDC_Run(true);
}

void DebugBench::halt()
{
    m_motor->BLDC_Halt();
}

void DebugBench::turnClockwise()
{
    m_motor->BLDC_Rotate_Clockwise();
}

void DebugBench::turnAnticlockwise()
{
    m_motor->BLDC_Rotate_Unclockwise();
}

void DebugBench::spin(unsigned short rpm, bool clockwise)
{
    setSpeed(rpm);
    if (clockwise)
        turnClockwise();
    else
        turnAnticlockwise();
    run();
}

// The rotor is checked before the deadline, so one that already stands gives true without a halt
// command, even with a limit of 0.
bool DebugBench::haltUntilStanding(int pauseMs, int limitMs)
{
    QDeadlineTimer deadline(Clock::replyWait(limitMs));
    while (rotating()) {
        if (deadline.hasExpired())
            return false;
        halt();
        Clock::sleep(pauseMs);
    }
    return true;
}

bool DebugBench::stopAndWait(int limitMs)
{
    halt();
    QDeadlineTimer deadline(Clock::replyWait(limitMs));
    while (rotating() && !deadline.hasExpired())
        Clock::sleep(kStopPollMs);
    // A fresh read decides, so a rotor that came to rest during the last 100 ms pause still counts
    // as standing.
    return !rotating();
}

unsigned char DebugBench::chamberState()
{
    return m_mcu->GetChamberState();
}

bool DebugBench::hasPanel()
{
    return m_mcu->HasPanel();
}

void DebugBench::drawerIn()
{
    m_motor->BLDC_Slight_Run();
    m_mcu->Chamber_In();
}

void DebugBench::drawerOut()
{
    heaterOff();
    Clock::sleep(kBeforeDrawerOutMs);
    m_mcu->Chamber_Out();
}

// No stop check is handed to the wait, so the outcome is Reached or Fault, never Stopped. The call
// can block for about 12 s.
DrawerMove::Outcome DebugBench::moveDrawerOut()
{
    m_mcu->Chamber_Out();
    return DrawerMove::await(DrawerMove::DrawerOut, DrawerMove::DrawerOutFault);
}

DrawerMove::Outcome DebugBench::moveDrawerIn()
{
    drawerIn();
    return DrawerMove::await(DrawerMove::DrawerIn, DrawerMove::DrawerInFault);
}

TempValues DebugBench::temperatures()
{
    return TempCtl::Instance()->GetTemp();
}

qint16 DebugBench::temperatureCorrection() const
{
    return Comdata::Instance()->tempAdjust();
}

// Fractions of a degree are dropped on the way: 37.8 sets 37.
void DebugBench::setTemperature(double celsius)
{
    TempCtl::Instance()->SetTemp(EngineeringDebug::setPointDegrees(celsius));
}

void DebugBench::heaterOff()
{
    TempCtl::Instance()->Halt();
}

void DebugBench::setLevel(unsigned char channel, unsigned short value)
{
    m_mcu->DA_SetValue(channel, value);
}

// Only the third flash argument differs between the readings: 11 before position values, 10 before
// a channel-1 maximum.
void DebugBench::collectFlash(unsigned char wl2)
{
    XenonFlashCtl::Instance()->XENONFlash_Core(5, 10, wl2, 1);
}

QVector<int> DebugBench::readCorrection()
{
    collectFlash(11);
    m_mcu->ForceCollect();
    Clock::sleep(kAfterCollectMs);
    QVector<int> values;
    m_mcu->Read_Correction(values);
    return values;
}

QVector<int> DebugBench::positionList()
{
    collectFlash(11);
    m_mcu->ForceCollect();
    Clock::sleep(kAfterCollectMs);
    return CoagulationAdjust::rotatePositions(ProjectThread::readLocations(kPositions));
}

// The maximum is fetched before the level is put back, so the reading belongs to the reference
// level of 60 and not to `restoreLevel`.
int DebugBench::irReference(unsigned short restoreLevel)
{
    collectFlash(10);
    setLevel(kIrChannel, kReferenceLevel);
    m_mcu->ForceCollect();
    Clock::sleep(kAfterReferenceMs);
    const int reading = channelOneMaximum();
    setLevel(kIrChannel, restoreLevel);
    return reading;
}

std::optional<int> DebugBench::ledReading(unsigned short restoreLevel)
{
    setLevel(kIrChannel, kReferenceLevel);
    collectFlash(10);
    // Stays empty when the collect is refused, which keeps that case apart from a true reading of
    // 0. Restoring the level and sending the drawer in follow on both paths.
    std::optional<int> reading;
    if (m_mcu->ForceCollect())
        reading = channelOneMaximum();
    setLevel(kIrChannel, restoreLevel);
    m_mcu->Chamber_In();
    return reading;
}

void DebugBench::forceFlash()
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(5, 0, 8, 10);
    flash->XENONFlash_Force();
}

void DebugBench::flashZero(int zero)
{
    XenonFlashCtl::Instance()->XENONFlash_Zero(zero);
}

void DebugBench::flashDelay(unsigned short delay)
{
    XenonFlashCtl::Instance()->XENONFlash_Delay(delay);
}

// Blocks for the one-second wait between starting the flash and reading its maximum.
int DebugBench::flashMaximum()
{
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Core(28, 0, 8, 1);
    flash->XENONFlash_Start();
    Clock::sleep(kFlashWaitMs);
    return channelOneMaximum();
}

void DebugBench::saveParameters(McuCfg& cfg)
{
    m_mcu->Save_Parameter(cfg);
}

QString DebugBench::boardVersion() const
{
    return TempCtl::Instance()->Get606Version();
}

QString DebugBench::fpgaVersion()
{
    return m_mcu->GetLastFPGAVersion();
}
