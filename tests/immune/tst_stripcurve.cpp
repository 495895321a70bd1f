// The strip-curve analysis on fixture scans: lines found near their
// positions, ratios by method, the card curve turned round (and its ends),
// the item curves of calculation mode 1, and the verdicts without a result.

#include "immune/immstripcurve.h"

#include <QtTest>

#include <cmath>

using namespace ImmStripCurve;

namespace {

// One bell-shaped line of a fixture scan, adding its height to the background at its position.
// strip() turns a list of these into a 1024-point scan, which the tests hand to background(),
// findLine() or analyse(), so the expected signals and ratios can be read straight off the
// heights.
struct Peak
{
    int position;
    double height;
};

// A fixture strip: a background of 1000 with a small fixed ripple and
// peaks of the given heights, six points wide.
QVector<quint16> strip(const QVector<Peak>& peaks)
{
    QVector<quint16> scan(1024);
    for (int i = 0; i < scan.size(); ++i) {
        // The ripple runs from -3 to +3 and depends on the index alone, so the background lies
        // between 997 and 1003 and is the same on every run. The tolerances below have to leave
        // room for it.
        double value = 1000.0 + (i % 7) - 3;
        for (const Peak& peak : peaks)
            value += peak.height * std::exp(-std::pow(i - peak.position, 2) / 72.0);
        // The sum has to fit 16 bits; the tallest peak used here, 50000, ends near 51000.
        scan[i] = static_cast<quint16>(std::lround(value));
    }
    return scan;
}

// The line positions match the peaks the tests draw (C at 200, T1 at 500, T2 at 650, T3 at 800).
// Mode 2, the default, calculates with the card's own curve.
ImmCodeInfo card(const QString& method, int calcmode = 2)
{
    ImmCodeInfo info;
    info.projectindex = 1; // cCRP, reported up to 200
    info.calcmode = calcmode;
    info.method = method;
    info.factor = 1.0;
    info.cPrePos = 200;
    info.t1PrePos = 500;
    info.t2PrePos = 650;
    info.t3PrePos = 800;
    info.curvea = 0.0;
    info.curveb = 1.0;
    info.curvec = 10.0;
    info.curved = 2.0; // y = 2x / (x + 10): x = 10y / (2 - y)
    return info;
}

// The inverse of card()'s curve solved by hand, independent of invert(): y = 0.5 gives 5 / 1.5 =
// 3.33. y has to stay below 2, the curve's upper limit, where the divisor becomes zero.
double concentration(double y)
{
    return 10.0 * y / (2.0 - y);
}

} // namespace

// Lets QTest keep the peaks in a data column. The macro specialises a global template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<Peak>)

class TestStripCurve : public QObject
{
    Q_OBJECT

private slots:
    void backgroundIsTheMedian();
    void linesAreFoundNearTheirPositions();
    // QtTest pairs a slot with its _data slot by name and runs the test once per row, so both have
    // to be renamed together.
    void inverse_data();
    void inverse();
    void methods_data();
    void methods();
    void curveEndsExactly();
    void curveEnds_data();
    void curveEnds();
    void itemCurvesOfModeOne();
    void verdictsWithoutResult_data();
    void verdictsWithoutResult();
};

void TestStripCurve::backgroundIsTheMedian()
{
    // The peaks lift only about a fifth of the points, so the median stays within the ripple,
    // while a mean would rise to about 1650.
    const QVector<quint16> scan = strip({{200, 20000}, {500, 8000}, {650, 8000}, {800, 8000}});
    QVERIFY(std::fabs(background(scan) - 1000.0) <= 3.0);
    QCOMPARE(background({}), 0.0);
}

