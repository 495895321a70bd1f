// The Bluetooth link's transport: the adapter scripts, the RFCOMM server
// thread on the simulator's socket (clients played by the simulator's
// Bluetooth client) and the BlueZ backend on a machine without an adapter.
#include "links/qbluetooth.h"
#include "platform/bluetoothserver.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "sim/simbluetoothclient.h"
#include "testroot.h"
#include "waituntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString();
    return out;
}

bool awaitText(const QSignalSpy& spy, const QString& text, int ms = 5000)
{
    return QTest::qWaitFor([&] { return texts(spy).contains(text); }, ms);
}

QByteArray joined(const QSignalSpy& spy)
{
    QByteArray all;
    for (const QList<QVariant>& args : spy)
        all += args.at(0).toByteArray();
    return all;
}

} // namespace

class TstBluetoothTransport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        QVERIFY(QDir().mkpath(SystemPaths::simFile(QString())));
    }
    void cleanup()
    {
        m_client.reset();
        QBluetooth::resetInstanceForTest();
        QBluetooth::setServerFactoryForTest({});
        m_root.reset();
    }

    // Open once, close once: the second call of each only says so. The
    // thread is gone when close() returns, and each script ran once.
    void adapterOpensAndClosesOnce()
    {
        QBluetooth* bt = QBluetooth::getInstance();
        QSignalSpy messages(bt, &QBluetooth::message);
        QCOMPARE(bt->send("x"), 0);
        bt->open();
        QVERIFY(awaitText(messages, "srv_sockfd listen..."));
        bt->open();
        QCOMPARE(texts(messages),
                 QStringList({"bluetooth opening...", "bluetooth opened success",
                              "bluetooth thread start", "srv_sockfd create success",
                              "srv_sockfd bind success", "srv_sockfd listen...",
                              "bluetooth already opened"}));
        QCOMPARE(bt->send("x"), -1);

        messages.clear();
        QElapsedTimer closing;
        closing.start();
        bt->close();
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(bt->send("x"), 0);
        bt->close();
        QVERIFY(awaitText(messages, "bluetooth thread cleaned"));
        QCOMPARE(texts(messages), QStringList({"bluetooth closing...", "bluetooth closed success",
                                               "bluetooth already closed", "bluetooth thread stop",
                                               "bluetooth thread cleaned"}));
        const QStringList journal = SystemCommand::journal();
        QCOMPARE(journal.filter(QString::fromLatin1(QBluetooth::kOpenScript)),
                 QStringList{QStringLiteral("sh ") + QBluetooth::kOpenScript});
        QCOMPARE(journal.filter(QString::fromLatin1(QBluetooth::kCloseScript)),
                 QStringList{QStringLiteral("sh ") + QBluetooth::kCloseScript});
    }

    // 5000 bytes sent at once arrive in order, in chunks of at most 2048.
    void largeWriteArrivesInChunks()
    {
        QBluetooth* bt = openAndConnect();
        QVERIFY(bt);
        QSignalSpy chunks(bt, &QBluetooth::recv);
        QByteArray sent;
        for (int i = 0; i < 5000; ++i)
            sent.append(char('A' + i % 26 + (i / 2048) % 2 * 6));
        QVERIFY(m_client->send(sent));
        QVERIFY(TestWait::until([&] { return joined(chunks).size() >= sent.size(); }));
        QCOMPARE(joined(chunks), sent);
        QVERIFY(chunks.size() >= 3);
        for (const QList<QVariant>& args : chunks)
            QVERIFY(args.at(0).toByteArray().size() <= 2048);
    }

    // One client after another: each is announced with its address, can be
    // written to, and leaves the server listening for the next.
    void clientsComeAndGo()
    {
        QBluetooth* bt = QBluetooth::getInstance();
        QSignalSpy messages(bt, &QBluetooth::message);
        QSignalSpy connected(bt, &QBluetooth::connected);
        QSignalSpy disconnected(bt, &QBluetooth::disconnected);
        bt->open();
        QVERIFY(awaitText(messages, "srv_sockfd listen..."));
        const QRegularExpression accepted(
            "^accepted connection from ([0-9A-F]{2}:){5}[0-9A-F]{2}$");
        for (int round = 1; round <= 3; ++round) {
            SimBluetoothClient client;
            QVERIFY(client.connectToAnalyzer());
            QTRY_COMPARE(connected.size(), round);
            QCOMPARE(texts(messages).filter(accepted).size(), round);
            QCOMPARE(bt->send("hello"), 5);
            QByteArray got;
            QVERIFY(TestWait::until([&] { return (got += client.takeReceived()) == "hello"; }));
            client.disconnectFromAnalyzer();
            QTRY_COMPARE(disconnected.size(), round);
            QCOMPARE(texts(messages).count("cli_sockfd closed"), round);
            QCOMPARE(bt->send("x"), -1);
        }
    }

    // Closing while a client is connected ends the thread within a poll;
    // the client sees the end, no disconnected() is emitted.
    void closeWithClientConnected()
    {
        QBluetooth* bt = openAndConnect();
        QVERIFY(bt);
        QSignalSpy disconnected(bt, &QBluetooth::disconnected);
        QElapsedTimer closing;
        closing.start();
        bt->close();
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
        QTRY_VERIFY(!m_client->isConnected());
        // The thread has ended: what it queued here stands ahead of this.
        auto delivered = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            bt, [delivered] { *delivered = true; }, Qt::QueuedConnection);
        WAIT_VERIFY(*delivered);
        QCOMPARE(disconnected.size(), 0);
    }

    // BlueZ without an adapter: the thread ends after the failed step and
    // the link stays "open", dropping what is sent.
    void rfcommWithoutAdapter()
    {
        QBluetooth::setServerFactoryForTest(&BluetoothServer::createRfcomm);
        QBluetooth* bt = QBluetooth::getInstance();
        QSignalSpy messages(bt, &QBluetooth::message);
        bt->open();
        QVERIFY(awaitText(messages, "bluetooth thread stop") ||
                texts(messages).contains("srv_sockfd listen..."));
        if (texts(messages).contains("srv_sockfd listen..."))
            QSKIP("this machine has a Bluetooth adapter");
        QStringList run = texts(messages);
        run = run.mid(run.indexOf("bluetooth thread start"));
        run = run.mid(0, run.indexOf("bluetooth thread stop") + 1);
        const QStringList noSocket{"bluetooth thread start", "srv_sockfd create failed",
                                   "bluetooth thread stop"};
        const QStringList noAdapter{"bluetooth thread start", "srv_sockfd create success",
                                    "srv_sockfd bind failed", "bluetooth thread stop"};
        QVERIFY2(run == noSocket || run == noAdapter, qPrintable(run.join(", ")));
        QVERIFY(bt->send("x") <= 0);
        QVERIFY(awaitText(messages, "bluetooth thread cleaned"));
        QCOMPARE(bt->send("x"), 0);
        bt->open();
        QCOMPARE(texts(messages).last(), QStringLiteral("bluetooth already opened"));
    }

private:
    // The adapter opened with the simulator's client connected to it.
    QBluetooth* openAndConnect()
    {
        QBluetooth* bt = QBluetooth::getInstance();
        QSignalSpy messages(bt, &QBluetooth::message);
        QSignalSpy connected(bt, &QBluetooth::connected);
        bt->open();
        if (!awaitText(messages, "srv_sockfd listen..."))
            return nullptr;
        m_client = std::make_unique<SimBluetoothClient>();
        if (!m_client->connectToAnalyzer() ||
            !TestWait::until([&] { return !connected.isEmpty(); }))
            return nullptr;
        return bt;
    }

    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimBluetoothClient> m_client;
};

QTEST_MAIN(TstBluetoothTransport)
#include "tst_bluetoothtransport.moc"
