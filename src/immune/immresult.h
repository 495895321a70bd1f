#pragma once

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

// The end of an immune test without a screen: the record completed from the
// session and the run, stored and handed to the links. A failed run is
// stored and sent to the cloud as a fault unless the module link itself
// failed; a cancelled one is neither; a result is stored (the factory's
// table at a factory start, which sends nothing) and sent to the cable,
// Bluetooth and cloud links. Every road drops the test-in-progress record
// the module would be resumed from, except a fault that is not a cancel.
namespace ImmResult {

enum class Road
{
    Cancelled,
    Fault,
    Result
};

struct Outcome
{
    Road road = Road::Result;
    AnalyzeResult record;
    // False only when a store was asked for and the database refused it:
    // the record is then kept here for printing and sending.
    bool stored = true;
};

AnalyzeResult completeRecord(const TestSession& session, const ImmRunResult& run);
Outcome finish(const TestSession& session, const ImmRunResult& run, bool factoryStart);

} // namespace ImmResult
