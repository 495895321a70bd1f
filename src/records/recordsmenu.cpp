/*
 * Puts the records menu together from the device's state. The error search is added only after a
 * key file on the stick has been checked against a digest from the device settings.
 */
#include "recordsmenu.h"

#include "config/devicesettingini.h"
#include "config/md5.h"
#include "platform/systempaths.h"

#include <QFile>

namespace RecordsMenu {

bool errorKeyAccepted(const QString& stickFolder)
{
    if (stickFolder.isEmpty())
        return false;
    QFile key(SystemPaths::map(stickFolder + QLatin1String(kErrorKeyFile)));
    if (!key.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = key.readAll();
    MD5 digest(contents.constData(), static_cast<unsigned int>(contents.size()));
    // Only the configured digest is lowercased, so it may be written in either case.
    return digest.toString() == DeviceSettingIni::Instance()->getErrorQueryDigest().toLower();
}

QVector<int> entries(bool immuneOpen, int language, const QString& stickFolder)
{
    QVector<int> list{BiochemistrySearch, QcSearch};
    if (immuneOpen)
        list << ImmuneSearch;
    list << CableUpload << CloudUpload << LisUpload << LanUpload;
    // The language is tested first, so the stick is not read in other languages.
    if (language == 1 && errorKeyAccepted(stickFolder))
        list << ErrorSearch;
    return list;
}

} // namespace RecordsMenu
