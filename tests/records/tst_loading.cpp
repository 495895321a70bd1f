// Loading the records of a search: the search conditions against a store
// filled here and read back with the sqlite3 tool, typed text that stays
// text, the error records the list keeps, factory tables first, disc
// identities, and a results database on a USB stick in an older layout
// (made by the sqlite3 tool) that is only read.

#include "recordsfixture.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "records/recordquery.h"
#include "records/resultlist.h"
#include "store/usersession.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace RecordsFixture;

namespace {

// Passing this date as both start and end searches that one whole day, since the end day is
// included.
const QDate kMar1(2024, 3, 1);

// Patient ids in list order, so comparing with a literal list checks the order of the rows as well
// as which were found.
QStringList ids(const ResultList& list)
{
    QStringList out;
    for (int i = 0; i < list.size(); ++i)
        out << list.row(i).getPatientId();
    return out;
}

// Sets both halves of what the user filter depends on: the login switch, kept in the store, and
// the session's name and authority. Rows stored afterwards carry this name, so call it before
// storing as well as before searching.
void logIn(const QString& name, int authority, bool loginSwitch)
{
    Struct_Setting setting;
    setting.settingType = Struct_Setting::LoginRequired;
    setting.settingValue = loginSwitch ? 1 : 0;
    QVERIFY(SqliteInterface::Instance()->InsertIsOpenInfo(setting));
    UserSession::update([&](LoginUserInfo& user) {
        user.name = name;
        user.authority = authority;
    });
}

// Hex digest of the file's whole contents; taken before and after a search, it shows whether a
// single byte of the stick's database was changed.
QByteArray sha256(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// The stick's results database as an older program wrote it: no panelmark,
// grade, netupdate, curvestamp or checktype, times with a blank.
void makeOldStickDatabase(const QString& file)
{
    // Encoded by the program's own encoder, so that the search can decode it again; the bytes go
    // into the SQL as hex inside an x'...' blob literal.
    const QByteArray blob = AnalyzeResult::encodeTestDB({{"GLU", 70, 140, "mg/dL", 10, 700, 95}});
    // The inserts name no columns, so the values must stay in the order of the create statements.
    // S1 (2 March) carries the encoded GLU value, S2 (4 March) an empty blob. The one immune row,
    // S3, has its time written with a T instead of a blank.
    const QString sql =
        "create table PanelChkResult (panelid int, panellot char(6), panelindex int, chkdatetime "
        "datetime, versionsoft varchar(5), errcode int, patientspecies varchar(20), name "
        "varchar(20), mastername varchar(20), id varchar(20), age int, sex varchar(10), "
        "sampletype varchar(20), result blob, versionh606 varchar(5), versionfpga varchar(5), "
        "patientupdate int, test_User varchar(100));"
        "insert into PanelChkResult values (3, '2208', 12, '2024-03-02 10:00:00', '8', 0, 'Dog', "
        "'Rex', 'Ann', 'S1', 30, 'male', 'serum', x'" +
        QString::fromLatin1(blob.toHex()) +
        "', 'V10', 'F2', 0, '');"
        "insert into PanelChkResult values (3, '2208', 13, '2024-03-04 09:00:00', '8', 0, 'Dog', "
        "'Max', 'Bob', 'S2', 30, 'male', 'serum', x'', 'V10', 'F2', 0, '');"
        "create table ImmChkResult (machineid char(20), panelid int, panellot char(6), panelindex "
        "int, chkdatetime datetime, versionsoft varchar(5), errcode int, patientspecies "
        "varchar(20), name varchar(20), mastername varchar(20), id varchar(20), age int, sex "
        "varchar(10), sampletype varchar(20), result blob, versionhardware varchar(5), "
        "patientupdate int);"
        "insert into ImmChkResult values ('IMM9', 4, '230101', 2, '2024-03-03T08:00:00', '8', 0, "
        "'Cat', 'Tom', 'Cy', 'S3', 30, 'male', 'serum', x'', 'H2', 0);";
    // The tool builds the file in a process of its own, so the program's database connections play
    // no part. A false waitForFinished covers a tool that did not start or hung, and the exit code
    // covers SQL that failed.
    QProcess tool;
    tool.start("sqlite3", {file, sql});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
}

} // namespace

// QtTest calls init and cleanup around each test function, and for data-driven ones around each
// data row, so every row begins with a new TestRoot and stores the records it needs itself.
class TestLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchFindsWhatTheConditionNames();
    void typedTextIsSearchedLiterally_data();
    void typedTextIsSearchedLiterally();
    void userFilterByLoginAndAuthority_data();
    void userFilterByLoginAndAuthority();
    void startAfterEndListsNothing();
    void newestFirstFactoryTableFirst();
    void errorListKeepsDiscFaultsOnly();
    void faultCodeByBitPriority_data();
    void faultCodeByBitPriority();
    void testValuesDecodedWhenOpened();
    void stickDatabaseInOldLayout();
    void stickImmuneAndErrorSearches();
    void unreadableStickDatabase_data();
    void unreadableStickDatabase();

private:
    // Held by pointer so that each test can get a new root and drop it at its end; plugStick needs
    // it to place the stick's folder.
    std::unique_ptr<TestRoot> m_root;
};

