// Backends of the HID-UART bridge and the touch source.
#include "hiduart.h"
#include "simchannel.h"
#include "systempaths.h"
#include "touchsource.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QIODevice>

#include <atomic>
#include <initializer_list>

#include <tslib.h>

namespace {

// The simulator answers each request with a status byte followed by data;
// the bridge's configuration lives there, so a read-back shows what the
// simulated bridge really holds.
class SimHidUart : public HidUart
{
public:
    SimHidUart() : m_channel(SystemPaths::simFile(QStringLiteral("cp2110.sock"))) {}

    int GetNumDevices(quint32* count, quint16 vid, quint16 pid) override
    {
        QByteArray reply;
        // The count arrives as decimal text, so "2" gives 2; text that is no number gives 0.
        const int status = call("count", numbers({vid, pid}), &reply);
        *count = status == Success ? reply.toUInt() : 0;
        return status;
    }
    int Open(quint32 index, quint16 vid, quint16 pid) override
    {
        const int status = call("open", numbers({index, vid, pid}), nullptr);
        // Follows the latest answer: a failed second Open() also clears it, and openedCall() then
        // turns every further verb away.
        m_open = status == Success;
        return status;
    }
    int Close() override
    {
        if (!m_open)
            return InvalidHandle;
        // Cleared before the request goes out, so the bridge counts as closed even when the
        // simulator fails to answer. A second Close() then returns InvalidHandle without a
        // request.
        m_open = false;
        return call("close", {}, nullptr);
    }
    bool IsOpened() const override { return m_open; }
    int SetUartConfig(quint32 baud, quint8 bits, quint8 parity, quint8 stop, quint8 flow) override
    {
        return openedCall("setconfig", numbers({baud, bits, parity, stop, flow}), nullptr);
    }
    int GetUartConfig(quint32* baud, quint8* bits, quint8* parity, quint8* stop,
                      quint8* flow) override
    {
        QByteArray reply;
        const int status = openedCall("getconfig", {}, &reply);
        const QList<QByteArray> values = reply.split(' ');
        // "9600 8 0 1 0" splits into the five fields expected. A Success reply with more or fewer
        // becomes DeviceIoFailed, and the caller's outputs are then left untouched.
        if (status != Success || values.size() != 5)
            return status == Success ? DeviceIoFailed : status;
        *baud = values.at(0).toUInt();
        *bits = static_cast<quint8>(values.at(1).toUInt());
        *parity = static_cast<quint8>(values.at(2).toUInt());
        *stop = static_cast<quint8>(values.at(3).toUInt());
        *flow = static_cast<quint8>(values.at(4).toUInt());
        return Success;
    }
    int SetTimeouts(quint32 readMs, quint32 writeMs) override
    {
        const int status = openedCall("timeouts", numbers({readMs, writeMs}), nullptr);
        // Kept only once the simulator has accepted it, because Read() sends this value along with
        // every request.
        if (status == Success)
            m_readTimeout = readMs;
        return status;
    }
    int GetPartNumber(quint8* part, quint8* version) override
    {
        QByteArray reply;
        const int status = openedCall("part", {}, &reply);
        // The data here is two raw bytes, not decimal text as for the configuration, so only the
        // length can be checked.
        if (status != Success || reply.size() != 2)
            return status == Success ? DeviceIoFailed : status;
        *part = static_cast<quint8>(reply.at(0));
        *version = static_cast<quint8>(reply.at(1));
        return Success;
    }
    int Read(QByteArray* data, quint32 size) override
    {
        data->clear();
        // With a time-out of 100 set, a read of 64 bytes goes out as "read 64 100". Success
        // without data is turned into ReadTimedOut, while a partial read stays Success, so callers
        // have to look at the size of the data.
        const int status = openedCall("read", numbers({size, m_readTimeout}), data);
        return status == Success && data->isEmpty() ? ReadTimedOut : status;
    }
    int Write(const QByteArray& data, quint32* written) override
    {
        // The bytes follow "write " as they are, so they may contain spaces or zeros. The count is
        // all or nothing: the full size on Success, else 0.
        const int status = openedCall("write", data, nullptr);
        *written = status == Success ? static_cast<quint32>(data.size()) : 0;
        return status;
    }

private:
    static QByteArray numbers(std::initializer_list<quint32> values)
    {
        QByteArrayList texts;
        for (quint32 v : values)
            texts << QByteArray::number(v);
        return texts.join(' ');
    }
    int openedCall(const QByteArray& verb, const QByteArray& args, QByteArray* data)
    {
        // Verbs that need an open bridge pass through here; count, open and close use call()
        // directly, since they must work, or do their own check, without it.
        return m_open ? call(verb, args, data) : InvalidHandle;
    }
    // One round trip. The first reply byte is the status and the rest the data, so a zero byte
    // followed by "1" yields Success and "1". `data` is filled whatever the status says, but stays
    // untouched when no reply came.
    int call(const QByteArray& verb, const QByteArray& args, QByteArray* data)
    {
        QByteArray reply;
        if (!m_channel.request(verb + ' ' + args, &reply, 5000) || reply.isEmpty())
            return DeviceIoFailed;
        if (data)
            *data = reply.mid(1);
        // Through quint8, since a plain char may be signed: 0xFF would otherwise come back as -1
        // and not match UnknownError.
        return static_cast<quint8>(reply.at(0));
    }

