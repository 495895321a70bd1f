#include "immresult.h"

#include "common/json.h"
#include "config/resultsetini.h"
#include "export/immreport.h"
#include "report/reportrecord.h"
#include "report/resultdispatcher.h"
#include "selfcheck/miqc.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

namespace ImmResult {

namespace {

Road roadOf(const ImmRunResult& run)
{
    if (run.failed)
        return Road::Fault;
    return run.cancelled ? Road::Cancelled : Road::Result;
}

// A fault of the module link itself leaves nothing worth keeping.
bool linkFault(int mask)
{
    return mask & (MiQC::ImmCommunication | MiQC::ImmClose);
}

bool storeFault(AnalyzeResult& record, bool factoryStart, int mask)
{
    if (factoryStart || linkFault(mask))
        return true;
    const bool stored = SqliteInterface::Instance()->insertImmErrData(&record);
    using Kind = ResultDispatcher::Kind;
    ResultDispatcher::forRecord(Kind::ImmuneFault, ResultDispatcher::Occasion::Finished)
        .dispatch(Kind::ImmuneFault, record);
    return stored;
}

bool storeResult(AnalyzeResult& record, bool factoryStart)
{
    SqliteInterface* db = SqliteInterface::Instance();
    if (factoryStart)
        return db->insertImmResultData_Fac(&record);
    const bool stored = db->insertImmResultData(&record);
    using Kind = ResultDispatcher::Kind;
    ResultDispatcher::forRecord(Kind::ImmuneResult, ResultDispatcher::Occasion::Finished)
        .dispatch(Kind::ImmuneResult, record);
    return stored;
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
    record.setDiscType(
        AnalyzeResult::discIdentity({machine, record.versionsoft, record.versionhardware,
                                     AnalyzeResult::twoDigitPanel(record.getPanelID()),
                                     card.panellot, QString::number(card.panelindex)}));
    record.summary = QString::fromUtf8(Json::serialize(QVariant(run.summary)));
    if (roadOf(run) == Road::Result)
        record.setImmTestDB({ImmReport::testValue(session.card, run.value)});
    return record;
}

Outcome finish(const TestSession& session, const ImmRunResult& run, bool factoryStart)
{
    Outcome out{roadOf(run), completeRecord(session, run)};
    if (out.road != Road::Fault || run.cancelled)
        ResultSetIni::Instance()->removeDeviceID();
    if (out.road == Road::Fault)
        out.stored = storeFault(out.record, factoryStart, run.faultMask);
    else if (out.road == Road::Result)
        out.stored = storeResult(out.record, factoryStart);
    return out;
}

} // namespace ImmResult
