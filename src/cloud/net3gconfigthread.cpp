/*
 * Recognises a USB modem from the kernel's port table, queries it with AT commands and runs pppd
 * to bring up a data link for the MQTT connection. The constructor fixes the tty list and peer
 * name that later steps rely on, and Init must run before a dial because it makes the pppd
 * process. A dial then moves by events: pppd output gathers in m_pppOutput until it shows a
 * failure block or both IP addresses, and only the MQTT connection coming up counts as success.
 * m_isDialling refuses overlapping dials, while m_dialTimer bounds the wait. The AT queries share
 * one serial port object, so they go through the ttys one at a time.
 */
#include "net3gconfigthread.h"

#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "common/ownthread.h"
#include "common/shared.h"
#include "config/wifipasswd.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "platform/systemprocess.h"
#include "platform/termiosport.h"
#include "store/analyzeresult.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kQueueMs = 1;
constexpr int kBaud = 115200;

// Zero or less means no override, so dialTimeoutMs() falls back to the scaled kDialMs.
std::atomic<int> s_dialTimeoutMs{0};

// The peer the manager recognised, for the threads that only ask whether
// there is a modem: they never touch the manager itself, which a test's
// reset deletes while a Wi-Fi time-out may be asking.
Shared<QString> s_recognisedPeer;

int dialTimeoutMs()
{
    const int ms = s_dialTimeoutMs.load();
    return ms > 0 ? ms : Clock::scaled(Net3GConfigThread::kDialMs);
}

// The ICCID query of a model: command after "AT", reply prefix.
struct IccidQuery
{
    const char* model;
    const char* command;
    const char* prefix;
};

// A model without a row here still gets a query, because GetAtCmdByModuleName starts from +CCID.
const IccidQuery kIccidQueries[] = {
    {"huaweiMU709s", "^ICCID?", "^ICCID"},     {"longshangU9300C", "+CCID", "+CCID"},
    {"ZTEMF210", "+ZGETICCID", "+ZGETICCID"},  {"ZTEAD3812", "+ZGETICCID", "+ZGETICCID"},
    {"ZTEME3630", "+ZGETICCID", "+ZGETICCID"}, {"QUECTEL-EC200S", "+QCCID", "+QCCID"},
};

// The failure texts of a dial transcript, tested in this order.
struct DialFailure
{
    // Ends up in m_dialResult, where 0 stands for no result and 6 for a line with both addresses,
    // so a new row needs another number.
    int code;
    // Joined with newlines before the search, so these must follow each other in the transcript
    // with nothing in between.
    QStringList lines;
};

const QList<DialFailure>& dialFailures()
{
    static const QList<DialFailure> table = {
        {1, {"send (^MAT^M)", " -- write timed out", "Failed", "Connect script failed"}},
        {2, {"send (^MAT^M)", "expect (OK)", "alarm", "Failed", "Connect script failed"}},
        {3,
         {"AT+CGDCONT=1,\"IP\",\"3gnet\",,0,0^M^M", "ERROR", " -- failed", "Failed (ERROR)",
          "Connect script failed"}},
        {5, {"Modem hangup", "Connection terminated"}},
    };
    return table;
}

// Latin-1 maps each byte to one character, so stray non-ASCII bytes cannot break the decoding.
// Whatever follows the first NUL in the buffer is dropped.
QString textUpToNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

// The fields of a reply after `key`, up to the line end `end`, split at
// commas; empty when the line has not ended yet.
QStringList replyFields(const QString& text, const QString& key, const QString& end)
{
    // Only the first occurrence of the key is looked at. With key "+CSQ: ", the text "+CSQ:
    // 18,99\r\n" gives "18" and "99"; a missing key gives an empty list, just like an unfinished
    // line.
    const int at = text.indexOf(key);
    if (at < 0)
        return {};
    const QString rest = text.mid(at + key.size());
    const int stop = rest.indexOf(end);
    if (stop < 0)
        return {};
    return rest.left(stop).split(QLatin1Char(','));
}

} // namespace

const QVector<Net3GConfigThread::ModemIdentity>& Net3GConfigThread::identityTable()
{
    static const QVector<ModemIdentity> table = {
        {"vendor:12d1", "product:1c25", "huaweiMU709s"},
        {"vendor:1c9e", "product:9b3c", "longshangU9300C"},
        {"vendor:19d2", "product:0117", "ZTEMF210"},
        {"vendor:19d2", "product:ffeb", "ZTEAD3812"},
        {"vendor:19d2", "product:1476", "ZTEME3630"},
        {"vendor:2c7c", "product:6002", "QUECTEL-EC200S"},
    };
    return table;
}

