#pragma once

#include "store/analyzeresult.h"

#include <QVector>

class QWidget;

// Where the result list hands its records to the report view of stored
// results and to their batch output.
namespace StoredRecordView {

// The report of records[index]; `kind` 1 biochemistry, 2 immune, 3 error record.
void open(const QVector<AnalyzeResult>& records, int index, int kind, QWidget* parent);
void upload(const QVector<AnalyzeResult>& records, int kind, QWidget* parent);

} // namespace StoredRecordView
