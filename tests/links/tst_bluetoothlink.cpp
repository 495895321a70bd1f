// The Bluetooth link's protocol over the simulated RFCOMM server. The peer
// tests/links/btpeer.py plays the Tessivane PC software and the scanning
// client on the server's socket, parsing every HL7 message with python3-hl7;
// the direct tests hand chunks to readBT() and read the replies with the
// simulator's Bluetooth client.
#include "../calc/messagecapture.h"
#include "../immune/immunefixture.h"
#include "../instrument/peripheralsfixture.h"
#include "config/devicesettingini.h"
#include "disc/dravikcode.h"
#include "links/bluetoothcodeframe.h"
#include "links/bluetoothconnect.h"
#include "links/bluetoothlink.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/qbluetooth.h"
#include "links/qbluetooththread.h"
#include "links/worklist.h"
#include "peerprocess.h"
#include "platform/bluetoothserver.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "programlinks.h"
#include "refusedresults.h"
#include "report/resultdispatcher.h"
#include "sim/simbluetoothclient.h"
#include "sim/simcodes.h"
#include "sim/simperipherals.h"
#include "store/sqliteinterface.h"
#include "storedqc.h"
#include "threadspy.h"
#include "waituntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString kDevice = QStringLiteral("CV4000123");
const QString kTag = QStringLiteral("000123");

AnalyzeResult biochemistry(const QDateTime& when, int tests = 1)
{
    AnalyzeResult r;
    r.setDateTime(when);
    r.setPanelID("7");
    r.panellot = "230501";
    r.panelindex = 12;
    r.versionsoft = "2.1";
    r.versionh606 = "0102";
    r.versionfpga = "0304";
    r.setPatientId("P1");
    r.setPatientSpecies("Cat");
    r.setPatientSex("female");
    r.setPatientAge(10);
    QVector<TestDB> list;
    for (int i = 0; i < tests; ++i)
        list.append({"GLU", 70, 140, "mg/dL", 10, 700, 95.0 + i});
    r.setTestDB(list);
    return r;
}

bool storeImmune(const QDateTime& when)
{
    AnalyzeResult r;
    r.setDateTime(when);
    r.setMachineid("IMM01");
    r.setPanelID("3");
    r.panellot = "L9";
    r.panelindex = 4;
    r.versionsoft = "1.0";
    r.versionhardware = "H2";
    r.setPatientId("P2");
    ImmTestDB test;
    test.name = "cCRP";
    test.value = 12;
    test.upperLimit = 100;
    r.setImmTestDB({test});
    ImmQualityControlResult value;
    value.machineid = "IMM01";
    value.lot = "IQ";
    value.analyzeType = "cCRP";
    value.name = "cCRP";
    value.result = 20;
    value.analyzeDate = when.date();
    value.analyzeTime = when.time();
    value.discType = "IMM01-1.0-H2-03-L9-4";
    AnalyzeResult qc;
    qc.setImmQualityControlDB({value});
    return SqliteInterface::Instance()->insertImmResultData(&r) &&
           SqliteInterface::Instance()->createImmQualityControlData(&qc);
}

// The stored rows carry the program's own software version; the records
// of these tests name theirs.
bool setStoredVersions()
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "versions");
        db.setDatabaseName(SystemPaths::map("./database.db3"));
        QSqlQuery query(db);
        ok = db.open() && query.exec("update PanelChkResult set versionsoft = '2.1'") &&
             query.exec("update ImmChkResult set versionsoft = '1.0'");
    }
    QSqlDatabase::removeDatabase("versions");
    return ok;
}

QString stamp(const QDate& day)
{
    return QString::number(AnalyzeResult::GetTimestamp(QDateTime(day, QTime(12, 0))));
}

// The peer's spec of a message: its kind (MSH-16) and fields.
QString biochemistryMessage(const QString& when)
{
    return "msg=MSH-16=0,OBR-7=" + when + ",OBR-44=" + kTag + "-2.1-07-230501-12";
}

QString qcMessage(const QString& when)
{
    return "msg=MSH-16=2,OBX-14=" + when;
}

QByteArray qrFrame(const QByteArray& code)
{
    return BluetoothCodeFrame::frame(R"({"RequestName":"QR","cCode":")" + code + "\"}");
}

} // namespace

