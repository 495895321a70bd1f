/*
 * Sorts the species keys into those already common and those still on offer, and keeps the page
 * number valid after a removal.
 */
#include "refrange/commonspecies.h"

#include "refrange/rangepages.h"

namespace CommonSpecies {

QStringList shown(const QVector<Struct_CommonTypeName>& rows, const QStringList& species)
{
    QStringList keys;
    for (const Struct_CommonTypeName& row : rows) {
        if (species.contains(row.typeName))
            keys.append(row.typeName);
    }
    return keys;
}

QStringList offered(const QStringList& species, const QStringList& shown)
{
    QStringList keys;
    for (const QString& key : species) {
        if (!shown.contains(key))
            keys.append(key);
    }
    return keys;
}

int pageAfterRemoval(int page, int count)
{
    // Pages count from 0: with 4 keys left there is one page, so page 1 becomes 0.
    const int pages = RangePages::pageCount(count, kPerPage);
    return page >= pages && pages > 0 ? pages - 1 : page;
}

} // namespace CommonSpecies
