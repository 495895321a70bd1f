// The engineering link end to end: the engineering PC in Python on a real
// broker sends one-byte commands, the factory screen runs them against the
// simulated main board and FPGA, and the PC decodes every reply.
#include "engineeringbench.h"
#include "waituntil.h"

#include "config/devicesettingini.h"
#include "factory/engineeringrecords.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// The screen's pace of temperature samples.
constexpr int kSamplePeriodMs = 30000;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray frameFor(const char* payloadHex)
{
    const QByteArray p = hex(payloadHex);
    return SimMainBoard::frameOf(static_cast<quint8>(p.at(0)), static_cast<quint8>(p.at(1)),
                                 static_cast<quint8>(p.at(2)));
}

} // namespace

class TestEngineeringLink : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<EngineeringBench>();
        QVERIFY(m_bench->started);
        QVERIFY(m_bench->hardware.started);
        QVERIFY(m_bench->pc->isReady());
    }
    void cleanup() { m_bench.reset(); }

    void recordEncodings();
    void connectAndCloseMessages();
    void notCommandsAndShortCommandsDoNothing();
    void boardCommands_data();
    void boardCommands();
    void manualAdjustAndQuery();
    void registerCommands_data();
    void registerCommands();
    void drawerAndDisc();
    void statusRelay();
    void brokerDownAndDropped();
    void temperatureRecording();
    void fileRoundTrips();
    void fileNamesLeadingOutAreRefused();

private:
    SimMainBoard& board() { return m_bench->hardware.main.board; }
    SimFpga& fpga() { return m_bench->hardware.fpga; }
    QString app(const QString& name = QString()) { return m_bench->root().app(name); }

    std::unique_ptr<EngineeringBench> m_bench;
};

void TestEngineeringLink::recordEncodings()
{
    QCOMPARE(QMqttInstanceeth::frameReply(hex("3701"), "ab"), hex("0000000237010000000400610062"));
    QCOMPARE(EngineeringRecords::closeMessage("ab"), QByteArray("CMD_DISCONNECTab"));
    const struct
    {
        int value;
        const char* s16;
        const char* u16;
    } rows[] = {{0, "0000", "0000"},     {-1, "00ff", "ffff"},   {-300, "ffd4", "fed4"},
                {300, "012c", "012c"},   {3000, "0bb8", "0bb8"}, {-256, "ff00", "ff00"},
                {65535, "ffff", "ffff"}, {-255, "0001", "ff01"}};
    for (const auto& row : rows) {
        QCOMPARE(EngineeringRecords::s16(row.value), hex(row.s16));
        QCOMPARE(EngineeringRecords::u16(row.value), hex(row.u16));
    }
}

void TestEngineeringLink::connectAndCloseMessages()
{
    DeviceSettingIni::Instance()->setDeviceID("unset");
    // The board misses the first version query: the connect message still
    // carries the version, asked for again.
    board().dropNextCommands(1);
    QVERIFY(m_bench->open());
    QVERIFY2(m_bench->topic.startsWith("vextal_mqtt_CorviantaV4_0_"), qPrintable(m_bench->topic));
    QCOMPARE(m_bench->screen->linkState(), 1);
    const EngineeringPc::Reply hello = m_bench->pc->replies().last();
    QCOMPARE(hello.record, hex("4f"));
    QCOMPARE(hello.id, m_bench->topic);
    QCOMPARE(hello.extra, QStringList({"2.2.0.9", TempCtl::Instance()->Get606Version(),
                                       McuCtl::Instance()->fpgaVersion}));
    QCOMPARE(hello.extra.at(1), QStringLiteral("0148"));
    QCOMPARE(hello.extra.at(2), QStringLiteral("0302"));
    // A reply record goes out as the example gives it.
    QCOMPARE(m_bench->command(hex("45")).value(0), hex("3700"));
    QCOMPARE(m_bench->pc->replies().last().raw,
             QMqttInstanceeth::frameReply(hex("3700"), m_bench->topic));

    QSignalSpy closed(m_bench->screen.get(), &netsetDialog::mqttDisconnect);
    m_bench->pc->send(m_bench->topic, hex("03"));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(m_bench->screen->linkState(), 2);
    QTRY_VERIFY(!m_bench->pc->replies().last().framed);
    QCOMPARE(m_bench->pc->replies().last().raw, "CMD_DISCONNECT" + m_bench->topic.toLatin1());
}

