// Backends of the HID-UART bridge and the touch source.
#include "hiduart.h"
#include "simchannel.h"
#include "systempaths.h"
#include "touchsource.h"

#include <QDataStream>
#include <QIODevice>

#include <tslib.h>

namespace {

// The simulator answers each request with a status byte followed by data.
class SimHidUart : public HidUart
{
public:
    SimHidUart() : m_channel(SystemPaths::simFile(QStringLiteral("cp2110.sock"))) {}

    int GetNumDevices(quint32* count, quint16, quint16) override
    {
        QByteArray reply;
        *count = call("count", {}, &reply) == Success && !reply.isEmpty()
                     ? static_cast<quint8>(reply.at(0))
                     : 0;
        return Success;
    }
    int Open(quint32, quint16, quint16) override
    {
        m_open = call("open", {}, nullptr) == Success;
        return m_open ? Success : DeviceNotFound;
    }
    int Close() override
    {
        m_open = false;
        return call("close", {}, nullptr);
    }
    bool IsOpened() const override { return m_open; }
    int SetUartConfig(quint32 baud, quint8 bits, quint8 parity, quint8 stop, quint8 flow) override
    {
        m_baud = baud;
        m_bits = bits;
        m_parity = parity;
        m_stop = stop;
        m_flow = flow;
        return opened();
    }
    int GetUartConfig(quint32* baud, quint8* bits, quint8* parity, quint8* stop,
                      quint8* flow) override
    {
        *baud = m_baud;
        *bits = m_bits;
        *parity = m_parity;
        *stop = m_stop;
        *flow = m_flow;
        return opened();
    }
    int SetTimeouts(quint32 readMs, quint32) override
    {
        m_readTimeout = readMs;
        return opened();
    }
    int GetPartNumber(quint8* part, quint8* version) override
    {
        *part = 0x0A; // CP2110
        *version = 1;
        return opened();
    }
    int Read(QByteArray* data, quint32 size) override
    {
        if (!m_open)
            return InvalidHandle;
        QByteArray args;
        QDataStream(&args, QIODevice::WriteOnly) << size << m_readTimeout;
        const int status = call("read", args, data);
        return status == Success && data->isEmpty() ? ReadTimedOut : status;
    }
    int Write(const QByteArray& data, quint32* written) override
    {
        if (!m_open)
            return InvalidHandle;
        const int status = call("write", data, nullptr);
        *written = status == Success ? static_cast<quint32>(data.size()) : 0;
        return status;
    }

private:
    int opened() const { return m_open ? Success : InvalidHandle; }
    int call(const QByteArray& verb, const QByteArray& args, QByteArray* data)
    {
        QByteArray reply;
        if (!m_channel.request(verb + ' ' + args, &reply, 5000) || reply.isEmpty())
            return DeviceIoFailed;
        if (data)
            *data = reply.mid(1);
        return static_cast<quint8>(reply.at(0));
    }

    SimChannel m_channel;
    bool m_open = false;
    quint32 m_baud = 115200;
    quint8 m_bits = 3, m_parity = 0, m_stop = 0, m_flow = 0;
    quint32 m_readTimeout = 0;
};

// Without the vendor library nothing can be found; the device image links
// its own backend in place of this one.
class AbsentHidUart : public HidUart
{
public:
    int GetNumDevices(quint32* count, quint16, quint16) override
    {
        *count = 0;
        return Success;
    }
    int Open(quint32, quint16, quint16) override { return DeviceNotFound; }
    int Close() override { return InvalidHandle; }
    bool IsOpened() const override { return false; }
    int SetUartConfig(quint32, quint8, quint8, quint8, quint8) override { return InvalidHandle; }
    int GetUartConfig(quint32*, quint8*, quint8*, quint8*, quint8*) override
    {
        return InvalidHandle;
    }
    int SetTimeouts(quint32, quint32) override { return InvalidHandle; }
    int GetPartNumber(quint8*, quint8*) override { return InvalidHandle; }
    int Read(QByteArray*, quint32) override { return InvalidHandle; }
    int Write(const QByteArray&, quint32* written) override
    {
        *written = 0;
        return InvalidHandle;
    }
};

class TslibTouchSource : public TouchSource
{
public:
    explicit TslibTouchSource(tsdev* ts) : m_ts(ts) {}
    ~TslibTouchSource() override { ts_close(m_ts); }
    bool readRaw(TouchSample* sample) override
    {
        ts_sample raw{};
        if (ts_read_raw(m_ts, &raw, 1) < 0)
            return false;
        sample->x = raw.x;
        sample->y = raw.y;
        sample->pressure = raw.pressure;
        return true;
    }
    int descriptor() const override { return ts_fd(m_ts); }

private:
    tsdev* m_ts;
};

// Each reply of the simulated panel is three 32-bit numbers: x, y, pressure.
class SimTouchSource : public TouchSource
{
public:
    SimTouchSource() : m_channel(SystemPaths::simFile(QStringLiteral("touch.sock"))) {}
    bool connect() { return m_channel.connectToSimulator(); }
    bool readRaw(TouchSample* sample) override
    {
        QByteArray reply;
        if (!m_channel.request("sample", &reply, 3600000))
            return false;
        QDataStream in(reply);
        qint32 x = 0, y = 0;
        quint32 pressure = 0;
        in >> x >> y >> pressure;
        sample->x = x;
        sample->y = y;
        sample->pressure = pressure;
        return in.status() == QDataStream::Ok;
    }
    int descriptor() const override { return -1; }

private:
    SimChannel m_channel;
};

} // namespace

std::unique_ptr<HidUart> HidUart::create()
{
    if (SystemPaths::isHostMode())
        return std::make_unique<SimHidUart>();
    return std::make_unique<AbsentHidUart>();
}

std::unique_ptr<TouchSource> TouchSource::open()
{
    if (SystemPaths::isHostMode()) {
        auto source = std::make_unique<SimTouchSource>();
        return source->connect() ? std::move(source) : nullptr;
    }
    QByteArray device = qgetenv("TSLIB_TSDEVICE");
    if (device.isEmpty())
        device = "/dev/input/event0";
    tsdev* ts = ts_open(device.constData(), 0);
    if (!ts)
        return nullptr;
    ts_config(ts);
    return std::make_unique<TslibTouchSource>(ts);
}
