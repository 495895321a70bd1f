#pragma once

#include "disc/immcardtables.h"
#include "disc/immcodeinfo.h"

#include <QVector>

// The analysis of an immune test strip: the module's scan of 1,024 readings
// shows each line of the strip as a peak above the strip's background. The
// control line C must have developed; the card's ratio method combines the
// line signals into a ratio, and the card's curve
//     y = d + (a - d) / (1 + (x / c)^b)
// turned round gives the concentration x of the ratio y.
namespace ImmStripCurve {

// How far a line may lie from the position the card expects it at.
constexpr int kLineWindow = 40;
// Half the width of the moving average that locates a peak.
constexpr int kSmoothing = 2;
// A control line weaker than this has not developed: the sample did not run.
constexpr double kMinControlSignal = 500.0;
constexpr int kLineCount = 5;

struct Line
{
    int expected = 0;
    int position = -1;   // where the peak was found; -1 outside the scan
    double signal = 0.0; // peak height above the background, never negative
};

// What turning a curve round gives for a ratio.
struct Inverse
{
    enum Side
    {
        Inside,   // x is the concentration
        ZeroSide, // at or beyond the curve's value for no analyte
        HighSide, // at or beyond the curve's value for endless analyte
        NoCurve   // the parameters make no curve (c <= 0, b = 0, a = d, not finite)
    };
    Side side = NoCurve;
    double x = 0.0;
};

struct Analysis
{
    enum Verdict
    {
        Result,
        NoControlLine,
        NoResult // no usable method, calculation mode or curve
    };
    Verdict verdict = NoResult;
    double background = 0.0;
    Line lines[kLineCount]; // C, T1..T4; only C and the method's lines are searched
    double ratio = 0.0;
    int curve = 0; // 0 the card's own curve, n the card's further item n
    Inverse::Side side = Inverse::NoCurve;
    double result = 0.0;
};

// The strip's background: the median of the readings.
double background(const QVector<quint16>& scan);
Line findLine(const QVector<quint16>& scan, int expected, double background);
// The ratio of a method's line signals; a missing divisor counts as one count.
double ratio(const ImmCardTables::RatioMethod& method, const Line (&lines)[kLineCount]);
Inverse invert(const ImmCorrectInfo& curve, double ratio);
// The whole analysis of a card's scan. The result is the concentration times
// the card's factor; a ratio beyond the curve's ends gives 0 on the side of
// no analyte and the analyte's upper report limit on the other.
Analysis analyse(const QVector<quint16>& scan, const ImmCodeInfo& card);

} // namespace ImmStripCurve
