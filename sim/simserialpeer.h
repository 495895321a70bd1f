#pragma once

#include "simserialdevice.h"

#include <functional>

// A device behind a PL2303 adapter that answers what it receives through a
// responder, such as a PC cable that answers nothing.
class SimSerialPeer : public SimSerialDevice
{
public:
    using Responder = std::function<QByteArray(const QByteArray&)>;

    SimSerialPeer(SimUsb* usb, Responder responder, quint16 product = 0x2303);
    ~SimSerialPeer() override;

    // A cable to a PC that stays silent.
    static Responder pcCable();

protected:
    void receive(const QByteArray& bytes) override;

private:
    Responder m_responder;
};
