// The end of an immune test without a screen: the record completed from the
// session and the run, stored in the table of its road, handed to the links,
// and the test-in-progress record dropped; a refused store is said so and
// the record is kept for printing and sending.
#include "../store/sqlitecli.h"
#include "recordinglink.h"
#include "testroot.h"

#include "common/json.h"
#include "config/resultsetini.h"
#include "config/startmode.h"
#include "immune/immresult.h"
#include "links/mllpframe.h"
#include "platform/systempaths.h"
#include "selfcheck/miqc.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QtTest>

namespace {

// The session that ImmResult::finish() gets in these tests: a card for project 1, disc lot 260307
// number 12, a full patient and a fixed test time. resultIsCompletedStoredAndHandedOver() compares
// these literals with the record and with the database row, so a value changed here must be
// changed there too.
TestSession cardSession()
{
    TestSession session;
    session.card.projectindex = 1;
    // Two decimals decide the stored value: a run of 25.456 is expected back as 25.46.
    session.card.decimals = 2;
    session.card.unit = QStringLiteral("mg/L");
    session.card.dbvalue1 = 0.5;
    session.card.dbvalue2 = 50;
    session.card.cutoffs = {20, 80, 160};
    // Lot and number come back in the card identity, where project 1 is written with two digits:
    // "-01-260307-12".
    session.disc = {1, QStringLiteral("260307"), 12, QString(), 0};
    session.immuneMode = 1;
    session.patient.setSpecies(QStringLiteral("狗"));
    session.patient.setPetName(QStringLiteral("Rex"));
    session.patient.setMasterName(QStringLiteral("Li Lei"));
    session.patient.setID(QStringLiteral("P-17"));
    session.patient.setSex(QStringLiteral("male"));
    session.patient.setAge(730);
    session.patient.setSwatchType(QStringLiteral("血清"));
    session.record.setDateTime(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 5)));
    session.record.qrcode = QByteArrayLiteral("card-code");
    return session;
}

// The relative path goes through SystemPaths::map() so that the SQLite client opens the same file
// the pipeline writes under the test's root.
QString db()
{
    return SystemPaths::map(QStringLiteral("./%1").arg(SqliteInterface::kFileName));
}

int rows(const QString& table)
{
    // toInt() gives 0 for output that is not a number, so 0 also stands for a query that returned
    // no count.
    return SqliteCli::run(db(), QStringLiteral("select count(*) from %1;").arg(table)).toInt();
}

// A test is in progress on the module as far as the record tells.
void recordRunningTest()
{
    // The check time must not be 0, because runningTestKept() takes 0 to mean that the record is
    // gone.
    ResultInfo running;
    running.chkdate = 1700000000;
    running.machineid = QStringLiteral("M1");
    // QVERIFY leaves just this helper when it fails; the calling test is marked as failed but runs
    // on.
    QVERIFY(ResultSetIni::Instance()->setDeviceID(running));
}

// Reads the record back into a fresh ResultInfo and looks at the check time alone; the machine id
// plays no part in the answer.
bool runningTestKept()
{
    ResultInfo after;
    ResultSetIni::Instance()->getDeviceID(after);
    return after.chkdate != 0;
}

} // namespace

class TestPipeline : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resultIsCompletedStoredAndHandedOver();
    void everyRoadStoresWhereItBelongs_data();
    void everyRoadStoresWhereItBelongs();
    void refusedStoreIsToldAndTheRecordKept();

private:
    // Declared before the link so that the link is destroyed first, the same order cleanup()
    // follows by hand.
    std::unique_ptr<TestRoot> m_root;
    // A Bluetooth client, which takes every result the table sends there.
    std::unique_ptr<RecordingLink> m_bluetooth;
};

// Runs before each test and each data row, so tables, links and the test-in-progress record start
// anew and row counts can be compared with 0 and 1.
void TestPipeline::init()
{
    m_root = std::make_unique<TestRoot>();
    m_bluetooth = std::make_unique<RecordingLink>(LinkManager::Role::Bluetooth);
}

