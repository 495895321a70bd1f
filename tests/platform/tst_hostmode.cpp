// Host mode must never reach the host: device commands are recorded, device
// paths are re-rooted, and only the harmless tools really run.
#include "testroot.h"
#include "waituntil.h"

#include "links/worklist.h"
#include "platform/clock.h"
#include "platform/networkguard.h"
#include "platform/networkreplytimer.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QVector>
#include <QtTest>

#include <algorithm>
#include <memory>

class TestHostMode : public QObject
{
    Q_OBJECT

private slots:
    void dangerousCommandsAreOnlyRecorded();
    void recordedCommandQuotesItsArguments();
    void harmlessToolsReallyRun();
    void standardInputIsNeverJournalled();
    void responderAnswersRecordedCommands();
    void devicePathsMapUnderTheRoot_data();
    void devicePathsMapUnderTheRoot();
    void rootComesFromArgumentsOrEnvironment();
    void deviceModeKeepsPaths();
    void aReplacedTestRootKeepsHostMode();
    void aRootStartsAndEndsWithFreshProcessState();
    void clockScalesWaits();
    void awaitedReplyEndsTheWait();
    void waitsAreToldApartByWhatTheyWaitFor();
    void pollLooksEndWithTheSourceAndNeverSpin();
    void networkReplyWaitsKeepTheirLength();
    void clockCanBePinned();
    void connectionsOffThisMachineAreRefused_data();
    void connectionsOffThisMachineAreRefused();
    void requestsAndLookUpsOffThisMachineAreRefused();
    void deviceModeConnectsAnywhere();
    void serverHostsAreTheRootsLoopbackPeers();
};

namespace {

QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;

// Counts the guard's refusals; messages of other threads too.
void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    static QMutex mutex;
    if (type == QtWarningMsg && text.startsWith("host mode:")) {
        QMutexLocker lock(&mutex);
        s_warnings << text;
    }
    s_previousHandler(type, context, text);
}

struct WarningsKept
{
    WarningsKept()
    {
        s_warnings.clear();
        s_previousHandler = qInstallMessageHandler(keepWarnings);
    }
    ~WarningsKept() { qInstallMessageHandler(s_previousHandler); }
};

} // namespace

void TestHostMode::dangerousCommandsAreOnlyRecorded()
{
    TestRoot root;
    // A file we own: if chmod really ran, its permissions would change.
    const QString probe = root.path() + "/probe";
    QVERIFY(TestRoot::writeFile(probe, "x"));
    const auto before = QFileInfo(probe).permissions();
    const auto systemBefore = QFileInfo("/usr/lib").permissions();

    QCOMPARE(SystemCommand::execute("reboot"), 0);
    const CommandResult passwd =
        SystemCommand::run("chpasswd", {}, 1000, QByteArray("root:secret\n"));
    QCOMPARE(passwd.exitCode, 0);
    QVERIFY(passwd.recorded);
    QCOMPARE(SystemCommand::execute("chmod", {"-R", "555", "/usr/lib"}), 0);
    QCOMPARE(SystemCommand::execute("chmod", {"000", probe}), 0);
    QVERIFY(SystemCommand::startDetached("/sbin/reboot", {"-f"}));

    QCOMPARE(SystemCommand::journal(), QStringList({"reboot", "chpasswd", "chmod -R 555 /usr/lib",
                                                    "chmod 000 " + probe, "/sbin/reboot -f"}));
    QCOMPARE(QFileInfo(probe).permissions(), before);
    QCOMPARE(QFileInfo("/usr/lib").permissions(), systemBefore);
}

void TestHostMode::recordedCommandQuotesItsArguments()
{
    TestRoot root;
    SystemCommand::execute("wpa_passphrase", {"my net", "it's", ""});
    QCOMPARE(SystemCommand::journal(), QStringList({"wpa_passphrase 'my net' 'it'\\''s' ''"}));
}

void TestHostMode::harmlessToolsReallyRun()
{
    TestRoot root;
    const CommandResult archiver = SystemCommand::run("7za", {"i"});
    QCOMPARE(archiver.exitCode, 0);
    QVERIFY(!archiver.recorded);
    QVERIFY(SystemCommand::journal().isEmpty());
    QVERIFY(SystemCommand::runsOnHost("/usr/bin/gs"));
    QVERIFY(!SystemCommand::runsOnHost("hwclock"));
    QVERIFY(!SystemCommand::runsOnHost("sync"));
}

