/*
 * Runs the serial cable link to the PC software. On the link's own thread a timer repeats a pass
 * that reads the port into recvBuf; HL7 blocks, session commands and patient edits are then taken
 * out of that buffer in turn. Everything sent ends in write(), which spaces messages by a pause
 * and queues what comes meanwhile. The port, the queue and the list of transfers are shared
 * between threads under m_writeLock, and the signals about ended transfers go out after it is
 * released.
 */
#include "pcconnect.h"

#include "common/json.h"
#include "common/ownthread.h"
#include "common/processinstance.h"
#include "config/devicesettingini.h"
#include "instrument/usbcomctl.h"
#include "links/hl7msg.h"
#include "links/mllpframe.h"
#include "links/worklistreply.h"
#include "platform/clock.h"
#include "platform/termiosport.h"
#include "store/sqliteinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTextCodec>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The stored rate choice 0 to 4.
const int kRates[] = {115200, 57600, 38400, 19200, 9600};
constexpr int kPollMs = 2000;
constexpr int kMessagePauseMs = 300;

const QByteArray kTimestamp = "MSG_V_TIMESTAMP_";
const QByteArray kUpdate = "MSG_V_UPDATE";

// The sex words a patient edit may carry, and what is stored for them.
const struct
{
    const char* received;
    const char* stored;
} kSexWords[] = {
    {"雄性", "male"},   {"Male", "male"},      {"Maschio", "male"},
    {"雌性", "female"}, {"Femelle", "female"}, {"Femmina", "female"},
    {"中性", "neuter"}, {"Castré", "neuter"},  {"Castrato", "neuter"},
};

ProcessInstance<pcconnect> s_instance{&pcconnect::resetInstanceForTest};

// The comparison is exact, and a word that is not in the table is stored as received, so "male"
// stays "male".
QString storedSex(const QString& received)
{
    for (const auto& word : kSexWords)
        if (received == QString::fromUtf8(word.received))
            return QString::fromUtf8(word.stored);
    return received;
}

} // namespace

// The PC software files a record under the seven-part identification and
// has never been sent a list's last entry twice.
pcconnect::pcconnect()
    : m_session(
          {[this](const QByteArray& bytes, PcSession::Sent kind) { return write(bytes, kind); },
           [this](const PatientGet& patient) {
               // The signal goes out only when the work list reports that it took the patient.
               if (WorklistReply::list(patient))
                   emit getpatient();
           }},
          {SqliteInterface::ResultRuns::Valid, true, false, false})
{
    m_thread.setObjectName(QStringLiteral("pcconnect"));
    // Queued calls and the timers made later run on this thread, which Start() starts only once a
    // port is open.
    moveToThread(&m_thread);
    OwnThreads::add(this, &m_thread);
}

pcconnect::~pcconnect()
{
    OwnThreads::remove(&m_thread);
    // Stops the thread and waits for it while the members still exist; destroying a running
    // QThread aborts the program.
    CloseComm();
}

QString pcconnect::sentText()
{
    return QCoreApplication::translate("pcconnect", "上传完成!");
}

pcconnect* pcconnect::Instance()
{
    return s_instance.get([] { return new pcconnect; });
}

void pcconnect::resetInstanceForTest()
{
    delete s_instance.take();
}

void pcconnect::takeUsbRole()
{
    // The callbacks look the instance up at each call, so they hold no pointer to one that
    // resetInstanceForTest() has deleted.
    USBcomCtl::addRole({QStringLiteral("pcconnect"),
                        [](const QString& port) { return Instance()->StartComm(port); },
                        [] { return Instance()->isOpen(); }, [] { Instance()->CloseComm(); },
                        [] {
                            pcconnect* link = Instance();
                            return link->isOpen() ? link->portName : QString();
                        }});
}

