#pragma once

#include <atomic>

// One disc run at a time: the biochemistry run and the service runs (aging,
// debug aging, engineering) share the collection plan, the run folder and
// the instrument. A run takes the lock for its whole run() and a run that
// finds it held fails at once, without touching the hardware.
class DiscRunLock
{
public:
    DiscRunLock();
    ~DiscRunLock();
    DiscRunLock(const DiscRunLock&) = delete;
    DiscRunLock& operator=(const DiscRunLock&) = delete;

    // False when another run held the lock; this object then holds nothing.
    bool acquired() const { return m_acquired; }
    // Whether any run holds the lock now.
    static bool held();

    // The log line of a refused run.
    static const char* const kRefusedText;

private:
    static std::atomic<bool> s_held;
    bool m_acquired = false;
};
