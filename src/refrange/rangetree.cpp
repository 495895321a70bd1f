/*
 * Walks and checks range trees held as nested QVariant maps. Each level is a copy once taken out
 * of its QVariant, so changes must be stored back level by level.
 */
#include "refrange/rangetree.h"

#include "refrange/rangekeys.h"

namespace RangeTree {

bool holdsAll(const QVariantMap& map, const QStringList& keys)
{
    for (const QString& key : keys) {
        if (!map.contains(key))
            return false;
    }
    return true;
}

bool forEachAnalyteMap(QVariantMap& tree, const AnalyteVisit& visit)
{
    for (auto species = tree.begin(); species != tree.end(); ++species) {
        QVariantMap sexes = species.value().toMap();
        for (auto sex = sexes.begin(); sex != sexes.end(); ++sex) {
            QVariantMap ages = sex.value().toMap();
            for (auto age = ages.begin(); age != ages.end(); ++age) {
                QVariantMap analytes = age.value().toMap();
                // A refused visit leaves the walk before the current species is stored back:
                // species already finished keep their changes, the current one keeps none.
                if (!visit(species.key(), age.key(), analytes))
                    return false;
                age.value() = analytes;
            }
            sex.value() = ages;
        }
        species.value() = sexes;
    }
    return true;
}

bool isWhole(const QVariantMap& tree)
{
    // An empty tree counts as whole. Further sexes are allowed, but they too must hold both age
    // groups.
    for (const QVariant& species : tree) {
        const QVariantMap sexes = species.toMap();
        if (!holdsAll(sexes, RangeKeys::sexes()))
            return false;
        for (const QVariant& sex : sexes) {
            if (!holdsAll(sex.toMap(), RangeKeys::ages()))
                return false;
        }
    }
    return true;
}

} // namespace RangeTree
