#pragma once

#include "simserialdevice.h"

#include <QMutex>
#include <QString>

// The cable to a PC running the Tessivane PC software: a PL2303 adapter on
// the analyzer's side and, on the PC's side, a second pseudo-terminal linked
// at <root>/sim/pc-cable that a PC program (or a test's PC peer) opens as its
// serial port. Bytes pass both ways unchanged while the adapter is plugged;
// what the PC sends while it is pulled is lost, as on a loose cable. The
// PC's end stays from start() to stop(), plugged or not.
class SimPcCable : public SimSerialDevice
{
public:
    explicit SimPcCable(SimUsb* usb);
    ~SimPcCable() override;

    bool start();
    void stop();
    // The PC's serial port; empty before start().
    QString pcPort() const { return m_pcEnd.linkPath(); }

protected:
    void receive(const QByteArray& bytes) override;

private:
    SimPty m_pcEnd;
    // Held while the PC's end opens or closes and while the adapter's side
    // (its own thread) writes to it.
    QMutex m_pcEndMutex;
};
