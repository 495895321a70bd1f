/*
 * Writes an immune run's readings into its run folder and at the end turns that folder into one
 * archive. save() appends through TestDataFile; packAndRemove() checks the name and the folder,
 * packs, and only then calls removeRunFolder(), which deletes nothing that runPath() does not
 * accept.
 */
#include "run/immrundata.h"

#include "platform/systempaths.h"
#include "run/runarchive.h"
#include "run/testdatafile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace ImmRunData {

const char kDataFolder[] = "./ImmTmpData/";
const char kArchiveFolder[] = "./ImmTmpData/7z/";
const char kScanFile[] = "scan";
const char kValueFile[] = "values";

namespace {

// The run folder's path below the data folder, empty when it is not a run
// folder there.
QString runPath(const QString& runFolder)
{
    const QString below = RunArchive::pathBelow(QString::fromLatin1(kDataFolder), runFolder);
    // The archive folder lies below the data folder as well, so a path starting with "7z" is
    // answered as empty and its folder is not deleted.
    return below.section(QLatin1Char('/'), 0, 0) == QLatin1String("7z") ? QString() : below;
}

void removeRunFolder(const QString& runFolder)
{
    const QString below = runPath(runFolder);
    if (below.isEmpty()) {
        qDebug() << "immune run folder outside the data folder left in place:" << runFolder;
        return;
    }
    const QString folder = SystemPaths::map(QDir::cleanPath(runFolder));
    QDir(folder).removeRecursively();
    // A run folder directly below the data folder has no slash here, hence no date folder to
    // remove; rmdir takes a folder only when it is empty.
    if (below.contains(QLatin1Char('/')))
        QDir().rmdir(QFileInfo(folder).absolutePath());
}

} // namespace

QString archiveName(const QString& machineId, int panelId, qint64 timestamp)
{
    return machineId + RunArchive::archiveName(panelId, timestamp);
}

bool save(const QString& runFolder, const char* file, const QStringList& lines, bool plain)
{
    return TestDataFile::append(runFolder, QString::fromLatin1(file), lines, plain);
}

bool packAndRemove(const QString& runFolder, const QString& name)
{
    if (!RunArchive::isPlainFileName(name)) {
        qWarning() << "immune archive name would leave the archive folder, nothing packed:" << name;
        return false;
    }
    const QString source = SystemPaths::map(QDir::cleanPath(runFolder));
    if (runFolder.isEmpty() || !QFileInfo(source).isDir()) {
        qDebug() << "no immune run folder to archive:" << runFolder;
        return false;
    }
    if (!RunArchive::pack(QString::fromLatin1(kArchiveFolder), name, source))
        return false;
    // The result stands for the archive alone: it is true even when the run folder is left in
    // place.
    removeRunFolder(runFolder);
    return true;
}

} // namespace ImmRunData
