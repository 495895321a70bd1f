#include "calc/i2absb.h"
#include "curvefixtures.h"
#include "messagecapture.h"

#include <QtTest>

#include <cmath>

using namespace CurveFixtures;

namespace {

// The cubic whose first difference peaks (value about `peak`) at sample
// `centre` and whose second difference -0.001 * (x - centre) falls
// throughout: f'' = -0.001 (x - centre), f' = -0.0005 (x - centre)² + peak.
Series risingCubic(double centre, double peak)
{
    return sampled(600, [=](double x) { return -1e-3 * std::pow(x - centre, 3) / 6 + peak * x; });
}

// A cubic whose second difference rises through -0.001 between index
// `index` and `index + 1`: f'' = slope (x - c) with c chosen so.
Series bendCubic(int n, int index, double slope)
{
    const double c = index + 2 + 0.001 / slope + 0.5;
    return sampled(n, [=](double x) { return slope * std::pow(x - c, 3) / 6; });
}

// Adds an alternating wiggle that no fit can follow and that fails every
// window, from `from` to the end.
void spoil(Series& y, int from, double size)
{
    for (int i = from; i < y.size(); ++i)
        y[i] += i % 2 ? size : -size;
}

// A rising sigmoid on a base line: the optical density of a clotting sample.
Series clottingCurve(double onset, double width, double height)
{
    return sampled(600,
                   [=](double x) { return 100 + height / (1 + std::exp(-(x - onset) / width)); });
}

// The sample of the bend in the degree-g fit of y[s ... e-1], counted from
// the window's start as the second APTT detection counts it.
int bendSample(const Series& y, int s, int e, int degree)
{
    const Series d2 = I2Absb::diff(I2Absb::diff(I2Absb::getCurve(y.mid(s, e - s), degree)));
    for (int i = 1; i + 1 < d2.size(); ++i) {
        if (d2[i - 1] < d2[i] && d2[i] > d2[i + 1])
            return i + 1;
    }
    return 1;
}

struct Steepest
{
    int index;
    double fit;
    double peak;
};

Steepest steepest(const Series& y, int to, int degree, double leastPeak)
{
    Steepest s{};
    s.index = I2Absb::getDiff1Point(y, 0, to, degree, leastPeak, s.fit, s.peak);
    return s;
}

// The text after `label` in a trace line, up to the next double space.
QString field(const QString& line, const QString& label)
{
    const int at = line.indexOf(label);
    return at < 0 ? QString() : line.mid(at + label.size()).section("  ", 0, 0);
}

// The result the third APTT detection must return, read from its trace:
// the values it logged for each window, and the rules that combine them.
// -999 when the trace contradicts itself (a window taken whose fit was too
// poor, or one skipped whose fit was good enough).
int decisionFromTrace(const QStringList& lines)
{
    const int notFound = lines.indexOf("NOT FIND!");
    if (notFound < 0) {
        int i1 = 0;
        int idx2 = -1;
        int idx3 = -1;
        int idx4 = -1;
        for (const QString& line : lines) {
            if (line.startsWith("getDiff1Point return firstIndex: ")) {
                i1 = field(line, "firstIndex: ").toInt();
                if (field(line, "r2First: ").toDouble() < 0.98)
                    idx2 = -1;
            }
            if (line.contains("idx2: "))
                idx2 = field(line, "idx2: ").toInt();
            if (line.contains("idx4: "))
                idx4 = field(line, "idx4: ").toInt();
            if (line.contains("idx3 : "))
                idx3 = field(line, "idx3 : ").toInt();
        }
        if (idx2 == -1)
            return -999;
        return i1 + (idx3 == -1 ? idx2 : idx4);
    }
    int result = 0;
    int end = 0;
    int idx2 = 0;
    bool goodFit = false;
    for (int i = notFound + 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains("not find loop: ")) {
            end = field(line, "idxEnd: ").toInt();
        } else if (line.startsWith("r2: ")) {
            goodFit = field(line, "r2: ").toDouble() >= 0.95;
        } else if (line.startsWith("idx2: ")) {
            if (!goodFit)
                return -999;
            idx2 = field(line, "idx2: ").toInt();
            if (end == 100)
                result = idx2 <= 40 ? idx2 + 60 : idx2;
        } else if (line.startsWith("idxNb: ")) {
            const int idx2Nb = field(line, "idx2Nb: ").toInt();
            result = idx2 - idx2Nb < 90 ? idx2 : idx2Nb;
            if (result <= 40)
                result += 60;
        }
    }
    return result;
}

} // namespace

