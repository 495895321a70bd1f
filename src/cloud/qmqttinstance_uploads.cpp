// The server's messages routed to their handlers; result uploads, their
// acknowledgements, the record chains and the calibration-time reports.
#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"

#include "common/json.h"
#include "platform/systempaths.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <functional>
#include <utility>

namespace {

// Both folders end in a slash because the file names below are appended to them directly.
const QString kChkArchiveDir = QStringLiteral("./TmpData/7z/");
const QString kImmArchiveDir = QStringLiteral("./ImmTmpData/7z/");

using Handler = std::function<void(QMqttInstance*, QDataStream&)>;

// The same GetTimestamp conversion as in rowStamp, here as decimal text for use in an archive
// name.
QString stampText(const AnalyzeResult& result)
{
    return QString::number(AnalyzeResult::GetTimestamp(result.getDateTime()));
}

// Pads to at least two characters and cuts nothing: "7" becomes "07", "12" stays, "123" stays, and
// an empty id becomes "00".
QString panelPart(const QString& panelId)
{
    return panelId.rightJustified(2, QLatin1Char('0'));
}

// A stored row time ("yyyy-MM-ddTHH:mm:ss") as a cloud time stamp.
qint64 rowStamp(const QVariant& value)
{
    QDateTime time = QDateTime::fromString(value.toString(), SqliteInterface::kDateTimeFormat);
    // Text that doesn't match the store's format gets a second try through QVariant's own date
    // conversion, which also covers a value that isn't held as text.
    if (!time.isValid())
        time = value.toDateTime();
    return AnalyzeResult::GetTimestamp(time);
}

// What the server sends back to name one uploaded record. The four values together are passed to
// the store to find the row.
struct Acknowledgement
{
    int stamp = 0;
    int panelId = 0;
    QString lot;
    int index = 0;
};

// The values must be read in the order they stand in the stream: stamp, panel, lot, index.
// Swapping two reads would shift every value after them.
Acknowledgement readAcknowledgement(QDataStream& in)
{
    Acknowledgement ack;
    // Read through qint32 locals because the stream's operators go by the type's width, and these
    // values take 32 bits each.
    qint32 stamp = 0;
    qint32 panel = 0;
    qint32 index = 0;
    in >> stamp >> panel >> ack.lot >> index;
    ack.stamp = stamp;
    ack.panelId = panel;
    ack.index = index;
    return ack;
}

// For the shorter messages that begin with a stamp; whatever follows it stays in the stream for
// the caller.
int readStamp(QDataStream& in)
{
    qint32 stamp = 0;
    in >> stamp;
    return stamp;
}

} // namespace

