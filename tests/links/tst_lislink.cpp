// The LIS link against a laboratory information system in Python on
// 127.0.0.1 (tests/links/lispeer.py): an MLLP server that parses every
// message with python3-hl7, or an HTTP server taking the form posts. The
// link runs on its own thread over the simulated eth0 (127.0.0.2) and wlan0
// (127.0.0.3); the device commands land in commands.log.
#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/lissettings.h"
#include "links/mllpframe.h"
#include "links/socketthread.h"
#include "links/worklist.h"
#include "peerlog.h"
#include "peerprocess.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "report/reportrecord.h"
#include "sim/simnetwork.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "waituntil.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <memory>

namespace {

// The link's reconnect and wired link check.
constexpr int kReconnectMs = 20000;

// Log lines since the last init(), in the order they were logged. The link logs from its own
// thread while the tests read from theirs, so touch this only with s_logMutex held.
QStringList s_logLines;
QMutex s_logMutex;
// The handler that was active before captureLog was installed. captureLog passes each line on to
// it, so the output stays visible while the tests also search it.
QtMessageHandler s_previousHandler = nullptr;

// Runs on whichever thread logs, the link's included. It must not log anything itself, as that
// would call it again.
void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        // The inner block releases the mutex before the previous handler is called. QMutex is not
        // recursive, so a handler that logged while the lock was held would deadlock here.
        QMutexLocker lock(&s_logMutex);
        s_logLines << text;
    }
    s_previousHandler(type, context, text);
}

// Matches a part anywhere in a line, because log lines carry more than the phrase a test looks
// for. It sees everything since init(), so a test that needs a line from a later step must use a
// phrase that cannot have come earlier.
bool logged(const QString& part)
{
    QMutexLocker lock(&s_logMutex);
    for (const QString& line : s_logLines)
        if (line.contains(part))
            return true;
    return false;
}

// Builds a record whose fixed values come back in the expectations: panel 7, lot 230501 and index
// 12 form the tail "07-230501-12" of the disc identity, and the patient ID is derived from the
// name, so "Momo" gives "P-Momo". Records differ only in time and name, which is why tests
// recognise them by PID-6.
AnalyzeResult storedResult(const QDateTime& when, const QString& petName)
{
    AnalyzeResult r;
    r.setDateTime(when);
    r.setPanelID("7");
    r.panellot = "230501";
    r.panelindex = 12;
    r.versionsoft = "2.1";
    r.setPatientId("P-" + petName);
    r.setPetName(petName);
    r.setPatientSpecies("Cat");
    r.setPatientSex("female");
    r.setPatientAge(400);
    r.setTestDB({{"GLU", 70, 140, "mg/dL", 10, 700, 95.5}});
    return r;
}

// The valid value decides whether a batch takes the record: with 1 it is sent, while the records
// stored with 2 and 3 in the batch tests must stay out.
void storeResult(const QDateTime& when, const QString& petName, int valid = 1)
{
    AnalyzeResult r = storedResult(when, petName);
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, valid));
}

// Stores one QC group for the day. A QC message has no pet name, so tests recognise it by the
// sixth dash-separated part of its disc identity: "a-b-c-d-05-Q1-1" gives "Q1". A lot containing a
// dash would shift the parts and break that.
void storeQc(const QDate& day, const QString& lot)
{
    QualityControlResult value;
    value.lot = lot;
    value.analyzeType = "1";
    value.name = "GLU";
    value.result = 95;
    value.analyzeDate = day;
    value.analyzeTime = QTime(10, 0);
    value.discType = "a-b-c-d-05-" + lot + "-1";
    AnalyzeResult qc;
    qc.setQualityControlDB({value});
    QVERIFY(SqliteInterface::Instance()->createQualityControlData(&qc));
}

// Takes only the start of the MSA segment and adds the remaining fields: "MSA|AA" becomes
// "MSA|AA|1|x|||0" inside a framed block. Pass no trailing separator.
QByteArray ackBlock(const QByteArray& msa)
{
    return MllpFrame::frame("MSH|^~\\&|LIS||||20240501||ACK^R01|1|P|2.3.1\r" + msa + "|1|x|||0\r");
}

// Builds a framed worklist answer with one patient field per numbered DSP segment. Without the
// sample, segment 28 is missing, which is the case the link must answer with AE instead of AA.
QByteArray worklist(const QByteArray& id, bool withSample = true)
{
    QByteArray text = "MSH|^~\\&|LIS||||20240501||DSR^Q03|2|P|2.3.1\rDSP|1||" + id +
                      "|||\rDSP|3||Cat|||\rDSP|4||Momo|||\rDSP|5||Li|||\rDSP|6||20200101|||\r"
                      "DSP|7||F|||\r";
    if (withSample)
        text += "DSP|28||serum|||\r";
    return MllpFrame::frame(text);
}

// Pads to ten digits because the range command has a fixed width: 16 characters of prefix, 10
// digits, one separator and 10 digits make the 37 that rangeCommands() checks.
QString stamp(const QDateTime& when)
{
    return QString::number(AnalyzeResult::GetTimestamp(when)).rightJustified(10, '0');
}

} // namespace

// Each test runs against its own root directory, simulated network, peer process and link. The
// usual order is startPeer(), store(), startLink(), connectLink(): the peer must run first because
// its port goes into the settings, and the settings must be stored before the link uses them.
// Results are judged from two sides, by the signals gathered in m_signals and by what the peer
// wrote to its log.
class TestLisLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void interfaceQueries();
    void gatewayFromTheRouteTable_data();
    void gatewayFromTheRouteTable();
    void resultReachesThePeerThroughTheInterface_data();
    void resultReachesThePeerThroughTheInterface();
    void blockLargerThanTheConnectionTakes();
    void batchSendsNewestFirstThenQc();
    void batchNamesTheDiscAsTheTestsEndDid();
    void rejectionsRepeatTheMessageThreeTimes_data();
    void rejectionsRepeatTheMessageThreeTimes();
    void silenceEndsTheBatch();
    void closedConnectionIsMadeAgain();
    void refusingLisIsTriedEvery20Seconds_data();
    void refusingLisIsTriedEvery20Seconds();
    void emptyStore();
    void rangeCommands();
    void badRangeCommandSendsNothing();
    void worklistAnswers_data();
    void worklistAnswers();
    void receivedBlocks_data();
    void receivedBlocks();
    void oversizedBufferIsBounded();
    void ergodicAfterAnOutage();
    void cableOutAndIn();
    void routeCommands_data();
    void routeCommands();
    void unresolvedHostAndBadSettings_data();
    void unresolvedHostAndBadSettings();
    void httpWay();
    void httpReplies_data();
    void httpReplies();
    void httpLostHandshake();

