/*
 * Takes a run from its start to a finished record and the request for its report. A timer polls
 * the run: the derived end looks at its worker, the screen hears polled(), and once the worker has
 * stopped, end() asks the hold, finishes the record and emits reportWanted(). Cancelling and
 * stopping only address the worker; the ending still comes through the poll. The biochemistry end
 * also publishes its countdown and state to the HTTP status, while the immune end handles tests
 * resumed after a restart.
 */
#include "runend.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/resultsetini.h"
#include "config/startmode.h"
#include "factory/vx_httpservermodule.h"
#include "immune/immprojectthread.h"
#include "immune/immtray.h"
#include "instrument/mcuctl.h"
#include "platform/clock.h"
#include "run/httprunstatus.h"
#include "run/projectthread.h"
#include "run/runerrorcodes.h"
#include "run/testinprogress.h"
#include "store/deviceversions.h"
#include "testflow/replacementrequest.h"

namespace {

bool factoryStart()
{
    return StartMode::type() == 1;
}

ResultPipeline::Ending endingOf(const RunOutcome& outcome)
{
    using ResultPipeline::Ending;
    // Failure wins: a run that both failed and was cancelled ends as Failed.
    if (outcome.failed)
        return Ending::Failed;
    return outcome.cancelled ? Ending::Cancelled : Ending::Reported;
}

// A reported run starts the fault tips' repeat counts afresh; the count of
// check errors stays.
void clearRepeatCounters()
{
    const RunErrorCodes::Counters before = RunErrorCodes::storedCounters();
    RunErrorCodes::Counters after;
    after.checkError = before.checkError;
    RunErrorCodes::storeCounters(before, after);
}

// The PC may ask for the result as soon as it reads the status.
void handToServer(const ResultPipeline::Outcome& finished)
{
    VX_HttpServerModule::lanServer()->setRemoteRecord(finished.record);
    // Only a failed ending reads as "ERR"; a cancelled run shows "DONE" like a reported one.
    const QString ended = finished.ending == ResultPipeline::Ending::Failed
                              ? QStringLiteral("ERR")
                              : QStringLiteral("DONE");
    HttpRunStatus::update([&ended](HttpProjectStatus& status) { status.status = ended; });
}

} // namespace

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
    // Quiet polls skip look() and polled(), so a fault is not raised again while the thread winds
    // down. The timer is started anew because pause() may have stopped it.
    m_quiet = true;
    m_poll.start(Clock::scaled(POLL_MS));
}

void RunEnd::poll()
{
    if (!m_quiet) {
        look();
        emit polled();
    }
    // The screen's answer to polled() may have paused the watch, or ended
    // the run in a nested event loop.
    if (m_ended || !m_poll.isActive() || !stopped())
        return;
    // Stopped before end(), because a hold may defer the ending: further polls would ask the hold
    // again each second. The hold's callback carries on from there.
    m_poll.stop();
    end();
}

void RunEnd::end()
{
    // A hold that returns true defers the end, and its callback enters end() again, which asks the
    // hold anew; it must return false by then. The callback captures this object, so it must not
    // be called after the object is gone.
    if (m_ended || (m_hold && m_hold([this] { end(); })))
        return;
    // Set before finish(), so that a call arriving while the record is being finished returns at
    // once.
    m_ended = true;
    m_poll.stop();
    m_finished = finish();
    emit reportWanted();
}

void RunEnd::cancel()
{
    if (m_ended)
        return;
    // The cancel is recorded first, so the outcome already carries it when a poll finds the thread
    // stopped.
    recordCancel();
    stop();
}

void RunEnd::reportClosed()
{
    emit done();
}

bool RunEnd::underRemoteControl()
{
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
    return server && server->isListening();
}

void RunEnd::takeDrawerIn()
{
    McuCtl::Instance()->Chamber_In();
}

