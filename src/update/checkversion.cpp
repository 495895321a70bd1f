/*
 * Fetches version.xml into the working directory and compares the versions offered there with
 * those the device runs. startDownload() opens the local file and sends the request,
 * Slots_httpReadyRead() writes the answer piece by piece, and Slots_httpFinished() closes the file
 * before it announces success. The flag running spans that whole path and keeps a second fetch
 * out. compareXMLVersion() sends no request of its own: it looks the offered version up through
 * UpdateSoftConfiguration and answers twice, by a signal and by its return value.
 */
#include "checkversion.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/serverhosts.h"
#include "config/updatesoftconfiguration.h"
#include "instrument/immunecomdata.h"
#include "instrument/mcuctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTimer>

namespace {

const QString kVersionFile = QStringLiteral("version.xml");
const QString kTag = QStringLiteral("Corvianta1");

QString serverValue(const QString& node, const QString& key)
{
    return UpdateSoftConfiguration().getValue(kTag, node, key);
}

} // namespace

checkVersion::checkVersion(QObject* parent)
    : QObject(parent),
      url(QStringLiteral("http://%1/updatesoft/version.xml").arg(ServerHosts::downloadServer())),
      timeout(new QTimer(this))
{
    // Registered by name so that updateType can be carried as a signal argument over a queued
    // connection.
    qRegisterMetaType<updateType>("updateType");
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this, [this] {
        qWarning() << "no answer for" << url.toString();
        // Aborting makes the reply emit finished(), so a timeout ends in Slots_httpFinished() as a
        // network error and running is cleared there.
        if (reply)
            reply->abort();
    });
}

checkVersion::~checkVersion()
{
    if (reply)
        reply->deleteLater();
    if (manager)
        manager->deleteLater();
    // The file has no QObject parent, so nothing else would delete it; deleting a null pointer
    // does nothing.
    delete file;
}

bool checkVersion::startDownload()
{
    if (running)
        return false;
    running = true;
    QFile::remove(kVersionFile);
    if (reply) {
        // The old reply must not reach the slots any more, since they would act on the new file
        // and the new reply. Its deletion is deferred because this call may come from a receiver
        // of Signals_downloadFinished, while that reply is still emitting finished().
        reply->disconnect(this);
        reply->deleteLater();
        reply = nullptr;
    }
    if (manager)
        manager->deleteLater();
    delete file;
    manager = new QNetworkAccessManager(this);
    file = new QFile(kVersionFile);
    // Without a file no request goes out and no signal follows; the return value is the only
    // notice.
    if (!file->open(QIODevice::WriteOnly)) {
        running = false;
        return false;
    }
    reply = manager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::readyRead, this, &checkVersion::Slots_httpReadyRead,
            Qt::UniqueConnection);
    connect(reply, &QNetworkReply::finished, this, &checkVersion::Slots_httpFinished,
            Qt::UniqueConnection);
    timeout->start(Clock::scaled(kRequestTimeoutMs));
    return true;
}

void checkVersion::Slots_httpReadyRead()
{
    // Every piece that arrives restarts the timer, so the limit counts silence and not the length
    // of the whole download.
    timeout->start(Clock::scaled(kRequestTimeoutMs));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body of an answer with status 300 or above, such as a 404 page, is kept out of
    // version.xml.
    if (file && reply->error() == QNetworkReply::NoError && status < 300)
        file->write(reply->readAll());
}

void checkVersion::Slots_httpFinished()
{
    timeout->stop();
    // The data must be on file and the file closed before the signal, because a receiver may read
    // it at once. running is cleared before the signal too, so that a receiver can start the next
    // fetch directly.
    file->flush();
    file->close();
    const bool ok = reply->error() == QNetworkReply::NoError;
    running = false;
    if (ok)
        emit Signals_downloadFinished();
    else
        qWarning() << "version.xml:" << reply->errorString();
}

bool checkVersion::compareSoftVersion(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        // Parts compare as numbers, not as text: "1.10" is newer than "1.9" because 10 > 9. "1.2"
        // and "1.2.0" are equal, as the missing part counts as 0, and equal versions return false.
        const int x = i < left.size() ? left.at(i).toInt() : 0;
        const int y = i < right.size() ? right.at(i).toInt() : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

int checkVersion::firmwareNumber(const QString& text)
{
    return QString(text).remove(QLatin1Char('.')).toInt();
}

// Compares with the points removed: "01.06" on the server becomes "0106" and reads 106, which is
// newer than "01.05" on the device, read as 105. The signal carries the text without points. An
// empty device version reads 0, so a positive number from the server counts as newer.
bool checkVersion::compareFirmware(updateType kind, const QString& node, const QString& device)
{
    const QString digits = serverValue(node, QStringLiteral("version")).remove(QLatin1Char('.'));
    const bool newer = firmwareNumber(digits) > firmwareNumber(device);
    // The immune module has its own pair of signals, so a receiver connected to those alone hears
    // nothing of the other kinds.
    if (kind == UPDATE_STM32) {
        if (newer)
            emit Signals_findImmNewVersion(UPDATE_STM32, digits);
        else
            emit Signals_ImmAlreadyLatest();
    } else if (newer) {
        emit Signals_findNewVersion(kind, digits);
    } else {
        emit Signals_AlreadyLatest();
    }
    return newer;
}

bool checkVersion::compareXMLVersion(updateType kind)
{
    switch (kind) {
    case UPDATE_SOFT: {
        const QString key = InterfaceLanguage::current() == InterfaceLanguage::CH
                                ? QStringLiteral("version_zh")
                                : QStringLiteral("version_en");
        const QString version = serverValue(QStringLiteral("V4soft"), key);
        const bool newer = compareSoftVersion(version, QString::fromLatin1(kUpdateVersion));
        if (newer)
            emit Signals_findNewVersion(UPDATE_SOFT, version);
        else
            emit Signals_AlreadyLatest();
        return newer;
    }
    case UPDATE_H606:
        return compareFirmware(kind, QStringLiteral("H606"), TempCtl::Instance()->Get606Version());
    case UPDATE_FPGA:
        return compareFirmware(kind,
                               DeviceSettingIni::Instance()->getFPGA() == 2
                                   ? QStringLiteral("FPGA_LA")
                                   : QStringLiteral("FPGA"),
                               McuCtl::Instance()->fpgaVersion);
    case UPDATE_STM32:
        return compareFirmware(kind, QStringLiteral("STM32"),
                               ImmuneComdata::Instance()->hardwareVersion.get());
    // Other kinds emit no signal, so a caller that waits for one gets only this false.
    default:
        return false;
    }
}
