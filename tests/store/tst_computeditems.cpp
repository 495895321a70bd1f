// The computed items, one table for the report that computes them and every
// reader that sets them apart, and the calibration's list of measured tests,
// which also leaves out the tests derived from two measured ones.
#include "testroot.h"

#include "store/computeditems.h"
#include "store/sqliteinterface.h"

#include <QtTest>

class TestComputedItems : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root.reset(new TestRoot); }
    void cleanup() { m_root.reset(); }

    void itemsAndMeasuredTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<bool>("calibrated");
        for (const char* name : {"BUN/CRE", "Na+/K+", "A/G", "AST/ALT", "Ca*P", "AG"})
            QTest::newRow(name) << name << true << false;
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
        SqliteInterface::Instance()->getTestName(SqlCondition().equals("panellot", "L"), names);
        QCOMPARE(names.contains(name), calibrated);
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_MAIN(TestComputedItems)
#include "tst_computeditems.moc"
