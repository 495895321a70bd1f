#pragma once

#include "store/analyzeresult.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QVector>

#include <functional>

class QTimer;

// A batch of the LIS link (the records screen's upload, "MSG_ERGODIC",
// "MSG_M_TIMESTAMP_"): one message at a time, each after the LIS's
// acknowledgement of the one before; the batch never marks anything as
// delivered itself. It reads its results from the store a page at a time
// and builds each message while the LIS answers the one before. It lives
// on the link's thread.
class LisBatch : public QObject
{
    Q_OBJECT

public:
    // Negative acknowledgements a message is repeated for.
    static constexpr int kMaxRepeats = 3;
    // The results read from the store at once.
    static constexpr int kPageRows = 64;

    // `send` writes one message to the LIS.
    LisBatch(std::function<void(const QByteArray&)> send, QObject* parent);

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

signals:
    void ended();
    void timedOut();

private:
    // Reads the next page of the searches while fewer than two results are
    // in hand; false when no result is left.
    bool resultsLeft();
    // The message after the one sent, built ahead (empty for none).
    QByteArray nextMessage();
    void sendNext();
    void sendCurrent();
    void clear();

    // The results of a search still to be read from the store.
    struct ResultSearch
    {
        QDate from;
        QDate to;
        bool whole;
        qint64 lastRowId; // the newest row when the search was asked for
        int offset;
    };

    std::function<void(const QByteArray&)> m_send;
    QTimer* m_ackTimer;
    QVector<ResultSearch> m_searches;
    QVector<AnalyzeResult> m_results;
    QMap<int, QVector<QualityControlResult>> m_qcGroups;
    int m_repeats = 0;
    QByteArray m_current; // the message sent last, kept for repeats
    bool m_currentIsQc = false;
    QByteArray m_prepared; // the one after it, built while the LIS answers
};
