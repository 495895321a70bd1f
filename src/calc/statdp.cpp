/*
 * Fits a straight line to a series over its point index and reports slope or r², both built on
 * sums gathered in one pass.
 */
#include "calc/statdp.h"

namespace {

struct Sums
{
    double n = 0;
    double x = 0;
    double y = 0;
    double xy = 0;
    double xx = 0;
    double yy = 0;
};

Sums sumsOf(const QVector<double>& series)
{
    Sums s;
    s.n = series.size();
    for (int i = 0; i < series.size(); ++i) {
        const double x = i;
        const double y = series[i];
        s.x += x;
        s.y += y;
        s.xy += x * y;
        s.xx += x * x;
        s.yy += y * y;
    }
    return s;
}

} // namespace

double StatDP::getK(QVector<double>& series)
{
    if (series.size() < 2)
        return 0.0;
    if (series.size() == 2)
        return series[1] - series[0];
    const Sums s = sumsOf(series);
    const double meanX = s.x / s.n;
    // Numerator and denominator both have their signs reversed, which cancels: 1, 3, 5 gives (3 -
    // 13/3) / (1 - 5/3) = 2.
    return (meanX * (s.y / s.n) - s.xy / s.n) / (meanX * meanX - s.xx / s.n);
}

double StatDP::getR2(QVector<double>& series)
{
    if (series.size() < 2)
        return 0.0;
    const Sums s = sumsOf(series);
    const double p = s.n * s.xy - s.x * s.y;
    return (p / (s.n * s.yy - s.y * s.y)) * (p / (s.n * s.xx - s.x * s.x));
}