void TestHostMode::standardInputIsNeverJournalled()
{
    TestRoot root;
    SystemCommand::run("chpasswd", {}, 1000, QByteArray("root:hunter2\n"));
    QVERIFY(!TestRoot::readFile(SystemCommand::journalPath()).contains("hunter2"));
}

void TestHostMode::responderAnswersRecordedCommands()
{
    TestRoot root;
    SystemCommand::setHostResponder([](const QString& program, const QStringList&) {
        std::optional<CommandResult> answer;
        if (program == "hwclock")
            answer = CommandResult{1, "no rtc", false};
        return answer;
    });
    const CommandResult clock = SystemCommand::run("hwclock", {"-w"});
    SystemCommand::setHostResponder(nullptr);
    QCOMPARE(clock.exitCode, 1);
    QCOMPARE(clock.output, QByteArray("no rtc"));
    QVERIFY(clock.recorded);
    QCOMPARE(SystemCommand::run("ifconfig", {"eth0", "up"}).exitCode, 0);
}

void TestHostMode::devicePathsMapUnderTheRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("relative"); // under the root
    QTest::newRow("eth0 setting") << "/etc/eth0-setting"
                                  << "sys/etc/eth0-setting";
    QTest::newRow("pointercal") << "/etc/pointercal"
                                << "sys/etc/pointercal";
    QTest::newRow("main board") << "/dev/ttymxc1"
                                << "sys/dev/ttymxc1";
    QTest::newRow("fpga") << "/dev/spidev3.0"
                          << "sys/dev/spidev3.0";
    QTest::newRow("gpio") << "/dev/gpio"
                          << "sys/dev/gpio";
    QTest::newRow("printer") << "/dev/lp0"
                             << "sys/dev/lp0";
    QTest::newRow("frame buffer") << "/dev/fb0"
                                  << "sys/dev/fb0";
    QTest::newRow("usb serial") << "/proc/tty/driver/usbserial"
                                << "sys/proc/tty/driver/usbserial";
    QTest::newRow("usb devices") << "/sys/bus/usb/devices/1-1"
                                 << "sys/sys/bus/usb/devices/1-1";
    QTest::newRow("net") << "/sys/class/net/eth0/carrier"
                         << "sys/sys/class/net/eth0/carrier";
    QTest::newRow("stick") << "/media/sda1/x.user"
                           << "sys/media/sda1/x.user";
    QTest::newRow("sdcard") << "/sdcard/a"
                            << "sys/sdcard/a";
    QTest::newRow("usr local") << "/usr/local/app/Setting.ini"
                               << "sys/usr/local/app/Setting.ini";
    QTest::newRow("bin") << "/bin/busybox"
                         << "sys/bin/busybox";
    QTest::newRow("dot dot cannot escape") << "/etc/../../../x"
                                           << "sys/x";
    QTest::newRow("installation file") << "./Setting.ini"
                                       << "app/Setting.ini";
    QTest::newRow("relative") << "Log/a.html"
                              << "app/Log/a.html";
}

void TestHostMode::devicePathsMapUnderTheRoot()
{
    QFETCH(QString, path);
    QFETCH(QString, relative);
    TestRoot root;
    const QString mapped = SystemPaths::map(path);
    QCOMPARE(mapped, root.path() + "/" + relative);
    QVERIFY(mapped.startsWith(root.path() + "/"));
    QCOMPARE(SystemPaths::map(mapped), mapped);
}

void TestHostMode::rootComesFromArgumentsOrEnvironment()
{
    const QString saved = SystemPaths::root();
    QTemporaryDir dir;
    const QStringList rest =
        SystemPaths::initFromArguments({"analyzer", "--root", dir.path(), "-qws"});
    QCOMPARE(rest, QStringList({"analyzer", "-qws"}));
    QVERIFY(SystemPaths::isHostMode());
    QCOMPARE(SystemPaths::appDir(), dir.path() + "/app");

    qputenv("ANALYZER_ROOT", dir.path().toUtf8());
    SystemPaths::initFromArguments({"analyzer"});
    qunsetenv("ANALYZER_ROOT");
    QCOMPARE(SystemPaths::root(), dir.path());
    SystemPaths::setRoot(saved);
}