// The disc identities expected below begin with 456789, the last six characters of this device ID;
// changing it means changing those strings too.
void TestLoading::init()
{
    m_root = std::make_unique<TestRoot>();
    DeviceSettingIni::Instance()->setDeviceID("CV4000456789");
    InterfaceLanguage::set(1);
}

void TestLoading::cleanup()
{
    m_root.reset();
}

// 2024-03-01 to 2024-03-05, record number 42, an ordinary user: the rows
// the sqlite3 tool finds with that condition written out, and only those.
void TestLoading::searchFindsWhatTheConditionNames()
{
    logIn("user1", 1, true);
    // The last argument is the panel index, by which the rows are told apart later. Rows 1 and 2
    // lie on the first and last second of the range, 3 and 4 one second outside it, and 5 has
    // another record number.
    storeResult("42", QDateTime(kMar1, QTime(0, 0, 0)), 1, 0, 1);
    storeResult("42", QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)), 1, 0, 2);
    storeResult("42", QDateTime(QDate(2024, 3, 6), QTime(0, 0, 0)), 1, 0, 3);
    storeResult("42", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), 1, 0, 4);
    storeResult("43", QDateTime(QDate(2024, 3, 3), QTime(12, 0)), 1, 0, 5);
    // Row 6 matches in date and number but is stored under another user. The name must be set back
    // before the condition is built, or the search would look for user2's rows.
    UserSession::update([](LoginUserInfo& user) { user.name = "user2"; });
    storeResult("42", QDateTime(QDate(2024, 3, 3), QTime(12, 0)), 1, 0, 6);
    UserSession::update([](LoginUserInfo& user) { user.name = "user1"; });

    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry,
                       RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1,
                                                    QDate(2024, 3, 5), "42")),
             ResultList::Listed);
    QStringList indexes;
    for (int i = 0; i < list.size(); ++i)
        indexes << QString::number(list.row(i).panelindex);
    // The upper bound is the day after the end date, exclusive, so 23:59:59 on 5 March is still
    // found and midnight on 6 March is not. The inner select fixes the order in which group_concat
    // joins the indexes.
    const QByteArray expected = sqlite3(
        storeFile(), "select group_concat(panelindex) from (select panelindex from PanelChkResult "
                     "where chkdatetime < '2024-03-06' and chkdatetime >= '2024-03-01' and "
                     "id='42' and test_User='user1' order by chkdatetime desc)");
    QCOMPARE(indexes.join(',').toLatin1(), expected);
    // The fixed answer guards against the list and the hand-written statement being wrong in the
    // same way, for example both empty.
    QCOMPARE(indexes, QStringList({"2", "1"}));
}

void TestLoading::typedTextIsSearchedLiterally_data()
{
    // Each text would go wrong if it were pasted into SQL, used as a pattern or trimmed: "4_" as a
    // LIKE pattern also matches "42", "%" matches everything, and " 42" without its blank becomes
    // the other row's id.
    QTest::addColumn<QString>("typed");
    QTest::newRow("quote") << "4'2";
    QTest::newRow("percent") << "%";
    QTest::newRow("underscore") << "4_";
    QTest::newRow("statement") << "'; DROP TABLE PanelChkResult; --";
    QTest::newRow("blank") << " 42";
}

