/*
 * Computes a concentration from a strip scan. analyse() leads: it takes the background, requires
 * the control line, finds the lines the card's method names, forms their ratio and turns a curve
 * round to get the result. The functions share no state; all figures gather in the Analysis, whose
 * verdict stays NoResult until a curve gives a value.
 */
#include "immstripcurve.h"

#include "export/immanalytes.h"

#include <algorithm>
#include <cmath>

namespace ImmStripCurve {

namespace {

// An index beyond either end takes the reading at that end. The scan must not be empty, which
// findLine() ensures by returning early.
double reading(const QVector<quint16>& scan, int i)
{
    return scan.at(qBound(0, i, static_cast<int>(scan.size()) - 1));
}

// The mean of five readings, i - 2 to i + 2. At i = 0 the first reading counts three times.
double smoothed(const QVector<quint16>& scan, int i)
{
    double sum = 0.0;
    for (int k = -kSmoothing; k <= kSmoothing; ++k)
        sum += reading(scan, i + k);
    return sum / (2 * kSmoothing + 1);
}

double lineSignal(const Line (&lines)[kLineCount], ImmCardTables::Line line)
{
    return line == ImmCardTables::LineNone ? 0.0 : lines[line].signal;
}

int expectedPosition(const ImmCodeInfo& card, int line)
{
    // The order has to match the values of ImmCardTables::Line, which serve as the index.
    const int positions[kLineCount] = {card.cPrePos, card.t1PrePos, card.t2PrePos, card.t3PrePos,
                                       card.t4PrePos};
    return positions[line];
}

// Turns the card's result into the analysis's, from the inverse of a curve.
bool fromInverse(Analysis& analysis, const Inverse& inverse, const ImmCodeInfo& card)
{
    analysis.side = inverse.side;
    switch (inverse.side) {
    case Inverse::Inside:
        analysis.result = inverse.x * card.factor;
        return true;
    case Inverse::ZeroSide:
        analysis.result = 0.0;
        return true;
    case Inverse::HighSide:
        // The limit is taken as it stands, without the card's factor. An unknown project has no
        // limit and so gives no result.
        if (const ImmAnalytes::Analyte* analyte = ImmAnalytes::byIndex(card.projectindex)) {
            analysis.result = analyte->reportHigh;
            return true;
        }
        return false;
    case Inverse::NoCurve:
        return false;
    }
    return false;
}

ImmCorrectInfo ownCurve(const ImmCodeInfo& card)
{
    return ImmCorrectInfo{card.curvea, card.curveb, card.curvec, card.curved};
}

} // namespace

double background(const QVector<quint16>& scan)
{
    if (scan.isEmpty())
        return 0.0;
    // Copied because nth_element reorders its input. With an even count the upper middle value is
    // taken: 10, 20, 30, 40 gives 30.
    QVector<quint16> sorted = scan;
    const auto middle = sorted.begin() + sorted.size() / 2;
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

// The peak is located on the smoothed scan, which noise cannot pull aside,
// and measured on the readings, which smoothing would flatten.
Line findLine(const QVector<quint16>& scan, int expected, double background)
{
    Line line;
    line.expected = expected;
    // The window is cut to the scan: with 1,024 readings, position 20 searches 0 to 60. Position
    // 1100 would start at 1060, beyond the last index 1023, so the line keeps position -1 and
    // signal 0.
    const int first = qMax(0, expected - kLineWindow);
    const int last = qMin(static_cast<int>(scan.size()) - 1, expected + kLineWindow);
    if (first > last)
        return line;
    line.position = first;
    for (int i = first + 1; i <= last; ++i) {
        // Strictly greater, so the first of equal peaks is kept.
        if (smoothed(scan, i) > smoothed(scan, line.position))
            line.position = i;
    }
    double peak = 0.0;
    for (int k = -kSmoothing; k <= kSmoothing; ++k)
        peak = qMax(peak, reading(scan, line.position + k));
    line.signal = qMax(0.0, peak - background);
    return line;
}

double ratio(const ImmCardTables::RatioMethod& method, const Line (&lines)[kLineCount])
{
    const double sum = lineSignal(lines, method.first) + lineSignal(lines, method.second);
    // A divisor below 1 is raised to 1, so a line that did not develop cannot cause a division by
    // zero.
    const double divisor = method.divisor == ImmCardTables::LineNone
                               ? 1.0
                               : qMax(1.0, lineSignal(lines, method.divisor));
    return sum / divisor;
}

Inverse invert(const ImmCorrectInfo& curve, double y)
{
    const double a = curve.a;
    const double b = curve.b;
    const double c = curve.c;
    const double d = curve.d;
    Inverse inverse;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d) ||
        !std::isfinite(y) || c <= 0.0 || b == 0.0 || a == d)
        return inverse;
    // With b > 0 the curve starts at a and tends to d; with b < 0 the other way round.
    const double atZero = b > 0.0 ? a : d;
    const double atEnd = b > 0.0 ? d : a;
    // The product is zero or negative when y lies at the start value or on the far side of it from
    // the end. For a = 0, d = 100, b = 1, y = -5 gives -500, the zero side.
    if ((y - atZero) * (atEnd - atZero) <= 0.0) {
        inverse.side = Inverse::ZeroSide;
        return inverse;
    }
    // With a = 0, b = 1, c = 10, d = 100, y = 50 gives -100 / -50 - 1 = 1 and so x = 10. At or
    // beyond the end value x is meaningless, which the next test catches before it resets x.
    inverse.x = c * std::pow((a - d) / (y - d) - 1.0, 1.0 / b);
    if ((y - atEnd) * (atZero - atEnd) <= 0.0 || !std::isfinite(inverse.x)) {
        inverse.side = Inverse::HighSide;
        inverse.x = 0.0;
        return inverse;
    }
    inverse.side = Inverse::Inside;
    return inverse;
}

Analysis analyse(const QVector<quint16>& scan, const ImmCodeInfo& card)
{
    Analysis analysis;
    analysis.background = background(scan);
    analysis.lines[ImmCardTables::LineC] = findLine(scan, card.cPrePos, analysis.background);
    if (analysis.lines[ImmCardTables::LineC].signal < kMinControlSignal) {
        analysis.verdict = Analysis::NoControlLine;
        return analysis;
    }
    const ImmCardTables::RatioMethod* method = ImmCardTables::methodOf(card.method);
    if (!method || (card.calcmode != 1 && card.calcmode != 2))
        return analysis;
    // C was already found above and may itself be the divisor. LineNone is no index and must be
    // skipped.
    for (ImmCardTables::Line line : {method->first, method->second, method->divisor}) {
        if (line != ImmCardTables::LineNone && line != ImmCardTables::LineC)
            analysis.lines[line] =
                findLine(scan, expectedPosition(card, line), analysis.background);
    }
    analysis.ratio = ratio(*method, analysis.lines);
    // Mode 1 takes the first further curve that has the ratio inside its range. If none has, the
    // card's own curve decides below, and only there do the ends count as results. Mode 2 goes
    // straight to it.
    if (card.calcmode == 1) {
        for (int i = 0; i < card.correctinfos.size(); ++i) {
            const Inverse inverse = invert(card.correctinfos.at(i), analysis.ratio);
            if (inverse.side == Inverse::Inside) {
                analysis.curve = i + 1;
                fromInverse(analysis, inverse, card);
                analysis.verdict = Analysis::Result;
                return analysis;
            }
        }
    }
    if (fromInverse(analysis, invert(ownCurve(card), analysis.ratio), card))
        analysis.verdict = Analysis::Result;
    return analysis;
}

} // namespace ImmStripCurve
