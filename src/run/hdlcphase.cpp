/*
 * Runs the second measuring phase for HDL-C: after a settling time each cycle waits for two more
 * samples, the test hole and its control, and recalculates the result from all that was saved.
 * Every cycle checks the time limit, the stop flag and the write counter before it reads, and
 * leaving on one of them resets the flash unit and returns false. After the last cycle finish()
 * stops the hardware and the threads, and then stores the final result and marks the run finished.
 */
#include "run/hdlcphase.h"

#include "common/numberformat.h"
#include "instrument/collectctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/collectionfault.h"
#include "run/flashsequence.h"
#include "run/lotcalibration.h"
#include "run/runstate.h"
#include "run/testphase.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {

const QString kHdlc = QStringLiteral("HDL-C");
constexpr int kSettleMs = 4000;
constexpr int kEndSettleMs = 1000;
constexpr int kBeepMs = 300;
constexpr int kEntriesPerCycle = 2;

} // namespace

HdlcPhase::HdlcPhase(RunState& run) : m_run(run) {}

void HdlcPhase::stopAtTimeLimit()
{
    qDebug() << "HDL-C test exceed 100 seconds";
    m_run.stopFlag = true;
    m_run.requestCancel();
    XenonFlashCtl::Instance()->Reset();
}

bool HdlcPhase::HDL_C_test()
{
    TestRes& record = m_run.resultMap[kHdlc];
    // Cleared here and set again only in the last cycle, so the calculations in between run on an
    // unfinished series.
    record.calc_ready = false;
    record.hdl_second = true;
    QElapsedTimer start;
    start.start();
    XenonFlashCtl::Instance()->Startcheck();
    Clock::sleep(kSettleMs);
    const auto gain = m_run.mcucfg.wl340;
    for (int k = 0, c = 0;; k += kEntriesPerCycle) {
        QElapsedTimer cycle;
        cycle.start();
        // Each cycle's reads take real time whatever the scale, which the
        // instrument's limit does not count.
        if (FlashSequence::measuringMs(start, c + 1, kPeriodMs) / 1000 > kLimitSeconds) {
            stopAtTimeLimit();
            return false;
        }
        if (m_run.stopFlag) {
            XenonFlashCtl::Instance()->Reset();
            return false;
        }
        // Cycle c needs 2c + 2 samples in total: 2 for the first cycle, 4 for the second.
        const unsigned counter = CollectCtl::Instance()->ReadRAM_CurrCount(k + kEntriesPerCycle);
        if (static_cast<int>(counter) < k + kEntriesPerCycle) {
            // A short collection would leave the first phase's result as
            // the HDL-C result: it fails like any collection that fell short.
            CollectionFault::diagnose(
                m_run, [counter] { return counter; }, c + 1);
            XenonFlashCtl::Instance()->Reset();
            return false;
        }
        // Must be set before the compute() call of this cycle, which is the last one.
        if (c == kCycles - 1)
            record.calc_ready = true;
        // Addresses wrap after 256 samples: k = 254 reads 255 and 256, k = 256 starts again at 1.
        // As k is even, the control address next to it never passes 256.
        const auto address = static_cast<unsigned short>(k % 256 + 1);
        record.saveMhole(ads_hole(FlashSequence::readSample(1, address),
                                  FlashSequence::readSample(2, address), gain, gain));
        const auto controlAddress = static_cast<unsigned short>(address + 1);
        const ads_hole control(FlashSequence::readSample(1, controlAddress),
                               FlashSequence::readSample(2, controlAddress), gain, gain);
        record.saveChole(control);
        LotCalibration::compute(record);
        // A failed save is only logged, and the measurement goes on.
        if (!m_run.savetoTmpData(kHdlc, record.absb_info))
            qDebug() << "save absb error!";
        m_run.emitAbsbchked(kHdlc);
        if (++c == kCycles)
            return finish();
        // Sleeps only what the reads and the calculation left of the period, so the cycles keep
        // their spacing.
        FlashSequence::sleepRestOf(kPeriodMs, FlashSequence::boardMs(cycle));
    }
}

bool HdlcPhase::finish()
{
    Clock::sleep(kEndSettleMs);
    XenonFlashCtl::Instance()->Reset();
    m_run.closeallthread();
    // Copied after the threads are closed, and both lines below are written from this one copy.
    const TestRes record = m_run.resultMap.value(kHdlc);
    m_run.savetoTmpData(kHdlc, record.result_str);
    m_run.savetoTmpData(kHdlc, NumberFormat::arg(QStringLiteral("Absb:%1"), record.absb));
    m_run.step = RunState::StepFinished;
    TestPhase::beep(kBeepMs);
    return true;
}
