#pragma once

class QGridLayout;
class QWidget;

namespace ChooserGrid {

// The item grid of a chooser screen, below its top bar: two columns of
// 230-pixel buttons 3 pixels apart, 8 and 9 pixels from the screen's edges
// (the platform's default margins would widen the screen past 480), and a
// wider button takes from the margin rather than widen the screen. The
// grid takes `stretch` parts of the height, with 3 above it and 1 below.
// The caller adds its buttons to the grid returned.
QGridLayout* make(QWidget* screen, int stretch);

} // namespace ChooserGrid
