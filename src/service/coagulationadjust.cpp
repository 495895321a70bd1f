/*
 * Pure decision functions that turn scan readings, position lists and version texts into a choice;
 * they keep no state and touch no instrument.
 */
#include "service/coagulationadjust.h"

#include <QString>

namespace CoagulationAdjust {

namespace {

constexpr int kPositionStart = 550;
constexpr int kMin606Version = 145;

} // namespace

// Walks from the end with the higher reading to the first delay that reads below the other end,
// and returns the midpoint between the two: a drop found at 900 on the way up gives (900 + 1400) /
// 2 = 1150.
int chooseDelay(const QMap<int, int>& scan, int current)
{
    const int first = scan.value(kDelayFirst);
    const int last = scan.value(kDelayLast);
    if (first > last) {
        for (int d = kDelayFirst; d <= kDelayLast; d += kDelayStep)
            if (scan.contains(d) && scan.value(d) < last)
                return (d + kDelayLast) / 2;
    } else {
        for (int d = kDelayLast; d >= kDelayFirst; d -= kDelayStep)
            if (scan.contains(d) && scan.value(d) < first)
                return (d + kDelayFirst) / 2;
    }
    return current;
}

bool verified(const QVector<int>& maxima, const QList<quint8>& darkLevels)
{
    if (darkLevels.isEmpty())
        return false;
    const int limit = 2 * darkLevels.first();
    for (int value : maxima)
        if (value > limit)
            return false;
    return true;
}

// {100, 560, 700} becomes {560, 700, 100}; with no value that high the list stays as it is.
QVector<int> rotatePositions(const QVector<int>& values)
{
    for (int k = 0; k < values.size(); ++k)
        if (values.at(k) >= kPositionStart)
            return values.mid(k) + values.mid(0, k);
    return values;
}

// Text that is not a number converts to 0 and so counts as too old.
bool boardFirmwareReady(const QString& version606)
{
    return version606.toInt() >= kMin606Version;
}

bool fpgaImageReady(const QString& fpgaVersion, int fpgaVariant)
{
    return fpgaVersion.toInt() >= (fpgaVariant == 2 ? 302 : 227);
}

} // namespace CoagulationAdjust
