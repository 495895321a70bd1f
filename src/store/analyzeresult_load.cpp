// Loading every stored record back into finished-test records.
#include "analyzeresult.h"

#include "store/resultrows.h"
#include "store/sqliteinterface.h"

#include <QSqlQuery>

namespace {

template <typename Build> void readAll(QSqlQuery rows, QVector<AnalyzeResult>& out, Build build)
{
    while (rows.next())
        out.append(build(rows));
}

// One record per disc identification (ascending), holding that disc's QC
// values in the order they were read.
void groupQcDiscs(const QVector<QualityControlResult>& values, QVector<AnalyzeResult>& out)
{
    QMap<QString, QVector<QualityControlResult>> discs;
    for (const QualityControlResult& v : values)
        discs[v.discType].append(v);
    for (auto it = discs.cbegin(); it != discs.cend(); ++it) {
        AnalyzeResult record;
        record.qualityControlDB = it.value();
        record.netupdate = it.value().first().netupdate;
        out.append(record);
    }
}

} // namespace

void AnalyzeResult::GetAll(QVector<AnalyzeResult>& results, QVector<AnalyzeResult>& immResults,
                           QVector<AnalyzeResult>& qcRecords, QVector<AnalyzeResult>& errors,
                           QVector<AnalyzeResult>& immErrors)
{
    results.clear();
    immResults.clear();
    qcRecords.clear();
    errors.clear();
    immErrors.clear();
    const QString tag = machineTag();
    SqliteInterface* db = SqliteInterface::Instance();
    const SqlCondition every;

    readAll(db->queryPatientData_new(every, false), results,
            [&tag](const QSqlQuery& row) { return ResultRows::chkResult(row, tag); });
    readAll(db->queryPatientErr_new(every), errors,
            [&tag](const QSqlQuery& row) { return ResultRows::chkErr(row, tag); });
    QVector<QualityControlResult> qcValues;
    db->getQCResult(every, qcValues);
    groupQcDiscs(qcValues, qcRecords);
    readAll(db->queryImmData(every, false), immResults, ResultRows::immResult);
    readAll(db->queryImmPatientErr_new(every), immErrors, ResultRows::immErr);
}
