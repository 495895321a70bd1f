/*
 * Drives one card's test over the module link on a worker thread and keeps its raw data. The
 * caller's thread fills the card copy, planned time and folder with setCodeInfo() and then
 * Start(), both before the thread runs, so run() reads them without a lock. run() calls test(),
 * whose steps return false to end the run after fail() or stopped() has noted why. From that note
 * run() adds the fault entry or sends the stop frame, then saves and packs the files. Stop
 * request, step and result cross the threads as atomics.
 */
#include "immprojectthread.h"

#include "calc/calibrateinfo.h"
#include "common/numberformat.h"
#include "config/startmode.h"
#include "export/immanalytes.h"
#include "platform/clock.h"
#include "run/immrundata.h"
#include "store/analyzeresult.h"
#include "store/deviceversions.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <iterator>

using namespace ImmuneProtocol;

namespace {

// pause() puts this through the clock's scale, so the real gap between two polls follows the time
// scale.
constexpr int kStatePollMs = 1000;
// How long past its planned time a test may take before the run gives up.
constexpr int kResultGraceSeconds = 120;
// Real milliseconds between two looks at the stop request while pausing.
constexpr int kStopLookMs = 20;
// Projects measured at once: the card has developed outside the module.
constexpr int kInstantProjects[] = {11, 17};

QString curveText(const ImmCorrectInfo& curve)
{
    return QStringList{NumberFormat::general(curve.a), NumberFormat::general(curve.b),
                       NumberFormat::general(curve.c), NumberFormat::general(curve.d)}
        .join(QLatin1Char(','));
}

} // namespace

ImmProjectThread::ImmProjectThread() = default;

ImmProjectThread::~ImmProjectThread()
{
    // Set before wait(), which would otherwise last until the test ended by itself. The wait is
    // needed because a QThread must not be destroyed while it still runs.
    m_stop = true;
    wait();
}

void ImmProjectThread::setCodeInfo(const TestSession& session)
{
    const ImmCodeInfo& code = session.card;
    m_card = code;
    const bool instant = std::find(std::begin(kInstantProjects), std::end(kInstantProjects),
                                   code.projectindex) != std::end(kInstantProjects);
    // The condition groups as (mode or instant) ? 1 : card time. A card time of 600 gives 600 for
    // project 5 in mode 0, but 1 for project 11 or in any other mode.
    m_intendTime = session.immuneMode != 0 || instant ? 1 : code.testtime;
    m_dataFolder = session.dataFolder;
    m_testTime = session.record.getDateTime();
}

void ImmProjectThread::Start()
{
    // Cleared before start(), so that a stop of an earlier run does not end this one. Clearing it
    // in run() could wipe out a stop asked for just after start() returned.
    m_stop = false;
    // Changes m_card, so it has to come after setCodeInfo() and before the thread starts reading
    // the card.
    applyCalibrations();
    m_plainData = StartMode::projectTest();
    start(QThread::HighPriority);
}

// Only raises the flag and does not wait. The run thread notices it in its loops, in pause() and
// through the check that exchange() hands to the link. A repeated call during the same run still
// returns true.
bool ImmProjectThread::Stop()
{
    const bool running = isRunning();
    if (running && !m_stop)
        m_stop = true;
    return running;
}

