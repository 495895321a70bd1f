#pragma once

#include "testflow/preparedrun.h"

#include <functional>
#include <memory>

struct LinkedList;
class CheckDialog;
class MotorSpeedRecord;
class QDialog;
class QWidget;

// The screens of the biochemistry and QC roads from the test-state reset to
// the closed drawer. Each step runs a modal screen; a rejected one ends the
// road (false). The caller then checks the disc in the rotor and starts the
// run with what was prepared.
namespace TestRoad {

// Entry checks of the roads.
// The main board's firmware is older than 148 (no answer counts as 0): the
// update prompt; true when it was confirmed, and then no test starts.
bool firmwareRefused();
// After repeated run errors (Chinese, machine type 0, check/error 1) the
// time-based service code is asked; a right one clears check/error, a wrong
// one ends the road (false). Closing the box goes on without a code.
bool serviceCodeAccepted(QWidget* home);
// The paper-out prompt when the open thermal printer reports no paper and
// the paper tips are on; the road goes on after it.
void checkPaper();
// Any disc-code source ready: the serial scanner, a Bluetooth peer, a QR
// camera or the scan engine.
bool codeSourceReady();
// No code source at all: the scanner-fault box; false when it was confirmed
// (the road ends).
bool codeReaderPresent();
// Spins the rotor up at 5000 rpm, starts the speed recorder and looks for a
// disc; without one the rotor stops.
bool spinForDisc(MotorSpeedRecord* recorder);
// A speed recorder that writes into the folder the road names for the run.
MotorSpeedRecord* newSpeedRecord();

// Resets the test state as a biochemistry test starts.
void resetBiochemistry(TestSession& session);
// The same for a test started from the worklist entry `entry`.
void resetForWorklist(TestSession& session, const PatientGet& entry);
// Resets the test state as a QC test starts.
void resetQC(TestSession& session);
// Sample type (screen unless whole blood alone is offered).
bool chooseSampleType(QWidget* home, TestSession& session);
// The disc-code screen of the first ready code source; null (after the
// scanner-fault box) when there is none.
QDialog* discCodeScreen(PreparedRun& run, int& ignored, QWidget* home);
// The scanner-fault box "0302"; true when it was confirmed.
bool scannerFault();
// Disc code, retest items and the instructions prompt.
bool readDisc(PreparedRun& run, QWidget* home);
// Takes the test time now into `session` and names the run's data folder after it.
void stampTest(const ProjectInfo& project, TestSession& session);
// Drawer out and the disc loading screen for `run`'s analysis type.
bool loadDisc(PreparedRun& run, QWidget* home);
// Runs a chain of screens from `head`: an accepted screen goes on, a
// rejected one goes back; the walk ends with the chain or once `run` says
// its report has finished or it was left. The nodes are freed afterwards
// and `head`, `LinkedList::first` and `LinkedList::last` are null.
void walkChain(LinkedList*& head, const CheckDialog& run);
// The same walk, ending once `ended` holds (the immune road's flags).
void walkChain(LinkedList*& head, const std::function<bool()>& ended);

// The biochemistry road: reset, sample type, disc, species, time, drawer.
bool prepareBiochemistry(QWidget* home, PreparedRun& run);
// The QC road after its confirmation: reset, control type, disc, drawer.
bool prepareQC(QWidget* home, PreparedRun& run);

} // namespace TestRoad
