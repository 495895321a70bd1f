// The result database on a device that has stored years of results: 100,000
// result rows, 2,000 machine faults, 30,000 QC values and 50 users. Times the
// look-ups of the machine errors and users, the records screen's day list
// and patient search, the duplicate-disc check and the QC grouping of a
// month. Prints its figures.
#include "benchresults.h"
#include "benchrow.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "store/sqliteinterface.h"
#include "testroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// The report labels in main repeat these counts as plain text, so a change here needs those labels
// changed too. At one result per half hour, 100,000 rows span about 2,083 days from kStart.
constexpr int kResults = 100000;
constexpr int kFaults = 2000;
// Ten values every two hours make 120 a day. The June 2019 look-ups in main need about 21,700
// values for the data to reach the end of that month.
constexpr int kQcValues = 30000;
constexpr int kUsers = 50;
const QDateTime kStart(QDate(2019, 1, 1), QTime(8, 0));

// Times all the repeats under one timer and reports their mean, so a slow first call is spread
// over them. repeats must be above 0, as the total is divided by it. The row holds this single
// mean, so the number of runs behind it is passed on separately.
void report(const char* what, int repeats, const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        work();
    const double ms = double(timer.nsecsElapsed()) / 1e6 / repeats;
    std::printf("%-52s %10.3f ms\n", what, ms);
    BenchRow::print(what, {ms}, "ms", 0, "none: the time of one look-up", repeats);
}

// The resident set's high-water mark in kB.
long peakMemoryKb()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    // Reached when the file can't be read or has no such line, as on a system without /proc; the
    // growth main prints is then 0.
    return 0;
}

// Bulk rows go in through one transaction of a plain connection: the store's
// own inserts flush the file system after every row.
void fill(const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
    db.setDatabaseName(file);
    db.open();
    db.transaction();
    QSqlQuery query(db);
    query.prepare("insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
                  "versionsoft, errcode, patientspecies, name, mastername, id, age, sex, "
                  "sampletype, result, netupdate, valid) "
                  "values (?, ?, ?, ?, '9', 0, '犬', 'Rex', 'Ann', ?, 3, '公', '血清', ?, 0, 1)");
    const QByteArray blob = benchResultBlob();
    for (int i = 0; i < kResults; ++i) {
        // The disc's key follows from i: row 5010 gets panel 50 + 30 = 80, lot 230010 and index
        // 10, the disc main looks up as used. Lot and index together never repeat, because the 500
        // rows of a lot each get their own index.
        query.addBindValue(50 + i % 60);
        query.addBindValue(QString::number(230000 + i / 500));
        query.addBindValue(i % 500);
        query.addBindValue(SqliteInterface::timeText(kStart.addSecs(qint64(i) * 1800)));
        // 5,000 patients take turns, so each has 100,000 / 5,000 = 20 results spread over the
        // whole period; P4711 has rows 4711, 9711 and so on.
        query.addBindValue(QStringLiteral("P%1").arg(i % 5000));
        query.addBindValue(blob);
        query.exec();
    }
    query.prepare("insert into MachineErr (errdatetime, errcode, summary, errupdate) "
                  "values (?, ?, 'fault', ?)");
    for (int i = 0; i < kFaults; ++i) {
        query.addBindValue(SqliteInterface::timeText(kStart.addSecs(qint64(i) * 3600)));
        query.addBindValue(1000 + i);
        // Rows 1980 to 1999, the newest, get 0: the 20 unsent faults of the first look-up in main.
        query.addBindValue(i < kFaults - 20 ? 1 : 0);
        query.exec();
    }
    query.prepare("insert into QualityControlResult (name, lot, result, analyzeType, analyzeDate, "
                  "analyzeTime, unit, discType, netupdate) values (?, ?, '3.2', ?, ?, ?, 'g/L', "
                  "?, 0)");
    for (int i = 0; i < kQcValues; ++i) {
        // The integer division gives ten consecutive values one time, panel and disc. Value 47
        // belongs to run 4: 8 hours after kStart, so 16:00, with name T7, lot L0 and panel1 (4 %
        // 3).
        const QDateTime when = kStart.addSecs(qint64(i / 10) * 7200);
        query.addBindValue(QStringLiteral("T%1").arg(i % 10));
        query.addBindValue(QStringLiteral("L%1").arg(i / 2000));
        query.addBindValue(QStringLiteral("panel%1").arg(i / 10 % 3));
        query.addBindValue(when.date().toString("yyyy-MM-dd"));
        query.addBindValue(when.time().toString("HH:mm:ss"));
        query.addBindValue(QStringLiteral("708514-9-12-34-60-L-%1").arg(i / 10));
        query.exec();
    }
    db.commit();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("bench");
}