ResultPipeline::Outcome
RunEnd::finishBiochemistry(const ProjectThread& run, const ProjectInfo& panel,
                           const QMap<QString, TestRes>& results, const QStringList& tests,
                           const RunOutcome& outcome, analyzetype type, const TestSession& session)
{
    ResultPipeline::Options options;
    options.kind = ResultPipeline::kindOf(type);
    options.ending = endingOf(outcome);
    options.factory = factoryStart();
    options.remote = underRemoteControl();
    const ResultPipeline::Outcome finished = ResultPipeline::finish(
        session, ResultPipeline::resultsOf(run, panel, results, tests), options);
    // Ended only after the pipeline has returned, so the mark covers the whole finishing of the
    // record.
    TestInProgress::end();
    // The ending the pipeline returned counts here, not the one passed to it in the options.
    if (finished.ending == ResultPipeline::Ending::Reported)
        clearRepeatCounters();
    if (options.remote)
        handToServer(finished);
    return finished;
}

ResultPipeline::Outcome RunEnd::finishImmune(const TestSession& session, const ImmRunResult& run)
{
    return ImmResult::finish(session, run, factoryStart());
}

// ---- Biochemistry and QC ---------------------------------------------------

// The panel copy and the worker running on it, released together.
struct BiochemistryEnd::Run
{
    ProjectInfo panel;
    std::unique_ptr<ProjectThread> worker;
    // The worker was built with a pointer to `panel`, so it must go while the panel still exists.
    ~Run() { worker.reset(); }
};

BiochemistryEnd::BiochemistryEnd(const ProjectInfo& panel, QStringList tests, analyzetype type,
                                 TestSession session, QObject* parent)
    : RunEnd(std::move(session), parent), m_run(std::make_shared<Run>()), m_tests(std::move(tests)),
      m_type(type)
{
    m_run->panel = panel;
    // The parameter hides the session() method, hence `this->`; it has also been moved from, so
    // the worker gets the session kept in the base class. The panel copy above must be filled
    // before its address is handed over.
    m_run->worker = std::make_unique<ProjectThread>(&m_run->panel, this->session());
    // An aliasing pointer: it leads to the worker but shares ownership of the whole Run, so
    // whoever keeps worker() keeps the panel copy alive too.
    m_worker = std::shared_ptr<ProjectThread>(m_run, m_run->worker.get());
    connect(m_worker.get(), &ProjectThread::stopmotorRecord, this,
            &BiochemistryEnd::motorRecordStopped);
}

BiochemistryEnd::~BiochemistryEnd() = default;

std::shared_ptr<BiochemistryEnd> BiochemistryEnd::startRun(const PreparedRun& run)
{
    // No QObject parent is given: the shared pointer owns the end, and a parent would delete it a
    // second time.
    auto end = std::make_shared<BiochemistryEnd>(run.project, run.tests, run.type, run.session);
    end->start(run.lot, run.darkCollect, run.corrections);
    return end;
}

const ProjectInfo& BiochemistryEnd::panel() const
{
    return m_run->panel;
}

void BiochemistryEnd::start(int lot, bool darkCollect, QVector<CorrectInfo> corrections)
{
    // Names are paired by position up to the shorter list: with 10 corrections and 8 tests, the
    // last two corrections keep the names they came with.
    const int named = qMin(corrections.size(), m_run->panel.tests.size());
    for (int i = 0; i < named; ++i)
        corrections[i].name = m_run->panel.tests.at(i).Name();
    HttpRunStatus::update(
        [type = m_type, remaining = remainingSeconds()](HttpProjectStatus& status) {
            status.analyzetype = type;
            status.countdown = remaining;
        });
    watch();
    m_worker->setLot(lot);
    m_worker->setDarkCollect(darkCollect);
    // The run reads its own copy; the process's table serves the other
    // calculations, as it always has.
    m_worker->setCorrections(TestRes::correctionTable(corrections));
    TestRes::setCorrectInfo(corrections);
    TestInProgress::begin({session().disc, m_run->panel.name, session().record.getDateTime()});
    // Last, so that lot, dark flag, corrections and the in-progress mark are in place before the
    // thread begins.
    m_worker->Start();
}

int BiochemistryEnd::plannedSeconds() const
{
    return m_worker->GetIntendTime();
}

