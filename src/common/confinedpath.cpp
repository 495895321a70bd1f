#include "common/confinedpath.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace ConfinedPath {

namespace {

// Every folder on the way is opened like this: a link is not followed.
const int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// The default a new file or folder gets before the umask.
const mode_t kNewFileMode = 0666;
const mode_t kNewFolderMode = 0777;

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now, so that a failing close (a late write error) is seen.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// A place below the confining folder: the folder holding its last part,
// opened part by part.
struct Place
{
    Descriptor folder;
    QString folderPath;
    QByteArray last; // empty: the place is that folder itself

    QString path() const
    {
        return last.isEmpty() ? folderPath
                              : folderPath + QLatin1Char('/') + QFile::decodeName(last);
    }
};

Outcome failed(QString* error, const QString& path, int code)
{
    if (error)
        *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    return Outcome::Failed;
}

// The path is made here, after errno was read: a string built among the
// arguments could overwrite it.
Outcome failed(QString* error, const Place& place, int code)
{
    return failed(error, place.path(), code);
}

Outcome refused(QString* error, const QString& name)
{
    if (error)
        *error = QStringLiteral("%1: leads out of its folder").arg(name);
    return Outcome::Refused;
}

bool leadsOut(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QChar(0)))
        return true;
    static const QRegularExpression kSeparators(QStringLiteral("[/\\\\]"));
    return name.split(kSeparators).contains(QStringLiteral(".."));
}

// Why the entry `part` of the place's folder could not be opened
// (openError): a link is refused whatever the call reported.
Outcome whyNot(const Place& place, const QByteArray& part, int openError, QString* error)
{
    const QString path = place.folderPath + QLatin1Char('/') + QFile::decodeName(part);
    struct stat entry;
    if (::fstatat(place.folder.get(), part.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(entry.st_mode))
        return refused(error, path);
    if (openError == ENOENT || openError == ENOTDIR)
        return Outcome::Absent;
    return failed(error, path, openError);
}

// The place's folder becomes its sub-folder `part`.
Outcome stepInto(Place& place, const QByteArray& part, Folders folders, QString* error)
{
    int fd = ::openat(place.folder.get(), part.constData(), kFolderFlags);
    if (fd < 0 && errno == ENOENT && folders == Folders::Create) {
        if (::mkdirat(place.folder.get(), part.constData(), kNewFolderMode) != 0 &&
            errno != EEXIST) {
            const int code = errno;
            return failed(error, place.folderPath + QLatin1Char('/') + QFile::decodeName(part),
                          code);
        }
        fd = ::openat(place.folder.get(), part.constData(), kFolderFlags);
    }
    if (fd < 0)
        return whyNot(place, part, errno, error);
    place.folder.reset(fd);
    place.folderPath += QLatin1Char('/') + QFile::decodeName(part);
    return Outcome::Done;
}

// The one confinement rule: every caller reaches its place through here.
Outcome locate(const QString& root, const QString& name, Folders folders, Place& place,
               QString* error)
{
    if (leadsOut(name))
        return refused(error, name);
    place.folderPath = root;
    // The confining folder is ours: a link leading to it is followed.
    place.folder.reset(
        ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (place.folder.get() < 0)
        return failed(error, root, errno);
    QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const Outcome step = stepInto(place, QFile::encodeName(parts.at(i)), folders, error);
        if (step != Outcome::Done)
            return step;
    }
    if (!parts.isEmpty())
        place.last = QFile::encodeName(parts.last());
    return Outcome::Done;
}

// The last part examined without following it; ENOENT leaves `exists` false.
Outcome examine(const Place& place, struct stat& entry, bool& exists, QString* error)
{
    exists =
        ::fstatat(place.folder.get(), place.last.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists)
        return errno == ENOENT ? Outcome::Done : failed(error, place, errno);
    if (S_ISLNK(entry.st_mode))
        return refused(error, place.path());
    return S_ISREG(entry.st_mode) ? Outcome::Done : Outcome::NotAFile;
}

bool readAll(int fd, QByteArray& contents)
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        bytes.append(chunk, static_cast<int>(got));
    }
    contents = bytes;
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, data, static_cast<size_t>(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        left -= put;
    }
    return true;
}

