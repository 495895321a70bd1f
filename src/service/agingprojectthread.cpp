/*
 * Carries out one aging run: execute() takes it through drawer, panel check, mixing and analyser
 * set-up, starts the motor and temperature monitors and then enters the measuring loop of test().
 * The loop waits for the collector to deliver a full plan per cycle and hands each cycle's data to
 * m_testAbsb. XENONFlash_Start() supplies the lamp check and the core collection, which share
 * m_flashPlan one after the other. Failures reach the owner through Signal_err, m_step records how
 * the run ended, and finshed() closes each path of execute().
 */
#include "service/agingprojectthread.h"

#include "common/numberformat.h"
#include "instrument/collectctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "run/collectionfault.h"
#include "run/flashsequence.h"
#include "run/projectinfctl.h"
#include "run/projectthread.h"
#include "run/testabsb.h"

#include <QDebug>
#include <QElapsedTimer>

namespace {

const QString kHdlcName = QStringLiteral("HDL-C");
constexpr int kLightFlashes = 3;
constexpr int kCounterReads = 500;
constexpr int kCounterPauseMs = 5;
constexpr int kCycleMs = 4000;
constexpr int kLimitMs = 300000;
constexpr int kAfterLastCycleMs = 1000;
constexpr int kAfterRunSeconds = 120;
// End values of m_step: 6 for a failure, 8 for a run stopped or over its time limit, 7 for a
// complete one. execute() leaves a 6 set during test() as it is.
constexpr int kFailedStep = 6;
constexpr int kStoppedStep = 8;
constexpr int kFinishedStep = 7;

// The core collection judges a leak with the rotor at 1200 +- 50 rpm and
// every disc location between 380 and 480.
const CollectionFault::Windows kLeakWindows{1200, 50, 380, 480};

} // namespace

const QString AgingProjectThread::kPanelPath = QStringLiteral(":/DRAVIK_Project/laohua.dvk");

const QVector<HoleWaveInfo>& AgingProjectThread::lightCheckPlan()
{
    static const QVector<HoleWaveInfo> plan = {
        {29, 0, 1}, {29, 2, 3}, {29, 4, 5}, {29, 6, 7}, {29, 8, 8}};
    return plan;
}

const QVector<HoleWaveInfo>& AgingProjectThread::corePlan()
{
    static const QVector<HoleWaveInfo> plan = {{1, 0, 8},  {4, 0, 8},  {3, 0, 8}, {12, 0, 8},
                                               {26, 0, 8}, {12, 1, 2}, {4, 1, 2}, {29, 0, 8}};
    return plan;
}

AgingProjectThread::AgingProjectThread(ProjectInfo* project, QObject* parent)
    : ServiceRunThread(ServiceRunProfile::aging(), project, parent)
{
    // Collects each wavelength once, in order of first appearance. HDL-C gets no result record
    // here, though its wavelengths are still included. This precedes the creation of TestAbsb,
    // which is handed the result map.
    for (TestInfo& test : m_project->tests) {
        for (int wl : {int(test.wl1()), int(test.wl2())})
            if (!m_waveList.contains(wl))
                m_waveList.append(wl);
        if (test.Name() != kHdlcName)
            m_resMap.insert(test.Name(), TestRes(test, m_mcuCfg, m_project->name));
    }
    if (!chkProject()) {
        m_step = kFailedStep;
        Stop();
    }
    m_testAbsb.reset(new TestAbsb(ProjectInfCtl::getHoleWaveInfSize(), m_project, m_resMap,
                                  m_valueMap, m_sampleMap));
}

AgingProjectThread::~AgingProjectThread()
{
    m_stop = true;
    wait();
}

void AgingProjectThread::execute()
{
    if (!ChamberInOut()) {
        emit finshed();
        return;
    }
    if (!chkPanel() || !mix() || !anaInit()) {
        m_step = kFailedStep;
        Stop();
        emit finshed();
        return;
    }
    motormonitor();
    tempmonitor37();
    if (!test()) {
        if (m_step != kFailedStep)
            m_step = kStoppedStep;
        Stop();
    }
    emit finshed();
}

void AgingProjectThread::refused()
{
    m_step = kFailedStep;
    emit finshed();
}

bool AgingProjectThread::test()
{
    QElapsedTimer started;
    started.start();
    markRunFiles(QStringLiteral("************Test started at %1************"), true);
    XenonFlashCtl::Instance()->Startcheck();
    Clock::sleep(kCycleMs);
    for (int cycle = 1;; ++cycle) {
        if (FlashSequence::measuringMs(started, cycle, kCycleMs) > kLimitMs) {
            logFault(QStringLiteral("test exceed 300 seconds"));
            m_stop = true;
            return stopped();
        }
        if (m_stop)
            return stopped();
        const int planSize = ProjectInfCtl::getHoleWaveInfSize();
        const unsigned count = CollectCtl::Instance()->ReadRAM_CurrCount(planSize * cycle);
        // The counter must have reached the whole plan for every cycle so far. With a plan of 20
        // entries, cycle 3 needs a count of 60 and evaluates from offset 40. A shortfall ends the
        // run at once, without another wait.
        if (static_cast<int>(count) < planSize * cycle) {
            collectorBehind(count, cycle);
            return false;
        }
        m_testAbsb->Start((cycle - 1) * ProjectInfCtl::getHoleWaveInfSize());
        if (cycle == kCycles)
            return completed();
        Clock::sleep(kCycleMs);
    }
}

