#pragma once

#include <algorithm>

// Tries that a periodic retry offers (an idle timer, a redial request made
// at every idle turn) taken at growing gaps: the first offer, the next one,
// then one in 2, 4, ... up to one in `ceiling`. A peer that stays away for
// a day then costs a few tries an hour, each at a turn of the retry's own
// period; a success or a new start by the operator begins again.
class RetryPace
{
public:
    explicit RetryPace(int ceiling) : m_ceiling(std::max(1, ceiling)) {}

    // Whether this offer is taken.
    bool take()
    {
        if (m_skip > 0) {
            --m_skip;
            return false;
        }
        m_skip = m_gap - 1;
        m_gap = std::min(2 * m_gap, m_ceiling);
        return true;
    }
    // Offers still skipped before the next one is taken.
    int skipped() const { return m_skip; }
    void reset()
    {
        m_gap = 1;
        m_skip = 0;
    }

private:
    int m_ceiling;
    int m_gap = 1;
    int m_skip = 0;
};
