#include "spidevice.h"

#include "clock.h"
#include "simchannel.h"
#include "systempaths.h"

#include <QtEndian>

#include <cstring>

#include <fcntl.h>
#include <linux/spi/spidev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A step on the simulator's socket: a flag byte, the length of its tx
// (32 bits, big-endian), its pause in ms (32 bits, only when flagged) and
// the tx; a reply per step that ran: a byte that tells whether the transfer
// succeeded, then its rx.
constexpr char kStopOnIdleWord = 0x01;
constexpr char kPauseAfter = 0x02;
constexpr int kStepHeader = 5;
constexpr int kPauseField = 4;
// A request cannot hold the simulator's FPGA for longer than this.
constexpr quint32 kLongestPauseMs = 1000;

int headerSize(char flags)
{
    return kStepHeader + ((flags & kPauseAfter) != 0 ? kPauseField : 0);
}

bool endsIdle(const QByteArray& rx)
{
    if (rx.size() < 2)
        return false;
    const quint16 word = qFromBigEndian<quint16>(rx.constData() + rx.size() - 2);
    return word == 0x0000 || word == 0xFFFF;
}

// Runs the steps through `transfer` until one fails or stops the sequence.
template <typename Transfer>
QVector<QByteArray> runSteps(const QVector<SpiDevice::Step>& steps, Transfer transfer)
{
    QVector<QByteArray> replies;
    for (const SpiDevice::Step& step : steps) {
        const QByteArray rx = transfer(step.tx);
        replies.append(rx);
        if (rx.isEmpty() || (step.stopOnIdleWord && endsIdle(rx)))
            break;
        if (step.pauseAfterMs > 0)
            Clock::sleep(step.pauseAfterMs);
    }
    return replies;
}

char flagsOf(const SpiDevice::Step& step)
{
    return static_cast<char>((step.stopOnIdleWord ? kStopOnIdleWord : 0) |
                             (step.pauseAfterMs > 0 ? kPauseAfter : 0));
}

QByteArray encodeSteps(const QVector<SpiDevice::Step>& steps)
{
    qsizetype size = 0;
    for (const SpiDevice::Step& step : steps)
        size += headerSize(flagsOf(step)) + step.tx.size();
    QByteArray request(size, Qt::Uninitialized);
    char* at = request.data();
    for (const SpiDevice::Step& step : steps) {
        const char flags = flagsOf(step);
        at[0] = flags;
        qToBigEndian<quint32>(static_cast<quint32>(step.tx.size()), at + 1);
        if ((flags & kPauseAfter) != 0)
            qToBigEndian<quint32>(static_cast<quint32>(step.pauseAfterMs), at + kStepHeader);
        at += headerSize(flags);
        memcpy(at, step.tx.constData(), static_cast<size_t>(step.tx.size()));
        at += step.tx.size();
    }
    return request;
}

// The simulator answers a sequence once all of its pauses have passed, so
// the wait for that answer is the channel's own plus every pause it holds;
// a sequence with long pauses is otherwise given up while it still runs.
int replyTimeoutMs(const QVector<SpiDevice::Step>& steps)
{
    int pausesMs = 0;
    for (const SpiDevice::Step& step : steps)
        if (step.pauseAfterMs > 0)
            pausesMs += Clock::scaled(static_cast<int>(
                qMin<quint32>(static_cast<quint32>(step.pauseAfterMs), kLongestPauseMs)));
    return SimChannel::kReplyTimeoutMs + pausesMs;
}

// True when every step header of the request fits what follows it.
bool wellFormed(const QByteArray& request)
{
    for (qsizetype at = 0; at < request.size();) {
        if (request.size() - at < kStepHeader)
            return false;
        const int header = headerSize(request.at(at));
        if (request.size() - at < header)
            return false;
        const quint32 size = qFromBigEndian<quint32>(request.constData() + at + 1);
        if (size > static_cast<quint32>(request.size() - at - header))
            return false;
        at += header + size;
    }
    return true;
}

