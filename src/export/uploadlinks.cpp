#include "uploadlinks.h"

#include "cloud/qmqttinstance.h"
#include "export/storedreport.h"
#include "links/linkmanager.h"
#include "links/pcconnect.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "report/resultdispatcher.h"

namespace {

VX_TcpClientModule* hubClient()
{
    return VX_LanManageModule::Instance()->getTcpClient();
}

ResultDispatcher::Kind storedKind(int recordType)
{
    return recordType == StoredReport::Immune ? ResultDispatcher::Kind::StoredImmuneResult
                                              : ResultDispatcher::Kind::Result;
}

bool sendOn(ResultDispatcher::Link link, const AnalyzeResult& record, int recordType)
{
    const ResultDispatcher::Kind kind = storedKind(recordType);
    return !ResultDispatcher::resendOn(kind, link).dispatch(kind, record).isEmpty();
}

} // namespace

UploadLinks::UploadLinks(QObject* parent) : QObject(parent)
{
    connect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_ResultSuccess, this,
            &UploadLinks::cloudAcknowledged);
    SocketThread* lis = SocketThread::Instance();
    connect(lis, &SocketThread::receiveright, this, &UploadLinks::lisAcknowledged);
    connect(lis, &SocketThread::receiveerror, this, &UploadLinks::lisRefused);
    // Queued: a cable closed on this thread ends the wait after its close.
    connect(
        pcconnect::Instance(), &pcconnect::recordsSent, this,
        [this](quint64 upload, bool written) {
            if (upload != m_cableUpload)
                return;
            m_cableUpload = 0;
            emit cableSent(written);
        },
        Qt::QueuedConnection);
    connect(&LinkManager::instance(), &LinkManager::linkError, this,
            [this](LinkManager::Role role) { emit linkFailed(role); });
    if (VX_TcpClientModule* hub = hubClient()) {
        connect(hub, &VX_TcpClientModule::receiveright, this, &UploadLinks::hubAcknowledged);
        connect(hub, &VX_TcpClientModule::receiveerror, this, &UploadLinks::hubRefused);
    }
}

bool UploadLinks::cableOpen()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Cable);
}

QString UploadLinks::cableSentText()
{
    return pcconnect::sentText();
}

bool UploadLinks::cloudReachable()
{
    return ResultDispatcher::cloudUp() && QMqttInstance::Instance()->isLinkUp();
}

bool UploadLinks::lisConnected()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Lis);
}

bool UploadLinks::hubConnected()
{
    VX_TcpClientModule* hub = hubClient();
    return hub && hub->getClientIsConnect();
}

QVector<QByteArray> UploadLinks::cableMessages(const AnalyzeResult& record, int recordType)
{
    QVector<QByteArray> messages;
    const auto framed = ResultDispatcher::messagesFor(storedKind(recordType),
                                                      ResultDispatcher::Link::Cable, record);
    for (const ResultDispatcher::Framed& message : framed)
        messages << message.bytes;
    return messages;
}

bool UploadLinks::sendToCable(const QVector<QByteArray>& messages)
{
    m_cableUpload = pcconnect::Instance()->sendRecords(messages);
    return m_cableUpload != 0;
}

bool UploadLinks::sendToCloud(const AnalyzeResult& record, int recordType)
{
    if (recordType != StoredReport::Biochemistry && recordType != StoredReport::Immune)
        return false;
    return sendOn(ResultDispatcher::Link::Cloud, record, recordType);
}

bool UploadLinks::sendToLis(const AnalyzeResult& record, int recordType)
{
    return sendOn(ResultDispatcher::Link::Lis, record, recordType);
}

bool UploadLinks::sendToHub(const AnalyzeResult& record, int recordType)
{
    return sendOn(ResultDispatcher::Link::Hub, record, recordType);
}
