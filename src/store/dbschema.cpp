/*
 * Creates the layout of the result database and brings an older file up to it, within one
 * transaction. DbSchema::apply() makes the tables and the first indexes, seeds two of the tables,
 * adds the columns an older file lacks and then makes the search indexes, passing one QSqlQuery
 * through all the steps. The same pass runs on a new file and on an old one: what is already there
 * is skipped by the statement itself or makes it fail without stopping the rest. A change to the
 * layout must therefore hold for both kinds of file.
 */
#include "dbschema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <iterator>

namespace {

// The fifteen tables in creation order.
const char* const kTables[] = {
    "create table if not exists ProjectNameId (id int primary key, ProjectName varchar(20))",
    "create table if not exists QualityControlResult (name varchar(20), lot varchar(40), "
    "result varchar(10), analyzeType varchar(20), analyzeDate date, analyzeTime time, "
    "unit varchar(20), discType varchar(40), netupdate int, curvestamp int, "
    "test_User varchar(100), lastcalibratetime int)",
    "create table if not exists PanelChkResult (panelid int, panellot char(6), panelindex int, "
    "chkdatetime datetime, versionsoft varchar(5), errcode int, patientspecies varchar(20), "
    "name varchar(20), mastername varchar(20), id varchar(20), age int, sex varchar(10), "
    "sampletype varchar(10), result blob, versionh606 varchar(5), versionfpga varchar(5), "
    "patientupdate int, panelmark varchar(20), grade int, netupdate int, curvestamp int, "
    "test_User varchar(100), summary varchar(255), valid int, bloodtype varchar(10), "
    "lastcalibratetime int, summary1 varchar(255), "
    "primary key (panelid, panellot, panelindex, chkdatetime))",
    "create table if not exists PanelChkErr (panelid tinyint, panellot char(6), panelindex int, "
    "chkdatetime datetime, versionsoft varchar(5), sampletype varchar(10), errcode int, "
    "summary varchar(255), versionh606 varchar(5), versionfpga varchar(5), result blob, "
    "panelmark varchar(20), grade int, netupdate int, curvestamp int, test_User varchar(100), "
    "primary key (panelid, panellot, panelindex, chkdatetime))",
    "create table if not exists PanelChkResult_Fac (panelid int, panellot char(6), "
    "panelindex int, chkdatetime datetime, versionsoft varchar(5), errcode int, "
    "patientspecies varchar(20), name varchar(20), mastername varchar(20), id varchar(20), "
    "age int, sex varchar(10), sampletype varchar(10), result blob, versionh606 varchar(5), "
    "versionfpga varchar(5), panelmark varchar(20), grade int, curvestamp int, "
    "primary key (panelid, panellot, panelindex, chkdatetime))",
    "create table if not exists MachineErr (errdatetime datetime, errcode int, "
    "summary varchar(255), versionsoft varchar(5), versionh606 varchar(5), "
    "versionfpga varchar(5), errupdate int, primary key (errdatetime))",
    "create table if not exists ImmChkResult (machineid char(20), panelid int, "
    "panellot char(6), panelindex int, chkdatetime datetime, versionsoft varchar(5), "
    "errcode int, patientspecies varchar(20), name varchar(20), mastername varchar(20), "
    "id varchar(20), age int, sex varchar(10), sampletype varchar(10), result blob, "
    "versionhardware varchar(5), patientupdate int, checktype int, netupdate int, "
    "primary key (panelid, panellot, panelindex, chkdatetime))",
    "create table if not exists ImmChkErr (machineid char(20), panelid tinyint, "
    "panellot char(6), panelindex int, chkdatetime datetime, versionsoft varchar(5), "
    "sampletype varchar(10), errcode int, summary varchar(255), versionhardware varchar(5), "
    "checktype int, netupdate int, primary key (panelid, panellot, panelindex, chkdatetime))",
    "create table if not exists ImmChkResult_Fac (machineid char(20), panelid int, "
    "panellot char(6), panelindex int, chkdatetime datetime, versionsoft varchar(5), "
    "errcode int, patientspecies varchar(20), name varchar(20), mastername varchar(20), "
    "id varchar(20), age int, sex varchar(10), sampletype varchar(10), result blob, "
    "versionhardware varchar(5), checktype int, "
    "primary key (panelid, panellot, panelindex, chkdatetime))",
    "create table if not exists ImmQualityControlResult (machineid char(20), name varchar(20), "
    "lot varchar(40), result varchar(10), analyzeType varchar(20), analyzeDate date, "
    "analyzeTime time, unit varchar(20), discType varchar(40), netupdate int)",
    "create table if not exists SPECIESVERSION (ID int, version char(20), primary key (ID))",
    "create table if not exists ImmMachineErr (machineid char(20), errdatetime datetime, "
    "errcode int, summary varchar(255), versionsoft varchar(5), versionhardware varchar(5), "
    "errupdate int, primary key (errdatetime))",
    "create table if not exists Table_User (id integer primary key autoincrement, "
    "name varchar(100), password varchar(100), authority int, createTime dateTime, "
    "modifyTime dateTime)",
    "create table if not exists Table_Setting (id integer primary key autoincrement, "
    "settingType int, settingValue int, createTime dateTime, modifyTime dateTime)",
    "create table if not exists Table_CommonTypeName (id integer primary key autoincrement, "
    "typeName varchar(100), createTime dateTime, modifyTime dateTime)",
};

// These columns are in the create statements and not among columnAdditions(), so the indexes can
// be made before the additions. "if not exists" goes by the index's name alone: changing the
// columns under an old name leaves existing files with the old index, so a changed index needs a
// new name or a drop first.
const char* const kIndexes[] = {
    "create index if not exists panel on PanelChkResult (panelid, panellot, panelindex)",
    "create index if not exists panelerr on PanelChkErr (panelid, panellot, panelindex)",
};

// Indexes the records screens and the links need on a device that holds years
// of results; they come after the column additions, so that an older file
// gains them too.
const char* const kSearchIndexes[] = {
    "create index if not exists resulttime on PanelChkResult (chkdatetime)",
    "create index if not exists resultpatient on PanelChkResult (id, chkdatetime)",
    "create index if not exists resulterrtime on PanelChkErr (chkdatetime)",
    "create index if not exists immresulttime on ImmChkResult (chkdatetime)",
    "create index if not exists immpanel on ImmChkResult (panelid, panellot, panelindex)",
    "create index if not exists immerrpanel on ImmChkErr (panelid, panellot, panelindex)",
    "create index if not exists qcdate on QualityControlResult (analyzeDate)",
};

// Runs one statement of the pass on its own. An "alter table" for a column that exists fails with
// a duplicate name, yet SQLite keeps the transaction open after such an error, so the statements
// before and after it are still committed together.
void exec(QSqlQuery& query, const QString& statement)
{
    query.exec(statement); // the pass ignores each outcome: what exists stays
}

// Fills in the rows that must exist, and can run on every pass: "insert or ignore" leaves a row
// whose primary key is already stored untouched. A name changed in panelScripts() under an old id
// therefore does not reach a file that has that id; only new ids are added.
void seed(QSqlQuery& query)
{
    query.prepare("insert or ignore into ProjectNameId (id, ProjectName) values (:id, :name)");
    for (const DbSchema::PanelScript& script : DbSchema::panelScripts()) {
        // The statement is prepared once, and each round replaces both values before running it
        // again.
        query.bindValue(":id", script.id);
        query.bindValue(":name", QString::fromLatin1(script.name));
        query.exec();
    }
    // Preparing anew drops the statement above, so the project names must all be in by now. The
    // '0' is only a starting value: a version stored later for ID 0 or 1 survives the next pass.
    query.prepare("insert or ignore into SPECIESVERSION (ID, version) values (:id, '0')");
    for (int id : {0, 1}) {
        query.bindValue(":id", id);
        query.exec();
    }
}

} // namespace

