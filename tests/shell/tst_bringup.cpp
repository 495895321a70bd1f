// The start-up's hardware bring-up against the simulated main board, FPGA
// and GPIO driver: the bitstream as the FPGA receives it, the echo test,
// the main board's answer and the cold-room prompt, the drawer moves with
// their faults, the three tries, and the wired port from its file.
#include "../instrument/fpgafixture.h"

#include "app/hardwarebringup.h"
#include "config/devicesettingini.h"
#include "instrument/mcuctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "selfcheck/selfchkcode.h"
#include "service/drawermove.h"
#include "sim/simgpio.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Unit in which the image is clocked out: an image of 10241 bytes takes two chunks, 20480 bytes on
// the wire.
constexpr int kChunk = 10240;

// Adds the GPIO driver to the FPGA bench. The base is built first and destroyed last, so the fpga
// that gpio points to outlives it.
struct BringUpBench : FpgaBench
{
    BringUpBench() { gpioStarted = gpio.start(); }
    ~BringUpBench() { gpio.stop(); }

    SimGpio gpio{&fpga};
    bool gpioStarted = false;
};

QByteArray randomImage(int size)
{
    QByteArray image(size, '\0');
    // The size is the seed, so an image of a given size has the same bytes in every run and a
    // failure can be repeated.
    QRandomGenerator random(size);
    for (char& byte : image)
        byte = static_cast<char>(random.bounded(256));
    return image;
}

QString appFile(const QString& name)
{
    return SystemPaths::map(QStringLiteral("./") + name);
}

int drawerCommands(const SimMainBoard& board, quint8 command)
{
    int count = 0;
    // The command is byte 1 of a frame, so a received frame needs at least two bytes. The cast
    // keeps codes from 0x80 up from comparing as negative where char is signed.
    for (const QByteArray& frame : board.receivedFrames())
        count += static_cast<quint8>(frame.at(1)) == command ? 1 : 0;
    return count;
}

// A check that fails until its third call.
int g_calls = 0;
bool passesThirdTime()
{
    // The test is for equality, so calls after the third fail again; threeTriesStopAtAPass()
    // relies on that for its second half.
    return ++g_calls == 3;
}

} // namespace

// Calls the start-up functions directly and then reads their effect from the simulators, the
// journal of system commands, the captured log and the self-check code. The code, its summary, the
// call counter and the cold-room prompt outlive a single test, so init() and cleanup() put them
// back around each one. Tests that replace a callback with a lambda over local variables must have
// it removed before those variables are used again.
class TestBringUp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bitstreamByBoardVariant_data();
    void bitstreamByBoardVariant();
    void oldImageTakesThePlaceOfAMissingOne();
    void loadFailures();
    void usbResetPulse();
    void echoTest_data();
    void echoTest();
    void mainBoardAnswers();
    void coldRoomPrompt_data();
    void coldRoomPrompt();
    void drawerMovesOutAndIn();
    void jammedDrawerFailsAtOnce();
    void rotorThatNeverStopsFailsTheDrawer();
    void threeTriesOfTheDrawerIn();
    void threeTriesStopAtAPass();
    void wiredPortFromItsFile_data();
    void wiredPortFromItsFile();
    void missingWiredSettingsFile();

private:
    std::unique_ptr<BringUpBench> m_bench;
};

void TestBringUp::init()
{
    m_bench = std::make_unique<BringUpBench>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against half
    // a bench.
    QVERIFY(m_bench->started && m_bench->gpioStarted);
    // A known starting code lets the tests of successful moves check that success leaves the code
    // untouched.
    selfchk_code = SELFCHK_9999;
    selfchk_summary = QString();
    g_calls = 0;
}

void TestBringUp::cleanup()
{
    // The prompt set by coldRoomPrompt() refers to a local counter that is gone by now. Removing
    // it here also covers a test that returned early at a failed check.
    setColdRoomPrompt(nullptr);
    m_bench.reset();
}

// Whole chunks are clocked, the last one filled up with ones, in the bit
// order of the board variant; the configuration pins frame the bitstream.
void TestBringUp::bitstreamByBoardVariant_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("msbFirst");
    // Variant 0 must load the same file in the same bit order as variant 1.
    QTest::newRow("unknown") << 0 << "Corvianta_FPGA.rbf" << false;
    QTest::newRow("1") << 1 << "Corvianta_FPGA.rbf" << false;
    QTest::newRow("2") << 2 << "Corvianta_FPGA.bit" << true;
}

