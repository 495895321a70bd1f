#include "cls_inhubmange.h"

#include "common/netaddress.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "links/hl7msg.h"
#include "links/lanenvelope.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "run/testactivity.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTextCodec>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

namespace {

constexpr int kHeartbeatMs = 3000;
constexpr int kHeartbeatCheckMs = 10000;
constexpr int kReconnectMs = 10000;
constexpr int kAckWaitMs = 6000;
constexpr int kConnectWaitMs = 10000;
constexpr int kRouteWaitMs = 30000;
constexpr int kMaxResends = 3;
constexpr int kPackageSize = 1024;
constexpr char kFrameStart[] = "\x7E\x7A";
constexpr int kAutomatic = 1;
constexpr int kManual = 2;

enum MessageType
{
    Login = 1,
    Heartbeat = 2,
    Sync = 3,
    Data = 4,
    Acknowledgement = 5
};

enum Command : quint8
{
    LinkSettings = 0x01,
    StateReport = 0x02,
    LoginAck = 0x03,
    LoginSync = 0x82
};

QString hl7Text(const QByteArray& message)
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    return codec->toUnicode(message);
}

void appendBigEndian16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

quint16 bigEndian16(const QByteArray& data, int at)
{
    return quint16((quint8(data.at(at)) << 8) | quint8(data.at(at + 1)));
}

QByteArray frame(const QByteArray& masked, int count, int number)
{
    QByteArray out(kFrameStart, 2);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    char time[8];
    qToLittleEndian<qint64>(now, time);
    out.append(time, 8);
    appendBigEndian16(out, quint16(count));
    appendBigEndian16(out, quint16(number));
    appendBigEndian16(out, quint16(masked.size()));
    out.append(masked);
    appendBigEndian16(out, CLS_InhubMange::calculateCRC(masked));
    return out;
}

QByteArray masked(QByteArray data, quint8 mask)
{
    for (char& byte : data)
        byte = char(quint8(byte) ^ mask);
    return data;
}

} // namespace

CLS_InhubMange::CLS_InhubMange(const Config& config)
    : QThread(nullptr), m_config(config),
      m_frameMask(DeviceSettingIni::Instance()->getInHubFrameMask()),
      m_udpSocket(new QUdpSocket(this)), m_tcpSocket(new QTcpSocket(this)),
      m_timerUpdateState(new QTimer(this)), m_timerReconnect(new QTimer(this)),
      m_timerKeepAlive(new QTimer(this)), m_timerSingleData(new QTimer(this)),
      m_timerSendHeartbeat(new QTimer(this)), m_timerCheckHeartbeat(new QTimer(this))
{
    if (!m_config.interfaceAddress)
        m_config.interfaceAddress = hostInterfaceAddress;
    connect(m_timerUpdateState, &QTimer::timeout, this, &CLS_InhubMange::UpdateState);
    connect(m_timerReconnect, &QTimer::timeout, this, &CLS_InhubMange::ReconnectToHost);
    connect(m_timerKeepAlive, &QTimer::timeout, this, &CLS_InhubMange::LostKeepAlive);
    connect(m_timerSingleData, &QTimer::timeout, this, &CLS_InhubMange::NotReceiveConfirm);
    connect(m_timerSendHeartbeat, &QTimer::timeout, this, &CLS_InhubMange::SendHeartbeat);
    connect(m_timerCheckHeartbeat, &QTimer::timeout, this, &CLS_InhubMange::CheckHeartbeat);
    m_timerSendHeartbeat->setInterval(Clock::scaled(kHeartbeatMs));
    // The hub's heartbeat and its acknowledgements are answers of a peer.
    m_timerCheckHeartbeat->setInterval(Clock::replyWait(kHeartbeatCheckMs));
    m_timerReconnect->setInterval(Clock::scaled(kReconnectMs));
    m_timerSingleData->setInterval(Clock::replyWait(kAckWaitMs));
    m_udpSocket->bind(m_config.bindAddress, m_config.discoveryPort);
    connect(m_tcpSocket, &QTcpSocket::connected, this, &CLS_InhubMange::slotConnect,
            Qt::UniqueConnection);
    connect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect,
            Qt::UniqueConnection);
    connect(m_tcpSocket, &QTcpSocket::readyRead, this, &CLS_InhubMange::readyread,
            Qt::UniqueConnection);
    const NetInHubInfo info = DeviceSettingIni::Instance()->getInHubInfo();
    m_connectType = info.ConnectType;
    m_hubIp = info.IP;
    m_hubPort = info.Port;
}