QString Net3GConfigThread::modelOfLine(const QString& line)
{
    for (const ModemIdentity& row : identityTable()) {
        // Both ids must be on the same line, and the comparison is case-sensitive, so new rows
        // need the lower-case hex that the table uses.
        if (line.contains(QLatin1String(row.vendor)) && line.contains(QLatin1String(row.product)))
            return QString::fromLatin1(row.model);
    }
    return QString();
}

// Ports are picked by position, so the list must be sorted in ascending order. With ports 0, 1 and
// 2, huaweiMU709s gives wcdma-ttyusb0, longshangU9300C wcdma-ttyusb1 and ZTEME3630 wcdma-ttyusb2.
QString Net3GConfigThread::peerFor(const QString& model, const QVector<int>& ports,
                                   const QString& detail)
{
    const QString prefix = QStringLiteral("wcdma-ttyusb");
    if (ports.isEmpty())
        return QString();
    if (model == QLatin1String("huaweiMU709s"))
        return prefix + QString::number(ports.first());
    if (model == QLatin1String("longshangU9300C")) {
        if (ports.size() < 2) {
            qWarning() << "U9300C with" << ports.size() << "port(s): no data port, no peer";
            return QString();
        }
        return prefix + QString::number(ports.at(1));
    }
    // The same USB ids cover variants with different data ports, so the ATI result decides. With
    // ports 0, 1 and 2, an EC200M gives wcdma-ttyusb1 and an EC200S wcdma-ttyusb2; when the probe
    // told nothing, the number is 2 whatever the ports are.
    if (model == QLatin1String("QUECTEL-EC200S")) {
        if (detail == QLatin1String("QUECTEL-EC200S"))
            return prefix + QString::number(ports.last());
        if (detail == QLatin1String("QUECTEL-EC200M"))
            return prefix + QString::number(ports.last() - 1);
        return prefix + QLatin1Char('2');
    }
    return prefix + QString::number(ports.last());
}

int Net3GConfigThread::failureCode(const QString& output)
{
    for (const DialFailure& failure : dialFailures()) {
        // The whole block has to match, not single lines: "Modem hangup" alone gives 0, and only
        // with "Connection terminated" starting the next line does it give 5. The first matching
        // row wins.
        if (output.contains(failure.lines.join(QLatin1Char('\n'))))
            return failure.code;
    }
    return 0;
}

Net3GConfigThread* Net3GConfigThread::peek()
{
    return OwnThread<Net3GConfigThread>::peek();
}

QString Net3GConfigThread::recognisedPeer()
{
    return s_recognisedPeer.get();
}

void Net3GConfigThread::resetInstanceForTest()
{
    s_dialTimeoutMs = 0;
    s_recognisedPeer = QString();
    Net3GConfigThread* manager = peek();
    if (!manager)
        return;
    // The timer and process belong to the manager's thread and must be stopped there. The call
    // blocks until that is done, so calling this from the manager's own thread would deadlock.
    QMetaObject::invokeMethod(
        manager,
        [manager] {
            manager->m_dialTimer->stop();
            manager->m_serialPort->close();
            delete manager->m_pppProcess;
            // The destructor calls stopPppd, which would use the deleted process if this pointer
            // were left set.
            manager->m_pppProcess = nullptr;
        },
        Qt::BlockingQueuedConnection);
    OwnThread<Net3GConfigThread>::destroy();
}

void Net3GConfigThread::setDialTimeoutForTest(int ms)
{
    s_dialTimeoutMs = ms;
}

