#pragma once

#include "store/analyzeresult.h"

#include <QString>

// The value rules of the A4 report of a stored record. They differ from
// those of the report text: the pH value is capped at its upper report
// limit first, the immune page caps only "cProg" and "cTT4" strictly, and
// each biochemistry row may draw a range bar with a marker.
namespace A4Rules {

struct BiochemistryResult
{
    QString text;
    bool bar = false; // the range bar is drawn (computed items never draw one)
};
BiochemistryResult biochemistryResult(const TestDB& test, int unitType);

enum class MarkerColour
{
    Black, // within the reference range
    Blue,  // above it
    Amber, // below it
};
struct Marker
{
    int x = 0; // left edge; the marker is 35 wide
    MarkerColour colour = MarkerColour::Black;
};
// The bar frame from `barLeft` to `barRight` (language 1: 1450 to 2049,
// otherwise 1400 to 2099), its dividers at 1600 and 1900.
int barLeft(int language);
int barRight(int language);
// Where the marker of a value sits. A formula whose divisor is 0 (equal
// limits) takes its fraction as 0, so the marker always has a place.
Marker marker(const TestDB& test, int language);

// The result and reference texts of an immune row.
QString immuneResult(const ImmTestDB& test);
QString immuneRange(const ImmTestDB& test);

} // namespace A4Rules
