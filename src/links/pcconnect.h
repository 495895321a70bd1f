#pragma once

#include "links/linkinterface.h"
#include "links/pcsession.h"
#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>
#include <memory>

class QTimer;
class TermiosPort;

// The serial PC link to the Tessivane PC software over the USB-serial adapter
// with the role "pcconnect". The link lives on a thread of its own, which
// reads the line 2000 ms after the end of each pass and answers the PC's
// commands (handshake, transfers, patient edits, worklist replies). Every
// message is one MLLP block written in one call under the write lock, and
// every transfer runs on the link's thread under one lock, so a records-menu
// upload and a transfer the PC asked for never interleave, and reading the
// records and building their messages never holds a screen.
//
// The protocol is the PC session's; this link adds the patient edits only
// the cable carries, and the pause the PC software needs after every
// message but an answer. The pause is a timer on the link's thread: what is
// written while it runs waits behind it, in order, so no caller sleeps on a
// slow PC, and an answer never overtakes a message given before it.
//
// As a link it opens on the port it was last opened on; raw bytes go out as
// they are, and a framed message or result is paced as the session's.
class pcconnect : public LinkInterface
{
    Q_OBJECT

public:
    ~pcconnect() override;
    static pcconnect* Instance();
    static void resetInstanceForTest();
    // Lets the USB port roles offer a free port to this link, after the
    // instrument's own roles.
    static void takeUsbRole();
    // What the upload screens tell once results are written to the cable.
    // Nothing on the cable acknowledges them, so it says no more than that
    // they were sent.
    static QString sentText();

    // Opens the link on `port`; true as well when it is open on that port
    // already, false when it is open on another one.
    bool StartComm(const QString& port);
    bool CloseComm();
    // The link's serial port exists and is open.
    bool isOpen() const override;
    bool open() override;
    void close() override;

    void Start();
    void Stop();
    void Pause();
    void StopThread();

    void readMyCom();
    // Takes the worklist patient of one "DSR^Q03" reply; true when it was
    // taken or is listed already.
    bool GetPatient(const QByteArray& reply);

    // The hand-over points of the result screens, from any thread: kind 1
    // biochemistry, any other value immunoassay. `message` is the record's
    // HL7 message when the caller has built it already. The message is
    // queued to the link's thread like send(); written, it is the one a
    // refusal sends again, and a write that fails then is told by error().
    // False (and logged) at once when the port is not open.
    bool sendMyCom(const AnalyzeResult* result, int kind, const QByteArray& message = QByteArray());
    bool sendQCMyCom(QVector<QualityControlResult> values,
                     const QByteArray& message = QByteArray());
    void sendImmQCMyCom(QVector<ImmQualityControlResult> values);

    // Transfers to the PC software, from any thread: each is queued to the
    // link's thread behind what the link was given before, and the call
    // returns at once (on the link's thread, where the PC's own commands ask
    // for them, it runs there and then). A cable that is not open refuses a
    // transfer at once: false, and logged. wholeSent() follows the transfer
    // Sendwhole() queued, once its last message is written or it ended.
    bool Sendwhole();
    // The upload screens' records, from any thread: their framed result
    // messages, each kept for the PC's refusal as sendMyCom()'s, queued the
    // same way and followed as Sendwhole()'s transfer is: recordsSent()
    // names the upload returned here once its last message is written or it
    // ended. 0 (and logged) when the cable is not open.
    quint64 sendRecords(const QVector<QByteArray>& blocks);
    bool sendRange(const QDate& from, const QDate& to);
    // The steps of a transfer, queued the same way: they fill and send the
    // session's record lists, which only the link's thread touches.
    void querysearchResult(QDate from, QDate to, bool all);
    void querysearchimmResult(QDate from, QDate to, bool all);
    void querysearchQCResult(QDate from, QDate to, bool all);
    void querysearchimmQCResult(QDate from, QDate to, bool all);
    void sendwholeResultToTessivane();
    void sendwholeImmResultToTessivane();
    void sendwholeQCResultToTessivane();
    void sendwholeImmQCResultToTessivane();

