#pragma once

#include <QVector>

// Least-squares line through an absorbance series over its 0-based point
// index: the slope is the reaction rate, r² its linearity.
class StatDP
{
public:
    // Slope per point; 0.0 for fewer than 2 points.
    static double getK(QVector<double>& series);
    // Coefficient of determination; 0.0 for fewer than 2 points, not a
    // number for a constant series.
    static double getR2(QVector<double>& series);
};
