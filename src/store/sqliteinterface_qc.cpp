// QC values: storing, the distinct-value lists, the rows and display lines,
// and the search in groups.
#include "sqliteinterface.h"

#include "common/numberformat.h"
#include "config/interfacelanguage.h"
#include "store/dboperation.h"
#include "store/usersession.h"

namespace {

// QC results are stored as "%g" text with six significant digits.
QString resultText(double value)
{
    // Digits past the sixth are lost on storing: 1234567 becomes the text 1.23457e+06 and reads
    // back as 1234570.
    return NumberFormat::number(value, 'g', 6);
}

// Reads by position, so the indexes here must stay in step with kQcColumns: a column added or
// moved there shifts the fields below. Date and time are stored as separate ISO texts; a text that
// does not parse leaves that field an invalid QDate or QTime.
QualityControlResult qcValue(const QSqlQuery& row)
{
    QualityControlResult v;
    v.name = row.value(0).toString();
    v.lot = row.value(1).toString();
    v.result = row.value(2).toDouble();
    v.analyzeType = row.value(3).toString();
    v.analyzeDate = QDate::fromString(row.value(4).toString(), Qt::ISODate);
    v.analyzeTime = QTime::fromString(row.value(5).toString(), Qt::ISODate);
    v.unit = row.value(6).toString();
    v.discType = row.value(7).toString();
    v.netupdate = row.value(8).toInt();
    v.curvestamp = row.value(9).toUInt();
    v.lastcalibratetime = row.value(10).toUInt();
    return v;
}

// Named columns, not "select *": a database that gained columns later holds
// them in another order.
const QString kQcColumns = QStringLiteral("name,lot,result,analyzeType,analyzeDate,analyzeTime,"
                                          "unit,discType,netupdate,curvestamp,lastcalibratetime");
// The order belongs to immQcValue. Because machineid comes first, each shared column up to
// discType sits one place later than in kQcColumns.
const QString kImmQcColumns =
    QStringLiteral("machineid,name,lot,result,analyzeType,analyzeDate,analyzeTime,unit,discType");

// "yyyy-MM-dd hh:mm" in the Chinese interface, "dd/MM/yyyy hh:mm" otherwise.
QString displayTime(const QVariant& date, const QVariant& time)
{
    // The space between date and time is part of the date format. With 2024-03-05 and 14:07:09 the
    // line shows "2024-03-05 14:07" or "05/03/2024 14:07". An unreadable date formats as empty
    // text, so its space goes with it.
    const QString dateFormat = InterfaceLanguage::current() == InterfaceLanguage::CH
                                   ? QStringLiteral("yyyy-MM-dd ")
                                   : QStringLiteral("dd/MM/yyyy ");
    return QDate::fromString(date.toString(), Qt::ISODate).toString(dateFormat) +
           QTime::fromString(time.toString(), Qt::ISODate).toString(QStringLiteral("hh:mm"));
}

// The counterpart of qcValue for rows selected with kImmQcColumns, with the same dependence on
// column order.
ImmQualityControlResult immQcValue(const QSqlQuery& row)
{
    ImmQualityControlResult v;
    v.machineid = row.value(0).toString();
    v.name = row.value(1).toString();
    v.lot = row.value(2).toString();
    v.result = row.value(3).toDouble();
    v.analyzeType = row.value(4).toString();
    v.analyzeDate = QDate::fromString(row.value(5).toString(), Qt::ISODate);
    v.analyzeTime = QTime::fromString(row.value(6).toString(), Qt::ISODate);
    v.unit = row.value(7).toString();
    v.discType = row.value(8).toString();
    return v;
}

// A display line from the columns name, result, unit, date, time and disc type.
QCDisplayStruct displayLine(const QSqlQuery& row)
{
    // The result stays the stored text and is not turned into a number and back, so the screen
    // shows the digits exactly as they were saved. The statement may select more columns after the
    // sixth; a caller that needs them reads them itself.
    QCDisplayStruct line;
    line.name = row.value(0).toString();
    line.result = row.value(1).toString();
    line.unit = row.value(2).toString();
    line.analyzeDateTime = displayTime(row.value(3), row.value(4));
    line.discType = row.value(5).toString();
    return line;
}

// Replaces `out` with one element per row of `statement` restricted by
// `where`, in table order. An empty condition reads every row only when
// `emptyReadsAll`; otherwise it reads none.
template <typename Row, typename Read>
void readRows(SqliteInterface& store, const QString& statement, const SqlCondition& where,
              bool emptyReadsAll, QVector<Row>& out, Read read)
{
    // Cleared before the condition is checked, so a refused condition or a store that cannot be
    // opened leaves an empty list and not the rows of an earlier call.
    out.clear();
    if ((where.isEmpty() && !emptyReadsAll) || !where.isValid())
        return;
    DbOperation operation(store);
    if (!operation.isOpen())
        return;
    QSqlQuery query = operation.select(statement + where.whereClause(), where.values());
    while (query.next())
        out.append(read(query));
}

// Calls `take` with each row of `statement`, run without a condition, in
// table order; a statement that fails gives no row.
template <typename Take>
void eachRow(const DbOperation& operation, const QString& statement, Take take)
{
    // The caller owns the operation, which lets it run several statements on one connection, as
    // getCheckedSpecies does.
    if (!operation.isOpen())
        return;
    QSqlQuery query = operation.select(statement);
    while (query.next())
        take(query);
}

// Keeps the order of first appearance. The list is searched from the start for each value, which
// suits short lists of names and lots.
void appendOnce(QVector<QString>& list, const QString& value)
{
    if (!list.contains(value))
        list.append(value);
}

// Appends the values of `table` (read with `read` from `columns`) that
// `keep` accepts.
template <typename Value, typename Read, typename Keep>
void appendValues(SqliteInterface& store, const QString& table, const QString& columns, Read read,
                  Keep keep, QVector<Value>& out)
{
    // Reads the whole table and filters in memory, so `keep` compares with QString's exact,
    // case-sensitive equality. `out` is not cleared: matches are added behind whatever the caller
    // already has in it.
    const DbOperation operation(store);
    eachRow(operation, QStringLiteral("select %1 from %2").arg(columns, table),
            [&](const QSqlQuery& row) {
                const Value v = read(row);
                if (keep(v))
                    out.append(v);
            });
}

// Appends the first column of each row of `statement` that `keep` accepts,
// each text once.
template <typename Keep>
void appendTexts(SqliteInterface& store, const QString& statement, Keep keep, QVector<QString>& out)
{
    // `keep` gets the whole row, so a statement can select a second column just to test it. As in
    // appendValues the list is not cleared, and texts already in it are not added again.
    const DbOperation operation(store);
    eachRow(operation, statement, [&](const QSqlQuery& row) {
        if (keep(row))
            appendOnce(out, row.value(0).toString());
    });
}

// The filter for lists that take the whole table.
bool everyRow(const QSqlQuery&)
{
    return true;
}

// Stores the values of one QC run in one operation; "sync" follows once. The
// columns both tables have come from the value, `more` adds the table's own.
template <typename Value, typename More>
bool storeQcValues(SqliteInterface& store, const QString& table, const AnalyzeResult& record,
                   const QVector<Value>& values, More more)
{
    DbOperation operation(store);
    // Starts at the full count so that the message is right when the store cannot be opened: with
    // 3 values it then reads "3 of 3". Once the store is open the count restarts at 0 and goes up
    // by one for each failed insert.
    int refused = values.size();
    if (operation.isOpen()) {
        operation.syncAfter();
        refused = 0;
        // A refused value does not end the loop, so the later ones are still tried. If the second
        // of 3 inserts fails, the message says "1 of 3" and the call reports failure. An empty
        // list leaves the count at 0 and passes as stored.
        for (const Value& v : values)
            refused += !operation.insert(
                table, DbOperation::Fields{{"name", v.name},
                                           {"lot", v.lot},
                                           {"result", resultText(v.result)},
                                           {"analyzeType", v.analyzeType},
                                           {"analyzeDate", SqlCondition::storedForm(v.analyzeDate)},
                                           {"analyzeTime", SqlCondition::storedForm(v.analyzeTime)},
                                           {"unit", v.unit},
                                           {"discType", v.discType},
                                           {"netupdate", 0}} +
                           more(v));
    }
    return operation.checkStored(operation.isOpen() && refused == 0,
                                 QStringLiteral("%1 of %2 %3 values of disc %4 checked %5")
                                     .arg(QString::number(refused), QString::number(values.size()),
                                          table, record.getDiscType(),
                                          SqliteInterface::timeText(record.getDateTime())));
}

} // namespace

