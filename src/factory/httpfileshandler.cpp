/*
 * Answers four commands with which a PC reads, writes and tidies files under the working
 * directory. handleGetFile and handleSendFile do their work within the request, through
 * ConfinedPath. handleControlFile instead looks its keyword up in a table, answers at once and
 * leaves the chosen slots_ method to run after the reply. Those methods build absolute paths with
 * folder() and hand them to the recursive ClearDir, CopyDir and MoveToBackup, or install uploaded
 * packages and reboot. The class keeps no state between requests; the update passes its settings
 * through the shared updateInterface instance.
 */
#include "httpfileshandler.h"

#include "common/confinedpath.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"
#include "platform/programfile.h"
#include "platform/systempaths.h"
#include "selfcheck/selfchkcode.h"
#include "update/updateinterface.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

// Shared by GetFile and SendFile, so a refused name and a failed read or write get the same text.
const QString kOpenFailed = QStringLiteral("open file fail");

QString workingDirectory()
{
    return QDir(SystemPaths::appDir()).absolutePath();
}

// A service folder constant or a folder of the working directory, as a path.
QString folder(const QString& relative)
{
    // cleanPath() drops the "./" and the closing slash: "./Service/Upload/" becomes "<working
    // directory>/Service/Upload". That is why CopyDir and MoveToBackup put a '/' before each entry
    // name.
    return QDir::cleanPath(workingDirectory() + QLatin1Char('/') + relative);
}

QFileInfoList entriesOf(const QString& path)
{
    // Hidden and system entries count too, so dot files are cleared and copied like others.
    // Leaving out "." and ".." keeps the recursive callers from looping or climbing upwards. The
    // list is complete before it is returned, so callers may remove or move entries while they
    // walk it.
    return QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System,
                                    QDir::Unsorted);
}

} // namespace

using namespace HttpReply;

HttpFilesHandler::HttpFilesHandler(QObject* parent) : QObject(parent)
{
    // The backup folder is not made here; MoveToBackup makes it when it is first needed.
    ConfirmDir(QString::fromLatin1(ServiceFolders::UPLOADPATH));
    ConfirmDir(QString::fromLatin1(ServiceFolders::DOWNLOADPATH));
}

void HttpFilesHandler::registerIn(HttpCommandTable& table)
{
    table.add("GetServicePath", this, &HttpFilesHandler::handleGetServicePath);
    table.add("ControlFile", this, &HttpFilesHandler::handleControlFile);
    table.add("GetFile", this, &HttpFilesHandler::handleGetFile);
    table.add("SendFile", this, &HttpFilesHandler::handleSendFile);
}

void HttpFilesHandler::ConfirmDir(const QString& path)
{
    // mkpath() also makes missing parents, so "./Service/Upload/" can be made before "Service"
    // exists.
    const QString mapped = SystemPaths::map(path);
    if (!QDir(mapped).exists())
        QDir().mkpath(QDir(mapped).absolutePath());
}

void HttpFilesHandler::handleGetServicePath(const HttpRequest&, QReturn& reply)
{
    reply.returnValue = 1;
    reply.values.insert(
        kMsg, QDir::cleanPath(QDir(SystemPaths::map(QStringLiteral("."))).absolutePath()));
}

void HttpFilesHandler::ClearDir(const QString& path)
{
    // QDir takes an empty path as the current directory, so without this check an empty argument
    // would clear the program's own directory.
    if (path.isEmpty())
        return;
    for (const QFileInfo& entry : entriesOf(path)) {
        // Subfolders are emptied but kept. A link to a folder is removed as a link and not
        // entered, so files outside the tree stay untouched.
        if (entry.isDir() && !entry.isSymLink()) {
            ClearDir(entry.filePath());
        } else if (!QFile::remove(entry.filePath())) {
            qDebug().noquote() << QString("Failed to remove file: \"%1\"").arg(entry.fileName());
        }
    }
}

void HttpFilesHandler::CopyDir(const QString& source, const QString& target)
{
    // QFile::copy() makes no folders, so each level makes its own target first. Empty source
    // folders therefore appear in the copy as well.
    ConfirmDir(target);
    for (const QFileInfo& entry : entriesOf(source)) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        // Links to folders are not entered, because one that points back up the tree would recurse
        // without end. QFile::copy() does not overwrite: a file already in the target stays as it
        // is and the failure is logged.
        if (entry.isDir() && !entry.isSymLink())
            CopyDir(entry.filePath(), to);
        else if (!QFile::copy(entry.filePath(), to))
            qDebug().noquote() << QString("Failed to copy file: \"%1\"").arg(entry.fileName());
    }
}

