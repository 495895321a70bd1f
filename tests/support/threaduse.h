#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>

// What a thread of this process, found by its name, has had so far: its
// CPU time, and how often it went to sleep (its voluntary context switches:
// each wait that ends is one wake-up). Both -1 without the thread. How a
// test sees a reader that spins on a quiet line: the wake-ups do not grow
// with the host's load, the CPU time does.
struct ThreadUse
{
    double cpuMs = -1;
    qint64 sleeps = -1;
};

inline ThreadUse threadUse(const QString& name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name.toUtf8())
            continue;
        ThreadUse use;
        QFile stat(tasks.filePath(task + "/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            use.cpuMs = stat.readAll().split(' ').value(0).toDouble() / 1e6;
        QFile status(tasks.filePath(task + "/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    use.sleeps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
        }
        return use;
    }
    return {};
}

// What thread `name` did over a window of real time in which nothing is
// asked of it: a reader that looks at a quiet line once a period wakes at
// most window / period times (two more for the window's edges), whatever
// the host's load.
struct QuietWindow
{
    qint64 wakeUps = -1;
    double cpuMs = -1;
    qint64 ms = 0;

    bool restsFor(qint64 periodMs) const { return wakeUps >= 0 && wakeUps <= ms / periodMs + 2; }
    QByteArray wakeUpText() const
    {
        return QStringLiteral("%1 wake-ups in %2 ms").arg(wakeUps).arg(ms).toUtf8();
    }
};

inline QuietWindow quietWindow(const QString& name, unsigned long ms = 400)
{
    const ThreadUse before = threadUse(name);
    QElapsedTimer quiet;
    quiet.start();
    QThread::msleep(ms);
    const ThreadUse after = threadUse(name);
    if (before.sleeps < 0 || after.sleeps < 0)
        return {};
    return {after.sleeps - before.sleeps, after.cpuMs - before.cpuMs, quiet.elapsed()};
}
