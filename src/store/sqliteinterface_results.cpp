// Storing, querying and marking the result rows; duplicate discs; the lot,
// panel and test-name lists; the result search.
#include "sqliteinterface.h"

#include "store/dboperation.h"
#include "store/dbreader.h"
#include "store/deviceversions.h"
#include "store/resultrows.h"
#include "store/usersession.h"

#include <optional>

namespace {

using Fields = DbOperation::Fields;

// The columns every result and error row of a disc starts with.
Fields discFields(const AnalyzeResult& r)
{
    // The disc number is stored as an integer, and a panelID that is not a decimal number becomes
    // 0. The check time is stored as timeText gives it; the updates further down find their rows
    // by that text.
    return {{"panelid", r.panelID.toInt(nullptr, 10)},
            {"panellot", r.panellot},
            {"panelindex", r.panelindex},
            {"chkdatetime", SqliteInterface::timeText(r.getDateTime())},
            {"versionsoft", DeviceVersions::softwarePart()},
            {"errcode", r.panelErrcode},
            {"sampletype", r.swatchType}};
}

// The columns updatePatientData can change later. The error rows are stored without them.
Fields patientFields(const AnalyzeResult& r)
{
    return {{"patientspecies", r.patientSpecies},
            {"name", r.petName},
            {"mastername", r.masterName},
            {"id", r.patientId},
            {"age", r.patientAge},
            {"sex", r.patientSex}};
}

// Used for the PanelChk tables alone; the Imm tables store versionhardware in place of the board
// versions.
Fields boardFields(const AnalyzeResult& r)
{
    return {{"versionh606", r.versionh606},
            {"versionfpga", r.versionfpga},
            {"panelmark", r.panelmark},
            {"grade", r.panelGrade},
            {"curvestamp", r.curvestamp}};
}

// A disc's row as a log line names it.
QString rowName(const QString& table, const AnalyzeResult& r)
{
    // The texts go into one arg() call, so a lot that contains something like "%4" is printed as
    // it is and not filled in by a later argument.
    return QStringLiteral("%1 row of disc %2/%3/%4 checked %5")
        .arg(table, r.panelID, r.panellot, QString::number(r.panelindex),
             SqliteInterface::timeText(r.getDateTime()));
}

// Asked at the moment of storing, so a row names the user logged in then.
QString loginUser()
{
    return UserSession::user().name;
}

// Escapes the LIKE wildcards of a text compared with "escape '\'".
QString likeLiteral(const QString& text)
{
    QString escaped = text;
    // The backslash has to be doubled first; done last, it would also double the ones just put
    // before % and _. A text A_1% becomes A\_1\%.
    escaped.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return escaped;
}

// Maps the two names that differ between a decoded result and the list getTestName builds; other
// names pass through unchanged.
QString storedTestName(const QString& name)
{
    if (name == QLatin1String("CO2"))
        return QStringLiteral("tCO2");
    if (name == QLatin1String("UREA"))
        return QStringLiteral("BUN");
    return name;
}

// True when one of the tables holds a row of the disc.
bool usedIn(const DbOperation& operation, std::initializer_list<const char*> tables,
            const PanelLotIndex& disc)
{
    // The tables are asked in the order given and the first hit ends the search. One row is enough
    // to know, hence the limit. Table names cannot be bound as values, so they are put into the
    // statement and must come from constants in the code.
    for (const char* table : tables)
        if (operation
                .select(QStringLiteral("select 1 from %1 where panelid = ? and panellot = ? and "
                                       "panelindex = ? limit 1")
                            .arg(QLatin1String(table)),
                        {disc.panelid, disc.panellot, disc.panelindex})
                .next())
            return true;
    return false;
}

} // namespace

// The common end of the insert methods. `stored` stays false when the store cannot be opened, so
// that case goes through checkStored with the row's name just as a refused insert does.
bool SqliteInterface::insertRecord(const QString& table, const Fields& fields,
                                   const AnalyzeResult& record)
{
    DbOperation operation(*this);
    bool stored = false;
    if (operation.isOpen()) {
        operation.syncAfter();
        stored = operation.insert(table, fields);
    }
    return operation.checkStored(stored, rowName(table, record));
}

