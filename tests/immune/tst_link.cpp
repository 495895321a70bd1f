// The link to the immunoassay module against the simulated module on its
// pseudo-terminal: the handshake, the identity chain, replies and
// acknowledgements, resends and their end, and the firmware loader's answers.

#include "immunefixture.h"
#include "threadspy.h"
#include "threaduse.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

#include <future>

using namespace ImmuneProtocol;

class TestLink : public QObject
{
    Q_OBJECT

private slots:
    void handshake_data();
    void handshake();
    void answeredHandshakeEndsAtTheAnswer();
    void identityChainOnTheWire();
    void startupCodeReachesGeterrcode();
    void silentModuleGetsSixFramesThenGeterr();
    void oneFrameInFlight();
    void answersThatNeedAResend_data();
    void answersThatNeedAResend();
    void strayFramesAreDropped();
    void lateAnswerOfAnotherBlockIsDropped();
    void trayAndVolume();
    void stuckTrayNeverArrives();
    void firmwareAcknowledgements_data();
    void firmwareAcknowledgements();
    void closingSettlesAWaitingRequest();
    void readerRestsOnAQuietLineAndStopsAtOnce();
};

void TestLink::handshake_data()
{
    QTest::addColumn<int>("lostFrames");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("initFrames");
    QTest::newRow("first try") << 0 << false << true << 1;
    QTest::newRow("fifth try") << 4 << false << true << 5;
    QTest::newRow("never") << 0 << true << false << 5;
}

void TestLink::handshake()
{
    QFETCH(int, lostFrames);
    QFETCH(bool, silent);
    QFETCH(bool, opened);
    QFETCH(int, initFrames);
    ImmuneBench bench;
    bench.module.dropNextFrames(lostFrames);
    bench.module.setSilent(silent);
    QVERIFY(bench.module.plug());
    ImmuneComdata* link = ImmuneComdata::Instance();
    ThreadSpy closed(link, &ImmuneComdata::closecom);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    const QString tty = bench.module.tty();
    std::future<bool> started =
        std::async(std::launch::async, [link, tty] { return link->StartComm(tty); });
    if (initFrames > 1) {
        WAIT_VERIFY(ImmuneTest::countCommand(bench.module.frames(), Init) >= 1);
        // A port under probe is not yet the module's link (the run screen
        // offers Back only while the module's link is open).
        QVERIFY(!link->isOpen());
        QVERIFY(link->portName().isEmpty());
    }
    QCOMPARE(started.get(), opened);
    QCOMPARE(link->isOpen(), opened);
    QCOMPARE(link->isRunning(), opened);
    // A handshake that gave up closed the port on the thread that tried.
    QTRY_COMPARE(closed.count(), opened ? 0 : 1);
    QCOMPARE(ImmuneTest::countCommand(bench.module.frames(), Init), initFrames);
    // An open link answers at once without a second handshake.
    if (opened) {
        QVERIFY(link->StartComm(bench.module.tty()));
        QCOMPARE(ImmuneTest::countCommand(bench.module.frames(), Init), initFrames);
    }
}

// A module that answers at once is taken at once, not after the try's
// whole second on the device's own clock.
void TestLink::answeredHandshakeEndsAtTheAnswer()
{
    ImmuneBench bench;
    QVERIFY(bench.module.plug());
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    ClockWaits waits;
    QVERIFY(ImmuneComdata::Instance()->StartComm(bench.module.tty()));
    QVERIFY2(waits.fullLengthMs() < 800, qPrintable(QString::number(waits.fullLengthMs())));
}

void TestLink::identityChainOnTheWire()
{
    ImmuneBench bench;
    bench.module.setIdentity(QStringLiteral("1.2"), QStringLiteral("IMM-2403-0117"));
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_COMPARE(link->errCode.get(), QStringLiteral("0000"));
    QCOMPARE(link->hardwareVersion.get(), QStringLiteral("1.2"));
    QCOMPARE(link->machineId.get(), QStringLiteral("IMM-2403-0117"));
    // Each reply asked the next question, byte for byte as framed.
    QByteArray expected;
    for (quint8 command : {Init, HardwareVersion, MachineId, FaultCode})
        expected += ImmuneComdata::frame(payload(kTestAddress, command));
    QCOMPARE(bench.module.received().toHex(), expected.toHex());
    // The first of them worked out by hand: start 0xFC, test address 0x12,
    // 0x00, Init 0x2B, length 0x0002, data 0x0000, then CRC-16/MODBUS of
    // those eight bytes (0xDDF8) low byte first.
    QCOMPARE(bench.module.received().left(10).toHex(), QByteArray("fc12002b00020000f8dd"));
}

