// The curve plot as it appears: where the markers land for the step count
// and the scale, what a zero step count draws, and when the plot repaints.
#include "testroot.h"
#include "uitest.h"

#include "widgets/basestyledialog.h"
#include "widgets/waveimage.h"

#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so the widget still paints while it is being
        // counted.
        return false;
    }
};

QVector<WaveMap> series(std::initializer_list<double> values)
{
    WaveMap map;
    map.lineColor = Qt::green;
    map.pointColor = Qt::red;
    map.values = values;
    return {map};
}

// Centres of the 4x4 markers of one colour, left to right.
QList<QPointF> markers(const QImage& image, QRgb colour)
{
    // The scan goes column by column, so the first hit of a marker is the top of its left edge and
    // the result comes out ordered by x. The matching pixels of the 4x4 block from there are
    // averaged: a full marker at (10, 20) gives (11.5, 21.5).
    QList<QPointF> found;
    // One bit per pixel marks what an earlier marker has claimed, so each marker is reported once.
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (seen.pixelIndex(x, y) || image.pixel(x, y) != colour)
                continue;
            double sx = 0, sy = 0;
            int n = 0;
            for (int dx = 0; dx < 4 && x + dx < image.width(); ++dx) {
                for (int dy = 0; dy < 4 && y + dy < image.height(); ++dy) {
                    if (image.pixel(x + dx, y + dy) == colour) {
                        seen.setPixel(x + dx, y + dy, 1);
                        sx += x + dx;
                        sy += y + dy;
                        ++n;
                    }
                }
            }
            found << QPointF(sx / n, sy / n);
        }
    }
    return found;
}

struct Plot
{
    Plot(int width, int height, int xRate, int yRate, bool points = true, bool lines = false)
        : wave(0, 0, width, height, points, &host, xRate, yRate, lines)
    {
        host.resize(width, height);
        // The expected geometry is worked out from the widget's own font, so the tests do not
        // depend on one font size. With fh 16 and height 200, plotHeight is 200 - 48 = 152 and
        // originY is 28 + 152 - 20 = 160.
        const QFontMetrics metrics(wave.font());
        fh = metrics.ascent() + metrics.descent();
        plotHeight = height - 3 * fh;
        originY = 1.75 * fh + plotHeight - 20;
    }

    QImage shot(const QVector<WaveMap>& maps)
    {
        wave.paint(maps);
        // The grab renders the widget without showing it. RGB32 pixels read back as opaque, so
        // they compare directly with the qRgb constants.
        return wave.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Must stay declared before wave: members are built in this order and wave's constructor takes
    // the address of host. On destruction wave goes first and leaves its parent, so host never
    // tries to delete a member.
    QWidget host;
    WaveImage wave;
    int fh;
    int plotHeight;
    double originY;
};

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

} // namespace

class TestWaveImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void maxHeight_data();
    void maxHeight();
    void horizontalStep_data();
    void horizontalStep();
    void verticalScale_data();
    void verticalScale();
    void zeroStepCountDrawsFieldAndAxes();
    void singleValueHasNoLine();
    void repaintRules();
    void gallery();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TestWaveImage::initTestCase()
{
    // Created before the language is set, and held by the test object so that it lasts through all
    // the tests.
    m_root = std::make_unique<TestRoot>();
    UiTest::setLanguage(1);
}

void TestWaveImage::maxHeight_data()
{
    QTest::addColumn<QVector<WaveMap>>("maps");
    QTest::addColumn<double>("height");
    WaveMap a, b;
    a.values = {1, 5, 2};
    b.values = {4, 3};
    WaveMap negative;
    negative.values = {-1, -7};
    QTest::newRow("none") << QVector<WaveMap>() << 0.0;
    // The height is the largest value plus a fifth: 3 * 1.2 = 3.6.
    QTest::newRow("one series") << series({1, 2, 3}) << 3.6;
    // The peak is in the second series, so a result taken from the first alone would be 4.8
    // instead of 5 * 1.2 = 6.0.
    QTest::newRow("two series") << QVector<WaveMap>{b, a} << 6.0;
    // With nothing above zero the height stays at 0, as it does for no data at all.
    QTest::newRow("only negative") << QVector<WaveMap>{negative} << 0.0;
    QTest::newRow("empty series") << QVector<WaveMap>{WaveMap()} << 0.0;
}

