#include "socketthread.h"

#include "common/ownthread.h"
#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/lissettings.h"
#include "links/mllpframe.h"
#include "links/mytcpsocket.h"
#include "links/rangecommand.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "platform/eth0settingfile.h"
#include "platform/networkinterfaces.h"
#include "platform/systemcommand.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

constexpr int kConnectMs = 20000;
constexpr int kAckMs = 10000;
constexpr int kLinkCheckMs = 20000;
constexpr int kReplyMs = 5000;
constexpr int kConnectWaitMs = 10000;
constexpr int kDisconnectWaitMs = 30000;
constexpr int kRouteWaitMs = 30000;
constexpr int kDhcpWaitMs = 50000;

enum Way
{
    NoWay = 0,
    TcpWay = 1
};
enum InterfaceType
{
    Wired = 1,
    Wireless = 2
};

const QByteArray kErgodic = "MSG_ERGODIC";
const QByteArray kRange = "MSG_M_TIMESTAMP_";
const QByteArray kResultBody = "RequestName=UploadPanelResult&PanelResult=";
const QByteArray kPatientBody = "ReturnPatient=";

NetLIS storedNet()
{
    return DeviceSettingIni::Instance()->getNet();
}

QString interfaceOf(int type)
{
    if (type == Wired)
        return QStringLiteral("eth0");
    if (type == Wireless)
        return QStringLiteral("wlan0");
    return QString();
}

} // namespace

SocketThread* SocketThread::Instance()
{
    return OwnThread<SocketThread>::get([] { return new SocketThread(); });
}

SocketThread* SocketThread::existing()
{
    return OwnThread<SocketThread>::peek();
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
            for (QTimer* timer :
                 {link->connectTimer, link->ackTimer, link->linkCheckTimer, link->replyTimer})
                timer->stop();
        },
        Qt::BlockingQueuedConnection);
    OwnThread<SocketThread>::destroy();
}

SocketThread::SocketThread()
    : connectTimer(new QTimer(this)), ackTimer(new QTimer(this)), linkCheckTimer(new QTimer(this)),
      replyTimer(new QTimer(this)), netManager(new QNetworkAccessManager(this))
{
    qRegisterMetaType<QHostInfo>("QHostInfo");
    connectTimer->setInterval(Clock::scaled(kConnectMs));
    // The acknowledgement and the handshake's answer come from the LIS: on
    // a busy host they take longer than the scaled time to arrive.
    ackTimer->setInterval(Clock::replyWait(kAckMs));
    linkCheckTimer->setInterval(Clock::scaled(kLinkCheckMs));
    replyTimer->setInterval(Clock::replyWait(kReplyMs));
    replyTimer->setSingleShot(true);
    connect(connectTimer, &QTimer::timeout, this, &SocketThread::Connect);
    connect(ackTimer, &QTimer::timeout, this, &SocketThread::Timeout);
    connect(linkCheckTimer, &QTimer::timeout, this, &SocketThread::haveInputNetwork);
    connect(replyTimer, &QTimer::timeout, this, &SocketThread::slotdisConnect);
}

template <typename F> void SocketThread::onLinkThread(F work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Connection

void SocketThread::Init()
{
    if (socket)
        return;
    socket = new MyTcpSocket(this);
    connect(socket, &QTcpSocket::connected, this, &SocketThread::slotConnect);
    connect(socket, &QTcpSocket::disconnected, this, &SocketThread::slotdisConnect);
    connect(socket, &QTcpSocket::readyRead, this, &SocketThread::readyread);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SocketThread::slots_socketerror);
    connect(netManager, &QNetworkAccessManager::finished, this, &SocketThread::readNetworkData);
    SetNet();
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
        if (linkConnected.exchange(false))
            emit netdisconnect();
        connectTimer->stop();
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
    // A connection made just now needs no retry; one retry timer at a time.
    if (!linkConnected)
        connectTimer->start();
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
    int dhcp = 0;
    int autoip = 0;
    QString ip;
    DeviceSettingIni::Instance()->getEth0Setting(dhcp, autoip, ip);
    if (dhcp == 0) {
        applyStaticEth0(ip);
        return true;
    }
    if (!LisSettings::runDhcp(kDhcpWaitMs)) {
        applyStaticEth0(ip);
        return true;
    }
    const NetworkInterfaceInfo eth0 = NetworkInterfaces::find(QStringLiteral("eth0"));
    if (eth0.ipv4.isEmpty() || eth0.mac.isEmpty()) {
        qDebug() << "mac ioctl error\n";
        return false;
    }
    if (autoip == 0)
        LisSettings::ifconfigEth0(ip);
    return true;
}

