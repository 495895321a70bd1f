// QC values: the stored forms, the distinct-value lists, rows and display
// lines, the whole-table readers, the acknowledgement, the grouped search and
// the QC disc records.
#include "sqlitecli.h"
#include "testroot.h"

#include "config/interfacelanguage.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"

#include <QDir>
#include <QtTest>

namespace {

// Reads and changes the database file directly, so a test can see the stored text of a column and
// set up tables without going through the store.
QString sql(const QString& statement)
{
    return SqliteCli::run(QDir::current().absoluteFilePath(SqliteInterface::kFileName), statement);
}

// Builds one QC value. The run's curve stamp, calibration time and user are not set here, since
// they do not come from the single value.
QualityControlResult value(const QString& type, const QString& lot, const QString& name,
                           double result, const QDateTime& when,
                           const QString& disc = "708514-9-12-34-60-230112-17")
{
    QualityControlResult v;
    v.analyzeType = type;
    v.lot = lot;
    v.name = name;
    v.result = result;
    v.analyzeDate = when.date();
    v.analyzeTime = when.time();
    v.unit = "g/L";
    v.discType = disc;
    v.netupdate = 5; // not stored: every new value is unsent
    return v;
}

// Stores one QC run.
bool storeRun(const QVector<QualityControlResult>& values)
{
    // These two are set on the record, yet storedForms() finds 11 and 22 in every row: the store
    // copies them to each value of the run.
    AnalyzeResult record;
    record.curvestamp = 11;
    record.lastcalibratetime = 22;
    record.setQualityControlDB(values);
    return SqliteInterface::Instance()->createQualityControlData(&record);
}

// Writes each group as one line, such as "0 P1/A/09:00:00 ALB@10,TP@10". Type, lot and time are
// taken from the first value, as they are what a group shares; the day of the month stands with
// each name because it may differ within a group.
QStringList describe(const QMap<int, QVector<QualityControlResult>>& groups)
{
    QStringList out;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QStringList names;
        for (const QualityControlResult& v : it.value())
            names << v.name + "@" + v.analyzeDate.toString("dd");
        out << QStringLiteral("%1 %2/%3/%4 %5")
                   .arg(it.key())
                   .arg(it.value().value(0).analyzeType, it.value().value(0).lot,
                        it.value().value(0).analyzeTime.toString("hh:mm:ss"), names.join(','));
    }
    return out;
}

const QDate kDay(2024, 3, 10);

} // namespace

