/*
 * Lets a PC describe a test, start or cancel it, poll its progress and read its result. The
 * handlers do not run the test: they put the description into m_session and the script name into
 * m_project, then emit signals for the code that does. Progress comes from HttpRunStatus, which a
 * start resets, while the record comes from m_session. m_lock guards m_session in the accessors as
 * well as in the handlers, because the running test uses it too.
 */
#include "httprunshandler.h"

#include "common/json.h"
#include "config/devicesettingini.h"
#include "disc/dravikcode.h"
#include "factory/remotestart.h"
#include "links/hl7msg.h"
#include "platform/systempaths.h"
#include "run/httprunstatus.h"
#include "store/analyzeresult.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {

// The archive the run leaves for the PC: "./TmpData/Http7z/<panel><stamp>.7z".
QString runArchive(const AnalyzeResult& record)
{
    // The panel id is padded to two characters, so "7" becomes "07" and "12" stays. The name
    // depends on the record's time, so a record with another time points to another archive.
    return QStringLiteral("./TmpData/Http7z/%1%2.7z")
        .arg(record.getPanelID(), 2, QLatin1Char('0'))
        .arg(AnalyzeResult::GetTimestamp(record.getDateTime()));
}

// The sample names stay translated as the control server's own.
QString sampleName(int sample)
{
    // The macro only marks the texts for translation; the lookup happens on each call and follows
    // the translator installed then. Codes outside 0 to 2 give an empty name.
    static const char* const kSamples[] = {QT_TRANSLATE_NOOP("VX_HttpServerModule", "血清"),
                                           QT_TRANSLATE_NOOP("VX_HttpServerModule", "血浆"),
                                           QT_TRANSLATE_NOOP("VX_HttpServerModule", "全血")};
    return sample >= 0 && sample < 3
               ? QCoreApplication::translate("VX_HttpServerModule", kSamples[sample])
               : QString();
}

} // namespace

using namespace HttpReply;

HttpRunsHandler::HttpRunsHandler(QObject* parent) : QObject(parent) {}

void HttpRunsHandler::registerIn(HttpCommandTable& table)
{
    table.add("ControlProject", this, &HttpRunsHandler::handleControlProject);
    table.add("GetProjectStatus", this, &HttpRunsHandler::handleGetProjectStatus);
    table.add("GetProjectResult", this, &HttpRunsHandler::handleGetProjectResult);
    table.add("SetPatientInfo", this, &HttpRunsHandler::handleSetPatientInfo);
}

TestSession HttpRunsHandler::session() const
{
    // The caller gets a copy and can read it without the lock. The mutex is not recursive, so code
    // that already holds it must not call session(), record() or setRecord().
    QMutexLocker lock(&m_lock);
    return m_session;
}

void HttpRunsHandler::setRecord(const AnalyzeResult& record)
{
    // Replaces the record alone; patient, sample type and control type stay as SetPatientInfo left
    // them.
    QMutexLocker lock(&m_lock);
    m_session.record = record;
}

AnalyzeResult HttpRunsHandler::record() const
{
    QMutexLocker lock(&m_lock);
    return m_session.record;
}

void HttpRunsHandler::handleGetProjectStatus(const HttpRequest&, QReturn& reply)
{
    const HttpProjectStatus state = HttpRunStatus::get();
    QString status = state.status;
    // A finished run is reported as "ING" until its archive exists, so a PC that sees "DONE" can
    // fetch the file. This is checked anew on each poll, and "DONE" turns back into "ING" if the
    // archive is gone.
    if (status == QLatin1String("DONE")) {
        const QString archive = runArchive(record());
        if (!QFile::exists(SystemPaths::map(archive))) {
            qDebug().noquote() << QString("%1 not found").arg(archive);
            status = QStringLiteral("ING");
        }
    }
    reply.returnValue = 1;
    reply.values.insert(kStatus, status);
    reply.values.insert(kMsg, state.msg);
    reply.values.insert(QStringLiteral("countdown"), QString::number(state.countdown));
    reply.values.insert(QStringLiteral("errCode"), state.errCode);
    // The summary is sent as JSON text inside a string, so the PC has to parse it a second time.
    reply.values.insert(QStringLiteral("summary"),
                        QString::fromUtf8(Json::serialize(QVariant(state.summary))));
    reply.values.insert(QStringLiteral("errtype"), state.errtype);
}

void HttpRunsHandler::handleControlProject(const HttpRequest& request, QReturn& reply)
{
    // Set first for the refusals below that fill in only a message or the parameters.
    reply.returnValue = -3;
    const QString command = request.value(QStringLiteral("cmd")).toString();
    if (!request.contains(QStringLiteral("cmd")) ||
        (command != QLatin1String("START") && command != QLatin1String("STOP"))) {
        missing(request, reply);
        return;
    }
    // A stop is accepted whether or not a test is running; the receiver of the signal has to cope
    // with both.
    if (command == QLatin1String("STOP")) {
        accepted(reply, "success");
        qDebug() << "ControlProject STOP";
        emit cancelRequested();
        return;
    }
    if (!request.contains(QStringLiteral("param"))) {
        // Clears the script of an earlier start, which would otherwise be run again.
        m_project = HttpProjectInfo();
    } else {
        const QVariantMap param = request.value(QStringLiteral("param")).toMap();
        // A "param" that is not an object becomes an empty map and ends here too. The reply
        // returns the parameters as they were understood.
        if (!param.contains(QStringLiteral("dvkFileName"))) {
            reply.values.insert(QStringLiteral("Missing Required param"), QVariant(param));
            return;
        }
        m_project.dvkFileName = param.value(QStringLiteral("dvkFileName")).toString();
        // Only a plain script name inside the project folder is run.
        if (RemoteStart::namedScript(m_project.dvkFileName).isEmpty()) {
            qDebug().noquote() << QString("%1 not found").arg(m_project.dvkFileName);
            reply.values.insert(kMsg, QStringLiteral("File not found"));
            return;
        }
    }
    accepted(reply, "success");
    // Reset before the signal, so a poll right after the start cannot read the "DONE" of the
    // previous run.
    HttpRunStatus::set(HttpProjectStatus::afterReset());
    qDebug() << "ControlProject START";
    emit startRequested();
}