// The added columns describe the run, so the lambda ignores the value it is given and each row of
// the run gets the same curve stamp, user and calibration time. The record must not be null.
bool SqliteInterface::createQualityControlData(AnalyzeResult* record)
{
    return storeQcValues(*this, QStringLiteral("QualityControlResult"), *record,
                         record->getQualityControlDB(), [record](const QualityControlResult&) {
                             return DbOperation::Fields{
                                 {"curvestamp", record->curvestamp},
                                 {"test_User", UserSession::user().name},
                                 {"lastcalibratetime", record->lastcalibratetime}};
                         });
}

// Here the added column comes from the value itself, so rows of one run may carry different
// machine ids.
bool SqliteInterface::createImmQualityControlData(AnalyzeResult* record)
{
    return storeQcValues(*this, QStringLiteral("ImmQualityControlResult"), *record,
                         record->getImmQualityControlDB(), [](const ImmQualityControlResult& v) {
                             return DbOperation::Fields{{"machineid", v.machineid}};
                         });
}

// An empty condition lists the types of the whole table, unlike the lot and time lists below,
// which then stay empty.
void SqliteInterface::getQCChktype(const SqlCondition& where, QStringList& types)
{
    types =
        distinctTexts(QStringLiteral("select analyzeType from QualityControlResult"), where, true);
}

