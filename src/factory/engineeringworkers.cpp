/*
 * Runs the PC's long jobs on threads of their own, so the link can take further commands
 * meanwhile. For mixing and the four measurement tests, the end of the thread comes back as a
 * signal to a slot that clears the member and releases the thread. The disc run is different: its
 * finished thread is kept so that status and step can still be asked for. Temperature recording
 * chains a mix to a timer, which then takes the samples on this object's thread.
 */
#include "factory/engineeringworkers.h"

#include "calc/testres.h"
#include "factory/engineeringhardware.h"
#include "instrument/motorctl.h"
#include "instrument/tempctl.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "run/chipctl.h"
#include "service/anprojectthread.h"
#include "service/repeatthread.h"
#include "service/stabonlythread.h"
#include "service/stabthread.h"
#include "service/stabwholethread.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

using EngineeringRecords::tagged;

namespace {

constexpr int kSamplePeriodMs = 30000;
// Samples 1 to 3 are counted but not sent, and 4 to 23 give 20 records. As the first is taken
// right after mixing, at the unscaled period record one comes after 90 s and the last after 660 s.
constexpr int kFirstSentSample = 4;
constexpr int kLastSample = 23;

// Clears the member when the thread that ended is the one it holds, and
// releases the thread that ended.
template <typename Thread> void releaseFinished(QObject* sender, Thread*& member)
{
    auto* finished = qobject_cast<Thread*>(sender);
    if (!finished)
        return;
    // The member may already hold a newer thread, which must stay; the ended one is released
    // either way.
    if (finished == member)
        member = nullptr;
    // Deleted later, because this runs inside a slot called by that very thread object's signal.
    finished->deleteLater();
}

} // namespace

EngineeringWorkers::EngineeringWorkers(EngineeringReply reply, QObject* parent)
    : QObject(parent), m_reply(std::move(reply)), m_sampleTimer(new QTimer(this)),
      m_mixScript(QStringLiteral("{WISE:1}{SPEED:1200}{START:}{SETTEMP:37}{DELAY:180}"))
{
}

EngineeringWorkers::~EngineeringWorkers()
{
    for (QThread* worker : workers()) {
        // Cut first, so that no finished signal reaches this object while it is going away. A
        // QThread must not be deleted while running, so a running one is left to delete itself at
        // its end.
        worker->disconnect(this);
        if (worker->isRunning())
            connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        else
            delete worker;
    }
}

QList<EngineeringCommand> EngineeringWorkers::commands()
{
    return {
        {0x25, 1, [this](const QByteArray&) { startMix(); }},
        {0x39, 1, [this](const QByteArray&) { stopchk(); }},
        {0x49, 1, [this](const QByteArray& payload) { Stabwhole_Test(payload); }},
        {0x4A, 1, [this](const QByteArray& payload) { Stabonly_Test(payload); }},
        {0x4B, 1, [this](const QByteArray&) { recordtemp(); }},
        {0x4C, 1, [this](const QByteArray& payload) { StabTest(payload); }},
        {0x4D, 1, [this](const QByteArray& payload) { RepeatTest(payload); }},
        {0x51, 2, [this](const QByteArray& payload) { startRun(payload); }},
        {0x52, 1,
         [this](const QByteArray&) {
             // Only asks the run to stop. There is no reply, and the thread object stays for
             // runStatus() to report on.
             if (m_runThread)
                 m_runThread->Stop();
         }},
        {0x53, 1, [this](const QByteArray&) { runStatus(); }},
        {0x56, 1, [this](const QByteArray&) { runStep(); }},
    };
}

void EngineeringWorkers::Stabwhole_Test(const QByteArray& payload)
{
    startMeasurement(m_stabwhole, payload, &EngineeringWorkers::Finshstabwhole);
}

void EngineeringWorkers::Stabonly_Test(const QByteArray& payload)
{
    startMeasurement(m_stabonly, payload, &EngineeringWorkers::Finshstabonly);
}

void EngineeringWorkers::StabTest(const QByteArray& payload)
{
    startMeasurement(m_stab, payload, &EngineeringWorkers::Finshstab);
}

void EngineeringWorkers::RepeatTest(const QByteArray& payload)
{
    startMeasurement(m_repeat, payload, &EngineeringWorkers::FinshRepeat);
}

QList<QThread*> EngineeringWorkers::workers() const
{
    QList<QThread*> out;
    for (QThread* worker : std::initializer_list<QThread*>{m_mixWorker, m_stabonly, m_stabwhole,
                                                           m_stab, m_repeat, m_runThread})
        if (worker)
            out << worker;
    return out;
}

// ---- Mixing and temperature recording ------------------------------------

void EngineeringWorkers::startMix()
{
    // Without a disc no worker is made, and the PC gets 25 00.
    if (!EngineeringHardware::CheckPanel()) {
        m_reply(QByteArray::fromHex("2500"));
        return;
    }
    m_mixWorker = new ChipCtl(m_mixScript, nullptr);
    connect(m_mixWorker, &QThread::finished, this, &EngineeringWorkers::FinshMix);
    m_mixWorker->Start();
}

void EngineeringWorkers::FinshMix()
{
    auto* worker = qobject_cast<ChipCtl*>(sender());
    if (worker == m_mixWorker)
        m_mixWorker = nullptr;
    if (worker)
        worker->deleteLater();
    // The timer alone takes no samples; recordtemp() is what ties its timeout to updatetemp(). The
    // direct call below takes one at once instead of a period later.
    m_sampleTimer->start(Clock::scaled(kSamplePeriodMs));
    updatetemp();
}

