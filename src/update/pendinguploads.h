#pragma once

#include "store/analyzeresult.h"
#include "update/updatecloudlink.h"

#include <QVector>

#include <array>
#include <optional>
#include <utility>

// The records an upload still has to send, one list per kind in the order
// they go out; records the cloud service received before (upload state not
// 0) are skipped.
class PendingUploads
{
public:
    // Every stored record (AnalyzeResult::GetAll).
    void load();
    void set(UpdateCloudLink::RecordKind kind, const QVector<AnalyzeResult>& records);
    // The next record to send, dropping those received before; none when all are sent.
    std::optional<std::pair<UpdateCloudLink::RecordKind, AnalyzeResult>> next();
    // The record sent last was acknowledged.
    void dropFirst();

private:
    std::array<QVector<AnalyzeResult>, 5> m_lists;
};
