/*
 * Judges a set of pre-test readings for interference, diluent and sample fill, contaminated holes
 * and whole blood. Test_0208() drives it: measure() turns the readings into three parameters and
 * three indices, judgeInterference() holds them against limits, and the fill checks then decide
 * the return value. Results go back through the caller's references, as text in lines, coded
 * entries in summary and bits in mask and grade. Interference findings and contaminated holes are
 * reported without failing the check, while incomplete readings and diluent or sample faults make
 * it return false.
 */
#include "prechecks.h"

#include "selfcheck/checksupport.h"
#include "selfcheck/textfill.h"

#include <algorithm>
#include <array>
#include <cmath>

using SelfCheckText::fill;
using SelfCheckText::num;

namespace {

constexpr double kContamination = 0.2;
constexpr double kWholeBloodLit = 10000.0;
constexpr double kWholeBlood340 = 200.0;
constexpr double kWholeBlood800 = 3000.0;
constexpr double kParamSaturated = 3.0;

bool gradedPanel(int panelId)
{
    return PanelIds::in(panelId, {27, 67});
}

// The four intensities of one interference parameter: reference hole a, b
// and sample hole c, d.
struct Operands
{
    adgain a, b, c, d;
};

// One parameter's wavelength text, wavelength index and channel-1 selector.
struct ParameterKind
{
    const char* name;
    unsigned char wl;
    unsigned char selector;
};
// The order 340, 405, 450 is relied on by position: operandsFor() returns its operands in it,
// params[0] to params[2] follow it, and logParameters() takes index 2 for 450.
constexpr std::array<ParameterKind, 3> kParameters = {
    {{"340", 0, 0}, {"405", 1, 0}, {"450", 2, 1}}};

struct Interference
{
    std::array<Operands, 3> operands;
    // The -1 stays when measure() returns early. Computed parameters are absolute values, so a -1
    // in the log lines means not computed, and it exceeds none of the limits in
    // judgeInterference().
    std::array<double, 3> params = {{-1.0, -1.0, -1.0}};
    double icterus = 0;
    double hemolysis = 0;
    double turbidity = 0;
};

// Reference holes by panel: hole 26 below panel id 50, else the hole of
// entry 3 (hole 22 for 450 nm on the panels that have it); sample hole 4.
std::array<Operands, 3> operandsFor(const PreTestReadings& r, int panelId)
{
    const bool low = panelId < 50;
    const QPair<adgain, adgain>& ref = low ? r.at(4) : r.at(3);
    const adgain& sample800 = r.at(1).second;
    Operands p450{r.at(5).second, ref.second, r.at(6).second, sample800};
    if (PanelIds::usesHole22(panelId))
        p450 = {r.at(8).first, r.at(8).second, r.at(6).second, sample800};
    return {{{ref.first, ref.second, r.at(1).first, sample800},
             {r.at(5).first, ref.second, r.at(6).first, sample800},
             p450}};
}

// Multiplies the 800 nm readings that operandsFor() hands out as b and d, so a single zero among
// them makes measure() skip getA(). The panel conditions repeat those of operandsFor(), and a
// change of reference entry has to be made in both.
bool guardPasses(const PreTestReadings& r, int panelId)
{
    double product =
        (panelId < 50 ? r.at(4).second.value : r.at(3).second.value) * r.at(1).second.value;
    if (PanelIds::usesHole22(panelId))
        product *= r.at(8).second.value;
    return product != 0;
}

Interference measure(const PreTestReadings& r, int panelId, const DarkList& wl1id,
                     const DarkList& wl2id)
{
    Interference m;
    m.operands = operandsFor(r, panelId);
    if (!guardPasses(r, panelId))
        return m;
    for (size_t i = 0; i < kParameters.size(); ++i) {
        Operands& o = m.operands.at(i);
        const ParameterKind& k = kParameters.at(i);
        m.params.at(i) = std::fabs(getA(o.a, o.b, o.c, o.d, k.selector, 1, k.selector, 1, k.wl, 8,
                                        k.wl, 8, wl1id, wl2id, panelId));
    }
    const double p340 = m.params[0];
    const double p405 = m.params[1];
    const double p450 = m.params[2];
    // The weights of each index sum to zero, so three equal parameters give 0 apart from rounding.
    // With 0.2, 0.6 and 0.3 for 340, 405 and 450, icterus is 0.3 - 0.12 - 0.16 = 0.02, hemolysis
    // 0.6 - 0.1 - 0.15 = 0.35 and turbidity 0.2 - 0.3 - 0.15 = -0.25.
    m.icterus = p450 - 0.2 * p405 - 0.8 * p340;
    m.hemolysis = p405 - 0.5 * p340 - 0.5 * p450;
    m.turbidity = p340 - 0.5 * p405 - 0.5 * p450;
    return m;
}

// Each finding has its own bits, 0x1 to 0x4 here, 0x8 to 0x20 for hemolysis and 0x40 for
// turbidity, so they can be combined with OR. A limit belongs to the lower grade: 0.5 gives 0x1
// and 1.4 gives 0x2.
int icterusGrade(double index)
{
    return index <= 0.5 ? 0x1 : (index <= 1.4 ? 0x2 : 0x4);
}

int hemolysisGrade(double index)
{
    return index <= 0.4 ? 0x8 : (index <= 1.2 ? 0x10 : 0x20);
}

struct Findings
{
    QStringList& lines;
    QMap<QString, QVariant>& summary;
    iQCERRType& mask;
    int& grade;
};

void reportIcterus(const Interference& m, Findings& f)
{
    ErrorSummary(
        f.summary, f.lines, QStringLiteral("Icterus"),
        fill(QStringLiteral("icterus:%1 param450:%2"), {num(m.icterus), num(m.params[2])}));
    f.mask |= IQC_ICTERUS;
}

void reportHemolysis(const Interference& m, Findings& f)
{
    ErrorSummary(
        f.summary, f.lines, QStringLiteral("Hemolysis"),
        fill(QStringLiteral("hemolysis:%1 param405:%2"), {num(m.hemolysis), num(m.params[1])}));
    f.mask |= IQC_HEMOLYSIS;
}

void reportTurbidity(const Interference& m, Findings& f)
{
    ErrorSummary(
        f.summary, f.lines, QStringLiteral("Turbidity"),
        fill(QStringLiteral("turbidity:%1 param340:%2"), {num(m.turbidity), num(m.params[0])}));
    f.mask |= IQC_TURBIDITY;
}

void judgeInterference(const Interference& m, int panelId, Findings& f)
{
    const bool icterus = m.icterus > 0 && m.params[2] > 0.08;
    const bool hemolysis = m.hemolysis > 0.1 && m.params[1] > 0.2;
    if (!gradedPanel(panelId)) {
        f.grade = 0;
        if (icterus)
            reportIcterus(m, f);
        if (hemolysis)
            reportHemolysis(m, f);
        if (m.turbidity > 0.05 && m.params[0] > 0.1)
            reportTurbidity(m, f);
        return;
    }
    // 340 nm alone is enough here, 405 and 450 nm count only together. The judgement goes on
    // afterwards, so the findings below can be reported as well.
    if ((m.params[1] > kParamSaturated && m.params[2] > kParamSaturated) ||
        m.params[0] > kParamSaturated) {
        ErrorSummary(f.summary, f.lines, QStringLiteral("0237"),
                     fill(QStringLiteral("param340:%1 param405:%2 param450:%3"),
                          {num(m.params[0]), num(m.params[1]), num(m.params[2])}));
        f.mask |= IQC_0237;
    }
    if (icterus) {
        reportIcterus(m, f);
        f.grade |= icterusGrade(m.icterus);
    }
    // Icterus takes precedence when its parameter is at least as large. With 0.1, 0.5 and 0.6 for
    // 340, 405 and 450, hemolysis is 0.15 and over its limit, but 0.6 >= 0.5 leaves only icterus
    // reported.
    if (hemolysis && !(icterus && m.params[2] >= m.params[1])) {
        reportHemolysis(m, f);
        f.grade |= hemolysisGrade(m.hemolysis);
    }
    if (m.turbidity > 0.3 && m.params[0] > 0.1) {
        reportTurbidity(m, f);
        f.grade |= 0x40;
    }
}

// Hole labels of the parameter lines: reference, reference at 450 nm, sample.
struct Labels
{
    const char* ref;
    const char* ref450;
    const char* sample;
};

Labels labelsFor(int panelId)
{
    if (gradedPanel(panelId))
        return {"28", "28", "29"};
    if (PanelIds::usesHole22(panelId))
        return {"12", "22", "4"};
    if (panelId == 80)
        return {"19", "19", "4"};
    if (panelId < 50)
        return {"26", "26", "4"};
    return {"12", "12", "4"};
}

void logParameters(const Interference& m, int panelId, QStringList& lines)
{
    const Labels labels = labelsFor(panelId);
    for (size_t i = 0; i < kParameters.size(); ++i) {
        const Operands& o = m.operands.at(i);
        const QString ref = QLatin1String(i == 2 ? labels.ref450 : labels.ref);
        lines.append(
            fill(QStringLiteral("param%1: param%1:%2 %3_%1:%4 %3_800:%5 %6_%1:%7 %6_800:%8"),
                 {QLatin1String(kParameters.at(i).name), num(m.params.at(i)), ref, num(o.a.value),
                  num(o.b.value), QLatin1String(labels.sample), num(o.c.value), num(o.d.value)}));
    }
}

QString estimateList(const QMap<QString, double>& estimates)
{
    QString text;
    for (auto it = estimates.cbegin(); it != estimates.cend(); ++it)
        text += fill(QStringLiteral("%1:%2"), {it.key(), num(it.value())}) + QLatin1Char(' ');
    return text;
}

void markContaminatedHoles(const PreTestReadings& r,
                           const QMap<unsigned char, QPair<adgain, adgain>>& holes,
                           QStringList& lines, QMap<QString, QVariant>& recordSummary)
{
    const double lit = r.at(7).second.value;
    QString list;
    for (auto it = holes.cbegin(); it != holes.cend(); ++it) {
        // The relative shortfall of the hole's second reading against that of entry 7. With lit at
        // 10000, a reading of 7500 gives 0.25 and is listed, while 8500 gives 0.15 and is not.
        const double x = (lit - it.value().second.value) / lit;
        if (x > kContamination) {
            lines.append(fill(QStringLiteral("[ERR]HoleContaminated hole:%1,A:%2"),
                              {num(it.key()), num(x)}));
            list += num(it.key()) + QLatin1Char('&');
        }
    }
    if (!list.isEmpty())
        recordSummary.insert(QStringLiteral("0241B"), QStringLiteral("HoleContaminated:") + list);
}

} // namespace