    SimChannel m_channel;
    // Atomic, so that one thread can ask IsOpened() while another opens or closes.
    std::atomic<bool> m_open{false};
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
        // Counting succeeds and finds none, so a caller sees a missing bridge and not a failed
        // call.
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

// Owns the tslib handle it is given and closes it when destroyed. The elapsed timer starts with
// the object and stands in for event times the driver does not supply.
class TslibTouchSource : public TouchSource
{
public:
    explicit TslibTouchSource(tsdev* ts) : m_ts(ts) { m_clock.start(); }
    ~TslibTouchSource() override { ts_close(m_ts); }
    // Times are in microseconds: 2 s and 500 us give 2000500. When both parts are zero, the time
    // since construction is used instead, which has a different origin, so only differences
    // between samples of the same kind mean anything.
    bool readRaw(TouchSample* sample) override
    {
        ts_sample raw{};
        if (ts_read_raw(m_ts, &raw, 1) < 0)
            return false;
        sample->x = raw.x;
        sample->y = raw.y;
        sample->pressure = raw.pressure;
        // Some drivers leave the event time empty.
        sample->time = raw.tv.tv_sec || raw.tv.tv_usec
                           ? qint64(raw.tv.tv_sec) * 1000000 + raw.tv.tv_usec
                           : m_clock.nsecsElapsed() / 1000;
        return true;
    }
    int descriptor() const override { return ts_fd(m_ts); }

private:
    tsdev* m_ts;
    QElapsedTimer m_clock;
};

// Each reply of the simulated panel is x, y (32-bit), pressure (32-bit,
// unsigned) and the sample's time (64-bit, microseconds).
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
        // QDataStream reads big-endian by default, so a full reply is 4 + 4 + 4 + 8 = 20 bytes. A
        // shorter one sets an error status and the call returns false, but `sample` has been
        // overwritten by then.
        QDataStream in(reply);
        qint32 x = 0, y = 0;
        quint32 pressure = 0;
        qint64 time = 0;
        in >> x >> y >> pressure >> time;
        sample->x = x;
        sample->y = y;
        sample->pressure = pressure;
        sample->time = time;
        return in.status() == QDataStream::Ok;
    }
    // No descriptor to wait on; samples come only through readRaw().
    int descriptor() const override { return -1; }

private:
    SimChannel m_channel;
};

} // namespace

// Never null, unlike TouchSource::open(): where there is no bridge, the object itself answers with
// error codes. The mode is looked up here once, so an existing object keeps its backend if the
// mode changes.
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
        // Connected before it is handed out, so a null result tells the caller at once that there
        // is no simulated panel.
        return source->connect() ? std::move(source) : nullptr;
    }
    QByteArray device = qgetenv("TSLIB_TSDEVICE");
    if (device.isEmpty())
        device = "/dev/input/event0";
    // The 0 asks tslib for a blocking device: a read waits for a sample and does not return at
    // once without one.
    tsdev* ts = ts_open(device.constData(), 0);
    if (!ts)
        return nullptr;
    // Loads the modules that tslib's configuration names; it needs the open handle and has to come
    // before the first read.
    ts_config(ts);
    return std::make_unique<TslibTouchSource>(ts);
}
