// The host-mode device backends reach the simulator over its sockets.
#include "testroot.h"

#include "platform/clock.h"
#include "platform/gpiodevice.h"
#include "platform/simchannel.h"
#include "platform/spidevice.h"
#include "platform/systempaths.h"
#include "platform/termiosport.h"
#include "platform/ueventsocket.h"
#include "sim/simsocketserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// Runs each device backend against a simulated peer: a SimSocketServer, a bare Unix socket or a
// pseudo-terminal. Each case first makes its own TestRoot, because the device and socket paths the
// backends open are looked up through SystemPaths. The peer has to be in place before the backend
// opens or sends. Handlers then log or count what reached them, and the case compares that log
// with what the backend returned. The SPI cases also run the same steps over an in-process device,
// which gives the expected replies.
class TestDevices : public QObject
{
    Q_OBJECT

private slots:
    void spiTransfersThroughTheSimulator();
    void spiWithoutSimulatorCannotOpen();
    void spiStepsMatchSingleTransfers_data();
    void spiStepsMatchSingleTransfers();
    // One table serves both tests, so `script` and `ran` must keep their meaning for both: a reply
    // per step, and how many steps run.
    void spiStepsEndToEnd_data() { spiStepsMatchSingleTransfers_data(); }
    void spiStepsEndToEnd();
    void spiStepPausesTravelWithTheSequence();
    void spiServedReplyBytes_data();
    void spiServedReplyBytes();
    void gpioSendsThePinWord();
    void channelSurvivesLargeAndEmptyFrames();
    void channelTakesAnAnswerInPiecesAndRefusesMore_data();
    void channelTakesAnAnswerInPiecesAndRefusesMore();
    void aBusyClientLetsAnotherIn();
    void ueventDatagramsArrive();
    void serialPortSpeaksOverAPseudoTerminal();
    void serialWriteGivesUpOnAStuckLine();
};

void TestDevices::spiTransfersThroughTheSimulator()
{
    // Declared before the server, so the paths exist when the server maps its own and outlast it
    // on the way out.
    TestRoot root;
    // An echo device that inverts every byte.
    SimSocketServer fpga(SystemPaths::map("/dev/spidev3.0"), [](const QByteArray& request) {
        // serveSteps unpacks the request and calls the inner function once per step; that function
        // sees only the bytes to send, not the flags or lengths around them.
        return SpiDevice::serveSteps(request, [](const QByteArray& tx) {
            QByteArray rx = tx;
            for (char& c : rx)
                c = static_cast<char>(~c);
            return rx;
        });
    });
    QVERIFY(fpga.listen());
    auto spi = SpiDevice::open("/dev/spidev3.0");
    QVERIFY(spi);
    QByteArray rx;
    // Each byte comes back inverted: 00 as ff, ff as 00, 12 as ed and 34 as cb.
    QVERIFY(spi->transfer(QByteArray::fromHex("00ff1234"), &rx));
    QCOMPARE(rx, QByteArray::fromHex("ff00edcb"));
}

namespace {

// A device whose reply to each transfer comes from a script (an empty one
// fails the transfer); it logs what it was sent.
struct ScriptedSpi
{
    QList<QByteArray> replies;
    QList<QByteArray> sent;
    QByteArray transfer(const QByteArray& tx)
    {
        // Logged before the reply is chosen, so a transfer that fails is in the log too.
        sent << tx;
        // An empty list of replies echoes the bytes sent, while an empty reply within the list is
        // a failure; a script therefore needs an entry for every transfer it means to control.
        return replies.isEmpty() ? tx : replies.takeFirst();
    }
};

// The one-by-one path every backend without its own sequence takes (spidev's).
class OneByOneSpi : public SpiDevice
{
public:
    explicit OneByOneSpi(ScriptedSpi* device) : m_device(device) {}
    bool transfer(const QByteArray& tx, QByteArray* rx) override
    {
        *rx = m_device->transfer(tx);
        // An empty reply is the script's sign for failure, so a scripted transfer can't succeed
        // with no bytes.
        return !rx->isEmpty();
    }

private:
    // Not owned; the device must outlive this object.
    ScriptedSpi* m_device;
};

// The simulator's side of the socket, running each request over a scripted
// device; it counts the requests.
struct ServedSpi
{
    explicit ServedSpi(const QList<QByteArray>& script) : device{script, {}} {}

