#include "usbcodereader.h"

#include "disc/dravikcode.h"
#include "platform/clock.h"
#include "platform/termiosport.h"

namespace {

constexpr int kBaud = 9600;
constexpr int kReadPeriodMs = 200;

} // namespace

UsbCodeReader::UsbCodeReader() = default;

UsbCodeReader::~UsbCodeReader()
{
    CloseComm();
}

bool UsbCodeReader::CommCanOpend()
{
    const QString port = getcomm();
    return !port.isEmpty() && StartComm(port);
}

bool UsbCodeReader::StartComm(const QString& port)
{
    if (isOpen())
        return true;
    m_port = std::make_unique<TermiosPort>();
    if (!m_port->open(port, kBaud))
        return false;
    return StartThread();
}

bool UsbCodeReader::StartThread()
{
    clearReceived();
    m_stop = false;
    start(QThread::InheritPriority);
    return true;
}

void UsbCodeReader::StopThread()
{
    m_stop = true;
    wait();
}

bool UsbCodeReader::CloseComm()
{
    StopThread();
    m_port.reset();
    return true;
}

bool UsbCodeReader::isOpen() const
{
    return m_port && m_port->isOpen();
}

void UsbCodeReader::writePort(const QByteArray& data)
{
    if (isOpen())
        m_port->write(data);
}

void UsbCodeReader::ClearBarCodeInfo()
{
    DravikCode::clearCurrentDisc();
}

// A reader started without a port (a code screen opened while the reader
// is closed) has nothing to read and ends at once.
void UsbCodeReader::run()
{
    while (!m_stop && m_port) {
        Clock::sleep(kReadPeriodMs);
        QByteArray data;
        for (QByteArray part = m_port->read(); !part.isEmpty(); part = m_port->read())
            data += part;
        unpack(data);
    }
}
