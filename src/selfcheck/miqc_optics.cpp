/*
 * Adjusts the photometer's flash settings, checks them against the factory values and measures
 * light stability. The adjustment flashes nine wavelengths in turn, converts each reading into an
 * estimate of the DA value that brings it near the target level, and repeats until the estimates
 * agree. Settled values go into the shared working parameters at once and to the settings when all
 * nine are done. The factory comparison reads those same working parameters, so it has to follow
 * the adjustment to judge its outcome. The stability part instead takes its parameters from the
 * settings and compares wavelengths in pairs.
 */
#include "miqc.h"

#include "config/diagnostics.h"
#include "instrument/collectctl.h"
#include "instrument/mcuctl.h"
#include "instrument/xenonflashctl.h"
#include "platform/clock.h"
#include "selfcheck/textfill.h"

#include <QDebug>

#include <array>
#include <cmath>

using SelfCheckText::fill;
using SelfCheckText::logFault;
using SelfCheckText::num;

namespace {

constexpr unsigned char kAdjustHole = 5;
constexpr unsigned short kAdjustDa = 15;
// Both limits are inclusive and lie 500 to either side of the target level.
constexpr int kWindowLow = 12500;
constexpr int kWindowHigh = 13500;
constexpr double kTargetLevel = 13000.0;
constexpr int kSaturated = 16384;
constexpr double kNeedsCleaning = 100.0;
constexpr double kPolluted = 255.0;
constexpr int kToleratedPollution = 2;
// 63 flashes make 21 groups of three and 7 groups of nine, so the last flash still completes both
// kinds of group in settleWavelength.
constexpr int kMaxFlashes = 63;
constexpr int kFlashAttempts = 5;
constexpr int kFlashWaitMs = 1000;
constexpr int kSeenAboveDark = 100;
constexpr int kWavelengths = 9;

constexpr unsigned char kStableHole = 29;
constexpr unsigned char kStableFlashes = 10;
constexpr int kStableSequences = 2;
constexpr unsigned kStableSamples = 999;
constexpr int kStablePolls = 100;
constexpr int kStablePollMs = 5;

// The wavelength pairs of the stability check: channel 1, channel 2.
constexpr std::array<std::pair<int, int>, 8> kStablePairs = {
    {{0, 1}, {1, 3}, {2, 4}, {4, 7}, {3, 5}, {6, 7}, {5, 7}, {4, 8}}};

// Rounds by way of text, so the result is the double nearest to the written decimal.
double rounded(double value, int decimals)
{
    return NumberFormat::number(value, 'f', decimals).toDouble();
}

// The position in the array is the wavelength index used throughout, 0 for 340 nm up to 8 for 800
// nm. The pointers lead into `cfg`, so they are valid only as long as it lives. The overload for
// FacInf must keep the same order, because OptmodelChk compares the two by position.
std::array<quint8*, kWavelengths> daValues(McuCfg& cfg)
{
    return {&cfg.wl340, &cfg.wl405, &cfg.wl450, &cfg.wl505, &cfg.wl546,
            &cfg.wl600, &cfg.wl630, &cfg.wl700, &cfg.wl800};
}

std::array<quint8, kWavelengths> daValues(const FacInf& inf)
{
    return {inf.wl340, inf.wl405, inf.wl450, inf.wl505, inf.wl546,
            inf.wl600, inf.wl630, inf.wl700, inf.wl800};
}

// The settling tolerance around an average: a tenth of the average rounded
// to tens, divided by three, to one decimal.
double tolerance(double average)
{
    // An average of 43 is rounded to 40 and gives 4 / 3, so 1.3; 45 goes up to 50 and gives 1.7.
    // An average of 4 gives 0, and since settles() asks for strictly less, nothing settles there.
    const int k = NumberFormat::number(average, 'f', 0).toInt();
    const int q = k % 10 <= 4 ? k / 10 : k / 10 + 1;
    return rounded(q * 10 * 0.1 / 3, 1);
}

bool settles(double a, double b, double c, double average)
{
    const double tol = tolerance(average);
    return std::fabs(a - average) < tol && std::fabs(b - average) < tol &&
           std::fabs(c - average) < tol;
}

double meanOf(double a, double b, double c)
{
    return rounded((a + b + c) / 3, 2);
}

// Flashes one wavelength until three estimates, or three averages of
// them, agree; the settled DA value, or -1 (with the flashes' record) when
// it did not settle. False in `ok` when a flash failed the adjustment.
int settleWavelength(int index, QVector<double>& record, bool& ok)
{
    QVector<double> estimates;
    QVector<double> averages;
    ok = true;
    for (int n = 1; n <= kMaxFlashes; ++n) {
        unsigned short reading = MiQC::forcexflash(index, kAdjustDa);
        // A successful comparison adds exactly one estimate, so after flash n the list holds n
        // values and the indexes n - 3 to n - 1 below are valid.
        if (!MiQC::OptmodelAdjCompare(index, reading, estimates)) {
            ok = false;
            return -1;
        }
        if (n % 3 == 0) {
            const double a1 = estimates.at(n - 3);
            const double a2 = estimates.at(n - 2);
            const double a3 = estimates.at(n - 1);
            const double avg = meanOf(a1, a2, a3);
            // Three steadily falling estimates are not accepted even within the tolerance, as the
            // value is still drifting: 40.5, 40.4, 40.3 are close enough but go on to the averages
            // instead.
            const bool falling = a1 > a2 && a2 > a3;
            // The last estimate is returned with its fraction dropped, so 31.67 gives 31.
            if (!falling && settles(a1, a2, a3, avg))
                return static_cast<int>(a3);
            averages.append(avg);
            record << a1 << a2 << a3 << avg;
        }
        if (n % 9 == 0 && averages.size() >= 3) {
            const double a = averages.at(averages.size() - 3);
            const double b = averages.at(averages.size() - 2);
            const double c = averages.at(averages.size() - 1);
            // For the averages a steady rise rules out settling as well as a steady fall.
            const bool monotonic = (a > b && b > c) || (a < b && b < c);
            if (!monotonic && settles(a, b, c, meanOf(a, b, c)))
                return static_cast<int>(c);
            // The next verdict on averages rests on the next nine flashes alone.
            averages.clear();
        }
    }
    // Here `ok` is still true, which tells the caller that no fault has been set yet; after a
    // failed flash OptmodelAdjCompare has already set one.
    return -1;
}

} // namespace

