/*
 * Fills a test's record with the findings of its disc check and publishes it over MQTT as a
 * compensation command. Call complete() before send(), which packs whatever the record holds at
 * that moment.
 */
#include "replacementrequest.h"

#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "common/json.h"
#include "run/projectthread.h"
#include "run/testsession.h"
#include "store/analyzeresult.h"
#include "store/deviceversions.h"

ReplacementRequest::ReplacementRequest(QObject* parent) : QObject(parent)
{
    // The MQTT instance is shared, so each living request object emits acknowledged() on a success
    // signal, whichever of them sent.
    connect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_CompensateSuccess, this,
            &ReplacementRequest::acknowledged, Qt::QueuedConnection);
}

void ReplacementRequest::complete(TestSession& session, int panelId, const ProjectThread& run)
{
    // A reference: the session's own record changes, so the caller can send it straight
    // afterwards.
    AnalyzeResult& record = session.record;
    record.setPanelID(QString::number(panelId));
    record.panellot = session.disc.panellot;
    record.panelindex = session.disc.panelindex;
    record.setPanelErrcode(int(run.GetiQCErrType()));
    record.setswatchType(session.patient.getSwatchType());
    record.versionsoft = DeviceVersions::softwarePart();
    record.versionh606 = DeviceVersions::mainBoard();
    record.versionfpga = DeviceVersions::fpga();
    record.summary = QString::fromUtf8(Json::serialize(QVariant(run.iQC().iQCSummary())));
}

void ReplacementRequest::send(const AnalyzeResult& record)
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    mqtt->PublishPayload(mqtt->command(CMD_COMPENSATE, record.packCompensate()));
}
