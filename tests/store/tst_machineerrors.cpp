// Machine errors of both sides: the stored rows, same-second faults, the
// unsent lists, the acknowledgement by time stamp and the machine id.
#include "sqlitecli.h"
#include "testroot.h"

#include "platform/clock.h"
#include "store/analyzeresult.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDir>
#include <QtTest>

namespace {

// The path is built from the current directory at each call, not kept in a constant, so it follows
// the directory in force when a test reads the database.
QString dbFile()
{
    return QDir::current().absoluteFilePath(SqliteInterface::kFileName);
}

// This moment appears as 2024-03-05T14:07:09 in the expected rows, so changing it means changing
// those texts too.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

// The pinned clock runs on from where it is set, and a store ends with a file
// system flush: each fault is stored with the clock set just before it.
bool storeAt(const QDateTime& when, const ErrData& err, bool immune = false)
{
    // ErrData is given a code and a text but no time; the stored time comes from the clock, which
    // therefore has to be set before the insert.
    Clock::setNow(when);
    SqliteInterface* db = SqliteInterface::Instance();
    return immune ? db->insertImmMachineErrData(err) : db->insertMachineErrData(err);
}

} // namespace

// Each test stores faults through storeAt(), then reads them back by two routes: the store's own
// queries, and SqliteCli on the database file, which shows the columns as they were written. The
// clock and the version sources are set through static calls and so outlive a test; init() puts
// both back to a known state.
class MachineErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root.reset(new TestRoot);
        DeviceVersions::setSources({});
        Clock::setNow(kNow);
    }
    void cleanup()
    {
        // Drops the lambdas a test may have installed, so that
        // immuneFaultBeforeTheModuleReported() finds no versions left over from
        // storesTheVersionsOfTheMoment().
        DeviceVersions::setSources({});
        m_root.reset();
    }

    void storesTheVersionsOfTheMoment()
    {
        DeviceVersions::Sources sources;
        sources.mainBoard = [] { return QStringLiteral("0140"); };
        sources.fpga = [] { return QStringLiteral("0302"); };
        sources.immuneMachineId = [] { return QStringLiteral("IMM-0012345678"); };
        sources.immuneHardware = [] { return QStringLiteral("H21"); };
        DeviceVersions::setSources(sources);
        QVERIFY(storeAt(kNow, {1203, "温度异常"}));
        QVERIFY(storeAt(kNow, {57, "card jam"}, true));
        // After the software version 9 come the main board and FPGA versions as the sources gave
        // them, then the 0 that marks the row as unsent.
        QCOMPARE(SqliteCli::run(dbFile(), "select * from MachineErr;"),
                 QStringLiteral("2024-03-05T14:07:09|1203|温度异常|9|0140|0302|0"));
        // The immune row starts with a machine id cut to its last six characters, IMM-0012345678
        // giving 345678, while the hardware version H21 is kept whole.
        QCOMPARE(SqliteCli::run(dbFile(), "select * from ImmMachineErr;"),
                 QStringLiteral("345678|2024-03-05T14:07:09|57|card jam|9|H21|0"));
    }

    void immuneFaultBeforeTheModuleReported()
    {
        // With no sources set the insert must still succeed. The bare separator expected below
        // means that both columns read as blank.
        QVERIFY(storeAt(kNow, {3, "x"}, true));
        QCOMPARE(SqliteCli::run(dbFile(), "select machineid, versionhardware from ImmMachineErr;"),
                 QStringLiteral("|"));
    }

    // The clock is set to 100, 200 and 300 ms past kNow, all within second 09, yet the rows carry
    // 09, 10 and 11. A fault whose second is taken moves on to a later one, which matters because
    // updateErrState() picks its fault by a stamp in whole seconds.
    void sameSecondFaultsAreAllKept()
    {
        for (int code = 1; code <= 3; ++code)
            QVERIFY(storeAt(kNow.addMSecs(100 * code), {code, "same second"}));
        QCOMPARE(SqliteCli::lines(dbFile(), "select errdatetime, errcode from MachineErr "
                                            "order by errdatetime;"),
                 QStringList(
                     {"2024-03-05T14:07:09|1", "2024-03-05T14:07:10|2", "2024-03-05T14:07:11|3"}));
    }

    void acknowledgementMarksExactlyThatFault()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(storeAt(kNow, {1, "a"}));
        QVERIFY(storeAt(kNow.addSecs(30), {2, "b"}));

        QSqlQuery unsent = db->queryMachineErrData();
        QVERIFY(unsent.next());
        // The stamp is derived from the stored text, not from kNow, so this also checks that the
        // text converts back to the value updateErrState() matches.
        const QDateTime oldest = SqliteInterface::textTime(unsent.value(0).toString());
        QCOMPARE(unsent.value(1).toInt(), 1);
        db->updateErrState(int(AnalyzeResult::GetTimestamp(oldest)));

        // The list has to be queried again: a later store call on this thread ends a live query,
        // as nextCallOnTheThreadEndsALiveQuery() shows.
        unsent = db->queryMachineErrData();
        QVERIFY(unsent.next());
        QCOMPARE(unsent.value(1).toInt(), 2);
        QVERIFY(!unsent.next());
        QCOMPARE(SqliteCli::run(dbFile(), "select errcode from MachineErr where errupdate=1;"),
                 QStringLiteral("1"));

        db->updateErrState(12345); // matches no row
        QCOMPARE(SqliteCli::run(dbFile(), "select count(*) from MachineErr where errupdate=0;"),
                 QStringLiteral("1"));
    }

    void immuneAcknowledgement()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(storeAt(kNow, {8, "a"}, true));
        QSqlQuery unsent = db->queryImmMachineErrData();
        QVERIFY(unsent.next());
        // The code is at index 2 here and at index 1 in the list from queryMachineErrData().
        QCOMPARE(unsent.value(2).toInt(), 8);
        db->updateImmErrState(int(AnalyzeResult::GetTimestamp(kNow)));
        QVERIFY(!db->queryImmMachineErrData().next());
    }

    void nextCallOnTheThreadEndsALiveQuery()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVERIFY(storeAt(kNow, {1, "a"}));
        QVERIFY(storeAt(kNow.addSecs(5), {2, "b"}));
        QSqlQuery unsent = db->queryMachineErrData();
        QVERIFY(unsent.next());
        // This call is made while the query still has fault 2 to deliver. The next() below then
        // returns false, so a caller must copy out the rows it needs before it calls the store
        // again.
        QCOMPARE(db->getMachineID(), QStringLiteral("unset"));
        QVERIFY(!unsent.next());
    }

    // Three states in turn: no table, an empty table, and a table with a row. The first two both
    // give "unset", and the answer changes as soon as the row exists, so an earlier "unset" is not
    // remembered.
    void machineIdFromTheOptionalTable()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QCOMPARE(db->getMachineID(), QStringLiteral("unset"));
        SqliteCli::run(dbFile(), "create table MachineID (id varchar(20), other int);");
        QCOMPARE(db->getMachineID(), QStringLiteral("unset"));
        SqliteCli::run(dbFile(), "insert into MachineID values ('VX2201708514', 1);");
        QCOMPARE(db->getMachineID(), QStringLiteral("VX2201708514"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(MachineErrorsTest)
#include "tst_machineerrors.moc"