void TestBringUp::bitstreamByBoardVariant()
{
    QFETCH(int, variant);
    QFETCH(QString, file);
    QFETCH(bool, msbFirst);
    // One byte over a chunk forces a second, nearly empty one: 10241 image bytes, then 10239 bytes
    // of 0xFF, together 20480 bytes or 163840 bits.
    const QByteArray image = randomImage(kChunk + 1);
    QVERIFY(TestRoot::writeFile(appFile(file), image));
    DeviceSettingIni::Instance()->setFPGA(variant);
    // Cleared first, so that loaded() below can only be the result of this load.
    m_bench->fpga.setLoaded(false);

    QVERIFY(FPGA_Load());
    SimGpio& gpio = m_bench->gpio;
    QCOMPARE(gpio.bitCount(), qint64(2 * kChunk * 8));
    const QByteArray received = gpio.bitstream(msbFirst);
    QCOMPARE(received.left(image.size()), image);
    QCOMPARE(received.mid(image.size()), QByteArray(2 * kChunk - image.size(), '\xFF'));
    QCOMPARE(gpio.completedLoads(), 1);
    QVERIFY(m_bench->fpga.loaded());
    QList<QPair<int, bool>> frame;
    for (const SimGpio::PinEvent& event : gpio.events())
        frame.append({event.pin, event.high});
    // Pin 3 finishes its high, low, high sequence before pin 2 starts its own. The whole list is
    // compared, so an extra or missing edge fails too.
    const QList<QPair<int, bool>> expected = {{3, true}, {3, false}, {3, true},
                                              {2, true}, {2, false}, {2, true}};
    QCOMPARE(frame, expected);
}

void TestBringUp::oldImageTakesThePlaceOfAMissingOne()
{
    const QByteArray image = randomImage(100);
    QVERIFY(TestRoot::writeFile(appFile("Corvianta_FPGA_old.rbf"), image));
    QVERIFY(FPGA_Load());
    // Only the first 100 bytes are the image; the rest of the chunk is filling.
    QCOMPARE(m_bench->gpio.bitstream(false).left(100), image);
    QVERIFY(!QFile::exists(appFile("Corvianta_FPGA_old.rbf")));
    QCOMPARE(TestRoot::readFile(appFile("Corvianta_FPGA.rbf")), image);
    QVERIFY(SystemCommand::journal().contains("chmod 555 " + SystemPaths::appDir() +
                                              "/Corvianta_FPGA.rbf"));

    // With both present the old copy is only removed.
    QVERIFY(TestRoot::writeFile(appFile("Corvianta_FPGA_old.rbf"), "old"));
    QVERIFY(FPGA_Load());
    QVERIFY(!QFile::exists(appFile("Corvianta_FPGA_old.rbf")));
    QCOMPARE(TestRoot::readFile(appFile("Corvianta_FPGA.rbf")), image);
}

void TestBringUp::loadFailures()
{
    {
        // The inner block ends this capture before the second one starts, keeping the two failures
        // apart.
        LogCapture log;
        QVERIFY(!FPGA_Load());
        QVERIFY(log.captured().contains("cannot open Corvianta_FPGA.rbf"));
    }
    QCOMPARE(m_bench->gpio.bitCount(), qint64(0));

    QVERIFY(TestRoot::writeFile(appFile("Corvianta_FPGA.rbf"), randomImage(10)));
    // The image now exists, so the missing GPIO device is the one cause left. The bench's
    // destructor calls stop() again, so SimGpio has to accept a second stop.
    m_bench->gpio.stop();
    LogCapture log;
    QVERIFY(!FPGA_Load());
    USB_reset();
    // One message comes from FPGA_Load() and one from USB_reset().
    QCOMPARE(log.captured().count("cannot open /dev/gpio"), 2);
}

void TestBringUp::usbResetPulse()
{
    USB_reset();
    const QList<SimGpio::PinEvent> events = m_bench->gpio.events();
    // The size is checked before at(), which must not be called beyond the end of the list.
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).pin, 1);
    QVERIFY(!events.at(0).high);
    QVERIFY(events.at(1).high);
}

