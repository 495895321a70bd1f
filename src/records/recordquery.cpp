/*
 * Builds the conditions for searching stored records and turns error bits into a code. Each search
 * starts from a range of days and adds further limits where its table has the column for them. The
 * user filter is shared by the record and QC searches.
 */
#include "recordquery.h"

#include "config/interfacelanguage.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"
#include "run/runerrorcodes.h"

namespace RecordQuery {

QString dateFormat()
{
    return InterfaceLanguage::current() == 1 ? QStringLiteral("yyyy-MM-dd")
                                             : QStringLiteral("dd/MM/yyyy");
}

void addUserFilter(SqlCondition& condition)
{
    const LoginUserInfo user = UserSession::user();
    // Authority 0 sees everyone's records; the condition is changed in place, and left alone when
    // no filter applies.
    if (SqliteInterface::GetIsOpenInfo() && user.authority != 0)
        condition.equals(QStringLiteral("test_User"), user.name);
}

SqlCondition searchCondition(int kind, const QDate& from, const QDate& to,
                             const QString& recordNumber)
{
    SqlCondition condition;
    // Biochemistry records keep their day in a column of another name than the other two kinds.
    condition.onDays(kind == Biochemistry ? QStringLiteral("analyzeDate")
                                          : QStringLiteral("chkdatetime"),
                     from, to);
    if (kind != Errors && !recordNumber.isEmpty())
        condition.equals(QStringLiteral("id"), recordNumber);
    if (kind != Immune)
        addUserFilter(condition);
    return condition;
}

SqlCondition qcCondition(const QDate& from, const QDate& to)
{
    SqlCondition condition;
    condition.onDays(QStringLiteral("analyzeDate"), from, to);
    addUserFilter(condition);
    return condition;
}

QString faultCode(int errcode)
{
    // The whole priority table of the run's error codes, its last row too.
    const auto bits = static_cast<quint32>(errcode);
    const RunErrorCodes::BitCode* table = RunErrorCodes::bitTable();
    for (int i = 0; i < RunErrorCodes::bitTableSize(); ++i)
        if (bits & (quint32(1) << table[i].bit))
            return QString::fromLatin1(table[i].code);
    return QString();
}

} // namespace RecordQuery