// querysearchImmQCResult needs the empty condition to read the whole table: its search over all
// days starts from this list.
void SqliteInterface::getImmQCChktype(const SqlCondition& where, QStringList& types)
{
    types = distinctTexts(QStringLiteral("select analyzeType from ImmQualityControlResult"), where,
                          true);
}

// With an empty condition the list comes back empty, so a caller has to restrict by something,
// such as the analysis type.
void SqliteInterface::getQCLot(const SqlCondition& where, QStringList& lots)
{
    lots = distinctTexts(QStringLiteral("select lot from QualityControlResult"), where, false);
}

void SqliteInterface::getImmQCLot(const SqlCondition& where, QStringList& lots)
{
    lots = distinctTexts(QStringLiteral("select lot from ImmQualityControlResult"), where, false);
}

// Duplicates are dropped while the times are still stored text, and what remains is parsed. The
// order is that of first appearance in the rows, not the order of the clock.
void SqliteInterface::getQCTime(const SqlCondition& where, QList<QTime>& times)
{
    times.clear();
    for (const QString& text : distinctTexts(
             QStringLiteral("select analyzeTime from QualityControlResult"), where, false))
        times.append(QTime::fromString(text, Qt::ISODate));
}

void SqliteInterface::getImmQCTime(const SqlCondition& where, QList<QTime>& times)
{
    times.clear();
    for (const QString& text : distinctTexts(
             QStringLiteral("select analyzeTime from ImmQualityControlResult"), where, false))
        times.append(QTime::fromString(text, Qt::ISODate));
}

// An empty condition reads the whole table here; querysearchQCResult relies on that when it
// searches all days. The overload for display lines returns nothing for the same condition.
void SqliteInterface::getQCResult(const SqlCondition& where, QVector<QualityControlResult>& rows)
{
    readRows(*this, QStringLiteral("select %1 from QualityControlResult").arg(kQcColumns), where,
             true, rows, qcValue);
}

// Unlike getQCResult for full values, an empty condition gives no rows.
void SqliteInterface::getImmQCResult(const SqlCondition& where,
                                     QVector<ImmQualityControlResult>& rows)
{
    readRows(*this, QStringLiteral("select %1 from ImmQualityControlResult").arg(kImmQcColumns),
             where, false, rows, immQcValue);
}

