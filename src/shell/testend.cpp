/*
 * Turns a stopped run into a finished record and tells the rest of the program that the test is
 * over. For biochemistry, the ending, the start mode and the remote state go into the pipeline's
 * options; afterwards the run is no longer in progress, the repeat counters may be cleared and a
 * remote run is handed to the server. Immune runs pass straight to their own finish step.
 */
#include "testend.h"

#include "config/startmode.h"
#include "factory/vx_httpservermodule.h"
#include "instrument/mcuctl.h"
#include "run/httprunstatus.h"
#include "run/projectthread.h"
#include "run/testinprogress.h"
#include "testflow/runerrorcodes.h"

namespace TestEnd {

namespace {

bool factoryStart()
{
    return StartMode::type() == 1;
}

ResultPipeline::Ending endingOf(const RunOutcome& outcome)
{
    using ResultPipeline::Ending;
    // Failure outranks cancellation: a run with both flags set ends as Failed.
    if (outcome.failed)
        return Ending::Failed;
    return outcome.cancelled ? Ending::Cancelled : Ending::Reported;
}

// A reported run starts the fault tips' repeat counts afresh; the count of
// check errors stays.
void clearRepeatCounters()
{
    // The stored counters are read first, because checkError is carried over while the others
    // return to their defaults.
    const RunErrorCodes::Counters before = RunErrorCodes::storedCounters();
    RunErrorCodes::Counters after;
    after.checkError = before.checkError;
    RunErrorCodes::storeCounters(before, after);
}

// The PC may ask for the result as soon as it reads the status.
void handToServer(const ResultPipeline::Outcome& finished)
{
    // The record is set before the status changes, so a PC that sees the new status finds this
    // run's record and not an earlier one.
    VX_HttpServerModule::lanServer()->setRemoteRecord(finished.record);
    const QString ended = finished.ending == ResultPipeline::Ending::Failed
                              ? QStringLiteral("ERR")
                              : QStringLiteral("DONE");
    HttpRunStatus::update([&ended](HttpProjectStatus& status) { status.status = ended; });
}

} // namespace

bool underRemoteControl()
{
    VX_HttpServerModule* server = VX_HttpServerModule::lanServer();
    // Without a server the run counts as local.
    return server && server->isListening();
}

ResultPipeline::Outcome biochemistry(const ProjectThread& run, const ProjectInfo& panel,
                                     const QMap<QString, TestRes>& results,
                                     const QStringList& tests, const RunOutcome& outcome,
                                     analyzetype type, const TestSession& session)
{
    ResultPipeline::Options options;
    options.kind = ResultPipeline::kindOf(type);
    options.ending = endingOf(outcome);
    options.factory = factoryStart();
    // Read once, so the pipeline and the hand-over below act on the same answer even if the server
    // stops listening in between.
    options.remote = underRemoteControl();
    const ResultPipeline::Outcome finished = ResultPipeline::finish(
        session, ResultPipeline::resultsOf(run, panel, results, tests), options);
    TestInProgress::end();
    if (finished.ending == ResultPipeline::Ending::Reported)
        clearRepeatCounters();
    if (options.remote)
        handToServer(finished);
    return finished;
}

void takeDrawerIn()
{
    McuCtl::Instance()->Chamber_In();
}

ResultPipeline::Outcome immune(const TestSession& session, const ImmRunResult& run)
{
    return ImmResult::finish(session, run, factoryStart());
}

} // namespace TestEnd