Net3GConfigThread::Net3GConfigThread()
    : m_dialTimer(new QTimer(this)), m_serialPort(new TermiosPort)
{
    // Ends any pppd on the system, including one that this object did not start and has no process
    // handle for.
    SystemCommand::execute(QStringLiteral("killall"), {QStringLiteral("pppd")});
    // kPppd lies under /mnt/disk, so the directory is filled from /etc/disk before the first dial.
    // An existing one is left as it is.
    if (!QDir(SystemPaths::map(QStringLiteral("/mnt/disk"))).exists())
        SystemCommand::execute(
            QStringLiteral("cp"),
            {QStringLiteral("-a"), QStringLiteral("/etc/disk"), QStringLiteral("/mnt/")});
    QFile table(SystemPaths::map(QString::fromLatin1(kPortTable)));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("Cannot\u3000open\u3000usbserial");
        // No peer is set on this path, so ConnectTo3G returns before it would start the timer,
        // which is not connected yet here.
        return;
    }
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString model = modelOfLine(line);
        if (model.isEmpty())
            continue;
        // The tty number stands before the first colon: a line starting "2: " gives 2. A colon is
        // sure to be found, since a matching line contains "vendor:".
        m_ttyIndexes.append(line.left(line.indexOf(QLatin1Char(':'))).trimmed().toInt());
        // If lines of several models match, the last one names the module while the ports of all
        // of them are collected.
        m_moduleName = model;
    }
    table.close();
    if (!m_ttyIndexes.isEmpty()) {
        // The kernel's order is not relied on: peerFor takes the first, second or last entry, and
        // the AT queries try the ports in this order.
        std::sort(m_ttyIndexes.begin(), m_ttyIndexes.end());
        // The probe opens the ports listed in m_ttyIndexes, so it can only run once the list is
        // filled. It also blocks the constructing thread for the reply wait on each port it opens.
        const QString detail =
            m_moduleName == QLatin1String("QUECTEL-EC200S") ? GetModuleDetail() : QString();
        m_peerName = peerFor(m_moduleName, m_ttyIndexes, detail);
    }
    s_recognisedPeer = m_peerName;
    qInfo().noquote() << "3G Info:" << QStringLiteral("\"%1\"").arg(m_peerName);
    connect(m_dialTimer, &QTimer::timeout, this, &Net3GConfigThread::Slots_Timeout);
    m_dialTimer->setSingleShot(true);
}

Net3GConfigThread::~Net3GConfigThread()
{
    stopPppd();
    // The port was made without a QObject parent, unlike the timer and the process, so it has to
    // be deleted by hand.
    delete m_serialPort;
}

Position Net3GConfigThread::position() const
{
    // parseCell writes the area, cell and time under this lock, so a copy cannot mix two reports.
    QMutexLocker lock(&m_positionMutex);
    return m_position;
}

// ----------------------------------------------------------------- AT port

bool Net3GConfigThread::StartComm(QString port)
{
    // One port object serves all ttys, so a port left open by an earlier query is closed before
    // the next is opened.
    if (m_serialPort->isOpen())
        m_serialPort->close();
    return m_serialPort->open(port, kBaud);
}

bool Net3GConfigThread::CloseComm()
{
    if (m_serialPort->isOpen())
        m_serialPort->close();
    return true;
}

QString Net3GConfigThread::exchange(const QByteArray& command)
{
    m_serialPort->write(command);
    // The calling thread is held for this wait, and the reply is then drained until a read comes
    // back empty. Text that the modem sends after that is not in the result, so a slow answer
    // looks like a missing one.
    Clock::sleepForReply(kAtWaitMs);
    QByteArray reply;
    for (QByteArray chunk = m_serialPort->read(); !chunk.isEmpty(); chunk = m_serialPort->read())
        reply += chunk;
    return textUpToNul(reply);
}

bool Net3GConfigThread::GetAtCmdByModuleName(QString moduleName, QString& atCmd, QString& atRet)
{
    // The defaults are set first and overwritten only on a match. For ZTEME3630 the result is
    // "+ZGETICCID", which GetICCID sends as "AT+ZGETICCID\r\n".
    atCmd = QStringLiteral("+CCID");
    atRet = QStringLiteral("+CCID");
    for (const IccidQuery& query : kIccidQueries) {
        if (moduleName == QLatin1String(query.model)) {
            atCmd = QString::fromLatin1(query.command);
            atRet = QString::fromLatin1(query.prefix);
        }
    }
    qInfo().noquote() << QStringLiteral("moduleName = %1 strAtCmd = %2 strAtRet = %3")
                             .arg(moduleName, atCmd, atRet);
    return true;
}

static QString ttyPath(int index)
{
    return QStringLiteral("/dev/ttyUSB%1").arg(index);
}