private:
    void store(int way, int type, const QString& ip, const QString& port);
    SocketThread* startLink();
    bool startPeer(const QString& kind);
    bool connectLink();
    void push(const QByteArray& bytes);
    void command(const QByteArray& line);
    QList<QJsonObject> events(const QString& kind) const;
    // The default type covers QC groups as well as patient results, since both arrive as ORU^R01.
    // Ask for "ACK^Q03" to see the link's answers to a worklist.
    QList<QJsonObject> messages(const QString& type = "ORU^R01") const;
    bool waitEvents(const QString& kind, int count) const;
    int count(const QString& name) const { return m_signals.count(name); }
    bool waitSignal(const QString& name, int n = 1);
    std::shared_ptr<bool> postResult(const AnalyzeResult& record);

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimNetwork> m_network;
    std::unique_ptr<PeerProcess> m_peer;
    QString m_peerLog;
    // Set by startPeer() from the peer's ready line; 0 means that no usable port was read.
    quint16 m_port = 0;
    // Short names of the link's signals in the order they reached this thread. The list grows over
    // the whole test, so waiting for a second occurrence means asking for a count of 2.
    QStringList m_signals;
};

// Installed once for the whole run; init() only empties the collected lines between tests.
void TestLisLink::initTestCase()
{
    s_previousHandler = qInstallMessageHandler(captureLog);
}

// The root directory comes first because the simulated network and the peer's log are placed in
// it. Clearing the signals and the log lines keeps one test's events from satisfying the next
// one's waits.
void TestLisLink::init()
{
    m_root = std::make_unique<TestRoot>();
    DeviceSettingIni::Instance()->setDeviceID("CV4000123");
    m_network = std::make_unique<SimNetwork>(m_root->path());
    m_network->install();
    m_peerLog = m_root->path() + "/peer.log";
    m_signals.clear();
    // Held to the end of the function, which covers the clear() below.
    QMutexLocker lock(&s_logMutex);
    s_logLines.clear();
}

// Takes things down in reverse order of use. The link goes first, so that its thread no longer
// talks to the peer or queries the simulated interfaces when those disappear; the root goes last
// because the peer still writes its log there.
void TestLisLink::cleanup()
{
    SocketThread::resetInstanceForTest();
    // Some tests never start a peer, and others may fail before they do, so the pointer can be
    // null here.
    if (m_peer) {
        m_peer->send("quit");
        QVERIFY_PEER(*m_peer);
        m_peer.reset();
    }
    SimNetwork::uninstall();
    m_network.reset();
    m_root.reset();
}

// Way 1 is TCP with an address and a port; way 2 is HTTP, where ip holds the whole URL and port
// stays empty. Type 1 means eth0 and type 2 prefers wlan0. QVERIFY returns from this helper only:
// after a failure here the calling test still runs on.
void TestLisLink::store(int way, int type, const QString& ip, const QString& port)
{
    NetLIS net;
    net.way = way;
    net.type = type;
    net.ip = ip;
    net.port = port;
    QVERIFY(DeviceSettingIni::Instance()->setNet(net));
}

// Connects the signal recorders and then runs Init on the link's thread, so nothing signalled from
// Init onwards is missed. Call it once per test: a second call would connect the recorders again
// and count each signal twice.
SocketThread* TestLisLink::startLink()
{
    SocketThread* link = SocketThread::Instance();
    // Maps each watched signal to the short name the tests use. The signals share one signature
    // without arguments, which lets a single loop connect them all.
    const std::pair<void (SocketThread::*)(), const char*> watched[] = {
        {&SocketThread::connectsuccuss, "up"},  {&SocketThread::netdisconnect, "down"},
        {&SocketThread::receiveright, "right"}, {&SocketThread::receiveerror, "error"},
        {&SocketThread::getpatient, "patient"}, {&SocketThread::sendend, "end"},
        {&SocketThread::sendtimeout, "timeout"}};
    // Queued to this thread: the list is only touched here.
    for (const auto& [signal, name] : watched) {
        // The copy is needed because a lambda cannot capture a structured binding in C++17; it
        // also gives each recorder a name of its own.
        const QString n = QString::fromLatin1(name);
        connect(link, signal, this, [this, n] { m_signals << n; });
    }
    // Blocks until Init has finished, so the caller gets a link that is ready for Connect. This
    // works only from a thread other than the link's; on the link's own thread the call would wait
    // for itself.
    QMetaObject::invokeMethod(link, &SocketThread::Init, Qt::BlockingQueuedConnection);
    return link;
}

// Starts the peer in the given mode, "mllp" or "http", and reads its port from the ready line
// after the first six characters. Text that is not a port number converts to 0, which is reported
// as a failure.
bool TestLisLink::startPeer(const QString& kind)
{
    m_peer = std::make_unique<PeerProcess>();
    if (!m_peer->start("tests/links/lispeer.py", {kind, m_peerLog}))
        return false;
    m_port = m_peer->readyLine().mid(6).toUShort();
    return m_port != 0;
}

// Waits for both sides, because the link's signal and the peer's log entry arrive independently
// and tests read the log straight afterwards. Both waits ask for a first occurrence, so this suits
// only the first connection of a test. It also needs the peer's "connect" event; the HTTP tests
// call Connect themselves and wait for the signal alone.
bool TestLisLink::connectLink()
{
    QMetaObject::invokeMethod(SocketThread::Instance(), &SocketThread::Connect);
    return waitSignal("up") && waitEvents("connect", 1);
}

// Sends the bytes as hex so that control characters, such as the block markers and carriage
// returns, cannot break up the command line. It returns once the peer has reported the push done,
// which does not yet mean that the link has handled the bytes.
void TestLisLink::push(const QByteArray& bytes)
{
    command("push " + bytes.toHex());
}

// Sends a command and waits until the peer has carried it out.
void TestLisLink::command(const QByteArray& line)
{
    // Counted before the command is sent: the peer may finish so quickly that a later count would
    // already include its "done", and the wait would then never end in success.
    const int before = events("done").size();
    m_peer->send(line);
    QVERIFY2(waitEvents("done", before + 1), line.constData());
}

QList<QJsonObject> TestLisLink::events(const QString& kind) const
{
    return peerLogEvents(m_peerLog, kind);
}

// An MLLP peer logs "message" events and an HTTP peer logs "post" events. A test has only one kind
// of peer, so joining the two lists keeps the order of arrival. The filter by type also leaves out
// the HTTP handshakes.
QList<QJsonObject> TestLisLink::messages(const QString& type) const
{
    QList<QJsonObject> found;
    for (const QJsonObject& m : events("message") + events("post"))
        if (m.value("type").toString() == type)
            found << m;
    return found;
}

// Succeeds as soon as at least n events are there. A test that must rule out extra ones compares
// the exact number afterwards.
bool TestLisLink::waitEvents(const QString& kind, int n) const
{
    return TestWait::until([&] { return events(kind).size() >= n; });
}

// Waits for a total since the start of the test, not for new signals: after one reconnect the
// second "up" is waitSignal("up", 2), and a plain wait would return at once.
bool TestLisLink::waitSignal(const QString& name, int n)
{
    return TestWait::until([&] { return count(name) >= n; });
}

