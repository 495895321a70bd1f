/*
 * Keeps the MQTT connection to the engineering PC and turns each message from it into one call.
 * The constructor merges the command rows of the link and its four helpers into one sorted table;
 * a received payload is matched there by its first byte and handed whole to the row found. Replies
 * travel back through Senddata. The address must be set before Connect() is called, and the link
 * state then moves to 1 on connecting and to 2 on closing.
 */
#include "factory/engineeringlink.h"

#include "cloud/networkmanager.h"
#include "cloud/qmqttinstanceeth.h"
#include "common/netaddress.h"
#include "config/devicesettingini.h"
#include "config/wifipasswd.h"
#include "factory/engineeringworkers.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace {

// The longest the connect message waits for a board that has not yet
// reported its firmware version.
constexpr int kVersionWaitMs = 1000;

} // namespace

EngineeringLink::EngineeringLink(QObject* parent)
    : QObject(parent), m_hardware([this](const QByteArray& r) { Senddata(r); }),
      m_measure([this](const QByteArray& r) { Senddata(r); }),
      m_files([this](const QByteArray& r) { Senddata(r); }),
      m_workers(new EngineeringWorkers([this](const QByteArray& r) { Senddata(r); }, this))
{
    // Goes through the setter so that a stored text that is not IPv4 ends up as an empty address.
    setServIp(DeviceSettingIni::Instance()->getEngineeringPc());
    for (const QList<EngineeringCommand>& rows :
         {ownCommands(), m_hardware.commands(), m_measure.commands(), m_files.commands(),
          m_workers->commands()})
        m_commands += rows;
    // Slots_MQTT_Received searches this table by halving, so it must stay ascending. Were two rows
    // to share an opcode, only the one sorted first would ever run.
    std::sort(m_commands.begin(), m_commands.end(),
              [](const EngineeringCommand& a, const EngineeringCommand& b) {
                  return a.opcode < b.opcode;
              });
}

EngineeringLink::~EngineeringLink() = default;

QList<EngineeringCommand> EngineeringLink::ownCommands()
{
    return {
        {0x03, 1, [this](const QByteArray&) { exit(); }},
        {0x4E, 1, [this](const QByteArray&) { statusRelay(); }},
        {0x72, 1, [this](const QByteArray&) { WiFitest(); }},
    };
}

AnProjectThread* EngineeringLink::runThread() const
{
    return m_workers->runThread();
}

QList<QThread*> EngineeringLink::workers() const
{
    return m_workers->workers();
}

void EngineeringLink::setServIp(QString address)
{
    // A bad address replaces the earlier one with an empty text; it does not leave the old one in
    // force.
    m_pcAddress = NetAddress::isIPv4(address) ? address : QString();
}

// The connection tells it came on its own thread; that call waits here, in
// this object's queue, and is let through at each look.
bool EngineeringLink::startConnect(int seconds)
{
    Connect();
    // For example, 3 seconds gives 300 pauses of 10 ms. With zero or less the connection has still
    // been asked for, but the result is false without a look at the state.
    const int pauses = seconds * 100;
    if (pauses <= 0)
        return false;
    for (int i = 0; i < pauses; ++i) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (m_linkState == 1)
            return true;
        Clock::sleep(10);
    }
    // One more look, because the connection may have come during the last pause.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return m_linkState == 1;
}

void EngineeringLink::stopConnect()
{
    connectionClosedByServer();
}

void EngineeringLink::Connect()
{
    QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
    // Unique connections let Connect() be called again without a command running twice. The third
    // one also restores the disconnect signal that connectionClosedByServer() took away.
    connect(eth, &QMqttInstanceeth::Signals_MQTT_Connected, this,
            &EngineeringLink::Slots_MQTT_Connected, Qt::UniqueConnection);
    connect(eth, &QMqttInstanceeth::Signals_MQTT_Received, this,
            &EngineeringLink::Slots_MQTT_Received, Qt::UniqueConnection);
    connect(eth, &QMqttInstanceeth::Signals_MQTT_Disconnected, this,
            &EngineeringLink::connectionClosedByServer, Qt::UniqueConnection);
    QString id = DeviceSettingIni::Instance()->getDeviceID();
    if (id == QLatin1String("unset"))
        id = QStringLiteral("0");
    eth->InitMqtt(id, m_pcAddress);
    eth->Connect();
}