bool pcconnect::StartComm(const QString& port)
{
    // An open link is never moved to another port: the same port counts as success, a different
    // one as failure until CloseComm().
    if (isOpen())
        return portName == port;
    const int choice = DeviceSettingIni::Instance()->getRate();
    // Choice 2 gives 38400; a stored value outside 0 to 4 gives 115200.
    const int baud = choice >= 0 && choice < 5 ? kRates[choice] : kRates[0];
    auto opened = std::make_unique<TermiosPort>();
    if (!opened->open(QStringLiteral("/dev/") + port, baud)) {
        qDebug() << "can't open ttyUSB";
        return false;
    }
    // Input already waiting in the port is read and dropped, so that the first pass does not take
    // old bytes for a request.
    opened->read(1 << 20);
    {
        // The port was opened and drained outside the lock, so writers wait only for the exchange.
        QMutexLocker lock(&m_writeLock);
        myCom = std::move(opened);
        m_open = true;
    }
    portName = port;
    Start();
    emit connected();
    return true;
}

// A whole transfer still under way ends with the cable, and says how far
// it came.
bool pcconnect::CloseComm()
{
    // Must come before the lock is taken: the pass in progress takes m_writeLock itself, and
    // waiting for it with the lock held would never end.
    StopThread();
    bool wasOpen = false;
    qsizetype dropped = 0;
    QVector<WholeTransfer> ended;
    {
        QMutexLocker lock(&m_writeLock);
        wasOpen = myCom != nullptr;
        myCom.reset();
        m_open = false;
        dropped = dropWaiting();
        for (WholeTransfer& whole : m_wholes)
            whole.failed = true;
        // With the list emptied here, a transfer still waiting for its turn finds no entry in
        // runTransfer() and ends quietly, as tellEnded() has already reported it.
        ended = std::exchange(m_wholes, {});
    }
    tellEnded(ended);
    if (dropped > 0)
        emit error(QStringLiteral("PC cable closed: %1 bytes not written").arg(dropped));
    if (wasOpen)
        emit disconnected();
    return true;
}

bool pcconnect::open()
{
    // portName outlives CloseComm(), so this opens the port used last; before the first
    // StartComm() it fails.
    return !portName.isEmpty() && StartComm(portName);
}

void pcconnect::close()
{
    CloseComm();
}

void pcconnect::writeBytes(const QByteArray& bytes)
{
    if (!write(bytes, PcSession::Sent::Reply).whole)
        emit error(QStringLiteral("PC cable: %1 bytes not written").arg(bytes.size()));
}

void pcconnect::writeMessage(const QByteArray& block, Purpose purpose)
{
    const PcSession::Written written = purpose == Purpose::Result
                                           ? m_session.sendResultBlock(block)
                                           : write(block, PcSession::Sent::Message);
    if (!written.whole)
        emit error(QStringLiteral("PC cable: %1 bytes not written").arg(block.size()));
}

bool pcconnect::isOpen() const
{
    return m_open;
}

void pcconnect::Start()
{
    // Cleared even when the thread is still running: a paused link resumes, and an endPasses()
    // still queued does nothing once stopped is false.
    stopped = false;
    paused = false;
    if (m_thread.isRunning())
        return;
    m_thread.start(QThread::InheritPriority);
    // Queued, because the timers have to be created on the link's thread; the call is handled when
    // its event loop starts.
    QMetaObject::invokeMethod(this, &pcconnect::startPasses, Qt::QueuedConnection);
}

void pcconnect::Stop()
{
    // Only a request: the next pass sees the flag and ends the thread. StopThread() is the one
    // that waits.
    stopped = true;
}

void pcconnect::Pause()
{
    // The passes go on at their interval but neither read nor handle anything until the flag is
    // cleared, as Start() does.
    paused = true;
}

// Waits for the pass in progress, without a time limit.
void pcconnect::StopThread()
{
    // Set before the call is queued, since endPasses() ignores a request while the flag is false.
    stopped = true;
    if (!m_thread.isRunning())
        return;
    // The timers may be stopped only on their own thread. Its event loop gets to this call after
    // the pass in progress, and the quit() in it lets wait() return.
    QMetaObject::invokeMethod(this, &pcconnect::endPasses, Qt::QueuedConnection);
    m_thread.wait();
}

void pcconnect::startPasses()
{
    if (!m_passTimer) {
        m_passTimer = new QTimer(this);
        // Single shot and started again at the end of each pass, so a slow pass delays the next
        // one and the two cannot pile up.
        m_passTimer->setSingleShot(true);
        connect(m_passTimer, &QTimer::timeout, this, &pcconnect::pass);
    }
    m_passTimer->setInterval(Clock::scaled(kPollMs));
    m_passTimer->start();
}

