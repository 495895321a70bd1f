#include "clock.h"

#include <QMutex>
#include <QThread>

#include <atomic>
#include <cmath>

namespace {

// Round trip of a frame through a pseudo-terminal or socket to the simulator
// and back, with room for a host whose cores are all busy.
constexpr int kReplyLatencyFloorMs = 250;

QMutex offsetMutex;
qint64 offsetMs = 0;
bool pinned = false;

std::atomic<double>& scaleRef()
{
    static std::atomic<double> scale([] {
        bool ok = false;
        const double value = qEnvironmentVariable("ANALYZER_TIME_SCALE").toDouble(&ok);
        return ok && value > 0 ? value : 1.0;
    }());
    return scale;
}

} // namespace

QDateTime Clock::now()
{
    QMutexLocker lock(&offsetMutex);
    const QDateTime system = QDateTime::currentDateTime();
    return pinned ? system.addMSecs(offsetMs) : system;
}

void Clock::setNow(const QDateTime& time)
{
    QMutexLocker lock(&offsetMutex);
    pinned = time.isValid();
    offsetMs = pinned ? QDateTime::currentDateTime().msecsTo(time) : 0;
}

double Clock::timeScale()
{
    return scaleRef().load();
}

void Clock::setTimeScale(double scale)
{
    scaleRef().store(scale > 0 ? scale : 1.0);
}

int Clock::scaled(int ms)
{
    if (ms <= 0)
        return ms;
    const double value = std::round(ms * timeScale());
    return value < 1 ? 1 : static_cast<int>(value);
}

namespace {

void pause(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace

void Clock::sleep(int ms)
{
    pause(scaled(ms));
}

int Clock::replyWait(int ms)
{
    return qMax(scaled(ms), qMin(ms, kReplyLatencyFloorMs));
}

void Clock::sleepForReply(int ms)
{
    pause(replyWait(ms));
}
