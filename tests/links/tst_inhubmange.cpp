// The earlier LAN hub client against a hub of its generation on 127.0.0.1:
// the announcement datagram, the host route, the text link with its live
// results and sync transfers, what a broken hub sends, and the binary layer
// of the earlier protocol as it is called: the client's own frames, the
// frame reader on its buffer and the commands.
#include "../calc/messagecapture.h"
#include "common/processinstance.h"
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
#include "threadspy.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

namespace {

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

quint16 crc16(const QByteArray& data)
{
    // CRC-16/MODBUS written out here, so the client's own is not its check.
    quint16 crc = 0xFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

// A frame as the hub builds it: masked package, big-endian fields, CRC.
QByteArray hubFrame(const QByteArray& plain, int count = 1, int number = 1)
{
    const QByteArray body = masked(plain);
    QByteArray out("\x7E\x7A", 2);
    out += QByteArray(8, '\x01');
    for (int value : {count, number, int(body.size())})
        out += char(value >> 8), out += char(value & 0xFF);
    out += body;
    const quint16 crc = crc16(body);
    out += char(crc >> 8);
    out += char(crc & 0xFF);
    return out;
}

// The frames of a hub message of `packages` packages whose bytes, joined as
// the client joins them (still masked), are `message`.
QByteArray messageFrames(const QByteArray& message, int packages)
{
    const qsizetype size = (message.size() + packages - 1) / packages;
    QByteArray out;
    for (int n = 1; n <= packages; ++n)
        out += hubFrame(masked(message.mid((n - 1) * size, size)), packages, n);
    return out;
}

// The announcement of a hub at 127.0.0.1 and `port`.
QByteArray announcement(int port)
{
    return LanEnvelope::build({{"ip", "127.0.0.1"}, {"port", port}});
}

struct Frame
{
    int count = 0;
    int number = 0;
    QByteArray plain;
    bool crcOk = false;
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

AnalyzeResult storedResult(const QDateTime& tested, const QString& test)
{
    AnalyzeResult r;
    r.setDateTime(tested);
    r.setPanelID("5");
    r.setTestDB({{test, 1, 2, "mg/dL", 0, 9, 1}});
    return r;
}

bool storeResult(const QDateTime& tested, const QString& test)
{
    AnalyzeResult r = storedResult(tested, test);
    return SqliteInterface::Instance()->insertChkResultData(&r, 1);
}

QVector<QualityControlResult> qcGroup(const QString& lot)
{
    QualityControlResult value;
    value.lot = lot;
    value.analyzeType = "QCPANEL";
    value.name = "ALB";
    value.result = 3;
    value.analyzeDate = QDate(2024, 5, 2);
    value.analyzeTime = QTime(8, 0);
    return {value};
}

bool storeQc(const QDateTime& tested, const QString& lot)
{
    AnalyzeResult qc;
    qc.setDateTime(tested);
    qc.qualityControlDB = qcGroup(lot);
    return SqliteInterface::Instance()->createQualityControlData(&qc);
}

// The HL7 text of a data message without its header, which carries the send time.
QString body(const QVariantMap& payload)
{
    const QString text = payload.value("dataInfo").toString();
    return text.mid(text.indexOf('\r'));
}

// The hub's end of the TCP link: it reads what the client writes, answers
// heartbeats as a live hub does, and takes the client's next connection
// after a drop.
class Hub
{
public:
    Hub() { m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    bool accept()
    {
        if (!TestWait::until([this] { return m_server.hasPendingConnections(); }))
            return false;
        delete m_socket;
        m_socket = m_server.nextPendingConnection();
        m_buffer.clear();
        return true;
    }
    void drop() { m_socket->abort(); }
    // The next message up to its end marker; heartbeats are answered and
    // skipped unless asked for.
    QByteArray next(bool heartbeats = false)
    {
        QByteArray msg;
        (void)TestWait::until([&] {
            if (m_socket->state() == QAbstractSocket::ConnectedState)
                m_buffer += m_socket->readAll();
            for (qsizetype end = m_buffer.indexOf(LanEnvelope::kFrameEnd); end >= 0;
                 end = m_buffer.indexOf(LanEnvelope::kFrameEnd)) {
                msg = m_buffer.left(end);
                m_buffer.remove(0, end + LanEnvelope::kFrameEnd.size());
                QVariantMap payload;
                if (!heartbeats && !msg.startsWith("\x7E\x7A") &&
                    LanEnvelope::open(msg, &payload, false) && payload.value("type").toInt() == 2) {
                    send({{"heartbeat", 1}, {"type", 2}});
                    continue;
                }
                return true;
            }
            msg.clear();
            return false;
        });
        return msg;
    }
    QVariantMap nextPayload(bool heartbeats = false)
    {
        QVariantMap payload;
        LanEnvelope::open(next(heartbeats), &payload);
        return payload;
    }
    // The body of the next data message that is not one more send of
    // `previous` (a resend the acknowledgement wait made meanwhile).
    QString nextNew(const QString& previous)
    {
        for (int tries = 0; tries < 20; ++tries) {
            const QString text = body(nextPayload());
            if (text != previous)
                return text;
        }
        return QString();
    }
    // What came meanwhile, heartbeats answered; true while nothing but
    // heartbeats came.
    bool onlyHeartbeats()
    {
        m_buffer += m_socket->readAll();
        bool only = true;
        for (qsizetype end = m_buffer.indexOf(LanEnvelope::kFrameEnd); end >= 0;
             end = m_buffer.indexOf(LanEnvelope::kFrameEnd)) {
            QVariantMap payload;
            LanEnvelope::open(m_buffer.left(end), &payload, false);
            m_buffer.remove(0, end + LanEnvelope::kFrameEnd.size());
            if (payload.value("type").toInt() == 2)
                send({{"heartbeat", 1}, {"type", 2}});
            else
                only = false;
        }
        return only;
    }
    Frame nextFrame()
    {
        QByteArray raw = next();
        while (!raw.isEmpty() && !raw.startsWith("\x7E\x7A"))
            raw = next();
        Frame f;
        if (raw.size() < 18)
            return f;
        auto be = [&](int at) { return (quint8(raw[at]) << 8) | quint8(raw[at + 1]); };
        f.count = be(10);
        f.number = be(12);
        const QByteArray masked = raw.mid(16, be(14));
        f.plain = ::masked(masked);
        f.crcOk = raw.size() == masked.size() + 18 && crc16(masked) == be(16 + masked.size());
        return f;
    }
    void send(const QVariantMap& payload)
    {
        sendRaw(LanEnvelope::build(payload) + LanEnvelope::kFrameEnd);
    }
    void sendFrame(const QByteArray& frame) { sendRaw(frame + LanEnvelope::kFrameEnd); }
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

} // namespace

class TestInhubMange : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
    }
    void cleanup()
    {
        m_client.reset();
        m_hub.reset();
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

    // The client's own frames: 1024 bytes a package, numbered of their
    // count, masked, CRC high byte first.
    void messagesAreCutIntoPackages()
    {
        linkUp();
        const QByteArray full(1025, 'q');
        m_client->SendMessage(full.left(1024));
        const Frame one = m_hub->nextFrame();
        QVERIFY(one.crcOk);
        QCOMPARE(QList<int>({one.count, one.number}), QList<int>({1, 1}));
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

    // The frame reader on its buffer: bytes before the start pair go, a
    // partial frame waits, a frame with a wrong CRC goes whole, and a
    // message of three packages is handed on, to the announcement's reading,
    // only with its third.
    void unpack()
    {
        m_hub = std::make_unique<Hub>();
        makeClient();
        ThreadSpy found(m_client.get(), &CLS_InhubMange::Signal_GetNetInHub);
        const QByteArray hub = announcement(m_hub->port());
        const QByteArray one = messageFrames(hub, 1);
        m_client->m_binaryBuffer = "noise" + one.left(10);
        m_client->unpack();
        QCOMPARE(m_client->m_binaryBuffer, one.left(10));
        m_client->m_binaryBuffer += one.mid(10, 20);
        m_client->unpack();
        QCOMPARE(m_client->m_binaryBuffer, one.left(30));
        m_client->m_binaryBuffer += one.mid(30);
        m_client->unpack();
        QVERIFY(m_client->m_binaryBuffer.isEmpty());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), QList<QVariant>({"127.0.0.1", QString::number(m_hub->port())}));
        QVERIFY(m_hub->accept());

        QByteArray broken = one;
        broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 1);
        m_client->m_binaryBuffer = broken + "xy";
        m_client->unpack();
        QCOMPARE(m_client->m_binaryBuffer, QByteArray("xy"));
        QCOMPARE(found.size(), 1);

        m_client->m_binaryBuffer = messageFrames(hub, 3);
        m_client->unpack();
        m_client->unpack();
        QCOMPARE(found.size(), 1);
        m_client->unpack();
        QCOMPARE(found.size(), 2);
        QVERIFY(m_client->m_binaryBuffer.isEmpty());
    }

    // What a broken hub's frames hold: garbage before a frame, a wrong CRC,
    // a length the frame does not hold, a package out of order, a message
    // without its last package, one longer than any hub's. None of it is
    // taken, none of it swallows the good message after it, and the buffers
    // stay bounded.
    void brokenBinaryFramesLoseNothingAfterThem()
    {
        m_hub = std::make_unique<Hub>();
        makeClient();
        ThreadSpy found(m_client.get(), &CLS_InhubMange::Signal_GetNetInHub);
        MessageCapture log;
        const auto unpackAll = [this] {
            for (qsizetype before = -1; !m_client->m_binaryBuffer.isEmpty() &&
                                        m_client->m_binaryBuffer.size() != before;) {
                before = m_client->m_binaryBuffer.size();
                m_client->unpack();
            }
        };
        const auto foundPort = [&found] { return found.last().at(1).toString().toInt(); };
        QByteArray wrongCrc = messageFrames(announcement(1), 1);
        wrongCrc[17] = char(wrongCrc.at(17) ^ 0x40);
        QByteArray tooLong = messageFrames(announcement(2), 1);
        const QByteArray three = announcement(3);
        QVERIFY(tooLong.size() < 0xF0);
        tooLong[kLengthLow] = char(0xF0);
        m_client->m_binaryBuffer = "garbage" + wrongCrc + tooLong +
                                   hubFrame(masked(three.mid(three.size() / 2)), 2, 2) +
                                   messageFrames(announcement(m_hub->port()), 1);
        unpackAll();
        QCOMPARE(found.size(), 1);
        QCOMPARE(foundPort(), int(m_hub->port()));
        QCOMPARE(log.lines(QtWarningMsg).filter("shorter than its length").size(), 1);
        QCOMPARE(m_client->bufferedBytes(), 0);
        QVERIFY(m_hub->accept());

        // A message whose second package never came does not join the next one.
        const QByteArray four = announcement(4);
        m_client->m_binaryBuffer = hubFrame(masked(four.left(four.size() / 2)), 2, 1) +
                                   messageFrames(announcement(m_hub->port()), 1);
        unpackAll();
        QCOMPARE(found.size(), 2);
        QCOMPARE(foundPort(), int(m_hub->port()));
        QCOMPARE(log.lines(QtWarningMsg).filter("without its last package").size(), 1);
        QVERIFY(m_hub->accept());

        // Past the longest message a hub sends, the packages go.
        const QByteArray block(1024, 'A');
        for (int n = 1; n * block.size() <= LanEnvelope::StreamCutter::kMaxMessage + 1024; ++n) {
            m_client->m_binaryBuffer = hubFrame(block, 0xFFFF, n);
            m_client->unpack();
            QVERIFY(m_client->bufferedBytes() <= LanEnvelope::StreamCutter::kMaxMessage);
        }
        QCOMPARE(log.lines(QtWarningMsg).filter("broken at package").size(), 1);
        m_client->m_binaryBuffer = messageFrames(announcement(m_hub->port()), 1);
        unpackAll();
        QCOMPARE(found.size(), 3);
    }

    // The hub's stream carries text messages only: a binary frame on it is
    // a message that does not open, dropped with the link kept, and the
    // commands it holds are not run. A message far longer than any hub's
    // without its end is not kept either.
    void framesOnTheStreamAreTextMessages()
    {
        QVERIFY(storeResult(QDateTime(QDate(2024, 5, 2), QTime(10, 0)), "ALB"));
        linkUp();
        m_client->m_timerCheckHeartbeat->stop();
        ThreadSpy down(m_client.get(), &LinkInterface::disconnected);
        ThreadSpy right(m_client.get(), &CLS_InhubMange::receiveright);
        MessageCapture log;
        m_hub->sendRaw("garbage" + LanEnvelope::kFrameEnd);
        m_hub->sendFrame(hubFrame(QByteArray("\x01\x00\x00\x00\x3C\x1E", 6)));
        m_hub->sendFrame(hubFrame(QByteArray("\x82\x00", 2) + "20240502080000"));
        m_hub->sendFrame(hubFrame(QByteArray("\x03\x01", 2)));
        m_hub->send({{"type", 5}, {"result", 0}});
        WAIT_COMPARE(right.size(), 1);
        QVERIFY(m_hub->onlyHeartbeats());
        QVERIFY(!m_client->loginTransfer());
        QVERIFY(!m_client->m_timerUpdateState->isActive());
        QVERIFY(!m_client->m_timerKeepAlive->isActive());
        QCOMPARE(m_client->bufferedBytes(), 0);

        m_hub->sendRaw(QByteArray(LanEnvelope::StreamCutter::kMaxMessage + 10, 'A'));
        WAIT_COMPARE(log.lines(QtWarningMsg).filter("without a frame end").size(), 1);
        QVERIFY(m_client->bufferedBytes() < LanEnvelope::kFrameEnd.size());
        m_hub->sendRaw(QByteArray(100, 'A') + LanEnvelope::kFrameEnd);
        m_client->m_sinceHeartbeat.invalidate();
        m_hub->send({{"heartbeat", 0}, {"type", 2}});
        WAIT_VERIFY(m_client->m_sinceHeartbeat.isValid());
        QVERIFY(down.isEmpty());
        QVERIFY(m_client->isOpen());
    }

    // Command 0x01 with its reconnect flag, commands too short for their
    // fields, a failed login acknowledgement, and the keep-alive period of
    // 0 that a first command other than 0x01 runs into.
    void commands()
    {
        linkUp();
        ThreadSpy down(m_client.get(), &LinkInterface::disconnected);
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x01\x01\x00\x00\x3C\x1E", 6)));
        QVERIFY(m_client->m_timerReconnect->isActive());
        QVERIFY(!m_client->m_timerUpdateState->isActive());
        m_client->m_timerReconnect->stop();
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x01\x00", 2)));
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x82\x00", 2) + "2024"));
        QVERIFY(!m_client->m_timerUpdateState->isActive());
        QVERIFY(down.isEmpty());
        m_client->m_timerKeepAlive->stop();

        // The stored hub is a manual one: the client connects again.
        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x03\x01", 2)));
        WAIT_COMPARE(down.size(), 1);
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);

        m_client->ProtocolAnalyzeTcp(masked(QByteArray("\x03\x00", 2)));
        WAIT_COMPARE(down.size(), 2);
        QVERIFY(m_hub->accept());
    }

