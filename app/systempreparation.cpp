/*
 * Prepares the device's files and settings for the program: it puts staged update files in place,
 * takes away write permission, reads marker files, adopts factory data, picks language and
 * servers, and clears leftovers. The functions pass results to each other through the
 * DeviceSettingIni, StartMode and ServerHosts state rather than by return values, so their order
 * matters. readMarkers() has to come before chooseServers(), which reads the start type, and
 * adoptFactoryData() before loadLanguage() and chooseServers(), because it can replace the
 * settings that hold the language. Qt file calls on device paths go through SystemPaths::map(),
 * while chmod is given the device's own names.
 */
#include "systempreparation.h"

#include "app/getfactory.h"
#include "common/archivelisting.h"
#include "common/json.h"
#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "config/interfacelanguage.h"
#include "config/languagecodes.h"
#include "config/md5.h"
#include "config/serverhosts.h"
#include "config/startmode.h"
#include "platform/networkguard.h"
#include "platform/programfile.h"
#include "platform/savefile.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "selfcheck/selfchkcode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTranslator>

// Qt keeps only a pointer to an installed translator and does not own it, so this object has to
// outlive loadLanguage().
QTranslator translator;

namespace SystemPreparation {

namespace {

// A system file an update may leave in the installation folder, where it
// goes (a device path, or "./" inside the installation folder) and whether
// it is made read-and-execute only there.
struct StagedFile
{
    // Starts with a slash, because install() appends it directly to the installation folder.
    const char* staged;
    const char* target;
    bool protect;
};

// Stands outside the table since installStagedFiles() installs it before anything else;
// removeStaleTemporaries() has to name it separately for the same reason.
const StagedFile kProfile = {"/profile", "/etc/profile", true};

// Installed from top to bottom; a row with no staged file does nothing. A new row also has its
// target folder searched by removeStaleTemporaries().
const StagedFile kSystemFiles[] = {
    {"/rc.local", "/etc/rc.d/rc.local", true},
    {"/chat-wcdma-connect", "/etc/ppp/peers/chat-wcdma-connect", true},
    {"/wpa_supplicant", "/usr/bin/wpa_supplicant", true},
    {"/wpa_cli", "/usr/bin/wpa_cli", true},
    {"/wpa_passphrase", "/usr/bin/wpa_passphrase", true},
    {"/libstdc++.so.6", "/lib/libstdc++.so.6", true},
    {"/libcrypto.so.1.1", "/lib/libcrypto.so.1.1", true},
    {"/libnl.so.1", "/lib/libnl.so.1", true},
    {"/libssl.so.1.1", "/lib/libssl.so.1.1", true},
    {"/wpa_supplicant.conf", "/etc/wpa_supplicant.conf", true},
    {"/rtk_btusb.ko", "/opt/rtk_btusb.ko", true},
    {"/rtl8723b_fw", "/lib/firmware/rtl8723b_fw", true},
    {"/rtl8723bu_config", "/lib/firmware/rtl8723bu_config", true},
    {"/calibrate", "/usr/local/tslib/bin/calibrate", true},
};

const StagedFile kDictionary = {"/ziku", "./pinyin/ziku", true};

const StagedFile kFontsAndShell[] = {
    {"/NotoSansKR-Regular.ttf", "/usr/local/freescale/qt4.8.5/lib/fonts/NotoSansKR-Regular.ttf",
     false},
    {"/NotoSans-Regular.ttf", "/usr/local/freescale/qt4.8.5/lib/fonts/NotoSans-Regular.ttf", false},
    {"/NotoSansSC-Regular.ttf", "/usr/local/freescale/qt4.8.5/lib/fonts/NotoSansSC-Regular.ttf",
     false},
    {"/lshell", "/bin/lshell", false},
};

// Folders whose files are made read-and-execute only at every start.
const char* const kProtectedFolders[] = {"/usr/lib/", "/lib/", "/opt/"};
const char* const kProtectedTools[] = {"/bin/7za"};
// Bare names inside the installation folder; protectProgramFiles() adds the slash.
const char* const kProgramFiles[] = {kProgramFile, "Corvianta_606.hex", "Corvianta_FPGA.rbf",
                                     "Corvianta_FPGA.bit"};

// One of the fixed servers, or on a host the loopback peer standing for it.
QString server(const char* fieldHost)
{
    return NetworkGuard::serverHost(QString::fromLatin1(fieldHost));
}

// A marker file and what it switches on.
struct Marker
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*apply)();
};

