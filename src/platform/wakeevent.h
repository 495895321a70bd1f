#pragma once

// A descriptor a reader thread waits on beside its line, so that another
// thread can end that wait at once: to stop the reader, or to hand it work
// it must not wait a whole look to see. Waking is counted until the reader
// takes the wake-ups (clear()); a wake-up before the wait ends the wait.
class WakeEvent
{
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // For poll(): readable while a wake-up is pending; -1 if none could be made.
    int fd() const { return m_fd; }
    void wake();
    // Takes the pending wake-ups, so that the next wait blocks again.
    void clear();
    // Waits up to `timeoutMs` real milliseconds for a wake-up; true on one.
    bool wait(int timeoutMs) const;

private:
    int m_fd = -1;
};
