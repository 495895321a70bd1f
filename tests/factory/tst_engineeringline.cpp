// The engineering connection as a link of the one shape, driven only through
// the link against the engineering PC: payloads sent from another thread
// leave on the connection's thread in the order given, among the replies the
// engineering code publishes; what the PC sends comes out as received();
// close ends the line once, and a send after it is an error.
#include "engineeringbench.h"

#include "links/linkinterface.h"
#include "testroot.h"
#include "threadspy.h"
#include "waituntil.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <memory>

class TestEngineeringLine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        Broker::becomeServiceAccount(m_root->app("Setting.ini"));
        m_broker = std::make_unique<Broker>(m_root->path());
        QVERIFY(m_broker->start());
        QMqttInstanceeth::setBrokerPortForTest(m_broker->port());
    }
    void cleanup()
    {
        QMqttInstanceeth::resetInstanceForTest();
        m_broker.reset();
        m_root.reset();
    }

    void engineeringPcThroughTheLink()
    {
        QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
        LinkInterface* link = eth;
        // Without a client id there is nothing to connect as.
        QVERIFY(!link->open());
        eth->InitMqtt("0", "127.0.0.1");
        EngineeringPc pc(m_broker->port());
        QVERIFY(pc.isReady());
        // The connection's signals come from its own thread.
        ThreadSpy connected(link, &LinkInterface::connected);
        ThreadSpy received(link, &LinkInterface::received);
        ThreadSpy disconnected(link, &LinkInterface::disconnected);
        ThreadSpy errors(link, &LinkInterface::error);
        QVERIFY(link->open());
        WAIT_COMPARE(connected.count(), 1);
        QVERIFY(link->isOpen());
        ThreadSpy subacked(eth->m_client, &QMQTT::Client::subacked);
        eth->Subscribe(eth->clientId());
        WAIT_COMPARE(subacked.count(), 1);

        std::unique_ptr<QThread> sender(QThread::create([link, eth] {
            link->send("a");
            eth->PublishPayload("b");
            link->send("c");
        }));
        sender->start();
        QVERIFY(sender->wait(5000));
        // A reply of the connection's own thread lets those handed over
        // before it leave first.
        eth->PublishPayload("d");
        WAIT_COMPARE(pc.replies().size(), 4);
        QList<QByteArray> raws;
        for (const EngineeringPc::Reply& reply : pc.replies())
            raws << reply.raw;
        QCOMPARE(raws, (QList<QByteArray>{"a", "b", "c", "d"}));

        const QByteArray command = QByteArray::fromHex("7f00ff") + "pc";
        pc.send(eth->clientId(), command);
        WAIT_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toByteArray(), command);

        link->close();
        WAIT_COMPARE(disconnected.count(), 1);
        QVERIFY(!link->isOpen());
        QVERIFY(errors.isEmpty());
        link->send("late");
        WAIT_COMPARE(errors.count(), 1);
    }

    // The connection and its socket live on a thread of their own, whichever
    // thread asked first; what the screens' thread hands over leaves there in
    // the order given, the records framed with the client id.
    void connectionLivesOnItsOwnThread()
    {
        QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
        QVERIFY(eth->thread() != QThread::currentThread());
        eth->InitMqtt("0", "127.0.0.1");
        EngineeringPc pc(m_broker->port());
        QVERIFY(pc.isReady());
        // The connect is waited for, as the factory screen waits for it.
        eth->Connect();
        QVERIFY(eth->isOpen());
        const QList<QTcpSocket*> sockets = eth->m_client->findChildren<QTcpSocket*>();
        QCOMPARE(sockets.size(), 1);
        QCOMPARE(sockets.first()->thread(), eth->thread());

        LinkInterface* link = eth;
        eth->SendRecord(QByteArray::fromHex("3701"));
        link->send("raw");
        eth->SendRecord(QByteArray::fromHex("3702"), {"x"});
        WAIT_COMPARE(pc.replies().size(), 3);
        QList<QByteArray> raws;
        for (const EngineeringPc::Reply& reply : pc.replies())
            raws << reply.raw;
        const QString id = eth->clientId();
        QCOMPARE(raws, (QList<QByteArray>{
                           QMqttInstanceeth::frameReply(QByteArray::fromHex("3701"), id), "raw",
                           QMqttInstanceeth::frameReply(QByteArray::fromHex("3702"), id, {"x"})}));
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Broker> m_broker;
};

QTEST_MAIN(TestEngineeringLine)
#include "tst_engineeringline.moc"