CLS_InhubMange::~CLS_InhubMange()
{
    m_udpSocket->close();
    m_tcpSocket->abort();
}

CLS_InhubMange* CLS_InhubMange::Instance()
{
    return OwnThread<CLS_InhubMange>::get([] { return new CLS_InhubMange(Config()); });
}

void CLS_InhubMange::resetInstanceForTest()
{
    CLS_InhubMange* client = OwnThread<CLS_InhubMange>::peek();
    if (!client)
        return;
    // The sockets and the timers are ended on their own thread; a closed
    // socket would otherwise start a reconnect.
    QMetaObject::invokeMethod(
        client,
        [client] {
            client->m_udpSocket->disconnect(client);
            client->m_tcpSocket->disconnect(client);
            client->m_udpSocket->close();
            client->m_tcpSocket->abort();
            for (QTimer* timer : client->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                timer->stop();
        },
        Qt::BlockingQueuedConnection);
    OwnThread<CLS_InhubMange>::destroy();
}

QNetworkAddressEntry CLS_InhubMange::hostInterfaceAddress(const QString& iface)
{
    const QNetworkInterface found = QNetworkInterface::interfaceFromName(iface);
    for (const QNetworkAddressEntry& entry : found.addressEntries())
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isNull() &&
            !entry.ip().isLoopback())
            return entry;
    return QNetworkAddressEntry();
}

// Connecting and listening.

void CLS_InhubMange::StartConnect()
{
    if (m_connectType == kManual)
        startTcpConnect();
    else if (m_connectType == kAutomatic)
        listen();
}

void CLS_InhubMange::Slot_OnConnectTypeChanged(int type)
{
    const NetInHubInfo info = DeviceSettingIni::Instance()->getInHubInfo();
    m_hubIp = info.IP;
    m_hubPort = info.Port;
    m_connectType = type;
    if (type == kManual) {
        qDebug() << "InHub Change To Manual";
        connectSocket();
        m_timerReconnect->start();
    } else if (type == kAutomatic) {
        qDebug() << "InHub Change To Auto";
        listen();
    }
}

void CLS_InhubMange::listen()
{
    while (m_udpSocket->hasPendingDatagrams())
        m_udpSocket->receiveDatagram();
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &CLS_InhubMange::processPendingDatagrams,
            Qt::UniqueConnection);
}

void CLS_InhubMange::processPendingDatagrams()
{
    while (m_udpSocket->hasPendingDatagrams()) {
        ProtocolAnalyze(m_udpSocket->receiveDatagram().data());
        if (m_connected)
            return;
    }
}

void CLS_InhubMange::ProtocolAnalyze(const QByteArray& msg)
{
    if (msg.isEmpty())
        return;
    QVariantMap data;
    if (!LanEnvelope::open(msg, &data, false))
        return;
    // The address goes into a route command and a connect: only an IPv4
    // literal and a real port are taken.
    const QString ip = data.value("ip").toString();
    if (!data.contains("ip") || !NetAddress::isIPv4(ip)) {
        qCritical() << "find ip fail";
        return;
    }
    bool ok = false;
    const int port = data.value("port").toInt(&ok);
    if (!data.contains("port") || !ok || port < 1 || port > 65535) {
        qCritical() << "find port fail";
        return;
    }
    m_hubIp = ip;
    m_hubPort = port;
    emit Signal_GetNetInHub(ip, QString::number(port));
    DeviceSettingIni::Instance()->setInHubInfo({m_connectType, ip, port});
    startTcpConnect();
}

void CLS_InhubMange::startTcpConnect()
{
    if (m_hubIp.isEmpty() || m_hubPort < 1)
        return;
    addHostRoute();
    connectSocket();
    m_timerReconnect->start();
    if (m_tcpSocket->waitForConnected(Clock::replyWait(kConnectWaitMs))) {
        m_connected = true;
        disconnect(m_udpSocket, &QUdpSocket::readyRead, this,
                   &CLS_InhubMange::processPendingDatagrams);
        return;
    }
    qDebug() << QString("\"%1\"").arg(m_tcpSocket->errorString());
}

