#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// Walks of a reference-range tree: species -> sex -> age group -> analyte map.
namespace RangeTree {

using AnalyteVisit =
    std::function<bool(const QString& species, const QString& age, QVariantMap& analytes)>;

// Visits every analyte map, every key of every level in key order, and
// stores each map back; a value that is not a map is visited as an empty
// one. Stops with false as soon as a visit returns false.
bool forEachAnalyteMap(QVariantMap& tree, const AnalyteVisit& visit);

bool holdsAll(const QVariantMap& map, const QStringList& keys);

// True when every species holds the three sexes and every sex the two age groups.
bool isWhole(const QVariantMap& tree);

} // namespace RangeTree
