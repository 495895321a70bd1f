/*
 * Prepares a run by flashing in three stages, each of which writes a flash table, starts the lamp,
 * waits for the write counter and reads the peaks. The light check and the hole readings can fail
 * the run; the free holes only add readings and cannot. holeReadings() leaves m_holeTests and
 * m_fixedCount behind, which tie the plan entries to their tests, and freeHoles() relies on them
 * and on allHoleReadings to know which holes are done. The DA test uses a timed measuring plan
 * instead of a flash table, and it also runs when the light check rejects its readings.
 */
#include "run/flashstart.h"

#include "instrument/collectctl.h"
#include "instrument/motorctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/collectionfault.h"
#include "run/flashsequence.h"
#include "run/lotcalibration.h"
#include "run/projectthread.h"
#include "run/runstate.h"

#include <QDebug>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Flashes per light-check entry, and the waits of the sequences.
constexpr int kLightFlashes = 3;
// 1200 reads 5 ms apart give a collection about 6 seconds before it counts as failed.
constexpr int kLongWaitAttempts = 1200;
constexpr int kLongWaitSleepMs = 5;
constexpr int kFreeHoleAttempts = 80;
constexpr int kFreeHoleSleepMs = 10;
constexpr int kExtraFlashes = 3;
// This budget covers all extra flashes of a hole together, not each one.
constexpr int kExtraPolls = 40;
constexpr int kFirstFreeHole = 5;
constexpr int kLastFreeHole = 28;
constexpr double kSteadySpread = 600.0;
constexpr int kDaTestResetMs = 1000;
constexpr int kDaTestPlanSeconds = 2;
constexpr int kDaTestSettleMs = 4000;

// Two readings exactly 600 apart agree as a first pair but do not join a chain.
const FlashSequence::Closeness kFirstPair{kSteadySpread, true};
const FlashSequence::Closeness kChain{kSteadySpread, false};

unsigned short toIntensity(double v)
{
    // Converting a double outside the target's range is undefined in C++, so the value is bounded
    // first: 70000 becomes 65535.
    return static_cast<unsigned short>(qBound(0.0, v, 65535.0));
}

} // namespace

FlashStart::FlashStart(RunState& run) : m_run(run) {}

const QVector<HoleWaveInfo>& FlashStart::lightCheckPlan()
{
    static const QVector<HoleWaveInfo> plan = {
        {29, 0, 1}, {29, 2, 3}, {29, 4, 5}, {29, 6, 7}, {29, 8, 8}};
    return plan;
}

const QVector<HoleWaveInfo>& FlashStart::daTestPlan()
{
    static const QVector<HoleWaveInfo> plan = {{12, 0, 8}, {26, 0, 8}, {27, 0, 8},
                                               {28, 0, 8}, {29, 0, 8}, {8, 0, 8}};
    return plan;
}

QVector<HoleWaveInfo> FlashStart::fixedHoles(int panelId)
{
    // Panel 67 uses holes 29 and 28 here, panel 80 uses 4 and 19, and the others 4 and 12.
    const unsigned char reference = panelId == 67 ? 29 : 4;
    const unsigned char blank = panelId == 67 ? 28 : panelId == 80 ? 19 : 12;
    QVector<HoleWaveInfo> plan = {{1, 0, 8},  {reference, 0, 8}, {3, 0, 8},         {blank, 0, 8},
                                  {26, 0, 8}, {blank, 1, 2},     {reference, 1, 2}, {29, 0, 8}};
    // The additional entry goes last, so the positions of the first eight stay the same for every
    // panel.
    if (panelId == 82 || panelId == 89 || panelId == 90 || panelId == 97)
        plan.append({22, 2, 8});
    return plan;
}

bool FlashStart::skipsHoleReading(const QString& name)
{
    static const QStringList names = {"cCRP", "cCRP1", "fsAA", "fsAA1", "ALB1", "ALB2"};
    return names.contains(name);
}

bool FlashStart::XENONFlash_Start()
{
    // DA1test() locks flashLock again on this thread when the light check fails, so the lock has
    // to be recursive.
    QMutexLocker lock(&m_run.flashLock);
    m_run.lightReadings.clear();
    m_run.flashPlan.clear();
    m_run.fixedHoleReadings.clear();
    // The hole readings are skipped once the light check has failed; the failing stage has already
    // recorded its fault.
    if (!lightCheck() || !holeReadings())
        return false;
    freeHoles();
    // The collection plan goes out next: a timed flash now would mix its
    // table words into the plan's.
    m_run.collecting = true;
    return true;
}

void FlashStart::collectionFault(int planSize)
{
    const int target = 300 * planSize;
    CollectionFault::diagnose(
        m_run, [target] { return CollectCtl::Instance()->ReadRAM_CurrCount(target); }, -1);
}

