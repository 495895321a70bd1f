// The service connection's life: client set-up, connecting and retrying,
// the on-connect messages, heartbeat, receive watchdog and disconnects.
#include "cloud/qmqttinstance.h"

#include "cloud/calibrationdownload.h"
#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "common/legacydatastream.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "platform/clock.h"
#include "platform/networkinterfaces.h"
#include "platform/securerandom.h"
#include "platform/systemcommand.h"
#include "store/deviceversions.h"
#include "update/autoupdateinstance.h"

#include <QDebug>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// Read by Init, so a test has to set it before that runs.
quint32 s_brokerPort = QMqttInstance::kBrokerPort;
std::atomic<int> s_heartbeatMs{0};
std::atomic<int> s_watchdogMs{0};

// A value above zero set by a test is used as it is; otherwise the default applies, scaled by the
// clock.
int ownOr(const std::atomic<int>& set, int ms)
{
    const int value = set.load();
    return value > 0 ? value : Clock::scaled(ms);
}

// Set and cleared by a test on its thread, called on the connection's thread
// under the holder's lock: once it is cleared, no call of it runs or follows,
// so the test may then let go of what it captured.
Shared<std::function<void(const QByteArray&)>>& publishTap()
{
    static Shared<std::function<void(const QByteArray&)>> tap;
    return tap;
}

Shared<QString>& loginPasswordValue()
{
    static Shared<QString> code;
    return code;
}

// Guards the hand-over points, which may be set on one thread while the connection's thread reads
// them.
QMutex& handOverMutex()
{
    static QMutex mutex;
    return mutex;
}

// A one-time code of at most eight upper-case hexadecimal characters from
// the system's secure generator.
QString loginCode()
{
    // No zeros are put in front: 0x000ABCDE gives the five characters ABCDE.
    return QString::number(SecureRandom::next32(), 16).toUpper();
}

} // namespace

// Returns the shared object itself, so callers must hold handOverMutex while they use the
// reference.
QMqttInstance::NetworkHandOver& QMqttInstance::handOver()
{
    static NetworkHandOver points;
    return points;
}

void QMqttInstance::setNetworkHandOver(const NetworkHandOver& points)
{
    QMutexLocker lock(&handOverMutex());
    handOver() = points;
}

QMqttInstance* QMqttInstance::Instance()
{
    return OwnThread<QMqttInstance>::get([] { return new QMqttInstance(); });
}

// Must not be called on the connection's own thread: the blocking call would wait for itself. The
// client is ended before the thread that runs it is taken down.
void QMqttInstance::resetInstanceForTest()
{
    if (OwnThread<QMqttInstance>::peek()) {
        QMqttInstance* instance = OwnThread<QMqttInstance>::peek();
        // The client and its socket are ended on their own thread.
        QMetaObject::invokeMethod(
            instance,
            [instance] {
                instance->m_heartbeatTimer->stop();
                instance->m_watchdogTimer->stop();
                delete instance->m_client;
                // The destructor deletes the client too, so the pointer must not be left dangling.
                instance->m_client = nullptr;
            },
            Qt::BlockingQueuedConnection);
    }
    OwnThread<QMqttInstance>::destroy();
    s_brokerPort = kBrokerPort;
    setKeepAliveForTest(0, 0);
    setNetworkHandOver(NetworkHandOver());
}

QString QMqttInstance::loginPassword()
{
    return loginPasswordValue().get();
}

void QMqttInstance::setLoginPassword(const QString& code)
{
    loginPasswordValue() = code;
}

void QMqttInstance::resetLoginPasswordForTest()
{
    setLoginPassword(QString());
}

void QMqttInstance::setBrokerPortForTest(quint32 port)
{
    s_brokerPort = port;
}

// Zero brings the default interval back.
void QMqttInstance::setKeepAliveForTest(int heartbeatMs, int watchdogMs)
{
    s_heartbeatMs = heartbeatMs;
    s_watchdogMs = watchdogMs;
}

