/*
 * Downloads an update package over HTTP into a local file, resuming after the bytes already there,
 * and announces it once complete. A downloadServerFile overload opens the file and compares its
 * size with the stored one, then either announces at once or calls request(). From there the
 * reply's signals drive the work: the headers may empty the file, body data is appended, progress
 * stores the full size, and the end of the reply decides between success and failure. These slots
 * share one file, reply and stall timer, and opening a new file first drops the transfer before
 * it.
 */
#include "updateinterface.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/serverhosts.h"
#include "instrument/immunecomdata.h"
#include "platform/clock.h"
#include "update/updatekeys.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kHttpOk = 200;

int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Shared by all instances and empty until setNetworkFactoryForTest fills it; while it is empty,
// openLocalFile builds a plain QNetworkAccessManager.
updateInterface::NetworkFactory& networkFactory()
{
    static updateInterface::NetworkFactory factory;
    return factory;
}

} // namespace

updateInterface::updateInterface()
    : frameStream(&frameBuffer),
      softUrl(QStringLiteral("http://%1/updatesoft/").arg(ServerHosts::downloadServer())),
      updatesUrl(QStringLiteral("http://%1/updates/").arg(ServerHosts::downloadServer())),
      stallTimer(new QTimer(this))
{
    qRegisterMetaType<updateType>("updateType");
    frameBuffer.open(QIODevice::WriteOnly);
    frameStream.setVersion(QDataStream::Qt_4_8);
    // Multi-byte fields leave high byte first: the address 0x00100000 goes out as 00 10 00 00.
    frameStream.setByteOrder(QDataStream::BigEndian);
    stallTimer->setSingleShot(true);
    connect(stallTimer, &QTimer::timeout, this, &updateInterface::Slots_stalled);
    connectImmuneLink();
}

// Runs from the constructor and again before each STM32 install. Qt::UniqueConnection drops the
// repeats; a doubled spinext connection would send two frames for one request.
void updateInterface::connectImmuneLink()
{
    ImmuneComdata* immune = ImmuneComdata::Instance();
    connect(immune, &ImmuneComdata::spinext, this, &updateInterface::sendstm32next,
            Qt::UniqueConnection);
    connect(immune, &ImmuneComdata::spiagain, this, &updateInterface::sendstm32again,
            Qt::UniqueConnection);
    connect(immune, &ImmuneComdata::geterr, this, &updateInterface::Signals_STM32comerr,
            Qt::UniqueConnection);
    connect(immune, &ImmuneComdata::closecom, this, &updateInterface::Signals_STM32comclose,
            Qt::UniqueConnection);
}

updateInterface::~updateInterface()
{
    freeLocalValue();
}

QString updateInterface::packageName(updateType type)
{
    switch (type) {
    case UPDATE_SOFT:
        return InterfaceLanguage::current() == InterfaceLanguage::CH
                   ? QStringLiteral("CorviantaV4_arm_zh.7z")
                   : QStringLiteral("CorviantaV4_arm_en.7z");
    case UPDATE_H606:
        return QStringLiteral("Corvianta_606.7z");
    case UPDATE_FPGA:
        return DeviceSettingIni::Instance()->getFPGA() == 2 ? QStringLiteral("Corvianta_FPGA_LA.7z")
                                                            : QStringLiteral("Corvianta_FPGA.7z");
    case UPDATE_STM32:
        return QStringLiteral("Corvianta_STM32.7z");
    default:
        return QString();
    }
}

void updateInterface::setNetworkFactoryForTest(NetworkFactory factory)
{
    networkFactory() = std::move(factory);
}

void updateInterface::freeLocalValue()
{
    stallTimer->stop();
    if (reply) {
        // abort() emits finished at once, so the slots come off first; otherwise
        // Slots_httpFinished would report a dropped download as failed. deleteLater() keeps the
        // reply alive in case this runs inside one of its own signals.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    if (networkManager) {
        networkManager->deleteLater();
        networkManager = nullptr;
    }
    delete localFile;
    localFile = nullptr;
}

bool updateInterface::openLocalFile(const QString& name)
{
    freeLocalValue();
    networkManager = networkFactory() ? networkFactory()(this) : new QNetworkAccessManager(this);
    localFile = new QFile(name);
    // Append puts every write at the end, so resumed bytes follow the old ones, and a missing file
    // is created with size 0. The file's size is thus also the offset to resume from.
    return localFile->open(QIODevice::ReadWrite | QIODevice::Append);
}

bool updateInterface::downloadServerFile(updateType type, const QString& version)
{
    // With no digest from a package name, installChecked looks one up in version.xml. The package
    // name is set again only after the file has opened, so a failed start leaves none behind.
    expectedMd5.clear();
    packageFileName.clear();
    const QString name = packageName(type);
    if (!openLocalFile(name))
        return false;
    packageFileName = name;
    downloadVersion = version;
    currentType = type;
    qDebug() << QStringLiteral("Start Download: %1 %2").arg(name, version);
    if (alreadyComplete(type)) {
        markDownloaded(type, version);
        return true;
    }
    request(softUrl + name);
    return true;
}

