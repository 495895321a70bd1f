#pragma once

#include "report/resultpipeline.h"
#include "run/testsession.h"
#include "store/analyzeresult.h"

#include <QMap>
#include <QString>
#include <QVariant>

// What a finished immune run hands to its report, beside the test's session.
struct ImmRunResult
{
    bool cancelled = false; // the operator cancelled the run
    bool failed = false;    // the run ended on a fault
    int faultMask = 0;      // the run's fault bits (MiQC::ImmiQCERRType)
    QMap<QString, QVariant> summary;
    double value = 0.0; // concentration times the card's factor
};

// The immune part of the end of a test: the record completed from the
// session and the run, and the pipeline's options for it. A failed run is
// stored and sent to the cloud as a fault unless the module link itself
// failed; a cancelled one is neither; a result is stored (the factory's
// table at a factory start, which sends nothing) and sent to the links the
// dispatcher's table names. Every ending drops the test-in-progress record
// the module would be resumed from, except a fault that is not a cancel.
namespace ImmResult {

AnalyzeResult completeRecord(const TestSession& session, const ImmRunResult& run);
ResultPipeline::Outcome finish(const TestSession& session, const ImmRunResult& run,
                               bool factoryStart);

} // namespace ImmResult
