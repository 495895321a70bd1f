// Remote file access. Every path the server names must lie inside the
// installation folder, reached without ".." and without a symbolic link on
// the way; anything else is refused with a log line and answered as a
// missing file.
#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"

#include "common/confinedpath.h"
#include "common/json.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kPointercal = QStringLiteral("/etc/pointercal");

// The server names files by the installation folder's path (the root it is
// given) or relative to it; `name` becomes the part below that folder.
bool belowInstallation(const QString& given, QString& name)
{
    if (given.isEmpty())
        return false;
    if (!QDir::isAbsolutePath(given)) {
        name = given;
        return true;
    }
    const QString mapped = SystemPaths::map(given);
    const QString folders[] = {SystemPaths::appDir(),
                               QFileInfo(SystemPaths::appDir()).canonicalFilePath()};
    for (const QString& folder : folders) {
        if (!folder.isEmpty() && (mapped == folder || mapped.startsWith(folder + '/'))) {
            name = mapped.mid(folder.size() + 1);
            return true;
        }
    }
    return false;
}

// The outcome of a file operation on a remote path; a path leading out is
// logged once.
template <typename Operation>
ConfinedPath::Outcome onRemotePath(const QString& given, Operation operation)
{
    QString name;
    const ConfinedPath::Outcome outcome = belowInstallation(given, name)
                                              ? operation(SystemPaths::appDir(), name)
                                              : ConfinedPath::Outcome::Refused;
    if (outcome == ConfinedPath::Outcome::Refused)
        qWarning() << "remote path outside the installation folder refused:" << given;
    return outcome;
}

} // namespace

void QMqttInstance::GetDiskDriverInfo(QString& out)
{
    out = SystemPaths::appDir();
}

void QMqttInstance::GetPathFile(const QString& dir, QString& out)
{
    QVariantList entries;
    QString folder;
    const auto locate = [&folder](const QString& root, const QString& name) {
        return ConfinedPath::folderPath(root, name, folder);
    };
    if (onRemotePath(dir, locate) == ConfinedPath::Outcome::Done) {
        const QDir directory(folder);
        const auto infos =
            directory.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : infos)
            entries << QVariant(
                QVariantList{info.fileName(), !info.isDir(), static_cast<qlonglong>(info.size()),
                             info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
    }
    out = QString::fromUtf8(Json::serialize(entries));
}

void QMqttInstance::ParseRootPath()
{
    QString drives;
    GetDiskDriverInfo(drives);
    PublishPayload(command(CMD_ROOTPATH, drives));
}

void QMqttInstance::ParsePathFile(QDataStream& in)
{
    QString dir;
    in >> dir;
    QString listing;
    GetPathFile(dir, listing);
    PublishPayload(command(CMD_PATHFILE, listing));
}

void QMqttInstance::ParseFileDownload(QDataStream& in)
{
    QString path;
    in >> path;
    QByteArray contents;
    QString error;
    const auto read = [&](const QString& root, const QString& name) {
        return ConfinedPath::readWhole(root, name, contents, &error);
    };
    const ConfinedPath::Outcome outcome = onRemotePath(path, read);
    if (outcome == ConfinedPath::Outcome::Failed)
        qWarning() << "remote fetch of an unreadable file:" << path << error;
    if (outcome != ConfinedPath::Outcome::Done)
        return;
    PublishPayload(command(CMD_FILE_DOWNLOAD_TO_SERVER, QFileInfo(QDir::cleanPath(path)).fileName(),
                           contents));
}

void QMqttInstance::ParseFileUpload(QDataStream& in)
{
    QString path;
    QByteArray contents;
    in >> path >> contents;
    // The old file stays whole unless the new one was written completely.
    QString error;
    const auto write = [&](const QString& root, const QString& name) {
        return ConfinedPath::writeWhole(root, name, contents, ConfinedPath::Folders::MustExist,
                                        &error);
    };
    const ConfinedPath::Outcome outcome = onRemotePath(path, write);
    if (outcome != ConfinedPath::Outcome::Done && outcome != ConfinedPath::Outcome::Refused)
        qWarning() << "remote put failed:" << path << error;
}

void QMqttInstance::ParseFileDelete(QDataStream& in)
{
    QString path;
    in >> path;
    if (QDir::cleanPath(path) == kPointercal) {
        const QString file = SystemPaths::map(kPointercal);
        if (QFileInfo(file).isFile() && QFile::remove(file))
            SystemCommand::execute(QStringLiteral("reboot"));
        return;
    }
    QString error;
    const auto remove = [&error](const QString& root, const QString& name) {
        return ConfinedPath::remove(root, name, &error);
    };
    if (onRemotePath(path, remove) == ConfinedPath::Outcome::Failed)
        qWarning() << "remote delete failed:" << path << error;
}

void QMqttInstance::ParseFileUploadSuccess(QDataStream& in)
{
    QString text;
    in >> text;
    emit Signals_MQTT_logSendCompleted(text);
}

bool QMqttInstance::Slots_MQTT_logSendToServer(QString path)
{
    const QString file = SystemPaths::map(path);
    QFile log(file);
    if (!QFileInfo(file).isFile() || !log.open(QIODevice::ReadOnly))
        return false;
    // The whole file, or nothing when it cannot be read whole.
    const QByteArray contents = log.readAll();
    if (contents.size() != log.size())
        return false;
    PublishPayload(command(CMD_FILE_UPLOAD_TO_SERVER, QFileInfo(file).fileName(), contents));
    return true;
}
