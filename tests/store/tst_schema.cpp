// The layout of a new database, the upgrade of older files, the clearing
// operations, the species versions and a database that cannot be opened.
#include "sqlitecli.h"
#include "testroot.h"

#include "store/dbrecords.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QMap>
#include <QtTest>

namespace {

// Every table of a new file with its columns, as an outside reader sees them.
const QMap<QString, QString> kNewLayout = {
    {"ProjectNameId", "id int|ProjectName varchar(20)"},
    {"QualityControlResult",
     "name varchar(20)|lot varchar(40)|result varchar(10)|analyzeType varchar(20)|"
     "analyzeDate date|analyzeTime time|unit varchar(20)|discType varchar(40)|netupdate int|"
     "curvestamp int|test_User varchar(100)|lastcalibratetime int"},
    {"PanelChkResult",
     "panelid int|panellot char(6)|panelindex int|chkdatetime datetime|versionsoft varchar(5)|"
     "errcode int|patientspecies varchar(20)|name varchar(20)|mastername varchar(20)|"
     "id varchar(20)|age int|sex varchar(10)|sampletype varchar(10)|result blob|"
     "versionh606 varchar(5)|versionfpga varchar(5)|patientupdate int|panelmark varchar(20)|"
     "grade int|netupdate int|curvestamp int|test_User varchar(100)|summary varchar(255)|"
     "valid int|bloodtype varchar(10)|lastcalibratetime int|summary1 varchar(255)"},
    {"PanelChkErr",
     "panelid tinyint|panellot char(6)|panelindex int|chkdatetime datetime|"
     "versionsoft varchar(5)|sampletype varchar(10)|errcode int|summary varchar(255)|"
     "versionh606 varchar(5)|versionfpga varchar(5)|result blob|panelmark varchar(20)|"
     "grade int|netupdate int|curvestamp int|test_User varchar(100)"},
    {"PanelChkResult_Fac",
     "panelid int|panellot char(6)|panelindex int|chkdatetime datetime|versionsoft varchar(5)|"
     "errcode int|patientspecies varchar(20)|name varchar(20)|mastername varchar(20)|"
     "id varchar(20)|age int|sex varchar(10)|sampletype varchar(10)|result blob|"
     "versionh606 varchar(5)|versionfpga varchar(5)|panelmark varchar(20)|grade int|"
     "curvestamp int"},
    {"MachineErr", "errdatetime datetime|errcode int|summary varchar(255)|versionsoft varchar(5)|"
                   "versionh606 varchar(5)|versionfpga varchar(5)|errupdate int"},
    {"ImmChkResult",
     "machineid char(20)|panelid int|panellot char(6)|panelindex int|chkdatetime datetime|"
     "versionsoft varchar(5)|errcode int|patientspecies varchar(20)|name varchar(20)|"
     "mastername varchar(20)|id varchar(20)|age int|sex varchar(10)|sampletype varchar(10)|"
     "result blob|versionhardware varchar(5)|patientupdate int|checktype int|netupdate int"},
    {"ImmChkErr",
     "machineid char(20)|panelid tinyint|panellot char(6)|panelindex int|chkdatetime datetime|"
     "versionsoft varchar(5)|sampletype varchar(10)|errcode int|summary varchar(255)|"
     "versionhardware varchar(5)|checktype int|netupdate int"},
    {"ImmChkResult_Fac",
     "machineid char(20)|panelid int|panellot char(6)|panelindex int|chkdatetime datetime|"
     "versionsoft varchar(5)|errcode int|patientspecies varchar(20)|name varchar(20)|"
     "mastername varchar(20)|id varchar(20)|age int|sex varchar(10)|sampletype varchar(10)|"
     "result blob|versionhardware varchar(5)|checktype int"},
    {"ImmQualityControlResult",
     "machineid char(20)|name varchar(20)|lot varchar(40)|result varchar(10)|"
     "analyzeType varchar(20)|analyzeDate date|analyzeTime time|unit varchar(20)|"
     "discType varchar(40)|netupdate int"},
    {"SPECIESVERSION", "ID int|version char(20)"},
    {"ImmMachineErr", "machineid char(20)|errdatetime datetime|errcode int|summary varchar(255)|"
                      "versionsoft varchar(5)|versionhardware varchar(5)|errupdate int"},
    {"Table_User",
     "id integer|name varchar(100)|password varchar(100)|authority int|createTime datetime|"
     "modifyTime datetime"},
    {"Table_Setting",
     "id integer|settingType int|settingValue int|createTime datetime|modifyTime datetime"},
    {"Table_CommonTypeName",
     "id integer|typeName varchar(100)|createTime datetime|modifyTime datetime"},
};

// An older layout: the first tables of early versions, one row in each.
const char kOldLayout[] =
    "create table ProjectNameId (id int primary key, ProjectName varchar(20));"
    "insert into ProjectNameId values (50, 'renamedbyhand');"
    "create table QualityControlResult (name varchar(20), lot varchar(40), result varchar(10), "
    "analyzeType varchar(20), analyzeDate date, analyzeTime time);"
    "insert into QualityControlResult values ('ALB', 'Q1', '3.2', 'x', '2020-01-02', '10:00:00');"
    "create table PanelChkResult (panelid int, panellot char(6), panelindex int, "
    "chkdatetime datetime, versionsoft varchar(5), errcode int, patientspecies varchar(20), "
    "name varchar(20), mastername varchar(20), id varchar(20), age int, sex varchar(10), "
    "sampletype varchar(10), result blob, versionh606 varchar(5), versionfpga varchar(5), "
    "primary key (panelid, panellot, panelindex, chkdatetime));"
    "insert into PanelChkResult values (60, '200101', 7, '2020-01-02T10:00:00', '5', 0, 'dog', "
    "'Rex', 'Ann', 'P1', 3, 'male', 'serum', x'0102', '0140', '0302');"
    "create table PanelChkErr (panelid tinyint, panellot char(6), panelindex int, "
    "chkdatetime datetime, versionsoft varchar(5), sampletype varchar(10), errcode int, "
    "summary varchar(255), versionh606 varchar(5), versionfpga varchar(5), "
    "primary key (panelid, panellot, panelindex, chkdatetime));"
    "create table MachineErr (errdatetime datetime, errcode int, summary varchar(255), "
    "versionsoft varchar(5), versionh606 varchar(5), versionfpga varchar(5), errupdate int, "
    "primary key (errdatetime));"
    "insert into MachineErr values ('2020-01-02T10:00:00', 1234, 'old fault', '5', '', '', 0);";

// The indexes of every file: the disc keys and those the searches use.
const QStringList kIndexes = {
    "ImmChkErr:immerrpanel",        "ImmChkResult:immpanel",     "ImmChkResult:immresulttime",
    "PanelChkErr:panelerr",         "PanelChkErr:resulterrtime", "PanelChkResult:panel",
    "PanelChkResult:resultpatient", "PanelChkResult:resulttime", "QualityControlResult:qcdate"};

// Indexes SQLite makes by itself for a primary key have a null sql entry in sqlite_master, so they
// are left out and only those made by a create index statement remain. The sort matters because
// the result is compared with kIndexes as an ordered list.
QStringList indexes(const QString& file)
{
    return SqliteCli::lines(file, "select tbl_name || ':' || name from sqlite_master where "
                                  "type='index' and sql is not null order by 1;");
}

// The path is built from the working directory at the moment of the call, so it has to be asked
// for after init() has set up the test's root.
QString dbFile()
{
    return QDir::current().absoluteFilePath(SqliteInterface::kFileName);
}

// The dump holds the create statements as well as the rows, so comparing two of them shows a
// changed layout and changed data alike.
QString dump()
{
    return SqliteCli::run(dbFile(), ".dump");
}

} // namespace

