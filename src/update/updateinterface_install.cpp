/*
 * Installs a downloaded package: it is staged, its main file's digest is checked and the file
 * replaces the old one; for the board, the FPGA and the immune module the new image then goes to
 * the hardware. installChecked and finishInstall are the shared opening and ending, and the
 * Outcome decides whether the backup is deleted, restored or left alone. packageFileName must be
 * set beforehand, except for STM32. H606 and STM32 installs report success later, from signals.
 */
#include "updateinterface.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/updatesoftconfiguration.h"
#include "instrument/comdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"
#include "update/packagestaging.h"
#include "update/updatehardware.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

constexpr int kFlashPollMs = 100;
constexpr int kVersionWaitMs = 1000;

const QString kTag = QStringLiteral("Corvianta1");
const QString kSoftMain = QStringLiteral("CorviantaV4");
const QString kH606Main = QStringLiteral("Corvianta_606.hex");
const QString kH606Backup = QStringLiteral("Corvianta_606_old.hex");
const QString kStm32Main = QStringLiteral("Corvianta_STM32.hex");
const QString kStm32Backup = QStringLiteral("Corvianta_STM32_old.hex");
const QString kStm32Package = QStringLiteral("Corvianta_STM32.7z");

QString workingDir()
{
    return QDir::currentPath();
}

void chmod555(const QString& name)
{
    SystemCommand::execute(QStringLiteral("chmod"), {QStringLiteral("555"), name});
}

void removeFile(const QString& name)
{
    QFile::remove(QDir(workingDir()).filePath(name));
}

bool largeFpga()
{
    // The same test picks the package name for the download, so image, version.xml node and
    // package must change together.
    return DeviceSettingIni::Instance()->getFPGA() == 2;
}

} // namespace

// The digest a package must show: the one its name carried, else the
// version.xml it brings along, else the working folder's as it is now.
QString updateInterface::expectedDigest(const PackageStaging& staging, const QString& node,
                                        const QString& key) const
{
    // Asked once the package is staged. If it carries a version.xml, that answer is final: an
    // empty value there leads to a refusal, not to the working folder's file.
    const QString carried = staging.stagedPath(QStringLiteral("version.xml"));
    if (QFile::exists(carried))
        return UpdateSoftConfiguration(carried).getValue(kTag, node, key);
    return UpdateSoftConfiguration().getValue(kTag, node, key);
}

bool updateInterface::installChecked(updateType type, const QString& mainFile,
                                     const QString& backup, const QString& node, const QString& key)
{
    const QString package = type == UPDATE_STM32 ? kStm32Package : packageFileName;
    PackageStaging staging(workingDir(), package, QString::number(type));
    if (!staging.stage())
        return false;
    // expectedMd5 may belong to another kind's download, so an STM32 install takes its digest from
    // version.xml instead. For the other kinds a digest looked up here is kept until a download or
    // choosePackage replaces it.
    QString expected = expectedMd5;
    if (type == UPDATE_STM32 || expected.isEmpty())
        expected = expectedDigest(staging, node, key);
    if (type != UPDATE_STM32)
        expectedMd5 = expected;
    // An unknown digest refuses the package just as a wrong one does.
    if (expected.isEmpty() || staging.digestOf(mainFile) != expected) {
        qWarning() << "MD5 FAILED" << mainFile;
        return false;
    }
    if (!staging.putInForce(mainFile, backup)) {
        // The switch may have stopped half way, so the old file is brought back here; the caller
        // then passes Refused, for which finishInstall restores nothing.
        PackageStaging::restore(workingDir(), mainFile, backup);
        return false;
    }
    return true;
}

// Installed sets the file's mode and drops the backup; ActionFailed means the new file was already
// in force, so the old one returns. The package is deleted whatever the outcome, so another try
// needs a new download. The signal comes last, when the files are settled.
void updateInterface::finishInstall(updateType type, const QString& mainFile, const QString& backup,
                                    Outcome outcome)
{
    if (outcome == Outcome::Installed) {
        chmod555(mainFile);
        removeFile(backup);
    } else if (outcome == Outcome::ActionFailed) {
        PackageStaging::restore(workingDir(), mainFile, backup);
    }
    removeFile(type == UPDATE_STM32 ? kStm32Package : packageFileName);
    if (outcome == Outcome::Installed) {
        emit Signals_updateSuccessed(type);
    } else {
        qWarning() << "Update Failed";
        emit Signals_updateFailed(type);
    }
}

void updateInterface::extractAndChkMd5File_Soft()
{
    qDebug() << packageFileName;
    const QString key = InterfaceLanguage::current() == InterfaceLanguage::CH
                            ? QStringLiteral("md5_zh")
                            : QStringLiteral("md5_en");
    const QString backup = kSoftMain + QStringLiteral("_old");
    const bool ok = installChecked(UPDATE_SOFT, kSoftMain, backup, QStringLiteral("V4soft"), key);
    if (ok) {
        if (QFile::exists(QDir(workingDir()).filePath(QStringLiteral("lshell"))))
            chmod555(QStringLiteral("lshell"));
        SqliteInterface::Instance()->clearProjectNameID();
        qDebug() << "update success from " << DeviceVersions::kSoftwareVersion;
    }
    // There is no flashing step here, so the outcome is never ActionFailed.
    finishInstall(UPDATE_SOFT, kSoftMain, backup, ok ? Outcome::Installed : Outcome::Refused);
}

