#pragma once

#include "links/linkinterface.h"
#include "links/pcsession.h"
#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QVector>

#include <atomic>
#include <functional>

class QBluetooth;

// The Bluetooth link's protocol, on the RFCOMM server of QBluetooth. One
// client at a time is either the Tessivane PC software (text commands
// "MSG_CONNECT", "MSG_ERGODIC", "MSG_V_TIMESTAMP_", worklist patients and
// result acknowledgements in HL7) or a code-scanning client (code frames:
// 0xFC, a big-endian length, a JSON payload, a CRC-16/MODBUS low byte first).
// The link lives on a thread of its own, beside the server thread: received
// chunks arrive there queued, and the PC's commands and the transfers they
// ask for run there inside readBT(), so a transfer never holds a screen.
// What a chunk means for the screens (a scanned code taken, a worklist
// patient listed, and the signals saying so) happens on the thread that
// made the link, as it always did, because the code and the worklist are
// that thread's. What a caller hands over to send is queued to the link's
// thread through the adapter's send, in the caller's order, and so is a
// transfer a caller asks for; bytes a caller hands to readBT() itself are
// read on the link's thread too, behind them.
//
// Received bytes stay in rxBuffer until a step consumes them; more than
// kMaxPending unconsumed bytes are dropped at the end of a call, and so is
// whatever a client leaves when it goes or the next one comes. Each command
// is acted on once per call, so a second copy waits for the next chunk.
//
// The PC software's protocol is the PC session's; this link adds the code
// frames only Bluetooth carries.
class BluetoothConnect : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxPending = 1000;
    // The longest code payload: its frame must fit the bytes the link keeps.
    // A longer one could be taken only when it came in one read, and no code
    // a client scans comes near it; a length above it is a stray 0xFC.
    static constexpr int kMaxPayload = kMaxPending - 5;
    // How often a wait for the screens' thread looks whether the link ends.
    static constexpr int kHomeWaitSliceMs = 50;

    static BluetoothConnect* Instance();
    // Ends the link's thread (the adapter comes back to this thread first)
    // and forgets the link and its adapter (tests).
    static void resetInstanceForTest();
    ~BluetoothConnect() override;

    // Names the adapter after the device ID ("Bluetooth" while it is "unset").
    void SetBluename();
    // Reads a worklist patient from rxBuffer: 1 when all seven values were
    // there (a new patient is listed and getpatient() emitted), else 0.
    int GetPatient();
    // CRC-16/MODBUS of the first len bytes: low byte, then high byte.
    static QVector<unsigned char> GetCRC16(QVector<unsigned char> data, int len);

    // Sending, from any thread. Each message is framed and queued to the
    // client through the adapter's send. Kind 1 is biochemistry, any other
    // kind immunoassay; `message` is the HL7 message when the caller has
    // built it already. False (and logged) at once while no client is
    // connected, else true; a write that fails later is the adapter's
    // error(). A result message that went out is the one a refusal sends
    // again.
    bool sendBT(const AnalyzeResult* result, int kind, const QByteArray& message = QByteArray());
    bool sendQCBT(QVector<QualityControlResult> values, const QByteArray& message = QByteArray());
    void sendImmQCBT(QVector<ImmQualityControlResult> values);
    // Every stored result and QC group, then the immunoassay ones while the
    // module's port is open. From any thread: queued to the link's thread
    // behind what the link was given to send before, and the call returns
    // at once (on the link's thread, it runs there and then). False (and
    // logged) at once while no client is connected. wholeSent() follows,
    // once every message is written or the client went.
    bool Sendwhole();
    // The days from..to (or every row with whole set), read into the
    // session's lists on the link's thread, queued the same way.
    void querysearchResult(QDate from, QDate to, bool whole);
    void querysearchimmResult(QDate from, QDate to, bool whole);
    void querysearchQCResult(QDate from, QDate to, bool whole);
    void querysearchimmQCResult(QDate from, QDate to, bool whole);
    // Each sends its list, then its last entry once more; false when a write
    // gave up (the client is gone or stopped reading) and the rest was not
    // sent. They run on the caller's thread, which waits for that answer, so
    // they send the list as it is then: a list the querysearch steps fill is
    // the link thread's, and is sent by Sendwhole() or the client's command.
    bool sendwholeResultToTessivane();
    bool sendwholeImmResultToTessivane();
    bool sendwholeQCResultToTessivane();
    bool sendwholeImmQCResultToTessivane();

private:
    PcSession m_session;

public:
    // The records of the last transfer (the session's).
    QVector<AnalyzeResult>& resultVec = m_session.results;
    QMap<int, QVector<QualityControlResult>>& qcMap = m_session.qcGroups;
    QVector<AnalyzeResult>& immResultVec = m_session.immResults;
    QMap<int, QVector<ImmQualityControlResult>>& immQcMap = m_session.immQcGroups;

    // 1 while a client is connected: it counts as a code scanner, and the
    // test flows then read codes from it (from any thread).
    std::atomic<unsigned char> connectState{0};

    // The received bytes not yet consumed.
    int pending() const;

public slots:
    void connected();
    void disconnected();
    // Any thread: called elsewhere, it waits until the link's thread has
    // read the bytes.
    void readBT(QByteArray data);

signals:
    void getcode();
    void getimmcode();
    void getpatient();
    // The transfer Sendwhole() queued wrote every message (`written`), or
    // lost its client first; the adapter's error() then says how far it came.
    void wholeSent(bool written);

private slots:
    // The adapter's and the server's status texts go to the log.
    void logStatus(const QString& text);

private:
    BluetoothConnect();
    // Run `job` on the thread that made the link: at once when called
    // there, else queued (and the second one waits until it ran).
    // Emits a decoded code's signal, with a log line when no screen listens.
    void announce(void (BluetoothConnect::*codeSignal)(), const char* kind);
    void onHomeThread(std::function<void()> job);
    void onHomeThreadAndWait(std::function<void()> job);
    void transferCutShort(int written);
    void handleBlock();
    // Takes every complete code frame out of rxBuffer; their payloads.
    QByteArrayList takeFrames();
    // The complete code frame with a correct CRC starting at `at`, or none.
    QByteArray frameAt(qsizetype at) const;
    void dropPending(const char* what);
    void handleRequest(const QByteArray& payload);
    PcSession::Written write(const QByteArray& bytes);
    bool queueMessage(const QByteArray& message, LinkInterface::Purpose purpose);
    void handOver(const QByteArray& data);
    bool insideHomeJob() const;

    // Guards rxBuffer: chunks arrive on the link's thread, and a caller may
    // hand some over itself.
    mutable QMutex m_rxLock;
    QByteArray rxBuffer;
    QBluetooth* bluetooth = nullptr;
    // Lives on the thread that made the link; the screens' part runs there.
    QObject* m_home = nullptr;
    std::atomic<bool> m_ending{false};
    // Jobs of the link's thread running on the screens' thread; only that
    // thread counts and reads it.
    int m_homeJobs = 0;
};