    // Asked at login for the results tested after the hub's last one (not
    // the one tested at that very time), the client sends them one per 0x03
    // acknowledgement, and a live result offered meanwhile joins the end of
    // that queue.
    void loginSyncSendsNewerResults()
    {
        const QDate day(2024, 5, 2);
        for (int hour : {7, 8, 9, 10})
            QVERIFY(storeResult(QDateTime(day, QTime(hour, 0)), hour == 9 ? "GLU" : "ALB"));
        linkUp();
        const auto command = [this](const QByteArray& plain) {
            m_client->ProtocolAnalyzeTcp(masked(plain));
        };
        command(QByteArray("\x01\x00\x00\x00\x3C\xFF", 6));
        command(QByteArray("\x82\x00", 2) + "20240502080000");
        QCOMPARE(m_hub->nextFrame().plain, QByteArray("\x82\x00\x00\x02", 4));
        QVERIFY(body(m_hub->nextPayload()).contains("ALB"));
        QVERIFY(m_client->loginTransfer());
        m_client->SendResult({storedResult(QDateTime(day, QTime(11, 0)), "TP")});
        command(QByteArray("\x03\x00", 2));
        QVERIFY(body(m_hub->nextPayload()).contains("GLU"));
        command(QByteArray("\x03\x00", 2));
        QVERIFY(body(m_hub->nextPayload()).contains("TP"));
        command(QByteArray("\x03\x00", 2));
        QVERIFY(!m_client->loginTransfer());
        m_client->m_timerKeepAlive->stop();
        m_client->m_timerUpdateState->stop();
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
        QTest::newRow("interface without address")
            << "10.0.0.1" << 1 << ""
            << QStringList{"ip route add 127.0.0.1 via 10.0.0.1 dev eth0", "ip route"};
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
        makeClient([local](const QString&) {
            return local.isEmpty() ? QNetworkAddressEntry() : entry(local, 24);
        });
        const QStringList before = SystemCommand::journal();
        // The first connect waits for the link: it is up when the call returns.
        m_client->StartConnect();
        QVERIFY(m_client->m_connected);
        QCOMPARE(SystemCommand::journal().mid(before.size()), commands);
        QVERIFY(m_hub->accept());
    }

