#pragma once

// How this start-up runs, as the start-up files (or the factory PC's HTTP
// commands) decided it. Run threads, the self-check and the links read these
// while the GUI thread or the HTTP server sets them, so each is atomic.
namespace StartMode {

// 0 normal, 1 factory, 2 local server, 3 restricted (a start-up fault).
int type();
void setType(int type);
// Skips the pending FPGA update and the full start-up check.
bool fastBoot();
void setFastBoot(bool on);
// Engineering runs: data files are written plain, not scrambled.
bool projectTest();
void setProjectTest(bool on);
// Runs skip the disc mixing stage.
bool noMix();
void setNoMix(bool on);
// Back to a normal start (tests start from a clean state).
void resetForTest();

} // namespace StartMode