    // Declared before `server`, whose handler uses it: members are destroyed in reverse order, so
    // the server goes first.
    ScriptedSpi device;
    int requests = 0;
    SimSocketServer server{SystemPaths::map("/dev/spidev3.0"), [this](const QByteArray& request) {
                               // Counts requests on the socket, not steps; a sequence of four
                               // steps sent as one batch adds 1.
                               ++requests;
                               return SpiDevice::serveSteps(request, [this](const QByteArray& tx) {
                                   return device.transfer(tx);
                               });
                           }};
};

} // namespace

// `ran` includes the step that ended the sequence, whether by an idle read or by a failure. The
// test makes steps 0 and 2 writes and steps 1 and 3 reads, so a reply's place in the script
// decides whether an idle word may stop there.
void TestDevices::spiStepsMatchSingleTransfers_data()
{
    QTest::addColumn<QList<QByteArray>>("script");
    QTest::addColumn<int>("ran");
    // Both replies begin with 0000, and only the last two bytes tell them apart: 1234 is data,
    // ffff is idle.
    const QByteArray data = QByteArray::fromHex("00001234");
    const QByteArray idle = QByteArray::fromHex("0000ffff");
    QTest::newRow("every read has data") << QList<QByteArray>{data, data, data, data} << 4;
    QTest::newRow("stops after an idle read")
        << QList<QByteArray>{data, QByteArray::fromHex("00000000"), data, data} << 2;
    // The idle word falls on step 3, the last read, so all four steps have run by then.
    QTest::newRow("0xFFFF is idle too") << QList<QByteArray>{data, data, data, idle} << 4;
    QTest::newRow("an idle word on a write goes on")
        << QList<QByteArray>{idle, data, data, data} << 4;
    // The empty reply falls on step 2, a write: a failure ends the sequence without the stop flag,
    // and the failed step counts, giving 3.
    QTest::newRow("stops after a failed transfer")
        << QList<QByteArray>{data, data, QByteArray(), data} << 3;
}

// The simulator's socket runs a whole sequence in one request; the device
// sees the same transfers and the caller the same replies as one by one.
void TestDevices::spiStepsMatchSingleTransfers()
{
    QFETCH(QList<QByteArray>, script);
    QFETCH(int, ran);
    TestRoot root;
    QVector<SpiDevice::Step> steps;
    for (int i = 0; i < 4; ++i) {
        QByteArray tx = QByteArray::fromHex("02100000");
        // Numbers the steps in their last byte, 02100000 to 02100003, so the log of sent bytes
        // shows a lost, repeated or reordered step.
        tx[3] = static_cast<char>(i);
        steps.append({tx, i % 2 == 1}); // a write, then a read that may stop
    }

    // Each device takes replies off its own copy of the script, so the direct run leaves the
    // served one untouched.
    ScriptedSpi direct{script, {}};
    OneByOneSpi oneByOne(&direct);
    const QVector<QByteArray> expected = oneByOne.transferSteps(steps);
    // Checks the reference itself against the table before the socket's replies are measured by
    // it.
    QCOMPARE(expected.size(), ran);

    ServedSpi served(script);
    QVERIFY(served.server.listen());
    auto spi = SpiDevice::open("/dev/spidev3.0");
    // The request count at the end holds only for a backend that batches, so this is checked
    // first.
    QVERIFY(spi && spi->batchesSteps());
    QCOMPARE(spi->transferSteps(steps), expected);
    QCOMPARE(served.device.sent, direct.sent);
    QCOMPARE(served.requests, 1);
}