bool FlashStart::lightCheck()
{
    m_run.flashPlan = lightCheckPlan();
    // Each entry is repeated three times in a row, so the 5 entries make 15 flashes, and at 100
    // counts per flash the wait is for 1500. Entry j then owns blocks 3j to 3j + 2, for example 6,
    // 7 and 8 for entry 2.
    QVector<HoleWaveInfo> table;
    for (const HoleWaveInfo& e : m_run.flashPlan)
        table << e << e << e;
    FlashSequence::writeTable(table);
    XenonFlashCtl::Instance()->XENONFlash_Start();
    const int planSize = m_run.flashPlan.size();
    if (!FlashSequence::waitCounter(100 * table.size(), kLongWaitAttempts, kLongWaitSleepMs)) {
        collectionFault(planSize);
        return false;
    }
    for (int j = 0; j < planSize; ++j) {
        QVector<int> ch1;
        QVector<int> ch2;
        for (int f = 0; f < kLightFlashes; ++f) {
            const QPair<double, double> p = FlashSequence::peaks(kLightFlashes * j + f);
            ch1 << static_cast<int>(p.first);
            ch2 << static_cast<int>(p.second);
        }
        m_run.lightReadings[m_run.flashPlan.at(j).wl1] = ch1;
        // The last plan entry names 8 for both channels, so key 8 ends up with the channel-2
        // readings.
        m_run.lightReadings[m_run.flashPlan.at(j).wl2] = ch2;
    }
    if (m_run.qc.PreTestChk(m_run.lightReadings, m_run.panelWavelengths))
        return true;
    // The result is ignored because the run fails either way; the call only adds the DA
    // intensities.
    DA1test();
    m_run.failQualityCheck();
    return false;
}

bool FlashStart::holeReadings()
{
    m_run.flashPlan = fixedHoles(m_run.panelId);
    m_fixedCount = m_run.flashPlan.size();
    m_holeTests.clear();
    for (const TestInfo& test : m_run.panel->tests) {
        TestRes& record = m_run.resultMap[test.Name()];
        // The calibration has to be chosen before k and b are looked at. A test with both at 0
        // gets no flash and no place in m_holeTests.
        LotCalibration::choose(record);
        if (record.k == 0 && record.b == 0)
            continue;
        m_run.flashPlan.append({test.hole(), 0, 8});
        // Appended in step with the plan, so test t sits at plan index m_fixedCount + t. The
        // pointers refer to the panel's own tests, which must not change before freeHoles() is
        // done.
        m_holeTests.append(&test);
    }
    FlashSequence::writeTable(m_run.flashPlan);
    XenonFlashCtl::Instance()->XENONFlash_Start();
    const int planSize = m_run.flashPlan.size();
    if (!FlashSequence::waitCounter(100 * planSize, kLongWaitAttempts, kLongWaitSleepMs)) {
        collectionFault(planSize);
        return false;
    }
    const int da340 = m_run.mcucfg.wl340;
    const int da800 = m_run.mcucfg.wl800;
    for (int i = 0; i < m_fixedCount; ++i) {
        const QPair<double, double> p = FlashSequence::peaks(i);
        m_run.fixedHoleReadings.append({adgain(p.first, da340), adgain(p.second, da340)});
    }
    // Cleared before the free holes are read, so when those stop early discCheckHoleReadings stays
    // empty and not stale.
    m_run.discCheckHoleReadings.clear();
    m_run.allHoleReadings.clear();
    for (int t = 0; t < m_holeTests.size(); ++t) {
        const HoleWaveInfo entry = m_run.flashPlan.at(m_fixedCount + t);
        const QPair<double, double> p = FlashSequence::peaks(m_fixedCount + t);
        const QString name = m_holeTests.at(t)->Name();
        if (!skipsHoleReading(name))
            m_run.holeReadings[entry] = ads_hole(toIntensity(p.first), toIntensity(p.second), 0, 0);
        // Stored for skipped tests too, which keeps freeHoles() from flashing their holes again.
        m_run.allHoleReadings[entry.hole] = {adgain(p.first, da340), adgain(p.second, da800)};
    }
    return true;
}

void FlashStart::freeHoles()
{
    // -1 matches no hole, so without a TP test only hole 5 is left out of the copy below.
    int tpHole = -1;
    for (const TestInfo* test : m_holeTests) {
        if (test->Name() == QLatin1String("TP"))
            tpHole = test->hole();
    }
    QStringList messages;
    for (int h = kFirstFreeHole; h <= kLastFreeHole; ++h) {
        const auto hole = static_cast<unsigned char>(h);
        // A collection failure ends the whole pass, and the holes after it stay unread while the
        // run goes on.
        if (!m_run.allHoleReadings.contains(hole) && !freeHole(hole, messages))
            return;
    }
    for (auto it = m_run.allHoleReadings.cbegin(); it != m_run.allHoleReadings.cend(); ++it) {
        if (it.key() != kFirstFreeHole && it.key() != tpHole)
            m_run.discCheckHoleReadings.insert(it.key(), it.value());
    }
}

