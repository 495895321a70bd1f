/*
 * Runs a subclass's watchOnce in a loop on its own thread and ends when a sample returns false or
 * Stop has raised the flag.
 */
#include "monitorthread.h"

#include "platform/clock.h"

namespace {

constexpr int kPauseMs = 1000;

} // namespace

MonitorThread::~MonitorThread()
{
    finish();
}

void MonitorThread::finish()
{
    m_stop = true;
    wait();
}

void MonitorThread::Start()
{
    // Cleared before start(), because run() returns at once when it finds the flag set.
    m_stop = false;
    beginWatch();
    start(QThread::InheritPriority);
}

void MonitorThread::Stop()
{
    m_stop = true;
}

void MonitorThread::run()
{
    if (m_stop)
        return;
    while (watchOnce()) {
        Clock::sleep(kPauseMs);
        if (m_stop)
            return;
    }
}