// The replies laid end to end, as a caller of hundreds of steps takes them:
// the same bytes, steps and failure from the simulator's socket and from a
// device that runs them one by one.
void TestDevices::spiStepsEndToEnd()
{
    QFETCH(QList<QByteArray>, script);
    QFETCH(int, ran);
    TestRoot root;
    QVector<SpiDevice::Step> steps;
    for (int i = 0; i < 4; ++i) {
        QByteArray tx = QByteArray::fromHex("02100000");
        tx[3] = static_cast<char>(i);
        steps.append({tx, i % 2 == 1});
    }

    ScriptedSpi reference{script, {}};
    QByteArray rx;
    // A failed step adds no bytes: in the failure row two replies of 4 bytes give 8 bytes,
    // although 3 steps ran.
    for (const QByteArray& reply : OneByOneSpi(&reference).transferSteps(steps))
        rx += reply;
    // Looks only at the steps that ran; an empty reply beyond them would never have been reached.
    const bool failed = script.mid(0, ran).contains(QByteArray());

    // A fresh device, because the reference run has used up its replies.
    ScriptedSpi direct{script, {}};
    OneByOneSpi oneByOne(&direct);
    ServedSpi served(script);
    QVERIFY(served.server.listen());
    auto spi = SpiDevice::open("/dev/spidev3.0");
    QVERIFY(spi);
    // The cast gives both list entries one pointer type. Each device has its own script, so the
    // order of the two runs doesn't matter.
    for (SpiDevice* device : {static_cast<SpiDevice*>(&oneByOne), spi.get()}) {
        const SpiDevice::Received received = device->transferStepsEndToEnd(steps);
        QCOMPARE(received.rx, rx);
        QCOMPARE(received.ran, ran);
        QCOMPARE(received.failed, failed);
    }
    QCOMPARE(served.device.sent, direct.sent);
}

// A step's pause is taken where the steps run (here the simulator's side),
// between the transfers of one request.
void TestDevices::spiStepPausesTravelWithTheSequence()
{
    TestRoot root;
    const QByteArray data = QByteArray::fromHex("00001234");
    const QByteArray idle = QByteArray::fromHex("00000000");
    ServedSpi served({data, data, idle, data});
    QVERIFY(served.server.listen());
    auto spi = SpiDevice::open("/dev/spidev3.0");
    QVERIFY(spi);
    constexpr int kPauseMs = 1000;
    QVector<SpiDevice::Step> steps;
    for (int i = 0; i < 4; ++i) {
        QByteArray tx = QByteArray::fromHex("02100000");
        tx[3] = static_cast<char>(i);
        // Every step asks for the same pause, but only the third may stop on an idle word.
        steps.append({tx, i == 2, kPauseMs}); // the third step stops the sequence
    }
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(spi->transferSteps(steps), (QVector<QByteArray>{data, data, idle}));
    // Three transfers have two gaps between them, so at least two scaled pauses must pass. There
    // is no upper bound, since a slow machine may take longer.
    QVERIFY2(timer.elapsed() >= 2 * Clock::scaled(kPauseMs),
             qPrintable(QString::number(timer.elapsed())));
    // Still one request: the pauses did not split the sequence into several.
    QCOMPARE(served.requests, 1);
    QCOMPARE(served.device.sent,
             (QList<QByteArray>{steps.at(0).tx, steps.at(1).tx, steps.at(2).tx}));
}

// Lengths and pauses are four bytes, high byte first, and fromHex skips the spaces. `transfers`
// counts calls to the device, so it includes one that fails.
void TestDevices::spiServedReplyBytes_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("transfers");
    // A step: flags (1 stop on an idle word, 2 a pause follows), tx length,
    // [pause ms], tx. A reply per step that ran: 1 and its rx, or 0.
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    QTest::newRow("two steps") << hex("00 00000004 00ff1234  00 00000004 11223344")
                               << hex("01 ff00edcb  01 eeddccbb") << 2;
    QTest::newRow("an odd length") << hex("00 00000003 010203") << hex("01 fefdfc") << 1;
    // 0000ffff comes back as ffff0000; its last word is 0000, which is idle, and flag 1 stops
    // there before the second step.
    QTest::newRow("an idle word stops where asked")
        << hex("01 00000004 0000ffff  00 00000004 11223344") << hex("01 ffff0000") << 1;
    // The first reply, ffff0000, is idle but its flag is 0. The second, eedd0000, stops although
    // its first half isn't zero: only the last word counts.
    QTest::newRow("an idle word goes on where not asked")
        << hex("00 00000004 0000ffff  01 00000004 1122ffff  00 00000004 11223344")
        << hex("01 ffff0000  01 eedd0000") << 2;
    // The pause of 1 ms sits between the length and the bytes to send; the reply has no field for
    // it.
    QTest::newRow("a pause field is skipped")
        << hex("02 00000004 00000001 00ff1234  00 00000004 11223344")
        << hex("01 ff00edcb  01 eeddccbb") << 2;
    QTest::newRow("a failed transfer stops")
        << hex("00 00000004 00ff1234  00 00000004 ee000000  00 00000004 11223344")
        << hex("01 ff00edcb  00") << 2;
    // The device is called once and reports success for zero bytes, yet the step is answered with
    // 0 and ends the sequence.
    QTest::newRow("a transfer of nothing fails")
        << hex("00 00000000  00 00000004 11223344") << hex("00") << 1;
    // The second step claims 8 bytes and 4 are left. The whole request is refused before the first
    // step runs, hence no reply and no transfers.
    QTest::newRow("a step longer than the request")
        << hex("00 00000004 00ff1234  00 00000008 11223344") << QByteArray("") << 0;
    // Flag 2 promises a four-byte pause and only two bytes follow; the valid step before it isn't
    // run either.
    QTest::newRow("a cut header") << hex("00 00000004 00ff1234  02 00000004 0000") << QByteArray("")
                                  << 0;
}

