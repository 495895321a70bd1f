/*
 * Builds the cloud payloads for one immune record: the packed result or fault first, then the
 * run's archive if there is one to send. Both payload functions share withArchive, where an empty
 * archive name or an empty archive payload only shortens the list and does not hold back the
 * message.
 */
#include "report/immupload.h"

#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"
#include "run/immrundata.h"
#include "run/runarchive.h"

#include <QDebug>

#include <utility>

namespace ImmUpload {

namespace {

QByteArrayList withArchive(QByteArray message, const AnalyzeResult& record)
{
    QByteArrayList payloads{std::move(message)};
    const QString name = archiveName(record);
    if (name.isEmpty())
        return payloads;
    const QByteArray archive = QMqttInstance::Instance()->archivePayload(
        CMD_IMMTMPDATA_FILES, QString::fromLatin1(ImmRunData::kArchiveFolder) + name, name);
    if (!archive.isEmpty())
        payloads << archive;
    return payloads;
}

} // namespace

QString archiveName(const AnalyzeResult& record)
{
    const QString name = ImmRunData::archiveName(record.getMachineid(), record.getPanelID().toInt(),
                                                 AnalyzeResult::GetTimestamp(record.getDateTime()));
    // withArchive joins the name to the folder by plain concatenation, so a name that could act as
    // a path is turned away here; the empty string makes it send the message alone.
    if (!RunArchive::isPlainFileName(name) || name.contains(QLatin1String(".."))) {
        qWarning() << "immune archive name would leave the archive folder, not sent:" << name;
        return QString();
    }
    return name;
}

QByteArrayList resultPayloads(const AnalyzeResult& record)
{
    const QMqttInstance* cloud = QMqttInstance::Instance();
    return withArchive(cloud->command(CMD_IMMCHKRESULT, record.packImmChkResult()), record);
}

QByteArrayList faultPayloads(const AnalyzeResult& record)
{
    const QMqttInstance* cloud = QMqttInstance::Instance();
    return withArchive(cloud->command(CMD_IMMCHKERRDATA, record.packImmChkErrInfo()), record);
}

} // namespace ImmUpload
