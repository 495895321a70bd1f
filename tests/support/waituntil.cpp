#include "waituntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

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

QString failure(const char* what, const std::function<QString()>& seen)
{
    QString text =
        QStringLiteral("waited %1 s for %2").arg(boundMs() / 1000).arg(QString::fromUtf8(what));
    if (seen)
        text += QStringLiteral("; last seen: ") + seen();
    return text;
}

bool pastTimers(QObject* owner, int ms)
{
    // Shared, not owned by this frame: a shot that comes after a failed wait
    // still has somewhere to report.
    auto fired = std::make_shared<bool>(false);
    QObject* testThread = QCoreApplication::instance();
    QMetaObject::invokeMethod(
        owner,
        [owner, ms, fired, testThread] {
            QTimer::singleShot(ms, Qt::PreciseTimer, owner, [fired, testThread] {
                QMetaObject::invokeMethod(
                    testThread, [fired] { *fired = true; }, Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
    return until([&fired] { return *fired; });
}

} // namespace TestWait
