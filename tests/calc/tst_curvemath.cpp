/*
 * Checks the numeric routines of I2Absb, from absorbance and smoothing to polynomial fits and
 * areas, against values worked out by hand or by a second method. QtTest calls the private slots
 * in turn, and a slot whose name ends in _data fills the table from which its partner fetches one
 * row per run. The routines are called as static functions with plain vectors, so no test here
 * prepares anything for another. Bad input shows up as a result such as 4.0, -1, an empty series
 * or NaN, and the tests pin down which one belongs to which routine. MessageCapture is created
 * before the calls whose log lines count.
 */
#include "calc/i2absb.h"
#include "curvefixtures.h"
#include "messagecapture.h"

#include <QtTest>

#include <cmath>

using Counts = QVector<unsigned long>;
using Dark = QVector<unsigned char>;
using namespace CurveFixtures;

namespace {

// Compares with an absolute tolerance. QCOMPARE and QFAIL return from this helper alone, so after
// a mismatch the calling test goes on with its next line, although QtTest has already recorded the
// failure.
void compareSeries(const Series& actual, const Series& expected, double tolerance)
{
    // The length check has to come first, because the loop uses the index of actual to read
    // expected as well.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        if (std::fabs(actual[i] - expected[i]) > tolerance)
            QFAIL(qPrintable(QString("index %1: %2 != %3").arg(i).arg(actual[i]).arg(expected[i])));
    }
}

} // namespace

// QtTest finds the tests through the meta-object, so a new test must be declared under private
// slots to run at all.
class CurveMathTest : public QObject
{
    Q_OBJECT

private slots:
    void absorbanceOneTable_data();
    void absorbanceOneTable();
    void absorbanceTwoTables();
    void movingAverage();
    void firstDifference();
    void savitzkyGolayCoefficients_data();
    void savitzkyGolayCoefficients();
    void savitzkyGolayFilter();
    void overRange_data();
    void overRange();
    void inflectionPoint_data();
    void inflectionPoint();
    void basePoint_data();
    void basePoint();
    void areas();
    void polynomialFitEdgeCases();
    void polynomialFitMatchesSecondMethod();
    void linearSolver();
    void curve();
    void adjustedDetermination();
};

// The expected value is log10((i0 - dark) * factor / (i - dark)). In the first row that is (2000 -
// 100) * 1 / (1000 - 100), or 1900 / 900; in the second, 2000 * 2 / 1000 gives 4.
void CurveMathTest::absorbanceOneTable_data()
{
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("i0");
    QTest::addColumn<int>("dark");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("expected");

    QTest::newRow("ordinary") << 1000.0 << 2000.0 << 100 << 1.0 << std::log10(1900.0 / 900.0);
    QTest::newRow("factor") << 1000.0 << 2000.0 << 0 << 2.0 << std::log10(4.0);
    QTest::newRow("I at dark") << 100.0 << 2000.0 << 100 << 1.0 << 4.0;
    QTest::newRow("I0 at dark") << 1000.0 << 100.0 << 100 << 1.0 << 4.0;
    QTest::newRow("zero factor") << 1000.0 << 2000.0 << 100 << 0.0 << 4.0;
}

void CurveMathTest::absorbanceOneTable()
{
    QFETCH(double, i);
    QFETCH(double, i0);
    QFETCH(int, dark);
    QFETCH(double, factor);
    QFETCH(double, expected);

    MessageCapture log;
    // The dark value sits at position 3, the position passed to calc, behind three zeros. Reading
    // a neighbouring entry would subtract 0 and change the result of the first row.
    const Dark table{0, 0, 0, static_cast<unsigned char>(dark)};
    QVERIFY(qFuzzyCompare(I2Absb::calc(i, i0, table, factor, 3), expected));
    // An expectation of exactly 4.0 doubles as the sign that calc had to give up, so those rows
    // also demand one debug line and the others demand none.
    const QStringList wanted =
        expected == 4.0 ? QStringList{"I is lesser than I0!"} : QStringList();
    QCOMPARE(log.lines(QtDebugMsg), wanted);
    QVERIFY(log.lines(QtWarningMsg).isEmpty());
}

