#include "qmqttinstance.h"

#include <QDebug>

QMqttInstance* QMqttInstance::Instance()
{
    static QMqttInstance* instance = new QMqttInstance;
    return instance;
}

void QMqttInstance::Init()
{
    qDebug() << "MQTT set up";
}

void QMqttInstance::Slots_MQTT_Connect()
{
    qDebug() << "MQTT connect";
}

void QMqttInstance::Slots_MQTT_Disconnect()
{
    qDebug() << "MQTT disconnect";
}
