#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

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
        Plain   // any other device (a printer, a stick)
    };

    struct Device
    {
        Kind kind = Kind::Plain;
        quint16 vendor = 0;
        quint16 product = 0;
        QString busPort; // "1-3"
        QString tty;     // "ttyACM0", "ttyUSB1" or empty
        int serialIndex = -1;
    };

    // Takes the next free bus port and tty name for a device of that kind;
    // nothing is visible to the program until announce().
    Device reserve(Kind kind, quint16 vendor, quint16 product);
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
    // Sends one event message (NUL-separated lines) to the program.
    static bool sendEvent(const QByteArray& message);

private:
    QList<QByteArray> events(const Device& device, const QByteArray& action);
    void writeDriverTable() const;
    static QString devicesFolder();
    static QString devicePath(const Device& device);

    mutable QMutex m_mutex;
    QList<Device> m_devices;
    int m_nextPort = 1;
    std::atomic<int> m_seqnum{1000};
};
