#pragma once

#include "disc/immcodeinfo.h"
#include "store/analyzeresult.h"
#include "store/panellotindex.h"
#include "store/patientget.h"
#include "store/patientinfo.h"

#include <QString>

// What a biochemistry run tests: a patient's sample or a QC control.
enum analyzetype
{
    PatientTest = 0,
    QCTest = 1
};

// The same for an immune run.
enum immanalyzetype
{
    ImmPatientTest = 0,
    ImmQCTest = 1
};

// What one test is about, from the road's first screen to its report. The
// road owns it and fills it from what its screens return; the run and the
// report each receive a copy, so no other thread reads a screen's choice.
// A biochemistry or QC test uses the common and the biochemistry part, an
// immune test the common and the immune part.
struct TestSession
{
    // Common to both roads.
    PatientInfo patient;      // species, sample type text, age in days
    PatientGet worklistEntry; // the worklist entry the test was started from; empty if none
    PanelLotIndex disc;       // identity of the disc or card as decoded
    AnalyzeResult record;     // the record being built: test time, QC lot
    // The run's data folder, named when the test is stamped: "./TmpData/"
    // or "./ImmTmpData/" followed by the panel and the test's date and time.
    QString dataFolder;

    // Biochemistry and QC.
    int sampleType = 0;  // 0 serum, 1 plasma, 2 whole blood
    int controlType = 0; // QC: 0 serum control, 1 non-serum control
    bool calibrateSample = false;

    // Immune.
    ImmCodeInfo card;   // the card code as decoded
    int immuneMode = 0; // 0 standard, 1 quick
    bool samePatient = false;
    bool resumed = false; // taken up at the module's request after a restart
};
