/*
 * Passes uploads from the update screens to the operations that setHandlers() installed last, and
 * turns the service connection's confirmations into signals the screens can connect to.
 */
#include "updatecloudlink.h"

#include "common/processinstance.h"

#include <QDebug>

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<UpdateCloudLink> s_instance{&UpdateCloudLink::resetInstanceForTest};

} // namespace

UpdateCloudLink* UpdateCloudLink::Instance()
{
    return s_instance.get([] { return new UpdateCloudLink; });
}

void UpdateCloudLink::resetInstanceForTest()
{
    delete s_instance.take();
}

void UpdateCloudLink::setHandlers(const Handlers& handlers)
{
    m_handlers = handlers;
}

bool UpdateCloudLink::isConnected() const
{
    // The test for an empty handler comes first because calling an empty std::function throws;
    // without a handler the answer is false, as for a lost connection.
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
