// The LIS link's connection: the interface and route, the TCP connection
// or the HTTP handshake, and the tries after a failure.
#include "socketthread.h"

#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "links/eth0setup.h"
#include "links/lissettings.h"
#include "links/mytcpsocket.h"
#include "links/socketthread_settings.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "platform/networkguard.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace LisLinkSettings;

namespace {

constexpr int kConnectMs = 20000;
constexpr int kLinkCheckMs = 20000;
constexpr int kReplyMs = 5000;
constexpr int kConnectWaitMs = 10000;
constexpr int kDisconnectWaitMs = 30000;
constexpr int kRouteWaitMs = 30000;

const QByteArray kHandshake = "RequestName=Connect";

struct WiredSetting
{
    bool dhcp = false;
    int autoip = 0;
    QString ip;
};

// The one place the link reads whether the wired interface takes its
// address by DHCP or keeps a static one.
WiredSetting storedWired()
{
    int dhcp = 0;
    WiredSetting wired;
    DeviceSettingIni::Instance()->getEth0Setting(dhcp, wired.autoip, wired.ip);
    wired.dhcp = dhcp != 0;
    return wired;
}

} // namespace

SocketThread* SocketThread::Instance()
{
    return OwnThread<SocketThread>::get([] { return new SocketThread(); });
}

void SocketThread::resetInstanceForTest()
{
    SocketThread* link = OwnThread<SocketThread>::peek();
    if (!link)
        return;
    // The socket and the timers are ended on their own thread.
    QMetaObject::invokeMethod(
        link,
        [link] {
            // Closing the socket would otherwise start a reconnect.
            for (QObject* source :
                 {static_cast<QObject*>(link->socket), static_cast<QObject*>(link->netManager)})
                if (source)
                    source->disconnect(link);
            delete link->socket;
            link->socket = nullptr;
            delete link->netManager;
            link->netManager = nullptr;
            for (QTimer* timer : {link->connectTimer, link->linkCheckTimer, link->replyTimer})
                timer->stop();
            link->m_batch->stop();
        },
        Qt::BlockingQueuedConnection);
    OwnThread<SocketThread>::destroy();
}

// The LIS takes no transfer by the PC session: its batches wait for each
// acknowledgement. The worklist belongs to the GUI thread, which lists a
// patient read here.
SocketThread::SocketThread()
    : m_session(
          {[this](const QByteArray& block, PcSession::Sent kind) { return write(block, kind); },
           [this](const PatientGet& patient) {
               QMetaObject::invokeMethod(
                   QCoreApplication::instance(),
                   [this, patient] {
                       if (WorklistReply::list(patient))
                           emit getpatient();
                   },
                   Qt::QueuedConnection);
           }},
          {}),
      m_batch(new LisBatch([this](const QByteArray& message) { m_session.sendMessage(message); },
                           this)),
      connectTimer(new QTimer(this)), linkCheckTimer(new QTimer(this)),
      replyTimer(new QTimer(this)), netManager(new QNetworkAccessManager(this))
{
    qRegisterMetaType<QHostInfo>("QHostInfo");
    // Armed for the next try or the next handshake, whichever is due.
    connectTimer->setSingleShot(true);
    // The handshake's answer comes from the LIS: on a busy host it takes
    // longer than the scaled time to arrive.
    linkCheckTimer->setInterval(Clock::scaled(kLinkCheckMs));
    replyTimer->setInterval(Clock::replyWait(kReplyMs));
    replyTimer->setSingleShot(true);
    connect(connectTimer, &QTimer::timeout, this, &SocketThread::attempt);
    connect(m_batch, &LisBatch::ended, this, &SocketThread::sendend);
    connect(m_batch, &LisBatch::timedOut, this, &SocketThread::sendtimeout);
    connect(linkCheckTimer, &QTimer::timeout, this, &SocketThread::haveInputNetwork);
    connect(replyTimer, &QTimer::timeout, this,
            [this] { retryLater(QStringLiteral("no answer to the handshake")); });
}

// ---------------------------------------------------------------------------
// Connection

void SocketThread::Init()
{
    if (socket)
        return;
    makeSocket();
    connect(netManager, &QNetworkAccessManager::finished, this, &SocketThread::readNetworkData);
    SetNet();
}

void SocketThread::makeSocket()
{
    socket = new MyTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &SocketThread::slotConnect);
    connect(socket, &QTcpSocket::disconnected, this, &SocketThread::slotdisConnect);
    connect(socket, &QTcpSocket::readyRead, this, &SocketThread::readyread);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SocketThread::slots_socketerror);
}

void SocketThread::SetNet()
{
    const NetLIS net = storedNet();
    if (!net.ip.isEmpty() && !net.port.isEmpty() && net.type == Wired)
        linkCheckTimer->start();
}

