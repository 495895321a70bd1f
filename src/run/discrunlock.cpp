/*
 * A process-wide atomic flag admits one holder; compare-and-exchange lets just one of several
 * racing constructors win.
 */
#include "run/discrunlock.h"

std::atomic<bool> DiscRunLock::s_held{false};

const char* const DiscRunLock::kRefusedText = "another run is active";

DiscRunLock::DiscRunLock()
{
    bool expected = false;
    m_acquired = s_held.compare_exchange_strong(expected, true);
}

DiscRunLock::~DiscRunLock()
{
    // A refused object must not clear the winner's flag.
    if (m_acquired)
        s_held = false;
}

bool DiscRunLock::held()
{
    return s_held;
}
