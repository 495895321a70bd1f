/*
 * Judges a finished test by its results and optical readings, and records faults. Test_0210() is
 * the main path: it looks for implausibly low results, checks the mixing, and on some panels
 * counts the results below their reference range. The rules share a fault mask, a list of report
 * lines and a summary, all owned by the caller; flags already in the mask change how later rules
 * decide. Panel numbers up to 49 and from 50 on follow different limits throughout. The return
 * value comes from the mask, so a finding that is only reported does not fail the test.
 */
#include "afterchecks.h"

#include "selfcheck/checksupport.h"
#include "selfcheck/textfill.h"

#include <cmath>

using SelfCheckText::fill;
using SelfCheckText::num;

namespace {

// Stands for a missing result and is compared exactly. It lies below all the low limits, so each
// comparison with a limit has to rule it out first.
constexpr double kNoResult = -100000.0;
// From this value on, two albumin readings are compared by relative difference, below it by
// absolute difference.
constexpr double kAlbuminHigh = 20.0;
// Any one of these flags widens the mixing limits in isMixOK() and keeps Test_0210() from raising
// 0238.
constexpr iQCERRType kSampleFlags = IQC_ICTERUS | IQC_HEMOLYSIS | IQC_TURBIDITY;
// The two masks differ in the single bit 0x8, which blocks only on panels from 50 on.
constexpr iQCERRType kBlockingLow = static_cast<iQCERRType>(0x30064060u);
constexpr iQCERRType kBlockingHigh = static_cast<iQCERRType>(0x30064068u);

bool phPanel(int panelId)
{
    return PanelIds::in(panelId, {70, 72, 86, 91});
}

// True when at least one of the bits is set, not only when all are.
bool has(iQCERRType mask, iQCERRType bits)
{
    return (mask & bits) != IQC_NONE;
}

// Low limits of the implausibly-low rule by panel.
QMap<QString, double> lowResultThresholds(int panelId)
{
    // These panels also lie below 50, so they must be tested before the general case.
    if (PanelIds::in(panelId, {13, 18, 19}))
        return {{"ALB", 10.0}, {"CHOL", 1.0}, {"Cl-", 50.0}, {"LDH", 20.0}, {"TP", 20.0}};
    if (panelId <= 49)
        return {{"ALB", 10.0}, {"Cl-", 50.0}, {"TP", 20.0}};
    return {{"ALB", 5.0}, {"Cl-", 25.0}, {"TP", 10.0}};
}

// Conversion of an SI result to conventional units before comparing it
// with its low limit.
struct Conversion
{
    QStringList names;
    double factor;
    // True divides by the factor, false multiplies by it.
    bool divide;
};

const QVector<Conversion>& conversions()
{
    static const QVector<Conversion> table = {
        {{"BUN"}, 2.802, false},
        {{"UREA"}, 6.006, false},
        {{"Ca", "Ca2+"}, 4.0, false},
        {{"CHOL"}, 38.7, false},
        {{"GLU"}, 18.0, false},
        {{"P"}, 3.1, false},
        {{"TBIL", "DBIL"}, 0.0585, false},
        {{"TP", "ALB"}, 10.0, true},
        {{"CRE"}, 88.402, true},
        {{"Mg", "Mg2+"}, 2.431, false},
        {{"UA"}, 59.48, true},
        {{"NH3"}, 1.7, false},
        {{"TG"}, 88.5, false},
        {{"HDL-C"}, 38.46, false},
    };
    return table;
}

// A TP of 60 becomes 6 and a BUN of 5 becomes 14.01. A name without an entry passes through
// unchanged.
double toConventional(const QString& name, double value)
{
    for (const Conversion& c : conversions()) {
        if (c.names.contains(name))
            return c.divide ? value / c.factor : value * c.factor;
    }
    return value;
}

// Tests that isResultOK() leaves out of both the total and the low count. Names must match
// exactly: "Ca2+(2)" is skipped up to panel 49, "Ca(2)" above it.
const QStringList& skippedTests(int panelId)
{
    static const QStringList low = {"CM",    "Na+(2)", "Cl-(2)", "Ca2+(2)", "Ca2+(3)", "CHE", "TBA",
                                    "TBIL1", "TBIL2",  "DBIL1",  "DBIL2",   "ALB1",    "ALB2"};
    static const QStringList high = {"CM",    "Na+(2)", "Cl-(2)", "Ca(2)", "Ca(3)", "TG",
                                     "pH",    "LAC",    "cCRP1",  "fSAA1", "TBIL1", "TBIL2",
                                     "DBIL1", "DBIL2",  "FIB1",   "ALB1",  "ALB2"};
    return panelId <= 49 ? low : high;
}

struct FailingCount
{
    std::initializer_list<int> panels;
    int count;
};

// The number of low results at which a panel fails. Without an entry it is two thirds of the
// counted tests, rounded down: 10 tests give 20 / 3 = 6.
int failingCount(int panelId, int counted)
{
    static const FailingCount table[] = {{{22, 55, 88, 99, 109}, 10},
                                         {{20}, 9},
                                         {{14, 60, 106}, 8},
                                         {{15, 51, 72, 86, 91, 110}, 7},
                                         {{18, 19}, 5}};
    for (const FailingCount& row : table) {
        if (PanelIds::in(panelId, row.panels))
            return row.count;
    }
    return (2 * counted) / 3;
}

// The low reference limit of an analyte; false when it has no range.
bool lowLimitOf(const QMap<QString, QVariant>& limits, const QString& name, double& low)
{
    // A missing analyte gives an empty list and so returns false, with `low` left untouched. The
    // low limit is the second element.
    const QVariantList range = limits.value(name).toList();
    if (range.size() < 2)
        return false;
    low = range.at(1).toDouble();
    return true;
}

// A(h, g): the 800-nm-corrected 340 nm absorbance of hole g against hole h.
double holeAbsorbance(QPair<adgain, adgain> h, QPair<adgain, adgain> g, const DarkList& wl1id,
                      const DarkList& wl2id, int panelId)
{
    // In each pair `first` is the 340 nm reading and `second` the 800 nm one.
    return getA(h.first, h.second, g.first, g.second, 0, 1, 0, 1, 0, 8, 0, 8, wl1id, wl2id,
                panelId);
}

// Compares the two albumin channels and returns false only when they disagree. The rule passes
// without a check for a non-serum control or when either channel is missing.
bool albuminChannelRule(QMap<QString, TestResult>& results, int nonSerumControl, QStringList& lines,
                        QMap<QString, QVariant>& summary, iQCERRType& mask)
{
    if (nonSerumControl == 1 || !results.contains("ALB") || !results.contains("ALB1"))
        return true;
    const double a = results.value("ALB").result;
    const double a1 = results.value("ALB1").result;
    QString suffix;
    if (a >= kAlbuminHigh) {
        // For 30 and 24 the difference 6 over the mean 27 is 0.22, a fault; for 30 and 25 it is
        // 0.18 and passes.
        if (std::fabs(a - a1) / ((a + a1) * 0.5) <= 0.2)
            return true;
        suffix = QStringLiteral(" 0210a");
    } else {
        if (std::fabs(a - a1) <= 5.0)
            return true;
        suffix = QStringLiteral(" 0210b");
    }
    mask |= IQC_0210;
    ErrorSummary(summary, lines, QStringLiteral("0210"),
                 fill(QStringLiteral("ALB:%1, ALB1:%2"), {num(a), num(a1)}) + suffix);
    return false;
}

// The hole-1 readings of the pH panels against the light through hole 29.
struct HoleOne
{
    // The intensity and the light are kept only for the report line; the decisions use the
    // absorbances a1 and a2 at the first and second wavelength.
    unsigned i1 = 0;
    unsigned l1 = 0;
    double a1 = 0;
    double a2 = 0;
};

double holeOneAbsorbance(unsigned intensity, unsigned light)
{
    // An intensity of 1000 against a light of 10000 gives 1.0. Without light the result is 0,
    // which avoids a division by zero.
    return light > 0 ? -std::log10(static_cast<double>(intensity) / light) : 0.0;
}

HoleOne measureHoleOne(const HoleSeries& holes, const LightReadings& light)
{
    HoleOne h;
    int w1 = 0;
    int w2 = 0;
    unsigned i2 = 0;
    for (auto it = holes.cbegin(); it != holes.cend(); ++it) {
        // Only the first series of hole 1 is used. In its samples `i` belongs to the first
        // wavelength and `i0` to the second.
        if (it.key().hole != 1)
            continue;
        w1 = it.key().wl1;
        w2 = it.key().wl2;
        QVector<unsigned short> first;
        QVector<unsigned short> second;
        for (const ads_hole& sample : it.value()) {
            first.append(sample.i);
            second.append(sample.i0);
        }
        h.i1 = integerMean(first);
        i2 = integerMean(second);
        break;
    }
    h.l1 = integerMean(light.value(w1));
    h.a1 = holeOneAbsorbance(h.i1, h.l1);
    h.a2 = holeOneAbsorbance(i2, integerMean(light.value(w2)));
    return h;
}

struct LowScan
{
    // Grows in two steps: the scan lists the low results, recordLowResults() may add the
    // threshold, and Test_0210() then writes the whole text to the report.
    QString detail;
    bool flagged = false;
};

LowScan scanLowResults(const QMap<QString, TestResult>& results,
                       const QMap<QString, double>& thresholds)
{
    LowScan scan;
    for (auto it = thresholds.cbegin(); it != thresholds.cend(); ++it) {
        if (!results.contains(it.key()))
            continue;
        const double v = results.value(it.key()).result;
        // A result equal to its limit is not low. Values are compared as they stand, without the
        // unit conversion of isResultOK().
        if (v != kNoResult && v < it.value()) {
            scan.detail += fill(QStringLiteral("%1:%2 "), {it.key(), num(v)});
            scan.flagged = true;
        }
    }
    return scan;
}

bool isLow(const QMap<QString, TestResult>& results, const QMap<QString, double>& thresholds,
           const QString& name)
{
    const double v = results.value(name).result;
    // A missing test yields a default value here, so the contains() check decides.
    return results.contains(name) && v != kNoResult && v < thresholds.value(name);
}

void classifyPh(const QMap<QString, TestResult>& results, const HoleOne& h, int& phTest)
{
    // phTest becomes 1 for pH 7.0 with a1 0.95 and a2 0.45, and 2 for pH 7.7 with a1 0.95. In all
    // other cases, such as a pH from 7.2 up to 7.6, it keeps the caller's value.
    const double pH = results.value(QStringLiteral("pH")).result;
    if (pH < 7.2 && h.a1 >= 0.93 && h.a2 >= 0.4)
        phTest = 1;
    else if (pH >= 7.6 && h.a1 > 0.93)
        phTest = 2;
}

} // namespace

