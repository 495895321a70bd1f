#pragma once

#include "waituntil.h"

#include <QObject>
#include <QTimer>

#include <memory>

// Waits until a single shot of `ms`, started on `link`'s own thread, has
// fired. Timers of one thread fire in the order they fall due, so by then
// every timer of the link that was due within `ms` has run, and whatever it
// queued to this thread has arrived ahead of the shot's news. That is the
// later event a test waits for to show that a link's timers did NOT do
// something (reconnect, send again), without sleeping a fixed time.
// `context` (on this thread) receives the news.
inline bool passLinkTimers(QObject* link, QObject* context, int ms)
{
    auto fired = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(link, [link, context, ms, fired] {
        QTimer::singleShot(ms, Qt::PreciseTimer, link, [context, fired] {
            QMetaObject::invokeMethod(context, [fired] { *fired = true; });
        });
    });
    return TestWait::until([fired] { return *fired; });
}
