// A stored record handed to the links: its HL7 message built once and the
// same bytes on every HL7 link, framed as each peer reads it; a link that
// drops before it writes says so; each link takes a record only by its own
// state.
#include "programlinks.h"
#include "recordinglink.h"
#include "testroot.h"
#include "threadspy.h"
#include "waituntil.h"

#include "cloud/networkstate.h"
#include "cloud/qmqttinstance.h"
#include "links/hl7msg.h"
#include "links/hubmessages.h"
#include "links/lanenvelope.h"
#include "links/mllpframe.h"
#include "links/pcconnect.h"
#include "links/socketthread.h"
#include "links/vx_lanmanagemodule.h"
#include "links/vx_tcpclientmodule.h"
#include "platform/termiosport.h"
#include "report/resultdispatcher.h"
#include "sim/simpccable.h"
#include "sim/simusb.h"

#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <optional>

using Kind = ResultDispatcher::Kind;
using Link = ResultDispatcher::Link;

// Data columns pass through QVariant, so QFETCH can hand out these enums only once they are
// declared as metatypes. The declarations must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ResultDispatcher::Kind)
Q_DECLARE_METATYPE(ResultDispatcher::Link)
Q_DECLARE_METATYPE(ResultDispatcher::Occasion)

namespace {

// One record carries biochemistry, immune and QC data together, so the same sample serves for
// whichever kind a row dispatches.
AnalyzeResult sampleRecord()
{
    AnalyzeResult record;
    record.setDateTime(QDateTime(QDate(2026, 12, 18), QTime(9, 30, 5)));
    record.setPanelID(QStringLiteral("61"));
    record.setPatientSpecies(QStringLiteral("狗"));
    record.setPetName(QStringLiteral("Rex"));
    record.setTestDB({{"GLU", 5.6, 3.9, "mmol/L", 0, 6.1, 1}});
    record.setImmTestDB({ImmTestDB()});
    QualityControlResult qc;
    qc.name = QStringLiteral("GLU");
    qc.result = 5.6;
    qc.discType = QStringLiteral("123456-9-1-1-61-250107-4242");
    record.setQualityControlDB({qc});
    return record;
}

// The links as a record finds them, registered as the start-up does: a PC
// on the cable, the LAN hub on 127.0.0.1, a Bluetooth client, the cloud's
// messages seen as they leave. The LIS stands in as a link of the test's
// own where a test asks (its real link needs its peer to send at all).
struct Links
{
    Links()
    {
        using Role = LinkManager::Role;
        // Bluetooth is left out of the list because the recording member below takes that role; it
        // is built before this body runs.
        registerProgramLinks({Role::Cable, Role::Lis, Role::Hub, Role::Cloud});
        // The tap may be called on another thread than the test's, hence the lock here and in
        // cloudMessages().
        QMqttInstance::setPublishTap([this](const QByteArray& payload) {
            QMutexLocker locker(&lock);
            published << payload;
        });
    }
    ~Links()
    {
        // The tap holds this object's address, so it goes first. The body runs before the members
        // are destroyed, so the links are reset while the root, the cable and the hub socket still
        // exist.
        QMqttInstance::setPublishTap(nullptr);
        pcconnect::resetInstanceForTest();
        VX_LanManageModule::resetInstanceForTest();
        SocketThread::resetInstanceForTest();
        QMqttInstance::resetInstanceForTest();
        // Back to a value under which a result isn't ready for the cloud, so that a test starts
        // without the state of the last one.
        NetworkState::setNetType(2);
    }

    bool openCable()
    {
        // The order counts: the simulated cable must be started and plugged in before its tty can
        // be opened, and the PC's end comes last. The chain stops at the first step that fails.
        return cable.start() && cable.plug() && pcconnect::Instance()->StartComm(cable.tty()) &&
               pc.open(cable.pcPort(), 115200);
    }

    bool connectHub()
    {
        // No port is given, so the system picks a free one and the client is told which. Fixed
        // ports could clash with another run.
        if (!hub.listen(QHostAddress::LocalHost))
            return false;
        VX_TcpClientModule* client = VX_LanManageModule::Instance()->getTcpClient();
        client->setServerIpAndPort(QStringLiteral("127.0.0.1"), hub.serverPort());
        client->slots_OnConnectServer();
        // Connecting is asynchronous; a test may hand out a record only once the client itself
        // reports the connection.
        return TestWait::until([client] { return client->getClientIsConnect(); });
    }

    RecordingLink& standInLis()
    {
        // Built on first request, so a test that doesn't ask keeps the program's own LIS link;
        // later calls return the same object with what it has recorded.
        if (!lis)
            lis.emplace(LinkManager::Role::Lis);
        return *lis;
    }

