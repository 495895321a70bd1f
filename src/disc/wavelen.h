#pragma once

#include <QString>

// The photometer's wavelengths by index: 0 340 nm, 1 405, 2 450, 3 505,
// 4 546, 5 600, 6 630, 7 700, 8 800; index 9 stands for white light.
namespace WaveLength {
constexpr int kCount = 9;       // measuring wavelengths, indexes 0 to 8
constexpr int kWhite = 9;       // white light
constexpr int kLabelCount = 10; // labels, white included
extern const int kNanometres[kCount];
} // namespace WaveLength

// Log labels of a sample intensity (I) and a reference intensity (I0) by
// wavelength index, "WHT" for white.
extern const QString WaveLen_[WaveLength::kLabelCount];
extern const QString WaveLen0_[WaveLength::kLabelCount];
