#pragma once

#include "cloud/qmqttinstance.h"
#include "store/analyzeresult.h"

#include <QByteArrayList>
#include <QVector>

#include <optional>

// The stored records still to go to the cloud, one per acknowledgement, in
// the order biochemistry results, biochemistry errors, QC values, immune
// results, immune errors. Records that are not to be sent (cancelled runs,
// records uploaded before) are passed over without waiting.
class CloudQueue
{
public:
    enum Sender
    {
        None,
        ChkResult,
        ChkErr,
        QcResult,
        ImmChkResult,
        ImmChkErr
    };

    // Every stored record (AnalyzeResult::GetAll).
    void load();
    void fill(const QVector<AnalyzeResult>& results, const QVector<AnalyzeResult>& immResults,
              const QVector<AnalyzeResult>& qcRecords, const QVector<AnalyzeResult>& errors,
              const QVector<AnalyzeResult>& immErrors);
    // Drops the records not to send from the head; returns how the head
    // record goes out (None once every list is empty).
    Sender next();
    const AnalyzeResult& head() const;
    // The head record was acknowledged.
    void acknowledged();
    bool isEmpty() const;

    // The one place a record's upload is chosen, for the queue's records and
    // for the result hand-out's alike: the service connection's upload of
    // that kind of record (none for None).
    static std::optional<QMqttInstance::RecordUpload> uploadFor(Sender sender);
    // The messages of that upload (none for None).
    static QByteArrayList payloads(const QMqttInstance& cloud, Sender sender,
                                   const AnalyzeResult& record);
    static void send(QMqttInstance* cloud, Sender sender, const AnalyzeResult& record);
    // The upload of a list's records, whatever the record.
    static Sender listSender(int list);

private:
    static Sender senderFor(int list, const AnalyzeResult& record);

    // Each list is consumed from m_first[list] on, so dropping is cheap.
    QVector<AnalyzeResult> m_lists[5];
    int m_first[5] = {0, 0, 0, 0, 0};
};
