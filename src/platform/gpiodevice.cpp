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

class SimGpioDevice : public GpioDevice
{
public:
    explicit SimGpioDevice(const QString& socketPath) : m_channel(socketPath) {}
    bool connect() { return m_channel.connectToSimulator(); }
    bool setPin(int pin, bool high) override
    {
        QByteArray word(4, '\0');
        qToBigEndian<quint32>(pinWord(pin, high), word.data());
        QByteArray reply;
        return m_channel.request(word, &reply) && reply == "ok";
    }

private:
    SimChannel m_channel;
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
