// Remote device commands (ping, clock, heater adjustment, factory restore)
// and the update availability check.
#include "cloud/cmdnames.h"
#include "cloud/qmqttinstance.h"

#include "common/numberformat.h"
#include "config/interfacelanguage.h"
#include "config/md5.h"
#include "config/serviceaccount.h"
#include "instrument/comdata.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/clockset.h"
#include "platform/systemcommand.h"
#include "platform/systempaths.h"
#include "store/deviceversions.h"
#include "store/sqliteinterface.h"
#include "update/updateinterface.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtNumeric>

#include <cmath>
#include <fstream>
#include <limits>

namespace {

// Eight hours in milliseconds (8 x 3,600,000), added to the cloud's stamp before it is written out
// as text for the system clock.
constexpr qint64 kCloudOffsetMs = 28800000;
constexpr int kAdjustQueryDelayMs = 2000;

// The folders a factory restore empties, inside the installation folder.
const char* const kRestoreFolders[] = {"./TmpData", "./ImmTmpData", "./Result"};
const char* const kRestoreFiles[] = {"./referencerange.json", "./referencerange_factory.json"};

// The components an answer offers, in the order they are looked at.
struct Component
{
    // Matched against m_checkUpdateKind, where 0 accepts every kind.
    updateType kind;
    QString tag;
};

// Text that is not a plain whole number counts as 0, so "27" gives 27 but "1.27" gives 0. An offer
// read as 0 is refused unless the installed number is negative.
int versionNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The digest is in upper case because IsNewDifferentUpdate compares it as text, case included,
// with the one taken from the offered file's name.
QString fileDigest(const QString& path)
{
    std::ifstream in(SystemPaths::map(path).toLocal8Bit().constData(), std::ios::binary);
    MD5 md5;
    md5.update(in);
    return md5.toString().toUpper();
}

} // namespace

void QMqttInstance::ParsePing()
{
    PublishPayload(command(CMD_PING));
}

void QMqttInstance::ParseTimeCalibration(QDataStream& in)
{
    qint64 ms = 0;
    in >> ms;
    // The clock follows the cloud only while the time state setting is 1; otherwise the message
    // has no effect.
    if (DeviceSettingIni::Instance()->getTimeState() != 1)
        return;
    // A message cut before its stamp reads as 0: the clock would go back to
    // 1970, and every record time and file name after it with it.
    if (in.status() != QDataStream::Ok || ms <= 0) {
        qWarning() << "cloud time message without a valid stamp ignored";
        return;
    }
    // A stamp near the end of the range would wrap around with the offset.
    qint64 local = 0;
    // qAddOverflow returns true when the sum does not fit, which leaves an invalid time for the
    // check below to reject.
    const QDateTime time = qAddOverflow(ms, kCloudOffsetMs, &local)
                               ? QDateTime()
                               : QDateTime::fromMSecsSinceEpoch(local);
    if (!time.isValid()) {
        qWarning() << "cloud time beyond the clock ignored:" << ms;
        return;
    }
    // The text is in the system's own time zone. With that zone at UTC, a stamp of 3600000 becomes
    // 32400000 and reads 09:00:00.
    const QString text = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    SystemCommand::execute(QStringLiteral("date"), {QStringLiteral("-s"), text});
    // Copies the system clock to the hardware clock, so it must come after date; otherwise the old
    // time would be stored and come back at the next start.
    SystemCommand::execute(QStringLiteral("hwclock"), {QStringLiteral("-w")});
    ClockSet::markSet();
}

void QMqttInstance::ParseAdjustTempGet()
{
    // The adjustment is held in hundredths: 125 is reported as 1.25.
    const double value = Comdata::Instance()->tempAdjust() / 100.0;
    PublishPayload(command(CMD_ADJUSTTEMP_GET, NumberFormat::general(value)));
}

void QMqttInstance::ParseAdjustTempSet(QDataStream& in)
{
    QString text;
    in >> text;
    // Digits past the hundredths are cut toward zero, not rounded: "1.239" becomes 123 and
    // "-1.239" becomes -123.
    const double hundredths = std::trunc(text.toDouble() * 100.0);
    // Checked while still a double, because converting a value that int cannot hold is undefined.
    // The accepted range is -327.68 to 327.67, and "inf" or "nan" is refused too.
    if (!std::isfinite(hundredths) || hundredths < std::numeric_limits<qint16>::min() ||
        hundredths > std::numeric_limits<qint16>::max()) {
        qWarning() << "temperature adjustment out of range ignored:" << text;
        return;
    }
    TempCtl* temp = TempCtl::Instance();
    temp->TempManualAdjust(static_cast<int>(hundredths));
    // The value is queried back after a delay, without blocking this thread. With temp as the
    // context object, the query runs on that object's thread and is dropped if the object is gone.
    QTimer::singleShot(Clock::scaled(kAdjustQueryDelayMs), temp, &TempCtl::TempQueryAdjust);
}

void QMqttInstance::ParseRestoreToFac(QDataStream& in)
{
    QString id;
    QString password;
    in >> id >> password;
    const bool passwordOk = ServiceAccount::passwordMatches(password);
    // Both the service password and this device's own client id must match before anything is
    // erased; a mismatch gets no answer.
    if (!passwordOk || id != clientId())
        return;
    SqliteInterface::Instance()->clear();
    for (const char* folder : kRestoreFolders)
        QDir(SystemPaths::map(QString::fromLatin1(folder))).removeRecursively();
    for (const char* file : kRestoreFiles)
        QFile::remove(SystemPaths::map(QString::fromLatin1(file)));
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    settings->RestoreFac();
    updateInterface::Clear7zFiles();
    // Set after RestoreFac, so that resetting the settings cannot overwrite the new restore time.
    settings->setLastrestoretime(static_cast<unsigned>(AnalyzeResult::GetTimestamp(Clock::now())));
    qDebug() << "restore to factory";
    SystemCommand::execute(QStringLiteral("reboot"));
}

