/*
 * Turns kernel device events into calls on the scanner, QR camera and USB-serial links. The socket
 * notifier wakes parseDeviceInfo(), which splits one message into lines for parseLine(). A
 * MODALIAS line leaves the device's identity in static state, and a later add or remove header
 * looks it up in the table of device kinds and runs the matching action. Identity and action thus
 * come from different messages, so the state has to outlive a single one.
 */
#include "qdevicewatcher.h"

#include "common/processinstance.h"
#include "instrument/barcodectl.h"
#include "instrument/scanenginectl.h"
#include "instrument/usbcomctl.h"
#include "platform/clock.h"
#include "platform/ueventsocket.h"

#include <QDebug>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

constexpr int kPl2303SettleMs = 3000;
constexpr int kModaliasPrefix = 13; // "MODALIAS=usb:"
constexpr int kIdentityLength = 10; // "v1EABp1306"

// Identities are written in upper case because parseLine() upper-cases the kernel's text first and
// the comparison is case-sensitive.
struct DeviceKind
{
    QStringList identities;
    std::function<void(QDeviceWatcherPrivate*)> added;
    std::function<void(QDeviceWatcherPrivate*)> removed;
};

// Tested in this order; the first kind whose identity the remembered one
// contains is the device.
const QList<DeviceKind>& deviceKinds()
{
    static const QList<DeviceKind> kinds = {
        {{"V1EABP1306", "VE851P1002", "V0202P0B94", "V6666P7777", "VAC90P3003"},
         [](QDeviceWatcherPrivate*) { BarCodeCtl::Instance()->CommCanOpend(); },
         [](QDeviceWatcherPrivate*) { BarCodeCtl::Instance()->CloseComm(); }},
        {{"V1EABP1D06", "V152AP880F"},
         [](QDeviceWatcherPrivate*) { ScanEngineCtl::Instance()->CommCanOpend(); },
         [](QDeviceWatcherPrivate*) { ScanEngineCtl::Instance()->CloseComm(); }},
        {{"V1EABP3096"},
         [](QDeviceWatcherPrivate* d) { d->emit_Signals_Added_QRmachine(); },
         [](QDeviceWatcherPrivate* d) { d->emit_Signals_Removed_QRmachine(); }},
        {{"V067BP2303", "V067BP23A3"},
         [](QDeviceWatcherPrivate* d) {
             // With d as the timer's context, the delayed call is dropped if the watcher is
             // deleted first.
             QTimer::singleShot(Clock::scaled(kPl2303SettleMs), d,
                                &QDeviceWatcherPrivate::Slots_Added_Pl2303);
         },
         [](QDeviceWatcherPrivate*) { USBcomCtl::Instance()->Remove_comm(); }},
    };
    return kinds;
}

// The pointer leads into the static table and stays valid. An empty identity contains none of the
// texts and gives null, so parseLine() does nothing while no identity is remembered.
const DeviceKind* kindOf(const QString& identity)
{
    for (const DeviceKind& kind : deviceKinds()) {
        for (const QString& text : kind.identities) {
            if (identity.contains(text))
                return &kind;
        }
    }
    return nullptr;
}

// Created by the first Instance() call, on the GUI thread.
ProcessInstance<QDeviceWatcher> s_instance{&QDeviceWatcher::resetInstanceForTest};

} // namespace

QDeviceWatcher* QDeviceWatcher::Instance()
{
    return s_instance.get([] {
        auto* watcher = new QDeviceWatcher;
        // The result of start() is not passed on: the caller gets a watcher even if the socket did
        // not open, and isRunning() tells the difference.
        watcher->start();
        return watcher;
    });
}

void QDeviceWatcher::resetInstanceForTest()
{
    delete s_instance.take();
}

QDeviceWatcher::QDeviceWatcher(QObject* parent)
    : QObject(parent), d(new QDeviceWatcherPrivate(this))
{
}

QDeviceWatcher::~QDeviceWatcher()
{
    delete d;
}

bool QDeviceWatcher::start()
{
    if (!d->start()) {
        stop();
        return false;
    }
    m_running = true;
    return true;
}

bool QDeviceWatcher::stop()
{
    m_running = !d->stop();
    return true;
}

void QDeviceWatcher::appendEventReceiver(QObject* receiver)
{
    d->eventReceivers.append(receiver);
}

QString QDeviceWatcherPrivate::deviceVIDPID;
QByteArray QDeviceWatcherPrivate::identityDevice;

QDeviceWatcherPrivate::QDeviceWatcherPrivate(QDeviceWatcher* owner) : watcher(owner) {}

