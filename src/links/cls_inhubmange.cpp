// The hub client's link, its text messages, results and sync transfers.
#include "cls_inhubmange.h"

#include "common/netaddress.h"
#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/hubmessages.h"
#include "links/socketthread.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr int kHeartbeatMs = 3000;
// This value is both the period of the check and the silence it allows, so a hub that falls silent
// is given up 10 to 20 s after its last heartbeat, before any scaling by Clock.
constexpr int kHeartbeatCheckMs = 10000;
constexpr int kReconnectMs = 10000;
constexpr int kAckWaitMs = 6000;
constexpr int kConnectWaitMs = 10000;
constexpr int kRouteWaitMs = 30000;
constexpr int kMaxResends = 3;
constexpr int kAutomatic = 1;
constexpr int kManual = 2;

// The panel names this client was given, Chinese as they stand.
const QHash<int, QString>& panelNameTable()
{
    static const QHash<int, QString> names = {
        {50, "演示盘片"},           {51, "术前检测10项"},     {52, "急重症检测盘片"},
        {55, "健康检测16项"},       {57, "电解质检测盘片"},   {60, "肝肾检测13项"},
        {61, "肝功检测13项"},       {62, "肾功检查盘片"},     {63, "手术前检测盘片+"},
        {64, "复查两项盘片"},       {65, "复查三项盘片"},     {66, "大动物检测盘片"},
        {67, "血氨检测"},           {68, "异宠健康检查盘片"}, {69, "糖脂同型半胱氨酸检测盘片"},
        {70, "电解质pH值检测盘片"}, {71, "胰腺炎检测盘片"},   {72, "血气检测盘片"},
        {73, "糖尿病检测4项"},      {74, "肾功检测盘片"},     {75, "马检测盘片"},
        {76, "电解质4项检测盘片"},  {77, "健康检测19项"},     {79, "总胆汁酸检测盘片"},
        {80, "综合23项检查盘片"},   {81, "综合检测24项"},     {82, "综合检测24项"},
        {83, "犬炎症检测9项"},      {84, "凝血检测4项"},      {85, "猫炎症检查盘片"},
        {86, "血气检测14项"},       {87, "炎症检查盘片"},     {88, "健康检查盘片"},
    };
    return names;
}

} // namespace

CLS_InhubMange::CLS_InhubMange() : CLS_InhubMange(Config()) {}

CLS_InhubMange::CLS_InhubMange(const Config& config)
    : LinkInterface(nullptr), m_config(config),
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
    // Bound from the start but not read: announcements pile up in the socket until listen() throws
    // the old ones away and connects readyRead.
    m_udpSocket->bind(m_config.bindAddress, m_config.discoveryPort);
    connect(m_tcpSocket, &QTcpSocket::connected, this, &CLS_InhubMange::slotConnect,
            Qt::UniqueConnection);
    connect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect,
            Qt::UniqueConnection);
    connect(m_tcpSocket, &QTcpSocket::readyRead, this, &CLS_InhubMange::readyread,
            Qt::UniqueConnection);
    // Errors of an established line arrive here too; only one raised before m_linkUp is set counts
    // as a failed connect.
    connect(m_tcpSocket, &QTcpSocket::errorOccurred, this, [this] {
        emit error(m_tcpSocket->errorString());
        if (!m_linkUp)
            triedInVain(m_tcpSocket->errorString());
    });
    readStoredHub();
    AnalyzeResult::setchinesename(m_chineseNames);
    AnalyzeResult::BodyPartsMap(m_bodyParts);
    InsertProjectENZHHash();
}

CLS_InhubMange::~CLS_InhubMange()
{
    m_udpSocket->close();
    // On a live line abort() emits disconnected(); without this cut slotdisConnect() would run in
    // a half-destroyed object and rebind the UDP socket or start the reconnect timer.
    m_tcpSocket->disconnect(this);
    m_tcpSocket->abort();
}

CLS_InhubMange* CLS_InhubMange::Instance()
{
    return OwnThread<CLS_InhubMange>::get([] { return new CLS_InhubMange(); });
}