    QList<QByteArray> cloudMessages()
    {
        QMutexLocker locker(&lock);
        // Returns a copy taken under the lock, so the caller can look through it while further
        // messages arrive.
        return published;
    }

    TestRoot root;
    SimUsb usb;
    // Takes the address of usb and so must be declared after it; members are destroyed in reverse,
    // which ends the cable before its USB side.
    SimPcCable cable{&usb};
    TermiosPort pc;
    QTcpServer hub;
    RecordingLink bluetooth{LinkManager::Role::Bluetooth};
    std::optional<RecordingLink> lis;
    QMutex lock;
    QList<QByteArray> published;
};

// The messages a recording link was sent, each out of its MLLP block.
QList<QByteArray> unframed(const RecordingLink& link)
{
    QList<QByteArray> messages;
    for (const RecordingLink::Sent& sent : link.sent()) {
        QByteArray buffer = sent.bytes;
        QByteArray message;
        // A message counts only if its block is complete and nothing is left behind it. A broken
        // block is left out, so the caller sees too few messages.
        if (MllpFrame::takeFrame(buffer, &message) && buffer.isEmpty())
            messages << message;
    }
    return messages;
}

QByteArray readFromPc(TermiosPort& pc, int size)
{
    QByteArray bytes;
    // A serial read can return part of a block, so the pieces are joined until the size is
    // reached. If the wait runs out, what has come is returned and the caller's comparison shows
    // the gap.
    TestWait::until([&] {
        bytes += pc.read();
        return bytes.size() >= size;
    });
    return bytes;
}

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    void hl7BuiltOnceForEveryLink_data();
    void hl7BuiltOnceForEveryLink();
    void linkDroppingBeforeItWritesSaysSo();
    void eachSinkDecidesByItsOwnLink_data();
    void eachSinkDecidesByItsOwnLink();
    void recordsGoWhereTheirKindGoes_data();
    void recordsGoWhereTheirKindGoes();
    void resendOnALinkTheKindSkipsSendsNothing();
    void hubTakesOneRecordAtATime();
};

void TestDispatch::hl7BuiltOnceForEveryLink_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("biochemistry result") << Kind::Result;
    QTest::newRow("QC run") << Kind::QualityControl;
    QTest::newRow("immune result") << Kind::ImmuneResult;
    QTest::newRow("stored immune result") << Kind::StoredImmuneResult;
}

void TestDispatch::hl7BuiltOnceForEveryLink()
{
    QFETCH(Kind, kind);
    Links links;
    RecordingLink& lis = links.standInLis();
    QVERIFY(links.openCable());
    QVERIFY(links.connectHub());
    WAIT_VERIFY(links.hub.hasPendingConnections());
    // The hub's end of the connection, from which the test reads what really went over the socket.
    QTcpSocket* hubEnd = links.hub.nextPendingConnection();
    QVERIFY(hubEnd);
    NetworkState::setNetType(0);
    const QVector<Link> every = {Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud};
    const ResultDispatcher dispatcher = ResultDispatcher::of(every);

    // The counter runs on for the whole process, so only the difference across the dispatch tells
    // how many messages this record cost.
    const quint64 before = HL7msg::messagesBuilt();
    // dispatch() returns the links that took the record, in the order they were given.
    QCOMPARE(dispatcher.dispatch(kind, sampleRecord()), every);
    QCOMPARE(HL7msg::messagesBuilt() - before, quint64(1));

    // Taking a record and sending it are separate steps, so the test waits for the bytes. The
    // Bluetooth copy then serves as the yardstick for the cable, the LIS and the hub.
    WAIT_COMPARE(unframed(links.bluetooth).size(), 1);
    const QByteArray message = unframed(links.bluetooth).at(0);
    QVERIFY(message.startsWith("MSH|"));
    // A refusal of the PC software's names the last result, never a QC run.
    const LinkInterface::Purpose pc = kind == Kind::QualityControl ? LinkInterface::Purpose::Message
                                                                   : LinkInterface::Purpose::Result;
    QCOMPARE(links.bluetooth.sent().at(0).purpose, pc);
    WAIT_COMPARE(unframed(lis), QList<QByteArray>{message});
    QCOMPARE(lis.sent().at(0).purpose, LinkInterface::Purpose::Message);
    const QByteArray block = MllpFrame::frame(message);
    // Reads as many bytes as the frame of that message has: a different message or frame shows as
    // a difference or as missing bytes.
    QCOMPARE(readFromPc(links.pc, int(block.size())), block);
    const QByteArray envelope =
        LanEnvelope::build(HubMessages::data(message)) + LanEnvelope::kFrameEnd;
    QByteArray atHub;
    // Looked for with contains(), because the client's identification reaches the hub ahead of the
    // record. The bytes add up over the polls, as an envelope may arrive in parts.
    WAIT_VERIFY((atHub += hubEnd->readAll()).contains(envelope));
    // For the cloud it is enough that something was published; its content isn't compared.
    WAIT_VERIFY(!links.cloudMessages().isEmpty());
}