void TestBringUp::echoTest_data()
{
    QTest::addColumn<int>("readBack");
    QTest::addColumn<bool>("passes");
    // The test value is 0x01F3 and its 16-bit complement 0xFE0C; only that answer passes.
    QTest::newRow("the complement") << 0xFE0C << true;
    QTest::newRow("the value itself") << 0x01F3 << false;
    QTest::newRow("not configured") << 0xFFFF << false;
}

void TestBringUp::echoTest()
{
    QFETCH(int, readBack);
    QFETCH(bool, passes);
    // Fixes what the echo register returns, whatever is written to it.
    m_bench->fpga.setStuckRead(Fpga::Echo, readBack);
    QCOMPARE(FPGA_test(), passes);
    // A written word carries the register in its upper 16 bits and the value in its lower 16. The
    // write is expected in the failing rows as well.
    const quint32 written = (quint32(Fpga::Echo) << 16) | 0x01F3;
    QVERIFY(m_bench->written().contains(written));
}

void TestBringUp::mainBoardAnswers()
{
    QElapsedTimer timer;
    timer.start();
    QVERIFY(Init606());
    QVERIFY(!TempCtl::Instance()->Get606Version().isEmpty());
    // The answer ends the wait; no whole second per request.
    QVERIFY2(timer.elapsed() < 900, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(selfchk_code.load(), SELFCHK_9999);
}

void TestBringUp::coldRoomPrompt_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("prompts");
    // The limit itself does not prompt: 14.9 is below 15 and asks once, 15.0 does not ask.
    QTest::newRow("14.9") << 14.9 << 1;
    QTest::newRow("exactly 15") << 15.0 << 0;
}

void TestBringUp::coldRoomPrompt()
{
    QFETCH(double, celsius);
    QFETCH(int, prompts);
    m_bench->main.board.setTemperatureOverride(celsius);
    // The override has to reach TempCtl before Init606() runs, or the decision would rest on an
    // earlier temperature.
    QTRY_COMPARE(TempCtl::Instance()->GetTemp().temp1, celsius);
    int shown = 0;
    setColdRoomPrompt([&shown] { ++shown; });
    LogCapture log;
    QVERIFY(Init606());
    QCOMPARE(shown, prompts);
    // arg() writes 15.0 as 15, so the expected text is "current temp is 15", quotes included.
    QVERIFY(log.captured().contains(QString("\"current temp is %1\"").arg(celsius)));
}

void TestBringUp::drawerMovesOutAndIn()
{
    QVERIFY(ChamberOutiQC());
    QCOMPARE(m_bench->main.board.drawerState(), 1);
    QVERIFY(ChamberIniQC());
    // The out move must be complete on return, while the in move is given time for the board to
    // show state 0.
    QTRY_COMPARE(m_bench->main.board.drawerState(), 0);
    QCOMPARE(selfchk_code.load(), SELFCHK_9999);
}

// The jam ends the wait at the first report of it, not at the 120th read
// of the drawer's 12 s: the reads are counted.
void TestBringUp::jammedDrawerFailsAtOnce()
{
    m_bench->main.board.setDrawerFault(true);
    QVector<unsigned char> reads;
    // The recorder still passes on the real state, so the move behaves as usual while its reads
    // are counted.
    DrawerMove::setStateSource([&reads] {
        reads << McuCtl::Instance()->GetChamberState();
        return reads.last();
    });
    LogCapture log;
    const bool out = ChamberOutiQC();
    // Removed before the first check: a failing QVERIFY returns at once and would leave the lambda
    // holding a reference to the destroyed reads.
    DrawerMove::setStateSource({});
    QVERIFY(!out);
    QVERIFY(!reads.isEmpty());
    QCOMPARE(reads.last(), (unsigned char)(DrawerMove::DrawerOutFault));
    QVERIFY2(reads.size() < DrawerMove::kMaxReads, qPrintable(QString::number(reads.size())));
    QCOMPARE(selfchk_code.load(), SELFCHK_0202);
    QCOMPARE(selfchk_summary.get(), QString("0202 ChamberOut 0202"));
    QVERIFY(log.captured().contains("ChamberOut 0202"));
    // The second fault replaces the code and summary of the first: 0202 becomes 0203.
    QVERIFY(!ChamberIniQC());
    QCOMPARE(selfchk_code.load(), SELFCHK_0203);
    QCOMPARE(selfchk_summary.get(), QString("0203 ChamberIn 0203"));
}

