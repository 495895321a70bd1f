#include "tempmonitor.h"

#include "common/numberformat.h"
#include "tempctl.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrozenSamples = 5;
// A temperature this high in mode 0 may be a frozen sensor: the next
// samples decide.
constexpr double kFrozenSuspect = 50.0;
// A jump is more than 0.1 degree; readings come in hundredths.
constexpr qint64 kJumpHundredths = 10;

} // namespace

TempMonitor::TempMonitor(unsigned char target, double tolerance, MonitorType mode)
    : m_target(target), m_tolerance(tolerance), m_mode(mode)
{
}

TempMonitor::~TempMonitor()
{
    finish();
}

// The previous temperature and the sample count carry over: a restarted
// watch compares its first sample with the last one of the watch before.
void TempMonitor::beginWatch()
{
    m_frozenCheck = false;
    QMutexLocker lock(&m_summaryMutex);
    m_max = 0.0;
    m_min = 255.0;
    m_temps.clear();
}

double TempMonitor::tempMax() const
{
    QMutexLocker lock(&m_summaryMutex);
    return m_max;
}

double TempMonitor::tempMin() const
{
    QMutexLocker lock(&m_summaryMutex);
    return m_min;
}

QVector<double> TempMonitor::temps() const
{
    QMutexLocker lock(&m_summaryMutex);
    return m_temps;
}

bool TempMonitor::watchOnce()
{
    ++m_count;
    const double t = TempCtl::Instance()->GetTemp().temp1;
    keepSample(t);
    if (m_previous != 0.0 && std::llround(std::fabs(t - m_previous) * 100) > kJumpHundredths)
        emit temp02135B(t, m_previous, m_count);
    m_previous = t;
    if (m_frozenCheck)
        return checkFrozen(t);
    return checkBand(t);
}

void TempMonitor::keepSample(double t)
{
    QMutexLocker lock(&m_summaryMutex);
    m_max = std::max(m_max, t);
    m_min = std::min(m_min, t);
    m_temps.append(t);
}

bool TempMonitor::checkFrozen(double t)
{
    m_frozenSamples.append(t);
    if (m_frozenSamples.size() < kFrozenSamples)
        return true;
    const auto [low, high] = std::minmax_element(m_frozenSamples.begin(), m_frozenSamples.end());
    if (*low == *high)
        emit temp02135(t);
    return m_mode != StopAtFirstFault;
}

bool TempMonitor::checkBand(double t)
{
    if (t >= m_target - m_tolerance && t <= m_target + m_tolerance)
        return true;
    qDebug().noquote() << NumberFormat::arg(QStringLiteral("temp float: %1"), t);
    qWarning("temp float: %f", t);
    emit tempabnormal(t);
    if (m_mode != StopAtFirstFault)
        return true;
    if (t > m_target + m_tolerance && t > kFrozenSuspect) {
        // A new check gathers its own five samples, also after a restart.
        m_frozenCheck = true;
        m_frozenSamples.clear();
        return true;
    }
    return false;
}
