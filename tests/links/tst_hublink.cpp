// The LAN hub client as a link of the one shape, driven only through the
// link: envelopes sent from another thread reach the hub whole and in order,
// the hub's envelopes come out as received(), and the line's end is told
// once, whether the hub or the analyzer ends it.
#include "config/devicesettingini.h"
#include "links/lanenvelope.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "peerprocess.h"
#include "platform/clock.h"
#include "testroot.h"
#include "threadspy.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// A result message with the fields the hub prints: MSH-16, PID-3, OBX-4.
QByteArray dataEnvelope(const QString& patient, const QString& test)
{
    const QString hl7 = "MSH|^~\\&|||||||ORU^R01|1|P|2.3.1||||0\r"
                        "PID|1||" +
                        patient + "\rOBX|1|NM|1|" + test + "|5\r";
    return LanEnvelope::build({{"dataInfo", hl7}, {"type", 4}});
}

// The acknowledgement results among what the link heard, in order.
QList<int> acknowledgements(const QSignalSpy& received)
{
    QList<int> results;
    for (const QList<QVariant>& args : received) {
        QVariantMap payload;
        if (LanEnvelope::open(args.first().toByteArray(), &payload) &&
            payload.value("type").toInt() == 5)
            results << payload.value("result").toInt();
    }
    return results;
}

} // namespace