// m_message is a template with the server topic, QoS 0 and no retain flag, which PublishPayload
// copies for each message. The heartbeat timer repeats, while the watchdog fires once for each
// start.
QMqttInstance::QMqttInstance()
    : m_message(
          new QMQTT::Message(0, QString::fromLatin1(kServerTopic), QByteArray(), 0, false, false)),
      m_heartbeatTimer(new QTimer(this)), m_watchdogTimer(new QTimer(this))
{
    qRegisterMetaType<QMQTT::Message>("QMQTT_Message");
    qRegisterMetaType<updateType>("updateType");
    m_subscribedTopics.clear();
    m_watchdogTimer->setSingleShot(true);
    connect(m_heartbeatTimer, &QTimer::timeout, this, &QMqttInstance::sendxin);
    connect(m_watchdogTimer, &QTimer::timeout, this, &QMqttInstance::Timer1out);
}

QMqttInstance::~QMqttInstance()
{
    delete m_client;
    delete m_will;
    delete m_message;
}

// May run again: the client is made and wired only the first time, as a second wiring would
// deliver each signal twice, while host, id, account and will are set afresh each time. A link
// that is already up keeps its old values until the next connect.
void QMqttInstance::Init()
{
    qDebug() << "QMqttInstance Init";
    if (!m_client) {
        m_client = new QMQTT::Client(QStringLiteral("localhost"), kBrokerPort, nullptr);
        wireClient();
        // New calibration data are reported on this thread.
        connect(
            CalibrationDownload::Instance(), &CalibrationDownload::calibrationTimeUpdated, this,
            [this](bool immune) { immune ? ImmCalibrationTimeUpload() : CalibrationTimeUpload(); },
            Qt::QueuedConnection);
    }
    m_client->setHost(ServerHosts::downloadServer());
    m_client->setPort(s_brokerPort);
    m_client->setKeepAlive(kKeepAliveSeconds);
    m_client->setCleansess(true);
    m_client->setAutoReconnect(true);
    m_client->setAutoReconnectInterval(kRetryMs);
    const QString id = makeClientId();
    m_client->setClientId(id);
    m_clientId = id;
    m_client->setUsername(ServiceAccount::userName());
    m_client->setPassword(ServiceAccount::password());
    // The client holds the will only through a QPointer, so deleting the old one leaves it with
    // null until the new one is set.
    delete m_will;
    // The broker publishes this when the link breaks without a DISCONNECT packet, so the service
    // learns which device has gone.
    m_will = new QMQTT::Will(QString::fromLatin1(kServerTopic), CMD_DISCONNECT + id, 0, false);
    m_client->setWill(m_will);
}

void QMqttInstance::wireClient()
{
    QMQTT::Client* c = m_client;
    // Connected before the slot, so the signal is passed on before Slots_MQTT_Connected subscribes
    // and publishes.
    connect(c, &QMQTT::Client::connected, this, &QMqttInstance::Signals_MQTT_Connected);
    connect(c, &QMQTT::Client::connected, this, &QMqttInstance::Slots_MQTT_Connected);
    connect(c, &QMQTT::Client::connacked, this, &QMqttInstance::Slots_MQTT_Connacked);
    connect(c, &QMQTT::Client::error, this, &QMqttInstance::Signals_MQTT_error);
    // A connect that fails is told by Autoconnect once its tries are over.
    connect(c, &QMQTT::Client::error, this, [this](QAbstractSocket::SocketError err) {
        if (m_linkUp)
            emit error(QStringLiteral("socket error %1").arg(int(err)));
    });
    connect(c, &QMQTT::Client::published, this, &QMqttInstance::Slots_MQTT_Published);
    connect(c, &QMQTT::Client::pubacked, this, &QMqttInstance::Slots_MQTT_Pubacked);
    connect(c, &QMQTT::Client::received, this, &QMqttInstance::Slots_MQTT_Received);
    connect(c, &QMQTT::Client::subscribed, this, &QMqttInstance::Slots_MQTT_subscribed);
    connect(c, &QMQTT::Client::subacked, this, &QMqttInstance::Slots_MQTT_subacked);
    connect(c, &QMQTT::Client::unsubscribed, this, &QMqttInstance::Slots_MQTT_unsubscribed);
    connect(c, &QMQTT::Client::unsubacked, this, &QMqttInstance::Slots_MQTT_unsubacked);
    connect(c, &QMQTT::Client::pong, this, &QMqttInstance::Slots_MQTT_Pong);
    connect(c, &QMQTT::Client::disconnected, this, &QMqttInstance::Slots_MQTT_Disconnected);
    connect(c, &QMQTT::Client::Signals_MQTT_connectFailed, this, &QMqttInstance::Autoconnect);
}

