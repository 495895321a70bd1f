#include "spidevice.h"

#include "simchannel.h"
#include "systempaths.h"

#include <fcntl.h>
#include <linux/spi/spidev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

class LinuxSpiDevice : public SpiDevice
{
public:
    LinuxSpiDevice(int fd, int bitsPerWord, int speedHz)
        : m_fd(fd), m_bits(bitsPerWord), m_speed(speedHz)
    {
    }
    ~LinuxSpiDevice() override { ::close(m_fd); }

    bool transfer(const QByteArray& tx, QByteArray* rx) override
    {
        QByteArray in(tx.size(), '\0');
        spi_ioc_transfer xfer{};
        xfer.tx_buf = reinterpret_cast<quintptr>(tx.constData());
        xfer.rx_buf = reinterpret_cast<quintptr>(in.data());
        xfer.len = static_cast<quint32>(tx.size());
        xfer.speed_hz = static_cast<quint32>(m_speed);
        xfer.bits_per_word = static_cast<quint8>(m_bits);
        if (::ioctl(m_fd, SPI_IOC_MESSAGE(1), &xfer) < 0)
            return false;
        if (rx)
            *rx = in;
        return true;
    }

private:
    int m_fd;
    int m_bits;
    int m_speed;
};

class SimSpiDevice : public SpiDevice
{
public:
    explicit SimSpiDevice(const QString& socketPath) : m_channel(socketPath) {}
    bool connect() { return m_channel.connectToSimulator(); }

    bool transfer(const QByteArray& tx, QByteArray* rx) override
    {
        QByteArray reply;
        if (!m_channel.request(tx, &reply) || reply.size() != tx.size())
            return false;
        if (rx)
            *rx = reply;
        return true;
    }

private:
    SimChannel m_channel;
};

} // namespace

std::unique_ptr<SpiDevice> SpiDevice::open(const QString& devicePath, int mode, int bitsPerWord,
                                           int speedHz)
{
    if (SystemPaths::isHostMode()) {
        auto device = std::make_unique<SimSpiDevice>(SystemPaths::map(devicePath));
        return device->connect() ? std::move(device) : nullptr;
    }
    const int fd = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    quint8 m = static_cast<quint8>(mode);
    quint8 bits = static_cast<quint8>(bitsPerWord);
    quint32 speed = static_cast<quint32>(speedHz);
    if (::ioctl(fd, SPI_IOC_WR_MODE, &m) < 0 || ::ioctl(fd, SPI_IOC_WR_BITS_PER_WORD, &bits) < 0 ||
        ::ioctl(fd, SPI_IOC_WR_MAX_SPEED_HZ, &speed) < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<LinuxSpiDevice>(fd, bitsPerWord, speedHz);
}