// The PC is unplugged after the cable counted as open: its write on the
// link's thread fails and the link says so; the links after it still get
// the record.
void TestDispatch::linkDroppingBeforeItWritesSaysSo()
{
    Links links;
    RecordingLink& lis = links.standInLis();
    QVERIFY(links.openCable());
    NetworkState::setNetType(0);
    ResultDispatcher::Sink cable = ResultDispatcher::sink(Link::Cable);
    // The original check is copied first: the wrapper below replaces it in the sink and still has
    // to call it.
    const auto ready = cable.framing.ready;
    // Asks the real check, then pulls the plug and passes on the answer from before. This puts the
    // loss exactly between the decision to send and the write, which no outside timing could do
    // reliably.
    cable.framing.ready = [&](Kind kind, const LinkInterface& link) {
        const bool open = ready(kind, link);
        links.cable.unplug();
        return open;
    };
    // Set up before the dispatch, since the error may come from the link's thread at any moment
    // after it.
    ThreadSpy errors(cable.line, &LinkInterface::error);
    const ResultDispatcher dispatcher({cable, ResultDispatcher::sink(Link::Bluetooth),
                                       ResultDispatcher::sink(Link::Lis),
                                       ResultDispatcher::sink(Link::Cloud)});

    const QVector<Link> took = dispatcher.dispatch(Kind::Result, sampleRecord());
    // The cable is still listed: the answer tells who took the record, not whose write succeeded.
    // The failure comes later, through the error signal.
    QCOMPARE(took, (QVector<Link>{Link::Cable, Link::Bluetooth, Link::Lis, Link::Cloud}));
    WAIT_VERIFY(errors.count() == 1);
    QVERIFY(errors.at(0).at(0).toString().contains("not written"));
    WAIT_COMPARE(unframed(links.bluetooth).size(), 1);
    WAIT_COMPARE(unframed(lis), unframed(links.bluetooth));
    WAIT_VERIFY(!links.cloudMessages().isEmpty());
}

void TestDispatch::eachSinkDecidesByItsOwnLink_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("nettype");
    QTest::addColumn<bool>("cable");
    QTest::addColumn<bool>("lis");
    QTest::addColumn<bool>("hub");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<QVector<Link>>("ready");
    const QVector<Link> every = {Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud};
    QTest::newRow("result, every link up")
        << Kind::Result << 0 << true << true << true << true << every;
    QTest::newRow("result, nothing up")
        << Kind::Result << 2 << false << false << false << false << QVector<Link>{};
    QTest::newRow("result, a Bluetooth client only")
        << Kind::Result << 2 << false << false << false << true << QVector<Link>{Link::Bluetooth};
    // With net type 1 the cloud is ready, as with 0; with 2 and 3 it is not ready for a result.
    QTest::newRow("QC run on the cellular link with the cable")
        << Kind::QualityControl << 1 << true << false << false << true
        << QVector<Link>{Link::Cable, Link::Bluetooth, Link::Cloud};
    QTest::newRow("result, cellular link lost, LIS up")
        << Kind::Result << 3 << false << true << false << false << QVector<Link>{Link::Lis};
    // A failed run goes to the cloud alone, though the cable, Bluetooth, LIS and hub are up too.
    QTest::newRow("failed run, every link up")
        << Kind::Fault << 0 << true << true << true << true << QVector<Link>{Link::Cloud};
    QTest::newRow("failed run, cloud down")
        << Kind::Fault << 2 << true << true << true << true << QVector<Link>{};
    // Net type 2 holds back a biochemistry result but not this kind: the cloud sink is ready for a
    // finished immune result or immune fault all the same. The stored immune result below is held
    // back again.
    QTest::newRow("immune result, cloud down")
        << Kind::ImmuneResult << 2 << true << false << false << true
        << QVector<Link>{Link::Cable, Link::Bluetooth, Link::Cloud};
    QTest::newRow("immune fault, cloud down")
        << Kind::ImmuneFault << 2 << false << false << false << true << QVector<Link>{Link::Cloud};
    QTest::newRow("stored immune result, cloud down, hub up")
        << Kind::StoredImmuneResult << 2 << false << false << true << false
        << QVector<Link>{Link::Hub};
}

