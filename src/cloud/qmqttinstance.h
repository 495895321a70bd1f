#pragma once

#include <QObject>

// The service MQTT connection. For now only what start-up and its end ask
// of it: the object it puts on a thread of its own, its set-up, connect and
// disconnect slots; no broker is contacted yet.
class QMqttInstance : public QObject
{
    Q_OBJECT

public:
    static QMqttInstance* Instance();

public slots:
    void Init();
    void Slots_MQTT_Connect();
    void Slots_MQTT_Disconnect();

private:
    QMqttInstance() = default;
};
