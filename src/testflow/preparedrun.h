#pragma once

#include "disc/correctinfo.h"
#include "run/projectinfo.h"
#include "run/testsession.h"

#include <QStringList>
#include <QVector>

// What a road has prepared when the run starts: the disc's lot, panel and
// corrections, the items chosen on a retest disc, the analysis type, the
// test's session as the road's screens filled it, and whether the loading
// screen collected dark values.
struct PreparedRun
{
    TestSession session;
    int lot = 0;
    ProjectInfo project;
    QVector<CorrectInfo> corrections;
    QStringList tests;
    analyzetype type = PatientTest;
    bool darkCollect = false;
};