// A request left over from a thread that ended by itself does not end the
// next one.
void pcconnect::endPasses()
{
    if (!stopped)
        return;
    if (m_passTimer)
        m_passTimer->stop();
    if (m_pauseTimer)
        m_pauseTimer->stop();
    m_thread.quit();
}

void pcconnect::pass()
{
    if (stopped) {
        endPasses();
        return;
    }
    if (!paused) {
        readMyCom();
        handleReceived();
    }
    m_passTimer->start();
}

void pcconnect::readMyCom()
{
    // Held for the whole read, so that CloseComm() cannot delete the port between two chunks.
    QMutexLocker lock(&m_writeLock);
    if (!myCom)
        return;
    for (QByteArray chunk = myCom->read(); !chunk.isEmpty(); chunk = myCom->read()) {
        emit received(chunk);
        recvBuf += chunk;
    }
}

void pcconnect::handleBytes(const QByteArray& bytes)
{
    // Takes bytes in without a port and handles them at once, on the caller's thread.
    recvBuf += bytes;
    handleReceived();
}

void pcconnect::handleReceived()
{
    // HL7 blocks go first, so that the text searches below do not find their words inside a
    // complete message.
    handleFrames();
    m_session.handleCommands(recvBuf, kTimestamp);
    if (recvBuf.contains(kUpdate))
        handlePatientEdits();
    // Checked last, when everything complete has been taken out. What remains is unfinished or
    // unknown input, which would otherwise grow without limit.
    if (recvBuf.size() > kMaxPending) {
        qDebug() << "discarding" << recvBuf.size() << "unhandled bytes from the PC";
        recvBuf.clear();
    }
}

// Each complete HL7 block in turn; what stands between blocks stays for the
// commands below.
void pcconnect::handleFrames()
{
    QByteArray message;
    while (MllpFrame::takeFrame(recvBuf, &message))
        if (m_session.answer(message) == PcSession::Answer::Refusal)
            m_session.resendRefused();
}

// An edit is a JSON object between HEAD and END. With HEAD at 12 and 30 bytes of JSON, END stands
// at 46: 30 bytes from 16 are parsed and the first 49 bytes leave the buffer, the command word in
// front included. Several edits in one buffer are handled in order.
void pcconnect::handlePatientEdits()
{
    while (!recvBuf.isEmpty()) {
        const int head = recvBuf.indexOf("HEAD");
        const int end = recvBuf.indexOf("END");
        // An edit that is not complete yet stays in the buffer for a later pass.
        if (head < 0 || end < 0)
            return;
        // This END belongs to no HEAD in the buffer. Cutting up to HEAD puts it at 0, so the next
        // round looks for the END behind it.
        if (head > end) {
            recvBuf.remove(0, head);
            continue;
        }
        const QVariant record = Json::parse(recvBuf.mid(head + 4, end - head - 4));
        // Removed before the result is looked at, so a record that does not parse is dropped and
        // cannot hold up the ones behind it.
        recvBuf.remove(0, end + 3);
        if (record.typeId() == QMetaType::QVariantMap && !record.toMap().isEmpty())
            applyPatientEdit(record.toMap());
    }
}

void pcconnect::applyPatientEdit(const QVariantMap& record)
{
    const QString machine = record.value("machineid").toString();
    const qint64 stamp = record.value("chkdatetime").toLongLong();
    // Edits for another device are ignored. A missing or non-numeric time converts to 0 and is
    // ignored as well.
    if (machine != PcSession::deviceTag() || stamp == 0)
        return;
    const bool stored = SqliteInterface::Instance()->updatePatientData(
        record.value("species").toString(), record.value("name").toString(),
        record.value("mastername").toString(), record.value("id").toString(),
        record.value("age").toString(), storedSex(record.value("sex").toString()),
        static_cast<int>(stamp));
    // The PC gets this confirmation only for a stored edit; otherwise nothing is sent back.
    if (stored)
        writeText(QString("MSG_V_UPDATE_%1_%2_END").arg(machine).arg(stamp));
}