// Tests replace their root (`m_root = std::make_unique<TestRoot>()`), nest
// a local root in a fixture's, and build data before any root: the program
// must stay in host mode, or its files land beside the test programs and
// its commands really run.
void TestHostMode::aReplacedTestRootKeepsHostMode()
{
    QVERIFY(SystemPaths::isHostMode());
    const QString fallback = SystemPaths::root();
    auto root = std::make_unique<TestRoot>();
    root = std::make_unique<TestRoot>();
    QCOMPARE(SystemPaths::root(), root->path());
    {
        TestRoot inner;
        QCOMPARE(SystemPaths::root(), inner.path());
    }
    QCOMPARE(SystemPaths::root(), root->path());
    QCOMPARE(SystemPaths::appDir(), QDir::currentPath());
    root.reset();
    QCOMPARE(SystemPaths::root(), fallback);

    // Out of host mode, a test run still refuses device commands (a
    // harmless one stands in for them here).
    SystemPaths::setRoot(QString());
    QTemporaryDir dir;
    const QString probe = dir.filePath("probe");
    qputenv("ANALYZER_HOST_ONLY", "1");
    QCOMPARE(SystemCommand::execute("touch", {probe}), -2);
    QVERIFY(!SystemCommand::startDetached("touch", {probe}));
    QCOMPARE(SystemCommand::runToFile("touch", {probe}, dir.filePath("out")), -2);
    QVERIFY(!QFileInfo::exists(probe));
    // So does any program but the instrument's installed one, even when
    // nothing said it is a test.
    QVERIFY(!SystemPaths::isInstalledProgram());
    qunsetenv("ANALYZER_HOST_ONLY");
    QCOMPARE(SystemCommand::execute("touch", {probe}), -2);
    QVERIFY(!SystemCommand::startDetached("touch", {probe}));
    qputenv("ANALYZER_HOST_ONLY", "1");
    QVERIFY(!QFileInfo::exists(probe));
    SystemPaths::setRoot(fallback);
}

// What one test leaves in the process-wide instances and state never
// reaches the next, whether its root is replaced or simply ends.
void TestHostMode::aRootStartsAndEndsWithFreshProcessState()
{
    const QDateTime pinned(QDate(2024, 1, 2), QTime(3, 4));
    auto root = std::make_unique<TestRoot>();
    QVERIFY(Worklist::Instance()->add(PatientGet()));
    Clock::setNow(pinned);
    root = std::make_unique<TestRoot>();
    QVERIFY(Worklist::Instance()->entries().isEmpty());
    QVERIFY(Clock::now() != pinned);

    QVERIFY(Worklist::Instance()->add(PatientGet()));
    Clock::setNow(pinned);
    root.reset();
    QVERIFY(Worklist::Instance()->entries().isEmpty());
    QVERIFY(Clock::now() != pinned);
}

void TestHostMode::deviceModeKeepsPaths()
{
    const QString saved = SystemPaths::root();
    SystemPaths::setRoot(QString());
    QVERIFY(!SystemPaths::isHostMode());
    QCOMPARE(SystemPaths::map("/etc/eth0-setting"), QString("/etc/eth0-setting"));
    QVERIFY(SystemCommand::journalPath().isEmpty());
    SystemPaths::setRoot(saved);
}

