#include "updatecloudlink.h"

#include <QDebug>

UpdateCloudLink* UpdateCloudLink::Instance()
{
    static UpdateCloudLink* instance = new UpdateCloudLink;
    return instance;
}

void UpdateCloudLink::setHandlers(const Handlers& handlers)
{
    m_handlers = handlers;
}

bool UpdateCloudLink::isConnected() const
{
    return m_handlers.isConnected && m_handlers.isConnected();
}

void UpdateCloudLink::sendFile(const QString& path)
{
    if (m_handlers.sendFile)
        m_handlers.sendFile(path);
    else
        qWarning() << "no service connection to send" << path;
}

void UpdateCloudLink::uploadRecord(RecordKind kind, const AnalyzeResult& record)
{
    if (m_handlers.uploadRecord)
        m_handlers.uploadRecord(kind, record);
}

void UpdateCloudLink::logSendCompleted(const QString& name)
{
    emit Signals_MQTT_logSendCompleted(name);
}

void UpdateCloudLink::resultSuccess()
{
    emit Signals_MQTT_ResultSuccess();
}
