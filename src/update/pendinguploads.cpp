/*
 * Holds the records still to be uploaded and hands them out one at a time. next() leaves the
 * record it returns at the head of its list, so asking again gives the same one until dropFirst()
 * removes it.
 */
#include "pendinguploads.h"

void PendingUploads::load()
{
    using K = UpdateCloudLink::RecordKind;
    AnalyzeResult::GetAll(m_lists[K::BioResult], m_lists[K::ImmResult], m_lists[K::QcValue],
                          m_lists[K::BioError], m_lists[K::ImmError]);
}

void PendingUploads::set(UpdateCloudLink::RecordKind kind, const QVector<AnalyzeResult>& records)
{
    m_lists[kind] = records;
}

std::optional<std::pair<UpdateCloudLink::RecordKind, AnalyzeResult>> PendingUploads::next()
{
    for (size_t kind = 0; kind < m_lists.size(); ++kind) {
        QVector<AnalyzeResult>& list = m_lists[kind];
        while (!list.isEmpty() && list.first().netupdate != 0)
            list.removeFirst();
        if (!list.isEmpty())
            return std::make_pair(static_cast<UpdateCloudLink::RecordKind>(kind), list.first());
    }
    return std::nullopt;
}

// Call it after next(), which has emptied the lists before the one it chose; the first list with
// entries then starts with the record just sent. With nothing left it does nothing.
void PendingUploads::dropFirst()
{
    for (QVector<AnalyzeResult>& list : m_lists) {
        if (!list.isEmpty()) {
            list.removeFirst();
            return;
        }
    }
}
