#include "usbcodereader.h"

#include "disc/dravikcode.h"
#include "platform/clock.h"
#include "platform/termiosport.h"

#include <QDeadlineTimer>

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
    m_wake.wake();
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
//
// Where a turn without bytes changes nothing, the reader waits for the line
// itself between turns, up to a turn's 200 ms in real time: a sleep of the
// scaled turn on a quiet line lasts 2 ms at the tests' time scale and
// microseconds at the fastest, and the reader then spins. A turn begins with
// the first byte and lasts its scaled 200 ms, so a code still has a whole
// turn to arrive in. Stopping ends the wait at once.
void UsbCodeReader::run()
{
    m_wake.clear();
    while (!m_stop && m_port) {
        if (!quietTurnsCount()) {
            const QDeadlineTimer look(kReadPeriodMs);
            if (!m_port->waitReadable(kReadPeriodMs, m_wake.fd()) || m_port->hungUp()) {
                // A pulled scanner's line does not wait: the rest of the look,
                // which a stop still ends.
                m_wake.wait(static_cast<int>(look.remainingTime()));
                continue;
            }
        }
        Clock::sleep(kReadPeriodMs);
        QByteArray data;
        for (QByteArray part = m_port->read(); !part.isEmpty(); part = m_port->read())
            data += part;
        unpack(data);
    }
}
