#include "instrument/immunecomdata.h"

#include "common/processinstance.h"
#include "platform/clock.h"
#include "platform/termiosport.h"

#include <QDebug>

using namespace ImmuneProtocol;

namespace {

constexpr int kHandshakeTries = 5;
constexpr int kAnswerWaitMs = 1000;
constexpr int kRetryPauseMs = 500;
constexpr int kReplyTimeoutMs = 2000;
constexpr int kResends = 5;
// The module takes a breath between two frames.
constexpr int kFrameGapMs = 50;
// Real milliseconds: how long the reader rests on a hung-up line, after how
// long without a byte a begun frame is given up, and the longest look at a
// quiet line (nothing is due: a frame to send or a reply wait wakes it).
constexpr int kPollMs = 10;
constexpr int kStaleMs = 200;
constexpr int kQuietLookMs = 200;
constexpr int kWaitSliceMs = 20;

// The start of the module's answer to the initialisation command, up to its CRC.
const QByteArray kInitAnswerStart = QByteArray::fromHex("fc12002c00025947");

} // namespace

ImmuneComdata::ImmuneComdata()
{
    m_clock.start();
}

ImmuneComdata::~ImmuneComdata()
{
    stopReader();
}

namespace {

// Created by the first Instance() call of any thread.
ProcessInstance<ImmuneComdata> s_instance{&ImmuneComdata::resetInstanceForTest};

} // namespace

ImmuneComdata* ImmuneComdata::Instance()
{
    return s_instance.get([] { return new ImmuneComdata; });
}

void ImmuneComdata::resetInstanceForTest()
{
    delete s_instance.take();
}

QByteArray ImmuneComdata::frame(const QByteArray& payload)
{
    return framed(payload);
}

bool ImmuneComdata::StartComm(const QString& port)
{
    if (isOpen())
        return portName() == port;
    auto opened = std::make_unique<TermiosPort>();
    if (!opened->open(QStringLiteral("/dev/") + port, kBaud)) {
        qDebug() << "can't open ttySAC1";
        return false;
    }
    // The link counts as open only once the module has answered: a port
    // under probe (the printer's, the PC cable's) is not the module's.
    if (!handshake(*opened)) {
        qInfo().noquote() << "no immunoassay module answers on" << port;
        opened.reset();
        CloseComm();
        return false;
    }
    {
        QMutexLocker lock(&m_portLock);
        m_port = std::move(opened);
        m_portName = port;
    }
    m_stop = false;
    start();
    writeMyCom(payload(kTestAddress, HardwareVersion));
    return true;
}

// Runs before the reader thread, on the caller's thread.
bool ImmuneComdata::handshake(TermiosPort& port)
{
    // Where no module answers, these waits are most of a start-up.
    ClockWaits::Phase phase("immune module probe");
    for (int attempt = 0; attempt < kHandshakeTries; ++attempt) {
        port.write(frame(payload(kTestAddress, Init)));
        QByteArray answer;
        if (Clock::awaitReply(kAnswerWaitMs, [&] {
                for (QByteArray part = port.read(); !part.isEmpty(); part = port.read())
                    answer += part;
                return answer.contains(kInitAnswerStart);
            }))
            return true;
        Clock::sleep(kRetryPauseMs);
    }
    return false;
}

void ImmuneComdata::stopReader()
{
    m_stop = true;
    m_wake.wake();
    // Waited for even when it has already ended: woken, the reader often
    // ends before a look at whether it runs, and only the wait orders its
    // last reads of the port before the port is closed here.
    if (QThread::currentThread() != this)
        wait();
}

bool ImmuneComdata::CloseComm()
{
    stopReader();
    {
        QMutexLocker lock(&m_portLock);
        m_port.reset();
        m_portName.clear();
    }
    settleAll(Exchange::Closed);
    emit closecom();
    return true;
}

bool ImmuneComdata::isOpen() const
{
    QMutexLocker lock(&m_portLock);
    return m_port && m_port->isOpen();
}

QString ImmuneComdata::portName() const
{
    QMutexLocker lock(&m_portLock);
    return m_port && m_port->isOpen() ? m_portName : QString();
}

bool ImmuneComdata::lineLost() const
{
    QMutexLocker lock(&m_portLock);
    return m_port && m_port->hungUp();
}

