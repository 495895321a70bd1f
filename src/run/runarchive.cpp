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

bool pack(const QString& folder, const QString& name, const QString& runFolder)
{
    const QString archiveFolder = SystemPaths::map(folder);
    QDir().mkpath(archiveFolder);
    const QString archive = QDir(archiveFolder).filePath(name);
    // 7za expands the "*" itself; no shell is involved.
    const CommandResult result = SystemCommand::run(
        QStringLiteral("7za"), {QStringLiteral("a"), archive, runFolder + QStringLiteral("/*")},
        kPackTimeoutMs);
    if (result.exitCode != 0 || !QFileInfo::exists(archive)) {
        qDebug() << "7za failed for" << archive << "exit" << result.exitCode;
        return false;
    }
    return true;
}

} // namespace

QString archiveName(int panelId, qint64 timestamp)
{
    return QStringLiteral("%1%2.7z").arg(panelId, 2, 10, QLatin1Char('0')).arg(timestamp);
}

bool isRemovable(const QString& folder)
{
    const QString root =
        QFileInfo(SystemPaths::map(QString::fromLatin1(kTmpDataFolder))).canonicalFilePath();
    const QString target = QFileInfo(SystemPaths::map(folder)).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + QLatin1Char('/')))
        return false;
    const QString first = target.mid(root.size() + 1).section(QLatin1Char('/'), 0, 0);
    return first != QLatin1String("7z") && first != QLatin1String("Http7z");
}

bool packAndRemove(const QString& folder, const QString& name)
{
    const QString runFolder = QDir::cleanPath(folder);
    if (runFolder.isEmpty() || !QFileInfo(SystemPaths::map(runFolder)).isDir()) {
        qDebug() << "no run folder to archive:" << runFolder;
        return false;
    }
    const QString source = SystemPaths::map(runFolder);
    const bool packed = pack(QString::fromLatin1(kArchiveFolder), name, source) &&
                        pack(QString::fromLatin1(kHttpArchiveFolder), name, source);
    if (!packed)
        return false;
    const QString dateFolder = runFolder.section(QLatin1Char('/'), 0, -2);
    if (!isRemovable(dateFolder)) {
        qDebug() << "run folder outside the data folder left in place:" << dateFolder;
        return false;
    }
    return QDir(SystemPaths::map(dateFolder)).removeRecursively();
}

} // namespace RunArchive
