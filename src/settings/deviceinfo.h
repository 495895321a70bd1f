#pragma once

#include "update/updatetype.h"

#include <QString>

// What the device information page decides without the screen: the update
// package of each kind.
namespace DeviceInfo {

struct UpdateKind
{
    QString defaultPackage;
    QString tag;
    QString maker;
    QString language;
};
// The package names of a kind (software, 606 firmware or FPGA).
UpdateKind updateKind(updateType kind, int language, int fpgaVariant);
// The downloaded package of a kind in the working folder: the one named by
// its contents with its digest, else the fixed name without one.
struct Package
{
    QString fileName;
    QString md5;
};
Package downloadedPackage(updateType kind, int language, int fpgaVariant);
// True when a package of `version` is newer than what is installed.
bool isNewer(updateType kind, const QString& version);
// The x of the device id on the painted line.
int deviceIdX(int language);

} // namespace DeviceInfo
