/*
 * Answers encoded command requests on behalf of the simulated links. A "run" gets its whole result
 * in one reply, while "start" returns an id that later "read" and "stop" requests name. Each
 * started program writes into its own Played channel, which buffers output until it is read.
 * m_mutex guards the table of programs, and each channel's mutex guards its output and end.
 */
#include "simcommandserver.h"

#include "simlinks.h"
#include "simsocketserver.h"

#include "platform/simcommandbridge.h"

#include <QStringList>

// One played program: what it wrote and how it ended, kept until the
// program's side has read them.
struct SimCommandServer::Played : SystemProcess::HostChannel
{
    QMutex mutex;
    QByteArray output;
    bool ended = false;
    int exitCode = 0;

    void write(const QByteArray& bytes) override
    {
        QMutexLocker lock(&mutex);
        // Output after the end is dropped, so the end reported by read() stays final.
        if (!ended)
            output += bytes;
    }
    void finish(int code) override
    {
        QMutexLocker lock(&mutex);
        // The first exit code stands; later calls change nothing.
        if (ended)
            return;
        ended = true;
        exitCode = code;
    }
};

SimCommandServer::SimCommandServer(SimLinks* links, const QString& socketPath)
    : m_links(links),
      m_server(std::make_unique<SimSocketServer>(
          socketPath, [this](const QByteArray& request) { return handle(request); }))
{
}

SimCommandServer::~SimCommandServer()
{
    // The server stops before m_mutex is taken, since a request still being handled may need that
    // lock.
    m_server->stop();
    QMutexLocker lock(&m_mutex);
    for (const Entry& entry : std::as_const(m_played))
        entry.program->terminate();
}

bool SimCommandServer::listen()
{
    return m_server->listen();
}

QByteArray SimCommandServer::handle(const QByteArray& request)
{
    const QList<QByteArray> fields = SimCommandBridge::decode(request);
    const QByteArray verb = fields.value(0);
    QStringList arguments;
    // Field 0 is the verb and field 1 the program or id, so arguments start at 2.
    for (int i = 2; i < fields.size(); ++i)
        arguments << QString::fromUtf8(fields.at(i));
    const QString program = QString::fromUtf8(fields.value(1));
    if (verb == "run") {
        const std::optional<CommandResult> answer = m_links->answer(program, arguments);
        if (!answer)
            return "none";
        return SimCommandBridge::encode(
            {"done", QByteArray::number(answer->exitCode), answer->output});
    }
    if (verb == "start")
        return start(program, arguments);
    if (verb == "read")
        return read(fields.value(1));
    if (verb == "stop")
        return stop(fields.value(1));
    return "none";
}

QByteArray SimCommandServer::start(const QString& program, const QStringList& arguments)
{
    // The channel exists before the program, so output written before the id is assigned is kept.
    auto channel = std::make_shared<Played>();
    std::shared_ptr<SystemProcess::HostProgram> played = m_links->play(program, arguments, channel);
    if (!played)
        return "none";
    QMutexLocker lock(&m_mutex);
    const QByteArray id = QByteArray::number(m_nextId++);
    m_played.insert(id, {channel, played});
    return SimCommandBridge::encode({"started", id});
}

// Output first; the end once all of it has been read, which also forgets
// the program.
QByteArray SimCommandServer::read(const QByteArray& id)
{
    QMutexLocker lock(&m_mutex);
    const std::shared_ptr<Played> played = m_played.value(id).channel;
    // An id that is unknown, stopped or already read to its end gets exit code -1.
    if (!played)
        return SimCommandBridge::encode({"end", "-1"});
    QMutexLocker playedLock(&played->mutex);
    if (!played->output.isEmpty()) {
        QByteArray bytes;
        bytes.swap(played->output);
        return SimCommandBridge::encode({"out", bytes});
    }
    // Output and end are checked under one lock, so bytes written just before the end are not
    // missed.
    if (!played->ended)
        return "wait";
    const int code = played->exitCode;
    // Removing the entry may destroy the program; the channel is unlocked first so that any use of
    // it then cannot block.
    playedLock.unlock();
    m_played.remove(id);
    return SimCommandBridge::encode({"end", QByteArray::number(code)});
}

QByteArray SimCommandServer::stop(const QByteArray& id)
{
    Entry entry;
    {
        QMutexLocker lock(&m_mutex);
        entry = m_played.take(id);
    }
    // Terminating happens outside m_mutex, so a slow program does not hold up other requests.
    // Unread output is no longer reachable.
    if (entry.program)
        entry.program->terminate();
    return "ok";
}