class TstHubLink : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
    }
    void cleanup() { m_root.reset(); }

    void hubThroughTheLink()
    {
        PeerProcess hub;
        QVERIFY(
            hub.start("tests/links/lanhub.py", {"uploads", "answers=ok,fail",
                                                "scale=" + QString::number(Clock::timeScale())}));
        const quint16 port = hub.readyLine().mid(hub.readyLine().indexOf("port=") + 5).toUShort();
        VX_TcpClientModule client;
        client.setServerIpAndPort("127.0.0.1", port);
        LinkInterface* link = &client;
        QSignalSpy connected(link, &LinkInterface::connected);
        QSignalSpy received(link, &LinkInterface::received);
        QSignalSpy disconnected(link, &LinkInterface::disconnected);
        QVERIFY(!link->isOpen());
        QVERIFY(link->open());
        WAIT_COMPARE(connected.count(), 1);
        QVERIFY(link->isOpen());
        QVERIFY2(hub.awaitLine("connected"), hub.output().constData());

        std::unique_ptr<QThread> sender(QThread::create([link] {
            link->send(dataEnvelope("first", "GLU"));
            link->send(dataEnvelope("second", "ALB"));
        }));
        sender->start();
        QVERIFY(sender->wait(5000));
        WAIT_COMPARE(acknowledgements(received), (QList<int>{0, 1}));
        // The hub printed each message before it answered it.
        QVERIFY2(hub.awaitLine("message MSH-16=0 PID-3=second OBX-4=ALB"),
                 hub.output().constData());
        const QByteArray heard = hub.output();
        const int first = heard.indexOf("PID-3=first OBX-4=GLU");
        QVERIFY2(first >= 0 && heard.indexOf("PID-3=second") > first, heard.constData());

        // The hub ends: the line's end is told once.
        hub.send("done");
        QVERIFY_PEER(hub);
        WAIT_COMPARE(disconnected.count(), 1);
        QVERIFY(!link->isOpen());
    }

    // The program's client (the LAN manager's) sends and hears the hub on a
    // thread of its own, its socket too: what the screens' thread sends
    // reaches the hub in order and is acknowledged, while that thread only
    // hands it over. Reset, the client ends its line on its own thread.
    void programClientLivesOnItsOwnThread()
    {
        PeerProcess hub;
        QVERIFY(
            hub.start("tests/links/lanhub.py", {"uploads", "answers=ok,ok,fail",
                                                "scale=" + QString::number(Clock::timeScale())}));
        const quint16 port = hub.readyLine().mid(hub.readyLine().indexOf("port=") + 5).toUShort();
        VX_TcpClientModule* client = VX_LanManageModule::Instance()->getTcpClient();
        QVERIFY(client->thread() != QThread::currentThread());
        QVERIFY(client->thread() != VX_LanManageModule::Instance()->thread());
        LinkInterface* link = client;
        ThreadSpy connected(link, &LinkInterface::connected);
        ThreadSpy received(link, &LinkInterface::received);
        ThreadSpy disconnected(link, &LinkInterface::disconnected);
        client->setServerIpAndPort("127.0.0.1", port);
        QVERIFY(link->open());
        WAIT_COMPARE(connected.count(), 1);
        QVERIFY2(hub.awaitLine("connected"), hub.output().constData());
        const QList<QTcpSocket*> sockets = client->findChildren<QTcpSocket*>();
        QCOMPARE(sockets.size(), 1);
        QCOMPARE(sockets.first()->thread(), client->thread());

        for (const char* patient : {"first", "second", "third"})
            link->send(dataEnvelope(patient, "GLU"));
        WAIT_COMPARE(acknowledgements(received), (QList<int>{0, 0, 1}));
        QVERIFY2(hub.awaitLine("message MSH-16=0 PID-3=third OBX-4=GLU"), hub.output().constData());
        const QByteArray heard = hub.output();
        const int first = heard.indexOf("PID-3=first");
        const int second = heard.indexOf("PID-3=second");
        QVERIFY2(first >= 0 && second > first && heard.indexOf("PID-3=third") > second,
                 heard.constData());

        hub.send("done");
        QVERIFY_PEER(hub);
        WAIT_COMPARE(disconnected.count(), 1);

        // A line still up when the program's client goes ends with it.
        QTcpServer peer;
        QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
        client->setServerIpAndPort("127.0.0.1", peer.serverPort());
        client->slots_OnConnectServer();
        WAIT_COMPARE(connected.count(), 2);
        WAIT_VERIFY(peer.hasPendingConnections());
        QTcpSocket* line = peer.nextPendingConnection();
        VX_LanManageModule::resetInstanceForTest();
        WAIT_VERIFY(line->state() != QAbstractSocket::ConnectedState);
    }

    // The analyzer ends the line itself; what is sent then is an error,
    // not a silent loss, and a link without a hub port does not open.
    void analyzerClosesTheLine()
    {
        QTcpServer hub;
        QVERIFY(hub.listen(QHostAddress::LocalHost, 0));
        VX_TcpClientModule client;
        LinkInterface* link = &client;
        QVERIFY(!link->open());
        client.setServerIpAndPort("127.0.0.1", hub.serverPort());
        QSignalSpy connected(link, &LinkInterface::connected);
        QSignalSpy disconnected(link, &LinkInterface::disconnected);
        QSignalSpy errors(link, &LinkInterface::error);
        QVERIFY(link->open());
        WAIT_COMPARE(connected.count(), 1);
        WAIT_VERIFY(hub.hasPendingConnections());
        QTcpSocket* peer = hub.nextPendingConnection();

        link->close();
        WAIT_COMPARE(disconnected.count(), 1);
        QVERIFY(!link->isOpen());
        WAIT_VERIFY(peer->state() != QAbstractSocket::ConnectedState);
        QVERIFY(errors.isEmpty());
        link->send(dataEnvelope("late", "GLU"));
        WAIT_COMPARE(errors.count(), 1);
        QCOMPARE(disconnected.count(), 1);
    }

    // A hub that refuses, or ends the line, is not tried again by itself:
    // its refusal is the link's error, and only the next connect asked for
    // (the hub's next announcement, the settings) reaches it.
    void hubIsTriedOnlyWhenAsked()
    {
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        VX_TcpClientModule client;
        client.setServerIpAndPort("127.0.0.1", port);
        QSignalSpy errors(&client, &LinkInterface::error);
        QSignalSpy connected(&client, &LinkInterface::connected);
        QSignalSpy disconnected(&client, &LinkInterface::disconnected);
        QVERIFY(client.open());
        WAIT_COMPARE(errors.count(), 1);
        QTcpServer hub;
        QVERIFY(hub.listen(QHostAddress::LocalHost, port));
        // Well past a minute of the instrument's time.
        const int quiet = Clock::scaled(80000);
        QVERIFY(TestWait::pastTimers(&client, quiet));
        QCOMPARE(connected.count(), 0);
        QVERIFY(!hub.hasPendingConnections());

        client.slots_OnConnectServer();
        WAIT_COMPARE(connected.count(), 1);
        WAIT_VERIFY(hub.hasPendingConnections());
        hub.nextPendingConnection()->abort();
        WAIT_COMPARE(disconnected.count(), 1);
        QVERIFY(TestWait::pastTimers(&client, quiet));
        QCOMPARE(connected.count(), 1);
        QVERIFY(!hub.hasPendingConnections());
        QCOMPARE(errors.count(), 2); // the refusal, and the hub's end of the line
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_MAIN(TstHubLink)
#include "tst_hublink.moc"
