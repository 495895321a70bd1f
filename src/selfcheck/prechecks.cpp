/*
 * Turns light, hole and pre-test readings into pass or fail results with fault codes. The light
 * and hole checks restart the lines and summary they are given and record faults through
 * ErrorSummary, while the diluent and sample checks only set a mask bit and hand a code back to
 * the caller. Mask bits are ORed in, so one mask can gather the faults of several checks.
 * Absorbances are base-10 logarithms of light ratios, and getA and isDiluentFull return a fixed
 * value where a reading does not rise above its dark level. Nothing is kept between calls.
 */
#include "prechecks.h"

#include "selfcheck/checksupport.h"
#include "selfcheck/textfill.h"

#include <QDebug>

#include <array>
#include <cmath>

using SelfCheckText::fill;
using SelfCheckText::num;

namespace {

constexpr int kWavelengths = 9;
constexpr int kLightLow = 150;
constexpr int kLightSaturated = 16383;
constexpr double kDarkHole800 = 1.5;
constexpr double kFullLight = 12000.0;
constexpr double kDiluentLimit = 1.0;

// Wavelengths judged by the light check for every panel: 340, 405, 450, 800 nm.
bool alwaysJudged(int wl)
{
    return wl == 0 || wl == 1 || wl == 2 || wl == 8;
}

// A wavelength beyond the end of the chosen list yields 0, the default of value(), and so counts
// as no dark level. readingsComplete is the check that catches short lists.
unsigned darkOf(unsigned char selector, unsigned char wl, const DarkList& wl1id,
                const DarkList& wl2id)
{
    if (selector == 0)
        return wl1id.value(wl);
    if (selector == 1)
        return wl2id.value(wl);
    return 0;
}

} // namespace

void ErrorSummary(QMap<QString, QVariant>& summary, QStringList& lines, const QString& code,
                  const QString& detail)
{
    // A second fault with the same code replaces the detail in the summary, while the lines keep
    // both.
    summary.insert(code, detail);
    lines.append(fill(QStringLiteral("[ERR]%1: %2"), {code, detail}));
}

QString Getwl(int index)
{
    // The order defines the wavelength index used throughout: light.value(0) is 340 nm and
    // light.value(8) is 800 nm in Test_0234.
    static const std::array<const char*, kWavelengths> names = {"340", "405", "450", "505", "546",
                                                                "600", "630", "700", "800"};
    if (index < 0 || index >= kWavelengths)
        return QString();
    return QLatin1String(names.at(static_cast<size_t>(index)));
}

namespace {

// A lamp that did not flash leaves every wavelength of the light check at its
// dark level: that is the light source's fault, not too little light on one
// path (a dirty window, an ageing lamp). The wavelength named is the first.
bool lampDark(const LightReadings& light, QString& detail)
{
    int dark = 0;
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // One wavelength with enough light proves that the lamp flashed, so the search ends here.
        if (it.value().last() >= kLightLow)
            return false;
        // The map is walked in ascending key order, so the detail names the lowest dark index. It
        // may be filled in although the result is false; the caller uses it only after true.
        if (dark++ == 0)
            detail = fill(QStringLiteral("29_%1:%2"), {Getwl(it.key()), num(it.value().last())});
    }
    // A single dark wavelength is not enough to blame the lamp. It is left to the light check,
    // which reports it as 0215 if that wavelength is judged.
    return dark >= 2;
}

} // namespace

bool Test_0215(LightReadings light, QVector<int> panelWavelengths, QStringList& lines,
               QMap<QString, QVariant>& summary, iQCERRType& mask)
{
    // Every reading is listed before anything is judged, so the lines are complete even when the
    // check stops at its first fault.
    lines.clear();
    summary = QMap<QString, QVariant>();
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
        for (int reading : it.value())
            lines.append(
                fill(QStringLiteral("0215/0216:29_%1:%2"), {Getwl(it.key()), num(reading)}));
    }
    QString darkDetail;
    // Has to come before the loop below, which would otherwise report a dark lamp as 0215 on its
    // first judged wavelength.
    if (lampDark(light, darkDetail)) {
        ErrorSummary(summary, lines, QStringLiteral("0236"), darkDetail);
        mask |= IQC_0236;
        return false;
    }
    // Only the last reading of a wavelength counts. The first fault ends the check, so at most one
    // code is recorded: 149 gives 0215, 150 and 16382 pass, 16383 gives 0216.
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
        if (!alwaysJudged(it.key()) && !panelWavelengths.contains(it.key()))
            continue;
        // A judged wavelength without a reading saw no light.
        const int last = it.value().isEmpty() ? 0 : it.value().last();
        const QString detail = fill(QStringLiteral("29_%1:%2"), {Getwl(it.key()), num(last)});
        if (last < kLightLow) {
            ErrorSummary(summary, lines, QStringLiteral("0215"), detail);
            mask |= IQC_0215;
            return false;
        }
        if (last >= kLightSaturated) {
            ErrorSummary(summary, lines, QStringLiteral("0216"), detail);
            mask |= IQC_0216;
            return false;
        }
    }
    return true;
}