void CurveMathTest::absorbanceTwoTables()
{
    const Dark darkI{0, 0, 100};
    const Dark darkI0{0, 0, 0, 0, 0, 50};
    MessageCapture log;
    QVERIFY(qFuzzyCompare(I2Absb::calc(1000, 2000, darkI, darkI0, 0.5, 2, 5),
                          std::log10(975.0 / 900.0)));
    QVERIFY(log.all().isEmpty());

    QCOMPARE(I2Absb::calc(100, 2000, darkI, darkI0, 0.5, 2, 5), 4.0);
    QCOMPARE(log.lines(QtDebugMsg), QStringList{"I is lesser than I0!"});
    // This overload reports the same text at debug and at warning level, while the one-table
    // overload is expected to stay silent at warning level.
    QCOMPARE(log.lines(QtWarningMsg), QStringList{"I is lesser than I0!"});
    // Clearing the log lets the count of 2 below cover just the next two calls: I0 at its dark
    // value of 50, and a factor of zero.
    log.clear();
    QCOMPARE(I2Absb::calc(1000, 50, darkI, darkI0, 0.5, 2, 5), 4.0);
    QCOMPARE(I2Absb::calc(1000, 2000, darkI, darkI0, 0.0, 2, 5), 4.0);
    QCOMPARE(log.lines(QtWarningMsg).size(), 2);
}

// The average spans five points and shrinks symmetrically to three and then one towards the ends.
// Fewer than five values give an empty result rather than a partly smoothed one.
void CurveMathTest::movingAverage()
{
    QVERIFY(I2Absb::smoothForInt(Counts{1, 2, 3, 4}).isEmpty());
    QVERIFY(I2Absb::smooth(Counts{1, 2, 3, 4}).isEmpty());
    QVERIFY(I2Absb::smooth(QVector<int>{1, 2, 3, 4}).isEmpty());
    QCOMPARE(I2Absb::smoothForInt(Counts{10, 20, 30, 40, 50}), (Counts{10, 20, 30, 40, 50}));
    // The integer version cuts off the fraction: (1+2+2)/3 = 1.67 and (1+2+2+2+2)/5 = 1.8 both
    // become 1. The next line shows the same input with the fractions kept.
    QCOMPARE(I2Absb::smoothForInt(Counts{1, 2, 2, 2, 2}), (Counts{1, 1, 1, 2, 2}));
    compareSeries(I2Absb::smooth(Counts{1, 2, 2, 2, 2}), {1, 5 / 3.0, 1.8, 2, 2}, 1e-12);
    compareSeries(I2Absb::smooth(Counts{0, 10, 20, 30, 40, 50, 60}), {0, 10, 20, 30, 40, 50, 60},
                  1e-12);
    // Signed input has to stay signed: (-5+1+2)/3 = -2/3 and (-5+1+2+3+4)/5 = 1. Passing through
    // an unsigned type would turn -5 into a huge number.
    compareSeries(I2Absb::smooth(QVector<int>{-5, 1, 2, 3, 4, 5}), {-5, -2 / 3.0, 1, 3, 4, 5},
                  1e-12);
}

// The result holds y[i+1] - y[i] and is therefore one shorter than the input, which leaves nothing
// for an empty or single-value series.
void CurveMathTest::firstDifference()
{
    QVERIFY(I2Absb::diff({}).isEmpty());
    QVERIFY(I2Absb::diff({7}).isEmpty());
    QCOMPARE(I2Absb::diff({1, 4, 9}), (Series{3, 5}));
    QCOMPARE(I2Absb::diff({2, 1.5}), (Series{-0.5}));
}

void CurveMathTest::savitzkyGolayCoefficients_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("order");
    QTest::addColumn<Series>("numerators");
    QTest::addColumn<double>("norm");

    // Published smoothing coefficients.
    QTest::newRow("5 quadratic") << 5 << 2 << Series{-3, 12, 17, 12, -3} << 35.0;
    // Same weights as the quadratic row: in a symmetric window the cubic term is odd and adds
    // nothing to the value at the centre.
    QTest::newRow("5 cubic") << 5 << 3 << Series{-3, 12, 17, 12, -3} << 35.0;
    QTest::newRow("7 quadratic") << 7 << 2 << Series{-2, 3, 6, 7, 6, 3, -2} << 21.0;
    QTest::newRow("9 quadratic") << 9 << 2 << Series{-21, 14, 39, 54, 59, 54, 39, 14, -21} << 231.0;
    QTest::newRow("7 quartic") << 7 << 4 << Series{5, -30, 75, 131, 75, -30, 5} << 231.0;
    // Order 0 fits a constant, which reduces the filter to a plain average with three weights of
    // 1/3.
    QTest::newRow("3 constant") << 3 << 0 << Series{1, 1, 1} << 3.0;
    QTest::newRow("1 point") << 1 << 0 << Series{1} << 1.0;
}

