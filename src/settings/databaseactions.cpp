/*
 * Exports the results database as a 7z archive and can delete it. An export runs packDatabase,
 * then copyArchive with the path from exportTarget, then cleanUp; the archive is made from a copy,
 * not from the database file itself.
 */
#include "databaseactions.h"

#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>

namespace DatabaseActions {

namespace {

const QString kArchive = QStringLiteral("dataexport.7z");

QString appFile(const char* name)
{
    return SystemPaths::map(QStringLiteral("./") + QLatin1String(name));
}

} // namespace

QString exportTarget(const QString& stickFolder)
{
    return SystemPaths::map(stickFolder + kArchive);
}

bool packDatabase()
{
    const QString database = appFile("database.db3");
    const QString copy = appFile("dataexport.db3");
    const QString archive = appFile("dataexport.7z");
    // No leftover of an earlier export may stand in for this one.
    QFile::remove(copy);
    // Both must go first: QFile::copy does not overwrite, and "7za a" would add to an existing
    // archive.
    QFile::remove(archive);
    if (!QFile::exists(database) || !QFile::copy(database, copy))
        return false;
    const int code =
        SystemCommand::execute(QStringLiteral("7za"), {QStringLiteral("a"), archive, copy});
    if (code != 0)
        qWarning() << "7za failed with" << code;
    return code == 0;
}

bool copyArchive(const QString& target)
{
    // Also false when `target` already exists, since QFile::copy does not replace a file.
    return QFile::copy(appFile("dataexport.7z"), target);
}

void cleanUp()
{
    // Flushes pending writes, including those to the stick, before the temporary files are
    // removed.
    SystemCommand::execute(QStringLiteral("sync"));
    QFile::remove(appFile("dataexport.7z"));
    QFile::remove(appFile("dataexport.db3"));
}

bool deleteDatabase()
{
    const QString database = appFile("database.db3");
    return !QFile::exists(database) || QFile::remove(database);
}

} // namespace DatabaseActions