void TestEngineeringLink::notCommandsAndShortCommandsDoNothing()
{
    QVERIFY(m_bench->open());
    board().clearReceived();
    fpga().clearLog();
    // Not commands, then commands shorter than their layout.
    for (const char* payload : {"", "0f", "13", "50", "ff", "04", "040b", "0d0102030405",
                                "29010203", "460100", "2e00", "7b01", "5702"})
        QVERIFY2(m_bench->silent(hex(payload)).isEmpty(), payload);
    QCOMPARE(board().receivedFrames(), QList<QByteArray>());
    QCOMPARE(fpga().writtenWords(), QList<quint32>());
}

void TestEngineeringLink::boardCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<int>("speed");
    auto thrice = [](const char* p) {
        return QList<QByteArray>{frameFor(p), frameFor(p), frameFor(p)};
    };
    QTest::newRow("0x04 3000 rpm") << hex("040bb8") << thrice("140bb8") << 3000;
    QTest::newRow("0x05") << hex("05") << thrice("1404b0") << 1200;
    QTest::newRow("0x06") << hex("06") << thrice("141388") << 5000;
    QTest::newRow("0x07") << hex("07") << thrice("141770") << 6000;
    QTest::newRow("0x08") << hex("08") << thrice("14157c") << 5500;
    QTest::newRow("heater 37") << hex("010025") << QList<QByteArray>{frameFor("310e74")} << 0;
    QTest::newRow("heater off") << hex("02") << QList<QByteArray>{frameFor("300000")} << 0;
    QTest::newRow("rotor stop") << hex("0a") << QList<QByteArray>{frameFor("100000")} << 0;
    QTest::newRow("clockwise") << hex("0b") << QList<QByteArray>{frameFor("120000")} << 0;
    QTest::newRow("anticlockwise") << hex("0c") << QList<QByteArray>{frameFor("130000")} << 0;
    QTest::newRow("auto adjust") << hex("2d") << QList<QByteArray>{frameFor("3ff333")} << 0;
    QTest::newRow("drawer change") << hex("30") << QList<QByteArray>{frameFor("410100")} << 0;
}

void TestEngineeringLink::boardCommands()
{
    QFETCH(QByteArray, command);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(int, speed);
    QVERIFY(m_bench->open());
    board().clearReceived();
    QVERIFY(m_bench->silent(command).isEmpty());
    QTRY_COMPARE(board().receivedFrames(), frames);
    QCOMPARE(m_bench->screen->setSpeed(), speed);
}

void TestEngineeringLink::manualAdjustAndQuery()
{
    QVERIFY(m_bench->open());
    board().clearReceived();
    // The two bytes adjust the temperature and nothing else; the board
    // confirms with -1, answered 0x00.
    QCOMPARE(m_bench->command(hex("2e0032")), QList<QByteArray>{hex("2f00")});
    QCOMPARE(board().receivedFrames(), QList<QByteArray>{frameFor("3d0032")});
    QCOMPARE(m_bench->screen->setSpeed(), 0);
    QCOMPARE(m_bench->command(hex("2efed4")), QList<QByteArray>{hex("2f00")});
    QCOMPARE(board().tempAdjust(), qint16(-300));
    // The query answers the value the board reports now.
    QCOMPARE(m_bench->command(hex("43")), QList<QByteArray>{hex("44ffd4")});
    QCOMPARE(m_bench->command(hex("2e0064")), QList<QByteArray>{hex("2f00")});
    QCOMPARE(m_bench->command(hex("43")), QList<QByteArray>{hex("440064")});
    QCOMPARE(m_bench->command(hex("2effff")), QList<QByteArray>{hex("2f00")});
    QCOMPARE(m_bench->command(hex("43")), QList<QByteArray>{hex("4400ff")});
    QCOMPARE(Comdata::Instance()->tempAdjust(), qint16(-1));
    QCOMPARE(m_bench->command(hex("2efed4")), QList<QByteArray>{hex("2f00")});
    QCOMPARE(m_bench->command(hex("43")), QList<QByteArray>{hex("44ffd4")});
    // A board that answers late: each command waits for its own answer.
    board().setAnswerDelay(500);
    QCOMPARE(m_bench->command(hex("2e0064")), QList<QByteArray>{hex("2f00")});
    QCOMPARE(m_bench->command(hex("43")), QList<QByteArray>{hex("440064")});
    board().setAnswerDelay(0);
    // An adjustment the board never received is not confirmed.
    board().dropNextCommands(1);
    QCOMPARE(m_bench->command(hex("2e0032")), QList<QByteArray>{hex("2f01")});
    QCOMPARE(board().tempAdjust(), qint16(100));
}

