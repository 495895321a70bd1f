/*
 * Chooses the one downloaded package that start-up may offer. The settings say which kind was
 * remembered, and the first kind found decides the result: software before board firmware before
 * FPGA. For that kind, a package recognised by its contents is tried first, then a fallback that
 * relies on the remembered version. An offer counts only when its kind is not UPDATE_NONE.
 */
#include "pendingupdate.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "config/updatesoftconfiguration.h"
#include "store/deviceversions.h"
#include "update/autoupdateinstance.h"
#include "update/updateinterface.h"

#include <QDir>
#include <QFile>

namespace {

QString workingFolder()
{
    return QDir::currentPath();
}

bool existsInWorkingFolder(const QString& name)
{
    return QFile::exists(workingFolder() + QLatin1Char('/') + name);
}

// The answer when nothing can be offered and the caller may clear the packages.
PendingUpdate stale()
{
    PendingUpdate none;
    none.clearPackages = true;
    return none;
}

QString releaseNotesOfVersionXml()
{
    return UpdateSoftConfiguration().getValue(QStringLiteral("ch"), QStringLiteral("Corvianta1"),
                                              QStringLiteral("V4soft"));
}

// The last number of a dotted version.
int lastNumber(const QString& version)
{
    // "1.2.15" gives 15, and so does a plain "15"; a last part that is not a number gives 0.
    return version.section(QLatin1Char('.'), -1).toInt();
}

PendingUpdate software(const QString& stored)
{
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    const QString code = chinese ? QStringLiteral("ZH") : QStringLiteral("EN");
    const QString fixedName =
        chinese ? QStringLiteral("CorviantaV4_arm_zh.7z") : QStringLiteral("CorviantaV4_arm_en.7z");
    PendingUpdate offer;
    offer.kind = UPDATE_SOFT;
    const UpdatesFile found = updateInterface::FindUpdateFile(
        workingFolder(), QStringLiteral("CV4"), QStringLiteral("VEXTAL"), code);
    // A package named by its contents counts only when it is newer than
    // the program's own reference version.
    if (!found.md5.isEmpty() &&
        lastNumber(found.version) > DeviceVersions::softwarePart().toInt()) {
        updateInterface::SetChangelog(offer.notes);
        offer.package = found.fileName;
        offer.digest = found.md5;
        return offer;
    }
    if (autoUpdateInstance::compareSoftVersion(
            stored, QString::fromLatin1(PendingUpdate::kProgramVersion)) &&
        existsInWorkingFolder(fixedName)) {
        // The digest stays empty here, because a package found by its fixed name comes without
        // one.
        offer.package = fixedName;
        offer.notes = releaseNotesOfVersionXml();
        return offer;
    }
    return stale();
}

// A firmware package: the one named by its contents when it is newer than
// what the board runs, else the fixed name when the settings remember a
// newer download of it.
PendingUpdate firmware(updateType kind, const QString& tag, const QString& fixedName,
                       const QString& stored, const QString& running)
{
    // The kind stays UPDATE_NONE until a version test passes. A result without an offer can
    // therefore still carry a package name, and clearPackages stays false, unlike the software
    // path's stale().
    PendingUpdate offer;
    offer.package = fixedName;
    const UpdatesFile found = updateInterface::FindUpdateFile(workingFolder(), tag, {}, {});
    if (!found.md5.isEmpty()) {
        offer.package = found.fileName;
        offer.digest = found.md5;
        // With 11 running, a found 12 is offered at once; a found 11 goes on to the remembered
        // version below.
        if (found.version.toInt() > running.toInt()) {
            offer.kind = kind;
            return offer;
        }
    }
    // The package is the recognised file if there was one, otherwise the fixed name, and the file
    // must still exist. A version text that is not a number counts as 0 on either side.
    if (stored.toInt() > running.toInt() && existsInWorkingFolder(offer.package))
        offer.kind = kind;
    return offer;
}

} // namespace

PendingUpdate PendingUpdate::find(const QString& boardVersion, const QString& fpgaVersion)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // Once a software download is remembered, firmware is not looked at in this call, even when
    // the software turns out to be stale.
    if (!settings->getUpdate_soft().isEmpty())
        return software(settings->getUpdate_soft());
    if (!settings->getUpdate_h606().isEmpty())
        return firmware(UPDATE_H606, QStringLiteral("CMCU"), QStringLiteral("Corvianta_606.7z"),
                        settings->getUpdate_h606(), boardVersion);
    if (!settings->getUpdate_FPGA().isEmpty() && !StartMode::fastBoot()) {
        // The FPGA setting 2 selects both the tag and the fixed name of the LA image; the two must
        // change together, or the search and its fallback would look for different images.
        const bool large = settings->getFPGA() == 2;
        return firmware(UPDATE_FPGA, large ? QStringLiteral("CFPGALA") : QStringLiteral("CFPGA"),
                        large ? QStringLiteral("Corvianta_FPGA_LA.7z")
                              : QStringLiteral("Corvianta_FPGA.7z"),
                        settings->getUpdate_FPGA(), fpgaVersion);
    }
    return stale();
}
