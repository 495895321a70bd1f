#pragma once

#include "store/sqlcondition.h"

#include <QDate>
#include <QString>

// The conditions of the records searches, and the texts the lists share.
namespace RecordQuery {

enum Kind
{
    Biochemistry = 1,
    Immune = 2,
    Errors = 3
};

// "yyyy-MM-dd" in Chinese (language 1), "dd/MM/yyyy" otherwise.
QString dateFormat();
// The search of stored records: the days from..to whole, the record number
// when one was typed (exactly as typed; error records have none) and the
// user filter. The immune table keeps no user, so an immune search has no
// user filter.
SqlCondition searchCondition(int kind, const QDate& from, const QDate& to,
                             const QString& recordNumber);
// The QC values of the days from..to whole, with the user filter.
SqlCondition qcCondition(const QDate& from, const QDate& to);
// With user login on, an ordinary user sees only the records stored under
// their own name.
void addUserFilter(SqlCondition& condition);

// The run-error code of a failed run's error bits: the first listed bit set
// wins; no listed bit gives an empty text.
QString faultCode(int errcode);
// An error record is listed when one of the six disc-quality bits is set
// (bits 5, 6, 14, 17, 18 and 29: the faults of the disc itself).
constexpr quint32 kListedErrorBits = 0x20 | 0x40 | 0x4000 | 0x20000 | 0x40000 | 0x20000000;

} // namespace RecordQuery
