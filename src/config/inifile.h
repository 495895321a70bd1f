#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

class QSettings;

// The INI files of the configuration stores, opened the one way: a path the
// program names ("./Setting.ini") mapped into the installation folder.
namespace IniFile {

std::unique_ptr<QSettings> open(const QString& path);
// Writes the file now; false, after logging, when it could not be written.
bool sync(QSettings& settings);

using Values = std::vector<std::pair<QString, QVariant>>;

// Sets the keys to the values and writes the file, unless the file as it is
// on disk now already holds every value as a write would put it there: a
// write would only give the file the same bytes again (and, on the
// instrument, cost a flash write and a sync). `unsaved` says whether
// `settings` holds changes of its own that were set without a write: those
// go out with this one, so the file is written then. Afterwards `unsaved`
// is true only when the write failed.
bool store(QSettings& settings, const Values& values, bool& unsaved);

} // namespace IniFile