// The handlers in the order the names are compared.
bool QMqttInstance::dispatch(const QString& name, QDataStream& in)
{
    // Built once, at the first call. The entries capture nothing and get the connection as an
    // argument, so the one table serves whichever instance calls. Handlers that take no stream are
    // wrapped in a lambda to fit the common signature.
    static const std::pair<QString, Handler> kHandlers[] = {
        {CMD_ROOTPATH, [](QMqttInstance* c, QDataStream&) { c->ParseRootPath(); }},
        {CMD_PATHFILE, &QMqttInstance::ParsePathFile},
        {CMD_FILE_DOWNLOAD_TO_SERVER, &QMqttInstance::ParseFileDownload},
        {CMD_PING, [](QMqttInstance* c, QDataStream&) { c->ParsePing(); }},
        {CMD_FILE_UPLOAD_TO_CLIENT, &QMqttInstance::ParseFileUpload},
        {CMD_FILE_UPLOAD_TO_SERVER_SUCCESS, &QMqttInstance::ParseFileUploadSuccess},
        {CMD_FILE_DELETE, &QMqttInstance::ParseFileDelete},
        {CMD_TIMECALIBRATION, &QMqttInstance::ParseTimeCalibration},
        {CMD_RESTOREFAC, &QMqttInstance::ParseRestoreToFac},
        {CMD_ADJUSTTEMP_GET, [](QMqttInstance* c, QDataStream&) { c->ParseAdjustTempGet(); }},
        {CMD_ADJUSTTEMP_SET, &QMqttInstance::ParseAdjustTempSet},
        {CMD_PATIENTINFO, &QMqttInstance::ParsePatientUpdate},
        {CMD_MACHINEERRDATA, &QMqttInstance::ParseMachineUpdate},
        {CMD_CHKRESULT_SUCCESS,
         [](QMqttInstance* c, QDataStream& s) {
             // The store is updated before the signal goes out, so a directly connected slot runs
             // after the update. The other entries that update and then emit keep the same order.
             c->ParseChkResultUpdate(s);
             emit c->Signals_MQTT_ResultSuccess();
         }},
        {CMD_IMMMACHINEERRDATA, &QMqttInstance::ParseImmMachineUpdate},
        {CMD_COMPENSATE_SUCCESS,
         [](QMqttInstance* c, QDataStream&) { emit c->Signals_MQTT_CompensateSuccess(); }},
        {CMD_CHKERRDATA_SUCCESS,
         [](QMqttInstance* c, QDataStream& s) {
             c->ParseChkerrdataUpdate(s);
             emit c->Signals_MQTT_ResultSuccess();
         }},
        {CMD_IMMCHKRESULT_SUCCESS,
         [](QMqttInstance* c, QDataStream& s) {
             c->ParseImmChkResultUpdate(s);
             emit c->Signals_MQTT_ResultSuccess();
         }},
        {CMD_IMMCHKERRDATA_SUCCESS,
         [](QMqttInstance* c, QDataStream& s) {
             c->ParseImmChkerrdataUpdate(s);
             emit c->Signals_MQTT_ResultSuccess();
         }},
        {CMD_QCRESULT_SUCCESS,
         [](QMqttInstance* c, QDataStream& s) {
             c->ParseQCdataUpdate(s);
             emit c->Signals_MQTT_ResultSuccess();
         }},
        {CMD_MACHINEVERSIONS, &QMqttInstance::ParseMachineVersions},
    };
    // The comparison is exact, case included, and the first match ends the search. A name without
    // an entry leaves the stream unread and returns false.
    for (const auto& [command, handler] : kHandlers) {
        if (command == name) {
            handler(this, in);
            return true;
        }
    }
    return false;
}

// An empty payload means there is no archive to send, so nothing is published and the caller isn't
// told.
void QMqttInstance::publishArchive(const QString& command, const QString& path, const QString& name)
{
    const QByteArray payload = archivePayload(command, path, name);
    if (!payload.isEmpty())
        PublishPayload(payload);
}

QByteArray QMqttInstance::archivePayload(const QString& command, const QString& path,
                                         const QString& name) const
{
    // Only the file access uses the mapped path; the message carries the path as it was passed in.
    QFile file(SystemPaths::map(path));
    // A missing or unopenable archive gives an empty payload without a log line, unlike a short
    // read below.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray contents = file.readAll();
    // Catches a read that stopped early: 900 bytes read from a file of 1000 are dropped rather
    // than sent as if complete.
    if (contents.size() != file.size()) {
        qWarning() << "archive not read whole, not sent:" << path;
        return QByteArray();
    }
    // The "this->" is needed because the parameter named command hides the method. The cast fixes
    // the length at 64 bits, whatever type size() returns.
    return this->command(command, name, path, static_cast<qint64>(contents.size()), contents);
}

namespace {

// The archive of a biochemistry record (result, failed run or QC).
std::pair<QString, QString> chkArchive(const QString& panelId, const AnalyzeResult& result)
{
    // With panel "7" and stamp text 1700000000 the file is "071700000000.7z". The local path uses
    // it as it is, while the name sent along has the shortened device id in front, as the local
    // name doesn't tell machines apart.
    const QString file = panelPart(panelId) + stampText(result) + QStringLiteral(".7z");
    return {kChkArchiveDir + file, DeviceVersions::lastSix(DeviceVersions::deviceId()) + file};
}

// The archive of an immune record; none when the machine id would lead
// the path out of its folder.
std::pair<QString, QString> immArchive(const AnalyzeResult& result)
{
    // Here the machine id is part of the file name itself, so path and sent name share it: id
    // "A1", panel "3" and stamp text 1700000000 give "A1031700000000.7z".
    const QString file = result.getMachineid() + panelPart(result.getPanelID()) +
                         stampText(result) + QStringLiteral(".7z");
    const QString path = kImmArchiveDir + file;
    // The id comes from the record, so the name is checked before use. An id such as "../x" fails
    // on the slash; the comparison of cleaned paths then requires the file to lie directly in the
    // archive folder.
    if (file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
        QDir::cleanPath(path) != QDir::cleanPath(kImmArchiveDir) + QLatin1Char('/') + file) {
        qWarning() << "immune machine id unfit for an archive name:" << result.getMachineid();
        return {};
    }
    return {path, file};
}

// The panel id is the fifth part of the first value's discType: "a-b-c-d-7" gives "7". No values,
// or fewer than five parts, give an empty string, which panelPart then turns into "00".
QString qcPanelId(const AnalyzeResult& result)
{
    const auto& values = result.getQualityControlDB();
    if (values.isEmpty())
        return QString();
    return values.first().discType.split(QLatin1Char('-')).value(4);
}

} // namespace