void TestHostMode::clockScalesWaits()
{
    const double saved = Clock::timeScale();
    Clock::setTimeScale(0.01);
    QCOMPARE(Clock::scaled(1000), 10);
    QCOMPARE(Clock::scaled(20), 1); // a wait never vanishes
    QCOMPARE(Clock::scaled(0), 0);
    // A wait for a peer's answer keeps room for a real round trip.
    QCOMPARE(Clock::replyWait(1000), 250);
    QCOMPARE(Clock::replyWait(50), 50);
    Clock::setTimeScale(1.0);
    QCOMPARE(Clock::scaled(1000), 1000);
    QCOMPARE(Clock::replyWait(1000), 1000);
    // 0 is the fastest scale, a negative scale none at all.
    Clock::setTimeScale(0);
    QCOMPARE(Clock::timeScale(), 0.0001);
    QCOMPARE(Clock::scaled(12000), 1);
    // ...and its sleeps are the scaled microseconds, not a millisecond each
    // (200 of them took at least 200 ms).
    QElapsedTimer sleeps;
    sleeps.start();
    for (int i = 0; i < 200; ++i)
        Clock::sleep(100);
    QVERIFY2(sleeps.elapsed() < 150, qPrintable(QString::number(sleeps.elapsed())));
    // ...each about as long as asked: the kernel's default slack of 50 us
    // would make a sleep of 20 us last 70 us.
    QVector<qint64> lasted;
    for (int i = 0; i < 51; ++i) {
        sleeps.restart();
        Clock::sleep(200);
        lasted.append(sleeps.nsecsElapsed() / 1000);
    }
    std::sort(lasted.begin(), lasted.end());
    QVERIFY2(lasted.at(25) < 65, qPrintable(QString::number(lasted.at(25))));
    Clock::setTimeScale(-1);
    QCOMPARE(Clock::timeScale(), 1.0);
    Clock::setTimeScale(saved);
}

void TestHostMode::awaitedReplyEndsTheWait()
{
    const double saved = Clock::timeScale();
    Clock::setTimeScale(1.0);
    QElapsedTimer timer;
    timer.start();
    int looks = 0;
    QVERIFY(Clock::awaitReply(5000, [&looks] { return ++looks == 3; }));
    QVERIFY(timer.elapsed() < 1000);
    timer.restart();
    QVERIFY(!Clock::awaitReply(120, [] { return false; }));
    QVERIFY(timer.elapsed() >= 120);
    Clock::setTimeScale(0.01);
    timer.restart();
    // The answer's floor holds at any scale.
    QVERIFY(!Clock::awaitReply(1000, [] { return false; }));
    QVERIFY(timer.elapsed() >= 250);
    Clock::setTimeScale(saved);
}

// Waits that ran out count under the innermost phase of their thread, else
// under the thread's name; an answered wait counts nothing.
void TestHostMode::waitsAreToldApartByWhatTheyWaitFor()
{
    const double saved = Clock::timeScale();
    Clock::setTimeScale(0);
    ClockWaits waits;
    {
        ClockWaits::Phase outer("self-check");
        Clock::sleep(1000);
        {
            ClockWaits::Phase inner("optics");
            Clock::sleep(300);
            QVERIFY(!Clock::awaitFullReply(2, [] { return false; }));
            QVERIFY(Clock::awaitReply(5000, [] { return true; }));
        }
        Clock::sleep(20);
    }
    Clock::sleep(7);
    QThread probe;
    probe.setObjectName("ports");
    QObject::connect(&probe, &QThread::started, [&probe] {
        Clock::sleep(500);
        probe.quit();
    });
    probe.start();
    QVERIFY(probe.wait(5000));
    const QMap<QString, int> expected{
        {"self-check", 1020}, {"optics", 302}, {"", 7}, {"ports", 500}};
    QCOMPARE(waits.fullLengthMsByPhase(), expected);
    QCOMPARE(waits.fullLengthMs(), 1329);
    Clock::setTimeScale(saved);
}

