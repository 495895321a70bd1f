#pragma once

#include <QString>

// The factory jobs against a USB stick that the engineering screen offers:
// the run data exported, and the clean-up and software switch that the
// stick's own scripts do, each guarded by two typed codes.
namespace StickJobs {

enum class Export
{
    NoStick,
    Failed, // nothing copied completely: the run data stay
    Copied, // on the stick and removed here
};
// Copies the run data into a folder named after the device id's end.
Export exportRunData();

// True once the results were cleared, the settings restored and the
// stick's clean-up script run; false (nothing done) unless the codes match
// and the stick carries the script.
bool cleanUp(const QString& yearCode, const QString& monthCode);

// True once the stick's switch script ran; false (nothing done) unless the
// codes match and the stick carries the script and both software folders.
bool switchSoftware(const QString& yearCode, const QString& monthCode);

} // namespace StickJobs
