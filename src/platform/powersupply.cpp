/*
 * Idles until the power goes: first a scaled pause, then, on the device, an unscaled one of 86400
 * seconds.
 */
#include "powersupply.h"

#include "clock.h"
#include "systempaths.h"

#include <QDebug>
#include <QThread>

namespace PowerSupply {

namespace {

constexpr int kSettleMs = 3000;
constexpr unsigned long kHoldSeconds = 24UL * 60 * 60;

} // namespace

void awaitPowerCut()
{
    Clock::sleep(kSettleMs);
    if (SystemPaths::isHostMode()) {
        qDebug() << "power cut";
        return;
    }
    QThread::sleep(kHoldSeconds);
}

} // namespace PowerSupply