void TestLoading::typedTextIsSearchedLiterally()
{
    QFETCH(QString, typed);
    const QDateTime when(kMar1, QTime(9, 0));
    // The row with id 42 is the decoy: it must stay out of the list whatever was typed.
    storeResult("42", when, 1, 0, 1);
    storeResult(typed, when.addSecs(60), 1, 0, 2);
    ResultList list;
    QCOMPARE(
        list.load(RecordQuery::Biochemistry,
                  RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1, kMar1, typed)),
        ResultList::Listed);
    QCOMPARE(ids(list), QStringList{typed});
    // Both rows must still be there, which also shows that the typed DROP TABLE was never
    // executed.
    QCOMPARE(sqlite3(storeFile(), "select count(*) from PanelChkResult"), QByteArray("2"));
}

void TestLoading::userFilterByLoginAndAuthority_data()
{
    QTest::addColumn<bool>("loginSwitch");
    QTest::addColumn<int>("authority");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("listed");
    // Two users store one row each, so 1 means that the filter was applied and 2 that it was not.
    // It applies only with the login switch on, authority 1 and the biochemistry table; each later
    // row changes one of these three.
    QTest::newRow("ordinary user") << true << 1 << int(RecordQuery::Biochemistry) << 1;
    QTest::newRow("administrator") << true << 0 << int(RecordQuery::Biochemistry) << 2;
    QTest::newRow("login off") << false << 1 << int(RecordQuery::Biochemistry) << 2;
    // The immune table keeps no user: an ordinary user sees every immune result.
    QTest::newRow("immune") << true << 1 << int(RecordQuery::Immune) << 2;
}

void TestLoading::userFilterByLoginAndAuthority()
{
    QFETCH(bool, loginSwitch);
    QFETCH(int, authority);
    QFETCH(int, kind);
    QFETCH(int, listed);
    const QDateTime when(kMar1, QTime(9, 0));
    for (const char* user : {"user1", "user2"}) {
        // Logging in before each insert gives the biochemistry row that user's name.
        logIn(user, authority, loginSwitch);
        AnalyzeResult r = result("P", when.addSecs(QLatin1String(user) == "user1" ? 0 : 60));
        if (kind == RecordQuery::Immune)
            QVERIFY(SqliteInterface::Instance()->insertImmResultData(&r));
        else
            QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
    }
    // The loop leaves user2 logged in; the search is made as user1, with the authority and switch
    // of the data row still in force.
    UserSession::update([](LoginUserInfo& user) { user.name = "user1"; });
    ResultList list;
    list.load(kind, RecordQuery::searchCondition(kind, kMar1, kMar1, QString()));
    QCOMPARE(list.size(), listed);
}

void TestLoading::startAfterEndListsNothing()
{
    // Both records lie on 3 March, between the two dates, so they would turn up if a reversed
    // range were quietly swapped. The result must be Nothing for the list and no names for the QC
    // types.
    storeResult("1", QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    storeQc("zonghe24xiang", "L1", QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry,
                       RecordQuery::searchCondition(RecordQuery::Biochemistry, QDate(2024, 3, 5),
                                                    kMar1, QString())),
             ResultList::Nothing);
    QStringList names;
    SqliteInterface::Instance()->getQCChktype(RecordQuery::qcCondition(QDate(2024, 3, 5), kMar1),
                                              names);
    QVERIFY(names.isEmpty());
}

void TestLoading::newestFirstFactoryTableFirst()
{
    const QDateTime when(kMar1, QTime(9, 0));
    storeResult("normal-old", when, 1, 0, 1);
    storeResult("normal-new", when.addSecs(3600), 1, 0, 2);
    for (int i = 0; i < 2; ++i) {
        // The factory rows fall at 9:01 and 11:01, the normal ones at 9:00 and 10:00. By time
        // alone the order would be factory-new, normal-new, factory-old, normal-old, so the
        // expected list shows that the table counts before the time.
        AnalyzeResult r = result(i ? "factory-new" : "factory-old", when.addSecs(60 + i * 7200), i);
        QVERIFY(SqliteInterface::Instance()->insertChkResultData_Fac(&r));
    }
    const SqlCondition day =
        RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1, kMar1, QString());
    ResultList list;
    list.load(RecordQuery::Biochemistry, day);
    QCOMPARE(ids(list), QStringList({"normal-new", "normal-old"}));
    // The same condition now also reads the factory table. The second load replaces the first
    // list: four rows, not six.
    StartMode::setType(1);
    list.load(RecordQuery::Biochemistry, day);
    QCOMPARE(ids(list), QStringList({"factory-new", "factory-old", "normal-new", "normal-old"}));
    // Status and upload state come from the normal table only.
    QCOMPARE(list.row(2).valid, 1);
    QCOMPARE(list.row(0).valid, 0);
}

