#include "replacementrequest.h"

#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "store/analyzeresult.h"

ReplacementRequest::ReplacementRequest(QObject* parent) : QObject(parent)
{
    connect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_CompensateSuccess, this,
            &ReplacementRequest::acknowledged, Qt::QueuedConnection);
}

void ReplacementRequest::send(const AnalyzeResult& record)
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    mqtt->PublishPayload(mqtt->command(CMD_COMPENSATE, record.packCompensate()));
}