// The route to the LIS network through the interface's gateway; returns
// the interface the link uses.
QString SocketThread::prepareRoute(const QString& address)
{
    const int type = storedNet().type;
    const QString name = interfaceOf(type);
    if (name.isEmpty())
        return name;
    if (type == Wired) {
        int dhcp = 0;
        int autoip = 0;
        QString ip;
        DeviceSettingIni::Instance()->getEth0Setting(dhcp, autoip, ip);
        if (dhcp == 0)
            return name;
    }
    LisSettings::addRoute(address, getGateway(name), name, kRouteWaitMs);
    if (type == Wired)
        SystemCommand::run(
            QStringLiteral("route"),
            {QStringLiteral("del"), QStringLiteral("default"), QStringLiteral("dev"), name},
            Clock::scaled(kRouteWaitMs));
    return name;
}

void SocketThread::Connect()
{
    Init();
    const NetLIS net = storedNet();
    if (net.way == NoWay)
        return;
    if (net.way == TcpWay) {
        const QHostAddress address(net.ip);
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            QHostInfo::lookupHost(net.ip, this, &SocketThread::handleHostInfo);
            return;
        }
        connectTcp(address, prepareRoute(net.ip));
        return;
    }
    const QUrl url(net.ip);
    if (!url.isValid() || url.host().isEmpty()) {
        qDebug().noquote() << "LIS URL not valid:" << net.ip;
        return;
    }
    if (QHostAddress(url.host()).protocol() != QAbstractSocket::IPv4Protocol) {
        QHostInfo::lookupHost(url.host(), this, &SocketThread::handleHostInfo);
        return;
    }
    prepareRoute(extractIPAddressFromURL(net.ip));
    handshake();
}

