/*
 * Runs the measuring part as one blocking loop in the caller's thread. Each round first makes sure
 * that the readings of all cycles so far have arrived, then lets the absorbance collector read the
 * newest cycle, and sleeps out the rest of the period. Only when the last planned cycle has been
 * read does finish() combine the results, run the closing checks and set the run's step. A stop,
 * the time limit, missing readings or a failed check ends the phase with false.
 */
#include "run/testphase.h"

#include "common/numberformat.h"
#include "config/devicesettingini.h"
#include "instrument/collectctl.h"
#include "instrument/fpgaregisters.h"
#include "instrument/motorctl.h"
#include "instrument/spidatathread.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/collectionfault.h"
#include "run/flashsequence.h"
#include "run/flashstart.h"
#include "run/projectinfctl.h"
#include "run/runstate.h"
#include "run/specialtests.h"
#include "run/testabsb.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>

namespace {

constexpr int kCheckCycle = 4;
constexpr int kEndSettleMs = 1000;
constexpr int kBeepMs = 100;

} // namespace

// The limit leaves room beyond the nominal time: 40 cycles of 4000 ms take 160 s of 300, and 600
// cycles of 1000 ms take 600 s of 1200.
TestPhase::CyclePlan TestPhase::cyclePlan(int panelId)
{
    if (panelId == 84 || panelId == 105)
        return {600, 1000, 1200};
    return {40, 4000, 300};
}

TestPhase::TestPhase(RunState& run) : m_run(run), m_plan(cyclePlan(run.panelId)) {}

bool TestPhase::test()
{
    return collect() && finish();
}

void TestPhase::stopAtTimeLimit()
{
    qDebug() << "test exceed 300 seconds";
    m_run.stopFlag = true;
    m_run.requestCancel();
    XenonFlashCtl::Instance()->Reset();
}

// The limit is the instrument's: each cycle's reads of the collector take
// real time whatever the scale, which a scaled run does not count.
bool TestPhase::pastTimeLimit(const QElapsedTimer& start, int cycles) const
{
    return FlashSequence::measuringMs(start, cycles, m_plan.periodMs) / 1000 > m_plan.limitSeconds;
}

bool TestPhase::collect()
{
    {
        // A timed flash still running finishes first; later ones stand back.
        QMutexLocker lock(&m_run.flashLock);
        m_run.collecting = true;
    }
    QElapsedTimer start;
    start.start();
    XenonFlashCtl::Instance()->Startcheck();
    Clock::sleep(m_plan.periodMs);
    // Started after the first wait, so the time spent reading and checking a cycle is taken off
    // the sleep that follows it.
    QElapsedTimer cycle;
    cycle.start();
    if (pastTimeLimit(start, 1)) {
        stopAtTimeLimit();
        return false;
    }
    for (int i = 0;; ++i) {
        const int n = i + 1;
        if (m_run.stopFlag) {
            XenonFlashCtl::Instance()->Reset();
            return false;
        }
        const int size = ProjectInfCtl::getHoleWaveInfSize();
        const unsigned counter = CollectCtl::Instance()->ReadRAM_CurrCount(size * n);
        // The count is cumulative over the run: with 20 entries per cycle, the third cycle needs
        // at least 60.
        if (static_cast<int>(counter) < size * n) {
            // Hands over the count already read, so the diagnosis works from the same figure that
            // failed here.
            CollectionFault::diagnose(
                m_run, [counter] { return counter; }, n);
            return false;
        }
        // The base is the number of entries in the cycles before: with 20 per cycle, the third
        // starts from 40.
        m_run.collector->Start(i * ProjectInfCtl::getHoleWaveInfSize());
        // The early checks and the end of the loop exclude each other, so a plan must have more
        // than four cycles for its last one to be noticed.
        if (n == kCheckCycle) {
            if (!preTestChecks())
                return false;
        } else if (n == m_plan.cycles) {
            return true;
        }
        FlashSequence::sleepRestOf(m_plan.periodMs, FlashSequence::boardMs(cycle));
        cycle.restart();
        if (pastTimeLimit(start, n + 1)) {
            stopAtTimeLimit();
            return false;
        }
    }
}

bool TestPhase::preTestChecks()
{
    // The light and hole readings are checked only if the first check passes; either failure ends
    // the run.
    if (m_run.qc.PreTestChk(m_run.fixedHoleReadings, m_run.earlyEstimates,
                            m_run.discCheckHoleReadings) &&
        m_run.qc.PreTestChk(m_run.lightReadings, m_run.holeReadings))
        return true;
    FlashStart(m_run).DA1test();
    m_run.failQualityCheck();
    return false;
}

bool TestPhase::finish()
{
    Clock::sleep(kEndSettleMs);
    XenonFlashCtl::Instance()->Reset();
    // Must come before the loop and the closing checks, which read the combined results from the
    // same map.
    SpecialTests::apply(m_run.resultMap, MotorCtl::motorType());
    m_run.closeallthread();
    for (const TestInfo& test : m_run.panel->tests) {
        const QString name = test.Name();
        const TestRes record = m_run.resultMap.value(name);
        // Placed ahead of the derived-test skip, so these two reach the summary whether or not
        // they count as derived.
        if (name == QLatin1String("ALB1") || name == QLatin1String("ALB2"))
            m_run.qc.AddiQCSummary1(name, record.result_str);
        if (ProjectInfCtl::isDerivedTest(name))
            continue;
        m_run.savetoTmpData(name, record.result_str);
        m_run.savetoTmpData(name, NumberFormat::arg(QStringLiteral("Absb:%1"), record.absb));
    }
    if (!m_run.qc.AfterTestChk(m_run.resultMap, m_run.fixedHoleReadings, m_run.lightReadings,
                               m_run.holeSeries)) {
        FlashStart(m_run).DA1test();
        m_run.failQualityCheck();
        return false;
    }
    // The run is only paused here for the next phase, so it returns without the closing beep.
    if (m_run.hdlcFlag && m_run.pauseFlag) {
        m_run.step = RunState::StepPaused;
        return true;
    }
    m_run.step = RunState::StepFinished;
    beep(kBeepMs);
    return true;
}

void TestPhase::beep(int ms)
{
    if (DeviceSettingIni::Instance()->getVolume() != 1)
        return;
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->writeRegister(Fpga::Beeper, 1);
    // Blocks the caller for the whole beep, as the register keeps the beeper on until 0 is
    // written.
    Clock::sleep(ms);
    flash->writeRegister(Fpga::Beeper, 0);
}
