#pragma once

#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"

#include <QSqlDatabase>
#include <QSqlQuery>

// The stored tests of one typical biochemistry result, as the benchmarks
// fill their databases with.
inline QByteArray benchResultBlob()
{
    QVector<TestDB> tests;
    for (const char* name : {"ALB", "ALP", "ALT", "AMY", "BUN", "Ca", "CHOL", "CRE", "GGT", "GLU",
                             "PHOS", "TBIL", "TP", "GLOB", "A/G", "BUN/CRE"}) {
        TestDB t;
        t.name = name;
        t.unit = "mg/dL";
        t.value = 12.5;
        tests << t;
    }
    return AnalyzeResult::encodeTestDB(tests);
}

// Stores `count` results, one every half hour from `start`, in one
// transaction of a plain connection; the oldest `pending` are not uploaded.
inline void fillBenchResults(const QString& file, int count, int pending, const QDateTime& start)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
        db.setDatabaseName(file);
        db.open();
        db.transaction();
        QSqlQuery query(db);
        query.prepare(
            "insert into PanelChkResult (panelid, panellot, panelindex, chkdatetime, "
            "versionsoft, errcode, patientspecies, name, mastername, id, age, sex, "
            "sampletype, result, netupdate, valid) "
            "values (?, ?, ?, ?, '9', 0, '犬', 'Rex', 'Ann', ?, 3, '公', '血清', ?, ?, 1)");
        const QByteArray blob = benchResultBlob();
        for (int i = 0; i < count; ++i) {
            query.addBindValue(50 + i % 60);
            query.addBindValue(QString::number(230000 + i / 500));
            query.addBindValue(i % 500);
            query.addBindValue(SqliteInterface::timeText(start.addSecs(qint64(i) * 1800)));
            query.addBindValue(QStringLiteral("P%1").arg(i % 5000));
            query.addBindValue(blob);
            query.addBindValue(i < pending ? 0 : 1);
            query.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase("bench");
}