unsigned short MiQC::forcexflash(int index, unsigned short da)
{
    const auto wl = static_cast<unsigned char>(index);
    McuCtl::Instance()->DA_SetValue(wl, da);
    // The dark value comes from the shared working parameters; an index outside the list yields 0.
    const int dark = mcucfg.wl1id.value(index);
    unsigned short reading = 0;
    for (int attempt = 0; attempt < kFlashAttempts; ++attempt) {
        XenonFlashCtl::Instance()->XENONFlash_Core(kAdjustHole, wl, wl, 1);
        XenonFlashCtl::Instance()->XENONFlash_Force();
        Clock::sleep(kFlashWaitMs);
        reading = CollectCtl::Instance()->ReadAD1Max_FPGA(0);
        // A reading counts as a real flash only when it is more than 100 above dark. Otherwise the
        // flash is repeated, up to five times with a second's wait each, and the last reading is
        // returned even if it stayed too low.
        if (reading > dark + kSeenAboveDark)
            return reading;
        qDebug().noquote() << fill(QStringLiteral("0107ad %1 %2 %3"),
                                   {num(reading), num(dark), num(index)});
    }
    return reading;
}

bool MiQC::OptmodelAdjCompare(int& index, unsigned short& reading, QVector<double>& estimates)
{
    const QString name = Getwl(index);
    // Tested first, because a saturated reading no longer tells how bright the light is and would
    // give a meaningless estimate.
    if (reading >= kSaturated) {
        const QString text = fill(QStringLiteral("0304 %1nm ad is %2"), {name, num(reading)});
        logFault(text);
        setFault(SELFCHK_0304, text);
        return false;
    }
    // Inside the window the DA value used for the flash is already right and is taken unchanged.
    if (reading >= kWindowLow && reading <= kWindowHigh) {
        estimates.append(kAdjustDa);
        return true;
    }
    // Scales the DA value by how far the reading misses the target: 6500 is half of 13000, so the
    // estimate is 2 * 15 + 1 = 31. A reading of 1900 gives 103.63, which asks for cleaning but is
    // still accepted; 700 gives 279.57 and counts as pollution.
    const double estimate = rounded(kTargetLevel / reading * kAdjustDa + 1, 2);
    if (estimate > kNeedsCleaning) {
        logFault(fill(QStringLiteral("the 01071 i:%1, da:%2"), {num(index), num(estimate)}));
        Diagnostics::setNeedClean(true);
    }
    if (estimate < kPolluted) {
        estimates.append(estimate);
        return true;
    }
    const QString text = fill(QStringLiteral("0107 %1nm pollution %2"), {name, num(estimate)});
    logFault(text);
    setFault(SELFCHK_0107, text);
    // The first two events are tolerated, the third ends the adjustment. The count runs over all
    // wavelengths, and the fault is set before this test.
    if (++pollutionEvents > kToleratedPollution)
        return false;
    // The current setting stands in for a polluted estimate.
    const bool known = index >= 0 && index < kWavelengths;
    estimates.append(known ? *daValues(mcucfg).at(static_cast<size_t>(index)) : 0);
    return true;
}

