/*
 * Runs TestRes records through whole measurements and checks the absorbances, results and texts
 * they produce, together with the slope and intercept that LotCalibration picks for them. Helpers
 * build a record from a short definition, set the pair of the disc code and feed in a series one
 * cycle at a time. A record collects values with calc() and computes its result in the cycle where
 * calc_ready is set. The correction table is static and the settings are singletons, so init()
 * rebuilds this state before each test or data row. The calibration tests then follow a pair from
 * the disc code into the lot store and back.
 */
#include "calc/calibrateinfo.h"
#include "calc/i2absb.h"
#include "calc/statdp.h"
#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "curvefixtures.h"
#include "disc/dravikcode.h"
#include "messagecapture.h"
#include "platform/clock.h"
#include "run/lotcalibration.h"
#include "testroot.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace CurveFixtures;

namespace {

const char kPanel[] = "Panel A";
const int kLot = 250312;

// Tests fill this with braces in field order, as in {name, 1, 0, 0, flex}. Reordering the fields
// would silently change what those tests set.
struct Definition
{
    QString name;
    // The rate tests use 1; the end-point tests use 0. The coagulation tests also leave it at 0
    // and differ by name.
    int method = 0;
    int mode = 0;
    // How far the final readings may lie apart in mode 0 and still count as stable.
    double tres = 0.01;
    // Limit for the rate method. Whether values above or below it are dropped depends on the sign
    // of k.
    double flex = 0.01;
};

// Wavelength positions 0 and 1 select the dark values: with the tables from init() that is 100
// from wl1id and 55 from wl2id.
TestInfo definitionOf(const Definition& d)
{
    TestInfo info;
    info.setName(d.name);
    info.setMethod(d.method);
    info.setMode(d.mode);
    info.setTres(d.tres);
    info.setFlexRange(d.flex);
    info.setWl1(0);
    info.setWl2(1);
    return info;
}

// Takes the device settings at the moment of the call, so the tables must have been stored by
// init() before a record is built.
TestRes recordOf(const Definition& d)
{
    TestInfo info = definitionOf(d);
    return TestRes(info, CfgSettingIni::Instance()->getMcucfg(), QString(kPanel));
}

// The disc code's pair for one test.
void discPair(const QString& test, double k, double b)
{
    CorrectInfo entry;
    entry.name = test;
    entry.k = k;
    entry.b = b;
    // Setting the list replaces the whole table, so afterwards this test is the only one with a
    // pair.
    TestRes::setCorrectInfo({entry});
}

// Runs the record through the series as the run does: one cycle per value
// (control hole at 0), ready in the last cycle.
void run(TestRes& record, const Series& absorbances)
{
    for (int i = 0; i < absorbances.size(); ++i) {
        record.mhole_absb = absorbances[i];
        record.chole_absb = 0;
        // Assigned in each cycle, also back to false, so that a second series can be run on the
        // same record.
        record.calc_ready = i == absorbances.size() - 1;
        record.calc();
    }
}

// Walks panel, test and lot down to the list [k, b]. A missing key yields an empty map at that
// level, so an absent calibration ends as an empty list.
QVariantList storedPair(const QString& test, int lot = kLot)
{
    return CalibrateInfo::Instance()
        ->calibrations()
        .value(kPanel)
        .toMap()
        .value(test)
        .toMap()
        .value(QString::number(lot))
        .toList();
}

// A coagulation record holding N raw readings whose optical densities
// 1000 log10(13000 / I) are the given series.
TestRes coagulationRecord(const QString& name, const Series& density)
{
    TestRes record = recordOf({name});
    // Inverts the density formula: a density of 1000 needs I = 13000 / 10 = 1300, and 1000
    // log10(13000 / 1300) is 1000 again.
    for (double y : density)
        record.ad << ads_ad(13000 / std::pow(10, y / 1000), 0, 0, 0);
    // The curve itself is in ad. The test with source 2 feeds its curve through absbs instead.
    record.absbs = {0.1, 0.1};
    record.calc_ready = true;
    return record;
}

} // namespace

class TestResTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before and cleanup() after each test function, and for data-driven tests
    // around each single row.
    void init();
    void cleanup();

    void samples();
    void samplesWithoutDarkValues();
    void readingText();
    void copiesAreIndependent();
    void correctionTable();

    void rate_data();
    void rate();
    void rateNotReady();
    void endPoint_data();
    void endPoint();
    void hdlSecondPhase();
    void overRangeCondition_data();
    void overRangeCondition();

    void coagulation_data();
    void coagulation();
    void coagulationWithoutBend();
    void coagulationWithTooFewReadings();
    void coagulationOnStoredAbsorbances();

    void slopeWithoutAnySource();
    void slopeFromDiscCodeSeedsTheStore();
    void slopeFromLotCalibration();
    void recordKeepsItsRunsPanel();
    void creAgeCorrection_data();
    void creAgeCorrection();

private:
    // Holds the application directory of the current test; it exists from init() to cleanup().
    std::unique_ptr<TestRoot> m_root;
};

void TestResTest::init()
{
    m_root = std::make_unique<TestRoot>();
    // A fixed clock keeps the disc ages in the CRE test exact to the day.
    Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
    McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    // All entries differ, so a wrong position or the wrong table would show up in the absorbance.
    cfg.wl1id = {100, 110, 120, 130, 140, 150, 160, 170, 180};
    cfg.wl2id = {50, 55, 60, 65, 70, 75, 80, 85, 90};
    QVERIFY(CfgSettingIni::Instance()->setMcucfg(cfg));
    // The table is static and would otherwise still hold the pairs of the previous test.
    TestRes::setCorrectInfo({});
}

void TestResTest::cleanup()
{
    // Released here and not left to the next init(): assigning a new root there would construct it
    // while the old one still existed.
    m_root.reset();
}

// Saving a hole turns its raw intensities into an absorbance at once. The test then follows which
// samples are kept: rejected ones leave no trace, and control-hole values are also listed for TBIL
// and DBIL.
void TestResTest::samples()
{
    TestRes record = recordOf({"TBIL"});
    QCOMPARE(record.dark1.size(), 9);

    // Measuring hole: dark 100 (wl1 0) for I, dark 55 (wl2 1) for I0, gain
    // factor 2 / 1.
    record.saveMhole(ads_hole(1000, 2000, 2, 1));
    QVERIFY(std::fabs(record.mhole_absb - std::log10((2000 - 55) * 2.0 / 900)) < 1e-12);
    QCOMPARE(record.mhole_i, 1000);
    QCOMPARE(record.mhole_i0, 2000);

    // A zero gain leaves everything as it was.
    record.saveMhole(ads_hole(3000, 4000, 0, 1));
    record.saveChole(ads_hole(3000, 4000, 1, 0));
    QCOMPARE(record.mhole_i, 1000);
    QCOMPARE(record.chole_i, 0);
    QVERIFY(record.tbil_absbs.isEmpty());

    // An intensity at its dark value is unreadable: 4.0 like any value.
    record.saveChole(ads_hole(100, 2000, 1, 1));
    QCOMPARE(record.chole_absb, 4.0);
    record.saveChole(ads_hole(500, 2000, 1, 1));
    // The 4.0 of the unreadable sample is in the list as well, whereas the sample with zero gain
    // was not added.
    QCOMPARE(record.tbil_absbs.size(), 2);
    QCOMPARE(record.tbil_absbs[0], 4.0);
    QVERIFY(record.dbil_absbs.isEmpty());

    TestRes dbil = recordOf({"DBIL"});
    dbil.saveChole(ads_hole(500, 2000, 1, 1));
    QCOMPARE(dbil.dbil_absbs.size(), 1);
    TestRes other = recordOf({"ALB"});
    other.saveChole(ads_hole(500, 2000, 1, 1));
    other.saveChole(ads_hole(600, 2000, 1, 1));
    QVERIFY(other.tbil_absbs.isEmpty() && other.dbil_absbs.isEmpty());
    // Without a list, a later control sample replaces the earlier one.
    QCOMPARE(other.chole_i, 600);
}

