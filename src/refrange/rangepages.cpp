/*
 * Works out button and row positions from the item count and index alone; only the items of a
 * short last page are shifted.
 */
#include "refrange/rangepages.h"

namespace RangePages {

QPoint speciesButtonPos(int count, int index)
{
    // Button 7 of 8 has left 1 and lastPage 2, so it sits at x 243, y 23.
    const int left = count - index;
    const int lastPage = count % kSpeciesPerPage;
    const int k = index % kSpeciesPerPage;
    const int x = kButtonX0 + kButtonIndexX * (k % 2);
    const int row = kButtonIndexY * (k / 2);
    if (left <= lastPage && lastPage == 1)
        return {kButtonCenterX, kButtonCenterY};
    if (left <= lastPage && lastPage <= 4)
        return {x, kButtonY1 + row};
    return {x, kButtonY0 + row};
}

int analyteRowY(int count, int index)
{
    // Indexed by the rows on the last page; entry 0 stays unused, since left is at least 1.
    static const int kShortPageTop[] = {kRowY0, kRowY3, kRowY2, kRowY1};
    const int left = count - index;
    const int lastPage = count % kAnalytesPerPage;
    const int top = left <= lastPage ? kShortPageTop[lastPage] : kRowY0;
    return top + kRowIndexY * (index % kAnalytesPerPage);
}

QString speciesOnButton(const QStringList& species, int index)
{
    return species.value(species.size() - 1 - index);
}

int pageCount(int count, int perPage)
{
    // Rounds up: 7 items at 6 a page give 2 pages, and 0 items give none.
    return (count + perPage - 1) / perPage;
}

} // namespace RangePages
