/*
 * Each cycle walks the panel's tests twice over one run of sample addresses, first for the control
 * readings and then for the measuring readings. Both walks share one running index, so the order
 * of the reads decides which test a value belongs to. The control readings wait in a map until the
 * second walk pairs them with the measuring reading in the test's result record, which is then
 * computed. The final cycle marks the records ready before the walks and judges the curves after
 * them.
 */
#include "run/testabsb.h"

#include "config/diagnostics.h"
#include "config/startmode.h"
#include "run/flashsequence.h"
#include "run/lotcalibration.h"
#include "run/projectinfctl.h"
#include "run/testdatafile.h"

#include <QDebug>

#include <cmath>

namespace {

constexpr int kCycles = 40;
constexpr int kSlowCycles = 600;
// The hole series keeps the measuring readings of the first cycles.
constexpr int kSeriesCycles = 3;
constexpr int kEstimateCycle = 3;
constexpr int kAgingOutput = 1;

// A series too short to judge (a record no walked test feeds) passes.
bool settled(const QVector<double>& series, double t)
{
    if (series.size() < 3)
        return true;
    const double a = series.at(series.size() - 1);
    const double b = series.at(series.size() - 2);
    const double c = series.at(series.size() - 3);
    // The allowed step is relative to the newer value and has to hold for both of the last two
    // steps. With t = 0.01 and a series ending 0.510, 0.503, 0.500, the last step of 0.003 is
    // within 0.005, but the one before, 0.007, exceeds 0.00503, so the curve is not settled. A
    // newer value of 0 never passes, as the comparison is strict.
    return std::fabs(a - b) < t * std::fabs(a) && std::fabs(b - c) < t * std::fabs(b);
}

} // namespace

const QVector<TestAbsb::EndThreshold>& TestAbsb::endThresholds()
{
    static const QVector<EndThreshold> table = {
        {"TP", 0.015}, {"ALB", 0.01},  {"TBIL", 0.01},   {"DBIL", 0.1},
        {"UA", 0.005}, {"GLU", 0.025}, {"Ca2+", 0.007},  {"P", 0.016},
        {"TG", 0.3},   {"CHOL", 0.07}, {"HDL-C", 0.004}, {"CRE", 0.035},
    };
    return table;
}

TestAbsb::TestAbsb(int planSize, ProjectInfo* panel, QMap<QString, TestRes>& results,
                   QMap<QString, double>& estimates,
                   QMap<HoleWaveInfo, QVector<ads_hole>>& holeSeries)
    : QThread(nullptr), m_mcucfg(CfgSettingIni::Instance()->getMcucfg()), m_planSize(planSize),
      m_panel(panel), m_results(results), m_estimates(estimates), m_holeSeries(holeSeries)
{
}

// Has to agree with the cycle count of TestPhase::cyclePlan for the same panel: a run that ended
// earlier would never reach the final-cycle work in run().
int TestAbsb::cycleLimit() const
{
    return m_panelId == 84 || m_panelId == 105 ? kSlowCycles : kCycles;
}

void TestAbsb::Start(int base)
{
    m_base = base;
    m_stop = false;
    m_pause = false;
    run();
}

void TestAbsb::Stop()
{
    m_stop = true;
    // Makes the next Start() count as cycle 1 again; the records and the hole series are left as
    // they are.
    m_cycle = 0;
}

void TestAbsb::Pause()
{
    m_pause = true;
}

void TestAbsb::Restart(int base)
{
    m_base = base;
    m_pause = false;
}

bool TestAbsb::savetoTmpData(QString name, QString line)
{
    const bool plain = Diagnostics::outputMsgType() == kAgingOutput || StartMode::projectTest();
    return TestDataFile::append(m_dataFolder, name, QStringList{line}, plain);
}

void TestAbsb::run()
{
    if (m_stop)
        return;
    ++m_cycle;
    if (m_cycle == cycleLimit()) {
        // Done before the passes, so that this cycle's compute already sees the records as ready.
        for (TestRes& record : m_results)
            record.calc_ready = true;
    }
    // A key left from the previous cycle would make controlPass skip its read and shift the
    // addresses after it.
    m_cycleReadings.clear();
    m_index = 1;
    const int tests = walkedTests();
    controlPass(tests);
    measuringPass(tests);
    if (m_cycle == cycleLimit())
        judgeCurves();
}

