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
// Processes events until a timer of the test, started now for `ms`, has
// fired. A timer of this thread that was due before it has fired by then:
// the later event for a check that a timer started earlier (a time-out of
// the code under test, shorter than `ms`) did nothing. True when it fired.
bool pastTimer(int ms);
// Processes events until the thread of `owner` has run every time-out of
// at most `ms` that it started before this call, whatever the load: a timer
// started there now for twice `ms` has fired (a thread runs its due timers in
// the order they fall due; twice covers a coarse timer's lateness). The
// later event for a check that such a time-out did nothing. True when seen
// within the bound.
bool pastTimeout(QObject* owner, int ms);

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
