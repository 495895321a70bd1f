#pragma once

#include "shell/patientget.h"

#include <QByteArray>

// The worklist answer ("DSR^Q03") the LIS and the PC software send: one
// patient in the DSP segments 1, 3, 4, 5, 6, 7 and 28.
namespace WorklistReply {

// Fills `patient` from the first occurrence of each DSP segment in `reply`:
// the value after the set ID and two "|" up to the next "|". False when a
// segment is missing or its value is not closed by "|".
bool parse(const QByteArray& reply, PatientGet* patient);
// Appends the patient to GlobalVariable::patientvec unless an equal entry
// is listed already; true when it was added.
bool list(const PatientGet& patient);

} // namespace WorklistReply
