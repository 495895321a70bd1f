/*
 * Gives a fuzz process a throwaway root folder with a Qt application, an aborting failure exit,
 * and two watches over files built on inotify. setUp() has to run first, because root() reads the
 * pointer it sets and the outside watch builds its folder under that root. One watch plants links
 * from the installation folder to a folder beside it and tells whether that folder was touched.
 * The other keeps a tree's contents in memory, compares the tree again only once the kernel
 * reports an event, and can write the kept state back.
 */
#include "fuzzsupport.h"

#include "platform/systempaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Set in setUp() and freed at exit; root() must not be called outside that span.
QTemporaryDir* s_root = nullptr;

void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// In memory where the host offers it: the stores end their writes with
// fsync, which on a disk other work keeps busy waits far longer than the
// parsing before it.
QString temporaryBase()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

void removeRoot()
{
    delete s_root;
    s_root = nullptr;
}

} // namespace

namespace FuzzSupport {

void setUp()
{
    // Before anything reads them: a stray device command ends the process
    // instead of running, and every instrument wait is a millisecond.
    qputenv("ANALYZER_HOST_ONLY", "1");
    qputenv("ANALYZER_TIME_SCALE", "0");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QCoreApplication keeps a reference to argc and the argv pointers for its whole life, so they
    // are static rather than locals of this function.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    qInstallMessageHandler(ignoreMessage);
    s_root = new QTemporaryDir(temporaryBase() + QStringLiteral("/analyzer-fuzz-XXXXXX"));
    if (!s_root->isValid())
        fail("temporary root", __FILE__, __LINE__);
    // Exit handlers run on a normal exit only. fail() aborts, so the folder of a failed run stays
    // on disk.
    std::atexit(removeRoot);
    SystemPaths::setRoot(s_root->path());
    if (!SystemPaths::prepareHostTree())
        fail("host tree", __FILE__, __LINE__);
}

QString root()
{
    return s_root->path();
}

void fail(const char* what, const char* file, int line)
{
    // Written with stdio, since setUp() silences Qt's own messages.
    std::fprintf(stderr, "property broken: %s (%s:%d)\n", what, file, line);
    std::abort();
}

Outside::Outside()
{
    const QString outside = root() + QStringLiteral("/outside");
    const QString app = SystemPaths::appDir();
    QFile secret(outside + QStringLiteral("/secret.txt"));
    if (!QDir().mkpath(outside) || !secret.open(QIODevice::WriteOnly) ||
        secret.write(kSecret) != qint64(sizeof kSecret - 1))
        fail("outside folder", __FILE__, __LINE__);
    secret.close();
    // The third link's target does not exist: a write that follows it would create new.txt in the
    // outside folder and so raise an event.
    if (!QFile::link(outside, app + QStringLiteral("/out")) ||
        !QFile::link(secret.fileName(), app + QStringLiteral("/outfile.txt")) ||
        !QFile::link(outside + QStringLiteral("/new.txt"), app + QStringLiteral("/dangling.txt")))
        fail("links to the outside folder", __FILE__, __LINE__);
    // The watch starts after the folder, secret and links are made, so this set-up leaves no
    // events behind. Non-blocking, so that reading an empty queue returns at once.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0 || inotify_add_watch(m_fd, QFile::encodeName(outside).constData(),
                                      IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CREATE |
                                          IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0)
        fail("watch on the outside folder", __FILE__, __LINE__);
}

Outside::~Outside()
{
    ::close(m_fd);
}

bool Outside::untouched()
{
    // Reads on after the first event until the queue is empty, so the next call answers only for
    // what happens after this one.
    alignas(inotify_event) char buffer[4096];
    bool quiet = true;
    while (::read(m_fd, buffer, sizeof buffer) > 0)
        quiet = false;
    return quiet;
}

// One touch is not yet a failure: the work runs again, and only a second touch gives false. The
// first check has emptied the queue, so the second covers the repeat alone.
bool Outside::untouchedBy(const std::function<void()>& again)
{
    if (untouched())
        return true;
    again();
    return untouched();
}

bool FolderState::Entry::operator==(const Entry& other) const
{
    // Contents count for links only, because changes() reads files without them. A file rewritten
    // at the same size still differs by its time.
    return kind == other.kind && size == other.size && modified == other.modified &&
           inode == other.inode && (kind != 'l' || contents == other.contents);
}

