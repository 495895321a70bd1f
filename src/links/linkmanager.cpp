#include "linkmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QThread>

#include <utility>

// The registrations are made once at start-up and live as long as the
// process; the links themselves have their own lifetimes and resets.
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

void LinkManager::add(Role role, Provider provider)
{
    QMutexLocker lock(&m_lock);
    m_providers.insert(role, std::move(provider));
}

void LinkManager::remove(Role role)
{
    QMutexLocker lock(&m_lock);
    m_providers.remove(role);
}

// The provider runs outside the lock: making a link may ask for another.
LinkInterface* LinkManager::link(Role role) const
{
    Provider provider;
    {
        QMutexLocker lock(&m_lock);
        provider = m_providers.value(role);
    }
    LinkInterface* made = provider ? provider() : nullptr;
    if (made)
        hearFrom(role, made);
    return made;
}

bool LinkManager::has(Role role) const
{
    QMutexLocker lock(&m_lock);
    return m_providers.contains(role);
}

bool LinkManager::readyToSend(Role role) const
{
    const LinkInterface* found = link(role);
    return found && found->readyToSend();
}

void LinkManager::make(const QList<Role>& roles)
{
    for (Role role : roles)
        link(role);
}

void LinkManager::hearFrom(Role role, LinkInterface* made) const
{
    {
        QMutexLocker lock(&m_lock);
        if (m_heard.contains(made))
            return;
        m_heard.insert(made);
    }
    auto* self = const_cast<LinkManager*>(this);
    connect(made, &LinkInterface::error, self,
            [self, role](const QString& reason) { self->heard(role, reason); });
    connect(made, &LinkInterface::connected, self, [self, role] { self->reconnected(role); });
    // A link made again later may take the same address.
    connect(
        made, &QObject::destroyed, self,
        [self, made] {
            QMutexLocker lock(&self->m_lock);
            self->m_heard.remove(made);
        },
        Qt::DirectConnection);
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