// Lot calibrations replace the card's coefficient sets: set n is the card's
// n-th curve in code order (the further items, then the card's own), "CT"
// the expected positions of the C, T1 and T2 lines.
void ImmProjectThread::applyCalibrations()
{
    CalibrateInfo* store = CalibrateInfo::Instance();
    const QString project = QString::number(m_card.projectindex);
    const QString lot = QString::number(m_card.lot);
    const int sets = static_cast<int>(m_card.correctinfos.size()) + 1;
    double c[4] = {};
    for (int set = 1; set <= sets; ++set) {
        // A set without a calibration keeps the card's own coefficients, and the later sets are
        // still tried.
        if (!store->IsTestImmCalibrated(project, QString::number(set), lot, c[0], c[1], c[2], c[3]))
            continue;
        const ImmCorrectInfo curve{c[0], c[1], c[2], c[3]};
        // With two further items there are three sets: sets 1 and 2 replace correctinfos[0] and
        // [1], and set 3 replaces the card's own curve.
        if (set < sets) {
            m_card.correctinfos[set - 1] = curve;
            continue;
        }
        m_card.curvea = curve.a;
        m_card.curveb = curve.b;
        m_card.curvec = curve.c;
        m_card.curved = curve.d;
    }
    if (store->IsTestImmCalibrated(project, QStringLiteral("CT"), lot, c[0], c[1], c[2], c[3])) {
        // The casts cut off fractions, so 310.9 becomes 310. The T3 and T4 positions stay as the
        // card gives them.
        m_card.cPrePos = static_cast<int>(c[0]);
        m_card.t1PrePos = static_cast<int>(c[1]);
        m_card.t2PrePos = static_cast<int>(c[2]);
    }
}

void ImmProjectThread::run()
{
    m_step = StepTesting;
    m_stopped = false;
    m_fault = MiQC::ImmNone;
    // Assigned rather than appended, which drops the lines of an earlier run. The calibrations are
    // already applied, so the lines show the coefficients the analysis uses.
    m_values = cardLines();
    const bool finished = test();
    // The frame is written directly because exchange() would hand the link a stop check that is
    // already true. No reply is looked at.
    if (m_stopped && ImmuneComdata::Instance()->isOpen())
        ImmuneComdata::Instance()->writeMyCom(payload(kTestAddress, StopTest));
    else if (!finished)
        m_qc.AddImmiQCFault(m_fault, m_readCount);
    m_values << QStringLiteral("end:%1 stopped:%2 fault:%3")
                    .arg(finished ? StepFinished : StepEnded)
                    .arg(m_stopped ? 1 : 0)
                    .arg(static_cast<uint>(m_fault));
    // The value file has to be in the folder before archiveRunFolder() packs it.
    saveRawData(ImmRunData::kValueFile, m_values);
    archiveRunFolder();
    // Set last, so that a screen which sees step 5 or 6 also finds the fault summary, the result
    // and the archive done.
    m_step = finished ? StepFinished : StepEnded;
}

bool ImmProjectThread::test()
{
    if (!ImmuneComdata::Instance()->isOpen())
        return fail(MiQC::ImmClose);
    Frame reply;
    if (!exchange(State, word(0), &reply))
        return false;
    // A reply too short for a state word becomes -1, which matches neither state below, so a new
    // test is started.
    const int state = reply.data.size() >= 2 ? wordAt(reply.data, 0) : -1;
    // A test the module holds already (taken up after a restart) goes on.
    if (state != StateTesting && state != StateResultWaiting && !startTest())
        return false;
    // Each step needs the one before it: the scan is read once the result waits, and the analysis
    // works on the m_scan that readScan() filled. The first false skips the rest.
    return waitForResult() && readScan() && analyseScan();
}

// One request and its answer. The reply is written only when true is returned; on every other
// outcome the reason is already noted, so callers just return false.
bool ImmProjectThread::exchange(quint8 command, const QByteArray& data, Frame* reply)
{
    ImmuneComdata* link = ImmuneComdata::Instance();
    const ImmuneComdata::Exchange answer =
        link->request(payload(kTestAddress, command, data), [this] { return m_stop.load(); });
    switch (answer.outcome) {
    case ImmuneComdata::Exchange::Answered:
        *reply = answer.reply;
        return true;
    case ImmuneComdata::Exchange::Abandoned:
        return stopped();
    case ImmuneComdata::Exchange::NoReply:
        // Frames to a pulled adapter go unanswered too: that is the cable.
        return fail(link->lineLost() || !link->isOpen() ? MiQC::ImmClose : MiQC::ImmCommunication);
    case ImmuneComdata::Exchange::Closed:
        break;
    }
    return fail(MiQC::ImmClose);
}

