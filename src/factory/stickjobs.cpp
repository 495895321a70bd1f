/*
 * Runs the engineering jobs that need a USB stick: exporting the run data, cleaning up the
 * instrument and switching its software. Each public function asks USBCtl for the stick's folder
 * and checks its conditions before it changes anything. The clean-up and the switch share the code
 * check and hand their last step to a shell script on the stick, while the export does its copying
 * here.
 */
#include "factory/stickjobs.h"

#include "config/devicesettingini.h"
#include "instrument/usbctl.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "run/runarchive.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr char kCleanupScript[] = "Corvianta_Cleanup.sh";
constexpr char kSwitchScript[] = "Corvianta_Ghost.sh";
// Each entry holds up to 11 characters and the terminating null; a longer name needs a larger
// bound.
constexpr char kSwitchFolders[][12] = {"CorviantaM4", "zuroviZ4"};

// The stick folder as the program names it ("/media/sda1/"), empty without a stick.
QString stickFolder()
{
    return USBCtl::Instance()->USBname();
}

// The stick folder already ends in "/", so the name is simply appended. A folder does not pass for
// a file, nor a file for a folder.
bool stickHas(const QString& stick, const QString& name, bool folder)
{
    const QFileInfo info(SystemPaths::map(stick + name));
    return folder ? info.isDir() : info.isFile();
}

// The two typed codes are the stored pair (none of them empty).
bool codesMatch(const QStringList& codes, const QString& yearCode, const QString& monthCode)
{
    // Without the empty checks, unset stored codes would match two input fields left blank.
    return codes.size() == 2 && !codes.at(0).isEmpty() && !codes.at(1).isEmpty() &&
           yearCode == codes.at(0) && monthCode == codes.at(1);
}

// Copies the folder's contents into `target` (created), links as links.
bool copyTree(const QString& source, const QString& target)
{
    if (!QDir().mkpath(target))
        return false;
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QFileInfo info = it.fileInfo();
        const QString to = target + QLatin1Char('/') + QDir(source).relativeFilePath(from);
        // Links are tested first because isDir() follows them: a link to a folder would otherwise
        // be made a real, empty folder.
        if (info.isSymLink()) {
            if (!QFile::link(info.symLinkTarget(), to))
                return false;
        } else if (info.isDir()) {
            if (!QDir().mkpath(to))
                return false;
        } else if (!QFile::copy(from, to)) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace StickJobs {

Export exportRunData()
{
    const QString stick = stickFolder();
    if (stick.isEmpty())
        return Export::NoStick;
    const QString id = DeviceSettingIni::Instance()->getDeviceID();
    // A space at the front of the last six characters is dropped: an id ending in " 12345" gives
    // "12345".
    QString idPart = id.right(6);
    if (idPart.startsWith(QLatin1Char(' ')))
        idPart = id.right(5);
    const QString source = SystemPaths::map(QLatin1String(RunArchive::kTmpDataFolder));
    // The source must be a folder: copyTree() finds nothing to copy in a missing one and would
    // report success.
    const bool copied = RunArchive::isPlainFileName(idPart) && QFileInfo(source).isDir() &&
                        copyTree(source, SystemPaths::map(stick + idPart));
    if (!copied)
        return Export::Failed;
    // The copy is flushed to the stick before the only other copy of the run data is removed.
    SystemCommand::execute(QStringLiteral("sync"));
    QDir(source).removeRecursively();
    return Export::Copied;
}

bool cleanUp(const QString& yearCode, const QString& monthCode)
{
    const QString stick = stickFolder();
    // All conditions are checked before the first destructive step, so a wrong code or a missing
    // script leaves results and settings as they were.
    if (!codesMatch(DeviceSettingIni::Instance()->getDeleteCodes(), yearCode, monthCode) ||
        stick.isEmpty() || !stickHas(stick, QLatin1String(kCleanupScript), false))
        return false;
    SqliteInterface::Instance()->clear();
    DeviceSettingIni::Instance()->RestoreFac();
    SystemCommand::execute(QStringLiteral("sh"), {stick + QLatin1String(kCleanupScript)});
    return true;
}

bool switchSoftware(const QString& yearCode, const QString& monthCode)
{
    const QString stick = stickFolder();
    if (!codesMatch(DeviceSettingIni::Instance()->getSwitchCodes(), yearCode, monthCode) ||
        stick.isEmpty() || !stickHas(stick, QLatin1String(kSwitchScript), false))
        return false;
    // Both folders must be there before the script starts.
    for (const char* folder : kSwitchFolders)
        if (!stickHas(stick, QLatin1String(folder), true))
            return false;
    SystemCommand::execute(QStringLiteral("sh"), {stick + QLatin1String(kSwitchScript)});
    return true;
}

} // namespace StickJobs
