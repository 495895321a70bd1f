#pragma once

#include "links/linkinterface.h"

#include <QHash>
#include <QMutex>
#include <QObject>

// Where the program's peer links are found, each through the one link shape.
// The composition root makes each link the product talks to, through the
// link's own creation (its Instance()), at the step of the start-up that
// brings it up, and hands it here; from then on the result hand-out, the
// upload screens' helpers, the test flow and whoever else sends to a peer,
// hears from it or asks whether it is there come here, and never name a
// link's class. Adding a link is its class and one registration.
//
// A role nobody registered (a link the start mode does not bring up, such
// as the cloud in a factory start) has no link, and counts as down. A link
// that is destroyed (a test's reset) is forgotten at once; it is there
// again only once it is registered again.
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
        Cloud
    };
    Q_ENUM(Role)

    static LinkManager& instance();

    // `link` is the link of `role` from now on, heard from now on; a second
    // registration replaces the first. A null link removes the role's.
    void add(Role role, LinkInterface* link);
    void remove(Role role);
    // Null when no link is registered for the role.
    LinkInterface* link(Role role) const;
    bool has(Role role) const;
    // The link of `role` is there and a message sent now would reach its peer.
    bool readyToSend(Role role) const;

signals:
    // A registered link's error, once it was logged.
    void linkError(LinkManager::Role role, const QString& reason);
    // A link that delivers worklist patients (the PC cable, Bluetooth, the
    // LIS) listed a new one; the composition root connects each such link's
    // own signal here as it registers it. On the listener's thread.
    void worklistChanged();

private:
    LinkManager();

    // Connects a link's error() and connected() to the listener, and its
    // end to forgetting it.
    void hearFrom(Role role, LinkInterface* link);
    void forget(const QObject* link);
    void forgetErrors(Role role);
    void heard(Role role, const QString& reason);
    void reconnected(Role role);

    mutable QMutex m_lock;
    QHash<Role, LinkInterface*> m_links; // guarded by m_lock
    // The listener's, on its thread: the error logged last per link, and
    // how often it came again since.
    struct Last
    {
        QString reason;
        int repeats = 0;
    };
    QHash<Role, Last> m_last;
};
