#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

// The unit vocabulary of the reference ranges: which analytes convert, into
// which unit text, by which factor and to how many decimals.
namespace UnitConversion {

// Unit-setting codes.
enum UnitSystem
{
    Conventional = 0,
    SI = 1
};
// The one reading of a stored unit system: 0 is the conventional system and
// any other value SI, for the built-in tables, the upgrade, the conversions
// and the unit screen alike (a value read two ways would leave ranges of
// both systems in one file).
inline bool isSI(int unitSystem)
{
    return unitSystem != Conventional;
}
enum UricAcidUnit
{
    UricAcidFollowsSystem = 0,
    Micromol = 1,
    MilligramPerDecilitre = 2,
    Millimol = 3
};
enum EnzymeUnit
{
    UnitsPerLitre = 0,
    Microkatal = 1
};

// One conversion of one analyte entry.
struct Step
{
    QString analyte;
    QString unit;
    double factor;
    int decimals;
};

inline const QString kUricAcid = QStringLiteral("UA");

// The 17 analytes that follow the unit system, in table order; an SI target
// gives the to-SI column, the conventional one the to-conventional column.
QVector<Step> unitSystemSteps(int targetSystem);
// The same without uric acid, for conversions that move uric acid by its own unit.
QVector<Step> unitSystemStepsWithoutUricAcid(int targetSystem);
// The uric-acid conversion between two uric-acid unit codes, when the table has one.
std::optional<Step> uricAcidStep(int from, int to);
// The eight enzymes converted between two enzyme unit codes; empty when
// the pair is not a conversion.
QVector<Step> enzymeSteps(int from, int to);
// The uric-acid unit in force: unit/ua, or the unit system's own unit when it is 0.
int uricAcidTarget(int unitSystem, int uricAcidSetting);

// Rounds like printf's fixed-point form with `decimals` digits and reads the text back.
double roundTo(double value, int decimals);

// Converts one entry [unit text, low, high] in place; an entry of fewer
// than three items is left alone.
void applyStep(const Step& step, QList<QVariant>& entry);

} // namespace UnitConversion