// The id must differ between devices, since a broker drops the older of two connections that share
// one. A device without an id of its own therefore gets the current time in its place. The id is
// also the topic on which this device receives.
QString QMqttInstance::makeClientId() const
{
    const QString prefix = QStringLiteral("vextal_mqtt_%1_").arg(QLatin1String(kDeviceTag));
    const QString deviceId = DeviceSettingIni::Instance()->getDeviceID();
    if (deviceId.isEmpty() || deviceId == QLatin1String("unset"))
        return prefix + QStringLiteral("unset_") +
               QString::number(AnalyzeResult::GetTimestamp(Clock::now()));
    return prefix + DeviceVersions::lastSix(deviceId);
}

// Start-up sets the client up before anything can ask for a connection; a
// request without one (a start that made no cloud connection) is told.
void QMqttInstance::Slots_MQTT_Connect()
{
    if (!m_client) {
        qWarning() << "service connection: asked to connect before it was set up; not connected";
        return;
    }
    // A live link is closed first, so that each request leads to a new connection with the current
    // host, account and source address.
    if (m_client->isConnected())
        m_client->Disconnect();
    m_client->Connect();
}

// Queued, because connecting blocks and would hold up the calling thread. The result says only
// that a client has been set up; whether the connection succeeds is told later by connected() or
// error().
bool QMqttInstance::open()
{
    QMetaObject::invokeMethod(this, &QMqttInstance::Slots_MQTT_Connect, Qt::QueuedConnection);
    return m_client != nullptr;
}

void QMqttInstance::close()
{
    QMetaObject::invokeMethod(this, &QMqttInstance::Slots_MQTT_Disconnect, Qt::QueuedConnection);
}

void QMqttInstance::Slots_MQTT_Disconnect()
{
    if (m_client && m_client->isConnected())
        m_client->Disconnect();
}

// A broker that refuses or never answers gets three tries in all, each
// kRetryMs after the failure before: a broker that stays down costs three
// tries per request, not a growing wait. After the third failure the
// connection waits for the next request (a network that comes up), which
// gets three tries again; each try is logged by the client, and the end of
// the tries is the link's error.
void QMqttInstance::Autoconnect()
{
    ++m_connectFailCount;
    NetworkState::setNetState(4);
    if (m_connectFailCount >= kMaxConnectAttempts) {
        NetworkState::setNetState(5);
        m_connectFailCount = 0;
        emit error(QStringLiteral("cloud broker %1:%2 not reached in %3 tries: none until the "
                                  "next request to connect")
                       .arg(m_client->host())
                       .arg(m_client->port())
                       .arg(kMaxConnectAttempts));
        return;
    }
    // Failures below the limit lead here: with a limit of 3, the first and the second each start
    // this wait, and the third ends the tries above.
    QTimer::singleShot(Clock::scaled(kRetryMs), this, &QMqttInstance::Slots_MQTT_Connect);
}

QString QMqttInstance::GetIPbyInterfacename(QString name)
{
    return NetworkInterfaces::linkAddress(name);
}

// An interface without an address leaves the earlier source address in place. The new one counts
// from the next connect.
void QMqttInstance::InitSrcIPAddress(QString strInterfaceName)
{
    const QString address = GetIPbyInterfacename(strInterfaceName);
    if (m_client && !address.isEmpty())
        m_client->setSrcIPaddress(address, strInterfaceName);
}

// Callable from any thread: off the connection's thread it queues a copy, as the caller's message
// may be gone by the time the call runs. The caller's own object is then left unchanged, without
// an assigned id.
void QMqttInstance::Publish(QMQTT::Message& message)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, copy = message]() mutable { Publish(copy); }, Qt::QueuedConnection);
        return;
    }
    // Placed before the connection check, so the tap also sees messages that are then not sent.
    publishTap().update([&message](const std::function<void(const QByteArray&)>& tap) {
        if (tap)
            tap(message.payload());
    });
    // Not queued for a reconnect: what must reach the cloud (results,
    // failed runs, edits, faults) stays unmarked without its
    // acknowledgement and is offered again, and the rest answers a moment
    // that has passed. The caller hears of it as the link's error.
    if (!m_client || !m_client->isConnected()) {
        QString name;
        // The payload starts with the command name, which is read back only to name the message in
        // the report.
        LegacyDataStream in(message.payload());
        in >> name;
        const QString reason = QStringLiteral("cloud message %1 not sent: not connected").arg(name);
        qWarning().noquote() << reason;
        emit error(reason);
        return;
    }
    m_client->publish(message);
}