// A hub outside the local subnet is reached through the configured gateway.
// Only address literals reach the command, as arguments, never a shell.
void CLS_InhubMange::addHostRoute()
{
    const NetConfig net = DeviceSettingIni::Instance()->getNetConfig();
    const QString iface = net.ConnectWay == 1 ? "eth0" : net.ConnectWay == 2 ? "wlan0" : "";
    if (net.Gateway.isEmpty() || isSameSubnet(iface, m_hubIp))
        return;
    if (iface.isEmpty() || !NetAddress::isIPv4(m_hubIp) || !NetAddress::isIPv4(net.Gateway)) {
        qWarning() << "no host route to the hub through" << net.Gateway << iface;
        return;
    }
    SystemCommand::execute("ip", {"route", "add", m_hubIp, "via", net.Gateway, "dev", iface},
                           kRouteWaitMs);
    SystemCommand::execute("ip", {"route"}, kRouteWaitMs);
}

bool CLS_InhubMange::isSameSubnet(const QString& iface, const QString& ip) const
{
    const QNetworkAddressEntry entry = m_config.interfaceAddress(iface);
    if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const QHostAddress address(ip);
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    return address.isInSubnet(entry.ip(), entry.prefixLength());
}

void CLS_InhubMange::connectSocket()
{
    m_tcpSocket->abort();
    m_tcpSocket->connectToHost(m_hubIp, quint16(m_hubPort));
}

void CLS_InhubMange::ReconnectToHost()
{
    connectSocket();
}

void CLS_InhubMange::slotConnect()
{
    m_timerReconnect->stop();
    m_timerSendHeartbeat->start();
    m_timerCheckHeartbeat->start();
    m_lastHeartbeat.start();
    emit DisconnectLis();
    connect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect,
            Qt::UniqueConnection);
    disconnect(m_udpSocket, &QUdpSocket::readyRead, this, &CLS_InhubMange::processPendingDatagrams);
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    sendPayload({{"606Version", DeviceVersions::mainBoard()},
                 {"FPGAVersion", DeviceVersions::fpga()},
                 {"deviceId", DeviceVersions::lastSix(settings->getDeviceID())},
                 {"softVersion", DeviceVersions::kSoftwareVersion},
                 {"type", Login}});
}

void CLS_InhubMange::clearBuffers()
{
    m_textStream.clear();
}

void CLS_InhubMange::slotdisConnect()
{
    disconnect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect);
    clearBuffers();
    for (QTimer* timer : {m_timerUpdateState, m_timerReconnect, m_timerKeepAlive,
                          m_timerSendHeartbeat, m_timerCheckHeartbeat})
        timer->stop();
    m_retryCount = 0;
    m_loginTransfer = false;
    const NetInHubInfo info = DeviceSettingIni::Instance()->getInHubInfo();
    m_connectType = info.ConnectType;
    m_hubIp = info.IP;
    m_hubPort = info.Port;
    if (info.ConnectType == kAutomatic) {
        while (m_udpSocket->hasPendingDatagrams())
            m_udpSocket->receiveDatagram();
        m_udpSocket->close();
        if (!m_udpSocket->bind(m_config.bindAddress, m_config.discoveryPort))
            qDebug() << "reBind fail";
        listen();
        return;
    }
    m_tcpSocket->abort();
    m_timerReconnect->start();
}

void CLS_InhubMange::LostKeepAlive()
{
    slotdisConnect();
}

void CLS_InhubMange::DisconnectToInHub()
{
    clearBuffers();
    for (QTimer* timer :
         {m_timerUpdateState, m_timerReconnect, m_timerKeepAlive, m_timerSingleData})
        timer->stop();
    m_loginTransfer = false;
    disconnect(m_udpSocket, &QUdpSocket::readyRead, this, &CLS_InhubMange::processPendingDatagrams);
    disconnect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect);
    m_tcpSocket->abort();
}

// Text messages.

void CLS_InhubMange::sendPayload(const QVariantMap& payload)
{
    SendPack(LanEnvelope::build(payload));
}

void CLS_InhubMange::SendPack(const QByteArray& frame)
{
    if (!m_tcpSocket)
        return;
    m_tcpSocket->write(frame + LanEnvelope::kFrameEnd);
    m_tcpSocket->flush();
}

void CLS_InhubMange::readyread()
{
    for (const QByteArray& msg : m_textStream.take(m_tcpSocket->readAll()))
        AnalysisData(msg);
    if (m_textStream.pending() > 0)
        qDebug() << "not findEnd";
}