// A fresh file beside the target, made without following any link.
QByteArray createTemporary(const Place& place, mode_t mode, Descriptor& out)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            place.last + '.' +
            QByteArray::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36);
        out.reset(::openat(place.folder.get(), name.constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (out.get() >= 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

// The new content in place of the old: written whole, synced, then renamed
// over the target (a rename replaces the name itself, never what it names).
Outcome replace(const Place& place, const QByteArray& bytes, const struct stat* old, QString* error)
{
    Descriptor out;
    // A file being replaced keeps its permissions: until they are copied,
    // no one else may read the new content.
    const QByteArray temporary = createTemporary(place, old ? 0600 : kNewFileMode, out);
    if (temporary.isEmpty())
        return failed(error, place, errno);
    const bool written = writeAll(out.get(), bytes) && ::fsync(out.get()) == 0 &&
                         (!old || ::fchmod(out.get(), old->st_mode & 0777) == 0) && out.close() &&
                         ::renameat(place.folder.get(), temporary.constData(), place.folder.get(),
                                    place.last.constData()) == 0;
    if (written)
        return Outcome::Done;
    const int code = errno;
    out.reset();
    ::unlinkat(place.folder.get(), temporary.constData(), 0);
    return failed(error, place.path(), code);
}

// The place of a file (not the folder itself) that a peer names.
Outcome locateFile(const QString& root, const QString& name, Folders folders, Place& place,
                   QString* error)
{
    const Outcome located = locate(root, name, folders, place, error);
    if (located != Outcome::Done)
        return located;
    return place.last.isEmpty() ? Outcome::NotAFile : Outcome::Done;
}

} // namespace

Outcome readWhole(const QString& root, const QString& name, QByteArray& contents, QString* error)
{
    Place place;
    if (const Outcome located = locateFile(root, name, Folders::MustExist, place, error);
        located != Outcome::Done)
        return located;
    const Descriptor file(
        ::openat(place.folder.get(), place.last.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        return whyNot(place, place.last, errno, error);
    struct stat entry;
    if (::fstat(file.get(), &entry) != 0)
        return failed(error, place, errno);
    if (!S_ISREG(entry.st_mode))
        return Outcome::NotAFile;
    return readAll(file.get(), contents) ? Outcome::Done : failed(error, place, errno);
}

Outcome writeWhole(const QString& root, const QString& name, const QByteArray& bytes,
                   Folders folders, QString* error)
{
    Place place;
    if (const Outcome located = locateFile(root, name, folders, place, error);
        located != Outcome::Done)
        return located;
    struct stat old;
    bool exists = false;
    const Outcome examined = examine(place, old, exists, error);
    if (examined != Outcome::Done)
        return examined;
    // A file the program may not write stays as it is, as with any save.
    if (exists && ::faccessat(place.folder.get(), place.last.constData(), W_OK, 0) != 0)
        return failed(error, place, errno);
    return replace(place, bytes, exists ? &old : nullptr, error);
}

Outcome remove(const QString& root, const QString& name, QString* error)
{
    Place place;
    if (const Outcome located = locateFile(root, name, Folders::MustExist, place, error);
        located != Outcome::Done)
        return located;
    struct stat entry;
    bool exists = false;
    const Outcome examined = examine(place, entry, exists, error);
    if (examined != Outcome::Done || !exists)
        return exists ? examined : Outcome::Absent;
    if (::unlinkat(place.folder.get(), place.last.constData(), 0) != 0)
        return failed(error, place, errno);
    return Outcome::Done;
}

Outcome folderPath(const QString& root, const QString& name, QString& path)
{
    Place place;
    Outcome outcome = locate(root, name, Folders::MustExist, place, nullptr);
    if (outcome == Outcome::Done && !place.last.isEmpty())
        outcome =
            stepInto(place, std::exchange(place.last, QByteArray()), Folders::MustExist, nullptr);
    if (outcome == Outcome::Done)
        path = place.folderPath;
    return outcome;
}

Outcome filePath(const QString& root, const QString& name, QString& path)
{
    Place place;
    Outcome outcome = locate(root, name, Folders::MustExist, place, nullptr);
    if (outcome != Outcome::Done)
        return outcome;
    if (place.last.isEmpty())
        return Outcome::NotAFile;
    struct stat entry;
    bool exists = false;
    outcome = examine(place, entry, exists, nullptr);
    if (outcome != Outcome::Done || !exists)
        return exists ? outcome : Outcome::Absent;
    path = place.path();
    return Outcome::Done;
}

} // namespace ConfinedPath
