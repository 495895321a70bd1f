#include "common/ownthread.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <mutex>
#include <vector>

namespace OwnThreads {

namespace {

struct Entry
{
    QObject* object;
    QThread* thread;
};

struct Registry
{
    std::mutex lock;
    std::vector<Entry> entries;
};

// Never destroyed: an instance may be made or reset by a static's destructor.
Registry& registry()
{
    static auto* threads = new Registry;
    return *threads;
}

} // namespace

void add(QObject* object, QThread* thread)
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.lock);
    r.entries.push_back({object, thread});
}

void remove(QThread* thread)
{
    Registry& r = registry();
    const std::lock_guard<std::mutex> lock(r.lock);
    r.entries.erase(std::remove_if(r.entries.begin(), r.entries.end(),
                                   [thread](const Entry& e) { return e.thread == thread; }),
                    r.entries.end());
}

bool stopAll(int waitMs)
{
    std::vector<Entry> entries;
    {
        Registry& r = registry();
        const std::lock_guard<std::mutex> lock(r.lock);
        entries = r.entries;
    }
    const QDeadlineTimer deadline(waitMs);
    // Queued behind what the program asked of the object last (a hang-up,
    // a disconnect), which so still runs.
    for (const Entry& e : entries)
        QMetaObject::invokeMethod(
            e.object, [thread = e.thread] { thread->quit(); }, Qt::QueuedConnection);
    bool ended = true;
    for (const Entry& e : entries) {
        if (!e.thread->wait(deadline)) {
            qWarning() << "the thread of" << e.object->metaObject()->className() << "did not end in"
                       << waitMs << "ms";
            ended = false;
        }
    }
    return ended;
}

} // namespace OwnThreads
