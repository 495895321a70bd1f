#pragma once

#include <QMetaType>

// One AD reading: the peak count of one flash on one detector channel and
// the photometer gain (a DA value) in force when it was taken. Readings of
// one flash travel as QPair<adgain, adgain>: channel 1 (wl1) first.
struct adgain
{
    adgain() = default;
    adgain(double value_, int gain_) : value(value_), gain(gain_) {}

    double value = 0.0;
    int gain = 0;
};

Q_DECLARE_METATYPE(adgain)
