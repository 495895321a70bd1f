#include "gpiodevice.h"

#include "simchannel.h"
#include "systempaths.h"

#include <QtEndian>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

quint32 pinWord(int pin, bool high)
{
    return static_cast<quint32>(pin) | (high ? GpioDevice::kHigh : 0U);
}

class LinuxGpioDevice : public GpioDevice
{
public:
    explicit LinuxGpioDevice(int fd) : m_fd(fd) {}
    ~LinuxGpioDevice() override { ::close(m_fd); }
    bool setPin(int pin, bool high) override
    {
        return ::ioctl(m_fd, kSetPinRequest, static_cast<unsigned long>(pinWord(pin, high))) >= 0;
    }

private:
    int m_fd;
};

// Pin writes travel to the simulator in batches (a bitstream load is
// millions of them): a request carries up to kBatchWords ioctl arguments
// and is sent when full and when the device is closed. A start-up's image
// then takes a few round trips: each one waits for the simulator's thread
// to wake.
class SimGpioDevice : public GpioDevice
{
public:
    static constexpr int kBatchWords = 65536;

    explicit SimGpioDevice(const QString& socketPath) : m_channel(socketPath) {}
    ~SimGpioDevice() override { flush(); }
    bool connect() { return m_channel.connectToSimulator(); }
    // A bitstream is a hundred thousand pin writes in a row: each lands in
    // a batch buffer made once, not in an array that grows by one word.
    bool setPin(int pin, bool high) override
    {
        if (m_pending.isEmpty())
            m_pending.resize(kBatchWords * 4);
        qToBigEndian<quint32>(pinWord(pin, high), m_pending.data() + 4 * m_words);
        return ++m_words < kBatchWords || flush();
    }

private:
    bool flush()
    {
        if (m_words == 0)
            return true;
        QByteArray reply;
        const bool ok = m_channel.request(
                            QByteArray::fromRawData(m_pending.constData(), 4 * m_words), &reply) &&
                        reply == "ok";
        m_words = 0;
        return ok;
    }

    SimChannel m_channel;
    QByteArray m_pending;
    int m_words = 0;
};

} // namespace

std::unique_ptr<GpioDevice> GpioDevice::open(const QString& devicePath)
{
    if (SystemPaths::isHostMode()) {
        auto device = std::make_unique<SimGpioDevice>(SystemPaths::map(devicePath));
        return device->connect() ? std::move(device) : nullptr;
    }
    const int fd = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::make_unique<LinuxGpioDevice>(fd);
}
