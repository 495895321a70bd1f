#include "../calc/messagecapture.h"
#include "common/json.h"
#include "config/devicesettingini.h"
#include "factory/vx_httpservermodule.h"
#include "links/lanenvelope.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "peerprocess.h"
#include "platform/clock.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "waituntil.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {

VX_HttpServerModule* controlServer(const VX_LanManageModule& manager)
{
    return qobject_cast<VX_HttpServerModule*>(manager.getHttpServer());
}

// What a hub written in Python sends: its own JSON and digest.
QByteArray pythonEnvelope(const QString& payloadJson)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import base64,hashlib,json,sys\n"
                  "d=json.loads(sys.argv[1])\n"
                  "t=json.dumps(d,sort_keys=True,separators=(',',':'),ensure_ascii=False)\n"
                  "v=hashlib.md5(t.encode()).hexdigest()\n"
                  "o='{\"data\":'+t+',\"verify\":\"'+v+'\"}'\n"
                  "sys.stdout.write(base64.b64encode(o.encode()).decode())",
                  payloadJson});
    python.waitForFinished(20000);
    return python.readAllStandardOutput();
}

// The manager's pause between an announcement and the connection it asks for.
constexpr int kStartDelayMs = 100;

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

QNetworkAddressEntry entry(const QString& ip, const QString& mask)
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(ip));
    e.setNetmask(QHostAddress(mask));
    return e;
}

// A hub in Python playing `scenario`, with the program's time scale and the
// program's waits for the hub's answers (its acknowledgement, its heartbeat)
// as they are on this host.
bool startHub(PeerProcess& hub, const QString& scenario, const QStringList& args = {})
{
    return hub.start("tests/links/lanhub.py",
                     QStringList{scenario, "scale=" + QString::number(Clock::timeScale()),
                                 "ack=" + QString::number(Clock::replyWait(6000)),
                                 "check=" + QString::number(Clock::replyWait(10000))} +
                         args);
}

quint16 hubPort(const PeerProcess& hub)
{
    return hub.readyLine().mid(hub.readyLine().indexOf("port=") + 5).toUShort();
}

// A result message without its MSH-7, the time it was built: an item sent
// again is built again, so a second may have passed in between.
QString withoutMessageTime(const QString& message)
{
    QStringList fields = message.split('|');
    if (message.startsWith("MSH|") && fields.size() > 6)
        fields[6].clear();
    return fields.join('|');
}

} // namespace