// Counts the results below their reference range and compares the count with the panel's failing
// count. On panel 20, eight low results pass and nine fail. lowCount is set on both outcomes.
bool isResultOK(QMap<QString, TestResult>& results, int panelId, int unitType,
                QMap<QString, QVariant> limits, int& lowCount)
{
    int counted = 0;
    int low = 0;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        if (skippedTests(panelId).contains(it.key()))
            continue;
        // A test counts towards the total even if it has no range or no result; it just cannot be
        // low.
        ++counted;
        double lowLimit = 0;
        double v = it.value().result;
        // A test without a reference range or without a result is never low.
        if (!lowLimitOf(limits, it.key(), lowLimit) || v == kNoResult)
            continue;
        if (unitType == 0)
            v = toConventional(it.key(), v);
        if (v < lowLimit)
            ++low;
    }
    lowCount = low;
    // With nothing counted there is nothing to fail.
    return counted == 0 || low < failingCount(panelId, counted);
}

// Only reports: it returns true on all paths and has no access to the mask, so its findings cannot
// block the results.
bool Test_0210New(QMap<QString, TestResult>& results, int panelId, int unitType,
                  QMap<QString, QVariant> limits, QMap<QString, QVariant>& summary,
                  QStringList& lines)
{
    if (!results.contains("ALB1") || (!results.contains("ALB") && !results.contains("ALB2")))
        return true;
    // ALB takes precedence over ALB2 when both are present.
    const double A =
        results.contains("ALB") ? results.value("ALB").result : results.value("ALB2").result;
    const double A1 = results.value("ALB1").result;
    const QString pattern = QStringLiteral("ALB/ALB2:%1, ALB1:%2, ratio:%3");
    if (A >= kAlbuminHigh) {
        const double ratio = std::fabs(A - A1) / std::fabs((A + A1) * 0.5);
        if (ratio > 0.2)
            ErrorSummary(summary, lines, QStringLiteral("0210-1"),
                         fill(pattern, {num(A), num(A1), num(ratio)}));
        return true;
    }
    // The same albumin limits as in lowResultThresholds(): 10 up to panel 49, 5 above.
    const double T = panelId >= 50 ? 5.0 : 10.0;
    const double d = std::fabs(A - A1);
    if (A >= T && d >= 5.0) {
        ErrorSummary(summary, lines, QStringLiteral("0210-2"),
                     fill(pattern, {num(A), num(A1), num(d)}));
        return true;
    }
    // The channels have not settled the matter, so the number of low results picks the code. An
    // albumin below T is reported either way, as 0210-4 when the count passes and as 0210-3 when
    // it fails; otherwise only a failing count is reported.
    int count = 0;
    const bool countPasses = isResultOK(results, panelId, unitType, limits, count);
    QString code;
    if (A >= T)
        code = countPasses ? QString() : QStringLiteral("0210-5");
    else
        code = countPasses ? QStringLiteral("0210-4") : QStringLiteral("0210-3");
    if (!code.isEmpty())
        ErrorSummary(
            summary, lines, code,
            fill(QStringLiteral("ALB/ALB2:%1, ALB1:%2, count:%3"), {num(A), num(A1), num(count)}));
    return true;
}