class TstBluetoothLink : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<ImmuneBench>();
        QVERIFY(QDir().mkpath(SystemPaths::simFile(QString())));
        DeviceSettingIni::Instance()->setDeviceID(kDevice);
        registerProgramLinks({LinkManager::Role::Bluetooth});
        m_link = BluetoothConnect::Instance();
    }
    void cleanup()
    {
        m_client.reset();
        BluetoothConnect::resetInstanceForTest();
        m_bench.reset();
    }

    // The adapter is named after the device ID, as one argument of hciconfig.
    void adapterName_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "Analyzer 01"
                                << "Analyzer_01";
        QTest::newRow("unset") << "unset"
                               << "Bluetooth";
        QTest::newRow("shell characters") << "A;reboot"
                                          << "A;reboot";
        QTest::newRow("too long") << QString(100, 'N') << QString(79, 'N');
    }
    void adapterName()
    {
        QFETCH(QString, device);
        QFETCH(QString, name);
        BluetoothConnect::resetInstanceForTest();
        DeviceSettingIni::Instance()->setDeviceID(device);
        BluetoothConnect::Instance();
        const QStringList journal = SystemCommand::journal();
        QCOMPARE(journal.filter("hciconfig").last(), "hciconfig hci0 name " + name);
        const int opened = journal.lastIndexOf(QStringLiteral("sh ") + QBluetooth::kOpenScript);
        QVERIFY(opened >= 0);
        QCOMPARE(journal.mid(opened + 1).filter("hciconfig").size(), 1);
    }

    void connectReply_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("unset") << "unset" << QByteArray("MSG_CONNECTunsetEND");
        QTest::newRow("serial number") << kDevice << QByteArray("MSG_CONNECT000123END");
        QTest::newRow("no ID") << QString() << QByteArray("MSG_CONNECTEND");
    }
    void connectReply()
    {
        QFETCH(QString, device);
        QFETCH(QByteArray, reply);
        DeviceSettingIni::Instance()->setDeviceID(device);
        QVERIFY(connectClient());
        m_link->readBT("MSG_CONNECT");
        QCOMPARE(received(reply.size()), reply);
        QCOMPARE(m_link->pending(), 0);
    }

    // A command is answered once it is whole, and once per chunk.
    void connectCommandAcrossChunks()
    {
        QVERIFY(connectClient());
        const QByteArray reply = "MSG_CONNECT" + kTag.toLatin1() + "END";
        m_link->readBT("MSG_CONN");
        QCOMPARE(received(0, 100), QByteArray());
        m_link->readBT("ECT");
        QCOMPARE(received(reply.size()), reply);
        m_link->readBT("MSG_CONNECTMSG_CONNECT");
        QCOMPARE(received(2 * reply.size(), 200), reply);
        m_link->readBT("x");
        QCOMPARE(received(reply.size()), reply);
        QCOMPARE(m_link->pending(), 1);
    }

    // A line end after a command, behind an HL7 block, holds the block back
    // until the next block arrives; the two go out of the buffer together.
    void carriageReturnHoldsBlock()
    {
        QVERIFY(connectClient());
        const QByteArray patient = "MSH|^~\\&|PC||||1||DSR^Q03\rDSP|1||ID7|\rDSP|3||Dog|\r"
                                   "DSP|4||Rex|\rDSP|5||Li|\rDSP|6||20200102|\rDSP|7||M|\r"
                                   "DSP|28||serum|\r";
        const QByteArray reply = "MSG_CONNECT" + kTag.toLatin1() + "END";
        m_link->readBT(MllpFrame::frame(patient) + "MSG_CONNECT\r");
        QCOMPARE(received(reply.size() + 1, 200), reply);
        QVERIFY(Worklist::Instance()->entries().isEmpty());
        QByteArray other = patient;
        other.replace("ID7", "ID8");
        m_link->readBT(MllpFrame::frame(other));
        const QByteArray ack =
            received(MllpFrame::frame(HL7msg::Instance()->ackmessage(true)).size());
        QVERIFY2(ack.contains("MSA|AA"), ack.constData());
        QCOMPARE(m_link->pending(), 0);
        QCOMPARE(Worklist::Instance()->entries().size(), 1);
        QCOMPARE(Worklist::Instance()->entries().first().ID, QStringLiteral("ID7"));
    }

    // What stays in the buffer: damaged frames and stray bytes, until more
    // than 1000 bytes wait.
    void unconsumedBytes_data()
    {
        const QByteArray old = SimCodes::oldDiscCode(TestCodes::oldDisc());
        QByteArray damaged = qrFrame(old);
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x01);
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("codes");
        QTest::newRow("empty payload") << BluetoothCodeFrame::frame(QByteArray()) << 0 << 0;
        QTest::newRow("damaged frame") << damaged << int(damaged.size()) << 0;
        QTest::newRow("damaged, then intact") << damaged + qrFrame(old) << int(damaged.size()) << 1;
        QTest::newRow("1000 stray bytes") << QByteArray(1000, 'x') << 1000 << 0;
        QTest::newRow("1001 stray bytes") << QByteArray(1001, 'x') << 0 << 0;
    }
    void unconsumedBytes()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(int, pending);
        QFETCH(int, codes);
        QSignalSpy code(m_link, &BluetoothConnect::getcode);
        m_link->readBT(chunk);
        QCOMPARE(m_link->pending(), pending);
        QCOMPARE(code.size(), codes);
    }

    // A stray 0xFC hides no frame behind it, whatever length follows it:
    // the frame is handled in the same call, the stray bytes stay until the
    // client goes and are then dropped with one log line.
    void strayStartBytes_data()
    {
        QTest::addColumn<QByteArray>("stray");
        QTest::newRow("impossible length") << QByteArray("\xFC\x03\xE8", 3);
        QTest::newRow("largest length") << QByteArray("\xFC\xFF\xFF", 3);
        QTest::newRow("length into the frame") << QByteArray("\xFC\x00\x10", 3);
        QTest::newRow("length past the buffer") << QByteArray("\xFC\x02\x00", 3);
        QTest::newRow("garbage around it") << QByteArray("ab\xFC\0cd", 6);
    }
    void strayStartBytes()
    {
        QFETCH(QByteArray, stray);
        const QByteArray old = SimCodes::oldDiscCode(TestCodes::oldDisc());
        QSignalSpy code(m_link, &BluetoothConnect::getcode);
        MessageCapture log;
        m_link->readBT(stray + qrFrame(old));
        QCOMPARE(code.size(), 1);
        QCOMPARE(m_link->pending(), int(stray.size()));
        m_link->readBT(qrFrame(old));
        QCOMPARE(code.size(), 2);
        m_link->disconnected();
        QCOMPARE(m_link->pending(), 0);
        QCOMPARE(log.lines(QtWarningMsg).filter("bluetooth: dropping").size(), 1);
    }

    // A client's partial frame is not the start of the next client's bytes.
    void clientsShareNoBytes()
    {
        const QByteArray frame = qrFrame(SimCodes::oldDiscCode(TestCodes::oldDisc()));
        QSignalSpy code(m_link, &BluetoothConnect::getcode);
        m_link->readBT(frame.left(frame.size() / 2));
        m_link->connected();
        QCOMPARE(m_link->pending(), 0);
        m_link->readBT(frame.left(10));
        m_link->disconnected();
        QCOMPARE(m_link->pending(), 0);
        m_link->connected();
        m_link->readBT(frame);
        QCOMPARE(code.size(), 1);
        QCOMPARE(m_link->pending(), 0);
    }

    void crcCheckValue()
    {
        const QByteArray digits = "123456789";
        const QVector<unsigned char> bytes(digits.cbegin(), digits.cend());
        QCOMPARE(BluetoothConnect::GetCRC16(bytes, 9), (QVector<unsigned char>{0x37, 0x4B}));
        QCOMPARE(BluetoothConnect::GetCRC16(bytes + QVector<unsigned char>{0xFF}, 9),
                 (QVector<unsigned char>{0x37, 0x4B}));
    }

    // Worklist answers: a new patient is listed and acknowledged, one
    // without its sample type refused, a known one acknowledged again.
    void worklistAnswers()
    {
        QSignalSpy patients(m_link, &BluetoothConnect::getpatient);
        PeerProcess peer;
        QVERIFY(startPeer(peer, "worklist"));
        QVERIFY_PEER(peer);
        QCOMPARE(patients.size(), 1);
        const PatientGet expected{"ID42", "Dog", "Rex", "Li", "20200102", "M", "serum"};
        QCOMPARE(Worklist::Instance()->entries(), QVector<PatientGet>{expected});
    }

    // A rejected result goes out once more; an accepted one does not.
    void rejectedResultSentAgain()
    {
        AnalyzeResult record = biochemistry(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        record.setDiscType("resent");
        const QString message = "MSH-16=0,PID-3=P1,OBR-7=20240301090000,OBR-44=resent";
        PeerProcess peer;
        QVERIFY(startPeer(peer, "resend", {"first=" + message, "msg=" + message}));
        WAIT_VERIFY(m_link->connectState == 1);
        m_link->sendBT(&record, 1);
        QVERIFY_PEER(peer);
    }

    // Without a client a record is refused at once and logged; none of it
    // is kept for the next client. With one, it is taken at once and reaches
    // the client framed.
    void noClientRefusesAtOnce()
    {
        AnalyzeResult record = biochemistry(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QualityControlResult value;
        value.name = "GLU";
        value.analyzeDate = QDate(2024, 3, 1);
        MessageCapture log;
        QVERIFY(!m_link->sendBT(&record, 1));
        QVERIFY(!m_link->sendBT(&record, 2, HL7msg::Instance()->packimmmessage(record)));
        QVERIFY(!m_link->sendQCBT({value}));
        QCOMPARE(log.lines(QtWarningMsg).filter("no Bluetooth client").size(), 3);

        QVERIFY(connectClient());
        QCOMPARE(answer(QByteArray()), QByteArrayList());
        QVERIFY(m_link->sendBT(&record, 1));
        const QByteArrayList read = answer(QByteArray());
        QCOMPARE(read.size(), 1);
        const QByteArray message = HL7msg::Instance()->packmessage(record);
        QCOMPARE(read.first().mid(read.first().indexOf('\r')), message.mid(message.indexOf('\r')));
    }

    // A transfer of a store of many records asked for from another thread
    // is queued to the link's thread, in order between the records handed
    // over before and after it, and returns before anything of it is
    // written; the client then reads the same messages as for its own
    // "MSG_ERGODIC". Without a client it is refused at once and logged, and
    // nothing of it is kept for the next client.
    void wholeTransferQueuedInOrder()
    {
        constexpr int kStored = 40;
        const QDateTime when(QDate(2023, 5, 5), QTime(9, 0));
        for (int i = 0; i < kStored; ++i) {
            AnalyzeResult r = biochemistry(when.addSecs(-3600 * i), 1 + i % 3);
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, i % 5 ? 1 : 2));
        }
        QVERIFY(storeQcGroup(when));
        MessageCapture log;
        QVERIFY(!m_link->Sendwhole());
        QCOMPARE(log.lines(QtWarningMsg).filter("no Bluetooth client").size(), 1);

        QVERIFY(connectClient());
        QCOMPARE(answer(QByteArray()), QByteArrayList());
        const QByteArrayList asked = answer("MSG_ERGODIC");
        QCOMPARE(asked.size(), kStored + 1 + 2);

        AnalyzeResult before = biochemistry(when.addDays(5));
        AnalyzeResult after = biochemistry(when.addDays(6));
        QSemaphore gate;
        QMetaObject::invokeMethod(
            m_link, [&gate] { gate.tryAcquire(1, 10000); }, Qt::QueuedConnection);
        QVERIFY(m_link->sendBT(&before, 1));
        QVERIFY(m_link->Sendwhole());
        QVERIFY(m_link->sendBT(&after, 1));
        QCOMPARE(m_client->takeReceived(), QByteArray());
        gate.release();

        const auto body = [](const QByteArray& message) {
            return message.mid(message.indexOf('\r'));
        };
        QByteArrayList expected{body(HL7msg::Instance()->packmessage(before))};
        for (const QByteArray& message : asked)
            expected << body(message);
        expected << body(HL7msg::Instance()->packmessage(after));
        QByteArrayList bodies;
        for (const QByteArray& message : answer(QByteArray()))
            bodies << body(message);
        QCOMPARE(bodies, expected);
    }

    // A client that goes before the transfer's turn comes ends it: the
    // transfer is told as not sent, and the adapter's error says how far it
    // came, instead of the records being dropped without a word.
    void wholeTransferLosingItsClientSaysSo()
    {
        const QDateTime when(QDate(2023, 5, 5), QTime(9, 0));
        for (int i = 0; i < 3; ++i) {
            AnalyzeResult r = biochemistry(when.addSecs(-60 * i));
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        }
        QVERIFY(connectClient());
        ThreadSpy sent(m_link, &BluetoothConnect::wholeSent);
        ThreadSpy errors(QBluetooth::getInstance()->link(), &LinkInterface::error);
        QSemaphore gate;
        QMetaObject::invokeMethod(
            m_link, [&gate] { gate.tryAcquire(1, 10000); }, Qt::QueuedConnection);
        QVERIFY(m_link->Sendwhole());
        m_client->disconnectFromAnalyzer();
        WAIT_VERIFY(!QBluetooth::getInstance()->clientConnected());
        gate.release();
        WAIT_VERIFY(sent.count() == 1);
        QCOMPARE(sent.first().first().toBool(), false);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(),
                 QString("Bluetooth client lost during a transfer of records: 0 records "
                         "written, the rest not sent"));
    }

    // The refused result, not the record of the test in progress.
    void refusedResults_data() { RefusedResults::addRows(); }
    void refusedResults()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, expected);
        QVERIFY(connectClient());
        const RefusedResults::Link link{
            [this](AnalyzeResult* r, int kind) { m_link->sendBT(r, kind); },
            [this](const QByteArray& bytes) { return answer(bytes); }};
        QCOMPARE(RefusedResults::play(steps, link), expected);
    }

    // The result hand-out gives its results and QC runs to the link manager's
    // Bluetooth link; each reaches the client as one framed message.
    void reportHandOver()
    {
        QVERIFY(connectClient());
        AnalyzeResult result = biochemistry(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QualityControlResult value;
        value.name = "GLU";
        value.analyzeDate = QDate(2024, 3, 1);
        result.setQualityControlDB({value});
        AnalyzeResult immune = result;
        immune.setMachineid("IMM01");
        HL7msg* builder = HL7msg::Instance();
        using Kind = ResultDispatcher::Kind;
        const ResultDispatcher bluetooth =
            ResultDispatcher::of({ResultDispatcher::Link::Bluetooth});
        const QList<QPair<std::function<void()>, QByteArray>> handOvers = {
            {[&] { bluetooth.dispatch(Kind::Result, result); }, builder->packmessage(result)},
            {[&] { bluetooth.dispatch(Kind::ImmuneResult, immune); },
             builder->packimmmessage(immune)},
            {[&] { bluetooth.dispatch(Kind::QualityControl, result); },
             builder->packqcmessage(result.getQualityControlDB())},
        };
        for (const auto& handOver : handOvers) {
            handOver.first();
            const QByteArray block = received(handOver.second.size() + 3);
            // The header carries the time of sending; the rest is the record's.
            const int body = int(handOver.second.indexOf('\r'));
            QVERIFY(block.startsWith(MllpFrame::kStart) && block.endsWith("\x1c\r"));
            QCOMPARE(block.mid(body + 1, block.size() - body - 3), handOver.second.mid(body));
        }
    }

    // A result handed out through the link manager is the one a refusal
    // sends again, as one the link sent itself.
    void refusedHandedOutResults_data() { RefusedResults::addRows(); }
    void refusedHandedOutResults()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, expected);
        QVERIFY(connectClient());
        const ResultDispatcher bluetooth =
            ResultDispatcher::of({ResultDispatcher::Link::Bluetooth});
        const RefusedResults::Link link{
            [&bluetooth](AnalyzeResult* r, int kind) {
                bluetooth.dispatch(kind == 1 ? ResultDispatcher::Kind::Result
                                             : ResultDispatcher::Kind::ImmuneResult,
                                   *r);
            },
            [this](const QByteArray& bytes) { return answerAsClient(bytes); }};
        QCOMPARE(RefusedResults::play(steps, link), expected);
    }

    // Code frames framed by the peer, each checked for what it started.
    void scannedCodes()
    {
        QVERIFY(TestRoot::writeFile(m_bench->root.app("Setting.ini"),
                                    "[device]\ndeviceID=" + kDevice.toLatin1() +
                                        "\n[security]\ncodekey=0123456789\n"));
        DeviceSettingIni::resetInstanceForTest();
        SimCodes::NewDisc disc;
        disc.panel = 85;
        disc.date = QDate::currentDate().addDays(-30);
        disc.lotSuffix = 7;
        disc.serial = 4242;
        const QByteArray plain = SimCodes::newDiscPlain(disc);
        const QByteArray old = SimCodes::oldDiscCode(TestCodes::oldDisc());
        const QByteArray card = SimCodes::cardCode(TestCodes::card());
        struct Row
        {
            const char* name;
            const char* kind;
            QByteArray code;
            int codes;
            int cards;
        };
        const Row rows[] = {
            {"old", "plain", old, 1, 0},
            {"old173", "plain", SimCodes::oldDiscCode(TestCodes::oldDisc().left(173)), 0, 0},
            {"new", "plain", SimCodes::newDiscCode(plain, "0123456789"), 1, 0},
            {"newdefaultkey", "plain", SimCodes::newDiscCode(plain), 0, 0},
            {"card", "plain", card, 0, 1},
            {"cardafterblank", "plain", " " + card, 0, 0},
            {"othername", "other", old, 0, 0},
            {"garbled", "garbled", old, 0, 0},
            {"split", "split", old, 1, 0},
            {"damaged", "damaged", card, 0, 1},
        };
        QStringList args{"tag=" + kTag};
        for (const Row& row : rows)
            args << QStringLiteral("code=%1:%2:%3")
                        .arg(row.name, row.kind, QString::fromLatin1(row.code.toHex()));
        QSignalSpy codes(m_link, &BluetoothConnect::getcode);
        QSignalSpy cards(m_link, &BluetoothConnect::getimmcode);
        PeerProcess peer;
        QVERIFY(startPeer(peer, "codes", args));
        for (const Row& row : rows) {
            QVERIFY2(peer.awaitLine(row.name), peer.output().constData());
            QVERIFY2(codes.size() == row.codes && cards.size() == row.cards, row.name);
            codes.clear();
            cards.clear();
            peer.send("next");
        }
        QVERIFY_PEER(peer);
        QCOMPARE(DravikCode::current().panelid, 57); // the split old code came last
    }

    // Whole-store and range transfers: every record of its kind, newest
    // first, the last one once more; a run that ended in error goes too.
    void transfers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("empty store") << "ergodic" << 0 << QStringList();
        QTest::newRow("one result")
            << "ergodic" << 1
            << QStringList{biochemistryMessage("20230505090000"),
                           biochemistryMessage("20230505090000"), qcMessage("20230505100000"),
                           qcMessage("20230505100000")};
        QTest::newRow("three days")
            << "ergodic" << 3
            << QStringList{
                   biochemistryMessage("20230507090000"), biochemistryMessage("20230506090000"),
                   biochemistryMessage("20230505090000"), biochemistryMessage("20230505090000"),
                   qcMessage("20230505100000"),           qcMessage("20230506100100"),
                   qcMessage("20230507100200"),           qcMessage("20230507100200")};
        QTest::newRow("range of 6 May")
            << "range" << 3
            << QStringList{biochemistryMessage("20230506090000"),
                           biochemistryMessage("20230506090000"), qcMessage("20230506100100"),
                           qcMessage("20230506100100")};
    }
    void transfers()
    {
        QFETCH(QString, command);
        QFETCH(int, days);
        QFETCH(QStringList, messages);
        for (int day = 0; day < days; ++day) {
            const QDate date(2023, 5, 5 + day);
            AnalyzeResult r = biochemistry(QDateTime(date, QTime(9, 0)));
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, day == 1 ? 2 : 1));
            QVERIFY(storeQcGroup(QDateTime(date, QTime(10, day))));
            QVERIFY(storeImmune(QDateTime(date, QTime(11, 0))));
        }
        QVERIFY(setStoredVersions());
        QStringList args = QStringList{"tag=" + kTag} + messages;
        if (command == "range")
            args << "from=" + stamp(QDate(2023, 5, 6)) << "to=" + stamp(QDate(2023, 5, 6));
        PeerProcess peer;
        QVERIFY(startPeer(peer, "transfer", args));
        QVERIFY_PEER(peer);
    }

    // With the immune module's port open the immune results and QC groups
    // follow, each list with its last entry twice.
    void immuneRecordsWhileModuleOpen()
    {
        const QDate date(2023, 5, 5);
        AnalyzeResult r = biochemistry(QDateTime(date, QTime(9, 0)));
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        QVERIFY(storeImmune(QDateTime(date, QTime(11, 0))));
        QVERIFY(setStoredVersions());
        QVERIFY(m_bench->connect());
        const QString immune = "msg=MSH-16=3,OBR-7=20230505110000,OBR-44=IMM01-1.0-H2-03-L9-4";
        const QString immuneQc = "msg=MSH-16=4,OBX-14=20230505110000";
        PeerProcess peer;
        QVERIFY(
            startPeer(peer, "transfer",
                      {"tag=" + kTag, biochemistryMessage("20230505090000"),
                       biochemistryMessage("20230505090000"), immune, immune, immuneQc, immuneQc}));
        QVERIFY_PEER(peer);
    }

    // The simulator's Bluetooth client, as a person drives it: it counts as
    // a connected scanner, sends disc and card codes as code frames and any
    // text as it is, and shows what came back.
    void simulatorClient()
    {
        SimPeripherals sim;
        QSignalSpy codes(m_link, &BluetoothConnect::getcode);
        QSignalSpy cards(m_link, &BluetoothConnect::getimmcode);
        QVERIFY(TestWait::until([&] { return sim.control("bt connect") == "ok"; }));
        QTRY_COMPARE(m_link->connectState, (unsigned char)1);
        SimCodes::NewDisc disc;
        disc.panel = 85;
        disc.date = QDate::currentDate().addDays(-30);
        QCOMPARE(sim.control("bt disc " + SimCodes::newDiscPlain(disc)), QByteArray("ok"));
        QTRY_COMPARE(codes.size(), 1);
        QCOMPARE(DravikCode::current().panelid, 85);
        QCOMPARE(sim.control("bt card " + TestCodes::card()), QByteArray("ok"));
        QTRY_COMPARE(cards.size(), 1);
        // The patient form reads no IDs from a Bluetooth scanner: none is offered.
        QCOMPARE(sim.control("bt id 777"),
                 QByteArray("error: the Bluetooth scanner sends no patient IDs"));
        QCOMPARE(sim.control("bt send MSG_CONNECT"), QByteArray("ok"));
        QByteArray reply;
        QVERIFY(TestWait::until([&] {
            reply += sim.control("bt received").mid(3);
            return reply == "MSG_CONNECT" + kTag.toLatin1() + "END";
        }));
        QCOMPARE(sim.control("bt disconnect"), QByteArray("ok"));
        QTRY_COMPARE(m_link->connectState, (unsigned char)0);
        QCOMPARE(sim.control("bt send MSG_CONNECT"), QByteArray("error: not connected"));
    }

    // A code decoded while no Bluetooth code screen listens (the serial
    // scanner's screen is open) is not taken, and the log says so.
    void codeWithoutAScreenIsLogged()
    {
        SimPeripherals sim;
        QVERIFY(TestWait::until([&] { return sim.control("bt connect") == "ok"; }));
        QTRY_COMPARE(m_link->connectState, (unsigned char)1);
        SimCodes::NewDisc disc;
        disc.panel = 97;
        disc.date = QDate::currentDate().addDays(-30);
        QTest::ignoreMessage(QtInfoMsg,
                             "a Bluetooth card code came while no Bluetooth code screen was open");
        QTest::ignoreMessage(QtInfoMsg,
                             "a Bluetooth disc code came while no Bluetooth code screen was open");
        // The frames are handled in order: once the disc is decoded the card was.
        QCOMPARE(sim.control("bt card " + TestCodes::card()), QByteArray("ok"));
        QCOMPARE(sim.control("bt disc " + SimCodes::newDiscPlain(disc)), QByteArray("ok"));
        QTRY_COMPARE(DravikCode::current().panelid, 97);
        QCOMPARE(sim.control("bt disconnect"), QByteArray("ok"));
    }

    // A client that stops reading ends the transfer after the stall bound:
    // the GUI thread is not held for the rest of it.
    void stalledClientEndsTransfer()
    {
        PeerProcess peer;
        QVERIFY(startPeer(peer, "stall", {"read=65536"}));
        QVERIFY(TestWait::until([&] { return m_link->connectState == 1; }));
        const AnalyzeResult record = biochemistry(QDateTime(QDate(2023, 5, 5), QTime(9, 0)), 40);
        const int count = (2 << 20) / int(HL7msg::Instance()->packmessage(record).size()) + 1;
        m_link->resultVec = QVector<AnalyzeResult>(count, record);
        QElapsedTimer sending;
        sending.start();
        QVERIFY(!m_link->sendwholeResultToTessivane());
        const qint64 ms = sending.elapsed();
        QVERIFY2(ms < 6000, qPrintable(QString::number(ms)));
        peer.send("done");
        QVERIFY_PEER(peer);
    }

    // A client that hangs up during a transfer ends it at the next write;
    // the server takes the next client.
    void clientGoneDuringTransfer()
    {
        PeerProcess peer;
        QVERIFY(startPeer(peer, "leave", {"read=65536"}));
        QVERIFY(TestWait::until([&] { return m_link->connectState == 1; }));
        const AnalyzeResult record = biochemistry(QDateTime(QDate(2023, 5, 5), QTime(9, 0)), 40);
        const int count = (2 << 20) / int(HL7msg::Instance()->packmessage(record).size()) + 1;
        m_link->resultVec = QVector<AnalyzeResult>(count, record);
        QElapsedTimer sending;
        sending.start();
        QVERIFY(!m_link->sendwholeResultToTessivane());
        QVERIFY_PEER(peer);
        // Not the stall bound: the write fails as soon as the client is gone.
        QVERIFY2(sending.elapsed() < QBluetoothThread::kStallMs,
                 qPrintable(QString::number(sending.elapsed())));
        QTRY_COMPARE(m_link->connectState, (unsigned char)0);
        QVERIFY(connectClient());
    }

