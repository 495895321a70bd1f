#pragma once

#include "store/analyzeresult.h"
#include "store/sqlcondition.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QSqlQuery;

// The records of one search, for the result list: error records from the
// store; biochemistry and immune results from the store, or from the results
// database "database_cv.db3" on a USB stick while a stick carries one. The
// stick's file is only read: it is copied to a fresh temporary file, which
// is brought to the current layout, read and removed. Rows are read newest
// first; their test values stay encoded until a record is opened or sent.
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

    // Replaces the records with those of the search; `kind` is one of
    // RecordQuery::Kind.
    Outcome load(int kind, const SqlCondition& where);

    int kind() const { return m_kind; }
    int size() const { return m_records.size(); }
    bool isEmpty() const { return m_records.isEmpty(); }
    // The record without its test values (enough for the list's rows).
    const AnalyzeResult& row(int index) const { return m_records.at(index); }
    // The whole record, test values decoded.
    AnalyzeResult record(int index) const;
    // Every record, each whole.
    QVector<AnalyzeResult> records() const;
    // Every record as the list holds it, the one at `index` whole.
    QVector<AnalyzeResult> recordsOpenedAt(int index) const;

    // The stick's results database, or an empty text when there is none.
    static QString stickDatabase();

private:
    Outcome loadStick(const QString& file, const SqlCondition& where);
    void readRows(QSqlQuery& query);
    void decode(int index, AnalyzeResult& record) const;

    int m_kind = 0;
    QVector<AnalyzeResult> m_records;
    QVector<QByteArray> m_blobs;
};
