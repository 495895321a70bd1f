#pragma once

#include <QString>

#include <memory>

class QSettings;

// The INI files of the configuration stores, opened the one way: a path the
// program names ("./Setting.ini") mapped into the installation folder.
namespace IniFile {

std::unique_ptr<QSettings> open(const QString& path);
// Writes the file now; false, after logging, when it could not be written.
bool sync(QSettings& settings);

} // namespace IniFile