class ClottingTest : public QObject
{
    Q_OBJECT

private slots:
    void fallOfFirstDifference_data();
    void fallOfFirstDifference();
    void riseOfSecondDifference_data();
    void riseOfSecondDifference();
    void ptLengthMismatch();
    void ptWholeSeries();
    void ptWidenedWindow();
    void ptFallBack();
    void plainApttPoint_data();
    void plainApttPoint();
    void steepestPoint();
    void secondDifferenceSignChange_data();
    void secondDifferenceSignChange();
    void apttV2Lengths();
    void apttV2WholeSeriesWindow();
    void apttV2PoorFitTail();
    void apttV2ShortWindows();
    void apttV2FitQualityFallBack();
    void apttV3Lengths();
    void apttV3_data();
    void apttV3();
};

void ClottingTest::fallOfFirstDifference_data()
{
    QTest::addColumn<Series>("curve");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("expected");

    QTest::newRow("plateau") << Series{0, 1, 2, 2.01, 2.02} << 0.02 << 2;
    QTest::newRow("never below") << Series{0, 1, 2, 3, 4} << 0.02 << 0;
    QTest::newRow("two values") << Series{0, 1} << 0.02 << 0;
    QTest::newRow("one difference at the threshold") << Series{0, 1, 1.25, 1.375} << 0.25 << 0;
    QTest::newRow("fibrinogen threshold") << Series{0, 0.5, 0.9, 0.95, 0.97} << 0.1 << 2;
    // Rising sigmoid: the slope 300 s (1 - s) / 20 falls through 0.02
    // near sample 332.3, between differences 330 and 331.
    QTest::newRow("sigmoid") << sampled(600, [](double x) {
        return 300 / (1 + std::exp(-(x - 200) / 20));
    }) << 0.02 << 331;
}

void ClottingTest::fallOfFirstDifference()
{
    QFETCH(Series, curve);
    QFETCH(double, threshold);
    QFETCH(int, expected);
    QCOMPARE(I2Absb::getTT(curve, threshold), expected);
}

void ClottingTest::riseOfSecondDifference_data()
{
    QTest::addColumn<Series>("curve");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("expected");

    QTest::newRow("bend") << Series{0, 1, 1.5, 1.7, 1.8, 1.9} << -0.001 << 2;
    QTest::newRow("rise at the start") << fromSecondDifferences({-0.5, 0.2, 0.3}) << -0.001 << 0;
    QTest::newRow("never rises") << fromSecondDifferences({-0.5, -0.4, -0.3}) << -0.001 << 0;
    QTest::newRow("one value at the threshold")
        << fromSecondDifferences({-0.5, -0.375, -0.25, 0.5}) << -0.25 << 0;
    QTest::newRow("cubic") << bendCubic(200, 120, 1e-4) << -0.001 << 120;
}

void ClottingTest::riseOfSecondDifference()
{
    QFETCH(Series, curve);
    QFETCH(double, threshold);
    QFETCH(int, expected);
    QCOMPARE(I2Absb::getTTV2(curve, threshold), expected);
}

void ClottingTest::ptLengthMismatch()
{
    MessageCapture log;
    QCOMPARE(I2Absb::getPT(axis(599), bendCubic(600, 200, 1e-4), 5), 0);
    QCOMPARE(log.lines(QtDebugMsg), QStringList{"pt point less 600: 599"});
}

void ClottingTest::ptWholeSeries()
{
    // A cubic fits every window: the fit over the caller's axis decides.
    const Series y = bendCubic(600, 200, 1e-4);
    for (int degree = 5; degree <= 8; ++degree)
        QCOMPARE(I2Absb::getPT(axis(600), y, degree), 200);
}

void ClottingTest::ptWidenedWindow()
{
    // Exact up to sample 344, spoiled after: windows 600 ... 400 fail, 300
    // fits, and widening by tens keeps 340. The bend at 320 lies beyond the
    // first window that fitted, so only the widened window finds it.
    Series y = bendCubic(600, 320, 1e-4);
    spoil(y, 345, 5000);
    for (int degree = 5; degree <= 8; ++degree) {
        QVERIFY(I2Absb::getDxsRV2(y, degree, 0, 400) < 0.99);
        QVERIFY(I2Absb::getDxsRV2(y, degree, 0, 340) >= 0.99);
        QVERIFY(I2Absb::getDxsRV2(y, degree, 0, 350) < 0.99);
        QCOMPARE(I2Absb::getPT(axis(600), y, degree), 320);
    }
}

