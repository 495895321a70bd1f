#include "clock.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <cmath>

#include <sys/prctl.h>

namespace {

// Round trip of a frame through a pseudo-terminal or socket to the simulator
// and back, with room for a host whose cores are all busy. A quiet host
// measuring the program's own speed may set less (ANALYZER_REPLY_FLOOR_MS).
constexpr int kReplyLatencyFloorMs = 250;

int replyLatencyFloorMs()
{
    static const int floor = [] {
        bool ok = false;
        const int value = qEnvironmentVariableIntValue("ANALYZER_REPLY_FLOOR_MS", &ok);
        return ok && value >= 0 ? value : kReplyLatencyFloorMs;
    }();
    return floor;
}
// How often a wait for an answer looks again.
constexpr int kAnswerPollMs = 2;
constexpr qint64 kFastestAnswerPollUs = 20;
// The timer slack of a thread that sleeps at the fastest scale.
constexpr unsigned long kFastestSleepSlackNs = 1000;

QMutex offsetMutex;
qint64 offsetMs = 0;
bool pinned = false;

// Scale 0 asks for the fastest time the simulated instrument keeps up with:
// every timer of the program becomes a millisecond, every sleep a few
// microseconds or less.
constexpr double kFastestScale = 0.0001;

double validScale(double scale)
{
    if (scale > 0)
        return scale;
    return scale == 0 ? kFastestScale : 1.0;
}

std::atomic<double>& scaleRef()
{
    static std::atomic<double> scale([] {
        bool ok = false;
        const double value = qEnvironmentVariable("ANALYZER_TIME_SCALE").toDouble(&ok);
        return ok ? validScale(value) : 1.0;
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

qint64 Clock::msecsSinceEpoch()
{
    QMutexLocker lock(&offsetMutex);
    const qint64 system = QDateTime::currentMSecsSinceEpoch();
    return pinned ? system + offsetMs : system;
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
    scaleRef().store(validScale(scale));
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

// A sleep of a few microseconds: the kernel's default slack would make each
// one last 50 microseconds or more, ten times what the simulated instrument
// was asked for, and a self-check sleeps a hundred times on its way.
void sleepMicroseconds(unsigned long us)
{
    thread_local const bool precise = [] {
        return ::prctl(PR_SET_TIMERSLACK, kFastestSleepSlackNs, 0, 0, 0) == 0;
    }();
    Q_UNUSED(precise);
    QThread::usleep(us);
}

// Sleeps before a wait for an answer looks again: kAnswerPollMs, or what is
// left of the wait; at the fastest scale a few microseconds, for the
// simulator answers within tens of them.
void pauseBeforeLook(const QDeadlineTimer& deadline)
{
    if (Clock::timeScale() <= kFastestScale) {
        const qint64 leftUs = deadline.remainingTimeNSecs() / 1000;
        sleepMicroseconds(
            static_cast<unsigned long>(qBound<qint64>(1, leftUs, kFastestAnswerPollUs)));
        return;
    }
    pause(static_cast<int>(qBound(qint64(1), deadline.remainingTime(), qint64(kAnswerPollMs))));
}

} // namespace

// At the fastest scale a wait sleeps its scaled microseconds: a start-up's
// hundreds of short hardware waits would otherwise each take a whole
// millisecond, a thousand times what the simulated instrument needs. A wait
// of a microsecond or less only yields: waking from any sleep takes tens of
// microseconds.
// Slower scales keep scaled()'s whole milliseconds.
void Clock::sleep(int ms)
{
    if (ms <= 0 || timeScale() > kFastestScale) {
        pause(scaled(ms));
    } else {
        const double us = std::round(ms * timeScale() * 1000.0);
        if (us <= 1)
            QThread::yieldCurrentThread();
        else
            sleepMicroseconds(static_cast<unsigned long>(us));
    }
    ClockWaits::note(ms);
}

int Clock::replyWait(int ms)
{
    return qMax(scaled(ms), qMin(ms, replyLatencyFloorMs()));
}

void Clock::sleepForReply(int ms)
{
    pause(replyWait(ms));
    ClockWaits::note(ms);
}

bool Clock::awaitReady(int ms, const std::function<bool(int msLeft)>& ready)
{
    const QDeadlineTimer deadline(scaled(ms));
    if (ready(static_cast<int>(deadline.remainingTime())))
        return true;
    pause(static_cast<int>(deadline.remainingTime()));
    ClockWaits::note(ms);
    return false;
}

// A wait that runs out notes the nominal `ms`.
bool Clock::awaitWithin(int waitMs, int ms, const std::function<bool()>& answered)
{
    QDeadlineTimer deadline(waitMs);
    while (!answered()) {
        if (deadline.hasExpired()) {
            ClockWaits::note(ms);
            return false;
        }
        pauseBeforeLook(deadline);
    }
    return true;
}

bool Clock::awaitReply(int ms, const std::function<bool()>& answered)
{
    return awaitWithin(replyWait(ms), ms, answered);
}

bool Clock::awaitFullReply(int ms, const std::function<bool()>& answered)
{
    return awaitWithin(ms, ms, answered);
}

bool Clock::awaitReplyGrace(int ms, const std::function<bool()>& answered)
{
    QDeadlineTimer grace(replyWait(ms) - scaled(ms));
    while (!grace.hasExpired()) {
        if (answered())
            return true;
        pauseBeforeLook(grace);
    }
    return false;
}

void Clock::sleepForReplyGrace(int ms)
{
    pause(replyWait(ms) - scaled(ms));
}

namespace {

// The open journal; the mutex keeps it alive while a wait notes into it.
QMutex journalMutex;
std::atomic<ClockWaits*> journal{nullptr};
thread_local const char* t_phase = nullptr;

} // namespace

ClockWaits::ClockWaits()
{
    QMutexLocker lock(&journalMutex);
    journal.store(this);
}

ClockWaits::~ClockWaits()
{
    QMutexLocker lock(&journalMutex);
    journal.store(nullptr);
}

int ClockWaits::fullLengthMs(Qt::HANDLE thread) const
{
    QMutexLocker lock(&journalMutex);
    return m_fullLengthMs.value(thread);
}

QMap<QString, int> ClockWaits::fullLengthMsByPhase() const
{
    QMutexLocker lock(&journalMutex);
    return m_byPhase;
}

ClockWaits::Phase::Phase(const char* name) : m_outer(t_phase)
{
    t_phase = name;
}

ClockWaits::Phase::~Phase()
{
    t_phase = m_outer;
}

void ClockWaits::note(int ms)
{
    if (ms <= 0 || !journal.load())
        return;
    const QString phase =
        t_phase ? QString::fromLatin1(t_phase) : QThread::currentThread()->objectName();
    QMutexLocker lock(&journalMutex);
    if (ClockWaits* current = journal.load()) {
        current->m_fullLengthMs[QThread::currentThreadId()] += ms;
        current->m_byPhase[phase] += ms;
    }
}