// The statement starts with the six columns displayLine reads in its fixed order. The two stamps
// follow at positions 6 and 7 and are filled in afterwards, since displayLine does not set them.
void SqliteInterface::getQCResult(const SqlCondition& where, QVector<QCDisplayStruct>& lines)
{
    readRows(*this,
             QStringLiteral("select name,result,unit,analyzeDate,analyzeTime,discType,curvestamp,"
                            "lastcalibratetime from QualityControlResult"),
             where, false, lines, [](const QSqlQuery& row) {
                 QCDisplayStruct line = displayLine(row);
                 line.curvestamp = row.value(6).toInt();
                 line.lastcalibratetime = row.value(7).toInt();
                 return line;
             });
}

// The same six leading columns as above, so displayLine can serve as the reader unchanged.
void SqliteInterface::getImmQCResult(const SqlCondition& where, QVector<QCDisplayStruct>& lines)
{
    readRows(*this,
             QStringLiteral("select name,result,unit,analyzeDate,analyzeTime,discType "
                            "from ImmQualityControlResult"),
             where, false, lines, displayLine);
}

// Adds to `rows` without clearing it, so a caller can gather several lots in one list and must
// empty a list it wants to reuse.
void SqliteInterface::getQualityControlData(const QString& name, const QString& lot,
                                            QVector<QualityControlResult>& rows)
{
    appendValues(
        *this, QStringLiteral("QualityControlResult"), kQcColumns, qcValue,
        [&](const QualityControlResult& v) { return v.name == name && v.lot == lot; }, rows);
}

void SqliteInterface::getQualityControlData(QString name, QVector<QualityControlResult>& rows)
{
    appendValues(
        *this, QStringLiteral("QualityControlResult"), kQcColumns, qcValue,
        [&](const QualityControlResult& v) { return v.name == name; }, rows);
}

void SqliteInterface::getImmQualityControlData(const QString& name, const QString& lot,
                                               QVector<ImmQualityControlResult>& rows)
{
    appendValues(
        *this, QStringLiteral("ImmQualityControlResult"), kImmQcColumns, immQcValue,
        [&](const ImmQualityControlResult& v) { return v.name == name && v.lot == lot; }, rows);
}

void SqliteInterface::getImmQualityControlData(QString name, QVector<ImmQualityControlResult>& rows)
{
    appendValues(
        *this, QStringLiteral("ImmQualityControlResult"), kImmQcColumns, immQcValue,
        [&](const ImmQualityControlResult& v) { return v.name == name; }, rows);
}

// The lot is selected first because appendTexts collects column 0; the name is there only for the
// comparison. A lot with many values is listed once.
void SqliteInterface::getQualityControlData(const QString& name, QVector<QString>& lots)
{
    appendTexts(
        *this, QStringLiteral("select lot, name from QualityControlResult"),
        [&](const QSqlQuery& row) { return row.value(1).toString() == name; }, lots);
}

void SqliteInterface::getQualityControlData(QVector<QString>& names)
{
    appendTexts(*this, QStringLiteral("select name from QualityControlResult"), everyRow, names);
}

// The name is the collected column and machineid the tested one, so their order in the statement
// matters.
void SqliteInterface::getImmQualityControlData(const QString& machineid, QVector<QString>& names)
{
    appendTexts(
        *this, QStringLiteral("select name, machineid from ImmQualityControlResult"),
        [&](const QSqlQuery& row) { return row.value(1).toString() == machineid; }, names);
}

void SqliteInterface::getImmQualityControlData(QVector<QString>& machineids)
{
    appendTexts(*this, QStringLiteral("select machineid from ImmQualityControlResult"), everyRow,
                machineids);
}

// Both statements on one connection. resultTable is only in databases of
// the older layout, whose columns are known by position alone; elsewhere
// its statement fails and adds nothing.
void SqliteInterface::getCheckedSpecies(QVector<QString>& species)
{
    const DbOperation operation(*this);
    // The species is the second column of this table. Both statements feed the same list through
    // appendOnce, so a species found in both tables is listed once, at the place where it appeared
    // first.
    eachRow(operation, QStringLiteral("select * from resultTable"),
            [&](const QSqlQuery& row) { appendOnce(species, row.value(1).toString()); });
    eachRow(operation, QStringLiteral("select patientspecies from PanelChkResult"),
            [&](const QSqlQuery& row) { appendOnce(species, row.value(0).toString()); });
}

