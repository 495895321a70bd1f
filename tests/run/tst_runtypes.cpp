/*
 * Checks the wavelength tables entry by entry and the order of HoleWaveInfo as a map key. The data
 * function feeds the label test one row per index plus one for white, and that test compares both
 * label tables with it. The map test stands alone and shares no state with them.
 */
#include "disc/ads_hole.h"
#include "disc/holewaveinfo.h"
#include "disc/wavelen.h"

#include <QMap>
#include <QTest>

class TestRunTypes : public QObject
{
    Q_OBJECT

private slots:
    void wavelengthLabels_data();
    void wavelengthLabels();
    void planEntriesAsMapKeys();
};

void TestRunTypes::wavelengthLabels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("reference");
    // A second copy of the table, so a changed wavelength fails here. It needs at least kCount
    // entries, because the loop reads both arrays with the same index.
    const int nanometres[] = {340, 405, 450, 505, 546, 600, 630, 700, 800};
    for (int i = 0; i < WaveLength::kCount; ++i) {
        QCOMPARE(WaveLength::kNanometres[i], nanometres[i]);
        QTest::newRow(qPrintable(QString::number(i)))
            << i << QString("I_%1").arg(nanometres[i]) << QString("I0_%1").arg(nanometres[i]);
    }
    QTest::newRow("white") << WaveLength::kWhite << "WHT"
                           << "WHT";
}

void TestRunTypes::wavelengthLabels()
{
    QFETCH(int, index);
    QTEST(WaveLen_[index], "sample");
    QTEST(WaveLen0_[index], "reference");
}

// Maps keyed by plan entries run by hole, then wl1, then wl2, each compared
// as an unsigned number; equal entries share one key.
void TestRunTypes::planEntriesAsMapKeys()
{
    QMap<HoleWaveInfo, ads_hole> readings;
    readings.insert({200, 0, 0}, ads_hole(1, 1, 0, 0));
    readings.insert({12, 1, 2}, ads_hole(2, 2, 0, 0));
    readings.insert({12, 0, 8}, ads_hole(3, 3, 0, 0));
    readings.insert({4, 15, 15}, ads_hole(4, 4, 0, 0));
    readings.insert({12, 0, 7}, ads_hole(5, 5, 0, 0));
    // Same key as reading 3, so insert replaces that value: 3 must be absent from the order below.
    readings.insert({12, 0, 8}, ads_hole(6, 6, 0, 0));

    QList<unsigned short> order;
    for (const ads_hole& reading : readings)
        order.append(reading.i);
    // Read as a signed byte, hole 200 would be -56 and come first instead of last.
    QCOMPARE(order, (QList<unsigned short>{4, 5, 6, 2, 1}));
    QVERIFY(HoleWaveInfo(12, 0, 8) == HoleWaveInfo(12, 0, 8));
    QVERIFY(HoleWaveInfo(12, 0, 8) != HoleWaveInfo(12, 8, 0));
}

QTEST_GUILESS_MAIN(TestRunTypes)
#include "tst_runtypes.moc"
