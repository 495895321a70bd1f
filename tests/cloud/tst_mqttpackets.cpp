// The MQTT 3.1 client's packets against bytes written out here, and the
// reassembly of received packets whatever the reads' borders.
#include "../calc/messagecapture.h"
#include "cloud/qmqttclient.h"
#include "cloud/qmqttframe.h"
#include "platform/clock.h"
#include "testroot.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Builds the wire form of an MQTT string: a two-byte length, high byte first, then the bytes.
// str("dev") gives 00 03 64 65 76. The prefix holds 16 bits, so the text must stay below 65536
// bytes.
QByteArray str(const QByteArray& text)
{
    QByteArray out;
    out.append(char(text.size() >> 8)).append(char(text.size() & 0xFF)).append(text);
    return out;
}

// A peer that takes one connection and keeps every byte it receives.
struct Peer
{
    // Port 0 lets the system pick a free port, so tests never compete for a fixed one; accept()
    // reads the chosen number back for the client.
    Peer() { server.listen(QHostAddress::LocalHost, 0); }
    // Connects the client to this peer and returns the peer's socket.
    QTcpSocket* accept(QMQTT::Client& client)
    {
        // Host and port must be set before Connect(), and the wait comes after it because only
        // then is there a connection to take. Gives nullptr after three seconds without one, which
        // callers catch with QVERIFY before they use the socket.
        client.setHost("127.0.0.1");
        client.setPort(server.serverPort());
        client.Connect();
        if (!server.waitForNewConnection(3000))
            return nullptr;
        // The server stays the parent of this socket, so the socket goes when the Peer does and
        // must not be deleted by a test.
        socket = server.nextPendingConnection();
        return socket;
    }
    // Collects until at least that many bytes are there, or until two seconds pass with nothing
    // new. It returns everything that has come in, not just the count asked for, so a surplus byte
    // makes the caller's comparison fail instead of hiding until the next call. Needs a successful
    // accept() first, since socket is null until then.
    QByteArray take(int atLeast)
    {
        while (buffer.size() < atLeast && socket->waitForReadyRead(2000))
            buffer += socket->readAll();
        buffer += socket->readAll();
        QByteArray out = buffer;
        buffer.clear();
        return out;
    }
    QTcpServer server;
    QTcpSocket* socket = nullptr;
    QByteArray buffer;
};

} // namespace

