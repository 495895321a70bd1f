#pragma once

// The boxes of the start-up self-check.

// The self-check fault box: stores the fault as a machine error, clears
// the self-check's pass flag and asks whether to power off. 4 after "是"
// (the power-off prompt has run), -1 after "否" (restricted start).
int MessageBox();

// The prompt shown when the room is colder than 15 degrees C.
void showColdRoomPrompt();