    // One pass over what the PC has sent (the thread's work every 2000 ms).
    void handleReceived();
    // Bytes as if read from the line, then one pass over what is pending.
    // Only where the link's thread does not run (its buffer is the thread's).
    void handleBytes(const QByteArray& bytes);
    // The received bytes not yet consumed; the same condition holds.
    int pending() const { return int(recvBuf.size()); }
    static constexpr int kMaxPending = 2000;

    QString portName;

private:
    PcSession m_session;

public:
    // The records of the transfer in progress (the session's; the link thread's).
    QVector<AnalyzeResult>& resultVec = m_session.results;
    QMap<int, QVector<QualityControlResult>>& qcResultMap = m_session.qcGroups;
    QVector<AnalyzeResult>& immResultVec = m_session.immResults;
    QMap<int, QVector<ImmQualityControlResult>>& immQcResultMap = m_session.immQcGroups;

signals:
    void getpatient();
    // The transfer of every record Sendwhole() queued has written its last
    // message to the cable (`written`), or ended without writing them all:
    // the cable was closed when its turn came, went while its messages
    // waited behind the pauses, or took one of them only in part. Then
    // error() names how many of its messages were written.
    void wholeSent(bool written);
    // The same for the upload sendRecords() returned.
    void recordsSent(quint64 upload, bool written);

protected:
    void writeBytes(const QByteArray& bytes) override;
    void writeMessage(const QByteArray& block, Purpose purpose) override;

private:
    pcconnect();
    // The link's thread: one pass, and the next one scheduled.
    void pass();
    void startPasses();
    bool refusedClosed(const char* transfer) const;
    void endPasses();
    PcSession::Written write(const QByteArray& bytes, PcSession::Sent kind);
    bool queueMessage(const QByteArray& message, Purpose purpose);
    // Under the write lock: the pause after a message begins.
    void beginPause();
    // The link's thread: the pause is over, what waited goes out.
    void endPause();
    // Under the write lock: what still waited when the port went; the size
    // of what was no whole transfer's (the transfers end with the cable).
    qsizetype dropWaiting();
    // A transfer followed until its last message is written or it ends
    // without: the records menu's of every record (from Sendwhole()), or an
    // upload screen's of its records (from sendRecords()).
    struct WholeTransfer
    {
        quint64 id = 0;
        int records = kEveryRecord; // an upload's number of records
        bool built = false;         // every message was handed to the cable
        int handed = 0;
        int written = 0;
        bool failed = false;
    };
    static constexpr int kEveryRecord = -1;
    // Under the write lock, while the port is open: a new transfer kept; 0
    // when the port is not open.
    quint64 keepTransfer(int records);
    // On the link's thread: hands over the messages of the transfer `id`.
    template <typename F> void runTransfer(quint64 id, F handOver);
    // Under the write lock: the transfer not ended yet, or null.
    WholeTransfer* findWhole(quint64 id);
    // Under the write lock: a message of the transfer `id` went out.
    void countWritten(quint64 id, bool whole);
    // Under the write lock: the transfers that have ended, taken out.
    QVector<WholeTransfer> takeEnded();
    // Outside the lock: each ended transfer told.
    void tellEnded(const QVector<WholeTransfer>& ended);
    void writeText(const QString& text);
    void handleFrames();
    void handlePatientEdits();
    void applyPatientEdit(const QVariantMap& record);

    std::unique_ptr<TermiosPort> myCom;
    QMutex m_writeLock;
    // The port is open; set with it under the write lock, read from any thread.
    std::atomic<bool> m_open{false};
    QByteArray recvBuf;
    std::atomic<bool> stopped{false};
    std::atomic<bool> paused{false};
    QThread m_thread;
    QTimer* m_passTimer = nullptr;  // the link thread's
    QTimer* m_pauseTimer = nullptr; // the link thread's
    struct Waiting
    {
        QByteArray bytes;
        PcSession::Sent kind;
        quint64 whole = 0; // the transfer it belongs to, 0 for none
    };
    // Guarded by m_writeLock: a pause runs, and what waits for its end.
    bool m_pausing = false;
    QVector<Waiting> m_waiting;
    // Guarded by m_writeLock: the whole transfers not ended, in order; the
    // one whose messages are being handed over (0: none).
    QVector<WholeTransfer> m_wholes;
    quint64 m_building = 0;
    quint64 m_lastWhole = 0;
};
