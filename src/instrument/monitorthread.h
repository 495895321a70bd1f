#pragma once

#include <QThread>

#include <atomic>

// A watchdog thread: one sample as soon as it starts, then one a second
// until a sample ends the watch or the stop flag is seen after a pause.
class MonitorThread : public QThread
{
    Q_OBJECT

public:
    ~MonitorThread() override;

    // Clears the stop flag and starts the thread (a running one goes on).
    void Start();
    void Stop();
    // One sample; false when the watch ends.
    virtual bool watchOnce() = 0;

protected:
    MonitorThread() = default;
    // What a new watch resets before its thread starts.
    virtual void beginWatch() {}
    // Call in the destructor of a subclass, while its samples still work.
    void finish();

    void run() override;

private:
    std::atomic<bool> m_stop{false};
};