// Posts the record on the link's thread (HTTP way). The flag comes true here
// once the link has read the LIS's answer to that post: the manager's finished()
// reaches the link first, so every signal the answer brought is in by then.
std::shared_ptr<bool> TestLisLink::postResult(const AnalyzeResult& record)
{
    SocketThread* link = SocketThread::Instance();
    auto answered = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        link,
        [this, link, record, answered] {
            // The captured record is const inside the lambda, and sendMyTcp() is given a pointer
            // to a record it may change, so it gets a copy.
            AnalyzeResult sent = record;
            link->sendMyTcp(&sent);
            auto* manager = link->findChild<QNetworkAccessManager*>();
            // The newest child is the reply just posted: this runs on the link's own thread, so no
            // other request of the link can slip in between the send and this line.
            QNetworkReply* posted = manager->findChildren<QNetworkReply*>().last();
            // Using this object as context brings the call to the test's thread, so the flag is
            // written and read on one thread. The reply is only compared by address and never
            // dereferenced, as it may be gone by then.
            connect(manager, &QNetworkAccessManager::finished, this,
                    [posted, answered](QNetworkReply* reply) {
                        if (reply == posted)
                            *answered = true;
                    });
        },
        Qt::BlockingQueuedConnection);
    return answered;
}

// ---------------------------------------------------------------------------

void TestLisLink::interfaceQueries()
{
    QCOMPARE(SocketThread::GetIPbyInterfacename("eth0"), QString("127.0.0.2"));
    QCOMPARE(SocketThread::getSubNetIpAddress("eth0"), QString("255.255.255.0"));
    QCOMPARE(SocketThread::getSubnetMask("eth0"), QString("24"));
    QCOMPARE(SocketThread::GetIPbyInterfacename("ppp0"), QString()); // down
    QCOMPARE(SocketThread::getSubnetMask("nosuch0"), QString());
    m_network->setUp("wlan0", false);
    QCOMPARE(SocketThread::GetIPbyInterfacename("wlan0"), QString());

    const std::pair<const char*, int> masks[] = {{"255.255.255.0", 24}, {"255.255.255.255", 32},
                                                 {"0.0.0.0", 0},        {"255.0.255.0", 8},
                                                 {"255.255.128.0", 17}, {"mask", 0}};
    for (const auto& [mask, length] : masks)
        QCOMPARE(SocketThread::calculatePrefixLength(mask), length);

    const std::pair<const char*, const char*> urls[] = {{"http://10.1.2.3:8080/lis", "10.1.2.3"},
                                                        {"http://lis.example.org/upload", ""},
                                                        {"http://999.1.2.3/x", "999.1.2.3"},
                                                        {"10.0.0.1 and 10.0.0.2", "10.0.0.1"},
                                                        {"http://1.2.3/x", ""}};
    for (const auto& [url, address] : urls)
        QCOMPARE(SocketThread::extractIPAddressFromURL(url), QString(address));

    // The columns are eth0 usable, wlan0 usable, the configured type and the interface expected.
    // The type matters only when both are usable, where 2 picks wlan0; with one usable that one is
    // taken, and with none the answer is eth0.
    const std::tuple<bool, bool, int, const char*> choices[] = {
        {true, true, 0, "eth0"},  {true, true, 1, "eth0"},   {true, true, 2, "wlan0"},
        {true, false, 2, "eth0"}, {false, true, 1, "wlan0"}, {false, false, 2, "eth0"},
        {false, true, 0, "wlan0"}};
    for (const auto& [eth0, wlan0, type, chosen] : choices)
        QCOMPARE(LisSettings::chooseInterface(eth0, wlan0, type), QString(chosen));
    QVERIFY(LisSettings::TestInterfaceState("eth0"));
    // Losing the carrier alone must make the interface unusable; it has not been set down here. An
    // interface that does not exist counts as unusable too.
    m_network->setCarrier("eth0", false);
    QVERIFY(!LisSettings::TestInterfaceState("eth0"));
    QVERIFY(!LisSettings::TestInterfaceState("nosuch0"));
}

void TestLisLink::gatewayFromTheRouteTable_data()
{
    // The gateway is the word after "via", on whichever line it stands. Output without "via", or
    // with nothing behind it, must give an empty string.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("default route") << QByteArray("default via 10.1.2.1 dev eth0\n") << "10.1.2.1";
    QTest::newRow("kernel route only")
        << QByteArray("10.1.2.0/24 proto kernel scope link src 10.1.2.20\n") << "";
    QTest::newRow("second line") << QByteArray("10.1.2.0/24 scope link\n 192.168.0.0/16 via "
                                               "10.1.2.254 dev eth0 \n")
                                 << "10.1.2.254";
    QTest::newRow("via at the end") << QByteArray("default via\n") << "";
    // The length is given because the literal holds a zero byte and would otherwise end after the
    // "x": 1 + 1 + 20 characters make 22. Nothing behind the zero byte may be read as a route.
    QTest::newRow("after a zero byte") << QByteArray("x\0default via 1.1.1.1\n", 22) << "";
    QTest::newRow("no output") << QByteArray() << "";
}

void TestLisLink::gatewayFromTheRouteTable()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, gateway);
    // Answers just the one command that asks for eth0's routes and returns no result for others,
    // so the test also fails if the link asks with different arguments.
    SystemCommand::setHostResponder([output](const QString& program, const QStringList& args) {
        std::optional<CommandResult> result;
        if (program == "ip" && args == QStringList{"route", "show", "dev", "eth0"}) {
            result = CommandResult();
            result->output = output;
        }
        return result;
    });
    QCOMPARE(SocketThread::getGateway("eth0"), gateway);
}

void TestLisLink::resultReachesThePeerThroughTheInterface_data()
{
    // The two interfaces differ in more than the source address: keep-alive is expected on the
    // eth0 connection and not on the wlan0 one.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("keepAlive");
    QTest::newRow("eth0") << 1 << "127.0.0.2" << true;
    QTest::newRow("wlan0") << 2 << "127.0.0.3" << false;
}