// The bytes of the steps that ran, end to end; false when the reply does not
// fit them (a step after a failed one included: the simulator stops there).
bool decodeReceived(const QByteArray& reply, const QVector<SpiDevice::Step>& steps,
                    SpiDevice::Received* received)
{
    qsizetype at = 0;
    received->rx.reserve(reply.size());
    for (const SpiDevice::Step& step : steps) {
        if (at == reply.size() || received->failed)
            break;
        const bool ok = reply.at(at++) != 0;
        if (ok && reply.size() - at < step.tx.size())
            return false;
        ++received->ran;
        received->failed = !ok;
        if (ok)
            received->rx.append(reply.constData() + at, step.tx.size());
        at += ok ? step.tx.size() : 0;
    }
    return at == reply.size() && received->ran > 0;
}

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
        const QByteArray reply = transferSteps({{tx, false}}).value(0);
        if (reply.isEmpty())
            return false;
        if (rx)
            *rx = reply;
        return true;
    }

    // The whole sequence in one round trip; the simulator stops where the
    // device would have been asked to stop.
    Received transferStepsEndToEnd(const QVector<Step>& steps) override
    {
        QByteArray reply;
        Received received;
        if (steps.isEmpty())
            return received;
        if (!m_channel.request(encodeSteps(steps), &reply, replyTimeoutMs(steps)) ||
            !decodeReceived(reply, steps, &received))
            return {QByteArray(), 1, true};
        return received;
    }
    QVector<QByteArray> transferSteps(const QVector<Step>& steps) override
    {
        const Received received = transferStepsEndToEnd(steps);
        QVector<QByteArray> replies;
        replies.reserve(received.ran);
        qsizetype at = 0;
        for (int i = 0; i < received.ran; ++i) {
            const bool failed = received.failed && i == received.ran - 1;
            const qsizetype size = failed ? 0 : steps.at(i).tx.size();
            replies.append(failed ? QByteArray() : received.rx.mid(at, size));
            at += size;
        }
        return replies;
    }
    bool batchesSteps() const override { return true; }

private:
    SimChannel m_channel;
};

} // namespace

SpiDevice::Received SpiDevice::transferStepsEndToEnd(const QVector<Step>& steps)
{
    Received received;
    for (const QByteArray& rx : transferSteps(steps)) {
        ++received.ran;
        received.failed = rx.isEmpty();
        received.rx += rx;
    }
    return received;
}

QVector<QByteArray> SpiDevice::transferSteps(const QVector<Step>& steps)
{
    return runSteps(steps, [this](const QByteArray& tx) {
        QByteArray rx;
        return transfer(tx, &rx) ? rx : QByteArray();
    });
}

QByteArray SpiDevice::serveSteps(const QByteArray& request,
                                 const std::function<QByteArray(const QByteArray&)>& transfer)
{
    // The device is handed its own copy of the bytes: it may keep them (a
    // scripted device logs what it was sent) after the request is gone.
    return serveStepsInPlace(request, [&transfer](const char* tx, qsizetype size, char* rx) {
        const QByteArray out = transfer(QByteArray(tx, size));
        if (out.size() != size)
            return false;
        memcpy(rx, out.constData(), static_cast<size_t>(size));
        return true;
    });
}

// Walks the request in place and writes the reply in place: a block read is
// two hundred steps, and the simulator answers one after every flash of a
// self-check. A reply is never longer than its request (a step's header
// outweighs its reply's flag byte).
QByteArray SpiDevice::serveStepsInPlace(const QByteArray& request, const InPlaceTransfer& transfer)
{
    if (!wellFormed(request))
        return QByteArray("");
    QByteArray reply(request.size(), Qt::Uninitialized);
    char* out = reply.data();
    for (qsizetype at = 0; at < request.size();) {
        const char flags = request.at(at);
        const quint32 size = qFromBigEndian<quint32>(request.constData() + at + 1);
        const quint32 pauseMs =
            (flags & kPauseAfter) != 0
                ? qFromBigEndian<quint32>(request.constData() + at + kStepHeader)
                : 0;
        at += headerSize(flags);
        const char* tx = request.constData() + at;
        at += size;
        // A transfer of nothing still runs (a device may count it) but fails,
        // as an empty rx does.
        const bool ran = transfer(tx, static_cast<qsizetype>(size), out + 1);
        const bool ok = ran && size > 0;
        *out++ = ok ? '\1' : '\0';
        if (!ok)
            break;
        const char* rx = out;
        out += size;
        if ((flags & kStopOnIdleWord) != 0 && size >= 2) {
            const quint16 last = qFromBigEndian<quint16>(rx + size - 2);
            if (last == 0x0000 || last == 0xFFFF)
                break;
        }
        if (pauseMs > 0)
            Clock::sleep(static_cast<int>(qMin<quint32>(pauseMs, kLongestPauseMs)));
    }
    reply.truncate(out - reply.constData());
    return reply;
}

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