// Each test drives SqliteInterface and then mostly checks the file with the sqlite command line,
// so that a mistake in the interface's own reading cannot hide one in its writing. The first
// Instance() call creates or opens the file. resetInstanceForTest() followed by Instance() plays
// the part of a program restart on the same file.
class SchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root.reset(new TestRoot); }
    // Runs after a failed test too. The old root is therefore gone before init() builds the next
    // one; reset(new TestRoot) alone would construct the new root before destroying the old.
    void cleanup() { m_root.reset(); }

    void newFileHasEveryTableAndColumn()
    {
        // The call is made for its effect: getting the instance is enough to create the file with
        // its whole layout, without a call of addschema().
        SqliteInterface::Instance();
        const QString file = dbFile();
        // The sqlite_ names belong to SQLite itself and are no part of the layout. QMap hands out
        // its keys sorted, which matches the order by name here, so a missing table and an extra
        // one both fail.
        QCOMPARE(SqliteCli::lines(file, "select name from sqlite_master where type='table' "
                                        "and name not like 'sqlite_%' order by name;"),
                 QStringList(kNewLayout.keys()));
        // Columns are compared as one joined text, so their order and declared types count as well
        // as their names.
        for (auto it = kNewLayout.cbegin(); it != kNewLayout.cend(); ++it)
            QCOMPARE(SqliteCli::columns(file, it.key()).join('|'), it.value());
        QCOMPARE(indexes(file), kIndexes);
    }

    void newFileHoldsTheSeedRows()
    {
        SqliteInterface::Instance();
        const QString file = dbFile();
        // The ids are not consecutive: 62 rows spread between 50 and 999. The count and both ends
        // are checked here, one gap (78) and a few names below.
        QCOMPARE(SqliteCli::run(file, "select count(*), min(id), max(id) from ProjectNameId;"),
                 QStringLiteral("62|50|999"));
        QCOMPARE(SqliteCli::run(file, "select count(*) from ProjectNameId where id = 78;"),
                 QStringLiteral("0"));
        const QStringList samples = {"50|zonghezhenduan", "69|tangzhibanguangansuan",
                                     "84|ningxue4xiang", "111|shoushuqianjiance92",
                                     "999|neibudianjiezhi"};
        // Each sample is the key and the expected answer at once: from "84|ningxue4xiang" the part
        // before the bar, 84, goes into the query, and the query must give back the whole text.
        for (const QString& row : samples)
            QCOMPARE(SqliteCli::run(file, QStringLiteral("select id || '|' || ProjectName from "
                                                         "ProjectNameId where id = %1;")
                                              .arg(row.section('|', 0, 0))),
                     row);
        // Two species rows, ids 0 and 1, both start at version 0. UpdateSpeciesVersion() later
        // changes these rows and adds none.
        QCOMPARE(SqliteCli::lines(file, "select ID, version from SPECIESVERSION order by ID;"),
                 QStringList({"0|0", "1|0"}));
    }

    void secondStartAndAddschemaChangeNothing()
    {
        SqliteInterface::Instance();
        // Taken after the first start, when the layout and seed rows are in place; the second
        // start and the extra addschema() must then leave the text identical.
        const QString before = dump();
        SqliteInterface::resetInstanceForTest();
        SqliteInterface::Instance()->addschema();
        QCOMPARE(dump(), before);
    }

    // Covers the upgrade: missing tables, columns, indexes and seed rows are added, while what the
    // old file already holds stays as it was.
    void olderFileGainsExactlyWhatItLacks()
    {
        // The old file must exist before the first Instance() call, or the interface would create
        // a new one instead of upgrading. Create and insert statements print nothing, hence the
        // empty text expected.
        QCOMPARE(SqliteCli::run(dbFile(), kOldLayout), QString());
        SqliteInterface::Instance()->addschema();
        const QString file = dbFile();

        QCOMPARE(SqliteCli::lines(file, "select name from sqlite_master where type='table' "
                                        "and name not like 'sqlite_%' order by name;"),
                 QStringList(kNewLayout.keys()));
        // Added columns come at the end, in the order they were added.
        QCOMPARE(SqliteCli::columns(file, "PanelChkResult").mid(16).join('|'),
                 QStringLiteral("panelmark varchar(20)|grade int|netupdate int|curvestamp int|"
                                "test_User varchar(100)|summary varchar(255)|valid int|"
                                "bloodtype varchar(10)|lastcalibratetime int|"
                                "summary1 varchar(255)|patientupdate int"));
        // The old table has six columns, so mid(6) leaves just the added ones. PanelChkResult
        // above starts at 16 in the same way; its patientupdate ends up last here but follows
        // versionfpga in a new file, which is why that list is written out instead of taken from
        // kNewLayout.
        QCOMPARE(SqliteCli::columns(file, "QualityControlResult").mid(6).join('|'),
                 QStringLiteral("unit varchar(20)|discType varchar(40)|netupdate int|"
                                "curvestamp int|test_User varchar(100)|lastcalibratetime int"));
        QCOMPARE(SqliteCli::columns(file, "PanelChkErr").mid(10).join('|'),
                 QStringLiteral("result blob|panelmark varchar(20)|grade int|netupdate int|"
                                "curvestamp int|test_User varchar(100)"));
        // MachineErr was already complete in the old layout, so it must match the new one exactly,
        // with no column added twice.
        QCOMPARE(SqliteCli::columns(file, "MachineErr").join('|'), kNewLayout["MachineErr"]);

        // Rows stay, the hand-changed seed name too.
        QCOMPARE(SqliteCli::run(file, "select name, mastername, hex(result), summary is null "
                                      "from PanelChkResult;"),
                 QStringLiteral("Rex|Ann|0102|1"));
        QCOMPARE(SqliteCli::run(file, "select name, lot, result from QualityControlResult;"),
                 QStringLiteral("ALB|Q1|3.2"));
        QCOMPARE(SqliteCli::run(file, "select summary from MachineErr;"),
                 QStringLiteral("old fault"));
        // Seeding goes by id: row 50 exists, so its changed name is not overwritten.
        QCOMPARE(SqliteCli::run(file, "select ProjectName from ProjectNameId where id = 50;"),
                 QStringLiteral("renamedbyhand"));
        // The old file held one seed row, so the upgrade added the 61 missing ones to reach the 62
        // of a new file.
        QCOMPARE(SqliteCli::run(file, "select count(*) from ProjectNameId;"), QStringLiteral("62"));
        // The old script creates no index of its own, so all nine come from the upgrade.
        QCOMPARE(indexes(file), kIndexes);
    }

    void clearProjectNameIdReseedsAtTheNextStart()
    {
        SqliteInterface::Instance();
        // With a changed name in row 50, the seed name found after the restart proves that the row
        // was written anew and did not merely survive the clearing.
        SqliteCli::run(dbFile(), "update ProjectNameId set ProjectName='x' where id=50;");
        SqliteInterface::Instance()->clearProjectNameID();
        // The entry under 7 is no seed id. It shows that getProjectName() adds to the caller's map
        // and does not empty it first; with the table cleared, the map comes back unchanged.
        QMap<int, QString> names{{7, "kept"}};
        SqliteInterface::Instance()->getProjectName(names);
        QCOMPARE(names, (QMap<int, QString>{{7, "kept"}}));

        SqliteInterface::resetInstanceForTest();
        SqliteInterface::Instance()->getProjectName(names);
        // 62 seed names plus the caller's own entry 7 make 63.
        QCOMPARE(names.size(), 63);
        QCOMPARE(names.value(50), QStringLiteral("zonghezhenduan"));
        QCOMPARE(names.value(7), QStringLiteral("kept"));
    }

    // Puts one row into each table, so that after clear() a count of 0 or 1 tells the emptied
    // tables from the kept ones.
    void clearKeepsUsersSettingsSpeciesAndFaults()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        Struct_UserInfo user;
        user.name = "admin";
        user.password = "1234";
        QVERIFY(db->AddUserInfo(user));
        Struct_Setting setting;
        setting.settingType = Struct_Setting::LoginRequired;
        setting.settingValue = 1;
        QVERIFY(db->InsertSettingInfo(setting));
        Struct_CommonTypeName species;
        species.typeName = "Ferret";
        QVERIFY(db->AddCommonTypeName(species));
        QVERIFY(db->insertMachineErrData({1001, "lamp"}));
        const QString file = dbFile();
        const QStringList resultTables = {
            "QualityControlResult",    "PanelChkResult", "PanelChkResult_Fac", "PanelChkErr",
            "ImmQualityControlResult", "ImmChkResult",   "ImmChkResult_Fac",   "ImmChkErr"};
        for (const QString& table : resultTables) {
            // The two quality control tables have a lot column where the panel tables have
            // panellot. One named column is enough for a row; the rest stay null.
            const QString column = table.contains("Quality") ? "lot" : "panellot";
            QCOMPARE(
                SqliteCli::run(
                    file, QStringLiteral("insert into %1 (%2) values ('1');").arg(table, column)),
                QString());
        }
        // A version other than the seed value 0, so that the check after the restart can tell a
        // reset from a leftover 5.
        db->UpdateSpeciesVersion(1, "5");

        db->clear();
        // The project names and species versions are emptied along with the results; they are
        // filled again at the next start, not by clear() itself.
        for (const QString& table : resultTables + QStringList{"ProjectNameId", "SPECIESVERSION"})
            QCOMPARE(SqliteCli::run(file, "select count(*) from " + table + ";"),
                     QStringLiteral("0"));
        // Users, settings, added species names and machine faults each keep the single row
        // inserted above.
        for (const char* table :
             {"Table_User", "Table_Setting", "Table_CommonTypeName", "MachineErr"})
            QCOMPARE(SqliteCli::run(file, QStringLiteral("select count(*) from %1;").arg(table)),
                     QStringLiteral("1"));

        // The restart brings back the 62 project names, and the species version reads 0 instead of
        // the 5 stored before.
        SqliteInterface::resetInstanceForTest();
        QCOMPARE(SqliteInterface::Instance()->getspeciesVersion(1), 0);
        QCOMPARE(SqliteCli::run(file, "select count(*) from ProjectNameId;"), QStringLiteral("62"));
        QVERIFY(SqliteInterface::GetIsOpenInfo());
    }

    void speciesVersions()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QCOMPARE(db->getspeciesVersion(0), 0);
        db->UpdateSpeciesVersion(1, "12");
        QCOMPARE(db->getspeciesVersion(1), 12);
        // The version is stored as text but read as a whole number, so "12" gives 12 while "1.5"
        // does not convert and gives 0.
        db->UpdateSpeciesVersion(1, "1.5");
        QCOMPARE(db->getspeciesVersion(1), 0);
        // Id 7 has no row. The update neither fails loudly nor inserts one, reading it gives 0,
        // and the table still holds its two rows.
        db->UpdateSpeciesVersion(7, "3");
        QCOMPARE(db->getspeciesVersion(7), 0);
        QCOMPARE(SqliteCli::run(dbFile(), "select count(*) from SPECIESVERSION;"),
                 QStringLiteral("2"));
    }

    void unopenableDatabaseGivesFailureValues()
    {
        // A folder with the database's name takes the place of the file, so opening must fail. It
        // has to be there before the first Instance() call.
        QVERIFY(QDir::current().mkdir(SqliteInterface::kFileName));
        SqliteInterface* db = SqliteInterface::Instance();
        // Filled beforehand to show that the hash is emptied even when nothing can be read, so a
        // caller is not left with old names.
        QHash<int, QString> names{{1, "x"}};
        db->getProjectENZHHash(names);
        QVERIFY(names.isEmpty());
        QVERIFY(!db->isOriId(63) && !db->isAstId(63));
        // Callers get this fixed text rather than an empty one when no machine id can be read.
        QCOMPARE(db->getMachineID(), QStringLiteral("unset"));
        QVERIFY(!db->insertMachineErrData({1, "x"}));
        QVERIFY(!db->queryMachineErrData().isActive());
        QVERIFY(db->GetAllUserInfo().isEmpty());
        QVERIFY(!SqliteInterface::GetIsOpenInfo());
        Struct_CommonTypeName species;
        species.typeName = "x";
        QVERIFY(!db->AddCommonTypeName(species));
        // 0 is also the version of a fresh database and of an unknown id, so it does not reveal
        // the failure; GetIsOpenInfo() does.
        QCOMPARE(db->getspeciesVersion(0), 0);
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

// The tests need no widgets, so the guiless main runs them without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