void SqliteInterface::querysearchQCResult(QMap<int, QVector<QualityControlResult>>& groups,
                                          const QDate& from, const QDate& to, bool all)
{
    groups.clear();
    // Left empty for a search over all days, which getQCResult takes as the whole table; `from`
    // and `to` are then ignored.
    SqlCondition range;
    if (!all)
        range.onDays("analyzeDate", from, to);
    // One query fetches the values and the grouping is done in memory, so the number of groups
    // does not add statements.
    QVector<QualityControlResult> values;
    getQCResult(range, values);

    // Groups of one analysis type, lot and time of day: types in the order
    // they first appear, lots within a type and times within a lot likewise;
    // the values of a group in table order.
    using LotKey = QPair<QString, QString>;
    using GroupKey = QPair<LotKey, int>;
    QStringList types;
    QMap<QString, QStringList> lotsOfType;
    QMap<LotKey, QList<int>> timesOfLot;
    QMap<GroupKey, QVector<QualityControlResult>> members;
    for (const QualityControlResult& v : values) {
        const LotKey lotKey{v.analyzeType, v.lot};
        // Milliseconds since midnight make a plain map key: 08:30:00 becomes 30600000. An
        // unreadable time counts as 0 and so shares a key with midnight. The date is not part of
        // the key.
        const int time = v.analyzeTime.msecsSinceStartOfDay();
        if (!types.contains(v.analyzeType))
            types.append(v.analyzeType);
        QStringList& lots = lotsOfType[v.analyzeType];
        if (!lots.contains(v.lot))
            lots.append(v.lot);
        // The maps create an empty list on first access, so a new type or lot needs no separate
        // setup.
        QList<int>& times = timesOfLot[lotKey];
        if (!times.contains(time))
            times.append(time);
        members[{lotKey, time}].append(v);
    }
    // The keys number the groups from 0 without gaps. Rows A/L1/08:00, B/L1/09:00, A/L2/08:00,
    // A/L1/10:00 in table order give 0 = A/L1/08:00, 1 = A/L1/10:00, 2 = A/L2/08:00 and 3 =
    // B/L1/09:00. The text and time lists carry this order because a QMap would sort by key.
    int key = 0;
    for (const QString& type : types)
        for (const QString& lot : lotsOfType[type])
            for (int time : timesOfLot[{type, lot}])
                groups.insert(key++, members[{{type, lot}, time}]);
}

// Builds the same type, lot and time grouping with nested queries, each level narrowing the
// condition of the one above. Two types with 3 lots each and 4 times per lot take 1 + 2 + 6 + 24 =
// 33 statements.
void SqliteInterface::querysearchImmQCResult(QMap<int, QVector<ImmQualityControlResult>>& groups,
                                             const QDate& from, const QDate& to, bool all)
{
    groups.clear();
    SqlCondition range;
    if (!all)
        range.onDays("analyzeDate", from, to);
    QStringList types;
    // This is the one level that can run with an empty condition. The lot, time and value queries
    // below return nothing for an empty condition, but by then the type is already in it.
    getImmQCChktype(range, types);
    int key = 0;
    for (const QString& type : types) {
        // Each level extends a copy, so the condition of the level above is unchanged when the
        // loop comes to its next type, lot or time.
        const SqlCondition ofType = SqlCondition(range).equals("analyzeType", type);
        QStringList lots;
        getImmQCLot(ofType, lots);
        for (const QString& lot : lots) {
            const SqlCondition ofLot = SqlCondition(ofType).equals("lot", lot);
            QList<QTime> times;
            getImmQCTime(ofLot, times);
            for (const QTime& time : times) {
                QVector<ImmQualityControlResult> group;
                getImmQCResult(SqlCondition(ofLot).equals("analyzeTime", time), group);
                groups.insert(key++, group);
            }
        }
    }
}