void SocketThread::handleHostInfo(const QHostInfo& info)
{
    if (info.error() != QHostInfo::NoError) {
        qDebug().noquote() << "Hostname resolution error: " << '"' + info.errorString() + '"';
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
        qDebug().noquote() << "Hostname can not get IP " << '"' + info.errorString() + '"';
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
        qDebug() << "net error";
        return;
    }
    bool portOk = false;
    const quint16 port = storedNet().port.toUShort(&portOk);
    if (!portOk || port == 0) {
        qDebug().noquote() << "LIS port not valid:" << storedNet().port;
        return;
    }
    socket->abort();
    socket->bind(local, interfaceName, true);
    socket->connectToHost(address, port, QIODevice::ReadWrite);
    if (!socket->waitForConnected(Clock::replyWait(kConnectWaitMs))) {
        qDebug().noquote() << '"' + socket->errorString() + '"';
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
    post(QByteArrayLiteral("RequestName=Connect"));
    if (!replyTimer->isActive())
        replyTimer->start();
    connectTimer->start();
}

void SocketThread::slotConnect()
{
    if (storedNet().way == TcpWay)
        connectTimer->stop();
    replyTimer->stop();
    if (!linkConnected.exchange(true))
        emit connectsuccuss();
    if (storedNet().type == Wired) {
        linkUp = true;
        linkCheckTimer->start();
    }
}

void SocketThread::slotdisConnect()
{
    if (linkConnected.exchange(false))
        emit netdisconnect();
    connectTimer->start();
}

void SocketThread::slots_socketerror(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    if (storedNet().way == TcpWay)
        slotdisConnect();
}

void SocketThread::slot_wifidisconnected()
{
    if (linkConnected && storedNet().type == Wireless)
        slotdisConnect();
}

void SocketThread::DisconnectLis(int way)
{
    if (way == TcpWay && socket && socket->state() != QAbstractSocket::UnconnectedState) {
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(Clock::replyWait(kDisconnectWaitMs));
    }
    // The operator ended the link: no retry until the next connect.
    connectTimer->stop();
    replyTimer->stop();
}

// ---------------------------------------------------------------------------
// Messages

void SocketThread::post(const QByteArray& body)
{
    const NetLIS net = storedNet();
    postBody = body;
    QNetworkRequest request{QUrl(net.ip)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded;charset=utf-8"));
    request.setRawHeader(QByteArrayLiteral("LocalAddress"),
                         GetIPbyInterfacename(interfaceOf(net.type)).toLatin1());
    netManager->post(request, postBody);
}

void SocketThread::sendBlock(const QByteArray& message, const QByteArray& httpPrefix)
{
    const QByteArray block = MllpFrame::frame(message);
    if (storedNet().way == TcpWay) {
        socket->write(block);
        socket->flush();
    } else {
        post(httpPrefix + block);
    }
}

void SocketThread::sendMyTcp(AnalyzeResult* result)
{
    onLinkThread([this, record = *result] { slots_sendmytcp(record); });
}

void SocketThread::slots_sendmytcp(AnalyzeResult result)
{
    sendBlock(HL7msg::Instance()->packmessage(result), kResultBody);
}

void SocketThread::sendImmMyTcp(AnalyzeResult* result)
{
    onLinkThread([this, record = *result] {
        sendBlock(HL7msg::Instance()->packimmmessage(record), kResultBody);
    });
}

void SocketThread::sendQCMyTcp(QVector<QualityControlResult> group)
{
    onLinkThread(
        [this, group] { sendBlock(HL7msg::Instance()->packqcmessage(group), kResultBody); });
}

void SocketThread::sendHl7(const QByteArray& message)
{
    onLinkThread([this, message] { sendBlock(message, kResultBody); });
}

void SocketThread::readNetworkData(QNetworkReply* reply)
{
    reply->deleteLater();
    // An error page or a failed request is no answer.
    if (reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "LIS reply:" << reply->errorString();
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.contains("ReturnConnect")) {
        slotConnect();
        return;
    }
    if (body.contains("ReturnResult") || body.contains("PatientInformation")) {
        recvBuffer = body;
        readyread();
    }
}

void SocketThread::readyread()
{
    if (storedNet().way == TcpWay && socket)
        recvBuffer += socket->readAll();
    boundReceived();
    // Each complete block in turn; what stands outside the blocks stays.
    QByteArray block;
    while (MllpFrame::takeFrame(recvBuffer, &block))
        handleBlock(block);
    while (recvBuffer.contains(kErgodic))
        takeErgodic();
    while (recvBuffer.contains(kRange) && takeRange()) {
    }
}

// Bytes that never end a block are not kept for ever.
void SocketThread::boundReceived()
{
    if (recvBuffer.size() <= kMaxReceived)
        return;
    const int start = recvBuffer.lastIndexOf(MllpFrame::kStart);
    const int dropped = start > 0 ? start : recvBuffer.size();
    qDebug() << "LIS link: dropping" << dropped << "unanswerable bytes";
    recvBuffer.remove(0, dropped);
    if (recvBuffer.size() > kMaxReceived)
        recvBuffer.clear();
}

void SocketThread::handleBlock(const QByteArray& block)
{
    if (block.contains("DSR^Q03")) {
        const QByteArray saved = std::exchange(recvBuffer, block);
        const bool taken = GetPatient();
        recvBuffer = saved;
        sendBlock(HL7msg::Instance()->ackmessage(taken), kPatientBody);
    }
    if (!block.contains("ACK^R01"))
        return;
    if (block.contains("MSA|AE")) {
        emit receiveerror();
        rejected();
    } else if (block.contains("MSA|AA")) {
        emit receiveright();
        acknowledged();
    }
}

bool SocketThread::GetPatient()
{
    PatientGet patient;
    if (!WorklistReply::parse(recvBuffer, &patient))
        return false;
    // The worklist belongs to the GUI thread: it lists the patient there.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, patient] {
            if (WorklistReply::list(patient))
                emit getpatient();
        },
        Qt::QueuedConnection);
    return true;
}

