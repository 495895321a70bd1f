// Process-wide state and the worklist record.
#include "testroot.h"

#include "cloud/networkstate.h"
#include "common/shared.h"
#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "config/serverhosts.h"
#include "links/worklist.h"
#include "platform/clockset.h"
#include "run/httprunstatus.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "store/usersession.h"

#include <QtTest>

// Checks the state shared by the whole process: its start values, the records one thread reads
// while another writes, and what clearing a record leaves behind. Qt Test runs the slots in
// declared order, so startValues comes before the tests that write to the same state. The thread
// tests share one pattern: a writer thread makes 20000 writes while the test thread reads until it
// has finished, then the writer is joined and the final value checked.
class TestProcessState : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void loginUserKeepsNoPassword();
    void worklistRecordClearsAndCopies();
    void sharedTextsAreSafeAcrossThreads();
    void bootDaTextIsSafeAcrossThreads();
    void recordsReadWhileWrittenAreWhole_data();
    void recordsReadWhileWrittenAreWhole();
    void resultRecordClearKeepsTheTestTime();
    void timestampsAreEightHoursBehind();
};

void TestProcessState::startValues()
{
    TestRoot root;
    QCOMPARE(InterfaceLanguage::current(), 1);
    QCOMPARE(NetworkState::netType(), 2);
    QCOMPARE(NetworkState::netState(), 5);
    QVERIFY(!TestActivity::immune());
    QCOMPARE(Diagnostics::debugAgingType(), 6);
    QCOMPARE(Diagnostics::outputMsgType(), 2);
    QCOMPARE(NetworkState::lisConnectState(), 1);
    const TestSession session;
    // "Nothing yet" differs by field: the age is -1, the disc's panel id is 0, and the record
    // holds the texts "-1" and "0".
    QCOMPARE(session.patient.getAge(), -1);
    QCOMPARE(session.disc.panelid, 0);
    QCOMPARE(session.record.panelID, QString("-1"));
    QCOMPARE(session.record.getLotNo(), QString("0"));
    QVERIFY(Worklist::Instance()->isEmpty());
    // Empty until the first remote start resets it to "IDLE", "0000".
    QCOMPARE(HttpRunStatus::get().status, QString());
    QCOMPARE(HttpRunStatus::get().errCode, QString());
    QVERIFY(!ServerHosts::mqttServer().isEmpty());

    // Both values are changed first, so that the resets below have something to undo.
    ClockSet::markSet();
    NetworkState::setWifiName(QString("clinic"));
    ClockSet::resetInstanceForTest();
    NetworkState::resetInstanceForTest();
    QVERIFY(!ClockSet::wasSet());
    QVERIFY(NetworkState::wifiName().isEmpty());
}

void TestProcessState::loginUserKeepsNoPassword()
{
    Struct_UserInfo row;
    row.id = 7;
    row.name = "vet";
    row.password = "s3cret";
    row.authority = 1;
    UserSession::setUser(row);
    QCOMPARE(UserSession::user().name, QString("vet"));
    QCOMPARE(UserSession::user().id, 7);
    QCOMPARE(UserSession::user().authority, 1);
    const LoginUserInfo user = UserSession::user();
    const QByteArray raw(reinterpret_cast<const char*>(&user), sizeof(LoginUserInfo));
    QVERIFY(!raw.contains("s3cret"));
}

void TestProcessState::worklistRecordClearsAndCopies()
{
    TestRoot root;
    PatientGet patient;
    patient.ID = "P1";
    patient.Species = "dog";
    patient.Birthday = "20200101";
    QVERIFY(Worklist::Instance()->add(patient));
    TestSession session;
    // The session takes a copy. Clearing it must leave the stored entry alone, which the check for
    // "P1" further down confirms.
    session.worklistEntry = Worklist::Instance()->entries().first();
    session.worklistEntry.clear();
    QVERIFY(session.worklistEntry.ID.isNull());
    QVERIFY(session.worklistEntry.Birthday.isNull());
    QCOMPARE(Worklist::Instance()->entries().first().ID, QString("P1"));
    // Clearing a record that was never filled must work as well.
    PatientGet empty;
    empty.clear();
    QVERIFY(empty.Species.isEmpty() && empty.Swatchtype.isEmpty());
}

void TestProcessState::sharedTextsAreSafeAcrossThreads()
{
    TestRoot root;
    // The writer thread holds a reference to this, so it has to be joined before the function
    // returns.
    Shared<QVector<quint32>> values;
    QThread* writer = QThread::create([&values] {
        for (int i = 0; i < 20000; ++i) {
            NetworkState::setWifiName(QString("cmd%1:err").arg(i));
            values.update([i](QVector<quint32>& v) { v.append(i); });
        }
    });
    writer->start();
    while (!writer->isFinished()) {
        const QString text = NetworkState::wifiName();
        // Empty is allowed for reads before the first write; after that a text must be complete up
        // to its ending.
        QVERIFY(text.isEmpty() || text.endsWith(":err"));
    }
    writer->wait();
    delete writer;
    // One element per update, so a lost update would show as a smaller size.
    QCOMPARE(values.get().size(), 20000);
}

