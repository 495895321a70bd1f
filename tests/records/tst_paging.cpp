// The result list over a store larger than a page: the rows of every page
// in the order of one search (newest first, rows of the same check time the
// later stored first), across the factory and the normal table, the error
// records the list keeps, a listing that stays still while results are
// stored, and damaged rows among the others. Rows are put in with the
// sqlite3 tool; rows are told apart by their disc index.

#include "recordsfixture.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "records/recordquery.h"
#include "records/resultlist.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cstdio>

using namespace RecordsFixture;

namespace {

const QDate kDay(2024, 3, 1);
// More than two pages, the last one short.
const int kRows = 2 * ResultList::kPageRows + 7;

// `count` rows of `table`, disc index 0 up, three to a minute of check time,
// with the test values of the seed result and the error bits `errcode` (an
// SQL expression of the row number i).
void fill(const QString& table, int count, const QString& errcode = "0")
{
    const QByteArray out = sqlite3(
        storeFile(),
        QString("insert into %1 (panelid, panellot, panelindex, chkdatetime, errcode, result) "
                "with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %2) "
                "select 7, '2301', i, strftime('%Y-%m-%dT%H:%M:%S', '2024-03-01 09:00:00', '+' "
                "|| (i / 3) || ' minutes'), %3, (select result from PanelChkResult where id = "
                "'seed') from n; select changes();")
            .arg(table)
            .arg(count)
            .arg(errcode));
    QCOMPARE(out, QByteArray::number(count));
}

QList<int> indexes(const ResultList& list, const QList<int>& order)
{
    QList<int> out(list.size(), -1);
    for (int i : order)
        out[i] = list.row(i).panelindex;
    return out;
}

// Every place of the list, the last page first, then from the top: a page
// asked for again is read again.
QList<int> scrambled(int size)
{
    QList<int> order;
    for (int i = size - 1; i >= size - 3; --i)
        order << i;
    for (int i = 0; i < size - 3; ++i)
        order << i;
    return order;
}

QList<int> newestFirst(int count)
{
    QList<int> out;
    for (int i = count - 1; i >= 0; --i)
        out << i;
    return out;
}

SqlCondition day(int kind)
{
    return RecordQuery::searchCondition(kind, kDay, kDay, QString());
}

} // namespace

class TestPaging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesReadAsOneSearch_data();
    void pagesReadAsOneSearch();
    void listingStaysStillWhileResultsAreStored();
    void damagedRowsStillPage();
    void oneConnectionServesTheThreadsLists();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestPaging::init()
{
    m_root = std::make_unique<TestRoot>();
    DeviceSettingIni::Instance()->setDeviceID("CV4000456789");
    InterfaceLanguage::set(1);
    StartMode::setType(0);
    storeResult("seed", QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
}

void TestPaging::cleanup()
{
    StartMode::setType(0);
    m_root.reset();
}

void TestPaging::pagesReadAsOneSearch_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("factory");
    QTest::newRow("biochemistry") << int(RecordQuery::Biochemistry) << false;
    QTest::newRow("factory table first") << int(RecordQuery::Biochemistry) << true;
    QTest::newRow("immune, factory table first") << int(RecordQuery::Immune) << true;
    QTest::newRow("error records") << int(RecordQuery::Errors) << false;
}

void TestPaging::pagesReadAsOneSearch()
{
    QFETCH(int, kind);
    QFETCH(bool, factory);
    QList<int> expected;
    if (kind == RecordQuery::Errors) {
        // Disc faults (bits 5 and 6) listed, a run fault (bit 20) not, and
        // no row without test values.
        fill("PanelChkErr", kRows, "case i % 3 when 0 then 32 when 1 then 1048576 else 64 end");
        sqlite3(storeFile(), "update PanelChkErr set result = x'' where panelindex % 7 = 6");
        for (int i : newestFirst(kRows))
            if (i % 3 != 1 && i % 7 != 6)
                expected << i;
    } else {
        const QString table = kind == RecordQuery::Immune ? "ImmChkResult" : "PanelChkResult";
        fill(table, kRows);
        expected = newestFirst(kRows);
        if (factory) {
            const int factoryRows = ResultList::kPageRows + 3;
            fill(table + "_Fac", factoryRows);
            expected = newestFirst(factoryRows) + expected;
            StartMode::setType(1);
        }
    }
    ResultList list;
    QCOMPARE(list.load(kind, day(kind)), ResultList::Listed);
    QCOMPARE(list.size(), expected.size());
    QCOMPARE(indexes(list, scrambled(list.size())), expected);
    // Whole records, a range across a page's end.
    const int first = ResultList::kPageRows - 2;
    const QVector<AnalyzeResult> whole = list.records(first, 4);
    QCOMPARE(whole.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(whole.at(i).panelindex, expected.at(first + i));
        QCOMPARE(whole.at(i).getTestDB().size(), kind == RecordQuery::Immune ? 0 : 1);
    }
    QCOMPARE(list.records(expected.size() - 1, 5).size(), 1);
}

