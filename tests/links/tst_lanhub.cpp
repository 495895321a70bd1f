#include "common/json.h"
#include "config/devicesettingini.h"
#include "links/lanenvelope.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "store/sqliteinterface.h"
#include "testroot.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

namespace {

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

// The hub's end of one TCP connection.
class HubPeer
{
public:
    HubPeer() { m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    bool accept(int ms = 5000)
    {
        if (!QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }, ms))
            return false;
        m_socket = m_server.nextPendingConnection();
        return true;
    }
    // The next frame's payload, waiting up to 5 s.
    QVariantMap next()
    {
        QVariantMap payload;
        const bool got = QTest::qWaitFor(
            [&] {
                m_buffer += m_socket->readAll();
                const int end = m_buffer.indexOf(LanEnvelope::kFrameEnd);
                if (end < 0)
                    return false;
                m_last = m_buffer.left(end);
                m_buffer.remove(0, end + LanEnvelope::kFrameEnd.size());
                return true;
            },
            5000);
        if (got)
            LanEnvelope::open(m_last, &payload);
        return payload;
    }
    // The next payload of the given type, skipping heartbeats.
    QVariantMap nextOfType(int type)
    {
        for (int i = 0; i < 50; ++i) {
            const QVariantMap p = next();
            if (p.isEmpty() || p.value("type").toInt() == type)
                return p;
        }
        return {};
    }
    QByteArray lastFrame() const { return m_last; }
    void send(const QVariantMap& payload)
    {
        m_socket->write(LanEnvelope::build(payload) + LanEnvelope::kFrameEnd);
        m_socket->flush();
    }
    QTcpSocket* socket() const { return m_socket; }

private:
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_buffer;
    QByteArray m_last;
};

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
        SqliteInterface::resetInstanceForTest();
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
        QUdpSocket hub;
        QVERIFY(hub.bind(QHostAddress::LocalHost, 0));
        hub.writeDatagram(LanEnvelope::build({{"type", 4}}), QHostAddress::LocalHost,
                          m_discoveryPort);
        hub.writeDatagram(pythonEnvelope("{\"type\":1}"), QHostAddress::LocalHost, m_discoveryPort);
        QVERIFY(QTest::qWaitFor([&] { return hub.hasPendingDatagrams(); }, 5000));
        const QNetworkDatagram reply = hub.receiveDatagram();
        // Two entries share the requester's subnet: the last one listed is announced.
        QCOMPARE(reply.data(), pythonEnvelope("{\"deviceId\":\"123456\",\"ip\":\"127.0.0.1\","
                                              "\"port\":0,\"type\":2}"));
        QTRY_VERIFY(m_manager->getHttpServer()->isListening());
        QCOMPARE(m_manager->GetDeviceIp(QHostAddress("192.168.9.9")),
                 QString(VX_LanManageModule::kFallbackAddress));
    }

    void announcements_data()
    {
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("log");
        QTest::newRow("type 3") << QVariantMap{{"type", 3}, {"ip", "127.0.0.1"}} << 1 << "";
        QTest::newRow("no type") << QVariantMap{{"ip", "127.0.0.1"}} << 0 << "";
        QTest::newRow("manual mode") << QVariantMap{{"type", 3}, {"ip", "127.0.0.1"}} << 2 << "-";
        QTest::newRow("bad ip") << QVariantMap{{"type", 3}, {"ip", "hub.local"}} << 1
                                << "find ip fail";
        QTest::newRow("port 0") << QVariantMap{{"type", "3"}, {"ip", "127.0.0.1"}, {"port", 0}} << 1
                                << "find port fail";
    }
    void announcements()
    {
        QFETCH(QVariantMap, payload);
        QFETCH(int, mode);
        QFETCH(QString, log);
        HubPeer hub;
        if (!payload.contains("port"))
            payload.insert("port", hub.port());
        DeviceSettingIni::Instance()->setInHubInfo({mode, QString(), -1});
        if (log.size() > 1)
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        m_manager->handleSendIpAndPort(payload, QHostAddress::LocalHost, 1);
        QCOMPARE(hub.accept(log.isEmpty() ? 5000 : 500), log.isEmpty());
    }

    void identificationAndHeartbeat()
    {
        HubPeer hub;
        QSignalSpy connected(m_manager->getTcpClient(), &VX_TcpClientModule::Signal_SendIpAndPort);
        m_manager->Slot_OnConnectTypeChanged(2, "127.0.0.1", hub.port());
        QVERIFY(hub.accept());
        hub.next();
        const QByteArray text = QByteArray::fromBase64(hub.lastFrame());
        int at = 0;
        for (const char* key :
             {"{\"data\":{\"606Version\":", ",\"FPGAVersion\":",
              ",\"deviceId\":\"123456\",\"softVersion\":\"2.2.0.9\",\"type\":1},"}) {
            const int found = text.indexOf(key, at);
            QVERIFY2(found >= at, qPrintable(text));
            at = found;
        }
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(DeviceSettingIni::Instance()->getInHubInfo().Port, int(hub.port()));
        hub.nextOfType(2);
        QCOMPARE(hub.lastFrame(), LanEnvelope::build({{"heartbeat", 1}, {"type", 2}}));
        // A silent hub is dropped.
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->getTcpClient()->getClientIsConnect(), 5000);
    }

    void batchWithFailuresAndTimeouts()
    {
        for (int day = 1; day <= 2; ++day) {
            AnalyzeResult r;
            r.setDateTime(QDateTime(QDate::currentDate().addDays(-day), QTime(8, 0)));
            r.setPanelID("5");
            r.setTestDB({{"GLU", 1, 2, "mg/dL", 0, 9, 1}});
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        }
        HubPeer hub;
        VX_TcpClientModule* client = m_manager->getTcpClient();
        client->setServerIpAndPort("127.0.0.1", hub.port());
        client->slots_OnConnectServer();
        QVERIFY(hub.accept());
        QTRY_VERIFY(client->getClientIsConnect());
        QSignalSpy done(client, &VX_TcpClientModule::sendAllData);
        QSignalSpy timedOut(client, &VX_TcpClientModule::sendtimeout);
        client->SendBiochemicalAndQCDataByDate(QDate::currentDate(), QDate::currentDate(), true);
        QVariantMap data = hub.nextOfType(4);
        QVERIFY(data.value("dataInfo").toString().contains("\r"));
        hub.send({{"type", 5}, {"result", 1}});
        const QString first = data.value("dataInfo").toString().section('\r', 2, 2);
        QCOMPARE(hub.nextOfType(4).value("dataInfo").toString().section('\r', 2, 2), first);
        client->SendSingleData(AnalyzeResult());
        QCOMPARE(client->transferState(), int(VX_TcpClientModule::AnalyzerBatch));
        hub.send({{"type", 5}, {"result", 0}});
        QVERIFY(hub.nextOfType(4).value("dataInfo").toString().section('\r', 2, 2) != first);
        hub.send({{"type", 5}, {"result", 0}});
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(client->transferState(), int(VX_TcpClientModule::Idle));

        // A hub that never answers: four sends, then the batch is given up.
        hub.send({{"type", 3},
                  {"beginTime", QDate::currentDate().addDays(-2).toString("yyyy-MM-dd")},
                  {"endTime", QDate::currentDate().toString("yyyy-MM-dd")}});
        for (int send = 0; send < 4; ++send) {
            QVERIFY(!hub.nextOfType(4).isEmpty());
            hub.send({{"type", 2}, {"heartbeat", 0}});
        }
        QTRY_COMPARE_WITH_TIMEOUT(timedOut.count(), 1, 5000);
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

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<VX_LanManageModule> m_manager;
    quint16 m_discoveryPort = 0;
};

QTEST_MAIN(TstLanHub)
#include "tst_lanhub.moc"
