#pragma once

#include <QVector>

// Count, mean, sample standard deviation and coefficient of variation of a
// series of readings.
struct StdDev
{
    int n = 0;
    double sd = 0; // divisor n - 1
    double mean = 0;
    double cv = 0; // sd / mean as a ratio; 0 when the mean is 0

    // Fewer than 2 values give sd, mean and cv of 0.
    static StdDev GetStdDev(QVector<double>& values);
};