// ---------------------------------------------------------------------------
// Batches

void SocketThread::querysearchQCResult(QDate from, QDate to, bool whole)
{
    // Groups of a running batch stay in front of the new ones.
    QMap<int, QVector<QualityControlResult>> groups;
    SqliteInterface::Instance()->querysearchQCResult(groups, from, to, whole);
    int key = qcMap.isEmpty() ? 0 : qcMap.lastKey() + 1;
    for (QVector<QualityControlResult>& group : groups)
        qcMap.insert(key++, std::move(group));
}

bool SocketThread::resultsLeft()
{
    while (sendQueue.size() < 2 && !searches.isEmpty()) {
        ResultSearch& search = searches.first();
        const int read = SqliteInterface::Instance()->querysearchResultPage(
            sendQueue, search.from, search.to, search.whole, search.lastRowId, search.offset,
            kPageRows);
        search.offset += read;
        if (read < kPageRows)
            searches.removeFirst();
    }
    return !sendQueue.isEmpty();
}

// Queues the results and QC groups of the days (or all) behind a running
// batch; an idle link sends the first message. False when nothing is queued.
bool SocketThread::queueBatch(const QDate& from, const QDate& to, bool whole)
{
    const bool idle = currentMessage.isEmpty();
    searches.append({from, to, whole, SqliteInterface::Instance()->lastResultRowId(), 0});
    querysearchQCResult(from, to, whole);
    // The new results go before the QC groups: what was built ahead may
    // no longer come next.
    preparedMessage.clear();
    if (!resultsLeft() && qcMap.isEmpty())
        return false;
    if (idle)
        sendNext();
    return true;
}

void SocketThread::Sendwhole()
{
    onLinkThread([this] {
        const QDate today = Clock::now().date();
        if (!queueBatch(today, today, true))
            emit sendend();
    });
}

void SocketThread::takeErgodic()
{
    recvBuffer.remove(recvBuffer.indexOf(kErgodic), kErgodic.size());
    const QDate today = Clock::now().date();
    queueBatch(today, today, true);
}

// False while the command is not complete.
bool SocketThread::takeRange()
{
    QDate from;
    QDate to;
    switch (RangeCommand::take(recvBuffer, kRange, &from, &to)) {
    case RangeCommand::Taken::None:
    case RangeCommand::Taken::Incomplete:
        return false;
    case RangeCommand::Taken::Invalid:
        qDebug() << "LIS range command without time stamps ignored";
        return true;
    case RangeCommand::Taken::Range:
        break;
    }
    queueBatch(from, to, false);
    return true;
}

// Sends the batch's current message, then builds the next one while the LIS
// answers; a repetition sends the bytes already built, so the peer gets the
// same message (time stamp included).
void SocketThread::sendCurrent()
{
    if (repeats == 0) {
        QByteArray message = std::exchange(preparedMessage, QByteArray());
        if (resultsLeft())
            currentIsQc = false;
        else if (!qcMap.isEmpty())
            currentIsQc = true;
        else
            return;
        if (message.isEmpty())
            message = currentIsQc ? HL7msg::Instance()->packqcmessage(qcMap.first())
                                  : HL7msg::Instance()->packmessage(sendQueue.first());
        currentMessage = message;
    }
    sendBlock(currentMessage, kResultBody);
    ackTimer->start();
    if (repeats == 0)
        preparedMessage = nextMessage();
}

