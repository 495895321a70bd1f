#pragma once

#include <QString>
#include <QStringList>

// What a "7za l -slt" listing says about an archive before it is extracted.
namespace ArchiveListing {

// The entries that would land outside the folder the archive is extracted
// into (absolute paths, "..", symbolic links); `listing` is the text of
// "7za l -slt".
QStringList unsafeEntries(const QString& listing);

} // namespace ArchiveListing
