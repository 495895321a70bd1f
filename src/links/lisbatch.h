#pragma once

#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

class QTimer;

// A batch of the LIS link (the records screen's upload, "MSG_ERGODIC",
// "MSG_M_TIMESTAMP_"): one message at a time, each after the LIS's
// acknowledgement of the one before; the batch never marks anything as
// delivered itself. A thread of its own reads the results from the store a
// page at a time and builds their messages ahead, in order, while the LIS
// answers, so that an acknowledgement is followed by the next message at
// once. It lives on the link's thread.
class LisBatch : public QObject
{
    Q_OBJECT

public:
    // Negative acknowledgements a message is repeated for.
    static constexpr int kMaxRepeats = 3;
    // The results read from the store at once.
    static constexpr int kPageRows = 64;
    // The name of the thread that reads and builds the result messages.
    static constexpr char kBuilderName[] = "LIS builder";

    // `send` writes one message to the LIS.
    LisBatch(std::function<void(const QByteArray&)> send, QObject* parent);
    ~LisBatch() override;

    // Queues the results and QC groups of the days (or all) behind a running
    // batch; an idle batch sends the first message. False when nothing is
    // queued.
    bool queue(const QDate& from, const QDate& to, bool whole);
    // Appends the QC groups of the days behind those queued.
    void queueQc(const QDate& from, const QDate& to, bool whole);
    // The LIS's answer to the message sent last; none without a batch.
    void acknowledged();
    void rejected();
    // Gives the batch up; timedOut() follows.
    void timeOut();
    // Ends the batch without a signal (the link is going).
    void stop();
    // True while a message sent waits for its answer.
    bool awaitingAnswer() const { return !m_current.isEmpty(); }
    // How long the answer to the message sent last may still take.
    qint64 answerDueInMs() const { return m_ackDeadline.remainingTime(); }

signals:
    void ended();
    void timedOut();

private:
    class ResultMessages;

    // True while a result message is left to send (waiting for the first
    // of a search to be built).
    bool resultsLeft();
    // The QC message after the one sent, built ahead (empty for none).
    QByteArray nextQcMessage();
    void sendNext();
    void sendCurrent();
    // Waits for the answer to the message just sent.
    void awaitAnswer();
    void ackWaitEnded();
    void clear();

    std::function<void(const QByteArray&)> m_send;
    // Runs while the batch waits for answers; a message's wait is its
    // deadline, so that a batch does not set a timer again for each message.
    QTimer* m_ackTimer;
    QDeadlineTimer m_ackDeadline;
    std::unique_ptr<ResultMessages> m_resultMessages;
    QMap<int, QVector<QualityControlResult>> m_qcGroups;
    int m_repeats = 0;
    QByteArray m_current; // the message sent last, kept for repeats
    bool m_currentIsQc = false;
    QByteArray m_prepared; // the QC message after it, built while the LIS answers
};