// Most tests store one or more runs with storeRun(), then check them through sql() or through the
// store's readers. The readers treat their output lists differently: those taking a SqlCondition
// replace the contents, those that read a whole table add to them. Tests that reuse one list for
// several calls depend on that.
class QcTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root.reset(new TestRoot);
        // The stored rows name the user of the session at that moment, which storedForms() expects
        // as "anna".
        UserSession::update([](LoginUserInfo& user) { user.name = "anna"; });
    }
    void cleanup() { m_root.reset(); }

    void storedForms()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        // The values show how results are stored, with six significant digits: 98.76543 becomes
        // 98.7654 and 2345678 becomes 2.34568e+06. 1234565 lies exactly halfway and goes to the
        // even digit, 1.23456e+06; rounding up would give 1.23457e+06.
        QVERIFY(storeRun({value("P1", "A", "ALB", 98.76543, when),
                          value("P1", "A", "TP", 2345678, when), value("P1", "A", "GLU", 12, when),
                          value("P1", "A", "CRE", 1234565, when)}));
        QCOMPARE(sql("select name, result, analyzeDate, analyzeTime, netupdate, curvestamp, "
                     "test_User, lastcalibratetime from QualityControlResult;"),
                 QStringLiteral("ALB|98.7654|2024-03-05|14:07:09|0|11|anna|22\n"
                                "TP|2.34568e+06|2024-03-05|14:07:09|0|11|anna|22\n"
                                "GLU|12|2024-03-05|14:07:09|0|11|anna|22\n"
                                "CRE|1.23456e+06|2024-03-05|14:07:09|0|11|anna|22"));
        QVector<QualityControlResult> rows;
        SqliteInterface::Instance()->getQCResult(SqlCondition().equals("analyzeTime", when.time()),
                                                 rows);
        QCOMPARE(rows.size(), 4);
        // The rounding is final: reading gives back the stored 98.7654, not the 98.76543 that was
        // passed in.
        QCOMPARE(rows[0].result, 98.7654);
        QCOMPARE(rows[0].analyzeDate, when.date());
        QCOMPARE(rows[1].name, QStringLiteral("TP"));
        QCOMPARE(rows[2].curvestamp, 11u);
        // An empty run counts as success and adds no row.
        QVERIFY(storeRun({}));
        QCOMPARE(sql("select count(*) from QualityControlResult;"), QStringLiteral("4"));
    }

    void distinctLists()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        const QDateTime t1(kDay, QTime(9, 0)), t2(kDay, QTime(10, 0));
        QVERIFY(storeRun({value("P1", "abc", "ALB", 1, t1), value("P1", "abc", "TP", 2, t1)}));
        QVERIFY(storeRun({value("p1", "ABC", "ALB", 1, t2), value("P1", "a'c", "ALB", 1, t2)}));
        // The entry "old" must be gone after the call, since this reader replaces the list.
        QStringList list{"old"};
        db->getQCChktype(SqlCondition(), list);
        QCOMPARE(list, QStringList({"P1", "p1"}));
        // An empty condition gives no lots at all, although it gave every type just above. The
        // caller has to narrow the search before it asks for lots.
        db->getQCLot(SqlCondition(), list);
        QVERIFY(list.isEmpty());
        db->getQCLot(SqlCondition().onDays("analyzeDate", kDay, kDay), list);
        // Differences in letter case make separate lots, and each is listed once although "abc"
        // was stored twice. The order is that of storing; a sort by character code would put "ABC"
        // first.
        QCOMPARE(list, QStringList({"abc", "ABC", "a'c"}));
        QList<QTime> times;
        db->getQCTime(SqlCondition().equals("analyzeType", "P1"), times);
        QCOMPARE(times, QList<QTime>({QTime(9, 0), QTime(10, 0)}));
        // The quotes stay part of the value that is compared, so no lot matches. Pasted into the
        // statement as it is, this text would select every row.
        db->getQCLot(SqlCondition().equals("lot", "' or '1'='1"), list);
        QVERIFY(list.isEmpty());
    }

    void displayLines()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        QVERIFY(storeRun({value("P1", "A", "ALB", 3.5, when)}));
        QVector<QCDisplayStruct> lines;
        InterfaceLanguage::set(1);
        SqliteInterface::Instance()->getQCResult(SqlCondition().equals("lot", "A"), lines);
        // A display line holds finished text: the seconds are dropped and the date follows the
        // interface language, year first for 1 and day first for 3.
        QCOMPARE(lines.value(0).analyzeDateTime, QStringLiteral("2024-03-05 14:07"));
        QCOMPARE(lines.value(0).result, QStringLiteral("3.5"));
        QCOMPARE(lines.value(0).curvestamp, 11);
        InterfaceLanguage::set(3);
        SqliteInterface::Instance()->getQCResult(SqlCondition().equals("lot", "A"), lines);
        QCOMPARE(lines.value(0).analyzeDateTime, QStringLiteral("05/03/2024 14:07"));
        // As with the lots, an empty condition finds nothing, and the line from the search before
        // is cleared.
        SqliteInterface::Instance()->getQCResult(SqlCondition(), lines);
        QVERIFY(lines.isEmpty());
    }

    void immuneValues()
    {
        AnalyzeResult record;
        ImmQualityControlResult v;
        v.machineid = "345678";
        v.analyzeType = v.name = "SDMA";
        v.lot = "C1";
        v.result = 15.5;
        v.analyzeDate = kDay;
        v.analyzeTime = QTime(8, 30);
        v.unit = "ug/dL";
        v.discType = "345678-9-H2-13-240101-8";
        // The same value twice: both must be stored, so equal QC values are not merged or refused.
        record.setImmQualityControlDB({v, v});
        QVERIFY(SqliteInterface::Instance()->createImmQualityControlData(&record));
        // The smallest netupdate being 0 shows the flag in numbers; with two rows it still allows
        // one to differ, so the count is checked with it.
        QCOMPARE(sql("select count(*), min(netupdate) from ImmQualityControlResult;"),
                 QStringLiteral("2|0"));
        QVector<ImmQualityControlResult> rows;
        SqliteInterface::Instance()->getImmQCResult(
            SqlCondition().equals("analyzeTime", QTime(8, 30)), rows);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].machineid, QStringLiteral("345678"));
        QCOMPARE(rows[0].result, 15.5);
        QCOMPARE(rows[0].discType, v.discType);
        QCOMPARE(rows[0].analyzeDate, kDay);
        QStringList lots;
        SqliteInterface::Instance()->getImmQCLot(SqlCondition().equals("name", "SDMA"), lots);
        QCOMPARE(lots, QStringList({"C1"}));
    }

    // The readers compare in memory, exactly: letter case and quotes in a
    // value are the value, and what the list held before stays in front.
    void wholeTableReaders()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        const QDateTime t1(kDay, QTime(9, 0)), t2(kDay, QTime(10, 0, 5));
        // The lots "A" and "a" and the names "ALB" and "alb" differ in case alone, so a comparison
        // that ignored case would return too many rows below.
        QVERIFY(storeRun({value("P1", "A", "ALB", 1.5, t1), value("P1", "a", "ALB", 2, t1),
                          value("P1", "A", "alb", 3, t1)}));
        QVERIFY(storeRun({value("P2", "B'x", "ALB", 4, t2), value("P2", "A", "TP", 5, t2),
                          value("P2", "A", "ALB", 6, t2)}));

        // The overloads are told apart by the type of the list passed: a list of results receives
        // rows, a list of strings receives lots or names.
        QVector<QualityControlResult> rows{value("P9", "Z", "OLD", 0, t1)};
        db->getQualityControlData("ALB", "A", rows);
        // The old entry plus two matches, 1.5 from the first run and 6 from the second. Lot "a",
        // the name "alb" and the TP row are left out.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].name, QStringLiteral("OLD"));
        QCOMPARE(rows[1].result, 1.5);
        QCOMPARE(rows[1].analyzeTime, t1.time());
        QCOMPARE(rows[1].curvestamp, 11u);
        QCOMPARE(rows[1].lastcalibratetime, 22u);
        QCOMPARE(rows[2].analyzeType, QStringLiteral("P2"));
        QCOMPARE(rows[2].analyzeTime, t2.time());
        rows.clear();
        db->getQualityControlData(QStringLiteral("ALB"), rows);
        QStringList lotsOfRows;
        for (const QualityControlResult& v : rows)
            lotsOfRows << v.lot;
        // Rows are not made distinct, so lot A appears for each of its two ALB values. The value
        // named "alb" is missing, as it should be.
        QCOMPARE(lotsOfRows, QStringList({"A", "a", "B'x", "A"}));

        // "B'x" is also among the stored lots. It keeps its place in front and is not added a
        // second time.
        QVector<QString> lots{"B'x"};
        db->getQualityControlData("ALB", lots);
        QCOMPARE(lots, QVector<QString>({"B'x", "A", "a"}));
        QVector<QString> names;
        db->getQualityControlData(names);
        QCOMPARE(names, QVector<QString>({"ALB", "alb", "TP"}));
        names.clear();
        db->getQualityControlData("' or '1'='1", names);
        QVERIFY(names.isEmpty());
    }

    void wholeTableImmuneReaders()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        const auto immValue = [](const QString& machine, const QString& name, const QString& lot,
                                 double result) {
            ImmQualityControlResult v;
            v.machineid = machine;
            v.analyzeType = v.name = name;
            v.lot = lot;
            v.result = result;
            v.analyzeDate = kDay;
            v.analyzeTime = QTime(8, 30);
            v.unit = "ug/dL";
            v.discType = "345678-9-H2-13-240101-8";
            return v;
        };
        AnalyzeResult record;
        // The first and last values share machine, name and lot, so both must come back as rows.
        // The other three each differ from them in name or lot, the second by letter case alone.
        record.setImmQualityControlDB(
            {immValue("M1", "SDMA", "C1", 15.5), immValue("M1", "sdma", "C1", 16),
             immValue("M2", "SDMA", "C2", 17), immValue("M2", "T4", "C1", 2.5),
             immValue("M1", "SDMA", "C1", 18)});
        QVERIFY(db->createImmQualityControlData(&record));

        QVector<ImmQualityControlResult> rows;
        db->getImmQualityControlData("SDMA", "C1", rows);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].result, 15.5);
        QCOMPARE(rows[1].result, 18.0);
        QCOMPARE(rows[0].machineid, QStringLiteral("M1"));
        QCOMPARE(rows[0].discType, QStringLiteral("345678-9-H2-13-240101-8"));
        db->getImmQualityControlData(QStringLiteral("SDMA"), rows);
        // The list was not cleared, so the three SDMA rows of all lots follow the two already
        // there. Index 3 is the second of the new ones, the row of lot C2.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[3].lot, QStringLiteral("C2"));

        QVector<QString> names{"T4"};
        db->getImmQualityControlData("M1", names);
        // T4 was measured on M2, not on M1; it is here because the list held it before the call.
        // The names of M1 follow it.
        QCOMPARE(names, QVector<QString>({"T4", "SDMA", "sdma"}));
        QVector<QString> machines;
        db->getImmQualityControlData(machines);
        QCOMPARE(machines, QVector<QString>({"M1", "M2"}));

        // A table that cannot be read leaves the list as it was.
        QCOMPARE(sql("drop table ImmQualityControlResult;"), QString());
        db->getImmQualityControlData(machines);
        QCOMPARE(machines, QVector<QString>({"M1", "M2"}));
    }

    // resultTable belongs to an older layout: its species come first when
    // the database still holds it.
    void checkedSpecies()
    {
        SqliteInterface* db = SqliteInterface::Instance();
        QVector<QString> species{"猫"};
        db->getCheckedSpecies(species);
        // Nothing is stored yet, so the list keeps what it held: this reader adds and does not
        // replace.
        QCOMPARE(species, QVector<QString>({"猫"}));
        QCOMPARE(sql("insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
                     "patientspecies) values (1, 'A', 1, '2024-03-10T09:00:00', '狗'), "
                     "(1, 'A', 2, '2024-03-10T09:10:00', '猫'), "
                     "(1, 'A', 3, '2024-03-10T09:20:00', '狗');"),
                 QString());
        species.clear();
        db->getCheckedSpecies(species);
        // The species stored twice is listed once, at its first place.
        QCOMPARE(species, QVector<QString>({"狗", "猫"}));
        QCOMPARE(sql("create table resultTable (id int, species varchar(20), name varchar(20)); "
                     "insert into resultTable values (1, '兔', 'x'), (2, '狗', 'y'), "
                     "(3, '兔', 'z');"),
                 QString());
        species.clear();
        db->getCheckedSpecies(species);
        // The rabbit and the dog come from resultTable in its row order, then the cat from
        // PanelChkResult, whose dog is already listed. The table was created while the store was
        // in use, so its presence has to be noticed at a later call.
        QCOMPARE(species, QVector<QString>({"兔", "狗", "猫"}));
    }

    void acknowledgementByStampAndDisc()
    {
        const QDateTime when(kDay, QTime(9, 0));
        QVERIFY(storeRun({value("P1", "A", "ALB", 1, when, "d-1"),
                          value("P1", "A", "TP", 1, when, "d-1"),
                          value("P1", "A", "GLU", 1, when, "d-2")}));
        // Values of one run share a stamp, so the stamp alone does not tell discs apart. GLU has
        // the same second but disc d-2, and must stay unsent.
        SqliteInterface::Instance()->updateQCState(int(AnalyzeResult::GetTimestamp(when)), "d-1");
        QCOMPARE(sql("select name from QualityControlResult where netupdate = 1;"),
                 QStringLiteral("ALB\nTP"));
    }

    void groupedSearch()
    {
        // A group is made by type, lot and time of day, without the date. The data gives two
        // groups at nine o'clock that differ in lot, one at another time, and values on
        // neighbouring days for the range to keep or drop.
        const QDateTime nine(kDay, QTime(9, 0)), half(kDay, QTime(10, 30, 15));
        QVERIFY(storeRun({value("P1", "A", "ALB", 1, nine), value("P1", "A", "TP", 2, nine)}));
        QVERIFY(storeRun({value("P1", "B", "ALB", 1, nine)}));
        QVERIFY(storeRun({value("P2", "A", "GLU", 1, half)}));
        // The same type, lot and time of day on the next day joins the first group.
        QVERIFY(storeRun({value("P1", "A", "ALB", 3, nine.addDays(1))}));
        QVERIFY(storeRun({value("P1", "A", "ALB", 4, nine.addDays(-1))}));
        QVERIFY(storeRun({value("P3", "A", "CRE", 4, nine.addDays(2))}));

        QMap<int, QVector<QualityControlResult>> groups;
        SqliteInterface::Instance()->querysearchQCResult(groups, kDay, kDay, false);
        // Groups are numbered from 0 in the order their first value was stored. The values of the
        // 9th, 11th and 12th lie outside the one-day range.
        QCOMPARE(describe(groups),
                 QStringList({"0 P1/A/09:00:00 ALB@10,TP@10", "1 P1/B/09:00:00 ALB@10",
                              "2 P2/A/10:30:15 GLU@10"}));
        SqliteInterface::Instance()->querysearchQCResult(groups, kDay, kDay.addDays(1), false);
        // With the range one day longer, the ALB value of the 11th joins group 0 because type, lot
        // and time agree; it does not open a group of its own.
        QCOMPARE(describe(groups).value(0), QStringLiteral("0 P1/A/09:00:00 ALB@10,TP@10,ALB@11"));
        // With the last argument true the dates no longer limit the search: the values of the 9th
        // and the 12th appear although the range is still the 10th alone.
        SqliteInterface::Instance()->querysearchQCResult(groups, kDay, kDay, true);
        // Within a group the order is that of storing, not of date, so ALB@11 comes before ALB@09.
        QCOMPARE(describe(groups), QStringList({"0 P1/A/09:00:00 ALB@10,TP@10,ALB@11,ALB@09",
                                                "1 P1/B/09:00:00 ALB@10", "2 P2/A/10:30:15 GLU@10",
                                                "3 P3/A/09:00:00 CRE@12"}));
        // The range begins after it ends, so nothing matches, and the groups left from the
        // previous search must be cleared.
        SqliteInterface::Instance()->querysearchQCResult(groups, kDay.addDays(3), kDay, false);
        QVERIFY(groups.isEmpty());
    }

    void qcDiscRecords()
    {
        const QDateTime when(kDay, QTime(9, 0));
        // Values of disc B stand on both sides of the one for disc A. They must still end up in
        // one record, with ALB and GLU as its two values.
        QVERIFY(
            storeRun({value("P1", "A", "ALB", 1, when, "B"), value("P1", "A", "TP", 1, when, "A"),
                      value("P1", "A", "GLU", 1, when, "B")}));
        SqliteInterface::Instance()->updateQCState(int(AnalyzeResult::GetTimestamp(when)), "B");
        // Stored after the acknowledgement and with an empty disc text: it forms a record of its
        // own and is not dropped.
        QVERIFY(storeRun({value("P1", "A", "CRE", 1, when, "")}));
        QVector<AnalyzeResult> results, imm, qc, errors, immErrors;
        // Fills five lists in one call; the QC discs arrive in the third, while the other four are
        // needed here as arguments alone.
        AnalyzeResult::GetAll(results, imm, qc, errors, immErrors);
        QCOMPARE(qc.size(), 3);
        // The records arrive with the empty disc first, then A, then B, although B was stored
        // first. The checks below depend on this order.
        QCOMPARE(qc[0].getQualityControlDB().value(0).name, QStringLiteral("CRE"));
        QCOMPARE(qc[1].getQualityControlDB().size(), 1);
        QCOMPARE(qc[2].getQualityControlDB().value(1).name, QStringLiteral("GLU"));
        // The record takes over the state of its values: B was acknowledged above and reads 1, A
        // was not and reads 0.
        QCOMPARE(qc[2].netupdate, 1);
        QCOMPARE(qc[1].netupdate, 0);
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(QcTest)
#include "tst_qc.moc"
