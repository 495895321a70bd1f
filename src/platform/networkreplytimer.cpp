#include "networkreplytimer.h"

#include <QMutex>
#include <QSet>
#include <QThread>

namespace {

// The timers alive, for the test seam; each is only touched on its own thread.
QMutex registryMutex;

QSet<NetworkReplyTimer*>& registry()
{
    static QSet<NetworkReplyTimer*> timers;
    return timers;
}

} // namespace

NetworkReplyTimer::NetworkReplyTimer(int ms, QObject* parent)
    : QObject(parent), m_timer(this), m_ms(ms)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(ms);
    connect(&m_timer, &QTimer::timeout, this, &NetworkReplyTimer::timeout);
    QMutexLocker lock(&registryMutex);
    registry().insert(this);
}

NetworkReplyTimer::~NetworkReplyTimer()
{
    QMutexLocker lock(&registryMutex);
    registry().remove(this);
}

void NetworkReplyTimer::start()
{
    m_timer.start(m_ms);
}

void NetworkReplyTimer::stop()
{
    m_timer.stop();
}

bool NetworkReplyTimer::isActive() const
{
    return m_timer.isActive();
}

int NetworkReplyTimer::interval() const
{
    return m_ms;
}

int NetworkReplyTimer::expireForTest(int ms)
{
    QMutexLocker lock(&registryMutex);
    int ended = 0;
    for (NetworkReplyTimer* timer : std::as_const(registry())) {
        // One already made due (its interval 0 until start()) is not ended
        // twice when a second look comes before its time-out has fired.
        if (timer->thread() != QThread::currentThread() || timer->m_ms != ms ||
            !timer->isActive() || timer->m_timer.interval() == 0)
            continue;
        timer->m_timer.start(0);
        ++ended;
    }
    return ended;
}
