// The immune analytes by project index: codes and report limits, and the
// unit the simulated card of each project carries.

#include "export/immanalytes.h"
#include "sim/simimmunemodule.h"

#include <QtTest>

class TestAnalytes : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void indexesOutsideTheTable();
};

void TestAnalytes::rows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const struct
    {
        const char* name;
        double low;
        double high;
    } rows[] = {{"cCRP", 0, 200},         {"fSAA", 0, 300},   {"CDV-Ab", 0, 640},
                {"CPV-Ab", 0, 640},       {"FPV-Ab", 0, 640}, {"FHV-Ab", 0, 640},
                {"FCV-Ab", 0, 640},       {"CPV", 0.5, 50},   {"CDV", 2.5, 50},
                {"CCV", 0.5, 50},         {"cProg", 1, 64},   {"fPL", 1, 20},
                {"cPL", 10, 600},         {"FCoV", 0.2, 50},  {"FHV", 0.5, 20},
                {"FPV", 0.2, 50},         {"cTT4", 5, 128},   {"cNT-proBNP", 500, 11000},
                {"fNT-proBNP", 50, 5500}, {"COR", 10, 300},   {"SDMA", 5, 50},
                {"FeLV Ag", 1, 20}};
    int index = 0;
    for (const auto& row : rows) {
        ++index;
        QTest::newRow(row.name) << index << row.name << row.low << row.high;
    }
}

void TestAnalytes::rows()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, low);
    QFETCH(double, high);
    QCOMPARE(ImmAnalytes::name(index), name);
    const ImmAnalytes::Analyte* analyte = ImmAnalytes::byIndex(index);
    QVERIFY(analyte);
    QCOMPARE(analyte->reportLow, low);
    QCOMPARE(analyte->reportHigh, high);
    // The result is printed in the card's unit above the bands in the
    // analyte's: a simulated card carries the same unit as its bands.
    const ImmAnalytes::RecordBand* bands = ImmAnalytes::recordBands(name);
    QVERIFY(bands && bands[0].range);
    const QString unit = SimImmuneModule::defaultCard(index).unit;
    QVERIFY(!unit.isEmpty());
    QVERIFY2(QString::fromUtf8(bands[0].range).endsWith(unit), bands[0].range);
}

void TestAnalytes::indexesOutsideTheTable()
{
    for (int index : {0, 23, -1}) {
        QCOMPARE(ImmAnalytes::name(index), QString());
        QVERIFY(!ImmAnalytes::byIndex(index));
    }
}

QTEST_MAIN(TestAnalytes)
#include "tst_analytes.moc"
