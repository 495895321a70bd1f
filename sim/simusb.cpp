/*
 * Simulates a USB bus as Linux shows it to programs: device folders in a mapped sysfs, the
 * usbserial driver table, and kernel-style event messages sent as datagrams to a Unix socket. A
 * device is first reserved, which settles its bus port and tty name, then announced, and in the
 * end withdrawn. Announcing and withdrawing change the files at once but only queue the messages,
 * which a separate thread sends in order. One mutex guards the device list and another the message
 * queue, so a slow receiver does not hold up the list.
 */
#include "simusb.h"

#include "platform/systempaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

#include <cerrno>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Given without the leading /sys, as the kernel writes DEVPATH.
const QString kControllerPath =
    QStringLiteral("/devices/platform/soc/2100000.bus/2184200.usb/ci_hdrc.1/usb1");

struct InterfaceClass
{
    int cls, subclass, protocol;
};

// Device class and the classes of the interfaces, by kind of device.
struct KindLayout
{
    int deviceClass;
    QList<InterfaceClass> interfaces;
    const char* driver;
};

KindLayout layoutOf(SimUsb::Kind kind)
{
    switch (kind) {
    case SimUsb::Kind::CdcAcm:
        return {0x02, {{0x02, 0x02, 0x01}, {0x0A, 0x00, 0x00}}, "cdc_acm"};
    case SimUsb::Kind::Pl2303:
        return {0x00, {{0xFF, 0x00, 0x00}}, "pl2303"};
    case SimUsb::Kind::Hid:
        return {0x00, {{0x03, 0x00, 0x00}}, "usbhid"};
    case SimUsb::Kind::Modem:
        return {0x00, {{0xFF, 0xFF, 0xFF}}, "option"};
    case SimUsb::Kind::Plain:
        break;
    }
    // Reached by Plain, which is presented as a printer.
    return {0x00, {{0x07, 0x01, 0x02}}, "usblp"};
}

QByteArray hex4(quint16 value)
{
    // Pads to the four lower-case digits sysfs uses: 0x67B becomes "067b".
    return QByteArray::number(value, 16).rightJustified(4, '0');
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) >= 0;
}

} // namespace

QString SimUsb::devicesFolder()
{
    return SystemPaths::map(QStringLiteral("/sys/bus/usb/devices")) + QLatin1Char('/');
}

QString SimUsb::devicePath(const Device& device)
{
    return kControllerPath + QLatin1Char('/') + device.busPort;
}

QString SimUsb::modalias(const Device& device, int interfaceNumber)
{
    const KindLayout layout = layoutOf(device.kind);
    // value() gives all zeros for an interface number the layout does not have. A PL2303 067B:2303
    // yields "usb:v067Bp2303d0100dc00dsc00dp00icFFisc00ip00in00" for interface 0.
    const InterfaceClass ic = layout.interfaces.value(interfaceNumber);
    return QString::asprintf("usb:v%04Xp%04Xd0100dc%02Xdsc00dp00ic%02Xisc%02Xip%02Xin%02X",
                             device.vendor, device.product, layout.deviceClass, ic.cls, ic.subclass,
                             ic.protocol, interfaceNumber);
}

SimUsb::Device SimUsb::reserve(Kind kind, quint16 vendor, quint16 product, const QString& busPort)
{
    QMutexLocker lock(&m_mutex);
    Device device;
    device.kind = kind;
    device.vendor = vendor;
    device.product = product;
    const bool taken = std::any_of(m_devices.begin(), m_devices.end(),
                                   [&](const Device& other) { return other.busPort == busPort; });
    // A requested port is used only if it is given and not taken. Otherwise the next number is
    // drawn, and m_nextPort advances only in that case.
    device.busPort = !busPort.isEmpty() && !taken ? busPort : QStringLiteral("1-%1").arg(m_nextPort++);
    if (kind == Kind::CdcAcm || kind == Kind::Pl2303) {
        // The kernel gives each new port the lowest free number.
        int index = 0;
        // ttyACM and ttyUSB are counted apart, but modem ports are ttyUSB numbers as well, so an
        // adapter steps over them: beside a modem on ports 0, 1 and 2 the first PL2303 becomes
        // ttyUSB3.
        while (std::any_of(m_devices.begin(), m_devices.end(), [&](const Device& other) {
            return (other.kind == kind && other.serialIndex == index) ||
                   (kind == Kind::Pl2303 && other.modemPorts.contains(index));
        }))
            ++index;
        device.serialIndex = index;
        device.tty = QString::fromLatin1(kind == Kind::CdcAcm ? "ttyACM" : "ttyUSB") +
                     QString::number(index);
    }
    // Listed under the same lock that chose the number, so two callers cannot be given the same
    // one, and it stays held even before announce().
    m_devices.append(device);
    return device;
}

