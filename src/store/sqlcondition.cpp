/*
 * Builds a row filter as a list of clauses and gives it out in two halves: a text with one
 * placeholder per clause, and the values to bind. text() and values() walk the same list in the
 * same order, so the nth "?" belongs to the nth value. Column names go into the text as they are,
 * because SQL cannot bind a name; isValid() is the check for them.
 */
#include "sqlcondition.h"

#include "store/sqliteinterface.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

const char* opText(SqlCondition::Op op)
{
    switch (op) {
    case SqlCondition::Less:
        return " < ?";
    case SqlCondition::LessOrEqual:
        return " <= ?";
    case SqlCondition::Greater:
        return " > ?";
    case SqlCondition::GreaterOrEqual:
        return " >= ?";
    case SqlCondition::Equal:
        break;
    }
    return " = ?";
}

} // namespace

SqlCondition& SqlCondition::where(const QString& column, Op op, const QVariant& value)
{
    // Converted on entry, so values() already holds the text form that the tables compare with.
    m_clauses.append({column, op, storedForm(value)});
    return *this;
}

SqlCondition& SqlCondition::onDays(const QString& column, const QDate& from, const QDate& to)
{
    where(column, GreaterOrEqual, from);
    // The end is the start of the following day, excluded. Days 2024-03-01 to 2024-03-02 give >=
    // "2024-03-01" and < "2024-03-03", so "2024-03-02T23:59:59" is still taken, as is a bare
    // "2024-03-02".
    return where(column, Less, to.addDays(1));
}

SqlCondition& SqlCondition::operator+=(const SqlCondition& other)
{
    m_clauses += other.m_clauses;
    return *this;
}

bool SqlCondition::isValid() const
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const Clause& clause : m_clauses)
        if (!identifier.match(clause.column).hasMatch())
            return false;
    return true;
}

QString SqlCondition::text() const
{
    QStringList parts;
    for (const Clause& clause : m_clauses)
        parts << clause.column + QLatin1String(opText(clause.op));
    return parts.join(QStringLiteral(" and "));
}

QString SqlCondition::whereClause() const
{
    return isEmpty() ? QString() : QStringLiteral(" where ") + text();
}

QVariantList SqlCondition::values() const
{
    QVariantList list;
    for (const Clause& clause : m_clauses)
        list << clause.value;
    return list;
}

SqlCondition SqlCondition::renamed(const QString& from, const QString& to) const
{
    SqlCondition copy = *this;
    for (Clause& clause : copy.m_clauses)
        if (clause.column == from)
            clause.column = to;
    return copy;
}

QVariant SqlCondition::storedForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return SqliteInterface::timeText(value.toDateTime());
    default:
        return value;
    }
}
