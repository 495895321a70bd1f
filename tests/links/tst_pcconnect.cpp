// The serial PC link against a PC on the simulator's cable: the Python peer
// tests/links/pcpeer.py opens the cable's PC end (<root>/sim/pc-cable) and
// plays the Tessivane PC software's side, reading every HL7 message with
// python3-hl7; this side stores the records and looks at what the link did
// inside the program. Where the bytes themselves count, the test reads the
// cable's PC end itself.
#include "../calc/messagecapture.h"
#include "app/startupservices.h"
#include "config/devicesettingini.h"
#include "links/hl7msg.h"
#include "links/linkmanager.h"
#include "links/mllpframe.h"
#include "links/pcconnect.h"
#include "links/worklist.h"
#include "peerprocess.h"
#include "platform/systempaths.h"
#include "platform/termiosport.h"
#include "refusedresults.h"
#include "report/resultdispatcher.h"
#include "sim/simpccable.h"
#include "sim/simperipherals.h"
#include "sim/simulator.h"
#include "store/sqliteinterface.h"
#include "storedqc.h"
#include "testroot.h"
#include "threadspy.h"
#include "waituntil.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// A PC peer playing `scenario` on the cable's PC end.
bool startPc(PeerProcess& pc, const QString& scenario, const QStringList& args = {})
{
    return pc.start("tests/links/pcpeer.py",
                    QStringList{SystemPaths::simFile("pc-cable"), scenario} + args);
}

AnalyzeResult storedResult(const QDateTime& when, const QString& panel = "5")
{
    AnalyzeResult r;
    r.setDateTime(when);
    r.setPanelID(panel);
    r.panellot = "L1";
    r.panelindex = 3;
    r.versionsoft = "9";
    r.versionh606 = "0102";
    r.versionfpga = "0304";
    r.setPatientId("P1");
    r.setPatientSpecies("Cat");
    r.setPatientSex("female");
    r.setPatientAge(10);
    r.setTestDB({{"GLU", 70, 140, "mg/dL", 10, 700, 95}});
    return r;
}

// One QC group of the day.
bool storeQc(const QDate& day)
{
    return storeQcGroup(QDateTime(day, QTime(10, 0)));
}

// A message but its header, which holds the time of sending.
QByteArray bodyOf(const QByteArray& message)
{
    return message.mid(message.indexOf('\r'));
}

QString stamp(const QDateTime& when)
{
    return QString::number(AnalyzeResult::GetTimestamp(when));
}

// The HL7 messages the PC's end of the cable reads after writing `bytes`,
// up to the link's answer to a handshake written behind them.
QByteArrayList answer(TermiosPort& pc, const QByteArray& bytes)
{
    const QByteArray reply = "MSG_CONNECT123456END";
    pc.write(bytes + "MSG_CONNECT");
    QByteArray read;
    const bool answered = TestWait::until([&] {
        read += pc.read();
        return read.contains(reply);
    });
    return RefusedResults::messagesBefore(read, reply, answered);
}

} // namespace