void TestLoading::errorListKeepsDiscFaultsOnly()
{
    const QDateTime when(kMar1, QTime(9, 0));
    struct Row
    {
        int errcode;
        bool withValues;
    };
    // Expected to be listed: 0x20, 0x40, and 0x100000 when 0x20000000 is set with it. Expected to
    // be left out: 0x100000 alone, and 0x4000 without test values.
    const Row rows[] = {{0x20, true},
                        {0x100000, true},
                        {0x20000000 | 0x100000, true},
                        {0x4000, false},
                        {0x40, true}};
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // The loop counter is also the panel index, which lets the update below reach exactly this
        // row, and it puts the rows one minute apart.
        AnalyzeResult r = result(QString(), when.addSecs(i * 60), i);
        r.setPanelErrcode(rows[i].errcode);
        r.summary = "summary";
        QVERIFY(SqliteInterface::Instance()->insertChkErrData(&r));
        // The fixture's result always holds an ALT value, so the blob is emptied in the store
        // afterwards.
        if (!rows[i].withValues)
            sqlite3(storeFile(),
                    QString("update PanelChkErr set result = x'' where panelindex = %1").arg(i));
    }
    ResultList list;
    QCOMPARE(list.load(RecordQuery::Errors,
                       RecordQuery::searchCondition(RecordQuery::Errors, kMar1, kMar1, QString())),
             ResultList::Listed);
    QStringList codes;
    for (int i = 0; i < list.size(); ++i) {
        // Written in hex without a prefix, newest first: the last row stored, 0x40, comes out as
        // the first code, "40".
        codes << QString::number(list.row(i).getPanelErrcode(), 16);
        QCOMPARE(list.row(i).valid, 0);
        QVERIFY(list.row(i).summary.isEmpty());
    }
    QCOMPARE(codes, QStringList({"40", "20100000", "20"}));
    // Row 0 is the record stored with index 4, hence the ending; panel ID 7 is padded to 07.
    QCOMPARE(list.row(0).getDiscType(), QString("456789-9-V11-F3-07-2301-4"));
}

void TestLoading::faultCodeByBitPriority_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<QString>("code");
    // Read with the next row, this shows the priority: bit 5 alone gives 0210, but with bit 20
    // also set the code is 0206.
    QTest::newRow("bits 5 and 20") << quint32(0x100020) << "0206";
    QTest::newRow("bit 5") << quint32(0x20) << "0210";
    QTest::newRow("bits 3 and 22") << quint32(0x400008) << "02081";
    // The top bit makes the value negative once it is cast to int, so this row covers a code that
    // must be found in spite of the sign.
    QTest::newRow("bit 31") << quint32(0x80000000) << "0207";
    QTest::newRow("bit 26") << quint32(0x4000000) << "0239";
    QTest::newRow("unlisted bits") << quint32(0x7) << "";
}

void TestLoading::faultCodeByBitPriority()
{
    QFETCH(quint32, bits);
    QFETCH(QString, code);
    QCOMPARE(RecordQuery::faultCode(int(bits)), code);
}

void TestLoading::testValuesDecodedWhenOpened()
{
    storeResult("1", QDateTime(kMar1, QTime(9, 0)));
    ResultList list;
    list.load(RecordQuery::Biochemistry,
              RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1, kMar1, QString()));
    // A row from the list has no test values yet; record, recordsOpenedAt and records return them
    // decoded. The 35 and ALT expected below are those put in by the fixture's result.
    QVERIFY(list.row(0).getTestDB().isEmpty());
    QCOMPARE(list.record(0).getTestDB().size(), 1);
    QCOMPARE(list.record(0).getTestDB().first().value, 35.0);
    QCOMPARE(list.recordsOpenedAt(0).first().getTestDB().size(), 1);
    QCOMPARE(list.records().first().getTestDB().first().name, QString("ALT"));
    QCOMPARE(list.row(0).getDiscType(), QString("456789-9-V11-F3-07-2301-1"));
}

