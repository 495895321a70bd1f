// The engineering connection: its client id and will, and replies published
// from several threads at once, each arriving whole and in its thread's order.
#include "brokerfixture.h"

#include "cloud/qmqttinstanceeth.h"
#include "config/serviceaccount.h"
#include "platform/clock.h"
#include "store/analyzeresult.h"
#include "testroot.h"
#include "threadspy.h"
#include "waituntil.h"

#include <QSettings>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class TestEngineering : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        Broker::becomeServiceAccount(m_root->app("Setting.ini"));
        m_broker = std::make_unique<Broker>(m_root->path());
        QVERIFY(m_broker->start());
        m_cloud = std::make_unique<FakeCloud>(m_broker->port());
        QMqttInstanceeth::setBrokerPortForTest(m_broker->port());
    }
    void cleanup()
    {
        QMqttInstanceeth::resetInstanceForTest();
        m_cloud.reset();
        m_broker.reset();
        m_root.reset();
    }

    void repliesFromSeveralThreadsArriveWholeAndInOrder()
    {
        QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
        eth->InitMqtt("0", "127.0.0.1");
        QVERIFY(eth->clientId().startsWith("vextal_mqtt_CorviantaV4_0_"));
        const qint64 seconds = eth->clientId().section('_', -1).toLongLong();
        QVERIFY(qAbs(seconds - AnalyzeResult::GetTimestamp(Clock::now())) < 5);
        QSignalSpy connected(eth, &QMqttInstanceeth::Signals_MQTT_Connected);
        eth->Connect();
        QCOMPARE(connected.size(), 1);

        constexpr int kThreads = 4;
        constexpr int kReplies = 100;
        QList<QThread*> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads << QThread::create([eth, t] {
                for (int i = 0; i < kReplies; ++i)
                    eth->PublishPayload(QByteArray(1000 + i, char('a' + t)) +
                                        QByteArray::number(i));
            });
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        WAIT_COMPARE(m_cloud->payloads().size(), kThreads * kReplies);
        QList<int> next(kThreads, 0);
        for (const QByteArray& payload : m_cloud->payloads()) {
            const int t = payload.at(0) - 'a';
            const int i = next[t]++;
            QCOMPARE(payload, QByteArray(1000 + i, char('a' + t)) + QByteArray::number(i));
        }
    }

    // The factory dialog and the measuring threads ask for the connection
    // from their own threads; whoever asks first, all get the same one.
    void oneConnectionWhicheverThreadAsksFirst()
    {
        constexpr int kRounds = 20;
        constexpr int kThreads = 8;
        for (int round = 0; round < kRounds; ++round) {
            QMqttInstanceeth::resetInstanceForTest();
            std::atomic<bool> go{false};
            QList<QThread*> threads;
            QVector<QMqttInstanceeth*> seen(kThreads, nullptr);
            for (int t = 0; t < kThreads; ++t) {
                threads << QThread::create([&go, &seen, t] {
                    while (!go)
                        QThread::yieldCurrentThread();
                    seen[t] = QMqttInstanceeth::Instance();
                });
                threads.last()->start();
            }
            go = true;
            for (QThread* thread : threads) {
                QVERIFY(thread->wait(10000));
                delete thread;
            }
            QCOMPARE(seen, QVector<QMqttInstanceeth*>(kThreads, QMqttInstanceeth::Instance()));
        }
    }

    void willAndResubscription()
    {
        QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
        eth->InitMqtt("42", "127.0.0.1");
        eth->Connect();
        const QString id = eth->clientId();
        // The connection's signals come from its own thread.
        ThreadSpy subscribed(eth->m_client, &QMQTT::Client::subscribed);
        ThreadSpy subacked(eth->m_client, &QMQTT::Client::subacked);
        eth->Subscribe(id);
        eth->Subscribe(id);
        WAIT_COMPARE(subacked.size(), 1);
        ThreadSpy received(eth, &QMqttInstanceeth::Signals_MQTT_Received);
        m_cloud->send(id, QByteArray::fromHex("01"));
        WAIT_COMPARE(received.size(), 1);
        // The second subscription was asked for long before that message came.
        QCOMPARE(subscribed.size(), 1);
        // InitMqtt while connected only disconnects.
        ThreadSpy disconnected(eth, &QMqttInstanceeth::Signals_MQTT_Disconnected);
        eth->InitMqtt("43", "127.0.0.1");
        WAIT_COMPARE(disconnected.size(), 1);
        QCOMPARE(eth->clientId(), id);
        QVERIFY(!m_cloud->payloads().contains("CMD_DISCONNECT" + id.toLatin1()));
    }

    // The reset ends the connection on its own thread, behind what was
    // handed over before it (what the socket had not written yet goes with
    // it, in order up to there), and the broker, losing the client without
    // its goodbye, tells the PC by its will. A new connection comes up
    // after it.
    void resetEndsTheConnectionOnItsThread()
    {
        QMqttInstanceeth* eth = QMqttInstanceeth::Instance();
        eth->InitMqtt("7", "127.0.0.1");
        eth->Connect();
        QVERIFY(eth->isOpen());
        const QString id = eth->clientId();
        for (int i = 0; i < 50; ++i)
            eth->PublishPayload(QByteArray::number(i));
        QMqttInstanceeth::resetInstanceForTest();
        QMqttInstanceeth::setBrokerPortForTest(m_broker->port());
        const QByteArray will = "CMD_DISCONNECT" + id.toLatin1();
        WAIT_VERIFY(m_cloud->payloads().contains(will));
        const QList<QByteArray> payloads = m_cloud->payloads();
        QCOMPARE(payloads.count(will), 1);
        for (int i = 0; i < payloads.indexOf(will); ++i)
            QCOMPARE(payloads.at(i), QByteArray::number(i));

        QMqttInstanceeth* next = QMqttInstanceeth::Instance();
        QVERIFY(next->thread() != QThread::currentThread());
        next->InitMqtt("8", "127.0.0.1");
        next->Connect();
        QVERIFY(next->isOpen());
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Broker> m_broker;
    std::unique_ptr<FakeCloud> m_cloud;
};

QTEST_GUILESS_MAIN(TestEngineering)
#include "tst_engineering.moc"