void HttpFilesHandler::MoveToBackup(const QString& source, const QString& target)
{
    // An empty source would list the current directory, and an empty target would turn each
    // destination into "/<name>" at the file system root.
    if (source.isEmpty() || target.isEmpty())
        return;
    ConfirmDir(target);
    // Today's log file is still being written.
    const QString today = Clock::now().toString(QStringLiteral("yyyy-MM-dd")) + "_log";
    // The test for today's file looks for a substring, so a name with today's date followed by
    // "_log" stays whatever surrounds it, and without a log line.
    for (const QFileInfo& entry : entriesOf(source)) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            // Only files are moved; the source folders remain for whoever writes into them next.
            MoveToBackup(entry.filePath(), to);
        } else if (!entry.fileName().contains(today) && !QFile::rename(entry.filePath(), to)) {
            // rename() does not replace an existing file either, so on a name clash both the
            // backup and the source file stay where they are.
            qDebug().noquote()
                << QString("Failed to move file to backup: \"%1\"").arg(entry.fileName());
        }
    }
}

void HttpFilesHandler::slots_GetLog()
{
    // Copying has to come first, since the move takes the older files out of "Log". Today's file
    // is copied for the PC and also stays in place.
    CopyDir(folder("Log/"), folder(QString::fromLatin1(ServiceFolders::DOWNLOADPATH) + "Log/"));
    MoveToBackup(folder("Log/"), folder(QString::fromLatin1(ServiceFolders::BACKUPPATH) + "Log/"));
}

void HttpFilesHandler::slots_GetTmpdata()
{
    // Same order as in slots_GetLog: the PC's copy is made before the files leave for the backup.
    CopyDir(folder("TmpData/"),
            folder(QString::fromLatin1(ServiceFolders::DOWNLOADPATH) + "TmpData/"));
    MoveToBackup(folder("TmpData/"),
                 folder(QString::fromLatin1(ServiceFolders::BACKUPPATH) + "TmpData/"));
}

void HttpFilesHandler::slots_ClearUpload()
{
    ClearDir(folder(QString::fromLatin1(ServiceFolders::UPLOADPATH)));
}

void HttpFilesHandler::slots_ClearDownload()
{
    // This also removes what GETLOG and GETTMPDATA copied here, so their next run can write files
    // of the same names.
    ClearDir(folder(QString::fromLatin1(ServiceFolders::DOWNLOADPATH)));
}

void HttpFilesHandler::handleControlFile(const HttpRequest& request, QReturn& reply)
{
    using Work = void (HttpFilesHandler::*)();
    // Keywords are compared in exact case.
    static const QList<QPair<QString, Work>> kWork = {
        {"UPDATE", &HttpFilesHandler::slots_DeviceUpdate},
        {"GETLOG", &HttpFilesHandler::slots_GetLog},
        {"GETTMPDATA", &HttpFilesHandler::slots_GetTmpdata},
        {"CLEARUPLOAD", &HttpFilesHandler::slots_ClearUpload},
        {"CLEARDOWNLOAD", &HttpFilesHandler::slots_ClearDownload}};
    const QString command = request.value(QStringLiteral("cmd")).toString();
    for (const auto& [keyword, work] : kWork) {
        if (request.contains(QStringLiteral("cmd")) && command == keyword) {
            qDebug().noquote() << "ControlFile " + keyword;
            // The work runs once the reply is out, because copying is slow and an update ends in a
            // reboot. The PC therefore learns only that the command was taken; failures of the
            // work show up in the log.
            afterReply(this, [this, work = work] { (this->*work)(); });
            accepted(reply, "指令接收成功");
            return;
        }
    }
    // Reached for an absent "cmd" and for an unknown keyword alike.
    missing(request, reply);
}