// The simulator's reply, byte for byte, whichever way its device answers:
// in place or as arrays (those of the wrong length fail).
void TestDevices::spiServedReplyBytes()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(int, transfers);
    TestRoot root;
    // Inverts every byte; a tx that begins with 0xEE fails.
    int inPlace = 0;
    const QByteArray served =
        SpiDevice::serveStepsInPlace(request, [&inPlace](const char* tx, qsizetype size, char* rx) {
            ++inPlace;
            // The size is tested first, since a transfer of nothing has no first byte to look at.
            if (size > 0 && static_cast<quint8>(tx[0]) == 0xEE)
                return false;
            for (qsizetype i = 0; i < size; ++i)
                rx[i] = static_cast<char>(~tx[i]);
            return true;
        });
    QCOMPARE(served.toHex(' '), reply.toHex(' '));
    QCOMPARE(inPlace, transfers);
    int asArrays = 0;
    const QByteArray servedAsArrays =
        SpiDevice::serveSteps(request, [&asArrays](const QByteArray& tx) {
            ++asArrays;
            // One byte is returned for the four sent, so serveSteps has to detect the failure by
            // length.
            if (tx.startsWith('\xEE'))
                return QByteArray::fromHex("00"); // the wrong length: a failure
            QByteArray rx = tx;
            for (char& c : rx)
                c = static_cast<char>(~c);
            return rx;
        });
    QCOMPARE(servedAsArrays.toHex(' '), reply.toHex(' '));
    QCOMPARE(asArrays, transfers);
}

void TestDevices::spiWithoutSimulatorCannotOpen()
{
    TestRoot root;
    // No server listens under this root, so open must give a null pointer, not a device that fails
    // later.
    QVERIFY(!SpiDevice::open("/dev/spidev3.0"));
}

void TestDevices::gpioSendsThePinWord()
{
    TestRoot root;
    QList<quint32> words;
    SimSocketServer gpio(SystemPaths::map("/dev/gpio"), [&](const QByteArray& batch) {
        // A batch is a run of four-byte words, high byte first, and may hold several pin changes;
        // the check below doesn't depend on how they were grouped.
        for (int i = 0; i + 4 <= batch.size(); i += 4)
            words << qFromBigEndian<quint32>(batch.constData() + i);
        return QByteArray("ok");
    });
    QVERIFY(gpio.listen());
    auto device = GpioDevice::open();
    QVERIFY(device);
    QVERIFY(device->setPin(1, true));
    QVERIFY(device->setPin(3, false));
    device.reset(); // closing sends what is still batched
    gpio.stop();
    // The top bit carries the level and the low bits the pin: pin 1 high is 0x80000001, pin 3 low
    // is plain 3.
    QCOMPARE(words, QList<quint32>({0x80000001u, 3u}));
}