bool Test_0234(LightReadings light, QMap<HoleWaveInfo, ads_hole> holes, int scriptVariant,
               int panelId, QStringList& lines, QMap<QString, QVariant>& summary, iQCERRType& mask)
{
    // The listed panels leave before the reset below, so the caller's lines and summary stay as
    // they were.
    Q_UNUSED(scriptVariant)
    if (PanelIds::in(panelId, {4, 50, 84, 105}))
        return true;
    lines.clear();
    summary = QMap<QString, QVariant>();
    QMap<int, QPair<double, double>> absorbances;
    double a340 = 0;
    double a800 = 0;
    // The mean light readings are the reference for every hole. With a reference of 0 the division
    // is skipped and that absorbance stays 0 for all holes.
    const unsigned ref340 = integerMean(light.value(0));
    const unsigned ref800 = integerMean(light.value(8));
    for (auto it = holes.cbegin(); it != holes.cend(); ++it) {
        const int hole = it.key().hole;
        if (hole == 1)
            continue;
        if (ref340 != 0) {
            lines.append(fill(QStringLiteral("0234:%1_340:%2"), {num(hole), num(it.value().i)}));
            a340 = -std::log10(it.value().i / static_cast<double>(ref340));
        }
        if (ref800 != 0) {
            lines.append(fill(QStringLiteral("0234:%1_800:%2"), {num(hole), num(it.value().i0)}));
            // With a reference of 8000, a hole reading of 200 gives -log10(0.025), about 1.60, and
            // is flagged later; 300 gives about 1.43 and is not.
            a800 = -std::log10(it.value().i0 / static_cast<double>(ref800));
        }
        lines.append(fill(QStringLiteral("0234:%1:%2 %3"), {num(hole), num(a340), num(a800)}));
        // Keyed by hole number alone, so a later entry for the same hole replaces the earlier one.
        absorbances.insert(hole, qMakePair(a340, a800));
    }
    // All dark holes are gathered into one message, because separate records under 0234 would
    // overwrite each other in the summary. The result stays true, so callers learn of the fault
    // from the summary and the mask.
    QString message;
    for (auto it = absorbances.cbegin(); it != absorbances.cend(); ++it) {
        if (it.value().second > kDarkHole800)
            message += fill(QStringLiteral("%1:%2 %3 "),
                            {num(it.key()), num(it.value().first), num(it.value().second)});
    }
    if (!message.isEmpty()) {
        ErrorSummary(summary, lines, QStringLiteral("0234"), message);
        mask |= IQC_0234;
    }
    return true;
}

// Computes log10(a/b) - log10(c/d) from the net values. Net values of 8000, 800, 5000 and 5000
// give 1 - 0 = 1. A wavelength index above 8 gives 0.0.
double getA(adgain& a, adgain& b, adgain& c, adgain& d, unsigned char selA, unsigned char selB,
            unsigned char selC, unsigned char selD, unsigned char wlA, unsigned char wlB,
            unsigned char wlC, unsigned char wlD, DarkList wl1id, DarkList wl2id, int panelId)
{
    if (wlA > 8 || wlB > 8 || wlC > 8 || wlD > 8)
        return 0.0;
    const std::array<const adgain*, 4> values = {&a, &b, &c, &d};
    const std::array<double, 4> darks = {static_cast<double>(darkOf(selA, wlA, wl1id, wl2id)),
                                         static_cast<double>(darkOf(selB, wlB, wl1id, wl2id)),
                                         static_cast<double>(darkOf(selC, wlC, wl1id, wl2id)),
                                         static_cast<double>(darkOf(selD, wlD, wl1id, wl2id))};
    std::array<double, 4> net{};
    for (size_t i = 0; i < values.size(); ++i) {
        // One reading at or below its dark level settles the result, since its net value would put
        // zero or a negative number into the logarithm. Panels 67 and 27 then get 3.9, the others
        // 2.0.
        if (values.at(i)->value <= darks.at(i)) {
            qDebug() << "iQC I is lesser than I0!";
            return PanelIds::in(panelId, {67, 27}) ? 3.9 : 2.0;
        }
        // The dark level comes off before the gain is divided out, so it is taken on the scale of
        // the raw reading.
        net.at(i) = (values.at(i)->value - darks.at(i)) / values.at(i)->gain;
    }
    return std::log10(net[0] / net[1]) - std::log10(net[2] / net[3]);
}

// Compares the reading with a fixed full-light level of 12000, both less the dark level. With a
// dark level of 100, a reading of 2480 gives log10(11900/2380), about 0.70, and is full; 700 gives
// about 1.30 and is not.
bool isDiluentFull(adgain& reading, unsigned char selector, unsigned char wl, DarkList wl1id,
                   int discFlag, double& absorbance, iQCERRType& mask, QString& code)
{
    const double dark = selector == 0 ? wl1id.value(wl) : 0;
    bool full = false;
    if (reading.value <= dark) {
        qDebug() << "iQC I is lesser than I0!";
        // This lies above kDiluentLimit and full stays false, so the fault path below is taken.
        absorbance = 2.0;
    } else {
        absorbance = std::fabs(std::log10((kFullLight - dark) / (reading.value - dark)));
        full = absorbance <= kDiluentLimit;
    }
    if (full)
        return true;
    // The disc flag changes only the code and the bit, not the limit. On a pass both code and mask
    // are left alone.
    if (discFlag == 0) {
        code = QStringLiteral("0209");
        mask |= IQC_0209;
    } else {
        code = QStringLiteral("0233");
        mask |= IQC_0233;
    }
    return false;
}