void ClottingTest::ptFallBack()
{
    // No window reaches 0.99: the first 100 samples carry a wiggle that the
    // fit cannot follow (so their fit is the clean curve), and the rest is
    // spoiled.
    struct Case
    {
        const char* name;
        Series clean;
        double wiggle;
        int expected;
    };
    const double a = 2e-5;
    const double c = -0.0015 - a * (8 / 3.0 - 128 + 480);
    const QList<Case> cases{
        {"rise through -0.001", bendCubic(600, 50, 1e-3), 3, 50},
        // f'' = 0.001 (x - 60.3)² + 0.002: never below -0.001, lowest at
        // sample 60, that is second difference 58.
        {"lowest bend",
         sampled(600, [](double x) { return 1e-3 * std::pow(x - 60.3, 4) / 12 + 1e-3 * x * x; }),
         100, 58},
        // f''' = a (x - 4)(x - 60): the second difference rises through
        // -0.001 at once (index 1), so the lowest bend, at 58, is taken.
        {"rise at the first step",
         sampled(600,
                 [=](double x) {
                     return a * (std::pow(x, 5) / 60 - 32 * std::pow(x, 4) / 12 +
                                 240 * std::pow(x, 3) / 6) +
                            c * x * x / 2;
                 }),
         300, 58},
    };
    for (const Case& test : cases) {
        Series y = test.clean;
        addUnfittableWiggle(y, 0, 100, test.wiggle);
        spoil(y, 100, 1e6);
        for (int degree = 5; degree <= 8; ++degree) {
            QVERIFY2(I2Absb::getDxsRV2(y, degree, 0, 100) < 0.99, test.name);
            QVERIFY2(I2Absb::getPT(axis(600), y, degree) == test.expected,
                     qPrintable(QString("%1, degree %2").arg(test.name).arg(degree)));
        }
    }
}

void ClottingTest::plainApttPoint_data()
{
    QTest::addColumn<Series>("secondDifferences");
    QTest::addColumn<int>("expected");

    QTest::newRow("straight line") << Series{0, 0, 0, 0} << -1;
    QTest::newRow("mild start") << Series{-0.05, -0.01, 0.02, -0.01} << -1;
    QTest::newRow("bend") << Series{-0.1, -0.05, 0.02, -0.01, -0.02} << 2;
    QTest::newRow("start at -0.09") << Series{-0.09, -0.05, 0.02, -0.01} << 2;
    QTest::newRow("only rising") << Series{-0.1, -0.05, 0.0, 0.02, 0.03} << 0;
    QTest::newRow("peak at the last value") << Series{-0.1, -0.05, 0.02} << 0;
    // A flat top is no peak: the first value above both its neighbours is.
    QTest::newRow("flat top passed over")
        << Series{-0.125, -0.0625, 0.25, 0.25, -0.125, 0.125, 0.375, 0.25} << 6;
    QTest::newRow("flat top only") << Series{-0.125, 0.25, 0.25, -0.125} << 0;
}

void ClottingTest::plainApttPoint()
{
    QFETCH(Series, secondDifferences);
    QFETCH(int, expected);
    QCOMPARE(I2Absb::getAPTT(fromSecondDifferences(secondDifferences)), expected);
    // Too short a curve for a second difference.
    QCOMPARE(I2Absb::getAPTT({1, 2}), 0);
    QCOMPARE(I2Absb::getAPTT({}), 0);
}

void ClottingTest::steepestPoint()
{
    // The first difference f(x+1) - f(x) peaks where x + 0.5 is nearest to
    // 250.3: at difference 249, with the value f(251) - f(250).
    const Series y = risingCubic(250.3, 1.0);
    const double peak = y[250] - y[249];
    for (int degree : {6, 8}) {
        const Steepest found = steepest(y, 600, degree, 0.1);
        QCOMPARE(found.index, 249);
        QVERIFY(std::fabs(found.peak - peak) < 1e-6);
        QCOMPARE(found.fit, I2Absb::getDxsRV2(y, degree, 249, 600));
        QVERIFY(found.fit > 0.999999);

        // A least peak above it clears the index but keeps the peak, and
        // the fit quality is then that of the whole slice.
        const Steepest cleared = steepest(y, 600, degree, 2.0);
        QCOMPARE(cleared.index, 0);
        QVERIFY(std::fabs(cleared.peak - peak) < 1e-6);
        QCOMPARE(cleared.fit, I2Absb::getDxsRV2(y, degree, 0, 600));
    }
    // No peak at all: falling slope throughout.
    const Steepest none = steepest(sampled(300, [](double x) { return -x * x; }), 300, 6, 0.1);
    QCOMPARE(none.index, 0);
    QCOMPARE(none.peak, 0.0);
}