// A look of a poll loop ends when its source has something and otherwise
// lasts the scaled interval, a millisecond at least at the fastest scale,
// also where the source gives up at once (a hung-up line).
void TestHostMode::pollLooksEndWithTheSourceAndNeverSpin()
{
    const double saved = Clock::timeScale();
    Clock::setTimeScale(1.0);
    ClockWaits waits;
    QElapsedTimer timer;
    timer.start();
    int given = -1;
    QVERIFY(Clock::awaitReady(5000, [&given](int msLeft) {
        given = msLeft;
        return true;
    }));
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY2(given > 4000 && given <= 5000, qPrintable(QString::number(given)));
    QCOMPARE(waits.fullLengthMs(), 0);
    timer.restart();
    QVERIFY(!Clock::awaitReady(120, [](int) { return false; }));
    QVERIFY2(timer.elapsed() >= 119, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(waits.fullLengthMs(), 120);

    Clock::setTimeScale(0);
    timer.restart();
    for (int look = 0; look < 100; ++look)
        QVERIFY(!Clock::awaitReady(50, [&given](int msLeft) {
            given = msLeft;
            return false;
        }));
    QCOMPARE(given, 1);
    QVERIFY2(timer.elapsed() >= 99, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(waits.fullLengthMs(), 120 + 100 * 50);
    Clock::setTimeScale(saved);
}

// A wait for a network peer lasts its whole length at the suite's scale;
// the test seam ends only the running waits of its length, on their next pass
// of the event loop, and one started again lasts its whole length again.
void TestHostMode::networkReplyWaitsKeepTheirLength()
{
    NetworkReplyTimer shortWait(300);
    QSignalSpy shortFired(&shortWait, &NetworkReplyTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    shortWait.start();
    WAIT_VERIFY(shortFired.count() == 1);
    // Scaled it would be 3 ms; a coarse timer may fall due 5 % early.
    QVERIFY2(clock.elapsed() >= 300 * 95 / 100, qPrintable(QString::number(clock.elapsed())));

    NetworkReplyTimer record(30000);
    NetworkReplyTimer other(10000);
    NetworkReplyTimer idle(30000);
    QSignalSpy recordFired(&record, &NetworkReplyTimer::timeout);
    QSignalSpy otherFired(&other, &NetworkReplyTimer::timeout);
    QSignalSpy idleFired(&idle, &NetworkReplyTimer::timeout);
    record.start();
    other.start();
    QCOMPARE(NetworkReplyTimer::expireForTest(30000), 1);
    // A wait already made due is not counted again before it fires.
    QCOMPARE(NetworkReplyTimer::expireForTest(30000), 0);
    QCOMPARE(recordFired.count(), 0);
    WAIT_VERIFY(recordFired.count() == 1);
    QVERIFY(!record.isActive());
    QVERIFY(other.isActive());
    record.start();
    QVERIFY(TestWait::pastTimers(&record, 50));
    QVERIFY(record.isActive());
    QCOMPARE(recordFired.count(), 1);
    QCOMPARE(otherFired.count(), 0);
    QCOMPARE(idleFired.count(), 0);
}

void TestHostMode::clockCanBePinned()
{
    const QDateTime midnight(QDate(2026, 1, 2), QTime(23, 59, 59));
    Clock::setNow(midnight);
    QVERIFY(qAbs(Clock::now().secsTo(midnight)) <= 1);
    QVERIFY(qAbs(Clock::msecsSinceEpoch() - midnight.toMSecsSinceEpoch()) <= 1000);
    Clock::setNow(QDateTime());
    QVERIFY(qAbs(Clock::msecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) <= 1000);
    QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) <= 1);
}

void TestHostMode::connectionsOffThisMachineAreRefused_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("reached");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("another loopback address") << "127.0.0.7" << true;
    QTest::newRow("localhost") << "localhost" << true;
    QTest::newRow("the cloud") << "203.0.113.10" << false;
    QTest::newRow("the factory LAN") << "192.168.1.200" << false;
    QTest::newRow("a name") << "cloud.example.com" << false;
    QTest::newRow("IPv6 off the machine") << "2001:db8::1" << false;
}

// The socket of a refused peer fails at once, as a failed connection does,
// and the log says which peer it was.
void TestHostMode::connectionsOffThisMachineAreRefused()
{
    QFETCH(QString, host);
    QFETCH(bool, reached);
    TestRoot root;
    WarningsKept warnings;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::AnyIPv4));
    QTcpSocket socket;
    QSignalSpy failed(&socket, &QAbstractSocket::errorOccurred);
    socket.connectToHost(host, server.serverPort());
    if (reached) {
        QVERIFY(socket.waitForConnected(TestWait::boundMs()));
        QVERIFY(s_warnings.isEmpty());
        return;
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(socket.error(), QAbstractSocket::UnsupportedSocketOperationError);
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(s_warnings,
             QStringList(QString("host mode: connection to %1:%2 refused, not a loopback peer")
                             .arg(host)
                             .arg(server.serverPort())));

    // A datagram's sender asks before it sends.
    QVERIFY(!NetworkGuard::admits(host, 49101, "datagram"));
    QVERIFY(s_warnings.last().startsWith("host mode: datagram to " + host));
    QVERIFY(NetworkGuard::admits("127.0.0.3", 49101, "datagram"));
}

