/*
 * Turns pin writes arriving on a socket into the FPGA's serial configuration and a record of what
 * was written. Requests enter through handle(), which splits them into words for setPin(); there
 * each level is compared with the pin's previous one, and the edges start a load, shift in bits or
 * end the load and tell the SimFpga. One mutex covers the pin state and the records, so the query
 * methods may run on another thread than the requests.
 */
#include "simgpio.h"

#include "simfpga.h"
#include "simsocketserver.h"

#include "platform/systempaths.h"

#include <QMutexLocker>
#include <QtEndian>

namespace {

constexpr quint32 kHighBit = 0x80000000U;
constexpr int kWordSize = 4;
constexpr int kMaxEvents = 100000;

} // namespace

SimGpio::SimGpio(SimFpga* fpga) : m_fpga(fpga)
{
    // With -1 a pin's first write is neither a rising nor a falling edge, so a first low on pin 3
    // starts no configuration.
    m_levels.fill(-1);
}

SimGpio::~SimGpio()
{
    stop();
}

bool SimGpio::start()
{
    m_server = std::make_unique<SimSocketServer>(
        SystemPaths::map(QStringLiteral("/dev/gpio")),
        [this](const QByteArray& request) { return handle(request); });
    return m_server->listen();
}

void SimGpio::stop()
{
    if (m_server)
        m_server->stop();
    m_server.reset();
}

QByteArray SimGpio::handle(const QByteArray& request)
{
    QMutexLocker lock(&m_mutex);
    // Word 0x80000004 sets pin 4 high, 0x00000004 sets it low; one to three bytes left over at the
    // end are ignored.
    for (int i = 0; i + kWordSize <= request.size(); i += kWordSize) {
        const quint32 word = qFromBigEndian<quint32>(request.constData() + i);
        setPin(static_cast<int>(word & ~kHighBit), (word & kHighBit) != 0);
    }
    return QByteArrayLiteral("ok");
}

void SimGpio::setPin(int pin, bool high)
{
    if (pin < 0 || pin >= static_cast<int>(m_levels.size()))
        return;
    const int previous = m_levels[static_cast<size_t>(pin)];
    m_levels[static_cast<size_t>(pin)] = high ? 1 : 0;
    ++m_writes[static_cast<size_t>(pin)];
    const bool rising = previous == 0 && high;
    const bool falling = previous == 1 && !high;
    if (pin == kClock) {
        if (rising && m_configuring) {
            // The ninth bit arrives with m_bitCount at 8: it opens a second byte and lands on mask
            // 0x80.
            if (m_bitCount % 8 == 0)
                m_bits.append('\0');
            if (m_levels[kData] == 1)
                m_bits[m_bits.size() - 1] =
                    static_cast<char>(m_bits.at(m_bits.size() - 1) | (0x80 >> (m_bitCount % 8)));
            ++m_bitCount;
        }
        return;
    }
    if (pin == kData)
        return;
    // Past the limit events are dropped, but the configuration edges below still take effect.
    if (m_events.size() < kMaxEvents)
        m_events.append({pin, high});
    if (pin == kConfigStart && falling) {
        m_configuring = true;
        m_bits.clear();
        m_bitCount = 0;
        m_fpga->setLoaded(false);
    } else if (pin == kConfigDone && rising && m_configuring) {
        m_configuring = false;
        ++m_loads;
        // A load without a single clocked bit is counted, yet leaves the FPGA unloaded.
        m_fpga->setLoaded(m_bitCount > 0);
    }
}

QList<SimGpio::PinEvent> SimGpio::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

qint64 SimGpio::writeCount(int pin) const
{
    QMutexLocker lock(&m_mutex);
    return pin >= 0 && pin < static_cast<int>(m_writes.size()) ? m_writes[static_cast<size_t>(pin)]
                                                               : 0;
}

QByteArray SimGpio::bitstream(bool msbFirst) const
{
    QMutexLocker lock(&m_mutex);
    QByteArray bytes = m_bits.left(static_cast<int>(m_bitCount / 8));
    if (msbFirst)
        return bytes;
    for (char& byte : bytes) {
        quint8 in = static_cast<quint8>(byte);
        quint8 out = 0;
        for (int bit = 0; bit < 8; ++bit)
            out = static_cast<quint8>(out | (((in >> bit) & 1) << (7 - bit)));
        byte = static_cast<char>(out);
    }
    return bytes;
}

qint64 SimGpio::bitCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_bitCount;
}

int SimGpio::completedLoads() const
{
    QMutexLocker lock(&m_mutex);
    return m_loads;
}

// Pin levels, the count of loads and a configuration in progress survive, so the next edges are
// still judged against the last levels written.
void SimGpio::clear()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
    m_writes.fill(0);
    m_bits.clear();
    m_bitCount = 0;
}