SimUsb::Device SimUsb::reserveModem(quint16 vendor, quint16 product, const QList<int>& ports)
{
    // reserve() takes m_mutex itself, so the lock below may only follow its return. The ports then
    // go into both the copy handed back and the listed entry, which is the one later reservations
    // and the driver table look at.
    Device device = reserve(Kind::Modem, vendor, product);
    QMutexLocker lock(&m_mutex);
    device.modemPorts = ports;
    for (Device& d : m_devices) {
        if (d.busPort == device.busPort)
            d.modemPorts = ports;
    }
    return device;
}

QList<SimUsb::Device> SimUsb::devices() const
{
    QMutexLocker lock(&m_mutex);
    // A copy made under the lock, so callers can walk it without holding the mutex.
    return m_devices;
}

void SimUsb::announce(const Device& device)
{
    const QString folder = devicesFolder();
    // The root hub's entries are the same for every device; they are rewritten at each
    // announcement and withdraw() leaves them in place.
    writeFile(folder + QStringLiteral("usb1/idVendor"), "1d6b\n");
    writeFile(folder + QStringLiteral("1-0:1.0/modalias"),
              "usb:v1D6Bp0002d0404dc09dsc00dp01ic09isc00ip00in00\n");
    writeFile(folder + device.busPort + QStringLiteral("/idVendor"), hex4(device.vendor) + '\n');
    writeFile(folder + device.busPort + QStringLiteral("/idProduct"), hex4(device.product) + '\n');
    const KindLayout layout = layoutOf(device.kind);
    for (int i = 0; i < layout.interfaces.size(); ++i) {
        const QString interface = folder + device.busPort + QStringLiteral(":1.%1/").arg(i);
        writeFile(interface + QStringLiteral("modalias"), modalias(device, i).toLatin1() + '\n');
        // The two drivers nest the tty differently: cdc_acm has tty/ttyACM0 right under the
        // interface, while usb-serial puts a port folder between, ttyUSB0/tty/ttyUSB0. The paths
        // in events() follow the same shapes.
        if (i == 0 && device.kind == Kind::CdcAcm)
            QDir().mkpath(interface + QStringLiteral("tty/") + device.tty);
        if (i == 0 && device.kind == Kind::Pl2303)
            QDir().mkpath(interface + device.tty + QStringLiteral("/tty/") + device.tty);
    }
    writeDriverTable();
    // Sent last, so that a listener reacting to a message finds the folders and the driver table
    // already written.
    for (const QByteArray& message : events(device, "add"))
        sendEvent(message);
}

void SimUsb::release(const Device& device)
{
    QMutexLocker lock(&m_mutex);
    // Frees the bus port and the tty numbers for the next reservation without touching files or
    // sending messages. A device that is not listed changes nothing.
    m_devices.removeIf([&](const Device& d) { return d.busPort == device.busPort; });
}

void SimUsb::withdraw(const Device& device)
{
    // Must precede writeDriverTable(), which builds the table from the list and would otherwise
    // still show the device.
    release(device);
    const QString folder = devicesFolder();
    QDir(folder + device.busPort).removeRecursively();
    for (int i = 0; i < layoutOf(device.kind).interfaces.size(); ++i)
        QDir(folder + device.busPort + QStringLiteral(":1.%1").arg(i)).removeRecursively();
    writeDriverTable();
    for (const QByteArray& message : events(device, "remove"))
        sendEvent(message);
}

