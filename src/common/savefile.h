#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace SaveFile {

// Replaces the file at path with bytes through a temporary file in the same
// folder: the old file stays whole unless the new content reached the disc
// completely. Permissions other than the default are set on the new file.
// On failure, error (when given) says why.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                QFileDevice::Permissions permissions = {});

} // namespace SaveFile
