#pragma once

// Whether an immune test is under way: set when its run screen opens, cleared
// when its report closes or its stop has been waited out. The home screen
// and the biochemistry road read it to refuse a second test; the value is
// atomic because the run screen's poll and the home screen may meet.
namespace ImmuneActivity {

bool running();
void setRunning(bool running);
// Back to "no test" (tests start from a clean state).
void resetForTest();

} // namespace ImmuneActivity
