/*
 * Carries out the service work behind the settings screen: the factory reset, the restore of
 * photometer values, the calibration import and the check and change of the service password. The
 * functions keep no state; they work on the process-wide settings, database and calibration
 * objects and on files. Outcomes come back as a bool or an enum for the caller to show, while
 * factoryReset() and endWithReboot() report nothing.
 */
#include "serviceactions.h"

#include "calc/calibrateinfo.h"
#include "common/eventloopexit.h"
#include "common/json.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"
#include "update/updateinterface.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace ServiceActions {

QStringList factoryDataFolders()
{
    return {QStringLiteral("TmpData"), QStringLiteral("ImmTmpData"), QStringLiteral("Result"),
            QStringLiteral("AgingTmpData"), QStringLiteral("Log")};
}

QStringList factoryFiles()
{
    return {QStringLiteral("agingmsg.log"), QStringLiteral("referencerange.json"),
            QStringLiteral("referencerange_factory.json"), QStringLiteral("speciesbackup.json"),
            QStringLiteral("wifipasswd.ini")};
}

void factoryReset()
{
    SqliteInterface::Instance()->clear();
    const QString app = SystemPaths::appDir();
    // A folder or file that is not there is simply skipped.
    for (const QString& folder : factoryDataFolders())
        QDir(app + QLatin1Char('/') + folder).removeRecursively();
    for (const QString& file : factoryFiles())
        QFile::remove(app + QLatin1Char('/') + file);
    DeviceSettingIni::Instance()->RestoreFac();
    updateInterface::Clear7zFiles();
    // Stored after RestoreFac(), which works on the same settings and could otherwise overwrite
    // the time.
    DeviceSettingIni::Instance()->setLastrestoretime(
        static_cast<unsigned int>(AnalyzeResult::GetTimestamp(Clock::now())));
    qDebug() << "restore to factory";
    // sync flushes cached file data to storage first, so that the restart does not lose the
    // changes made above.
    SystemCommand::execute(QStringLiteral("sync"));
    SystemCommand::execute(QStringLiteral("reboot"));
}

bool restoreParameters()
{
    CfgSettingIni* cfg = CfgSettingIni::Instance();
    McuCfg working = cfg->getMcucfg();
    const FacInf factory = cfg->getFacInf();
    working.ir = factory.ir;
    working.cuv_t = factory.cuv_t;
    working.xdelay = factory.xdelay;
    return cfg->setMcucfg(working);
}

QString calibrationFileOn(const QString& stickFolder)
{
    // No separator is put in, so the folder has to end with one: "/media/stick/" gives
    // "/media/stick/calibration_curve.json".
    return stickFolder + QStringLiteral("calibration_curve.json");
}

ImportResult importCalibration(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportResult::OpenFailed;
    const QByteArray text = file.readAll();
    file.close();
    bool ok = false;
    const QVariant parsed = Json::parse(text, &ok);
    // Valid JSON is not enough: the top level must be an object. A file holding just [1, 2] ends
    // here and the calibration store stays untouched.
    if (!ok || parsed.typeId() != QMetaType::QVariantMap)
        return ImportResult::ParseFailed;
    return CalibrateInfo::Instance()->setCalibtrate(parsed.toMap()) ? ImportResult::Saved
                                                                    : ImportResult::SaveFailed;
}

void endWithReboot()
{
    EventLoopExit::end(EventLoopExit::Reboot);
}

bool acceptsServicePassword(const QString& entered)
{
    // Refused before the comparisons, because a password or code that reads back empty would equal
    // an empty entry.
    if (entered.isEmpty())
        return false;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    return entered == settings->getcalibratepassword() || entered == settings->getServiceCode();
}

// The first check that fails decides the answer. With "abc" stored, the entries "abc", "x", "y"
// give Differing, three times "abc" gives Unchanged, and "abc" with two empty entries gets as far
// as Empty.
PasswordChange changeServicePassword(const QString& current, const QString& next,
                                     const QString& repeated)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // An empty entry counts as wrong even when the stored password is empty too.
    if (current.isEmpty() || current != settings->getcalibratepassword())
        return PasswordChange::WrongCurrent;
    if (next != repeated)
        return PasswordChange::Differing;
    if (current == next)
        return PasswordChange::Unchanged;
    // An empty service password would open the technician pages to anyone.
    if (next.isEmpty())
        return PasswordChange::Empty;
    return settings->setcalibratepassword(next) ? PasswordChange::Saved
                                                : PasswordChange::WriteFailed;
}

} // namespace ServiceActions