// Rows are applied in this order and more than one can match, so the last one to set the start
// type wins: with both project.user and localserver.user accepted, the type ends as 2.
const Marker kMarkers[] = {
    {"project.user", [] { StartMode::setType(1); }},
    {"projecttest.user",
     [] {
         StartMode::setType(1);
         StartMode::setProjectTest(true);
     }},
    {"localserver.user",
     [] {
         StartMode::setType(2);
         ServerHosts::setMqttServer(server(kFactoryLanServer));
         qDebug() << "Local Server";
     }},
    {"fastboot.user",
     [] {
         StartMode::setFastBoot(true);
         qDebug() << "Fast Boot Mode";
     }},
    {"nomix.user",
     [] {
         StartMode::setNoMix(true);
         qDebug() << "No Mix Mode";
     }},
    {"KELset.user", [] { DeviceSettingIni::Instance()->setMachinetype(2); }},
};

QString installDir()
{
    return SystemPaths::appDir();
}

void chmod555(const QString& devicePath, bool recursive = false)
{
    QStringList arguments;
    if (recursive)
        arguments << QStringLiteral("-R");
    // Mode 555 is read and execute for owner, group and others, with no write bit.
    arguments << QStringLiteral("555") << devicePath;
    SystemCommand::execute(QStringLiteral("chmod"), arguments);
}

// The target as the device names it: a "./" target lies in the installation folder.
QString devicePathOf(const QString& target)
{
    // mid(1) drops only the dot, so "./pinyin/ziku" becomes the installation folder followed by
    // "/pinyin/ziku".
    return target.startsWith(QLatin1String("./")) ? installDir() + target.mid(1) : target;
}

void install(const StagedFile& row)
{
    const QString staged = installDir() + QLatin1String(row.staged);
    if (!QFileInfo::exists(staged))
        return;
    // The staged file goes only once its copy is in place; otherwise it stays
    // for the next start and the file in force is kept.
    const QString target = SystemPaths::map(QString::fromLatin1(row.target));
    // Makes the target's folder and its parents where the device does not have them yet.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString error;
    if (!SaveFile::copyWhole(staged, target, &error)) {
        qWarning() << "cannot install" << row.staged << "as" << row.target << error;
        return;
    }
    QFile::remove(staged);
    // chmod gets the device path built from the row, not the mapped path used for the copy.
    if (row.protect)
        chmod555(devicePathOf(QString::fromLatin1(row.target)));
}

bool isUnsetId(const QString& id)
{
    // An empty id and the word "unset" both count as no id.
    return id.isEmpty() || id == QLatin1String("unset");
}

QString machineIdFile()
{
    return SystemPaths::map(QStringLiteral("./machineid.json"));
}

} // namespace

void setRootPassword()
{
    QFile::remove(SystemPaths::map(QStringLiteral("/etc/passwd+")));
    // chpasswd reads one name:password pair per line from its standard input, hence the prefix and
    // the closing newline.
    const QByteArray line =
        "root:" + DeviceSettingIni::Instance()->getRootPassword().toUtf8() + '\n';
    SystemCommand::run(QStringLiteral("chpasswd"), {}, 60000, line);
}

void protectSystemFolders()
{
    for (const char* folder : kProtectedFolders)
        chmod555(QString::fromLatin1(folder), true);
    for (const char* tool : kProtectedTools)
        chmod555(QString::fromLatin1(tool));
}

void protectProgramFiles()
{
    for (const char* file : kProgramFiles)
        chmod555(installDir() + QLatin1Char('/') + QLatin1String(file));
}

void installStagedFiles()
{
    install(kProfile);
    chmod555(QStringLiteral("/bin/md5.sh"));
    chmod555(QStringLiteral("/usr/local/freescale/qt4.8.5/lib/"), true);
    chmod555(QStringLiteral("/etc/rc.d/apps.sh"));
    for (const StagedFile& row : kSystemFiles)
        install(row);
    // Made even when no dictionary is staged; install() would create the folder only along with a
    // file.
    QDir(installDir()).mkdir(QStringLiteral("pinyin"));
    install(kDictionary);
}

void installStagedFontsAndShell()
{
    for (const StagedFile& row : kFontsAndShell)
        install(row);
}

void readMarkers(const QString& stickFolder)
{
    // A marker counts only when FindDebugFile() accepts its content, not by its name alone. With
    // no accepted marker the start type stays as it was.
    for (const Marker& marker : kMarkers) {
        if (FindDebugFile(installDir(), stickFolder, QString::fromLatin1(marker.name)))
            marker.apply();
    }
    qDebug() << "start type" << StartMode::type();
}

