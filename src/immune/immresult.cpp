/*
 * Turns a finished immune run into a stored record and the options of the result pipeline.
 * finish() has completeRecord() fill a copy of the session's record, so the session itself stays
 * unchanged, and passes the copy on. Both take the ending from endingOf(), so the test value and
 * the pipeline's ending agree.
 */
#include "immresult.h"

#include "common/json.h"
#include "config/resultsetini.h"
#include "export/immreport.h"
#include "report/reportrecord.h"
#include "selfcheck/miqc.h"
#include "store/deviceversions.h"

namespace ImmResult {

namespace {

using ResultPipeline::Ending;

Ending endingOf(const ImmRunResult& run)
{
    // A fault outranks a cancel: a run with both flags set ends as Failed.
    if (run.failed)
        return Ending::Failed;
    return run.cancelled ? Ending::Cancelled : Ending::Reported;
}

// A fault of the module link itself leaves nothing worth keeping.
bool linkFault(int mask)
{
    return mask & (MiQC::ImmCommunication | MiQC::ImmClose);
}

} // namespace

AnalyzeResult completeRecord(const TestSession& session, const ImmRunResult& run)
{
    AnalyzeResult record = session.record;
    const PatientInfo& patient = session.patient;
    const PanelLotIndex& card = session.disc;
    const QString machine = DeviceVersions::lastSix(DeviceVersions::immuneMachineId());
    record.setMachineid(machine);
    ReportRecord::setPatientAndDisc(record, patient, ImmReport::speciesText(patient.getSpecies()),
                                    card);
    record.setPanelErrcode(run.faultMask);
    record.versionsoft = DeviceVersions::softwarePart();
    record.versionhardware = DeviceVersions::immuneHardware();
    record.checktype = session.immuneMode;
    // Has to follow the machine, patient and version lines above, because the identity is built
    // from fields read back from the record.
    record.setDiscType(
        AnalyzeResult::discIdentity({machine, record.versionsoft, record.versionhardware,
                                     AnalyzeResult::twoDigitPanel(record.getPanelID()),
                                     card.panellot, QString::number(card.panelindex)}));
    record.summary = QString::fromUtf8(Json::serialize(QVariant(run.summary)));
    // A failed or cancelled run gets no test value here, whatever run.value holds.
    if (endingOf(run) == Ending::Reported)
        record.setImmTestDB({ImmReport::testValue(session.card, run.value)});
    return record;
}

ResultPipeline::Outcome finish(const TestSession& session, const ImmRunResult& run,
                               bool factoryStart)
{
    ResultPipeline::Options options;
    options.kind = ResultPipeline::Kind::Immune;
    options.ending = endingOf(run);
    options.factory = factoryStart;
    options.moduleLinkLost = linkFault(run.faultMask);
    AnalyzeResult record = completeRecord(session, run);
    // The cancel flag is asked again because endingOf() reports a run that both failed and was
    // cancelled as Failed, and that one drops the entry too.
    if (options.ending != Ending::Failed || run.cancelled)
        ResultSetIni::Instance()->removeDeviceID();
    return ResultPipeline::finishRecord(std::move(record), session, options);
}

} // namespace ImmResult