namespace {

// The early TP / ALB estimates decide a doubtful sample absorbance.
bool estimatesPass(const QMap<QString, double>& estimates, int panelId, const QString& failCode,
                   const QString& noEstimateCode, QString& subCode)
{
    // Panel ids below 50 have the stricter limits. A TP of 45 fails on panel 49 but passes on
    // panel 50; a value equal to the limit passes.
    const double tpLimit = panelId < 50 ? 60.0 : 40.0;
    const double albLimit = panelId < 50 ? 35.0 : 20.0;
    const bool hasTp = estimates.contains(QStringLiteral("TP"));
    const bool hasAlb = estimates.contains(QStringLiteral("ALB"));
    // Having no estimate fails too, under a code of its own, so that it can be told apart from a
    // low estimate.
    if (!hasTp && !hasAlb) {
        subCode = noEstimateCode;
        return false;
    }
    // A missing estimate is not counted as low: one of the two is enough, but each one present
    // must reach its limit.
    const bool lowTp = hasTp && estimates.value(QStringLiteral("TP")) < tpLimit;
    const bool lowAlb = hasAlb && estimates.value(QStringLiteral("ALB")) < albLimit;
    if (lowTp || lowAlb) {
        subCode = failCode;
        return false;
    }
    return true;
}

} // namespace

// Judges the sample by A, the negated result of getA, and by D, which compares c with a directly.
// Clear cases are decided by these two alone; doubtful ones go to estimatesPass. On failure
// subCode names the branch and the mask gets IQC_02081.
bool isSampleFull(adgain& a, adgain& b, adgain& c, adgain& d, unsigned char selA,
                  unsigned char selB, unsigned char selC, unsigned char selD, unsigned char wlA,
                  unsigned char wlB, unsigned char wlC, unsigned char wlD, DarkList wl1id,
                  DarkList wl2id, int panelId, double& absorbance, QMap<QString, double> estimates,
                  iQCERRType& mask, QString& subCode)
{
    const double A =
        -getA(a, b, c, d, selA, selB, selC, selD, wlA, wlB, wlC, wlD, wl1id, wl2id, panelId);
    // Handed out before any decision, so the caller has the value on a pass and on a fault.
    absorbance = A;
    const double darkA = darkOf(selA, wlA, wl1id, wl2id);
    const double darkB = darkOf(selB, wlB, wl1id, wl2id);
    // Passes without D, whose divisor would be zero or negative when a does not exceed its dark
    // level.
    if (a.value <= darkA || b.value <= darkB)
        return true;
    // With a dark level of 100, a at 1600 and c at 3100 give log10(2), about 0.30, which clears
    // the 0.2 limit. With c at 1900 it is about 0.08, which is doubtful.
    const double D = std::log10((c.value - darkA) / (a.value - darkA));
    bool pass = true;
    // Near zero, A says little, so D has to reach 0.2 or the estimates decide. The estimates are
    // not consulted, and subCode stays untouched, when D is enough.
    if (A > -0.02 && A < 0.02) {
        pass = D >= 0.2 || estimatesPass(estimates, panelId, QStringLiteral("0208a"),
                                         QStringLiteral("0208b"), subCode);
    } else if (A < -0.02) {
        // With A clearly negative, a D of 0 or less fails outright whatever the estimates say.
        // They decide only between 0 and 0.2; from 0.2 upward the sample passes.
        if (D <= 0) {
            subCode = QStringLiteral("0208e");
            pass = false;
        } else if (D < 0.2) {
            pass = estimatesPass(estimates, panelId, QStringLiteral("0208c"),
                                 QStringLiteral("0208d"), subCode);
        }
    }
    if (!pass)
        mask |= IQC_02081;
    return pass;
}

bool readingsComplete(const PreTestReadings& readings, int needed, const DarkList& wl1id,
                      const DarkList& wl2id, QStringList& lines, QMap<QString, QVariant>& summary,
                      iQCERRType& mask)
{
    // Both dark lists need all nine wavelengths, because darkOf would silently take a missing
    // entry as 0 and shift the absorbances.
    if (readings.size() >= needed && wl1id.size() >= kWavelengths && wl2id.size() >= kWavelengths)
        return true;
    // Adds to the lines and summary without clearing them, so earlier entries survive. The code
    // and bit are the ones Test_0215 uses for a dark lamp; the detail with the three sizes tells
    // them apart.
    ErrorSummary(summary, lines, QStringLiteral("0236"),
                 fill(QStringLiteral("readings:%1 wl1id:%2 wl2id:%3"),
                      {num(static_cast<int>(readings.size())), num(static_cast<int>(wl1id.size())),
                       num(static_cast<int>(wl2id.size()))}));
    mask |= IQC_0236;
    return false;
}