void TestLink::startupCodeReachesGeterrcode()
{
    ImmuneBench bench;
    bench.module.setStartupCode(QStringLiteral("0503"));
    ThreadSpy codes(ImmuneComdata::Instance(), &ImmuneComdata::geterrcode);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    QVERIFY(bench.connect());
    QTRY_COMPARE(codes.count(), 1);
    QCOMPARE(codes.at(0).at(0).toString(), QStringLiteral("0503"));
    QCOMPARE(ImmuneComdata::Instance()->errCode.get(), QStringLiteral("0503"));
}

void TestLink::silentModuleGetsSixFramesThenGeterr()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    bench.module.setSilent(true);
    ThreadSpy errors(link, &ImmuneComdata::geterr);
    ThreadSpy states(link, &ImmuneComdata::getstate);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    QElapsedTimer clock;
    clock.start();
    link->GetState();
    const int timeout = Clock::replyWait(2000);
    QTRY_VERIFY_WITH_TIMEOUT(errors.count() == 1, 20 * timeout);
    // The first frame and five resends, each after a full reply wait.
    QVERIFY(clock.elapsed() >= 6 * timeout - 50);
    QCOMPARE(ImmuneTest::countCommand(bench.module.frames(), State), 6);
    // Given up for good: the next frame goes out and is resent after its
    // own full reply wait, by when another resend of the state query would
    // have come.
    link->GetChamberState();
    WAIT_VERIFY(ImmuneTest::countCommand(bench.module.frames(), TrayState) >= 2);
    QCOMPARE(ImmuneTest::countCommand(bench.module.frames(), State), 6);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(states.count(), 0);
}

// A frame waits for the one before it to be answered: the tray query goes
// out only after the state query's resend was answered.
void TestLink::oneFrameInFlight()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    ThreadSpy states(link, &ImmuneComdata::getstate);
    ThreadSpy volume(link, &ImmuneComdata::getvolume);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    const int before = static_cast<int>(bench.module.frames().size());
    bench.module.dropNextFrames(1);
    link->GetState();
    link->GetChamberState();
    link->Set_volume();
    QTRY_COMPARE(volume.count(), 1);
    QCOMPARE(states.count(), 1);
    QByteArray order;
    for (const Frame& frame : bench.module.frames().mid(before))
        order.append(static_cast<char>(frame.command));
    QCOMPARE(order.toHex(), QByteArray("18181c30"));
    QCOMPARE(link->chamberState.load(), quint8(TrayIsIn));
}

void TestLink::answersThatNeedAResend_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("wrong CRC") << "badcrc";
    QTest::newRow("split answers") << "split";
}

void TestLink::answersThatNeedAResend()
{
    QFETCH(QString, fault);
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    bench.module.holdTest(StateResultWaiting, 1);
    QCOMPARE(bench.module.control({"fault", fault.toLatin1(), "1"}), QByteArray("ok"));
    ThreadSpy states(link, &ImmuneComdata::getstate);
    ThreadSpy errors(link, &ImmuneComdata::geterr);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    link->GetState();
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), int(StateResultWaiting));
    QCOMPARE(errors.count(), 0);
    // A block reply (the longest answer) arrives whole as well.
    const ImmuneComdata::Exchange block = link->request(payload(kTestAddress, ScanBlock, "\x02"));
    QCOMPARE(block.outcome, ImmuneComdata::Exchange::Answered);
    QCOMPARE(block.reply.data.size(), kBlockReplyLength);
    QCOMPARE(ImmuneTest::countCommand(bench.module.frames(), State), fault == "badcrc" ? 2 : 1);
}