// A run that ends while the list is open does not move the later pages.
void TestPaging::listingStaysStillWhileResultsAreStored()
{
    fill("PanelChkResult", kRows);
    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry)),
             ResultList::Listed);
    QCOMPARE(list.row(0).panelindex, kRows - 1);
    storeResult("new", QDateTime(kDay, QTime(23, 0)), 1, 0, 9999);
    QCOMPARE(list.size(), kRows);
    QCOMPARE(list.row(ResultList::kPageRows).panelindex, kRows - 1 - ResultList::kPageRows);
    QCOMPARE(list.row(0).panelindex, kRows - 1);
    QCOMPARE(list.row(kRows - 1).panelindex, 0);
    list.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry));
    QCOMPARE(list.row(0).getPatientId(), QString("new"));
}

// Rows with broken test values, no values, text where numbers belong or no
// record number take their places; the rows around them read whole.
void TestPaging::damagedRowsStillPage()
{
    fill("PanelChkResult", kRows);
    const int broken = ResultList::kPageRows + 1;
    sqlite3(storeFile(),
            QString("update PanelChkResult set result = x'0000000501' where panelindex = %1;"
                    "update PanelChkResult set result = null where panelindex = %2;"
                    "update PanelChkResult set age = 'old', valid = 'x', id = null, "
                    "grade = x'01' where panelindex = %3;")
                .arg(broken)
                .arg(broken + 1)
                .arg(broken + 2));
    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry)),
             ResultList::Listed);
    QCOMPARE(list.size(), kRows);
    QCOMPARE(indexes(list, scrambled(kRows)), newestFirst(kRows));
    const auto at = [](int panelindex) { return kRows - 1 - panelindex; };
    for (int damaged : {broken, broken + 1})
        QVERIFY(list.record(at(damaged)).getTestDB().isEmpty());
    const AnalyzeResult noNumber = list.record(at(broken + 2));
    QVERIFY(noNumber.getPatientId().isEmpty());
    QCOMPARE(noNumber.getPatientAge(), 0);
    for (int whole : {broken - 1, broken + 2, broken + 3})
        QCOMPARE(list.record(at(whole)).getTestDB().size(), 1);
}

QTEST_GUILESS_MAIN(TestPaging)
namespace {

// The files of this process open on `file`.
int openedFiles(const QString& file)
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
        count += fd.symLinkTarget() == QFileInfo(file).canonicalFilePath();
    return count;
}

} // namespace

// Every list of the thread reads through one connection, opened by the
// first and kept: a records screen opened again opens no file. After the
// installation folder moved, or the store was replaced under its name (a
// restored backup), a list reads the new store, not the one it had open.
void TestPaging::oneConnectionServesTheThreadsLists()
{
    fill("PanelChkResult", kRows);
    {
        ResultList first;
        QCOMPARE(first.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry)),
                 ResultList::Listed);
    }
    const int kept = openedFiles(storeFile());
    for (int screen = 0; screen < 3; ++screen) {
        ResultList list;
        QCOMPARE(list.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry)),
                 ResultList::Listed);
        for (int i : scrambled(kRows))
            list.row(i);
        QCOMPARE(openedFiles(storeFile()), kept);
    }

    m_root = std::make_unique<TestRoot>();
    storeResult("moved", QDateTime(kDay, QTime(9, 0)));
    {
        ResultList list;
        QCOMPARE(list.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry)),
                 ResultList::Listed);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.row(0).getPatientId(), QString("moved"));
    }

    const QString replacement = storeFile() + ".restored";
    QVERIFY(QFile::copy(storeFile(), replacement));
    sqlite3(replacement, "update PanelChkResult set id = 'restored'");
    QCOMPARE(std::rename(QFile::encodeName(replacement).constData(),
                         QFile::encodeName(storeFile()).constData()),
             0);
    ResultList list;
    QCOMPARE(list.load(RecordQuery::Biochemistry, day(RecordQuery::Biochemistry)),
             ResultList::Listed);
    QCOMPARE(list.row(0).getPatientId(), QString("restored"));
}

#include "tst_paging.moc"
