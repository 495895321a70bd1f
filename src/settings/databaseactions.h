#pragma once

#include <QString>

// The database page's work without its screen: the export of the results
// database to a USB stick as "dataexport.7z", and its deletion.
namespace DatabaseActions {

// The archive's path on the stick folder (as USBCtl names it), mapped.
QString exportTarget(const QString& stickFolder);
// Copies "database.db3" to "dataexport.db3" and packs it into
// "dataexport.7z" in the installation folder; false when the database is
// missing, the copy fails or 7za reports a failure.
bool packDatabase();
// Copies the packed archive to `target`; false when it cannot (no archive,
// the stick pulled or full).
bool copyArchive(const QString& target);
// Flushes the files and removes the temporary copy and archive.
void cleanUp();
// Removes "database.db3"; true when it is gone (also when it was not there).
bool deleteDatabase();

} // namespace DatabaseActions