bool pcconnect::GetPatient(const QByteArray& reply)
{
    return m_session.takePatient(reply);
}

// The PC software needs a pause after every message but an answer. While a
// pause runs, what is written waits behind it and counts as taken whole; a
// write that fails then is told by error(). Without the link's thread (only
// where bytes are handed over by hand) nothing could end a pause, so none
// begins.
PcSession::Written pcconnect::write(const QByteArray& bytes, PcSession::Sent kind)
{
    QMutexLocker lock(&m_writeLock);
    if (!myCom)
        return {};
    // Answers never count towards a transfer. Any other message written while runTransfer() hands
    // over belongs to the transfer named by m_building; 0 means none.
    const quint64 transfer = kind == PcSession::Sent::Reply ? 0 : m_building;
    if (transfer) {
        WholeTransfer* whole = findWhole(transfer);
        // Counted before the check for failure, so that the report of a lost transfer can name the
        // full number, as in "3 of 10 records".
        ++whole->handed;
        if (whole->failed)
            return {};
    }
    if (m_pausing) {
        m_waiting.append({bytes, kind, transfer});
        return {true, true};
    }
    // A short write counts as a failure; the rest is not tried again.
    const bool whole = myCom->write(bytes) == bytes.size();
    if (transfer)
        countWritten(transfer, whole);
    if (kind != PcSession::Sent::Reply)
        beginPause();
    return {true, whole};
}

pcconnect::WholeTransfer* pcconnect::findWhole(quint64 id)
{
    for (WholeTransfer& whole : m_wholes)
        if (whole.id == id)
            return &whole;
    return nullptr;
}

// A message the cable took only in part ends its transfer: what of it
// still waits would follow a record the PC cannot read.
void pcconnect::countWritten(quint64 id, bool whole)
{
    WholeTransfer* transfer = findWhole(id);
    if (!transfer)
        return;
    if (whole) {
        ++transfer->written;
        return;
    }
    transfer->failed = true;
    m_waiting.removeIf([id](const Waiting& waiting) { return waiting.whole == id; });
}

// Takes out the transfers that are finished: fully handed over and with nothing left in the queue.
// One still being handed over stays even with an empty queue, since more may follow. The caller
// holds m_writeLock and passes the result to tellEnded() after releasing it.
QVector<pcconnect::WholeTransfer> pcconnect::takeEnded()
{
    QVector<WholeTransfer> ended;
    for (auto it = m_wholes.begin(); it != m_wholes.end();) {
        const quint64 id = it->id;
        const bool waiting = std::any_of(m_waiting.cbegin(), m_waiting.cend(),
                                         [id](const Waiting& w) { return w.whole == id; });
        if (!it->built || waiting) {
            ++it;
            continue;
        }
        ended.append(*it);
        it = m_wholes.erase(it);
    }
    return ended;
}

void pcconnect::tellEnded(const QVector<WholeTransfer>& ended)
{
    for (const WholeTransfer& whole : ended) {
        const bool all = !whole.failed && whole.written == whole.handed;
        // How many records such a transfer has is known only from what was handed over, so its
        // report uses that count; an upload of blocks has its number from the start.
        const bool every = whole.records == kEveryRecord;
        const QString what = every ? QStringLiteral("the transfer of every record")
                                   : QStringLiteral("an upload of records");
        if (!all && !whole.built && every)
            emit error(
                QStringLiteral("PC cable closed before %1 began: none of it was sent").arg(what));
        else if (!all)
            emit error(QStringLiteral("PC cable lost during %1: %2 of %3 records written, the "
                                      "rest not sent")
                           .arg(what)
                           .arg(whole.written)
                           .arg(every ? whole.handed : whole.records));
        if (every)
            emit wholeSent(all);
        else
            emit recordsSent(whole.id, all);
    }
}

void pcconnect::beginPause()
{
    if (!m_thread.isRunning())
        return;
    // Set at once, under the caller's lock, so that the very next write() queues. Only the timer
    // has to wait for the link's thread, where it lives.
    m_pausing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_pauseTimer) {
                m_pauseTimer = new QTimer(this);
                m_pauseTimer->setSingleShot(true);
                connect(m_pauseTimer, &QTimer::timeout, this, &pcconnect::endPause);
            }
            m_pauseTimer->start(Clock::scaled(kMessagePauseMs));
        },
        Qt::QueuedConnection);
}

