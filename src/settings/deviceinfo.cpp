/*
 * Decides which update package belongs to a kind of update and whether an offered version is newer
 * than the installed one. updateKind supplies the search terms and the fallback name, and
 * downloadedPackage uses both on the working folder. isNewer takes the installed version from a
 * different source for each kind.
 */
#include "deviceinfo.h"

#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "store/deviceversions.h"
#include "update/updateinterface.h"

#include <QDir>

namespace DeviceInfo {

UpdateKind updateKind(updateType kind, int language, int fpgaVariant)
{
    switch (kind) {
    case UPDATE_SOFT:
        return {language == 1 ? QStringLiteral("CorviantaV4_arm_zh.7z")
                              : QStringLiteral("CorviantaV4_arm_en.7z"),
                QStringLiteral("CV4"), QStringLiteral("VEXTAL"),
                language == 1 ? QStringLiteral("ZH") : QStringLiteral("EN")};
    case UPDATE_H606:
        return {QStringLiteral("Corvianta_606.7z"), QStringLiteral("CMCU"), QString(), QString()};
    default:
        // Reached by every kind other than software and 606 firmware; variant 2 has its own
        // package and tag.
        if (fpgaVariant == 2)
            return {QStringLiteral("Corvianta_FPGA_LA.7z"), QStringLiteral("CFPGALA"), QString(),
                    QString()};
        return {QStringLiteral("Corvianta_FPGA.7z"), QStringLiteral("CFPGA"), QString(), QString()};
    }
}

Package downloadedPackage(updateType kind, int language, int fpgaVariant)
{
    const UpdateKind names = updateKind(kind, language, fpgaVariant);
    const UpdatesFile found = updateInterface::FindUpdateFile(QDir::currentPath(), names.tag,
                                                              names.maker, names.language);
    // An empty digest is taken as no match. The fixed name is then returned with an empty md5, by
    // which the caller can tell the two cases apart.
    if (found.md5.isEmpty())
        return {names.defaultPackage, QString()};
    return {found.fileName, found.md5};
}

bool isNewer(updateType kind, const QString& version)
{
    switch (kind) {
    case UPDATE_SOFT:
        // Only the number after the last dot is compared, and as an integer: an ending of 12 is
        // newer than one of 9, though as text it would sort lower. An ending that is not a number
        // reads as 0.
        return version.section(QLatin1Char('.'), -1).toInt() >
               DeviceVersions::kSoftwareVersion.section(QLatin1Char('.'), -1).toInt();
    case UPDATE_H606:
        return version.toInt() > TempCtl::Instance()->Get606Version().toInt();
    default:
        return version.toInt() > McuCtl::Instance()->fpgaVersion.toInt();
    }
}

int deviceIdX(int language)
{
    switch (language) {
    case 4:
    case 7:
    case 9:
        return 150;
    case 3:
    case 5:
    case 6:
        return 160;
    default:
        return 140;
    }
}

} // namespace DeviceInfo