// An awaited frame is marked so in the same step as it is queued: the
// reader sends it at once, and its answer may be in before the asker
// could mark it afterwards.
quint64 ImmuneComdata::enqueue(const QByteArray& payloadBytes, bool awaited)
{
    Outgoing out;
    out.bytes = framed(payloadBytes);
    out.address = byteAt(payloadBytes, 0);
    out.command = byteAt(payloadBytes, 2);
    if (out.address == kTestAddress && out.command == ScanBlock && payloadBytes.size() > 3)
        out.block = byteAt(payloadBytes, 3);
    QMutexLocker lock(&m_lock);
    out.ticket = m_nextTicket++;
    m_queue.append(out);
    if (awaited)
        m_awaited.insert(out.ticket);
    m_wake.wake();
    return out.ticket;
}

void ImmuneComdata::writeMyCom(QByteArray payloadBytes)
{
    enqueue(payloadBytes);
}

void ImmuneComdata::GetState()
{
    writeMyCom(payload(kTestAddress, State));
}

void ImmuneComdata::GetChamberState()
{
    writeMyCom(payload(kTestAddress, TrayState));
}

void ImmuneComdata::markPending(PendingMark mark, quint8 command)
{
    m_pending |= mark;
    writeMyCom(payload(kTestAddress, command));
}

void ImmuneComdata::Chamber_Out()
{
    chamberState = TrayUndetermined;
    markPending(PendingTrayOut, TrayOut);
}

void ImmuneComdata::Chamber_In()
{
    chamberState = TrayUndetermined;
    markPending(PendingTrayIn, TrayIn);
}

void ImmuneComdata::Set_volume()
{
    markPending(PendingVolume, Volume);
}

ImmuneComdata::Exchange ImmuneComdata::request(const QByteArray& payloadBytes,
                                               const std::function<bool()>& abandon)
{
    if (!isOpen())
        return Exchange();
    const quint64 ticket = enqueue(payloadBytes, true);
    QMutexLocker lock(&m_lock);
    while (!m_results.contains(ticket)) {
        Exchange::Outcome end = Exchange::Answered;
        if (abandon && abandon())
            end = Exchange::Abandoned;
        else if (!isOpen()) // closed between the check above and the queueing
            end = Exchange::Closed;
        if (end != Exchange::Answered) {
            m_awaited.remove(ticket);
            Exchange exchange;
            exchange.outcome = end;
            return exchange;
        }
        m_settled.wait(&m_lock, kWaitSliceMs);
    }
    m_awaited.remove(ticket);
    return m_results.take(ticket);
}

void ImmuneComdata::run()
{
    FrameParser parser;
    QElapsedTimer quiet;
    quiet.start();
    while (!m_stop) {
        // Wake-ups from here on end the wait below: one that came before
        // sendDue() looked at the queue has been seen.
        m_wake.clear();
        sendDue();
        // A begun frame is given up once more than kStaleMs went by without a byte.
        const int staleLeft =
            parser.hasPartial() ? int(kStaleMs + 1 - quiet.elapsed()) : kQuietLookMs;
        m_port->waitReadable(qBound(0, qMin(staleLeft, msToNextDue()), kQuietLookMs), m_wake.fd());
        QByteArray bytes;
        for (QByteArray part = m_port->read(); !part.isEmpty(); part = m_port->read())
            bytes += part;
        if (!bytes.isEmpty()) {
            parser.feed(bytes);
            quiet.restart();
        } else if (m_port->hungUp()) {
            // A pulled adapter reads as ever ready; the role assignment closes the link.
            m_wake.wait(kPollMs);
        } else if (parser.hasPartial() && quiet.elapsed() > kStaleMs) {
            parser.dropPartial();
            quiet.restart();
        }
        Frame received;
        while (parser.next(&received))
            dispatch(received);
        checkReplyTimer();
    }
}

// The reader's longest wait for bytes: to the end of the frame gap when a
// frame waits to be sent, to the reply time-out while one is in flight.
int ImmuneComdata::msToNextDue()
{
    QMutexLocker lock(&m_lock);
    qint64 due = -1;
    if (m_inFlight)
        due = m_replyDue;
    else if (!m_queue.isEmpty())
        due = m_sendAfter;
    return due < 0 ? kQuietLookMs : int(qBound(qint64(0), due - nowMs(), qint64(kQuietLookMs)));
}

void ImmuneComdata::sendDue()
{
    QByteArray bytes;
    {
        QMutexLocker lock(&m_lock);
        if (m_inFlight || m_queue.isEmpty() || nowMs() < m_sendAfter)
            return;
        m_inFlight = m_queue.takeFirst();
        m_resends = 0;
        m_replyDue = nowMs() + Clock::replyWait(kReplyTimeoutMs);
        bytes = m_inFlight->bytes;
    }
    m_port->write(bytes);
}