void updateInterface::extractAndChkMd5File_H606()
{
    qDebug() << packageFileName;
    if (!installChecked(UPDATE_H606, kH606Main, kH606Backup, QStringLiteral("H606"),
                        QStringLiteral("md5"))) {
        finishInstall(UPDATE_H606, kH606Main, kH606Backup, Outcome::Refused);
        return;
    }
    UpdateHardWare* flasher = UpdateHardWare::Instance();
    flasher->Update606();
    QString status;
    // "reset" is taken as still running, and this call does not return until that changes. Any
    // final text but "success" brings the old image back.
    while ((status = flasher->getfinsh()) == QLatin1String("reset"))
        Clock::sleep(kFlashPollMs);
    if (status != QLatin1String("success")) {
        qWarning() << "UPDATE FAILED"
                   << "CMCU";
        finishInstall(UPDATE_H606, kH606Main, kH606Backup, Outcome::ActionFailed);
        return;
    }
    // Cleans up as finishInstall does for Installed, but without its signal, because success is
    // announced only after the board has restarted.
    chmod555(kH606Main);
    removeFile(kH606Backup);
    removeFile(packageFileName);
    // The board restarts into the new firmware; its first drawer report says so.
    h606RestartAwaited = true;
    connect(Comdata::Instance(), &Comdata::Signal_Get_ChamberState, this,
            &updateInterface::Slots_updateH606Success, Qt::UniqueConnection);
}

void updateInterface::Slots_updateH606Success()
{
    // Reports already queued when the first one arrived find the wait over.
    if (!h606RestartAwaited)
        return;
    h606RestartAwaited = false;
    disconnect(Comdata::Instance(), &Comdata::Signal_Get_ChamberState, this,
               &updateInterface::Slots_updateH606Success);
    // The pause gives the board time to answer the version request. The version is only logged;
    // success is announced whatever it says.
    TempCtl::Instance()->Get606VersionCMD();
    Clock::sleep(kVersionWaitMs);
    qDebug() << "update success 606 to " << TempCtl::Instance()->Get606Version();
    emit Signals_updateSuccessed(UPDATE_H606);
}

void updateInterface::extractAndChkMd5File_FPGA()
{
    qDebug() << packageFileName;
    // One test picks image, backup and node together, as the digest under FPGA_LA is compared with
    // the .bit file and the one under FPGA with the .rbf file.
    const QString image =
        largeFpga() ? QStringLiteral("Corvianta_FPGA.bit") : QStringLiteral("Corvianta_FPGA.rbf");
    const QString backup = largeFpga() ? QStringLiteral("Corvianta_FPGA_old.bit")
                                       : QStringLiteral("Corvianta_FPGA_old.rbf");
    const QString node = largeFpga() ? QStringLiteral("FPGA_LA") : QStringLiteral("FPGA");
    if (!installChecked(UPDATE_FPGA, image, backup, node, QStringLiteral("md5"))) {
        finishInstall(UPDATE_FPGA, image, backup, Outcome::Refused);
        return;
    }
    if (!UpdateHardWare::Instance()->UpdateFPGA()) {
        qWarning() << "UPDATE FAILED"
                   << "CFPGA";
        finishInstall(UPDATE_FPGA, image, backup, Outcome::ActionFailed);
        return;
    }
    qDebug() << "update success of FPGA to " << McuCtl::Instance()->GetLastFPGAVersion();
    finishInstall(UPDATE_FPGA, image, backup, Outcome::Installed);
}

void updateInterface::extractAndChkMd5File_STM32()
{
    connectImmuneLink();
    if (!installChecked(UPDATE_STM32, kStm32Main, kStm32Backup, QStringLiteral("STM32"),
                        QStringLiteral("md5"))) {
        qWarning() << "Corvianta_STM32.hex md5 verfity fail";
        finishInstall(UPDATE_STM32, kStm32Main, kStm32Backup, Outcome::Refused);
        return;
    }
    // A former transfer leaves the stage at 2, where sendstm32next does nothing, so both counters
    // go back before the first call.
    immuneStage = 0;
    blockIndex = 0;
    QFile hex(QDir(workingDir()).filePath(kStm32Main));
    firmwareImage = hex.open(QIODevice::ReadOnly) ? immuneImage(hex.readAll()) : QByteArray();
    if (firmwareImage.isEmpty()) {
        qWarning() << "no firmware image in" << kStm32Main;
        // Closes the transfer, so a late signal from the module sends nothing.
        immuneStage = 2;
        finishInstall(UPDATE_STM32, kStm32Main, kStm32Backup, Outcome::ActionFailed);
        return;
    }
    // Sends the first frame only; spinext asks for the rest, and the result is signalled from the
    // finish step.
    sendstm32next();
}

// The end of the immune transfer: the module has the image, or its finish
// frame could not be written (the previous image comes back).
void updateInterface::failImmune()
{
    finishInstall(UPDATE_STM32, kStm32Main, kStm32Backup, Outcome::ActionFailed);
}