void TestLisLink::resultReachesThePeerThroughTheInterface()
{
    QFETCH(int, type);
    QFETCH(QString, source);
    QFETCH(bool, keepAlive);
    QVERIFY(startPeer("mllp"));
    store(1, type, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    QCOMPARE(events("connect").value(0).value("src").toString(), source);
    QVERIFY(link->linkConnected);

    auto* socket = link->findChild<QTcpSocket*>();
    QVERIFY(socket);
    // The options are read from the kernel through the descriptor, which shows what is really in
    // force on the connection and not merely what was requested.
    const int fd = static_cast<int>(socket->socketDescriptor());
    // With these values an idle connection is probed after 10 s and then every 5 s, and given up
    // after 2 unanswered probes: a dead peer is noticed after about 10 + 2 * 5 = 20 s.
    const std::tuple<int, int, int> options[] = {{SOL_SOCKET, SO_KEEPALIVE, 1},
                                                 {IPPROTO_TCP, TCP_KEEPIDLE, 10},
                                                 {IPPROTO_TCP, TCP_KEEPINTVL, 5},
                                                 {IPPROTO_TCP, TCP_KEEPCNT, 2}};
    int value = -1;
    socklen_t size = sizeof(value);
    QVERIFY(::getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &value, &size) == 0);
    // Only zero or non-zero is compared, since the option is a flag.
    QCOMPARE(value != 0, keepAlive);
    if (keepAlive) {
        for (const auto& [level, option, expected] : options) {
            QVERIFY(::getsockopt(fd, level, option, &value, &size) == 0);
            QCOMPARE(value, expected);
        }
    }

    // From the GUI thread, as the report hands it over.
    AnalyzeResult record = storedResult(QDateTime(QDate(2024, 5, 6), QTime(9, 30)), "Momo");
    // A single send must carry the disc identity exactly as the record gives it; OBR-44 is
    // compared with this same text below.
    record.setDiscType("000123-2.1-07-230501-12");
    link->sendMyTcp(&record);
    QVERIFY(waitSignal("right"));
    const QJsonObject message = messages().value(0);
    const QJsonObject fields = message.value("fields").toObject();
    QCOMPARE(fields.value("PID-3").toString(), QString("P-Momo"));
    QCOMPARE(fields.value("PID-6").toString(), QString("Momo"));
    QCOMPARE(fields.value("OBR-7").toString(), QString("20240506093000"));
    QCOMPARE(fields.value("OBR-44").toString(), QString("000123-2.1-07-230501-12"));
    // Each entry of "obx" holds the item's name first and its value second. The value is compared
    // with the link's own formatting, so this checks the transport and not the number format.
    QCOMPARE(message.value("obx").toArray().at(0).toArray().at(0).toString(), QString("GLU"));
    QCOMPARE(message.value("obx").toArray().at(0).toArray().at(1).toString(),
             HL7msg::valueText(record.getTestDB().first()));
    QCOMPARE(count("end"), 0); // a single message is no batch
}

// The connection takes part of a large block at once; the rest, and the
// block after it, follow in order, byte for byte.
void TestLisLink::blockLargerThanTheConnectionTakes()
{
    QVERIFY(startPeer("mllp"));
    store(1, 1, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    const QByteArray head = "MSH|^~\\&|1|CorviantaV|||20240506093000||ORU^R01|1|P|2.3.1\r";
    // The first block carries 8 << 20, that is 8388608, digits: far more than a connection usually
    // takes in one write. The second is tiny, so it would overtake the rest of the first if it
    // were written straight to the connection.
    const QByteArray blocks[] = {
        MllpFrame::frame(head + "OBX|1|ST||GLU|" + QByteArray(8 << 20, '7') + "\r"),
        MllpFrame::frame(head + "OBX|1|ST||ALB|31\r")};
    qint64 heldBack = 0;
    QMetaObject::invokeMethod(
        link,
        [&] {
            // sendHl7() adds the frame itself, so one start byte and two end bytes are cut off
            // here. The digests further down are taken over the framed blocks, which also proves
            // that the frame was put back unchanged.
            link->sendHl7(blocks[0].mid(1, blocks[0].size() - 3));
            auto* socket = link->findChild<QTcpSocket*>();
            // Read right after the send, on the link's thread, before the event loop can write
            // more. A value above zero proves that the block was taken only in part.
            heldBack = socket->bytesToWrite();
            // The peer reads meanwhile: the connection has room again while
            // the socket still holds the rest of the first block.
            pollfd room{int(socket->socketDescriptor()), POLLOUT, 0};
            ::poll(&room, 1, 10000);
            // Sent while the rest of the first block may still be waiting, with room on the
            // connection: exactly when a direct write would land in the middle of that block.
            link->sendHl7(blocks[1].mid(1, blocks[1].size() - 3));
        },
        Qt::BlockingQueuedConnection);
    QVERIFY(heldBack > 0); // the case this is about
    QVERIFY(waitEvents("message", 2));
    const QList<QJsonObject> received = events("message");
    // Comparing digests checks order and content in one go, without moving eight megabytes through
    // the log.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(received.at(i).value("digest").toString(),
                 QString(QCryptographicHash::hash(blocks[i], QCryptographicHash::Sha1).toHex()));
}

// Stores two good results, one with valid 2, one with valid 3 and a QC group, and expects exactly
// three messages: R2, R1 and then Q1.
void TestLisLink::batchSendsNewestFirstThenQc()
{
    const QDateTime day(QDate(2024, 5, 6), QTime(9, 0));
    storeResult(day, "R1");
    storeResult(day.addSecs(3600), "R2");
    storeResult(day.addSecs(7200), "failed", 2);
    storeResult(day.addSecs(7300), "cancelled", 3);
    storeQc(day.date(), "Q1");
    {
        // Results stored by an earlier software version.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "versions");
        db.setDatabaseName(m_root->app("database.db3"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("update PanelChkResult set versionsoft = '2.1'"));
    }
    // The QSqlDatabase and its query must be gone before the connection is removed, since Qt warns
    // about a connection still in use; that is the purpose of the block above.
    QSqlDatabase::removeDatabase("versions");
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    link->Sendwhole();
    QVERIFY(waitSignal("end"));
    const QList<QJsonObject> sent = messages();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).value("fields").toObject().value("PID-6").toString(), QString("R2"));
    QCOMPARE(sent.at(1).value("fields").toObject().value("PID-6").toString(), QString("R1"));
    // The record's disc identity: the device ID's last six, versionsoft, the
    // two board versions (none stored here), panel, lot, index.
    QCOMPARE(sent.at(0).value("fields").toObject().value("OBR-44").toString(),
             QString("000123-2.1---07-230501-12"));
    QCOMPARE(sent.at(2).value("fields").toObject().value("OBR-44").toString(),
             QString("a-b-c-d-05-Q1-1"));
    // Each message brings its own acknowledgement, three in all, while the end is signalled once
    // for the whole batch.
    QCOMPARE(count("right"), 3);
    QCOMPARE(count("end"), 1);
    QCOMPARE(count("timeout"), 0);
}

// A record sent at its test's end and again in a batch names its disc the
// same both times, board versions included.
void TestLisLink::batchNamesTheDiscAsTheTestsEndDid()
{
    AnalyzeResult record = storedResult(QDateTime(QDate(2024, 5, 6), QTime(9, 0)), "Momo");
    record.versionsoft = DeviceVersions::softwarePart();
    record.versionh606 = "0148";
    record.versionfpga = "0302";
    record.setMachineid(AnalyzeResult::machineTag());
    // The identity is derived from the fields set above, so it has to be computed after them. The
    // batch must arrive at the same text from the stored row.
    record.setDiscType(ReportRecord::discType(record));
    QVERIFY(SqliteInterface::Instance()->insertChkResultData(&record, 1));
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    link->sendMyTcp(&record);
    // Waiting for the answer keeps the single message out of the batch, so index 0 is the send at
    // the test's end and index 1 the batch's copy.
    QVERIFY(waitSignal("right"));
    link->Sendwhole();
    QVERIFY(waitSignal("end"));
    const QList<QJsonObject> sent = messages();
    QCOMPARE(sent.size(), 2);
    const QString atTheEnd = sent.at(0).value("fields").toObject().value("OBR-44").toString();
    QCOMPARE(atTheEnd, "000123-" + record.versionsoft + "-0148-0302-07-230501-12");
    QCOMPARE(sent.at(1).value("fields").toObject().value("OBR-44").toString(), atTheEnd);
}

