/*
 * Starts test runs and shares ownership of their ends until each one signals done. Both start
 * functions make the end, keep it and connect its reportWanted, which goes on as a signal of the
 * flow. startRemote() prepares and stamps a session, then takes the same biochemistry path as a
 * screen's run. The other calls hand a choice on to the end they are given.
 */
#include "testflow.h"

#include "factory/remotestart.h"
#include "platform/clock.h"

#include <QDebug>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>

TestFlow::TestFlow(QObject* parent) : QObject(parent) {}

TestFlow::~TestFlow() = default;

// The lambda captures a raw pointer: a shared_ptr held by the end's own connection would make the
// end own itself, and it would never be freed.
void TestFlow::keep(const std::shared_ptr<RunEnd>& run)
{
    m_runs.push_back(run);
    // Let go from the event loop: the end is still inside its own signal.
    connect(run.get(), &RunEnd::done, this, [this, end = run.get()] {
        QTimer::singleShot(0, this, [this, end] { release(end); });
    });
}

// Matches by address and drops only the flow's share; an end that a screen still holds lives on.
void TestFlow::release(RunEnd* run)
{
    m_runs.erase(
        std::remove_if(m_runs.begin(), m_runs.end(),
                       [run](const std::shared_ptr<RunEnd>& kept) { return kept.get() == run; }),
        m_runs.end());
}

std::shared_ptr<BiochemistryEnd> TestFlow::startBiochemistry(const PreparedRun& run)
{
    const std::shared_ptr<BiochemistryEnd> end = BiochemistryEnd::startRun(run);
    keep(end);
    // The listener is looked for at each emission, so a screen may connect after the run has
    // started.
    connect(end.get(), &RunEnd::reportWanted, this, [this, raw = end.get()] {
        if (isSignalConnected(QMetaMethod::fromSignal(&TestFlow::biochemistryReportWanted)))
            emit biochemistryReportWanted(raw);
        else
            raw->reportClosed();
    });
    return end;
}

std::shared_ptr<ImmuneEnd> TestFlow::startImmune(const TestSession& session, immanalyzetype type)
{
    const std::shared_ptr<ImmuneEnd> end = ImmuneEnd::startRun(session, type);
    keep(end);
    connect(end.get(), &RunEnd::reportWanted, this, [this, raw = end.get()] {
        if (isSignalConnected(QMetaMethod::fromSignal(&TestFlow::immuneReportWanted)))
            emit immuneReportWanted(raw);
        else
            raw->reportClosed(false);
    });
    return end;
}

void TestFlow::cancel(RunEnd& run)
{
    run.cancel();
}

void TestFlow::pause(RunEnd& run)
{
    run.pause();
}

void TestFlow::stopAfterFault(RunEnd& run)
{
    // Asked for before stop(), so a run that stops at once already finds the request.
    run.endOnceStopped();
    run.stop();
}

void TestFlow::fail(ImmuneEnd& run, const QString& code)
{
    run.setFailed(code);
}

void TestFlow::holdReport(RunEnd& run, RunEnd::Hold hold)
{
    run.setHold(std::move(hold));
}

void TestFlow::takePatient(BiochemistryEnd& run, const PatientInfo& patient)
{
    run.takePatient(patient);
}

void TestFlow::reportClosed(BiochemistryEnd& run)
{
    run.reportClosed();
}

void TestFlow::reportClosed(ImmuneEnd& run, bool nextTestAsked)
{
    run.reportClosed(nextTestAsked);
}

void TestFlow::stampTest(const ProjectInfo& project, TestSession& session)
{
    // One clock reading serves both the record and the folder, so they agree: project P at
    // 14:07:09 gets ./TmpData/P#yyyyMMdd/140709, with the day filled in.
    const QDateTime now = Clock::now();
    session.record.setDateTime(now);
    // Kept relative: every reader maps it, and mapping drops the trailing slash.
    session.dataFolder = QStringLiteral("./TmpData/") + project.name +
                         now.toString(QStringLiteral("#yyyyMMdd")) + QLatin1Char('/') +
                         now.toString(QStringLiteral("hhmmss"));
}

// The choice holds for later remote starts too, until it is set again; startRemote() does not
// reset it.
void TestFlow::setRemoteQC(bool isQC)
{
    m_remoteQC = isQC;
}

void TestFlow::startRemote()
{
    RemoteStart::Prepared prepared;
    if (!m_remote.prepare(m_remoteQC, prepared))
        return;
    // Stamped before the session is assigned to the run below, or the run would lack its test time
    // and data folder.
    stampTest(prepared.project, prepared.session);
    m_remote.stamped(prepared.session.record);
    // No loading screen on this road (no dark values were collected) and no
    // retest items chosen.
    PreparedRun run;
    run.session = prepared.session;
    run.lot = prepared.lot;
    run.project = prepared.project;
    run.corrections = prepared.corrections;
    run.type = m_remoteQC ? QCTest : PatientTest;
    const std::shared_ptr<BiochemistryEnd> end = startBiochemistry(run);
    m_remote.began(end);
    connect(end.get(), &RunEnd::done, this, [this] {
        qInfo() << "Step: Stay";
        m_remote.ended();
    });
    qInfo() << "Step: CheckStart";
    emit remoteRunStarted(end);
}

void TestFlow::cancelRemote()
{
    // Without a last run the cancel does nothing.
    if (const std::shared_ptr<BiochemistryEnd> end = m_remote.last())
        cancel(*end);
}
