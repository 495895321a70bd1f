/*
 * Logs each request to view or output stored records; an index outside the list logs a
 * default-constructed record's type instead of asserting.
 */
#include "storedrecordview.h"

#include <QDebug>

namespace StoredRecordView {

void open(const QVector<AnalyzeResult>& records, int index, int kind, QWidget*)
{
    qInfo() << "stored report of" << records.value(index).getDiscType() << "kind" << kind;
}

void upload(const QVector<AnalyzeResult>& records, int kind, QWidget*)
{
    qInfo() << "batch output of" << records.size() << "records of kind" << kind;
}

} // namespace StoredRecordView