void TestEngineeringLink::registerCommands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    for (int n = 0; n <= 9; ++n)
        QTest::addRow("DA %d", n) << (QByteArray(1, char(0x14 + n)) + char(0x80 + n)) << 0x60 + n
                                  << 0x80 + n;
    QTest::newRow("IR") << hex("211234") << 0x6A << 0x1234;
    QTest::newRow("CUV_T") << hex("22abcd") << 0x6B << 0xABCD;
    QTest::newRow("zero") << hex("730102") << 0x33 << 0x0102;
    QTest::newRow("delay") << hex("7b0304") << 0x24 << 0x0304;
    QTest::newRow("interval") << hex("7c07") << 0x36 << 7;
}

void TestEngineeringLink::registerCommands()
{
    QFETCH(QByteArray, command);
    QFETCH(int, reg);
    QFETCH(int, value);
    QVERIFY(m_bench->open());
    QVERIFY(m_bench->silent(command).isEmpty());
    QCOMPARE(int(fpga().registerValue(static_cast<quint8>(reg))), value);
}

void TestEngineeringLink::drawerAndDisc()
{
    QVERIFY(m_bench->open());
    board().clearReceived();
    // Drawer out: heater off, then the out command; the answer is "no disc".
    // The board reads the frames on its own thread, after the PC may have the answer.
    QCOMPARE(m_bench->command(hex("10")), QList<QByteArray>{hex("3700")});
    WAIT_COMPARE(board().receivedFrames(),
                 QList<QByteArray>({frameFor("300000"), frameFor("410000")}));
    QTRY_COMPARE(board().drawerState(), 1);
    m_bench->hardware.disc.setInserted(true);
    board().clearReceived();
    QVERIFY(m_bench->silent(hex("11")).isEmpty());
    WAIT_COMPARE(board().receivedFrames(),
                 QList<QByteArray>({frameFor("460000"), frameFor("400000")}));
    QTRY_COMPARE(McuCtl::Instance()->GetChamberState(), quint8(0));
    // The disc latch is set by a collection.
    QCOMPARE(m_bench->command(hex("45")), QList<QByteArray>{hex("3700")});
    QCOMPARE(m_bench->command(hex("230a0b")).value(0).at(0), char(0x24));
    QCOMPARE(m_bench->command(hex("45")), QList<QByteArray>{hex("3701")});

    // With the drawer in and a disc, 0x09 sends the set speed again and starts.
    QVERIFY(m_bench->silent(hex("040bb8")).isEmpty());
    board().clearReceived();
    QVERIFY(m_bench->silent(hex("09")).isEmpty());
    WAIT_VERIFY(board().receivedFrames().size() >= 6);
    const QList<QByteArray> frames = board().receivedFrames();
    QCOMPARE(frames.mid(0, 3), QList<QByteArray>(3, frameFor("140bb8")));
    QCOMPARE(frames.size(), 6);
    QTRY_VERIFY(MotorCtl::Instance()->IsRotating());
    // While the rotor turns the drawer commands do nothing and say nothing;
    // 0x03 then stops the turning rotor before it closes the connection.
    // The board takes frames in the order they were written: once it has
    // the stop, a drawer frame written before would be there too.
    board().clearReceived();
    QVERIFY(m_bench->silent(hex("10")).isEmpty());
    QVERIFY(m_bench->silent(hex("11")).isEmpty());
    m_bench->pc->send(m_bench->topic, hex("03"));
    QTRY_COMPARE(m_bench->screen->linkState(), 2);
    WAIT_VERIFY(board().countReceived(frameFor("100000")) >= 1);
    QCOMPARE(board().countReceived(frameFor("100000")), 1);
    QCOMPARE(board().countReceived(frameFor("410000")), 0);
    QCOMPARE(board().countReceived(frameFor("400000")), 0);
}

