#pragma once

#include <QMetaType>
#include <QString>

// One test's correction from a disc code: measuring and control hole,
// method, the two wavelength indexes and the slope and intercept of the
// result line. The name is empty as decoded; the disc-code screens fill it
// from the panel's test lines, in order.
struct CorrectInfo
{
    QString name;
    int method = 0; // 0 end point, 1 rate
    int hole = 0;
    int conthole = 0;
    int wl1 = 0;
    int wl2 = 0;
    double k = 0.0;
    double b = 0.0;
};

Q_DECLARE_METATYPE(CorrectInfo)
