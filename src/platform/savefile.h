#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace SaveFile {

// Replaces the file at path with bytes through a temporary file in the same
// folder: the old file stays whole unless the new content reached the disc
// completely. Permissions other than the default are set on the new file.
// On failure, error (when given) says why.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                QFileDevice::Permissions permissions = {});

// Replaces target with a copy of source the same way; source stays.
bool copyWhole(const QString& source, const QString& target, QString* error = nullptr);

// Puts a complete file in place of target in one step, replacing it: at no
// moment is target missing or partly from either file.
bool moveOver(const QString& source, const QString& target, QString* error = nullptr);

// Puts on the disc a file that another writer has already replaced whole
// (QSettings does so through its own temporary file), and its folder's entry
// for it: until then a power cut may leave the name pointing at nothing.
bool syncToDisk(const QString& path);

// Removes from folder the temporaries that writes cut before their rename
// left: "<name>.XXXXXX" (six letters or digits, as QSaveFile and QSettings
// name them) beside an existing file "<name>". Returns the names removed.
// Only for a folder no other writer uses at the time.
QStringList removeStaleTemporaries(const QString& folder);

} // namespace SaveFile
