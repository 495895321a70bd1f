#include "linkmanager.h"

#include <QMutexLocker>

#include <utility>

// The registrations are made once at start-up and live as long as the
// process; the links themselves have their own lifetimes and resets.
LinkManager& LinkManager::instance()
{
    static LinkManager manager;
    return manager;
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
    return provider ? provider() : nullptr;
}

bool LinkManager::has(Role role) const
{
    QMutexLocker lock(&m_lock);
    return m_providers.contains(role);
}