void TestLink::strayFramesAreDropped()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    ThreadSpy states(link, &ImmuneComdata::getstate);
    ThreadSpy trayOut(link, &ImmuneComdata::getchamberout);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    // Unasked answers, an unknown command and noise: none of them counts.
    bench.module.send(QByteArray::fromHex("00fc13") + frame(kTestAddress, State + 1, word(4)) +
                      frame(kTestAddress, 0x55) +
                      frame(kTestAddress, Ack, QByteArray::fromHex("0001")));
    // The tray's answer, which none of them resembles, comes behind them on
    // the line: once it is taken, they have all been read.
    QCOMPARE(link->request(payload(kTestAddress, TrayState)).outcome,
             ImmuneComdata::Exchange::Answered);
    QCOMPARE(states.count(), 0);
    QCOMPARE(trayOut.count(), 0);
    link->GetState();
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toInt(), int(StateIdle));
}

// A block asked again after its reply wait can be answered twice: the late
// second answer must not stand in for the next block's.
void TestLink::lateAnswerOfAnotherBlockIsDropped()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    bench.module.setSilent(true);
    auto asked = std::async(std::launch::async, [link] {
        return link->request(payload(kTestAddress, ScanBlock, QByteArray(1, '\x02')));
    });
    WAIT_VERIFY(ImmuneTest::countCommand(bench.module.frames(), ScanBlock) >= 1);
    QByteArray late(kBlockReplyLength, '\0');
    late[0] = '\x01';
    bench.module.send(frame(kTestAddress, ScanBlock + 1, late));
    bench.module.setSilent(false);
    const ImmuneComdata::Exchange answer = asked.get();
    QCOMPARE(answer.outcome, ImmuneComdata::Exchange::Answered);
    QCOMPARE(int(byteAt(answer.reply.data, 0)), 2);
}

void TestLink::trayAndVolume()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    ThreadSpy out(link, &ImmuneComdata::getchamberout);
    ThreadSpy in(link, &ImmuneComdata::getchamberin);
    ThreadSpy volume(link, &ImmuneComdata::getvolume);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });

    link->GetChamberState();
    QTRY_COMPARE(link->chamberState.load(), quint8(TrayIsIn));
    link->Chamber_Out();
    QCOMPARE(link->chamberState.load(), quint8(TrayUndetermined));
    QTRY_COMPARE(out.count(), 1);
    // The tray takes about two seconds of the module's time.
    WAIT_COMPARE(bench.module.trayPosition(), int(TrayIsOut));
    link->GetChamberState();
    QTRY_COMPARE(link->chamberState.load(), quint8(TrayIsOut));
    link->Set_volume();
    QTRY_COMPARE(volume.count(), 1);
    link->Chamber_In();
    QTRY_COMPARE(in.count(), 1);
    WAIT_COMPARE(bench.module.trayPosition(), int(TrayIsIn));
    link->GetChamberState();
    QTRY_COMPARE(link->chamberState.load(), quint8(TrayIsIn));
    QCOMPARE(bench.module.state(), int(StateCardIn));
    // An acknowledgement of a tray command nobody marked emits nothing.
    ThreadSpy states(link, &ImmuneComdata::getstate);
    const auto stopBeforeStates = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    link->writeMyCom(payload(kTestAddress, TrayOut));
    link->GetState();
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(out.count(), 1);
    QCOMPARE(in.count(), 1);
    QCOMPARE(volume.count(), 1);
}

void TestLink::stuckTrayNeverArrives()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    QCOMPARE(bench.module.control({"fault", "tray"}), QByteArray("ok"));
    ThreadSpy out(link, &ImmuneComdata::getchamberout);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    link->Chamber_Out();
    QTRY_COMPARE(out.count(), 1);
    // A test the module counts down from now ends on its own clock after
    // the tray's two seconds would have.
    bench.module.holdTest(StateTesting, 1, 3);
    WAIT_COMPARE(bench.module.state(), int(StateResultWaiting));
    link->GetChamberState();
    QTRY_COMPARE(link->chamberState.load(), quint8(TrayIsIn));
}

void TestLink::firmwareAcknowledgements_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("again");
    QTest::newRow("1 next") << 1 << 1 << 0;
    QTest::newRow("2 again") << 2 << 0 << 1;
    QTest::newRow("3 again") << 3 << 0 << 1;
    QTest::newRow("4 end") << 4 << 0 << 0;
}

