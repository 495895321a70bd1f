#pragma once

// Whether a test is in progress. A biochemistry or QC test runs from the
// run's start until its report or its cancel has ended it; an immune test
// from the opening of its run screen until its report closes or its stop has
// been waited out. The home screen, the QC button, the biochemistry road and
// the LAN hub's state answer read them to refuse a second test, some from
// their own threads.
namespace TestActivity {

void setBiochemistry(bool running);
bool biochemistry();
void setImmune(bool running);
bool immune();
// Back to "no test" (tests start from a clean state).
void resetForTest();

} // namespace TestActivity