void CurveMathTest::savitzkyGolayCoefficients()
{
    QFETCH(int, window);
    QFETCH(int, order);
    QFETCH(Series, numerators);
    QFETCH(double, norm);

    Series expected;
    // The table keeps whole numerators and a common divisor, so -3 over 35 reaches the comparison
    // without a rounded decimal in the source.
    for (double v : numerators)
        expected << v / norm;
    compareSeries(I2Absb::computeSavGolCoeffs(window, order), expected, 1e-12);
}

void CurveMathTest::savitzkyGolayFilter()
{
    // Weights that sum to 1 leave a constant signal at its level. The sum is checked for larger
    // windows too, where the table above has no row.
    for (auto [window, order] : {std::pair{71, 4}, {11, 3}, {21, 6}}) {
        double sum = 0;
        for (double c : I2Absb::computeSavGolCoeffs(window, order))
            sum += c;
        QVERIFY2(std::fabs(sum - 1) < 1e-9, qPrintable(QString::number(window)));
    }
    QVERIFY(I2Absb::savgolFilter({}, 5, 2).isEmpty());
    // The output keeps the length of the input, and a constant survives at the ends as well, since
    // the repeated end values equal the rest.
    compareSeries(I2Absb::savgolFilter(Series(100, 3.25), 71, 4), Series(100, 3.25), 1e-9);

    // A quadratic passes an order-2 filter unchanged inside; at the ends the
    // missing neighbours repeat the end value.
    Series y;
    for (int i = 0; i < 20; ++i)
        y << double(i) * i;
    const Series filtered = I2Absb::savgolFilter(y, 5, 2);
    QCOMPARE(filtered.size(), 20);
    // Indexes 2 to 17 have two real neighbours on both sides, so no repeated end value enters
    // their five-point window.
    for (int i = 2; i < 18; ++i)
        QVERIFY(std::fabs(filtered[i] - y[i]) < 1e-9);
    // The window at index 0 reads 0, 0, 0, 1, 4, of which only 12 * 1 - 3 * 4 = 0 remains. At
    // index 1 it reads 0, 0, 1, 4, 9, giving 17 + 48 - 27 = 38 over 35.
    QVERIFY(std::fabs(filtered[0] - (12 * 1 - 3 * 4) / 35.0) < 1e-12);
    QVERIFY(std::fabs(filtered[1] - (17 * 1 + 12 * 4 - 3 * 9) / 35.0) < 1e-12);
    // The last window reads 289, 324, 361, 361, 361. The three equal values share the weights 17 +
    // 12 - 3 = 26.
    QVERIFY(std::fabs(filtered[19] - (-3 * 289 + 12 * 324 + 26 * 361) / 35.0) < 1e-9);
}

// Over range means at least five neighbouring values above 64000 within the window around the
// index. The rows move the length of the run, the level and the window edges one step at a time.
void CurveMathTest::overRange_data()
{
    QTest::addColumn<QVector<int>>("high");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("expected");

    // 40 values of 1000 except at the listed indexes (65000, or 64000 when
    // negative); the test window of index m is m-10 ... m+9.
    QTest::newRow("five in a row") << QVector<int>{20, 21, 22, 23, 24} << 20 << true;
    QTest::newRow("four in a row") << QVector<int>{20, 21, 22, 23} << 20 << false;
    // A value of exactly 64000 does not count as high, so index 22 splits the run into two pairs.
    QTest::newRow("one exactly 64000") << QVector<int>{20, 21, -22, 23, 24} << 20 << false;
    // Seven high values lie in the window 10 to 29, but the gap at 18 leaves runs of three and
    // four: the count restarts at a gap.
    QTest::newRow("run broken") << QVector<int>{15, 16, 17, 19, 20, 21, 22} << 20 << false;
    QTest::newRow("window start") << QVector<int>{10, 11, 12, 13, 14} << 20 << true;
    QTest::newRow("window end") << QVector<int>{25, 26, 27, 28, 29} << 20 << true;
    // Index 30 is just outside the window 10 to 29, which leaves a run of four inside it.
    QTest::newRow("past the window") << QVector<int>{26, 27, 28, 29, 30} << 20 << false;
    // Indexes too near an end are refused whatever the data holds. The run 1 to 10 lies inside the
    // window 0 to 19, yet index 10 gives false; likewise 29 is refused for 40 values while 28 is
    // accepted.
    QTest::newRow("index 10") << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 10 << false;
    QTest::newRow("index n-11") << QVector<int>{20, 21, 22, 23, 24, 25, 26} << 29 << false;
    QTest::newRow("index n-12") << QVector<int>{20, 21, 22, 23, 24, 25, 26} << 28 << true;
}

