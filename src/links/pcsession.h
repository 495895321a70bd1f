#pragma once

#include "store/analyzeresult.h"
#include "store/patientget.h"
#include "store/sqliteinterface.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QMutex>
#include <QVector>

#include <atomic>
#include <functional>
#include <utility>

// The PC-software protocol, whatever line carries it (the serial cable,
// Bluetooth, the LIS over TCP or HTTP): the answer to a worklist reply, the
// handshake, the transfers the peer asks for, and the result hand-over with
// its refusal rule. The session frames every HL7 message itself and the
// line writes the bytes it is given, so every line sends the same blocks.
//
// A refusal ("ACK^R01" with "MSA|AE") cannot name its message (every one
// carries the control id "1"): it is taken for the last result the line
// took, which the session keeps under the same lock as its write, so the
// one kept is always the one written last, even when the next test has
// begun meanwhile.
class PcSession
{
public:
    // What a write is, for a line that paces its messages or sends some of
    // them another way.
    enum class Sent
    {
        Reply,   // an answer to the peer's request
        Message, // a result or QC message of a transfer or a resend
        Result,  // a result handed over, kept for a refusal
    };
    // What a write became: whether the line was there to take it, and
    // whether all of it went out.
    struct Written
    {
        bool taken = false;
        bool whole = false;
    };
    // What the peer's HL7 message was, beside a worklist reply the session
    // answers itself.
    enum class Answer
    {
        None,
        Refusal,
        Acceptance,
    };

    // What one line gives the session.
    struct Line
    {
        // Writes one framed block or plain-text reply.
        std::function<Written(const QByteArray& bytes, Sent kind)> write;
        // A worklist patient was read; the line lists it where the worklist
        // lives.
        std::function<void(const PatientGet& patient)> patient;
    };

    // How a line's transfers have always gone to its peer.
    struct Rules
    {
        SqliteInterface::ResultRuns runs = SqliteInterface::ResultRuns::Valid;
        // Each result carries the seven-part identification the PC software
        // files it under.
        bool transferKey = false;
        // Each list ends with its last entry once more.
        bool lastTwice = false;
        // A write that does not go out whole ends the transfer.
        bool stopOnFailure = false;
    };

    // The records of the transfer in progress (or the last one).
    QVector<AnalyzeResult> results;
    QMap<int, QVector<QualityControlResult>> qcGroups;
    QVector<AnalyzeResult> immResults;
    QMap<int, QVector<ImmQualityControlResult>> immQcGroups;

    PcSession(Line line, Rules rules);
    // Hears a transfer a write ended early: how many of its messages went
    // out whole before it (none of the rest was sent).
    void onCutShort(std::function<void(int written)> heard) { m_cutShort = std::move(heard); }

    // Answers a worklist reply ("DSR^Q03") in `message` with the positive or
    // negative acknowledgement, and says whether it refuses or accepts a
    // result.
    Answer answer(const QByteArray& message);
    // Reads the worklist patient of a reply and hands it to the line; true
    // when all seven values were there.
    bool takePatient(const QByteArray& reply);
    // Acts on the first "MSG_ERGODIC", range command named `rangeName` and
    // "MSG_CONNECT" of `buffer`, in that order, and takes each out.
    void handleCommands(QByteArray& buffer, const QByteArray& rangeName);

    // A result handed over: the message a refusal sends again. True when
    // it went out whole.
    bool sendResult(const QByteArray& message);
    // The same for a result framed already (the block goes out as it is).
    Written sendResultBlock(const QByteArray& block);
    // A result block the line wrote by itself: the one a refusal means now.
    void keepResult(const QByteArray& block);
    bool sendMessage(const QByteArray& message);
    // Sends the refused result again, byte for byte; nothing when none went.
    void resendRefused();

    // Every stored record, or those of the days from..to; the immunoassay
    // ones only while the module's port is open. False when a write ended
    // it early, which onCutShort() hears.
    bool transfer(const QDate& from, const QDate& to, bool whole);
    bool transferAll();

    void queryResults(const QDate& from, const QDate& to, bool whole);
    void queryImmResults(const QDate& from, const QDate& to, bool whole);
    void queryQc(const QDate& from, const QDate& to, bool whole);
    void queryImmQc(const QDate& from, const QDate& to, bool whole);
    bool sendResults();
    bool sendImmResults();
    bool sendQc();
    bool sendImmQc();

    // The plain-text reply to "MSG_CONNECT", encoded as the PC reads it.
    static QByteArray handshakeReply();
    // The device's tag as the PC software knows it.
    static QString deviceTag();

private:
    template <typename List, typename Pack> bool sendList(const List& list, Pack pack);
    bool transferLists(const QDate& from, const QDate& to, bool whole);

    Line m_line;
    std::function<void(int written)> m_cutShort;
    Rules m_rules;
    QMutex m_keptLock;
    QByteArray m_kept; // the framed block, guarded by m_keptLock
    // One transfer at a time: a screen's upload and one the peer asked for
    // share the record lists.
    QMutex m_transferLock;
    // The messages of the transfer under way written whole so far; the
    // transfer lock's.
    std::atomic<int> m_written{0};
};