QDeviceWatcherPrivate::~QDeviceWatcherPrivate()
{
    stop();
}

bool QDeviceWatcherPrivate::init()
{
    stop(); // a second start gets a fresh socket, not a second notifier
    socket = UeventSocket::open();
    if (!socket) {
        qWarning("error getting socket: %s", std::strerror(errno));
        return false;
    }
    notifier = new QSocketNotifier(socket->descriptor(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QDeviceWatcherPrivate::parseDeviceInfo);
    notifier->setEnabled(false);
    return true;
}

bool QDeviceWatcherPrivate::start()
{
    if (!init())
        return false;
    notifier->setEnabled(true);
    return true;
}

bool QDeviceWatcherPrivate::stop()
{
    if (socket) {
        // The notifier watches the socket's descriptor, so it has to go before the socket does.
        delete notifier;
        notifier = nullptr;
        socket.reset();
    }
    return true;
}

void QDeviceWatcherPrivate::parseDeviceInfo()
{
    if (!socket)
        return;
    messagePath.clear();
    QByteArray message = socket->receive();
    // The kernel ends each field of a uevent with a nul byte; as line feeds they suit readLine().
    message.replace('\0', '\n');
    message = message.trimmed();
    if (buffer.isOpen())
        buffer.close();
    buffer.setData(message);
    buffer.open(QIODevice::ReadOnly);
    while (!buffer.atEnd())
        parseLine(buffer.readLine().trimmed());
    buffer.close();
}

namespace {

// The USB device a device path lies in: the path up to its first interface
// ("…/1-2/1-2:1.0/tty/ttyACM0" -> "…/1-2").
QByteArray usbDeviceOf(const QByteArray& path)
{
    const QList<QByteArray> parts = path.split('/');
    QByteArrayList device;
    for (const QByteArray& part : parts) {
        if (part.contains(':'))
            break;
        device << part;
    }
    return device.join('/');
}

bool liesIn(const QByteArray& path, const QByteArray& device)
{
    // The added slash keeps "…/1-2" from matching its neighbour "…/1-21", while "…/1-2/1-2:1.0"
    // still counts as part of it.
    return path == device || path.startsWith(device + '/');
}

} // namespace

// Pulling out a scanner shows the path: "remove@…/1-2/1-2:1.0" finds no identity yet and returns,
// then the line "MODALIAS=usb:v1EABp1306…" of the same message stores V1EABP1306 and the device
// "…/1-2". The following "remove@…/1-2" fits both and calls CloseComm(). Lines without an @ have
// an empty action and only update the state.
void QDeviceWatcherPrivate::parseLine(const QByteArray& line)
{
    const qsizetype at = line.indexOf('@');
    const QByteArray action = at < 0 ? QByteArray() : line.left(at).toLower();
    if (at >= 0)
        messagePath = line.mid(at + 1);
    const QByteArray tail = line.mid(line.lastIndexOf('/') + 1);
    if (tail.contains("MODALIAS=usb:")) {
        deviceVIDPID = QString::fromLatin1(tail.mid(kModaliasPrefix, kIdentityLength)).toUpper();
        identityDevice = usbDeviceOf(messagePath);
    }
    const DeviceKind* kind = kindOf(deviceVIDPID);
    if (!kind || (action != "add" && action != "remove"))
        return;
    // The identity belongs to the next event of its own device: a later
    // event of another device (a stick pulled long after a scanner's second
    // interface was announced) must not open or close the scanner again.
    const bool sameDevice = identityDevice.isEmpty() || liesIn(messagePath, identityDevice);
    // Clearing before the action lets one stored identity lead to at most one call. Actions other
    // than add and remove have returned above and leave it in place.
    deviceVIDPID.clear();
    identityDevice.clear();
    if (!sameDevice)
        return;
    if (action == "add")
        kind->added(this);
    else
        kind->removed(this);
}

// The signal is found by name at run time, so renaming it means changing this string too; the
// compiler does not notice a mismatch.
void QDeviceWatcherPrivate::emit_Signals_Added_QRmachine()
{
    QMetaObject::invokeMethod(watcher, "Signals_Added_QRmachine", Qt::AutoConnection);
}

void QDeviceWatcherPrivate::emit_Signals_Removed_QRmachine()
{
    QMetaObject::invokeMethod(watcher, "Signals_Removed_QRmachine", Qt::AutoConnection);
}

void QDeviceWatcherPrivate::Slots_Added_Pl2303()
{
    USBcomCtl::Instance()->Add_comm();
}
