/*
 * Packs a finished run's folder with 7za into two archive folders, then deletes the date folder
 * that holds it. packAndRemove leads: it checks that the folder exists, calls pack twice under one
 * name, and deletes only once isRemovable agrees. Folders are named as the program names them and
 * are mapped to disk paths on use, except pack's sourceFolder, which arrives already mapped.
 */
#include "run/runarchive.h"

#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace RunArchive {

const char kTmpDataFolder[] = "./TmpData/";
const char kArchiveFolder[] = "./TmpData/7z/";
const char kHttpArchiveFolder[] = "./TmpData/Http7z/";

namespace {

constexpr int kPackTimeoutMs = 120000;

} // namespace

bool pack(const QString& archiveFolder, const QString& name, const QString& sourceFolder)
{
    const QString folder = SystemPaths::map(archiveFolder);
    QDir().mkpath(folder);
    const QString archive = QDir(folder).filePath(name);
    // 7za expands the "*" itself; no shell is involved.
    const CommandResult result = SystemCommand::run(
        QStringLiteral("7za"), {QStringLiteral("a"), archive, sourceFolder + QStringLiteral("/*")},
        kPackTimeoutMs);
    if (result.exitCode != 0 || !QFileInfo::exists(archive)) {
        qDebug() << "7za failed for" << archive << "exit" << result.exitCode;
        return false;
    }
    return true;
}

QString archiveName(int panelId, qint64 timestamp)
{
    // Panel 7 at time stamp 1700000000 gives "071700000000.7z"; a panel id of three digits is kept
    // whole.
    return QStringLiteral("%1%2.7z").arg(panelId, 2, 10, QLatin1Char('0')).arg(timestamp);
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

QString pathBelow(const QString& root, const QString& folder)
{
    const QString rootPath = QFileInfo(SystemPaths::map(root)).canonicalFilePath();
    const QString target = QFileInfo(SystemPaths::map(folder)).canonicalFilePath();
    // The slash after the root keeps a sibling such as "TmpData2" from matching "TmpData".
    // canonicalFilePath is empty for a path that does not exist, so such a folder yields an empty
    // result too.
    if (rootPath.isEmpty() || target.isEmpty() || !target.startsWith(rootPath + QLatin1Char('/')))
        return QString();
    return target.mid(rootPath.size() + 1);
}

bool isRemovable(const QString& folder)
{
    const QString below = pathBelow(QString::fromLatin1(kTmpDataFolder), folder);
    const QString first = below.section(QLatin1Char('/'), 0, 0);
    return !below.isEmpty() && first != QLatin1String("7z") && first != QLatin1String("Http7z");
}

bool packAndRemove(const QString& folder, const QString& name)
{
    const QString runFolder = QDir::cleanPath(folder);
    if (runFolder.isEmpty() || !QFileInfo(SystemPaths::map(runFolder)).isDir()) {
        qDebug() << "no run folder to archive:" << runFolder;
        return false;
    }
    const QString source = SystemPaths::map(runFolder);
    // The second archive is tried only after the first succeeded; if it fails, the first one stays
    // on disk.
    const bool packed = pack(QString::fromLatin1(kArchiveFolder), name, source) &&
                        pack(QString::fromLatin1(kHttpArchiveFolder), name, source);
    if (!packed)
        return false;
    // cleanPath has dropped a trailing slash, so cutting the last part turns
    // "TmpData/7#20240101/101500" into "TmpData/7#20240101".
    const QString dateFolder = runFolder.section(QLatin1Char('/'), 0, -2);
    if (!isRemovable(dateFolder)) {
        qDebug() << "run folder outside the data folder left in place:" << dateFolder;
        return false;
    }
    return QDir(SystemPaths::map(dateFolder)).removeRecursively();
}

} // namespace RunArchive