// Both marks start at 0: updatePatientData and updateState move patientupdate on to 1 and 2,
// markUploaded sets netupdate to 1. `valid` decides whether searches show the row, since 2 and 3
// are left out unless every run is asked for.
bool SqliteInterface::insertChkResultData(AnalyzeResult* r, int valid)
{
    Fields fields = discFields(*r) + patientFields(*r) + boardFields(*r);
    fields += {{"result", AnalyzeResult::encodeTestDB(r->getTestDB())},
               {"patientupdate", 0},
               {"netupdate", 0},
               {"test_User", loginUser()},
               {"summary", r->summary},
               {"valid", valid},
               {"bloodtype", r->bloodtype},
               {"lastcalibratetime", r->lastcalibratetime},
               {"summary1", r->summary1}};
    return insertRecord(QStringLiteral("PanelChkResult"), fields, *r);
}

// The _Fac row has the disc, patient and board columns and the results, but no upload marks, user
// or validity, so the methods that set those marks do not apply to it.
bool SqliteInterface::insertChkResultData_Fac(AnalyzeResult* r)
{
    Fields fields = discFields(*r) + patientFields(*r) + boardFields(*r);
    fields += {{"result", AnalyzeResult::encodeTestDB(r->getTestDB())}};
    return insertRecord(QStringLiteral("PanelChkResult_Fac"), fields, *r);
}

// An error row has no patient columns and no `valid`. Its netupdate mark is set through
// updateChkErrState.
bool SqliteInterface::insertChkErrData(AnalyzeResult* r)
{
    Fields fields = discFields(*r) + boardFields(*r);
    fields += {{"summary", r->summary},
               {"result", AnalyzeResult::encodeTestDB(r->getTestDB())},
               {"netupdate", 0},
               {"test_User", loginUser()}};
    return insertRecord(QStringLiteral("PanelChkErr"), fields, *r);
}

// The results go through encodeImmTestDB, a different encoding from the PanelChk tables, so the
// two result columns cannot be decoded by the same call.
bool SqliteInterface::insertImmResultData(AnalyzeResult* r)
{
    Fields fields = discFields(*r) + patientFields(*r);
    fields += {{"machineid", r->machineid},
               {"result", AnalyzeResult::encodeImmTestDB(r->getImmTestDB())},
               {"versionhardware", r->versionhardware},
               {"patientupdate", 0},
               {"checktype", r->checktype},
               {"netupdate", 0}};
    return insertRecord(QStringLiteral("ImmChkResult"), fields, *r);
}

// Like insertImmResultData but without the two update marks.
bool SqliteInterface::insertImmResultData_Fac(AnalyzeResult* r)
{
    Fields fields = discFields(*r) + patientFields(*r);
    fields += {{"machineid", r->machineid},
               {"result", AnalyzeResult::encodeImmTestDB(r->getImmTestDB())},
               {"versionhardware", r->versionhardware},
               {"checktype", r->checktype}};
    return insertRecord(QStringLiteral("ImmChkResult_Fac"), fields, *r);
}

// Holds the summary of the failed run and neither patient columns nor a result column.
bool SqliteInterface::insertImmErrData(AnalyzeResult* r)
{
    Fields fields = discFields(*r);
    fields += {{"machineid", r->machineid},
               {"summary", r->summary},
               {"versionhardware", r->versionhardware},
               {"checktype", r->checktype},
               {"netupdate", 0}};
    return insertRecord(QStringLiteral("ImmChkErr"), fields, *r);
}

// Returns a query that the caller steps through itself. Unlike distinctTexts it accepts an empty
// condition and then reads the whole table, which the searches over all days depend on.
QSqlQuery SqliteInterface::liveQuery(const QString& table, const QString& columns,
                                     const SqlCondition& where, bool asc, int limit, int offset)
{
    DbOperation operation(*this);
    // A default QSqlQuery has no rows, so a caller's loop over next() simply does not run.
    if (!operation.isOpen() || !where.isValid())
        return QSqlQuery();
    const char* order = asc ? "asc" : "desc";
    QString statement = QStringLiteral("select %1 from %2%3 order by chkdatetime %4")
                            .arg(columns, table, where.whereClause(), order);
    // Rows of one check time in the order of their storing, as the index on
    // the check time holds them: pages of one search then agree.
    if (limit >= 0)
        statement += QStringLiteral(", rowid %1 limit %2 offset %3")
                         .arg(QLatin1String(order))
                         .arg(limit)
                         .arg(qMax(0, offset));
    // The operation is local and ends with this method while the caller is still reading, so the
    // query is handed to keepLive before it is returned.
    return operation.keepLive(operation.select(statement, where.values()));
}