void TestEngineeringLink::statusRelay()
{
    auto isStatus = [](const QByteArray& r) {
        const int tag = r.isEmpty() ? -1 : static_cast<unsigned char>(r.at(0));
        return tag == 0x32 || tag == 0x33 || tag == 0x34 || tag == 0x36 || tag == 0x38;
    };
    auto statusCount = [&] {
        int n = 0;
        for (const QByteArray& r : m_bench->pc->records())
            n += isStatus(r);
        return n;
    };
    QVERIFY(m_bench->open());
    board().setReportsEnabled(false);
    // Reports the board sent before it stopped may still be on their way and
    // would be relayed once the PC turns the relay on: the answer to a duty
    // request comes behind every one of them.
    const quint32 quiet = Comdata::Instance()->dutyAnswers();
    MotorCtl::Instance()->BLDC_CMD_getduty();
    WAIT_VERIFY(Comdata::Instance()->dutyAnswers() != quiet);
    QVERIFY(m_bench->silent(hex("4e")).isEmpty());
    QVERIFY(m_bench->silent(hex("4e")).isEmpty());
    // Heard on the test's thread, as the screen hears them: the link's
    // thread never touches this list.
    QList<QByteArray> emitted;
    QObject listener;
    connect(Comdata::Instance(), &Comdata::Signal_Qmqtt, &listener,
            [&emitted](const QByteArray& record) { emitted << record; });
    board().setReportsEnabled(true);
    WAIT_VERIFY(emitted.size() >= 8);
    board().setReportsEnabled(false);
    // The board answers a duty request behind every report it sent before;
    // the link passed those on to this thread before it took the answer.
    const quint32 duties = Comdata::Instance()->dutyAnswers();
    MotorCtl::Instance()->BLDC_CMD_getduty();
    WAIT_VERIFY(Comdata::Instance()->dutyAnswers() != duties);
    QVERIFY(TestWait::pastTimers(&listener, 0));
    const int sent = emitted.size();
    QTRY_COMPARE(statusCount(), sent);
    for (int i = 0; i < sent; ++i)
        QVERIFY(isStatus(emitted.at(i)));

    // A new connection relays nothing until the PC asks again.
    m_bench->screen->stopConnect();
    QVERIFY(m_bench->connect());
    const int before = statusCount();
    emitted.clear();
    board().setReportsEnabled(true);
    WAIT_VERIFY(emitted.size() >= 4);
    QCOMPARE(m_bench->command(hex("45")), QList<QByteArray>{hex("3700")});
    QCOMPARE(statusCount(), before);
    m_bench->pc->send(m_bench->topic, hex("4e"));
    QTRY_VERIFY(statusCount() > before);
}

void TestEngineeringLink::brokerDownAndDropped()
{
    m_bench->screen = std::make_unique<netsetDialog>();
    QTRY_VERIFY(!m_bench->screen->isReadingEth0());
    m_bench->broker->stop();
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!m_bench->screen->startConnect(3));
    QVERIFY(waited.elapsed() >= Clock::scaled(3000) - 5);
    QVERIFY(!m_bench->screen->startConnect(0));
    QCOMPARE(m_bench->screen->linkState() == 1, false);

    QVERIFY(m_bench->broker->start());
    m_bench->pc.reset();
    m_bench->pc = std::make_unique<EngineeringPc>(m_bench->broker->port());
    QVERIFY(m_bench->connect());
    board().setReportsEnabled(false);
    auto* connectButton = m_bench->screen->findChild<QWidget*>("pushButton_connect");
    auto* disconnectButton = m_bench->screen->findChild<QWidget*>("pushButton_disconnect");
    QVERIFY(connectButton->isHidden());
    QVERIFY(!disconnectButton->isHidden());
    QVERIFY(m_bench->silent(hex("4e")).isEmpty());
    QSignalSpy closed(m_bench->screen.get(), &netsetDialog::mqttDisconnect);
    // The PC's broker goes away in the middle of a measurement.
    m_bench->pc->send(m_bench->topic, hex("4c05012c05012c0a14"));
    QTRY_VERIFY(!m_bench->pc->tagged(0x4C).isEmpty());
    m_bench->broker->stop();
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(m_bench->screen->linkState(), 2);
    QVERIFY(!connectButton->isHidden());
    QVERIFY(disconnectButton->isHidden());
    QVERIFY(!m_bench->screen->findChild<QWidget*>("pushButton_export")->isHidden());
    QVERIFY(!QObject::disconnect(Comdata::Instance(), &Comdata::Signal_Qmqtt, m_bench->screen.get(),
                                 nullptr));
}

