/*
 * Keeps one started program for its owner, as a child QProcess or, in host mode, as a program
 * acted out by the host player. A played program speaks through a HostLink, which queues its
 * output and its end to the owner's thread; there hostOutput() gathers the bytes until readAll()
 * takes them, and hostFinished() reports the end. Each host start makes a new link, and comparing
 * it with m_link tells the current run from an earlier one.
 */
#include "systemprocess.h"

#include "clock.h"
#include "systemcommand.h"

#include <QDebug>
#include <QMutex>
#include <QPointer>
#include <QProcess>

namespace {

constexpr int kRestartWaitMs = 30000;

QMutex playerMutex;

SystemProcess::HostPlayer& playerRef()
{
    static SystemProcess::HostPlayer player;
    return player;
}

} // namespace

// The channel a played program writes to: it forwards to the process
// object's thread while that object and this run of it exist.
struct SystemProcess::HostLink : SystemProcess::HostChannel,
                                 std::enable_shared_from_this<SystemProcess::HostLink>
{
    QMutex mutex;
    QPointer<SystemProcess> owner;
    bool open = true;

    void write(const QByteArray& bytes) override
    {
        post([bytes](SystemProcess* p) { p->hostOutput(bytes); });
    }
    void finish(int exitCode) override
    {
        // The end has to be queued before close(), because post() drops whatever comes once the
        // link is closed.
        post([exitCode](SystemProcess* p) { p->hostFinished(exitCode); });
        close();
    }
    void close()
    {
        QMutexLocker lock(&mutex);
        open = false;
    }

private:
    // The call runs later in the owner's event loop, not inside write() or finish(), so the
    // owner's fields are changed on its own thread. The weak pointer keeps a queued call from
    // prolonging the link's life.
    void post(const std::function<void(SystemProcess*)>& call)
    {
        QMutexLocker lock(&mutex);
        if (!open || !owner)
            return;
        QPointer<SystemProcess> target = owner;
        std::weak_ptr<HostLink> self = weak_from_this();
        QMetaObject::invokeMethod(
            target.data(),
            [target, self, call] {
                // A run that was terminated meanwhile says nothing more.
                auto link = self.lock();
                if (target && link && target->m_link == link)
                    call(target.data());
            },
            Qt::QueuedConnection);
    }
};

void SystemProcess::setHostPlayer(HostPlayer player)
{
    QMutexLocker lock(&playerMutex);
    playerRef() = std::move(player);
}

SystemProcess::SystemProcess(QObject* parent) : QObject(parent) {}

SystemProcess::~SystemProcess()
{
    // Closed first, so that nothing the program says while it is being ended is queued to an
    // object in destruction.
    if (m_link)
        m_link->close();
    if (m_hostProgram)
        m_hostProgram->terminate();
}

void SystemProcess::start(const QString& program, const QStringList& arguments)
{
    if (isRunning())
        terminate(kRestartWaitMs);
    switch (SystemCommand::route(program)) {
    case SystemCommand::Route::Record:
        startOnHost(program, arguments);
        return;
    case SystemCommand::Route::Refuse:
        // Queued, so that finished(-2) arrives after start() has returned.
        QMetaObject::invokeMethod(
            this, [this] { emit finished(-2); }, Qt::QueuedConnection);
        return;
    case SystemCommand::Route::Run:
        break;
    }
    if (!m_process) {
        m_process = new QProcess(this);
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        connect(m_process, &QProcess::readyReadStandardOutput, this, &SystemProcess::readyRead);
        connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
                [this](int code, QProcess::ExitStatus) { emit finished(code); });
    }
    m_process->start(program, arguments, QIODevice::ReadWrite);
}

void SystemProcess::startOnHost(const QString& program, const QStringList& arguments)
{
    SystemCommand::record(program, arguments);
    auto link = std::make_shared<HostLink>();
    link->owner = this;
    if (m_link)
        m_link->close();
    // The link and the running flag are set before the player is called: it may use the channel at
    // once, and a queued call counts only if its link is the one in m_link.
    m_link = link;
    m_hostOutput.clear();
    m_hostRunning = true;
    HostPlayer player;
    {
        QMutexLocker lock(&playerMutex);
        // Copied under the lock but called outside it, so a player may itself call
        // setHostPlayer().
        player = playerRef();
    }
    m_hostProgram = player ? player(program, arguments, link) : nullptr;
    if (!m_hostProgram)
        link->finish(0);
}

bool SystemProcess::isRunning() const
{
    if (m_process)
        return m_process->state() != QProcess::NotRunning;
    return m_hostRunning;
}

QByteArray SystemProcess::readAll()
{
    if (m_process)
        return m_process->readAll();
    QByteArray bytes;
    // Hands over the bytes and leaves the buffer empty, so each byte is returned once.
    bytes.swap(m_hostOutput);
    return bytes;
}

bool SystemProcess::terminate(int waitMs)
{
    if (m_process) {
        if (m_process->state() == QProcess::NotRunning)
            return true;
        m_process->terminate();
        return m_process->waitForFinished(Clock::scaled(waitMs));
    }
    if (!m_hostRunning)
        return true;
    // The program is taken out of the member and its link dropped before it is told to end.
    // Whatever it writes or finishes with in response is ignored, as are calls still queued, and
    // the end is reported once, with code 15, before this method returns.
    std::shared_ptr<HostProgram> program = std::move(m_hostProgram);
    if (m_link) {
        m_link->close();
        m_link.reset();
    }
    if (program)
        program->terminate();
    hostFinished(15);
    return true;
}

void SystemProcess::hostOutput(const QByteArray& bytes)
{
    m_hostOutput += bytes;
    emit readyRead();
}

void SystemProcess::hostFinished(int exitCode)
{
    if (!m_hostRunning)
        return;
    // The run's state is cleared before the signal, so that a slot may call start() again without
    // its new run being wiped afterwards.
    m_hostRunning = false;
    m_hostProgram.reset();
    emit finished(exitCode);
}