// Conditions written for the QC tables name the day analyzeDate; this table has chkdatetime
// instead, so the name is replaced before the query is built.
QSqlQuery SqliteInterface::queryPatientData_new(const SqlCondition& where, bool asc, int limit,
                                                int offset)
{
    return liveQuery("PanelChkResult", ResultRows::kChkResultColumns,
                     where.renamed("analyzeDate", "chkdatetime"), asc, limit, offset);
}

// The condition is passed on as it is, so it must already name the column chkdatetime.
QSqlQuery SqliteInterface::queryImmData(const SqlCondition& where, bool asc, int limit, int offset)
{
    return liveQuery("ImmChkResult", ResultRows::kImmResultColumns, where, asc, limit, offset);
}

// Accepts analyzeDate like queryPatientData_new, and always returns the newest check time first.
QSqlQuery SqliteInterface::queryPatientData_Fac(const SqlCondition& where)
{
    return liveQuery("PanelChkResult_Fac", ResultRows::kChkResultFacColumns,
                     where.renamed("analyzeDate", "chkdatetime"), false);
}

QSqlQuery SqliteInterface::queryImmData_Fac(const SqlCondition& where)
{
    return liveQuery("ImmChkResult_Fac", ResultRows::kImmResultFacColumns, where, false);
}

// No column is renamed here, so the condition has to use the names of PanelChkErr.
QSqlQuery SqliteInterface::queryPatientErr_new(const SqlCondition& where)
{
    return liveQuery("PanelChkErr", ResultRows::kChkErrColumns, where, false);
}

QSqlQuery SqliteInterface::queryImmPatientErr_new(const SqlCondition& where)
{
    return liveQuery("ImmChkErr", ResultRows::kImmErrColumns, where, false);
}

// Stores edited patient data and flags the row for upload. False covers several outcomes: the
// store is not open, no row has this check time, nothing was changed, or the update failed. A
// caller cannot tell from it that an error occurred.
bool SqliteInterface::updatePatientData(const QString& species, const QString& name,
                                        const QString& mastername, const QString& id,
                                        const QString& age, const QString& sex, int timestamp)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    const QString time = stampTimeText(timestamp);
    QSqlQuery row = operation.select(
        QStringLiteral("select patientspecies,name,mastername,id,age,sex from PanelChkResult "
                       "where chkdatetime = ?"),
        {time});
    if (!row.next())
        return false;
    // Age is compared and stored as a number, so "12" and "012" count as the same age and a text
    // that is no number counts as 0.
    const int ageDays = age.toInt(nullptr, 10);
    const bool same = row.value(0).toString() == species && row.value(1).toString() == name &&
                      row.value(2).toString() == mastername && row.value(3).toString() == id &&
                      row.value(4).toInt() == ageDays && row.value(5).toString() == sex;
    // Ends the select before the update runs on the same connection; an unfinished SQLite select
    // keeps its read open on the table about to be written.
    row.finish();
    // Without this test, saving an unchanged form would set patientupdate back to 1 and queue the
    // row for another upload.
    if (same)
        return false;
    return operation.checkDone(
        operation.exec(
            QStringLiteral(
                "update PanelChkResult set patientspecies = ?, name = ?, mastername = ?, "
                "id = ?, age = ?, sex = ?, patientupdate = 1 where chkdatetime = ?"),
            {species, name, mastername, id, ageDays, sex, time}),
        QStringLiteral("patient edit of the result checked ") + time);
}

// Moves patientupdate to 2, the step after the 1 that updatePatientData sets. A later edit puts it
// back to 1.
bool SqliteInterface::updateState(int timestamp)
{
    DbOperation operation(*this);
    const QString time = stampTimeText(timestamp);
    const bool done =
        operation.isOpen() &&
        operation.exec(
            QStringLiteral("update PanelChkResult set patientupdate = 2 where chkdatetime = ?"),
            {time});
    return operation.checkDone(done,
                               QStringLiteral("patient upload mark of the result checked ") + time);
}

