#pragma once

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QThread>

#include <functional>

// The program's time. Every wall-clock text (log lines, file names, report
// dates) comes from Clock::now(), which a test can pin; every hardware wait,
// time-out and poll interval goes through scaled(), so that
// ANALYZER_TIME_SCALE=0.01 makes a 12-minute disc run take seconds.
class Clock
{
public:
    static QDateTime now();
    // now() as milliseconds since 1970 UTC, without a time-zone look-up.
    static qint64 msecsSinceEpoch();
    // Pins the clock to `time` (it then moves on from there in real time);
    // an invalid time returns to the system clock.
    static void setNow(const QDateTime& time);

    // The factor applied to every hardware wait (1.0 unless ANALYZER_TIME_SCALE).
    // 0 stands for the fastest scale, 0.0001; a negative one for 1.0.
    static double timeScale();
    static void setTimeScale(double scale);
    // `ms` scaled; a positive wait never becomes 0.
    static int scaled(int ms);
    // Sleeps for scaled(ms); at the fastest scale for `ms` scaled to the
    // microsecond, where a wait of a microsecond or less only yields.
    static void sleep(int ms);

    // A wait for a peer's answer (a board's echo, a reply frame, a device
    // identifying itself): scaled like every hardware wait, but never below
    // what a busy host takes to pass a frame to the simulator and back.
    // At scale 1 it is `ms` unchanged.
    static int replyWait(int ms);
    // Sleeps for replyWait(ms).
    static void sleepForReply(int ms);
    // One look of a poll loop whose source can block until it has something
    // (a port's bytes): `ready` waits up to the real milliseconds it is given
    // and returns true when it got something, which ends the wait. Lasts
    // scaled(ms) otherwise, a millisecond at least, also where `ready` gives
    // up early (a line hung up, a port closed): unlike a loop of sleep(),
    // whose looks at the fastest scale last microseconds, a loop of these
    // never spins. A wait that ran its length counts as a hardware wait.
    static bool awaitReady(int ms, const std::function<bool(int msLeft)>& ready);
    // Waits up to replyWait(ms) for `answered` to hold, looking again every
    // few milliseconds; ends as soon as it holds. True when it held.
    static bool awaitReply(int ms, const std::function<bool()>& answered);
    // Waits up to `ms` itself, at every time scale, for `answered` to hold;
    // ends as soon as it holds. For an answer a device owes within a set
    // time (identifying itself, its paper sensor): a busy host can delay it
    // past a scaled wait, and waiting for it costs nothing where it comes.
    static bool awaitFullReply(int ms, const std::function<bool()>& answered);
    // After a scaled schedule of `ms` that a peer's answer should end (polls
    // of a reported value, a transfer's seconds), waits for `answered` in the
    // room replyWait(ms) gives beyond it; nothing at scale 1. True when it
    // held before that room ran out.
    static bool awaitReplyGrace(int ms, const std::function<bool()>& answered);
    // After a scaled schedule of `ms`, sleeps the room replyWait(ms) gives
    // beyond it, for a last look at a reported value; nothing at scale 1.
    static void sleepForReplyGrace(int ms);

private:
    static bool awaitWithin(int waitMs, int ms, const std::function<bool()>& answered);
};

// The nominal (unscaled) length of the waits each thread makes through Clock
// while this lives: how a test checks the program's own timing at the suite's
// time scale, and how the start-up tells the instrument's waits from its own
// work. A wait that ends with the answer it waits for counts nothing: that
// time is the peer's, not the program's. One journal at a time.
class ClockWaits
{
public:
    ClockWaits();
    ~ClockWaits();
    ClockWaits(const ClockWaits&) = delete;
    ClockWaits& operator=(const ClockWaits&) = delete;

    // The waits of `thread` that ran their whole length, in nominal ms.
    int fullLengthMs(Qt::HANDLE thread = QThread::currentThreadId()) const;
    // The same by what they waited for: the phase the waiting thread was
    // in, else the thread's object name, else an empty name.
    QMap<QString, int> fullLengthMsByPhase() const;

    // Names what the calling thread's waits are for while it lives.
    class Phase
    {
    public:
        explicit Phase(const char* name);
        ~Phase();
        Phase(const Phase&) = delete;
        Phase& operator=(const Phase&) = delete;

    private:
        const char* m_outer;
    };

private:
    friend class Clock;
    static void note(int ms);

    QHash<Qt::HANDLE, int> m_fullLengthMs;
    QMap<QString, int> m_byPhase;
};
