// The computed items, one table for the report that computes them and every
// reader that sets them apart, and the calibration's list of measured tests,
// which also leaves out the tests derived from two measured ones.
#include "testroot.h"

#include "report/reportrecord.h"
#include "store/computeditems.h"
#include "store/sqliteinterface.h"

#include <QtTest>

// Checks the same small set of test names at three places: the predicate isComputedItem, the name
// list SqliteInterface returns for stored records, and the values ReportRecord::computedItems
// works out. Two data-driven tests do this, and Qt Test runs init() and cleanup() around each data
// row, so a record stored for one name is not there when the next name is looked up.
class TestComputedItems : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root.reset(new TestRoot); }
    // Empties the pointer before the next init(). reset(new TestRoot) builds the new object before
    // it would destroy an old one, so without this two roots would overlap.
    void cleanup() { m_root.reset(); }

    void itemsAndMeasuredTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<bool>("calibrated");
        for (const char* name : {"BUN/CRE", "Na+/K+", "A/G", "AST/ALT", "Ca*P", "AG"})
            QTest::newRow(name) << name << true << false;
        // The third state: not an item of the report, yet left out of the calibration list. That
        // is why the table needs two flags rather than one.
        QTest::newRow("GLO") << "GLO" << false << false;
        QTest::newRow("IBIL") << "IBIL" << false << false;
        // Neighbours of the derived tests and of the items' inputs are measured.
        for (const char* name : {"GLOB", "TBIL", "DBIL", "ALB", "Na+", "ag", "BUN/CRE "})
            QTest::newRow(name) << name << false << true;
    }
    void itemsAndMeasuredTests()
    {
        QFETCH(QString, name);
        QFETCH(bool, computed);
        QFETCH(bool, calibrated);
        // The match is exact: "ag" differs from "AG" in case and "BUN/CRE " in its trailing blank,
        // and both rows expect false.
        QCOMPARE(isComputedItem(name), computed);
        AnalyzeResult r;
        r.panelID = "60";
        r.panellot = "L";
        r.panelindex = 1;
        r.setDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        TestDB value;
        value.name = name;
        r.setTestDB({value});
        QVERIFY(SqliteInterface::Instance()->insertChkResultData(&r, 1));
        QVector<QString> names;
        // The lot set on the record above is the filter here, so the two must stay the same text.
        SqliteInterface::Instance()->getTestName(SqlCondition().equals("panellot", "L"), names);
        QCOMPARE(names.contains(name), calibrated);
    }

    // The items a report computes: BUN/CRE from conventional units whatever
    // units the tests were reported in, the others from the reported
    // values, each kept to two decimals.
    void computedValues_data()
    {
        QTest::addColumn<QVector<TestDB>>("reported");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("value");
        // Dividing the reported numbers would give 10 / 100 = 0.1, so 24.77 shows that both values
        // are converted first.
        QTest::newRow("BUN/CRE from SI units")
            << QVector<TestDB>{reported("BUN", 10, "mmol/L"), reported("CRE", 100, "umol/L")}
            << "BUN/CRE" << 24.77;
        // No conversion here: 28 / 1.3 = 21.538, kept as 21.54.
        QTest::newRow("BUN/CRE from conventional units")
            << QVector<TestDB>{reported("BUN", 28, "mg/dL"), reported("CRE", 1.3, "mg/dL")}
            << "BUN/CRE" << 21.54;
        // Each test is converted by its own unit: 28 stays as it is and 100 umol/L becomes about
        // 1.13 mg/dL, which gives 24.75 and not 0.28.
        QTest::newRow("BUN/CRE from mixed units")
            << QVector<TestDB>{reported("BUN", 28, "mg/dL"), reported("CRE", 100, "umol/L")}
            << "BUN/CRE" << 24.75;
        // 32 / 41 = 0.7805, kept as 0.78.
        QTest::newRow("A/G as reported")
            << QVector<TestDB>{reported("ALB", 32, "g/L"), reported("GLO", 41, "g/L")} << "A/G"
            << 0.78;
        QTest::newRow("Na+/K+") << QVector<TestDB>{reported("Na+", 145, "mmol/L"),
                                                   reported("K+", 4.1, "mmol/L")}
                                << "Na+/K+" << 35.37;
        // 145.126 + 4.1 - 110 - 20 = 19.226, kept as 19.23. Leaving K+ out of the sum would give
        // 15.13.
        QTest::newRow("AG") << QVector<TestDB>{reported("Na+", 145.126, "mmol/L"),
                                               reported("K+", 4.1, "mmol/L"),
                                               reported("Cl-", 110, "mmol/L"),
                                               reported("tCO2", 20, "mmol/L")}
                            << "AG" << 19.23;
    }
    void computedValues()
    {
        QFETCH(QVector<TestDB>, reported);
        QFETCH(QString, item);
        QFETCH(double, value);
        const QVector<TestDB> items = ReportRecord::computedItems(reported);
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const TestDB& t) { return t.name == item; });
        // A failed QVERIFY leaves the function, so the end iterator is not dereferenced below.
        QVERIFY(found != items.end());
        // QCOMPARE allows doubles a tiny relative difference, far below the second decimal, so an
        // unrounded quotient fails.
        QCOMPARE(found->value, value);
    }

private:
    static TestDB reported(const QString& name, double value, const QString& unit)
    {
        TestDB test;
        test.name = name;
        test.value = value;
        test.unit = unit;
        return test;
    }

    std::unique_ptr<TestRoot> m_root;
};

QTEST_MAIN(TestComputedItems)
#include "tst_computeditems.moc"
