/*
 * Turns a pair of unit codes into conversion steps and applies such a step to a range entry. The
 * unit system and uric acid are looked up in constant tables, while the enzymes share one factor
 * per direction. The step functions only select; the arithmetic and the rounding happen in
 * applyStep.
 */
#include "refrange/unitconversion.h"

#include "common/numberformat.h"

namespace UnitConversion {
namespace {

// Each direction has its own factor and decimals, as the two units need different precision: ALB
// 35 g/L becomes 35 * 0.1 = 3.5 g/dL with one decimal, and 3.5 * 10 = 35 g/L with none.
struct SystemRow
{
    const char* analyte;
    const char* siUnit;
    const char* conventionalUnit;
    double toConventional;
    int conventionalDecimals;
    double toSI;
    int siDecimals;
};

// analyte, SI unit, conventional unit, to-conventional factor and decimals,
// to-SI factor and decimals
const SystemRow kSystemRows[] = {
    {"ALB", "g/L", "g/dL", 0.1, 1, 10, 0},
    {"BUN", "mmol/L", "mg/dL", 2.802, 0, 1 / 2.802, 1},
    {"Ca", "mmol/L", "mg/dL", 4, 1, 0.25, 2},
    {"CHOL", "mmol/L", "mg/dL", 38.7, 0, 1 / 38.7, 1},
    {"CRE", "umol/L", "mg/dL", 1 / 88.402, 1, 88.402, 0},
    {"GLO", "g/L", "g/dL", 0.1, 1, 10, 0},
    {"GLU", "mmol/L", "mg/dL", 18, 0, 1.0 / 18, 1},
    {"Mg", "mmol/L", "mg/dL", 2.431, 1, 1 / 2.431, 2},
    {"P", "mmol/L", "mg/dL", 3.1, 1, 1 / 3.1, 2},
    {"TBIL", "umol/L", "mg/dL", 0.0585, 1, 1 / 0.0585, 1},
    {"TP", "g/L", "g/dL", 0.1, 1, 10, 0},
    {"UA", "umol/L", "mg/dL", 1 / 59.48, 1, 59.48, 0},
    {"DBIL", "umol/L", "mg/dL", 0.0585, 2, 1 / 0.0585, 1},
    {"IBIL", "umol/L", "mg/dL", 0.0585, 1, 1 / 0.0585, 1},
    {"NH3", "umol/L", "ug/dL", 1.7, 1, 1 / 1.7, 1},
    {"TG", "mmol/L", "mg/dL", 88.5, 1, 1 / 88.5, 2},
    {"HDL-C", "mmol/L", "mg/dL", 38.46, 0, 1 / 38.46, 2},
};

struct UricAcidRow
{
    int from;
    int to;
    const char* unit;
    double factor;
    int decimals;
};

// Every ordered pair of the three units has its own row, so a conversion is one multiplication and
// one rounding, not a chain through a middle unit: 0.3 mmol/L * 1000 / 59.48 gives 5.04 mg/dL.
const UricAcidRow kUricAcidRows[] = {
    {MilligramPerDecilitre, Micromol, "umol/L", 59.48, 0},
    {Millimol, Micromol, "umol/L", 1000, 0},
    {Micromol, MilligramPerDecilitre, "mg/dL", 1 / 59.48, 2},
    {Millimol, MilligramPerDecilitre, "mg/dL", 1000 / 59.48, 2},
    {Micromol, Millimol, "mmol/L", 0.001, 3},
    {MilligramPerDecilitre, Millimol, "mmol/L", 0.05948, 3},
};

const char* const kEnzymes[] = {"ALT", "AST", "ALP", "AMY", "GGT", "CK", "LPS", "LDH"};

Step systemStep(const SystemRow& row, int targetSystem)
{
    if (isSI(targetSystem))
        return {QString::fromLatin1(row.analyte), QString::fromLatin1(row.siUnit), row.toSI,
                row.siDecimals};
    return {QString::fromLatin1(row.analyte), QString::fromLatin1(row.conventionalUnit),
            row.toConventional, row.conventionalDecimals};
}

} // namespace

QVector<Step> unitSystemSteps(int targetSystem)
{
    QVector<Step> steps;
    for (const SystemRow& row : kSystemRows)
        steps.append(systemStep(row, targetSystem));
    return steps;
}

QVector<Step> unitSystemStepsWithoutUricAcid(int targetSystem)
{
    QVector<Step> steps = unitSystemSteps(targetSystem);
    // remove_if moves the kept steps forward in table order, and erase cuts off the leftover tail;
    // without it the list would keep its old length.
    steps.erase(std::remove_if(steps.begin(), steps.end(),
                               [](const Step& step) { return step.analyte == kUricAcid; }),
                steps.end());
    return steps;
}

std::optional<Step> uricAcidStep(int from, int to)
{
    for (const UricAcidRow& row : kUricAcidRows) {
        if (row.from == from && row.to == to)
            return Step{kUricAcid, QString::fromUtf8(row.unit), row.factor, row.decimals};
    }
    // Equal codes and UricAcidFollowsSystem have no row, so a setting of 0 must go through
    // uricAcidTarget first to yield a step.
    return std::nullopt;
}

QVector<Step> enzymeSteps(int from, int to)
{
    Step step;
    // Rounding makes a round trip inexact: 40 U/L becomes 0.67 μkat/L, and that converts back to
    // 40.2 U/L.
    if (from == Microkatal && to == UnitsPerLitre)
        step = {QString(), QStringLiteral("U/L"), 60, 1};
    else if (from == UnitsPerLitre && to == Microkatal)
        step = {QString(), QStringLiteral("μkat/L"), 1.0 / 60, 2};
    else
        return {};
    QVector<Step> steps;
    for (const char* enzyme : kEnzymes) {
        step.analyte = QString::fromLatin1(enzyme);
        // append copies the step, so the same object can be reused with the next enzyme's name.
        steps.append(step);
    }
    return steps;
}

int uricAcidTarget(int unitSystem, int uricAcidSetting)
{
    if (uricAcidSetting != UricAcidFollowsSystem)
        return uricAcidSetting;
    return isSI(unitSystem) ? Micromol : MilligramPerDecilitre;
}

double roundTo(double value, int decimals)
{
    return NumberFormat::number(value, 'f', decimals).toDouble();
}

void applyStep(const Step& step, QList<QVariant>& entry)
{
    if (entry.size() < 3)
        return;
    // The entry's old unit text is not compared with anything, so applying the same step twice
    // scales the range twice. Items after the third are kept.
    entry[0] = step.unit;
    entry[1] = roundTo(entry[1].toDouble() * step.factor, step.decimals);
    entry[2] = roundTo(entry[2].toDouble() * step.factor, step.decimals);
}

} // namespace UnitConversion
