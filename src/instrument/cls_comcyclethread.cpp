/*
 * Lets a caller block until the main board has echoed its frame. The caller writes the frame and
 * sleeps on m_waitCondition; Slots_CheckPackFrame(), fed by Comdata's receiveFrame, compares
 * incoming frames with m_pendingFrame, sets m_echoed and wakes it. m_waitMutex guards that
 * exchange, while m_requestMutex keeps requests from overlapping. A directed rotor run must also
 * show a speed other than 0 before it counts as done.
 */
#include "cls_comcyclethread.h"

#include "comdata.h"
#include "common/ownthread.h"
#include "motorctl.h"
#include "platform/clock.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

namespace {

constexpr int kReplyWaitMs = 1000;
constexpr int kSpeedPollMs = 1000;
constexpr int kSpeedReads = 4;

} // namespace

CLS_ComCycleThread* CLS_ComCycleThread::Instance()
{
    return OwnThread<CLS_ComCycleThread>::get([] {
        auto* instance = new CLS_ComCycleThread();
        connect(Comdata::Instance(), &Comdata::receiveFrame, instance,
                &CLS_ComCycleThread::Slots_CheckPackFrame, Qt::UniqueConnection);
        return instance;
    });
}

void CLS_ComCycleThread::resetInstanceForTest()
{
    OwnThread<CLS_ComCycleThread>::destroy();
}

QString CLS_ComCycleThread::errorText() const
{
    QMutexLocker lock(&m_errorMutex);
    return m_errorText;
}

void CLS_ComCycleThread::setErrorText(const QString& text)
{
    QMutexLocker lock(&m_errorMutex);
    m_errorText = text;
}

bool CLS_ComCycleThread::syncSendCommand(QByteArray frame, int tries)
{
    // Held through the rotor check too, so another caller waits for the whole request and not just
    // for the echo.
    QMutexLocker request(&m_requestMutex);
    if (!waitForEcho(frame, tries)) {
        setErrorText(QStringLiteral("reply time out"));
        return false;
    }
    // Byte 0 is the frame start and byte 1 the command, hence the size check.
    if (frame.size() > 1 && static_cast<quint8>(frame.at(1)) == MainBoard::BldcRunDirected &&
        !rotorTurns()) {
        setErrorText(QStringLiteral("speed is 0"));
        return false;
    }
    setErrorText(QString());
    return true;
}

// An echo that arrives while the frame is being resent still answers the
// request: the flag, not the wake-up, tells that the board took the frame.
bool CLS_ComCycleThread::waitForEcho(const QByteArray& frame, int tries)
{
    // The frame and the cleared flag are set under the lock before the write, so even an immediate
    // echo finds them ready.
    QMutexLocker lock(&m_waitMutex);
    m_pendingFrame = frame;
    m_echoed = false;
    m_tryCount = 0;
    for (;;) {
        QByteArray bytes = frame;
        Comdata::Instance()->writeRawData(bytes);
        QDeadlineTimer deadline(Clock::replyWait(kReplyWaitMs));
        while (!m_echoed && !deadline.hasExpired())
            m_waitCondition.wait(&m_waitMutex, deadline);
        if (m_echoed)
            return true;
        ++m_tryCount;
        qDebug() << "reply timeout:" << m_tryCount;
        // With tries = 3 the frame is written three times and each write gets its own wait. The
        // test follows the write, so 0 still sends once.
        if (m_tryCount >= tries) {
            m_pendingFrame.clear();
            return false;
        }
        lock.unlock();
        lock.relock();
        if (m_echoed)
            return true;
    }
}

// The speed comes in the board's own reports: a scaled run gives the report
// after the last read the room a reply gets.
bool CLS_ComCycleThread::watchSpeed()
{
    const auto turns = [] { return MotorCtl::Instance()->ReadSpeed() != 0; };
    for (int read = 0; read < kSpeedReads; ++read) {
        if (turns())
            return true;
        Clock::sleep(kSpeedPollMs);
    }
    return Clock::awaitReplyGrace(kSpeedReads * kSpeedPollMs, turns);
}

bool CLS_ComCycleThread::rotorTurns()
{
    if (watchSpeed())
        return true;
    // The run command is given once more before giving up. m_requestMutex is still held, so this
    // call must not come back through syncSendCommand().
    MotorCtl::Instance()->BLDC_Run(true);
    return watchSpeed();
}

void CLS_ComCycleThread::Slots_CheckPackFrame(QByteArray frame)
{
    QMutexLocker lock(&m_waitMutex);
    if (frame.isEmpty() || m_pendingFrame.isEmpty() || frame != m_pendingFrame)
        return;
    // Clearing the frame makes a second or late echo of the same request fall through the test
    // above.
    m_pendingFrame.clear();
    m_echoed = true;
    m_waitCondition.wakeAll();
}
