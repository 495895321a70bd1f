// Result rows: storing, loading, acknowledging, patient edits, the raw
// queries, duplicate discs, the lot, panel and test-name lists and the
// result search, checked with sqlite3 where the stored form matters.
#include "sqlitecli.h"
#include "testroot.h"

#include "config/devicesettingini.h"
#include "platform/systemcommand.h"
#include "store/dbreader.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"

#include <QDir>
#include <QHash>
#include <QtTest>

#include <functional>

namespace {

const QDateTime kChecked(QDate(2024, 3, 5), QTime(14, 7, 9));

// The path is worked out from the current directory on each call, so it is not kept from one test
// to the next.
QString dbFile()
{
    return QDir::current().absoluteFilePath(SqliteInterface::kFileName);
}

// Sets just name, value and unit; the ranges and limits keep the defaults of TestDB.
TestDB test(const QString& name, double value)
{
    TestDB t;
    t.name = name;
    t.value = value;
    t.unit = "g/L";
    return t;
}

// The shared chemistry record. Many expected texts below are built from its values, so a change
// here has to be carried through to them.
AnalyzeResult chemistry(int panelid, const QString& lot, int index, const QDateTime& when)
{
    AnalyzeResult r;
    r.panelID = QString::number(panelid);
    r.panellot = lot;
    r.panelindex = index;
    r.setDateTime(when);
    // This version must not reach the database: the store writes the running software's version,
    // and the tests expect 9.
    r.versionsoft = "old";
    r.versionh606 = "12";
    r.versionfpga = "34";
    r.petName = "Rex";
    r.masterName = "Ann";
    r.patientId = "P1";
    r.patientAge = 400;
    r.patientSex = "公";
    r.patientSpecies = "犬";
    r.swatchType = "血清";
    r.panelmark = "M";
    r.panelGrade = 2;
    // Above 2147483647, the largest signed 32-bit number, so a conversion to int on the way to the
    // database or back would show.
    r.curvestamp = 4000000000u;
    r.lastcalibratetime = 77;
    r.summary = "s";
    r.summary1 = "s1";
    r.bloodtype = "serum";
    // CO2 and UREA are chosen because the test-name list shows them under other names, and GLO
    // because that list leaves it out.
    r.setTestDB({test("ALB", 3.2), test("CO2", 20), test("GLO", 4), test("UREA", 6)});
    return r;
}

// Builds on the chemistry record, so what it does not overwrite, such as patient, summary and
// check time, is the same for both kinds.
AnalyzeResult immune(int panelid, const QString& lot, int index, const QDateTime& when)
{
    AnalyzeResult r = chemistry(panelid, lot, index, when);
    // The chemistry tests have to go, as an immune record carries its tests in the other list.
    r.testDB.clear();
    r.machineid = "345678";
    r.versionhardware = "H2";
    r.checktype = 1;
    ImmTestDB t;
    t.name = "SDMA";
    t.value = 15;
    t.cutoffs = {14, 20};
    r.setImmTestDB({t});
    return r;
}

// Turns a check time into the seconds by which the update calls find a row. The cast to int holds
// for times up to January 2038.
int stamp(const QDateTime& when)
{
    return int(AnalyzeResult::GetTimestamp(when));
}

// Reads the file through sqlite3 instead of the interface under test. Columns come back separated
// by "|" and rows by line breaks; a statement that prints nothing gives an empty text.
QString sql(const QString& statement)
{
    return SqliteCli::run(dbFile(), statement);
}

// Every save of a finished test or fault, by the table it stores in.
bool save(SqliteInterface* db, const QString& table)
{
    // The keys 60/230112/1 and 13/240101/8 reappear in the expected log lines and in the calls
    // that set the upload marks, so they must be changed together.
    AnalyzeResult disc = chemistry(60, "230112", 1, kChecked);
    disc.discType = "708514-9-12-34-60-230112-1";
    AnalyzeResult card = immune(13, "240101", 8, kChecked);
    card.discType = "345678-9-H2-13-240101-8";
    QualityControlResult qc;
    // A quality control value names its disc just through this text, so it has to agree with
    // panel, lot and index of the record above.
    qc.name = "ALB";
    qc.discType = "708514-9-12-34-60-230112-1";
    disc.setQualityControlDB({qc, qc});
    ImmQualityControlResult immQc;
    immQc.name = "SDMA";
    card.setImmQualityControlDB({immQc});
    const ErrData fault{7, "lamp"};
    // Filling the table stores nothing; a save runs when its entry is called. The entries refer to
    // the local records, which is sound because the chosen one is called before the function
    // returns.
    const QHash<QString, std::function<bool()>> saves = {
        {"PanelChkResult", [&] { return db->insertChkResultData(&disc, 1); }},
        {"PanelChkResult_Fac", [&] { return db->insertChkResultData_Fac(&disc); }},
        {"PanelChkErr", [&] { return db->insertChkErrData(&disc); }},
        {"ImmChkResult", [&] { return db->insertImmResultData(&card); }},
        {"ImmChkResult_Fac", [&] { return db->insertImmResultData_Fac(&card); }},
        {"ImmChkErr", [&] { return db->insertImmErrData(&card); }},
        {"QualityControlResult", [&] { return db->createQualityControlData(&disc); }},
        {"ImmQualityControlResult", [&] { return db->createImmQualityControlData(&card); }},
        {"MachineErr", [&] { return db->insertMachineErrData(fault); }},
        {"ImmMachineErr", [&] { return db->insertImmMachineErrData(fault); }},
    };
    // The name has to be one of the keys above. For another one, value gives an empty
    // std::function, and calling that throws.
    return saves.value(table)();
}

// Collects one column, by position, from the rows not yet read. A query that failed also gives an
// empty list, so where that matters the tests check isActive instead.
QStringList ids(QSqlQuery query, int column)
{
    QStringList out;
    while (query.next())
        out << query.value(column).toString();
    return out;
}

} // namespace

using StoreMark = std::function<bool(SqliteInterface*)>;
// Lets a function travel through a QTest data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(StoreMark)