void CLS_InhubMange::AnalysisData(const QByteArray& msg)
{
    QVariantMap data;
    if (!LanEnvelope::open(msg, &data))
        return;
    if (!data.contains("type")) {
        qCritical() << "find type fail";
        return;
    }
    switch (data.value("type").toInt()) {
    case Heartbeat:
        ProtocolAnalyzeHeartbeat(data);
        break;
    case Sync:
        ProtocolAnalyzeSync(data);
        break;
    case Acknowledgement:
        ProtocolAnalyzeResult(data);
        break;
    default:
        break;
    }
}

void CLS_InhubMange::SendHeartbeat()
{
    sendPayload({{"heartbeat", 1}, {"type", Heartbeat}});
}

void CLS_InhubMange::ProtocolAnalyzeHeartbeat(const QVariant& data)
{
    if (!data.toMap().contains("heartbeat")) {
        qCritical() << "find heartbeat fail";
        return;
    }
    m_lastHeartbeat.start();
}

void CLS_InhubMange::CheckHeartbeat()
{
    if (m_lastHeartbeat.elapsed() > Clock::replyWait(kHeartbeatCheckMs) && m_tcpSocket->isValid())
        slotdisConnect();
}

// Results and QC groups.

void CLS_InhubMange::SendResult(QVector<AnalyzeResult> vecQrc)
{
    if (m_loginTransfer) {
        qDebug() << "login transporting,add data to end";
        if (!vecQrc.isEmpty())
            m_loginQueue.append(vecQrc.first());
        return;
    }
    for (const AnalyzeResult& result : vecQrc)
        SendSingleData(result, false);
}

void CLS_InhubMange::SendSingleData(const AnalyzeResult& result, bool fromQueue)
{
    if (m_syncTransfer && !fromQueue)
        return;
    sendPayload({{"dataInfo", hl7Text(HL7msg::Instance()->packmessage(result))}, {"type", Data}});
}

void CLS_InhubMange::SendQcResult(QVector<QualityControlResult> group)
{
    if (group.isEmpty())
        return;
    sendPayload({{"dataInfo", hl7Text(HL7msg::Instance()->packqcmessage(group))}, {"type", Data}});
}

void CLS_InhubMange::ProtocolAnalyzeResult(const QVariant& data)
{
    const QVariantMap map = data.toMap();
    if (!map.contains("result")) {
        qCritical() << "find result fail";
        return;
    }
    const bool positive = map.value("result").toInt() == 0;
    if (m_syncTransfer) {
        syncAcknowledged(positive);
        return;
    }
    if (positive)
        emit receiveright();
    else
        emit receiveerror();
}

// Sync transfers.

void CLS_InhubMange::ProtocolAnalyzeSync(const QVariant& data)
{
    const QVariantMap map = data.toMap();
    if (!map.contains("beginTime")) {
        qCritical() << "find beginTime fail";
        return;
    }
    if (!map.contains("endTime")) {
        qCritical() << "find endTime fail";
        return;
    }
    const QDate begin = QDate::fromString(map.value("beginTime").toString(), "yyyy-MM-dd");
    const QDate end = QDate::fromString(map.value("endTime").toString(), "yyyy-MM-dd");
    m_syncTransfer = true;
    QMutexLocker lock(&m_queueMutex);
    fillSyncQueues(begin, end, false);
    if (!sendSyncHead())
        m_syncTransfer = false;
}

void CLS_InhubMange::SendBiochemicalAndQCDataByDate(QDate from, QDate to, bool all)
{
    QMutexLocker lock(&m_queueMutex);
    fillSyncQueues(from, to, all);
    m_syncTransfer = true;
    if (!sendSyncHead())
        m_syncTransfer = false;
}

void CLS_InhubMange::fillSyncQueues(const QDate& from, const QDate& to, bool all)
{
    SqliteInterface* db = SqliteInterface::Instance();
    db->querysearchResult(m_syncResults, from, to, all);
    db->querysearchQCResult(m_syncQcGroups, from, to, all);
}

bool CLS_InhubMange::sendSyncHead()
{
    if (!m_syncResults.isEmpty())
        SendSingleData(m_syncResults.first(), true);
    else if (!m_syncQcGroups.isEmpty())
        SendQcResult(m_syncQcGroups.first());
    else
        return false;
    m_timerSingleData->start();
    return true;
}

void CLS_InhubMange::completeSync()
{
    m_timerSingleData->stop();
    emit sendAllData();
    m_syncTransfer = false;
}