// Tries each tty in turn, since not every port of a modem need answer AT commands, and stops at
// the first complete reply. If none answers, the result is empty and the ICCID stored earlier
// stays.
QString Net3GConfigThread::GetICCID()
{
    if (m_ttyIndexes.isEmpty()) {
        qWarning() << "4g port not find";
        return QString();
    }
    for (int index : std::as_const(m_ttyIndexes)) {
        const QString port = ttyPath(index);
        const bool started = StartComm(port);
        qInfo().noquote()
            << QStringLiteral("strPort = %1 bStart = %2").arg(port).arg(started ? 1 : 0);
        if (started) {
            QString command;
            QString prefix;
            GetAtCmdByModuleName(m_moduleName, command, prefix);
            const QString reply = exchange(QStringLiteral("AT%1\r\n").arg(command).toLatin1());
            qInfo().noquote() << QStringLiteral("strTemp:%1").arg(reply);
            const QString key = QStringLiteral("%1: ").arg(prefix);
            const int at = reply.indexOf(key);
            const QString rest = at < 0 ? QString() : reply.mid(at + key.size());
            const int end = rest.indexOf(QStringLiteral("\r\n"));
            // "+CCID: 123\r\n" gives "123". A missing prefix or line end gives -1 and moves on to
            // the next port, while an empty value gives 0 and is accepted as an empty ICCID.
            if (end >= 0) {
                const QString iccid = rest.left(end);
                qInfo().noquote() << QStringLiteral("ICCID:%1").arg(iccid);
                {
                    QMutexLocker lock(&m_positionMutex);
                    m_position.iccid = iccid;
                }
                CloseComm();
                return iccid;
            }
        }
        CloseComm();
    }
    return QString();
}

QString Net3GConfigThread::GetModuleDetail()
{
    if (m_ttyIndexes.isEmpty()) {
        qWarning() << "4g port not find";
        return QString();
    }
    for (int index : std::as_const(m_ttyIndexes)) {
        if (!StartComm(ttyPath(index))) {
            CloseComm();
            continue;
        }
        const QString reply = exchange("ATI\r\n");
        qInfo().noquote() << "reply:" + reply;
        // The first port that answers OK settles the matter, even if its text names neither
        // variant; the empty result then makes peerFor use its fixed port.
        if (reply.contains(QLatin1String("OK"))) {
            CloseComm();
            if (reply.contains(QLatin1String("EC200M")))
                return QStringLiteral("QUECTEL-EC200M");
            // An EC200N is reported under the EC200S name because peerFor treats it the same way:
            // the data link takes the last port.
            if (reply.contains(QLatin1String("EC200N")))
                return QStringLiteral("QUECTEL-EC200S");
            return QString();
        }
        CloseComm();
    }
    return QString();
}

// Sets m_signal from the first port that gives a full answer; if none does, the previous value
// stays.
void Net3GConfigThread::StartRead4GSignal()
{
    if (m_ttyIndexes.isEmpty()) {
        qWarning() << "4g port not find";
        return;
    }
    for (int index : std::as_const(m_ttyIndexes)) {
        if (!StartComm(ttyPath(index)))
            continue;
        const QString reply = exchange("AT+CSQ\r\n");
        qInfo().noquote() << "reply:" + reply;
        const QString key = QStringLiteral("+CSQ: ");
        if (!reply.contains(key)) {
            CloseComm();
            continue;
        }
        qInfo().noquote() << QStringLiteral("reply1:%1").arg(reply.mid(reply.indexOf(key) + 6));
        const QStringList fields = replyFields(reply, key, QStringLiteral("\r\n"));
        // The reply must hold exactly two values, of which the first is the signal: "+CSQ: 18,99"
        // stores 18.
        if (fields.size() == 2) {
            m_signal = fields.first().toInt();
            qInfo().noquote() << QStringLiteral("signal:%1").arg(m_signal.load());
            CloseComm();
            return;
        }
        // The next StartComm closes this port.
    }
}

// ----------------------------------------------------------------- dialling

void Net3GConfigThread::Init()
{
    // Makes a repeated Init harmless to a running dial: the process and its connections are made
    // once.
    if (!m_pppProcess) {
        m_pppProcess = new SystemProcess(this);
        connect(m_pppProcess, &SystemProcess::readyRead, this,
                &Net3GConfigThread::Slots_readyReadStandardOutput);
        // Covers pppd ending by itself, when no transcript text or stopPppd call would clear
        // m_lineUp.
        connect(m_pppProcess, &SystemProcess::finished, this, [this] { lineDown("pppd ended"); });
    }
    // The return value is not needed here: the call is made to fill in m_position.iccid.
    GetICCID();
}

