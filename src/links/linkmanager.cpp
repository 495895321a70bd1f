#include "linkmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QMutexLocker>

// The links have their own lifetimes and resets; the manager only keeps
// them while they live.
LinkManager& LinkManager::instance()
{
    static LinkManager manager;
    return manager;
}

// The listener runs where the screens do, whichever thread asked first.
LinkManager::LinkManager()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

// The link replaced is no longer heard: what it says now is no role's.
void LinkManager::add(Role role, LinkInterface* link)
{
    LinkInterface* replaced = nullptr;
    {
        QMutexLocker lock(&m_lock);
        replaced = link ? m_links.value(role) : m_links.take(role);
        if (link)
            m_links.insert(role, link);
    }
    if (replaced == link)
        return;
    if (replaced)
        disconnect(replaced, nullptr, this, nullptr);
    forgetErrors(role);
    if (link)
        hearFrom(role, link);
}

// What a link said before is no other link's repeat.
void LinkManager::forgetErrors(Role role)
{
    QMetaObject::invokeMethod(this, [this, role] { m_last.remove(role); });
}

void LinkManager::remove(Role role)
{
    add(role, nullptr);
}

LinkInterface* LinkManager::link(Role role) const
{
    QMutexLocker lock(&m_lock);
    return m_links.value(role);
}

bool LinkManager::has(Role role) const
{
    QMutexLocker lock(&m_lock);
    return m_links.contains(role);
}

bool LinkManager::readyToSend(Role role) const
{
    const LinkInterface* found = link(role);
    return found && found->readyToSend();
}

void LinkManager::hearFrom(Role role, LinkInterface* made)
{
    connect(made, &LinkInterface::error, this,
            [this, role](const QString& reason) { heard(role, reason); });
    connect(made, &LinkInterface::connected, this, [this, role] { reconnected(role); });
    // The link goes on its own thread or the test's; no one may be handed
    // it from then on.
    connect(
        made, &QObject::destroyed, this, [this, made] { forget(made); }, Qt::DirectConnection);
}

void LinkManager::forget(const QObject* link)
{
    QList<Role> roles;
    {
        QMutexLocker lock(&m_lock);
        for (auto it = m_links.begin(); it != m_links.end();) {
            if (it.value() == link) {
                roles << it.key();
                it = m_links.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Role role : roles)
        forgetErrors(role);
}

namespace {

QString roleName(LinkManager::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<LinkManager::Role>().valueToKey(int(role)));
}

void logRepeats(LinkManager::Role role, int repeats)
{
    if (repeats == 1)
        qWarning().noquote()
            << QStringLiteral("link %1: the error before came once more").arg(roleName(role));
    else if (repeats > 1)
        qWarning().noquote() << QStringLiteral("link %1: the error before came %2 more times")
                                    .arg(roleName(role))
                                    .arg(repeats);
}

} // namespace

// A peer that refuses every try says the same each time: once is enough.
void LinkManager::heard(Role role, const QString& reason)
{
    Last& last = m_last[role];
    if (reason == last.reason) {
        ++last.repeats;
    } else {
        logRepeats(role, last.repeats);
        qWarning().noquote() << QStringLiteral("link %1: %2").arg(roleName(role), reason);
        last = {reason, 0};
    }
    emit linkError(role, reason);
}

void LinkManager::reconnected(Role role)
{
    logRepeats(role, m_last.take(role).repeats);
}