bool AgingProjectThread::completed()
{
    Clock::sleep(kAfterLastCycleMs);
    XenonFlashCtl::Instance()->Reset();
    closeallthread();
    TempCtl::Instance()->Halt();
    MotorCtl::Instance()->BLDC_Halt();
    for (const TestInfo& test : m_project->tests) {
        // The constructor makes no record for HDL-C, so unless one was added since, operator[]
        // inserts a default record here.
        const TestRes& record = m_resMap[test.Name()];
        savetoTmpData(test.Name(), record.result_str);
        savetoTmpData(test.Name(), QStringLiteral("Absb:") + NumberFormat::general(record.absb));
    }
    markRunFiles(QStringLiteral("============Test finished at %1============"), true);
    m_step = kFinishedStep;
    ChamberInOut();
    // The wait belongs to the run: finshed() is emitted only after these 120 seconds, so the
    // sequencer cannot begin its next round earlier.
    sleepSeconds(kAfterRunSeconds);
    return true;
}

bool AgingProjectThread::stopped()
{
    XenonFlashCtl::Instance()->Reset();
    markRunFiles(QStringLiteral("============Test stopped at %1============"), true);
    return false;
}

void AgingProjectThread::collectorBehind(unsigned count, int cycle)
{
    const QPair<int, int> correction = ProjectThread::readCorrections();
    logFault(QStringLiteral("Aging ram_write_count:%1 read_count:%2 motorspeed:%3 zero:%4 "
                            "nonzero:%5")
                 .arg(count)
                 .arg(cycle)
                 .arg(MotorCtl::Instance()->ReadSpeed())
                 .arg(correction.first)
                 .arg(correction.second));
    // Set before test() returns false, so that execute() does not turn the failure into a stop.
    // Signal_err makes the sequencer clear its run flag.
    m_step = kFailedStep;
    emit Signal_err();
}

bool AgingProjectThread::XENONFlash_Start()
{
    m_adMaxMap.clear();
    m_flashPlan.clear();
    m_adPairs.clear();
    // The core collection is skipped when the light check fails, which leaves m_adPairs empty.
    return lightCheck() && coreCollection();
}

bool AgingProjectThread::lightCheck()
{
    m_flashPlan = lightCheckPlan();
    QVector<HoleWaveInfo> table;
    // Every entry is flashed three times in a row, so the 5 entries make a table of 15 and a
    // counter target of 1500. Flash r of entry i is therefore peak 3 * i + r: the second flash of
    // the third entry is 3 * 2 + 1 = 7.
    for (const HoleWaveInfo& entry : m_flashPlan)
        table << QVector<HoleWaveInfo>(kLightFlashes, entry);
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Delay(m_mcuCfg.xdelay);
    FlashSequence::writeTable(table);
    flash->XENONFlash_Start();
    const int target = 100 * table.size();
    if (!FlashSequence::waitCounter(target, kCounterReads, kCounterPauseMs)) {
        const QPair<int, int> correction = ProjectThread::readCorrections();
        logFault(QStringLiteral("Aging ram_write_count:%1 motorspeed:%2 zero:%3 nonzero:%4")
                     .arg(CollectCtl::Instance()->ReadRAM_CurrCount(target))
                     .arg(MotorCtl::Instance()->ReadSpeed())
                     .arg(correction.first)
                     .arg(correction.second));
        emit Signal_err();
        return false;
    }
    for (int i = 0; i < m_flashPlan.size(); ++i) {
        QVector<int> ch1;
        QVector<int> ch2;
        for (int r = 0; r < kLightFlashes; ++r) {
            const QPair<double, double> peak = FlashSequence::peaks(kLightFlashes * i + r);
            ch1 << static_cast<int>(peak.first);
            ch2 << static_cast<int>(peak.second);
        }
        m_adMaxMap[m_flashPlan.at(i).wl1] = ch1;
        // The last plan entry has 8 for both wavelengths, so there the second channel's values
        // replace those stored by the line above.
        m_adMaxMap[m_flashPlan.at(i).wl2] = ch2;
    }
    // The outcome is not looked at here: lightCheck() fails only when the counter misses its
    // target.
    m_iqc.PreTestChk(m_adMaxMap, m_waveList);
    return true;
}

bool AgingProjectThread::coreCollection()
{
    m_flashPlan = corePlan();
    XenonFlashCtl* flash = XenonFlashCtl::Instance();
    flash->XENONFlash_Delay(m_mcuCfg.xdelay);
    FlashSequence::writeTable(m_flashPlan);
    flash->XENONFlash_Start();
    if (!FlashSequence::waitCounter(100 * m_flashPlan.size(), kCounterReads, kCounterPauseMs)) {
        coreCollectionFault();
        return false;
    }
    for (int i = 0; i < m_flashPlan.size(); ++i) {
        const QPair<double, double> peak = FlashSequence::peaks(i);
        // One pair per plan entry, in the order of corePlan(), so a change to that plan also
        // shifts the positions in adPairs().
        m_adPairs.append({{peak.first, m_mcuCfg.wl340}, {peak.second, m_mcuCfg.wl340}});
    }
    return true;
}

// The counter the texts report is read against the light check's target.
void AgingProjectThread::coreCollectionFault()
{
    const int target = 300 * m_flashPlan.size();
    const QString line = CollectionFault::record(
        m_iqc, kLeakWindows, [target] { return CollectCtl::Instance()->ReadRAM_CurrCount(target); },
        -1);
    qWarning().noquote() << line;
    m_step = kFailedStep;
    emit Signal_err();
}
