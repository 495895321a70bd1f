#pragma once

#include <QString>
#include <QStringList>

// The raw data of an immune run: the strip scan and the values the run drew
// from it, as text files in the run folder ("./ImmTmpData/<project>#yyyyMMdd/
// hhmmss"), scrambled line by line unless in project-test mode; at the end of
// the run the folder is packed with 7za into "./ImmTmpData/7z/" under the
// name the result upload looks for.
namespace ImmRunData {

extern const char kDataFolder[];    // "./ImmTmpData/"
extern const char kArchiveFolder[]; // "./ImmTmpData/7z/"
extern const char kScanFile[];      // "scan" (scan.txt): one line per block of readings
extern const char kValueFile[];     // "values" (values.txt): what the run found

// The module's machine id as the result record keeps it, the panel id padded
// with "0" to two digits, the time stamp and ".7z".
QString archiveName(const QString& machineId, int panelId, qint64 timestamp);
// Appends lines to one of the run folder's files (kScanFile, kValueFile).
bool save(const QString& runFolder, const char* file, const QStringList& lines, bool plain);
// Packs the run folder into the archive folder. Only when 7za succeeded and
// the archive exists is the run folder removed, with its date folder once
// that is empty, and only when it lies inside "./ImmTmpData/" outside the
// archive folder. A name that would leave the archive folder packs nothing.
bool packAndRemove(const QString& runFolder, const QString& name);

} // namespace ImmRunData
