// The older LAN hub client against a hub on 127.0.0.1: its binary frames and
// commands, the host route it asks for, discovery, and a sync transfer.
#include "../calc/messagecapture.h"
#include "config/configdefaults.h"
#include "config/devicesettingini.h"
#include "config/startmode.h"
#include "links/cls_inhubmange.h"
#include "links/lanenvelope.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "run/testactivity.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

namespace {

// The mask the hub masks its packages with; a test may store another one.
quint8 s_mask = ConfigDefaults::kInHubFrameMask;

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

QByteArray masked(QByteArray data)
{
    for (char& byte : data)
        byte = char(quint8(byte) ^ s_mask);
    return data;
}

struct Frame
{
    int count = 0;
    int number = 0;
    QByteArray plain;
    bool crcOk = false;
};

// The hub's end of the TCP link, reading what the client writes.
class Hub
{
public:
    Hub() { m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    bool accept()
    {
        if (!TestWait::until([this] { return m_server.hasPendingConnections(); }))
            return false;
        m_socket = m_server.nextPendingConnection();
        return true;
    }
    // The next message up to its end marker.
    QByteArray next()
    {
        QByteArray msg;
        (void)TestWait::until([&] {
            m_buffer += m_socket->readAll();
            const int end = m_buffer.indexOf(LanEnvelope::kFrameEnd);
            if (end < 0)
                return false;
            msg = m_buffer.left(end);
            m_buffer.remove(0, end + LanEnvelope::kFrameEnd.size());
            return true;
        });
        return msg;
    }
    QVariantMap nextPayload()
    {
        QVariantMap payload;
        LanEnvelope::open(next(), &payload);
        return payload;
    }
    // The next result or QC message; heartbeats on the way are answered, as a live hub does.
    QVariantMap nextData()
    {
        for (;;) {
            const QVariantMap payload = nextPayload();
            if (payload.value("type").toInt() != 2)
                return payload;
            send({{"heartbeat", 1}, {"type", 2}});
        }
    }
    // Answers the heartbeats that have come, as a live hub does; true while
    // nothing else came.
    bool answerHeartbeats()
    {
        m_buffer += m_socket->readAll();
        bool onlyHeartbeats = true;
        for (int end = m_buffer.indexOf(LanEnvelope::kFrameEnd); end >= 0;
             end = m_buffer.indexOf(LanEnvelope::kFrameEnd)) {
            QVariantMap payload;
            LanEnvelope::open(m_buffer.left(end), &payload);
            m_buffer.remove(0, end + LanEnvelope::kFrameEnd.size());
            if (payload.value("type").toInt() == 2)
                send({{"heartbeat", 1}, {"type", 2}});
            else
                onlyHeartbeats = false;
        }
        return onlyHeartbeats;
    }
    Frame nextFrame()
    {
        QByteArray raw = next();
        while (!raw.isEmpty() && !raw.startsWith("\x7E\x7A"))
            raw = next();
        Frame f;
        if (raw.size() < 18 || !raw.startsWith("\x7E\x7A"))
            return f;
        auto be = [&](int at) { return (quint8(raw[at]) << 8) | quint8(raw[at + 1]); };
        f.count = be(10);
        f.number = be(12);
        const QByteArray body = raw.mid(16, be(14));
        f.plain = masked(body);
        f.crcOk = raw.size() == body.size() + 18 &&
                  CLS_InhubMange::calculateCRC(body) == be(16 + body.size());
        return f;
    }
    void send(const QVariantMap& payload)
    {
        sendRaw(LanEnvelope::build(payload) + LanEnvelope::kFrameEnd);
    }
    void sendRaw(const QByteArray& bytes)
    {
        m_socket->write(bytes);
        m_socket->flush();
    }

private:
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_buffer;
};

void storeHub(int type, const QString& ip, int port)
{
    DeviceSettingIni::Instance()->setInHubInfo({type, ip, port});
}

QNetworkAddressEntry entry(const QString& ip, int prefix)
{
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(ip));
    e.setPrefixLength(prefix);
    return e;
}

} // namespace