void TestDispatch::eachSinkDecidesByItsOwnLink()
{
    QFETCH(Kind, kind);
    QFETCH(int, nettype);
    QFETCH(bool, cable);
    QFETCH(bool, lis);
    QFETCH(bool, hub);
    QFETCH(bool, bluetooth);
    QFETCH(QVector<Link>, ready);
    Links links;
    // The recording link is open from the start, so a row without a Bluetooth client has to close
    // it.
    if (!bluetooth)
        links.bluetooth.close();
    NetworkState::setNetType(nettype);
    if (cable)
        QVERIFY(links.openCable());
    if (lis)
        SocketThread::Instance()->linkConnected = true;
    if (hub)
        QVERIFY(links.connectHub());

    QVector<Link> found;
    for (Link link : {Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud}) {
        const ResultDispatcher::Sink sink = ResultDispatcher::sink(link);
        // A sink may have no link behind it, so the pointer is checked before it is followed. Only
        // readiness is asked, no record is handed out.
        if (sink.line && sink.framing.ready(kind, *sink.line))
            found << link;
    }
    QCOMPARE(found, ready);
}

void TestDispatch::recordsGoWhereTheirKindGoes_data()
{
    using O = ResultDispatcher::Occasion;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<O>("occasion");
    QTest::addColumn<QVector<Link>>("links");
    const QVector<Link> every{Link::Cable, Link::Bluetooth, Link::Lis, Link::Hub, Link::Cloud};
    // Differs from the list above by Bluetooth alone: a stored result sent again doesn't go there,
    // while a QC run sent again does.
    const QVector<Link> picked{Link::Cable, Link::Lis, Link::Hub, Link::Cloud};
    QTest::newRow("finished result") << Kind::Result << O::Finished << every;
    QTest::newRow("finished QC run") << Kind::QualityControl << O::Finished << every;
    QTest::newRow("failed run") << Kind::Fault << O::Finished << QVector<Link>{Link::Cloud};
    QTest::newRow("immune result") << Kind::ImmuneResult << O::Finished
                                   << QVector<Link>{Link::Cable, Link::Bluetooth, Link::Cloud};
    QTest::newRow("immune fault") << Kind::ImmuneFault << O::Finished << QVector<Link>{Link::Cloud};
    // Sent again, a QC run skips the hub and the cloud, which do get it when it finishes.
    QTest::newRow("QC run sent again") << Kind::QualityControl << O::Resent
                                       << QVector<Link>{Link::Cable, Link::Bluetooth, Link::Lis};
    QTest::newRow("stored result sent again") << Kind::Result << O::Resent << picked;
    QTest::newRow("stored immune result sent again")
        << Kind::StoredImmuneResult << O::Resent << picked;
    QTest::newRow("a fault is never sent again") << Kind::Fault << O::Resent << QVector<Link>();
    QTest::newRow("a stored immune result is not a finished one")
        << Kind::StoredImmuneResult << O::Finished << QVector<Link>();
}

void TestDispatch::recordsGoWhereTheirKindGoes()
{
    QFETCH(Kind, kind);
    QFETCH(ResultDispatcher::Occasion, occasion);
    QFETCH(QVector<Link>, links);
    // The vectors are compared element by element, so the order of the links is fixed here as
    // well.
    QCOMPARE(ResultDispatcher::linksFor(kind, occasion), links);
}

// An open cable that the table does not name for the kind gets nothing.
void TestDispatch::resendOnALinkTheKindSkipsSendsNothing()
{
    Links links;
    QVERIFY(links.openCable());
    AnalyzeResult record;
    // Must come before the dispatch. It does more than silence the warning: Qt Test fails the test
    // if the announced message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not go to the PC cable link"));
    QVERIFY(ResultDispatcher::resendOn(Kind::Fault, Link::Cable)
                .dispatch(Kind::Fault, record)
                .isEmpty());
}

// The hub answers each record before it takes the next: one handed out
// while the last one's answer is awaited is not taken, and stays unsent.
void TestDispatch::hubTakesOneRecordAtATime()
{
    Links links;
    QVERIFY(links.connectHub());
    WAIT_VERIFY(links.hub.hasPendingConnections());
    QTcpSocket* hubEnd = links.hub.nextPendingConnection();
    const ResultDispatcher hub = ResultDispatcher::of({Link::Hub});
    const AnalyzeResult record = sampleRecord();
    // Counted from here to show that the one record taken costs one message.
    const quint64 before = HL7msg::messagesBuilt();
    QCOMPARE(hub.dispatch(Kind::Result, record), QVector<Link>{Link::Hub});
    QCOMPARE(HL7msg::messagesBuilt() - before, quint64(1));
    // Two envelopes reach the hub: the identification, then the record.
    QByteArray atHub;
    // Waiting for both frame ends makes sure that the record has really left before the second one
    // is offered.
    WAIT_VERIFY((atHub += hubEnd->readAll()).count(LanEnvelope::kFrameEnd) == 2);
    // The test's hub never writes an answer, so the first record is still awaiting one and the
    // same record offered again finds no taker.
    QVERIFY(hub.dispatch(Kind::Result, record).isEmpty());
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