// A default-constructed record has no dark tables to index. The absorbance becomes 4.0 with one
// warning, and the raw intensity is still stored.
void TestResTest::samplesWithoutDarkValues()
{
    TestRes empty;
    MessageCapture log;
    empty.saveMhole(ads_hole(1000, 2000, 1, 1));
    QCOMPARE(empty.mhole_absb, 4.0);
    QCOMPARE(empty.mhole_i, 1000);
    QCOMPARE(log.lines(QtWarningMsg).size(), 1);
}

// One calc() writes the text, appends the difference of the two holes to absbs and appends the raw
// reading to ad.
void TestResTest::readingText()
{
    TestRes record = recordOf({"ALB"});
    record.mhole_i = 1000;
    record.mhole_i0 = 2000;
    record.chole_i = 1500;
    record.chole_i0 = 2500;
    record.mhole_absb = 0.43216;
    record.chole_absb = 0.1;
    record.calc();
    // The four intensities appear in the order mhole_i, mhole_i0, chole_i, chole_i0, whatever the
    // labels suggest. Absorbances are rounded to four decimals, so 0.43216 - 0.1 reads 0.3322
    // while absbs keeps the full value.
    QCOMPARE(record.absb_info, QString("I_340:1000 / I_405:2000 / I0_340:1500 / I0_405:2500 / "
                                       "A1:0.4322 / A2:0.1000 / A:0.3322"));
    QCOMPARE(record.absbs, Series{0.43216 - 0.1});
    QCOMPARE(record.ad.size(), 1);
    QCOMPARE(record.Getad()[0].chole_i0, 2500.0);
    QCOMPARE(record.calc_absb, record.absb);
}

// The vectors in a copy must behave as its own: writing to the copy leaves the original with two
// absorbances and the dark value 100 from init().
void TestResTest::copiesAreIndependent()
{
    TestRes record = recordOf({"ALB"});
    record.absbs = {0.1, 0.2};
    TestRes copy = record;
    copy.absbs << 0.3;
    copy.dark1[0] = 1;
    QCOMPARE(record.absbs.size(), 2);
    QCOMPARE(record.dark1[0], static_cast<unsigned char>(100));
}

// When a name occurs twice, the first entry counts: ALB keeps 1.5 and not 9. A later call replaces
// the table instead of adding to it.
void TestResTest::correctionTable()
{
    CorrectInfo first;
    first.name = "ALB";
    first.k = 1.5;
    first.b = 0.1;
    CorrectInfo second = first;
    second.k = 9;
    CorrectInfo other;
    other.name = "GLU";
    other.k = 2;
    TestRes::setCorrectInfo({first, second, other});
    const QMap<QString, kb> table = TestRes::m_CorrectInfo;
    QCOMPARE(table.size(), 2);
    QCOMPARE(table["ALB"].k, 1.5);
    QCOMPARE(table["GLU"].k, 2.0);
    TestRes::setCorrectInfo({other});
    QCOMPARE(TestRes::m_CorrectInfo.get().size(), 1);
}