// The file is "<working directory>/<relativePath><fileName>", the two keys
// joined as they are; it must stay inside the working directory. Every
// refusal of the name is answered as a file that cannot be opened.
void HttpFilesHandler::handleGetFile(const HttpRequest& request, QReturn& reply)
{
    QVariantMap param;
    if (!fileParam(request, {"fileName", "relativePath"}, reply, param))
        return;
    const QString name = param.value(QStringLiteral("fileName")).toString();
    QByteArray data;
    if (ConfinedPath::readWhole(workingDirectory(),
                                param.value(QStringLiteral("relativePath")).toString() + name,
                                data) != ConfinedPath::Outcome::Done) {
        refused(reply, kOpenFailed);
        return;
    }
    // An empty file is answered with returnValue 0 and neither a message nor "fileData".
    if (data.isEmpty()) {
        qDebug() << "data is empty";
        reply.returnValue = 0;
        return;
    }
    reply.returnValue = 1;
    reply.values.insert(kMsg, QStringLiteral("success"));
    reply.values.insert(QStringLiteral("fileName"), name);
    // Base64 lets raw bytes travel in a JSON string, at four characters for every three bytes: a
    // 300 byte file becomes 400 characters.
    reply.values.insert(QStringLiteral("fileData"), QString::fromLatin1(data.toBase64()));
}

// A missing folder on the way is made, as the PC expects of its service folders.
void HttpFilesHandler::handleSendFile(const HttpRequest& request, QReturn& reply)
{
    QVariantMap param;
    if (!fileParam(request, {"fileName", "relativePath", "fileData"}, reply, param))
        return;
    // No separator is added, so the relative path has to end in one: "Log/" and "a.txt" give
    // "Log/a.txt", but "Log" gives "Loga.txt".
    const QString name = param.value(QStringLiteral("relativePath")).toString() +
                         param.value(QStringLiteral("fileName")).toString();
    const QByteArray data =
        QByteArray::fromBase64(param.value(QStringLiteral("fileData")).toString().toLatin1());
    QString error;
    if (ConfinedPath::writeWhole(workingDirectory(), name, data, ConfinedPath::Folders::Create,
                                 &error) != ConfinedPath::Outcome::Done) {
        // The exact cause goes to the log only; the PC gets the general text.
        qWarning().noquote() << "SendFile:" << error;
        refused(reply, kOpenFailed);
        return;
    }
    accepted(reply, "success");
}

// Installs every package the PC put into the upload folder with the update
// installers, each checked against the version.xml it carries, then reboots
// (also when nothing was found or an installation failed).
void HttpFilesHandler::slots_DeviceUpdate()
{
    using Installer = void (updateInterface::*)();
    struct Package
    {
        QString name;
        Installer install;
        const char* log;
    };
    // The FPGA setting picks the package name to look for: 2 takes the "_LA" file, any other value
    // the plain one.
    const QString fpga = DeviceSettingIni::Instance()->getFPGA() == 2
                             ? QStringLiteral("Corvianta_FPGA_LA.7z")
                             : QStringLiteral("Corvianta_FPGA.7z");
    const Package packages[] = {{QStringLiteral("%1_arm_zh.7z").arg(QLatin1String(kProgramFile)),
                                 &updateInterface::extractAndChkMd5File_Soft, "Update Software"},
                                {QStringLiteral("Corvianta_606.7z"),
                                 &updateInterface::extractAndChkMd5File_H606, "Update 606"},
                                {fpga, &updateInterface::extractAndChkMd5File_FPGA, "Update FPGA"}};
    updateInterface* installer = updateInterface::Instance();
    for (const Package& package : packages) {
        const QString uploaded =
            folder(QString::fromLatin1(ServiceFolders::UPLOADPATH) + package.name);
        // The PC may upload any subset of the packages; absent ones are skipped.
        if (!QFile::exists(uploaded))
            continue;
        selfchk_code = SELFCHK_9998;
        qDebug() << package.log;
        const QString local = folder(package.name);
        // QFile::copy() would fail on a package left from an earlier update, and the old one would
        // then be installed.
        QFile::remove(local);
        QFile::copy(uploaded, local);
        // Removed so that a package is not checked against the version.xml of the one before it.
        QFile::remove(folder(QStringLiteral("version.xml")));
        // The installer is one shared object, so the name and checksum of the previous package
        // must be replaced before the call.
        installer->packageFileName = package.name;
        installer->expectedMd5.clear();
        (installer->*package.install)();
    }
    afterReply(this, reboot);
}
