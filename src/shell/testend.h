#pragma once

#include "calc/testres.h"
#include "immune/immresult.h"
#include "report/resultpipeline.h"
#include "run/projectinfo.h"
#include "run/runoutcome.h"
#include "run/testsession.h"

#include <QMap>
#include <QStringList>

class ProjectThread;

// Where a test road ends once its run has stopped: the record goes through
// the result pipeline (stored, then handed to the links) before any report
// screen opens, and the screen gets the pipeline's outcome to show and
// print. A test the HTTP control server started leaves its record with the
// server and its state at "DONE" or "ERR" here, so the PC can read the
// result whether or not a screen ever shows it.
namespace TestEnd {

// A biochemistry or QC run, as the run screen saw it end.
ResultPipeline::Outcome biochemistry(const ProjectThread& run, const ProjectInfo& panel,
                                     const QMap<QString, TestRes>& results,
                                     const QStringList& tests, const RunOutcome& outcome,
                                     analyzetype type, const TestSession& session);

// An immune run.
ResultPipeline::Outcome immune(const TestSession& session, const ImmRunResult& run);

// The disc drawer goes in once the operator has seen the result.
void takeDrawerIn();

// The HTTP control server is listening: the run in progress is the PC's.
bool underRemoteControl();

} // namespace TestEnd