class TestInhubMange : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        TestActivity::setBiochemistry(false);
        StartMode::setType(0);
    }
    void cleanup()
    {
        m_client.reset();
        m_hub.reset();
        TestActivity::setBiochemistry(false);
        StartMode::setType(0);
        s_mask = ConfigDefaults::kInHubFrameMask;
        m_root.reset();
    }

    void crc_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("crc");
        QTest::newRow("check string") << QByteArray("123456789") << 0x4B37;
        QTest::newRow("empty") << QByteArray() << 0xFFFF;
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0x40BF;
    }
    void crc()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, crc);
        QCOMPARE(int(CLS_InhubMange::calculateCRC(data)), crc);
    }

    void messagesAreCutIntoPackages()
    {
        linkUp();
        const QByteArray full(1025, 'q');
        m_client->SendMessage(full.left(1024));
        Frame one = m_hub->nextFrame();
        QVERIFY(one.crcOk);
        QCOMPARE(one.count, 1);
        QCOMPARE(one.number, 1);
        QCOMPARE(one.plain, full.left(1024));

        m_client->SendMessage(QByteArray());
        m_client->SendMessage(full);
        const Frame first = m_hub->nextFrame();
        const Frame second = m_hub->nextFrame();
        QVERIFY(first.crcOk && second.crcOk);
        QCOMPARE(QList<int>({first.count, first.number, second.count, second.number}),
                 QList<int>({2, 1, 2, 2}));
        QCOMPARE(first.plain + second.plain, full);
    }

    void updateState_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("state");
        QTest::newRow("test runs") << true << 2 << 2;
        QTest::newRow("normal start") << false << 0 << 1;
        QTest::newRow("factory start") << false << 1 << 1;
        QTest::newRow("local server") << false << 2 << 3;
        QTest::newRow("restricted") << false << 3 << 3;
    }
    void updateState()
    {
        QFETCH(bool, testing);
        QFETCH(int, startType);
        QFETCH(int, state);
        linkUp();
        TestActivity::setBiochemistry(testing);
        StartMode::setType(startType);
        m_client->UpdateState();
        QCOMPARE(m_hub->nextFrame().plain, QByteArray("\x02\x00", 2) + char(state));
    }

    void commands()
    {
        storeHub(2, "127.0.0.1", 1);
        makeClient();
        // Reconnect flag set: the client reconnects instead of reporting.
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x01\x01\x00\x00\x3C\x1E", 6)));
        QVERIFY(m_client->m_timerReconnect->isActive());
        QVERIFY(!m_client->m_timerUpdateState->isActive());
        m_client->m_timerReconnect->stop();
        // Too short to carry its fields: nothing read past the end.
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x01\x00", 2)));
        QVERIFY(!m_client->m_timerUpdateState->isActive());
        // A failed login acknowledgement drops the link; the stored manual hub reconnects.
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x03\x01", 2)));
        QVERIFY(m_client->m_timerReconnect->isActive());
    }

    // Garbage, a message longer than any hub's without its end, then a
    // heartbeat: the long message is dropped up to its end with one log
    // line, the buffer stays bounded, and the heartbeat still counts.
    void oversizedMessageIsDropped()
    {
        linkUp();
        MessageCapture log;
        m_client->m_lastHeartbeat.invalidate();
        m_hub->sendRaw("garbage" + LanEnvelope::kFrameEnd);
        m_hub->sendRaw(QByteArray(LanEnvelope::StreamCutter::kMaxMessage + 1, 'A'));
        WAIT_COMPARE(log.lines(QtWarningMsg).filter("without a frame end").size(), 1);
        QVERIFY(m_client->m_textStream.pending() < LanEnvelope::kFrameEnd.size());
        m_hub->sendRaw(QByteArray(100, 'A') + LanEnvelope::kFrameEnd);
        m_hub->send({{"heartbeat", 1}, {"type", 2}});
        WAIT_VERIFY(m_client->m_lastHeartbeat.isValid());
        QCOMPARE(log.lines(QtWarningMsg).filter("without a frame end").size(), 1);
    }

    // A device given another mask in its settings masks and unmasks with it.
    void frameMaskFromTheSettings()
    {
        QVERIFY(TestRoot::writeFile(m_root->app("Setting.ini"), "[Inhub]\nFrameMask=51\n"));
        DeviceSettingIni::resetInstanceForTest();
        s_mask = 0x33;
        linkUp();
        m_client->UpdateState();
        const Frame state = m_hub->nextFrame();
        QVERIFY(state.crcOk);
        QCOMPARE(state.plain, QByteArray("\x02\x00\x01", 3));
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x01\x00\x00\x00\x3C\x1E", 6)));
        QCOMPARE(m_client->m_timerUpdateState->interval(), Clock::scaled(60000));
        QCOMPARE(m_client->m_timerKeepAlive->interval(), Clock::scaled(30000));
    }

    void loginSyncSendsNewerResults()
    {
        for (int hour : {7, 9, 10}) {
            AnalyzeResult r;
            r.setDateTime(QDateTime(QDate(2024, 5, 2), QTime(hour, 0)));
            r.setPanelID("5");
            r.setTestDB({{"GLU", 1, 2, "mg/dL", 0, 9, 1}});
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        }
        linkUp();
        // The keep-alive period the hub sets first; before it the link would drop at once.
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x01\x00\x00\x00\x3C\xFF", 6)));
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x82\x00", 2) + "20240502080000"));
        QCOMPARE(m_hub->nextFrame().plain, QByteArray("\x82\x00\x00\x02", 4));
        QCOMPARE(m_hub->nextData().value("type").toInt(), 4);
        QVERIFY(m_client->m_loginTransfer);
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x03\x00", 2)));
        QCOMPARE(m_hub->nextData().value("type").toInt(), 4);
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x03\x00", 2)));
        QVERIFY(!m_client->m_loginTransfer);
    }

    void hostRoute_data()
    {
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("hub beyond the subnet")
            << "10.0.0.1" << 1 << "10.0.0.5"
            << QStringList{"ip route add 127.0.0.1 via 10.0.0.1 dev eth0", "ip route"};
        QTest::newRow("over Wi-Fi")
            << "10.0.0.1" << 2 << "10.0.0.5"
            << QStringList{"ip route add 127.0.0.1 via 10.0.0.1 dev wlan0", "ip route"};
        QTest::newRow("hub in the subnet") << "127.0.0.254" << 1 << "127.0.0.5" << QStringList{};
        QTest::newRow("no gateway") << "" << 1 << "10.0.0.5" << QStringList{};
        QTest::newRow("gateway not an address")
            << "10.0.0.1;reboot" << 1 << "10.0.0.5" << QStringList{};
        QTest::newRow("no interface chosen") << "10.0.0.1" << 0 << "10.0.0.5" << QStringList{};
    }
    void hostRoute()
    {
        QFETCH(QString, gateway);
        QFETCH(int, way);
        QFETCH(QString, local);
        QFETCH(QStringList, commands);
        NetConfig net;
        net.ConnectWay = way;
        net.Gateway = gateway;
        QVERIFY(DeviceSettingIni::Instance()->setNetConfig(net));
        m_hub = std::make_unique<Hub>();
        storeHub(2, "127.0.0.1", m_hub->port());
        makeClient([local](const QString&) { return entry(local, 24); });
        const QStringList before = SystemCommand::journal();
        m_client->StartConnect();
        QVERIFY(m_hub->accept());
        QCOMPARE(SystemCommand::journal().mid(before.size()), commands);
    }

    void discovery()
    {
        m_hub = std::make_unique<Hub>();
        storeHub(1, QString(), -1);
        const quint16 udp = makeClient();
        QSignalSpy found(m_client.get(), &CLS_InhubMange::Signal_GetNetInHub);
        m_client->StartConnect();
        QUdpSocket hub;
        auto announce = [&](const QVariantMap& data) {
            hub.writeDatagram(LanEnvelope::build(data), QHostAddress::LocalHost, udp);
        };
        announce({{"ip", "127.0.0.1;reboot"}, {"port", m_hub->port()}});
        announce({{"ip", "127.0.0.1"}, {"port", 70000}});
        announce({{"ip", "127.0.0.1"}});
        // The datagrams are read in order: the hub found first is the valid one.
        announce({{"ip", "127.0.0.1"}, {"port", m_hub->port()}});
        WAIT_VERIFY(!found.isEmpty());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), QList<QVariant>({"127.0.0.1", QString::number(m_hub->port())}));
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);
        const NetInHubInfo stored = DeviceSettingIni::Instance()->getInHubInfo();
        QCOMPARE(stored.IP, QString("127.0.0.1"));
        QCOMPARE(stored.Port, int(m_hub->port()));
    }

    // Results first, one per acknowledgement, then QC groups; a negative
    // acknowledgement resends; silence gives up after four sends.
    void syncTransfer()
    {
        AnalyzeResult r;
        r.setDateTime(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
        r.setPanelID("5");
        r.setTestDB({{"GLU", 1, 2, "mg/dL", 0, 9, 1}});
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        linkUp();
        QSignalSpy all(m_client.get(), &CLS_InhubMange::sendAllData);
        QSignalSpy timeout(m_client.get(), &CLS_InhubMange::sendtimeout);
        m_hub->send({{"type", 3}, {"beginTime", "2024-05-02"}, {"endTime", "2024-05-02"}});
        // The message header carries the send time; the rest names the result.
        auto result = [this] {
            const QString text = m_hub->nextData().value("dataInfo").toString();
            return text.mid(text.indexOf("\rPID"));
        };
        const QString first = result();
        QVERIFY(first.contains("GLU"));
        m_hub->send({{"type", 5}, {"result", 1}});
        QCOMPARE(result(), first);
        m_hub->send({{"type", 5}, {"result", 0}});
        QTRY_COMPARE(all.size(), 1);
        QVERIFY(!m_client->m_syncTransfer);

        m_hub->send({{"type", 3}, {"beginTime", "2024-05-02"}, {"endTime", "2024-05-02"}});
        for (int send = 0; send < 4; ++send)
            QCOMPARE(result(), first);
        // A hub that is alive but never acknowledges: no fifth send before the time-out.
        bool onlyHeartbeats = true;
        WAIT_VERIFY(
            (onlyHeartbeats = m_hub->answerHeartbeats() && onlyHeartbeats, timeout.size() == 1));
        QVERIFY(onlyHeartbeats);
        QCOMPARE(timeout.size(), 1);
        QVERIFY(!m_client->m_syncTransfer);
    }

private:
    quint16 makeClient(std::function<QNetworkAddressEntry(const QString&)> iface = {})
    {
        CLS_InhubMange::Config config;
        config.bindAddress = QHostAddress::LocalHost;
        config.discoveryPort = freeUdpPort();
        config.interfaceAddress =
            iface ? iface : [](const QString&) { return entry("127.0.0.5", 8); };
        m_client = std::make_unique<CLS_InhubMange>(config);
        return config.discoveryPort;
    }
    void linkUp()
    {
        m_hub = std::make_unique<Hub>();
        storeHub(2, "127.0.0.1", m_hub->port());
        makeClient();
        m_client->StartConnect();
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);
    }

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Hub> m_hub;
    std::unique_ptr<CLS_InhubMange> m_client;
};

QTEST_MAIN(TestInhubMange)
#include "tst_inhubmange.moc"