void TestResTest::rate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("flex");
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("result");
    QTest::addColumn<double>("calcAbsb");
    QTest::addColumn<double>("r2");
    QTest::addColumn<bool>("fewPoints");
    QTest::addColumn<bool>("special");

    // r2 is expected just for NH3 and for rows where values were dropped; the remaining rows keep
    // this marker.
    const double none = TestRes::kR2NotComputed;
    QTest::newRow("linear") << "GLU" << 1.0 << 10.0 << Series{0.1, 0.2, 0.3, 0.4, 0.5} << 1.5 + 0.5
                            << 1.5 << none << false << false;
    QTest::newRow("NH3 r2") << "NH3" << 1.0 << 10.0 << Series{0.1, 0.2, 0.3, 0.4, 0.5} << 1.5 + 0.5
                            << 1.5 << 1.0 << false << false;
    // 1.2, 1.3 and 1.4 lie beyond the range: v becomes 0.1, 0.3, 0.5.
    QTest::newRow("beyond the flex range")
        << "GLU" << 2.0 << 1.0 << Series{0.1, 0.3, 0.5, 1.2, 1.3, 1.4, 1.5} << 3.0 * 2 + 0.5 << 3.0
        << 1.0 << true << false;
    // Two beyond, one back inside: the run starts again and nothing is
    // dropped.
    Series broken{0.1, 1.2, 1.3, 0.5, 1.4, 0.6};
    // Taken from StatDP itself, so this row checks that all six values enter the fit, not the
    // slope formula.
    const double slope = StatDP::getK(broken);
    QTest::newRow("run broken") << "GLU" << 1.0 << 1.0 << broken << slope * 15 + 0.5 << slope * 15
                                << none << false << false;
    // Negative k: below the range counts as beyond it.
    QTest::newRow("negative k") << "GLU" << -2.0 << 1.0 << Series{1.5, 1.4, 0.9, 0.8, 0.7, 0.6}
                                << -1.5 * -2 + 0.5 << -1.5 << 1.0 << true << false;
    // All four values exceed the range and none is left to fit. The result is then a code instead
    // of a concentration, with rate and r2 at 0.
    QTest::newRow("nothing left") << "GLU" << 2.0 << 1.0 << Series{1.2, 1.3, 1.4, 1.5}
                                  << TestRes::kTooFewPoints << 0.0 << 0.0 << true << false;
    // Same situation, but ALT counts as over range at these absorbances, and that code takes
    // precedence over too few points.
    QTest::newRow("nothing left, over range") << "ALT" << 2.0 << 0.1 << Series{0.25, 0.3, 0.35, 0.4}
                                              << TestRes::kOverRange << 0.0 << 0.0 << true << true;
    // One point is left, still no slope. The value 0.05 is not over range for AST, so the plain
    // code applies.
    QTest::newRow("one point left") << "AST" << 1.0 << 1.0 << Series{0.05, 1.2, 1.3, 1.4}
                                    << TestRes::kTooFewPoints << 0.0 << 0.0 << true << false;
    // Two values are enough for a slope, and a normal result is given. The two flags are set all
    // the same: fewer than four points, and absorbances above the K+ limit of 0.3.
    QTest::newRow("two values") << "K+" << 1.0 << 10.0 << Series{0.5, 0.6} << 1.5 + 0.5 << 1.5
                                << none << true << true;
}

void TestResTest::rate()
{
    QFETCH(QString, name);
    QFETCH(double, k);
    QFETCH(double, flex);
    QFETCH(Series, series);
    QFETCH(double, result);
    QFETCH(double, calcAbsb);
    QFETCH(double, r2);
    QFETCH(bool, fewPoints);
    QFETCH(bool, special);

    discPair(name, k, 0.5);
    // Method 1 selects the rate; mode and threshold are 0, and flex comes from the row.
    TestRes record = recordOf({name, 1, 0, 0, flex});
    record.lot = kLot;
    MessageCapture log;
    run(record, series);
    QVERIFY2(std::fabs(record.result - result) < 1e-9, qPrintable(QString::number(record.result)));
    QVERIFY(std::fabs(record.calc_absb - calcAbsb) < 1e-9);
    QVERIFY(std::fabs(record.r2 - r2) < 1e-9);
    QCOMPARE(record.few_points, fewPoints);
    QCOMPARE(record.special, special);
    // The record starts without a slope and takes it from the disc code's pair while calculating.
    QCOMPARE(record.k, k);
    QCOMPARE(record.result_str, "C:" + QString::number(record.result, 'g', 6));
    // The log line has to appear exactly in the rows that set few_points.
    QCOMPARE(log.all().contains("less than 4 points"), fewPoints);
}

// Until calc_ready is set, a rate test shows C:0 and does not look up its slope: k stays 0
// although the table holds 1.0.
void TestResTest::rateNotReady()
{
    discPair("GLU", 1.0, 0.0);
    TestRes record = recordOf({"GLU", 1});
    for (double a : {0.1, 0.2, 0.3}) {
        record.mhole_absb = a;
        record.calc();
        QCOMPARE(record.result_str, QString("C:0"));
    }
    QCOMPARE(record.k, 0.0);

    TestRes single = recordOf({"GLU", 1});
    // A single value cannot give a slope even when ready, so neither a result nor a text is
    // written.
    run(single, {0.1});
    QVERIFY(single.result_str.isEmpty());
    QCOMPARE(single.result, 0.0);
}

