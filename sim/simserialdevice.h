#pragma once

#include "simpty.h"
#include "simusb.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>

// A simulated USB device with a serial port (a CDC device or a device behind
// a USB-serial adapter): plugging it opens its pseudo-terminal at its
// "/dev/tty..." node and announces it on the bus; pulling it reverses that.
class SimSerialDevice
{
public:
    SimSerialDevice(SimUsb* usb, SimUsb::Kind kind, quint16 vendor, quint16 product);
    virtual ~SimSerialDevice();
    SimSerialDevice(const SimSerialDevice&) = delete;
    SimSerialDevice& operator=(const SimSerialDevice&) = delete;

    bool plug();
    void unplug();
    // The socket (bus port, "1-3") the next plug() takes while it is free.
    void setSocket(const QString& busPort) { m_lastBusPort = busPort; }
    // Read by tests and peers on other threads than the one that plugs.
    bool isPlugged() const { return m_plugged; }
    // "ttyACM0", "ttyUSB1", ...; empty while not plugged.
    QString tty() const { return m_device.tty; }
    SimUsb::Device usbDevice() const { return m_device; }
    quint16 product() const { return m_product; }

    // Everything the program wrote to the device.
    QByteArray received() const;
    void clearReceived();
    // Bytes to the program; with a non-negative `timeoutMs` given up when
    // the program has not taken them by then.
    void send(const QByteArray& bytes, int timeoutMs = -1);
    // The same from a thread other than the one that plugs and pulls the
    // device (a peer forwarding bytes): dropped while the device is pulled,
    // never written to a port being closed or reopened.
    void sendIfPlugged(const QByteArray& bytes, int timeoutMs);

protected:
    virtual void receive(const QByteArray& bytes) = 0;

private:
    SimUsb* m_usb;
    SimUsb::Kind m_kind;
    quint16 m_vendor;
    quint16 m_product;
    SimUsb::Device m_device;
    QString m_lastBusPort;
    SimPty m_pty;
    // Held while the port opens or closes and while sendIfPlugged() writes.
    QMutex m_portMutex;
    std::atomic<bool> m_plugged{false};
    mutable QMutex m_mutex;
    QByteArray m_received;
};