namespace DbSchema {

const QVector<PanelScript>& panelScripts()
{
    // Copied from kPanelScripts at the first call and shared afterwards, so callers may keep the
    // reference and seed() walks the same list as they do.
    static const QVector<PanelScript> scripts(std::begin(kPanelScripts), std::end(kPanelScripts));
    return scripts;
}

const QVector<ColumnAddition>& columnAdditions()
{
    // Each entry repeats a column of kTables with the same type. On a new file the create
    // statement has made it already and the addition fails; an older file gains it, with NULL in
    // its existing rows. "alter table" appends at the end, and the entries of a table stand in the
    // order of its last columns: PanelChkResult_Fac gains panelmark, grade and curvestamp after
    // versionfpga, as in a new file. A new column therefore belongs at the end of its create
    // statement and of this list; in the create statement alone it would never reach an existing
    // file.
    static const QVector<ColumnAddition> additions = {
        {"QualityControlResult", "unit", "varchar(20)"},
        {"QualityControlResult", "discType", "varchar(40)"},
        {"PanelChkErr", "result", "blob"},
        {"PanelChkResult", "panelmark", "varchar(20)"},
        {"PanelChkErr", "panelmark", "varchar(20)"},
        {"PanelChkResult_Fac", "panelmark", "varchar(20)"},
        {"PanelChkResult", "grade", "int"},
        {"PanelChkErr", "grade", "int"},
        {"PanelChkResult_Fac", "grade", "int"},
        {"ImmChkResult", "checktype", "int"},
        {"ImmChkErr", "checktype", "int"},
        {"ImmChkResult_Fac", "checktype", "int"},
        {"QualityControlResult", "netupdate", "int"},
        {"PanelChkResult", "netupdate", "int"},
        {"PanelChkErr", "netupdate", "int"},
        {"ImmChkResult", "netupdate", "int"},
        {"ImmChkErr", "netupdate", "int"},
        {"ImmQualityControlResult", "netupdate", "int"},
        {"QualityControlResult", "curvestamp", "int"},
        {"PanelChkResult", "curvestamp", "int"},
        {"PanelChkErr", "curvestamp", "int"},
        {"PanelChkResult_Fac", "curvestamp", "int"},
        {"QualityControlResult", "test_User", "varchar(100)"},
        {"PanelChkResult", "test_User", "varchar(100)"},
        {"PanelChkErr", "test_User", "varchar(100)"},
        {"PanelChkResult", "summary", "varchar(255)"},
        {"PanelChkResult", "valid", "int"},
        {"PanelChkResult", "bloodtype", "varchar(10)"},
        {"PanelChkResult", "lastcalibratetime", "int"},
        {"PanelChkResult", "summary1", "varchar(255)"},
        {"QualityControlResult", "lastcalibratetime", "int"},
    };
    return additions;
}

void apply(QSqlDatabase& db)
{
    // One transaction spares the file a commit for each of the many statements, and other
    // connections see the layout change in one go.
    db.transaction();
    QSqlQuery query(db);
    // The tables come first, because the indexes, the seed rows and the additions all name them. A
    // statement run too early would fail unnoticed, and its index or rows would be missing until
    // the next pass.
    for (const char* table : kTables)
        exec(query, QString::fromLatin1(table));
    for (const char* index : kIndexes)
        exec(query, QString::fromLatin1(index));
    // Needs ProjectNameId and SPECIESVERSION, which the first loop has made if the file lacked
    // them.
    seed(query);
    // The first entry becomes "alter table QualityControlResult add unit varchar(20)". SQLite has
    // no "if not exists" for a column, so this step relies on exec() passing over the failure
    // where the column is present.
    for (const ColumnAddition& add : columnAdditions())
        exec(query,
             QStringLiteral("alter table %1 add %2 %3").arg(add.table, add.column, add.type));
    // An existing file gets these as well, and each is then built from the rows already stored, so
    // the first pass over a large file takes longer than later ones.
    for (const char* index : kSearchIndexes)
        exec(query, QString::fromLatin1(index));
    // Makes everything that succeeded permanent together; a statement that failed on the way does
    // not hold the others back.
    db.commit();
}

} // namespace DbSchema
