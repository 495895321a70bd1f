#pragma once

#include "store/analyzeresult.h"
#include "store/sqlcondition.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVector>

class DbReader;
namespace ResultRows {
class Reader;
}
class QSqlQuery;

// The records of one search, for the result list: error records from the
// store; biochemistry and immune results from the store, or from the results
// database "database_cv.db3" on a USB stick while a stick carries one. The
// stick's file is only read: it is copied to a fresh temporary file, which
// is brought to the current layout, read whole and removed. The store is
// read a page at a time: a search counts its rows and the list reads the
// page of the row asked for, so a list over years of results holds one page.
// The list reads through its thread's kept connection to the store and
// its prepared statements, and reads a page in the older half of a table
// from its oldest end. Rows are listed newest first;
// their test values stay encoded until a record is opened or sent.
class ResultList
{
public:
    enum Outcome
    {
        Listed,
        Nothing,
        StickUnreadable
    };

    static const char kStickFile[];       // "database_cv.db3"
    static const char kStickConnection[]; // "db2"
    // The rows the list reads from the store at once.
    static constexpr int kPageRows = 64;

    // Replaces the records with those of the search; `kind` is one of
    // RecordQuery::Kind.
    Outcome load(int kind, const SqlCondition& where);

    int kind() const { return m_kind; }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // The record without its test values (enough for the list's rows).
    AnalyzeResult row(int index) const;
    // The whole record, test values decoded.
    AnalyzeResult record(int index) const;
    // The records from `first` on, at most `count`, each whole.
    QVector<AnalyzeResult> records(int first, int count) const;
    // Every record, each whole.
    QVector<AnalyzeResult> records() const;
    // Every record as the list holds it, the one at `index` whole.
    QVector<AnalyzeResult> recordsOpenedAt(int index) const;

    // The stick's results database, or an empty text when there is none.
    static QString stickDatabase();

private:
    // One table of the store the list reads, in the list's order.
    struct Source
    {
        QString table;
        QString columns;
        QString where; // " where ..." or nothing
        QVariantList values;
        int first; // the list index of its first row
        int count;
        // The page statements, newest and oldest first, made once.
        QString newestFirst;
        QString oldestFirst;
    };

    void addSources(int kind, const SqlCondition& where);
    void addSource(const char* table, const char* columns, const SqlCondition& where,
                   bool listedErrors = false);
    Outcome loadStick(const QString& file, const SqlCondition& where);
    template <typename Rows>
    ResultRows::Reader rowReader(const Rows& rows, const QString& machineTag) const;
    void readRows(QSqlQuery& query, const QString& machineTag) const;
    // Makes the page holding `index` the held one.
    void hold(int index) const;
    // Reads the page holding `index`.
    void readPage(int index, const QString& tag) const;
    DbReader& reader() const;
    void decode(int index, AnalyzeResult& record) const;

    int m_kind = 0;
    int m_size = 0;
    QVector<Source> m_sources;
    // The rows held: the stick's all, or one page of the store's.
    mutable int m_heldFirst = 0;
    mutable QVector<AnalyzeResult> m_records;
    mutable QVector<QByteArray> m_blobs;
};
