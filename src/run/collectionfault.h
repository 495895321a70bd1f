#pragma once

#include <QString>

#include <functional>

class MiQC;
struct RunState;

// The diagnosis of a collection that fell short (fault "0214"): with the
// rotor at speed and every disc location inside its window the disc leaks
// (bit 0x10000), otherwise the collection failed (bit 0x400). The fault
// goes into the run's record with the counter and, for a measuring cycle,
// the cycle's number; the run fails with a quality-check fault.
namespace CollectionFault {
// The rotor speed and disc location windows of the judgement.
struct Windows
{
    int expectedSpeed;
    int speedTolerance;
    int locationLow;
    int locationHigh;
};
// Judges and records the fault in `qc`; returns the line it logged.
QString record(MiQC& qc, const Windows& windows, const std::function<unsigned()>& counter,
               int readCount);
// `counter` gives the write-counter value for each text (the flash start
// reads it afresh for each); `readCount` < 0 leaves out "read_count".
void diagnose(RunState& run, const std::function<unsigned()>& counter, int readCount);
} // namespace CollectionFault