void TestBringUp::rotorThatNeverStopsFailsTheDrawer()
{
    m_bench->main.board.setStuckSpeed(900);
    // Waits until MotorCtl has seen the rotation; otherwise the move could start in the belief
    // that the rotor stands still.
    QTRY_VERIFY(MotorCtl::Instance()->IsRotating());
    LogCapture log;
    QVERIFY(!ChamberOutiQC());
    QVERIFY(log.captured().contains("the rotor does not stop"));
    QCOMPARE(selfchk_code.load(), SELFCHK_0202);
    // The move is given up before any 0x41 frame is sent. The code is the same 0202 as for a jam,
    // so only the log tells the two apart.
    QCOMPARE(drawerCommands(m_bench->main.board, 0x41), 0);
}

// Each failed drawer-in try is followed by a drawer-out move; the code left
// is the last move's.
void TestBringUp::threeTriesOfTheDrawerIn()
{
    m_bench->main.board.setDrawerFault(true);
    QVERIFY(!ChamberOutiQC());
    // Drops the frames of the move above, so the counts cover ChkThreeTimes() alone.
    m_bench->main.board.clearReceived();
    QVERIFY(!ChkThreeTimes(ChamberIniQC));
    QCOMPARE(drawerCommands(m_bench->main.board, 0x40), 3);
    QCOMPARE(drawerCommands(m_bench->main.board, 0x41), 3);
    // The in move fails with 0203 and the out move after it with 0202, three times over, which
    // leaves 0202.
    QCOMPARE(selfchk_code.load(), SELFCHK_0202);
}

void TestBringUp::threeTriesStopAtAPass()
{
    QVERIFY(ChkThreeTimes(passesThirdTime));
    QCOMPARE(g_calls, 3);
    // Starting at 3, the calls bring the counter to 4, 5 and 6, none of which passes, so the tries
    // run out.
    g_calls = 3;
    QVERIFY(!ChkThreeTimes(passesThirdTime));
    QCOMPARE(g_calls, 6);
}

void TestBringUp::wiredPortFromItsFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("commands");
    // The hardware address is set before the IP address although the file lists them the other way
    // round, and a third line is ignored.
    QTest::newRow("both") << QByteArray("IP=192.168.1.20\nMAC=00:1A:2b:3C:4d:5E\nextra\n")
                          << QStringList{"ifconfig eth0 hw ether 00:1A:2b:3C:4d:5E",
                                         "ifconfig eth0 192.168.1.20 up"};
    // The prefixes are skipped by length, three characters on the first line and four on the
    // second, and not compared with IP= or MAC=.
    QTest::newRow("prefixes only skipped")
        << QByteArray("xx=10.0.0.2\nyyy=00:11:22:33:44:55\n")
        << QStringList{"ifconfig eth0 hw ether 00:11:22:33:44:55", "ifconfig eth0 10.0.0.2 up"};
    QTest::newRow("commands in the address")
        << QByteArray("IP=10.0.0.2;reboot\nMAC=00:11:22:33:44:55 && reboot\n") << QStringList{};
    // 256 does not fit an address byte, and the MAC has five pairs instead of six. Each is dropped
    // without a command.
    QTest::newRow("out of range") << QByteArray("IP=10.0.0.256\nMAC=00:11:22:33:44\n")
                                  << QStringList{};
    QTest::newRow("one line") << QByteArray("IP=10.0.0.9\n")
                              << QStringList{"ifconfig eth0 10.0.0.9 up"};
}

void TestBringUp::wiredPortFromItsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, commands);
    QVERIFY(TestRoot::writeFile(SystemPaths::map("/etc/eth0-setting"), file));
    // True means that the file could be read; it is expected even in the rows where no address is
    // accepted.
    QVERIFY(Eth0Up());
    QCOMPARE(SystemCommand::journal(), commands);
}

void TestBringUp::missingWiredSettingsFile()
{
    LogCapture log;
    QVERIFY(!Eth0Up());
    // The message has full-width spaces between its words; ordinary spaces here would not match.
    QVERIFY(log.captured().contains("Cannot　open　eth0-setting"));
    QVERIFY(SystemCommand::journal().isEmpty());
    // A failed read must not leave an empty settings file behind.
    QVERIFY(!QFile::exists(SystemPaths::map("/etc/eth0-setting")));
}

// This main creates no GUI application, so no widget may be built here; the cold-room prompt is
// reached through its callback.
QTEST_GUILESS_MAIN(TestBringUp)
#include "tst_bringup.moc"
