#pragma once

#include "panelscripttable.h"

#include <QString>
#include <QVector>

class QSqlDatabase;

// The layout of "database.db3" and the pass that brings every file up to it.
// There is no layout number: each start runs the whole pass, whose statements
// only add what a file lacks (tables, indexes, seed rows, columns).
namespace DbSchema {

struct ColumnAddition
{
    const char* table;
    const char* column;
    const char* type;
};

// The seed rows of ProjectNameId, ascending ids.
const QVector<PanelScript>& panelScripts();
// The columns that later layouts added, in the order they are added.
const QVector<ColumnAddition>& columnAdditions();

// Runs the schema pass inside one transaction on `db` (an open connection).
void apply(QSqlDatabase& db);

} // namespace DbSchema