// Check time and disc must both match, so another disc with the same check time keeps its mark.
// Only the table name is put into the statement; the rest is bound.
bool SqliteInterface::markUploaded(const QString& table, int timestamp, int panelid,
                                   const QString& panellot, int panelindex)
{
    DbOperation operation(*this);
    const QString time = stampTimeText(timestamp);
    const bool done =
        operation.isOpen() &&
        operation.exec(QStringLiteral("update %1 set netupdate = 1 where chkdatetime = ? and "
                                      "panelid = ? and panellot = ? and panelindex = ?")
                           .arg(table),
                       {time, panelid, panellot, panelindex});
    return operation.checkDone(
        done,
        QStringLiteral("upload mark of %1 row of disc %2/%3/%4 checked %5")
            .arg(table, QString::number(panelid), panellot, QString::number(panelindex), time));
}

bool SqliteInterface::updateChkResultState(int timestamp, int panelid, const QString& panellot,
                                           int panelindex)
{
    return markUploaded("PanelChkResult", timestamp, panelid, panellot, panelindex);
}

bool SqliteInterface::updateChkErrState(int timestamp, int panelid, const QString& panellot,
                                        int panelindex)
{
    // A failed run the report kept among the results (valid 2) is marked there.
    bool inErrors = false;
    {
        // The block ends this operation before markUploaded opens its own. The lookup goes by
        // check time alone; the disc is compared in the update that follows.
        DbOperation operation(*this);
        inErrors = operation.isOpen() &&
                   operation
                       .select(QStringLiteral("select 1 from PanelChkErr where chkdatetime = ?"),
                               {stampTimeText(timestamp)})
                       .next();
        // Not knowing the row's table, marking the other one could hide it.
        if (operation.failed())
            return operation.checkDone(false,
                                       QStringLiteral("upload mark of the failed run checked ") +
                                           stampTimeText(timestamp));
    }
    return markUploaded(inErrors ? "PanelChkErr" : "PanelChkResult", timestamp, panelid, panellot,
                        panelindex);
}

bool SqliteInterface::updateImmChkResultState(int timestamp, int panelid, const QString& panellot,
                                              int panelindex)
{
    return markUploaded("ImmChkResult", timestamp, panelid, panellot, panelindex);
}

bool SqliteInterface::updateImmChkErrState(int timestamp, int panelid, const QString& panellot,
                                           int panelindex)
{
    return markUploaded("ImmChkErr", timestamp, panelid, panellot, panelindex);
}

// QC rows keep date and time in two columns, so the timestamp is split and each part is brought to
// the form storeQcValues wrote. The values of a run share date, time and disc type, so one update
// marks them together.
bool SqliteInterface::updateQCState(int timestamp, const QString& discType)
{
    const QDateTime time = AnalyzeResult::timestampToDateTime(timestamp);
    DbOperation operation(*this);
    const bool done =
        operation.isOpen() &&
        operation.exec(QStringLiteral("update QualityControlResult set netupdate = 1 where "
                                      "analyzeDate = ? and analyzeTime = ? and discType = ?"),
                       {SqlCondition::storedForm(time.date()),
                        SqlCondition::storedForm(time.time()), discType});
    return operation.checkDone(
        done, QStringLiteral("upload mark of QC values %1 of %2").arg(discType, timeText(time)));
}

// Sets valid to 1, which brings a row marked 2 or 3 back into the searches that leave those out.
// netupdate becomes 2 here, not the 1 that markUploaded writes.
bool SqliteInterface::updateResultState(const QDateTime& checkTime)
{
    DbOperation operation(*this);
    const bool done =
        operation.isOpen() &&
        operation.exec(QStringLiteral("update PanelChkResult set valid = 1, netupdate = 2 "
                                      "where chkdatetime = ?"),
                       {timeText(checkTime)});
    return operation.checkDone(done, QStringLiteral("validity mark of the result checked ") +
                                         timeText(checkTime));
}

