#pragma once

#include <QString>
#include <QStringList>

// The actions the settings screen performs itself, without the screen.
namespace ServiceActions {

// The data folders of the installation folder that a factory reset removes.
QStringList factoryDataFolders();
// The files of the installation folder that a factory reset deletes.
QStringList factoryFiles();

// Empties the result tables (users and settings stay), removes the data
// folders and files, restores the device settings, deletes the update
// packages, records the reset's time, then syncs and reboots.
void factoryReset();

// Copies ir, cuv_t and xdelay of the factory photometer record into the
// working one; every other working value stays.
bool restoreParameters();

enum class ImportResult
{
    OpenFailed,
    ParseFailed,
    SaveFailed,
    Saved
};
// The stick's "calibration_curve.json" file in `stickFolder`.
QString calibrationFileOn(const QString& stickFolder);
// Merges the calibration file at `path` into the calibration store.
ImportResult importCalibration(const QString& path);

// Ends the application's event loop with the reboot code.
void endWithReboot();

// True when `entered` is the stored service password (when one is set) or
// the service code ("security/servicecode").
bool acceptsServicePassword(const QString& entered);

enum class PasswordChange
{
    WrongCurrent, // `current` is not the stored service password
    Differing,    // the two new entries differ
    Unchanged,    // the new password is the current one
    Empty,        // no new password
    WriteFailed,
    Saved
};
// Checks the change page's three entries in the page's order and stores the
// new service password when they pass. The service code is no current password.
PasswordChange changeServicePassword(const QString& current, const QString& next,
                                     const QString& repeated);

} // namespace ServiceActions
