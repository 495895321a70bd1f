#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// How the species and range screens lay out their pages: species buttons
// six a page in two columns of three, analyte rows four a page. A short
// last page is moved down so that it sits in the middle of the page area.
namespace RangePages {

inline constexpr int kSpeciesPerPage = 6;
inline constexpr int kAnalytesPerPage = 4;

// Species buttons: left column, column step, row step, and the place of a
// single button on a last page.
inline constexpr int kButtonX0 = 7;
inline constexpr int kButtonY0 = 0;
inline constexpr int kButtonY1 = 23;
inline constexpr int kButtonIndexX = 236;
inline constexpr int kButtonIndexY = 47;
inline constexpr int kButtonCenterX = 125;
inline constexpr int kButtonCenterY = 23;

// Analyte rows: the columns of name, low limit, high limit and unit, the
// size of each cell, and the row step.
inline constexpr int kNameX = 7;
inline constexpr int kLowX = 125;
inline constexpr int kHighX = 243;
inline constexpr int kUnitX = 361;
inline constexpr int kCellW = 112;
inline constexpr int kCellH = 40;
inline constexpr int kRowY0 = 0;
inline constexpr int kRowY1 = 23;
inline constexpr int kRowY2 = 46;
inline constexpr int kRowY3 = 69;
inline constexpr int kRowIndexY = 47;

// The top-left corner, in page coordinates, of species button `index` of `count`.
QPoint speciesButtonPos(int count, int index);
// The top of analyte row `index` of `count`.
int analyteRowY(int count, int index);
// The species on button `index`: the species list is shown from its last
// entry to its first.
QString speciesOnButton(const QStringList& species, int index);

int pageCount(int count, int perPage);

} // namespace RangePages