bool Test_0208(PreTestReadings readings, QMap<QString, double> estimates,
               QMap<unsigned char, QPair<adgain, adgain>> holes, int panelId, int discFlag,
               int controlRun, DarkList wl1id, DarkList wl2id, QStringList& lines,
               QMap<QString, QVariant>& summary, QMap<QString, QVariant>& recordSummary, int& grade,
               iQCERRType& mask, bool& wholeBlood)
{
    // Set ahead of the early return: for panels 50 and 4 this is the only output written, and the
    // others keep what the caller passed in.
    grade = 0;
    if (panelId == 50 || panelId == 4)
        return true;
    lines.clear();
    summary = QMap<QString, QVariant>();
    if (!readingsComplete(readings, PanelIds::usesHole22(panelId) ? 9 : 8, wl1id, wl2id, lines,
                          summary, mask))
        return false;
    auto& r = readings;

    const Interference m = measure(r, panelId, wl1id, wl2id);
    Findings findings{lines, summary, mask, grade};
    judgeInterference(m, panelId, findings);
    logParameters(m, panelId, lines);
    lines.append(fill(QStringLiteral("icterus:%1"), {num(m.icterus)}));
    lines.append(fill(QStringLiteral("hemolysis:%1"), {num(m.hemolysis)}));
    lines.append(fill(QStringLiteral("turbidity:%1"), {num(m.turbidity)}));
    const QString estimateText = estimateList(estimates);

    double diluentA = 0;
    QString diluentCode;
    bool diluentFault = false;
    // On these panels diluentFault stays false and diluentA stays 0, yet the diluent line below is
    // still logged, with that 0 in it.
    if (!PanelIds::in(panelId, {27, 67, 105, 84}))
        diluentFault =
            !isDiluentFull(r[2].first, 0, 0, wl1id, discFlag, diluentA, mask, diluentCode);
    const QString diluentValues =
        fill(QStringLiteral("DiluentFull:%1 I3_340:%2 I4_340:%3"),
             {num(diluentA), num(r[2].first.value), num(r[1].first.value)});
    if (!diluentFault)
        lines.append((discFlag == 0 ? QStringLiteral("0209: ") : QStringLiteral("0233: ")) +
                     diluentValues);

    markContaminatedHoles(r, holes, lines, recordSummary);

    double sampleA = 0;
    QString subCode;
    bool sampleFault = false;
    if (!PanelIds::in(panelId, {72, 70, 91, 86}) && controlRun == 0) {
        if (!isSampleFull(r[0].first, r[0].second, r[1].first, r[1].second, 0, 1, 0, 1, 0, 8, 0, 8,
                          wl1id, wl2id, panelId, sampleA, estimates, mask, subCode)) {
            // A failed comparison with entry 1 is repeated against entry 7. The first attempt's
            // mask bit, code and value are removed beforehand, so that a pass at the second
            // attempt leaves no sample fault behind.
            mask &= ~IQC_02081;
            subCode.clear();
            sampleA = 0;
            sampleFault =
                !isSampleFull(r[0].first, r[0].second, r[7].first, r[7].second, 0, 1, 0, 1, 0, 8, 0,
                              8, wl1id, wl2id, panelId, sampleA, estimates, mask, subCode);
        }
        if (!sampleFault)
            lines.append(fill(QStringLiteral("02081: SampleFull:%1 I1_340:%2 I1_800:%3 I4_340:%4 "
                                             "I4_800:%5 %6"),
                              {num(sampleA), num(r[0].first.value), num(r[0].second.value),
                               num(r[1].first.value), num(r[1].second.value), estimateText}));
    }

    // Entry 7 must be bright and entry 0 dark at both wavelengths: 12000 and 12000 with 150 and
    // 2500 qualify. The flag is only reported and has no part in the return value.
    wholeBlood = r[7].first.value > kWholeBloodLit && r[7].second.value > kWholeBloodLit &&
                 r[0].first.value < kWholeBlood340 && r[0].second.value < kWholeBlood800;
    lines.append(fill(QStringLiteral("I29_340 = %1, I29_800 = %2, I1_340 = %3, I1_800 = %4,"
                                     "bWhooleBlood = %5"),
                      {num(r[7].first.value), num(r[7].second.value), num(r[0].first.value),
                       num(r[0].second.value), num(wholeBlood ? 1 : 0)}));

    if (!diluentFault && !sampleFault)
        return true;
    const QString sampleValues =
        fill(QStringLiteral("SampleFull:%1 I1_340:%2 I1_800:%3 I4_340:%4 I4_800:%5 I29_340:%6 "
                            "I29_800:%7 %8 %9"),
             {num(sampleA), num(r[0].first.value), num(r[0].second.value), num(r[1].first.value),
              num(r[1].second.value), num(r[7].first.value), num(r[7].second.value), estimateText,
              subCode});
    // Picks one summary entry for the fault. A sample fault alone is 02081. A diluent fault alone,
    // or both faults with discFlag 1, is entered under the code from isDiluentFull(). Both faults
    // with another discFlag become 02082, whose bit replaces the two separate ones in mask.
    if (!diluentFault) {
        ErrorSummary(summary, lines, QStringLiteral("02081"), sampleValues);
    } else if (!sampleFault || discFlag == 1) {
        ErrorSummary(summary, lines, diluentCode, diluentValues);
    } else {
        mask &= ~(IQC_02081 | IQC_0209);
        mask |= IQC_02082;
        ErrorSummary(summary, lines, QStringLiteral("02082"),
                     fill(QStringLiteral("%1 %2 %3 %4"),
                          {sampleValues, diluentValues, estimateText, diluentCode}));
    }
    return false;
}
