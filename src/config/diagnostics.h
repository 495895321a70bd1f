#pragma once

#include <QString>

// The service and factory switches that change what a run checks or logs,
// and what the start-up self-check left for the first run. Run threads and
// the Wi-Fi worker read them while screens or the HTTP server set them.
namespace Diagnostics {

// Runs skip mixing / treat a failed optical quality check as passed.
bool skipMix();
void setSkipMix(bool on);
bool skipIqc();
void setSkipIqc(bool on);
// Where diagnostic output goes: 0 debug screen, 1 aging run, 2 normal.
int outputMsgType();
void setOutputMsgType(int type);
// The kind of the staged debug aging run.
int debugAgingType();
void setDebugAgingType(int kind);
// An optical check found the optics need cleaning.
bool needClean();
void setNeedClean(bool on);
// The start-up self-check's optical values, copied into the first run's log.
QString bootDaValue();
void setBootDaValue(const QString& text);
// Back to the start values (tests start from a clean state).
void resetForTest();

} // namespace Diagnostics