void TestStripCurve::linesAreFoundNearTheirPositions()
{
    const QVector<quint16> scan = strip({{212, 15000}, {470, 3000}, {900, 9000}});
    const double base = background(scan);
    const Line shifted = findLine(scan, 200, base);
    QCOMPARE(shifted.position, 212);
    // The signal is the height above the background: the sample at 212 is 15999, since the ripple
    // is -1 there, which leaves 14999 over a base of 1000.
    QVERIFY(std::fabs(shifted.signal - 15000) < 10);
    // 30 points off is still the line; 80 points off is not.
    QCOMPARE(findLine(scan, 500, base).position, 470);
    // The peak at 900 must not leak in through its flank either: 22 points from its centre it
    // still stands about 11 above the background.
    QVERIFY(findLine(scan, 820, base).signal < 10);
    // Windows at the scan's ends are cut, not read past the end.
    QVERIFY(findLine(scan, 1020, base).signal < 10);
    // A position wholly outside the 1024 points yields the marker -1 and no signal.
    QCOMPARE(findLine(scan, 5000, base).position, -1);
    QCOMPARE(findLine(scan, 5000, base).signal, 0.0);
}

void TestStripCurve::inverse_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("x");
    QTest::newRow("rising") << 0.05 << 1.5 << 20.0 << 4.0 << 12.5;
    QTest::newRow("falling") << 3.0 << 2.0 << 50.0 << 0.2 << 80.0;
    // With b below zero, x = 0 gives y = d instead of a, so this curve rises from 0.1 towards 4.
    QTest::newRow("negative slope") << 4.0 << -1.2 << 30.0 << 0.1 << 7.0;
    QTest::newRow("absolute signal") << 100.0 << 1.1 << 300.0 << 40000.0 << 450.0;
}

void TestStripCurve::inverse()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, x);
    // Goes forward through the curve so that invert() has to lead back to x. For the falling row,
    // (80 / 50)^2 = 2.56 and y = 0.2 + 2.8 / 3.56 = 0.987.
    const double y = d + (a - d) / (1 + std::pow(x / c, b));
    const Inverse inverse = invert({a, b, c, d}, y);
    QCOMPARE(inverse.side, Inverse::Inside);
    // The tolerance is relative because x runs from 7 to 450 across the rows.
    QVERIFY(std::fabs(inverse.x - x) < 1e-9 * x);
}

void TestStripCurve::methods_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVector<Peak>>("peaks");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("tolerance");
    // The expected ratio is that of the heights, 10000 / 20000; the tolerance covers the ripple,
    // which weighs more on small peaks. Each row draws a control line at 200, even where the
    // method doesn't use it, because a strip without one gets no result.
    QTest::newRow("T1/C") << "T1/C" << QVector<Peak>{{200, 20000}, {500, 10000}} << 0.5 << 0.001;
    QTest::newRow("T2/C") << "T2/C" << QVector<Peak>{{200, 10000}, {650, 12000}} << 1.2 << 0.002;
    QTest::newRow("T1") << "T1" << QVector<Peak>{{200, 20000}, {500, 1500}} << 1500.0 << 5.0;
    QTest::newRow("(T1+T2)/C") << "(T1+T2)/C"
                               << QVector<Peak>{{200, 20000}, {500, 6000}, {650, 4000}} << 0.5
                               << 0.001;
    QTest::newRow("T1/T2") << "T1/T2" << QVector<Peak>{{200, 20000}, {500, 3000}, {650, 6000}}
                           << 0.5 << 0.002;
    QTest::newRow("T3/C") << "T3/C" << QVector<Peak>{{200, 16000}, {800, 4000}} << 0.25 << 0.001;
    QTest::newRow("T2/T3") << "T2/T3" << QVector<Peak>{{200, 16000}, {650, 6000}, {800, 3000}}
                           << 2.0 << 0.005;
}

