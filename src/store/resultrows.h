#pragma once

#include "store/analyzeresult.h"

class QSqlQuery;

// The columns the result queries hand out, and records built from their rows.
namespace ResultRows {

extern const char kChkResultColumns[];    // 26, PanelChkResult without test_User
extern const char kChkResultFacColumns[]; // 19, PanelChkResult_Fac
extern const char kChkErrColumns[];       // 15, PanelChkErr without test_User
extern const char kImmResultColumns[];    // 19, ImmChkResult
extern const char kImmResultFacColumns[]; // 17, ImmChkResult_Fac
extern const char kImmErrColumns[];       // 12, ImmChkErr

// A row of the biochemistry result query, every field the loaders read.
AnalyzeResult chkResult(const QSqlQuery& row, const QString& machineTag);
// The same for the result search: patient, disc and versions only, and the
// five-part disc identification.
AnalyzeResult chkResultForSearch(const QSqlQuery& row, const QString& machineTag);
AnalyzeResult chkErr(const QSqlQuery& row, const QString& machineTag);
AnalyzeResult immResult(const QSqlQuery& row);
AnalyzeResult immErr(const QSqlQuery& row);

// The indexes of the curve stamp and the valid mark in a biochemistry result row.
constexpr int kChkResultCurveStamp = 20;
constexpr int kChkResultValid = 22;

} // namespace ResultRows
