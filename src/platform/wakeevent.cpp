/*
 * Wraps an eventfd counter as a wake-up signal between threads. Waking adds one, which makes the
 * descriptor readable until the count is taken.
 */
#include "wakeevent.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

WakeEvent::WakeEvent() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fd < 0)
        qWarning() << "cannot make a wake-up descriptor:" << strerror(errno);
}

WakeEvent::~WakeEvent()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WakeEvent::wake()
{
    const quint64 one = 1;
    // EAGAIN means the counter is full, so the descriptor is readable already and the reader wakes
    // anyway.
    if (m_fd >= 0 && ::write(m_fd, &one, sizeof one) < 0 && errno != EAGAIN)
        qWarning() << "cannot wake a reader:" << strerror(errno);
}

void WakeEvent::clear()
{
    quint64 count = 0;
    // One read takes the whole count: after three wake() calls, a single clear() is enough. EAGAIN
    // just means that nothing was pending.
    if (m_fd >= 0 && ::read(m_fd, &count, sizeof count) < 0 && errno != EAGAIN)
        qWarning() << "cannot take a reader's wake-ups:" << strerror(errno);
}

bool WakeEvent::wait(int timeoutMs) const
{
    // Without a descriptor the wait still lasts its time, so that no loop spins.
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, m_fd >= 0 ? 1 : 0, timeoutMs) > 0;
}
