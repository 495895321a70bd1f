/*
 * Runs the timed flashes on the slot thread while the run thread works. Both slots take the flash
 * lock, ask whether a timed flash is still allowed, write a flash table, start the lamp, wait for
 * the counter and read the peaks row by row. XENONcrpStart() turns them into absorbances of one
 * cCRP or fSAA test; XENONStart() keeps a scan of the holes for the device record. A timeout
 * leaves without storing readings.
 */
#include "run/reactionflash.h"

#include "instrument/comdata.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/flashsequence.h"
#include "run/lotcalibration.h"
#include "run/runstate.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

constexpr int kSettleReads = 5;
constexpr int kSettleSleepMs = 1000;
constexpr int kSettleLow = 1150;
constexpr int kSettleHigh = 1250;
constexpr int kCrpCycles = 4;
constexpr int kCrpWaitReads = 501;
constexpr int kScanWaitReads = 500;
constexpr int kWaitSleepMs = 5;
constexpr int kFirstHole = 5;
constexpr int kLastHole = 28;

bool isCrpTest(const QString& name)
{
    return name == QLatin1String("cCRP") || name == QLatin1String("fSAA");
}

} // namespace

ReactionFlash::ReactionFlash(RunState& run) : m_run(run) {}

void ReactionFlash::settleRotor()
{
    // Gives the rotor up to five seconds to come between 1150 and 1250, both excluded. The flash
    // goes ahead even if it never does.
    for (int i = 0; i < kSettleReads; ++i) {
        const int speed = Comdata::Instance()->speed();
        if (speed > kSettleLow && speed < kSettleHigh)
            return;
        Clock::sleep(kSettleSleepMs);
    }
}

void ReactionFlash::XENONcrpStart()
{
    // Done before taking the lock, so that the wait does not block other users of the flash table.
    settleRotor();
    QMutexLocker lock(&m_run.flashLock);
    // Asked under the lock, since waiting for it can take as long as the lamp's warm-up and the
    // run may have moved on.
    if (!m_run.timedFlashAllowed())
        return;
    m_run.flashPlan.clear();
    QString name;
    for (const TestInfo& test : m_run.panel->tests) {
        if (!isCrpTest(test.Name()))
            continue;
        name = test.Name();
        m_run.flashPlan.append({test.hole(), test.wl1(), test.wl2()});
        m_run.flashPlan.append({test.conthole(), test.wl1(), test.wl2()});
        // Only the first matching test of the panel is flashed.
        break;
    }
    QVector<HoleWaveInfo> table;
    for (int c = 0; c < kCrpCycles; ++c)
        table += m_run.flashPlan;
    FlashSequence::writeTable(table);
    XenonFlashCtl::Instance()->XENONFlash_Start();
    qDebug().noquote() << QStringLiteral("speed:%1").arg(Comdata::Instance()->speed());
    // Two rows in four cycles make 8 rows, so the counter has to reach 800.
    if (!FlashSequence::waitCounter(100 * table.size(), kCrpWaitReads, kWaitSleepMs)) {
        qDebug() << "XENONcrpStart Timeout: count==500 sec=2500ms";
        return;
    }
    // Without a matching test the plan is empty; going on would make resultMap[name] insert an
    // entry that belongs to no test.
    if (m_run.flashPlan.size() != 2)
        return;
    const auto gain = m_run.mcucfg.wl340;
    TestRes& record = m_run.resultMap[name];
    for (int c = 0; c < kCrpCycles; ++c) {
        // Rows alternate between hole() and conthole(), so cycle 2 reads rows 4 and 5.
        const QPair<double, double> m = FlashSequence::peaks(2 * c);
        record.saveMhole(ads_hole(static_cast<unsigned short>(m.first),
                                  static_cast<unsigned short>(m.second), gain, gain));
        const QPair<double, double> k = FlashSequence::peaks(2 * c + 1);
        record.saveChole(ads_hole(static_cast<unsigned short>(k.first),
                                  static_cast<unsigned short>(k.second), gain, gain));
        LotCalibration::compute(record);
        if (!m_run.savetoTmpData(name, record.absb_info))
            qDebug() << "save absb error!";
    }
}

void ReactionFlash::XENONStart()
{
    QMutexLocker lock(&m_run.flashLock);
    if (!m_run.timedFlashAllowed())
        return;
    m_run.flashPlan.clear();
    // Cleared before the flash, so a timeout leaves the scan empty and the record without its
    // lines.
    m_run.holeScanReadings.clear();
    // Holes 5 to 28 make 24 rows, in the order holeLines() counts on.
    for (int h = kFirstHole; h <= kLastHole; ++h)
        m_run.flashPlan.append(HoleWaveInfo(static_cast<unsigned char>(h), 0, 8));
    FlashSequence::writeTable(m_run.flashPlan);
    XenonFlashCtl::Instance()->XENONFlash_Start();
    if (!FlashSequence::waitCounter(100 * m_run.flashPlan.size(), kScanWaitReads, kWaitSleepMs))
        return;
    const int gain = m_run.mcucfg.wl340;
    for (int i = 0; i < m_run.flashPlan.size(); ++i) {
        const QPair<double, double> p = FlashSequence::peaks(i);
        m_run.holeScanReadings.append({adgain(p.first, gain), adgain(p.second, gain)});
    }
}