void CLS_InhubMange::syncAcknowledged(bool positive)
{
    QMutexLocker lock(&m_queueMutex);
    if (!positive) {
        if (!sendSyncHead()) {
            m_timerSingleData->stop();
            m_syncTransfer = false;
        }
        return;
    }
    m_retryCount = 0;
    if (!m_syncResults.isEmpty())
        m_syncResults.removeFirst();
    else if (!m_syncQcGroups.isEmpty())
        m_syncQcGroups.erase(m_syncQcGroups.begin());
    else
        return;
    if (!sendSyncHead())
        completeSync();
}

void CLS_InhubMange::NotReceiveConfirm()
{
    QMutexLocker lock(&m_queueMutex);
    m_timerSingleData->stop();
    if (++m_retryCount > kMaxResends) {
        qDebug() << "not receive confirm data, stop transform";
        m_syncResults.clear();
        m_syncQcGroups.clear();
        m_retryCount = 0;
        m_syncTransfer = false;
        emit sendtimeout();
        return;
    }
    sendSyncHead();
}

// Binary frames of the earlier protocol.

quint16 CLS_InhubMange::calculateCRC(const QByteArray& data)
{
    quint16 crc = 0xFFFF;
    for (char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

void CLS_InhubMange::SendMessage(const QByteArray& payload)
{
    const int count = (payload.size() + kPackageSize - 1) / kPackageSize;
    for (int number = 1; number <= count; ++number) {
        const QByteArray package = payload.mid((number - 1) * kPackageSize, kPackageSize);
        SendPack(frame(masked(package, m_frameMask), count, number));
    }
}

void CLS_InhubMange::UpdateState()
{
    const quint8 state = TestActivity::biochemistry()                       ? 2
                         : StartMode::type() == 0 || StartMode::type() == 1 ? 1
                                                                            : 3;
    SendMessage(QByteArray("\x02\x00", 2) + char(state));
}

void CLS_InhubMange::ProtocolAnalyzeTcp(const QByteArray& msg)
{
    if (msg.isEmpty())
        return;
    m_timerKeepAlive->start();
    const QByteArray b = masked(msg, m_frameMask);
    switch (quint8(b.at(0))) {
    case LinkSettings:
        commandLinkSettings(b);
        break;
    case LoginAck:
        commandLoginAck(b);
        break;
    case LoginSync:
        commandLoginSync(b);
        break;
    default:
        break;
    }
}

// A command shorter than its fields is ignored rather than read past its end.
void CLS_InhubMange::commandLinkSettings(const QByteArray& b)
{
    if (b.size() < 6)
        return;
    if (b.at(1) != 0) {
        m_timerReconnect->start();
        return;
    }
    m_timerUpdateState->start(Clock::scaled(bigEndian16(b, 3) * 1000));
    m_timerKeepAlive->start(Clock::scaled(quint8(b.at(5)) * 1000));
}

void CLS_InhubMange::commandLoginAck(const QByteArray& b)
{
    if (b.size() < 2)
        return;
    if (b.at(1) != 0) {
        qDebug() << "reconnect inhub";
        slotdisConnect();
        return;
    }
    m_retryCount = 0;
    if (!m_timerSingleData->isActive()) {
        qDebug() << "m_timerSingleData is over";
        return;
    }
    m_timerSingleData->stop();
    if (m_loginQueue.isEmpty()) {
        qDebug() << "maybe new checking result:" << (m_loginTransfer ? "true" : "false");
        return;
    }
    m_loginQueue.removeFirst();
    if (m_loginQueue.isEmpty()) {
        qDebug() << "login send result over";
        m_loginTransfer = false;
        return;
    }
    SendSingleData(m_loginQueue.first(), false);
    m_timerSingleData->start();
}

// The hub asks for every stored result tested after its last one.
void CLS_InhubMange::commandLoginSync(const QByteArray& b)
{
    if (b.size() < 16)
        return;
    const QDateTime after =
        QDateTime::fromString(QString::fromLatin1(b.mid(2, 14)), "yyyyMMddHHmmss");
    QVector<AnalyzeResult> stored;
    SqliteInterface::Instance()->querysearchResult(stored, QDate(), QDate(), true);
    m_loginQueue.clear();
    for (const AnalyzeResult& result : stored)
        if (after.isValid() && result.getDateTime() > after)
            m_loginQueue.append(result);
    QByteArray reply("\x82\x00", 2);
    appendBigEndian16(reply, quint16(m_loginQueue.size()));
    SendMessage(reply);
    if (m_loginQueue.isEmpty())
        return;
    m_loginTransfer = true;
    SendSingleData(m_loginQueue.first(), false);
    m_timerSingleData->start();
}
