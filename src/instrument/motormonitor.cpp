/*
 * Compares the reported rotor speed with a band chosen by mode and panel, and signals each sample
 * that falls outside it.
 */
#include "motormonitor.h"

#include "motorctl.h"

#include <cstdlib>

namespace {

struct SpeedBand
{
    int nominal;
    int limit;
};

// Panels 84 and 105 spin at half speed.
SpeedBand bandFor(MotorMonitor::MonitorType mode, int panel)
{
    if (mode == MotorMonitor::KeepWatching)
        return {1200, 80};
    if (panel == 84 || panel == 105)
        return {600, 30};
    return {1200, 50};
}

} // namespace

MotorMonitor::MotorMonitor(MonitorType mode, int panelId) : m_mode(mode), m_panelId(panelId) {}

MotorMonitor::~MotorMonitor()
{
    finish();
}

bool MotorMonitor::watchOnce()
{
    const SpeedBand band = bandFor(m_mode, m_panelId);
    const int speed = MotorCtl::Instance()->ReadSpeed();
    // The limit itself is already a fault: with 1200 and 50, speeds from 1151 to 1249 pass and
    // 1150 does not.
    if (std::abs(speed - band.nominal) < band.limit)
        return true;
    emit motorabnormal(MotorCtl::Instance()->ReadSpeed());
    return m_mode != StopAtFirstFault;
}
