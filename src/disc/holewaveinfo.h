#pragma once

#include <QMetaType>

// One collection-plan entry: a disc hole flashed at a main and a second
// wavelength index. The FPGA takes each wavelength index as one nibble.
struct HoleWaveInfo
{
    HoleWaveInfo() = default;
    HoleWaveInfo(unsigned char hole_, unsigned char wl1_, unsigned char wl2_)
        : hole(hole_), wl1(wl1_), wl2(wl2_)
    {
    }

    unsigned char hole = 0;
    unsigned char wl1 = 0;
    unsigned char wl2 = 0;
};

inline bool operator==(const HoleWaveInfo& a, const HoleWaveInfo& b)
{
    return a.hole == b.hole && a.wl1 == b.wl1 && a.wl2 == b.wl2;
}

inline bool operator!=(const HoleWaveInfo& a, const HoleWaveInfo& b)
{
    return !(a == b);
}

// Map order: by hole, then wl1, then wl2.
inline bool operator<(const HoleWaveInfo& a, const HoleWaveInfo& b)
{
    if (a.hole != b.hole)
        return a.hole < b.hole;
    if (a.wl1 != b.wl1)
        return a.wl1 < b.wl1;
    return a.wl2 < b.wl2;
}

Q_DECLARE_METATYPE(HoleWaveInfo)
