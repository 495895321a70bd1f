/*
 * Reads UDP datagrams that carry LanEnvelope payloads and acts on two kinds. A request starts the
 * control server and is answered with this device's short id, address and port; an announcement,
 * or a payload with no type, leads the TCP client to the hub. In manual mode the stored settings
 * supply the hub's address instead. slots_onStartGetUdpInfo has to run first and on the manager's
 * thread, as it creates the socket that the other steps use. Starting the server and connecting
 * the client are posted to those objects' own threads.
 */
#include "vx_lanmanagemodule.h"

#include "common/netaddress.h"
#include "common/ownthread.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "links/lanenvelope.h"
#include "links/vx_tcpclientmodule.h"
#include "platform/clock.h"
#include "platform/networkguard.h"
#include "platform/systempaths.h"
#include "store/deviceversions.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace {

constexpr int kStartDelayMs = 100;
constexpr int kManualConnect = 2;
// Values of the payload's "type". Reply is sent but not acted on: a received one matches neither
// branch in slots_onReceiveUdpData and is dropped.
enum DiscoveryType
{
    Request = 1,
    Reply = 2,
    Announcement = 3
};

ProcessInstance<VX_LanManageModule> s_instance{&VX_LanManageModule::resetInstanceForTest};
// Runs the event loop of the manager that Instance() made; resetInstanceForTest() stops and
// deletes it.
QThread* s_thread = nullptr;

// A function-local static is built at its first use, so a maker can be set however early the
// caller runs.
std::function<LanControlServer*()>& controlServerMaker()
{
    static std::function<LanControlServer*()> maker;
    return maker;
}

LanControlServer* makeControlServer()
{
    return controlServerMaker() ? controlServerMaker()() : nullptr;
}

} // namespace

// The server and the client are made on the calling thread and are not given the manager as
// parent, so moving the manager in Instance() does not take them along.
VX_LanManageModule::VX_LanManageModule(const Config& config)
    : m_config(config), m_httpServer(makeControlServer()), m_tcpClient(new VX_TcpClientModule)
{
    if (!m_config.addresses)
        m_config.addresses = hostAddresses;
}

// The client, its socket and its timers are deleted on the client's own
// thread, at the latest as that thread ends.
VX_LanManageModule::~VX_LanManageModule()
{
    if (m_clientThread) {
        OwnThreads::remove(m_clientThread);
        m_tcpClient->deleteLater();
        m_clientThread->quit();
        // The wait has to end before the delete: destroying a QThread that is still running aborts
        // the program.
        m_clientThread->wait();
        delete m_clientThread;
    } else {
        delete m_tcpClient;
    }
    delete m_httpServer;
}

VX_LanManageModule* VX_LanManageModule::Instance()
{
    return s_instance.get([] {
        auto* manager = new VX_LanManageModule(Config());
        manager->startClientThread();
        s_thread = new QThread;
        // An object must be moved from the thread it lives on, here the caller's. Though the class
        // derives from QThread, its slots run on s_thread after this.
        manager->moveToThread(s_thread);
        s_thread->start(QThread::InheritPriority);
        OwnThreads::add(manager, s_thread);
        return manager;
    });
}

// The program's client sends and hears the hub on a thread of its own, so
// neither a screen nor the manager's discovery waits for the hub.
void VX_LanManageModule::startClientThread()
{
    m_clientThread = new QThread;
    m_clientThread->setObjectName(QStringLiteral("hub link"));
    // The client's timers are its children and move with it.
    m_tcpClient->moveToThread(m_clientThread);
    m_clientThread->start(QThread::InheritPriority);
    OwnThreads::add(m_tcpClient, m_clientThread);
}

void VX_LanManageModule::setControlServerMaker(std::function<LanControlServer*()> maker)
{
    controlServerMaker() = std::move(maker);
}

void VX_LanManageModule::resetInstanceForTest()
{
    VX_LanManageModule* manager = s_instance.take();
    if (!manager)
        return;
    OwnThreads::remove(s_thread);
    // The thread is stopped before the manager is deleted, so no slot of the manager can be
    // running on it during the delete.
    s_thread->quit();
    s_thread->wait();
    delete manager;
    delete s_thread;
    s_thread = nullptr;
}

QList<QNetworkAddressEntry> VX_LanManageModule::hostAddresses()
{
    // A development machine's own interfaces lead to no control server: it
    // listens on loopback, where the simulated instrument's peers are.
    if (SystemPaths::isHostMode()) {
        QNetworkAddressEntry loopback;
        loopback.setIp(QHostAddress(QHostAddress::LocalHost));
        loopback.setNetmask(QHostAddress(QStringLiteral("255.0.0.0")));
        return {loopback};
    }
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) ||
            !flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                entries << entry;
    }
    return entries;
}

