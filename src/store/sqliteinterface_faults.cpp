// Machine errors of the biochemistry side and of the immunoassay module.
#include "sqliteinterface.h"

#include "platform/clock.h"
#include "store/dboperation.h"
#include "store/deviceversions.h"

namespace {

// Same-second faults move on by one second at a time, at most this far.
constexpr int kMaxSecondsAhead = 60;

} // namespace

bool SqliteInterface::insertMachineErrData(ErrData err)
{
    // The row starts with errupdate 0, which keeps it in queryMachineErrData() until
    // updateErrState() sets it to 1.
    return insertFault(QStringLiteral("MachineErr"), QStringLiteral("errdatetime"),
                       {{"errcode", err.code},
                        {"summary", err.summary},
                        {"versionsoft", DeviceVersions::softwarePart()},
                        {"versionh606", DeviceVersions::mainBoard()},
                        {"versionfpga", DeviceVersions::fpga()},
                        {"errupdate", 0}});
}

bool SqliteInterface::insertImmMachineErrData(ErrData err)
{
    return insertFault(QStringLiteral("ImmMachineErr"), QStringLiteral("errdatetime"),
                       {{"machineid", DeviceVersions::lastSix(DeviceVersions::immuneMachineId())},
                        {"errcode", err.code},
                        {"summary", err.summary},
                        {"versionsoft", DeviceVersions::softwarePart()},
                        {"versionhardware", DeviceVersions::immuneHardware()},
                        {"errupdate", 0}});
}

// Finds a free second for the fault, then stores the row under it. The time must be unique within
// the table because markFaultSent() finds a row by nothing else. With a closed database nothing is
// tried, and stored stays false for checkStored().
bool SqliteInterface::insertFault(const QString& table, const QString& stampColumn,
                                  const QVector<QPair<QString, QVariant>>& fields)
{
    DbOperation operation(*this);
    QDateTime time = Clock::now();
    bool stored = false;
    if (operation.isOpen()) {
        operation.syncAfter();
        const QString probe =
            QStringLiteral("select 1 from %1 where %2 = ?").arg(table, stampColumn);
        // With rows at 10:00:00 and 10:00:01 and a clock at 10:00:00, two probes hit and the fault
        // is stored as 10:00:02. After 60 hits the loop gives up, and the insert is tried 60
        // seconds ahead without another probe.
        for (int ahead = 0;
             ahead < kMaxSecondsAhead && operation.select(probe, {timeText(time)}).next(); ++ahead)
            time = time.addSecs(1);
        // The caller's list is constant and has no time in it, so a copy gets the second found
        // above.
        DbOperation::Fields row = fields;
        row.prepend({stampColumn, timeText(time)});
        stored = operation.insert(table, row);
    }
    return operation.checkStored(stored, QStringLiteral("%1 row of %2").arg(table, timeText(time)));
}

QSqlQuery SqliteInterface::queryMachineErrData()
{
    // The times are fixed-width text with the largest unit first, so sorting them as text gives
    // the oldest fault first.
    return listUnsentFaults(QStringLiteral(
        "select errdatetime,errcode,summary,versionsoft,versionh606,versionfpga,errupdate "
        "from MachineErr where errupdate=0 order by errdatetime asc"));
}

QSqlQuery SqliteInterface::queryImmMachineErrData()
{
    // The machine id comes first here, so each later column shared with queryMachineErrData() sits
    // at a different index: errdatetime is 1, not 0. Callers that read by index cannot treat both
    // queries alike.
    return listUnsentFaults(QStringLiteral(
        "select machineid,errdatetime,errcode,summary,versionsoft,versionhardware,errupdate "
        "from ImmMachineErr where errupdate=0 order by errdatetime asc"));
}

QSqlQuery SqliteInterface::listUnsentFaults(const QString& statement)
{
    DbOperation operation(*this);
    // A default-made query has no rows: next() returns false, so a caller's loop ends at once.
    if (!operation.isOpen())
        return QSqlQuery();
    return operation.keepLive(operation.select(statement));
}

bool SqliteInterface::updateErrState(int stamp)
{
    return markFaultSent(QStringLiteral("MachineErr"), stamp);
}

bool SqliteInterface::updateImmErrState(int stamp)
{
    return markFaultSent(QStringLiteral("ImmMachineErr"), stamp);
}

// Turns the stamp back into the stored text and marks the row with exactly that time. For a fault
// moved on by insertFault(), the stamp must come from the stored time, not from the moment it
// happened. The table name is put into the text because it cannot be bound; both callers pass a
// fixed one.
bool SqliteInterface::markFaultSent(const QString& table, int stamp)
{
    DbOperation operation(*this);
    const QString time = stampTimeText(stamp);
    const bool done =
        operation.isOpen() &&
        operation.exec(QStringLiteral("update %1 set errupdate=1 where errdatetime = ?").arg(table),
                       {time});
    return operation.checkDone(done,
                               QStringLiteral("upload mark of %1 row of %2").arg(table, time));
}

// Looks in SQLite's own catalogue first, so no statement is run on a table that does not exist. A
// closed database, a missing table and an empty table all give "unset".
QString SqliteInterface::getMachineID()
{
    DbOperation operation(*this);
    if (!operation.isOpen())
        return QStringLiteral("unset");
    // A table the program never makes: a database without it is the usual case.
    if (!operation
             .select(QStringLiteral(
                 "select 1 from sqlite_master where type = 'table' and name = 'MachineID'"))
             .next())
        return QStringLiteral("unset");
    QSqlQuery query = operation.select(QStringLiteral("select * from MachineID"));
    // Takes the first column of the first row, whatever its name, so the column order of that
    // table matters. A null there gives an empty string, not "unset".
    return query.next() ? query.value(0).toString() : QStringLiteral("unset");
}