// Returns false for a mixing fault, with its cause set in the mask. mixA is set on all paths
// because the caller reports it; `warning` is only ever raised here, never cleared.
bool isMixOK(adgain& first340, adgain& first800, adgain& second340, adgain& second800,
             unsigned char sel1, unsigned char sel2, unsigned char sel3, unsigned char sel4,
             unsigned char wl1, unsigned char wl2, unsigned char wl3, unsigned char wl4,
             DarkList wl1id, DarkList wl2id, int panelId, double reference, double& mixA,
             QString& code, iQCERRType& mask, bool& warning)
{
    mixA = -getA(first340, first800, second340, second800, sel1, sel2, sel3, sel4, wl1, wl2, wl3,
                 wl4, wl1id, wl2id, panelId);
    const bool flagged = has(mask, kSampleFlags);
    if (panelId <= 49) {
        // Without a sample flag and with a reference of 0.15, a mixA of 0.03 passes, 0.045 passes
        // with a warning and 0.06 is fault 0211c.
        const bool low = reference < 0.2;
        if (mixA <= (low ? 0.03 : 0.05))
            return true;
        if (!flagged) {
            if (mixA > 0.05) {
                code = low ? QStringLiteral("0211c") : QStringLiteral("0211d");
                mask |= IQC_0211;
                return false;
            }
            warning = warning || mixA > 0.04;
            return true;
        }
        if (mixA <= 0.1) {
            warning = true;
            return true;
        }
        code = low ? QStringLiteral("0211a") : QStringLiteral("0211b");
    } else {
        // With a high reference the limit is half of it. For a reference of 0.2 and no sample
        // flag, 0.09 passes, 0.15 passes with a warning because it does not exceed the reference,
        // and 0.25 is fault 0211d.
        const bool high = reference > 0.06;
        if (!(high ? mixA > reference * 0.5 : mixA > 0.03))
            return true;
        if (mixA <= (flagged ? 0.1 : 0.05)) {
            warning = warning || flagged;
            return true;
        }
        if (!(reference < mixA)) {
            warning = true;
            return true;
        }
        if (!flagged) {
            code = high ? QStringLiteral("0211d") : QStringLiteral("0211c");
            mask |= IQC_0211;
            return false;
        }
        code = high ? QStringLiteral("0211b") : QStringLiteral("0211a");
    }
    // A mixing fault with a sample flag is put down to the sample where it can be.
    if (has(mask, IQC_HEMOLYSIS))
        mask |= IQC_0231;
    else if (has(mask, IQC_TURBIDITY))
        mask |= IQC_0232;
    else
        mask = (mask & ~IQC_ICTERUS) | IQC_0211;
    // Icterus alone has been exchanged for IQC_0211 by now, so kSampleFlags no longer matches and
    // Test_0210() can go on to its count of low results.
    return false;
}

