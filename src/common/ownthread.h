#pragma once

#include "common/processinstance.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <functional>
#include <utility>

// The threads of the OwnThread objects, for the end of the program: a thread
// that is never stopped would still run its timers and queued calls while
// the process's statics (settings, paths) are destroyed after main().
namespace OwnThreads {
void add(QObject* object, QThread* thread);
void remove(QThread* thread);
// Ends each thread's event loop once the calls already queued to its object
// have run, and waits for them, `waitMs` in all. False (and a warning for
// each) when a thread is still running then.
bool stopAll(int waitMs);

// The one way to do something on an object's own thread, for every link
// and worker that lives on one: `job` is queued to `object`'s thread,
// behind what was queued to it before, and true is returned; called on
// that thread already, nothing is queued and false is returned, so that
// the caller does the work there and then, in its turn.
template <typename F> bool queuedUnlessHere(QObject* object, F&& job)
{
    if (QThread::currentThread() == object->thread())
        return false;
    QMetaObject::invokeMethod(object, std::forward<F>(job), Qt::QueuedConnection);
    return true;
}

// Runs `job` on `object`'s thread: at once when called there, else queued.
template <typename F> void runOn(QObject* object, F job)
{
    if (!queuedUnlessHere(object, job))
        job();
}

// For an object whose thread runs only at times (a link whose thread runs
// while its line is open): `job` runs as runOn() while that thread runs,
// and at once on the caller's thread while it does not, since nothing
// would run it there.
template <typename F> void runOnOrHere(QObject* object, F job)
{
    if (object->thread()->isRunning())
        runOn(object, std::move(job));
    else
        job();
}
} // namespace OwnThreads

// A process-wide object that lives on a thread of its own: created once on
// first use, whichever thread asks first, and moved onto a new thread, which
// is then started. Queued calls and timers of the object run there.
// `beside`, when given, runs once the thread runs, still on the creating
// thread and under the creation lock: the place to move there the objects
// that serve the object and are not its children (they outlive it).
// destroy() (for tests) stops the thread and deletes both; `leaving`, when
// given, runs on the object's thread behind what was queued to it, before
// the thread ends, with the thread that destroys it: the place to send
// those objects back.
template <typename T> class OwnThread
{
public:
    using Beside = std::function<void(T*)>;
    using Leaving = std::function<void(T*, QThread* home)>;

    static T* get(const std::function<T*()>& create, const Beside& beside = {})
    {
        return s_object.get([&create, &beside] {
            T* object = create();
            s_thread = new QThread();
            object->moveToThread(s_thread);
            s_thread->start(QThread::InheritPriority);
            if (beside)
                beside(object);
            OwnThreads::add(object, s_thread);
            return object;
        });
    }

    // The object, or null before the first get().
    static T* peek() { return s_object.peek(); }

    static void destroy(const Leaving& leaving = {})
    {
        T* object = s_object.take();
        if (!object)
            return;
        OwnThreads::remove(s_thread);
        if (leaving) {
            QThread* home = QThread::currentThread();
            QMetaObject::invokeMethod(
                object,
                [object, leaving, home] {
                    leaving(object, home);
                    QThread::currentThread()->quit();
                },
                Qt::QueuedConnection);
        } else {
            s_thread->quit();
        }
        s_thread->wait();
        delete object;
        delete s_thread;
        s_thread = nullptr;
    }

private:
    static inline ProcessInstance<T> s_object{&T::resetInstanceForTest};
    // Written once with the object, under its creation lock.
    static inline QThread* s_thread = nullptr;
};
