#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// The decisions of the technician panel's position list and coagulation
// timing adjustment that need no screen.
namespace CoagulationAdjust {

// The window the rotor's position reading must reach while the IR level is tuned.
inline constexpr int kReadingLow = 630;
inline constexpr int kReadingHigh = 670;
// The IR level may move within these limits, and at most this many steps.
inline constexpr int kLevelLow = 60;
inline constexpr int kLevelHigh = 200;
inline constexpr int kMaxLevelChanges = 141;
// The zero offset lies this far below the reading at 600 rpm.
inline constexpr int kZeroBelowReading = 150;
// The flash delays scanned.
inline constexpr int kDelayFirst = 650;
inline constexpr int kDelayLast = 1400;
inline constexpr int kDelayStep = 10;

// The flash delay the scan points at (delay -> channel-1 maximum); `current`
// when no delay qualifies.
int chooseDelay(const QMap<int, int>& scan, int current);
// The verification passes when no maximum exceeds twice the stored dark
// level; without a dark level it fails.
bool verified(const QVector<int>& maxima, const QList<quint8>& darkLevels);
// The position list from the first value of at least 550 on, then the values before it.
QVector<int> rotatePositions(const QVector<int>& values);
// Whether the main board's firmware and the FPGA image are new enough.
bool boardFirmwareReady(const QString& version606);
bool fpgaImageReady(const QString& fpgaVersion, int fpgaVariant);

} // namespace CoagulationAdjust
