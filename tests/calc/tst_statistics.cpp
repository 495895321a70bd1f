/*
 * Checks the straight-line statistics of StatDP and the mean, deviation and coefficient of
 * variation from StdDev. Simple series carry expected values worked out by hand, while irregular
 * ones are compared with a separate least-squares calculation in this file. The data slots fill
 * the rows and their partner slots compare them within 1e-12. Much of the weight lies on short or
 * constant series, where a plain formula would divide by zero.
 */
#include "calc/statdp.h"
#include "calc/stddev.h"

#include <QtTest>

#include <cmath>

using Series = QVector<double>;

class StatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void slope_data();
    void slope();
    void determination_data();
    void determination();
    void constantSeries();
    void dispersion_data();
    void dispersion();
};

namespace {

// Textbook least squares over x = 0 ... n-1, written with deviations from
// the means: slope Sxy / Sxx and r² = Sxy² / (Sxx Syy).
struct Textbook
{
    // Change of y per index step, since x is the position in the series.
    double slope;
    double r2;
};

// Has no guards of its own: it needs at least two points, and values that are not all equal for
// r2. The rows that use it meet both. For 5, 1, 4, 2, 6 it finds Sxy = 3, Sxx = 10 and Syy = 17.2,
// so the slope is 0.3 and r2 is 9/172.
Textbook textbook(const Series& y)
{
    const int n = y.size();
    // Dividing by 2.0 keeps the half for an even count: four points have their centre at 1.5.
    double meanX = (n - 1) / 2.0;
    double meanY = 0;
    for (double v : y)
        meanY += v / n;
    double sxy = 0;
    double sxx = 0;
    double syy = 0;
    for (int i = 0; i < n; ++i) {
        sxy += (i - meanX) * (y[i] - meanY);
        sxx += (i - meanX) * (i - meanX);
        syy += (y[i] - meanY) * (y[i] - meanY);
    }
    return {sxy / sxx, sxy * sxy / (sxx * syy)};
}

} // namespace

void StatisticsTest::slope_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("expected");

    // With no point or one point there is no spread in x, and a slope of 0 is expected in place of
    // 0/0.
    QTest::newRow("empty") << Series{} << 0.0;
    QTest::newRow("one point") << Series{0.4} << 0.0;
    QTest::newRow("two points") << Series{0.10, 0.25} << 0.15;
    QTest::newRow("line") << Series{0.1, 0.2, 0.3, 0.4} << 0.1;
    QTest::newRow("falling") << Series{1.0, 0.8, 0.6} << -0.2;
    const Series noisy{0.12, 0.19, 0.33, 0.38, 0.52, 0.57, 0.71};
    QTest::newRow("noisy") << noisy << textbook(noisy).slope;
}

void StatisticsTest::slope()
{
    QFETCH(Series, series);
    QFETCH(double, expected);
    QVERIFY(std::fabs(StatDP::getK(series) - expected) < 1e-12);
}

void StatisticsTest::determination_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("expected");

    QTest::newRow("one point") << Series{0.4} << 0.0;
    // A line through two different points is exact, hence 1. A single point, in the row above,
    // gives 0.
    QTest::newRow("two points") << Series{0.3, 0.9} << 1.0;
    // The rise and the fall cancel, so Sxy is 0 and the line explains nothing.
    QTest::newRow("no trend") << Series{1, 2, 1} << 0.0;
    QTest::newRow("line") << Series{2, 4, 6, 8} << 1.0;
    const Series noisy{0.12, 0.19, 0.33, 0.38, 0.52, 0.57, 0.71};
    QTest::newRow("noisy") << noisy << textbook(noisy).r2;
    const Series scattered{5, 1, 4, 2, 6};
    QTest::newRow("scattered") << scattered << textbook(scattered).r2;
}

void StatisticsTest::determination()
{
    QFETCH(Series, series);
    QFETCH(double, expected);
    QVERIFY(std::fabs(StatDP::getR2(series) - expected) < 1e-12);
}

// A flat series has a well-defined slope of 0, but its r2 is 0/0. The test needs isnan because NaN
// does not compare equal even to itself.
void StatisticsTest::constantSeries()
{
    Series flat{0.5, 0.5, 0.5};
    QCOMPARE(StatDP::getK(flat), 0.0);
    QVERIFY(std::isnan(StatDP::getR2(flat)));
}

void StatisticsTest::dispersion_data()
{
    QTest::addColumn<Series>("values");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("cv");

    QTest::newRow("empty") << Series{} << 0 << 0.0 << 0.0 << 0.0;
    // One value has no sample deviation, and the mean is expected as 0 too, not 7. The field n
    // still tells one value apart from none.
    QTest::newRow("one value") << Series{7} << 1 << 0.0 << 0.0 << 0.0;
    // The squares 1 + 1 are divided by n - 1 = 1, which gives a deviation of sqrt(2); cv is that
    // over the mean, as a fraction and not a percentage.
    QTest::newRow("two values") << Series{2, 4} << 2 << 3.0 << std::sqrt(2.0) << std::sqrt(2.0) / 3;
    // With a mean of 0 the ratio cannot be formed, so cv is expected to be 0 while sd stays valid.
    QTest::newRow("zero mean") << Series{-1, 1} << 2 << 0.0 << std::sqrt(2.0) << 0.0;
    // Sample deviation of 2, 4, 4, 4, 5, 5, 7, 9: squares 32 over 7.
    QTest::newRow("eight values") << Series{2, 4, 4, 4, 5, 5, 7, 9} << 8 << 5.0
                                  << std::sqrt(32.0 / 7) << std::sqrt(32.0 / 7) / 5;
}

void StatisticsTest::dispersion()
{
    QFETCH(Series, values);
    QFETCH(int, n);
    QFETCH(double, mean);
    QFETCH(double, sd);
    QFETCH(double, cv);

    const StdDev s = StdDev::GetStdDev(values);
    QCOMPARE(s.n, n);
    QVERIFY(std::fabs(s.mean - mean) < 1e-12);
    QVERIFY(std::fabs(s.sd - sd) < 1e-12);
    QVERIFY(std::fabs(s.cv - cv) < 1e-12);
}

QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
