#include "simpccable.h"

#include "platform/systempaths.h"

namespace {

// How long a side waits for the other to take its bytes before they are
// dropped (a PC program that is not running, an analyzer that closed its port).
constexpr int kLineWaitMs = 1000;

} // namespace

SimPcCable::SimPcCable(SimUsb* usb)
    : SimSerialDevice(usb, SimUsb::Kind::Pl2303, 0x067B, 0x2303),
      m_pcEnd([this](const QByteArray& bytes) { sendIfPlugged(bytes, kLineWaitMs); })
{
}

SimPcCable::~SimPcCable()
{
    stop();
    unplug();
}

bool SimPcCable::start()
{
    QMutexLocker lock(&m_pcEndMutex);
    return m_pcEnd.isOpen() || m_pcEnd.openAt(SystemPaths::simFile(QStringLiteral("pc-cable")));
}

void SimPcCable::stop()
{
    QMutexLocker lock(&m_pcEndMutex);
    m_pcEnd.close();
}

void SimPcCable::receive(const QByteArray& bytes)
{
    QMutexLocker lock(&m_pcEndMutex);
    if (m_pcEnd.isOpen())
        m_pcEnd.write(bytes, kLineWaitMs);
}
