#pragma once

#include "store/analyzeresult.h"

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
