#pragma once

#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"

#include <QDateTime>

// One stored QC group (GLU 95 on lot Q1) at `when`, for the link tests that
// send what the store holds.
inline bool storeQcGroup(const QDateTime& when)
{
    QualityControlResult value;
    value.lot = "Q1";
    value.analyzeType = "1";
    value.name = "GLU";
    value.result = 95;
    value.analyzeDate = when.date();
    value.analyzeTime = when.time();
    value.discType = "a-b-c-d-05-L-1";
    AnalyzeResult qc;
    qc.setQualityControlDB({value});
    return SqliteInterface::Instance()->createQualityControlData(&qc);
}
