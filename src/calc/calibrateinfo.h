#pragma once

// The calibration-data store. (Only the calibration point type so far.)
class CalibrateInfo
{
public:
    // A calibration point (target concentration, raw value before slope and
    // intercept) or the line through two of them (slope, intercept).
    struct calibrateParameter
    {
        double first = 0;
        double second = 0;
    };
};
