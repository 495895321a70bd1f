/*
 * Passes each block of received bytes to the responder and sends back what it returns; an empty
 * answer, or no responder at all, sends nothing.
 */
#include "simserialpeer.h"

SimSerialPeer::SimSerialPeer(SimUsb* usb, Responder responder, quint16 product)
    : SimSerialDevice(usb, SimUsb::Kind::Pl2303, 0x067B, product), m_responder(std::move(responder))
{
}

SimSerialPeer::~SimSerialPeer()
{
    unplug();
}

void SimSerialPeer::receive(const QByteArray& bytes)
{
    const QByteArray answer = m_responder ? m_responder(bytes) : QByteArray();
    if (!answer.isEmpty())
        send(answer);
}

SimSerialPeer::Responder SimSerialPeer::pcCable()
{
    return [](const QByteArray&) { return QByteArray(); };
}