void TestLisLink::rejectionsRepeatTheMessageThreeTimes_data()
{
    // The number sent is the first message plus at most three repeats: "mode ae 2" rejects two and
    // accepts the third, "mode ae 3" needs all four, and a LIS that keeps rejecting also gets four
    // before the batch ends with a timeout.
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("clockMoves");
    QTest::newRow("two rejections, then accepted")
        << QByteArray("mode ae 2") << 3 << "end" << false;
    QTest::newRow("three rejections, then accepted")
        << QByteArray("mode ae 3") << 4 << "end" << false;
    QTest::newRow("rejected every time") << QByteArray("mode ae") << 4 << "timeout" << false;
    // Seconds pass before each repeat: the message time must not move on.
    QTest::newRow("the clock moves on between rejections")
        << QByteArray("mode ae 3") << 4 << "end" << true;
}

void TestLisLink::rejectionsRepeatTheMessageThreeTimes()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, sent);
    QFETCH(QString, outcome);
    QFETCH(bool, clockMoves);
    storeResult(QDateTime(QDate(2024, 5, 6), QTime(9, 0)), "R1");
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    // On the link's thread, as it reads each rejection and before it repeats.
    if (clockMoves)
        connect(
            link, &SocketThread::receiveerror, this, [] { Clock::setNow(Clock::now().addSecs(2)); },
            Qt::DirectConnection);
    command(mode);
    link->Sendwhole();
    QVERIFY(waitSignal(outcome));
    const QList<QJsonObject> received = messages();
    QCOMPARE(received.size(), sent);
    // Equal digests mean that nothing in a repeat was built anew. Where the clock moves, a message
    // time taken again would show here.
    for (const QJsonObject& m : received)
        QCOMPARE(m.value("digest"), received.first().value("digest")); // the same bytes
    // There is one "error" for each rejected message. Of three messages ending in success two were
    // rejected, 3 - 1 = 2; of four ending in a timeout all four were, 4 - 0 = 4.
    QCOMPARE(count("error"), qMin(sent, 4) - (outcome == "end" ? 1 : 0));
}

void TestLisLink::silenceEndsTheBatch()
{
    storeResult(QDateTime(QDate(2024, 5, 6), QTime(9, 0)), "R1");
    storeResult(QDateTime(QDate(2024, 5, 6), QTime(10, 0)), "R2");
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    command("mode silent");
    QElapsedTimer clock;
    clock.start();
    link->Sendwhole();
    QVERIFY(waitSignal("timeout"));
    // The wait must last as long as the reply time allows. The 50 ms taken off leave room for a
    // timer that fires slightly early.
    QVERIFY(clock.elapsed() >= Clock::replyWait(10000) - 50);
    // R1 is still unsent: a message without an answer ends the batch instead of letting it go on
    // to the next result.
    QCOMPARE(messages().size(), 1);
    // A late acknowledgement only reports itself: nothing is sent after it.
    // The single message sent next goes out behind anything it set off.
    push(ackBlock("MSA|AA"));
    QVERIFY(waitSignal("right"));
    command("mode aa");
    AnalyzeResult record = storedResult(QDateTime(QDate(2024, 5, 6), QTime(11, 0)), "single");
    link->sendMyTcp(&record);
    QVERIFY(waitSignal("right", 2));
    // Two messages in all, the batch's first and the single one. A third would mean that the late
    // answer had revived the batch.
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().last().value("fields").toObject().value("PID-6").toString(),
             QString("single"));
    // A batch that ran into the timeout must not be reported as ended as well.
    QCOMPARE(count("end"), 0);
}

void TestLisLink::closedConnectionIsMadeAgain()
{
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    command("mode close");
    AnalyzeResult record = storedResult(QDateTime(QDate(2024, 5, 6), QTime(9, 0)), "R1");
    QElapsedTimer clock;
    // Started before the send, hence before the connection is lost, so the time measured until the
    // second connection includes the full reconnect wait.
    clock.start();
    link->sendMyTcp(&record);
    QVERIFY(waitSignal("down"));
    QVERIFY(waitEvents("connect", 2));
    QVERIFY(clock.elapsed() >= Clock::scaled(kReconnectMs) - 50);
    QVERIFY(waitSignal("up", 2));
    QCOMPARE(count("down"), 1);
}

// A LIS that refuses every connection is tried every 20 s, each try one log
// line naming that wait; between tries the link is quiet, the refused socket
// does not spin.
void TestLisLink::refusingLisIsTriedEvery20Seconds_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("TCP") << 1;
    QTest::newRow("HTTP") << 2;
}

void TestLisLink::refusingLisIsTriedEvery20Seconds()
{
    QFETCH(int, way);
    // The probe gets a free port from the system and closes it when the block ends, so connecting
    // to that port is refused at once instead of timing out.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    if (way == 1)
        store(1, 2, "127.0.0.1", QString::number(closedPort));
    else
        store(2, 2, QString("http://127.0.0.1:%1/lis").arg(closedPort), "");
    SocketThread* link = startLink();
    // Takes the lock itself, so it must not be called while s_logMutex is held, as it is at the
    // end of this test.
    const auto tries = [] {
        QMutexLocker lock(&s_logMutex);
        return s_logLines.filter("Connection refused");
    };
    QElapsedTimer clock;
    clock.start();
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    QVERIFY(TestWait::until([&] { return tries().size() >= 3; }));
    // 20 s to the second try, 20 s more to the third.
    QVERIFY2(clock.elapsed() >= Clock::scaled(2 * kReconnectMs) - 50,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(TestWait::pastTimers(link, 0));
    const QStringList lines = tries().mid(0, 3);
    // A refusal names the try that follows it: the first line, at i = 0, ends with "try 2", the
    // third with "try 4".
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines.at(i).endsWith(QString("; try %1 in 20 s").arg(i + 2)),
                 qPrintable(lines.at(i)));
    // Held from here on so that no further refusal is logged between taking the time and counting
    // the lines.
    QMutexLocker lock(&s_logMutex);
    const qint64 elapsed = clock.elapsed();
    // The bound is one try at the start plus one for each full wait since. Unscaled, 45 s would
    // allow 45050 / 20000 + 1, so three lines; a link that spins would log far more.
    const qsizetype made = s_logLines.filter("Connection refused").size();
    // A timer may fire a little early, as the wait above allows.
    QVERIFY2(made <= (elapsed + 50) / Clock::scaled(kReconnectMs) + 1,
             qPrintable(QString::number(made)));
    // Beside the tries, at most the route the first one set up.
    QVERIFY2(s_logLines.size() - made <= 1, qPrintable(s_logLines.mid(0, 20).join('\n')));
    QCOMPARE(count("up"), 0);
}

