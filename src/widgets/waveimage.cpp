/*
 * Plots series of values on a black field, scaled to the widget's current size. Storing new data
 * repaints at once; paintEvent draws the axes and, given a step count, works out both scales and
 * calls drawSeries for each series in m_maps. setRate only stores its values, so they show at the
 * next paint.
 */
#include "waveimage.h"

#include <QPainter>

namespace {

const int kOriginX = 10;
const int kMarkerSide = 4;

QPen cosmeticPen(const QColor& colour)
{
    QPen pen(colour, 1, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

double getmaxheight(const QVector<WaveMap>& maps)
{
    // Starting at zero leaves negative values out; a largest value of 50 gives 60.
    double m = 0.0;
    for (const WaveMap& map : maps) {
        for (double v : map.values) {
            if (v > m)
                m = v;
        }
    }
    return m * 1.2;
}

WaveImage::WaveImage(int x, int y, int width, int height, bool showPoints, QWidget* parent,
                     int xRate, int yRate, bool showLines)
    : QWidget(parent), showPoints(showPoints), xRate(xRate), yRate(yRate), showLines(showLines)
{
    resize(width, height);
    move(x, y);
}

void WaveImage::setRate(int xRate, int yRate)
{
    this->xRate = xRate;
    this->yRate = yRate;
}

void WaveImage::paint(const QVector<WaveMap>& maps)
{
    m_maps = maps;
    repaint();
}

void WaveImage::paint(QVector<double> first, QVector<double> second)
{
    if (first.size() == m_first.size() && second.size() == m_second.size())
        return;
    keep(std::move(first), std::move(second));
}

void WaveImage::paint(QVector<int> first, QVector<int> second)
{
    keep(QVector<double>(first.cbegin(), first.cend()),
         QVector<double>(second.cbegin(), second.cend()));
}

void WaveImage::keep(QVector<double> first, QVector<double> second)
{
    m_first = std::move(first);
    m_second = std::move(second);
    repaint();
}

void WaveImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(0, 0, w - 1, h - 1), Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    const int fh = metrics.ascent() + metrics.descent();
    const int plotHeight = h - 3 * fh;
    // Puts the origin at the left end of the x axis, so upward is negative y. With h = 200 and fh
    // = 16, plotHeight is 152 and the origin lies at 28 + 152 - 20 = 160.
    painter.translate(kOriginX, 1.75 * fh + plotHeight - 20);
    painter.setPen(cosmeticPen(Qt::white));
    painter.drawLine(0, 0, w - kOriginX, 0);
    painter.drawLine(0, 0, 0, -plotHeight);
    // Without a step count there is no horizontal scale: field and axes only.
    if (xRate == 0)
        return;
    // Integer division cuts the step to whole pixels: 200 pixels over 30 steps gives 6.
    const double xs = (w - kOriginX) / xRate;
    // Stays in force when yRate is 0 and no value is above zero, which avoids a division by zero.
    double ys = plotHeight;
    if (yRate != 0) {
        ys = double(plotHeight) / yRate;
    } else if (const double m = getmaxheight(m_maps); m > 0) {
        ys = plotHeight / m;
    }
    for (const WaveMap& map : m_maps)
        drawSeries(painter, map, xs, ys);
}

void WaveImage::drawSeries(QPainter& painter, const WaveMap& map, double xs, double ys) const
{
    const QVector<double>& v = map.values;
    if (showPoints) {
        const QColor colour(Qt::GlobalColor(map.pointColor));
        for (int j = 0; j < v.size(); ++j) {
            // Moves back by 2, half of kMarkerSide, to centre the marker on the point.
            const int x = int(float(j) * float(xs) - 2.0f);
            const int y = int(-ys * v[j] - 2);
            painter.fillRect(x, y, kMarkerSide, kMarkerSide, colour);
        }
    }
    if (showLines) {
        painter.setPen(cosmeticPen(QColor(Qt::GlobalColor(map.lineColor))));
        // A single value or an empty series draws no line.
        for (int j = 0; j + 1 < v.size(); ++j)
            painter.drawLine(int(j * xs), int(-ys * v[j]), int((j + 1) * xs), int(-ys * v[j + 1]));
    }
}
