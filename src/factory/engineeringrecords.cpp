#include "engineeringrecords.h"

#include "cloud/cmdnames.h"
#include "platform/systempaths.h"
#include "run/runarchive.h"

#include <QFileInfo>

namespace EngineeringRecords {

const char kPanelFolder[] = "./DRAVIK_Project";

QByteArray u16(int v)
{
    QByteArray out;
    out.append(static_cast<char>((v >> 8) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
    return out;
}

QByteArray s16(int v)
{
    QByteArray out;
    out.append(static_cast<char>((v / 256) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
    return out;
}

QByteArray closeMessage(const QString& clientId)
{
    return QString(CMD_DISCONNECT + clientId).toLatin1();
}

namespace {

// True when the path (as the program names it) does not resolve, through
// links, to a place outside the working folder.
bool staysInside(const QString& path)
{
    const QString root = QFileInfo(SystemPaths::appDir()).canonicalFilePath();
    const QFileInfo info(SystemPaths::map(path));
    QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty()) // not there yet: its folder decides
        resolved = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (info.isSymLink() && info.canonicalFilePath().isEmpty())
        return false; // a dangling link could be made to point anywhere
    return !root.isEmpty() && !resolved.isEmpty() &&
           (resolved == root || resolved.startsWith(root + QLatin1Char('/')));
}

} // namespace

QString fileFor(const QString& name)
{
    if (!RunArchive::isPlainFileName(name))
        return QString();
    const QString path = name.contains(QLatin1String(".dvk"))
                             ? QLatin1String(kPanelFolder) + QLatin1Char('/') + name
                             : QStringLiteral("./") + name;
    if (name.contains(QLatin1String(".dvk"))) {
        if (!staysInside(QLatin1String(kPanelFolder)))
            return QString();
        // The folder is made on the first upload: a file not there yet stays in it.
        if (!QFileInfo(SystemPaths::map(QLatin1String(kPanelFolder))).exists())
            return path;
    }
    return staysInside(path) ? path : QString();
}

QString panelScript(const QString& name)
{
    return fileFor(name + QStringLiteral(".dvk"));
}

} // namespace EngineeringRecords
