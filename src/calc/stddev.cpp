/*
 * Computes mean, deviation and relative spread in two passes, because the squared deviations need
 * the finished mean.
 */
#include "calc/stddev.h"

#include <cmath>

StdDev StdDev::GetStdDev(QVector<double>& values)
{
    StdDev result;
    result.n = values.size();
    // n is already set, so a single reading still reports 1.
    if (result.n < 2)
        return result;
    double sum = 0;
    for (double v : values)
        sum += v;
    result.mean = sum / result.n;
    double squares = 0;
    for (double v : values)
        squares += (v - result.mean) * (v - result.mean);
    result.sd = std::sqrt(squares / (result.n - 1));
    if (result.mean != 0)
        result.cv = result.sd / result.mean;
    return result;
}
