#pragma once

#include "simusb.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <atomic>
#include <memory>

class SimSocketServer;

// The QR camera on its CP2110 HID-to-UART bridge, served to the program's
// bridge backend at <root>/sim/cp2110.sock. When triggered it answers with
// the next queued reading; the bridge keeps the UART configuration it was
// given (or, as a fault, reads back another one).
class SimQrCamera
{
public:
    // Type 0: product 0x3096, trigger 1B 31; type 1: product 0x0023,
    // trigger 04 E4 04 00 FF 14.
    SimQrCamera(SimUsb* usb, int type = 0);
    ~SimQrCamera();

    bool start();
    void stop();
    bool plug();
    void unplug();
    bool isPlugged() const { return m_plugged; }
    int type() const { return m_type; }
    quint16 product() const;
    QByteArray trigger() const;

    void queueReading(const QByteArray& reading);
    // Bytes that arrive without a trigger (as a partial answer would).
    void deliver(const QByteArray& bytes);
    int triggerCount() const { return m_triggers; }
    bool isOpen() const { return m_open; }
    QByteArray written() const;
    // The bridge reads back a configuration other than the one set.
    void setConfigReadBackFault(bool fault) { m_configFault = fault; }
    // Closing the bridge fails with this status (0: it succeeds).
    void setCloseStatus(int status) { m_closeStatus = status; }

private:
    QByteArray handle(const QByteArray& request);
    QByteArray answer(const QByteArray& verb, const QByteArray& args);

    SimUsb* m_usb;
    int m_type;
    SimUsb::Device m_device;
    std::unique_ptr<SimSocketServer> m_server;
    std::atomic<bool> m_plugged{false};
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_configFault{false};
    std::atomic<int> m_closeStatus{0};
    std::atomic<int> m_triggers{0};
    mutable QMutex m_mutex;
    QByteArray m_config = "115200 3 0 0 0";
    QList<QByteArray> m_queue;
    QByteArray m_output;
    QByteArray m_written;
};
