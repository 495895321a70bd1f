#pragma once

#include "simserialdevice.h"

#include <functional>

// A device behind a PL2303 adapter that answers what it receives through a
// responder: the immunoassay module's start-up handshake, or a PC cable
// that answers nothing.
class SimSerialPeer : public SimSerialDevice
{
public:
    using Responder = std::function<QByteArray(const QByteArray&)>;

    SimSerialPeer(SimUsb* usb, Responder responder, quint16 product = 0x2303);
    ~SimSerialPeer() override;

    // The module: answers the initialisation command 0x2B with its
    // acceptance frame.
    static Responder immuneModule();
    // A cable to a PC that stays silent.
    static Responder pcCable();

protected:
    void receive(const QByteArray& bytes) override;

private:
    Responder m_responder;
};