class ResultsTest : public QObject
{
    Q_OBJECT

private slots:
    // Device, version sources and user are set afresh for each test because stored rows and disc
    // names are built from them.
    void init()
    {
        m_root.reset(new TestRoot);
        // Disc names start with the last six characters of this ID, so the tests expect 708514.
        DeviceSettingIni::Instance()->setDeviceID("VX2201708514");
        DeviceVersions::setSources(DeviceVersions::defaultSources());
        UserSession::update([](LoginUserInfo& user) { user.name = "anna"; });
        // Fetched after the new root exists, so the interface is not asked for while no root is in
        // place.
        m_db = SqliteInterface::Instance();
    }
    void cleanup() { m_root.reset(); }

    void storeLoadPackAcknowledge()
    {
        AnalyzeResult record = chemistry(5, "230112", 17, kChecked);
        QVERIFY(m_db->insertChkResultData(&record, 1));
        UserSession::update([](LoginUserInfo& user) {
            user.name = "bert";
        }); // the user of the moment of storing counts
        // The row carries the software version 9 instead of the record's "old", the user anna who
        // was logged in at the time of storing, and both upload flags at 0. The 1 before the curve
        // stamp is the validity passed to the insert.
        QCOMPARE(sql("select panelid, panellot, panelindex, chkdatetime, versionsoft, test_User, "
                     "patientupdate, netupdate, valid, curvestamp, lastcalibratetime, summary1 "
                     "from PanelChkResult;"),
                 QStringLiteral("5|230112|17|2024-03-05T14:07:09|9|anna|0|0|1|4000000000|77|s1"));

        QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
        // One call sorts the stored rows into five lists: chemistry results, immune results,
        // quality control, failed runs and immune failed runs.
        AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
        QCOMPARE(results.size(), 1);
        const AnalyzeResult loaded = results[0];
        // The name is put together on loading as device, software, h606, fpga, panel, lot and
        // index. The panel is padded to two digits, so 5 becomes 05.
        QCOMPARE(loaded.discType, QStringLiteral("708514-9-12-34-05-230112-17"));
        QCOMPARE(loaded.getDateTime(), kChecked);
        QCOMPARE(loaded.petName, QStringLiteral("Rex"));
        QCOMPARE(loaded.patientAge, 400);
        QCOMPARE(loaded.curvestamp, 4000000000u);
        QCOMPARE(loaded.valid, 1);
        QCOMPARE(loaded.getTestDB().size(), 4);
        QCOMPARE(loaded.getTestDB()[3].name, QStringLiteral("UREA"));
        QCOMPARE(loaded.lastcalibratetime, 0u); // not read back

        // The payload carries the check time as a number of seconds, not as the stored text. The
        // comma in the expected piece makes sure the number ends there.
        const QByteArray payload = loaded.packChkResult();
        QVERIFY(
            payload.contains(QStringLiteral("\"chkdatetime\":%1,").arg(stamp(kChecked)).toUtf8()));
        // Only the index differs from the stored disc, 18 instead of 17, and that must be enough
        // to leave the flag at 0. Otherwise a record not yet sent could count as sent.
        m_db->updateChkResultState(stamp(kChecked), 5, "230112", 18); // another disc
        QCOMPARE(sql("select netupdate from PanelChkResult;"), QStringLiteral("0"));
        m_db->updateChkResultState(stamp(kChecked), 5, "230112", 17);
        QCOMPARE(sql("select netupdate from PanelChkResult;"), QStringLiteral("1"));
    }

