// The service connection against a real mosquitto broker and the cloud
// service in Python, which decodes every message with its own reader:
// log-in, on-connect messages, heartbeat, watchdog, retries, uploads and
// acknowledgements, remote files and commands, update offers.
#include "pycloud.h"

#include "../calc/messagecapture.h"
#include "../instrument/mainboardfixture.h"

#include "confinementlayout.h"

#include "cloud/cmdnames.h"
#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "links/linkinterface.h"
#include "platform/clock.h"
#include "platform/clockset.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"
#include "testroot.h"
#include "threadspy.h"
#include "update/pendinguploads.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <limits>
#include <memory>

namespace {

// The last six characters are those of the device ID AB12345678 that init() sets, so the two must
// change together. The tests use this string both as the sender's ID expected in messages and as
// the topic that commands to the device go to.
const QString kClientId = "vextal_mqtt_CorviantaV4_345678";

// Runs f in the thread the instance lives in and returns once f is done, so f may capture the
// caller's locals. It must be called from another thread: a blocking queued call to one's own
// thread deadlocks.
template <typename F> void onConnectionThread(F f)
{
    QMetaObject::invokeMethod(QMqttInstance::Instance(), f, Qt::BlockingQueuedConnection);
}

// Reads the database file through a separate sqlite3 process, so a test sees what was committed to
// the file and not what the device's own connection believes. If the tool does not start or prints
// nothing, the result is an empty string, which equals none of the values the tests expect.
QString sqlite(const QString& database, const QString& statement)
{
    QProcess process;
    process.start("sqlite3", {database, statement});
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Stores a result and hands back the same record for an upload. Lot L1 and index 3 are fixed here
// because the acknowledgements in uploadsAndAcknowledgements() name the row by them. A failed
// insert only warns; the test then fails at its own checks.
AnalyzeResult storedResult(const QString& panelId, const QDateTime& time)
{
    AnalyzeResult result;
    result.setPanelID(panelId);
    result.setDateTime(time);
    result.panellot = "L1";
    result.panelindex = 3;
    if (!SqliteInterface::Instance()->insertChkResultData(&result, 1))
        qWarning() << "result not stored";
    return result;
}

} // namespace

// Each test starts with its own folder, broker and cloud and an instance that is initialised but
// not connected. Tests that need the link call Slots_MQTT_Connect() themselves, after any change
// to the port, the account or the stored rows that the connection should find.
class TestServiceConnection : public QObject
{
    Q_OBJECT

private slots:
    // Init() comes last because it takes up the settings, account and broker port prepared before
    // it. A test that changes one of these later has to run Init() again before it connects.
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        Broker::becomeServiceAccount(m_root->app("Setting.ini"));
        DeviceSettingIni::Instance()->setDeviceID("AB12345678");
        // The versions 0312 and 0302 come back in the CMD_MACHINEINFO check and are the ones
        // updateDecision() measures its package names against: 313 is newer than 0312 and 0303
        // newer than 0302.
        DeviceVersions::setSources({[] { return QString("0312"); }, [] { return QString("0302"); },
                                    [] { return QString("M01"); }, [] { return QString("H1"); },
                                    [] { return QString("AB12345678"); }});
        m_broker = std::make_unique<Broker>(m_root->path());
        QVERIFY(m_broker->start());
        ServerHosts::setDownloadServer("127.0.0.1");
        NetworkState::setNetType(0);
        QMqttInstance::setBrokerPortForTest(m_broker->port());
        // The test's cloud is silent between its orders: the 120 s heartbeat
        // and the 300 s watchdog wait beyond every test that is not about them.
        QMqttInstance::setKeepAliveForTest(TestWait::beyondBoundMs(), TestWait::beyondBoundMs());
        m_cloud = std::make_unique<PyCloud>(m_broker->port());
        QVERIFY(m_cloud->isReady());
        onConnectionThread([] { QMqttInstance::Instance()->Init(); });
    }
    // Undoes init() from the top down: the instance goes first, while its broker still runs, and
    // the folder last, because the broker works in it. QtTest also calls this after a failed test,
    // so static hooks and version sources do not leak into the next one.
    void cleanup()
    {
        QMqttInstance::resetInstanceForTest();
        // The tap is static and survives the instance, so it is cleared separately. Doing it after
        // the reset means no connection is publishing through it at that moment.
        QMqttInstance::setPublishTap(nullptr);
        m_cloud.reset();
        m_broker.reset();
        DeviceVersions::setSources(DeviceVersions::defaultSources());
        m_root.reset();
    }

    void connectsAndIntroducesItself()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        QCOMPARE(mqtt->clientId(), kClientId);
        ThreadSpy connected(mqtt, &QMqttInstance::Signals_MQTT_Connected);
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_COMPARE(connected.size(), 1);
        // CMD_MACHINEUPDATES is the last of the four on-connect messages, so once it is there the
        // list below is complete. Other tests wait for the same name to know that the introduction
        // is over before they send commands.
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        QCOMPARE(m_cloud->names(),
                 (QStringList{CMD_MACHINEINFO, CMD_LOGINPSD, CMD_POSITION, CMD_MACHINEUPDATES}));
        for (const QVariantMap& message : m_cloud->messages()) {
            QCOMPARE(message.value("id").toString(), kClientId);
            QVERIFY2(!message.contains("error"), qPrintable(message.value("error").toString()));
        }
        QCOMPARE(m_cloud->fields(CMD_MACHINEINFO), (QVariantList{"9", "0312", "0302"}));

        // The code is not known beforehand, so the test checks its form, one to eight upper-case
        // hex digits, and that the device still holds the same code it sent.
        const QString code = m_cloud->fields(CMD_LOGINPSD).value(0).toString();
        QVERIFY(QRegularExpression("^[0-9A-F]{1,8}$").match(code).hasMatch());
        QCOMPARE(QMqttInstance::loginPassword(), code);

        // A fresh settings file without a cell fix: now, -1, -1 and the stored cell.
        const QVariantList position = m_cloud->fields(CMD_POSITION);
        QCOMPARE(position.size(), 6);
        // The position was stamped a moment before this line reads the clock, so a small
        // difference is accepted instead of equality.
        QVERIFY(qAbs(position.at(0).toLongLong() - AnalyzeResult::GetTimestamp(Clock::now())) < 5);
        QCOMPARE(position.mid(1, 4), (QVariantList{-1, -1, 0, 0}));
        QCOMPARE(DeviceSettingIni::Instance()->Get4GInfo(), 0);