// Builds the messages for one record in sending order. A missing archive is left out and never
// holds back the record itself.
QByteArrayList QMqttInstance::recordPayloads(RecordUpload upload, const AnalyzeResult& result) const
{
    QByteArrayList payloads;
    const auto archive = [&](const QString& command, const std::pair<QString, QString>& file) {
        // An empty path is how immArchive refuses a name.
        if (file.first.isEmpty())
            return;
        const QByteArray payload = archivePayload(command, file.first, file.second);
        if (!payload.isEmpty())
            payloads << payload;
    };
    // The order differs by kind: the two results send their archive before the record, while
    // failed runs and QC send the record first.
    switch (upload) {
    case RecordUpload::ChkResult:
        archive(CMD_TMPDATA_FILES, chkArchive(result.getPanelID(), result));
        payloads << command(CMD_CHKRESULT, result.packChkResult());
        break;
    case RecordUpload::ChkErr:
        payloads << command(CMD_CHKERRDATA, result.packChkErrInfo());
        archive(CMD_TMPDATA_FILES, chkArchive(result.getPanelID(), result));
        break;
    case RecordUpload::QcResult:
        payloads << command(CMD_QCRESULT, result.packQCResult());
        archive(CMD_TMPDATA_FILES, chkArchive(qcPanelId(result), result));
        break;
    case RecordUpload::ImmChkResult:
        archive(CMD_IMMTMPDATA_FILES, immArchive(result));
        payloads << command(CMD_IMMCHKRESULT, result.packImmChkResult());
        break;
    case RecordUpload::ImmChkErr:
        payloads << command(CMD_IMMCHKERRDATA, result.packImmChkErrInfo());
        archive(CMD_IMMTMPDATA_FILES, immArchive(result));
        break;
    }
    return payloads;
}

// Publishes in list order, so the order set in recordPayloads is the order of the publish calls.
void QMqttInstance::upload(RecordUpload upload, const AnalyzeResult& result)
{
    for (const QByteArray& payload : recordPayloads(upload, result))
        PublishPayload(payload);
}

void QMqttInstance::UploadChkResult(AnalyzeResult result)
{
    upload(RecordUpload::ChkResult, result);
}

void QMqttInstance::UploadChkerrResult(AnalyzeResult result)
{
    upload(RecordUpload::ChkErr, result);
}

void QMqttInstance::UploadQCResult(AnalyzeResult result)
{
    upload(RecordUpload::QcResult, result);
}

void QMqttInstance::UploadImmChkResult(AnalyzeResult result)
{
    upload(RecordUpload::ImmChkResult, result);
}

void QMqttInstance::UploadImmChkerrResult(AnalyzeResult result)
{
    upload(RecordUpload::ImmChkErr, result);
}

// Sends the time alone; the immune report below puts a shortened machine id before it.
void QMqttInstance::CalibrationTimeUpload()
{
    PublishPayload(command(CMD_CAUPDATEINFO, DeviceSettingIni::Instance()->getLastCalibratetime()));
}

void QMqttInstance::ImmCalibrationTimeUpload()
{
    PublishPayload(command(CMD_IMMCAUPDATEINFO,
                           DeviceVersions::lastSix(DeviceVersions::immuneMachineId()),
                           DeviceSettingIni::Instance()->getLastImmCalibratetime()));
}

// Only updates the store. The success signal comes from the entry in dispatch, so a direct call
// doesn't emit it.
void QMqttInstance::ParseChkResultUpdate(QDataStream& in)
{
    const Acknowledgement a = readAcknowledgement(in);
    SqliteInterface::Instance()->updateChkResultState(a.stamp, a.panelId, a.lot, a.index);
}