void ImmuneComdata::checkReplyTimer()
{
    QByteArray resend;
    quint8 command = 0;
    {
        QMutexLocker lock(&m_lock);
        if (!m_inFlight || m_replyDue < 0 || nowMs() < m_replyDue)
            return;
        command = m_inFlight->command;
        if (m_resends < kResends) {
            ++m_resends;
            m_replyDue = nowMs() + Clock::replyWait(kReplyTimeoutMs);
            resend = m_inFlight->bytes;
        }
    }
    if (!resend.isEmpty()) {
        m_port->write(resend);
        return;
    }
    qDebug() << "immune module: no reply to command" << Qt::hex << command;
    settle(Exchange::NoReply);
    emit geterr();
}

void ImmuneComdata::settle(Exchange::Outcome outcome, const Frame& reply)
{
    QMutexLocker lock(&m_lock);
    if (!m_inFlight)
        return;
    const quint64 ticket = m_inFlight->ticket;
    m_inFlight.reset();
    m_replyDue = -1;
    m_sendAfter = nowMs() + Clock::scaled(kFrameGapMs);
    if (m_awaited.contains(ticket)) {
        m_results.insert(ticket, Exchange{outcome, reply});
        m_settled.wakeAll();
    }
}

void ImmuneComdata::settleAll(Exchange::Outcome outcome)
{
    QMutexLocker lock(&m_lock);
    QList<Outgoing> dropped = m_queue;
    if (m_inFlight)
        dropped.prepend(*m_inFlight);
    for (const Outgoing& out : dropped) {
        if (m_awaited.contains(out.ticket))
            m_results.insert(out.ticket, Exchange{outcome, Frame()});
    }
    m_queue.clear();
    m_inFlight.reset();
    m_replyDue = -1;
    m_pending = 0;
    m_settled.wakeAll();
}

// Only the answer to the frame in flight counts: a late duplicate (the
// module answered a frame and its resend) or a stray frame is dropped.
void ImmuneComdata::dispatch(const Frame& received)
{
    quint8 answered = 0;
    {
        QMutexLocker lock(&m_lock);
        if (m_inFlight && received.address == m_inFlight->address &&
            received.command == answerTo(m_inFlight->address, m_inFlight->command))
            answered = m_inFlight->command;
        // A block request sent again after its reply wait may be answered
        // twice; the second answer then arrives while the next block is
        // asked, and taking it would lose that block.
        if (answered && m_inFlight->block >= 0 && !received.data.isEmpty() &&
            byteAt(received.data, 0) != m_inFlight->block) {
            qDebug() << "immune module: an answer for scan block" << byteAt(received.data, 0)
                     << "while block" << m_inFlight->block << "is asked, dropped";
            answered = 0;
        }
    }
    if (!answered)
        return;
    settle(Exchange::Answered, received);
    if (received.address == kLoaderAddress)
        handleLoaderAck(received);
    else if (received.command == Ack)
        handleAck(received, answered);
    else
        handleReply(received, answered);
}

void ImmuneComdata::handleReply(const Frame& received, quint8 answered)
{
    switch (answered) {
    case HardwareVersion:
        hardwareVersion = text(received.data);
        writeMyCom(payload(kTestAddress, MachineId));
        break;
    case MachineId:
        machineId = text(received.data);
        writeMyCom(payload(kTestAddress, FaultCode));
        break;
    case FaultCode: {
        const QString code = text(received.data);
        errCode = code;
        emit geterrcode(code);
        break;
    }
    case State:
        if (received.data.size() >= 2)
            emit getstate(wordAt(received.data, 0));
        break;
    case TrayState:
        if (!received.data.isEmpty())
            chamberState = static_cast<quint8>(received.data.at(0));
        break;
    default: // the handshake's answer, scan blocks: their callers read them
        break;
    }
}

void ImmuneComdata::handleAck(const Frame&, quint8 answered)
{
    struct Mark
    {
        quint8 command;
        PendingMark mark;
        void (ImmuneComdata::*signal)();
    };
    static const Mark marks[] = {{TrayOut, PendingTrayOut, &ImmuneComdata::getchamberout},
                                 {TrayIn, PendingTrayIn, &ImmuneComdata::getchamberin},
                                 {Volume, PendingVolume, &ImmuneComdata::getvolume}};
    for (const Mark& mark : marks) {
        if (mark.command == answered && (m_pending.fetch_and(~mark.mark) & mark.mark))
            emit(this->*mark.signal)();
    }
}

void ImmuneComdata::handleLoaderAck(const Frame& received)
{
    if (received.data.size() < 2)
        return;
    switch (static_cast<quint8>(received.data.at(1))) {
    case AckDone:
        emit spinext();
        break;
    case AckAgain:
    case AckAgainToo:
        emit spiagain();
        break;
    default: // AckEnd: the loader is done
        break;
    }
}
