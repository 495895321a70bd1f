/*
 * Ties a pseudo-terminal to a device on the simulated bus. Plugging reserves a bus device, opens
 * the terminal at its tty name and only then announces it; unplugging closes the terminal before
 * withdrawing the device. Incoming bytes are recorded, then passed to the derived class's
 * receive().
 */
#include "simserialdevice.h"

SimSerialDevice::SimSerialDevice(SimUsb* usb, SimUsb::Kind kind, quint16 vendor, quint16 product)
    : m_usb(usb), m_kind(kind), m_vendor(vendor), m_product(product),
      m_pty([this](const QByteArray& bytes) {
          {
              QMutexLocker lock(&m_mutex);
              m_received += bytes;
          }
          receive(bytes);
      })
{
}

SimSerialDevice::~SimSerialDevice()
{
    // The pseudo-terminal's thread calls receive(): it ends before the
    // derived part is gone only if the derived destructor unplugs first.
    unplug();
}

bool SimSerialDevice::plug()
{
    if (isPlugged())
        return true;
    // Plugged again into the socket it was pulled from.
    m_device = m_usb->reserve(m_kind, m_vendor, m_product, m_lastBusPort);
    m_lastBusPort = m_device.busPort;
    bool opened;
    {
        QMutexLocker lock(&m_portMutex);
        opened = m_pty.open(QStringLiteral("/dev/") + m_device.tty);
        m_plugged = opened;
    }
    if (!opened) {
        // The reservation is given back, as nothing was announced yet.
        m_usb->release(m_device);
        m_device = SimUsb::Device();
        return false;
    }
    m_usb->announce(m_device);
    return true;
}

void SimSerialDevice::unplug()
{
    // Lets the derived and base destructors both call this.
    if (!isPlugged())
        return;
    {
        QMutexLocker lock(&m_portMutex);
        m_plugged = false;
        m_pty.close();
    }
    m_usb->withdraw(m_device);
    m_device = SimUsb::Device();
}

QByteArray SimSerialDevice::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

void SimSerialDevice::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
}

void SimSerialDevice::send(const QByteArray& bytes, int timeoutMs)
{
    // Takes no port lock: receive() may answer through here while unplug() holds that lock and
    // waits for the terminal's thread, so locking would deadlock.
    m_pty.write(bytes, timeoutMs);
}

void SimSerialDevice::sendIfPlugged(const QByteArray& bytes, int timeoutMs)
{
    QMutexLocker lock(&m_portMutex);
    if (m_pty.isOpen())
        m_pty.write(bytes, timeoutMs);
}