void CurveMathTest::overRange()
{
    QFETCH(QVector<int>, high);
    QFETCH(int, index);
    QFETCH(bool, expected);

    Counts v(40, 1000);
    // The sign in the list selects the level and qAbs recovers the index, which means that index 0
    // could not be marked as 64000.
    for (int i : high)
        v[qAbs(i)] = i < 0 ? 64000 : 65000;
    QCOMPARE(I2Absb::isOverRange(v, index), expected);
}

// Direction 1 expects the index just after the flat stretch and direction 2 the index just before
// it: a stretch from 30 to 35 gives 36 or 29. No usable stretch gives -1.
void CurveMathTest::inflectionPoint_data()
{
    QTest::addColumn<double>("flatLevel");
    QTest::addColumn<int>("flatFrom");
    QTest::addColumn<int>("flatTo");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");

    // 60 slopes of 50 except |slope| = flatLevel on flatFrom ... flatTo.
    QTest::newRow("left, run of 5") << 1.0 << 30 << 35 << 0 << 50 << 1 << 36;
    QTest::newRow("right, run of 5") << 1.0 << 30 << 35 << 20 << 50 << 2 << 29;
    QTest::newRow("left, run of 3") << 1.0 << 30 << 32 << 0 << 50 << 1 << 33;
    QTest::newRow("right, run of 3") << 1.0 << 30 << 32 << 20 << 50 << 2 << 29;
    QTest::newRow("left, level 2") << 2.0 << 30 << 35 << 0 << 50 << 1 << 36;
    // A slope of exactly 10 still counts as flat, while 10.5 in the next row does not.
    QTest::newRow("left, level 10") << 10.0 << 30 << 35 << 0 << 50 << 1 << 36;
    QTest::newRow("too steep") << 10.5 << 30 << 35 << 0 << 50 << 1 << -1;
    // The end 61 exceeds the 60 slopes, and the answer is -1 even though a flat stretch lies
    // within the data.
    QTest::newRow("past the end") << 1.0 << 30 << 35 << 0 << 61 << 1 << -1;
    QTest::newRow("left, range too short") << 1.0 << 30 << 35 << 40 << 50 << 1 << -1;
    QTest::newRow("right, range too short") << 1.0 << 30 << 35 << 40 << 50 << 2 << -1;
    // A negative start is accepted and the stretch at 1 to 5 is still found, unlike an end beyond
    // the data.
    QTest::newRow("left, negative from") << 1.0 << 1 << 5 << -20 << 15 << 1 << 6;
}

void CurveMathTest::inflectionPoint()
{
    QFETCH(double, flatLevel);
    QFETCH(int, flatFrom);
    QFETCH(int, flatTo);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, direction);
    QFETCH(int, expected);

    Series d(60, 50.0);
    // flatTo is inclusive. The sign alternates between odd and even indexes, so a search that
    // looked at the signed slope instead of its magnitude would miss the stretch.
    for (int i = flatFrom; i <= flatTo; ++i)
        d[i] = i % 2 ? flatLevel : -flatLevel;
    QCOMPARE(I2Absb::findInflectionPoint(d, from, to, direction), expected);
}

// The search returns the index whose value is nearest to the target, with from included and to
// excluded. A range that is empty or reaches past the data gives -1.
void CurveMathTest::basePoint_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("expected");

    // Signal 500, 300, 120, 80, 200, 120, 900.
    QTest::newRow("closest") << 210 << 0 << 7 << 4;
    // Both 120 and 80 are 20 away from 100, and index 3 beats index 2.
    QTest::newRow("equal distance, later wins") << 100 << 0 << 5 << 3;
    QTest::newRow("same value twice") << 120 << 0 << 5 << 2;
    QTest::newRow("same value twice, both in range") << 120 << 0 << 6 << 5;
    // The value 900 at index 6 would be nearer to 5000, but the end is excluded, so 500 at index 0
    // wins.
    QTest::newRow("target above all") << 5000 << 0 << 6 << 0;
    QTest::newRow("one value") << 0 << 3 << 4 << 3;
    QTest::newRow("empty range") << 100 << 3 << 3 << -1;
    QTest::newRow("past the end") << 100 << 0 << 8 << -1;
}