void QMqttInstance::ParseChkerrdataUpdate(QDataStream& in)
{
    const Acknowledgement a = readAcknowledgement(in);
    SqliteInterface::Instance()->updateChkErrState(a.stamp, a.panelId, a.lot, a.index);
}

void QMqttInstance::ParseImmChkResultUpdate(QDataStream& in)
{
    const Acknowledgement a = readAcknowledgement(in);
    SqliteInterface::Instance()->updateImmChkResultState(a.stamp, a.panelId, a.lot, a.index);
}

void QMqttInstance::ParseImmChkerrdataUpdate(QDataStream& in)
{
    const Acknowledgement a = readAcknowledgement(in);
    SqliteInterface::Instance()->updateImmChkErrState(a.stamp, a.panelId, a.lot, a.index);
}

// A QC acknowledgement has its own layout, a stamp and then the disc type, so readAcknowledgement
// can't be used for it.
void QMqttInstance::ParseQCdataUpdate(QDataStream& in)
{
    const int stamp = readStamp(in);
    QString discType;
    in >> discType;
    SqliteInterface::Instance()->updateQCState(stamp, discType);
}

// Sends at most one edited patient row, the first the query returns. The rest follow one by one,
// as each acknowledgement calls this again through ParsePatientUpdate, until no row is found.
void QMqttInstance::sendPatientEdit()
{
    QSqlQuery row = SqliteInterface::Instance()->queryPatientData_new(
        SqlCondition().equals(QStringLiteral("patientupdate"), 1), true);
    if (!row.next())
        return;
    // The columns are taken by position, so a change to the column order of the query must be
    // matched here. The order of the entries doesn't matter, since QVariantMap sorts by key.
    const QVariantMap body{
        {"age", row.value(10).toString()},
        {"chkdatetime", rowStamp(row.value(3))},
        {"id", row.value(9).toString()},
        {"machineid", DeviceVersions::lastSix(DeviceVersions::deviceId())},
        {"mastername", row.value(8).toString()},
        {"petname", row.value(7).toString()},
        {"sex", row.value(11).toString()},
        {"species", row.value(6).toString()},
    };
    PublishPayload(command(CMD_PATIENTINFO, Json::serialize(body)));
}

void QMqttInstance::sendMachineError()
{
    QSqlQuery row = SqliteInterface::Instance()->queryMachineErrData();
    if (!row.next())
        return;
    // Positions again, and a different layout from the immune table: the time is column 0 here and
    // column 1 there.
    const QVariantMap body{
        {"errcode", row.value(1).toString()},
        {"errdatetime", rowStamp(row.value(0))},
        {"hardware1version", row.value(4).toString()},
        {"hardware2version", row.value(5).toString()},
        {"machineid", DeviceVersions::lastSix(DeviceVersions::deviceId())},
        {"softversion", row.value(3).toString()},
        {"summary", row.value(2).toString()},
    };
    PublishPayload(command(CMD_MACHINEERRDATA, Json::serialize(body)));
}

void QMqttInstance::sendImmMachineError()
{
    QSqlQuery row = SqliteInterface::Instance()->queryImmMachineErrData();
    if (!row.next())
        return;
    // The machine id comes from the row, not from this device's settings as in sendMachineError,
    // which moves the code, time and summary one column on.
    const QVariantMap body{
        {"errcode", row.value(2).toString()},         {"errdatetime", rowStamp(row.value(1))},
        {"hardwareversion", row.value(5).toString()}, {"machineid", row.value(0).toString()},
        {"softversion", row.value(4).toString()},     {"summary", row.value(3).toString()},
    };
    PublishPayload(command(CMD_IMMMACHINEERRDATA, Json::serialize(body)));
}

// The acknowledged row is updated before the next is looked up; the other way round, the query
// could pick the same row again.
void QMqttInstance::ParsePatientUpdate(QDataStream& in)
{
    SqliteInterface::Instance()->updateState(readStamp(in));
    sendPatientEdit();
}

void QMqttInstance::ParseMachineUpdate(QDataStream& in)
{
    SqliteInterface::Instance()->updateErrState(readStamp(in));
    sendMachineError();
}

// The same chain as for the other machine errors, on the immune table: one acknowledgement in, at
// most one error out.
void QMqttInstance::ParseImmMachineUpdate(QDataStream& in)
{
    SqliteInterface::Instance()->updateImmErrState(readStamp(in));
    sendImmMachineError();
}
