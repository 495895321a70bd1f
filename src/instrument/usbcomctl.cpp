#include "usbcomctl.h"

#include "common/processinstance.h"
#include "instrument/immunecomdata.h"
#include "instrument/printerctl.h"
#include "platform/savefile.h"
#include "platform/systempaths.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <functional>

namespace {

using Role = USBcomCtl::Role;

const char kImmuneRole[] = "immune";
const char kPrintRole[] = "print";

// The roles in the order in which a free port is offered to them. Each
// probe writes to the port, and what it writes reaches whatever device sits
// there: the printer prints the module's handshake frames and the PC cable
// passes them on to the PC. The printer's identification goes first because
// the module skips bytes that do not start one of its frames, so a port
// hears the module's handshake only when it is not the printer.
QVector<Role>& roleTable()
{
    static QVector<Role> roles = {
        {QString::fromLatin1(kPrintRole),
         [](const QString& port) { return PrinterCtl::Instance()->StartComm(port); },
         [] { return PrinterCtl::Instance()->isOpen(); },
         [] { PrinterCtl::Instance()->CloseComm(); },
         [] { return PrinterCtl::Instance()->portName(); }},
        {QString::fromLatin1(kImmuneRole),
         [](const QString& port) { return ImmuneComdata::Instance()->StartComm(port); },
         [] { return ImmuneComdata::Instance()->isOpen(); },
         [] { ImmuneComdata::Instance()->CloseComm(); },
         [] { return ImmuneComdata::Instance()->portName(); }},
    };
    return roles;
}

// A port and the place on the USB bus its adapter is plugged into.
struct PortPlace
{
    QString port;
    QString path;
};

// The PL2303 ports of the kernel's driver table, in its order.
QVector<PortPlace> listPorts()
{
    QVector<PortPlace> ports;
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
        QString path;
        for (const QString& part : parts) {
            if (part.startsWith(QLatin1String("path:")))
                path = part.mid(5).trimmed();
        }
        ports.append(
            {QStringLiteral("ttyUSB") + parts.at(0).section(QLatin1Char(':'), 0, 0), path});
    }
    return ports;
}

// Where on the USB bus the immunoassay module last answered. The module is
// built into the instrument and stays in its socket, so while an adapter
// sits there no other port hears the module's handshake, which the printer
// would print and the PC cable would pass on to the PC.
const char kModulePlaceFile[] = "./immunemoduleplace";

// The instrument's own two roles take a port only when their device answers.
bool answersItsProbe(const Role& role)
{
    return role.name == QLatin1String(kImmuneRole) || role.name == QLatin1String(kPrintRole);
}

QString modulePlaceFile()
{
    return SystemPaths::map(QString::fromLatin1(kModulePlaceFile));
}

QString knownModulePlace()
{
    QFile file(modulePlaceFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

void rememberModulePlace(const QString& place)
{
    QString error;
    if (!SaveFile::writeWhole(modulePlaceFile(), place.toUtf8() + '\n', &error))
        qWarning().noquote() << "cannot keep the immunoassay module's place:" << error;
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
    QVector<QString> names;
    for (const PortPlace& place : listPorts())
        names << place.port;
    return names;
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
    const QVector<PortPlace> places = listPorts();
    QVector<QString> present;
    for (const PortPlace& place : places)
        present << place.port;
    for (const Role& role : roleTable()) {
        const QString held = role.port();
        if (!held.isEmpty() && present.contains(held) && !m_roles.contains(held) &&
            m_roles.key(role.name).isEmpty())
            m_roles.insert(held, role.name);
    }
    const QString modulePlace = knownModulePlace();
    const bool moduleSocketUsed =
        !modulePlace.isEmpty() &&
        std::any_of(places.begin(), places.end(),
                    [&](const PortPlace& p) { return p.path == modulePlace; });
    for (const PortPlace& place : places) {
        if (m_roles.contains(place.port))
            continue;
        const bool moduleSocket = moduleSocketUsed && place.path == modulePlace;
        for (const Role& role : offerOrder(m_places.value(place.path))) {
            if (role.name == QLatin1String(kImmuneRole) && moduleSocketUsed && !moduleSocket)
                continue;
            // The module's socket waits for the module (or a printer, which
            // says what it is) rather than go to a link that takes any port.
            if (moduleSocket && !answersItsProbe(role))
                continue;
            if (m_roles.key(role.name).isEmpty() && role.start(place.port)) {
                m_roles.insert(place.port, role.name);
                break;
            }
        }
    }
    for (const PortPlace& place : places) {
        if (!m_roles.contains(place.port) || place.path.isEmpty())
            continue;
        const QString role = m_roles.value(place.port);
        m_places.insert(place.path, role);
        if (role == QLatin1String(kImmuneRole) && place.path != modulePlace)
            rememberModulePlace(place.path);
    }
}

// An adapter plugged again where it was: the role it had there is offered
// first, so that the other roles' probes do not reach its device.
QVector<USBcomCtl::Role> USBcomCtl::offerOrder(const QString& knownRole)
{
    QVector<Role> order = roleTable();
    for (int i = 0; i < order.size(); ++i) {
        if (order.at(i).name == knownRole) {
            order.prepend(order.takeAt(i));
            break;
        }
    }
    return order;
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
            if (name == QLatin1String(kImmuneRole))
                emit getimm();
        }
    }
}
