#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class ReferenceRangeInterface;

// What the range editor shows and stores, apart from its widgets. The
// editor always works on the ranges stored under the sex "male"; the store
// decides what a save under "male" changes.
namespace RangeEditor {

using Table = QMap<QString, QVariant>;

inline const QString kEditedSex = QStringLiteral("male");
// A typed limit: digits, a point and two decimals. Unfinished entries
// ("3", "3.", "3.5") are accepted on the way.
inline const QString kLimitPattern = QStringLiteral("^[0-9]+\\.[0-9]{2}$");

// The table the editor opens with. With a backup species: that species'
// ranges from the species backup, brought into the unit system in force
// (`unitType`, unit/unittype); without: the species' own ranges (the unit
// map's empty ranges for a species not yet stored). A backup table without
// an "ALB" unit cannot be placed in a unit system and opens empty.
Table tableToEdit(ReferenceRangeInterface& store, int unitType, const QString& species,
                  const QString& backupSpecies, const QString& ageGroup);

// The texts of an analyte's low and high limit fields: six significant
// digits at most; empty for an analyte without a whole entry.
QPair<QString, QString> limitTexts(const Table& table, const QString& analyte);

// Amylase cannot be edited for cat and dog.
bool limitsLocked(const QString& species, const QString& analyte);

// One row of the editor as shown.
struct RowText
{
    QString analyte;
    QString unit;
    QString low;
    QString high;
};

// The table saved from the rows: [unit, low, high] with the limits read as
// numbers; an empty field or an unfinished entry reads as far as it goes
// (empty is 0, "3." is 3).
Table tableToSave(const QVector<RowText>& rows);

} // namespace RangeEditor