bool updateInterface::downloadServerFile(const QString& name)
{
    expectedMd5.clear();
    packageFileName.clear();
    // The name may carry folders: only the part after the last slash is parsed, while the whole
    // name goes into the URL. For "a/b.7z" that part is "b.7z".
    const QString last = name.section(QLatin1Char('/'), -1);
    const UpdatesFile file = AnaylzeFileName(last);
    if (file.md5.isEmpty()) {
        qWarning() << "File Name Illegal:" << name << last;
        return false;
    }
    if (!openLocalFile(file.fileName)) {
        qWarning() << "Open Failed:" << file.fileName;
        return false;
    }
    expectedMd5 = file.md5;
    packageFileName = file.fileName;
    downloadVersion = file.version;
    // Software is the default, and a CMCU or CFPGA tag overrides it.
    currentType = UPDATE_SOFT;
    if (file.productTag.contains(QLatin1String("CMCU")))
        currentType = UPDATE_H606;
    if (file.productTag.contains(QLatin1String("CFPGA")))
        currentType = UPDATE_FPGA;
    qDebug() << QStringLiteral("Start Download: %1 %2").arg(name, file.version);
    if (alreadyComplete(currentType)) {
        // A software package already announced complete is not offered twice.
        if (currentType != UPDATE_SOFT || UpdateKeys::version(UPDATE_SOFT).isEmpty()) {
            qDebug() << "Download Finished:" << file.fileName;
            markDownloaded(currentType, file.version);
        }
        return true;
    }
    const QString url = updatesUrl + name;
    qDebug() << "Downloading" << url;
    request(url);
    return true;
}

// A stored size of 0 means nothing is known: the server is always asked.
bool updateInterface::alreadyComplete(updateType type)
{
    // Noted before any byte arrives, as downloadProgress uses a reply's total only when this is 0.
    // With 1000 stored, a file of 400 bytes is resumed, and one of 1000 or more counts as complete
    // and is closed.
    startSize[type - UPDATE_SOFT] = localFile->size();
    const int stored = UpdateKeys::size(type);
    if (stored == 0 || localFile->size() < stored)
        return false;
    localFile->flush();
    localFile->close();
    return true;
}

void updateInterface::markDownloaded(updateType type, const QString& version)
{
    // Stored before the signal, so a listener that reads the keys finds the new version.
    UpdateKeys::setVersion(type, version);
    emit Signals_fileDownloadFinished(type);
}

void updateInterface::request(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    // A file of 400 bytes asks for "bytes=400-" and an empty one for "bytes=0-", the whole
    // package. Status 206 then brings just the rest, 200 everything.
    request.setRawHeader("Range", QStringLiteral("bytes=%1-").arg(localFile->size()).toLatin1());
    reply = networkManager->get(request);
    // Counts this reply's body alone, to be compared with its own Content-Length, which on a
    // resumed download is the length of the rest.
    receivedBytes = 0;
    // Unbounded, the reply gathers the package in many small pieces that
    // each read joins into a new array.
    reply->setReadBufferSize(kReadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, &updateInterface::Slots_httpMetaData,
            Qt::UniqueConnection);
    connect(reply, &QNetworkReply::readyRead, this, &updateInterface::Slots_httpReadyRead,
            Qt::UniqueConnection);
    connect(reply, &QNetworkReply::finished, this, &updateInterface::Slots_httpFinished,
            Qt::UniqueConnection);
    connect(reply, &QNetworkReply::downloadProgress, this, &updateInterface::downloadProgress,
            Qt::UniqueConnection);
    stallTimer->start(Clock::scaled(kStallMs));
}

// A server that ignores the range sends the whole package: the partial
// file starts again, and the total is then the package's size.
void updateInterface::Slots_httpMetaData()
{
    // The headers come before any body data is read, so emptying the file loses old bytes only.
    // Left in place, 400 old bytes and a 1000-byte package would make a file of 1400.
    if (!reply || !localFile || statusOf(reply) != kHttpOk || localFile->size() == 0)
        return;
    qDebug() << "whole package sent for a resumed request:" << localFile->fileName();
    localFile->resize(0);
    const updateType kind = kindOfLocalFile();
    if (kind != UPDATE_NONE)
        startSize[kind - UPDATE_SOFT] = 0;
}