bool MiQC::OptmodelAdj()
{
    // forcexflash needs a dark value for each of the nine wavelengths; a missing one would be read
    // as 0 and weaken its test for a real flash.
    if (mcucfg.wl1id.size() < kWavelengths) {
        const QString text =
            fill(QStringLiteral("wl1id size %1"), {num(static_cast<int>(mcucfg.wl1id.size()))});
        logFault(QStringLiteral("0109:") + text);
        setFault(SELFCHK_0109, QStringLiteral("0109 ") + text);
        return false;
    }
    for (int index = 0; index < kWavelengths; ++index) {
        QVector<double> record;
        bool ok = true;
        const int da = settleWavelength(index, record, ok);
        // `ok` is tested before the value, since -1 is returned in both cases and the fault
        // already set must not be replaced by 0109.
        if (!ok)
            return false;
        if (da < 0) {
            QString text = Getwl(index) + QLatin1Char(':');
            for (double value : record)
                text += num(value) + QLatin1Char(' ');
            logFault(QStringLiteral("0109:") + text);
            setFault(SELFCHK_0109, QStringLiteral("0109 ") + text);
            return false;
        }
        *daValues(mcucfg).at(static_cast<size_t>(index)) = static_cast<quint8>(da);
    }
    // Reached only when all nine have settled. A failure on the way leaves the wavelengths before
    // it changed in memory without handing them to the settings.
    CfgSettingIni::Instance()->setMcucfg(mcucfg);
    return true;
}

bool MiQC::OptmodelChkCompare(unsigned char& working, unsigned char& factory, QString name)
{
    // The product is computed as an int, so a large factory value does not wrap around. With a
    // factory value of 20, 40 still passes and 41 fails.
    if (working <= 2 * factory)
        return true;
    logFault(fill(QStringLiteral("%1nm pollution mcucfg %2 facinf %3"),
                  {name, num(working), num(factory)}));
    // The order has to match the placeholders below: name and the two values for %1 to %3, nine
    // working values for %4 to %12, nine factory values for %13 to %21.
    QStringList args = {name, num(working), num(factory)};
    for (quint8* value : daValues(mcucfg))
        args << num(*value);
    for (quint8 value : daValues(facinf))
        args << num(value);
    setFault(SELFCHK_0107,
             fill(QStringLiteral("0107 %1nm pollution mcucfg %2 facinf %3 mcucfg:%4 %5 %6 %7 %8 "
                                 "%9 %10 %11 %12 facinf:%13 %14 %15 %16 %17 %18 %19 %20 %21"),
                  args));
    return false;
}

bool MiQC::OptmodelChk()
{
    const auto working = daValues(mcucfg);
    const auto factory = daValues(facinf);
    for (int index = 0; index < kWavelengths; ++index) {
        // Copies, because OptmodelChkCompare takes non-const references and the factory array is
        // const.
        unsigned char w = *working.at(static_cast<size_t>(index));
        unsigned char f = factory.at(static_cast<size_t>(index));
        if (!OptmodelChkCompare(w, f, Getwl(index)))
            return false;
    }
    return true;
}

