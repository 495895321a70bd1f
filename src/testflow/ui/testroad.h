#pragma once

#include "run/correctinfo.h"
#include "run/projectinfo.h"
#include "shell/globalvariable.h"

#include <QStringList>
#include <QVector>

class QDialog;
class QWidget;

// What the road has prepared when the run starts: the disc's lot, panel
// and corrections, the items chosen on a retest disc, the analysis type.
// The disc identity is in GlobalVariable::spanellotindex, the patient's
// sample type and species in GlobalVariable::spatient.
struct PreparedRun
{
    int lot = 0;
    ProjectInfo project;
    QVector<CorrectInfo> corrections;
    QStringList tests;
    GlobalVariable::analyzetype type = GlobalVariable::PatientTest;
};

// The screens of the biochemistry and QC roads from the test-state reset to
// the closed drawer. Each step runs a modal screen; a rejected one ends the
// road (false). The caller then checks the disc in the rotor and starts the
// run with what was prepared.
namespace TestRoad {

// Resets the test state as a biochemistry test starts.
void resetBiochemistry();
// Resets the test state as a QC test starts.
void resetQC();
// Sample type (screen unless whole blood alone is offered).
bool chooseSampleType(QWidget* home);
// The disc-code screen of the first ready code source; null (after the
// scanner-fault box) when there is none.
QDialog* discCodeScreen(PreparedRun& run, int& ignored, QWidget* home);
// The scanner-fault box "0302"; true when it was confirmed.
bool scannerFault();
// Disc code, retest items and the instructions prompt.
bool readDisc(PreparedRun& run, QWidget* home);
// Takes the test time now and names the run's data folder after it.
void stampTest(const ProjectInfo& project);
// Drawer out and the disc loading screen.
bool loadDisc(GlobalVariable::analyzetype type, QWidget* home);

// The biochemistry road: reset, sample type, disc, species, time, drawer.
bool prepareBiochemistry(QWidget* home, PreparedRun& run);
// The QC road after its confirmation: reset, control type, disc, drawer.
bool prepareQC(QWidget* home, PreparedRun& run);

} // namespace TestRoad
