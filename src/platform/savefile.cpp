#include "platform/savefile.h"

#include "platform/systempaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace SaveFile {

namespace {

// Only the instrument loses its power with the files in its cache; a host
// (tests, a development run) keeps its disc's cache through a killed
// program, and a sync there would only slow every save.
bool syncDescriptor(int fd)
{
    return fd >= 0 && (SystemPaths::isHostMode() || ::fsync(fd) == 0);
}

// A rename is on the disc only once the folder holding it is.
bool syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = syncDescriptor(fd);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

} // namespace

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error,
                QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) &&
              (permissions == QFileDevice::Permissions() || file.setPermissions(permissions));
    // The content is flushed here because commit() does not see a flush that
    // fails part-way (a full disc): it would put the cut file in place.
    // QSaveFile renames without syncing, so a power cut soon after could
    // leave the new name on an empty file.
    ok = ok && file.write(bytes) == bytes.size() && file.flush() && syncDescriptor(file.handle());
    if (!ok)
        file.cancelWriting();
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    if (ok)
        syncFolderOf(path);
    return ok;
}

bool copyWhole(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    return writeWhole(target, in.readAll(), error, in.permissions());
}

bool moveOver(const QString& source, const QString& target, QString* error)
{
    // QFile::rename refuses an existing target, and removing it first would
    // leave a moment without it; rename(2) replaces it atomically.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) !=
        0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    syncFolderOf(target);
    return true;
}

bool syncToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = syncDescriptor(fd);
    if (fd >= 0)
        ::close(fd);
    return ok && syncFolderOf(path);
}

QStringList removeStaleTemporaries(const QString& folder)
{
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList removed;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (match.hasMatch() && names.contains(match.captured(1)) && dir.remove(name))
            removed << name;
    }
    return removed;
}

} // namespace SaveFile