// Call it from a thread other than the client's: the blocking queued call below would otherwise
// wait for itself.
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
    QNetworkAddressEntry entry;
    const QString ip = SocketThread::GetIPbyInterfacename(iface);
    if (ip.isEmpty())
        return entry;
    entry.setIp(QHostAddress(ip));
    entry.setPrefixLength(SocketThread::getSubnetMask(iface).toInt());
    return entry;
}

qsizetype CLS_InhubMange::bufferedBytes() const
{
    return m_textBuffer.pending() + m_binaryBuffer.size() + m_packageData.size();
}

// The link's shape.

bool CLS_InhubMange::open()
{
    // Queued even from the client's own thread, so open() returns before StartConnect() blocks.
    // The answer tells only that a known connect type is stored; connected() tells that the line
    // is up.
    QMetaObject::invokeMethod(this, &CLS_InhubMange::StartConnect, Qt::QueuedConnection);
    const int type = DeviceSettingIni::Instance()->getInHubInfo().ConnectType;
    return type == kAutomatic || type == kManual;
}

void CLS_InhubMange::close()
{
    QMetaObject::invokeMethod(this, &CLS_InhubMange::DisconnectToInHub, Qt::QueuedConnection);
}

void CLS_InhubMange::writeBytes(const QByteArray& bytes)
{
    if (!SendPack(bytes))
        emit error(QStringLiteral("not connected to the hub"));
}

// Connecting and listening.

void CLS_InhubMange::readStoredHub()
{
    const NetInHubInfo info = DeviceSettingIni::Instance()->getInHubInfo();
    m_connectType = info.ConnectType;
    m_hubIp = info.IP;
    m_hubPort = info.Port;
}

void CLS_InhubMange::StartConnect()
{
    // On another thread the call is queued to the client's thread and ends here; the sockets and
    // timers belong to that thread and must be used there. The other entry points that start this
    // way follow the same rule.
    if (OwnThreads::queuedUnlessHere(this, [this] { StartConnect(); }))
        return;
    resetRetries();
    // Manual mode connects to the stored address at once; automatic mode waits for a hub to
    // announce its address by datagram. Any other type does nothing.
    if (m_connectType == kManual)
        startTcpConnect();
    else if (m_connectType == kAutomatic)
        listen();
}

void CLS_InhubMange::Slot_OnConnectTypeChanged(int type)
{
    if (OwnThreads::queuedUnlessHere(this, [this, type] { Slot_OnConnectTypeChanged(type); }))
        return;
    readStoredHub();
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
    // Old announcements may name a hub that has since moved. They must also be read for the
    // signal's sake: QUdpSocket emits no further readyRead while a datagram it has signalled is
    // left unread.
    while (m_udpSocket->hasPendingDatagrams())
        m_udpSocket->receiveDatagram();
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &CLS_InhubMange::processPendingDatagrams,
            Qt::UniqueConnection);
}

void CLS_InhubMange::stopListening()
{
    disconnect(m_udpSocket, &QUdpSocket::readyRead, this, &CLS_InhubMange::processPendingDatagrams);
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
    // Stored before connecting, because slotdisConnect() reads the stored hub back and would
    // otherwise return to the old address.
    DeviceSettingIni::Instance()->setInHubInfo({m_connectType, ip, port});
    startTcpConnect();
}

// Blocks the client's thread: up to 30 s per route command, then up to 10 s
// for the connection. The reconnect timer keeps trying after a failure.
void CLS_InhubMange::startTcpConnect()
{
    if (m_hubIp.isEmpty() || m_hubPort < 1)
        return;
    addHostRoute();
    connectSocket();
    // Started before the wait, because waitForConnected() emits connected() itself and
    // slotConnect() then stops the timer. Started afterwards, it would fire on the good line and
    // connectSocket() would abort it.
    m_timerReconnect->start();
    if (m_tcpSocket->waitForConnected(Clock::replyWait(kConnectWaitMs))) {
        m_connected = true;
        stopListening();
        return;
    }
}

void CLS_InhubMange::resetRetries()
{
    m_connectFailures = 0;
}

