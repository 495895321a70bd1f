/*
 * Walks five record lists in a fixed order, each with an index of its first record still waiting.
 * A sender calls next() to pass over what must not go out, takes the record from head(), and calls
 * acknowledged() once it has arrived. next() has to come first, because head() and acknowledged()
 * take the first waiting record without asking whether it should be sent.
 */
#include "cloud/cloudqueue.h"

#include "cloud/qmqttinstance.h"

namespace {

// The order is the upload order and the index into m_lists, m_first and kSenders, so a change here
// must be made in all of them.
enum List
{
    Results,
    Errors,
    Qc,
    ImmResults,
    ImmErrors,
    ListCount
};

} // namespace

void CloudQueue::load()
{
    QVector<AnalyzeResult> results, immResults, qc, errors, immErrors;
    AnalyzeResult::GetAll(results, immResults, qc, errors, immErrors);
    fill(results, immResults, qc, errors, immErrors);
}

void CloudQueue::fill(const QVector<AnalyzeResult>& results,
                      const QVector<AnalyzeResult>& immResults,
                      const QVector<AnalyzeResult>& qcRecords, const QVector<AnalyzeResult>& errors,
                      const QVector<AnalyzeResult>& immErrors)
{
    m_lists[Results] = results;
    m_lists[Errors] = errors;
    m_lists[Qc] = qcRecords;
    m_lists[ImmResults] = immResults;
    m_lists[ImmErrors] = immErrors;
    for (int& first : m_first)
        first = 0;
}

// Only biochemistry results are sent for netupdate 2 as well as 0, and their valid value picks the
// upload: 1 gives ChkResult, 2 gives ChkErr, 3 gives None.
CloudQueue::Sender CloudQueue::senderFor(int list, const AnalyzeResult& r)
{
    switch (list) {
    case Results:
        if (r.netupdate != 0 && r.netupdate != 2)
            return None;
        if (r.valid == 0 || r.valid == 1)
            return ChkResult;
        return r.valid == 2 ? ChkErr : None;
    case Errors:
        return r.netupdate == 0 ? ChkErr : None;
    case Qc:
        return r.netupdate == 0 ? QcResult : None;
    case ImmResults:
        return r.netupdate == 0 ? ImmChkResult : None;
    default:
        return r.netupdate == 0 ? ImmChkErr : None;
    }
}

CloudQueue::Sender CloudQueue::next()
{
    // A loop, not a call per record: thousands of records uploaded before
    // are passed over without deepening the stack.
    for (int list = 0; list < ListCount; ++list) {
        while (m_first[list] < m_lists[list].size()) {
            // A record to send is not consumed here, so repeated calls return the same sender
            // until acknowledged() moves on.
            const Sender sender = senderFor(list, m_lists[list].at(m_first[list]));
            if (sender != None)
                return sender;
            ++m_first[list];
        }
    }
    return None;
}

const AnalyzeResult& CloudQueue::head() const
{
    for (int list = 0; list < ListCount; ++list)
        if (m_first[list] < m_lists[list].size())
            return m_lists[list].at(m_first[list]);
    // Gives the returned reference something to refer to when all lists are used up.
    static const AnalyzeResult none;
    return none;
}

void CloudQueue::acknowledged()
{
    for (int list = 0; list < ListCount; ++list)
        if (m_first[list] < m_lists[list].size()) {
            ++m_first[list];
            return;
        }
}

bool CloudQueue::isEmpty() const
{
    // Records that next() would pass over still count here, so the answer is exact only after
    // next() has run.
    for (int list = 0; list < ListCount; ++list)
        if (m_first[list] < m_lists[list].size())
            return false;
    return true;
}

CloudQueue::Sender CloudQueue::listSender(int list)
{
    // Goes by the list alone: a result with valid 2 is sent as ChkErr, yet its list still gives
    // ChkResult.
    static const Sender kSenders[ListCount] = {ChkResult, ChkErr, QcResult, ImmChkResult,
                                               ImmChkErr};
    return list >= 0 && list < ListCount ? kSenders[list] : None;
}

std::optional<QMqttInstance::RecordUpload> CloudQueue::uploadFor(Sender sender)
{
    using Upload = QMqttInstance::RecordUpload;
    switch (sender) {
    case ChkResult:
        return Upload::ChkResult;
    case ChkErr:
        return Upload::ChkErr;
    case QcResult:
        return Upload::QcResult;
    case ImmChkResult:
        return Upload::ImmChkResult;
    case ImmChkErr:
        return Upload::ImmChkErr;
    case None:
        break;
    }
    return std::nullopt;
}

QByteArrayList CloudQueue::payloads(const QMqttInstance& cloud, Sender sender,
                                    const AnalyzeResult& record)
{
    const auto upload = uploadFor(sender);
    return upload ? cloud.recordPayloads(*upload, record) : QByteArrayList();
}

void CloudQueue::send(QMqttInstance* cloud, Sender sender, const AnalyzeResult& record)
{
    // None has no upload, so the connection is not touched.
    if (const auto upload = uploadFor(sender))
        cloud->upload(*upload, record);
}
