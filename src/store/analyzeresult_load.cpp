// Loading every stored record back into finished-test records.
#include "analyzeresult.h"

#include "store/resultrows.h"
#include "store/sqliteinterface.h"

#include <QSqlQuery>

namespace {

void readAll(QSqlQuery rows, QVector<AnalyzeResult>& out, ResultRows::Identity identity,
             const QString& tag, std::initializer_list<ResultRows::Column> unread = {})
{
    const ResultRows::Reader reader(rows, identity, tag, unread);
    while (rows.next())
        out.append(reader.readWhole(rows));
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

    using ResultRows::Identity;
    // Every column the query hands out but the last calibration time, which
    // a record loaded for its upload does not carry.
    readAll(db->queryPatientData_new(every, false), results, Identity::Chemistry, tag,
            {ResultRows::LastCalibrateTime});
    readAll(db->queryPatientErr_new(every), errors, Identity::Chemistry, tag);
    QVector<QualityControlResult> qcValues;
    db->getQCResult(every, qcValues);
    groupQcDiscs(qcValues, qcRecords);
    readAll(db->queryImmData(every, false), immResults, Identity::Immune, tag);
    readAll(db->queryImmPatientErr_new(every), immErrors, Identity::Immune, tag);
}
