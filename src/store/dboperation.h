#pragma once

#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

class SqliteInterface;

// One database operation of SqliteInterface: opens the calling thread's own
// connection, holds the query guard while it lives, then closes the
// connection, releases the guard, flushes the file system when asked to and
// removes the connection. A live query keeps the connection open and
// registered, so the caller can step through its rows after the guard is
// released; the thread's next operation ends it.
class DbOperation
{
public:
    using Fields = QVector<QPair<QString, QVariant>>;

    explicit DbOperation(SqliteInterface& store);
    ~DbOperation();
    DbOperation(const DbOperation&) = delete;
    DbOperation& operator=(const DbOperation&) = delete;

    bool isOpen() const { return m_open; }
    // A new query on this thread's connection.
    QSqlQuery query() const;
    // Prepares, binds `values` in order to its "?" places and runs `statement`.
    bool exec(const QString& statement, const QVariantList& values = {}) const;
    // Runs a prepared query whose values were bound; returns it for reading.
    // A query that could not be prepared or run is logged with the
    // database's words and marks the operation failed(): its rows are
    // none, but that is not "no rows".
    QSqlQuery select(const QString& statement, const QVariantList& values = {}) const;
    // True once a statement of this operation failed (or the connection
    // would not open).
    bool failed() const { return !m_open || !m_error.isEmpty(); }
    // The database's words for the last failure of this operation.
    QString lastError() const { return m_error; }
    // Inserts one row naming each column.
    bool insert(const QString& table, const Fields& fields) const;
    // Returns `stored`; when it is false, logs that `what` was not stored,
    // with the database's own words for the last failure of this operation
    // (the connection that would not open, or the last statement that
    // failed), so that no lost record goes unnoticed.
    bool checkStored(bool stored, const QString& what) const;
    // The same for a change that is not a new row: logs that `what` failed.
    bool checkDone(bool done, const QString& what) const;
    // Hands out `query` as a live query (an empty one when it failed).
    QSqlQuery keepLive(QSqlQuery query);
    // Runs "sync" once the guard is released.
    void syncAfter() { m_sync = true; }

    // The calling thread's own connection name, never the name of another
    // thread, not even of one that ended.
    static QString connectionName();
    // Removes the connections of threads that have ended.
    static void removeEndedConnections();

private:
    SqliteInterface& m_store;
    bool m_open = false;
    bool m_live = false;
    bool m_sync = false;
    mutable QString m_error;
};