class TstLanHub : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
        VX_LanManageModule::Config config;
        config.bindAddress = QHostAddress::LocalHost;
        config.discoveryPort = freeUdpPort();
        config.controlPort = 0;
        config.addresses = [] {
            return QList<QNetworkAddressEntry>{entry("10.0.0.5", "255.0.0.0"),
                                               entry("127.0.0.9", "255.0.0.0"),
                                               entry("127.0.0.1", "255.255.255.0")};
        };
        m_manager = std::make_unique<VX_LanManageModule>(config);
        m_discoveryPort = config.discoveryPort;
    }
    void cleanup()
    {
        m_manager.reset();
        m_root.reset();
    }

    void envelopeIsCanonical()
    {
        const QVariantMap payload{
            {"deviceId", "12é/4"}, {"ip", "1.2.3.4"}, {"port", 49111}, {"type", 2}, {"ratio", 2.0}};
        QCOMPARE(LanEnvelope::build(payload),
                 pythonEnvelope("{\"type\":2,\"port\":49111,\"ip\":\"1.2.3.4\","
                                "\"deviceId\":\"12é/4\",\"ratio\":2.0}"));
        QVariantMap opened;
        QByteArray split = LanEnvelope::build(payload);
        split.insert(10, "\n");
        QVERIFY(LanEnvelope::open(split, &opened));
        QCOMPARE(opened, payload);
    }

    void rejectedEnvelopes_data()
    {
        QTest::addColumn<QByteArray>("envelope");
        QTest::addColumn<QString>("log");
        const QByteArray digest = LanEnvelope::digest({{"type", 1}});
        QTest::newRow("not json") << QByteArray("bm90IGpzb24=") << "Parsing json Error: *";
        QTest::newRow("array") << QByteArray("WzFd") << "jsonMsg not Map";
        QTest::newRow("no verify")
            << Json::serialize(QVariantMap{{"data", QVariantMap{}}}).toBase64()
            << "find verify fail";
        QTest::newRow("data not object")
            << Json::serialize(QVariantMap{{"data", 1}, {"verify", "x"}}).toBase64()
            << "jsonData not Map";
        QTest::newRow("upper-case digest")
            << Json::serialize(QVariantMap{{"data", QVariantMap{{"type", 1}}},
                                           {"verify", QString(digest.toUpper())}})
                   .toBase64()
            << "strMd5Data != strVerify";
    }
    void rejectedEnvelopes()
    {
        QFETCH(QByteArray, envelope);
        QFETCH(QString, log);
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                 log, QRegularExpression::UnanchoredWildcardConversion)));
        QVariantMap payload;
        QVERIFY(!LanEnvelope::open(envelope, &payload));
    }

    void discoveryReply()
    {
        m_manager->slots_onStartGetUdpInfo();
        PeerProcess hub;
        // Two entries share the requester's subnet: the last one listed is announced.
        QVERIFY(startHub(hub, "discovery",
                         {"discovery=" + QString::number(m_discoveryPort), "device=123456",
                          "ip=127.0.0.1", "control=0"}));
        QVERIFY_PEER(hub);
        WAIT_VERIFY(controlServer(*m_manager)->isListening());
        QCOMPARE(m_manager->GetDeviceIp(QHostAddress("192.168.9.9")),
                 QString(VX_LanManageModule::kFallbackAddress));
    }

    // A factory tool on the development machine follows the discovery
    // answer of a manager with the default address source to the control
    // server and connects.
    void hostModeAnnouncesTheListeningServer()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        VX_LanManageModule::Config config;
        config.bindAddress = QHostAddress::LocalHost;
        config.discoveryPort = freeUdpPort();
        config.controlPort = probe.serverPort();
        probe.close();
        VX_LanManageModule manager(config);
        manager.slots_onStartGetUdpInfo();
        QUdpSocket tool;
        QVERIFY(tool.bind(QHostAddress::LocalHost, 0));
        tool.writeDatagram(LanEnvelope::build({{"type", 1}}), QHostAddress::LocalHost,
                           config.discoveryPort);
        WAIT_VERIFY(tool.hasPendingDatagrams());
        QVariantMap reply;
        QVERIFY(LanEnvelope::open(tool.receiveDatagram().data(), &reply));
        QCOMPARE(reply.value("ip").toString(), QString("127.0.0.1"));
        QCOMPARE(reply.value("port").toInt(), config.controlPort);
        WAIT_VERIFY(controlServer(manager)->isListening());
        QTcpSocket control;
        control.connectToHost(reply.value("ip").toString(), quint16(reply.value("port").toInt()));
        WAIT_VERIFY(control.state() == QAbstractSocket::ConnectedState);
    }

    // A datagram the manager cannot use is dropped, and the request behind
    // it, already waiting, is still answered.
    void badDatagramIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not an envelope") << QByteArray("bm90IGpzb24=");
        QTest::newRow("announcement without its address") << LanEnvelope::build({{"port", 49200}});
    }
    void badDatagramIsSkipped()
    {
        QFETCH(QByteArray, datagram);
        m_manager->slots_onStartGetUdpInfo();
        QUdpSocket tool;
        QVERIFY(tool.bind(QHostAddress::LocalHost, 0));
        // Both wait in the socket before the manager reads either.
        QCOMPARE(tool.writeDatagram(datagram, QHostAddress::LocalHost, m_discoveryPort),
                 qint64(datagram.size()));
        tool.writeDatagram(LanEnvelope::build({{"type", 1}}), QHostAddress::LocalHost,
                           m_discoveryPort);
        WAIT_VERIFY(tool.hasPendingDatagrams());
        QVariantMap reply;
        QVERIFY(LanEnvelope::open(tool.receiveDatagram().data(), &reply));
        QCOMPARE(reply.value("type").toInt(), 2);
    }

    // The hub announces itself by UDP ("$port" is its TCP port); a connected
    // client is not moved by a second hub's announcement.
    void announcements_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QString>("log");
        const QString hub = R"("ip":"127.0.0.1","port":$port)";
        QTest::newRow("type 3") << "{" + hub + R"(,"type":3})" << 1 << true << "";
        QTest::newRow("no type, never set") << "{" + hub + "}" << 0 << true << "";
        QTest::newRow("type as text") << "{" + hub + R"(,"type":"3"})" << 1 << true << "";
        QTest::newRow("manual mode") << "{" + hub + R"(,"type":3})" << 2 << false << "";
        QTest::newRow("name, not an address")
            << R"({"ip":"hub.local","port":$port,"type":3})" << 1 << false << "find ip fail";
        QTest::newRow("no port") << R"({"ip":"127.0.0.1","type":3})" << 1 << false
                                 << "find port fail";
        QTest::newRow("port 0") << R"({"ip":"127.0.0.1","port":0,"type":3})" << 1 << false
                                << "find port fail";
        QTest::newRow("port 65536")
            << R"({"ip":"127.0.0.1","port":65536,"type":3})" << 1 << false << "find port fail";
    }
    void announcements()
    {
        QFETCH(QString, payload);
        QFETCH(int, mode);
        QFETCH(bool, connects);
        QFETCH(QString, log);
        DeviceSettingIni::Instance()->setInHubInfo({mode, QString(), -1});
        m_manager->slots_onStartGetUdpInfo();
        if (!log.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        PeerProcess hub;
        QVERIFY(startHub(hub, "announce",
                         {"discovery=" + QString::number(m_discoveryPort), "payload=" + payload,
                          QStringLiteral("connects=") + (connects ? "1" : "0")}));
        // The announcement the hub is asking about has been read: a
        // connection it asked for is started after the manager's start
        // delay, on the client's thread.
        QVERIFY2(hub.awaitLine("announced"), hub.output().constData());
        QVERIFY(TestWait::pastTimers(m_manager->getTcpClient(), 2 * Clock::scaled(kStartDelayMs)));
        hub.send("go");
        QVERIFY_PEER(hub);
    }

    // Identification with its keys in order, heartbeat frames byte for byte,
    // and a hub that falls silent dropped 10 to 20 s after its last heartbeat.
    void identificationHeartbeatAndSilentHub()
    {
        PeerProcess hub;
        QVERIFY(startHub(hub, "identify", {"device=123456"}));
        QSignalSpy connected(m_manager->getTcpClient(), &VX_TcpClientModule::Signal_SendIpAndPort);
        m_manager->Slot_OnConnectTypeChanged(2, "127.0.0.1", hubPort(hub));
        QVERIFY_PEER(hub);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(DeviceSettingIni::Instance()->getInHubInfo().Port, int(hubPort(hub)));
        QVERIFY(!m_manager->getTcpClient()->getClientIsConnect());
    }

    // A batch the analyzer starts (a failure acknowledgement resends the
    // item; a single send meanwhile is ignored), then the hub's sync request
    // that it never acknowledges: four sends 6 s apart, then sendtimeout().
    void batchWithFailuresAndTimeouts()
    {
        QStringList dates;
        for (int day = 1; day <= 2; ++day) {
            AnalyzeResult r;
            r.setDateTime(QDateTime(QDate::currentDate().addDays(-day), QTime(8, 0)));
            r.setPanelID("5");
            r.setTestDB({{"GLU", 1, 2, "mg/dL", 0, 9, 1}});
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
            dates << r.getDateTime().toString("yyyyMMddhhmmss");
        }
        PeerProcess hub;
        QVERIFY(startHub(hub, "batch",
                         {"dates=" + dates.join(','),
                          "begin=" + QDate::currentDate().addDays(-2).toString("yyyy-MM-dd"),
                          "end=" + QDate::currentDate().toString("yyyy-MM-dd")}));
        VX_TcpClientModule* client = m_manager->getTcpClient();
        QSignalSpy done(client, &VX_TcpClientModule::sendAllData);
        QSignalSpy timedOut(client, &VX_TcpClientModule::sendtimeout);
        client->setServerIpAndPort("127.0.0.1", hubPort(hub));
        client->slots_OnConnectServer();
        WAIT_VERIFY(client->getClientIsConnect());
        client->SendBiochemicalAndQCDataByDate(QDate::currentDate(), QDate::currentDate(), true);
        client->SendSingleData(AnalyzeResult());
        QCOMPARE(client->transferState(), int(VX_TcpClientModule::AnalyzerBatch));
        // The hub looks for a fifth send once the link has given up.
        WAIT_VERIFY_SEEN(timedOut.count() == 1, "the link giving up",
                         [&] { return QString::fromUtf8(hub.output()); });
        hub.send("timed out");
        QVERIFY_PEER(hub);
        QCOMPARE(done.count(), 1);
        QCOMPARE(timedOut.count(), 1);
        QCOMPARE(client->transferState(), int(VX_TcpClientModule::Idle));
    }

    void nothingStoredEndsAtOnce()
    {
        VX_TcpClientModule client;
        QSignalSpy done(&client, &VX_TcpClientModule::sendAllData);
        client.SendBiochemicalAndQCDataByDate(QDate::currentDate(), QDate::currentDate(), true);
        QCOMPARE(done.count(), 1);
        // Without a socket nothing is written and no transfer stays open.
        client.SendSingleData(AnalyzeResult());
        QCOMPARE(client.transferState(), int(VX_TcpClientModule::Idle));
    }

    // A message longer than any hub's without its frame end is dropped up
    // to that end, with one log line, even when the end comes split across
    // reads; the stream goes on from there.
    void oversizedMessageIsDroppedUpToItsEnd()
    {
        const QByteArray end = LanEnvelope::kFrameEnd;
        LanEnvelope::StreamCutter stream;
        MessageCapture log;
        QVERIFY(stream.take(QByteArray(LanEnvelope::StreamCutter::kMaxMessage + 1, 'A')).isEmpty());
        QVERIFY(stream.pending() < end.size());
        QVERIFY(stream.take(QByteArray(5000, 'A') + end.left(2)).isEmpty());
        QCOMPARE(stream.take(end.mid(2) + "next" + end + "last"), QList<QByteArray>{"next"});
        QCOMPARE(stream.pending(), 4);
        QCOMPARE(log.lines(QtWarningMsg).filter("without a frame end").size(), 1);
        stream.clear();
        QCOMPARE(stream.take("fresh" + end), QList<QByteArray>{"fresh"});
    }

    // Garbage, a message past the limit, then an acknowledgement: the
    // acknowledgement still arrives, and the long message costs one log line.
    void hubLinkSurvivesAnOversizedMessage()
    {
        QTcpServer hub;
        QVERIFY(hub.listen(QHostAddress::LocalHost, 0));
        VX_TcpClientModule client;
        QSignalSpy right(&client, &VX_TcpClientModule::receiveright);
        client.setServerIpAndPort("127.0.0.1", hub.serverPort());
        client.slots_OnConnectServer();
        WAIT_VERIFY(hub.hasPendingConnections());
        QTcpSocket* socket = hub.nextPendingConnection();
        MessageCapture log;
        socket->write("garbage" + LanEnvelope::kFrameEnd);
        socket->write(QByteArray(LanEnvelope::StreamCutter::kMaxMessage + 1, 'A'));
        WAIT_COMPARE(log.lines(QtWarningMsg).filter("without a frame end").size(), 1);
        socket->write(QByteArray(100, 'A') + LanEnvelope::kFrameEnd +
                      LanEnvelope::build({{"result", 0}, {"type", 5}}) + LanEnvelope::kFrameEnd);
        WAIT_COMPARE(right.count(), 1);
        QCOMPARE(log.lines(QtWarningMsg).filter("without a frame end").size(), 1);
    }

    // A sync the hub asks for: the day's results first, then its QC groups,
    // one per acknowledgement; a failure answer brings the same item again,
    // and the last acknowledgement ends the transfer.
    void hubSyncSendsResultsThenQcGroups()
    {
        const QDateTime tested(QDate::currentDate(), QTime(8, 0));
        AnalyzeResult result;
        result.setDateTime(tested);
        result.setPanelID("5");
        result.setTestDB({{"GLU", 1, 2, "mg/dL", 0, 9, 1}});
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&result, 1));
        AnalyzeResult qc;
        qc.setDateTime(tested);
        QualityControlResult value;
        value.lot = "Q1";
        value.analyzeType = "QCPANEL";
        value.name = "ALB";
        value.result = 3;
        value.analyzeDate = tested.date();
        value.analyzeTime = tested.time();
        qc.qualityControlDB = {value};
        QVERIFY(SqliteInterface::Instance()->createQualityControlData(&qc));

        QTcpServer hub;
        QVERIFY(hub.listen(QHostAddress::LocalHost, 0));
        VX_TcpClientModule client;
        QSignalSpy done(&client, &VX_TcpClientModule::sendAllData);
        client.setServerIpAndPort("127.0.0.1", hub.serverPort());
        client.slots_OnConnectServer();
        WAIT_VERIFY(hub.hasPendingConnections());
        QTcpSocket* socket = hub.nextPendingConnection();
        QByteArray buffer;
        // The next message that is no heartbeat.
        auto next = [&] {
            QVariantMap payload;
            const bool got = TestWait::until([&] {
                buffer += socket->readAll();
                for (int end = buffer.indexOf(LanEnvelope::kFrameEnd); end >= 0;
                     end = buffer.indexOf(LanEnvelope::kFrameEnd)) {
                    payload.clear();
                    LanEnvelope::open(buffer.left(end), &payload);
                    buffer.remove(0, end + LanEnvelope::kFrameEnd.size());
                    if (payload.value("type").toInt() != 2)
                        return true;
                }
                return false;
            });
            return got ? payload : QVariantMap();
        };
        auto send = [&](const QVariantMap& payload) {
            socket->write(LanEnvelope::build(payload) + LanEnvelope::kFrameEnd);
        };
        QCOMPARE(next().value("type").toInt(), 1);
        const QString day = tested.date().toString("yyyy-MM-dd");
        send({{"beginTime", day}, {"endTime", day}, {"type", 3}});
        const QString first = next().value("dataInfo").toString();
        QVERIFY2(first.contains("GLU"), qPrintable(first));
        send({{"result", 1}, {"type", 5}});
        QCOMPARE(withoutMessageTime(next().value("dataInfo").toString()),
                 withoutMessageTime(first));
        send({{"result", 0}, {"type", 5}});
        const QString group = next().value("dataInfo").toString();
        QVERIFY2(group.contains("Q1") && !group.contains("GLU"), qPrintable(group));
        QCOMPARE(client.transferState(), int(VX_TcpClientModule::HubBatch));
        send({{"result", 0}, {"type", 5}});
        WAIT_COMPARE(done.count(), 1);
        QCOMPARE(client.transferState(), int(VX_TcpClientModule::Idle));
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<VX_LanManageModule> m_manager;
    quint16 m_discoveryPort = 0;
};

QTEST_MAIN(TstLanHub)
#include "tst_lanhub.moc"