namespace {

// Holds references to the arguments of Test_0210(), so the helpers write straight to the caller's
// data.
struct AfterTestContext
{
    QMap<QString, TestResult>& results;
    QStringList& lines;
    QMap<QString, QVariant>& summary;
    iQCERRType& mask;
};

// The implausibly-low rule's fault, chosen by the sample flags and, on the
// pH panels, by the hole-1 absorbance.
void recordLowResults(AfterTestContext& c, int panelId, LowScan& scan, double thres,
                      const HoleOne& h, const QMap<QString, double>& thresholds)
{
    const QString thresText = fill(QStringLiteral("Thres:%1"), {num(thres)});
    auto record = [&](const QString& code, iQCERRType bit) {
        c.mask |= bit;
        scan.detail += thresText;
        ErrorSummary(c.summary, c.lines, code, scan.detail + QStringLiteral(" 0210a"));
    };
    // The order ranks the causes: the hole-1 absorbance comes before the sample flags, and
    // hemolysis before turbidity.
    if (phPanel(panelId) && h.a1 >= 0.8) {
        c.mask |= IQC_02081;
        ErrorSummary(c.summary, c.lines, QStringLiteral("02081"),
                     fill(QStringLiteral("SampleFull:%1 I1_546:%2 I29_546:%3 0208a"),
                          {num(h.a1), QString::number(h.i1), QString::number(h.l1)}));
    } else if (has(c.mask, IQC_HEMOLYSIS)) {
        record(QStringLiteral("0231"), IQC_0231);
    } else if (has(c.mask, IQC_TURBIDITY)) {
        record(QStringLiteral("0232"), IQC_0232);
    } else if (!phPanel(panelId) && c.results.contains("TP") && c.results.contains("ALB")) {
        // When a panel without pH measures both TP and ALB, both must be low for a fault. A single
        // low result then appears only in the report line.
        if (isLow(c.results, thresholds, "TP") && isLow(c.results, thresholds, "ALB"))
            record(QStringLiteral("0210"), IQC_0210);
    } else {
        // On a pH panel, or where TP or ALB is missing, one low result is enough.
        record(QStringLiteral("0210"), IQC_0210);
    }
}

// The mixing rule on holes 26 and 12; its line is written also when it does not run.
void checkMixing(AfterTestContext& c, PreTestReadings& pairs, int panelId, double sampok,
                 const DarkList& wl1id, const DarkList& wl2id, bool& mixWarning)
{
    double mixA = 0.0;
    QString code;
    QPair<adgain, adgain>& h26 = pairs[4];
    QPair<adgain, adgain>& h12 = pairs[3];
    // Captures by reference, so it must be called after isMixOK() has filled in mixA and the code.
    // On the panels excluded below it prints mixA as 0 and no code.
    const auto detail = [&] {
        return fill(
            QStringLiteral("MixOK:%1 %2_340:%3 %4_800:%5 I12_340:%6 I12_800:%7 sampok:%8 %9"),
            {num(mixA), QStringLiteral("I26"), num(h26.first.value), QStringLiteral("I26"),
             num(h26.second.value), num(h12.first.value), num(h12.second.value), num(sampok),
             code});
    };
    if (!PanelIds::in(panelId, {27, 67, 80, 82, 89, 90, 97}) &&
        !isMixOK(h26.first, h26.second, h12.first, h12.second, 0, 1, 0, 1, 0, 8, 0, 8, wl1id, wl2id,
                 panelId, sampok, mixA, code, c.mask, mixWarning)) {
        if (has(c.mask, IQC_0211))
            ErrorSummary(c.summary, c.lines, QStringLiteral("0211"), detail());
        else if (has(c.mask, IQC_0231))
            ErrorSummary(c.summary, c.lines, QStringLiteral("0231"), detail());
        else if (has(c.mask, IQC_0232))
            ErrorSummary(c.summary, c.lines, QStringLiteral("0232"), detail());
    }
    c.lines.append(QStringLiteral("0211: ") + detail());
}

} // namespace