void pcconnect::endPause()
{
    qsizetype failed = 0;
    QVector<WholeTransfer> ended;
    {
        QMutexLocker lock(&m_writeLock);
        m_pausing = false;
        // Answers go out one after another, while a message starts the next pause and so ends the
        // loop. With answer, answer, message, message waiting, the first three are written and the
        // last waits for the next pause to end.
        while (!m_pausing && !m_waiting.isEmpty() && myCom) {
            const Waiting next = m_waiting.takeFirst();
            const bool whole = myCom->write(next.bytes) == next.bytes.size();
            // A transfer's loss is told by tellEnded(), so only the bytes outside transfers are
            // added up here.
            if (next.whole)
                countWritten(next.whole, whole);
            else if (!whole)
                failed += next.bytes.size();
            if (next.kind != PcSession::Sent::Reply)
                beginPause();
        }
        // The port is gone, so what still waits can no longer be written.
        if (!myCom)
            failed += dropWaiting();
        ended = takeEnded();
    }
    tellEnded(ended);
    if (failed > 0)
        emit error(QStringLiteral("PC cable: %1 bytes not written").arg(failed));
}

// Empties the queue and returns the bytes that belonged to no transfer, as transfers are reported
// on their own. The caller holds m_writeLock.
qsizetype pcconnect::dropWaiting()
{
    qsizetype size = 0;
    for (const Waiting& waiting : std::as_const(m_waiting))
        if (!waiting.whole)
            size += waiting.bytes.size();
    m_waiting.clear();
    // Without this, a port opened again would queue everything behind a pause that no timer ends.
    m_pausing = false;
    return size;
}

void pcconnect::writeText(const QString& text)
{
    static QTextCodec* const codec = QTextCodec::codecForName("GB2312");
    // Sent as an answer, so no pause follows it.
    write(codec->fromUnicode(text), PcSession::Sent::Reply);
}

// A record handed over leaves on the link's thread, behind what it was
// given before and with the pause the PC needs; the message is built here,
// at the moment it is handed over. A cable that is not open refuses it at
// once, so the caller keeps it unsent.
bool pcconnect::queueMessage(const QByteArray& message, Purpose purpose)
{
    if (!isOpen()) {
        qWarning() << "PC cable not open: message of" << message.size() << "bytes not sent";
        return false;
    }
    send(MllpFrame::frame(message), purpose);
    return true;
}

bool pcconnect::sendMyCom(const AnalyzeResult* result, int kind, const QByteArray& message)
{
    // A message built beforehand goes out as it is and result is not touched; it is needed only
    // when the message is empty. Kind 1 then selects packmessage(), any other kind
    // packimmmessage().
    if (!message.isEmpty())
        return queueMessage(message, Purpose::Result);
    HL7msg* builder = HL7msg::Instance();
    return queueMessage(kind == 1 ? builder->packmessage(*result)
                                  : builder->packimmmessage(*result),
                        Purpose::Result);
}

bool pcconnect::sendQCMyCom(QVector<QualityControlResult> values, const QByteArray& message)
{
    return queueMessage(message.isEmpty() ? HL7msg::Instance()->packqcmessage(values) : message,
                        Purpose::Message);
}

void pcconnect::sendImmQCMyCom(QVector<ImmQualityControlResult> values)
{
    queueMessage(HL7msg::Instance()->packimmqcmessage(values), Purpose::Message);
}

bool pcconnect::refusedClosed(const char* transfer) const
{
    if (isOpen())
        return false;
    qWarning() << "PC cable not open:" << transfer << "not sent";
    return true;
}

// The transfer is kept from here on, so that a cable closed while it waits
// its turn, or while its messages wait behind the pauses, ends it and tells
// the screen that asked instead of leaving it waiting.
bool pcconnect::Sendwhole()
{
    // An id of 0 means that the cable was closed and nothing was kept.
    const quint64 id = keepTransfer(kEveryRecord);
    if (!id) {
        qWarning() << "PC cable not open: transfer of every record not sent";
        return false;
    }
    OwnThreads::runOnOrHere(this,
                            [this, id] { runTransfer(id, [this] { m_session.transferAll(); }); });
    return true;
}