void CurveMathTest::basePoint()
{
    QFETCH(int, target);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, expected);
    QCOMPARE(I2Absb::findBasePoint(Counts{500, 300, 120, 80, 200, 120, 900}, target, from, to),
             expected);
}

// Both areas use the trapezoid rule. For the third call that is (1+3)/2 * 2 + (3+3)/2 * 3 = 13; a
// single point has no width and gives 0, no points give -1.
void CurveMathTest::areas()
{
    QCOMPARE(I2Absb::areaX({}, {}), -1.0);
    QCOMPARE(I2Absb::areaX({4}, {9}), 0.0);
    QCOMPARE(I2Absb::areaX({0, 2, 5}, {1, 3, 3}), 13.0);

    Counts v(10, 100);
    v[5] = 110;
    v[6] = 130;
    v[7] = 110;
    // The end index is excluded: points 5, 6 and 7 stand 10, 30 and 10 above the base, so the area
    // is (10+30)/2 + (30+10)/2 = 40. A negative or reversed range gives -1, as the following calls
    // show.
    QCOMPARE(I2Absb::getAreaByFp(5, 8, 100, v), 40.0);
    QCOMPARE(I2Absb::getAreaByFp(-1, 8, 100, v), -1.0);
    QCOMPARE(I2Absb::getAreaByFp(5, -1, 100, v), -1.0);
    QCOMPARE(I2Absb::getAreaByFp(8, 5, 100, v), -1.0);
    QCOMPARE(I2Absb::getAreaByFp(6, 7, 100, v), 0.0);
    // Below the base counts negative.
    QCOMPARE(I2Absb::getAreaByFp(0, 3, 130, v), -60.0);
}

// Coefficients come back lowest power first, so y = 2x is {0, 2}. Errors come back as a series
// with one negative value, which a caller has to tell apart from a degree-0 fit by that value.
void CurveMathTest::polynomialFitEdgeCases()
{
    compareSeries(I2Absb::polyfitting({1, 2, 3}, {2, 4, 6}, 1), {0, 2}, 1e-9);
    compareSeries(I2Absb::polyfitting({1, 2, 3}, {2, 4, 6}, 2), {0, 2, 0}, 1e-9);
    // Series of different length give -2. In the next call, three equal x values cannot determine
    // a curve and give -1.
    QCOMPARE(I2Absb::polyfitting({1, 2, 3}, {2, 4, 6, 8}, 1), Series{-2.0});
    QCOMPARE(I2Absb::polyfitting({2, 2, 2}, {1, 2, 3}, 2), Series{-1.0});
    // A fractional degree counts its coefficients up: 1.5 gives three.
    compareSeries(I2Absb::polyfitting({1, 2, 3, 4}, {1, 4, 9, 16}, 1.5), {0, 0, 1}, 1e-9);
    compareSeries(I2Absb::polyfitting({1, 2, 3, 4}, {2, 3, 4, 5}, 0), {3.5}, 1e-12);
}

void CurveMathTest::polynomialFitMatchesSecondMethod()
{
    // Well-conditioned noisy cases, compared with a QR least-squares fit.
    for (int degree : {1, 2, 3}) {
        Series x;
        Series y;
        for (int i = 0; i < 25; ++i) {
            x << 0.5 + i * 0.4;
            // The noise cycles through -0.37, 0 and 0.37, which keeps the data off an exact
            // polynomial. Both methods must then agree on the least-squares compromise, not merely
            // reproduce the input.
            y << 3 - 2 * x.last() + 0.7 * x.last() * x.last() + (i % 3 - 1) * 0.37;
        }
        const Series fit = I2Absb::polyfitting(x, y, degree);
        const Series reference = leastSquares(x, y, degree);
        QCOMPARE(fit.size(), degree + 1);
        for (int j = 0; j <= degree; ++j) {
            // The allowance grows with the size of the coefficient, and the added 1 keeps it
            // usable when the reference is close to zero.
            QVERIFY2(std::fabs(fit[j] - reference[j]) <= 1e-8 * (1 + std::fabs(reference[j])),
                     qPrintable(QString("degree %1 coefficient %2").arg(degree).arg(j)));
        }
    }
}

