#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

// The built-in reference ranges of the 13 built-in species, in SI units.
// Each limit keeps the kind its table gives it: 22 is an int, 22.0 a double,
// and the two are written differently into the range files.
namespace BuiltinRanges {

struct Row
{
    QString analyte;
    QString unit;
    QVariant youngLow;
    QVariant youngHigh;
    QVariant adultLow;
    QVariant adultHigh;
};

// The fixed order of the 40 analytes in which every table is entered.
QStringList analyteOrder();
// The four species the default files start with, in their order.
QStringList defaultFileSpecies();
// The seven farm and large-animal species, in their order.
QStringList farmSpecies();

// The rows of a built-in species in the analyte order; empty for any other key.
QVector<Row> rows(const QString& species);
// The species map of a built-in species: "male", "female" and "neuter",
// each with "young" and "adult" analyte maps of [unit, low, high].
QVariantMap speciesMap(const QString& species);
// Faults of the tables as held in the program (row shape, analyte order,
// number forms); empty when every table is sound.
QStringList tableFaults();

} // namespace BuiltinRanges
