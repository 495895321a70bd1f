#pragma once

#include "simserialdevice.h"

#include <QList>

#include <atomic>

// A USB CDC code reader: the handheld barcode scanner, which sends what it
// reads on its own (send()), or a scan engine, which answers its trigger
// command with the next queued reading.
class SimScanner : public SimSerialDevice
{
public:
    enum class Model
    {
        Handheld,     // 1EAB:1306 by default
        EngineModel1, // 1EAB:1D06, trigger 1B 31
        EngineModel2  // 152A:880F, trigger 7E 00 08 01 00 02 01 AB CD
    };

    SimScanner(SimUsb* usb, Model model);
    // Any identity (a handheld scanner of another make).
    SimScanner(SimUsb* usb, quint16 vendor, quint16 product);
    ~SimScanner() override;

    Model model() const { return m_model; }
    // The engine sends `reading` when it is next triggered.
    void queueReading(const QByteArray& reading);
    int triggerCount() const { return m_triggers; }
    static QByteArray triggerOf(Model model);

protected:
    void receive(const QByteArray& bytes) override;

private:
    Model m_model;
    QMutex m_queueMutex;
    QList<QByteArray> m_queue;
    QByteArray m_pending;
    std::atomic<int> m_triggers{0};
};