    // The datagram only names the hub and gets no answer; one that fails a
    // check changes nothing (a wrong digest says nothing); once linked, the
    // client reads no more of them.
    void discovery()
    {
        m_hub = std::make_unique<Hub>();
        storeHub(1, QString(), -1);
        const quint16 udp = makeClient();
        ThreadSpy found(m_client.get(), &CLS_InhubMange::Signal_GetNetInHub);
        m_client->StartConnect();
        QUdpSocket hub;
        QVERIFY(hub.bind(QHostAddress::LocalHost, 0));
        auto announce = [&](const QByteArray& datagram) {
            hub.writeDatagram(datagram, QHostAddress::LocalHost, udp);
        };
        MessageCapture log;
        QByteArray wrongDigest = LanEnvelope::build({{"ip", "127.0.0.1"}, {"port", 1}});
        wrongDigest =
            QByteArray::fromBase64(wrongDigest).replace("\"verify\":\"", "\"verify\":\"0");
        announce(wrongDigest.toBase64());
        announce(LanEnvelope::build({{"ip", "127.0.0.1;reboot"}, {"port", m_hub->port()}}));
        announce(LanEnvelope::build({{"ip", "127.0.0.1"}, {"port", 70000}}));
        announce(LanEnvelope::build({{"ip", "127.0.0.1"}}));
        announce(LanEnvelope::build({{"ip", "127.0.0.1"}, {"port", m_hub->port()}}));
        WAIT_VERIFY(!found.isEmpty());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first(), QList<QVariant>({"127.0.0.1", QString::number(m_hub->port())}));
        QVERIFY(log.all().filter("strMd5Data").isEmpty());
        QCOMPARE(log.all().filter("find port fail").size(), 2);
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);
        const NetInHubInfo stored = DeviceSettingIni::Instance()->getInHubInfo();
        QCOMPARE(stored.IP, QString("127.0.0.1"));
        QCOMPARE(stored.Port, int(m_hub->port()));

        announce(LanEnvelope::build({{"ip", "127.0.0.2"}, {"port", m_hub->port()}}));
        QTest::qWait(Clock::replyWait(200));
        QCOMPARE(found.size(), 1);
        QVERIFY(!hub.hasPendingDatagrams());
    }

    // Live results go out at once, each as its own message, without waiting
    // for an acknowledgement; the acknowledgement is only told.
    void liveResultsGoOutAtOnce()
    {
        linkUp();
        ThreadSpy right(m_client.get(), &CLS_InhubMange::receiveright);
        ThreadSpy wrong(m_client.get(), &CLS_InhubMange::receiveerror);
        const QDateTime now(QDate(2024, 5, 2), QTime(8, 0));
        m_client->SendResult({storedResult(now, "GLU"), storedResult(now, "ALB")});
        QVERIFY(body(m_hub->nextPayload()).contains("GLU"));
        QVERIFY(body(m_hub->nextPayload()).contains("ALB"));
        m_hub->send({{"type", 5}, {"result", 0}});
        m_hub->send({{"type", 5}, {"result", 2}});
        m_hub->send({{"type", 5}});
        WAIT_COMPARE(wrong.size(), 1);
        QCOMPARE(right.size(), 1);
    }

    // Results first, one per acknowledgement, then the QC groups; a failure
    // acknowledgement sends the same item again; a live result offered
    // meanwhile is dropped, a live QC group goes out; silence gives up after
    // four sends.
    void syncTransfer()
    {
        const QDateTime tested(QDate(2024, 5, 2), QTime(8, 0));
        QVERIFY(storeResult(tested, "GLU"));
        QVERIFY(storeResult(tested.addSecs(60), "ALB"));
        QVERIFY(storeQc(tested, "Q1"));
        linkUp();
        ThreadSpy all(m_client.get(), &CLS_InhubMange::sendAllData);
        ThreadSpy timeout(m_client.get(), &CLS_InhubMange::sendtimeout);
        ThreadSpy right(m_client.get(), &CLS_InhubMange::receiveright);
        m_hub->send({{"type", 3}, {"beginTime", "2024-05-02"}, {"endTime", "2024-05-02"}});
        const QString first = body(m_hub->nextPayload());
        QVERIFY2(first.contains("ALB"), qPrintable(first));
        m_client->SendResult({storedResult(tested, "TP")});
        m_client->SendQcResult(qcGroup("LIVE"));
        const QString live = m_hub->nextNew(first);
        QVERIFY2(live.contains("LIVE"), qPrintable(live));
        m_hub->send({{"type", 5}, {"result", 1}});
        QCOMPARE(m_hub->nextNew(live), first);
        m_hub->send({{"type", 5}, {"result", 0}});
        const QString second = m_hub->nextNew(first);
        QVERIFY2(second.contains("GLU"), qPrintable(second));
        m_hub->send({{"type", 5}, {"result", 0}});
        QVERIFY(m_hub->nextNew(second).contains("Q1"));
        m_hub->send({{"type", 5}, {"result", 0}});
        WAIT_COMPARE(all.size(), 1);
        QVERIFY(!m_client->syncTransfer());
        QVERIFY(right.isEmpty());

        m_hub->send({{"type", 3}, {"beginTime", "2024-05-02"}, {"endTime", "2024-05-02"}});
        const QString head = body(m_hub->nextPayload());
        for (int send = 1; send < 4; ++send)
            QCOMPARE(body(m_hub->nextPayload()), head);
        bool onlyHeartbeats = true;
        WAIT_VERIFY(
            (onlyHeartbeats = m_hub->onlyHeartbeats() && onlyHeartbeats, timeout.size() == 1));
        QVERIFY(onlyHeartbeats);
        QVERIFY(!m_client->syncTransfer());

        // Nothing in the range: nothing is sent, and live results go out again.
        m_hub->send({{"type", 3}, {"beginTime", "2020-01-01"}, {"endTime", "2020-01-02"}});
        m_hub->send({{"type", 3}, {"beginTime", "2024-05-02"}});
        m_client->SendResult({storedResult(tested, "TP")});
        QVERIFY(body(m_hub->nextPayload()).contains("TP"));
    }

    // The hub drops the line halfway through a sync: the item in flight is
    // sent again on the new line and the transfer ends there, every result
    // having reached the hub. A new request restarts the transfer from the
    // head of the new range.
    void syncOutlivesALostLink()
    {
        const QDateTime tested(QDate(2024, 5, 2), QTime(8, 0));
        QVERIFY(storeResult(tested, "GLU"));
        QVERIFY(storeResult(tested.addSecs(60), "ALB"));
        QVERIFY(storeResult(tested.addDays(1), "TP"));
        linkUp();
        ThreadSpy all(m_client.get(), &CLS_InhubMange::sendAllData);
        ThreadSpy timeout(m_client.get(), &CLS_InhubMange::sendtimeout);
        ThreadSpy down(m_client.get(), &LinkInterface::disconnected);
        m_hub->send({{"type", 3}, {"beginTime", "2024-05-02"}, {"endTime", "2024-05-02"}});
        const QString first = body(m_hub->nextPayload());
        QVERIFY(first.contains("ALB"));
        m_hub->send({{"type", 5}, {"result", 0}});
        const QString second = m_hub->nextNew(first);
        QVERIFY(second.contains("GLU"));
        m_hub->drop();
        WAIT_COMPARE(down.size(), 1);
        QVERIFY(m_client->syncTransfer());
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);
        QVERIFY(body(m_hub->nextPayload()).contains("GLU"));

        m_hub->send({{"type", 3}, {"beginTime", "2024-05-03"}, {"endTime", "2024-05-03"}});
        const QString third = m_hub->nextNew(second);
        QVERIFY(third.contains("TP"));
        // The end of one transfer may start the next one at once.
        connect(
            m_client.get(), &CLS_InhubMange::sendAllData, this,
            [this] {
                m_client->SendBiochemicalAndQCDataByDate(QDate(2024, 5, 2), QDate(2024, 5, 2),
                                                         false);
            },
            Qt::SingleShotConnection);
        m_hub->send({{"type", 5}, {"result", 0}});
        WAIT_COMPARE(all.size(), 1);
        QVERIFY(m_hub->nextNew(third).contains("ALB"));
        QVERIFY(m_client->syncTransfer());
        QVERIFY(timeout.isEmpty());
        QVERIFY(m_client->isOpen());
    }

    // Two messages and the start of a third in one read: the two are
    // handled in order, the third waits for its end.
    void textMessagesWaitForTheirEnd()
    {
        linkUp();
        m_client->m_timerCheckHeartbeat->stop();
        ThreadSpy right(m_client.get(), &CLS_InhubMange::receiveright);
        ThreadSpy wrong(m_client.get(), &CLS_InhubMange::receiveerror);
        const QByteArray third = LanEnvelope::build({{"type", 5}, {"result", 0}});
        m_hub->sendRaw(LanEnvelope::build({{"type", 5}, {"result", 1}}) + LanEnvelope::kFrameEnd +
                       LanEnvelope::build({{"type", 5}, {"result", 0}}) + LanEnvelope::kFrameEnd +
                       third.left(10));
        WAIT_COMPARE(right.size(), 1);
        QCOMPARE(wrong.size(), 1);
        QCOMPARE(m_client->m_textBuffer.pending(), 10);
        // Three newlines are no frame end.
        m_hub->sendRaw(third.mid(10) + "\n\n\n");
        QTest::qWait(Clock::replyWait(100));
        QCOMPARE(right.size(), 1);
        m_hub->sendRaw(LanEnvelope::kFrameEnd);
        WAIT_COMPARE(right.size(), 2);
    }

    // A manual hub that refuses is tried every 10 s, each try one log line
    // naming that wait.
    void refusingHubIsTriedEvery10Seconds()
    {
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        storeHub(2, "127.0.0.1", port);
        makeClient();
        ThreadSpy errors(m_client.get(), &LinkInterface::error);
        MessageCapture log;
        QElapsedTimer clock;
        clock.start();
        m_client->StartConnect();
        WAIT_COMPARE(errors.size(), 3);
        // 10 s to the second try, 10 s more to the third.
        QVERIFY2(clock.elapsed() >= Clock::scaled(20000) - 50,
                 qPrintable(QString::number(clock.elapsed())));
        const QStringList lines = log.all();
        QCOMPARE(lines.size(), 3);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i),
                     QString("hub link to 127.0.0.1:%1: Connection refused; try %2 in 10 s")
                         .arg(port)
                         .arg(i + 2));
        QCOMPARE(m_client->m_timerReconnect->interval(), Clock::scaled(10000));
        QVERIFY(TestWait::pastTimers(m_client.get(), 0));
        QVERIFY(!m_client->isOpen());
    }

    // A hub that goes silent is dropped by the heartbeat check and, stored
    // as a manual hub, connected again.
    void silentHubIsDroppedAndReconnected()
    {
        linkUp();
        ThreadSpy down(m_client.get(), &LinkInterface::disconnected);
        WAIT_COMPARE(down.size(), 1);
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);
    }

    // Through the link's shape, from another thread, on the process-wide
    // client's own thread; the reset ends it.
    void processWideClientOnItsOwnThread()
    {
        m_hub = std::make_unique<Hub>();
        storeHub(2, "127.0.0.1", m_hub->port());
        CLS_InhubMange* client = CLS_InhubMange::Instance();
        QCOMPARE(CLS_InhubMange::Instance(), client);
        QVERIFY(client->thread() != QThread::currentThread());
        ThreadSpy up(client, &LinkInterface::connected);
        QVERIFY(client->open());
        QVERIFY(m_hub->accept());
        QCOMPARE(m_hub->nextPayload().value("type").toInt(), 1);
        WAIT_COMPARE(up.size(), 1);
        QVERIFY(client->isOpen());
        client->send(LanEnvelope::build({{"probe", 1}, {"type", 9}}));
        QCOMPARE(m_hub->nextPayload().value("probe").toInt(), 1);
        ThreadSpy down(client, &LinkInterface::disconnected);
        ThreadSpy errors(client, &LinkInterface::error);
        client->close();
        WAIT_COMPARE(down.size(), 1);
        // Closed by the analyzer: nothing reconnects, and a send is an error.
        client->send(LanEnvelope::build({{"probe", 2}, {"type", 9}}));
        WAIT_VERIFY(!errors.isEmpty());
        QVERIFY(!client->isOpen());
        ProcessInstanceRegistry::resetAll();
        QVERIFY(CLS_InhubMange::Instance() != nullptr);
    }

    void panelNames_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 50 << "演示盘片";
        QTest::newRow("surgery") << 51 << "术前检测10项";
        QTest::newRow("81") << 81 << "综合检测24项";
        QTest::newRow("82 as 81") << 82 << "综合检测24项";
        QTest::newRow("last") << 88 << "健康检查盘片";
        for (int absent : {53, 54, 56, 58, 59, 78, 89})
            QTest::newRow(qPrintable(QString("absent %1").arg(absent))) << absent << QString();
    }
    void panelNames()
    {
        QFETCH(int, panel);
        QFETCH(QString, name);
        makeClient();
        QCOMPARE(m_client->panelName(panel), name);
    }

private:
    static constexpr int kLengthLow = 15;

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