void Net3GConfigThread::stopPppd()
{
    if (m_pppProcess)
        m_pppProcess->terminate(kProcessWaitMs);
    lineDown("pppd stopped");
}

void Net3GConfigThread::lineDown(const char* why)
{
    // The exchange lets only the first caller log. One failed dial can come here from the
    // transcript, from stopPppd and from the finished signal, and the first reason is the one
    // kept.
    if (m_lineUp.exchange(false))
        qInfo() << "cellular line down:" << why;
}

void Net3GConfigThread::ConnectTo3G()
{
    // Cleared by the MQTT connection coming up, by a failure text or by the time-out, so one of
    // these must happen before another dial is taken.
    if (m_isDialling)
        return;
    if (m_peerName.isEmpty()) {
        qWarning() << "no cellular modem recognised: nothing to dial";
        return;
    }
    // Text left from an earlier dial could otherwise match a failure block or the address lines
    // and decide this one.
    m_pppOutput.clear();
    // Type 0 is Wi-Fi. Its default route and cloud connection are taken down first, so that they
    // do not stand in the way of the cellular ones.
    if (NetworkState::netType() == 0) {
        SystemCommand::execute(QStringLiteral("route"),
                               {QStringLiteral("del"), QStringLiteral("default")});
        QTimer::singleShot(kQueueMs, QMqttInstance::Instance(), SLOT(Slots_MQTT_Disconnect()));
    }
    // A dial would end the line pppd holds and make the same one again: what
    // is missing is the cloud, asked again over the line at growing gaps of
    // the requests (the idle retry makes one at every turn). The dial's
    // time-out still ends the wait.
    const bool lineUp = m_lineUp && m_pppProcess && m_pppProcess->isRunning();
    // Has to come before the timer and m_isDialling are touched: a skipped request must leave no
    // dial pending.
    if (lineUp && !m_cloudAsks.take())
        return;
    m_dialTimer->stop();
    m_dialTimer->start(dialTimeoutMs());
    m_isDialling = true;
    NetworkState::setNetState(3);
    if (lineUp) {
        qInfo().noquote() << QStringLiteral("cellular line up already: the cloud connection is "
                                            "asked again over it, next after %1 requests")
                                 .arg(m_cloudAsks.skipped() + 1);
        connectCloud();
        return;
    }
    // The timer is already running here, so without a process the dial still ends through
    // Slots_Timeout, which clears m_isDialling.
    if (!m_pppProcess) {
        qWarning() << "process is not defined";
        return;
    }
    // Reached with pppd running only when it holds no line, such as a dial that timed out while
    // still negotiating. It is ended before the process object is started again.
    if (m_pppProcess->isRunning())
        stopPppd();
    m_pppProcess->start(QString::fromLatin1(kPppd), {QStringLiteral("call"), m_peerName});
}

void Net3GConfigThread::MannualConnect3G()
{
    // With the flag cleared, the line is kept when it comes up even if Wi-Fi networks are saved;
    // only an automatic first dial gives way to them.
    m_isFirstDial = false;
    ConnectTo3G();
}

void Net3GConfigThread::operatorDial()
{
    // Only the pacing is lifted: a dial already in progress still makes ConnectTo3G return at
    // once.
    m_cloudAsks.reset();
    MannualConnect3G();
}

void Net3GConfigThread::DisconnectTo3G()
{
    QMetaObject::invokeMethod(QMqttInstance::Instance(), "Slots_MQTT_Disconnect",
                              Qt::AutoConnection);
    stopPppd();
}

void Net3GConfigThread::parseSignal()
{
    const QString key = QStringLiteral("+CSQ: ");
    // The transcript spells a carriage return as the two characters "^M", unlike the raw "\r\n"
    // read from the port.
    const QStringList fields = replyFields(m_pppOutput, key, QStringLiteral("^M"));
    if (fields.size() != 2)
        return;
    m_signal = fields.first().toInt();
    // Cuts through the key so that the same report is not read again: "+CSQ: 18,99^M" leaves
    // "18,99^M". An unfinished report returned earlier and stays for the next chunk to complete.
    m_pppOutput.remove(0, m_pppOutput.indexOf(key) + key.size());
}