private:
    bool startPeer(PeerProcess& peer, const QString& scenario, const QStringList& args = {})
    {
        if (!TestWait::until([] { return QFile::exists(BluetoothServer::simulatorSocket()); }))
            return false;
        return peer.start("tests/links/btpeer.py",
                          QStringList{BluetoothServer::simulatorSocket(), scenario} + args);
    }

    bool connectClient()
    {
        m_client = std::make_unique<SimBluetoothClient>();
        return TestWait::until([this] { return m_client->connectToAnalyzer(); }) &&
               TestWait::until([this] { return m_link->connectState == 1; });
    }

    // The HL7 messages the client reads after sending `bytes`, up to the
    // answer to a handshake sent behind them.
    QByteArrayList answer(const QByteArray& bytes)
    {
        const QByteArray reply = "MSG_CONNECT" + kTag.toLatin1() + "END";
        m_link->readBT(bytes + "MSG_CONNECT");
        QByteArray read;
        const bool answered = TestWait::until([&] {
            read += m_client->takeReceived();
            return read.contains(reply);
        });
        return RefusedResults::messagesBefore(read, reply, answered);
    }

    // The same, written by the client: the link reads it on its own thread,
    // behind what it was queued to send.
    QByteArrayList answerAsClient(const QByteArray& bytes)
    {
        const QByteArray reply = "MSG_CONNECT" + kTag.toLatin1() + "END";
        if (!m_client->send(bytes + "MSG_CONNECT"))
            return {};
        QByteArray read;
        const bool answered = TestWait::until([&] {
            read += m_client->takeReceived();
            return read.contains(reply);
        });
        return RefusedResults::messagesBefore(read, reply, answered);
    }

    // What the client has read, once `bytes` have come or `ms` have passed.
    QByteArray received(int bytes, int ms = 5000)
    {
        QByteArray all;
        const bool complete = QTest::qWaitFor(
            [&] {
                all += m_client->takeReceived();
                return bytes > 0 && all.size() >= bytes;
            },
            ms);
        Q_UNUSED(complete); // the caller compares what came
        return all;
    }

    std::unique_ptr<ImmuneBench> m_bench;
    std::unique_ptr<SimBluetoothClient> m_client;
    BluetoothConnect* m_link = nullptr;
};

QTEST_MAIN(TstBluetoothLink)
#include "tst_bluetoothlink.moc"