void TestLink::firmwareAcknowledgements()
{
    QFETCH(int, status);
    QFETCH(int, next);
    QFETCH(int, again);
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    ThreadSpy nextSpy(link, &ImmuneComdata::spinext);
    ThreadSpy againSpy(link, &ImmuneComdata::spiagain);
    ThreadSpy errors(link, &ImmuneComdata::geterr);
    ThreadSpy states(link, &ImmuneComdata::getstate);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    bench.module.setNextLoaderStatus(status);
    QByteArray block = payload(kLoaderAddress, LoaderData, QByteArray::fromHex("00100000"));
    block += QByteArray(256, '\xA5');
    const ImmuneComdata::Exchange answer = link->request(block);
    QCOMPARE(answer.outcome, ImmuneComdata::Exchange::Answered);
    QCOMPARE(int(answer.reply.data.at(1)), status);
    QTRY_COMPARE(nextSpy.count() + againSpy.count(), next + again);
    QCOMPARE(nextSpy.count(), next);
    QCOMPARE(againSpy.count(), again);
    // Every status stops the reply timer: nothing is resent. A frame sent
    // after it and lost on the line is answered only when resent after its
    // own full reply wait, by when a resend of the block would have come.
    bench.module.dropNextFrames(1);
    link->GetState();
    WAIT_COMPARE(states.count(), 1);
    QCOMPARE(bench.module.loaderFrames(), 1);
    QCOMPARE(errors.count(), 0);
}

void TestLink::closingSettlesAWaitingRequest()
{
    ImmuneBench bench;
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_VERIFY(!link->errCode.get().isEmpty());
    bench.module.setSilent(true);
    auto waiting = std::async(std::launch::async,
                              [link] { return link->request(payload(kTestAddress, State)); });
    QTRY_COMPARE(ImmuneTest::countCommand(bench.module.frames(), State), 1);
    ThreadSpy closed(link, &ImmuneComdata::closecom);
    // The reader emits on its own thread: it stops before the spies go.
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    QVERIFY(link->CloseComm());
    QCOMPARE(waiting.get().outcome, ImmuneComdata::Exchange::Closed);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!link->isOpen());
    QVERIFY(!link->isRunning());
    QCOMPARE(link->request(payload(kTestAddress, State)).outcome, ImmuneComdata::Exchange::Closed);
}

// With nothing to send and nothing awaited the reader waits for the line
// itself, not in short looks; a request queued and the link's closing each
// end that wait at once.
void TestLink::readerRestsOnAQuietLineAndStopsAtOnce()
{
    ImmuneBench bench;
    const auto stopFirst = qScopeGuard([] { ImmuneComdata::resetInstanceForTest(); });
    QVERIFY(bench.connect());
    ImmuneComdata* link = ImmuneComdata::Instance();
    QTRY_COMPARE(link->errCode.get(), QStringLiteral("0000"));
    // Its answer comes after the identity chain's last one.
    QCOMPARE(link->request(payload(kTestAddress, State)).outcome,
             ImmuneComdata::Exchange::Answered);
    const QuietWindow quiet = quietWindow(QStringLiteral("ImmuneComdata"));
    QVERIFY2(quiet.restsFor(200), quiet.wakeUpText());

    // Questions asked in the middle of a wait go on the wire at once, not at
    // its end (which would be half a wait later on average).
    qint64 askedMs = 0;
    for (int question = 0; question < 4; ++question) {
        QThread::msleep(60);
        QElapsedTimer asked;
        asked.start();
        QCOMPARE(link->request(payload(kTestAddress, State)).outcome,
                 ImmuneComdata::Exchange::Answered);
        askedMs += asked.elapsed();
    }
    QVERIFY2(askedMs < 200, qPrintable(QStringLiteral("%1 ms for four answers").arg(askedMs)));
    QThread::msleep(60);
    QElapsedTimer closing;
    closing.start();
    QVERIFY(link->CloseComm());
    QVERIFY2(closing.elapsed() < 100, qPrintable(QString::number(closing.elapsed())));
}

QTEST_MAIN(TestLink)
#include "tst_link.moc"
