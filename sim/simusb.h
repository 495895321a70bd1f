#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <QWaitCondition>

#include <atomic>
#include <thread>

// The simulated USB bus as the kernel shows it: one folder per device and
// interface under the mapped "/sys/bus/usb/devices/" (with "modalias" and
// the "tty" folder of CDC ports), the USB-serial driver table in the mapped
// "/proc/tty/driver/usbserial", and the object events of plugging and
// pulling sent to the program's uevent socket, in the kernel's order.
class SimUsb
{
public:
    enum class Kind
    {
        CdcAcm, // a CDC serial device: ttyACMn under its first interface
        Pl2303, // a USB-serial adapter: ttyUSBn and a driver-table line
        Hid,    // an HID device (the CP2110 bridge)
        Plain,  // any other device (a printer, a stick)
        Modem   // a cellular modem: one ttyUSBn per port, numbers chosen
    };

    struct Device
    {
        Kind kind = Kind::Plain;
        quint16 vendor = 0;
        quint16 product = 0;
        QString busPort; // "1-3"
        QString tty;     // "ttyACM0", "ttyUSB1" or empty
        int serialIndex = -1;
        QList<int> modemPorts; // a modem's ttyUSB numbers, in table order
    };

    // Takes the next free bus port (or `busPort`, a socket the device was
    // plugged into before, while it is free) and tty name for a device of
    // that kind; nothing is visible to the program until announce().
    Device reserve(Kind kind, quint16 vendor, quint16 product, const QString& busPort = QString());
    // A modem whose ports get these ttyUSB numbers, listed in this order in
    // the driver table.
    Device reserveModem(quint16 vendor, quint16 product, const QList<int>& ports);
    // Writes the device's folders and driver-table line, then sends its
    // "add" events.
    void announce(const Device& device);
    // Gives back a reserved device that was never announced.
    void release(const Device& device);
    // Sends the "remove" events, then removes what announce() wrote.
    void withdraw(const Device& device);
    QList<Device> devices() const;

    // The interface's modalias text ("usb:v1EABp1306d0100dc02...").
    static QString modalias(const Device& device, int interfaceNumber);
    SimUsb();
    ~SimUsb();
    SimUsb(const SimUsb&) = delete;
    SimUsb& operator=(const SimUsb&) = delete;

    // Queues one event message (NUL-separated lines) for the program. The
    // messages leave in order from a thread of their own and wait while the
    // program's socket is full, as the kernel queues them for a busy reader;
    // a message is dropped when no program listens.
    void sendEvent(const QByteArray& message);
    // Waits until every queued message has left or been dropped.
    bool flushEvents(int timeoutMs = 5000);

private:
    QList<QByteArray> events(const Device& device, const QByteArray& action);
    void writeDriverTable() const;
    static QString devicesFolder();
    static QString devicePath(const Device& device);

    void sendLoop();

    mutable QMutex m_mutex;
    QMutex m_eventMutex;
    QWaitCondition m_eventsQueued;
    QList<QByteArray> m_events;
    bool m_sending = false;
    std::atomic<bool> m_stop{false};
    QList<Device> m_devices;
    int m_nextPort = 1;
    std::atomic<int> m_seqnum{1000};
    std::thread m_sender; // last: it uses the members above
};
