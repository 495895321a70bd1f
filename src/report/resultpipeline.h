#pragma once

#include "calc/testres.h"
#include "run/projectinfo.h"
#include "run/testsession.h"
#include "selfcheck/iqcerrtype.h"
#include "store/analyzeresult.h"

#include <QMap>
#include <QStringList>
#include <QVariantMap>

class ProjectThread;

// The end of every test without a screen: the record is completed from the
// test's session and the run's results, stored, and the stored record
// handed to the links the dispatcher's table names for it. The road that
// owns the test runs it and opens the report screen with what comes back;
// a record the database refused comes back all the same, so that it can
// still be shown, printed and sent, marked as not stored.
namespace ResultPipeline {

// What the run leaves for its record.
struct RunResults
{
    ProjectInfo panel;
    QMap<QString, TestRes> results;
    // The items picked on a retest disc; empty for every item of the panel.
    QStringList tests;
    iQCERRType errType = IQC_NONE;
    int grade = 0;
    QVariantMap summary;
    QVariantMap summary1;
    // The sample check found whole blood.
    bool wholeBlood = false;
};
RunResults resultsOf(const ProjectThread& run, const ProjectInfo& panel,
                     const QMap<QString, TestRes>& results, const QStringList& tests);

enum class Ending
{
    Reported,
    Failed,
    Cancelled
};

// What the record is: its table in the store and its message on the links.
enum class Kind
{
    Biochemistry,
    QualityControl,
    Immune
};
Kind kindOf(analyzetype type);

struct Options
{
    Kind kind = Kind::Biochemistry;
    Ending ending = Ending::Reported;
    // A factory start keeps its results in a table of its own and sends nothing.
    bool factory = false;
    // A remote run leaves the worklist as it is.
    bool remote = false;
    // An immune run whose module link itself failed leaves nothing worth
    // keeping.
    bool moduleLinkLost = false;
};

struct Outcome
{
    Ending ending = Ending::Reported;
    AnalyzeResult record;
    // False when the database refused the record (the store has logged why).
    bool stored = true;
};

// The record of the test: patient, disc and run results, the reported
// values within the species' limits and, for QC, the control values.
AnalyzeResult completeRecord(const TestSession& session, const RunResults& run, analyzetype type);

// Completes, stores and hands out the record of a biochemistry or QC test
// as it ended.
Outcome finish(const TestSession& session, const RunResults& run, const Options& options);

// Stores and hands out a record completed for its kind. A stored result of
// a worklist patient takes that entry off the worklist; one the database
// refused keeps it, to be tested again. A failed run is stored and sent to
// the cloud as a fault; a cancelled one is stored (biochemistry) or not
// (immune) and sent nowhere.
Outcome finishRecord(AnalyzeResult record, const TestSession& session, const Options& options);

} // namespace ResultPipeline
