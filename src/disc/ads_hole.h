#pragma once

#include <QMetaType>

// One hole's reading in one collection cycle: the sample intensity I of
// channel 1, the reference intensity I0 of channel 2 and the gain of each.
// The result calculation takes gain1 / gain2 as the gain factor and ignores
// a reading whose gains multiply to 0.
struct ads_hole
{
    ads_hole() = default;
    ads_hole(unsigned short i_, unsigned short i0_, unsigned char gain1_, unsigned char gain2_)
        : i(i_), i0(i0_), gain1(gain1_), gain2(gain2_)
    {
    }

    unsigned short i = 0;
    unsigned short i0 = 0;
    unsigned char gain1 = 0;
    unsigned char gain2 = 0;
};

// One cycle's four intensities of a test, measuring hole first.
struct ads_ad
{
    ads_ad() = default;
    ads_ad(double mhole_i_, double mhole_i0_, double chole_i_, double chole_i0_)
        : mhole_i(mhole_i_), mhole_i0(mhole_i0_), chole_i(chole_i_), chole_i0(chole_i0_)
    {
    }

    double mhole_i = 0.0;
    double mhole_i0 = 0.0;
    double chole_i = 0.0;
    double chole_i0 = 0.0;
};

Q_DECLARE_METATYPE(ads_hole)
Q_DECLARE_METATYPE(ads_ad)
