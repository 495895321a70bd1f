#pragma once

// The waits between the tries of a link whose peer refuses, drops or never
// answers: the first wait, then twice the one before, up to a ceiling where
// it stays until a try succeeds. A peer that is down for a day costs a few
// tries an hour and as many log lines, never a busy line; one that comes
// back is reached again within the ceiling. The waits are the device's own
// milliseconds: the caller scales them.
class RetryBackoff
{
public:
    RetryBackoff(int firstMs, int ceilingMs) : m_firstMs(firstMs), m_ceilingMs(ceilingMs) {}

    // The wait before the next try, counting this failure.
    int next()
    {
        const int wait = m_nextMs;
        m_nextMs = m_nextMs > m_ceilingMs / 2 ? m_ceilingMs : 2 * m_nextMs;
        ++m_failures;
        return wait;
    }
    // Failures since the last success.
    int failures() const { return m_failures; }
    // A success, or a new start by the operator: the next wait is the first.
    void reset()
    {
        m_nextMs = m_firstMs;
        m_failures = 0;
    }

private:
    int m_firstMs;
    int m_ceilingMs;
    int m_nextMs = m_firstMs;
    int m_failures = 0;
};
