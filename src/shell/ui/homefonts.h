#pragma once

#include <QFont>

// The fonts of the home screen's texts, in the interface language.
// Start-up loads them while the instrument checks itself (load()): the home
// screen is built once the start is over, and its first showing would
// otherwise wait while each of its fonts is found, set up and measured for
// the first time.
namespace HomeFonts {

// The keys of the test pages.
QFont pageKeys();
// The service keys of a factory start.
QFont serviceKeys();
// The clock line.
QFont clock();
// The account line.
QFont account();
// The notice line.
QFont notice();
// Loads each of them for the scripts of the screen's captions.
void load();

} // namespace HomeFonts