void QMqttInstance::setPublishTap(std::function<void(const QByteArray&)> tap)
{
    publishTap() = std::move(tap);
}

void QMqttInstance::PublishPayload(const QByteArray& payload)
{
    // Works on a copy, so the template stays as the constructor made it and can be read from any
    // thread.
    QMQTT::Message message = *m_message;
    message.setPayload(payload);
    Publish(message);
}

// Skips a topic already on the list. The list stands for the current link only, so it has to be
// emptied when the link ends. Init must have made the client.
void QMqttInstance::Subscribe(const QString& topic)
{
    if (m_subscribedTopics.contains(topic))
        return;
    m_client->subscribe(topic, 0);
    m_subscribedTopics.append(topic);
}

void QMqttInstance::Unsubscribe(const QString& topic)
{
    if (!m_subscribedTopics.contains(topic))
        return;
    m_client->unsubscribe(topic);
    m_subscribedTopics.removeOne(topic);
}

// Called on connect and for each received message, so both intervals count from the last sign of
// the service. The heartbeat's must be the shorter one, or the watchdog would drop a quiet link
// before a heartbeat was sent.
void QMqttInstance::restartTimers()
{
    m_heartbeatTimer->stop();
    m_heartbeatTimer->start(ownOr(s_heartbeatMs, kHeartbeatMs));
    m_watchdogTimer->stop();
    m_watchdogTimer->start(ownOr(s_watchdogMs, kWatchdogMs));
}

void QMqttInstance::Slots_MQTT_Connected()
{
    qDebug() << "QMQTT Connected";
    m_linkUp = true;
    // Subscribed before anything is published, so that the service's answers to the messages below
    // have a topic to arrive on.
    Subscribe(clientId());
    m_connectFailCount = 0;
    NetworkState::setNetState(5);
    restartTimers();
    emit connected();
    publishOnConnect();
    CheckUpdate();
    // Called directly when the updater lives on this thread, and queued to its own thread
    // otherwise.
    QMetaObject::invokeMethod(autoUpdateInstance::Instance(), "Slots_chkUpdate",
                              Qt::AutoConnection);
}

void QMqttInstance::publishOnConnect()
{
    PublishPayload(command(CMD_MACHINEINFO, DeviceVersions::softwarePart(),
                           DeviceVersions::mainBoard(), DeviceVersions::fpga()));
    const QString code = loginCode();
    // Stored before it is sent, so a login that follows the message at once finds the new code.
    // Each connection replaces the code of the one before.
    setLoginPassword(code);
    PublishPayload(command(CMD_LOGINPSD, code));
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const unsigned restored = settings->getLastrestoretime();
    // Zero stands for no restore on record, and nothing is reported then.
    if (restored != 0)
        PublishPayload(command(CMD_RESETTIME, static_cast<qint32>(restored)));
    const int language = settings->getLanguage();
    if (language == 0 || language == 1)
        publishPosition();
    // Must come after publishPosition, which reads this value: set earlier, it would suppress the
    // report of a device that has no current position.
    settings->Set4GInfo(0);
    sendPatientEdit();
    sendMachineError();
    sendImmMachineError();
}

// Reports where the device is, from the cellular link's position or, failing that, the stored
// cell. A position with time 0 counts as none, and so does a missing hand-over function.
void QMqttInstance::publishPosition()
{
    std::function<Position()> current;
    {
        QMutexLocker lock(&handOverMutex());
        // Copied under the lock and called outside it, so that a slow call holds up nobody and one
        // that sets the hand-over points does not deadlock.
        current = handOver().cellularPosition;
    }
    const Position now = current ? current() : Position();
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const Position stored = settings->getPosition();
    Position report = now;
    // Without a current position the report carries the present time, -1 for mcc and mnc, and the
    // stored cell: a stored lac 100 and ci 7 go out as now, -1, -1, 100, 7.
    if (now.time == 0) {
        report.time = static_cast<unsigned>(AnalyzeResult::GetTimestamp(Clock::now()));
        report.mcc = -1;
        report.mnc = -1;
        report.lac = stored.lac;
        report.ci = stored.ci;
    } else if (now.lac != stored.lac || now.ci != stored.ci) {
        // Written only when the cell has changed; a newer time in the same cell leaves the
        // settings alone.
        settings->setPosition(now);
    }
    // The stored cell is reported only while this value is still -1. publishOnConnect sets it to 0
    // afterwards, so later connects without a current position send nothing, whereas a current
    // position is sent each time.
    if (settings->Get4GInfo() != -1 && now.time == 0)
        return;
    PublishPayload(command(CMD_POSITION, static_cast<qint32>(report.time),
                           static_cast<qint32>(report.mcc), static_cast<qint32>(report.mnc),
                           static_cast<qint32>(report.lac), static_cast<qint32>(report.ci),
                           report.iccid));
}