void Net3GConfigThread::parseCell()
{
    const QString key = QStringLiteral("+CREG: ");
    QStringList fields = replyFields(m_pppOutput, key, QStringLiteral("^M"));
    // Only the five-field form carries the cell. For 2,1,"1A2B","00C3",7 the quotes are stripped
    // and the hex fields give lac 6699 and ci 195.
    if (fields.size() != 5)
        return;
    for (QString& field : fields) {
        if (field.contains(QLatin1Char('"')))
            field = field.section(QLatin1Char('"'), 1, 1);
    }
    {
        QMutexLocker lock(&m_positionMutex);
        m_position.lac = fields.at(2).toUInt(nullptr, 16);
        m_position.ci = fields.at(3).toUInt(nullptr, 16);
        m_position.time = static_cast<unsigned>(AnalyzeResult::GetTimestamp(Clock::now()));
    }
    m_pppOutput.remove(0, m_pppOutput.indexOf(key) + key.size());
}

void Net3GConfigThread::Slots_readyReadStandardOutput()
{
    const QString text = textUpToNul(m_pppProcess->readAll());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        qInfo().noquote() << "pppd:" << line;
    // Output arrives in chunks cut at arbitrary places, so the searches below run on the gathered
    // text and not on this chunk.
    m_pppOutput += text;
    parseSignal();
    parseCell();
    // Tested before the addresses, so a transcript holding both a failure and an address pair
    // counts as failed.
    const int failure = failureCode(m_pppOutput);
    if (failure != 0) {
        lineDown("the dial's transcript ended it");
        m_dialResult = failure;
        m_pppOutput.clear();
        m_dialTimer->stop();
        // State 5 is also set on success and on most time-outs: it says that the attempt is over,
        // not how it went.
        NetworkState::setNetState(5);
        emit Signals_3gNotConnected();
        stopPppd();
        // Cleared last, so a slot called directly by Signals_3gNotConnected cannot start a new
        // dial while the old pppd is still being stopped.
        m_isDialling = false;
        return;
    }
    if (!m_pppOutput.contains(QLatin1String("local  IP address")) ||
        !m_pppOutput.contains(QLatin1String("remote IP address")))
        return;
    m_dialResult = 6;
    // Without this, the next chunk of output would find the same two addresses and report the line
    // again.
    m_pppOutput.clear();
    m_lineUp = true;
    m_cloudAsks.reset();
    // The time-out has already been reported, so the line is only noted as up; a later ConnectTo3G
    // finds it and asks for the cloud over it.
    if (!m_dialTimer->isActive())
        return;
    if (!m_isFirstDial || getWifiCount() == 0) {
        connectCloud();
        qInfo() << "3G connect to mqtt";
    } else {
        // The timer and m_isDialling are left alone here, so the attempt is closed by
        // Slots_Timeout.
        stopPppd();
        emit Signals_3gYieldsToWifi();
    }
    m_isFirstDial = false;
}

void Net3GConfigThread::connectCloud()
{
    QMqttInstance* mqtt = QMqttInstance::Instance();
    // This runs again each time the cloud is asked over a line that is already up; the unique
    // connection keeps Slots_MQTT_Connected from being called several times for one event.
    connect(mqtt, &QMqttInstance::Signals_MQTT_Connected, this,
            &Net3GConfigThread::Slots_MQTT_Connected, Qt::UniqueConnection);
    // Posted before the delayed connect, so that the source address is bound to ppp0 by the time
    // the connection is opened.
    QMetaObject::invokeMethod(mqtt, "InitSrcIPAddress", Qt::QueuedConnection,
                              Q_ARG(QString, QStringLiteral("ppp0")));
    QTimer::singleShot(Clock::scaled(kMqttConnectDelayMs), mqtt, SLOT(Slots_MQTT_Connect()));
}

void Net3GConfigThread::Slots_MQTT_Connected()
{
    m_dialTimer->stop();
    m_isDialling = false;
    // Later connections may come up over Wi-Fi, and this slot would then mark the network type as
    // cellular.
    disconnect(QMqttInstance::Instance(), &QMqttInstance::Signals_MQTT_Connected, this,
               &Net3GConfigThread::Slots_MQTT_Connected);
    m_cloudAsks.reset();
    NetworkState::setNetState(5);
    NetworkState::setNetType(1);
    emit Signals_3gConnected();
}

// Ends the wait but not pppd, which may still bring the line up later. State 4 is left as it is;
// other states become 5.
void Net3GConfigThread::Slots_Timeout()
{
    m_isDialling = false;
    if (NetworkState::netState() != 4)
        NetworkState::setNetState(5);
    m_dialTimer->stop();
    emit Signals_3gTimeout();
}
