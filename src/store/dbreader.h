#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The row a statement of a DbReader stands on while it is read.
class DbRow
{
public:
    // The column of that name, or -1. The search starts at `from` and goes
    // round: a caller that looks its columns up in the statement's order
    // finds each at the first place it looks.
    int indexOf(const char* name, int from = 0) const;
    // The value as Qt's SQLite driver hands it out: integers as qlonglong,
    // reals as double, texts as QString, blobs as QByteArray, NULL as a
    // null QVariant.
    QVariant value(int column) const;
    // value(column).toString(), toInt(), toUInt() and toByteArray(),
    // without the variant for the usual kinds of value.
    QString text(int column) const;
    // A column's text as the row before gave it, with its stored bytes.
    struct Previous
    {
        std::string utf8;
        QString text;
        bool stored = false; // a text of the database, not a NULL or a number
    };
    // text(column), shared with `previous` when the stored bytes are the
    // same: the rows of a page repeat most of their texts (versions, lots,
    // species, sample types), and a shared text costs neither an allocation
    // nor a conversion. `previous` becomes this row's.
    QString text(int column, Previous& previous) const;
    int integer(int column) const;
    quint32 stamp(int column) const;
    QByteArray bytes(int column) const;

private:
    friend class DbReader;
    explicit DbRow(sqlite3_stmt* statement) : m_statement(statement) {}
    sqlite3_stmt* m_statement;
};

// A connection of its own for a reader that reads the store again and again
// while a screen lives (the result list's pages): opened once, each
// statement prepared once and kept. A DbOperation opens a connection and
// reads the database's layout for every step, which costs a page of the
// list more than reading its rows; and Qt's driver hands every text over in
// UTF-16 that SQLite converts first, which costs a row more than SQLite's
// own stepping. So this reader talks to the SQLite library itself. Each read
// holds the store's query guard, as every operation does, and resets its
// statement before releasing it, so that no writer waits for the reader
// between two reads. Used only on the thread that made it.
class DbReader
{
public:
    // The reader of the calling thread, kept while the thread lives: every
    // records screen makes a new list, and a connection opened and its
    // statements prepared anew for each cost more than the page it shows.
    static DbReader& ofThisThread();

    DbReader();
    ~DbReader();
    DbReader(const DbReader&) = delete;
    DbReader& operator=(const DbReader&) = delete;

    // Runs `statement` with `values` bound in order to its "?" places (as
    // Qt's driver binds them) and hands each row to `eachRow`, which must
    // not call into the store. False when the connection would not open or
    // the statement failed, logged with the database's words.
    bool select(const QString& statement, const QVariantList& values,
                const std::function<void(const DbRow&)>& eachRow);

private:
    bool open();
    void close();
    bool bind(sqlite3_stmt* statement, const QVariantList& values) const;
    QString lastError() const;

    sqlite3* m_db = nullptr;
    QString m_file;
    // The file the connection has open: a store replaced under the same
    // name (a restored backup) is opened again.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    QHash<QString, sqlite3_stmt*> m_statements;
};