void EngineeringLink::Slots_MQTT_Connected()
{
    QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
    eth->Subscribe(eth->clientId());
    eth->SendRecord(EngineeringRecords::tagged(0x4F),
                    {QString::fromLatin1(kVersionText),
                     TempCtl::Instance()->Get606Version(kVersionWaitMs),
                     McuCtl::Instance()->fpgaVersion});
    // Set after the version record is handed over, so startConnect() returns true only once the
    // greeting is on its way.
    m_linkState = 1;
    emit connected();
}

// The connection's own disconnect signal is let go first: the close below
// would otherwise bring this slot back and report the same close twice.
void EngineeringLink::connectionClosedByServer()
{
    QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
    disconnect(eth, &QMqttInstanceeth::Signals_MQTT_Disconnected, this,
               &EngineeringLink::connectionClosedByServer);
    // The close message needs the connection still open, so it goes out before the disconnect.
    eth->PublishPayload(EngineeringRecords::closeMessage(eth->clientId()));
    eth->Disconnect();
    // The status relay ends with the link; after a reconnect the PC has to send 0x4E again to get
    // it back.
    disconnect(Comdata::Instance(), &Comdata::Signal_Qmqtt, this, &EngineeringLink::Senddata);
    m_linkState = 2;
    emit disconnected();
}

void EngineeringLink::Slots_MQTT_Received(const QMQTT::Message& message)
{
    const QByteArray payload = message.payload();
    if (payload.isEmpty())
        return;
    const unsigned char opcode = EngineeringRecords::byteAt(payload, 0);
    const auto row = std::lower_bound(
        m_commands.cbegin(), m_commands.cend(), opcode,
        [](const EngineeringCommand& c, unsigned char op) { return c.opcode < op; });
    // The search stops at the first row not below the opcode, which for an unknown one is a higher
    // neighbour or the end. Both are dropped without a reply.
    if (row == m_commands.cend() || row->opcode != opcode)
        return;
    // The handlers read payload bytes by index without checking the size, so this test is what
    // keeps them in range. A 0x57 message of 4 bytes, for instance, stops here because its row
    // asks for 5.
    if (payload.size() < row->minimumLength) {
        qDebug() << "engineering command" << Qt::hex << opcode << "too short:" << payload.size();
        return;
    }
    row->run(payload);
}

// The helpers' reply functions call this directly, so it runs on whichever thread the reply comes
// from.
void EngineeringLink::Senddata(QByteArray record)
{
    QMqttInstanceeth::Instance()->SendRecord(record);
}

void EngineeringLink::exit()
{
    // The rotor is halted first, since the PC can send no further command once the link is closed.
    if (MotorCtl::Instance()->IsRotating())
        MotorCtl::Instance()->BLDC_Halt();
    connectionClosedByServer();
}

// The main-board reader emits its status records on its own thread; each
// reaches the PC through this thread, in the order they came.
void EngineeringLink::statusRelay()
{
    // Unique, so a repeated 0x4E does not send every status record twice.
    connect(Comdata::Instance(), &Comdata::Signal_Qmqtt, this, &EngineeringLink::Senddata,
            Qt::UniqueConnection);
}

void EngineeringLink::WiFitest()
{
    NetworkManager::wifi();
    // The answer carries tag 0x73, not the 0x72 of the request, and then 1 for a count above zero
    // or 0 otherwise.
    Senddata(QByteArray::fromHex(getWifiCount() > 0 ? "7301" : "7300"));
}