void TestEngineeringLink::temperatureRecording()
{
    m_bench->hardware.disc.setInserted(true);
    QVERIFY(m_bench->open());
    board().setTemperatureOverride(37.25);
    m_bench->pc->send(m_bench->topic, hex("4b"));
    QTRY_COMPARE_WITH_TIMEOUT(m_bench->pc->tagged(0x4B).size(), 20, 40000);
    // Past the next sample a still running timer would take (a coarse
    // timer falls due up to 5 % late), then past its record by a stop
    // answered behind it.
    QVERIFY(TestWait::pastTimers(m_bench->screen.get(), Clock::scaled(kSamplePeriodMs) * 21 / 20));
    QCOMPARE(m_bench->command(hex("39")), QList<QByteArray>{hex("40")});
    const QList<QByteArray> samples = m_bench->pc->tagged(0x4B);
    QCOMPARE(samples, QList<QByteArray>(20, hex("4b0e8d")));
    QVERIFY(m_bench->pc->tagged(0x25).isEmpty());
    WAIT_VERIFY(!board().heaterOn());

    // Without a disc the script does not start and the PC hears [0x25, 0x00].
    m_bench->hardware.disc.setInserted(false);
    QCOMPARE(m_bench->command(hex("25"), 1, 30000), QList<QByteArray>{hex("2500")});
}

void TestEngineeringLink::fileRoundTrips()
{
    QVERIFY(m_bench->open());
    auto save = [&](const QByteArray& name, const QByteArray& contents) {
        return m_bench->silent(QByteArray(1, 0x42) + char(name.size()) + name + contents);
    };
    QVERIFY(save("notes.txt", "a longer first text\nline 2\n").isEmpty());
    QVERIFY(save("notes.txt", "short").isEmpty());
    QCOMPARE(TestRoot::readFile(app("notes.txt")), QByteArray("short"));
    QCOMPARE(m_bench->command("\x41notes.txt"), QList<QByteArray>{"\x41\x09notes.txtshort"});
    // A missing file: its name without text, and no file left behind.
    QCOMPARE(m_bench->command("\x41missing.ini"), QList<QByteArray>{"\x41\x0bmissing.ini"});
    QVERIFY(!QFile::exists(app("missing.ini")));

    // The settings file is re-read once replaced.
    QCOMPARE(DeviceSettingIni::Instance()->getVolume(), 1);
    QVERIFY(QFile::copy(app("Setting.ini"), app("edited.ini")));
    {
        QSettings edited(app("edited.ini"), QSettings::IniFormat);
        edited.setValue("sound/volume", 0);
    }
    QVERIFY(save("Setting.ini", TestRoot::readFile(app("edited.ini"))).isEmpty());
    QCOMPARE(DeviceSettingIni::Instance()->getVolume(), 0);

    // A panel script goes into the project folder.
    QVERIFY(save("test01.dvk", "#test01\n").isEmpty());
    QCOMPARE(TestRoot::readFile(app("DRAVIK_Project/test01.dvk")), QByteArray("#test01\n"));
    QVERIFY(!QFile::exists(app("test01.dvk")));
    // A length byte beyond the command stores nothing.
    QVERIFY(m_bench->silent(hex("4220") + "abc.txt").isEmpty());
    QVERIFY(!QFile::exists(app("abc.txt")));
    QVERIFY(QDir(app()).entryList({"abc*"}).isEmpty());
}

void TestEngineeringLink::fileNamesLeadingOutAreRefused()
{
    QVERIFY(m_bench->open());
    const QString outside = m_bench->root().path() + "/outside";
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(TestRoot::writeFile(outside + "/secret.txt", "secret"));
    QVERIFY(QFile::link(outside, app("linked")));
    QVERIFY(QFile::link(outside + "/secret.txt", app("secret.txt")));
    QVERIFY(QFile::link(outside, app("DRAVIK_Project")));
    const QByteArray names[] = {"../escape.txt",
                                "/etc/passwd",
                                SystemPaths::map("/etc/x").toUtf8(),
                                "linked/secret.txt",
                                "sub/file.txt",
                                "secret.txt",
                                "..",
                                ".",
                                "evil.dvk",
                                "a\\b.txt"};
    for (const QByteArray& name : names) {
        QVERIFY2(m_bench->silent(QByteArray(1, 0x42) + char(name.size()) + name + "x").isEmpty(),
                 name.constData());
        QVERIFY2(m_bench->silent("\x41" + name).isEmpty(), name.constData());
    }
    QCOMPARE(TestRoot::readFile(outside + "/secret.txt"), QByteArray("secret"));
    QCOMPARE(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"secret.txt"});
    QVERIFY(!QFile::exists(m_bench->root().path() + "/escape.txt"));
}

QTEST_MAIN(TestEngineeringLink)
#include "tst_engineeringlink.moc"