// Works from the file name, not currentType, and accepts both the fixed package names and the
// tagged ones. UPDATE_NONE, also given without a file, must not be used to index startSize.
updateType updateInterface::kindOfLocalFile() const
{
    const QString name = localFile ? localFile->fileName() : QString();
    if (name == packageName(UPDATE_SOFT) || name.contains(QLatin1String("CV4")))
        return UPDATE_SOFT;
    if (name == QLatin1String("Corvianta_606.7z") || name.contains(QLatin1String("CMCU")))
        return UPDATE_H606;
    if (name == QLatin1String("Corvianta_FPGA.7z") ||
        name == QLatin1String("Corvianta_FPGA_LA.7z") || name.contains(QLatin1String("CFPGA")))
        return UPDATE_FPGA;
    if (name == QLatin1String("Corvianta_STM32.7z"))
        return UPDATE_STM32;
    return UPDATE_NONE;
}

// Only a download from an empty file knows the whole size; an unknown
// total is never stored (a partial file would count as complete).
void updateInterface::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    Q_UNUSED(bytesReceived)
    stallTimer->start(Clock::scaled(kStallMs));
    // After a resume at 400 of 1000 bytes the total here is 600; stored as the full size, it would
    // let a 600-byte partial file pass as complete. Qt gives -1 for an unknown total.
    const updateType kind = kindOfLocalFile();
    if (kind == UPDATE_NONE || startSize[kind - UPDATE_SOFT] != 0 || bytesTotal <= 0)
        return;
    const int status = reply ? statusOf(reply) : 0;
    if ((status != kHttpOk && status != 206) ||
        !reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        return;
    // Stored once per download: every write of the settings file is synced.
    if (UpdateKeys::size(kind) != bytesTotal)
        UpdateKeys::setSize(kind, static_cast<int>(bytesTotal));
}

void updateInterface::Slots_httpReadyRead()
{
    stallTimer->start(Clock::scaled(kStallMs));
    if (!localFile || !reply || reply->error() != QNetworkReply::NoError)
        return;
    const int status = statusOf(reply);
    // A refusal's page is not kept either; left in the capped buffer, it
    // would hold the reply back from finishing.
    if (status != kHttpOk && status != 206) {
        reply->skip(reply->bytesAvailable());
        return;
    }
    // Reads until nothing is left, as the reply takes no more from the network while its capped
    // buffer is full. The array is a member and is reused between calls.
    readBuffer.resize(kReadBufferBytes);
    for (qint64 read; (read = reply->read(readBuffer.data(), readBuffer.size())) > 0;) {
        localFile->write(readBuffer.constData(), read);
        receivedBytes += read;
    }
}

// abort() makes the reply emit finished with an error, so Slots_httpFinished closes the file and
// reports the failure. The partial file stays, and a later download resumes from it.
void updateInterface::Slots_stalled()
{
    qWarning() << "download stalled:" << (localFile ? localFile->fileName() : QString());
    if (reply)
        reply->abort();
}

void updateInterface::Slots_httpFinished()
{
    stallTimer->stop();
    if (localFile) {
        localFile->flush();
        localFile->close();
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "REPLY ERROR:" << reply->error() << reply->errorString();
        // A 404 ends quietly: no failure signal goes out for a package the server does not have.
        if (reply->error() != QNetworkReply::ContentNotFoundError)
            emit Signals_updateFailed(currentType);
        currentType = UPDATE_NONE;
        return;
    }
    // Qt's HTTP stack can end a reply without an error when the server
    // closed the connection before the whole body came (it then takes the
    // close for the end of a body of unknown length): a body shorter than
    // its length is a cut, whatever the reply says.
    const int status = statusOf(reply);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // 700 bytes received of a Content-Length of 1000 is a failure. Without a valid length nothing
    // can be compared, and the body is accepted as it ended.
    if ((status == kHttpOk || status == 206) && length.isValid() &&
        receivedBytes < length.toLongLong()) {
        qWarning() << "REPLY ERROR: the body ended after" << receivedBytes << "of"
                   << length.toLongLong() << "bytes";
        emit Signals_updateFailed(currentType);
        currentType = UPDATE_NONE;
        return;
    }
    const QString url = reply->url().toString();
    updateType kind = UPDATE_NONE;
    if (url.contains(QLatin1String("CorviantaV4")) || url.contains(QLatin1String("CV4")))
        kind = UPDATE_SOFT;
    else if (url.contains(QLatin1String("Corvianta_606")) || url.contains(QLatin1String("CMCU")))
        kind = UPDATE_H606;
    else if (url.contains(QLatin1String("Corvianta_FPGA")) || url.contains(QLatin1String("CFPGA")))
        kind = UPDATE_FPGA;
    else if (url.contains(QLatin1String("Corvianta_STM32")))
        kind = UPDATE_STM32;
    // Cleared before the announcement, so a listener that starts the next download from the signal
    // keeps the kind it sets.
    currentType = UPDATE_NONE;
    if (kind != UPDATE_NONE)
        markDownloaded(kind, downloadVersion);
}