void TestPipeline::cleanup()
{
    m_bluetooth.reset();
    // Puts the start type back to 0 while the root still stands, so that no start type is carried
    // into the next test.
    StartMode::setType(0);
    m_root.reset();
}

// Follows one good result down the whole road: the outcome returned, the record's fields, the
// database row, the message on the link and last the dropped test-in-progress record.
void TestPipeline::resultIsCompletedStoredAndHandedOver()
{
    // Must come before finish(): without a record in place the last check would hold even if
    // nothing had been dropped.
    recordRunningTest();
    const TestSession session = cardSession();
    const QMap<QString, QVariant> summary{{QStringLiteral("count"), 2}};
    // The braces hold cancelled, failed, fault mask, summary and measured value, in that order;
    // the last argument is the factory flag.
    const ResultPipeline::Outcome out =
        ImmResult::finish(session, {false, false, 0, summary, 25.456}, false);
    QCOMPARE(int(out.ending), int(ResultPipeline::Ending::Reported));
    QVERIFY(out.stored);

    const AnalyzeResult& r = out.record;
    QCOMPARE(r.getPetName(), QStringLiteral("Rex"));
    QCOMPARE(r.getMasterName(), QStringLiteral("Li Lei"));
    QCOMPARE(r.getPatientId(), QStringLiteral("P-17"));
    QCOMPARE(r.getPatientAge(), 730);
    QCOMPARE(r.getswatchType(), QStringLiteral("血清"));
    QCOMPARE(r.getPanelID(), QStringLiteral("1"));
    QCOMPARE(r.panellot, QStringLiteral("260307"));
    QCOMPARE(r.panelindex, 12);
    QCOMPARE(r.checktype, 1);
    QCOMPARE(r.qrcode, QByteArrayLiteral("card-code"));
    QCOMPARE(r.getDateTime(), session.record.getDateTime());
    // The summary map is kept as JSON text, so the comparison is with the same map serialised
    // here.
    QCOMPARE(r.summary, QString::fromUtf8(Json::serialize(QVariant(summary))));
    // Just the tail made from project, lot and number is compared; what stands before it is not
    // set by this test.
    QVERIFY2(r.getDiscType().contains(QStringLiteral("-01-260307-12")),
             qPrintable(r.getDiscType()));
    QCOMPARE(r.getImmTestDB().size(), 1);
    QCOMPARE(r.getImmTestDB().at(0).name, QStringLiteral("cCRP"));
    QCOMPARE(r.getImmTestDB().at(0).value, 25.46);
    QCOMPARE(r.getImmTestDB().at(0).unit, QStringLiteral("mg/L"));

    // Read by a separate client, so this proves what reached the file and not merely what the
    // returned record holds. The client parts columns with "|", and the time is stored in ISO form
    // with a "T".
    QCOMPARE(SqliteCli::run(db(), "select panelid, panellot, panelindex, name, mastername, "
                                  "sampletype, age, chkdatetime from ImmChkResult;"),
             QStringLiteral("1|260307|12|Rex|Li Lei|血清|730|2026-03-02T09:30:05"));
    // Runs the event loop until the message is there or the wait ends, so a hand-over that happens
    // after finish() has returned still counts.
    QTRY_COMPARE(m_bluetooth->sent().size(), 1);
    const RecordingLink::Sent handed = m_bluetooth->sent().at(0);
    QCOMPARE(handed.purpose, LinkInterface::Purpose::Result);
    // A copy, because takeFrame() removes the frame it finds from the buffer. The buffer being
    // empty afterwards shows that exactly one frame was sent, with nothing behind it.
    QByteArray buffer = handed.bytes;
    QByteArray message;
    QVERIFY(MllpFrame::takeFrame(buffer, &message));
    QVERIFY(buffer.isEmpty());
    // An HL7 message opens with its MSH segment; the value must be the rounded 25.46, not the raw
    // 25.456.
    QVERIFY2(message.startsWith("MSH|") && message.contains("|Rex") && message.contains("25.46"),
             message.constData());
    QVERIFY(!runningTestKept());
}