bool FlashStart::freeHole(unsigned char hole, QStringList& messages)
{
    const HoleWaveInfo entry(hole, 0, 8);
    // The same entry twice gives two flashes to compare, hence the counter target of 200.
    FlashSequence::writeTable({entry, entry});
    XenonFlashCtl::Instance()->XENONFlash_Start();
    if (!FlashSequence::waitCounter(200, kFreeHoleAttempts, kFreeHoleSleepMs)) {
        messages << QStringLiteral("[Err]hole:%1 collect failed").arg(hole);
        MiQC::savetoDevData(m_run.dataFolder, messages);
        return false;
    }
    const QPair<double, double> first = FlashSequence::peaks(0);
    const QPair<double, double> second = FlashSequence::peaks(1);
    QVector<double> a = {first.first, second.first};
    QVector<double> b = {first.second, second.second};
    // Both channels must agree. Readings of 10000 and 10600 just pass and are stored as 10300; a
    // larger gap in either channel leads to the extra flashes.
    if (kFirstPair.close(a.at(0), a.at(1)) && kFirstPair.close(b.at(0), b.at(1))) {
        m_run.allHoleReadings[hole] = {adgain(static_cast<int>((a.at(0) + a.at(1)) * 0.5), 0),
                                       adgain(static_cast<int>((b.at(0) + b.at(1)) * 0.5), 0)};
        return true;
    }
    return extraFlashes(hole, a, b, messages);
}

bool FlashStart::extraFlashes(unsigned char hole, QVector<double>& a, QVector<double>& b,
                              QStringList& messages)
{
    // Counted across all extra flashes: a slow first flash leaves fewer polls for the next, and
    // the 40th short read gives the hole up.
    int polls = 0;
    for (int extra = 0; extra < kExtraFlashes; ++extra) {
        FlashSequence::writeTable({HoleWaveInfo(hole, 0, 8)});
        XenonFlashCtl::Instance()->XENONFlash_Start();
        while (CollectCtl::Instance()->ReadRAM_CurrCount(100) <= 99) {
            if (++polls >= kExtraPolls) {
                messages << QStringLiteral("[Err]hole:%1 collect failed").arg(hole);
                MiQC::savetoDevData(m_run.dataFolder, messages);
                return false;
            }
            Clock::sleep(kFreeHoleSleepMs);
        }
        const QPair<double, double> p = FlashSequence::peaks(0);
        a << p.first;
        b << p.second;
        // The channels are sorted separately, so a[i] and b[i] need not come from the same flash
        // afterwards. If 10000 and 11000 are joined by 11400, the first close pair is 11000 and
        // 11400, and the mean is 11200.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        const int ia = FlashSequence::firstClose(a, kChain);
        const int ib = FlashSequence::firstClose(b, kChain);
        // Both channels need a close pair after the same flash, otherwise another flash is taken,
        // up to five readings per channel.
        if (ia >= 0 && ib >= 0) {
            m_run.allHoleReadings[hole] = {
                adgain(FlashSequence::chainMean(a, ia, kChain), m_run.mcucfg.wl340),
                adgain(FlashSequence::chainMean(b, ib, kChain), m_run.mcucfg.wl800)};
            return true;
        }
    }
    QStringList lost{QStringLiteral("[Err]hole:%1 can not find ad").arg(hole)};
    MiQC::savetoDevData(m_run.dataFolder, lost);
    // Readings that never agree do not count as a collection failure: the hole is logged and left
    // without a reading, and the pass moves on to the next one.
    return true;
}

bool FlashStart::DA1test()
{
    QMutexLocker lock(&m_run.flashLock);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->Reset();
    Clock::sleep(kDaTestResetMs);
    m_run.daTestPlan = daTestPlan();
    ProjectThread::sendPlan(m_run.daTestPlan, kDaTestPlanSeconds);
    flash->Startcheck();
    Clock::sleep(kDaTestSettleMs);
    const int planSize = m_run.daTestPlan.size();
    // A measuring collection counts one per plan entry, so six entries need a counter of 6, not
    // 100 per flash as with the flash table.
    const unsigned counter = CollectCtl::Instance()->ReadRAM_CurrCount(planSize);
    if (static_cast<int>(counter) < planSize) {
        const QPair<int, int> correction = ProjectThread::readCorrections();
        qDebug().noquote() << QStringLiteral(
                                  "DAtest:ram_write_count:%1 read_count:%2 motorspeed:%3 "
                                  "zero:%4 nonzero:%5")
                                  .arg(static_cast<quint16>(counter))
                                  .arg(planSize)
                                  .arg(MotorCtl::Instance()->ReadSpeed())
                                  .arg(correction.first)
                                  .arg(correction.second);
        return false;
    }
    // Sample addresses start at 1 and follow the plan order, so address 1 belongs to hole 12 and
    // address 6 to hole 8.
    for (int k = 1; k <= planSize; ++k) {
        const auto address = static_cast<unsigned short>(k);
        m_run.daTestReadings.append(
            {FlashSequence::readSample(1, address), FlashSequence::readSample(2, address)});
    }
    flash->Reset();
    return true;
}
