#pragma once

#include "store/patientget.h"

#include <QByteArray>

// The worklist answer ("DSR^Q03") the LIS and the PC software send: one
// patient in the DSP segments 1, 3, 4, 5, 6, 7 and 28.
namespace WorklistReply {

// Fills `patient` from the first DSP segment of each set ID in `reply`, read
// as HL7: segments end at CR (LF and CRLF are taken too), fields are split at
// the separator MSH-1 declares and escape sequences decoded by MSH-2; the
// value is DSP-3, empty when the segment ends before it. False when a
// segment is missing.
bool parse(const QByteArray& reply, PatientGet* patient);
// Appends the patient to the worklist unless an equal entry
// is listed already; true when it was added.
bool list(const PatientGet& patient);

} // namespace WorklistReply