class TstPcConnect : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        // The result hand-out finds the cable as the start-up registers it.
        StartupServices::registerLink(LinkManager::Role::Cable);
        DeviceSettingIni::Instance()->setDeviceID("CV4000123456");
        m_simulator = std::make_unique<Simulator>(m_root->path());
        QVERIFY(m_simulator->start());
        QCOMPARE(m_simulator->peripherals()->control("plug cable"), QByteArray("ok"));
        const QString tty = m_simulator->peripherals()->pcCable()->tty();
        QVERIFY(pcconnect::Instance()->StartComm(tty));
        QCOMPARE(pcconnect::Instance()->portName, tty);
    }
    void cleanup()
    {
        pcconnect::resetInstanceForTest();
        m_simulator.reset();
        m_root.reset();
    }

    void openFailsWithoutPort()
    {
        pcconnect::resetInstanceForTest();
        QVERIFY(!pcconnect::Instance()->StartComm("ttyUSB9"));
        QVERIFY(!pcconnect::Instance()->isOpen());
    }

    // Two requests in one buffer answered in two passes (a stored result
    // marks each pass); noise purged.
    void handshakes_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("tag");
        QTest::newRow("ten characters") << "CV4000123456"
                                        << "123456";
        QTest::newRow("four characters") << "AB12"
                                         << "AB12";
    }
    void handshakes()
    {
        QFETCH(QString, device);
        QFETCH(QString, tag);
        DeviceSettingIni::Instance()->setDeviceID(device);
        AnalyzeResult r = storedResult(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0)));
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        MessageCapture log;
        PeerProcess pc;
        QVERIFY(startPc(pc, "handshake", {"tag=" + tag}));
        // Logged at the end of the pass that purged the noise: what the peer
        // writes from now on is read by a later pass.
        QVERIFY2(TestWait::until([&] {
                     return log.lines(QtDebugMsg)
                         .contains("discarding 2001 unhandled bytes from the PC");
                 }),
                 qPrintable(log.all().join('\n') + '\n' + pc.output()));
        pc.send("purged");
        QVERIFY_PEER(pc);
    }

    // Every valid stored result, newest first, then the QC group; the
    // handshake asked for in the same buffer comes after them.
    void fullTransferThenHandshake()
    {
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        AnalyzeResult r = storedResult(when);
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        AnalyzeResult older = storedResult(when.addDays(-3), "123");
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&older, 1));
        AnalyzeResult failed = storedResult(when.addDays(-1));
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&failed, 2));
        QVERIFY(storeQc(when.date().addDays(-2)));
        PeerProcess pc;
        QVERIFY(startPc(pc, "transfer",
                        {"tag=123456",
                         "msg=MSH-16=0,OBR-7=20240301090000,"
                         "OBR-44=123456-9-0102-0304-05-L1-3",
                         "msg=MSH-16=0,OBR-7=20240227090000,"
                         "OBR-44=123456-9-0102-0304-123-L1-3",
                         "msg=MSH-16=2"}));
        QVERIFY_PEER(pc);
    }

    // The results of the day the time stamps name, not those of the next day.
    void rangeTransfer()
    {
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        for (int day : {0, 1}) {
            AnalyzeResult r = storedResult(when.addDays(day));
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        }
        PeerProcess pc;
        QVERIFY(startPc(pc, "transfer",
                        {"tag=123456", "from=" + stamp(when), "to=" + stamp(when),
                         "msg=OBR-7=20240301090000"}));
        QVERIFY_PEER(pc);
    }

    // Records for another machine, with no time stamp or for no stored row
    // get no reply; the one that applies is stored (read back with sqlite3)
    // and answered once.
    void patientEdits()
    {
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        AnalyzeResult r = storedResult(when);
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        PeerProcess pc;
        QVERIFY(startPc(pc, "edits",
                        {"tag=123456", "device=CV4000123456", "stamp=" + stamp(when),
                         "db=" + m_root->app("database.db3")}));
        QVERIFY_PEER(pc);
    }

    // A new patient (AA), the same again (AA, no second entry) and a reply
    // without its sample-type line (AE).
    void worklist()
    {
        Worklist::resetInstanceForTest();
        ThreadSpy added(pcconnect::Instance(), &pcconnect::getpatient);
        PeerProcess pc;
        QVERIFY(startPc(pc, "worklist"));
        QVERIFY_PEER(pc);
        QCOMPARE(added.count(), 1);
        const QVector<PatientGet> list = Worklist::Instance()->entries();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).ID, QString("ID42"));
        QCOMPARE(list.at(0).PetName, QString("Rex"));
        QCOMPARE(list.at(0).Birthday, QString("20200102"));
        QCOMPARE(list.at(0).Swatchtype, QString("serum"));
    }

    // MSA|AE sends the result the link sent once more; the handshake between
    // the two blocks is answered too.
    void rejectionResendsSentResult()
    {
        AnalyzeResult r = storedResult(QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)));
        PeerProcess pc;
        QVERIFY(startPc(pc, "resend",
                        {"tag=123456", "first=OBR-7=20240202020202", "msg=OBR-7=20240202020202"}));
        pcconnect::Instance()->sendMyCom(&r, 1);
        QVERIFY_PEER(pc);
    }

    // The refused result, not the record of the test in progress.
    void refusedResults_data() { RefusedResults::addRows(); }
    void refusedResults()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, expected);
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        const RefusedResults::Link link{
            [](AnalyzeResult* r, int kind) { pcconnect::Instance()->sendMyCom(r, kind); },
            [&pc](const QByteArray& bytes) { return answer(pc, bytes); }};
        QCOMPARE(RefusedResults::play(steps, link), expected);
    }

    // A result handed out through the link manager is the one a refusal
    // sends again, as one the link sent itself.
    void refusedHandedOutResults_data() { RefusedResults::addRows(); }
    void refusedHandedOutResults()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, expected);
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        const ResultDispatcher cable = ResultDispatcher::of({ResultDispatcher::Link::Cable});
        const RefusedResults::Link link{
            [&cable](AnalyzeResult* r, int kind) {
                cable.dispatch(kind == 1 ? ResultDispatcher::Kind::Result
                                         : ResultDispatcher::Kind::ImmuneResult,
                               *r);
            },
            [&pc](const QByteArray& bytes) { return answer(pc, bytes); }};
        QCOMPARE(RefusedResults::play(steps, link), expected);
    }

    // The hand-out of finished results and the cable's own sends run on the
    // screens' thread: they return at once while the PC has not read a
    // byte, and the PC still gets every message whole, with the pause it
    // needs after each. (A queued hand-out and a send of the caller's own
    // have no order between them; each way keeps its own.)
    void handOutDoesNotWaitForThePc()
    {
        const double scale = Clock::timeScale();
        const auto restore = qScopeGuard([scale] { Clock::setTimeScale(scale); });
        Clock::setTimeScale(1.0);
        constexpr int kResults = 4;
        constexpr int kPauseMs = 300;
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        const ResultDispatcher finished = ResultDispatcher::forRecord(
            ResultDispatcher::Kind::Result, ResultDispatcher::Occasion::Finished);
        QByteArrayList sent;
        QElapsedTimer handingOut;
        handingOut.start();
        for (int i = 0; i < kResults; ++i) {
            const AnalyzeResult r =
                storedResult(QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)).addSecs(60 * i));
            if (i % 2 == 0)
                QVERIFY(finished.dispatch(ResultDispatcher::Kind::Result, r)
                            .contains(ResultDispatcher::Link::Cable));
            else
                QVERIFY(pcconnect::Instance()->sendMyCom(&r, 1));
            sent << bodyOf(HL7msg::Instance()->packmessage(r));
        }
        QVERIFY2(handingOut.elapsed() < kPauseMs,
                 qPrintable(QString::number(handingOut.elapsed())));

        QByteArray read;
        QList<qint64> arrivals;
        QElapsedTimer reading;
        reading.start();
        QVERIFY(TestWait::until([&] {
            read += pc.read();
            while (arrivals.size() < read.count(MllpFrame::kEnd))
                arrivals << reading.elapsed();
            return arrivals.size() >= kResults;
        }));
        QByteArrayList bodies;
        QByteArray message;
        while (MllpFrame::takeFrame(read, &message))
            bodies << bodyOf(message);
        std::sort(bodies.begin(), bodies.end());
        std::sort(sent.begin(), sent.end());
        QCOMPARE(bodies, sent);
        QVERIFY2(arrivals.last() - arrivals.first() >= (kResults - 1) * kPauseMs * 9 / 10,
                 qPrintable(QString::number(arrivals.last() - arrivals.first())));
    }

    // A cable that is not open refuses a record at once and logs it; none
    // of it is kept to reach the PC once the cable is open again.
    void closedCableRefusesAtOnce()
    {
        pcconnect* link = pcconnect::Instance();
        const QString tty = link->portName;
        QVERIFY(link->CloseComm());
        AnalyzeResult r = storedResult(QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)));
        QualityControlResult qc;
        qc.discType = "a-b-c-d-05-L-1";
        MessageCapture log;
        QVERIFY(!link->sendMyCom(&r, 1));
        QVERIFY(!link->sendMyCom(&r, 2, HL7msg::Instance()->packimmmessage(r)));
        QVERIFY(!link->sendQCMyCom({qc}));
        QCOMPARE(log.lines(QtWarningMsg).filter("PC cable not open").size(), 3);

        QVERIFY(link->StartComm(tty));
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        QCOMPARE(answer(pc, QByteArray()), QByteArrayList());
        QVERIFY(link->sendMyCom(&r, 1));
        const QByteArrayList read = answer(pc, QByteArray());
        QCOMPARE(read.size(), 1);
        QCOMPARE(bodyOf(read.first()), bodyOf(HL7msg::Instance()->packmessage(r)));
    }

    // The records menu's transfer of a store of many records is queued to
    // the cable's thread, in order between the records handed over before
    // and after it, and returns before anything of it is written; the PC
    // then reads the same messages as for its own "MSG_ERGODIC" request.
    void wholeTransferQueuedInOrder()
    {
        constexpr int kStored = 40;
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        for (int i = 0; i < kStored; ++i) {
            AnalyzeResult r = storedResult(when.addSecs(-3600 * i), i % 2 ? "5" : "123");
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        }
        QVERIFY(storeQc(when.date()));
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        const QByteArrayList asked = answer(pc, "MSG_ERGODIC");
        QCOMPARE(asked.size(), kStored + 1);

        pcconnect* link = pcconnect::Instance();
        const AnalyzeResult before = storedResult(when.addDays(5));
        const AnalyzeResult after = storedResult(when.addDays(6));
        ThreadSpy sent(link, &pcconnect::wholeSent);
        QSemaphore gate;
        QMetaObject::invokeMethod(
            link, [&gate] { gate.tryAcquire(1, 10000); }, Qt::QueuedConnection);
        QVERIFY(link->sendMyCom(&before, 1));
        QVERIFY(link->Sendwhole());
        QVERIFY(link->sendMyCom(&after, 1));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(pc.read(), QByteArray());
        gate.release();
        QVERIFY(sent.wait());
        QCOMPARE(sent.first().first().toBool(), true);

        QByteArrayList expected{bodyOf(HL7msg::Instance()->packmessage(before))};
        for (const QByteArray& message : asked)
            expected << bodyOf(message);
        expected << bodyOf(HL7msg::Instance()->packmessage(after));
        QByteArrayList bodies;
        for (const QByteArray& message : answer(pc, QByteArray()))
            bodies << bodyOf(message);
        QCOMPARE(bodies, expected);
    }

    // A cable pulled while the transfer's messages wait behind the pauses
    // ends it: the records menu hears it only then, as not sent, and the
    // error says how many records the PC was written (what it read).
    void cableLostDuringWholeTransferSaysHowFar()
    {
        constexpr int kStored = 40;
        const QDateTime when(QDate(2024, 3, 1), QTime(9, 0, 0));
        for (int i = 0; i < kStored; ++i) {
            AnalyzeResult r = storedResult(when.addSecs(-60 * i));
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        }
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        pcconnect* link = pcconnect::Instance();
        QCOMPARE(LinkManager::instance().link(LinkManager::Role::Cable), link);
        ThreadSpy sent(link, &pcconnect::wholeSent);
        ThreadSpy errors(link, &LinkInterface::error);
        MessageCapture log;
        QVERIFY(link->Sendwhole());
        QByteArray read;
        QVERIFY(TestWait::until([&] {
            read += pc.read();
            return read.count(MllpFrame::kEnd) >= 3;
        }));
        QCOMPARE(sent.count(), 0);
        QVERIFY(link->CloseComm());
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().toBool(), false);
        QCOMPARE(errors.count(), 1);
        const auto toldFor = [](qsizetype written) {
            return QString("PC cable lost during the transfer of every record: %1 of %2 records "
                           "written, the rest not sent")
                .arg(written)
                .arg(kStored);
        };
        // What the link wrote just before the close may still be on its way:
        // the simulator hands the cable's bytes to the PC's end on its own
        // thread. The PC reads until it has what the error tells; an error
        // that tells more than was written, or less, never matches.
        const QString error = errors.first().first().toString();
        TestWait::until([&] {
            read += pc.read();
            return error == toldFor(read.count(MllpFrame::kEnd));
        });
        const QString told = toldFor(read.count(MllpFrame::kEnd));
        QVERIFY(read.count(MllpFrame::kEnd) < kStored);
        QCOMPARE(error, told);
        QCOMPARE(log.lines(QtWarningMsg).filter("link Cable"), QStringList{"link Cable: " + told});
    }

    // A cable that is not open refuses a transfer at once and logs it;
    // nothing of it reaches the PC once the cable is open again.
    void closedCableRefusesTransfers()
    {
        AnalyzeResult r = storedResult(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0)));
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        pcconnect* link = pcconnect::Instance();
        const QString tty = link->portName;
        QVERIFY(link->CloseComm());
        ThreadSpy sent(link, &pcconnect::wholeSent);
        MessageCapture log;
        QVERIFY(!link->Sendwhole());
        QVERIFY(!link->sendRange(QDate(2024, 3, 1), QDate(2024, 3, 1)));
        QCOMPARE(log.lines(QtWarningMsg).filter("PC cable not open").size(), 2);

        QVERIFY(link->StartComm(tty));
        TermiosPort pc;
        QVERIFY(pc.open(SystemPaths::simFile("pc-cable"), 115200));
        QCOMPARE(answer(pc, QByteArray()), QByteArrayList());
        QCOMPARE(sent.count(), 0);
    }

    void sendOperationsFrameMessages()
    {
        PeerProcess pc;
        QVERIFY(startPc(pc, "receive", {"msg=MSH-16=0,OBR-7=20240202020202", "msg=MSH-16=2"}));
        AnalyzeResult r = storedResult(QDateTime(QDate(2024, 2, 2), QTime(2, 2, 2)));
        pcconnect::Instance()->sendMyCom(&r, 1);
        QualityControlResult qc;
        qc.discType = "a-b-c-d-05-L-1";
        pcconnect::Instance()->sendQCMyCom({qc});
        QVERIFY_PEER(pc);
    }

private:
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<Simulator> m_simulator;
};

QTEST_MAIN(TstPcConnect)
#include "tst_pcconnect.moc"
