#pragma once

#include "store/dbrecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The user's common species as the common-species screen shows and changes
// them: rows of Table_CommonTypeName, each naming a species key.
namespace CommonSpecies {

inline constexpr int kPerPage = 4;

// The species keys shown, in table order: rows whose species is in force;
// a key held by two rows is shown twice, a row of a deleted species not at all.
QStringList shown(const QVector<Struct_CommonTypeName>& rows, const QStringList& species);
// The species offered for adding, in species-list order: those not shown.
QStringList offered(const QStringList& species, const QStringList& shown);
// The page shown after `count` keys remain: the last page when the current
// one has gone.
int pageAfterRemoval(int page, int count);

} // namespace CommonSpecies
