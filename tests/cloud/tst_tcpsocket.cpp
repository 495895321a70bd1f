// Sockets tied to an interface, against the simulated network: the peer
// sees the interface's own address.
#include "cloud/qmqttinstance.h"
#include "links/mytcpsocket.h"
#include "platform/systemcommand.h"
#include "sim/simnetwork.h"
#include "testroot.h"

#include <QTcpServer>
#include <QTest>

#include <memory>

// Binds MyTcpSocket to an address and interface, then connects it to a local QTcpServer to check
// which source address the server sees. Refused binds must leave the socket without a descriptor
// yet still able to connect. Each data row gets a new root, network and listening port from
// init(), and cleanup() takes them down in reverse order. The last test opens no client socket: it
// changes interface state through SystemCommand and reads it back through QMqttInstance.
class TestTcpSocket : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        m_network = std::make_unique<SimNetwork>(m_root->path());
        // Port 0 lets the system pick a free port, which the tests read back with serverPort().
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    void cleanup()
    {
        m_server.close();
        SimNetwork::uninstall();
        // The network was built on the root's path, so it goes before the root does.
        m_network.reset();
        m_root.reset();
    }

    void boundSocketLeavesFromTheInterfaceAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("eth0") << "eth0"
                              << "127.0.0.2";
        QTest::newRow("wlan0") << "wlan0"
                               << "127.0.0.3";
    }
    void boundSocketLeavesFromTheInterfaceAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        for (int round = 0; round < 2; ++round) { // each bind is a fresh descriptor
            MyTcpSocket socket;
            QVERIFY(socket.bind(address, name, false));
            socket.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
            QVERIFY(socket.waitForConnected(3000));
            // No event loop runs here, so the server has to be told to wait before it accepts the
            // connection.
            QVERIFY(m_server.waitForNewConnection(3000));
            QTcpSocket* peer = m_server.nextPendingConnection();
            QCOMPARE(peer->peerAddress().toString(), address);
        }
    }

    void refusedBindings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("log");
        // The address is one that binds with eth0 in the other test, so the refusal comes from the
        // name. The next two rows turn this round: a good name with a bad address.
        QTest::newRow("no such interface") << "127.0.0.2"
                                           << "nosuch0"
                                           << "Failed to setsockopt to \"127.0.0.2\"";
        QTest::newRow("not IPv4") << "fe80::1"
                                  << "eth0"
                                  << "Failed to bind socket to \"fe80::1\"";
        QTest::newRow("foreign address") << "10.255.0.9"
                                         << "eth0"
                                         << "Failed to bind socket to \"10.255.0.9\"";
    }
    void refusedBindings()
    {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QFETCH(QString, log);
        MyTcpSocket socket;
        // Must come before bind(), which logs the message. The pattern is anchored only at the
        // start, so more text may follow, and the test fails if the message never arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^" + QRegularExpression::escape(log)));
        QVERIFY(!socket.bind(address, name, false));
        QCOMPARE(socket.socketDescriptor(), qintptr(-1));
        // The caller may still connect, unbound.
        socket.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        QVERIFY(socket.waitForConnected(3000));
    }

    void linkAddressFollowsTheInterfaceState()
    {
        QCOMPARE(QMqttInstance::GetIPbyInterfacename("wlan0"), QString("127.0.0.3"));
        QCOMPARE(QMqttInstance::GetIPbyInterfacename("ppp0"), QString()); // down
        QCOMPARE(QMqttInstance::GetIPbyInterfacename("nosuch0"), QString());
        m_network->install();
        SystemCommand::execute("ifconfig", {"ppp0", "up"});
        // The same lookup gave an empty string before the interface went up, so the answer has to
        // follow the current state.
        QCOMPARE(QMqttInstance::GetIPbyInterfacename("ppp0"), QString("127.0.0.4"));
        SystemCommand::execute("ifconfig", {"wlan0", "down"});
        QCOMPARE(QMqttInstance::GetIPbyInterfacename("wlan0"), QString());
        QCOMPARE(SystemCommand::run("ip", {"route", "show", "dev", "eth0"}).output,
                 QByteArray("default via 127.0.0.1 dev eth0\n"));
        m_network->setLease("eth0", false);
        QCOMPARE(SystemCommand::execute("udhcpc", {"-i", "eth0"}), 1);
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<SimNetwork> m_network;
    QTcpServer m_server;
};

QTEST_GUILESS_MAIN(TestTcpSocket)
#include "tst_tcpsocket.moc"