bool ImmProjectThread::startTest()
{
    // The time is limited to what a 16-bit word holds: 70000 is sent as 65535 and a negative time
    // as 0. The project index follows it as a single byte.
    QByteArray data = word(static_cast<quint16>(qBound(0, m_intendTime, 0xFFFF)));
    data.append(static_cast<char>(m_card.projectindex));
    Frame reply;
    if (!exchange(StartTest, data, &reply))
        return false;
    // The acknowledgement is the second byte. The size is checked first, so a shorter answer
    // counts as a refusal and is never read past its end.
    if (reply.data.size() < 2 || static_cast<quint8>(reply.data.at(1)) != AckDone) {
        qDebug() << "immune module refused the test:" << reply.data.toHex();
        return fail(MiQC::Immdefault);
    }
    return true;
}

bool ImmProjectThread::waitForResult()
{
    QElapsedTimer waited;
    waited.start();
    // A planned time of 600 s gives (600 + 120) * 1000 = 720,000 ms at a time scale of 1; a
    // planned second gives 121,000 ms.
    const double limitMs = (m_intendTime + kResultGraceSeconds) * 1000.0 * Clock::timeScale();
    for (;;) {
        if (m_stop)
            return stopped();
        Frame reply;
        if (!exchange(State, word(0), &reply))
            return false;
        // Any other state, or a reply too short to hold one, just leads to the next poll. Looking
        // here before the limit is checked still accepts a result that turns up on the last poll.
        if (reply.data.size() >= 2 && wordAt(reply.data, 0) == StateResultWaiting)
            return true;
        if (waited.elapsed() > limitMs) {
            qDebug() << "immune module: no result within" << m_intendTime + kResultGraceSeconds
                     << "s";
            return fail(MiQC::Immdefault);
        }
        if (!pause(kStatePollMs))
            return false;
    }
}

// A block counts when its answer names it and carries all its readings.
bool ImmProjectThread::readScan()
{
    // Sized in full at once, so blocks can be stored by index and a skipped block leaves zeros in
    // its place instead of shifting the later readings.
    m_scan = QVector<quint16>(kScanPoints, 0);
    QStringList lines;
    int count = 0;
    for (int block = 0; block < kScanBlocks; ++block) {
        if (m_stop)
            return stopped();
        Frame reply;
        if (!exchange(ScanBlock, QByteArray(1, static_cast<char>(block)), &reply))
            return false;
        // A bad block does not end the loop: the others are still read, and the count of good ones
        // goes into the fault.
        if (reply.data.size() != kBlockReplyLength || reply.data.at(0) != block)
            continue;
        QStringList readings;
        for (int i = 0; i < kBlockReadings; ++i) {
            // Byte 0 is the block number, so reading 0 starts at byte 1 and reading 3 at byte 7.
            const quint16 value = wordAt(reply.data, 1 + 2 * i);
            m_scan[block * kBlockReadings + i] = value;
            readings << QString::number(value);
        }
        lines << QStringLiteral("%1:%2").arg(block).arg(readings.join(QLatin1Char(' ')));
        ++count;
    }
    // Saved before the count is checked, so that an incomplete scan is kept for the archive too.
    saveRawData(ImmRunData::kScanFile, lines);
    if (count < kScanBlocks)
        return fail(MiQC::ImmReadCount, count);
    return true;
}

bool ImmProjectThread::analyseScan()
{
    const ImmStripCurve::Analysis analysis = ImmStripCurve::analyse(m_scan, m_card);
    // Added before the verdict is looked at, so the value file also shows the figures of an
    // analysis that failed.
    m_values << analysisLines(analysis);
    switch (analysis.verdict) {
    case ImmStripCurve::Analysis::NoControlLine:
        return fail(MiQC::ImmInflectionpoint);
    case ImmStripCurve::Analysis::NoResult:
        return fail(MiQC::Immdefault);
    case ImmStripCurve::Analysis::Result:
        break;
    }
    m_result = analysis.result;
    return true;
}

bool ImmProjectThread::pause(int ms)
{
    QElapsedTimer slept;
    slept.start();
    const int total = Clock::scaled(ms);
    while (slept.elapsed() < total) {
        // Checked before each short sleep, so a stop need not wait for the whole pause to pass.
        if (m_stop)
            return stopped();
        QThread::msleep(
            static_cast<unsigned long>(qMin<qint64>(kStopLookMs, total - slept.elapsed())));
    }
    return true;
}

