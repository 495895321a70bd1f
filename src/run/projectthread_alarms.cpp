/*
 * Turns what the watchdogs, the collector and the mixing interpreter signal into quality-control
 * entries, device-data lines and delayed flashes. Temperature faults set errorKind and a
 * quality-control bit, and some also set m_tempState, an atomic because other threads may read it.
 * The motor fault and the unstable-temperature, endpoint and rate warnings only leave a record.
 * The three start slots arm a one-shot timer and return, so the slot thread stays free for alarms
 * until the flash or check is due.
 */
#include "run/projectthread.h"

#include "common/numberformat.h"
#include "platform/clock.h"

#include <QDebug>
#include <QTimer>

namespace {

// Temperature faults, tested in this order; the first that matches applies.
struct TempFault
{
    double limit;
    bool below; // t < limit, otherwise t > limit
    const char* code;
    iQCERRType bit;
    int state; // the run's temperature state, 0 leaves it alone
};

// On each side the outer limit comes first: 33.5 is below both 34.0 and 36.0 and must be filed as
// 02133, not 02131. The comparisons are strict, so 36.0 to 38.0 inclusive raises nothing.
const TempFault kTempFaults[] = {{34.0, true, "02133", IQC_02133, 1},
                                 {36.0, true, "02131", IQC_02131, 0},
                                 {40.0, false, "02134", IQC_02134, 2},
                                 {38.0, false, "02132", IQC_02132, 0}};

constexpr int kFlashStartDelayMs = 5000;
constexpr int kStabilityDelayMs = 10000;
constexpr int kFrozenTempState = 3;

} // namespace

void ProjectThread::motorerror(ushort speed)
{
    qDebug() << QStringLiteral("motor fault 0206 speed is %1").arg(speed);
    qc.AddiQCSummary(QStringLiteral("0206"), int(speed));
}

void ProjectThread::temperror(double temp)
{
    for (const TempFault& fault : kTempFaults) {
        if (fault.below ? !(temp < fault.limit) : !(temp > fault.limit))
            continue;
        const QString code = QString::fromLatin1(fault.code);
        errorKind = ErrTemperature;
        qDebug() << QStringLiteral("temp fault %1").arg(code);
        qc.AddiQCErrType(fault.bit);
        qc.AddiQCSummary(code, temp);
        if (fault.state != 0)
            m_tempState = fault.state;
        return;
    }
}

void ProjectThread::temperror02135(double temp)
{
    errorKind = ErrTemperature;
    qDebug() << "temp fault 02135";
    qc.AddiQCErrType(IQC_02135);
    qc.AddiQCSummary(QStringLiteral("02135"), temp);
    m_tempState = kFrozenTempState;
}

// Unlike temperror02135, this leaves errorKind and m_tempState as they are; the text goes to the
// device data and the summary only.
void ProjectThread::temperror02135B(double temp, double temp_last, int iIndex)
{
    const QString text = QStringLiteral("TempUnstable temp:%1 templast:%2, n = %3")
                             .arg(NumberFormat::general(temp), NumberFormat::general(temp_last))
                             .arg(iIndex);
    QStringList lines{QStringLiteral("[ERR]") + text};
    MiQC::savetoDevData(dataFolder, lines);
    qc.AddiQCSummary1(QStringLiteral("02135b"), text);
}

void ProjectThread::unnormalend(QString name)
{
    QStringList lines{QStringLiteral("[ERR]endpointthreshold Name:%1").arg(name)};
    MiQC::savetoDevData(dataFolder, lines);
}

void ProjectThread::unnormalR2(QString name, double R2)
{
    QStringList lines{QStringLiteral("[ERR]ratethresholdERR Name:%1, R2:%2")
                          .arg(name, NumberFormat::general(R2))};
    MiQC::savetoDevData(dataFolder, lines);
}

void ProjectThread::GetStart()
{
    QTimer::singleShot(Clock::scaled(kFlashStartDelayMs), this, &ProjectThread::XENONStart);
}

void ProjectThread::GetcrpStart()
{
    QTimer::singleShot(Clock::scaled(kFlashStartDelayMs), this, &ProjectThread::XENONcrpStart);
}

void ProjectThread::StabChk()
{
    qDebug() << "id:" << QThread::currentThreadId();
    // The timer's context is this object, so the check runs on the slot thread, ten seconds later
    // before scaling.
    QTimer::singleShot(Clock::scaled(kStabilityDelayMs), this,
                       &ProjectThread::XENONFlash_ChkStable);
}