QByteArray SocketThread::nextMessage()
{
    if (!currentIsQc && sendQueue.size() >= 2)
        return HL7msg::Instance()->packmessage(sendQueue.at(1));
    auto group = qcMap.cbegin();
    if (currentIsQc && group != qcMap.cend())
        ++group;
    return group == qcMap.cend() ? QByteArray() : HL7msg::Instance()->packqcmessage(*group);
}

void SocketThread::sendNext()
{
    repeats = 0;
    sendCurrent();
}

void SocketThread::acknowledged()
{
    if (currentMessage.isEmpty())
        return; // no batch: the answer to a single message
    if (currentIsQc)
        qcMap.erase(qcMap.begin());
    else
        sendQueue.removeFirst();
    if (!resultsLeft() && qcMap.isEmpty()) {
        endBatch();
        emit sendend();
        return;
    }
    sendNext();
}

void SocketThread::rejected()
{
    if (currentMessage.isEmpty())
        return;
    if (++repeats > kMaxRepeats) {
        qDebug() << "LIS rejected a batch message" << kMaxRepeats + 1 << "times";
        Timeout();
        return;
    }
    sendCurrent();
}

void SocketThread::Timeout()
{
    endBatch();
    emit sendtimeout();
}

void SocketThread::endBatch()
{
    ackTimer->stop();
    searches.clear();
    sendQueue.clear();
    qcMap.clear();
    currentMessage.clear();
    preparedMessage.clear();
    repeats = 0;
}

// ---------------------------------------------------------------------------
// Network interface queries

QString SocketThread::GetIPbyInterfacename(const QString& name)
{
    return NetworkInterfaces::linkAddress(name);
}

QString SocketThread::getSubNetIpAddress(const QString& name)
{
    const NetworkInterfaceInfo info = NetworkInterfaces::find(name);
    for (const QString& address : info.ipv4) {
        if (!QHostAddress(address).isNull() && address != QLatin1String("127.0.0.1"))
            return info.netmask;
    }
    return QString();
}

QString SocketThread::getSubnetMask(const QString& name)
{
    const QString mask = getSubNetIpAddress(name);
    return mask.isEmpty() ? QString() : QString::number(calculatePrefixLength(mask));
}

int SocketThread::calculatePrefixLength(const QString& mask)
{
    const QHostAddress address(mask);
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return 0;
    quint32 bits = address.toIPv4Address();
    int length = 0;
    while (length < 32 && (bits & 0x80000000u)) {
        ++length;
        bits <<= 1;
    }
    return length;
}

QString SocketThread::getGateway(const QString& name)
{
    const CommandResult shown = SystemCommand::run(
        QStringLiteral("ip"),
        {QStringLiteral("route"), QStringLiteral("show"), QStringLiteral("dev"), name},
        Clock::scaled(kRouteWaitMs));
    QByteArray output = shown.output;
    const int zero = output.indexOf('\0');
    if (zero >= 0)
        output.truncate(zero);
    for (const QString& line : QString::fromLocal8Bit(output).split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("via")))
            continue;
        const QStringList parts = line.trimmed().split(QLatin1Char(' '));
        const int via = parts.indexOf(QStringLiteral("via"));
        if (via >= 0 && via + 1 < parts.size())
            return parts.at(via + 1);
    }
    return QString();
}

QString SocketThread::extractIPAddressFromURL(const QString& url)
{
    static const QRegularExpression dotted(QStringLiteral("\\b(?:\\d{1,3}\\.){3}\\d{1,3}\\b"));
    return dotted.match(url).captured(0);
}