void TestWaveImage::maxHeight()
{
    QFETCH(QVector<WaveMap>, maps);
    QFETCH(double, height);
    QCOMPARE(getmaxheight(maps), height);
}

void TestWaveImage::horizontalStep_data()
{
    QTest::addColumn<int>("xRate");
    QTest::addColumn<int>("step");
    // 290 / 40 = 7.25 loses its fraction before the step is multiplied.
    QTest::newRow("29 steps") << 29 << 10;
    QTest::newRow("40 steps") << 40 << 7;
}

void TestWaveImage::horizontalStep()
{
    QFETCH(int, xRate);
    QFETCH(int, step);
    Plot plot(300, 200, xRate, 1);
    // Equal values put all markers on one row, and even the 7 pixel step leaves a gap between the
    // 4 pixel markers, so markers() can tell them apart.
    const QList<QPointF> found = markers(
        plot.shot(series({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5})), kRed);
    QCOMPARE(found.size(), 12);
    // For step 7, marker 3 starts at 10 + 19 = 29, covers pixels 29 to 32 and has its centre at
    // 30.5.
    for (int j = 0; j < found.size(); ++j) {
        // Marker j covers 4 pixels from 10 + trunc(j * step - 2).
        const double expected = 10 + (j * step - 2) + 1.5;
        QVERIFY2(qAbs(found[j].x() - expected) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(j).arg(found[j].x()).arg(expected)));
    }
}

void TestWaveImage::verticalScale_data()
{
    QTest::addColumn<int>("yRate");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("heights"); // fractions of the plot height
    // A yRate of 0 scales to the data: the full height stands for 3 * 1.2 = 3.6, so the value 1
    // lies at 1 / 3.6 = 5/18 and 3 at 5/6.
    QTest::newRow("data scale") << 0 << QVector<double>{1, 2, 3}
                                << QVector<double>{5.0 / 18, 10.0 / 18, 5.0 / 6};
    // A nonzero yRate is itself the full height: 2.5 of 10 is a quarter, and 10 reaches the top.
    QTest::newRow("full scale") << 10 << QVector<double>{5, 10, 2.5}
                                << QVector<double>{0.5, 1.0, 0.25};
    // Nothing above zero: one unit is the whole plot height.
    QTest::newRow("negative") << 0 << QVector<double>{-0.05, -0.1} << QVector<double>{-0.05, -0.1};
}

void TestWaveImage::verticalScale()
{
    QFETCH(int, yRate);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, heights);
    Plot plot(300, 220, 10, yRate);
    WaveMap map;
    map.pointColor = Qt::red;
    map.values = values;
    const QList<QPointF> found = markers(plot.shot({map}), kRed);
    QCOMPARE(found.size(), values.size());
    for (int j = 0; j < found.size(); ++j) {
        // The marker's centre sits on the value, within the rounding of the origin.
        const double expected = plot.originY - heights[j] * plot.plotHeight;
        QVERIFY2(qAbs(found[j].y() - expected) <= 1.5,
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(j).arg(found[j].y()).arg(expected)));
        // The tolerance above could hide a small value on the wrong side, so the side of the
        // origin is checked too. Image y grows downwards, so negative values have the larger y.
        QCOMPARE(found[j].y() > plot.originY, heights[j] < 0);
    }
}

