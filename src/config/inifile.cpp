#include "inifile.h"

#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QSettings>

namespace IniFile {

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

} // namespace IniFile
