#pragma once

#include <QByteArray>
#include <QString>

// Files a peer names (the service PC, the cloud service, the engineering PC)
// inside a folder of ours. One rule for all of them: the name is relative,
// holds no ".." part, and no part of it is a symbolic link. The parts are
// opened one by one from the confining folder, each refusing a link, and the
// operation works on the folder so opened: nothing done to the name between
// the check and the read or write can lead it out. Empty and "." parts are
// skipped; a name without parts is the confining folder itself.
namespace ConfinedPath {

enum class Outcome
{
    Done,
    Refused,  // absolute, a ".." part, a NUL, or a symbolic link on the way
    Absent,   // no such entry, or a folder on the way is missing or a file
    NotAFile, // a folder or another entry that is not a regular file
    Failed,   // the file system refused; the error text says why
};

enum class Folders
{
    MustExist,
    Create
};

// The regular file's whole content.
Outcome readWhole(const QString& root, const QString& name, QByteArray& contents,
                  QString* error = nullptr);
// Replaces the regular file with bytes through a temporary file in its folder:
// the old file stays whole unless the new content reached the disc completely.
// A replaced file keeps its permissions; a new one gets the default. Missing
// folders on the way are made when asked for.
Outcome writeWhole(const QString& root, const QString& name, const QByteArray& bytes,
                   Folders folders, QString* error = nullptr);
// Removes the regular file.
Outcome remove(const QString& root, const QString& name, QString* error = nullptr);
// The path of an existing folder, for a caller that lists it by path.
Outcome folderPath(const QString& root, const QString& name, QString& path);
// The path of an existing regular file, for a caller that must open it by
// path: only the check is confined, not the open that follows.
Outcome filePath(const QString& root, const QString& name, QString& path);

} // namespace ConfinedPath
