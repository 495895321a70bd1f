#pragma once

#include <QString>

// The 22 analytes of the immune cards, by the card's project index: the
// analyte's code (used in results, the database, uploads and printouts) and
// the lower and upper limits within which its result is reported.
namespace ImmAnalytes {

struct Analyte
{
    int index;
    const char* name;
    double reportLow;
    double reportHigh;
};

// The row of a project index; nullptr outside 1..22.
const Analyte* byIndex(int projectIndex);
// The analyte code of a project index; empty outside 1..22.
QString name(int projectIndex);

} // namespace ImmAnalytes
