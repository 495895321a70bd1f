#pragma once

#include <QString>
#include <QTest>

class QObject;

#include <functional>

// Waiting in tests for something the code under test does on its own time
// (a worker thread, a link, the simulator, a timer of a screen). A test never
// sleeps a fixed time and then checks: on a busy or 2-core host that time is
// too short, on a quiet one it is wasted. It waits for the condition instead,
// processing events, with one generous bound for every wait of the suite:
// ANALYZER_TEST_WAIT_S seconds of real time (30 unless set). The bound only
// decides how long a fault takes to show; a sound test never comes near it.
//
//     WAIT_VERIFY(spy.count() == 2);
//     WAIT_VERIFY2(link.isUp(), "the link up after the hub's answer");
//     WAIT_VERIFY_SEEN(run.done(), "the run's end", [&] { return run.stateText(); });
//     WAIT_COMPARE(label->text(), QString("Done"));
//
// A wait that proves something does NOT happen waits for a later event that
// must come after it (the next valid answer), then checks.
namespace TestWait {

// The one bound, in milliseconds.
int boundMs();
// Twice the bound: a product time-out set to it never falls due in a test.
int beyondBoundMs();
// Processes events (deferred deletes included) until `condition` holds or
// the bound runs out; checks once more at the end. True when it held.
bool until(const std::function<bool()>& condition);
// The failure text: what was awaited, how long, and what was seen last.
QString failure(const char* what, const std::function<QString()>& seen = {});
// Processes events until a single shot of `ms`, started on the thread of
// `owner` behind whatever was queued there before this call, has fired and
// its news has come back to the test's thread behind whatever that thread
// queued here meanwhile. Timers of one thread fire in the order they fall
// due, so by then every time-out of at most `ms` that `owner`'s thread had
// started (or had queued to start) has run, and what it sent this way has
// been handled: the later event for a check that such a time-out did
// nothing. Give `ms` room for a coarse timer's lateness (up to 5 %). True
// when the news came within the bound. Called from the test's thread.
bool pastTimers(QObject* owner, int ms);

} // namespace TestWait

// Fails the test unless `condition` comes to hold within the bound; the
// message names the condition (WAIT_VERIFY) or `what` was awaited.
#define WAIT_VERIFY(condition) WAIT_VERIFY2(condition, #condition)
#define WAIT_VERIFY2(condition, what)                                                              \
    do {                                                                                           \
        if (!TestWait::until([&]() -> bool { return static_cast<bool>(condition); }))              \
            QFAIL(qPrintable(TestWait::failure(what)));                                            \
    } while (false)

// As WAIT_VERIFY2; on failure the message also shows `seen()` (a lambda
// returning QString that describes the current state).
#define WAIT_VERIFY_SEEN(condition, what, seen)                                                    \
    do {                                                                                           \
        if (!TestWait::until([&]() -> bool { return static_cast<bool>(condition); }))              \
            QFAIL(qPrintable(TestWait::failure(what, seen)));                                      \
    } while (false)

// Waits until `actual` equals `expected`, then compares them: a time-out
// fails with both values as QCOMPARE prints them.
#define WAIT_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        TestWait::until([&]() -> bool { return (actual) == (expected); });                         \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