// A run thread copies the start-up optical values into its log while a
// self-check on the GUI thread may rewrite them.
void TestProcessState::bootDaTextIsSafeAcrossThreads()
{
    TestRoot root;
    QThread* writer = QThread::create([] {
        for (int i = 0; i < 20000; ++i)
            Diagnostics::setBootDaValue(QString("boot:DA:340:%1").arg(i));
    });
    writer->start();
    while (!writer->isFinished()) {
        const QString text = Diagnostics::bootDaValue();
        QVERIFY(text.isEmpty() || text.startsWith("boot:DA:340:"));
    }
    writer->wait();
    delete writer;
    // The loop counts from 0, so the last of the 20000 writes carries 19999.
    QCOMPARE(Diagnostics::bootDaValue(), QString("boot:DA:340:19999"));
}

using WriteStep = std::function<void(int)>;
// The two fields of one write, read together; a torn read mixes two writes.
using ReadPair = std::function<QPair<QString, QString>()>;
// Lets the function types serve as columns of a test table. The aliases are needed because the
// macro would split the pair type at its comma.
Q_DECLARE_METATYPE(WriteStep)
Q_DECLARE_METATYPE(ReadPair)

// The HTTP control server reads the run status on its own thread while the
// run screen writes it; a store reads the user on a run's thread.
void TestProcessState::recordsReadWhileWrittenAreWhole_data()
{
    QTest::addColumn<WriteStep>("write");
    QTest::addColumn<ReadPair>("read");
    QTest::newRow("HTTP run status") << WriteStep([](int i) {
        // Both fields end up as the same number: for 12, "step 12" without its first five
        // characters is "12". Between the two assignments the record is half written, and that is
        // the state a reader must not see.
        HttpRunStatus::update([i](HttpProjectStatus& status) {
            status.status = QString::number(i);
            status.msg = QString("step %1").arg(i).mid(5);
        });
    }) << ReadPair([] {
        const HttpProjectStatus status = HttpRunStatus::get();
        return qMakePair(status.status, status.msg);
    });
    QTest::newRow("logged-in user") << WriteStep([](int i) {
        Struct_UserInfo row;
        row.id = i;
        row.name = QString::number(i);
        UserSession::setUser(row);
    }) << ReadPair([] {
        const LoginUserInfo user = UserSession::user();
        // An id of 0 is turned into an empty text, so a record with no user and no name counts as
        // matching.
        return qMakePair(user.name, user.id ? QString::number(user.id) : QString());
    });
}

void TestProcessState::recordsReadWhileWrittenAreWhole()
{
    QFETCH(WriteStep, write);
    QFETCH(ReadPair, read);
    TestRoot root;
    QThread* writer = QThread::create([&write] {
        // Starts at 1 because the user row reads id 0 as no user.
        for (int i = 1; i <= 20000; ++i)
            write(i);
    });
    writer->start();
    // Mismatches are counted rather than checked inside the loop, so the writer is joined and
    // deleted before a failure can end the test.
    int torn = 0;
    while (!writer->isFinished()) {
        const QPair<QString, QString> fields = read();
        if (fields.first != fields.second)
            ++torn;
    }
    writer->wait();
    delete writer;
    QCOMPARE(torn, 0);
    QCOMPARE(read().first, QString("20000"));
}

void TestProcessState::resultRecordClearKeepsTheTestTime()
{
    AnalyzeResult result;
    result.setDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    result.patientId = "A";
    result.patientAge = 12;
    result.setLotNo("QC1");
    // Patient and lot go back to their start values, age -1 and lot "0", while date and time stay
    // as set.
    result.clear();
    QCOMPARE(result.getDate(), QDate(2026, 5, 6));
    QCOMPARE(result.getTime(), QTime(7, 8, 9));
    QVERIFY(result.patientId.isEmpty());
    QCOMPARE(result.patientAge, -1);
    QCOMPARE(result.getLotNo(), QString("0"));
}

void TestProcessState::timestampsAreEightHoursBehind()
{
    const QDateTime utc(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC);
    // Midnight of 2 January 1970 UTC is 86400 s after the epoch. Eight hours are 28800 s, so the
    // expected value is 57600.
    QCOMPARE(AnalyzeResult::GetTimestamp(utc), qint64(86400 - 28800));
}

QTEST_GUILESS_MAIN(TestProcessState)
#include "tst_processstate.moc"