void TestStripCurve::methods()
{
    QFETCH(QString, method);
    QFETCH(QVector<Peak>, peaks);
    QFETCH(double, ratio);
    QFETCH(double, tolerance);
    const Analysis analysis = analyse(strip(peaks), card(method));
    QCOMPARE(analysis.verdict, Analysis::Result);
    QVERIFY2(std::fabs(analysis.ratio - ratio) <= tolerance,
             qPrintable(QString::number(analysis.ratio)));
    // At 2.0 and above the ratio sits at or beyond the end of card()'s curve, where
    // concentration() has no usable value. That leaves out the T2/T3 row and the plain T1 row with
    // its 1500.
    if (ratio < 2.0) {
        QCOMPARE(analysis.side, Inverse::Inside);
        QVERIFY(std::fabs(analysis.result - concentration(analysis.ratio)) < 1e-9);
    }
}

void TestStripCurve::curveEndsExactly()
{
    // The end values belong to the outside: y = a is reached at x = 0, and y = d only as x grows
    // without limit.
    const ImmCorrectInfo rising{0.05, 1.0, 10.0, 2.0};
    QCOMPARE(invert(rising, 0.05).side, Inverse::ZeroSide);
    QCOMPARE(invert(rising, 2.0).side, Inverse::HighSide);
    // With a negative slope the curve starts at d.
    const ImmCorrectInfo turned{4.0, -1.2, 30.0, 0.1};
    QCOMPARE(invert(turned, 0.1).side, Inverse::ZeroSide);
    QCOMPARE(invert(turned, 4.0).side, Inverse::HighSide);
    // Curves that can't be turned round: c of zero would be a divisor, b of zero makes y constant,
    // a equal to d is flat, and NaN poisons the formula.
    for (const ImmCorrectInfo& none :
         {ImmCorrectInfo{0.05, 1.0, 0.0, 2.0}, ImmCorrectInfo{0.05, 0.0, 10.0, 2.0},
          ImmCorrectInfo{2.0, 1.0, 10.0, 2.0}, ImmCorrectInfo{NAN, 1.0, 10.0, 2.0}})
        QCOMPARE(invert(none, 1.0).side, Inverse::NoCurve);
    QCOMPARE(invert(rising, NAN).side, Inverse::NoCurve);
}

void TestStripCurve::curveEnds_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("tHeight");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("result");
    // T1/C with C = 20000.
    QTest::newRow("rising, below the start") << 0.05 << 2.0 << 0.0 << int(Inverse::ZeroSide) << 0.0;
    // 50000 / 20000 = 2.5 lies above d = 2, so the result is the upper report limit of 200.
    QTest::newRow("rising, past the end")
        << 0.05 << 2.0 << 50000.0 << int(Inverse::HighSide) << 200.0;
    // On a falling curve the sides swap: 1.5 lies above the start at 1.0 and means zero, while
    // 0.05 in the next row lies below d = 0.1 and means the upper limit.
    QTest::newRow("falling, past the start")
        << 1.0 << 0.1 << 30000.0 << int(Inverse::ZeroSide) << 0.0;
    QTest::newRow("falling, past the end")
        << 1.0 << 0.1 << 1000.0 << int(Inverse::HighSide) << 200.0;
}

void TestStripCurve::curveEnds()
{
    QFETCH(double, a);
    QFETCH(double, d);
    QFETCH(double, tHeight);
    QFETCH(int, side);
    QFETCH(double, result);
    ImmCodeInfo info = card(QStringLiteral("T1/C"));
    info.curvea = a;
    info.curved = d;
    info.factor = 3.0; // the limit is the report's, not scaled
    const Analysis analysis = analyse(strip({{200, 20000}, {500, tHeight}}), info);
    QCOMPARE(analysis.verdict, Analysis::Result);
    QCOMPARE(int(analysis.side), side);
    // Scaled by the factor, the limit would come out as 600. Where 0.0 is expected, QCOMPARE's
    // relative comparison accepts nothing but an exact zero.
    QCOMPARE(analysis.result, result);
}