// Client and peer share the test's thread, so most tests alternate between a call on the client
// and a wait at the peer or in the event loop. Tests that look at later packets first take the
// 17-byte CONNECT off the peer, or it would stand in front of the bytes they compare.
class TestMqttPackets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so each row starts with a
    // root of its own.
    void init() { m_root = std::make_unique<TestRoot>(); }
    void cleanup() { m_root.reset(); }

    void connectPacketCarriesIdWillAndAccount()
    {
        const QString id = QString(30, 'c');
        QMQTT::Client client;
        client.setClientId(id);
        client.setUsername("vextal");
        client.setPassword(QString(19, 'p'));
        client.setKeepAlive(1800);
        client.setCleansess(true);
        // The client is given the will's address, so the will has to stay in scope until the
        // CONNECT has been read.
        QMQTT::Will will("vextal_mqtt_server", "CMD_DISCONNECT" + id);
        client.setWill(&will);
        Peer peer;
        QVERIFY(peer.accept(client));
        // 142 bytes: a fixed header of 3 and a body of 139, made of 8 + 1 + 1 + 2 for protocol
        // name, version, flags and keep-alive, then 32 for the id, 20 and 46 for the will's topic
        // and message, 8 for the user and 21 for the password.
        const QByteArray packet = peer.take(142);

        QByteArray body = str("MQIsdp");
        body += char(3);
        // Clean session, will, user name and password flags, together 0xC6. Each of the last three
        // announces a field in the payload, so the flags and the strings appended below have to
        // agree.
        body += char(0x02 | 0x04 | 0x80 | 0x40);
        // The keep-alive goes out in seconds, high byte first: 1800 is 07 08.
        body += char(1800 >> 8);
        body += char(1800 & 0xFF);
        // The order of these strings is fixed by the protocol: client id, will topic, will
        // message, user name, password. The fields carry no tags, so a swap would be read as a
        // different field.
        body += str(id.toLatin1()) + str("vextal_mqtt_server") +
                str("CMD_DISCONNECT" + id.toLatin1()) + str("vextal") + str(QByteArray(19, 'p'));
        // The client's CONNECT has the QoS 1 bits set in its first byte, hence 0x12 and not 0x10.
        QByteArray expected(1, char(0x12));
        // Written for a body of 128 to 16383 bytes, which takes exactly two length bytes. Here 139
        // is 1 * 128 + 11, so they are 8B 01.
        expected += char(0x80 | (body.size() % 128));
        expected += char(body.size() / 128);
        expected += body;
        QCOMPARE(packet.size(), 142);
        QCOMPARE(packet, expected);
    }

    void packetsOnTheWire()
    {
        QMQTT::Client client;
        client.setClientId("x");
        Peer peer;
        QVERIFY(peer.accept(client));
        // With the one-letter id and no will or account the CONNECT is 2 + 12 + 3 = 17 bytes.
        peer.take(17);

        // A QoS 0 publish carries no packet id: publish() returns 0, and the remaining length of 3
        // covers the topic alone.
        QMQTT::Message empty(0, "t");
        QCOMPARE(client.publish(empty), quint16(0));
        QCOMPARE(peer.take(5), QByteArray::fromHex("3003") + str("t"));

        // The first id handed out is 1. The remaining length of 7 is two bytes of id, four of
        // topic and one of requested QoS.
        QCOMPARE(client.subscribe("ab", 0), quint16(1));
        QCOMPARE(peer.take(9), QByteArray::fromHex("82070001") + str("ab") + QByteArray(1, 0));

        QMQTT::Message qos1(0, "t", "p", 1);
        QCOMPARE(client.publish(qos1), quint16(2)); // shares the subscribe's counter
        // The message came in with id 0, so the client chose one and wrote it back into the
        // message, which lets the caller match the later acknowledgement.
        QCOMPARE(qos1.id(), quint16(2));
        QCOMPARE(peer.take(8),
                 QByteArray::fromHex("3206") + str("t") + QByteArray::fromHex("0002") + "p");
        // An id the message already has is kept, here 77 or 0x4D. The first byte 3B is PUBLISH
        // 0x30 with the duplicate bit 08, QoS 1 as 02 and the retain bit 01.
        QMQTT::Message own(77, "t", "p", 1, true, true);
        QCOMPARE(client.publish(own), quint16(77));
        QCOMPARE(peer.take(8),
                 QByteArray::fromHex("3B06") + str("t") + QByteArray::fromHex("004D") + "p");

        client.ping();
        QCOMPARE(peer.take(2), QByteArray::fromHex("C000"));
        client.Disconnect();
        QCOMPARE(peer.take(2), QByteArray::fromHex("E000"));
    }

    // Seven bits to a byte, lowest group first, the top bit saying that another byte follows. 321
    // is 2 * 128 + 65, so 65 with the top bit gives C1 and then 02. The rows 127, 128 and 16383
    // sit on the borders between one, two and three bytes.
    void remainingLengthEncoding_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0") << 0 << QByteArray::fromHex("00");
        QTest::newRow("127") << 127 << QByteArray::fromHex("7F");
        QTest::newRow("128") << 128 << QByteArray::fromHex("8001");
        QTest::newRow("321") << 321 << QByteArray::fromHex("C102");
        QTest::newRow("16383") << 16383 << QByteArray::fromHex("FF7F");
        QTest::newRow("5 MB") << 5 * 1024 * 1024 << QByteArray::fromHex("8080C002");
    }
    void remainingLengthEncoding()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        // encodeLength() appends to what the array already holds; the limit tests below rely on
        // this to put a length behind a type byte.
        QMQTT::Frame::encodeLength(out, length);
        QCOMPARE(out, bytes);
    }

    void messageIdsSkipZeroAfterTheWrap()
    {
        QMQTT::Client client;
        quint16 last = 0;
        // Uses up all the non-zero 16-bit ids. The next step of a quint16 would be 0, which MQTT
        // does not allow as a packet id, so the count has to go on at 1.
        for (int i = 0; i < 65535; ++i)
            last = client.subscribe("t", 0); // not connected: nothing sent, ids still used
        QCOMPARE(last, quint16(65535));
        QCOMPARE(client.subscribe("t", 0), quint16(1));
    }

    void everySplitOfAStreamGivesTheSamePackets()
    {
        // Its body is 7 bytes of topic, 2 of id and 300 of payload, 309 in all, so the length is
        // B5 02 and a read can end between the two length bytes.
        QMQTT::Frame publish(0x32);
        publish.writeString("topic");
        publish.writeInt(9);
        publish.writeRawData(QByteArray(300, 'x')); // two length bytes
        const QByteArray stream = QByteArray::fromHex("20020000") + publish.encode() +
                                  QByteArray::fromHex("D000") + QByteArray::fromHex("90030001 00");
        // Cuts the stream into three reads at a and b. The first border visits every position of
        // the 323 bytes while the second moves in steps of 7, which gives 7661 splits instead of
        // 52650. Where a is 0 or b equals a, a read is empty, and feed() has to accept that too.
        for (int a = 0; a <= stream.size(); ++a) {
            for (int b = a; b <= stream.size(); b += 7) {
                QMQTT::FrameReader reader;
                QVERIFY(reader.feed(stream.left(a)));
                QVERIFY(reader.feed(stream.mid(a, b - a)));
                QVERIFY(reader.feed(stream.mid(b)));
                const auto packets = reader.takePackets();
                QCOMPARE(packets.size(), 4);
                QCOMPARE(packets.at(1).header, quint8(0x32));
                // The body excludes the type byte and the length bytes, just as Frame::data()
                // does.
                QCOMPARE(packets.at(1).body, publish.data());
                QCOMPARE(packets.at(2).header, quint8(0xD0));
                QVERIFY(packets.at(2).body.isEmpty());
                QCOMPARE(packets.at(3).body, QByteArray::fromHex("000100"));
            }
        }
    }

    void overlongLengthBreaksTheStream()
    {
        QMQTT::FrameReader reader;
        // Three length bytes that all announce another one. A fourth could still end the length,
        // so the reader has to wait here; the FF fed next is a fourth byte that again asks for
        // more, which the encoding does not permit.
        QVERIFY(reader.feed(QByteArray::fromHex("30FFFFFF")));
        QVERIFY(reader.takePackets().isEmpty()); // still waiting
        QVERIFY(!reader.feed(QByteArray::fromHex("FF01")));
    }

    // The largest remaining length is waited for; one byte more, or the
    // most the four length bytes can say, breaks the stream at once.
    void remainingLengthLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("largest message") << int(QMQTT::FrameReader::kMaxRemainingLength) << true;
        QTest::newRow("one byte more") << int(QMQTT::FrameReader::kMaxRemainingLength) + 1 << false;
        // 2097152 is 128 cubed, the smallest length that needs four length bytes.
        QTest::newRow("2 MiB") << 2 * 1024 * 1024 << false;
        // 128 to the fourth power less one, encoded as FF FF FF 7F.
        QTest::newRow("largest the encoding says") << 268435455 << false;
    }
    void remainingLengthLimit()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        QByteArray header(1, char(0x30));
        QMQTT::Frame::encodeLength(header, length);
        QMQTT::FrameReader reader;
        // The complete packet and the header under test arrive in one read, so a refusal must not
        // cost the packet that was already whole. The three bytes after the header are far less
        // than any announced length, so an accepted one stays pending.
        QCOMPARE(reader.feed(QByteArray::fromHex("D000") + header + "abc"), taken);
        const auto packets = reader.takePackets();
        QCOMPARE(packets.size(), 1); // the ping response before it
        QCOMPARE(packets.first().header, quint8(0xD0));
        // The refusal text is set exactly when feed() has returned false.
        QCOMPARE(reader.refusal().isEmpty(), taken);
    }

    // A packet of the largest size is given its room once, and the room is
    // given back when it is complete or the stream is refused.
    void largePacketsLeaveNoBufferBehind()
    {
        const int largest = int(QMQTT::FrameReader::kMaxRemainingLength);
        const int chunk = 4096;
        QByteArray header(1, char(0x30));
        QMQTT::Frame::encodeLength(header, largest);
        QMQTT::FrameReader reader;
        QVERIFY(reader.feed(QByteArray::fromHex("D000") + header));
        // Stops one chunk short of the announced length, so the next chunk completes the packet.
        // This needs the largest length to be a multiple of 4096: at three chunks the loop would
        // send two and leave the third for the step below.
        for (int sent = chunk; sent < largest; sent += chunk)
            QVERIFY(reader.feed(QByteArray(chunk, 'x')));
        // One chunk is still missing, yet the full size is already held, so the room was made from
        // the header. The upper bound of an eighth more rules out a buffer that grows by doubling.
        QVERIFY(reader.heldBytes() >= largest);
        QVERIFY2(reader.heldBytes() < largest + largest / 8,
                 qPrintable(QString::number(reader.heldBytes())));
        QVERIFY(reader.feed(QByteArray(chunk, 'x') + QByteArray::fromHex("D000")));
        const auto packets = reader.takePackets();
        QCOMPARE(packets.size(), 3);
        QCOMPARE(packets.at(1).body.size(), largest);
        QVERIFY2(reader.heldBytes() < chunk, qPrintable(QString::number(reader.heldBytes())));

        QByteArray oversized(1, char(0x30));
        QMQTT::Frame::encodeLength(oversized, largest + 1);
        // The first read ends inside the length, so the reader has to keep its place before it can
        // refuse. The 100000 bytes that follow the rest of the length must not be kept either.
        QVERIFY(reader.feed(oversized.left(2)));
        QVERIFY(!reader.feed(oversized.mid(2) + QByteArray(100000, 'x')));
        QCOMPARE(reader.heldBytes(), 0);
    }

    // A broker announcing a packet above the limit: the packet before it is
    // handled, the connection closed with one log line, and the next
    // connection carries packets again.
    void oversizedPacketClosesTheConnection()
    {
        QMQTT::Client client;
        client.setClientId("x");
        // Both spies outlive the two peers, so the counts below run on across the connections: one
        // message from the first and a second from the next.
        QSignalSpy received(&client, &QMQTT::Client::received);
        QSignalSpy disconnected(&client, &QMQTT::Client::disconnected);
        QMQTT::Frame publish(0x30);
        publish.writeString("dev");
        publish.writeRawData("hello");
        QByteArray oversized(1, char(0x30));
        QMQTT::Frame::encodeLength(oversized, 268435455);
        MessageCapture log;
        {
            Peer peer;
            QVERIFY(peer.accept(client));
            // Sent as one write, with filler behind the refused header, so further bytes are at
            // hand when the client closes. They must not cause a second log line.
            peer.socket->write(QByteArray::fromHex("20020000") + publish.encode() + oversized +
                               QByteArray(4096, 'x'));
            WAIT_COMPARE(disconnected.size(), 1);
        }
        QCOMPARE(received.size(), 1);
        QCOMPARE(log.lines(QtWarningMsg).filter("remaining length").size(), 1);
        Peer again;
        // The same client object connects again, so nothing of the refused stream may be left to
        // spoil the first packet of the new one.
        QVERIFY(again.accept(client));
        again.socket->write(QByteArray::fromHex("20020000") + publish.encode());
        WAIT_COMPARE(received.size(), 2);
        QCOMPARE(received.last().at(0).value<QMQTT::Message>().payload(), QByteArray("hello"));
    }

    void receivedPacketsRaiseTheirSignals()
    {
        QMQTT::Client client;
        client.setClientId("x");
        Peer peer;
        QVERIFY(peer.accept(client));
        peer.take(17);
        QSignalSpy received(&client, &QMQTT::Client::received);
        QSignalSpy pubacked(&client, &QMQTT::Client::pubacked);
        QSignalSpy pong(&client, &QMQTT::Client::pong);
        QSignalSpy connacked(&client, &QMQTT::Client::connacked);
        // CONNACK refused, a QoS 2 PUBLISH in pieces, its PUBREL, PINGRESP.
        QMQTT::Frame publish(0x34);
        publish.writeString("dev");
        publish.writeInt(5);
        publish.writeRawData("hello");
        const QByteArray bytes = QByteArray::fromHex("20020005") + publish.encode();
        // One byte per write, each flushed and followed by a turn of the event loop, so the client
        // gets the chance to read the 18 bytes singly.
        for (char c : bytes) {
            peer.socket->write(QByteArray(1, c));
            peer.socket->flush();
            QTest::qWait(1);
        }
        peer.socket->write(QByteArray::fromHex("62020005D000"));
        // The ping response is the last packet written, so once it is reported, those before it
        // have been handled and their signals can be checked without waiting.
        WAIT_COMPARE(pong.size(), 1);
        QCOMPARE(connacked.first().at(0).value<quint8>(), quint8(5));
        QCOMPARE(received.size(), 1);
        const auto message = received.first().at(0).value<QMQTT::Message>();
        QCOMPARE(message.payload(), QByteArray("hello"));
        QCOMPARE(message.qos(), quint8(2));
        QCOMPARE(message.id(), quint16(5));
        // The signal carries the packet type without its flag bits: the PUBREL arrived as 62 and
        // is reported as 60.
        QCOMPARE(pubacked.last().at(0).value<quint8>(), quint8(0x60));
        // PUBREC, then PUBCOMP answered.
        QCOMPARE(peer.take(8), QByteArray::fromHex("50020005 70020005"));
    }

    // What the client owes the broker for what it receives: PUBACK for a
    // QoS 1 publish, PUBREC for QoS 2, nothing for QoS 0; PUBREL (with its
    // required flag bits 0010) for the broker's PUBREC, PUBCOMP for PUBREL.
    void acknowledgementsOnTheWire_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("answer");
        QMQTT::Frame qos0(0x30);
        qos0.writeString("dev");
        qos0.writeRawData("a");
        QMQTT::Frame qos1(0x32);
        qos1.writeString("dev");
        // The two bytes of each id differ, so an answer with them swapped would not pass.
        qos1.writeInt(0x0102);
        qos1.writeRawData("a");
        QMQTT::Frame qos2(0x34);
        qos2.writeString("dev");
        qos2.writeInt(0x0203);
        qos2.writeRawData("a");
        QTest::newRow("QoS 0 publish") << qos0.encode() << QByteArray();
        QTest::newRow("QoS 1 publish") << qos1.encode() << QByteArray::fromHex("40020102");
        QTest::newRow("QoS 2 publish") << qos2.encode() << QByteArray::fromHex("50020203");
        QTest::newRow("PUBREC") << QByteArray::fromHex("50020304")
                                << QByteArray::fromHex("62020304");
        QTest::newRow("PUBREL") << QByteArray::fromHex("62020405")
                                << QByteArray::fromHex("70020405");
        QTest::newRow("PUBACK") << QByteArray::fromHex("40020506") << QByteArray();
    }
    void acknowledgementsOnTheWire()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, answer);
        QMQTT::Client client;
        client.setClientId("x");
        Peer peer;
        QVERIFY(peer.accept(client));
        peer.take(17);
        // A ping after it marks where the answer ends.
        peer.socket->write(received);
        peer.socket->flush();
        // The test does not return to the event loop between the write and the wait below, so the
        // spies are in place before it does.
        QSignalSpy pubacked(&client, &QMQTT::Client::pubacked);
        QSignalSpy receivedSpy(&client, &QMQTT::Client::received);
        // A publish shows in the one spy and an acknowledgement in the other. Waiting for either
        // means that the packet has been handled before the ping is sent.
        WAIT_VERIFY(!pubacked.isEmpty() || !receivedSpy.isEmpty());
        client.ping();
        // Anything the client owes comes before C0 00. For QoS 0 the answer is empty, so the ping
        // alone must arrive, and an unwanted acknowledgement would stand in front of it.
        QCOMPARE(peer.take(answer.size() + 2), answer + QByteArray::fromHex("C000"));
    }

    // The keep-alive ping leaves once per keep-alive period from the
    // connection on: neither early nor missing.
    void keepAlivePingOnTime()
    {
        QMQTT::Client client;
        client.setClientId("x");
        const int seconds = 100;
        client.setKeepAlive(seconds);
        // The period in the test's own milliseconds: the clock's scaling is applied to the 100
        // seconds so that the bounds match the time measured here.
        const qint64 period = Clock::scaled(seconds * 1000);
        Peer peer;
        QElapsedTimer since;
        // Started before the connection, so the first interval also contains the connecting and
        // can only read longer than the client's own wait.
        since.start();
        QVERIFY(peer.accept(client));
        QCOMPARE(peer.take(17).size(), 17); // the CONNECT
        QByteArray ping;
        // Each check adds what has arrived, so a ping split over two reads still counts. The
        // wait's own time limit catches a ping that never comes; the tenth allowed below leaves
        // room for inexact timers.
        WAIT_VERIFY((ping += peer.socket->readAll()).size() >= 2);
        const qint64 first = since.elapsed();
        QCOMPARE(ping, QByteArray::fromHex("C000"));
        QVERIFY2(first >= period * 9 / 10, qPrintable(QString::number(first)));
        ping.clear();
        WAIT_VERIFY((ping += peer.socket->readAll()).size() >= 2);
        const qint64 second = since.elapsed() - first;
        QCOMPARE(ping, QByteArray::fromHex("C000"));
        QVERIFY2(second >= period * 9 / 10, qPrintable(QString::number(second)));
    }

    void unreachableBrokerFailsTheConnect_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("unbound") << QString();
        // Over Wi-Fi or the modem the socket leaves from the interface's address.
        QTest::newRow("from an interface's address") << QString("127.0.0.3");
    }

    // The failed socket then lies quiet until the next try: it is not read
    // at every turn of the event loop.
    void unreachableBrokerFailsTheConnect()
    {
        QFETCH(QString, source);
        // Port 1 on the loopback address normally has no listener, so the attempt is refused at
        // once and without any outside network.
        QMQTT::Client client("127.0.0.1", 1);
        if (!source.isEmpty())
            client.setSrcIPaddress(source, QString());
        QSignalSpy failed(&client, &QMQTT::Client::Signals_MQTT_connectFailed);
        MessageCapture log;
        client.Connect();
        // Checked with no wait in between: the failure is reported before Connect() returns.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!client.isConnected());
        // Lets the event loop run for a while after the failure. A dead socket that was still
        // being read would leave warnings in the log here.
        QVERIFY(TestWait::pastTimers(&client, 100));
        QVERIFY2(log.lines(QtWarningMsg).isEmpty(),
                 qPrintable(log.lines(QtWarningMsg).mid(0, 4).join('\n')));
        QCOMPARE(log.all().size(), 1); // the socket error
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

// Sockets and timers need an event loop but no screen, so a core application is enough.
QTEST_GUILESS_MAIN(TestMqttPackets)
#include "tst_mqttpackets.moc"