void ClottingTest::secondDifferenceSignChange_data()
{
    QTest::addColumn<Series>("d2");
    QTest::addColumn<Series>("t");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");

    QTest::newRow("falling through 0") << Series{1, -1} << Series{0, 5.7} << 10 << 5;
    QTest::newRow("rising through 0") << Series{-1, -0.5, 2} << Series{3, 4, 9.2} << 10 << 9;
    QTest::newRow("at the limit") << Series{1, -1} << Series{0, 5.7} << 5 << -1;
    QTest::newRow("through an exact zero") << Series{-1, 0, 1} << Series{1, 2, 3} << 10 << -1;
    QTest::newRow("starting at zero") << Series{0, 1} << Series{1, 2} << 10 << -1;
    QTest::newRow("one value") << Series{1} << Series{1} << 10 << -1;
    QTest::newRow("no change") << Series{1, 2, 3} << Series{1, 2, 3} << 10 << -1;
}

void ClottingTest::secondDifferenceSignChange()
{
    QFETCH(Series, d2);
    QFETCH(Series, t);
    QFETCH(int, limit);
    QFETCH(int, expected);
    QCOMPARE(I2Absb::findSecondDerivativeZeroBefore(d2, t, limit), expected);
}

void ClottingTest::apttV2Lengths()
{
    const Series y = risingCubic(250.3, 1.0);
    QCOMPARE(I2Absb::getAPTTV2(axis(599), y.mid(0, 599), 6), 0);
    QCOMPARE(I2Absb::getAPTTV2(axis(599), y, 6), 0);
}

void ClottingTest::apttV2WholeSeriesWindow()
{
    // The steepest point of the whole series starts the window (s, 600); the
    // cubic's falling second difference has no bend there, so k = 1 and the
    // result is s + 1 on the 600-sample scale.
    for (int degree = 6; degree <= 8; ++degree) {
        QCOMPARE(I2Absb::getAPTTV2(axis(600), risingCubic(250.3, 1.0), degree), 250);
        // A steepest point at 500 or later keeps the whole-series window.
        QCOMPARE(I2Absb::getAPTTV2(axis(600), risingCubic(520.3, 1.0), degree), 520);
    }
}

void ClottingTest::apttV2PoorFitTail()
{
    for (int degree = 6; degree <= 8; ++degree) {
        // A tail the fit cannot follow: (249, 600) fits poorly, (0, 500)
        // finds the same point with a better fit, so the window is
        // (249, 500) and the result is stretched: 250 * 600 / 500.
        Series tail = risingCubic(250.3, 1.0);
        addUnfittableWiggle(tail, 500, 600, 2000);
        QVERIFY(steepest(tail, 600, degree, 0.1).fit < 0.97);
        QCOMPARE(I2Absb::getAPTTV2(axis(600), tail, degree), 300);

        // The poor stretch inside (0, 500): that window fits worse still,
        // so the whole-series window stays.
        Series middle = risingCubic(250.3, 1.0);
        addUnfittableWiggle(middle, 300, 500, 2000);
        const Steepest whole = steepest(middle, 600, degree, 0.1);
        QVERIFY(whole.fit < 0.97);
        QVERIFY(steepest(middle, 500, degree, 0.1).fit <= whole.fit);
        QCOMPARE(I2Absb::getAPTTV2(axis(600), middle, degree), 250);
    }
}

