/*
 * Samples the rotor speed and temperature 1 on its own thread and appends each value to a text
 * file in the run folder. The folder is fetched under the mutex for each line, so a new one takes
 * effect while the thread runs. Stop only raises a flag, whereas the destructor also waits for the
 * loop to end.
 */
#include "motorspeedrecord.h"

#include "common/numberformat.h"
#include "config/cfgencrypt.h"
#include "config/startmode.h"
#include "motorctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "tempctl.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kPauseMs = 50;

} // namespace

MotorSpeedRecord::MotorSpeedRecord() = default;

void MotorSpeedRecord::setRunFolder(const QString& folder)
{
    QMutexLocker locker(&m_lock);
    m_runFolder = folder;
}

QString MotorSpeedRecord::runFolder() const
{
    QMutexLocker locker(&m_lock);
    return m_runFolder;
}

MotorSpeedRecord::~MotorSpeedRecord()
{
    m_stop = true;
    wait();
}

void MotorSpeedRecord::Start()
{
    m_stop = false;
    start(QThread::InheritPriority);
}

void MotorSpeedRecord::Stop()
{
    m_stop = true;
}

void MotorSpeedRecord::run()
{
    if (m_stop)
        return;
    do {
        savespeedData(QString::number(MotorCtl::Instance()->ReadSpeed()));
        savetempData(NumberFormat::general(TempCtl::Instance()->GetTemp().temp1));
        // The pause comes on top of the time the two writes take, so samples are at least this far
        // apart.
        Clock::sleep(kPauseMs);
    } while (!m_stop);
}

void MotorSpeedRecord::savespeedData(QString line)
{
    appendLine(QStringLiteral("speed.txt"), line);
}

void MotorSpeedRecord::savetempData(QString line)
{
    appendLine(QStringLiteral("temp.txt"), line);
}

// A file that cannot be opened loses this sample; the next one tries again.
// Before the first test has named its folder there is nowhere to write.
void MotorSpeedRecord::appendLine(const QString& fileName, const QString& line)
{
    const QString folder = SystemPaths::map(runFolder());
    if (folder.isEmpty())
        return;
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    // The line break is added after the scrambling, so it stays a plain separator between samples.
    const QString text = StartMode::projectTest() ? line : CfgEncrypt::scramble(line);
    file.write((text + QLatin1Char('\n')).toUtf8());
}
