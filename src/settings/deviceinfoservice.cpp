/*
 * Uploads the configuration archive and then the stored records, one at a time, through the
 * callbacks in m_cloud. The calls run begin, pack, send; logSent then starts the records, and each
 * accepted acknowledgement sends the next until none is left and uploaded is emitted. One timer
 * limits the wait for the log and another the wait for a record. Update packages are also staged
 * and installed from here.
 */
#include "settings/deviceinfoservice.h"

#include "platform/clock.h"
#include "platform/systemcommand.h"
#include "update/updateinterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString workingDir()
{
    return QDir::currentPath();
}

} // namespace

DeviceInfoService::DeviceInfoService(Cloud cloud, int logWaitMs, int recordWaitMs, QObject* parent)
    : QObject(parent), m_cloud(std::move(cloud)), m_logTimer(logWaitMs), m_recordTimer(recordWaitMs)
{
    connect(&m_logTimer, &NetworkReplyTimer::timeout, this, [this] {
        m_logTimer.stop();
        removeArchive(m_archive);
        emit logFailed();
    });
    connect(&m_recordTimer, &NetworkReplyTimer::timeout, this, [this] {
        // Stopping the timer also marks that no record is awaited, so recordAcknowledged ignores
        // an answer that comes later.
        m_recordTimer.stop();
        emit recordTimedOut();
    });
}

bool DeviceInfoService::ready() const
{
    // A `ready` callback that was not set counts as not ready.
    return m_cloud.ready && m_cloud.ready();
}

void DeviceInfoService::begin()
{
    // A cancellation stays in force until this call; without it sendNext would return at once and
    // neither send nor emit uploaded.
    m_cancelled = false;
}

void DeviceInfoService::pack()
{
    m_cloud.loadRecords();
    m_archive = Clock::now().toString(QStringLiteral("yyMMddhhmmss")) + QStringLiteral(".7z");
    if (QFile::exists(workingDir() + QStringLiteral("/CfgSetting.ini")))
        SystemCommand::execute(QStringLiteral("7za"),
                               {QStringLiteral("a"), m_archive, QStringLiteral("CfgSetting.ini")});
}

void DeviceInfoService::send()
{
    m_cloud.sendLog(workingDir() + QDir::separator() + m_archive);
    m_logTimer.start();
}

void DeviceInfoService::cancel()
{
    // The record timer is left running, so the acknowledgement of a record already sent still
    // drops that record; sendNext then sees the flag and ends the chain.
    m_cancelled = true;
    m_logTimer.stop();
    m_cloud.forgetLog();
    removeArchive(m_archive);
}

void DeviceInfoService::logSent(const QString& name)
{
    m_cloud.forgetLog();
    m_logTimer.stop();
    removeArchive(name);
    sendNext();
}

void DeviceInfoService::recordAcknowledged()
{
    // Acknowledgements of other screens' uploads, or one come after this
    // upload timed out, are not this queue's.
    if (!m_recordTimer.isActive())
        return;
    m_recordTimer.stop();
    // Dropped only once acknowledged and before the next send, so a record that timed out is not
    // dropped here and an acknowledged one is not sent again.
    m_cloud.dropSentRecord();
    sendNext();
}

void DeviceInfoService::sendNext()
{
    if (m_cancelled)
        return;
    // False means that no record is left, which completes the upload; the timer starts only when a
    // record has gone out.
    if (!m_cloud.sendNextRecord()) {
        emit uploaded();
        return;
    }
    m_recordTimer.start();
}

// Only the name: the cloud's answer cannot reach outside the working folder.
void DeviceInfoService::removeArchive(const QString& name) const
{
    QFile::remove(workingDir() + QLatin1Char('/') + QFileInfo(name).fileName());
}

void DeviceInfoService::stagePackage(const QString& source, const QString& fileName)
{
    const QString staged = workingDir() + QLatin1Char('/') + fileName;
    // QFile::copy does not overwrite, so an older package of the same name has to be removed
    // first.
    QFile::remove(staged);
    QFile::copy(source, staged);
    QFile::remove(workingDir() + QStringLiteral("/version.xml"));
}

void DeviceInfoService::install(updateType kind)
{
    updateInterface::Instance()->extractAndChkMd5File(kind);
}
