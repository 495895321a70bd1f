#pragma once

#include <QString>
#include <QVector>

// The 22 analytes of the immune cards, by the card's project index: the
// analyte's code (used in results, the database, uploads and printouts),
// the lower and upper limits within which its result is reported, the
// cut-offs used when a card carries none, and how a value falls into its
// interpretation bands. The band tables of the report record and of the A4
// page are kept here too: each output keeps its own wording.
namespace ImmAnalytes {

// How a value is compared with the cut-offs c1, c2, c3: the tests are made
// in order and the first that holds gives its text; none gives the last.
enum class Compare
{
    Below,       // V < c
    AtMostEqual, // V <= c
};

struct BandSet
{
    int tests; // 2 or 3
    Compare compare[3];
};

struct Analyte
{
    int index;
    const char* name;
    double reportLow;
    double reportHigh;
    double defaultCutoffs[3]; // then zeros up to six
    const BandSet* bands;
    const char* texts[4]; // tests + 1 texts, translated in "ImmCheckResultDialog"
};

// The row of a project index; nullptr outside 1..22.
const Analyte* byIndex(int projectIndex);
// The row of an analyte code (exact, case-sensitive); nullptr when unknown.
const Analyte* byName(const QString& name);
// The analyte code of a project index; empty outside 1..22.
QString name(int projectIndex);
// The six default cut-offs of an analyte; empty for an unknown one.
QVector<double> defaultCutoffs(const Analyte* analyte);
// A card's cut-off list that cannot be used: fewer than three entries, or
// the first three all 0.
bool unusableCutoffs(const QVector<double>& cutoffs);
// The untranslated band text of a value against at least three cut-offs;
// null for a value that is not a number.
const char* bandText(const Analyte& analyte, double value, const QVector<double>& cutoffs);

// One row of the report record's band table: the range pattern (the number
// of cut-off `cut`, and of `cut` + 1 for a "%2"), and its label.
struct RecordBand
{
    const char* range;
    int cut;
    const char* label;
};
// One line of the A4 page's interpretation: the text and the first cut-off
// it names (the second, for "%2", is the next one).
struct PageBand
{
    const char* text;
    int cut;
};

// The four record rows of an analyte (a row with a null range is empty);
// nullptr when the analyte has no band table.
const RecordBand* recordBands(const QString& name);
// The three or four A4 lines (`count` set); nullptr when none.
const PageBand* pageBands(const QString& name, int& count);
// The analytes (by code or Chinese name) whose printed and shown band
// tables stop after the third row.
bool isThreeBand(const QString& shownName);

} // namespace ImmAnalytes