void TestLisLink::emptyStore()
{
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    link->Sendwhole();
    // A batch with nothing to send still signals its end, so whoever asked for it is not left
    // waiting.
    QVERIFY(waitSignal("end"));
    push("MSG_ERGODIC");
    // What the link sends next is the single result, not a batch.
    AnalyzeResult record = storedResult(QDateTime(QDate(2024, 5, 6), QTime(9, 0)), "single");
    link->sendMyTcp(&record);
    QVERIFY(waitSignal("right"));
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().value("fields").toObject().value("PID-6").toString(),
             QString("single"));
    // Still the end from Sendwhole() alone: MSG_ERGODIC on an empty store neither sends a message
    // nor signals another end.
    QCOMPARE(count("end"), 1);
}

void TestLisLink::rangeCommands()
{
    // A stamp is the local time less eight hours; the link adds them back.
    for (int day = 5; day <= 8; ++day) {
        // One result at noon and one QC group for each day, so a message's name alone tells which
        // day's range it came from.
        storeResult(QDateTime(QDate(2024, 5, day), QTime(12, 0)), QString("D%1").arg(day));
        storeQc(QDate(2024, 5, day), QString("Q%1").arg(day));
    }
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    startLink();
    QVERIFY(connectLink());
    // The first range runs from 0:30 to 1:30 on the 6th, yet the result from noon is expected: the
    // stamps select whole days and not the hours between them.
    const QDateTime sixth(QDate(2024, 5, 6), QTime(0, 30));
    const QDateTime eighth(QDate(2024, 5, 8), QTime(23, 0));
    const QByteArray first =
        "MSG_M_TIMESTAMP_" + stamp(sixth).toLatin1() + "_" + stamp(sixth.addSecs(3600)).toLatin1();
    // Written with a dash between the stamps where the first command has an underscore; both forms
    // have to be accepted. Start and end are the same moment here, which still selects the 8th.
    const QByteArray second =
        "MSG_M_TIMESTAMP_" + stamp(eighth).toLatin1() + "-" + stamp(eighth).toLatin1();
    QCOMPARE(first.size(), 37);
    // Two commands in one chunk: one batch, the results before the QC groups.
    push(first + second);
    QVERIFY(waitSignal("end"));
    // A command split over two chunks.
    const QDateTime fifth(QDate(2024, 5, 5), QTime(12, 0));
    const QByteArray third =
        "MSG_M_TIMESTAMP_" + stamp(fifth).toLatin1() + "_" + stamp(fifth).toLatin1();
    // The cut after 20 characters falls four digits into the first stamp. The link must keep this
    // beginning until the rest arrives.
    push(third.left(20));
    push(third.mid(20));
    QVERIFY(waitSignal("end", 2));
    QStringList order;
    for (const QJsonObject& m : messages()) {
        const QJsonObject fields = m.value("fields").toObject();
        order << (fields.value("PID-6").toString().isEmpty()
                      ? fields.value("OBR-44").toString().section('-', 5, 5)
                      : fields.value("PID-6").toString());
    }
    // The two commands pushed together give one batch with both days' results before both QC
    // groups, and the 7th between them is left out. The split command makes a batch of its own.
    QCOMPARE(order, QStringList({"D6", "D8", "Q6", "Q8", "D5", "Q5"}));
}

void TestLisLink::badRangeCommandSendsNothing()
{
    storeResult(QDateTime(QDate(2024, 5, 6), QTime(12, 0)), "D6");
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    startLink();
    QVERIFY(connectLink());
    // Has the prefix and length of a real command, but letters within the first stamp, so it is
    // the digits that have to be checked.
    push("MSG_M_TIMESTAMP_17149xxxxx_1714953600");
    // A valid command behind it, for the same day: its batch ends after
    // anything the bad one would have sent.
    const QDateTime sixth(QDate(2024, 5, 6), QTime(12, 0));
    push("MSG_M_TIMESTAMP_" + stamp(sixth).toLatin1() + "_" + stamp(sixth).toLatin1());
    QVERIFY(waitSignal("end"));
    QCOMPARE(messages().size(), 1);
    QCOMPARE(count("end"), 1);
    QVERIFY(logged("range command without time stamps"));
}

void TestLisLink::worklistAnswers_data()
{
    // Columns: the block the LIS sends, the code expected in the link's answer, and the number of
    // patients listed afterwards.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("msa");
    QTest::addColumn<int>("listed");
    QTest::newRow("new patient") << worklist("R-17") << "AA" << 1;
    QTest::newRow("DSP|28 missing") << worklist("R-17", false) << "AE" << 0;
    // A peer may leave out the trailing empty fields: a value ends with its segment.
    QTest::newRow("values ended by their segments")
        << MllpFrame::frame("DSR^Q03\rDSP|1||R-17\rDSP|3||B\rDSP|4||C\rDSP|5||D\rDSP|6||E\r"
                            "DSP|7||F\rDSP|28||serum")
        << "AA" << 1;
}

void TestLisLink::worklistAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, msa);
    QFETCH(int, listed);
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    startLink();
    QVERIFY(connectLink());
    push(answer);
    QVERIFY(TestWait::until([&] { return messages("ACK^Q03").size() == 1; }));
    QCOMPARE(messages("ACK^Q03").first().value("fields").toObject().value("MSA-1").toString(), msa);
    // Waited for, since the peer can log the link's answer before the patient shows up in the
    // list.
    WAIT_COMPARE(Worklist::Instance()->entries().size(), listed);
    QCOMPARE(count("patient"), listed);
    // The steps below compare a patient's fields and repeat the answer, which needs an entry in
    // the list.
    if (!listed)
        return;
    const PatientGet patient = Worklist::Instance()->entries().first();
    QCOMPARE(patient.ID, QString("R-17"));
    QCOMPARE(patient.Swatchtype, QString("serum"));
    // The same patient again: accepted, not listed twice.
    push(answer);
    QVERIFY(TestWait::until([&] { return messages("ACK^Q03").size() == 2; }));
    QCOMPARE(messages("ACK^Q03").last().value("fields").toObject().value("MSA-1").toString(),
             QString("AA"));
    // Another patient behind it is listed after anything the repeat set off.
    push(worklist("R-18"));
    QVERIFY(waitSignal("patient", 2));
    QCOMPARE(count("patient"), 2);
    const QVector<PatientGet> listedNow = Worklist::Instance()->entries();
    // R-17 was sent twice and stands in the list once, ahead of R-18: a repeat neither adds an
    // entry nor moves the old one.
    QCOMPARE(listedNow.size(), 2);
    QCOMPARE(listedNow.at(0).ID, QString("R-17"));
    QCOMPARE(listedNow.at(1).ID, QString("R-18"));
}

