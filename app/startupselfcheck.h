#pragma once

class ProgressBarSplashScreen;

// The start-up self-check under the splash screen, from the main board to
// the photometer parameters. False when the operator confirmed a fault box
// (the power-off prompt has run and the process ends with 4); otherwise the
// start goes on, restricted after a declined fault box.
bool runSelfCheck(ProgressBarSplashScreen& splash);
