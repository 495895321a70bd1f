#pragma once

#include "calc/testres.h"
#include "disc/correctinfo.h"
#include "disc/testinfo.h"

#include <QVector>

// Calibrates the run's results with each test's own factory slope and
// intercept, as for a disc whose code carries no corrections.
inline void useFactoryCorrections(const QVector<TestInfo>& tests)
{
    QVector<CorrectInfo> lines;
    for (const TestInfo& t : tests) {
        CorrectInfo c;
        c.name = t.Name();
        c.k = t.fac_k();
        c.b = t.fac_b();
        lines << c;
    }
    TestRes::setCorrectInfo(lines);
}