void EngineeringWorkers::recordtemp()
{
    m_sampleCount = 0;
    startMix();
    connect(m_sampleTimer, &QTimer::timeout, this, &EngineeringWorkers::updatetemp);
}

void EngineeringWorkers::updatetemp()
{
    ++m_sampleCount;
    if (m_sampleCount < kFirstSentSample)
        return;
    const double temp1 = TempCtl::Instance()->GetTemp().temp1;
    // Hundredths of a degree, cut to a whole number: 37.25 becomes 3725 and goes out as 4B 0E 8D.
    m_reply(tagged(0x4B) + EngineeringRecords::s16(static_cast<int>(temp1 * 100.0)));
    if (m_sampleCount == kLastSample) {
        m_sampleTimer->stop();
        // Removed so that the next recordtemp() starts with a single connection; with two, each
        // timeout would count twice.
        disconnect(m_sampleTimer, &QTimer::timeout, this, &EngineeringWorkers::updatetemp);
        TempCtl::Instance()->Halt();
    }
}

// ---- Measurement threads -------------------------------------------------

template <typename Thread, typename Slot>
void EngineeringWorkers::startMeasurement(Thread*& member, const QByteArray& payload, Slot slot)
{
    // The slot passed in must be the one that releases this same member. It is connected before
    // the start so that even a very short run is not missed. The thread gets the whole payload,
    // opcode included.
    member = new Thread(payload);
    connect(member, &QThread::finished, this, slot);
    member->Start();
}

void EngineeringWorkers::Finshstabwhole()
{
    releaseFinished(sender(), m_stabwhole);
}

void EngineeringWorkers::Finshstabonly()
{
    releaseFinished(sender(), m_stabonly);
}

void EngineeringWorkers::Finshstab()
{
    releaseFinished(sender(), m_stab);
}

void EngineeringWorkers::FinshRepeat()
{
    releaseFinished(sender(), m_repeat);
}

void EngineeringWorkers::stopchk()
{
    if (m_mixWorker && m_mixWorker->isRunning()) {
        // Without this the stopped mix would still report its end, and FinshMix() would start the
        // sample timer.
        disconnect(m_mixWorker, &QThread::finished, this, &EngineeringWorkers::FinshMix);
        disconnect(m_sampleTimer, &QTimer::timeout, this, &EngineeringWorkers::updatetemp);
        m_mixWorker->Stop();
        // Blocks until the script has ended, so it cannot switch heater or motor on again after
        // the halts below.
        m_mixWorker->wait();
        TempCtl::Instance()->Halt();
        MotorCtl::Instance()->BLDC_Halt();
    }
    if (m_stabonly && m_stabonly->isRunning()) {
        // The finished slot stays connected here, so the thread is released once this object's
        // queue is served.
        m_stabonly->Stop();
        m_stabonly->wait();
    }
    if (m_stabwhole) {
        if (m_stabwhole->isRunning()) {
            m_stabwhole->Stop();
            m_stabwhole->wait();
        }
    } else if (m_sampleTimer->isActive()) {
        // The timer is started when a mix ends, so sampling is stopped here directly and heater
        // and motor are halted with it.
        m_sampleTimer->stop();
        disconnect(m_sampleTimer, &QTimer::timeout, this, &EngineeringWorkers::updatetemp);
        TempCtl::Instance()->Halt();
        MotorCtl::Instance()->BLDC_Halt();
    }
    // Sent after the waits, and also when nothing was running.
    m_reply(tagged(0x40));
}

// ---- Engineering disc run ------------------------------------------------

// A start while the previous run still goes is refused: that run keeps
// the panel it was built on.
void EngineeringWorkers::startRun(const QByteArray& payload)
{
    if (m_runThread && m_runThread->isRunning()) {
        qDebug() << "engineering run still going; start refused";
        return;
    }
    TestRes::setCorrectInfo({});
    // The name is everything after the opcode, as UTF-8. A name that is refused or does not load
    // ends the start without a reply.
    QString path = EngineeringRecords::panelScript(QString::fromUtf8(payload.mid(1)));
    if (path.isEmpty() || !m_project.loadFile(path)) {
        qDebug() << "engineering panel not loaded:" << payload.mid(1);
        return;
    }
    // The previous run's thread is freed only now, so a pointer taken earlier from runThread() is
    // no longer valid after this.
    delete m_runThread;
    m_runThread = new AnProjectThread(&m_project);
    m_runThread->Start();
}

// Answers 0 for no run, 1 for finished and 2 for running; if none applies, the tag goes out alone.
void EngineeringWorkers::runStatus()
{
    QByteArray record = tagged(0x53);
    if (!m_runThread) {
        record.append('\0');
    } else if (m_runThread->isFinished()) {
        record.append('\1');
        // Asking for the status of a finished run also deletes the panel folder, so the next run
        // needs its script uploaded again.
        QDir(SystemPaths::map(QLatin1String(EngineeringRecords::kPanelFolder))).removeRecursively();
    } else if (m_runThread->isRunning()) {
        record.append('\2');
    }
    m_reply(record);
}

void EngineeringWorkers::runStep()
{
    // With no run there is no reply at all; a finished run still answers with its step, as one
    // byte.
    if (!m_runThread)
        return;
    QByteArray record = tagged(0x56);
    record.append(static_cast<char>(m_runThread->GetProjectStep() & 0xFF));
    m_reply(record);
}