// The last three values decide. Mode 1 averages them if they agree and otherwise gives no result.
// Mode 0 compares them with the test's own threshold and falls back to the median when they spread
// too far.
void TestResTest::endPoint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("tres");
    QTest::addColumn<Series>("series");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<double>("absorbance");

    // The threshold is 0.0 here and the row still succeeds, so mode 1 does not judge stability by
    // it. The mean is 3.013 / 3.
    QTest::newRow("mode 1, stable") << "ALB" << 1 << 0.0 << Series{0.2, 1.000, 1.005, 1.008} << true
                                    << (1.000 + 1.005 + 1.008) / 3;
    QTest::newRow("mode 1, not stable")
        << "ALB" << 1 << 0.0 << Series{0.2, 1.000, 1.020, 1.021} << false << 0.0;
    QTest::newRow("own threshold, median")
        << "ALB" << 0 << 0.01 << Series{0.1, 0.50, 0.40, 0.45} << true << 0.45;
    QTest::newRow("own threshold, stable")
        << "ALB" << 0 << 0.05 << Series{0.1, 0.50, 0.51, 0.52} << true << 0.51;
    // Equal values are not enough: below three readings nothing is computed.
    QTest::newRow("only two values") << "ALB" << 0 << 0.01 << Series{0.5, 0.5} << false << 0.0;
    // In its first phase HDL-C uses the first three values, so the later 0.9 and 0.1 have no
    // influence on 0.33.
    QTest::newRow("HDL-C first phase")
        << "HDL-C" << 0 << 0.01 << Series{0.30, 0.33, 0.36, 0.9, 0.1} << true << 0.33;
    // In lower case the name is an ordinary test and uses the last three values 0.36, 0.9 and 0.1.
    // Their median is 0.36; a mean would be about 0.453.
    QTest::newRow("names compare exactly")
        << "hdl-c" << 0 << 0.01 << Series{0.30, 0.33, 0.36, 0.9, 0.1} << true << 0.36;
}

void TestResTest::endPoint()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(double, tres);
    QFETCH(Series, series);
    QFETCH(bool, computed);
    QFETCH(double, absorbance);

    discPair(name, 2.0, 0.25);
    TestRes record = recordOf({name, 0, mode, tres});
    run(record, series);
    // Without a computed end point the record keeps the result 0 and an empty text, which tells it
    // apart from a real concentration of 0.
    if (!computed) {
        QCOMPARE(record.result, 0.0);
        QVERIFY(record.result_str.isEmpty());
        return;
    }
    QVERIFY(std::fabs(record.absb - absorbance) < 1e-12);
    QCOMPARE(record.calc_absb, record.absb);
    QVERIFY(std::fabs(record.result - (absorbance * 2 + 0.25)) < 1e-12);
    QCOMPARE(record.result_str, "C:" + QString::number(record.result, 'g', 6));
}

void TestResTest::hdlSecondPhase()
{
    discPair("HDL-C", 1.0, 0.0);
    TestRes record = recordOf({"HDL-C", 0, 0, 0.01});
    run(record, {0.30, 0.33, 0.36});
    QVERIFY(std::fabs(record.result - 0.33) < 1e-12);
    // The flag moves the evaluation from the first three values to the newest three: first the
    // median 0.45 of a spread-out group, then 0.601 for a stable one.
    record.hdl_second = true;
    run(record, {0.50, 0.40, 0.45});
    QVERIFY(std::fabs(record.result - 0.45) < 1e-12);
    run(record, {0.600, 0.601, 0.602});
    QVERIFY(std::fabs(record.result - 0.601) < 1e-12);
}

