/*
 * Does a chooser's page arithmetic; after setCount() the page may lie past the end until
 * keepPageInRange() runs.
 */
#include "pagecursor.h"

#include <algorithm>

void PageCursor::setCount(int count)
{
    m_count = std::max(count, 0);
}

void PageCursor::keepPageInRange()
{
    m_page = std::clamp(m_page, 0, std::max(pages() - 1, 0));
}

bool PageCursor::setPage(int page)
{
    if (page < 0 || page >= pages())
        return false;
    m_page = page;
    return true;
}

int PageCursor::end() const
{
    // 10 items at 4 a page: page 2 ends at 10, not 12.
    return std::min(first() + m_perPage, m_count);
}
