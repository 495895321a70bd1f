#pragma once

#include "calc/testres.h"
#include "run/projectinfo.h"
#include "store/analyzeresult.h"
#include "store/computeditems.h"
#include "store/panellotindex.h"
#include "store/patientinfo.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QVector>

// How the biochemistry report completes the record of a finished run: the
// patient, disc and version fields, and one stored value per reported test
// followed by the computed items.
namespace ReportRecord {

// Entries of a panel that only help compute another test; never reported.
bool isHelperEntry(const QString& name);

// The computed items whose inputs were all reported, in table order.
QVector<TestDB> computedItems(const QVector<TestDB>& reported);

// The stored value of one test: the result as its report text reads back,
// unit and range for the patient (`limits`: analyte -> [unit, low, high]),
// report limits from the panel.
TestDB testValue(const TestInfo& test, double result, const QMap<QString, QVariant>& limits);
// The reported values in panel order: every test that is no helper entry,
// or the chosen ones of a retest disc; then the computed items.
QVector<TestDB> reportedValues(const ProjectInfo& panel, const QMap<QString, TestRes>& results,
                               const QStringList& chosen, const QMap<QString, QVariant>& limits);

// The seven parts of the disc type: machine id, software, main board,
// FPGA, panel id (two digits), panel lot and panel index.
QString discType(const AnalyzeResult& record);

// The patient's fields and the disc or card identity as every report stores
// them; each report names the species its own way (`shownSpecies`).
void setPatientAndDisc(AnalyzeResult& record, const PatientInfo& patient,
                       const QString& shownSpecies, const PanelLotIndex& disc);
// The run-independent fields: patient, disc identity, versions, blood type
// and stamps. The test date and time were set when the test started.
void completeRecord(AnalyzeResult& record, const PatientInfo& patient, const PanelLotIndex& disc,
                    bool wholeBlood);

} // namespace ReportRecord