// Notes the fault for run() and returns false, so that a step can end with "return fail(...)". The
// count has a meaning for an incomplete scan and is 0 otherwise.
bool ImmProjectThread::fail(MiQC::ImmiQCERRType bit, int readCount)
{
    m_fault = bit;
    m_readCount = readCount;
    return false;
}

// m_stop is the request, m_stopped says that the run ended because of it. A request that comes
// after the last check, during the analysis for instance, leaves the run finished.
bool ImmProjectThread::stopped()
{
    m_stopped = true;
    return false;
}

QStringList ImmProjectThread::cardLines() const
{
    QStringList lines;
    lines << QStringLiteral("project:%1 name:%2 lot:%3 serial:%4 date:%5")
                 .arg(m_card.projectindex)
                 .arg(ImmAnalytes::name(m_card.projectindex))
                 .arg(m_card.lot)
                 .arg(m_card.serial)
                 .arg(m_card.date);
    lines << QStringLiteral("calcmode:%1 method:%2 factor:%3 time:%4")
                 .arg(m_card.calcmode)
                 .arg(m_card.method)
                 .arg(NumberFormat::general(m_card.factor))
                 .arg(m_intendTime);
    lines << QStringLiteral("positions:%1,%2,%3,%4,%5 lines:%6")
                 .arg(m_card.cPrePos)
                 .arg(m_card.t1PrePos)
                 .arg(m_card.t2PrePos)
                 .arg(m_card.t3PrePos)
                 .arg(m_card.t4PrePos)
                 .arg(m_card.linecount);
    // Curve 0 is the card's own and curve n is further item n, the numbering of the analysis's
    // curve field. The calibration sets differ: there the card's own curve has the last number.
    lines << QStringLiteral("curve0:") +
                 curveText({m_card.curvea, m_card.curveb, m_card.curvec, m_card.curved});
    for (int i = 0; i < m_card.correctinfos.size(); ++i)
        lines << QStringLiteral("curve%1:").arg(i + 1) + curveText(m_card.correctinfos.at(i));
    return lines;
}

QStringList ImmProjectThread::analysisLines(const ImmStripCurve::Analysis& analysis) const
{
    QStringList lines;
    lines << QStringLiteral("background:") + NumberFormat::general(analysis.background);
    for (int i = 0; i < ImmStripCurve::kLineCount; ++i) {
        const ImmStripCurve::Line& line = analysis.lines[i];
        // A line that was not searched, or whose window lies outside the scan, still has position
        // -1 and gets no entry.
        if (line.position >= 0)
            lines << QStringLiteral("%1:%2,%3,%4")
                         .arg(QLatin1String(ImmCardTables::kLineNames[i]))
                         .arg(line.expected)
                         .arg(line.position)
                         .arg(NumberFormat::general(line.signal));
    }
    lines << QStringLiteral("ratio:%1 curve:%2 side:%3 result:%4")
                 .arg(NumberFormat::general(analysis.ratio))
                 .arg(analysis.curve)
                 .arg(static_cast<int>(analysis.side))
                 .arg(NumberFormat::general(analysis.result));
    return lines;
}

// Without a data folder nothing is kept. A failed write is only logged and does not change how the
// run ends.
void ImmProjectThread::saveRawData(const char* file, const QStringList& lines) const
{
    if (m_dataFolder.isEmpty() || lines.isEmpty())
        return;
    if (!ImmRunData::save(m_dataFolder, file, lines, m_plainData))
        qDebug() << "cannot write the immune raw data" << file << "in" << m_dataFolder;
}

void ImmProjectThread::archiveRunFolder() const
{
    if (m_dataFolder.isEmpty())
        return;
    const QString machine = DeviceVersions::lastSix(ImmuneComdata::Instance()->machineId);
    ImmRunData::packAndRemove(m_dataFolder,
                              ImmRunData::archiveName(machine, m_card.projectindex,
                                                      AnalyzeResult::GetTimestamp(m_testTime)));
}