void TestDevices::channelSurvivesLargeAndEmptyFrames()
{
    TestRoot root;
    SimSocketServer echo(SystemPaths::simFile("echo.sock"),
                         [](const QByteArray& in) { return in.isEmpty() ? QByteArray("") : in; });
    QVERIFY(echo.listen());
    SimChannel channel(SystemPaths::simFile("echo.sock"));
    // Large enough that the frame can't be counted on to arrive in a single read.
    const QByteArray big(300000, 'x');
    QByteArray reply;
    QVERIFY(channel.request(big, &reply));
    QCOMPARE(reply, big);
    // Sent on the same channel with `reply` still holding the large answer, so it also shows that
    // an empty answer replaces the old contents.
    QVERIFY(channel.request(QByteArray(), &reply));
    QVERIFY(reply.isEmpty());
}

using Pieces = QList<QByteArray>;

void TestDevices::channelTakesAnAnswerInPiecesAndRefusesMore_data()
{
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<bool>("answered");
    // The size is given because the text starts with zero bytes; it is the length 5, high byte
    // first, for "hello".
    const QByteArray header("\0\0\0\5", 4);
    QTest::newRow("whole") << Pieces{header + "hello"} << true;
    QTest::newRow("length split") << Pieces{header.left(2), header.mid(2) + "he", "llo"} << true;
    QTest::newRow("length alone, payload bytewise")
        << Pieces{header, "h", "e", "l", "l", "o"} << true;
    QTest::newRow("more than the answer") << Pieces{header + "hello" + header} << false;
    // The header promises 5 bytes and the peer closes after 3; a short answer must not pass as a
    // whole one.
    QTest::newRow("closed within the payload") << Pieces{header + "hel"} << false;
}

// A peer's answer arrives as the stream splits it; bytes beyond it mean the
// stream is out of step and the request fails rather than read them later.
void TestDevices::channelTakesAnAnswerInPiecesAndRefusesMore()
{
    QFETCH(Pieces, pieces);
    QFETCH(bool, answered);
    TestRoot root;
    const QByteArray path = QFile::encodeName(SystemPaths::simFile("pieces.sock"));
    // A bare socket instead of SimSocketServer, so that the test decides where the answer is
    // split.
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The zeroed address supplies the terminator, so the path must be shorter than sun_path.
    memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0);
    // Listening starts before the thread, so the channel can connect even if accept hasn't been
    // reached yet.
    QVERIFY(::listen(server, 1) == 0);
    std::thread peer([&] {
        const int fd = ::accept(server, nullptr, nullptr);
        char request[16];
        if (::recv(fd, request, sizeof request, 0) > 0) {
            // The short sleep after each piece makes it likely that the channel reads them
            // separately. MSG_NOSIGNAL keeps a channel that has already hung up from ending the
            // test with SIGPIPE.
            for (const QByteArray& piece : pieces) {
                ::send(fd, piece.constData(), static_cast<size_t>(piece.size()), MSG_NOSIGNAL);
                ::usleep(2000);
            }
        }
        ::close(fd);
    });
    SimChannel channel(QString::fromLocal8Bit(path));
    QByteArray reply;
    const bool ok = channel.request("ask", &reply, 1000);
    // Joined before the checks, because a failing check returns at once and destroying a thread
    // that is still joinable ends the program.
    peer.join();
    ::close(server);
    QCOMPARE(ok, answered);
    if (answered)
        QCOMPARE(reply, QByteArray("hello"));
}

// One client that sends its next request the moment the last is answered
// (a self-check reading blocks) does not keep another out of the server.
void TestDevices::aBusyClientLetsAnotherIn()
{
    TestRoot root;
    const QString path = SystemPaths::simFile("echo.sock");
    SimSocketServer echo(path, [](const QByteArray& in) { return in; });
    QVERIFY(echo.listen());
    std::atomic<bool> done{false};
    std::atomic<int> busyRequests{0};
    std::thread busy([&] {
        SimChannel channel(path);
        QByteArray reply;
        QElapsedTimer timer;
        timer.start();
        // The time limit ends the loop even if `done` is never set.
        while (!done && timer.elapsed() < 5000 && channel.request("busy", &reply))
            ++busyRequests;
    });
    // Waits until the busy client is well into its run, so the second client really meets a server
    // under load.
    QTRY_VERIFY(busyRequests > 100);
    SimChannel other(path);
    QByteArray reply;
    QElapsedTimer timer;
    timer.start();
    const bool answered = other.request("other", &reply, 1000);
    const qint64 waited = timer.elapsed();
    // The result and the time are already saved, so the busy thread can be stopped and joined
    // before a check may return.
    done = true;
    busy.join();
    QVERIFY2(answered, qPrintable(QString::number(waited)));
    QCOMPARE(reply, QByteArray("other"));
    // Stricter than the request's own limit of 1000 ms: an answer that comes only after a long
    // wait fails as well.
    QVERIFY2(waited < 500, qPrintable(QString::number(waited)));
}

