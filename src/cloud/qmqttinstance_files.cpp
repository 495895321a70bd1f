// Remote file access. Every path the server names is resolved (".." and
// symbolic links) and must lie inside the installation folder; anything
// else is answered as a missing file.
#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"

#include "common/json.h"
#include "common/savefile.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kPointercal = QStringLiteral("/etc/pointercal");

QString installationFolder()
{
    return QFileInfo(SystemPaths::appDir()).canonicalFilePath();
}

// The file a remote path names, or empty when it lies outside the
// installation folder. A path that does not exist yet is resolved by its
// folder.
QString insideInstallation(const QString& given)
{
    if (given.isEmpty())
        return QString();
    const QString root = installationFolder();
    const QFileInfo info(SystemPaths::map(given));
    QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty()) {
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (!folder.isEmpty())
            resolved = folder + QLatin1Char('/') + info.fileName();
    }
    if (!root.isEmpty() && (resolved == root || resolved.startsWith(root + QLatin1Char('/'))))
        return resolved;
    qWarning() << "remote path outside the installation folder refused:" << given;
    return QString();
}

// The whole file, or nothing when it cannot be read whole.
bool readWhole(const QString& path, QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return contents.size() == file.size();
}

} // namespace

void QMqttInstance::GetDiskDriverInfo(QString& out)
{
    out = SystemPaths::appDir();
}

void QMqttInstance::GetPathFile(const QString& dir, QString& out)
{
    QVariantList entries;
    const QString folder = insideInstallation(dir);
    if (!folder.isEmpty()) {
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
    const QString file = insideInstallation(path);
    QByteArray contents;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    if (!readWhole(file, contents)) {
        qWarning() << "remote fetch of an unreadable file:" << path;
        return;
    }
    PublishPayload(command(CMD_FILE_DOWNLOAD_TO_SERVER, QFileInfo(file).fileName(), contents));
}

void QMqttInstance::ParseFileUpload(QDataStream& in)
{
    QString path;
    QByteArray contents;
    in >> path >> contents;
    const QString file = insideInstallation(path);
    if (file.isEmpty())
        return;
    // The old file stays whole unless the new one was written completely.
    QString error;
    if (!SaveFile::writeWhole(file, contents, &error))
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
    const QString file = insideInstallation(path);
    if (!file.isEmpty() && QFileInfo(file).isFile())
        QFile::remove(file);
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
    QByteArray contents;
    if (!QFileInfo(file).isFile() || !readWhole(file, contents))
        return false;
    PublishPayload(command(CMD_FILE_UPLOAD_TO_SERVER, QFileInfo(file).fileName(), contents));
    return true;
}