void TestLoading::stickDatabaseInOldLayout()
{
    // This record lies inside the searched range but must not be listed: with a results database
    // on the stick, the search reads the stick instead of the store.
    storeResult("own", QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    const QString file = plugStick(*m_root) + "/" + ResultList::kStickFile;
    makeOldStickDatabase(file);
    // Hash and file list are taken before the search, to show afterwards that the stick's file is
    // unchanged and that no working copy was left in the program's folder.
    const QByteArray before = sha256(file);
    const QStringList appBefore = QDir(SystemPaths::appDir()).entryList(QDir::Files);

    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry,
                       RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1,
                                                    QDate(2024, 3, 5), QString())),
             ResultList::Listed);
    QCOMPARE(ids(list), QStringList({"S2", "S1"}));
    const AnalyzeResult s1 = list.record(1);
    // Built from the stick's row: versionsoft 8, V10, F2, panelid 3 padded to 03, lot 2208, index
    // 12. Only the leading 456789 comes from this instrument's device ID.
    QCOMPARE(s1.getDiscType(), QString("456789-8-V10-F2-03-2208-12"));
    QCOMPARE(s1.getDateTime(), QDateTime(QDate(2024, 3, 2), QTime(10, 0)));
    // What the old table has no column for must come out empty or zero instead of making the
    // search fail.
    QVERIFY(s1.panelmark.isEmpty());
    QCOMPARE(s1.getPanelGrade(), 0);
    QCOMPARE(s1.valid, 0);
    QCOMPARE(s1.getTestDB().first().name, QString("GLU"));
    // The record number narrows the stick's rows as it does the store's.
    list.load(
        RecordQuery::Biochemistry,
        RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1, QDate(2024, 3, 5), "S1"));
    QCOMPARE(ids(list), QStringList{"S1"});

    QCOMPARE(sha256(file), before);
    QCOMPARE(QDir(SystemPaths::appDir()).entryList(QDir::Files), appBefore);
    // The named connection must be gone after the load; a connection left registered could keep
    // the stick's file open.
    QVERIFY(!QSqlDatabase::contains(ResultList::kStickConnection));
}

void TestLoading::stickImmuneAndErrorSearches()
{
    // The error goes into the instrument's store, while the stick made below has no error table at
    // all, so finding one error later shows where it was read.
    AnalyzeResult err = result(QString(), QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    err.setPanelErrcode(0x20);
    QVERIFY(SqliteInterface::Instance()->insertChkErrData(&err));
    makeOldStickDatabase(plugStick(*m_root) + "/" + ResultList::kStickFile);
    ResultList list;
    QCOMPARE(
        list.load(RecordQuery::Immune, RecordQuery::searchCondition(RecordQuery::Immune, kMar1,
                                                                    QDate(2024, 3, 5), QString())),
        ResultList::Listed);
    QCOMPARE(ids(list), QStringList{"S3"});
    // An immune identity starts with the row's own machineid, not the device ID, followed by
    // versionsoft 8, versionhardware H2, panelid 04, lot and index.
    QCOMPARE(list.row(0).getDiscType(), QString("IMM9-8-H2-04-230101-2"));
    // Error records always come from the instrument's own store.
    QCOMPARE(
        list.load(RecordQuery::Errors, RecordQuery::searchCondition(RecordQuery::Errors, kMar1,
                                                                    QDate(2024, 3, 5), QString())),
        ResultList::Listed);
    QCOMPARE(list.size(), 1);
}

void TestLoading::unreadableStickDatabase_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    QTest::newRow("not SQLite") << QByteArray("this is a text file, not a database\n") << false;
    // A folder in the file's place cannot be opened as a database. Unlike taking away read
    // permission, this also works when the tests run as root.
    QTest::newRow("cannot be read") << QByteArray() << true;
}

void TestLoading::unreadableStickDatabase()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    // A record that the search would find in the store: the list must nevertheless stay empty, so
    // that an unreadable stick is reported and not hidden behind the instrument's own results.
    storeResult("own", QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
    const QString file = plugStick(*m_root) + "/" + ResultList::kStickFile;
    if (folder)
        QDir().mkpath(file);
    else
        TestRoot::writeFile(file, contents);
    const QStringList appBefore = QDir(SystemPaths::appDir()).entryList(QDir::Files);
    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry,
                       RecordQuery::searchCondition(RecordQuery::Biochemistry, kMar1,
                                                    QDate(2024, 3, 5), QString())),
             ResultList::StickUnreadable);
    QVERIFY(list.isEmpty());
    QCOMPARE(QDir(SystemPaths::appDir()).entryList(QDir::Files), appBefore);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLoading)
#include "tst_loading.moc"
