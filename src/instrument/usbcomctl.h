#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

// Gives the PL2303 USB-serial ports their roles: each port without a role is
// offered to the thermal printer, the immunoassay module and then the links
// added by the layers above (the PC link), in that order, until one of them
// accepts it (an adapter plugged again where it held a role is offered that
// role first); a port that disappears frees its role and closes its link.
// The socket the module last answered in is kept on the instrument: while an
// adapter sits there, no other port is offered to the module, and that
// socket is offered to no link that takes any port.
// Runs on the GUI thread, except start-up's first assignment (see
// assignInBackground()).
class USBcomCtl : public QObject
{
    Q_OBJECT

public:
    // A link that can take a port.
    struct Role
    {
        QString name;
        std::function<bool(const QString&)> start;
        std::function<bool()> isOpen;
        std::function<void()> close;
        // The port the role's link is open on, empty while it is closed.
        std::function<QString()> port;
    };

    // Offers the ports to one more link after the instrument's own two; a
    // role of the same name is replaced. Called at start-up, before the
    // first Instance().
    static void addRole(const Role& role);

    ~USBcomCtl() override;
    // The first call assigns the roles of the ports present.
    static USBcomCtl* Instance();
    // The instance to listen to. When this call creates it, the roles stay
    // unassigned until assignPending() or the next Instance(): offering a
    // port to the immunoassay module waits for the module's answer, which a
    // screen that creates the instance must not wait for before it shows.
    static USBcomCtl* listenedTo();
    static void resetInstanceForTest();
    // The first assignment, when listenedTo() left it to be done.
    void assignPending();
    // Start-up's first assignment, on a thread of its own while start-up
    // goes on: offering a port to the immunoassay module waits for the
    // module's answer (seconds, on a port the printer or the PC cable sits
    // on). Every member called after it, and awaitAssignment(), first waits
    // for it to end; called on the thread that uses the instance.
    static void assignInBackground();
    static void awaitAssignment();

    // The PL2303 ports present, in the kernel's order ("ttyUSB0", ...).
    QVector<QString> getcomm();
    void Add_comm();
    void Remove_comm();
    // Port name to role name ("immune", "print", "pcconnect").
    QMap<QString, QString> roles();

signals:
    void getimm();

private:
    explicit USBcomCtl(bool assignNow);
    void assign();
    void finishBackground();
    static QVector<Role> offerOrder(const QString& knownRole);

    QMap<QString, QString> m_roles;
    // The role each place on the USB bus held last ("usb-ci_hdrc.1-1.2").
    QMap<QString, QString> m_places;
    std::atomic<bool> m_pending{false};
    std::unique_ptr<QThread> m_background;
};