void TestWaveImage::zeroStepCountDrawsFieldAndAxes()
{
    // Points and lines are both switched on, so their absence comes from the zero step count
    // alone.
    Plot plot(300, 200, 0, 0, true, true);
    const QImage shown = plot.shot(series({1, 2, 3}));
    QVERIFY(markers(shown, kRed).isEmpty());
    const int axisY = qRound(plot.originY);
    int white = 0;
    // The origin is fractional, so the axis may land on the rounded row or the one above; either
    // counts. Of the 290 columns more than 280 must be white.
    for (int x = 10; x < 300; ++x)
        white += shown.pixel(x, axisY) == kWhite || shown.pixel(x, axisY - 1) == kWhite;
    QVERIFY2(white > 280, qPrintable(QString::number(white)));
    QCOMPARE(shown.pixel(150, 20), qRgb(0, 0, 0));
    // Halfway up the plot, the vertical axis is white at x = 10, and the margin to its left stays
    // black.
    QCOMPARE(shown.pixel(10, axisY - plot.plotHeight / 2), kWhite);
    QCOMPARE(shown.pixel(5, axisY - plot.plotHeight / 2), qRgb(0, 0, 0));
}

void TestWaveImage::singleValueHasNoLine()
{
    Plot plot(300, 200, 10, 0, true, true);
    QImage shown = plot.shot(series({2}));
    // The single value still gets its marker; a line needs a second point, as the next shot shows.
    QCOMPARE(markers(shown, kRed).size(), 1);
    QVERIFY(markers(shown, kGreen).isEmpty());
    shown = plot.shot(series({2, 1}));
    QVERIFY(!markers(shown, kGreen).isEmpty());
}

void TestWaveImage::repaintRules()
{
    QWidget host;
    host.resize(300, 200);
    WaveImage wave(0, 0, 300, 200, true, &host, 10, 0, true);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Paint events left over from showing the window are handled before the counter exists, so it
    // starts from a settled widget.
    QCoreApplication::processEvents();
    PaintCounter counter(&wave);

    // Every change is painted at once, without waiting for the event loop.
    wave.paint(QVector<double>{1, 2}, QVector<double>{3});
    QCOMPARE(counter.count, 1);
    // The lengths equal those of the call before, and no paint is expected although the values
    // differ. The next call adds a value and is painted.
    wave.paint(QVector<double>{7, 8}, QVector<double>{9});
    QCOMPARE(counter.count, 1);
    wave.paint(QVector<double>{7, 8, 9}, QVector<double>{9});
    QCOMPARE(counter.count, 2);
    wave.paint(QVector<int>{7, 8, 9}, QVector<int>{9});
    QCOMPARE(counter.count, 3);
    // Unlike the double overload, the int overload paints again even for identical data.
    wave.paint(QVector<int>{7, 8, 9}, QVector<int>{9});
    QCOMPARE(counter.count, 4);
    wave.paint(series({1, 2}));
    QCOMPARE(counter.count, 5);
    // A new rate waits for the next paint.
    wave.setRate(20, 5);
    QCOMPARE(counter.count, 5);
}

void TestWaveImage::gallery()
{
    BaseStyleDialog host;
    WaveImage wave(40, 36, 400, 200, true, &host, 20, 0, true);
    WaveMap first, second;
    first.lineColor = Qt::yellow;
    first.pointColor = Qt::red;
    second.lineColor = Qt::cyan;
    second.pointColor = Qt::green;
    // The 21 values, 0 to 20, span the 20 steps. The first curve climbs from 40 towards 70, and
    // the second swings between 13 and 17.
    for (int j = 0; j <= 20; ++j) {
        first.values << 40 + 30 * (1 - std::exp(-j / 5.0));
        second.values << 15 + 2 * std::sin(j / 3.0);
    }
    wave.paint(QVector<WaveMap>{first, second});
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    UiTest::saveToGallery(&host, QStringLiteral("widgets"), QStringLiteral("WaveImage_series"));
    wave.setRate(0, 0);
    // setRate() does not repaint by itself, so the update is requested here.
    wave.update();
    UiTest::saveToGallery(&host, QStringLiteral("widgets"), QStringLiteral("WaveImage_axes"));
}

QTEST_MAIN(TestWaveImage)
#include "tst_waveimage.moc"
