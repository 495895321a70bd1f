#pragma once

#include "cloud/qmqttmessage.h"
#include "factory/engineeringfiles.h"
#include "factory/engineeringhardware.h"
#include "factory/engineeringmeasure.h"
#include "factory/engineeringrecords.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class AnProjectThread;
class EngineeringWorkers;
class QThread;

// The engineering link to a PC on the LAN: the engineering MQTT connection
// to the broker on that PC, over which the PC drives the hardware with
// one-byte commands, and every reply back. It needs no screen: the factory
// screen shows it, the HTTP control server can open and close it alone.
// It lives on the thread that made it and runs each command there to its
// end before it takes the next.
class EngineeringLink : public QObject
{
    Q_OBJECT

public:
    explicit EngineeringLink(QObject* parent = nullptr);
    // Neither closes the connection nor stops the workers the PC started.
    ~EngineeringLink() override;

    // The PC's address; anything but a dotted IPv4 address leaves it empty.
    void setServIp(QString address);
    QString servIp() const { return m_pcAddress; }
    // Connect(), then up to `seconds` x 100 pauses of 10 ms for the link.
    bool startConnect(int seconds);
    // Closes the link: the close message, the disconnect, the relay off.
    void stopConnect();
    // Asks the PC's broker for the connection; connected() tells it came.
    void Connect();

    // 0 not connected yet, 1 connected, 2 connection closed.
    int linkState() const { return m_linkState; }
    int setSpeed() const { return m_hardware.setSpeed(); }
    AnProjectThread* runThread() const;
    // The measurement, mixing and run threads the link holds.
    QList<QThread*> workers() const;
    // The command table of every job, ascending by opcode.
    const QList<EngineeringCommand>& commands() const { return m_commands; }

    // The software version the PC is told on connecting.
    static constexpr char kVersionText[] = "2.2.0.9";

signals:
    void connected();
    // Each time the link closes, whoever closed it.
    void disconnected();

private slots:
    void Slots_MQTT_Connected();
    void Slots_MQTT_Received(const QMQTT::Message& message);
    void connectionClosedByServer();
    void Senddata(QByteArray record);

private:
    QList<EngineeringCommand> ownCommands();
    void exit();
    void statusRelay();
    void WiFitest();

    QString m_pcAddress;
    int m_linkState = 0;
    EngineeringHardware m_hardware;
    EngineeringMeasure m_measure;
    EngineeringFiles m_files;
    EngineeringWorkers* m_workers;
    // Ascending by opcode.
    QList<EngineeringCommand> m_commands;
};