// The side of the limit depends on the test: K+ is over range above its limit, Mg below. A value
// exactly at the limit does not count, and a test without a limit, such as GLU, is not flagged
// even at 9.0.
void TestResTest::overRangeCondition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("absorbance");
    QTest::addColumn<bool>("expected");

    QTest::newRow("K+ above") << "K+" << 0.31 << true;
    QTest::newRow("K+ at the limit") << "K+" << 0.3 << false;
    QTest::newRow("Mg below") << "Mg" << 2.3 << true;
    QTest::newRow("Mg above") << "Mg" << 2.5 << false;
    QTest::newRow("ALT") << "ALT" << 0.25 << true;
    QTest::newRow("AST at the limit") << "AST" << 0.1 << false;
    QTest::newRow("ALP") << "ALP" << 2.9 << true;
    QTest::newRow("BUN") << "BUN" << 0.19 << true;
    QTest::newRow("CK") << "CK" << 3.5 << false;
    QTest::newRow("LDH") << "LDH" << 2.4 << true;
    QTest::newRow("AMY") << "AMY" << 3.9 << true;
    QTest::newRow("other test") << "GLU" << 9.0 << false;
}

void TestResTest::overRangeCondition()
{
    QFETCH(QString, name);
    QFETCH(double, absorbance);
    QFETCH(bool, expected);
    TestRes record = recordOf({name});
    QCOMPARE(record.getspecialInfection(absorbance), expected);
}

// The index column is the clotting point as a position in the differences of the curve. With
// samples at x = 1, 2, 3 and so on, difference k of the parabola is 6.02 - 0.01 (2k + 3), which is
// 0.03 at 298 and 0.01 at 299.
void TestResTest::coagulation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Series>("density");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("index");

    // Slope 5.99 - 0.02 k of the parabola falls through 0.02 between
    // differences 298 and 299; through 0.1 between 294 and 295.
    const Series parabola = sampled(600, [](double x) { return 6.02 * x - 0.01 * x * x; });
    QTest::newRow("PT") << "PT" << parabola << 0.0 << 299;
    QTest::newRow("PT, intercept") << "PT" << parabola << -100.0 << 299;
    QTest::newRow("TT") << "TT" << parabola << 0.0 << 299;
    // FIB uses the steeper slope of 0.1: the difference is 0.11 at 294 and 0.09 at 295, so the
    // point comes earlier than for PT on the same curve.
    QTest::newRow("FIB") << "FIB" << parabola << 0.0 << 295;
    // f'' = 0.05 - 0.00001 (x - 150.3)²: the second difference peaks at 148.
    QTest::newRow("APTT") << "APTT" << sampled(400, [](double x) {
        return -1e-5 * std::pow(x - 150.3, 4) / 12 + 0.05 * x * x / 2;
    }) << 0.0 << 148;
    // The differences are all 0, so the slope cannot fall through the limit and no point exists.
    QTest::newRow("TT without a point") << "TT" << Series(600, 250.0) << 0.0 << 0;
    // The slope falls through 0.02 at the first step: index 1, log 1 = 0.
    QTest::newRow("point at index 1")
        << "PT" << sampled(600, [](double x) { return 0.06 * x - 0.01 * x * x; }) << 0.0 << 1;
}

void TestResTest::coagulation()
{
    QFETCH(QString, name);
    QFETCH(Series, density);
    QFETCH(double, b);
    QFETCH(int, index);

    // A slope of 100 cancels the division by 100 in the result, which makes the clotting point
    // itself readable as the result.
    discPair(name, 100, b);
    TestRes record = coagulationRecord(name, density);
    record.calc();
    // Index 1 is handled like a missing point because its logarithm is 0, the same value absb has
    // when nothing was found.
    if (index <= 1) {
        QCOMPARE(record.result, TestRes::kNoClottingPoint);
        QCOMPARE(record.absb, 0.0);
        QCOMPARE(record.calc_absb, 0.0);
        QCOMPARE(record.result_str, QString("C:-200"));
        return;
    }
    QVERIFY(std::fabs(record.absb - std::log10(double(index))) < 1e-12);
    QCOMPARE(record.calc_absb, record.absb);
    // 10 ^ ((100 log t + b) / 100): t itself, or t / 10 with b = -100.
    const double expected = b == 0 ? index : index / 10.0;
    // For b = -100 the exponent drops by exactly 1, so 299 becomes 29.9.
    QVERIFY2(std::fabs(record.result - expected) < 1e-9,
             qPrintable(QString::number(record.result)));
    QCOMPARE(record.result_str, "C:" + QString::number(expected, 'g', 6));
}