// One row per way a test can end. An empty table name means that none of the three tables gets a
// row; runningKept says whether the test-in-progress record outlives finish().
void TestPipeline::everyRoadStoresWhereItBelongs_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("handedOver");
    QTest::addColumn<bool>("runningKept");
    QTest::newRow("cancelled: nothing stored") << true << false << 0 << false << "" << 0 << false;
    QTest::newRow("sample fault: fault table")
        << false << true << int(MiQC::ImmInflectionpoint) << false << "ImmChkErr" << 0 << true;
    QTest::newRow("link fault: nothing worth keeping")
        << false << true << int(MiQC::ImmCommunication) << false << "" << 0 << true;
    // Same mask as the sample fault above, and the fault row is still written; cancelling changes
    // just the fate of the test-in-progress record.
    QTest::newRow("cancelled on a fault: the resume goes")
        << true << true << int(MiQC::ImmInflectionpoint) << false << "ImmChkErr" << 0 << false;
    QTest::newRow("factory fault: not stored")
        << false << true << int(MiQC::ImmInflectionpoint) << true << "" << 0 << true;
    QTest::newRow("factory result: factory table, nothing sent")
        << false << false << 0 << true << "ImmChkResult_Fac" << 0 << false;
    QTest::newRow("result: result table, Bluetooth")
        << false << false << 0 << false << "ImmChkResult" << 1 << false;
}

void TestPipeline::everyRoadStoresWhereItBelongs()
{
    QFETCH(bool, cancelled);
    QFETCH(bool, failed);
    QFETCH(int, mask);
    QFETCH(bool, factory);
    QFETCH(QString, table);
    QFETCH(int, handedOver);
    QFETCH(bool, runningKept);
    recordRunningTest();
    const ResultPipeline::Outcome out =
        ImmResult::finish(cardSession(), {cancelled, failed, mask, {}, 12.0}, factory);
    // True in the rows without a table as well: the flag says that no store was refused, not that
    // a row was written.
    QVERIFY(out.stored);
    QCOMPARE(out.record.getPanelErrcode(), mask);
    QCOMPARE(out.record.getImmTestDB().isEmpty(), failed || cancelled);
    // Looks at all three tables, so a row written to a second table by mistake fails too. With an
    // empty name no table matches and each count must be 0.
    for (const char* each : {"ImmChkResult", "ImmChkErr", "ImmChkResult_Fac"})
        QCOMPARE(rows(each), table == QLatin1String(each) ? 1 : 0);
    QTRY_COMPARE(m_bluetooth->sent().size(), handedOver);
    QCOMPARE(runningTestKept(), runningKept);
}

// The database refuses the row: the pipeline says so and logs the reason,
// and the record it returns still holds the result for the print and links.
void TestPipeline::refusedStoreIsToldAndTheRecordKept()
{
    // Called for its effect: the database and its tables must exist before the next statement,
    // since SQLite refuses a trigger on a table it does not know.
    SqliteInterface::Instance();
    // The trigger aborts each insert into ImmChkResult with its own message, which stands in for a
    // full disk. Empty output from the client means that the trigger was created.
    QCOMPARE(SqliteCli::run(db(), "create trigger refuse before insert on ImmChkResult "
                                  "begin select raise(abort, 'disk full (test)'); end;"),
             QString());
    // Has to be set before finish() runs. It also demands the warning: the test fails if no
    // matching message arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("ImmChkResult .*not stored: disk full \\(test\\)"));
    const ResultPipeline::Outcome out =
        ImmResult::finish(cardSession(), {false, false, 0, {}, 7.5}, false);
    QVERIFY(!out.stored);
    QCOMPARE(out.record.getPetName(), QStringLiteral("Rex"));
    QCOMPARE(out.record.getImmTestDB().at(0).value, 7.5);
    QCOMPARE(rows("ImmChkResult"), 0);
}

QTEST_MAIN(TestPipeline)
#include "tst_pipeline.moc"
