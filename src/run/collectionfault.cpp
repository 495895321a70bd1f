/*
 * Records the 0214 fault in the quality check, as a leak when the rotor speed and all read
 * locations lie within their windows and as the plain fault otherwise. diagnose() takes the
 * windows from the run, lets record() write the log line and the summary, and then fails the
 * quality check. record() on its own adds the error without that last step.
 */
#include "run/collectionfault.h"

#include "run/projectthread.h"
#include "run/runstate.h"
#include "selfcheck/iqcerrtype.h"

#include <QDebug>
#include <QStringList>

namespace CollectionFault {

namespace {

const char kFaultKey[] = "0214";
const QString kLeakMark = QStringLiteral(" 0214漏液");
const QString kFaultMark = QStringLiteral(" 0214");

QString withReadCount(const QString& counterText, int readCount)
{
    return readCount < 0 ? counterText
                         : counterText + QStringLiteral(" read_count:%1").arg(readCount);
}

// Both bounds count as inside. An empty list is not a match, so a lack of readings never passes
// for a leak.
bool allInside(const QVector<int>& locations, const Windows& windows)
{
    for (int v : locations) {
        if (v < windows.locationLow || v > windows.locationHigh)
            return false;
    }
    return !locations.isEmpty();
}

} // namespace

QString record(MiQC& qc, const Windows& windows, const std::function<unsigned()>& counter,
               int readCount)
{
    const int speed = ProjectThread::medianSpeed();
    QString detail;
    iQCERRType bit;
    const bool atSpeed = speed >= windows.expectedSpeed - windows.speedTolerance &&
                         speed <= windows.expectedSpeed + windows.speedTolerance;
    // Off speed the locations are not read, and the corrections are reported instead.
    const QVector<int> locations = atSpeed ? ProjectThread::readLocations() : QVector<int>();
    bool leak = atSpeed && allInside(locations, windows);
    if (leak) {
        QStringList values;
        for (int v : locations)
            values << QString::number(v);
        detail = QStringLiteral(" motorspeed:%1 location:%2").arg(speed).arg(values.join(' '));
        bit = IQC_02141;
    } else {
        const QPair<int, int> correction = ProjectThread::readCorrections();
        detail = QStringLiteral(" motorspeed:%1 zero:%2 nonzero:%3")
                     .arg(static_cast<quint16>(speed))
                     .arg(correction.first)
                     .arg(correction.second);
        bit = IQC_0214;
    }
    const QString line =
        withReadCount(QStringLiteral("ram_write_count:%1").arg(counter()), readCount) + detail;
    qDebug().noquote() << line;
    qc.AddiQCErrType(bit);
    // The counter is called a second time here, so ram_value can differ from the ram_write_count
    // in the returned line.
    qc.AddiQCSummary(kFaultKey,
                     withReadCount(QStringLiteral("ram_value:%1").arg(counter()), readCount) +
                         detail + (leak ? kLeakMark : kFaultMark));
    return line;
}

void diagnose(RunState& run, const std::function<unsigned()>& counter, int readCount)
{
    record(run.qc, {run.expectedSpeed, run.speedTolerance, run.locationLow, run.locationHigh},
           counter, readCount);
    run.failQualityCheck();
}

} // namespace CollectionFault
