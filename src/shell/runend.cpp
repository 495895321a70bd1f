/*
 * Waits for a test run to stop, has its result finished once and then asks for the report. The
 * timer started by watch() calls poll(), which emits polled() and calls end() when the subclass
 * finds its worker finished. end() emits reportWanted(), and done() follows from reportClosed().
 * The biochemistry variant owns its worker; the immune one holds only a reference, so that thread
 * must outlive it.
 */
#include "runend.h"

#include "immune/immprojectthread.h"
#include "platform/clock.h"
#include "run/projectthread.h"
#include "run/testinprogress.h"
#include "shell/testend.h"

RunEnd::RunEnd(TestSession session, QObject* parent)
    : QObject(parent), m_session(std::move(session))
{
    connect(&m_poll, &QTimer::timeout, this, &RunEnd::poll);
}

RunEnd::~RunEnd() = default;

void RunEnd::watch()
{
    m_poll.start(Clock::scaled(POLL_MS));
}

void RunEnd::pause()
{
    m_poll.stop();
}

void RunEnd::endOnceStopped()
{
    // The polling goes on, but poll() no longer emits polled(), so the screen isn't asked again
    // while the worker winds down.
    m_quiet = true;
    m_poll.start(Clock::scaled(POLL_MS));
}

void RunEnd::poll()
{
    if (!m_quiet)
        emit polled();
    // The screen's answer to polled() may have paused the watch, or ended
    // the run in a nested event loop.
    if (m_ended || !m_poll.isActive() || !stopped())
        return;
    m_poll.stop();
    end();
}

void RunEnd::end()
{
    // m_hold may put the end off by returning true; it is given a callback that calls end() again
    // later. That second call asks m_hold once more.
    if (m_ended || (m_hold && m_hold([this] { end(); })))
        return;
    // Set before finish(), so that a further poll or a released hold can't finish the same run
    // twice.
    m_ended = true;
    m_poll.stop();
    m_finished = finish();
    emit reportWanted();
}

void RunEnd::reportClosed()
{
    emit done();
}

bool RunEnd::underRemoteControl()
{
    return TestEnd::underRemoteControl();
}

void RunEnd::takeDrawerIn()
{
    TestEnd::takeDrawerIn();
}

// ---- Biochemistry and QC ---------------------------------------------------

// The panel copy and the worker running on it, released together.
struct BiochemistryEnd::Run
{
    ProjectInfo panel;
    std::unique_ptr<ProjectThread> worker;
    ~Run() { worker.reset(); }
};

BiochemistryEnd::BiochemistryEnd(const ProjectInfo& panel, QStringList tests, analyzetype type,
                                 TestSession session, QObject* parent)
    : RunEnd(std::move(session), parent), m_run(std::make_shared<Run>()), m_tests(std::move(tests)),
      m_type(type)
{
    // The copy is filled before the worker gets its address; the session is read back from the
    // base, since the parameter has been moved from.
    m_run->panel = panel;
    m_run->worker = std::make_unique<ProjectThread>(&m_run->panel, this->session());
    // This pointer shares ownership of the whole Run, so whoever holds the worker keeps its panel
    // alive too.
    m_worker = std::shared_ptr<ProjectThread>(m_run, m_run->worker.get());
}

BiochemistryEnd::~BiochemistryEnd() = default;

const ProjectInfo& BiochemistryEnd::panel() const
{
    return m_run->panel;
}

void BiochemistryEnd::start(int lot, bool darkCollect, QVector<CorrectInfo> corrections)
{
    watch();
    m_worker->setLot(lot);
    m_worker->setDarkCollect(darkCollect);
    TestRes::setCorrectInfo(corrections);
    TestInProgress::begin({session().disc, m_run->panel.name, session().record.getDateTime()});
    m_worker->Start();
}

void BiochemistryEnd::setFailed(const QString& code)
{
    m_failed = true;
    m_errorCode = code;
}

RunOutcome BiochemistryEnd::outcome() const
{
    RunOutcome outcome = m_worker->outcome();
    // The flag kept by setFailed() replaces the worker's own.
    outcome.failed = m_failed;
    return outcome;
}

bool BiochemistryEnd::stopped() const
{
    return m_worker->isFinished();
}

ResultPipeline::Outcome BiochemistryEnd::finish()
{
    return TestEnd::biochemistry(*m_worker, m_run->panel, m_worker->resMap(), m_tests, outcome(),
                                 m_type, session());
}

// ---- Immune ----------------------------------------------------------------

ImmuneEnd::ImmuneEnd(ImmProjectThread& thread, TestSession session, immanalyzetype type,
                     QObject* parent)
    : RunEnd(std::move(session), parent), m_thread(thread), m_type(type)
{
    watch();
}

ImmRunResult ImmuneEnd::outcome() const
{
    return {m_cancelled, m_failed, int(m_thread.GetiQCErrType()), m_thread.immSummary(),
            m_thread.immResult()};
}

void ImmuneEnd::reportClosed(bool nextTestAsked)
{
    // Stored before the base emits done(), so its receivers can already read the answer.
    m_nextTest = nextTestAsked;
    RunEnd::reportClosed();
}

bool ImmuneEnd::stopped() const
{
    return m_thread.isFinished();
}

ResultPipeline::Outcome ImmuneEnd::finish()
{
    return TestEnd::immune(session(), outcome());
}
