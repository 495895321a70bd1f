#pragma once

#include <QString>
#include <QtGlobal>

// How a failed biochemistry run becomes a run-error code, and the repeat
// counters of the faults that make the home screen ask for the service code.
// The run worker leaves a step, an error kind and a bit set of disc-check
// faults; everything here is a function of those.
namespace RunErrorCodes {

// One row of the bit priority table: the first row whose bit is set names
// the code.
struct BitCode
{
    int bit;
    const char* code;
};
// The whole table, highest priority first. The last row (bit 26) counts for
// the run's error code only.
const BitCode* bitTable();
int bitTableSize();

// The code the HTTP status reports: "0000" unless the step is 9; then by the
// error kind, and for kind 0 by the bit table ("0000" when no row matches).
QString runErrorCode(int step, int kind, quint32 bits);
// The code chosen once when a failed run ends: by the bits alone, without
// the last row; empty when no row matches (a temperature failure).
QString endOfRunCode(quint32 bits);
// The codes for which a replacement disc may be requested.
bool offersReplacement(const QString& code);
// The state of a remote run by its step; `previous` for a step with none.
QString httpState(int step, const QString& previous);

// The four repeat counters and the service-code flag.
struct Counters
{
    int c0214 = 0;
    int c0215 = 0;
    int c0216 = 0;
    int c0207 = 0;
    int checkError = 0;
    bool operator==(const Counters& o) const
    {
        return c0214 == o.c0214 && c0215 == o.c0215 && c0216 == o.c0216 && c0207 == o.c0207 &&
               checkError == o.checkError;
    }
};
// The counters after a failed run with these bits.
Counters countersAfter(quint32 bits, Counters before);
// Only the maker's own brand under the Chinese interface keeps counters.
bool keepsCounters(int language, int machineType);

// The counters as "./Setting.ini" holds them, and the failed run's update:
// only the keys whose value changes are written.
Counters storedCounters();
void storeCounters(const Counters& before, const Counters& after);
// Counts a failed run in the stored counters when this device keeps them.
void countFailedRun(quint32 bits, int language, int machineType);

} // namespace RunErrorCodes