// False also when the store cannot be opened, so it means "no use found" and not proof that the
// disc is new.
bool SqliteInterface::isPanelLotIndexDuplicate(const PanelLotIndex& disc)
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return false;
    // The exact comparisons run first; the LIKE below starts with a wildcard and has to go through
    // the rows of the QC table.
    if (usedIn(operation, {"PanelChkResult", "PanelChkErr"}, disc))
        return true;
    // A QC run names its disc at the end of the disc identification.
    // One arg() call: a lot holding "%3" must not become a place marker.
    const QString suffix =
        QStringLiteral("-%1-%2-%3")
            .arg(QString::number(disc.panelid), disc.panellot, QString::number(disc.panelindex));
    // Disc 12, lot A_1, index 7 gives the suffix -12-A_1-7 and the pattern %-12-A\_1-7. The
    // leading dash keeps disc 12 from matching a run of disc 112, and the escape keeps the
    // underscore from matching any other character.
    return operation
        .select(QStringLiteral("select 1 from QualityControlResult where discType like ? "
                               "escape '\\' limit 1"),
                {QStringLiteral("%") + likeLiteral(suffix)})
        .next();
}

// Looks in the result and error tables alone; QC runs are not searched here.
bool SqliteInterface::isImmPanelLotIndexDuplicate(const PanelLotIndex& card)
{
    DbOperation operation(*this);
    return operation.isOpen() && usedIn(operation, {"ImmChkResult", "ImmChkErr"}, card);
}

