#pragma once

#include <QThread>

#include <functional>

// A process-wide object that lives on a thread of its own: created on first
// use and moved onto a new thread, which is then started. Queued calls and
// timers of the object run there. destroy() (for tests) stops the thread and
// deletes both.
template <typename T> class OwnThread
{
public:
    static T* get(const std::function<T*()>& create)
    {
        if (!s_object) {
            s_object = create();
            s_thread = new QThread();
            s_object->moveToThread(s_thread);
            s_thread->start(QThread::InheritPriority);
        }
        return s_object;
    }

    // The object, or null before the first get().
    static T* peek() { return s_object; }

    static void destroy()
    {
        if (!s_object)
            return;
        s_thread->quit();
        s_thread->wait();
        delete s_object;
        delete s_thread;
        s_object = nullptr;
        s_thread = nullptr;
    }

private:
    static inline T* s_object = nullptr;
    static inline QThread* s_thread = nullptr;
};