// Unpacks the stick's printer archive into /bin, and returns true only when 7za reports success.
// The archive must first be listable and hold no entry that ArchiveListing objects to; a refusal
// at either step comes before /bin is touched.
bool installPrinterPackage(const QString& stickFolder)
{
    if (stickFolder.isEmpty())
        return false;
    // The stick folder has to end with a slash, since the name is appended directly.
    const QString archive = SystemPaths::map(stickFolder + QStringLiteral("Printer.7z"));
    if (!QFileInfo(archive).isFile())
        return false;
    // With -slt, 7za prints each entry's properties on lines of their own, the form handed to
    // ArchiveListing below.
    const CommandResult listing = SystemCommand::run(
        QStringLiteral("7za"), {QStringLiteral("l"), QStringLiteral("-slt"), archive});
    if (listing.exitCode != 0) {
        qWarning() << "Printer.7z refused: it cannot be listed";
        return false;
    }
    const QStringList unsafe = ArchiveListing::unsafeEntries(QString::fromUtf8(listing.output));
    if (!unsafe.isEmpty()) {
        qWarning() << "Printer.7z refused: entries outside /bin" << unsafe;
        return false;
    }
    const QString target = SystemPaths::map(QStringLiteral("/bin"));
    QDir().mkpath(target);
    // The -y switch answers 7za's questions with yes, so existing files are overwritten without
    // waiting for input. The folder must follow -o with no space between.
    return SystemCommand::execute(QStringLiteral("7za"),
                                  {QStringLiteral("x"), QStringLiteral("-y"), archive,
                                   QStringLiteral("-o") + target}) == 0;
}

void resetDiagnostics()
{
    QFile::remove(SystemPaths::map(QStringLiteral("./debugmsg.log")));
    QFile::remove(SystemPaths::map(QStringLiteral("./msgbakup.log")));
    Diagnostics::setOutputMsgType(2);
    InsertMap();
}

void adoptFactoryData(const QString& stickFolder)
{
    // A device that already has an id keeps its settings, whatever the card or stick holds.
    if (!isUnsetId(DeviceSettingIni::Instance()->getDeviceID()))
        return;
    const QString sdCfg = SystemPaths::map(QStringLiteral("/sdcard/CfgSetting.ini"));
    const QString sdSettings = SystemPaths::map(QStringLiteral("/sdcard/Setting.ini"));
    // The card comes before the stick, but only with both files present; a card holding just one
    // of them falls through to the stick's config.bin.
    if (QFileInfo::exists(sdCfg) && QFileInfo::exists(sdSettings)) {
        const QString cfg = SystemPaths::map(QStringLiteral("./CfgSetting.ini"));
        // QFile::copy() does not overwrite an existing file, so the old one has to go first.
        QFile::remove(cfg);
        QFile::copy(sdCfg, cfg);
        CfgSettingIni::Instance()->reloadIni();
        const QString settings = SystemPaths::map(QString::fromLatin1(DeviceSettingIni::kFileName));
        QFile::remove(settings);
        QFile::copy(sdSettings, settings);
        // Reloaded after the copy, so that later readers of this instance, such as loadLanguage(),
        // get the adopted values.
        DeviceSettingIni::Instance()->reloadIni();
    } else if (!stickFolder.isEmpty() &&
               QFileInfo::exists(SystemPaths::map(stickFolder + QStringLiteral("config.bin")))) {
        GetFactory();
    }
}

bool isFirstRun()
{
    return DeviceSettingIni::Instance()->getLanguage() == InterfaceLanguage::NoLanguage;
}

void loadLanguage()
{
    const int index = DeviceSettingIni::Instance()->getLanguage();
    // Relies on EN being the lowest and KO the highest language value. An index outside that range
    // leaves the interface language alone, though a translation is still looked up for it below.
    if (index >= InterfaceLanguage::EN && index <= InterfaceLanguage::KO)
        InterfaceLanguage::set(index);
    const QString resource = LanguageCodes::translationResource(index);
    // When the load fails no translator is installed; the start goes on with a warning.
    if (translator.load(resource))
        QCoreApplication::installTranslator(&translator);
    else
        qWarning() << "cannot load the translation" << resource;
    qDebug() << "language" << index << "translation" << resource;
}

void chooseServers()
{
    // In start type 2 both addresses are the factory LAN server. Otherwise MQTT uses the cloud
    // server and only the download server depends on the language: CH or no language keeps the
    // cloud server, while EN, for example, downloads from the international one.
    const int index = DeviceSettingIni::Instance()->getLanguage();
    QString calibration = server(kCloudServer);
    QString download = calibration;
    if (StartMode::type() == 2)
        calibration = download = server(kFactoryLanServer);
    else if (index != InterfaceLanguage::NoLanguage && index != InterfaceLanguage::CH)
        download = server(kInternationalServer);
    ServerHosts::setMqttServer(calibration);
    ServerHosts::setDownloadServer(download);
}