void QMqttInstance::Slots_checkUpdate(updateType kind)
{
    // The request does not carry the kind, so it is kept here until ParseMachineVersions handles
    // the answer.
    m_checkUpdateKind = kind;
    CheckUpdate();
}

// Asks for all three components whatever kind was chosen; the choice is applied only when the
// answer arrives.
void QMqttInstance::CheckUpdate()
{
    const QString language =
        InterfaceLanguage::current() == 1 ? QStringLiteral("ZH") : QStringLiteral("EN");
    const QString soft = QStringLiteral("%1_%2_%3").arg("VEXTAL", "CV4", language);
    const QString fpga = DeviceSettingIni::Instance()->getFPGA() == 2 ? QStringLiteral("CFPGALA")
                                                                      : QStringLiteral("CFPGA");
    PublishPayload(command(CMD_MACHINEUPDATES, soft, QStringLiteral("CMCU"), fpga));
}

// Expects the three paths in the order CheckUpdate named the components: software, main board,
// FPGA. A path missing from the message stays empty and is refused as an illegal file name.
void QMqttInstance::ParseMachineVersions(QDataStream& in)
{
    QString paths[3];
    in >> paths[0] >> paths[1] >> paths[2];
    static const Component kComponents[] = {
        {UPDATE_SOFT, QStringLiteral("CV4")},
        {UPDATE_H606, QStringLiteral("CMCU")},
        {UPDATE_FPGA, QStringLiteral("CFPGA")},
    };
    const int kind = m_checkUpdateKind;
    QString found;
    // Stops at the first component with a usable update, so one answer announces at most one,
    // software first.
    for (int i = 0; i < 3 && found.isEmpty(); ++i) {
        const Component& component = kComponents[i];
        if ((kind == 0 || kind == component.kind) && IsNewDifferentUpdate(paths[i])) {
            emit Signals_findNewVersion(component.kind);
            emit Signals_findNewVersion(paths[i]);
            found = component.tag;
        }
    }
    // The index relies on the three kinds being numbered 1 to 3 in table order. An empty found
    // contains no tag, so a check for one kind that found nothing ends here.
    if (kind >= UPDATE_SOFT && kind <= UPDATE_FPGA && !found.contains(kComponents[kind - 1].tag))
        emit Signals_AlreadyLatest();
    // A check of all kinds that finds nothing is reported to the cloud instead of through the
    // signal.
    if (kind == 0 && found.isEmpty()) {
        qDebug() << "Already Latest";
        PublishPayload(command(CMD_ALREADYLATEST));
    }
    // Back to all kinds, so a later answer without a new request is not filtered by an old choice.
    m_checkUpdateKind = 0;
}

// An offer counts only if its version number is higher than the installed one and its digest
// differs from the file in place.
bool QMqttInstance::IsNewDifferentUpdate(QString path)
{
    // Without a slash lastIndexOf gives -1, so the whole path is taken as the name.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const UpdatesFile file = updateInterface::AnaylzeFileName(name);
    if (file.md5.isEmpty()) {
        qDebug() << "File Name Illegal:" << path << name;
        return false;
    }
    qDebug() << "Check File Name:" << file.fileName;
    const QString& tag = file.productTag;
    QString reference;
    if (tag.contains(QLatin1String("CV4"))) {
        // Only the part after the last dot is compared: "1.0.27" counts as 27.
        const int offered = versionNumber(file.version.section(QLatin1Char('.'), -1));
        const int installed = versionNumber(DeviceVersions::softwarePart());
        qDebug().noquote() << QString("Soft|net:%1 local:%2").arg(offered).arg(installed);
        if (offered <= installed)
            return false;
        reference = QStringLiteral("./CorviantaV4");
    } else if (tag.contains(QLatin1String("CMCU"))) {
        const int offered = versionNumber(file.version);
        const int installed = versionNumber(DeviceVersions::mainBoard());
        qDebug().noquote() << QString("hardware1|net:%1 local:%2").arg(offered).arg(installed);
        if (offered <= installed)
            return false;
        reference = QStringLiteral("./Corvianta_606.hex");
    } else if (tag.contains(QLatin1String("CFPGA"))) {
        // The tag test above also matches "CFPGALA", so both FPGA variants are compared here.
        const int offered = versionNumber(file.version);
        const int installed = versionNumber(DeviceVersions::fpga());
        qDebug().noquote() << QString("hardware2|net:%1 local:%2").arg(offered).arg(installed);
        if (offered <= installed)
            return false;
        // Uses the same setting as CheckUpdate, so the digest is taken from the file of the
        // variant that was asked for.
        reference = DeviceSettingIni::Instance()->getFPGA() == 2
                        ? QStringLiteral("./Corvianta_FPGA.bit")
                        : QStringLiteral("./Corvianta_FPGA.rbf");
    } else {
        return false;
    }
    // A higher number on identical contents is not an update.
    if (fileDigest(reference) == file.md5) {
        qDebug() << "Already Latest: MD5 SAME:" << tag;
        return false;
    }
    return true;
}