FolderState::FolderState(const QString& folder)
    : m_folder(folder), m_entries(read(folder, true)), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        fail("watch on a folder state", __FILE__, __LINE__);
    watch();
}

FolderState::~FolderState()
{
    ::close(m_fd);
}

// Anew after each restore: a folder written back is a new folder to the kernel.
void FolderState::watch()
{
    constexpr uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                 IN_MOVED_TO | IN_DELETE_SELF | IN_DONT_FOLLOW | IN_ONLYDIR;
    // An inotify watch does not reach into subfolders, so each folder gets its own; the empty name
    // stands for the top one. A folder made later has no watch, but its creation stirs its parent.
    QStringList folders{QString()};
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->kind == 'd')
            folders << it.key();
    }
    for (const QString& name : folders) {
        const QString path = name.isEmpty() ? m_folder : m_folder + QLatin1Char('/') + name;
        if (inotify_add_watch(m_fd, QFile::encodeName(path).constData(), kEvents) < 0)
            fail("watch on a folder", __FILE__, __LINE__);
    }
}

// Links are read, never followed: a link may lead to a folder no peer may reach.
QHash<QString, FolderState::Entry> FolderState::read(const QString& folder, bool withContents)
{
    QHash<QString, Entry> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        Entry entry;
        entry.kind = S_ISLNK(info.st_mode) ? 'l' : S_ISDIR(info.st_mode) ? 'd' : 'f';
        entry.size = info.st_size;
        entry.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        entry.inode = info.st_ino;
        if (entry.kind == 'l')
            entry.contents = QFile::encodeName(QFile::symLinkTarget(path));
        else if (entry.kind == 'f' && withContents) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                entry.contents = file.readAll();
        }
        // Keys are relative to the folder: with "/r/app", the path "/r/app/etc/x" is cut at 7 and
        // becomes "etc/x".
        entries.insert(path.mid(folder.size() + 1), entry);
    }
    return entries;
}

QStringList FolderState::changes()
{
    alignas(inotify_event) char buffer[4096];
    // The flag outlives the call: differences not restored are found again next time, though their
    // events are already used up.
    while (::read(m_fd, buffer, sizeof buffer) > 0)
        m_stirred = true;
    if (!m_stirred)
        return {};
    const QHash<QString, Entry> now = read(m_folder, false);
    QStringList changed;
    for (auto it = now.begin(); it != now.end(); ++it) {
        if (!m_entries.contains(it.key()) || !(m_entries.value(it.key()) == it.value()))
            changed << it.key();
    }
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!now.contains(it.key()))
            changed << it.key();
    }
    m_stirred = !changed.isEmpty();
    return changed;
}

void FolderState::restore()
{
    const QHash<QString, Entry> now = read(m_folder, false);
    // What is new or has changed its kind goes first, since a folder cannot be made where a file
    // stands, nor a file written over a folder.
    for (auto it = now.begin(); it != now.end(); ++it) {
        const auto kept = m_entries.constFind(it.key());
        if (kept != m_entries.constEnd() && kept->kind == it->kind)
            continue;
        const QString path = m_folder + QLatin1Char('/') + it.key();
        if (it->kind == 'd')
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    QStringList names = m_entries.keys();
    // Folders before what they hold.
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        Entry& entry = m_entries[name];
        const auto current = now.constFind(name);
        if (current != now.constEnd() && *current == entry)
            continue;
        const QString path = m_folder + QLatin1Char('/') + name;
        if (entry.kind == 'd') {
            QDir().mkpath(path);
        } else if (entry.kind == 'l') {
            // QFile::link() does not replace an existing name.
            QFile::remove(path);
            QFile::link(QFile::decodeName(entry.contents), path);
        } else {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(entry.contents) != entry.contents.size())
                fail("folder restored", __FILE__, __LINE__);
        }
    }
    // What was written back carries a new time and maybe a new inode.
    const QHash<QString, Entry> restored = read(m_folder, false);
    // Taken over only after all writing, because writing a file back also changes its folder's
    // time. Without this the next changes() would report the restored entries.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const Entry& fresh = restored.value(it.key());
        it->modified = fresh.modified;
        it->inode = fresh.inode;
        it->size = fresh.size;
    }
    // The watches of the folders that went and came back are gone with them.
    ::close(m_fd);
    // A new descriptor also drops the events that the writing above raised.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        fail("watch on a folder state", __FILE__, __LINE__);
    watch();
    m_stirred = false;
}

} // namespace FuzzSupport