void ClottingTest::apttV2ShortWindows()
{
    // A small, sharp rise at sample 50: the whole-series fit flattens it
    // below the least peak, shorter windows show it.
    const int degree = 6;
    const Series y100 = clottingCurve(50, 2, 10);
    QVERIFY(steepest(y100, 600, degree, 0.1).peak <= 0.1);
    for (int end : {500, 400, 300, 200}) {
        const Steepest s = steepest(y100, end, degree, 0.1);
        QVERIFY(s.peak <= 0.1 || s.fit < 0.97);
    }
    // Window 100 is taken on its peak alone, and its start is not scaled.
    QCOMPARE(steepest(y100, 100, degree, 0.1).index, 48);
    QCOMPARE(I2Absb::getAPTTV2(axis(600), y100, degree), 48 + 6 * bendSample(y100, 48, 100, 6));
    QCOMPARE(I2Absb::getAPTTV2(axis(600), y100, degree), 162);

    // A wider rise: window 200 is the first to fit well enough.
    const Series y200 = clottingCurve(50, 3, 10);
    QVERIFY(steepest(y200, 300, degree, 0.1).fit < 0.97);
    const Steepest w200 = steepest(y200, 200, degree, 0.1);
    QCOMPARE(w200.index, 39);
    QVERIFY(w200.fit >= 0.97);
    const int k = bendSample(y200, 39, 200, degree);
    QCOMPARE(I2Absb::getAPTTV2(axis(600), y200, degree), int((39 + k) * 600.0 / 200 + 0.5));
    QCOMPARE(I2Absb::getAPTTV2(axis(600), y200, degree), 303);
}

void ClottingTest::apttV2FitQualityFallBack()
{
    // No marked rise anywhere (the slope only falls), but the series fits
    // well: the window is (0, 600) and the bend is the peak of the second
    // difference, -0.0001 (x - 300.3)² at sample 300 (difference 298).
    const Series hump = sampled(600, [](double x) { return -1e-4 * std::pow(x - 300.3, 4) / 12; });
    // A rise whose steepest slope stays at 0.05: the least peak is never
    // met; the cubic has no bend, so k = 1.
    const Series gentle = risingCubic(250.3, 0.05);
    // Nothing fits and nothing rises.
    Series noise(600, 5.0);
    spoil(noise, 0, 1.0);
    for (int degree = 6; degree <= 8; ++degree) {
        QCOMPARE(I2Absb::getAPTTV2(axis(600), hump, degree), 299);
        QCOMPARE(I2Absb::getAPTTV2(axis(600), gentle, degree), 1);
        QCOMPARE(I2Absb::getAPTTV2(axis(600), noise, degree), 0);
    }
}

void ClottingTest::apttV3Lengths()
{
    MessageCapture log;
    const Series y = clottingCurve(250, 30, 300);
    QCOMPARE(I2Absb::getAPTTV3(axis(599), y, 6), 0);
    QCOMPARE(I2Absb::getAPTTV3(axis(599), y.mid(0, 599), 6), 0);
    QVERIFY(log.all().isEmpty());
}

void ClottingTest::apttV3_data()
{
    QTest::addColumn<Series>("y");
    QTest::addColumn<int>("degree");
    QTest::addColumn<bool>("notFound");
    QTest::addColumn<int>("expected");

    QTest::newRow("sigmoid, first window") << clottingCurve(250, 30, 300) << 6 << false << 410;
    QTest::newRow("slow rise, bend before the level")
        << clottingCurve(100, 60, 300) << 8 << false << 358;
    QTest::newRow("early rise, shorter window") << clottingCurve(100, 5, 300) << 6 << false << 129;
    QTest::newRow("second pass, last window decides")
        << clottingCurve(250, 5, 30) << 6 << true << 80;
    QTest::newRow("second pass, 41 stays") << clottingCurve(250, 3, 30) << 7 << true << 41;
    QTest::newRow("second pass, jump of 90") << clottingCurve(450, 5, 300) << 7 << true << 60;
    QTest::newRow("flat") << Series(600, 100.0) << 6 << true << 0;
}

void ClottingTest::apttV3()
{
    QFETCH(Series, y);
    QFETCH(int, degree);
    QFETCH(bool, notFound);
    QFETCH(int, expected);

    MessageCapture log;
    const int result = I2Absb::getAPTTV3(axis(600), y, degree);
    const QStringList trace = log.lines(QtDebugMsg);
    QCOMPARE(trace.first(), QString("\n============================loop: 1  idxEnd: 600"));
    QCOMPARE(trace.contains("NOT FIND!"), notFound);
    QCOMPARE(result, decisionFromTrace(trace));
    QCOMPARE(result, expected);
}

QTEST_GUILESS_MAIN(ClottingTest)
#include "tst_clotting.moc"