void CurveMathTest::linearSolver()
{
    using Rows = QMap<int, Series>;
    // The first pivot is 0, so the rows must be exchanged before dividing: the equations read x1 =
    // 2 and x0 = 3.
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {0, 1}}, {1, {1, 0}}}, {2, 3}), (Series{3, 2}));
    // A pivot this small is treated as zero and reported as -1 instead of producing an answer near
    // two million.
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {0.0000005}}}, {1}), Series{-1.0});
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {2.0}}}, {4.0}), Series{2.0});
    // Needs pivoting in both columns; rows may carry more values than used.
    compareSeries(
        I2Absb::guass_lie(Rows{{0, {2, 1, -1, 99}}, {1, {-3, -1, 2, 99}}, {2, {-2, 1, 2, 99}}},
                          {8, -11, -3}),
        {2, 3, -1}, 1e-12);
    // The second row is twice the first. The system is consistent but has no single solution,
    // which also counts as unsolvable.
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {1, 2}}, {1, {2, 4}}}, {1, 2}), Series{-1.0});
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {1e-7, 0}}, {1, {0, 1}}}, {1, 2}), Series{-1.0});
    // A missing row, or a row too short, reads as zeros.
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {1, 0}}}, {1, 2}), Series{-1.0});
    QCOMPARE(I2Absb::guass_lie(Rows{{0, {1, 0}}, {1, {0}}}, {1, 2}), Series{-1.0});
}

// getCurve returns the fitted value at every sample, so its length equals the input's. Two points
// cannot carry a degree-2 fit, and both positions then hold -1.
void CurveMathTest::curve()
{
    compareSeries(I2Absb::getCurve({5, 5, 5}, 2), {5, 5, 5}, 1e-9);
    QCOMPARE(I2Absb::getCurve({5, 5}, 2), (Series{-1, -1}));

    // A cubic over 600 samples comes back through every degree of the
    // coagulation fits.
    Series y;
    for (double x : axis(600))
        y << 1e-4 * std::pow(x - 300.5, 3) / 6 + 0.2 * x;
    // Each of these degrees contains the cubic exactly and must return the same curve. The wide
    // tolerance leaves room for the rounding that high powers bring.
    for (int degree : {3, 5, 6, 7, 8})
        compareSeries(I2Absb::getCurve(y, degree), y, 1e-4);
}

// The adjusted value is 1 - (1 - R²)(n - 1)/(n - degree - 1). In the first call the squared
// residuals sum to 0.10 against a total of 5, so R² = 0.98 and the result is 1 - 0.02 * 3/2 =
// 0.97.
void CurveMathTest::adjustedDetermination()
{
    QVERIFY(
        qFuzzyCompare(I2Absb::getDxsR({1, 2, 3, 4}, {1, 2, 3, 4}, {1.1, 1.9, 3.2, 3.8}, 1), 0.97));
    QCOMPARE(I2Absb::getDxsR({1, 2, 3}, {1, 5, 2}, {1, 5, 2}, 1), 1.0);
    // Constant data has no variance to explain, so the quotient is 0/0. Callers receive NaN, as
    // they do for the empty window on the next line.
    QVERIFY(std::isnan(I2Absb::getDxsR({1, 2, 3}, {4, 4, 4}, {4, 4, 4}, 1)));
    QVERIFY(std::isnan(I2Absb::getDxsRV2({1, 2, 3}, 1, 0, 0)));

    // The window is fitted on its own: an exact line after a jump fits
    // perfectly, the whole series does not.
    const Series y{100, -50, 80, 1, 2, 3, 4, 5, 6};
    // The window is half open: 3 to 9 covers the six values 1 to 6 and leaves out the jump before
    // them.
    QVERIFY(qFuzzyCompare(I2Absb::getDxsRV2(y, 1, 3, 9), 1.0));
    QVERIFY(I2Absb::getDxsRV2(y, 1, 0, 9) < 0.5);
    // Adjusted R² of a straight-line fit, by the textbook formula.
    const Series z{1, 3, 2, 5, 4};
    const double r2 = 0.64; // Pearson r = 0.8 for these points
    // With five points the textbook formula gives 1 - 0.36 * 4/3 = 0.52.
    QVERIFY(std::fabs(I2Absb::getDxsRV2(z, 1, 0, 5) - (1 - (1 - r2) * 4 / 3)) < 1e-12);
}

// The macro supplies a main() without a GUI. Because the Q_OBJECT class is defined in this source
// file, the generated .moc has to be included here too.
QTEST_GUILESS_MAIN(CurveMathTest)
#include "tst_curvemath.moc"
