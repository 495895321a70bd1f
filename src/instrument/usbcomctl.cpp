#include "usbcomctl.h"

#include "common/processinstance.h"
#include "instrument/immunecomdata.h"
#include "instrument/printerctl.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>

#include <functional>

namespace {

using Role = USBcomCtl::Role;

// The roles in the order in which a free port is offered to them.
QVector<Role>& roleTable()
{
    static QVector<Role> roles = {
        {QStringLiteral("immune"),
         [](const QString& port) { return ImmuneComdata::Instance()->StartComm(port); },
         [] { return ImmuneComdata::Instance()->isOpen(); },
         [] { ImmuneComdata::Instance()->CloseComm(); },
         [] { return ImmuneComdata::Instance()->portName(); }},
        {QStringLiteral("print"),
         [](const QString& port) { return PrinterCtl::Instance()->StartComm(port); },
         [] { return PrinterCtl::Instance()->isOpen(); },
         [] { PrinterCtl::Instance()->CloseComm(); },
         [] { return PrinterCtl::Instance()->portName(); }},
    };
    return roles;
}

} // namespace

void USBcomCtl::addRole(const Role& role)
{
    QVector<Role>& roles = roleTable();
    for (Role& known : roles) {
        if (known.name == role.name) {
            known = role;
            return;
        }
    }
    roles.append(role);
}

USBcomCtl::USBcomCtl(bool assignNow) : m_pending(!assignNow)
{
    if (assignNow)
        Add_comm();
}

USBcomCtl::~USBcomCtl()
{
    finishBackground();
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<USBcomCtl> s_instance{&USBcomCtl::resetInstanceForTest};

} // namespace

USBcomCtl* USBcomCtl::Instance()
{
    USBcomCtl* instance = s_instance.get([] { return new USBcomCtl(true); });
    instance->assignPending();
    return instance;
}

USBcomCtl* USBcomCtl::listenedTo()
{
    USBcomCtl* instance = s_instance.get([] { return new USBcomCtl(false); });
    instance->finishBackground();
    return instance;
}

void USBcomCtl::assignPending()
{
    finishBackground();
    if (m_pending.exchange(false))
        assign();
}

// Each role's link is made here, before the thread starts, so that it
// belongs to this thread and not to one that ends.
void USBcomCtl::assignInBackground()
{
    USBcomCtl* instance = listenedTo();
    if (!instance->m_pending.exchange(false))
        return;
    for (const Role& role : roleTable())
        role.isOpen();
    instance->m_background.reset(QThread::create([instance] { instance->assign(); }));
    instance->m_background->setObjectName(QStringLiteral("USB ports"));
    instance->m_background->start();
}

void USBcomCtl::awaitAssignment()
{
    listenedTo()->finishBackground();
}

void USBcomCtl::finishBackground()
{
    if (!m_background)
        return;
    m_background->wait();
    m_background.reset();
}

QMap<QString, QString> USBcomCtl::roles()
{
    finishBackground();
    return m_roles;
}

void USBcomCtl::resetInstanceForTest()
{
    delete s_instance.take();
}

QVector<QString> USBcomCtl::getcomm()
{
    QVector<QString> ports;
    QFile file(SystemPaths::map(QStringLiteral("/proc/tty/driver/usbserial")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << QStringLiteral("Cannot\u3000open\u3000usbserial");
        return ports;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        if (!line.contains(QLatin1String("vendor")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 4 || parts.at(2) != QLatin1String("vendor:067b") ||
            (parts.at(3) != QLatin1String("product:2303") &&
             parts.at(3) != QLatin1String("product:23a3")))
            continue;
        ports << QStringLiteral("ttyUSB") + parts.at(0).section(QLatin1Char(':'), 0, 0);
    }
    return ports;
}

// A link already open on a present port keeps it: offering that port to the
// other roles would open it a second time and talk over the link's line.
void USBcomCtl::Add_comm()
{
    finishBackground();
    m_pending = false;
    assign();
}

void USBcomCtl::assign()
{
    const QVector<QString> present = getcomm();
    for (const Role& role : roleTable()) {
        const QString held = role.port();
        if (!held.isEmpty() && present.contains(held) && !m_roles.contains(held) &&
            m_roles.key(role.name).isEmpty())
            m_roles.insert(held, role.name);
    }
    for (const QString& port : present) {
        if (m_roles.contains(port))
            continue;
        for (const Role& role : roleTable()) {
            if (m_roles.key(role.name).isEmpty() && role.start(port)) {
                m_roles.insert(port, role.name);
                break;
            }
        }
    }
}

void USBcomCtl::Remove_comm()
{
    finishBackground();
    const QVector<QString> present = getcomm();
    const QStringList assigned = m_roles.keys();
    for (const QString& port : assigned) {
        if (present.contains(port))
            continue;
        const QString name = m_roles.take(port);
        for (const Role& role : roleTable()) {
            if (role.name != name || !role.isOpen())
                continue;
            role.close();
            if (name == QLatin1String("immune"))
                emit getimm();
        }
    }
}
