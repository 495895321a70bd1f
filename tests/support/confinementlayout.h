#pragma once

// A folder a peer may name files in, a folder beside it the peer must never
// reach, and the links that lead from one to the other; a watch that sees
// every open, read, change or new entry in the outside folder.
#include "testroot.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace ConfinementLayout {

// The names of the table, relative to the inside folder (the absolute one
// and the one climbing out are made by the test from the outside folder).
inline const char kPlain[] = "a.txt";
inline const char kNested[] = "Sub/b.txt";
inline const char kThroughOutsideFolder[] = "out/secret.txt";
inline const char kOutsideFile[] = "outfile.txt";
inline const char kDangling[] = "dangling.txt";
inline const char kInsideFolderLink[] = "inner/b.txt";
inline const char kMissingParent[] = "New/c.txt";

// inside/a.txt and inside/Sub/b.txt hold "old"; outside/secret.txt holds
// "secret"; inside/out leads to outside, inside/outfile.txt to the secret,
// inside/dangling.txt to outside/new.txt (not there), inside/inner to
// inside/Sub.
inline bool make(const QString& inside, const QString& outside)
{
    return TestRoot::writeFile(inside + "/a.txt", "old") &&
           TestRoot::writeFile(inside + "/Sub/b.txt", "old") &&
           TestRoot::writeFile(outside + "/secret.txt", "secret") &&
           QFile::link(outside, inside + "/out") &&
           QFile::link(outside + "/secret.txt", inside + "/outfile.txt") &&
           QFile::link(outside + "/new.txt", inside + "/dangling.txt") &&
           QFile::link(inside + "/Sub", inside + "/inner");
}

// The outside folder as make() left it.
inline bool untouched(const QString& outside)
{
    return QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
               QStringList{"secret.txt"} &&
           TestRoot::readFile(outside + "/secret.txt") == "secret";
}

} // namespace ConfinementLayout

// What was done in a folder since the watch began: "open secret.txt",
// "create new.txt", "open ." for the folder itself. The kernel queues an
// event when the call is made, so a caller whose operation has returned
// reads them at once.
class OutsideWatch
{
public:
    explicit OutsideWatch(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                    IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CREATE |
                                        IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~OutsideWatch() { ::close(m_fd); }
    OutsideWatch(const OutsideWatch&) = delete;
    OutsideWatch& operator=(const OutsideWatch&) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    QStringList seen()
    {
        QStringList events;
        alignas(inotify_event) char buffer[8192];
        ssize_t got;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const QString name = event->len ? QString::fromUtf8(event->name) : ".";
                events << kind(event->mask) + ' ' + name;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return events;
    }

private:
    static QString kind(uint32_t mask)
    {
        if (mask & (IN_OPEN | IN_ACCESS))
            return "open";
        if (mask & (IN_CREATE | IN_MOVED_TO))
            return "create";
        if (mask & (IN_DELETE | IN_MOVED_FROM))
            return "delete";
        return "change";
    }

    int m_fd;
    int m_watch = -1;
};
