/*
 * Holds the topic, text, quality of service and retain flag of an MQTT last will as plain values
 * with getters and setters. Nothing here checks a value or tells a listener of a change, so a
 * quality of service above 2, which MQTT does not define, is kept as given.
 */
#pragma once

#include <QObject>
#include <QString>

namespace QMQTT {

// The last will given to CONNECT; its owner keeps it alive.
class Will : public QObject
{
    Q_OBJECT

public:
    Will(const QString& topic, const QString& message, quint8 qos = 0, bool retain = false,
         QObject* parent = nullptr)
        : QObject(parent), m_topic(topic), m_message(message), m_qos(qos), m_retain(retain)
    {
    }

    QString topic() const { return m_topic; }
    void setTopic(const QString& topic) { m_topic = topic; }
    QString message() const { return m_message; }
    void setMessage(const QString& message) { m_message = message; }
    quint8 qos() const { return m_qos; }
    void setQos(quint8 qos) { m_qos = qos; }
    bool retain() const { return m_retain; }
    void setRetain(bool retain) { m_retain = retain; }

private:
    QString m_topic;
    QString m_message;
    quint8 m_qos = 0;
    bool m_retain = false;
};

} // namespace QMQTT