void VX_LanManageModule::slots_onStartGetUdpInfo()
{
    // The socket belongs to this thread, where its datagrams are read.
    if (!m_socket)
        m_socket = new QUdpSocket(this);
    const bool bound = m_socket->bind(m_config.bindAddress, m_config.discoveryPort);
    qDebug() << QString("bBind = %1").arg(bound ? 1 : 0);
    // QUdpSocket gives no new readyRead while an earlier datagram waits unread, so what has queued
    // up is thrown away before the signal is connected.
    while (m_socket->hasPendingDatagrams())
        m_socket->receiveDatagram();
    connect(m_socket, &QUdpSocket::readyRead, this, &VX_LanManageModule::slots_onReceiveUdpData,
            Qt::UniqueConnection);
    // In manual mode the client connects right away; otherwise it waits for the hub to announce
    // itself.
    const NetInHubInfo info = DeviceSettingIni::Instance()->getInHubInfo();
    if (info.ConnectType == kManualConnect)
        connectHub(info.IP, info.Port);
}

void VX_LanManageModule::Slot_OnConnectTypeChanged(int iConnectType, QString strIp, int iPort)
{
    if (iConnectType == 1) {
        qDebug() << "Lan Change To Auto";
        // The start routine reads the stored settings again, so the automatic choice has to be
        // stored before this slot runs; if they still say manual, it connects to the stored
        // address.
        slots_onStartGetUdpInfo();
    } else if (iConnectType == kManualConnect) {
        qDebug() << "Lan Change To Manual";
        connectHub(strIp, iPort);
    }
}

// The address travels with the queued call, so the client's thread never
// reads a field this thread writes.
void VX_LanManageModule::connectHub(const QString& ip, int port)
{
    VX_TcpClientModule* client = m_tcpClient;
    // The client is the timer's context object: the lambda runs on the client's thread and is
    // dropped if the client is deleted first.
    QTimer::singleShot(Clock::scaled(kStartDelayMs), client, [client, ip, port] {
        client->setServerIpAndPort(ip, port);
        client->slots_OnConnectServer();
    });
}

// A datagram that is no envelope is dropped; the ones behind it are still read.
void VX_LanManageModule::slots_onReceiveUdpData()
{
    // One readyRead can stand for several datagrams, hence the loop.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        if (datagram.data().isEmpty())
            continue;
        QVariantMap payload;
        if (!LanEnvelope::open(datagram.data(), &payload))
            continue;
        const QHostAddress sender = datagram.senderAddress();
        const int port = datagram.senderPort();
        if (!payload.contains("type")) {
            handleSendIpAndPort(payload, sender, port);
            continue;
        }
        // A type that is not a number becomes 0, which matches no branch.
        const int type = payload.value("type").toInt();
        if (type == Request)
            handleGetDeviceInfo(payload, sender, port);
        else if (type == Announcement)
            handleSendIpAndPort(payload, sender, port);
    }
}

void VX_LanManageModule::handleGetDeviceInfo(const QVariant&, const QHostAddress& sender, int port)
{
    // While a hub is connected to the control server, further requests get no answer.
    if (!m_httpServer || m_httpServer->isHaveConnect())
        return;
    LanControlServer* server = m_httpServer;
    const int controlPort = m_config.controlPort;
    QTimer::singleShot(Clock::scaled(kStartDelayMs), server, [server, controlPort] {
        server->setPort(controlPort);
        server->slots_OnStartServer();
    });
    const QString id = DeviceVersions::lastSix(DeviceSettingIni::Instance()->getDeviceID());
    const QByteArray envelope = LanEnvelope::build(
        {{"deviceId", id}, {"ip", GetDeviceIp(sender)}, {"port", controlPort}, {"type", Reply}});
    qDebug() << QString("sendInfo = %1").arg(QString::fromUtf8(QByteArray::fromBase64(envelope)));
    // The reply goes back to the address and port the request came from, if NetworkGuard admits
    // them.
    if (NetworkGuard::admits(sender.toString(), static_cast<quint16>(port), "datagram"))
        m_socket->writeDatagram(envelope, sender, static_cast<quint16>(port));
}

void VX_LanManageModule::handleSendIpAndPort(const QVariant& data, const QHostAddress&, int)
{
    // An announcement must not reach a connected client, because connecting again starts by
    // aborting the current socket.
    if (DeviceSettingIni::Instance()->getInHubInfo().ConnectType == kManualConnect ||
        m_tcpClient->getClientIsConnect())
        return;
    const QVariantMap map = data.toMap();
    const QString ip = map.value("ip").toString();
    if (!map.contains("ip") || !NetAddress::isIPv4(ip)) {
        qCritical() << "find ip fail";
        return;
    }
    bool ok = false;
    const int port = map.value("port").toInt(&ok);
    // Text such as "abc" fails through ok, while 0 and 65536 fail the range check.
    if (!map.contains("port") || !ok || port < 1 || port > 65535) {
        qCritical() << "find port fail";
        return;
    }
    connectHub(ip, port);
}

QString VX_LanManageModule::GetDeviceIp(const QHostAddress& requester) const
{
    QString chosen = QString::fromLatin1(kFallbackAddress);
    for (const QNetworkAddressEntry& entry : m_config.addresses())
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
            isSameSubnet(entry, requester))
            chosen = entry.ip().toString();
    return chosen;
}

bool VX_LanManageModule::isSameSubnet(const QNetworkAddressEntry& entry,
                                      const QHostAddress& address)
{
    if (entry.ip().protocol() != address.protocol())
        return false;
    const quint32 mask = entry.netmask().toIPv4Address();
    return (entry.ip().toIPv4Address() & mask) == (address.toIPv4Address() & mask);
}