    // A row the database refuses (here by a trigger, with a real SQLite
    // error, as a full disk does) is reported as not stored and logged in
    // one line naming it, with the database's reason; a database that
    // cannot be opened likewise.
    void refusedRowIsLoggedWithTheReason_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("unopenable");
        const QString disc = "row of disc 60/230112/1 checked 2024-03-05T14:07:09";
        const QString card = "row of disc 13/240101/8 checked 2024-03-05T14:07:09";
        QTest::newRow("result") << "PanelChkResult" << disc << false;
        QTest::newRow("factory result") << "PanelChkResult_Fac" << disc << false;
        QTest::newRow("failed run") << "PanelChkErr" << disc << false;
        QTest::newRow("immune result") << "ImmChkResult" << card << false;
        QTest::newRow("immune factory result") << "ImmChkResult_Fac" << card << false;
        QTest::newRow("immune failed run") << "ImmChkErr" << card << false;
        // Quality control values are logged under the full disc name, as they have no separate
        // panel, lot and index.
        QTest::newRow("QC values")
            << "QualityControlResult"
            << "values of disc 708514-9-12-34-60-230112-1 checked 2024-03-05T14:07:09" << false;
        QTest::newRow("immune QC values") << "ImmQualityControlResult"
                                          << "values of disc 345678-9-H2-13-240101-8" << false;
        // A fault is handed over as a code and a text, without a time, so the row can expect no
        // more than the start of the line.
        QTest::newRow("machine fault") << "MachineErr"
                                       << "row of" << false;
        QTest::newRow("immune machine fault") << "ImmMachineErr"
                                              << "row of" << false;
        QTest::newRow("result, database not opened") << "PanelChkResult" << disc << true;
    }
    void refusedRowIsLoggedWithTheReason()
    {
        QFETCH(QString, table);
        QFETCH(QString, what);
        QFETCH(bool, unopenable);
        // The reasons are pieces of a regular expression, which is why their brackets are escaped
        // here, while the plain text in what is escaped further down.
        QString reason = "disk full \\(test\\) ";
        if (unopenable) {
            // A directory under the database's name cannot be opened as a file, even by a user
            // with full rights, which makes this failure dependable. The wording of that error is
            // left open, so one visible character is enough.
            QVERIFY(QFile::remove(dbFile()) && QDir().mkdir(dbFile()));
            reason = "\\S";
        } else {
            // The trigger aborts each insert into this table with a text of its own, so the log
            // can be checked for the database's reason. An empty answer shows that the trigger was
            // created.
            QCOMPARE(sql(QStringLiteral("create trigger refuse before insert on %1 begin "
                                        "select raise(abort, 'disk full (test)'); end;")
                             .arg(table)),
                     QString());
        }
        // Has to be announced before the save; Qt Test fails the test if the message does not
        // come.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("%1 %2.* not stored: %3")
                                   .arg(table, QRegularExpression::escape(what), reason)));
        QVERIFY(!save(m_db, table));
        // Counting works only while the file is still a database, so the case with the directory
        // skips it.
        if (!unopenable)
            QCOMPARE(sql(QStringLiteral("select count(*) from %1;").arg(table)),
                     QStringLiteral("0"));
    }

    // A mark the database refuses (the upload flag of a sent record, a
    // patient edit, the validity of a kept run, a sent fault) is returned
    // as failed and logged naming it, with the database's reason.
    void refusedMarkIsReturnedAndLogged_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("what");
        QTest::addColumn<StoreMark>("mark");
        // The functions keep their own copy of this stamp, because they run after this data
        // function has returned.
        const int t = stamp(kChecked);
        using Mark = StoreMark;
        // Each row names a table to fill, the start of the expected log line, and the mark to try
        // on the row that save stores there.
        QTest::newRow("result upload flag")
            << "PanelChkResult"
            << "upload mark of PanelChkResult row of disc 60/230112/1"
            << Mark([t](SqliteInterface* db) {
                   return db->updateChkResultState(t, 60, "230112", 1);
               });
        QTest::newRow("failed run upload flag")
            << "PanelChkErr"
            << "upload mark of PanelChkErr row of disc 60/230112/1"
            << Mark([t](SqliteInterface* db) { return db->updateChkErrState(t, 60, "230112", 1); });
        QTest::newRow("immune result upload flag")
            << "ImmChkResult"
            << "upload mark of ImmChkResult row of disc 13/240101/8"
            << Mark([t](SqliteInterface* db) {
                   return db->updateImmChkResultState(t, 13, "240101", 8);
               });
        QTest::newRow("immune failed run upload flag")
            << "ImmChkErr"
            << "upload mark of ImmChkErr row of disc 13/240101/8" << Mark([t](SqliteInterface* db) {
                   return db->updateImmChkErrState(t, 13, "240101", 8);
               });
        // Quality control rows are found by time and full disc name instead of panel, lot and
        // index.
        QTest::newRow("QC upload flag")
            << "QualityControlResult"
            << "upload mark of QC values 708514-9-12-34-60-230112-1"
            << Mark([t](SqliteInterface* db) {
                   return db->updateQCState(t, "708514-9-12-34-60-230112-1");
               });
        QTest::newRow("patient upload flag")
            << "PanelChkResult"
            << "patient upload mark of the result checked"
            << Mark([t](SqliteInterface* db) { return db->updateState(t); });
        // The values differ from the stored ones on purpose: an edit that changes nothing returns
        // false without a refusal by the database.
        QTest::newRow("patient edit")
            << "PanelChkResult"
            << "patient edit of the result checked" << Mark([t](SqliteInterface* db) {
                   return db->updatePatientData("cat", "Tom", "", "P2", "3", "F", t);
               });
        // This mark takes the check time as a QDateTime, not as seconds, so nothing has to be
        // captured.
        QTest::newRow("validity") << "PanelChkResult"
                                  << "validity mark of the result checked"
                                  << Mark([](SqliteInterface* db) {
                                         return db->updateResultState(kChecked);
                                     });
    }
    void refusedMarkIsReturnedAndLogged()
    {
        QFETCH(QString, table);
        QFETCH(QString, what);
        QFETCH(StoreMark, mark);
        // The row must exist and match the mark, since an SQLite trigger fires for rows that are
        // really updated. Without a match the update would touch nothing and the refusal would not
        // happen.
        QVERIFY(save(m_db, table));
        // The quality control values were saved without a check time of their own. The row gets
        // one here so that the stamp finds it, and this has to happen before the trigger refuses
        // updates.
        if (table == "QualityControlResult")
            sql("update QualityControlResult set analyzeDate = '2024-03-05', "
                "analyzeTime = '14:07:09';");
        QCOMPARE(sql(QStringLiteral("create trigger refuse before update on %1 begin "
                                    "select raise(abort, 'disk full (test)'); end;")
                         .arg(table)),
                 QString());
        // The line must begin with the name of the mark and give the trigger's text right after
        // "failed:".
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^%1.* failed: disk full \\(test\\)")
                                                    .arg(QRegularExpression::escape(what))));
        QVERIFY(!mark(m_db));
    }

    // A fault whose mark the database refuses is reported the same way.
    void refusedFaultMarkIsReturnedAndLogged()
    {
        QVERIFY(save(m_db, "MachineErr"));
        // The time of a fault is set when it is stored, so it has to be read back to know which
        // row to mark and what the log will say. That is why this case is not a row of the table
        // above.
        const QString time = sql("select errdatetime from MachineErr;");
        QCOMPARE(sql("create trigger refuse before update on MachineErr begin "
                     "select raise(abort, 'disk full (test)'); end;"),
                 QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^upload mark of MachineErr row of " +
                                                              time + " failed: disk full"));
        QVERIFY(!m_db->updateErrState(stamp(SqliteInterface::textTime(time))));
    }

    // A query that fails is not "no rows": the failed run whose table could
    // not be looked into is not marked in the results instead, and the
    // failure is logged with the database's words.
    void failedQueryIsNotNoRows()
    {
        AnalyzeResult record = chemistry(60, "230112", 1, kChecked);
        // Validity 2 marks a failed run kept among the results, the place where the upload mark
        // goes when PanelChkErr has no such run. This row matches the mark below and would take it
        // if the failed query were read as "no rows".
        QVERIFY(m_db->insertChkResultData(&record, 2));
        QCOMPARE(sql("drop table PanelChkErr;"), QString());
        // Two lines are expected: one for the query that failed, with its statement, and one for
        // the mark that was given up because of it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^query failed: select 1 from PanelChkErr .* "
                                                "no such table: PanelChkErr"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^upload mark of the failed run checked .* failed: "
                                                ".*no such table"));
        QVERIFY(!m_db->updateChkErrState(stamp(kChecked), 60, "230112", 1));
        // The matching row must still be unmarked, so that the run can be sent again.
        QCOMPARE(sql("select netupdate from PanelChkResult;"), QStringLiteral("0"));
    }

    void secondStoreOfTheSameDiscAndTimeFails()
    {
        AnalyzeResult first = chemistry(60, "230112", 1, kChecked);
        // The copy agrees in disc and check time and differs in the pet name alone, so the unique
        // constraint refuses it. The name Rex at the end shows that the first row was neither
        // replaced nor changed.
        AnalyzeResult second = first;
        second.petName = "Other";
        QVERIFY(m_db->insertChkResultData(&first, 1));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^PanelChkResult row of disc 60/230112/1 checked "
                                                "2024-03-05T14:07:09 not stored: UNIQUE "
                                                "constraint failed"));
        QVERIFY(!m_db->insertChkResultData(&second, 1));
        QCOMPARE(sql("select count(*), name from PanelChkResult;"), QStringLiteral("1|Rex"));
    }

    // The flush must come after the row is committed and the file closed:
    // what another reader of the file sees when "sync" runs is what a power
    // cut right after it keeps.
    void storedResultIsFlushedOnceCommitted()
    {
        QStringList seenAtSync;
        // The responder sees each program about to be run. At "sync" it counts the rows through
        // sqlite3, a separate reader that cannot see an open transaction, and it returns nullopt
        // so that the call goes on as usual.
        SystemCommand::setHostResponder(
            [&seenAtSync](const QString& program,
                          const QStringList&) -> std::optional<CommandResult> {
                if (program == "sync")
                    seenAtSync << sql("select count(*) from PanelChkResult;");
                return std::nullopt;
            });
        AnalyzeResult record = chemistry(5, "230112", 17, kChecked);
        // The result is kept in a variable so that the responder is removed before a check can
        // leave the function. The responder refers to a local list and must not outlive it.
        const bool stored = m_db->insertChkResultData(&record, 1);
        SystemCommand::setHostResponder({});
        QVERIFY(stored);
        QCOMPARE(seenAtSync, QStringList{"1"});
        // One stored record costs exactly one flush, so neither none nor a repeated one passes.
        QCOMPARE(SystemCommand::journal().filter(QRegularExpression("^sync$")).size(), 1);
    }

    void panelIdsAndEmptyTestLists()
    {
        // A record without a panel keeps its default "-1", and the column gets -1.
        AnalyzeResult cleared;
        cleared.setDateTime(kChecked);
        QVERIFY(m_db->insertChkResultData(&cleared, 3));
        AnalyzeResult odd = chemistry(1, "L", 1, kChecked.addSecs(1));
        // The whole text has to be a number, so "6x" is stored as 0 and not as 6. Both rows hold
        // the four zero bytes of an empty list instead of NULL.
        odd.panelID = "6x";
        odd.testDB.clear();
        QVERIFY(m_db->insertChkResultData(&odd, 1));
        QCOMPARE(sql("select panelid, hex(result) from PanelChkResult order by chkdatetime;"),
                 QStringLiteral("-1|00000000\n0|00000000"));
    }

    void errorsImmuneAndFactoryRows()
    {
        AnalyzeResult failed = chemistry(60, "L1", 1, kChecked);
        QVERIFY(m_db->insertChkErrData(&failed));
        // Stored with validity 2 in the results instead of in PanelChkErr, to try the second place
        // where a failed run can lie.
        AnalyzeResult keptAsResult = chemistry(60, "L1", 2, kChecked.addSecs(60));
        QVERIFY(m_db->insertChkResultData(&keptAsResult, 2));
        // The same call serves both places: disc 1 has a row in PanelChkErr and is marked there,
        // while disc 2 has none and is marked in PanelChkResult. Its validity must stay 2.
        m_db->updateChkErrState(stamp(kChecked), 60, "L1", 1);
        m_db->updateChkErrState(stamp(kChecked.addSecs(60)), 60, "L1", 2);
        QCOMPARE(sql("select netupdate, test_User from PanelChkErr;"), QStringLiteral("1|anna"));
        QCOMPARE(sql("select netupdate, valid from PanelChkResult;"), QStringLiteral("1|2"));

        AnalyzeResult card = immune(13, "240101", 8, kChecked);
        QVERIFY(m_db->insertImmResultData(&card));
        // The card goes into results and failed runs with the same key, so the two marks below
        // show that each call reaches its own table.
        QVERIFY(m_db->insertImmErrData(&card));
        QVERIFY(m_db->insertImmResultData_Fac(&card));
        QVERIFY(m_db->insertChkResultData_Fac(&failed));
        m_db->updateImmChkResultState(stamp(kChecked), 13, "240101", 8);
        m_db->updateImmChkErrState(stamp(kChecked), 13, "240101", 8);
        QCOMPARE(sql("select machineid, netupdate, patientupdate, checktype, versionsoft from "
                     "ImmChkResult;"),
                 QStringLiteral("345678|1|0|1|9"));
        QCOMPARE(sql("select netupdate, summary from ImmChkErr;"), QStringLiteral("1|s"));
        QCOMPARE(sql("select count(*) from ImmChkResult_Fac;"), QStringLiteral("1"));
        QCOMPARE(sql("select count(*) from PanelChkResult_Fac;"), QStringLiteral("1"));

        // The device is renamed between storing and loading. Immune rows keep 345678, as their
        // machine ID is stored with them, but chemistry rows have none and take the present
        // device, so their names begin with OTHER1.
        DeviceSettingIni::Instance()->setDeviceID("OTHER1");
        QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
        AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
        QCOMPARE(imm.value(0).discType, QStringLiteral("345678-9-H2-13-240101-8"));
        QCOMPARE(imm.value(0).getImmTestDB().value(0).cutoffs, QVector<double>({14, 20}));
        QCOMPARE(immErrors.value(0).discType, QStringLiteral("345678-9-H2-13-240101-8"));
        QCOMPARE(errors.value(0).discType, QStringLiteral("OTHER1-9-12-34-60-L1-1"));
        QCOMPARE(results.value(0).valid, 2);
    }

    void factoryQueries()
    {
        // Two discs and two cards one day apart, with the index equal to the day, so that order
        // and day conditions can be read off the index.
        for (int i = 0; i < 2; ++i) {
            AnalyzeResult disc = chemistry(60, "F1", i, kChecked.addDays(i));
            QVERIFY(m_db->insertChkResultData_Fac(&disc));
            AnalyzeResult card = immune(13, "C1", i, kChecked.addDays(i));
            QVERIFY(m_db->insertImmResultData_Fac(&card));
        }
        // Newest first; a day condition on analyzeDate reads chkdatetime.
        QSqlQuery discs = m_db->queryPatientData_Fac(SqlCondition());
        QVERIFY(discs.next());
        // The columns are read by position, so these numbers fix the order of the select: 1 is the
        // lot, 2 the index, 3 the check time, 13 the test blob, 16 to 18 panel mark, grade and
        // curve stamp.
        QCOMPARE(discs.value(2).toInt(), 1);
        QCOMPARE(discs.value(1).toString(), QStringLiteral("F1"));
        QCOMPARE(discs.value(3).toString(), QStringLiteral("2024-03-06T14:07:09"));
        QCOMPARE(discs.value(4).toString(), QStringLiteral("9"));
        QCOMPARE(discs.value(6).toString(), QStringLiteral("犬"));
        QVector<TestDB> tests;
        QVERIFY(AnalyzeResult::decodeTestDB(discs.value(13).toByteArray(), tests));
        QCOMPARE(tests.size(), 4);
        QCOMPARE(discs.value(16).toString(), QStringLiteral("M"));
        QCOMPARE(discs.value(17).toInt(), 2);
        QCOMPARE(discs.value(18).toUInt(), 4000000000u);
        QVERIFY(discs.next());
        QCOMPARE(discs.value(2).toInt(), 0);
        QVERIFY(!discs.next());
        // Both ends of the range belong to it, so the same day twice means that one day and finds
        // index 0.
        const SqlCondition firstDay =
            SqlCondition().onDays("analyzeDate", kChecked.date(), kChecked.date());
        QCOMPARE(ids(m_db->queryPatientData_Fac(firstDay), 2), QStringList({"0"}));

        // Immune rows have the machine ID in column 0, which moves the lot to 2 and the blob to
        // 14.
        QSqlQuery cards = m_db->queryImmData_Fac(SqlCondition().equals("panelindex", 1));
        QVERIFY(cards.next());
        QCOMPARE(cards.value(0).toString(), QStringLiteral("345678"));
        QCOMPARE(cards.value(2).toString(), QStringLiteral("C1"));
        QVector<ImmTestDB> immTests;
        QVERIFY(AnalyzeResult::decodeImmTestDB(cards.value(14).toByteArray(), immTests));
        QCOMPARE(immTests.value(0).name, QStringLiteral("SDMA"));
        QCOMPARE(cards.value(15).toString(), QStringLiteral("H2"));
        QCOMPARE(cards.value(16).toInt(), 1);
        QVERIFY(!cards.next());
        // The immune query does not take a condition on analyzeDate as the chemistry one does. It
        // hands back an inactive query, which callers must tell apart from a result without rows.
        QVERIFY(!m_db->queryImmData_Fac(firstDay).isActive());
    }

    void rawQueriesOrderAndConditions()
    {
        for (int i = 0; i < 3; ++i) {
            AnalyzeResult r = chemistry(60, "L", i, kChecked.addDays(i));
            r.patientId = QStringLiteral("P%1").arg(i);
            QVERIFY(m_db->insertChkResultData(&r, 1));
        }
        // The newest check time comes first; column 9 is the patient ID.
        QCOMPARE(ids(m_db->queryPatientData_new(SqlCondition(), false), 9),
                 QStringList({"P2", "P1", "P0"}));
        // Changes the oldest row from P0 to P1. It is the one row edited, so the condition on
        // patientupdate below finds it alone, although the second day's row is called P1 too.
        QCOMPARE(m_db->updatePatientData("犬", "Rex", "Ann", "P1", "400", "公", stamp(kChecked)),
                 true);
        QCOMPARE(
            ids(m_db->queryPatientData_new(SqlCondition().equals("patientupdate", 1), true), 9),
            QStringList({"P1"}));
        const SqlCondition day = SqlCondition().onDays("analyzeDate", kChecked.date().addDays(1),
                                                       kChecked.date().addDays(1));
        QCOMPARE(ids(m_db->queryPatientData_new(day, true), 9), QStringList({"P1"}));
        QVERIFY(!m_db->queryImmData(day, true).isActive());
        // The last two arguments pick one row after skipping one: from P2, P1, P1 that leaves the
        // middle one.
        QCOMPARE(ids(m_db->queryPatientData_new(SqlCondition(), false, 1, 1), 9),
                 QStringList({"P1"}));
        // A column name that is not a plain name gives an inactive query instead of becoming part
        // of a statement.
        QVERIFY(!m_db->queryPatientData_new(SqlCondition().equals("id; drop", 1), true).isActive());
    }

    void patientEdits()
    {
        AnalyzeResult r = chemistry(60, "L", 1, kChecked);
        QVERIFY(m_db->insertChkResultData(&r, 1));
        // These are exactly the stored values, so nothing is written, the call returns false and
        // patientupdate stays 0. Without this rule an unchanged patient would be sent again.
        QVERIFY(!m_db->updatePatientData("犬", "Rex", "Ann", "P1", "400", "公", stamp(kChecked)));
        QCOMPARE(sql("select patientupdate from PanelChkResult;"), QStringLiteral("0"));
        // One second later there is no row, which also gives false.
        QVERIFY(!m_db->updatePatientData("猫", "x", "y", "z", "1", "母", stamp(kChecked) + 1));
        const QString hostile = "O'Brien'; DROP TABLE PanelChkResult; --%1";
        // Quotes and place markers must be stored as they were typed. The age "abc" is not a
        // number and becomes 0.
        QVERIFY(m_db->updatePatientData("猫", hostile, "%1%2", "'", "abc", "母", stamp(kChecked)));
        // The expected text is joined with + because arg would replace the markers it contains.
        QCOMPARE(sql("select patientspecies, name, mastername, id, age, sex, patientupdate "
                     "from PanelChkResult;"),
                 "猫|" + hostile + "|%1%2|'|0|母|1");
        // The edit set patientupdate to 1, meaning still to be sent, and updateState moves it on
        // to 2.
        m_db->updateState(stamp(kChecked));
        QCOMPARE(sql("select patientupdate from PanelChkResult;"), QStringLiteral("2"));
        // Sets the validity to 1 and netupdate to 2 in one go.
        m_db->updateResultState(kChecked);
        QCOMPARE(sql("select valid, netupdate from PanelChkResult;"), QStringLiteral("1|2"));
    }

    void duplicateDiscs()
    {
        // Panel, lot and index identify the disc in the checks below.
        PanelLotIndex disc{60, "230112", 17, "M", 0};
        QVERIFY(!m_db->isPanelLotIndexDuplicate(disc));
        AnalyzeResult r = chemistry(60, "230112", 17, kChecked);
        // A failed run uses up its disc as well, so a row in PanelChkErr is enough to make it a
        // duplicate. The immune check looks in its own tables and must not find it.
        QVERIFY(m_db->insertChkErrData(&r));
        QVERIFY(m_db->isPanelLotIndexDuplicate(disc));
        QVERIFY(!m_db->isImmPanelLotIndexDuplicate(disc));

        AnalyzeResult qc;
        QualityControlResult value;
        value.name = "ALB";
        // Here the disc is known only from the end of this text, 61-2301X2-5, so the duplicate
        // check has to match on that part.
        value.discType = "708514-9-12-34-61-2301X2-5";
        qc.setQualityControlDB({value});
        QVERIFY(m_db->createQualityControlData(&qc));
        QVERIFY(m_db->isPanelLotIndexDuplicate({61, "2301X2", 5, "", 0}));
        // In an SQL LIKE pattern "_" stands for one character and "%" for a run of them. Taken
        // that way, both lots would match 2301X2; they have to be compared as plain characters.
        QVERIFY(!m_db->isPanelLotIndexDuplicate({61, "2301_2", 5, "", 0}));
        QVERIFY(!m_db->isPanelLotIndexDuplicate({61, "%", 5, "", 0}));
        QVERIFY(!m_db->isImmPanelLotIndexDuplicate({61, "2301X2", 5, "", 0}));

        // A lot that looks like a place marker still names its own disc.
        value.discType = "708514-9-12-34-62-%3-7";
        qc.setQualityControlDB({value});
        QVERIFY(m_db->createQualityControlData(&qc));
        // If the index were filled in after the lot, the "%3" of the lot could be replaced by it.
        // Index 7 must be found and index 8 must not.
        QVERIFY(m_db->isPanelLotIndexDuplicate({62, "%3", 7, "", 0}));
        QVERIFY(!m_db->isPanelLotIndexDuplicate({62, "%3", 8, "", 0}));

        AnalyzeResult card = immune(13, "240101", 8, kChecked);
        QVERIFY(m_db->insertImmResultData(&card));
        QVERIFY(m_db->isImmPanelLotIndexDuplicate({13, "240101", 8, "", 0}));
        QVERIFY(!m_db->isImmPanelLotIndexDuplicate({13, "240101", 9, "", 0}));
        // Pasted into a statement, this lot would close the quotes and make the condition true for
        // each row.
        QVERIFY(!m_db->isImmPanelLotIndexDuplicate({13, "' or '1'='1", 8, "", 0}));
    }

    void lotPanelAndTestNameLists()
    {
        // "abc" comes twice and must be listed once, "ABC" differs by case and counts as another
        // lot, and "a'c" brings a quote. The lists keep the order in which a value first appears.
        const QStringList lots = {"abc", "ABC", "abc", "a'c"};
        for (int i = 0; i < lots.size(); ++i) {
            AnalyzeResult r = chemistry(60 + i % 2, lots[i], i, kChecked.addSecs(i));
            // The second row has BUN under its own name, which must fall together with the UREA of
            // the other rows.
            if (i == 1)
                r.setTestDB({test("BUN", 1), test("Na+/K+", 2)});
            QVERIFY(m_db->insertChkResultData(&r, 1));
        }
        // Matches each row stored here. It is needed because an empty condition does not mean
        // everything: the lists then come back empty.
        const SqlCondition all =
            SqlCondition().where("panelindex", SqlCondition::GreaterOrEqual, 0);
        QStringList found;
        m_db->getLot(all, found);
        QCOMPARE(found, QStringList({"abc", "ABC", "a'c"}));
        m_db->getLot(SqlCondition(), found);
        QVERIFY(found.isEmpty());
        QVector<int> panels;
        m_db->getChktype(all, panels);
        QCOMPARE(panels, QVector<int>({60, 61}));
        QVector<QString> names;
        m_db->getTestName(all, names);
        // ALB stays, CO2 is shown as tCO2, and UREA and BUN become one BUN. GLO and Na+/K+ do not
        // appear.
        QCOMPARE(names, QVector<QString>({"ALB", "tCO2", "BUN"}));
        // This lot holds the standard four tests, so its BUN comes from UREA alone.
        m_db->getTestName(SqlCondition(all).equals("panellot", "a'c"), names);
        QCOMPARE(names, QVector<QString>({"ALB", "tCO2", "BUN"}));
        m_db->getTestName(SqlCondition(), names);
        QVERIFY(names.isEmpty());
    }

    void searchByDays()
    {
        const QDate day(2024, 3, 10);
        // Check times with their validity. The times stand on both sides of each midnight, and the
        // validities show that 0 and 1 are found while 2 and 3 are left out.
        const QList<QPair<QDateTime, int>> rows = {
            {QDateTime(day.addDays(-1), QTime(23, 59, 59)), 1},
            {QDateTime(day, QTime(0, 0, 0)), 1},
            {QDateTime(day, QTime(12, 0, 0)), 2},
            {QDateTime(day, QTime(13, 0, 0)), 3},
            {QDateTime(day, QTime(23, 59, 59)), 0},
            {QDateTime(day.addDays(1), QTime(0, 0, 0)), 1},
        };
        for (int i = 0; i < rows.size(); ++i) {
            AnalyzeResult r = chemistry(60, "L", i, rows[i].first);
            QVERIFY(m_db->insertChkResultData(&r, rows[i].second));
        }
        // Starts with three elements to show that a search replaces the list.
        QVector<AnalyzeResult> out(3);
        m_db->querysearchResult(out, day, day, false);
        // Of the four rows of that day, 12:00 and 13:00 drop out for their validity. The first and
        // last second of the day remain, newest first.
        QCOMPARE(out.size(), 2);
        QCOMPARE(out[0].getDateTime(), QDateTime(day, QTime(23, 59, 59)));
        QCOMPARE(out[1].getDateTime(), QDateTime(day, QTime(0, 0, 0)));
        // The search reads fewer columns than GetAll: the disc name has no h606 and fpga versions,
        // and the panel mark stays empty.
        QCOMPARE(out[0].discType, QStringLiteral("708514-9-60-L-4"));
        QVERIFY(out[0].panelmark.isEmpty());
        // A range that ends before it begins finds nothing.
        m_db->querysearchResult(out, day, day.addDays(-1), false);
        QVERIFY(out.isEmpty());
        // With true the days are ignored: six rows less the two with validity 2 and 3 give four.
        m_db->querysearchResult(out, day, day, true);
        QCOMPARE(out.size(), 4);
    }

    // A search read a page at a time gives every row once, in the order of
    // the whole search: rows of one check time over several pages, the rows
    // without a time last, refused runs left out. A row stored after the
    // search began is not part of it, and removing a row already read moves
    // none of the others.
    void searchReadAPageAtATime_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("changedMeanwhile");
        QTest::addColumn<QStringList>("expected");
        // Rows of one check time come in reverse order of storing, so a7 stands before a1. a4 and
        // d1 are absent because of their validities 2 and 3, and n2 and n1 have no time.
        const QStringList all = {"b1", "a7", "a6", "a5", "a3", "a2",
                                 "a1", "e1", "c2", "c1", "n2", "n1"};
        QTest::newRow("whole") << true << false << all;
        QTest::newRow("whole, changed meanwhile") << true << true << all;
        QTest::newRow("one day") << false << false
                                 << QStringList{"b1", "a7", "a6", "a5", "a3", "a2", "a1", "e1"};
    }
    void searchReadAPageAtATime()
    {
        QFETCH(bool, whole);
        QFETCH(bool, changedMeanwhile);
        QFETCH(QStringList, expected);
        const QDate day(2024, 3, 10);
        // The ID serves as lot as well, which keeps the rows distinct where disc index and check
        // time are the same.
        const auto store = [this](const QString& id, const QDateTime& when, int valid) {
            AnalyzeResult r = chemistry(60, id, 1, when);
            r.patientId = id;
            return m_db->insertChkResultData(&r, valid);
        };
        QVERIFY(store("c1", QDateTime(day.addDays(-1), QTime(23, 59, 59)), 1));
        // Seven rows of one time are more than two pages of three, so a page has to end between
        // rows that the time alone cannot tell apart.
        for (int i = 1; i <= 7; ++i)
            QVERIFY(store(QString("a%1").arg(i), QDateTime(day, QTime(12, 0)), i == 4 ? 2 : 1));
        QVERIFY(store("b1", QDateTime(day, QTime(13, 0)), 1));
        QVERIFY(store("d1", QDateTime(day, QTime(8, 0)), 3));
        QVERIFY(store("e1", QDateTime(day, QTime(0, 0)), 1));
        QVERIFY(store("c2", QDateTime(day.addDays(-1), QTime(23, 59, 59)), 1));
        // Written by hand because these rows are to have no check time.
        for (const char* id : {"n1", "n2"})
            sql(QString("insert into PanelChkResult (panelid, panellot, panelindex, id, valid) "
                        "values (60, '%1', 1, '%1', 1)")
                    .arg(id));

        DbReader reader;
        // The place remembers where the last page ended and is handed to each call. lastRowId is
        // set once, before the first page, and shuts out rows stored later.
        SqliteInterface::ResultPlace place;
        place.lastRowId = m_db->lastResultRowId();
        QStringList paged;
        // A page of fewer than three rows ends the search. The twelve rows fill four pages, so a
        // fifth, empty one is read; the eight rows of one day end with a page of two.
        for (int read = 3, page = 0; read == 3; ++page) {
            QVector<AnalyzeResult> out;
            read = m_db->querysearchResultPage(reader, out, day, day, whole, place, 3);
            for (const AnalyzeResult& r : std::as_const(out))
                paged << r.patientId;
            // After the first page, b1, a7 and a6 have been read. The new row at 12:30 would sort
            // between b1 and a7, and a7 itself is deleted; the expected list stays the same.
            if (changedMeanwhile && page == 0) {
                QVERIFY(store("new", QDateTime(day, QTime(12, 30)), 1));
                sql("delete from PanelChkResult where id = 'a7'");
            }
            // Stops the loop if the place does not move on and full pages keep coming.
            QVERIFY(page < expected.size());
        }
        QCOMPARE(paged, expected);
        // The plain search serves as reference, but only with unchanged data, as it would now find
        // the new row and no longer a7.
        if (!changedMeanwhile) {
            QVector<AnalyzeResult> out;
            m_db->querysearchResult(out, day, day, whole);
            QStringList searched;
            for (const AnalyzeResult& r : std::as_const(out))
                searched << r.patientId;
            QCOMPARE(paged, searched);
        }
    }

    // Rows read a page at a time share a text with the row before only where
    // the stored text is the same: a NULL stays null, an empty text empty,
    // a number its digits, a longer or shorter text its own.
    void pagedRowsKeepEachRowsOwnTexts()
    {
        const QDate day(2024, 3, 10);
        // These are SQL literals, quoted or not, and the order of neighbours matters: equal, then
        // NULL, empty, a longer text, a shorter one, one of equal length with another letter, and
        // a number before the same digits as text.
        const QStringList stored = {"'Rex'", "'Rex'", "NULL", "''",   "''", "'Rex'", "'Rexa'",
                                    "'Re'",  "'Ro'",  "'犬'", "'犬'", "42", "'42'"};
        for (int i = 0; i < stored.size(); ++i)
            sql(QString("insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
                        "id, name, valid) values (60, 'L', %1, '%2', 'p%1', %3, 1)")
                    .arg(i)
                    .arg(SqliteInterface::timeText(QDateTime(day, QTime(8, i))), stored[i]));
        DbReader reader;
        SqliteInterface::ResultPlace place;
        place.lastRowId = m_db->lastResultRowId();
        QVector<AnalyzeResult> rows;
        // Pages are added to the same list, so 13 rows arrive as 5, 5 and 3, and some neighbours
        // fall on two different pages.
        for (int read = 5; read == 5;)
            read = m_db->querysearchResultPage(reader, rows, day, day, false, place, 5);
        QCOMPARE(rows.size(), stored.size());
        for (int i = 0; i < stored.size(); ++i) {
            // Row i was checked at minute i and the newest comes first, so with 13 rows p0 is at
            // index 12.
            const AnalyzeResult& r = rows.at(stored.size() - 1 - i);
            QCOMPARE(r.patientId, QString("p%1").arg(i));
            QString expected = stored[i];
            if (expected.startsWith('\''))
                expected = expected.mid(1, expected.size() - 2);
            QCOMPARE(r.petName, stored[i] == "NULL" ? QString() : expected);
            // Checked separately, as a null text and an empty one compare as equal.
            QCOMPARE(r.petName.isNull(), stored[i] == "NULL");
        }
    }

    void hostileTextsInEveryField()
    {
        // The texts hold quotes, a backslash, a statement of their own and place markers, each of
        // which would change a statement that was put together from pieces.
        const QStringList texts = {"O'Brien", "%1", "'; DROP TABLE PanelChkResult; --",
                                   "\"q\" \\ %2 '%1'"};
        for (int i = 0; i < texts.size(); ++i) {
            AnalyzeResult r = chemistry(60, texts[i], i, kChecked.addSecs(i));
            r.petName = r.masterName = r.patientId = r.patientSex = r.patientSpecies = texts[i];
            r.swatchType = r.panelmark = r.summary = r.summary1 = r.bloodtype = texts[i];
            // Assigned directly, because the setter would add to the four tests already there.
            r.testDB = {test(texts[i], i)};
            QVERIFY(m_db->insertChkResultData(&r, 1));
            QVERIFY(m_db->insertChkErrData(&r));
        }
        for (int i = 0; i < texts.size(); ++i) {
            // Uses the text as a search value too, and must find exactly the one row that holds
            // it.
            QSqlQuery rows =
                m_db->queryPatientData_new(SqlCondition().equals("id", texts[i]), true);
            QVERIFY(rows.next());
            QCOMPARE(rows.value(1).toString(), texts[i]);
            // The positions of the columns that were filled with the text above.
            for (int column : {6, 7, 8, 9, 11, 12, 17, 21, 23, 25})
                QCOMPARE(rows.value(column).toString(), texts[i]);
            QVERIFY(!rows.next());
            QVERIFY(m_db->isPanelLotIndexDuplicate({60, texts[i], i, "", 0}));
        }
        QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
        AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
        QCOMPARE(results.size(), texts.size());
        QCOMPARE(errors.size(), texts.size());
        // The newest record is loaded first, so the last one is the first stored.
        QCOMPARE(results.last().getTestDB().value(0).name, texts[0]);
    }

    void corruptBlobStillLoadsTheRecord()
    {
        AnalyzeResult r = chemistry(60, "L", 1, kChecked);
        QVERIFY(m_db->insertChkResultData(&r, 1));
        // The count claims 2147483647 tests and two bytes follow. Such a blob costs the record its
        // tests but must not make it or its patient data disappear from the list.
        sql("update PanelChkResult set result = x'7fffffff0000';");
        QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
        AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
        QCOMPARE(results.size(), 1);
        QVERIFY(results[0].getTestDB().isEmpty());
        QCOMPARE(results[0].petName, QStringLiteral("Rex"));
    }

    // Stored check times read without the general parser give what it gives.
    void checkTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::newRow("stored form")
            << "2024-03-05T14:07:09" << QDate(2024, 3, 5) << QTime(14, 7, 9);
        QTest::newRow("blank before the time")
            << "2024-03-05 14:07:09" << QDate(2024, 3, 5) << QTime(14, 7, 9);
        // The time alone would be valid, but an impossible day makes both parts invalid.
        QTest::newRow("no such day") << "2024-02-30T14:07:09" << QDate() << QTime();
        QTest::newRow("letters for the year") << "abcd-03-05T14:07:09" << QDate() << QTime();
        // Longer than the stored form, yet the milliseconds must be kept.
        QTest::newRow("with milliseconds")
            << "2024-03-05T14:07:09.250" << QDate(2024, 3, 5) << QTime(14, 7, 9, 250);
        QTest::newRow("empty") << "" << QDate() << QTime();
    }
    void checkTimeText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        // Starts with a valid date and time, so that a failed reading which left them untouched
        // would be noticed.
        QDate readDate(1999, 1, 1);
        QTime readTime(1, 2, 3);
        SqliteInterface::textDateAndTime(text, &readDate, &readTime);
        QCOMPARE(readDate, date);
        QCOMPARE(readTime, time);
    }

private:
    std::unique_ptr<TestRoot> m_root;
    // Set again by each init and not owned here.
    SqliteInterface* m_db = nullptr;
};

QTEST_GUILESS_MAIN(ResultsTest)
#include "tst_results.moc"
