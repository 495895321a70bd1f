#pragma once

#include "selfcheck/prechecks.h"

#include <cmath>

// Dark level 100 on both channels at every wavelength.
inline DarkList flatDark()
{
    return DarkList(9, 100);
}

// The pre-test readings of a disc by hole, gain 1, on a dark level of 100:
// a well-filled patient disc without interference unless a test changes it.
struct DiscReadings
{
    // 340 and 800 nm unless named otherwise.
    QPair<double, double> hole1{3100, 10100};
    QPair<double, double> hole4{6100, 10100};
    QPair<double, double> hole3{6100, 10100};
    QPair<double, double> hole12{6100, 10100};
    QPair<double, double> hole26{6100, 10100};
    QPair<double, double> hole12At405And450{10100, 10100};
    QPair<double, double> hole4At405And450{10100, 10100};
    QPair<double, double> hole29{12100, 12100};
    QPair<double, double> hole22At450And800{10100, 10100};
    bool hole22 = false;

    // Interference parameters of hole 4 against reference holes reading
    // 10000 above dark at every wavelength.
    void setInterference(double p340, double p405, double p450)
    {
        hole12 = hole26 = {10100, 10100};
        hole12At405And450 = {10100, 10100};
        hole22At450And800 = {10100, 10100};
        hole4 = {100 + 10000 * std::pow(10, -p340), 10100};
        hole4At405And450 = {100 + 10000 * std::pow(10, -p405), 100 + 10000 * std::pow(10, -p450)};
    }

    PreTestReadings readings() const
    {
        auto entry = [](QPair<double, double> v) {
            return qMakePair(adgain(v.first, 1), adgain(v.second, 1));
        };
        PreTestReadings r = {entry(hole1),
                             entry(hole4),
                             entry(hole3),
                             entry(hole12),
                             entry(hole26),
                             entry(hole12At405And450),
                             entry(hole4At405And450),
                             entry(hole29)};
        if (hole22)
            r.append(entry(hole22At450And800));
        return r;
    }
};