void SimUsb::writeDriverTable() const
{
    QByteArray table = "usbserinfo:1.0 driver:2.0\n";
    QList<Device> ports;
    QByteArray modemLines;
    for (const Device& device : devices()) {
        if (device.kind == Kind::Pl2303)
            ports.append(device);
        // Only modems have entries here. Their lines are collected apart and follow those of the
        // adapters, whatever their numbers.
        for (int port : device.modemPorts) {
            modemLines +=
                QByteArray::number(port) + ": module:option name:\"GSM modem (1-port)\" " +
                "vendor:" + hex4(device.vendor) + " product:" + hex4(device.product) +
                " num_ports:1 port:0 path:usb-ci_hdrc.1-" + device.busPort.mid(2).toLatin1() + '\n';
        }
    }
    // The list is in order of reservation, not of number: if ttyUSB0 is withdrawn while ttyUSB1
    // stays, the next adapter gets 0 but stands behind 1.
    std::sort(ports.begin(), ports.end(),
              [](const Device& a, const Device& b) { return a.serialIndex < b.serialIndex; });
    for (const Device& port : ports) {
        table += QByteArray::number(port.serialIndex) +
                 ": name:\"pl2303\" vendor:" + hex4(port.vendor) +
                 " product:" + hex4(port.product) + " num_ports:1 port:0 path:usb-ci_hdrc.1-" +
                 port.busPort.mid(2).toLatin1() + '\n';
    }
    table += modemLines;
    writeFile(SystemPaths::map(QStringLiteral("/proc/tty/driver/usbserial")), table);
}

QList<QByteArray> SimUsb::events(const Device& device, const QByteArray& action)
{
    const bool adding = action == "add";
    // Builds one message in the kernel's layout: a header such as "add@/devices/...", then
    // KEY=value fields, with a zero byte between the parts.
    auto message = [&](const QByteArray& act, const QString& path, QByteArrayList fields) {
        QByteArrayList lines{act + '@' + path.toLatin1(), "ACTION=" + act,
                             "DEVPATH=" + path.toLatin1()};
        lines += fields;
        lines << "SEQNUM=" + QByteArray::number(++m_seqnum);
        return lines.join('\0');
    };
    // Hexadecimal without padding, as in "67b/2303/100"; the final 100 is the same release number
    // as d0100 in the modalias.
    const QByteArray product = QByteArray::number(device.vendor, 16) + '/' +
                               QByteArray::number(device.product, 16) + "/100";
    const KindLayout layout = layoutOf(device.kind);
    const QString path = devicePath(device);

    // Each interface: its own message, its children, its driver binding.
    QList<QByteArray> out;
    for (int i = 0; i < layout.interfaces.size(); ++i) {
        const QString interface = path + QStringLiteral("/%1:1.%2").arg(device.busPort).arg(i);
        const InterfaceClass ic = layout.interfaces.at(i);
        QList<QByteArray> children;
        // Only the first interface gets children, and only for serial and HID kinds; a modem or a
        // plain device has none. 166 and 188 are Linux's major numbers for ttyACM and ttyUSB.
        if (i == 0 && device.kind == Kind::CdcAcm) {
            children << message(action, interface + "/tty/" + device.tty,
                                {"SUBSYSTEM=tty", "MAJOR=166",
                                 "MINOR=" + QByteArray::number(device.serialIndex),
                                 "DEVNAME=" + device.tty.toLatin1()});
        } else if (i == 0 && device.kind == Kind::Pl2303) {
            children << message(action, interface + '/' + device.tty, {"SUBSYSTEM=usb-serial"});
            children << message(action, interface + '/' + device.tty + "/tty/" + device.tty,
                                {"SUBSYSTEM=tty", "MAJOR=188",
                                 "MINOR=" + QByteArray::number(device.serialIndex),
                                 "DEVNAME=" + device.tty.toLatin1()});
        } else if (i == 0 && device.kind == Kind::Hid) {
            // 0003 is the USB bus type. The folder name pads vendor and product to four digits,
            // HID_ID and MODALIAS to eight.
            const QString hid = QString::asprintf("%s/0003:%04X:%04X.0001", qPrintable(interface),
                                                  device.vendor, device.product);
            children << message(
                action, hid,
                {"SUBSYSTEM=hid",
                 QString::asprintf("HID_ID=0003:%08X:%08X", device.vendor, device.product)
                     .toLatin1(),
                 QString::asprintf("MODALIAS=hid:b0003g0001v%08Xp%08X", device.vendor,
                                   device.product)
                     .toLatin1()});
            children << message(action, hid + "/hidraw/hidraw0",
                                {"SUBSYSTEM=hidraw", "DEVNAME=hidraw0"});
        }
        // INTERFACE is decimal, unlike PRODUCT and MODALIAS: a PL2303 gives 255/0/0.
        const QByteArray itself =
            message(action, interface,
                    {"SUBSYSTEM=usb", "DEVTYPE=usb_interface", "PRODUCT=" + product,
                     "INTERFACE=" + QByteArray::number(ic.cls) + '/' +
                         QByteArray::number(ic.subclass) + '/' + QByteArray::number(ic.protocol),
                     "MODALIAS=" + modalias(device, i).toLatin1()});
        const QByteArray binding = message(
            adding ? "bind" : "unbind", interface,
            {"SUBSYSTEM=usb", "DEVTYPE=usb_interface", QByteArray("DRIVER=") + layout.driver});
        if (adding) {
            out << itself << children << binding;
        } else {
            // Removal runs from the innermost node outwards: for a PL2303 the tty goes first, then
            // its usb-serial port, then the driver is unbound, and the interface goes last.
            std::reverse(children.begin(), children.end());
            out << children << binding << itself;
        }
    }
    const QByteArray usbDevice = message(
        action, path, {"SUBSYSTEM=usb", "DEVTYPE=usb_device", "PRODUCT=" + product, "TYPE=0/0/0"});
    const QByteArray deviceBinding = message(adding ? "bind" : "unbind", path,
                                             {"SUBSYSTEM=usb", "DEVTYPE=usb_device", "DRIVER=usb"});
    // The device encloses its interfaces. Adding a CDC-ACM device gives seven messages: device,
    // interface 0, its tty, its bind, interface 1, its bind, and the device's bind.
    if (adding) {
        out.prepend(usbDevice);
        out << deviceBinding;
    } else {
        out << deviceBinding << usbDevice;
    }
    return out;
}