void TestResTest::coagulationWithoutBend()
{
    // A straight curve has no downward bend: no clotting time.
    discPair("APTT", 100, 0);
    TestRes record = coagulationRecord("APTT", sampled(400, [](double x) { return 2 * x; }));
    record.calc();
    QCOMPARE(record.result, TestRes::kNoClottingPoint);
    // APTT marks the missing point with -1, while PT and TT above leave 0. The result and its text
    // are the same in these cases.
    QCOMPARE(record.absb, -1.0);
    QCOMPARE(record.calc_absb, -1.0);
    QCOMPARE(record.result_str, QString("C:-200"));
}

void TestResTest::coagulationWithTooFewReadings()
{
    discPair("PT", 100, 0);
    // The same parabola gives 299 with 600 readings. With 300 there are just the differences 0 to
    // 298, and the slope is still 0.03 at the last one.
    TestRes record =
        coagulationRecord("PT", sampled(300, [](double x) { return 6.02 * x - 0.01 * x * x; }));
    MessageCapture log;
    record.calc();
    QCOMPARE(record.result, TestRes::kNoClottingPoint);
    QCOMPARE(log.lines(QtWarningMsg).size(), 1);
}

void TestResTest::coagulationOnStoredAbsorbances()
{
    // The second path fits the stored absorbances (in milli-absorbance)
    // and finds the PT point where the second difference rises through
    // -0.001.
    discPair("PT", 100, 0);
    TestRes record = recordOf({"PT"});
    record.source = 2;
    // The second difference k is 1e-4 (k + 2 - c), because it is centred on sample k + 2. It
    // reaches -0.001 ten samples before c, and the extra 0.5 puts that crossing between 200 and
    // 201, away from rounding.
    const double c = 200 + 2 + 10 + 0.5;
    // Divided by 1000 because the fit works in milli-absorbance.
    run(record, sampled(600, [=](double x) { return 1e-4 * std::pow(x - c, 3) / 6 / 1000; }));
    QVERIFY2(std::fabs(record.result - 200) < 1e-6, qPrintable(QString::number(record.result)));
}

// With neither a stored calibration nor a disc code entry, the pair is 0 and 0. That pair is also
// written to the store and reaches the file at once.
void TestResTest::slopeWithoutAnySource()
{
    TestRes record = recordOf({"GLU"});
    record.lot = kLot;
    LotCalibration::choose(record);
    QCOMPARE(record.k, 0.0);
    QCOMPARE(record.b, 0.0);
    QCOMPARE(storedPair("GLU"), (QVariantList{0.0, 0.0}));
    QVERIFY(TestRoot::readFile(m_root->app("calibration_curve.json"))
                .contains("{\"Panel A\":{\"GLU\":{\"250312\":[0.0,0.0]}}}"));
}

void TestResTest::slopeFromDiscCodeSeedsTheStore()
{
    discPair("ALB", 1.25, -0.5);
    TestRes record = recordOf({"ALB"});
    record.lot = kLot;
    MessageCapture log;
    LotCalibration::choose(record);
    QCOMPARE(record.k, 1.25);
    QCOMPARE(record.b, -0.5);
    QCOMPARE(storedPair("ALB"), (QVariantList{1.25, -0.5}));
    // The first call found nothing stored for this lot and used the disc code, so the log must not
    // speak of a calibrated pair yet.
    QVERIFY(!log.all().join('\n').contains("calibrated"));

    // The second call finds the pair that the first one stored, and reports it as calibrated with
    // the same numbers.
    LotCalibration::choose(record);
    QCOMPARE(record.k, 1.25);
    QCOMPARE(log.lines(QtDebugMsg).last(),
             QString("project:Panel A,name:ALB,lot:250312 calibrated k=1.25,b=-0.5"));
}