bool Test_0210(QMap<QString, TestResult>& results, PreTestReadings& pairs, LightReadings light,
               HoleSeries holes, int panelId, int scriptVariant, QMap<QString, QVariant> limits,
               DarkList wl1id, DarkList wl2id, int unitType, int nonSerumControl, int& phTest,
               bool& mixWarning, QStringList& lines, QMap<QString, QVariant>& summary,
               iQCERRType& mask, bool newDisc)
{
    // Script variant 3 uses the albumin comparison alone and adds to the existing report instead
    // of clearing it.
    if (scriptVariant == 3)
        return albuminChannelRule(results, nonSerumControl, lines, summary, mask);
    if (has(mask, IQC_0234))
        return false;
    if (PanelIds::in(panelId, {4, 50, 84, 105}) || nonSerumControl == 1)
        return true;
    // Cleared only after the early exits, which therefore leave the caller's report as it was. The
    // mask is not reset, since the rules below depend on its flags.
    lines.clear();
    summary = QMap<QString, QVariant>();
    // The rules below read pairs 1, 3 and 4, the readings of holes 4, 12 and 26, so this check has
    // to pass first.
    if (!readingsComplete(pairs, 5, wl1id, wl2id, lines, summary, mask))
        return false;
    AfterTestContext c{results, lines, summary, mask};

    // Goes only into the report; the reference that decides in the mixing rule is sampok.
    const double thres = std::fabs(holeAbsorbance(pairs[3], pairs[1], wl1id, wl2id, panelId));
    lines.append(
        fill(QStringLiteral("threshold_0210_0211:%1 12_340:%2 12_800:%3 4_340:%4 4_800:%5"),
             {num(thres), num(pairs[3].first.value), num(pairs[3].second.value),
              num(pairs[1].first.value), num(pairs[1].second.value)}));
    const double sampok = std::fabs(holeAbsorbance(pairs[4], pairs[1], wl1id, wl2id, panelId));
    const HoleOne h = phPanel(panelId) ? measureHoleOne(holes, light) : HoleOne();

    const QMap<QString, double> thresholds = lowResultThresholds(panelId);
    LowScan scan = scanLowResults(results, thresholds);
    // The pH class is set only when no result is implausibly low.
    if (scan.flagged)
        recordLowResults(c, panelId, scan, thres, h, thresholds);
    else if (phPanel(panelId))
        classifyPh(results, h, phTest);
    lines.append(fill(QStringLiteral("0210: %1 0210a"), {scan.detail}));

    checkMixing(c, pairs, panelId, sampok, wl1id, wl2id, mixWarning);

    // These are exactly the panels with an entry in failingCount(), so the two-thirds rule is not
    // used here. A panel added to one list needs a look at the other.
    if (PanelIds::in(panelId,
                     {14, 15, 18, 19, 20, 22, 51, 55, 60, 72, 86, 88, 91, 99, 106, 109, 110}) &&
        !has(mask, kSampleFlags)) {
        int count = 0;
        if (!isResultOK(results, panelId, unitType, limits, count)) {
            mask |= IQC_0238;
            ErrorSummary(summary, lines, QStringLiteral("0238"),
                         fill(QStringLiteral("count:%1"), {num(count)}));
        }
    }
    // Comes last and leaves the mask alone, so it adds to the report without changing the return
    // value.
    if (newDisc)
        Test_0210New(results, panelId, unitType, limits, summary, lines);
    return !has(mask, panelId <= 49 ? kBlockingLow : kBlockingHigh);
}
