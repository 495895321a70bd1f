#include "report/immupload.h"

#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "run/immrundata.h"
#include "run/runarchive.h"

#include <QDebug>

namespace ImmUpload {

namespace {

void sendArchive(const AnalyzeResult& record)
{
    const QString name = archiveName(record);
    if (name.isEmpty())
        return;
    QMqttInstance::Instance()->publishArchive(
        CMD_IMMTMPDATA_FILES, QString::fromLatin1(ImmRunData::kArchiveFolder) + name, name);
}

} // namespace

QString archiveName(const AnalyzeResult& record)
{
    const QString name = ImmRunData::archiveName(record.getMachineid(), record.getPanelID().toInt(),
                                                 AnalyzeResult::GetTimestamp(record.getDateTime()));
    if (!RunArchive::isPlainFileName(name) || name.contains(QLatin1String(".."))) {
        qWarning() << "immune archive name would leave the archive folder, not sent:" << name;
        return QString();
    }
    return name;
}

void publishResult(const AnalyzeResult& record)
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    cloud->PublishPayload(cloud->command(CMD_IMMCHKRESULT, record.packImmChkResult()));
    sendArchive(record);
}

void publishFault(const AnalyzeResult& record)
{
    QMqttInstance* cloud = QMqttInstance::Instance();
    cloud->PublishPayload(cloud->command(CMD_IMMCHKERRDATA, record.packImmChkErrInfo()));
    sendArchive(record);
}

} // namespace ImmUpload
