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

SimSerialPeer::Responder SimSerialPeer::immuneModule()
{
    return [](const QByteArray& bytes) {
        // Frames start with 0xFC; the command is the fourth byte.
        const qsizetype start = bytes.indexOf(char(0xFC));
        if (start < 0 || bytes.size() < start + 4 || bytes.at(start + 3) != 0x2B)
            return QByteArray();
        return QByteArray::fromHex("fc12002c00025947");
    };
}

SimSerialPeer::Responder SimSerialPeer::pcCable()
{
    return [](const QByteArray&) { return QByteArray(); };
}