void SocketThread::haveInputNetwork()
{
    if (storedNet().type != Wired)
        return;
    if (!NetworkInterfaces::find(QStringLiteral("eth0")).carrier) {
        linkUp = false;
        markDown();
        stopRetries();
        return;
    }
    if (linkUp)
        return;
    linkUp = true;
    StartConnect();
}

void SocketThread::slot_startConnect()
{
    if (!linkConnected)
        StartConnect();
}

void SocketThread::StartConnect()
{
    if (storedNet().type == Wired && !prepareEth0())
        return;
    Connect();
}

bool SocketThread::Loadeth0()
{
    Eth0SettingFile setting;
    if (!setting.load())
        return false;
    eth0Address = setting.address();
    return true;
}

void SocketThread::applyStaticEth0(const QString& storedIp)
{
    if (!storedIp.isEmpty())
        LisSettings::ifconfigEth0(storedIp);
    else if (Loadeth0())
        LisSettings::ifconfigEth0(eth0Address);
}

// eth0 by the wired settings: a static address, or DHCP (and the stored
// address over it when autoip is 0). False when DHCP ended but eth0 has no
// address or hardware address: no attempt then.
bool SocketThread::prepareEth0()
{
    const WiredSetting wired = storedWired();
    Eth0Setup::Request request;
    request.dhcp = wired.dhcp;
    request.waitMs = Eth0Setup::kLisLinkWaitMs;
    request.applyStatic = [this, &wired] { applyStaticEth0(wired.ip); };
    const Eth0Setup::Outcome outcome = Eth0Setup::decide(request);
    if (!outcome.dhcp)
        return true;
    if (outcome.eth0.ipv4.isEmpty() || outcome.eth0.mac.isEmpty()) {
        qDebug() << "mac ioctl error\n";
        return false;
    }
    if (wired.autoip == 0)
        LisSettings::ifconfigEth0(wired.ip);
    return true;
}

// The route to the LIS network through the interface's gateway; returns
// the interface the link uses.
QString SocketThread::prepareRoute(const QString& address)
{
    const int type = storedNet().type;
    const QString name = interfaceOf(type);
    // A retry goes the way the first try of its series set up.
    if (name.isEmpty() || m_connectFailures > 0)
        return name;
    if (type == Wired && !storedWired().dhcp)
        return name;
    LisSettings::addRoute(address, getGateway(name), name, kRouteWaitMs);
    if (type == Wired)
        SystemCommand::run(
            QStringLiteral("route"),
            {QStringLiteral("del"), QStringLiteral("default"), QStringLiteral("dev"), name},
            Clock::scaled(kRouteWaitMs));
    return name;
}

// A connect asked for now (the operator, the link coming up) starts a new
// series of tries.
void SocketThread::Connect()
{
    m_connectFailures = 0;
    attempt();
}

void SocketThread::attempt()
{
    Init();
    m_retryPending = false;
    const NetLIS net = storedNet();
    if (net.way == NoWay)
        return;
    const auto lookUp = [this](const QString& name) {
        NetworkGuard::lookupHost(name, this,
                                 [this](const QHostInfo& info) { handleHostInfo(info); });
    };
    if (net.way == TcpWay) {
        const QHostAddress address(net.ip);
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            lookUp(net.ip);
            return;
        }
        connectTcp(address, prepareRoute(net.ip));
        return;
    }
    const QUrl url(net.ip);
    if (!url.isValid() || url.host().isEmpty()) {
        retryLater(QStringLiteral("LIS URL not valid: ") + net.ip);
        return;
    }
    if (QHostAddress(url.host()).protocol() != QAbstractSocket::IPv4Protocol) {
        lookUp(url.host());
        return;
    }
    prepareRoute(extractIPAddressFromURL(net.ip));
    handshake();
}

void SocketThread::handleHostInfo(const QHostInfo& info)
{
    if (info.error() != QHostInfo::NoError) {
        retryLater(QStringLiteral("Hostname resolution error: \"%1\"").arg(info.errorString()));
        return;
    }
    // The bound socket is an IPv4 one: the first IPv4 address is the one used.
    QHostAddress address;
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            address = a;
            break;
        }
    }
    if (address.isNull()) {
        retryLater(QStringLiteral("Hostname can not get IP \"%1\"").arg(info.errorString()));
        return;
    }
    const NetLIS net = storedNet();
    const QString name = prepareRoute(address.toString());
    if (net.way == TcpWay)
        connectTcp(address, name);
    else if (net.way != NoWay)
        handshake();
}

