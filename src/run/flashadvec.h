#pragma once

#include <QVector>

// The readings of one hole whose flashes disagreed during the stability
// check: the 340 nm channel peaks and the 800 nm channel peaks, in reading
// order.
struct flashadvec
{
    flashadvec() = default;
    flashadvec(const QVector<double>& ch1_, const QVector<double>& ch2_) : ch1(ch1_), ch2(ch2_) {}

    QVector<double> ch1;
    QVector<double> ch2;
};
