/*
 * Turns the values of a stored record into the texts and marker positions of the A4 report.
 * Biochemistry rows get a result text that may be capped, a flag for the range bar and, through
 * marker(), a place on that bar; immune rows get a result and a range text. The functions keep no
 * changing state, so they can be called in any order.
 */
#include "a4rules.h"

#include "export/reporttext.h"

#include <cmath>

namespace A4Rules {

namespace {

using ReportText::g6;

bool isClotting(const QString& name)
{
    static const QStringList names = {"APTT", "PT", "TT", "FIB"};
    return names.contains(name);
}

// a / b, or 0 when b is 0.
double fraction(double a, double b)
{
    return b == 0 ? 0.0 : a / b;
}

// trunc() toward zero, kept inside [low, high] before the conversion so a
// value beyond the int range cannot overflow.
int truncated(double x, int low, int high)
{
    // The negated test also catches NaN, which fails every comparison and so lands on low.
    if (!(x >= low))
        return low;
    // Compared with high + 1.0 because 2015.7 still truncates to a high of 2015.
    if (!(x < high + 1.0))
        return high;
    return int(std::trunc(x));
}

} // namespace

BiochemistryResult biochemistryResult(const TestDB& test, int unitType)
{
    const double v = test.value;
    const double hr = test.upperLimit;
    const QString formatted = AnalyzeResult::getResultStr(test.name, v, unitType);
    const bool barred = !isComputedItem(test.name) && ReportText::hasRange(test);
    // These two are capped only above the limit; a value equal to it prints as itself.
    if (test.name == QLatin1String("cCRP") || test.name == QLatin1String("fSAA")) {
        if (v > hr)
            return {QLatin1Char('>') + g6(hr), false};
        return {formatted, barred};
    }
    // Handled before the upper limit test, so a clotting result is not capped there.
    if (isClotting(test.name))
        return v <= 0 ? BiochemistryResult{QStringLiteral("---"), false}
                      : BiochemistryResult{formatted, barred};
    if (atUpperLimit(test))
        return {QStringLiteral("≥") + g6(hr), false};
    if (v <= 0)
        return {QStringLiteral("---"), false};
    if (test.name == QLatin1String("pH")) {
        if (v <= 7.2)
            return {QStringLiteral("≤7.20"), false};
        if (v >= 7.7)
            return {QStringLiteral("≥7.70"), false};
    }
    return {formatted, barred};
}

int barLeft(int language)
{
    return language == 1 ? 1450 : 1400;
}

int barRight(int language)
{
    return language == 1 ? 2049 : 2099;
}

Marker marker(const TestDB& test, int language)
{
    const double v = test.value;
    const double low = test.refLow;
    const double high = test.refHigh;
    const bool zh = language == 1;
    const int left = barLeft(language);
    // 34 left of barRight(), so that a marker 35 wide ends on the frame's last column.
    const int highCap = zh ? 2015 : 2065;
    if (v > high) {
        // Language 1, high 10, upper limit 20, value 15: 5 * 80 / 10 + 1935 = 1975. At the upper
        // limit the result is 2015, the cap.
        const double x = fraction((v - high) * (zh ? 80 : 130), test.upperLimit - high) + 1935;
        return {truncated(x, left, highCap), MarkerColour::Blue};
    }
    if (v < low) {
        // Language 1, low 4, lower limit 0, value 2: 1565 - 2 * 115 / 4 = 1507.5, cut to 1507. At
        // the lower limit it reaches barLeft().
        const double x = 1565 - fraction((low - v) * (zh ? 115 : 165), low - test.lowerLimit);
        return {truncated(x, left, highCap), MarkerColour::Amber};
    }
    // Maps low to 1600 and high to 1900, the two dividers.
    return {truncated(fraction((v - low) * 300, high - low) + 1600, left, highCap),
            MarkerColour::Black};
}

QString immuneResult(const ImmTestDB& test)
{
    const bool strict = test.name == QLatin1String("cProg") || test.name == QLatin1String("cTT4");
    const double v = test.value;
    // At exactly the upper limit, the strict pair prints the value itself and the others print "≥"
    // with the limit.
    if (strict ? v > test.upperLimit : v >= test.upperLimit)
        return (strict ? QStringLiteral(">") : QStringLiteral("≥")) + g6(test.upperLimit);
    if (v < test.lowerLimit)
        return QLatin1Char('<') + g6(test.lowerLimit);
    return g6(v);
}

QString immuneRange(const ImmTestDB& test)
{
    if (test.name == QLatin1String("cProg") || test.name == QLatin1String("cTT4"))
        return QString();
    return g6(test.refLow) + QLatin1Char('-') + g6(test.refHigh);
}

} // namespace A4Rules