void SocketThread::connectTcp(const QHostAddress& address, const QString& interfaceName)
{
    const QString local = GetIPbyInterfacename(interfaceName);
    if (local.isEmpty()) {
        retryLater(QStringLiteral("net error: no address on ") + interfaceName);
        return;
    }
    bool portOk = false;
    const quint16 port = storedNet().port.toUShort(&portOk);
    if (!portOk || port == 0) {
        retryLater(QStringLiteral("LIS port not valid: ") + storedNet().port);
        return;
    }
    socket->abort();
    socket->bind(local, interfaceName, true);
    socket->connectToHost(address, port, QIODevice::ReadWrite);
    if (!socket->waitForConnected(Clock::replyWait(kConnectWaitMs))) {
        // The socket error has said why and armed the next try. A socket
        // that failed to connect keeps the descriptor bind() handed it, with
        // its read notification on (neither abort() nor close() drop it in
        // the unconnected state): the kernel reports it readable at every
        // turn of the event loop, and every turn read it in vain, logging two
        // warnings. A fresh socket waits quietly for the next try.
        retryLater(socket->errorString());
        socket->disconnect(this);
        delete socket;
        makeSocket();
        return;
    }
    if (interfaceName == QLatin1String("eth0"))
        setKeepAlive();
}

// A silent LIS on the wired port is noticed after about 20 s.
void SocketThread::setKeepAlive()
{
    const int fd = static_cast<int>(socket->socketDescriptor());
    const struct
    {
        int level;
        int option;
        int value;
    } options[] = {{SOL_SOCKET, SO_KEEPALIVE, 1},
                   {IPPROTO_TCP, TCP_KEEPIDLE, 10},
                   {IPPROTO_TCP, TCP_KEEPINTVL, 5},
                   {IPPROTO_TCP, TCP_KEEPCNT, 2}};
    for (const auto& o : options)
        if (::setsockopt(fd, o.level, o.option, &o.value, sizeof(o.value)) != 0)
            qDebug() << "keep-alive option not set" << o.option;
}

// The HTTP way's keep-alive: a post the LIS answers with "ReturnConnect".
// The reply wait runs from the oldest unanswered handshake: on a fast clock
// it can outlast the handshakes' spacing, and restarting it with each one
// would never let a silent LIS time out.
void SocketThread::handshake()
{
    post(kHandshake);
    if (!replyTimer->isActive())
        replyTimer->start();
    connectTimer->start(Clock::scaled(kConnectMs));
}

void SocketThread::slotConnect()
{
    if (storedNet().way == TcpWay)
        stopRetries();
    m_connectFailures = 0;
    replyTimer->stop();
    if (!linkConnected.exchange(true)) {
        emit connectsuccuss();
        emit connected();
    }
    if (storedNet().type == Wired) {
        linkUp = true;
        linkCheckTimer->start();
    }
}

void SocketThread::markDown()
{
    if (!linkConnected.exchange(false))
        return;
    emit netdisconnect();
    emit disconnected();
}

void SocketThread::slotdisConnect()
{
    retryLater(QStringLiteral("connection closed"));
}

// One line for each failed try, with the wait before the next; a failure
// that several signals report (an error, then the end of the connection)
// arms one try.
void SocketThread::retryLater(const QString& why)
{
    markDown();
    replyTimer->stop();
    if (m_retryPending)
        return;
    m_retryPending = true;
    ++m_connectFailures;
    const NetLIS net = storedNet();
    const QString target = net.way == TcpWay ? net.ip + QLatin1Char(':') + net.port : net.ip;
    qDebug().noquote() << QStringLiteral("LIS link to %1: %2; try %3 in %4 s")
                              .arg(target, why)
                              .arg(m_connectFailures + 1)
                              .arg(kConnectMs / 1000);
    connectTimer->start(Clock::scaled(kConnectMs));
}

void SocketThread::stopRetries()
{
    connectTimer->stop();
    m_retryPending = false;
}

void SocketThread::slots_socketerror(QAbstractSocket::SocketError)
{
    emit error(socket->errorString());
    if (storedNet().way == TcpWay)
        retryLater(socket->errorString());
}

void SocketThread::slot_wifidisconnected()
{
    if (linkConnected && storedNet().type == Wireless)
        slotdisConnect();
}

void SocketThread::DisconnectLis(int way)
{
    // What the socket reports on its way down is no failure to try again after.
    m_retryPending = true;
    if (way == TcpWay && socket && socket->state() != QAbstractSocket::UnconnectedState) {
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(Clock::replyWait(kDisconnectWaitMs));
    }
    // The operator ended the link: no retry until the next connect.
    stopRetries();
    replyTimer->stop();
}

// ---------------------------------------------------------------------------
// The HTTP way's posts

void SocketThread::post(const QByteArray& body)
{
    const NetLIS net = storedNet();
    postBody = body;
    QNetworkRequest request{QUrl(net.ip)};
    request.setAttribute(QNetworkRequest::User, body == kHandshake);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded;charset=utf-8"));
    request.setRawHeader(QByteArrayLiteral("LocalAddress"),
                         GetIPbyInterfacename(interfaceOf(net.type)).toLatin1());
    netManager->post(request, postBody);
}