void clearReportHeader()
{
    DeviceSettingIni::Instance()->setHosptialinfo(HosptialInfo());
}

void removeChangeLog()
{
    QFile::remove(SystemPaths::map(QStringLiteral("./crechangelog.json")));
}

// Keeps the device id in both the settings and machineid.json, each filling the other when it is
// missing. When both already hold an id neither is changed, even if they differ.
void syncMachineId()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const QString id = settings->getDeviceID();
    QFile file(machineIdFile());
    if (!file.exists() && !isUnsetId(id)) {
        if (SaveFile::writeWhole(file.fileName(),
                                 Json::serialize(QVariantMap{{QStringLiteral("machineid"), id}})))
            SystemCommand::execute(QStringLiteral("sync"));
        chmod555(installDir() + QStringLiteral("/machineid.json"));
    }
    // Going on from here needs an unset id and a readable file, so an id in the settings is never
    // overwritten by the file's.
    if (!isUnsetId(settings->getDeviceID()) || !file.open(QIODevice::ReadOnly))
        return;
    // Content that is not a JSON object gives an empty map, and the id then stays unset.
    const QVariantMap object = Json::parse(file.readAll()).toMap();
    if (object.contains(QStringLiteral("machineid")))
        settings->setDeviceID(object.value(QStringLiteral("machineid")).toString());
}

// Brings a file back from its old copy when the plain one is missing. If the plain file exists, it
// is kept and the old copy is deleted unused.
void restoreOldCopy(const QString& name, const QString& oldName)
{
    const QString plain = installDir() + QLatin1Char('/') + name;
    const QString old = installDir() + QLatin1Char('/') + oldName;
    if (!QFileInfo::exists(plain) && QFileInfo::exists(old)) {
        QFile::rename(old, plain);
        chmod555(plain);
    }
    QFile::remove(old);
}

void removeStaleTemporaries()
{
    // A set, so that a folder shared by several rows is searched once: /lib is the target folder
    // of four of the system files.
    QSet<QString> folders{installDir(), SystemPaths::map(QStringLiteral("./TmpData")),
                          SystemPaths::map(QStringLiteral("/etc"))};
    // The generic parameter lets the same lambda take the arrays and the initializer list below.
    const auto addFoldersOf = [&folders](const auto& rows) {
        for (const StagedFile& row : rows)
            folders << QFileInfo(SystemPaths::map(QString::fromLatin1(row.target))).absolutePath();
    };
    addFoldersOf(kSystemFiles);
    addFoldersOf(kFontsAndShell);
    addFoldersOf(std::initializer_list<StagedFile>{kProfile, kDictionary});
    // as_const keeps the range loop from detaching the set, which would copy it if it were shared.
    for (const QString& folder : std::as_const(folders)) {
        for (const QString& name : SaveFile::removeStaleTemporaries(folder))
            qInfo().noquote() << "removed" << QDir(folder).filePath(name)
                              << "which a cut write left";
    }
}

void removeTemporaryFiles()
{
    QDir dir(installDir());
    // Looks only at files directly in the installation folder; hidden ones are left out of a
    // listing unless asked for.
    const QStringList names = dir.entryList(
        {QStringLiteral("*.tmp"), QStringLiteral("*.tmp1"), QStringLiteral("databasetmp.db3")},
        QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        dir.remove(name);
}

} // namespace SystemPreparation

// Accepts a marker file when the MD5 of its content equals the digest in the settings. The second
// folder is tried only when the first has no such file: one with the wrong content in the first
// folder gives false without a look at the second.
bool FindDebugFile(QString firstFolder, QString secondFolder, QString name)
{
    QString path = SystemPaths::map(firstFolder + QLatin1Char('/') + name);
    if (!QFileInfo(path).isFile()) {
        if (secondFolder.isEmpty())
            return false;
        // Unlike the first folder, the second gets no slash added, so it must already end with
        // one.
        path = SystemPaths::map(secondFolder + name);
        if (!QFileInfo(path).isFile())
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = file.readAll();
    MD5 digest(contents.constData(), static_cast<unsigned int>(contents.size()));
    // The setting is lowered before the comparison, so it may be stored in capitals.
    return digest.toString() == DeviceSettingIni::Instance()->getMarkerDigest().toLower();
}

void removeTmpData(QString subFolder)
{
    // subFolder is appended directly and so needs its own leading slash.
    const QDir folder(SystemPaths::appDir() + subFolder);
    // Lists folders only, so plain files lying directly in the folder stay.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == QLatin1String("7z"))
            continue;
        // A link is removed itself: nothing outside the folder is touched.
        if (entry.isSymLink())
            QFile::remove(entry.absoluteFilePath());
        else
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}