void TestLisLink::receivedBlocks_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("seen");
    const QByteArray aa = ackBlock("MSA|AA");
    QTest::newRow("in two segments")
        << QList<QByteArray>{aa.left(10), aa.mid(10)} << QStringList{"right"};
    // With both codes in one block the rejection wins, though AA stands first, and the block gives
    // a single signal.
    QTest::newRow("AE and AA in one block")
        << QList<QByteArray>{MllpFrame::frame("ACK^R01\rMSA|AA|1\rMSA|AE|1\r")}
        << QStringList{"error"};
    // The first chunk opens a block that never ends. The start byte of the next block must begin
    // afresh, so that the real acknowledgement is not swallowed.
    QTest::newRow("stray start byte before")
        << QList<QByteArray>{"junk\x0bnever ended", aa} << QStringList{"right"};
    // A complete block without an MSA segment is dropped without a signal, and the one behind it
    // is still read.
    QTest::newRow("no markers") << QList<QByteArray>{MllpFrame::frame("MSH|x\r"), aa}
                                << QStringList{"right"};
}

void TestLisLink::receivedBlocks()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, seen);
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    startLink();
    QVERIFY(connectLink());
    for (const QByteArray& chunk : chunks)
        push(chunk);
    // A last acknowledgement shows that everything before it was handled.
    push(ackBlock("MSA|AA"));
    // The link signals in order: once its answer's signal is in, so is every earlier one.
    WAIT_VERIFY(m_signals.count("right") == seen.count("right") + 1);
    // The whole list is compared, so a surplus, missing or misplaced signal fails the test as
    // well.
    QCOMPARE(m_signals, QStringList{"up"} + seen + QStringList{"right"});
}

void TestLisLink::oversizedBufferIsBounded()
{
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    startLink();
    QVERIFY(connectLink());
    // A start byte followed by more than the link may keep, with no end marker: the buffer could
    // grow without limit if the link went on waiting for the end.
    push('\x0b' + QByteArray(SocketThread::kMaxReceived + 1000, 'x'));
    QVERIFY(TestWait::until([] { return logged("unanswerable bytes"); }));
    // An ordinary acknowledgement must get through afterwards, which shows that dropping the bytes
    // left the link able to find the next block.
    push(ackBlock("MSA|AA"));
    QVERIFY(waitSignal("right"));
}

void TestLisLink::ergodicAfterAnOutage()
{
    const QDateTime day(QDate(2024, 5, 6), QTime(9, 0));
    for (int i = 1; i <= 3; ++i)
        storeResult(day.addSecs(i * 60), QString("R%1").arg(i));
    storeResult(day.addSecs(600), "failed", 2);
    storeQc(day.date(), "Q1");
    storeQc(day.date().addDays(-1), "Q0");
    QVERIFY(startPeer("mllp"));
    store(1, 2, "127.0.0.1", QString::number(m_port));
    SocketThread* link = startLink();
    QVERIFY(connectLink());
    command("mode silent");
    link->Sendwhole();
    QVERIFY(TestWait::until([&] { return messages().size() == 1; }));
    // The LIS goes away in the middle of the batch and comes back.
    command("outage");
    // The outage has two effects, the lost connection and the batch that gets no answer. The waits
    // go by totals, so it does not matter which signal comes first.
    QVERIFY(waitSignal("down"));
    QVERIFY(waitSignal("timeout"));
    command("restore");
    QVERIFY(waitSignal("up", 2));
    command("mode aa");
    // The peer's log already holds the message from before the outage; counting from here leaves
    // just what MSG_ERGODIC brings.
    const int before = messages().size();
    push("MSG_ERGODIC");
    QVERIFY(waitSignal("end"));
    QStringList order;
    for (const QJsonObject& m : messages().mid(before)) {
        const QJsonObject fields = m.value("fields").toObject();
        order << (fields.value("PID-6").toString().isEmpty()
                      ? fields.value("OBR-44").toString().section('-', 5, 5)
                      : fields.value("PID-6").toString());
    }
    // The batch starts over from the newest result, R3 included although it was sent before the
    // outage. The failed result stays out, and the QC groups follow newest day first.
    QCOMPARE(order, QStringList({"R3", "R2", "R1", "Q1", "Q0"}));
}

void TestLisLink::cableOutAndIn()
{
    QVERIFY(startPeer("mllp"));
    store(1, 1, "127.0.0.1", QString::number(m_port));
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "10.1.2.20");
    QElapsedTimer clock;
    clock.start();
    // Connect is not called in this test, so the connection made below can come only from the
    // link's own timers.
    startLink();
    // The first attempt comes from the wired link check, 20 s after start.
    QVERIFY(waitSignal("up"));
    QVERIFY(clock.elapsed() >= Clock::scaled(kReconnectMs) - 50);
    QVERIFY(SystemCommand::journal().contains("ifconfig eth0 10.1.2.20 up"));
    m_network->setCarrier("eth0", false);
    QVERIFY(waitSignal("down"));
    QVERIFY(!SocketThread::Instance()->linkConnected);
    // Taken after the "down" signal, as the base for showing that no connection is made while the
    // cable is out.
    const int connects = events("connect").size();
    // No attempt while the cable is out, through two rounds of the link's timers.
    QVERIFY(
        TestWait::pastTimers(SocketThread::Instance(), Clock::scaled(2 * kReconnectMs + 10000)));
    QCOMPARE(count("up"), 1);
    QCOMPARE(events("connect").size(), connects);
    QCOMPARE(count("down"), 1);
    m_network->setCarrier("eth0", true);
    QVERIFY(waitSignal("up", 2));
    // The peer's record of the connection can trail the link's signal.
    WAIT_COMPARE(events("connect").size(), connects + 1);
}

void TestLisLink::routeCommands_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<QString>("eth0Ip");
    QTest::addColumn<QStringList>("journal");
    // The journal is compared in full and in order, so an added, dropped or reordered device
    // command fails the row.
    QTest::newRow("eth0 by DHCP") << 1 << 1 << "10.1.2.20"
                                  << QStringList{"udhcpc -i eth0", "ip route show dev eth0",
                                                 "ip route add 127.0.0.0/24 via 127.0.0.1 dev eth0",
                                                 "route del default dev eth0"};
    QTest::newRow("eth0 static") << 1 << 0 << "10.1.2.20"
                                 << QStringList{"ifconfig eth0 10.1.2.20 up"};
    // The address becomes part of a device command, so one carrying further text must lead to no
    // command at all. The link is still expected to connect.
    QTest::newRow("eth0 static, a command in the address")
        << 1 << 0 << "10.1.2.20;reboot" << QStringList{};
    QTest::newRow("wlan0") << 2 << 1 << ""
                           << QStringList{"ip route show dev wlan0",
                                          "ip route add 127.0.0.0/24 via 127.0.0.1 dev wlan0"};
}