// Mode 1 takes the first item curve that gives a concentration, else the card's.
void TestStripCurve::itemCurvesOfModeOne()
{
    ImmCodeInfo info = card(QStringLiteral("T1/C"), 1);
    info.factor = 2.0;
    const QVector<quint16> scan = strip({{200, 20000}, {500, 10000}}); // ratio 0.5
    // The second curve is y = x / (x + 5), so a ratio of 0.5 gives 5, and 10 after the factor. The
    // third would fit as well, which shows that the first match wins.
    info.correctinfos = {{1.0, 1.0, 10.0, 3.0}, {0.0, 1.0, 5.0, 1.0}, {0.0, 1.0, 10.0, 2.0}};
    Analysis analysis = analyse(scan, info);
    QCOMPARE(analysis.curve, 2); // 0.5 lies below the first curve's start
    QVERIFY(std::fabs(analysis.result - 2.0 * 5.0 * analysis.ratio / (1.0 - analysis.ratio)) <
            1e-9);
    // Neither item helps now: the first starts at 1.0 and the second has no slope. Curve 0 stands
    // for the card's own, items count from 1, and the result is about 2 * 3.33 = 6.67.
    info.correctinfos = {{1.0, 1.0, 10.0, 3.0}, {0.0, 0.0, 5.0, 1.0}};
    analysis = analyse(scan, info);
    QCOMPARE(analysis.curve, 0);
    QVERIFY(std::fabs(analysis.result - 2.0 * concentration(analysis.ratio)) < 1e-9);
    // Mode 2 never looks at the items.
    info.calcmode = 2;
    info.correctinfos = {{0.0, 1.0, 5.0, 1.0}};
    QCOMPARE(analyse(scan, info).curve, 0);
}

void TestStripCurve::verdictsWithoutResult_data()
{
    QTest::addColumn<int>("calcmode");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("project");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("control");
    QTest::addColumn<int>("verdict");
    QTest::newRow("no control line")
        << 2 << "T1/C" << 1 << 10.0 << 300.0 << int(Analysis::NoControlLine);
    // A missing control line voids the strip even though T1/T2 could be computed without it.
    QTest::newRow("no control line, method without C")
        << 2 << "T1/T2" << 1 << 10.0 << 0.0 << int(Analysis::NoControlLine);
    QTest::newRow("calculation mode 0")
        << 0 << "T1/C" << 1 << 10.0 << 20000.0 << int(Analysis::NoResult);
    QTest::newRow("calculation mode 3")
        << 3 << "T1/C" << 1 << 10.0 << 20000.0 << int(Analysis::NoResult);
    QTest::newRow("no method") << 2 << "" << 1 << 10.0 << 20000.0 << int(Analysis::NoResult);
    QTest::newRow("no curve") << 2 << "T1/C" << 1 << 0.0 << 20000.0 << int(Analysis::NoResult);
    // Project 1 has an upper limit to report past the curve's end; project 23 has none here, so
    // there is no number to give. c is tiny but not zero, so the curve itself still counts as
    // valid.
    QTest::newRow("past the end of an unknown analyte")
        << 2 << "T1/C" << 23 << 1e-6 << 20000.0 << int(Analysis::NoResult);
}

void TestStripCurve::verdictsWithoutResult()
{
    QFETCH(int, calcmode);
    QFETCH(QString, method);
    QFETCH(int, project);
    QFETCH(double, c);
    QFETCH(double, control);
    QFETCH(int, verdict);
    ImmCodeInfo info = card(method, calcmode);
    info.projectindex = project;
    info.curvec = c;
    info.curvea = 0.0;
    // Lowers the curve's end to 0.5, so T1/C = 19000 / 20000 = 0.95 lies past it.
    info.curved = 0.5;
    const Analysis analysis = analyse(strip({{200, control}, {500, 19000}, {650, 9000}}), info);
    QCOMPARE(int(analysis.verdict), verdict);
    // Without a result the number stays at zero, so no half-calculated value gets out with the
    // verdict.
    QCOMPARE(analysis.result, 0.0);
}

QTEST_MAIN(TestStripCurve)
#include "tst_stripcurve.moc"