void HttpRunsHandler::handleSetPatientInfo(const HttpRequest& request, QReturn& reply)
{
    reply.returnValue = -3;
    auto refuse = [&] { missing(request, reply); };
    if (!request.contains(QStringLiteral("cmd")))
        return refuse();
    // Here "cmd" holds a whole JSON object as text, not a keyword.
    const QString text = request.value(QStringLiteral("cmd")).toString();
    qDebug().noquote() << "patientInfo:" << text;
    bool ok = false;
    const QVariant parsed = Json::parse(text.toUtf8(), &ok);
    if (!ok || parsed.typeId() != QMetaType::QVariantMap)
        return refuse();
    const QVariantMap info = parsed.toMap();
    for (const char* key : {"Type", "Chkdatatime", "tester", "Info"}) {
        if (!info.contains(QLatin1String(key)))
            return refuse();
    }
    const int type = info.value(QStringLiteral("Type")).toInt();
    qDebug() << "iType:" << type;
    const qint64 stamp = info.value(QStringLiteral("Chkdatatime")).toLongLong();
    const QDateTime time = AnalyzeResult::timestampToDateTime(stamp);
    qDebug().noquote() << "ChkDatetime:" << time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    {
        // The lock ends with this block because describe() takes the same mutex and would
        // otherwise wait for itself forever.
        QMutexLocker lock(&m_lock);
        m_session.record.setDateTime(time);
    }
    if (!describe(type, info.value(QStringLiteral("Info")).toMap()))
        return refuse();
    // Emitted after the session is filled and with the lock released, so a receiver may call
    // session() or record(). describe() has let only types 0 and 1 through, so false means a
    // patient sample.
    emit qcChosen(type == 1);
    accepted(reply, "指令接收成功");
}

bool HttpRunsHandler::describe(int type, const QVariantMap& details)
{
    // All keys of a type are checked before anything is written, so incomplete details change
    // nothing in the session.
    auto has = [&](std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            if (!details.contains(QLatin1String(key)))
                return false;
        }
        return true;
    };
    QMutexLocker lock(&m_lock);
    if (type == 0 && has({"PatientAge", "PatientSex", "PatientSwatch"})) {
        PatientInfo& patient = m_session.patient;
        // Without this, fields the new description does not set would survive from the previous
        // patient.
        patient.clear();
        patient.setAge(details.value(QStringLiteral("PatientAge")).toInt());
        patient.setSex(details.value(QStringLiteral("PatientSex")).toString());
        const int sample = details.value(QStringLiteral("PatientSwatch")).toInt();
        // The number is kept even when it is out of range and its name comes out empty.
        m_session.sampleType = sample;
        patient.setSwatchType(sampleName(sample));
        return true;
    }
    if (type == 1 && has({"QCLot", "QCType"})) {
        m_session.controlType = details.value(QStringLiteral("QCType")).toInt();
        m_session.record.setLotNo(details.value(QStringLiteral("QCLot")).toString());
        return true;
    }
    // Unknown types end here as well as incomplete details.
    return false;
}

void HttpRunsHandler::handleGetProjectResult(const HttpRequest&, QReturn& reply)
{
    // Status and record are each copied once, so a change during the reply does not mix two states
    // of either. Nothing here waits for the run to end: the answer describes the record held at
    // the moment.
    const HttpProjectStatus state = HttpRunStatus::get();
    const AnalyzeResult last = record();
    reply.returnValue = 1;
    reply.values.insert(QStringLiteral("machineId"), DeviceSettingIni::Instance()->getDeviceID());
    reply.values.insert(QStringLiteral("timestampValue"),
                        AnalyzeResult::GetTimestamp(last.getDateTime()));
    reply.values.insert(QStringLiteral("panelId"), QString::number(DravikCode::current().panelid));
    reply.values.insert(QStringLiteral("errCode"), state.errCode);
    reply.values.insert(QStringLiteral("errMsg"),
                        QString::fromUtf8(Json::serialize(QVariant(state.summary))));
    reply.values.insert(QStringLiteral("errtype"), state.errtype);
    // Type 0 is packed as a patient report and type 1 as a quality control report; any other type
    // leaves "reportInfo" out.
    if (state.analyzetype == 0)
        reply.values.insert(QStringLiteral("reportInfo"),
                            QString::fromUtf8(HL7msg::Instance()->packmessage(last)));
    else if (state.analyzetype == 1)
        reply.values.insert(
            QStringLiteral("reportInfo"),
            QString::fromUtf8(HL7msg::Instance()->packqcmessageEx(last.getQualityControlDB())));
}