// The next disc's panel, chosen while this one still measures, does not
// move this run's lot calibration under its name.
void TestResTest::recordKeepsItsRunsPanel()
{
    discPair("ALB", 1.25, -0.5);
    TestRes record = recordOf({"ALB"});
    record.lot = kLot;
    TestInfo next = definitionOf({"ALB"});
    // Built after the record but before its calibration is chosen. If the panel were shared
    // between records, the pair would now be filed under Panel B.
    const TestRes nextRun(next, CfgSettingIni::Instance()->getMcucfg(), "Panel B");
    LotCalibration::choose(record);
    QCOMPARE(storedPair("ALB"), (QVariantList{1.25, -0.5}));
    QVERIFY(!CalibrateInfo::Instance()->calibrations().contains("Panel B"));
    QCOMPARE(nextRun.m_pname, QString("Panel B"));
}

void TestResTest::slopeFromLotCalibration()
{
    // Two lots with different pairs, so that a lookup ignoring the lot could return 9 instead of
    // 3.
    QMap<QString, QVariant> lots{{QString::number(kLot), QVariantList{3.0, 0.75}},
                                 {"250101", QVariantList{9.0, 9.0}}};
    QVERIFY(CalibrateInfo::Instance()->setCalibtrate({{kPanel, QVariantMap{{"ALB", lots}}}}));
    discPair("ALB", 1.25, -0.5);
    TestRes record = recordOf({"ALB"});
    record.lot = kLot;
    LotCalibration::choose(record);
    // The stored pair wins over the 1.25 and -0.5 of the disc code.
    QCOMPARE(record.k, 3.0);
    QCOMPARE(record.b, 0.75);

    // Another lot of the same panel and test is not this disc's calibration.
    record.lot = 250401;
    LotCalibration::choose(record);
    QCOMPARE(record.k, 1.25);
    // The unknown lot was seeded from the disc code under its own key, and the pair of the first
    // lot is untouched.
    QCOMPARE(storedPair("ALB", 250401), (QVariantList{1.25, -0.5}));
    QCOMPARE(storedPair("ALB"), (QVariantList{3.0, 0.75}));
}

// The factor changes at 90, 150, 210 and 300 days, with the new value applying from that day on. A
// disc dated in the future counts as fresh, and one without a date gets the largest factor.
void TestResTest::creAgeCorrection_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("factor");

    QTest::newRow("in the future") << -5 << 1.0;
    QTest::newRow("89 days") << 89 << 1.0;
    QTest::newRow("90 days") << 90 << 1.1;
    QTest::newRow("100 days") << 100 << 1.1;
    QTest::newRow("149 days") << 149 << 1.1;
    QTest::newRow("150 days") << 150 << 1.2;
    QTest::newRow("209 days") << 209 << 1.2;
    QTest::newRow("210 days") << 210 << 1.3;
    QTest::newRow("299 days") << 299 << 1.3;
    QTest::newRow("300 days") << 300 << 1.4;
    QTest::newRow("undated") << 100000 << 1.4;
}

void TestResTest::creAgeCorrection()
{
    QFETCH(int, age);
    QFETCH(double, factor);

    discPair("CRE", 2.0, 0.5);
    TestRes record = recordOf({"CRE"});
    record.lot = kLot;
    // The age 100000 is a marker for an empty date and is not counted back from the clock.
    record.discDate =
        age == 100000 ? QString() : Clock::now().date().addDays(-age).toString("yyMMdd");
    // The second call reads the pair that the first one stored. At 90 days k must be 2.0 * 1.1 =
    // 2.2 both times; had the corrected pair been stored, the second call would give 2.42.
    for (int call = 0; call < 2; ++call) {
        LotCalibration::choose(record);
        QVERIFY(std::fabs(record.k - 2.0 * factor) < 1e-12);
        QVERIFY(std::fabs(record.b - 0.5 * factor) < 1e-12);
    }
    // The store keeps the uncorrected pair, so the age factor can be applied anew on a later day.
    QCOMPARE(storedPair("CRE"), (QVariantList{2.0, 0.5}));
}

QTEST_GUILESS_MAIN(TestResTest)
#include "tst_testres.moc"
