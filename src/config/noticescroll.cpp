/*
 * Keeps one process-wide scroll position in an atomic, which moveOn() changes by a single
 * compare-and-swap.
 */
#include "noticescroll.h"

#include <atomic>

namespace {

std::atomic<int> scrollPosition{0};

} // namespace

int NoticeScroll::position()
{
    return scrollPosition.load();
}

void NoticeScroll::restart()
{
    scrollPosition = 0;
}

bool NoticeScroll::moveOn(int from, int to)
{
    // After a restart, a move from 40 to 41 finds 0 and changes nothing.
    return scrollPosition.compare_exchange_strong(from, to);
}

void NoticeScroll::resetInstanceForTest()
{
    restart();
}
