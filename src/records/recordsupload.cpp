/*
 * Passes stored records on to four links and turns their signals into signals of this object. The
 * cloud and link-error connections are made once, at construction, while those to the cable, the
 * LIS and the hub are made by the send itself, before the data is handed over. The LIS and the hub
 * share timedOut, so a caller that stops waiting for one of them drops that link's pair of
 * connections with the matching forget call, and the next send restores it.
 */
#include "recordsupload.h"

#include "cloud/qmqttinstance.h"
#include "links/pcconnect.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"

namespace {

VX_TcpClientModule* hub()
{
    return VX_LanManageModule::Instance()->getTcpClient();
}

} // namespace

RecordsUpload::RecordsUpload(QObject* parent) : QObject(parent)
{
    connect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_ResultSuccess, this,
            &RecordsUpload::cloudAcknowledged);
    connect(&LinkManager::instance(), &LinkManager::linkError, this,
            [this](LinkManager::Role role) { emit linkFailed(role); });
}

bool RecordsUpload::cableOpen()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Cable);
}

QString RecordsUpload::cableSentText()
{
    return pcconnect::sentText();
}

bool RecordsUpload::sendOverCable()
{
    pcconnect* cable = pcconnect::Instance();
    // Connected before Sendwhole, so that an early completion is not missed. UniqueConnection lets
    // each send repeat the connect: a second send adds no second connection, and one wholeSent
    // still gives one cableSent.
    connect(cable, &pcconnect::wholeSent, this, &RecordsUpload::cableSent, Qt::UniqueConnection);
    return cable->Sendwhole();
}

bool RecordsUpload::lisConnected()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Lis);
}

void RecordsUpload::sendToLis()
{
    SocketThread* lis = SocketThread::Instance();
    connect(lis, &SocketThread::sendend, this, &RecordsUpload::lisSent, Qt::UniqueConnection);
    connect(lis, &SocketThread::sendtimeout, this, &RecordsUpload::timedOut, Qt::UniqueConnection);
    lis->Sendwhole();
}

void RecordsUpload::forgetLis()
{
    SocketThread* lis = SocketThread::Instance();
    // Naming both signal and receiver leaves other listeners of the shared socket connected.
    disconnect(lis, &SocketThread::sendend, this, &RecordsUpload::lisSent);
    disconnect(lis, &SocketThread::sendtimeout, this, &RecordsUpload::timedOut);
}

bool RecordsUpload::hubConnected()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Hub);
}

void RecordsUpload::sendToHub(const QDate& from, const QDate& to)
{
    VX_TcpClientModule* client = hub();
    connect(client, &VX_TcpClientModule::sendAllData, this, &RecordsUpload::hubSent,
            Qt::UniqueConnection);
    connect(client, &VX_TcpClientModule::sendtimeout, this, &RecordsUpload::timedOut,
            Qt::UniqueConnection);
    client->SendBiochemicalAndQCDataByDate(from, to, true);
}

void RecordsUpload::forgetHub()
{
    VX_TcpClientModule* client = hub();
    disconnect(client, &VX_TcpClientModule::sendAllData, this, &RecordsUpload::hubSent);
    disconnect(client, &VX_TcpClientModule::sendtimeout, this, &RecordsUpload::timedOut);
}

bool RecordsUpload::cloudUp()
{
    return LinkManager::instance().readyToSend(LinkManager::Role::Cloud);
}

// One call deals with one record, so the caller sets the pace by calling again.
RecordsMenu::CloudQueue::Sender RecordsUpload::uploadNext(RecordsMenu::CloudQueue& queue)
{
    const RecordsMenu::CloudQueue::Sender sender = queue.next();
    CloudQueue::send(QMqttInstance::Instance(), sender, queue.head());
    return sender;
}