// The thread starts while the object is still being built, so the members sendLoop() uses must be
// declared ahead of m_sender.
SimUsb::SimUsb() : m_sender([this] { sendLoop(); }) {}

SimUsb::~SimUsb()
{
    // Set before the wake-up so that the thread sees it and leaves its loop. Messages still queued
    // are dropped, and the join keeps the thread from using members already destroyed.
    m_stop = true;
    {
        QMutexLocker lock(&m_eventMutex);
        m_eventsQueued.wakeAll();
    }
    m_sender.join();
}

void SimUsb::sendEvent(const QByteArray& message)
{
    QMutexLocker lock(&m_eventMutex);
    m_events.append(message);
    m_eventsQueued.wakeAll();
}

bool SimUsb::flushEvents(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        {
            QMutexLocker lock(&m_eventMutex);
            // An empty queue is not enough, as the last message may have been taken but not yet
            // sent. True means every message was sent or dropped, not that a listener has read it.
            if (m_events.isEmpty() && !m_sending)
                return true;
        }
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(1);
    }
}

void SimUsb::sendLoop()
{
    // If no socket can be made, the loop still empties the queue, so flushEvents() does not hang
    // on it.
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    while (!m_stop) {
        QByteArray message;
        {
            QMutexLocker lock(&m_eventMutex);
            // The 50 ms limit covers a stop whose wake-up came just before this wait began.
            if (m_events.isEmpty())
                m_eventsQueued.wait(&m_eventMutex, 50);
            if (m_events.isEmpty())
                continue;
            message = m_events.takeFirst();
            // Set under the lock that took the message, so flushEvents() cannot see an empty queue
            // while one is still on its way.
            m_sending = true;
        }
        // Looked up and addressed anew for each message, with no lasting connection, so a listener
        // may appear or be replaced at any time.
        const QByteArray path = SystemPaths::simFile(QStringLiteral("uevent.sock")).toLocal8Bit();
        sockaddr_un addr{};
        if (fd >= 0 && !path.isEmpty() &&
            static_cast<size_t>(path.size()) < sizeof(addr.sun_path)) {
            addr.sun_family = AF_UNIX;
            memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
            // A full socket is retried; anything else drops the message.
            while (!m_stop &&
                   ::sendto(fd, message.constData(), static_cast<size_t>(message.size()),
                            MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) < 0 &&
                   errno == EAGAIN)
                QThread::msleep(2);
        }
        QMutexLocker lock(&m_eventMutex);
        // Cleared only once the retries are over, since flushEvents() relies on it.
        m_sending = false;
    }
    if (fd >= 0)
        ::close(fd);
}
