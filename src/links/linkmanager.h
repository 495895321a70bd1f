#pragma once

#include "links/linkinterface.h"

#include <QHash>
#include <QMutex>

#include <functional>

// Where the program's peer links are found, each through the one link shape.
// The start-up registers every link once with the way to reach it; the
// result hand-out and whoever else sends to a peer ask here, and never name
// a link's class. Adding a link is its class and one registration.
//
// A link is reached through its provider because most are made on first
// use, whichever thread asks first (each then sends on a thread of its
// own), and some (the LAN hub client, the LIS link) may not be made yet: a
// provider then answers null, and the link counts as down.
class LinkManager
{
public:
    enum class Role
    {
        Cable,
        Bluetooth,
        Lis,
        Hub,
        OlderHub,
        Cloud,
        Engineering
    };
    using Provider = std::function<LinkInterface*()>;

    static LinkManager& instance();

    // The link of `role` from now on; a second registration replaces the first.
    void add(Role role, Provider provider);
    void remove(Role role);
    // Null when no link is registered for the role or it is not made yet.
    LinkInterface* link(Role role) const;
    bool has(Role role) const;

private:
    LinkManager() = default;

    mutable QMutex m_lock;
    QHash<Role, Provider> m_providers; // guarded by m_lock
};
