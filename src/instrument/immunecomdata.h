#pragma once

#include "common/shared.h"
#include "instrument/immuneprotocol.h"
#include "platform/wakeevent.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class TermiosPort;

// The serial link to the immunoassay module. StartComm opens the port with
// the module's initialisation handshake and starts the reader thread (this
// QThread), which cuts the module's frames out of the line, answers them
// with the link's signals and fields, and sends what the callers queued:
// one frame in flight at a time, each resent when its answer is 2 s late
// (scaled), five times, before geterr() gives it up. Any thread may send;
// the fields the reader writes are safe to read from any thread.
class ImmuneComdata : public QThread
{
    Q_OBJECT

public:
    // What became of a frame sent with request().
    struct Exchange
    {
        enum Outcome
        {
            Answered,
            NoReply,  // unanswered after its resends (geterr() was emitted)
            Closed,   // the link closed before the answer, or was not open
            Abandoned // the caller stopped waiting
        };
        Outcome outcome = Closed;
        ImmuneProtocol::Frame reply;
    };

    ~ImmuneComdata() override;
    static ImmuneComdata* Instance();
    static void resetInstanceForTest();

    // Opens the link on `port`; true as well when it is open on that port
    // already, false when it is open on another one.
    bool StartComm(const QString& port);
    bool CloseComm();
    // The link's serial port exists and is open.
    bool isOpen() const;
    // The port the link holds ("ttyUSB1"), empty while it is closed.
    QString portName() const;
    // The port is held but its line has gone (the adapter was pulled).
    bool lineLost() const;

    // Queues a payload (address, 0x00, command, data) for the line.
    void writeMyCom(QByteArray payload);
    void GetState();
    void GetChamberState();
    void Chamber_Out();
    void Chamber_In();
    void Set_volume();
    // Queues a payload and waits for its answer. `abandon` is asked while
    // waiting; when it turns true the wait ends (the frame stays queued).
    Exchange request(const QByteArray& payload, const std::function<bool()>& abandon = {});

    // Frames a payload for the line (see ImmuneProtocol::framed).
    static QByteArray frame(const QByteArray& payload);

    // Kept from the module's replies (printable ASCII only); empty until reported.
    Shared<QString> hardwareVersion;
    Shared<QString> machineId;
    Shared<QString> errCode; // the start-up fault code, "0000" when the module is well
    // 1 out, 0 in, 0xFF undetermined from a tray command to the next tray-state reply.
    std::atomic<quint8> chamberState{ImmuneProtocol::TrayUndetermined};

signals:
    void getstate(int state);
    void geterrcode(QString code);
    void getchamberout();
    void getchamberin();
    void getvolume();
    void geterr();
    void closecom();
    void spinext();
    void spiagain();

protected:
    void run() override;

private:
    struct Outgoing
    {
        quint64 ticket = 0;
        QByteArray bytes;
        quint8 address = 0;
        quint8 command = 0;
        // The scan block a block request asks for, which its answer names
        // first; -1 for every other request.
        int block = -1;
    };
    enum PendingMark
    {
        PendingTrayOut = 1,
        PendingTrayIn = 2,
        PendingVolume = 4
    };

    ImmuneComdata();
    bool handshake(TermiosPort& port);
    void stopReader();
    quint64 enqueue(const QByteArray& payload, bool awaited = false);
    void markPending(PendingMark mark, quint8 command);
    int msToNextDue();
    void sendDue();
    void checkReplyTimer();
    void settle(Exchange::Outcome outcome, const ImmuneProtocol::Frame& reply = {});
    void settleAll(Exchange::Outcome outcome);
    void dispatch(const ImmuneProtocol::Frame& frame);
    void handleReply(const ImmuneProtocol::Frame& frame, quint8 answered);
    void handleAck(const ImmuneProtocol::Frame& frame, quint8 answered);
    void handleLoaderAck(const ImmuneProtocol::Frame& frame);
    qint64 nowMs() const { return m_clock.elapsed(); }

    mutable QMutex m_portLock;
    std::unique_ptr<TermiosPort> m_port;
    QString m_portName;
    std::atomic<bool> m_stop{false};
    // Ends the reader's wait for the line: a frame queued, the reader stopped.
    WakeEvent m_wake;

    // The queue, the frame in flight and the answers waited for.
    QMutex m_lock;
    QWaitCondition m_settled;
    QList<Outgoing> m_queue;
    std::optional<Outgoing> m_inFlight;
    int m_resends = 0;
    qint64 m_replyDue = -1;
    qint64 m_sendAfter = 0;
    quint64 m_nextTicket = 1;
    QSet<quint64> m_awaited;
    QHash<quint64, Exchange> m_results;
    QElapsedTimer m_clock;
    std::atomic<int> m_pending{0};
};
