/*
 * Plays a USB code reader whose bridge is driven by text requests through a socket server.
 * handle() splits a request into verb and arguments, and answer() returns one status byte followed
 * by any data. A queued reading moves to the output when a write contains the trigger, and later
 * reads drain that output. The mutex guards the configuration and these buffers; the plugged and
 * open states are atomics.
 */
#include "simqrcamera.h"

#include "simsocketserver.h"

#include "platform/systempaths.h"

namespace {

constexpr quint16 kVendor = 0x1EAB;
constexpr quint8 kPartNumber = 0x0A; // CP2110
constexpr quint8 kVersion = 0x01;

QByteArray status(int code, const QByteArray& data = QByteArray())
{
    return QByteArray(1, static_cast<char>(code)) + data;
}

} // namespace

// Any type other than 1 counts as type 0.
SimQrCamera::SimQrCamera(SimUsb* usb, int type) : m_usb(usb), m_type(type == 1 ? 1 : 0) {}

SimQrCamera::~SimQrCamera()
{
    stop();
}

quint16 SimQrCamera::product() const
{
    return m_type == 0 ? 0x3096 : 0x0023;
}

QByteArray SimQrCamera::trigger() const
{
    return QByteArray::fromHex(m_type == 0 ? "1b31" : "04e40400ff14");
}

bool SimQrCamera::start()
{
    m_server = std::make_unique<SimSocketServer>(
        SystemPaths::simFile(QStringLiteral("cp2110.sock")),
        [this](const QByteArray& request) { return handle(request); });
    return m_server->listen();
}

void SimQrCamera::stop()
{
    // Unplugged first, so a request still being served finds the device gone.
    unplug();
    if (m_server)
        m_server->stop();
    m_server.reset();
}

bool SimQrCamera::plug()
{
    if (m_plugged)
        return true;
    m_device = m_usb->reserve(SimUsb::Kind::Hid, kVendor, product());
    // Set before the announcement, so whoever reacts to it by asking for the count already gets 1.
    m_plugged = true;
    m_usb->announce(m_device);
    return true;
}

void SimQrCamera::unplug()
{
    if (!m_plugged)
        return;
    m_plugged = false;
    m_open = false;
    m_usb->withdraw(m_device);
}

void SimQrCamera::queueReading(const QByteArray& reading)
{
    QMutexLocker lock(&m_mutex);
    m_queue.append(reading);
}

void SimQrCamera::deliver(const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    m_output += bytes;
}

QByteArray SimQrCamera::written() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

QByteArray SimQrCamera::handle(const QByteArray& request)
{
    // Only the first space separates, so the bytes of a write may hold spaces themselves.
    const qsizetype space = request.indexOf(' ');
    const QByteArray verb = space < 0 ? request : request.left(space);
    const QByteArray args = space < 0 ? QByteArray() : request.mid(space + 1);
    return answer(verb, args);
}

QByteArray SimQrCamera::answer(const QByteArray& verb, const QByteArray& args)
{
    const QList<QByteArray> numbers = args.split(' ');
    if (verb == "count") {
        const bool match = m_plugged && numbers.size() == 2 && numbers.at(0).toUInt() == kVendor &&
                           numbers.at(1).toUInt() == product();
        return status(0, match ? "1" : "0");
    }
    if (verb == "open") {
        // Numbers are decimal: type 0 opens with "open 0 7851 12438". A mismatch also closes a
        // bridge that was open.
        const bool match = m_plugged && numbers.size() == 3 && numbers.at(0).toUInt() == 0 &&
                           numbers.at(1).toUInt() == kVendor && numbers.at(2).toUInt() == product();
        m_open = match;
        return status(match ? 0 : 0x01);
    }
    // The verbs below need an open bridge; "count" and "open" work without one.
    if (!m_open || !m_plugged)
        return status(0x02);
    if (verb == "close") {
        // The bridge counts as closed even when the status reports a failure.
        m_open = false;
        return status(m_closeStatus);
    }
    QMutexLocker lock(&m_mutex);
    if (verb == "setconfig") {
        m_config = args;
        return status(0);
    }
    if (verb == "getconfig")
        return status(0, m_configFault ? QByteArray("115200 3 0 0 0") : m_config);
    if (verb == "timeouts")
        return status(0);
    if (verb == "part") {
        const char part[] = {static_cast<char>(kPartNumber), static_cast<char>(kVersion)};
        return status(0, QByteArray(part, sizeof(part)));
    }
    if (verb == "read") {
        const int size = numbers.value(0).toInt();
        // Takes at most what is there: with 5 bytes waiting, reads of 3 return 3, then 2, then
        // status 0x12.
        const QByteArray data = m_output.left(size);
        m_output.remove(0, data.size());
        return status(data.isEmpty() ? 0x12 : 0, data);
    }
    if (verb == "write") {
        m_written += args;
        // The trigger must lie whole within one write, and a write counts once however often it
        // holds it. With an empty queue it is still counted, but adds no output.
        if (args.contains(trigger())) {
            ++m_triggers;
            if (!m_queue.isEmpty())
                m_output += m_queue.takeFirst();
        }
        return status(0);
    }
    return status(0x04);
}
