/*
 * Takes a finished, failed or cancelled test to its stored record and on to the links. finish()
 * lets completeRecord() build the record from the session and the run, then passes it to
 * finishRecord(), which picks a store function by ending and kind; a caller whose record is
 * already complete starts at finishRecord(). Where a record is sent, it is stored first, and the
 * same object is then dispatched and returned in the Outcome. Factory runs leave before any
 * dispatch.
 */
#include "resultpipeline.h"

#include "common/json.h"
#include "config/syscfg.h"
#include "links/worklist.h"
#include "report/reportrecord.h"
#include "report/resultdispatcher.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "store/sqliteinterface.h"

namespace ResultPipeline {

namespace {

// The message a record makes on the links.
using Message = ResultDispatcher::Kind;

// A stored result or QC run goes where the dispatcher's table sends it.
void dispatchFinished(Message kind, const AnalyzeResult& record, const PatientGet& worklist)
{
    // The kind is used twice, to choose the sinks and to choose the message, so both calls must
    // get the same one.
    ResultDispatcher::forRecord(kind, ResultDispatcher::Occasion::Finished)
        .dispatch(kind, record, worklist);
}

QVector<QualityControlResult> controlValues(const AnalyzeResult& record, const QString& panel)
{
    // Each value gets the lot, date and time of the whole record. Computed items are passed over:
    // ten reported values with two computed among them give eight control values.
    QVector<QualityControlResult> values;
    for (const TestDB& value : record.getTestDB()) {
        if (isComputedItem(value.name))
            continue;
        QualityControlResult qcValue;
        qcValue.lot = record.getLotNo();
        qcValue.analyzeType = panel;
        qcValue.name = value.name;
        qcValue.result = value.value;
        qcValue.analyzeDate = record.getDate();
        qcValue.analyzeTime = record.getTime();
        qcValue.unit = value.unit;
        qcValue.discType = record.getDiscType();
        qcValue.curvestamp = record.curvestamp;
        qcValue.lastcalibratetime = record.lastcalibratetime;
        values << qcValue;
    }
    return values;
}

bool storeBiochemistry(const TestSession& session, AnalyzeResult& record, const Options& options)
{
    SqliteInterface* db = SqliteInterface::Instance();
    if (options.factory)
        return db->insertChkResultData_Fac(&record);
    // The second argument tells the endings apart: 1 for a reported result, 2 for a failed run, 3
    // for a cancelled one.
    const bool stored = db->insertChkResultData(&record, 1);
    // Runs whatever `stored` says, and before the removal below, while the entry is still on the
    // worklist.
    dispatchFinished(Message::Result, record, session.worklistEntry);
    if (stored && !options.remote)
        Worklist::Instance()->remove(session.worklistEntry);
    return stored;
}

bool storeControl(AnalyzeResult& record, const Options& options)
{
    SqliteInterface* db = SqliteInterface::Instance();
    if (options.factory)
        return db->insertChkResultData_Fac(&record);
    const bool stored = db->createQualityControlData(&record);
    // The empty PatientGet stands for "no worklist entry"; a control run leaves the worklist
    // alone.
    dispatchFinished(Message::QualityControl, record, PatientGet());
    return stored;
}

bool storeImmune(AnalyzeResult& record, const Options& options)
{
    SqliteInterface* db = SqliteInterface::Instance();
    if (options.factory)
        return db->insertImmResultData_Fac(&record);
    const bool stored = db->insertImmResultData(&record);
    dispatchFinished(Message::ImmuneResult, record, PatientGet());
    return stored;
}

bool storeReported(const TestSession& session, AnalyzeResult& record, const Options& options)
{
    switch (options.kind) {
    case Kind::Biochemistry:
        return storeBiochemistry(session, record, options);
    case Kind::QualityControl:
        return storeControl(record, options);
    case Kind::Immune:
        return storeImmune(record, options);
    }
    // Reached only by a value outside the enumerators, which then counts as not stored.
    return false;
}

// True does not prove that a row was written. A factory run, or an immune run with its module link
// lost, writes nothing and still returns true, so that no refusal is reported to the operator.
bool storeFailed(AnalyzeResult& record, const Options& options)
{
    if (options.factory)
        return true;
    // A failed QC run goes this way too: it is stored by insertChkResultData() like a biochemistry
    // run, not by createQualityControlData().
    if (options.kind != Kind::Immune) {
        const bool stored = SqliteInterface::Instance()->insertChkResultData(&record, 2);
        dispatchFinished(Message::Fault, record, PatientGet());
        return stored;
    }
    if (options.moduleLinkLost)
        return true;
    const bool stored = SqliteInterface::Instance()->insertImmErrData(&record);
    dispatchFinished(Message::ImmuneFault, record, PatientGet());
    return stored;
}

// An immune test that was cancelled leaves no record.
bool storeCancelled(AnalyzeResult& record, const Options& options)
{
    // The || stops at the first true, so factory and immune runs do not reach the database;
    // biochemistry and QC runs are written with 3.
    return options.factory || options.kind == Kind::Immune ||
           SqliteInterface::Instance()->insertChkResultData(&record, 3);
}

} // namespace

RunResults resultsOf(const ProjectThread& run, const ProjectInfo& panel,
                     const QMap<QString, TestRes>& results, const QStringList& tests)
{
    const MiQC qc = run.iQC();
    // Filled by position: the order must follow the fields of RunResults, and a field added there
    // in the middle shifts the ones after it.
    return {
        panel,           results,          tests,          run.GetiQCErrType(), run.GetiQCGrade(),
        qc.iQCSummary(), qc.iQCSummary1(), qc.wholeBlood()};
}

AnalyzeResult completeRecord(const TestSession& session, const RunResults& run, analyzetype type)
{
    // A copy, so the session keeps its own record unchanged.
    AnalyzeResult record = session.record;
    const PatientInfo& patient = session.patient;
    ReportRecord::completeRecord(record, patient, session.disc, run.wholeBlood);
    record.setPanelErrcode(int(run.errType));
    record.setPanelGrade(run.grade);
    record.summary = QString::fromUtf8(Json::serialize(QVariant(run.summary)));
    record.summary1 = QString::fromUtf8(Json::serialize(QVariant(run.summary1)));
    QMap<QString, QVariant> limits;
    SysCfg::Instance()->getLimitMap(patient.getSpecies(), QStringLiteral("male"), patient.getAge(),
                                    limits);
    record.testDB.clear();
    record.setTestDB(ReportRecord::reportedValues(run.panel, run.results, run.tests, limits));
    // Has to come after setTestDB(), because controlValues() reads the reported values back out of
    // the record.
    if (type == QCTest)
        record.qualityControlDB = controlValues(record, run.panel.name);
    return record;
}

Kind kindOf(analyzetype type)
{
    // Immune never comes out of here; an immune caller sets that kind in its Options itself.
    return type == QCTest ? Kind::QualityControl : Kind::Biochemistry;
}

Outcome finish(const TestSession& session, const RunResults& run, const Options& options)
{
    const analyzetype type = options.kind == Kind::QualityControl ? QCTest : PatientTest;
    return finishRecord(completeRecord(session, run, type), session, options);
}

Outcome finishRecord(AnalyzeResult record, const TestSession& session, const Options& options)
{
    // The store functions work on outcome.record by reference, so what they change in it reaches
    // the links and the caller. `record` is moved from here and must not be read below.
    Outcome outcome{options.ending, std::move(record)};
    switch (options.ending) {
    case Ending::Reported:
        outcome.stored = storeReported(session, outcome.record, options);
        break;
    case Ending::Failed:
        outcome.stored = storeFailed(outcome.record, options);
        break;
    case Ending::Cancelled:
        outcome.stored = storeCancelled(outcome.record, options);
        break;
    }
    return outcome;
}

} // namespace ResultPipeline