// A connect that failed: one line; the reconnect timer tries again after its
// period.
void CLS_InhubMange::triedInVain(const QString& why)
{
    // After a reset the first failure makes the count 1, and the line says "try 2 in 10 s". The
    // period is printed unscaled.
    ++m_connectFailures;
    qDebug().noquote() << QStringLiteral("hub link to %1:%2: %3; try %4 in %5 s")
                              .arg(m_hubIp)
                              .arg(m_hubPort)
                              .arg(why)
                              .arg(m_connectFailures + 1)
                              .arg(kReconnectMs / 1000);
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
    // The result is not looked at, so a route that exists already, or a command that fails, does
    // not keep startTcpConnect() from trying the connection.
    SystemCommand::execute("ip", {"route", "add", m_hubIp, "via", net.Gateway, "dev", iface},
                           kRouteWaitMs);
    SystemCommand::execute("ip", {"route"}, kRouteWaitMs);
}

bool CLS_InhubMange::isSameSubnet(const QString& iface, const QString& ip) const
{
    // A missing or non-IPv4 address answers false, which leads addHostRoute() on towards the
    // gateway route instead of skipping it.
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
    // connectToHost() needs an unconnected socket. On a live line abort() emits disconnected(), so
    // slotdisConnect(), while hooked up, runs in full before the new attempt.
    m_tcpSocket->abort();
    // An address literal only: the hub is never looked up by name.
    const QHostAddress hub(m_hubIp);
    if (hub.isNull() || m_hubPort < 1 || m_hubPort > 65535)
        return;
    m_tcpSocket->connectToHost(hub, quint16(m_hubPort));
}

void CLS_InhubMange::ReconnectToHost()
{
    connectSocket();
}

void CLS_InhubMange::slotConnect()
{
    m_timerReconnect->stop();
    resetRetries();
    m_timerSendHeartbeat->start();
    m_timerCheckHeartbeat->start();
    m_lastHeartbeat = Clock::now();
    m_sinceHeartbeat.start();
    emit DisconnectLis();
    // slotdisConnect() and DisconnectToInHub() unhook this slot, so each new line hooks it up
    // again; where the constructor's connection still stands, the unique connection adds no second
    // one.
    connect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect,
            Qt::UniqueConnection);
    m_binaryBuffer.clear();
    m_packageData.clear();
    m_lastPackage = 0;
    stopListening();
    sendPayload(HubMessages::identification());
    // Set and told after the identification is written, so whatever a listener sends on
    // connected() follows it.
    m_linkUp = true;
    emit connected();
}

void CLS_InhubMange::clearBuffers()
{
    // Half a message left from the old line would otherwise be joined to the first bytes of the
    // next one.
    m_textBuffer.clear();
    m_binaryBuffer.clear();
    m_packageData.clear();
    m_lastPackage = 0;
}

// The line's end is told once, however many ways it ended.
void CLS_InhubMange::endLink()
{
    // exchange() reads and clears the flag in one step, so of a socket signal, a missed heartbeat
    // and a requested close only the first emits. A connect that never succeeded emits nothing.
    if (m_linkUp.exchange(false))
        emit disconnected();
}

// The sync transfer goes on: its acknowledgement timer keeps running, so the
// item in flight is sent again once the link is back.
void CLS_InhubMange::slotdisConnect()
{
    // Unhooked first, because the abort() below would emit disconnected() and enter this slot
    // again. slotConnect() hooks it up for the next line.
    disconnect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect);
    clearBuffers();
    for (QTimer* timer : {m_timerUpdateState, m_timerReconnect, m_timerKeepAlive,
                          m_timerSendHeartbeat, m_timerCheckHeartbeat})
        timer->stop();
    // The item in flight gets its three resends afresh. If no acknowledgement comes, they run out
    // some 18 to 24 s from here at the unscaled waits, and NotReceiveConfirm() ends the transfer
    // even though the line may still be down.
    m_retryCount = 0;
    m_loginTransfer = false;
    readStoredHub();
    // A link given up as lost is ended here, whatever finds the hub next: a
    // half-open line would go on handing the hub's messages in.
    m_tcpSocket->abort();
    endLink();
    // Automatic mode waits for the hub's next announcement and leaves the reconnect timer stopped;
    // the other types go on trying the stored address with that timer.
    if (m_connectType == kAutomatic) {
        while (m_udpSocket->hasPendingDatagrams())
            m_udpSocket->receiveDatagram();
        m_udpSocket->close();
        if (!m_udpSocket->bind(m_config.bindAddress, m_config.discoveryPort))
            qDebug() << "reBind fail";
        listen();
        return;
    }
    m_timerReconnect->start();
}