void TestHostMode::requestsAndLookUpsOffThisMachineAreRefused()
{
    TestRoot root;
    WarningsKept warnings;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QNetworkAccessManager manager;
    QNetworkReply* local = manager.get(
        QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/x").arg(server.serverPort()))));
    QVERIFY(server.waitForNewConnection(TestWait::boundMs()));
    QNetworkReply* far =
        manager.get(QNetworkRequest(QUrl("http://203.0.113.10/updatesoft/version.xml")));
    WAIT_VERIFY(far->isFinished());
    QCOMPARE(far->error(), QNetworkReply::ProxyNotFoundError);
    QVERIFY(!s_warnings.isEmpty());
    QCOMPARE(s_warnings.first(),
             QString("host mode: connection to 203.0.113.10 refused, not a loopback peer"));
    delete far;
    delete local;

    // A name is not asked of the resolver; the answer comes as a real one would.
    const int before = s_warnings.size();
    QList<QHostInfo> answers;
    QObject context;
    NetworkGuard::lookupHost("lis.example.com", &context,
                             [&](const QHostInfo& info) { answers << info; });
    QVERIFY(answers.isEmpty());
    NetworkGuard::lookupHost("localhost", &context,
                             [&](const QHostInfo& info) { answers << info; });
    WAIT_COMPARE(answers.size(), 2);
    QCOMPARE(answers.first().hostName(), QString("lis.example.com"));
    QCOMPARE(answers.first().error(), QHostInfo::HostNotFound);
    QVERIFY(answers.first().addresses().isEmpty());
    QCOMPARE(answers.last().error(), QHostInfo::NoError);
    QCOMPARE(s_warnings.size(), before + 1);
    QCOMPARE(s_warnings.last(),
             QString("host mode: name look-up to lis.example.com refused, not a loopback peer"));
}

// Out of host mode the guard stands aside: nothing is connected here, only
// the way Qt would take is asked.
void TestHostMode::deviceModeConnectsAnywhere()
{
    const QString saved = SystemPaths::root();
    SystemPaths::setRoot(QString());
    const QList<QNetworkProxy> way =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery("203.0.113.10", 1883));
    const bool allowed = NetworkGuard::allows("203.0.113.10");
    const QString server = NetworkGuard::serverHost("203.0.113.10");
    SystemPaths::setRoot(saved);
    QCOMPARE(way.size(), 1);
    QCOMPARE(way.first().type(), QNetworkProxy::NoProxy);
    QVERIFY(way.first().capabilities() & QNetworkProxy::TunnelingCapability);
    QVERIFY(allowed);
    QCOMPARE(server, QString("203.0.113.10"));
    // Back in host mode the way carries no connection.
    const QList<QNetworkProxy> guarded =
        QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery("203.0.113.10", 1883));
    QCOMPARE(guarded.size(), 1);
    QVERIFY(!(guarded.first().capabilities() & QNetworkProxy::TunnelingCapability));
}

void TestHostMode::serverHostsAreTheRootsLoopbackPeers()
{
    TestRoot root;
    QCOMPARE(NetworkGuard::serverHost("203.0.113.10"), QString("127.0.0.1"));
    QVERIFY(TestRoot::writeFile(root.path() + "/servers",
                                "# peers of this root\n"
                                "127.0.0.5 203.0.113.10 198.51.100.10\n"
                                "10.0.0.9 192.168.1.200  # not on this machine: not taken\n"
                                "127.0.0.6\t192.168.1.201 # the rack\n"));
    QCOMPARE(NetworkGuard::serverHost("203.0.113.10"), QString("127.0.0.5"));
    QCOMPARE(NetworkGuard::serverHost("198.51.100.10"), QString("127.0.0.5"));
    QCOMPARE(NetworkGuard::serverHost("192.168.1.201"), QString("127.0.0.6"));
    QCOMPARE(NetworkGuard::serverHost("192.168.1.200"), QString("127.0.0.1"));
    QCOMPARE(NetworkGuard::serverHost("127.0.0.5"), QString("127.0.0.1"));
}

QTEST_GUILESS_MAIN(TestHostMode)
#include "tst_hostmode.moc"