void QMqttInstance::sendxin()
{
    PublishPayload(command(CMD_COMMUNICATION));
}

// Runs when the service has sent no message for the whole watchdog interval. It stops both timers,
// so one silence drops the link once, and copies the hand-over points under the lock to call them
// outside it.
void QMqttInstance::Timer1out()
{
    m_heartbeatTimer->stop();
    m_watchdogTimer->stop();
    NetworkHandOver points;
    {
        QMutexLocker lock(&handOverMutex());
        points = handOver();
    }
    qWarning() << "nothing from the cloud service: dropping the link, type"
               << NetworkState::netType();
    // Over Wi-Fi the network is left and the default route removed, and the client is closed from
    // the event loop after this slot has returned. For other types only the cellular hang-up is
    // asked for, if one is set; the client is not closed here.
    if (NetworkState::netType() == 0) {
        if (points.dropWifi)
            points.dropWifi();
        SystemCommand::execute(QStringLiteral("route"),
                               {QStringLiteral("del"), QStringLiteral("default")});
        QTimer::singleShot(1, this, &QMqttInstance::Slots_MQTT_Disconnect);
    } else if (points.hangUpCellular) {
        QTimer::singleShot(1, this, points.hangUpCellular);
    }
}

void QMqttInstance::Slots_MQTT_Disconnected()
{
    m_linkUp = false;
    // Takes the topic off the list. Otherwise Subscribe would skip it at the next connect and, as
    // sessions start clean, no message from the service would arrive.
    Unsubscribe(clientId());
    m_heartbeatTimer->stop();
    m_watchdogTimer->stop();
    // Type 0 becomes 2 and type 1 becomes 3, which keeps the link that was last in use. The type
    // is changed before the signal, so receivers read the new one; a further disconnect at 2 or 3
    // emits only disconnected().
    if (NetworkState::netType() == 0) {
        NetworkState::setNetType(2);
        emit Signals_MQTT_wifiDisconnected();
    } else if (NetworkState::netType() == 1) {
        NetworkState::setNetType(3);
        emit Signals_MQTT_3gDisconnected();
    }
    emit disconnected();
}

void QMqttInstance::Slots_MQTT_Received(QMQTT::Message message)
{
    // Any message counts as life from the service, whether or not its command is known, so the
    // timers restart before it is looked at.
    restartTimers();
    emit received(message.payload());
    handleServerMessage(message.payload());
}

// Reads the name and passes the stream on, so dispatch finds the command's arguments next in it.
bool QMqttInstance::handleServerMessage(const QByteArray& payload)
{
    LegacyDataStream in(payload);
    QString name;
    in >> name;
    return dispatch(name, in);
}

// Only logs a refusal: connected() was emitted when the socket came up, so the subscription and
// the first messages have been sent before this answer is handled.
void QMqttInstance::Slots_MQTT_Connacked(quint8 ack)
{
    if (ack != 0)
        qWarning() << "the cloud broker refused the connection, code" << ack;
}

void QMqttInstance::Slots_MQTT_error(QAbstractSocket::SocketError) {}
void QMqttInstance::Slots_MQTT_Published(QMQTT::Message) {}
void QMqttInstance::Slots_MQTT_Pubacked(quint8, quint16) {}
void QMqttInstance::Slots_MQTT_subscribed(QString) {}
void QMqttInstance::Slots_MQTT_subacked(quint16, quint8) {}
void QMqttInstance::Slots_MQTT_unsubscribed(QString) {}
void QMqttInstance::Slots_MQTT_unsubacked(quint16) {}
// A pong does not restart the watchdog: it shows that the broker is there, while the watchdog
// waits for messages from the service behind it.
void QMqttInstance::Slots_MQTT_Pong() {}