int BiochemistryEnd::remainingSeconds() const
{
    // With 600 s planned and 45 elapsed this gives 600 + 10 - 45 = 565; from 610 elapsed on it
    // stays at 0.
    return qMax(plannedSeconds() + COUNTDOWN_MARGIN_S - m_elapsed, 0);
}

QString BiochemistryEnd::errorCode() const
{
    return RunErrorCodes::runErrorCode(m_worker->GetProjectStep(), m_worker->GetProjectErrType(),
                                       m_worker->GetiQCErrType());
}

void BiochemistryEnd::look()
{
    // Counts polls, not clock time, and only in these four phases, so the countdown stands still
    // during other steps.
    if (m_worker->isMixing() || m_worker->isTesting() || m_worker->isHDL_CMixing() ||
        m_worker->isHDL_CTesting())
        ++m_elapsed;
    showCountdown();
    const bool remote = underRemoteControl();
    if (remote)
        showRemote();
    // m_failed keeps one fault from being counted and announced again at the next poll. A
    // cancelled run that lands in StepFailed is not treated as failed.
    if (m_worker->GetProjectStep() != RunState::StepFailed || m_worker->cancelled() || m_failed)
        return;
    fail();
    // Nobody stands at the instrument to be told: the run stops at once.
    if (remote) {
        // Quiet mode comes before Stop(), so later polls only wait for the thread. If it stops
        // quickly, the current poll can already end the run.
        endOnceStopped();
        m_worker->Stop();
    }
    emit runFailed();
}

void BiochemistryEnd::fail()
{
    // Read once, so the fault count and the end-of-run code refer to the same bits.
    const quint32 bits = m_worker->GetiQCErrType();
    RunErrorCodes::countFailedRun(bits, InterfaceLanguage::current(),
                                  DeviceSettingIni::Instance()->getMachinetype());
    m_failed = true;
    m_errorCode = RunErrorCodes::endOfRunCode(bits);
}

void BiochemistryEnd::showCountdown() const
{
    HttpRunStatus::update([remaining = remainingSeconds()](HttpProjectStatus& status) {
        status.countdown = remaining;
    });
}

void BiochemistryEnd::showRemote() const
{
    // The worker is questioned before the update, so the callback only fills in ready values.
    const int step = m_worker->GetProjectStep();
    const QString msg = m_worker->StepString();
    const QString errCode = errorCode();
    const QVariantMap summary = m_worker->iQC().iQCSummary();
    // Going through quint32 keeps a set top bit positive: 0x80000000 becomes 2147483648 instead of
    // a negative number.
    const qint64 errtype = qint64(quint32(m_worker->GetiQCErrType()));
    HttpRunStatus::update([&](HttpProjectStatus& status) {
        // The new state depends on the one already shown, so it is worked out inside the update.
        status.status = RunErrorCodes::httpState(step, status.status);
        status.msg = msg;
        status.errCode = errCode;
        status.summary = summary;
        status.errtype = errtype;
    });
}

RunOutcome BiochemistryEnd::outcome() const
{
    RunOutcome outcome = m_worker->outcome();
    // The failure is this end's own finding in look(), so it replaces whatever the worker's
    // outcome says.
    outcome.failed = m_failed;
    return outcome;
}

bool BiochemistryEnd::stopped() const
{
    return m_worker->isFinished();
}

void BiochemistryEnd::stop()
{
    if (m_worker->isRunning())
        m_worker->Stop();
}

void BiochemistryEnd::takePatient(const PatientInfo& patient)
{
    session().patient = patient;
    m_worker->setPatient(patient);
}

const AnalyzeResult& BiochemistryEnd::completeForReplacement()
{
    // Writes into the session's own record, so the added data is still there when finish() hands
    // the session on.
    ReplacementRequest::complete(session(), m_run->panel.panelid, *m_worker);
    return session().record;
}

void BiochemistryEnd::recordCancel()
{
    m_worker->requestCancel();
}

ResultPipeline::Outcome BiochemistryEnd::finish()
{
    return finishBiochemistry(*m_worker, m_run->panel, m_worker->resMap(), m_tests, outcome(),
                              m_type, session());
}

// ---- Immune ----------------------------------------------------------------