// Goes through the store's AddUserInfo, unlike fill's bulk rows. Name and password share a number,
// which the password look-up in main relies on: user42 has pw42.
void addUsers(SqliteInterface* db)
{
    for (int i = 0; i < kUsers; ++i) {
        Struct_UserInfo user;
        user.name = QStringLiteral("user%1").arg(i);
        user.password = QStringLiteral("pw%1").arg(i);
        user.createTime = user.modifyTime = Clock::now();
        db->AddUserInfo(user);
    }
}

// Reads a query's rows into records, as the records screen does.
int readRecords(QSqlQuery rows)
{
    int count = 0;
    while (rows.next()) {
        QVector<TestDB> tests;
        // Column 13, counted from 0, has to be the encoded tests, which is also the place of
        // result in fill's insert list. Another column order in the query would break the
        // decoding.
        AnalyzeResult::decodeTestDB(rows.value(13).toByteArray(), tests);
        count += tests.isEmpty() ? 0 : 1;
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestRoot root;

    // The store is opened before fill runs, because fill only inserts and needs its tables to
    // exist.
    SqliteInterface* db = SqliteInterface::Instance();
    report("fill: 100000 results, 2000 faults, 30000 QC values", 1,
           [] { fill(SystemPaths::map("./database.db3")); });
    addUsers(db);
    // Taken after the filling, whose own peak is thus left out. A high-water mark never falls, so
    // look-ups that stay below that peak show a growth of 0.
    const long memoryBefore = peakMemoryKb();

    report("queryMachineErrData (20 unsent of 2000)", 200, [db] {
        QSqlQuery query = db->queryMachineErrData();
        // Steps through to the last row, so that fetching the rows is timed as well as running the
        // query.
        while (query.next()) {
        }
    });
    report("updateErrState", 200, [db] { db->updateErrState(12345); });
    report("getMachineID", 200, [db] { db->getMachineID(); });
    report("GetUserInfoByUserName", 200, [db] {
        Struct_UserInfo user;
        db->GetUserInfoByUserName("user42", user);
    });
    report("GetAllUserInfo (50 users)", 200, [db] { db->GetAllUserInfo(); });
    report("GetIsOpenInfo", 200, [] { SqliteInterface::GetIsOpenInfo(); });
    report("VerifyUserPassword (salted digest)", 20,
           [db] { db->VerifyUserPassword("user42", "pw42"); });

    // Half of the rows lie before this day, so it is well inside the data and has its full 48
    // results, one per half hour.
    const QDate day = kStart.addSecs(qint64(kResults / 2) * 1800).date();
    report("result list of one day (48 records)", 50, [db, day] {
        readRecords(
            db->queryPatientData_new(SqlCondition().onDays("chkdatetime", day, day), false));
    });
    report("search by patient id (20 records)", 50, [db] {
        readRecords(db->queryPatientData_new(SqlCondition().equals("id", "P4711"), false));
    });
    report("one page of all results (newest 4)", 50,
           [db] { readRecords(db->queryPatientData_new(SqlCondition(), false, 4, 0)); });
    report("duplicate-disc check (not used before)", 50, [db] {
        // fill's lots end at 230199, so lot 999999 finds no match.
        db->isPanelLotIndexDuplicate({60, "999999", 1, "", 0});
    });
    report("duplicate-disc check (used)", 50, [db] {
        db->isPanelLotIndexDuplicate({80, "230010", 10, "", 0});
    });
    // 12 runs a day x 10 values x 30 days = 3600. The vector is new in each repeat, so no values
    // pile up between them.
    report("QC values of a month (3600)", 20, [db] {
        QVector<QualityControlResult> values;
        db->getQCResult(SqlCondition().onDays("analyzeDate", QDate(2019, 6, 1), QDate(2019, 6, 30)),
                        values);
    });
    report("QC grouping of a month", 20, [db] {
        QMap<int, QVector<QualityControlResult>> groups;
        db->querysearchQCResult(groups, QDate(2019, 6, 1), QDate(2019, 6, 30), false);
    });
    std::printf("%-52s %10ld kB\n", "peak memory growth during the look-ups",
                peakMemoryKb() - memoryBefore);
    return 0;
}
