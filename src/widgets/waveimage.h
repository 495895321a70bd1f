#pragma once

#include <QVector>
#include <QWidget>

// One plotted series: line and marker colours (Qt::GlobalColor values) and
// the values in drawing order; a value's index is its horizontal position.
struct WaveMap
{
    int lineColor = Qt::white;
    int pointColor = Qt::white;
    QVector<double> values;
};

// The top of the data-taken scale: 1.2 times the largest value of all series,
// 0.0 when there are none or none is above zero.
double getmaxheight(const QVector<WaveMap>& maps);

// A small plot: series of values over a black field with two white axes,
// each value as a square marker and/or joined by lines. xRate steps fill the
// x axis; yRate is the value at the top of the y axis, or 0 to scale so that
// the largest value sits five sixths of the way up.
class WaveImage : public QWidget
{
public:
    WaveImage(int x, int y, int width, int height, bool showPoints, QWidget* parent, int xRate,
              int yRate, bool showLines);

    void setRate(int xRate, int yRate);
    // Plots these series at once.
    void paint(const QVector<WaveMap>& maps);
    // Keeps two plain series and repaints at once, unless both have the
    // lengths of the kept ones.
    void paint(QVector<double> first, QVector<double> second);
    // Keeps two plain series and always repaints at once.
    void paint(QVector<int> first, QVector<int> second);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void keep(QVector<double> first, QVector<double> second);
    void drawSeries(QPainter& painter, const WaveMap& map, double xs, double ys) const;

    bool showPoints;
    QVector<double> m_first;
    QVector<double> m_second;
    QVector<WaveMap> m_maps;
    int xRate;
    int yRate;
    bool showLines;
};
