#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>

// A connection of its own for a reader that reads the store again and again
// while a screen lives (the result list's pages): opened once, each
// statement prepared once and kept. A DbOperation opens a connection and
// reads the database's layout for every step, which costs a page of the
// list more than reading its rows. Each read holds the store's query guard,
// as every operation does, and ends the statement before releasing it, so
// that no writer waits for the reader between two reads. Used only on the
// thread that made it.
class DbReader
{
public:
    DbReader();
    ~DbReader();
    DbReader(const DbReader&) = delete;
    DbReader& operator=(const DbReader&) = delete;

    // Runs `statement` with `values` bound in order to its "?" places and
    // hands the query to `read`, which steps through its rows; `read` must
    // not call into the store. False when the connection would not open or
    // the statement failed, logged with the database's words.
    bool select(const QString& statement, const QVariantList& values,
                const std::function<void(QSqlQuery&)>& read);

private:
    bool open();
    void close();

    const QString m_name;
    QHash<QString, QSqlQuery> m_statements;
};
