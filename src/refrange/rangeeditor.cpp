/*
 * Moves ranges between the store and the editor's rows. tableToEdit() fetches a table,
 * limitTexts() turns its entries into field texts, and tableToSave() builds a new table from the
 * rows without writing it to the store.
 */
#include "refrange/rangeeditor.h"

#include "common/numberformat.h"
#include "refrange/rangekeys.h"
#include "refrange/referencerangeinterface.h"
#include "refrange/unitconversion.h"

namespace RangeEditor {

namespace {

const QString kAlbumin = QStringLiteral("ALB");
const QString kAmylase = QStringLiteral("AMY");
const QString kConventionalAlbuminUnit = QStringLiteral("g/dL");

// A backup table is in the unit system its albumin is written in.
Table backupTable(ReferenceRangeInterface& store, int unitType, const QString& backupSpecies,
                  const QString& ageGroup)
{
    Table table;
    store.getbackupSpecies(backupSpecies, kEditedSex, ageGroup, table);
    if (table.isEmpty())
        return table;
    const QVariantList albumin = table.value(kAlbumin).toList();
    if (albumin.isEmpty())
        return {};
    // Both sides true means a g/dL table with SI units in force, both false an SI table with
    // conventional units in force; in either case the table must be converted.
    const bool conventional = albumin.first().toString() == kConventionalAlbuminUnit;
    if (conventional == UnitConversion::isSI(unitType))
        store.updatebackupLimit(unitType, table);
    return table;
}

} // namespace

Table tableToEdit(ReferenceRangeInterface& store, int unitType, const QString& species,
                  const QString& backupSpecies, const QString& ageGroup)
{
    // A backup species takes precedence; `species` is then not looked at.
    if (!backupSpecies.isEmpty())
        return backupTable(store, unitType, backupSpecies, ageGroup);
    Table table;
    store.getReferenceRange(species, kEditedSex, ageGroup, table);
    return table;
}

QPair<QString, QString> limitTexts(const Table& table, const QString& analyte)
{
    const QVariant value = table.value(analyte);
    const QVariantList entry = value.toList();
    // The type is checked as well as the size, because toList() also accepts other kinds of list.
    if (value.typeId() != QMetaType::QVariantList || entry.size() < 3)
        return {};
    return {NumberFormat::general(entry.at(1).toDouble()),
            NumberFormat::general(entry.at(2).toDouble())};
}

bool limitsLocked(const QString& species, const QString& analyte)
{
    return analyte == kAmylase && (species == RangeKeys::kCat || species == RangeKeys::kDog);
}

Table tableToSave(const QVector<RowText>& rows)
{
    Table table;
    // A later row with the same analyte replaces the earlier one, and text that is no number is
    // stored as 0.
    for (const RowText& row : rows)
        table.insert(row.analyte, QVariantList{row.unit, row.low.toDouble(), row.high.toDouble()});
    return table;
}

} // namespace RangeEditor