// Serves the lists of both QC and result tables. The texts keep the order in which the rows
// deliver them, and `emptyReadsAll` decides whether an empty condition means the whole table or
// nothing.
QStringList SqliteInterface::distinctTexts(const QString& statement, const SqlCondition& where,
                                           bool emptyReadsAll)
{
    QStringList texts;
    if ((where.isEmpty() && !emptyReadsAll) || !where.isValid())
        return texts;
    DbOperation operation(*this);
    if (!operation.isOpen())
        return texts;
    QSqlQuery query = operation.select(statement + where.whereClause(), where.values());
    while (query.next()) {
        // A null column reads as empty text, so rows without a value add one empty entry to the
        // list.
        const QString text = query.value(0).toString();
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

void SqliteInterface::getLot(const SqlCondition& where, QStringList& lots)
{
    lots = distinctTexts(QStringLiteral("select panellot from PanelChkResult"), where, false);
}

// The ids are compared once as text and again as numbers, because different texts can give the
// same number: "7" and "07" are one id.
void SqliteInterface::getChktype(const SqlCondition& where, QVector<int>& panelIds)
{
    panelIds.clear();
    for (const QString& id :
         distinctTexts(QStringLiteral("select panelid from PanelChkResult"), where, false))
        if (!panelIds.contains(id.toInt()))
            panelIds.append(id.toInt());
}

// Test names are held inside the encoded results, so each matching row is decoded to collect them.
// An empty condition gives an empty list, as for the lots.
void SqliteInterface::getTestName(const SqlCondition& where, QVector<QString>& names)
{
    names.clear();
    if (where.isEmpty() || !where.isValid())
        return;
    DbOperation operation(*this);
    if (!operation.isOpen())
        return;
    QSqlQuery query = operation.select(
        QStringLiteral("select result from PanelChkResult") + where.whereClause(), where.values());
    QVector<TestDB> tests;
    while (query.next()) {
        AnalyzeResult::decodeTestDB(query.value(0).toByteArray(), tests);
        for (const TestDB& test : tests) {
            const QString name = storedTestName(test.name);
            // Only measured tests have coefficients the calibration screen can edit.
            const bool measured = !isComputedItem(test.name) && !isDerivedTest(test.name);
            // The check uses the name from the result, while the list holds the stored name. That
            // way CO2 and tCO2, or UREA and BUN, end up as one entry.
            if (measured && !names.contains(name))
                names.append(name);
        }
    }
}

namespace {

// For all days the condition stays empty and both dates are ignored; the queries built on it then
// read the whole table.
SqlCondition searchDays(const QDate& from, const QDate& to, bool all)
{
    SqlCondition where;
    if (!all)
        where.onDays("chkdatetime", from, to);
    return where;
}

// The search's record: the disc, the patient and the versions; every run
// also carries its curve stamp.
template <typename Rows>
ResultRows::Reader
searchReader(const Rows& rows, SqliteInterface::ResultRuns runs, const QString& tag,
             ResultRows::Identity identity = ResultRows::Identity::ChemistrySearch)
{
    using namespace ResultRows;
    // The two lists differ in CurveStamp alone, so a field added to or removed from one belongs in
    // the other as well. The template accepts a QSqlQuery as well as a DbRow, which lets both
    // kinds of search share this.
    if (runs == SqliteInterface::ResultRuns::Every)
        return Reader(
            rows, identity, tag,
            {PanelMark, Grade, NetUpdate, Summary, Valid, BloodType, LastCalibrateTime, Summary1});
    return Reader(rows, identity, tag,
                  {PanelMark, Grade, NetUpdate, CurveStamp, Summary, Valid, BloodType,
                   LastCalibrateTime, Summary1});
}

// The mark is taken from the row before a record is built, so skipped rows cost no decoding. Of
// rows marked 0, 1, 2 and 3, a search for valid runs keeps the first two.
void appendSearchRow(const QSqlQuery& rows, const ResultRows::Reader& reader,
                     SqliteInterface::ResultRuns runs, QVector<AnalyzeResult>& out)
{
    const int valid = rows.value(ResultRows::kChkResultValid).toInt();
    if (runs == SqliteInterface::ResultRuns::Every || (valid != 2 && valid != 3))
        out.append(reader.readWhole(rows));
}

} // namespace

void SqliteInterface::querysearchResult(QVector<AnalyzeResult>& out, const QDate& from,
                                        const QDate& to, bool all, ResultRuns runs)
{
    out.clear();
    // Asked before the query is open, because finding the tag may itself use the store.
    const QString tag = AnalyzeResult::machineTag();
    QSqlQuery rows = queryPatientData_new(searchDays(from, to, all), false);
    // Built once from the query and then used for each row.
    const ResultRows::Reader reader = searchReader(rows, runs, tag);
    while (rows.next())
        appendSearchRow(rows, reader, runs, out);
}

namespace {

// Reads up to `count` rows of the search after `place` in its order (newest
// check time first, rows of one time newest first, rows without a time
// last) and moves `place` on; returns the rows read.
int readSearchPage(DbReader& reader, const SqlCondition& days, const QString& tag,
                   QVector<AnalyzeResult>& out, SqliteInterface::ResultPlace& place, int count)
{
    // `values` must grow in the same order as the question marks in `clauses`: the days, the
    // highest row id, the place, and last the count for the limit.
    QStringList clauses;
    QVariantList values = days.values();
    if (!days.isEmpty())
        clauses << days.text();
    // Holds the search to the rows up to lastRowId, so results stored while the user pages do not
    // enter it.
    clauses << QStringLiteral("rowid <= ?");
    values << place.lastRowId;
    // A null check time after the start means the search has reached the rows without a time,
    // where the row id alone gives the order.
    const bool untimed = place.started && place.checkTime.isNull();
    if (untimed) {
        clauses << QStringLiteral("chkdatetime is null and rowid < ?");
        values << place.rowId;
    } else if (place.started) {
        // The bound on the time alone lets SQLite start from its index.
        clauses << QStringLiteral("chkdatetime <= ? and (chkdatetime < ? or rowid < ?)");
        // With the place at 10:00 and row 50, row 49 of 10:00 and row 80 of 09:59 still come,
        // while row 51 of 10:00 has already been read. The time is bound twice because the clause
        // uses it twice.
        values << place.checkTime << place.checkTime << place.rowId;
    }
    values << count;
    int read = 0;
    // The column positions are looked up from a row, so the reader and the three indexes are set
    // when the first row arrives. An empty page never needs them.
    std::optional<ResultRows::Reader> rows;
    int valid = -1;
    int time = -1;
    int rowId = -1;
    // SQLite sorts nulls below other values, so descending order puts the rows without a check
    // time last.
    reader.select(QStringLiteral("select %1,rowid from PanelChkResult where %2 "
                                 "order by chkdatetime desc, rowid desc limit ?")
                      .arg(QLatin1String(ResultRows::kChkResultColumns),
                           clauses.join(QStringLiteral(" and "))),
                  values, [&](const DbRow& row) {
                      if (!rows) {
                          rows.emplace(searchReader(row, SqliteInterface::ResultRuns::Valid, tag,
                                                    ResultRows::Identity::Chemistry));
                          valid = row.indexOf("valid");
                          time = row.indexOf("chkdatetime");
                          rowId = row.indexOf("rowid");
                      }
                      // Counted, and the place moved, before the validity test. Otherwise a page
                      // of skipped rows would look like the end of the search and be read again.
                      // With 50 rows read and 3 of them marked 2, the call returns 50 and adds 47
                      // records.
                      ++read;
                      place.started = true;
                      place.checkTime = row.value(time);
                      place.rowId = row.value(rowId).toLongLong();
                      const int mark = row.integer(valid);
                      if (mark == 2 || mark == 3)
                          return;
                      out.append(rows->read(row));
                      // Works on the record just appended, so it has to come after the append.
                      ResultRows::decodeTests(rows->blob(row), false, out.last());
                  });
    return read;
}

} // namespace

// Appends one page to `out` and moves `place` on for the next call, so the caller keeps `place`
// unchanged between pages. The return value counts rows read, including those skipped as not
// valid, and can exceed the number of records added.
int SqliteInterface::querysearchResultPage(DbReader& reader, QVector<AnalyzeResult>& out,
                                           const QDate& from, const QDate& to, bool all,
                                           ResultPlace& place, int count)
{
    // Asked before the store's guard is taken: the tag may call on the
    // store itself.
    const QString tag = AnalyzeResult::machineTag();
    const SqlCondition days = searchDays(from, to, all);
    // A page bound by a time holds rows with a time only; those without
    // one come after them.
    const bool boundByTime = place.started && !place.checkTime.isNull();
    int read = readSearchPage(reader, days, tag, out, place, count);
    // A short page here means the rows with a check time are used up. A first page needs no second
    // read, as its query has no bound on the time and reaches the rows without one by itself.
    if (read < count && boundByTime) {
        // A null time with `started` still set selects the branch for untimed rows. The row id
        // starts one above the highest because that branch asks for smaller ids: with lastRowId
        // 120 it is 121, so row 120 is included.
        place.checkTime = QVariant();
        place.rowId = place.lastRowId + 1;
        // Fills the rest of the page: with a count of 50 and 30 rows already read, at most 20 more
        // are taken.
        read += readSearchPage(reader, days, tag, out, place, count - read);
    }
    return read;
}

// The comparison is strict, so a result checked exactly at `after` is not returned and the time of
// the last known result can be passed as it is. Rows marked 2 or 3 are left out.
void SqliteInterface::querysearchResultAfter(QVector<AnalyzeResult>& out, const QDateTime& after)
{
    out.clear();
    SqlCondition where;
    where.where(QStringLiteral("chkdatetime"), SqlCondition::Greater, after);
    const QString tag = AnalyzeResult::machineTag();
    QSqlQuery rows = queryPatientData_new(where, false);
    const ResultRows::Reader reader = searchReader(rows, ResultRuns::Valid, tag);
    while (rows.next())
        appendSearchRow(rows, reader, ResultRuns::Valid, out);
}

// Gives the upper bound a paged search can keep in its place. An empty table still returns one
// row, holding null, which reads as 0; a store that cannot be opened also gives 0.
qint64 SqliteInterface::lastResultRowId()
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return 0;
    QSqlQuery row = operation.select(QStringLiteral("select max(rowid) from PanelChkResult"));
    return row.next() ? row.value(0).toLongLong() : 0;
}

// Returns the rows of the chosen days, newest first. There is no validity filter as in
// querysearchResult, and the reader gets an empty tag.
void SqliteInterface::querysearchImmResult(QVector<AnalyzeResult>& out, const QDate& from,
                                           const QDate& to, bool all)
{
    out.clear();
    QSqlQuery rows = queryImmData(searchDays(from, to, all), false);
    const ResultRows::Reader reader(rows, ResultRows::Identity::Immune, QString());
    while (rows.next())
        out.append(reader.readWhole(rows));
}
