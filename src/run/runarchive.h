#pragma once

#include <QString>
#include <QtGlobal>

// The raw-data archives of a disc run. At the end of a run its folder
// ("./TmpData/<panel>#yyyyMMdd/hhmmss") is packed with 7za into
// "./TmpData/7z/" (for the result upload) and "./TmpData/Http7z/" (for the
// factory control server) under one name, and the run's date folder is
// removed once both archives exist.
namespace RunArchive {

extern const char kTmpDataFolder[];     // "./TmpData/"
extern const char kArchiveFolder[];     // "./TmpData/7z/"
extern const char kHttpArchiveFolder[]; // "./TmpData/Http7z/"

// The panel id, padded with "0" to at least two digits, the time stamp and ".7z".
QString archiveName(int panelId, qint64 timestamp);
// A name that stays inside the folder it is put in: not empty, no separator,
// neither "." nor "..".
bool isPlainFileName(const QString& name);
// The path of `folder` below `root` (both as the program names them, resolved
// on disk); empty when the folder does not exist strictly inside the root.
QString pathBelow(const QString& root, const QString& folder);
// Packs the contents of a folder (a path on disk) with 7za into
// archiveFolder/name; true when 7za succeeded and the archive exists.
bool pack(const QString& archiveFolder, const QString& name, const QString& sourceFolder);
// True for a folder that lies strictly inside "./TmpData/" and is neither
// an archive folder nor inside one.
bool isRemovable(const QString& folder);
// Packs the contents of the run folder into both archive folders; only
// when 7za succeeded for both and both archives exist is the folder that
// holds the run folder removed. False when anything failed (the run folder
// then stays for a later attempt or for service).
bool packAndRemove(const QString& runFolder, const QString& name);

} // namespace RunArchive