void CLS_InhubMange::LostKeepAlive()
{
    slotdisConnect();
}

void CLS_InhubMange::DisconnectToInHub()
{
    if (OwnThreads::queuedUnlessHere(this, [this] { DisconnectToInHub(); }))
        return;
    clearBuffers();
    for (QTimer* timer :
         {m_timerUpdateState, m_timerReconnect, m_timerKeepAlive, m_timerSingleData})
        timer->stop();
    m_loginTransfer = false;
    stopListening();
    // Without this, abort() would run slotdisConnect(), which starts listening or reconnecting
    // again after a close that was asked for.
    disconnect(m_tcpSocket, &QTcpSocket::disconnected, this, &CLS_InhubMange::slotdisConnect);
    m_tcpSocket->abort();
    endLink();
}

// Text messages.

void CLS_InhubMange::sendPayload(const QVariantMap& payload)
{
    // The result is ignored, so a payload sent while the line is down is dropped silently. Only
    // sync items are sent again, by their acknowledgement timer.
    SendPack(LanEnvelope::build(payload));
}

bool CLS_InhubMange::SendPack(const QByteArray& frame)
{
    if (!m_tcpSocket || m_tcpSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    // The frame end is added here for every message, so callers pass frames without it. A true
    // result means that the socket took bytes, not that the hub has received them.
    const qint64 written = m_tcpSocket->write(frame + LanEnvelope::kFrameEnd);
    m_tcpSocket->flush();
    return written > 0;
}

void CLS_InhubMange::readyread()
{
    receiveStream(m_tcpSocket->readAll());
}

// Every message cut from the stream is a text message: a binary frame among
// them fails to open and is dropped like any other.
void CLS_InhubMange::receiveStream(const QByteArray& bytes)
{
    // An unfinished tail stays pending in m_textBuffer, so a message split over two chunks comes
    // out with the second. Listeners are given the raw message before AnalysisData() acts on it.
    for (const QByteArray& msg : m_textBuffer.take(bytes)) {
        emit received(msg);
        AnalysisData(msg);
    }
    if (m_textBuffer.pending() > 0)
        qDebug() << "not findEnd";
}

void CLS_InhubMange::AnalysisData(const QByteArray& msg)
{
    QVariantMap data;
    int type = 0;
    if (!HubMessages::open(msg, &data, &type))
        return;
    switch (type) {
    case HubMessages::Heartbeat:
        ProtocolAnalyzeHeartbeat(data);
        break;
    case HubMessages::Sync:
        ProtocolAnalyzeSync(data);
        break;
    case HubMessages::Acknowledgement:
        ProtocolAnalyzeResult(data);
        break;
    default:
        break;
    }
}

void CLS_InhubMange::SendHeartbeat()
{
    sendPayload(HubMessages::heartbeat());
}

void CLS_InhubMange::ProtocolAnalyzeHeartbeat(const QVariant& data)
{
    // Only a message carrying a heartbeat renews the allowed silence; acknowledgements and sync
    // requests do not.
    if (!HubMessages::hasHeartbeat(data))
        return;
    m_lastHeartbeat = Clock::now();
    m_sinceHeartbeat.start();
}

void CLS_InhubMange::CheckHeartbeat()
{
    // isValid() is false once the socket is aborted, so a check that still fires after
    // DisconnectToInHub() does not bring the link back.
    if (m_sinceHeartbeat.elapsed() > Clock::replyWait(kHeartbeatCheckMs) && m_tcpSocket->isValid())
        slotdisConnect();
}

// Results and QC groups.

void CLS_InhubMange::SendResult(QVector<AnalyzeResult> vecQrc)
{
    if (OwnThreads::queuedUnlessHere(this, [this, vecQrc] { SendResult(vecQrc); }))
        return;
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
    // An acknowledgement is not matched to an item: during a sync transfer each one counts for the
    // head of the queue. A live result sent in between could have its acknowledgement remove an
    // item the hub never confirmed, so it is not sent, nor is it kept here.
    if (m_syncTransfer && !fromQueue)
        return;
    sendPayload(HubMessages::data(HL7msg::Instance()->packmessage(result)));
}

void CLS_InhubMange::SendQcResult(QVector<QualityControlResult> group)
{
    if (OwnThreads::queuedUnlessHere(this, [this, group] { SendQcResult(group); }))
        return;
    if (group.isEmpty())
        return;
    sendPayload(HubMessages::data(HL7msg::Instance()->packqcmessage(group)));
}

void CLS_InhubMange::ProtocolAnalyzeResult(const QVariant& data)
{
    bool positive = false;
    if (!HubMessages::acknowledgement(data, &positive))
        return;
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
    QDate begin;
    QDate end;
    if (!HubMessages::syncRange(data, &begin, &end))
        return;
    startSync(begin, end, false);
}

void CLS_InhubMange::SendBiochemicalAndQCDataByDate(QDate from, QDate to, bool all)
{
    if (OwnThreads::queuedUnlessHere(
            this, [this, from, to, all] { SendBiochemicalAndQCDataByDate(from, to, all); }))
        return;
    startSync(from, to, all);
}

// A new request replaces whatever a transfer under way had left to send.
void CLS_InhubMange::startSync(const QDate& from, const QDate& to, bool all)
{
    m_syncTransfer = true;
    QMutexLocker lock(&m_queueMutex);
    querysearchResult(m_syncResults, from, to, all);
    querysearchQCResult(m_syncQcGroups, from, to, all);
    // With nothing to send the transfer is over at once, and neither sendAllData() nor
    // sendtimeout() is emitted here.
    if (!sendSyncHead())
        m_syncTransfer = false;
}

void CLS_InhubMange::querysearchResult(QVector<AnalyzeResult>& out, QDate from, QDate to, bool all)
{
    SqliteInterface::Instance()->querysearchResult(out, from, to, all);
}

void CLS_InhubMange::querysearchQCResult(QMap<int, QVector<QualityControlResult>>& out, QDate from,
                                         QDate to, bool all)
{
    SqliteInterface::Instance()->querysearchQCResult(out, from, to, all);
}

// Sends the head but leaves it queued: only a positive acknowledgement removes it, so a resend is
// simply another call. Results go before QC groups. The caller holds m_queueMutex. start()
// restarts a running timer, giving each send a full wait; false means both queues are empty and no
// timer was started.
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

void CLS_InhubMange::syncAcknowledged(bool positive)
{
    QMutexLocker lock(&m_queueMutex);
    // A refusal sends the same head again with a fresh wait and leaves m_retryCount alone, since
    // that counts only silence. Empty queues end the transfer without sendAllData().
    if (!positive) {
        if (!sendSyncHead()) {
            m_timerSingleData->stop();
            m_syncTransfer = false;
        }
        return;
    }
    m_retryCount = 0;
    // The order must match sendSyncHead(), or an item other than the one sent would be removed.
    // With two results and one QC group, the first two acknowledgements remove the results and the
    // third the group; sendSyncHead() then finds nothing and sendAllData() follows.
    if (!m_syncResults.isEmpty())
        m_syncResults.removeFirst();
    else if (!m_syncQcGroups.isEmpty())
        m_syncQcGroups.erase(m_syncQcGroups.begin());
    else
        return;
    if (sendSyncHead())
        return;
    m_timerSingleData->stop();
    m_syncTransfer = false;
    // Told outside the lock: a receiver may start the next transfer at once.
    lock.unlock();
    emit sendAllData();
}

// Takes the lock like every other use of the queues.
void CLS_InhubMange::NotReceiveConfirm()
{
    QMutexLocker lock(&m_queueMutex);
    m_timerSingleData->stop();
    // With a count of 0 at the first send, timeouts one to three each send the head again and
    // restart the timer. The fourth makes the count 4 and gives up, after four sends and 24 s at
    // the unscaled wait.
    if (++m_retryCount <= kMaxResends) {
        sendSyncHead();
        return;
    }
    qDebug() << "not receive confirm data, stop transform";
    // The rest of the transfer is dropped, not kept for the next connection. With the flag down, a
    // late acknowledgement is reported through receiveright() or receiveerror(), like that of a
    // single result.
    m_syncResults.clear();
    m_syncQcGroups.clear();
    m_retryCount = 0;
    m_syncTransfer = false;
    lock.unlock();
    emit sendtimeout();
}

void CLS_InhubMange::InsertProjectENZHHash()
{
    m_panelNames = panelNameTable();
}
