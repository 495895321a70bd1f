#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The translation of the interface language, loaded by system preparation
// and handed to the home screen.
extern QTranslator translator;

// The steps of system preparation at start-up that need no screen, in the
// order AppInit runs them, and the file work of the start-up's later steps.
// Paths are the device's; on a host they are mapped under the root and
// every system command is recorded instead of run.
namespace SystemPreparation {

// Deletes "/etc/passwd+" and sets the root account's password (a setting)
// through chpasswd's standard input; the password is never logged.
void setRootPassword();
// chmod 555 of the system library and tool folders.
void protectSystemFolders();
// chmod 555 of the program, firmware and FPGA image files.
void protectProgramFiles();
// Installs the system files an update left in the installation folder.
void installStagedFiles();
// The fonts and the shell an update left in the installation folder.
void installStagedFontsAndShell();
// The markers of the installation folder or the stick: start mode, fast
// boot, no mixing, branding.
void readMarkers(const QString& stickFolder);
// Extracts "Printer.7z" of the stick into "/bin" when every entry stays
// inside it; true when extracted.
bool installPrinterPackage(const QString& stickFolder);
// Removes the old debug logs and fills the self-check code texts.
void resetDiagnostics();
// A new device takes its settings from the SD card, or its factory data
// from the stick's "config.bin".
void adoptFactoryData(const QString& stickFolder);
// True while no interface language was ever chosen.
bool isFirstRun();
// The stored language in force: the interface language and the installed translation.
void loadLanguage();
// The calibration and download server hosts by start mode and language.
void chooseServers();
// The first run's empty report header.
void clearReportHeader();
// Removes "./crechangelog.json".
void removeChangeLog();
// Keeps the device id and "./machineid.json" in step.
void syncMachineId();
// When `name` is missing in the installation folder and `oldName` exists,
// the old copy takes its place (chmod 555); the old copy is removed in any case.
void restoreOldCopy(const QString& name, const QString& oldName);
// Deletes the temporaries that writes cut at their rename left beside the
// files the program replaces whole (the installation folder, the test mark's
// folder and those of the system files). Before anything writes.
void removeStaleTemporaries();
// Deletes the installation folder's "*.tmp", "*.tmp1" and "databasetmp.db3".
void removeTemporaryFiles();

// The three fixed server hosts of the field; on a host each is the loopback
// peer the root names for it (NetworkGuard::serverHost).
inline constexpr char kFactoryLanServer[] = "192.168.1.200";
inline constexpr char kCloudServer[] = "203.0.113.10";
inline constexpr char kInternationalServer[] = "198.51.100.10";

} // namespace SystemPreparation

// True when a marker `name` is found in the first folder or else in the
// second (the stick folder, with its trailing "/") and its contents have
// the marker digest.
bool FindDebugFile(QString firstFolder, QString secondFolder, QString name);
// Removes every subfolder of the installation folder + `subFolder` except
// "7z"; files directly in it stay.
void removeTmpData(QString subFolder);
