#include "inifile.h"

#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QSettings>

#include <optional>

namespace IniFile {

namespace {

// The text an INI file holds for a value of the plain kinds the stores
// write (numbers, flags, texts); other kinds are not compared.
std::optional<QString> plainText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
    case QMetaType::QString:
        return value.toString();
    default:
        return std::nullopt;
    }
}

bool holdsAll(QSettings& settings, const Values& values)
{
    // Without changes of its own this only looks at the file, and reads it
    // again when another writer replaced it meanwhile.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    for (const auto& [key, value] : values) {
        const std::optional<QString> wanted = plainText(value);
        if (!wanted || !settings.contains(key) || plainText(settings.value(key)) != wanted)
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<QSettings> open(const QString& path)
{
    return std::make_unique<QSettings>(SystemPaths::map(path), QSettings::IniFormat);
}

bool sync(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        SaveFile::syncToDisk(settings.fileName());
        return true;
    }
    qWarning() << "could not write" << settings.fileName() << "status" << settings.status();
    return false;
}

bool store(QSettings& settings, const Values& values, bool& unsaved)
{
    if (!unsaved && holdsAll(settings, values))
        return true;
    for (const auto& [key, value] : values)
        settings.setValue(key, value);
    unsaved = !sync(settings);
    return !unsaved;
}

} // namespace IniFile
