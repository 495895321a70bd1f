#pragma once

// Whether a biochemistry or QC test is in progress: from the run's start
// until its report or its cancel has ended it. The home screen, the QC
// button and the LAN hub's state answer read it from their own threads.
namespace TestActivity {

void setBiochemistry(bool running);
bool biochemistry();
void resetForTest();

} // namespace TestActivity
