/*
 * Posts a form request for calibrations newer than the last recorded time and stores what comes
 * back. requestCalibrateData() builds the body on the caller's thread and posts it on the object's
 * own. The manager's finished signal then leads to readNetworkData(), which checks the exchange
 * before it stores anything. The Last-Update header of a stored reply becomes the Lasttime of the
 * next request of that kind, so it may be recorded only after storing has succeeded.
 */
#include "cloud/calibrationdownload.h"

#include "calc/calibrateinfo.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "config/serverhosts.h"
#include "config/serviceaccount.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

std::function<QString()> s_immuneMachineId;
CalibrationDownload::NetworkFactory s_networkFactory;

const char kDefaultLastTime[] = "202301010000";
const int kRequestTimeoutMs = 30000;

// "name=value" with the value percent-encoded (letters, digits and "-._~"
// stay as they are).
QByteArray formField(const char* name, const QString& value)
{
    // Encoding keeps a value from breaking the form apart: "a&b" is sent as "a%26b", so its
    // ampersand does not start a new field.
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

// Created by the first Instance() call of any thread.
ProcessInstance<CalibrationDownload> s_instance{&CalibrationDownload::resetInstanceForTest};

} // namespace

CalibrationDownload* CalibrationDownload::Instance()
{
    return s_instance.get([] {
        auto* download = new CalibrationDownload;
        // A network manager answers only on a thread with an event loop.
        if (QCoreApplication* app = QCoreApplication::instance())
            download->moveToThread(app->thread());
        return download;
    });
}

void CalibrationDownload::resetInstanceForTest()
{
    delete s_instance.take();
}

void CalibrationDownload::setImmuneMachineIdSource(std::function<QString()> source)
{
    s_immuneMachineId = std::move(source);
}

void CalibrationDownload::setNetworkFactoryForTest(NetworkFactory factory)
{
    s_networkFactory = std::move(factory);
}

CalibrationDownload::CalibrationDownload()
    : m_manager(s_networkFactory ? s_networkFactory(this) : new QNetworkAccessManager(this)),
      m_url(QString("http://%1%2").arg(ServerHosts::mqttServer(), kServicePath))
{
    // The connection belongs to the manager, not to one reply, so every request ends in the same
    // slot, failed and timed-out ones included.
    connect(m_manager, &QNetworkAccessManager::finished, this,
            &CalibrationDownload::readNetworkData);
}

CalibrationDownload::~CalibrationDownload() = default;

void CalibrationDownload::requestCalibrateData(int kind)
{
    // Built before the call is handed over, so the settings are read at the moment of the request.
    // The lambda holds its own copy of the body, as it may run after this function has returned.
    const QByteArray body = requestBody(kind);
    // The network manager belongs to the download's thread.
    QMetaObject::invokeMethod(this, [this, body] { postRequest(body); });
}

QByteArray CalibrationDownload::requestBody(int kind) const
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const bool biochemistry = kind == 0;
    QString lastTime;
    QString machineId;
    if (biochemistry) {
        // A flag of 0 makes the biochemistry request start from the default time instead of the
        // stored one. readNetworkData() sets the flag to 1, so later requests go on from the
        // recorded time. The immunoassay branch does not look at it.
        lastTime = settings->getNeedResetCaliTime() == 0 ? QString(kDefaultLastTime)
                                                         : settings->getLastCalibratetime();
        machineId = settings->getDeviceID();
    } else {
        lastTime = settings->getLastImmCalibratetime();
        machineId = s_immuneMachineId ? s_immuneMachineId() : QString();
    }
    const QList<QByteArray> fields{
        formField("username", ServiceAccount::userName()),
        formField("password", ServiceAccount::password()),
        formField("CMD", "GetCalibrateData"),
        formField("Lasttime", lastTime),
        formField("DeviceType", biochemistry ? "CorviantaV4" : "CorviantaRV1"),
        formField("Checktype", "Dual"),
        formField("Machineid", machineId),
    };
    QByteArray body;
    for (const QByteArray& field : fields)
        body += (body.isEmpty() ? "" : "&") + field;
    return body;
}

void CalibrationDownload::postRequest(const QByteArray& body)
{
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // The calibration server's answer, not a hardware wait.
    request.setTransferTimeout(Clock::replyWait(kRequestTimeoutMs));
    m_manager->post(request, body);
}

void CalibrationDownload::readNetworkData(QNetworkReply* reply)
{
    // The slot has to dispose of the reply. Deletion waits for the event loop, so the reply stays
    // usable to the end of this function, early returns included.
    reply->deleteLater();
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    QByteArray body = reply->readAll();
    // Qt's HTTP stack can end a reply without an error when the server
    // closed the connection before the whole body came: a body shorter than
    // its announced length is a cut, never a completed exchange.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Taken now because the body is moved into readDownload() further down.
    const qint64 received = body.size();
    // 320 bytes of an announced 500 are a cut. Without a length header nothing can be compared and
    // the body counts as whole.
    const bool whole = !length.isValid() || received >= length.toLongLong();
    const bool answered = reply->error() == QNetworkReply::NoError && whole;
    if (answered)
        settings->setLastCalibrateSuccess(Clock::now().toString("yyyy-MM-dd hh:mm:ss"));
    m_lastAnswered = answered;

    bool parsed = false;
    const QVariantMap tree = CalibrateInfo::readDownload(std::move(body), &parsed);
    settings->setNeedResetCaliTime(1);

    const QString lastUpdate = QString::fromUtf8(reply->rawHeader("Last-Update"));
    if (reply->hasRawHeader("Last-Update"))
        qDebug() << lastUpdate;
    else
        qDebug() << "no Last-Update header";
    const QString updateTest = QString::fromUtf8(reply->rawHeader("Update-Test"));
    if (!reply->hasRawHeader("Update-Test"))
        qDebug() << "no Update-Test header";

    // An error page is never calibration data, whatever its body holds.
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "calibration download failed:" << reply->errorString();
        return;
    }
    if (!whole) {
        qWarning() << "calibration download cut short:" << received << "of" << length.toLongLong()
                   << "bytes";
        return;
    }
    // With nothing to store the recorded time stays as it was, and the next request asks from the
    // same point again.
    if (!parsed || tree.isEmpty())
        return;
    // Only the exact text "RV" selects the immunoassay side; a missing header gives an empty
    // string and so means biochemistry.
    const bool immune = updateTest == "RV";
    if (CalibrateInfo::Instance()->storeDownload(tree, immune, lastUpdate))
        recordTime(immune, lastUpdate);
}

void CalibrationDownload::recordTime(bool immune, const QString& lastUpdate)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    if (immune)
        settings->setLastImmCalibratetime(lastUpdate);
    else
        settings->setLastCalibratetime(lastUpdate);
    // Emitted after the setting is written, so that a directly connected receiver already reads
    // the new time.
    emit calibrationTimeUpdated(immune);
}