int TestAbsb::walkedTests() const
{
    return qMin(m_results.size(), m_panel ? m_panel->tests.size() : 0);
}

ads_hole TestAbsb::readEntry()
{
    // With 20 entries per cycle, the second cycle has base 20 and its first entry lies at address
    // 21. Base plus index must fit 16 bits.
    const auto address = static_cast<unsigned short>(m_base + m_index);
    ++m_index;
    const quint16 i = FlashSequence::readSample(1, address);
    const quint16 i0 = FlashSequence::readSample(2, address);
    return ads_hole(i, i0, m_mcucfg.wl340, m_mcucfg.wl340);
}

void TestAbsb::controlPass(int tests)
{
    for (int t = 0; t < tests; ++t) {
        const TestInfo& test = m_panel->tests.at(t);
        if (ProjectInfCtl::isDerivedTest(test.Name()))
            continue;
        const HoleWaveInfo key(test.conthole(), test.wl1(), test.wl2());
        // Tests sharing a control hole and wavelength pair share one reading, which takes up one
        // address.
        if (m_cycleReadings.contains(key))
            continue;
        const ads_hole reading = readEntry();
        m_cycleReadings.insert(key, reading);
        // Base 0 is the first cycle; its control readings are kept for the method 1 tests of later
        // cycles.
        if (m_base == 0)
            m_firstReadings.insert(key, reading);
    }
}

void TestAbsb::measuringPass(int tests)
{
    for (int t = 0; t < tests; ++t) {
        const TestInfo& test = m_panel->tests.at(t);
        const QString name = test.Name();
        TestRes& record = m_results[name];
        if (ProjectInfCtl::isDerivedTest(name)) {
            // A derived test has no readings of its own, so it takes no address and only has its
            // calibration chosen, once.
            if (m_cycle == 1)
                LotCalibration::choose(record);
            continue;
        }
        const ads_hole reading = readEntry();
        record.saveMhole(reading);
        if (m_cycle <= kSeriesCycles)
            m_holeSeries[HoleWaveInfo(test.hole(), test.wl1(), test.wl2())].append(reading);
        const HoleWaveInfo controlKey(test.conthole(), test.wl1(), test.wl2());
        // Method 1 compares each cycle with the control of the first cycle, the other methods with
        // the control of the same cycle. A control that was not read counts as a zero reading.
        const QMap<HoleWaveInfo, ads_hole>& controls =
            test.method() == 1 ? m_firstReadings : m_cycleReadings;
        record.saveChole(
            controls.value(controlKey, ads_hole(0, 0, m_mcucfg.wl340, m_mcucfg.wl340)));
        // Compute receives nothing but the record, so both readings must be saved in it first.
        LotCalibration::compute(record);
        if (m_cycle == kEstimateCycle)
            earlyEstimate(record, name);
        if (!savetoTmpData(name, record.absb_info))
            qDebug() << "save absb error!";
        emit absbchked(name);
    }
}

void TestAbsb::earlyEstimate(TestRes& record, const QString& name)
{
    if (name != QLatin1String("TP") && name != QLatin1String("ALB"))
        return;
    LotCalibration::choose(record);
    if (record.absbs.size() <= 2)
        return;
    if (name == QLatin1String("ALB") && record.k == 0 && record.b == 0)
        return;
    const QVector<double>& a = record.absbs;
    // Mean of the first three absorbances put through the calibration line: 0.30, 0.32 and 0.34
    // with k = 10 and b = 1 give 4.2.
    m_estimates[name] = (a.at(0) + a.at(1) + a.at(2)) / 3 * record.k + record.b;
}

void TestAbsb::judgeCurves()
{
    for (auto it = m_results.cbegin(); it != m_results.cend(); ++it) {
        const TestRes& record = it.value();
        if (record.method() == 0) {
            // An end-point test whose name is not in the table is not judged.
            for (const EndThreshold& e : endThresholds()) {
                if (it.key() == QLatin1String(e.name) && !settled(record.absbs, e.threshold))
                    emit unnormalend(it.key());
            }
        } else if (record.r2 < kMinR2) {
            emit unnormalR2(it.key(), record.r2);
        }
    }
}
