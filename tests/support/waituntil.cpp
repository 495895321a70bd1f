#include "waituntil.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Generous on purpose: a sound wait ends when its event comes, so the bound
// costs nothing unless something is broken.
constexpr int kDefaultBoundS = 30;
// Short enough to see an event soon, long enough not to spin a busy core.
constexpr int kPollMs = 5;

} // namespace

namespace TestWait {

int boundMs()
{
    static const int bound = [] {
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("ANALYZER_TEST_WAIT_S", &ok);
        return (ok && seconds > 0 ? seconds : kDefaultBoundS) * 1000;
    }();
    return bound;
}

int beyondBoundMs()
{
    return 2 * boundMs();
}

bool until(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(boundMs());
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QTest::qWait(kPollMs);
    }
    return true;
}

bool pastTimer(int ms)
{
    bool fired = false;
    QTimer timer;
    timer.setSingleShot(true);
    // Timers of one thread fire in the order they fall due; a coarse one may
    // fire early.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&fired] { fired = true; });
    timer.start(ms);
    return until([&fired] { return fired; });
}

QString failure(const char* what, const std::function<QString()>& seen)
{
    QString text =
        QStringLiteral("waited %1 s for %2").arg(boundMs() / 1000).arg(QString::fromUtf8(what));
    if (seen)
        text += QStringLiteral("; last seen: ") + seen();
    return text;
}

bool pastTimeout(QObject* owner, int ms)
{
    auto fired = std::make_shared<std::atomic<bool>>(false);
    QMetaObject::invokeMethod(
        owner,
        [owner, ms, fired] {
            QTimer::singleShot(2 * ms, Qt::PreciseTimer, owner, [fired] { *fired = true; });
        },
        Qt::QueuedConnection);
    return until([&fired] { return fired->load(); });
}

} // namespace TestWait