quint64 pcconnect::sendRecords(const QVector<QByteArray>& blocks)
{
    const quint64 id = keepTransfer(int(blocks.size()));
    if (!id) {
        qWarning() << "PC cable not open:" << blocks.size() << "records not sent";
        return 0;
    }
    // The blocks are captured by value, because the caller's list may be gone when the thread gets
    // to them.
    OwnThreads::runOnOrHere(this, [this, id, blocks] {
        runTransfer(id, [this, &blocks] {
            for (const QByteArray& block : blocks)
                m_session.sendResultBlock(block);
        });
    });
    return id;
}

quint64 pcconnect::keepTransfer(int records)
{
    QMutexLocker lock(&m_writeLock);
    // Checked under the lock that CloseComm() takes to end the transfers, so a transfer is either
    // refused here or ended and reported there.
    if (!m_open)
        return 0;
    // Counted up before use, so the first id is 1 and 0 stays free to mean no transfer.
    const quint64 id = ++m_lastWhole;
    m_wholes.append(WholeTransfer{id, records});
    return id;
}

template <typename F> void pcconnect::runTransfer(quint64 id, F handOver)
{
    {
        QMutexLocker lock(&m_writeLock);
        // The cable was closed before the transfer's turn came, and CloseComm() has already
        // reported it.
        if (!findWhole(id))
            return;
        m_building = id;
    }
    // Called without the lock, because the messages it sends pass through write(), which takes
    // m_writeLock itself.
    handOver();
    QVector<WholeTransfer> ended;
    {
        QMutexLocker lock(&m_writeLock);
        m_building = 0;
        // Looked up again, since the entry may have gone during the hand-over. Once it is marked
        // built, a transfer with nothing left in the queue ends here; otherwise endPause() ends it
        // after its last message.
        if (WholeTransfer* whole = findWhole(id))
            whole->built = true;
        ended = takeEnded();
    }
    tellEnded(ended);
}

bool pcconnect::sendRange(const QDate& from, const QDate& to)
{
    if (refusedClosed("transfer of a range"))
        return false;
    OwnThreads::runOnOrHere(this, [this, from, to] {
        // Asked a second time on the link's thread, as the cable may have closed since the caller
        // got its answer.
        if (!refusedClosed("transfer of a range"))
            m_session.transfer(from, to, false);
    });
    return true;
}

// This and the functions below pass one call on to the session and give the caller no result; the
// state of the cable is not asked here.
void pcconnect::querysearchResult(QDate from, QDate to, bool all)
{
    OwnThreads::runOnOrHere(this, [this, from, to, all] { m_session.queryResults(from, to, all); });
}

void pcconnect::querysearchimmResult(QDate from, QDate to, bool all)
{
    OwnThreads::runOnOrHere(this,
                            [this, from, to, all] { m_session.queryImmResults(from, to, all); });
}

void pcconnect::querysearchQCResult(QDate from, QDate to, bool all)
{
    OwnThreads::runOnOrHere(this, [this, from, to, all] { m_session.queryQc(from, to, all); });
}

void pcconnect::querysearchimmQCResult(QDate from, QDate to, bool all)
{
    OwnThreads::runOnOrHere(this, [this, from, to, all] { m_session.queryImmQc(from, to, all); });
}

void pcconnect::sendwholeResultToTessivane()
{
    // No dates go along: which results are sent is left to the session.
    OwnThreads::runOnOrHere(this, [this] { m_session.sendResults(); });
}

void pcconnect::sendwholeImmResultToTessivane()
{
    OwnThreads::runOnOrHere(this, [this] { m_session.sendImmResults(); });
}

void pcconnect::sendwholeQCResultToTessivane()
{
    OwnThreads::runOnOrHere(this, [this] { m_session.sendQc(); });
}

void pcconnect::sendwholeImmQCResultToTessivane()
{
    OwnThreads::runOnOrHere(this, [this] { m_session.sendImmQc(); });
}