        // The device hears on its own topic.
        m_cloud->command(kClientId, CMD_PING);
        // A ping is answered with a ping. Later tests use this round trip as a barrier: commands
        // on the device's topic are handled in order, so an answered ping shows that the commands
        // sent before it are done.
        WAIT_COMPARE(m_cloud->named(CMD_PING).size(), 1);
    }

    // The connection in the one shape every link has: open, a send from
    // another thread that leaves on the connection's thread, what the cloud
    // says on the device's topic, close.
    void worksAsALink()
    {
        // Held as the base type on purpose, so that the test goes through the virtual calls and
        // the base's signals, as code that knows only links would.
        LinkInterface* link = QMqttInstance::Instance();
        ThreadSpy connected(link, &LinkInterface::connected);
        ThreadSpy received(link, &LinkInterface::received);
        ThreadSpy disconnected(link, &LinkInterface::disconnected);
        QVERIFY(link->open());
        WAIT_COMPARE(connected.size(), 1);
        QVERIFY(link->isOpen());

        link->send(QMqttInstance::Instance()->command(CMD_COMMUNICATION));
        WAIT_COMPARE(m_cloud->named(CMD_COMMUNICATION).size(), 1);

        m_cloud->command(kClientId, CMD_PING);
        WAIT_VERIFY(!received.isEmpty());
        // The signal passes on the message as it came in, with the command name as the first
        // string in the stream. Whoever listens has to read the name before the fields.
        LegacyDataStream in(received.first().first().toByteArray());
        QString name;
        in >> name;
        QCOMPARE(name, QString(CMD_PING));

        link->close();
        WAIT_COMPARE(disconnected.size(), 1);
        QVERIFY(!link->isOpen());
    }

    void heartbeatAndWatchdog()
    {
        // Replaces the long periods from init(), with which neither timer would fire within the
        // test's waiting time. The counting further down rests on the 120 s and 300 s periods
        // being in force again.
        QMqttInstance::setKeepAliveForTest(0, 0);
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // Counted on the connection's thread: the heartbeats that leave
        // after the unknown command is sent, and their number at the drop.
        auto counting = std::make_shared<std::atomic<bool>>(false);
        // Shared ownership, because the lambdas that use the counters are kept in static hooks and
        // can outlive this function. Atomic, because the connection's thread writes them while the
        // test's thread reads.
        auto beats = std::make_shared<std::atomic<int>>(0);
        // Starts at -1 so that a drop that was never recorded can be told from one that came after
        // no heartbeat at all.
        auto beatsAtDrop = std::make_shared<std::atomic<int>>(-1);
        // A heartbeat holds only the command name and the client ID, so its bytes are the same
        // each time and the tap can recognise it by plain comparison.
        const QByteArray heartbeat = mqtt->command(CMD_COMMUNICATION);
        QMqttInstance::setPublishTap([counting, beats, heartbeat](const QByteArray& payload) {
            if (*counting && payload == heartbeat)
                ++*beats;
        });
        // The first of the three hooks runs when the link is dropped. It freezes the count at that
        // moment, so the check does not depend on how late the test's thread wakes up.
        QMqttInstance::setNetworkHandOver(
            {[beats, beatsAtDrop] { *beatsAtDrop = beats->load(); }, {}, {}});
        ThreadSpy wifiDown(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->named(CMD_COMMUNICATION).size() >= 1);
        // The bytes are spelled out by hand so that the format is checked without the device's own
        // writer. A string is a four-byte big-endian length in bytes followed by UTF-16:
        // CMD_COMMUNICATION has 17 characters, 34 bytes, hence 0x22; the client ID has 30
        // characters, 60 bytes, hence 0x3C.
        QByteArray expected;
        expected += QByteArray::fromHex("00000022");
        // Puts the zero high byte in front of each character, which is enough for UTF-16 here
        // because both strings are plain ASCII: C becomes 00 43.
        for (char c : QByteArray("CMD_COMMUNICATION"))
            expected += QByteArray(1, 0) + c;
        expected += QByteArray::fromHex("0000003C");
        for (char c : kClientId.toLatin1())
            expected += QByteArray(1, 0) + c;
        QCOMPARE(PyCloud::raw(m_cloud->named(CMD_COMMUNICATION).first()), expected);

        // An unknown name still feeds the watchdog: restarted by it, the
        // 300 s watchdog lets two more 120 s heartbeats go before it drops
        // the link (started at the connection, it would have let one).
        *counting = true;
        // Say the first heartbeat left at 120 s and this command arrives right after it. The
        // restarted watchdog then fires at about 420 s, after the heartbeats at 240 s and 360 s.
        // Without the restart it would fire at 300 s, after the one at 240 s alone.
        m_cloud->command(kClientId, CMD_COMMUNICATION_SUCCESS);
        WAIT_VERIFY(wifiDown.size() == 1);
        QVERIFY2(beatsAtDrop->load() >= 2, qPrintable(QString::number(beatsAtDrop->load())));
        QVERIFY(SystemCommand::journal().join('\n').contains("route del default"));
        // init() set the type to 0, so the 2 can only come from the drop handling, as does the
        // removed default route.
        QCOMPARE(NetworkState::netType(), 2);
    }

    void threeAttemptsWhenTheBrokerIsDown()
    {
        // The cloud is a client of the same broker, so it goes before the broker is stopped.
        m_cloud.reset();
        m_broker->stop();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // The state after each failed attempt (the retry reacts first).
        Shared<QList<int>> states;
        // The direct connection reads the state inside the emission, on the emitting thread.
        // Queued, it could see a state set by a later attempt. Slots run in the order they were
        // connected, so the instance's own reaction has already happened.
        connect(
            mqtt->m_client, &QMQTT::Client::Signals_MQTT_connectFailed, mqtt,
            [&states] { states.update([](QList<int>& l) { l << NetworkState::netState(); }); },
            Qt::DirectConnection);
        for (int round = 0; round < 2; ++round) { // a later request gets three attempts again
            QMetaObject::invokeMethod(mqtt, "Slots_MQTT_Connect", Qt::QueuedConnection);
            // The list keeps growing over the rounds: 3 entries after the first request, 6 after
            // the second.
            WAIT_COMPARE(states.get().size(), 3 * (round + 1));
            // Waits two further retry periods so that a fourth attempt would have time to show up.
            // It would lengthen the slice compared below and fail the test.
            QVERIFY(TestWait::pastTimers(mqtt, 2 * Clock::scaled(QMqttInstance::kRetryMs)));
            // State 4 follows a failure that will be tried again, state 5 the third one, after
            // which the request is given up.
            QCOMPARE(states.get().mid(3 * round), (QList<int>{4, 4, 5}));
        }
    }

    // The tries of one request are the same period apart, not a growing
    // wait: the third comes one period after the second failed.
    void retriesComeOnePeriodApart()
    {
        m_cloud.reset();
        m_broker->stop();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        Shared<QList<qint64>> failedAt;
        QElapsedTimer clock;
        // Started before the lambda is connected and only read afterwards, so the connection's
        // thread can use it without a lock.
        clock.start();
        connect(
            mqtt->m_client, &QMQTT::Client::Signals_MQTT_connectFailed, mqtt,
            [&] { failedAt.update([&](QList<qint64>& l) { l << clock.elapsed(); }); },
            Qt::DirectConnection);
        // The period goes through the same scaling as the device's timers. Comparing with the bare
        // kRetryMs would be wrong whenever the test clock runs faster.
        const int period = Clock::scaled(QMqttInstance::kRetryMs);
        QMetaObject::invokeMethod(mqtt, "Slots_MQTT_Connect", Qt::QueuedConnection);
        WAIT_COMPARE(failedAt.get().size(), 2);
        // A period and a coarse timer's lateness after the second failure.
        QVERIFY(TestWait::pastTimers(mqtt, period + period / 20 + 1));
        const QList<qint64> times = failedAt.get();
        QCOMPARE(times.size(), 3);
        // Qt's coarse timers may fire up to 5 % early, so a gap may be short by a twentieth of the
        // period: with a period of 1000 ms, 950 ms still passes.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(
                times.at(i) - times.at(i - 1) >= period - period / 20,
                qPrintable(
                    QString("try %1 after %2 ms").arg(i + 1).arg(times.at(i) - times.at(i - 1))));
    }

    void everyTryAtAnUnreachableBrokerIsLogged_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nobody listens") << false;
        // Its queue of connections not yet taken is full: the connect is
        // neither refused nor answered, and times out.
        QTest::newRow("a listener that takes no connection") << true;
    }

    // Each try says where it went and why it failed; the third failure is
    // the link's error, which those waiting on the cloud hear.
    void everyTryAtAnUnreachableBrokerIsLogged()
    {
        QFETCH(bool, listening);
        m_cloud.reset();
        m_broker->stop();
        QTcpServer listener;
        QTcpSocket queued;
        quint16 port = Broker::freePort();
        if (listening) {
            // Even with a backlog of 0 the Linux kernel completes one connection and queues it.
            // The test's own socket takes that place below, and the device's attempt after it gets
            // no answer.
            listener.setListenBacklogSize(0);
            QVERIFY(listener.listen(QHostAddress::LocalHost));
            // Without this the server would accept the waiting connection as soon as the event
            // loop runs, and the queue would have room again.
            listener.pauseAccepting();
            port = listener.serverPort();
            queued.connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(queued.waitForConnected(TestWait::boundMs()));
        }
        QMqttInstance* mqtt = QMqttInstance::Instance();
        // Init() has to follow the new port, since it is the step that takes it up. Both run on
        // the connection's thread, so no attempt falls between them.
        onConnectionThread([mqtt, port] {
            QMqttInstance::setBrokerPortForTest(port);
            mqtt->Init();
        });
        Shared<int> failures;
        Shared<QStringList> errors;
        connect(
            mqtt->m_client, &QMQTT::Client::Signals_MQTT_connectFailed, mqtt,
            [&] { failures.update([](int& n) { ++n; }); }, Qt::DirectConnection);
        connect(
            mqtt, &LinkInterface::error, mqtt,
            [&](const QString& reason) { errors.update([&](QStringList& l) { l << reason; }); },
            Qt::DirectConnection);
        // Installed before the connect is requested; otherwise the line of the first try could be
        // lost and the count below would be short.
        MessageCapture log;
        QMetaObject::invokeMethod(mqtt, "Slots_MQTT_Connect", Qt::QueuedConnection);
        WAIT_COMPARE(failures.get(), QMqttInstance::kMaxConnectAttempts);
        // One request yields one error, however many tries it took. It is emitted at the third
        // failure, so the wait for the failures alone would not cover it.
        WAIT_COMPARE(errors.get().size(), 1);
        const QString broker = QString("127.0.0.1:%1").arg(port);
        // Exactly one line per try names the address and port. The check for "socket error"
        // further down makes sure the same failure is not logged a second time in another form.
        QCOMPARE(log.all().filter(broker).size(), QMqttInstance::kMaxConnectAttempts);
        QVERIFY2(errors.get().first().contains(broker), qPrintable(errors.get().first()));
        QCOMPARE(log.all().filter("socket error").size(), 0);
        QCOMPARE(NetworkState::netState(), 5);
    }

    // A connection after a failure clears the count: the next outage gets
    // its three tries again, not what the first one left.
    void aConnectionClearsTheFailures()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        Shared<QList<int>> states;
        connect(
            mqtt->m_client, &QMQTT::Client::Signals_MQTT_connectFailed, mqtt,
            [&states] { states.update([](QList<int>& l) { l << NetworkState::netState(); }); },
            Qt::DirectConnection);
        ThreadSpy connected(mqtt, &QMqttInstance::Signals_MQTT_Connected);
        // The first try goes to a port nobody listens on; its retry finds
        // the broker.
        const quint16 live = m_broker->port();
        // A port that was free a moment ago, so the connect is refused at once and the first try
        // fails quickly.
        const quint16 dead = Broker::freePort();
        // All five steps run in one call on the connection's thread. The first try is over when
        // Slots_MQTT_Connect() returns, and the retry timer cannot fire before the thread is back
        // in its event loop, so the retry is certain to find the live port.
        onConnectionThread([mqtt, live, dead] {
            QMqttInstance::setBrokerPortForTest(dead);
            mqtt->Init();
            mqtt->Slots_MQTT_Connect();
            QMqttInstance::setBrokerPortForTest(live);
            mqtt->Init();
        });
        // Needs no wait: the try and the directly connected lambda both ran inside the blocking
        // call above.
        QCOMPARE(states.get(), QList<int>{4});
        WAIT_COMPARE(connected.size(), 1);
        // State 5 stands after a connection as well as after the third failure, so it says little
        // without the connected signal awaited just before.
        WAIT_COMPARE(NetworkState::netState(), 5); // set after the signal

        ThreadSpy wifiDown(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        m_cloud.reset();
        m_broker->stop();
        // The new request has to start from a link that is known to be down. Sent earlier, it
        // could meet a connection that still counts as up.
        WAIT_COMPARE(wifiDown.size(), 1);
        QMetaObject::invokeMethod(mqtt, "Slots_MQTT_Connect", Qt::QueuedConnection);
        WAIT_VERIFY(states.get().size() > 1 && states.get().last() == 5);
        // The first 4 is the failure before the connection, the other three belong to the outage.
        // Had the count not been cleared, the outage would have had two tries left and the list
        // would read 4, 4, 5.
        QCOMPARE(states.get(), (QList<int>{4, 4, 4, 5}));
    }

    // A broker that drops the connection while the first messages go out
    // (still inside the connect's wait) had it up: that is a lost
    // connection, told once to whoever reconnects, not a failed try that
    // also retries by itself beside them.
    void aConnectionLostAsItComesUpIsNoFailedTry()
    {
        // A listener of the test's own, which resets the connection the
        // moment the device says it is up, before its first message.
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // The address is zeroed, so the port is 0 and the kernel picks a free one at bind().
        // getsockname() then reads back which one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0);
        // From here on the kernel completes incoming connections by itself, so the device's
        // connect succeeds although nobody has called accept() yet.
        QVERIFY(::listen(listener, 1) == 0);
        QVERIFY(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        const quint16 port = ntohs(address.sin_port);

        QMqttInstance* mqtt = QMqttInstance::Instance();
        std::atomic<int> failures{0};
        // Receiver of both lambdas below. It is declared after the counter and therefore destroyed
        // before it, which cuts the connections before the locals they use go away.
        QObject context;
        connect(
            mqtt->m_client, &QMQTT::Client::Signals_MQTT_connectFailed, &context,
            [&failures] { ++failures; }, Qt::DirectConnection);
        // Runs on the connection's thread, before the on-connect messages.
        connect(
            mqtt, &QMqttInstance::Signals_MQTT_Connected, &context,
            [mqtt, listener] {
                // Does not block: the signal says the device is connected, so its connection
                // already waits in the listener's queue.
                const int peer = ::accept(listener, nullptr, nullptr);
                // Lingering with a time of zero makes close() send a reset instead of an orderly
                // end, so the device sees an error on the socket and not a normal goodbye.
                const linger reset{1, 0};
                ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                ::close(peer);
                // Until the device's end holds the reset.
                pollfd device{int(mqtt->m_client->findChild<QTcpSocket*>()->socketDescriptor()),
                              POLLIN, 0};
                ::poll(&device, 1, TestWait::boundMs());
            },
            Qt::DirectConnection);
        ThreadSpy connected(mqtt, &QMqttInstance::Signals_MQTT_Connected);
        ThreadSpy wifiDown(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        MessageCapture log;
        // The whole course runs inside this one call: the connect, the signal, the reset and the
        // attempt to write the first messages. The listener can therefore be closed right after
        // it.
        onConnectionThread([mqtt, port] {
            QMqttInstance::setBrokerPortForTest(port);
            mqtt->Init();
            mqtt->Slots_MQTT_Connect();
        });
        ::close(listener);
        WAIT_COMPARE(wifiDown.size(), 1);
        QCOMPARE(connected.size(), 1);
        // The drop was told once through the disconnect signal. A count above 0 would mean that
        // the connect's own retry had started as well, next to whoever reconnects after the
        // signal.
        QCOMPARE(failures.load(), 0);
        QCOMPARE(log.all().filter("not reached").size(), 0);
    }

    void wrongPasswordIsRefused()
    {
        {
            // The inner scope destroys the settings object, which writes the file out. Init()
            // below would otherwise still read the right password.
            QSettings settings(m_root->app("Setting.ini"), QSettings::IniFormat);
            settings.setValue(ServiceAccount::kPasswordKey, "wrong");
        }
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Init(); });
        ThreadSpy wifiDown(mqtt, &QMqttInstance::Signals_MQTT_wifiDisconnected);
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_COMPARE(wifiDown.size(), 1); // the broker closes the connection
        // The cloud's own message on the service topic comes after anything
        // the device could have sent there.
        m_cloud->command(QMqttInstance::kServerTopic, CMD_PING, QString("marker"));
        WAIT_VERIFY(!m_cloud->named(CMD_PING).isEmpty());
        // Had the login been accepted, the four on-connect messages would stand ahead of the
        // marker in this list. The marker alone shows that none of them got through.
        QCOMPARE(m_cloud->names(), QStringList{CMD_PING});
    }

    void willIsPublishedWhenTheSocketDies()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        // A broker learns the will with the CONNECT message. A first message from the device
        // proves that this has happened, so the will is in place before the socket goes.
        WAIT_VERIFY(!m_cloud->messages().isEmpty());
        QMqttInstance::resetInstanceForTest(); // the socket goes without DISCONNECT
        WAIT_COMPARE(m_cloud->named(CMD_DISCONNECT).size(), 1);
        // Unlike the other messages, the will is plain text: the command name with the client ID
        // directly behind it, without length prefixes. That is why the raw bytes are compared.
        QCOMPARE(PyCloud::raw(m_cloud->named(CMD_DISCONNECT).first()),
                 "CMD_DISCONNECT" + kClientId.toLatin1());
    }

    void uploadsAndAcknowledgements()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        const QDateTime time(QDate(2024, 5, 6), QTime(7, 8, 9));
        const AnalyzeResult result = storedResult("7", time);
        const QString stamp = QString::number(AnalyzeResult::GetTimestamp(time));
        // Five MiB, so that the upload is far larger than a single socket write.
        const QByteArray archive(5 * 1024 * 1024, 'z');
        // The device finds the archive by name: the panel ID padded to two digits, then the
        // result's stamp. Panel 7 gives 07 and the stamp. Under another name the upload would go
        // out without its files.
        QVERIFY(TestRoot::writeFile(m_root->app("TmpData/7z/07" + stamp + ".7z"), archive));

        mqtt->UploadChkResult(result); // from this (another) thread
        WAIT_COMPARE(m_cloud->named(CMD_CHKRESULT).size(), 1);
        const QStringList names = m_cloud->names();
        // The archive must come directly before its result. An absent archive cannot slip through:
        // indexOf() would give -1, plus 1 is 0, while the on-connect messages keep the result well
        // behind position 0.
        QCOMPARE(names.indexOf(CMD_TMPDATA_FILES) + 1, names.indexOf(CMD_CHKRESULT));
        const QVariantList files = m_cloud->fields(CMD_TMPDATA_FILES);
        QCOMPARE(files.size(), 4);
        // The service gets the last six characters of the device ID in front of the archive's own
        // name, which keeps files of different devices apart. The path in the next field stays
        // without that prefix.
        QCOMPARE(files.at(0).toString(), "345678"
                                         "07" +
                                             stamp + ".7z");
        QCOMPARE(files.at(1).toString(), "./TmpData/7z/07" + stamp + ".7z");
        QCOMPARE(files.at(2).toLongLong(), qint64(archive.size()));
        // The cloud reports large contents as size and digest instead of the bytes themselves, and
        // the digest in upper case, hence toUpper() on the expected side.
        const QVariantMap contents = files.at(3).toMap();
        QCOMPARE(contents.value("size").toLongLong(), qint64(archive.size()));
        QCOMPARE(contents.value("md5").toString(),
                 QString::fromLatin1(
                     QCryptographicHash::hash(archive, QCryptographicHash::Md5).toHex().toUpper()));
        // The record as the service reads it.
        const QVariantMap record =
            m_cloud->fields(CMD_CHKRESULT).value(0).toMap().value("json").toMap();
        QCOMPARE(record.value("chkdatetime").toString(), stamp);
        QCOMPARE(record.value("panellot").toString(), QString("L1"));
        QCOMPARE(record.value("panelindex").toInt(), 3);

        const QString db = m_root->app("database.db3");
        // Sending alone does not mark the row. It becomes 1 only when the acknowledgement names
        // it.
        QCOMPARE(sqlite(db, "select netupdate from PanelChkResult"), QString("0"));
        ThreadSpy success(mqtt, &QMqttInstance::Signals_MQTT_ResultSuccess);
        // An acknowledgement carries stamp, panel ID, lot and index. Only the stamp is wrong here,
        // so this shows that the other three do not suffice to mark a row, while the signal is
        // emitted all the same.
        m_cloud->command(kClientId, CMD_CHKRESULT_SUCCESS, qint32(999), qint32(7), QString("L1"),
                         qint32(3)); // no such row
        WAIT_COMPARE(success.size(), 1);
        QCOMPARE(sqlite(db, "select netupdate from PanelChkResult"), QString("0"));
        // All four values now match the row from storedResult(): the stamp, 7, L1 and 3. The row
        // is read right after the signal, so it has to be updated before the signal goes out.
        m_cloud->command(kClientId, CMD_CHKRESULT_SUCCESS, qint32(stamp.toInt()), qint32(7),
                         QString("L1"), qint32(3));
        WAIT_COMPARE(success.size(), 2);
        QCOMPARE(sqlite(db, "select netupdate from PanelChkResult"), QString("1"));
    }

    void patientEditsGoOneAtATime()
    {
        const QDateTime older(QDate(2024, 1, 1), QTime(8, 0));
        const QDateTime newer(QDate(2024, 1, 2), QTime(8, 0));
        // The newer result is stored and edited first, so that sending in row order or in edit
        // order would give the wrong sequence. Only sorting by the result's time passes.
        storedResult("1", newer);
        storedResult("2", older);
        SqliteInterface* db = SqliteInterface::Instance();
        for (const QDateTime& t : {newer, older})
            db->updatePatientData("dog", "Rex", "", "id1", "3", "M",
                                  int(AnalyzeResult::GetTimestamp(t)));
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_COMPARE(m_cloud->named(CMD_PATIENTINFO).size(), 1);
        // Gives the JSON text of the i-th patient message as bytes. If the message or its field is
        // empty the result is empty too, which is why the first body is checked before its
        // contents.
        auto bodyOf = [this](int i) {
            const QVariantMap body =
                m_cloud->named(CMD_PATIENTINFO).at(i).value("fields").toList().value(0).toMap();
            return PyCloud::bytesOf(body);
        };
        const QByteArray first = bodyOf(0);
        QVERIFY(!first.isEmpty());
        QVERIFY2(first.contains("\"chkdatetime\":" +
                                QByteArray::number(AnalyzeResult::GetTimestamp(older))),
                 first);
        // The empty text passed to updatePatientData() has to arrive as an empty string and not be
        // left out of the record.
        QVERIFY(first.contains("\"mastername\":\"\""));
        // The acknowledgement names the edit by its stamp, and this is what releases the next one.
        // Until then the second edit stays unsent.
        m_cloud->command(kClientId, CMD_PATIENTINFO, qint32(AnalyzeResult::GetTimestamp(older)));
        WAIT_COMPARE(m_cloud->named(CMD_PATIENTINFO).size(), 2);
        QVERIFY(bodyOf(1).contains(QByteArray::number(AnalyzeResult::GetTimestamp(newer))));
        m_cloud->command(kClientId, CMD_PATIENTINFO, qint32(AnalyzeResult::GetTimestamp(newer)));
        // A third patient message would leave before the ping is answered, so the count after the
        // ping is final.
        m_cloud->command(kClientId, CMD_PING);
        WAIT_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        QCOMPARE(m_cloud->named(CMD_PATIENTINFO).size(), 2);
    }

    // Nothing is marked without its acknowledgement: a result offered while
    // the broker is down stays unsent, and the patient-edit and machine-error
    // chains run, oldest first, once the connection is back.
    void chainsResumeOnTheNextConnection()
    {
        m_cloud.reset();
        m_broker->stop();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        const AnalyzeResult result = storedResult("7", QDateTime(QDate(2024, 1, 3), QTime(9, 0)));
        mqtt->UploadChkResult(result);
        SqliteInterface* db = SqliteInterface::Instance();
        QList<qint64> edits, faults;
        // Runs from the later day to the earlier and prepends each stamp. The rows are thus stored
        // newest first, while the expected lists end up oldest first.
        for (int day : {5, 4}) {
            const QDateTime time(QDate(2024, 1, day), QTime(8, 0));
            storedResult(QString::number(day), time);
            db->updatePatientData("cat", "Tom", "", "id", "2", "F",
                                  int(AnalyzeResult::GetTimestamp(time)));
            edits.prepend(AnalyzeResult::GetTimestamp(time));
            // Machine errors are stamped with the current time, so the clock is set to a known day
            // for each. Otherwise both could fall into the same second and their order could not
            // be checked.
            Clock::setNow(QDateTime(QDate(2024, 2, day), QTime(10, 0)));
            QVERIFY(db->insertMachineErrData({100 + day, "fault"}));
            faults.prepend(AnalyzeResult::GetTimestamp(Clock::now()));
        }
        Clock::setNow(QDateTime());

        QVERIFY(m_broker->start());
        // Nothing in this test sends an acknowledgement by hand. The second argument makes the
        // cloud answer by itself, without which each chain would stop after its first message.
        m_cloud = std::make_unique<PyCloud>(m_broker->port(), true);
        QVERIFY(m_cloud->isReady());
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        const QString database = m_root->app("database.db3");
        // Zero unmarked rows means that the chain ran to its end, each error having been sent and
        // acknowledged in turn.
        WAIT_COMPARE(sqlite(database, "select count(*) from MachineErr where errupdate = 0"),
                     QString("0"));
        WAIT_COMPARE(
            sqlite(database, "select count(*) from PanelChkResult where patientupdate = 1"),
            QString("0"));
        // Collects one stamp per message, in order of arrival. A record without the key yields 0,
        // which matches no expected stamp. Comparing whole lists also catches a message sent
        // twice.
        auto stamps = [this](const QString& name, const char* key) {
            QList<qint64> out;
            for (const QVariantMap& m : m_cloud->named(name))
                out << m.value("fields")
                           .toList()
                           .value(0)
                           .toMap()
                           .value("json")
                           .toMap()
                           .value(key)
                           .toLongLong();
            return out;
        };
        // The cloud's record of a message can trail its acknowledgement.
        WAIT_COMPARE(stamps(CMD_PATIENTINFO, "chkdatetime"), edits);
        WAIT_COMPARE(stamps(CMD_MACHINEERRDATA, "errdatetime"), faults);
        // A new connection restarts the two chains but not the refused result. The three zeros are
        // that result and the two edited ones, none of which was acknowledged as a result.
        QVERIFY(m_cloud->named(CMD_CHKRESULT).isEmpty());
        QCOMPARE(sqlite(database, "select group_concat(netupdate) from PanelChkResult"),
                 QString("0,0,0"));
    }

    // A message offered while the connection is down is refused to its
    // sender, never dropped silently; the result stays unmarked, so the
    // batch upload offers it once the connection is back.
    void publishWhileDisconnectedIsRefused()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        const QDateTime time(QDate(2024, 1, 3), QTime(9, 0));
        const AnalyzeResult result = storedResult("7", time);
        // init() does not connect, so the link is down here without stopping the broker.
        ThreadSpy errors(mqtt, &LinkInterface::error);
        MessageCapture log;
        mqtt->UploadChkResult(result);
        WAIT_COMPARE(errors.size(), 1);
        // The reason names the refused command, so that a sender can tell which of its messages
        // did not leave.
        QVERIFY2(errors.first().first().toString().contains(CMD_CHKRESULT),
                 qPrintable(errors.first().first().toString()));
        QCOMPARE(log.lines(QtWarningMsg).filter("not sent").size(), 1);

        // Loads what the database still holds as unsent. The result turns up only because the
        // refusal left its row unmarked.
        PendingUploads pending;
        pending.load();
        const auto next = pending.next();
        QVERIFY(next.has_value());
        QCOMPARE(next->first, UpdateCloudLink::RecordKind::BioResult);
        QCOMPARE(next->second.getDateTime(), time);

        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        mqtt->UploadChkResult(next->second);
        WAIT_COMPARE(m_cloud->named(CMD_CHKRESULT).size(), 1);
        // Still the one error from before: the second offer went out without a further refusal.
        QCOMPARE(errors.size(), 1);
    }

    // The heater adjustment against the simulated board: the service's text
    // becomes hundredths on the board, and the board's value comes back as text.
    void adjustmentAgainstTheBoard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("board");
        QTest::addColumn<QString>("reported");
        // The board counts in hundredths and the third decimal is dropped, not rounded: 0.255
        // becomes 25, which is reported as 0.25.
        QTest::newRow("0.255") << "0.255" << 25 << "0.25";
        QTest::newRow("-1.5") << "-1.5" << -150 << "-1.5";
        QTest::newRow("1.5") << "1.5" << 150 << "1.5";
        QTest::newRow("not a number: 0") << "warm" << 0 << "0";
        // 327.68 is 32768 hundredths, one more than a signed 16-bit value can hold. The board
        // keeps the 40 that the test sets beforehand, and 0.4 is reported.
        QTest::newRow("beyond 16 bits: ignored") << "327.68" << 40 << "0.4";
    }
    void adjustmentAgainstTheBoard()
    {
        QFETCH(QString, text);
        QFETCH(int, board);
        QFETCH(QString, reported);
        resetMainBoardLink();
        SimMainBoard simulated;
        QVERIFY(simulated.start());
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        // Gives the board a known value first. The ignored row then shows as an unchanged 40, and
        // the text that is not a number as a real change to 0.
        m_cloud->command(kClientId, CMD_ADJUSTTEMP_SET, QString("0.4"));
        WAIT_COMPARE(simulated.tempAdjust(), qint16(40));
        m_cloud->command(kClientId, CMD_ADJUSTTEMP_SET, text);
        WAIT_COMPARE(simulated.tempAdjust(), qint16(board));
        // The connection asks the board again a little later.
        WAIT_COMPARE(Comdata::Instance()->tempAdjust(), qint16(board));
        m_cloud->command(kClientId, CMD_ADJUSTTEMP_GET);
        WAIT_COMPARE(m_cloud->named(CMD_ADJUSTTEMP_GET).size(), 1);
        QCOMPARE(m_cloud->fields(CMD_ADJUSTTEMP_GET), QVariantList{reported});
        // The order counts, and cleanup() would be too late: the simulated board is a local of
        // this function, so the instance and the board link have to let go of it before it stops.
        QMqttInstance::resetInstanceForTest();
        resetMainBoardLink();
        simulated.stop();
    }

    void remoteFilesStayInsideTheInstallation()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        QVERIFY(TestRoot::writeFile(m_root->app("scratch/a.txt"), "hello"));
        QVERIFY(QDir().mkpath(m_root->app("scratch/B")));
        QVERIFY(TestRoot::writeFile(m_root->sys("/etc/shadow"), "secret"));
        QVERIFY(TestRoot::writeFile(m_root->path() + "/outside.txt", "outside"));
        // The link lies inside the installation folder and points out of it, so a check of the
        // path's text alone would let it pass.
        QVERIFY(QFile::link(m_root->path() + "/outside.txt", m_root->app("scratch/link")));

        // The root the service sees is the installation folder.
        m_cloud->command(kClientId, CMD_ROOTPATH);
        WAIT_COMPARE(m_cloud->named(CMD_ROOTPATH).size(), 1);
        QCOMPARE(m_cloud->fields(CMD_ROOTPATH), QVariantList{SystemPaths::appDir()});

        m_cloud->command(kClientId, CMD_PATHFILE, QString("scratch"));
        WAIT_COMPARE(m_cloud->named(CMD_PATHFILE).size(), 1);
        // An entry starts with the name, whether it is a file, and the size: a.txt is a file of 5
        // bytes, the length of "hello", and the folder B carries false.
        QString listing = m_cloud->fields(CMD_PATHFILE).value(0).toString();
        QVERIFY2(listing.startsWith("[[\"a.txt\",true,5,\"") && listing.contains("[\"B\",false,"),
                 qPrintable(listing));

        // Four refusals for four reasons: a path that climbs out, an absolute path elsewhere, a
        // link, and a folder. The permitted fetch is sent after them, so its being the only answer
        // shows that none of the four got one.
        for (const QString& path : {QString("scratch/../../outside.txt"), QString("/etc/shadow"),
                                    QString("scratch/link"), QString("scratch/B")})
            m_cloud->command(kClientId, CMD_FILE_DOWNLOAD_TO_SERVER, path);
        m_cloud->command(kClientId, CMD_FILE_DOWNLOAD_TO_SERVER, QString("scratch/a.txt"));
        WAIT_COMPARE(m_cloud->named(CMD_FILE_DOWNLOAD_TO_SERVER).size(), 1);
        const QVariantList fetched = m_cloud->fields(CMD_FILE_DOWNLOAD_TO_SERVER);
        QCOMPARE(fetched.value(0).toString(), QString("a.txt"));
        QCOMPARE(PyCloud::bytesOf(fetched.value(1)), QByteArray("hello"));

        m_cloud->command(kClientId, CMD_FILE_UPLOAD_TO_CLIENT, QString("scratch/a.txt"),
                         QByteArray("new"));
        m_cloud->command(kClientId, CMD_FILE_UPLOAD_TO_CLIENT, QString("scratch/link"),
                         QByteArray("changed"));
        m_cloud->command(kClientId, CMD_FILE_DELETE, QString("/etc/shadow"));
        // The parent folder is listed as empty instead of being shown. The answer also serves as
        // the barrier for the two puts and the deletion before it, whose effects are checked next.
        m_cloud->command(kClientId, CMD_PATHFILE, QString("../"));
        WAIT_COMPARE(m_cloud->named(CMD_PATHFILE).size(), 2);
        QCOMPARE(m_cloud->fields(CMD_PATHFILE, true).value(0).toString(), QString("[]"));
        QCOMPARE(TestRoot::readFile(m_root->app("scratch/a.txt")), QByteArray("new"));
        QCOMPARE(TestRoot::readFile(m_root->path() + "/outside.txt"), QByteArray("outside"));
        QVERIFY(QFile::exists(m_root->sys("/etc/shadow")));

        // This file lies outside the installation folder and may be deleted nevertheless, in
        // contrast to /etc/shadow above. The device reboots afterwards.
        QVERIFY(TestRoot::writeFile(m_root->sys("/etc/pointercal"), "1 2 3"));
        m_cloud->command(kClientId, CMD_FILE_DELETE, QString("/etc/pointercal"));
        WAIT_VERIFY(!QFile::exists(m_root->sys("/etc/pointercal")));
        WAIT_VERIFY(SystemCommand::journal().join('\n').contains("reboot"));
    }

    // What the service gets for each name of the confinement table, as a
    // path below the root it is given or relative to it: a fetch is answered
    // only for a file reached without a link, a put only changes such a
    // file, and nothing outside the installation folder is opened or made.
    void remoteFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << ConfinementLayout::kPlain << true;
        QTest::newRow("nested") << ConfinementLayout::kNested << true;
        // The percent sign stands for the installation folder and the at sign for the folder
        // outside. The test fills them in, because both paths are known only once its root exists.
        QTest::newRow("below the root it is given") << "%/Sub/b.txt" << true;
        QTest::newRow("..") << "Sub/../../outside/secret.txt" << false;
        QTest::newRow("absolute") << "@/secret.txt" << false;
        QTest::newRow("link to a folder outside")
            << ConfinementLayout::kThroughOutsideFolder << false;
        QTest::newRow("link to a file outside") << ConfinementLayout::kOutsideFile << false;
        QTest::newRow("dangling link") << ConfinementLayout::kDangling << false;
        // Refused although the target lies inside: the rule is that no link may be on the way,
        // wherever it leads.
        QTest::newRow("link to a folder inside") << ConfinementLayout::kInsideFolderLink << false;
        // The put opens the path as it is: a missing folder is not made.
        QTest::newRow("missing parent") << ConfinementLayout::kMissingParent << false;
    }
    void remoteFileNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, allowed);
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        QTRY_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        const QString outside = m_root->path() + "/outside";
        QVERIFY(ConfinementLayout::make(m_root->app(), outside));
        // The name relative to the installation folder, taken before the next line changes the
        // path. QString::replace() works in place, hence the copy. For "%/Sub/b.txt" this is
        // "Sub/b.txt".
        const QString file = QString(path).replace("%/", "");
        path.replace('@', outside).replace('%', SystemPaths::appDir());
        // Started after the layout is made, so that creating the files is not seen, and before the
        // first command, so that the mere opening of a file outside is.
        OutsideWatch watch(outside);
        QVERIFY(watch.isValid());

        // Each command is handled before the ping that follows it is answered.
        m_cloud->command(kClientId, CMD_FILE_DOWNLOAD_TO_SERVER, path);
        m_cloud->command(kClientId, CMD_PING);
        QTRY_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        const QList<QVariantMap> fetched = m_cloud->named(CMD_FILE_DOWNLOAD_TO_SERVER);
        QCOMPARE(fetched.size(), allowed ? 1 : 0);
        if (allowed)
            QCOMPARE(PyCloud::bytesOf(m_cloud->fields(CMD_FILE_DOWNLOAD_TO_SERVER).value(1)),
                     QByteArray("old"));
        // The put follows the fetch, which still has to find "old". Reading "new" afterwards then
        // proves that this command made the change.
        m_cloud->command(kClientId, CMD_FILE_UPLOAD_TO_CLIENT, path, QByteArray("new"));
        m_cloud->command(kClientId, CMD_PING);
        QTRY_COMPARE(m_cloud->named(CMD_PING).size(), 2);

        QCOMPARE(watch.seen(), QStringList());
        QVERIFY(ConfinementLayout::untouched(outside));
        QVERIFY(!QFile::exists(m_root->app(ConfinementLayout::kMissingParent)));
        if (allowed) {
            QCOMPARE(TestRoot::readFile(m_root->app(file)), QByteArray("new"));
        } else {
            // A refused put must not end up in another file of the folder either, for instance in
            // the one a link inside it leads to.
            QCOMPARE(TestRoot::readFile(m_root->app("a.txt")), QByteArray("old"));
            QCOMPARE(TestRoot::readFile(m_root->app("Sub/b.txt")), QByteArray("old"));
        }
    }

    void restoreNeedsPasswordAndOwnId()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        // A restore empties TmpData, so this file shows whether one took place.
        QVERIFY(TestRoot::writeFile(m_root->app("TmpData/x.bin"), "x"));
        // Each of the two commands gets exactly one condition wrong, first the password, then the
        // ID, so neither check can stand in for the other.
        m_cloud->command(kClientId, CMD_RESTOREFAC, kClientId, QString("wrong"));
        m_cloud->command(kClientId, CMD_RESTOREFAC, QString("vextal_mqtt_CorviantaV4_999999"),
                         QString(Broker::kPassword));
        m_cloud->command(kClientId, CMD_PING);
        WAIT_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        QVERIFY(QFile::exists(m_root->app("TmpData/x.bin")));
        QVERIFY(!SystemCommand::journal().join('\n').contains("reboot"));

        m_cloud->command(kClientId, CMD_RESTOREFAC, kClientId, QString(Broker::kPassword));
        WAIT_VERIFY(SystemCommand::journal().join('\n').contains("reboot"));
        // Checked without a wait: the files have to be gone by the time the reboot is ordered,
        // since nothing may be left to do after it.
        QVERIFY(!QFile::exists(m_root->app("TmpData/x.bin")));
        QVERIFY(DeviceSettingIni::Instance()->getLastrestoretime() != 0);
    }

    void timeCalibrationSetsTheClock()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        const qint64 ms = QDateTime(QDate(2024, 3, 4), QTime(1, 2, 3)).toMSecsSinceEpoch();
        m_cloud->command(kClientId, CMD_TIMECALIBRATION, ms);
        // The device adds 28800000 ms, which is 8 hours, to the stamp before it formats it:
        // 01:02:03 becomes 09:02:03.
        const QString expected =
            QDateTime::fromMSecsSinceEpoch(ms + 28800000).toString("yyyy-MM-dd hh:mm:ss");
        // The hardware clock is written after the system clock is set, so once this command is in
        // the journal the one with the date is there too.
        WAIT_VERIFY(SystemCommand::journal().join('\n').contains("hwclock -w"));
        QVERIFY(SystemCommand::journal().join('\n').contains(expected));
        QVERIFY(ClockSet::wasSet());
    }

    // A stamp the clock cannot hold sets nothing; the next command is still answered.
    void timeCalibrationBeyondTheClockIsIgnored_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::newRow("largest stamp") << std::numeric_limits<qint64>::max();
        // The smallest stamp that overflows: with the 8 hours added it would be the largest 64-bit
        // value plus 1. One millisecond less would still land exactly on that largest value.
        QTest::newRow("first stamp the offset wraps")
            << std::numeric_limits<qint64>::max() - 28800000 + 1;
    }
    void timeCalibrationBeyondTheClockIsIgnored()
    {
        QFETCH(qint64, ms);
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        m_cloud->command(kClientId, CMD_TIMECALIBRATION, ms);
        m_cloud->command(kClientId, CMD_PING);
        WAIT_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        for (const QString& line : SystemCommand::journal())
            QVERIFY2(!line.startsWith("date ") && !line.startsWith("hwclock "), qPrintable(line));
    }

    // A message without a stamp the clock can take leaves the clock alone:
    // read as 0, it would set it to 1970.
    void timeCalibrationWithoutAStampChangesNothing_data()
    {
        QTest::addColumn<QVariantList>("fields");
        QTest::newRow("no stamp") << QVariantList{};
        // Only four bytes are written where the command reads an eight-byte stamp, so the stream
        // runs out in the middle of the value.
        QTest::newRow("stamp cut short") << QVariantList{qint32(1709514123)};
        QTest::newRow("zero") << QVariantList{qint64(0)};
        // With the 8 hours added this comes to exactly 0, so a check made only after the addition
        // would see the same value as for an empty stamp.
        QTest::newRow("before 1970") << QVariantList{qint64(-28800000)};
    }
    void timeCalibrationWithoutAStampChangesNothing()
    {
        QFETCH(QVariantList, fields);
        // Forgets that an earlier test set the clock; the check of wasSet() at the end would
        // otherwise see that one.
        ClockSet::resetInstanceForTest();
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        MessageCapture log;
        // The branches keep the type of the value, because the type decides how many bytes go out:
        // four for the cut stamp, eight for the others. Sending them all as qint64 would turn the
        // cut row into a valid stamp.
        if (fields.isEmpty())
            m_cloud->command(kClientId, CMD_TIMECALIBRATION);
        else if (fields.first().typeId() == QMetaType::Int)
            m_cloud->command(kClientId, CMD_TIMECALIBRATION, fields.first().value<qint32>());
        else
            m_cloud->command(kClientId, CMD_TIMECALIBRATION, fields.first().value<qint64>());
        m_cloud->command(kClientId, CMD_PING);
        WAIT_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        for (const QString& line : SystemCommand::journal())
            QVERIFY2(!line.startsWith("date ") && !line.startsWith("hwclock "), qPrintable(line));
        QVERIFY(!ClockSet::wasSet());
        QCOMPARE(log.lines(QtWarningMsg).filter("without a valid stamp").size(), 1);
    }

    void garbledPayloadsAreHarmless_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a data stream") << QByteArray("hello world");
        QByteArray cut;
        {
            // The inner scope ends the stream before the bytes are used. The message has a command
            // and a path but no contents, so a put that ignored the read error would create
            // scratch/x as an empty file.
            LegacyDataStream out(&cut, QIODevice::WriteOnly);
            out << CMD_FILE_UPLOAD_TO_CLIENT << QString("scratch/x");
        }
        QTest::newRow("cut short") << cut;
        QByteArray huge;
        {
            // Announces a string of almost 2 GiB and ends there. The length has to be held against
            // the bytes that are really present and not be believed.
            LegacyDataStream out(&huge, QIODevice::WriteOnly);
            out << CMD_PATHFILE << quint32(0x7FFFFFF0);
        }
        QTest::newRow("count beyond the payload") << huge;
    }
    void garbledPayloadsAreHarmless()
    {
        QFETCH(QByteArray, payload);
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        m_cloud->send(kClientId, payload);
        // The answer shows that the connection outlived the payload and still reads the next
        // message correctly.
        m_cloud->command(kClientId, CMD_PING);
        WAIT_COMPARE(m_cloud->named(CMD_PING).size(), 1);
        QVERIFY(!QFile::exists(m_root->app("scratch/x")));
    }

    void updateDecision_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("newer");
        const QString md5 = "0123456789ABCDEF0123456789ABCDEF";
        QTest::newRow("software 10 > 9") << "dl/VEXTAL_CV4_ZH_2.2.0.10_" + md5 + ".7z" << true;
        QTest::newRow("software 3.0.0.8") << "VEXTAL_CV4_ZH_3.0.0.8_" + md5 + ".7z" << false;
        QTest::newRow("firmware 313 > 0312") << "VEXTAL_CMCU_ZH_313_" + md5 + ".7z" << true;
        QTest::newRow("firmware 0312") << "VEXTAL_CMCU_ZH_0312_" + md5 + ".7z" << false;
        QTest::newRow("fpga 0303") << "VEXTAL_CFPGA_ZH_0303_" + md5 + ".7z" << true;
        // A package name has five parts between underscores. Here the third is left out, so the
        // name is refused although its version would be newer.
        QTest::newRow("four fields") << "VEXTAL_CV4_2.2.0.10_" + md5 + ".7z" << false;
        QTest::newRow("unknown tag") << "VEXTAL_XYZ_ZH_99_" + md5 + ".7z" << false;
        // The digest of the empty program file written below.
        QTest::newRow("same digest")
            << "VEXTAL_CV4_ZH_2.2.0.10_D41D8CD98F00B204E9800998ECF8427E.7z" << false;
        // The digest is compared with regard to case. In lower case it does not match the
        // program's upper-case digest, and the package counts as a different one.
        QTest::newRow("lower-case digest")
            << "VEXTAL_CV4_ZH_2.2.0.10_d41d8cd98f00b204e9800998ecf8427e.7z" << true;
    }
    void updateDecision()
    {
        QFETCH(QString, path);
        QFETCH(bool, newer);
        // An empty program file has a fixed, well-known MD5, which the "same digest" row carries.
        // The decision needs no connection, so the test does not open one.
        QVERIFY(TestRoot::writeFile(m_root->app("CorviantaV4"), QByteArray()));
        QCOMPARE(QMqttInstance::Instance()->IsNewDifferentUpdate(path), newer);
    }

    void automaticCheckAnnouncesOnePackage()
    {
        QMqttInstance* mqtt = QMqttInstance::Instance();
        onConnectionThread([mqtt] { mqtt->Slots_MQTT_Connect(); });
        WAIT_VERIFY(m_cloud->names().contains(CMD_MACHINEUPDATES));
        ThreadSpy kinds(mqtt, qOverload<updateType>(&QMqttInstance::Signals_findNewVersion));
        ThreadSpy latest(mqtt, &QMqttInstance::Signals_AlreadyLatest);
        const QString md5 = "0123456789ABCDEF0123456789ABCDEF";
        const QString soft = "VEXTAL_CV4_ZH_2.2.0.10_" + md5 + ".7z";
        const QString fpga = "VEXTAL_CFPGA_ZH_0303_" + md5 + ".7z";
        const QString oldBoard = "VEXTAL_CMCU_ZH_0001_" + md5 + ".7z";
        // The names come in the order software, board, FPGA. Both the software and the FPGA
        // package are newer here, yet only the software is announced.
        m_cloud->command(kClientId, CMD_MACHINEVERSIONS, soft, oldBoard, fpga);
        WAIT_COMPARE(kinds.size(), 1);
        QCOMPARE(kinds.first().at(0).value<updateType>(), UPDATE_SOFT);
        // The operator's board check: nothing newer, told on the device only.
        QMetaObject::invokeMethod(mqtt, "Slots_checkUpdate", Q_ARG(updateType, UPDATE_H606));
        // The same offer as before, but the operator asked about the board alone. Its 0001 is
        // older than the installed 0312, so the answer is "already latest" although newer software
        // is in the list.
        m_cloud->command(kClientId, CMD_MACHINEVERSIONS, soft, oldBoard, fpga);
        WAIT_COMPARE(latest.size(), 1);
        QCOMPARE(kinds.size(), 1);
        QCOMPARE(m_cloud->named(CMD_ALREADYLATEST).size(), 0);
        // The operator's question was used up by the previous answer, so this one counts as
        // automatic again. With two empty names and an old board package nothing is newer, and now
        // the cloud is told.
        m_cloud->command(kClientId, CMD_MACHINEVERSIONS, QString(), oldBoard, QString());
        WAIT_COMPARE(m_cloud->named(CMD_ALREADYLATEST).size(), 1);
    }

private:
    // Declared in the order they are built. Should cleanup() not have run, they are still
    // destroyed in reverse: the cloud, the broker, then the folder.
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Broker> m_broker;
    std::unique_ptr<PyCloud> m_cloud;
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included after the class, because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestServiceConnection)
#include "tst_serviceconnection.moc"
