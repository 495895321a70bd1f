#pragma once

#include "links/linkinterface.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <functional>

// Where the program's peer links are found, each through the one link shape.
// The start-up registers every link once with the way to make it (the
// link's own Instance()); the result hand-out, the upload screens' helpers
// and whoever else sends to a peer or asks whether one is there come here,
// and never name a link's class. Adding a link is its class and one
// registration.
//
// A link is made when it is first asked for, whichever thread asks first
// (each then sends on a thread of its own), and kept; a link a test reset
// is made again on the next request. Some (the LAN hub client, the LIS link)
// may not be made yet: their maker then answers null, and the link counts
// as down.
//
// Every link the manager keeps is heard: its error() comes to the one
// listener here, on the thread of the application object, which logs it
// once (an error the link repeats word for word is logged again only after
// it reconnected or said something else) and passes it on as linkError(),
// so that a screen waiting on that link's transfer ends its wait.
class LinkManager : public QObject
{
    Q_OBJECT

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
    Q_ENUM(Role)
    using Provider = std::function<LinkInterface*()>;

    static LinkManager& instance();

    // The link of `role` from now on; a second registration replaces the first.
    void add(Role role, Provider provider);
    void remove(Role role);
    // Null when no link is registered for the role or it is not made yet.
    LinkInterface* link(Role role) const;
    bool has(Role role) const;
    // The link of `role` is there and a message sent now would reach its peer.
    bool readyToSend(Role role) const;
    // Makes the links of `roles` that can be made now, so that each is
    // heard from the start.
    void make(const QList<Role>& roles);

signals:
    // A registered link's error, once it was logged.
    void linkError(LinkManager::Role role, const QString& reason);

private:
    LinkManager();

    // Connects a link's error() and connected() to the listener, once for
    // each link object.
    void hearFrom(Role role, LinkInterface* link) const;
    void heard(Role role, const QString& reason);
    void reconnected(Role role);

    mutable QMutex m_lock;
    QHash<Role, Provider> m_providers; // guarded by m_lock
    // The links heard, until each is destroyed; guarded by m_lock.
    mutable QSet<const QObject*> m_heard;
    // The listener's, on its thread: the error logged last per link, and
    // how often it came again since.
    struct Last
    {
        QString reason;
        int repeats = 0;
    };
    QHash<Role, Last> m_last;
};