// Least-squares line through the values, with their positions 0, 1, 2 and so on as x; returns
// slope and intercept. For 10, 12, 14 the slope is (12 - 13.33) / (1 - 1.67) = 2 and the intercept
// 10. At least two values are needed, since with fewer the divisor is not usable.
QPair<double, double> MiQC::getkb(QVector<unsigned short> values)
{
    double sx = 0;
    double sy = 0;
    double sxy = 0;
    double sxx = 0;
    const double n = values.size();
    for (int i = 0; i < values.size(); ++i) {
        sx += i;
        sy += values.at(i);
        sxy += i * static_cast<double>(values.at(i));
        sxx += static_cast<double>(i) * i;
    }
    const double mx = sx / n;
    const double my = sy / n;
    const double k = (mx * my - sxy / n) / (mx * mx - sxx / n);
    return qMakePair(k, my - mx * k);
}

double MiQC::getR2(QVector<unsigned short> values, double k, double b)
{
    // Two points always lie on a line, so fewer than three values count as a perfect fit.
    if (values.size() < 3)
        return 1.0;
    double mean = 0;
    for (unsigned short v : values)
        mean += v;
    mean /= values.size();
    double residual = 0;
    double total = 0;
    for (int i = 0; i < values.size(); ++i) {
        const double y = values.at(i);
        residual += (y - k * i - b) * (y - k * i - b);
        total += (y - mean) * (y - mean);
    }
    // Equal values have no spread to explain, and 1.0 avoids dividing by zero. For 10, 12, 17 with
    // k = 3.5 and b = 9.5 the result is 1 - 1.5 / 26, about 0.94.
    return total == 0 ? 1.0 : 1 - residual / total;
}

namespace {

// Waits for 1000 samples, with 100 polls 5 ms apart, so it gives up after about half a second.
bool stableSamplesArrived()
{
    for (int poll = 0; poll < kStablePolls; ++poll) {
        if (CollectCtl::Instance()->ReadRAM_CurrCount(kStableSamples + 1) > kStableSamples)
            return true;
        Clock::sleep(kStablePollMs);
    }
    return false;
}

// The ratio absorbances of one pair's flash sequences; empty when the
// samples did not arrive, a DA value is 0 or a dark value is missing.
QVector<double> stableAbsorbances(const McuCfg& cfg, int w1, int w2)
{
    // daValues hands out pointers to non-const values, so it needs a copy of the const parameters.
    McuCfg local = cfg;
    const double da1 = *daValues(local).at(static_cast<size_t>(w1));
    const double da2 = *daValues(local).at(static_cast<size_t>(w2));
    const bool usable = da1 != 0 && da2 != 0 && w1 < cfg.wl1id.size() && w2 < cfg.wl2id.size();
    QVector<double> values;
    XenonFlashCtl::Instance()->XENONFlash_Core(kStableHole, static_cast<unsigned char>(w1),
                                               static_cast<unsigned char>(w2), kStableFlashes);
    for (int sequence = 0; sequence < kStableSequences; ++sequence) {
        XenonFlashCtl::Instance()->XENONFlash_Force();
        if (!stableSamplesArrived()) {
            qDebug().noquote() << fill(QStringLiteral("%1/%2 collect over time"),
                                       {num(w1), num(w2)});
            // Values from a sequence that did arrive are kept, so a late second sequence shortens
            // the list but does not empty it.
            break;
        }
        QVector<unsigned char> blocks;
        for (unsigned char block = 0; block < kStableFlashes; ++block)
            blocks.append(block);
        for (const CollectCtl::BlockMaxima& block : CollectCtl::Instance()->readMaxima(blocks)) {
            const int i1 = block.ch1;
            const int i2 = block.ch2;
            if (usable)
                values.append(
                    -std::log10((i1 - cfg.wl1id.at(w1)) / ((i2 - cfg.wl2id.at(w2)) * da1 / da2)));
        }
    }
    return values;
}

} // namespace

// Passes when each pair delivers at least one value, and stops at the first pair that delivers
// none. The spread between largest and smallest value is logged and does not affect the result.
bool MiQC::StableChk()
{
    const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    for (const auto& pair : kStablePairs) {
        const QVector<double> values = stableAbsorbances(cfg, pair.first, pair.second);
        if (values.isEmpty()) {
            qDebug() << "Stabvec size 0";
            return false;
        }
        // Start values far outside the expected range, so that the first absorbance replaces both.
        double largest = -999999;
        double smallest = 999999;
        for (double v : values) {
            if (v > largest)
                largest = v;
            if (v < smallest)
                smallest = v;
        }
        qDebug().noquote() << fill(QStringLiteral("wl1:%1 wl2:%2 data:%3"),
                                   {num(pair.first), num(pair.second), num(largest - smallest)});
    }
    return true;
}
