/*
 * Routes commands and long-running programs to a simulator over one shared SimChannel. install()
 * registers two callbacks: one sends run and returns the finished result, the other sends start
 * and wraps the returned id in a RemoteProgram, whose thread polls with read until the end
 * arrives. Requests from different threads take turns on the channel's lock. The channel connects
 * at the first request, so the simulator need not be listening at install().
 */
#include "simcommandbridge.h"

#include "simchannel.h"
#include "systemcommand.h"
#include "systempaths.h"
#include "systemprocess.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How often a played program's output is fetched: a person's pace, not the
// instrument's, so it is not scaled.
constexpr std::chrono::milliseconds kPollInterval(20);

// The reply in at most `parts` fields; empty when the simulator is not there.
QList<QByteArray> request(SimChannel& channel, const QList<QByteArray>& fields, int parts = -1)
{
    QByteArray reply;
    if (!channel.request(SimCommandBridge::encode(fields), &reply))
        return {};
    return SimCommandBridge::decode(reply, parts);
}

QList<QByteArray> commandFields(const char* verb, const QString& program,
                                const QStringList& arguments)
{
    QList<QByteArray> fields{verb, program.toUtf8()};
    for (const QString& argument : arguments)
        fields << argument.toUtf8();
    return fields;
}

// A program the simulator plays: its output and its end are fetched on a
// thread of its own until it ends or the program object goes.
class RemoteProgram : public SystemProcess::HostProgram
{
public:
    RemoteProgram(std::shared_ptr<SimChannel> channel, QByteArray id,
                  std::shared_ptr<SystemProcess::HostChannel> host)
        : m_channel(std::move(channel)), m_id(std::move(id))
    {
        // Started in the body, once the members it uses are built. The lambda holds its own
        // reference to host, which therefore lasts as long as the thread needs it.
        m_thread = std::thread([this, host] { fetch(*host); });
    }
    ~RemoteProgram() override
    {
        {
            // The flag changes under the lock so that fetch() cannot miss the wake-up between
            // testing it and going to sleep.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        // A request in flight is not interrupted, so this may block until it is answered or times
        // out.
        m_thread.join();
    }
    void terminate() override { request(*m_channel, {"stop", m_id}); }

private:
    void fetch(SystemProcess::HostChannel& host)
    {
        for (;;) {
            const QList<QByteArray> reply = request(*m_channel, {"read", m_id}, 2);
            const QByteArray kind = reply.value(0);
            // Output is followed by another read at once, so a backlog drains without the pause
            // between polls.
            if (kind == "out") {
                host.write(reply.value(1));
                continue;
            }
            // An empty kind, from a failed request, lands here too and ends the program with -1.
            if (kind != "wait") {
                host.finish(kind == "end" ? reply.value(1).toInt() : -1);
                return;
            }
            std::unique_lock<std::mutex> lock(m_mutex);
            // True means the destructor asked to stop: the thread leaves without calling finish().
            if (m_wake.wait_for(lock, kPollInterval, [this] { return m_stop; }))
                return;
        }
    }

    std::shared_ptr<SimChannel> m_channel;
    QByteArray m_id;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

QString SimCommandBridge::socketPath()
{
    return SystemPaths::simFile(QString::fromLatin1(kSocketName));
}

void SimCommandBridge::install(const QString& path)
{
    auto channel = std::make_shared<SimChannel>(path);
    SystemCommand::setHostResponder(
        [channel](const QString& program,
                  const QStringList& arguments) -> std::optional<CommandResult> {
            const QList<QByteArray> reply =
                request(*channel, commandFields("run", program, arguments), 3);
            if (reply.value(0) != "done")
                return std::nullopt;
            CommandResult result;
            result.exitCode = reply.value(1).toInt();
            result.output = reply.value(2);
            return result;
        });
    SystemProcess::setHostPlayer([channel](const QString& program, const QStringList& arguments,
                                           std::shared_ptr<SystemProcess::HostChannel> host)
                                     -> std::shared_ptr<SystemProcess::HostProgram> {
        const QList<QByteArray> reply =
            request(*channel, commandFields("start", program, arguments));
        if (reply.value(0) != "started")
            return nullptr;
        return std::make_shared<RemoteProgram>(channel, reply.value(1), std::move(host));
    });
}

// Fields are joined unescaped, so only the last one may hold NUL bytes, and only if the reader
// limits parts.
QByteArray SimCommandBridge::encode(const QList<QByteArray>& fields)
{
    QByteArray message;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            message += '\0';
        message += fields.at(i);
    }
    return message;
}

// With parts 3, "done NUL 0 NUL a NUL b" is cut twice; the loop then stops at two fields and "a
// NUL b" stays whole as the third. An empty message gives one empty field.
QList<QByteArray> SimCommandBridge::decode(const QByteArray& message, int parts)
{
    QList<QByteArray> fields;
    int from = 0;
    while (parts < 0 || fields.size() + 1 < parts) {
        const int at = message.indexOf('\0', from);
        if (at < 0)
            break;
        fields << message.mid(from, at - from);
        from = at + 1;
    }
    fields << message.mid(from);
    return fields;
}