ImmuneEnd::ImmuneEnd(TestSession session, immanalyzetype type, QObject* parent)
    : RunEnd(std::move(session), parent), m_thread(std::make_unique<ImmProjectThread>()),
      m_type(type)
{
}

ImmuneEnd::~ImmuneEnd()
{
    // The timer stops first, then the thread; wait() blocks until it has left its run, so m_thread
    // is not destroyed while still running.
    pause();
    if (m_thread->isRunning()) {
        m_thread->Stop();
        m_thread->wait();
    }
}

std::shared_ptr<ImmuneEnd> ImmuneEnd::startRun(TestSession session, immanalyzetype type)
{
    auto end = std::make_shared<ImmuneEnd>(std::move(session), type);
    end->start();
    return end;
}

void ImmuneEnd::start()
{
    const TestSession& test = session();
    // The thread gets the session before its planned time is asked for below.
    m_thread->setCodeInfo(test);
    if (test.resumed) {
        const QDateTime start = test.record.getDateTime();
        // A resumed test keeps its original start: with a test time of 600 s begun 200 s ago, 400
        // remain, and an overdue one gives 0.
        m_planned = qMax(0, test.card.testtime - int(start.secsTo(Clock::now())));
    } else {
        m_planned = m_thread->GetIntendTime();
    }
    watch();
    m_thread->Start();
}

void ImmuneEnd::setFailed(const QString& code)
{
    // A test that was itself resumed is not recorded a second time.
    if ((code == QLatin1String("0401") || code == QLatin1String("0402")) && !session().resumed)
        recordForResume();
    m_failed = true;
}

void ImmuneEnd::recordForResume()
{
    const AnalyzeResult& test = session().record;
    const PatientInfo& patient = session().patient;
    ResultInfo info;
    info.machineid = ImmTray::machineId();
    // Whole seconds since the epoch: 1700000000999 ms becomes 1700000000.
    info.chkdate = qint32(test.getDateTime().toMSecsSinceEpoch() / 1000);
    info.qrcode = test.qrcode;
    info.species = patient.getSpecies();
    info.id = patient.getID();
    info.name = patient.getPetName();
    info.mastername = patient.getMasterName();
    info.age = patient.getAge();
    info.sex = patient.getSex();
    info.swatchtype = patient.getSwatchType();
    info.versionsoft = DeviceVersions::softwarePart();
    info.versionhardware = ImmTray::hardwareVersion();
    ResultSetIni::Instance()->setDeviceID(info);
}

ImmRunResult ImmuneEnd::outcome() const
{
    // The values fill ImmRunResult by position; if its fields are reordered, the two leading flags
    // could swap without a compile error.
    return {m_cancelled, m_failed, int(m_thread->GetiQCErrType()), m_thread->immSummary(),
            m_thread->immResult()};
}

void ImmuneEnd::reportClosed(bool nextTestAsked)
{
    // Stored before the base class emits done(), so that its receivers can already read
    // nextTestAsked().
    m_nextTest = nextTestAsked;
    RunEnd::reportClosed();
}

void ImmuneEnd::look()
{
    // One count per poll made while the module tests; paused and quiet seconds are left out.
    if (m_thread->isTesting())
        ++m_elapsed;
}

bool ImmuneEnd::faultPending() const
{
    // look() raises no signal for an immune fault: it stays pending here until setFailed() or a
    // cancel answers it.
    return m_thread->GetProjectStep() == ImmProjectThread::StepEnded && !m_cancelled && !m_failed;
}

int ImmuneEnd::faultBits() const
{
    return int(m_thread->GetiQCErrType());
}

bool ImmuneEnd::stopped() const
{
    return m_thread->isFinished();
}

void ImmuneEnd::stop()
{
    if (m_thread->isRunning())
        m_thread->Stop();
}

void ImmuneEnd::recordCancel()
{
    // Just a flag, which the thread is not told of: outcome() passes it to the report, and
    // faultPending() turns false.
    m_cancelled = true;
}

ResultPipeline::Outcome ImmuneEnd::finish()
{
    return finishImmune(session(), outcome());
}
