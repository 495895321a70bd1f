#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

// A condition on stored rows: comparisons of a column with a value, joined by
// "and". The values are bound to the statement, never written into it, so no
// text a user, a peer or a file supplies can change what a statement does.
// An empty condition selects every row.
//
//   SqlCondition().onDays("analyzeDate", from, to).equals("analyzeType", type)
//
// Dates, times and date-times compare as the text the tables hold them in
// ("yyyy-MM-dd", "HH:mm:ss", "yyyy-MM-ddTHH:mm:ss").
class SqlCondition
{
public:
    enum Op
    {
        Equal,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual
    };

    SqlCondition& where(const QString& column, Op op, const QVariant& value);
    SqlCondition& equals(const QString& column, const QVariant& value)
    {
        return where(column, Equal, value);
    }
    // The rows whose date (or date-time) column falls on a day from `from`
    // to `to`, both whole.
    SqlCondition& onDays(const QString& column, const QDate& from, const QDate& to);
    // Adds the clauses of `other`.
    SqlCondition& operator+=(const SqlCondition& other);

    bool isEmpty() const { return m_clauses.isEmpty(); }
    // False when a column name is not a plain identifier; such a condition
    // selects nothing.
    bool isValid() const;
    // "a = ? and b < ?" (empty for no clause), and the values in that order.
    QString text() const;
    // " where " and the text, or nothing for no clause.
    QString whereClause() const;
    QVariantList values() const;
    // The same condition with the column `from` named `to`.
    SqlCondition renamed(const QString& from, const QString& to) const;

    // The stored text of a date, time or date-time; other values unchanged.
    static QVariant storedForm(const QVariant& value);

private:
    struct Clause
    {
        QString column;
        Op op;
        QVariant value;
    };
    QVector<Clause> m_clauses;
};
