// Process-wide state and the worklist record.
#include "testroot.h"

#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "links/worklist.h"
#include "run/testactivity.h"
#include "run/testsession.h"
#include "shell/globalvariable.h"

#include <QtTest>

class TestProcessState : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void loginUserKeepsNoPassword();
    void worklistRecordClearsAndCopies();
    void sharedTextsAreSafeAcrossThreads();
    void bootDaTextIsSafeAcrossThreads();
    void resultRecordClearKeepsTheTestTime();
    void timestampsAreEightHoursBehind();
};

void TestProcessState::startValues()
{
    TestRoot root;
    QCOMPARE(InterfaceLanguage::current(), 1);
    QCOMPARE(GlobalVariable::gs_nettype.load(), 2);
    QCOMPARE(GlobalVariable::gs_netstate.load(), 5);
    QVERIFY(!TestActivity::immune());
    QCOMPARE(Diagnostics::debugAgingType(), 6);
    QCOMPARE(Diagnostics::outputMsgType(), 2);
    QCOMPARE(GlobalVariable::gs_LisConnectState, 1);
    const TestSession session;
    QCOMPARE(session.patient.getAge(), -1);
    QCOMPARE(session.disc.panelid, 0);
    QCOMPARE(session.record.panelID, QString("-1"));
    QCOMPARE(session.record.getLotNo(), QString("0"));
    QVERIFY(Worklist::Instance()->isEmpty());
    // Empty until the first remote start resets it to "IDLE", "0000".
    QCOMPARE(GlobalVariable::gs_http_ptrdstatus.status, QString());
    QCOMPARE(GlobalVariable::gs_http_ptrdstatus.errCode, QString());
    QVERIFY(!GlobalVariable::gs_mqttserver.isEmpty());
    QVERIFY(GlobalVariable::gs_watcher == nullptr);

    GlobalVariable::gs_Datetime = true;
    GlobalVariable::gs_wificonnectname = QString("clinic");
    GlobalVariable::resetInstanceForTest();
    QVERIFY(!GlobalVariable::gs_Datetime);
    QVERIFY(GlobalVariable::gs_wificonnectname.get().isEmpty());
}

void TestProcessState::loginUserKeepsNoPassword()
{
    Struct_UserInfo row;
    row.id = 7;
    row.name = "vet";
    row.password = "s3cret";
    row.authority = 1;
    GlobalVariable::g_LoginUser = row;
    QCOMPARE(GlobalVariable::g_LoginUser.name, QString("vet"));
    QCOMPARE(GlobalVariable::g_LoginUser.id, 7);
    QCOMPARE(GlobalVariable::g_LoginUser.authority, 1);
    const QByteArray raw(reinterpret_cast<const char*>(&GlobalVariable::g_LoginUser),
                         sizeof(LoginUserInfo));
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
    session.worklistEntry = Worklist::Instance()->entries().first();
    session.worklistEntry.clear();
    QVERIFY(session.worklistEntry.ID.isNull());
    QVERIFY(session.worklistEntry.Birthday.isNull());
    QCOMPARE(Worklist::Instance()->entries().first().ID, QString("P1"));
    PatientGet empty;
    empty.clear();
    QVERIFY(empty.Species.isEmpty() && empty.Swatchtype.isEmpty());
}

void TestProcessState::sharedTextsAreSafeAcrossThreads()
{
    TestRoot root;
    Shared<QVector<quint32>> values;
    QThread* writer = QThread::create([&values] {
        for (int i = 0; i < 20000; ++i) {
            GlobalVariable::gs_wificonnectname = QString("cmd%1:err").arg(i);
            values.update([i](QVector<quint32>& v) { v.append(i); });
        }
    });
    writer->start();
    while (!writer->isFinished()) {
        const QString text = GlobalVariable::gs_wificonnectname;
        QVERIFY(text.isEmpty() || text.endsWith(":err"));
    }
    writer->wait();
    delete writer;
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
    QCOMPARE(Diagnostics::bootDaValue(), QString("boot:DA:340:19999"));
}

void TestProcessState::resultRecordClearKeepsTheTestTime()
{
    AnalyzeResult result;
    result.setDateTime(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    result.patientId = "A";
    result.patientAge = 12;
    result.setLotNo("QC1");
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
    QCOMPARE(AnalyzeResult::GetTimestamp(utc), qint64(86400 - 28800));
}

QTEST_GUILESS_MAIN(TestProcessState)
#include "tst_processstate.moc"