void TestLisLink::routeCommands()
{
    QFETCH(int, type);
    QFETCH(int, dhcp);
    QFETCH(QString, eth0Ip);
    QFETCH(QStringList, journal);
    QVERIFY(startPeer("mllp"));
    store(1, type, "127.0.0.1", QString::number(m_port));
    DeviceSettingIni::Instance()->setEth0Param(dhcp, 1, eth0Ip);
    SocketThread* link = startLink();
    QMetaObject::invokeMethod(link, &SocketThread::slot_startConnect);
    QVERIFY(waitSignal("up"));
    QCOMPARE(SystemCommand::journal(), journal);
    // Connected: asking again changes nothing.
    QMetaObject::invokeMethod(link, &SocketThread::slot_startConnect, Qt::BlockingQueuedConnection);
    // The second call was a blocking one, so a repeated command would already be in the journal by
    // now.
    QCOMPARE(SystemCommand::journal(), journal);
}

void TestLisLink::unresolvedHostAndBadSettings_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("log");
    // Names under ".invalid" are reserved and never resolve, so the row does not depend on the
    // network the test runs in.
    QTest::newRow("host does not resolve") << 1 << "no-such-host.invalid"
                                           << "5000"
                                           << "Hostname resolution error";
    QTest::newRow("TCP without a port") << 1 << "127.0.0.1"
                                        << ""
                                        << "LIS port not valid";
    // The bracket of the IPv6 address is never closed, which makes the URL unparsable; this has to
    // be caught before a request is made.
    QTest::newRow("invalid URL") << 2 << "http://[::1"
                                 << ""
                                 << "LIS URL not valid";
}

void TestLisLink::unresolvedHostAndBadSettings()
{
    QFETCH(int, way);
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, log);
    store(way, 2, ip, port);
    startLink();
    QMetaObject::invokeMethod(SocketThread::Instance(), &SocketThread::Connect);
    QVERIFY2(TestWait::until([&] { return logged(log); }), qPrintable(log));
    QVERIFY(!SocketThread::Instance()->linkConnected);
    QCOMPARE(count("up"), 0);
}

void TestLisLink::httpWay()
{
    QVERIFY(startPeer("http"));
    const QString url = QString("http://127.0.0.1:%1/lis").arg(m_port);
    store(2, 1, url, "");
    DeviceSettingIni::Instance()->setEth0Param(0, 0, "127.0.0.2");
    SocketThread* link = startLink();
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    QVERIFY(waitSignal("up"));
    const QJsonObject handshake = events("post").first();
    // The peer logs bodies as hex, so they are decoded before they are compared.
    QCOMPARE(QByteArray::fromHex(handshake.value("body").toString().toLatin1()),
             QByteArray("RequestName=Connect"));
    const QJsonObject headers = handshake.value("headers").toObject();
    QCOMPARE(headers.value("LocalAddress").toString(), QString("127.0.0.2"));
    QCOMPARE(headers.value("Content-Type").toString(),
             QString("application/x-www-form-urlencoded;charset=utf-8"));

    AnalyzeResult record = storedResult(QDateTime(QDate(2024, 5, 6), QTime(9, 30)), "Momo");
    link->sendMyTcp(&record);
    QVERIFY(waitSignal("right"));
    const QJsonObject result = messages().first();
    const QByteArray body = QByteArray::fromHex(result.value("body").toString().toLatin1());
    // The 43 bytes are 42 characters of form text and the block's start byte. The HL7 block
    // follows as it is, with its markers and not percent-encoded.
    QCOMPARE(body.left(43), QByteArray("RequestName=UploadPanelResult&PanelResult=") + '\x0b');
    QVERIFY(body.endsWith("\x1c\x0d"));
    QCOMPARE(result.value("fields").toObject().value("PID-6").toString(), QString("Momo"));

    // The handshake is repeated every 20 s while connected.
    const auto handshakes = [this] {
        int n = 0;
        // Adds 1 for each body that equals the handshake; the expected text is turned into hex to
        // match the log.
        for (const QJsonObject& p : events("post"))
            n += p.value("body").toString() == QString(QByteArray("RequestName=Connect").toHex());
        return n;
    };
    QElapsedTimer clock;
    clock.start();
    const int before = handshakes();
    // Two more handshakes are needed: the first may come at any point within the running interval,
    // and only the second shows that a full interval has passed.
    QVERIFY(TestWait::until([&] { return handshakes() >= before + 2; }));
    QVERIFY(clock.elapsed() >= Clock::scaled(kReconnectMs));
    QCOMPARE(count("down"), 0);
}

void TestLisLink::httpReplies_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QStringList>("seen");
    QTest::newRow("accepted") << QByteArray("result aa") << QStringList{"right"};
    QTest::newRow("rejected") << QByteArray("result ae") << QStringList{"error"};
    QTest::newRow("worklist") << QByteArray("result worklist") << QStringList{"patient"};
    // An error status and an empty reply must produce no signal. There is nothing to wait for
    // then, which is why the test waits for the flag from postResult() instead.
    QTest::newRow("error status") << QByteArray("result error") << QStringList{};
    QTest::newRow("empty reply") << QByteArray("result empty") << QStringList{};
}

void TestLisLink::httpReplies()
{
    QFETCH(QByteArray, mode);
    QFETCH(QStringList, seen);
    QVERIFY(startPeer("http"));
    store(2, 2, QString("http://127.0.0.1:%1/lis").arg(m_port), "");
    SocketThread* link = startLink();
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    QVERIFY(waitSignal("up"));
    command(mode);
    const std::shared_ptr<bool> answered =
        postResult(storedResult(QDateTime(QDate(2024, 5, 6), QTime(9, 30)), "Momo"));
    QVERIFY(TestWait::until([&] { return messages().size() == 1; }));
    if (mode == "result worklist") {
        QVERIFY(TestWait::until([&] { return messages("ACK^Q03").size() == 1; }));
        const QJsonObject ack = messages("ACK^Q03").first();
        // Over HTTP the answer to a worklist cannot go back on the same exchange, so the link
        // posts it as a form of its own, with the framed block behind the field name.
        QVERIFY(QByteArray::fromHex(ack.value("body").toString().toLatin1())
                    .startsWith("ReturnPatient=\x0b"));
    }
    WAIT_VERIFY2(*answered, "the link has read the answer to the result post");
    QStringList got = m_signals;
    // The handshake's "up" is repeated on a timer or not depending on how long the test takes, so
    // it is removed before comparing.
    got.removeAll("up");
    QCOMPARE(got, seen);
}

void TestLisLink::httpLostHandshake()
{
    QVERIFY(startPeer("http"));
    store(2, 2, QString("http://127.0.0.1:%1/lis").arg(m_port), "");
    SocketThread* link = startLink();
    QMetaObject::invokeMethod(link, &SocketThread::Connect);
    QVERIFY(waitSignal("up"));
    // From here the peer leaves handshakes unanswered. The link has to notice this from its
    // regular handshake alone, since nothing else is being sent.
    command("connect silent");
    QVERIFY(waitSignal("down"));
    command("connect ok");
    QVERIFY(waitSignal("up", 2));
    // Going silent counts as one loss, however many handshakes went unanswered before the peer
    // replied again.
    QCOMPARE(count("down"), 1);
}

// Runs the tests on a QCoreApplication: queued signals and timers get their event loop, and no
// display is needed.
QTEST_GUILESS_MAIN(TestLisLink)
#include "tst_lislink.moc"
