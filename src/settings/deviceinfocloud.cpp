/*
 * Connects the device-information screen to the shared QMqttInstance. The constructor wires the
 * update check, its answers and the record acknowledgements for the object's whole life, while the
 * log answer is connected by sendLog and cut again by forgetLog.
 */
#include "deviceinfocloud.h"

#include "cloud/qmqttinstance.h"

DeviceInfoCloud::DeviceInfoCloud(QObject* parent) : QObject(parent)
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    connect(cloud, qOverload<updateType>(&QMqttInstance::Signals_findNewVersion), this,
            &DeviceInfoCloud::updateFound);
    connect(cloud, &QMqttInstance::Signals_AlreadyLatest, this, &DeviceInfoCloud::alreadyLatest);
    connect(this, &DeviceInfoCloud::checkUpdate, cloud, &QMqttInstance::Slots_checkUpdate);
    connect(cloud, &QMqttInstance::Signals_MQTT_ResultSuccess, this,
            &DeviceInfoCloud::recordAcknowledged);
}

bool DeviceInfoCloud::connected() const
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    // The client pointer is tested first, as it can be null.
    return cloud->m_client && cloud->m_client->isConnected();
}

QString DeviceInfoCloud::loginPassword()
{
    return QMqttInstance::loginPassword();
}

void DeviceInfoCloud::sendLog(const QString& path)
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    // Connected before sending, so that an early answer is not missed. The unique connection keeps
    // a repeated sendLog from delivering logSent twice for one answer.
    connect(cloud, &QMqttInstance::Signals_MQTT_logSendCompleted, this, &DeviceInfoCloud::logSent,
            Qt::UniqueConnection);
    cloud->Slots_MQTT_logSendToServer(path);
}

void DeviceInfoCloud::forgetLog()
{
    disconnect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_logSendCompleted, this,
               &DeviceInfoCloud::logSent);
}

CloudQueue::Sender DeviceInfoCloud::uploadNext(CloudQueue& queue)
{
    // A statement of its own, so that next() is sure to run before head(); within one argument
    // list their order would be unspecified.
    const CloudQueue::Sender sender = queue.next();
    CloudQueue::send(QMqttInstance::Instance(), sender, queue.head());
    return sender;
}