void TestDevices::ueventDatagramsArrive()
{
    TestRoot root;
    auto socket = UeventSocket::open();
    QVERIFY(socket);
    // The size is needed because of the zero bytes inside: 21 + 1 + 10 + 1 + 13 = 46, without a
    // final one.
    const QByteArray message("add@/devices/usb1/1-1\0ACTION=add\0SUBSYSTEM=usb", 46);
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = SystemPaths::simFile("uevent.sock").toLocal8Bit();
    memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
    QCOMPARE(::sendto(fd, message.constData(), static_cast<size_t>(message.size()), 0,
                      reinterpret_cast<sockaddr*>(&addr), sizeof(addr)),
             static_cast<ssize_t>(message.size()));
    ::close(fd);
    // The whole datagram comes from one call, with its inner zero bytes kept.
    QCOMPARE(socket->receive(), message);
    // With nothing left to read the call must return empty, not block.
    QVERIFY(socket->receive().isEmpty());
}

void TestDevices::serialPortSpeaksOverAPseudoTerminal()
{
    TestRoot root;
    int master = -1, slave = -1;
    char name[256];
    QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
    // The link makes the device path lead to the slave end; the test plays the instrument on the
    // master end.
    QVERIFY(QFile::link(QString::fromLocal8Bit(name), SystemPaths::map("/dev/ttymxc1")));
    TermiosPort port;
    QVERIFY(port.open("/dev/ttymxc1", 19200));
    const QByteArray frame = QByteArray::fromHex("fc310e74af");
    QCOMPARE(port.write(frame), qint64(5));
    // Without this, a drain that finds nothing would block and the retry below could not time out.
    fcntl(master, F_SETFL, O_NONBLOCK);
    QByteArray sent;
    auto drain = [&] {
        char buffer[16];
        const ssize_t n = ::read(master, buffer, sizeof(buffer));
        // Nothing to read yet leaves the total as it was, so each retry adds to what earlier ones
        // collected.
        if (n > 0)
            sent.append(buffer, static_cast<int>(n));
        return sent.size();
    };
    QTRY_COMPARE(drain(), 5);
    QCOMPARE(sent, frame);
    // 0x03 is the interrupt character of a terminal in its default mode, and no line end follows;
    // the bytes arrive whole only if the port has set the line to raw.
    QCOMPARE(::write(master, "\xfc\x01\x02\x03\x02", 5), ssize_t(5));
    QByteArray got;
    // Each try appends what has arrived, so the frame may come in several reads.
    QTRY_VERIFY((got += port.read()).size() == 5);
    QCOMPARE(got, QByteArray("\xfc\x01\x02\x03\x02", 5));
    ::close(slave);
    ::close(master);
}

void TestDevices::serialWriteGivesUpOnAStuckLine()
{
    TestRoot root;
    int master = -1, slave = -1;
    char name[256];
    QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
    QVERIFY(QFile::link(QString::fromLocal8Bit(name), SystemPaths::map("/dev/ttymxc1")));
    TermiosPort port;
    QVERIFY(port.open("/dev/ttymxc1", 19200));
    // Nobody reads the other end: the line fills up and the write must return.
    QElapsedTimer timer;
    timer.start();
    // 1 MiB, far more than a pseudo-terminal buffers.
    const QByteArray block(1 << 20, 'x');
    const qint64 written = port.write(block);
    // The count returned must show that not everything was taken.
    QVERIFY(written < block.size());
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    ::close(slave);
    ::close(master);
}

QTEST_GUILESS_MAIN(TestDevices)
#include "tst_devices.moc"
