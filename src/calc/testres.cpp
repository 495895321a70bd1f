/*
 * Turns the readings of a test's two holes into an absorbance series and that series into a
 * result. In each cycle saveMhole() and saveChole() must come before calc(), which subtracts the
 * values they stored and appends to absbs and ad. It then goes by method() to rateResult() or
 * endPointResult(), and the latter passes HDL-C and the coagulation tests on. Once calc_ready is
 * set, these work on the series gathered so far, after getk_b() has chosen k and b.
 */
#include "calc/testres.h"

#include "calc/i2absb.h"
#include "calc/statdp.h"
#include "common/numberformat.h"
#include "disc/wavelen.h"
#include "platform/clock.h"

#include <QDate>
#include <QDebug>

#include <algorithm>
#include <cmath>

Shared<QMap<QString, kb>> TestRes::m_CorrectInfo;

namespace {

const double kUnreadable = 4.0;

// Over-range condition of a rate test's first absorbance, by test name.
struct OverRange
{
    const char* test;
    bool above; // true: a > limit, false: a < limit
    double limit;
};
const OverRange kOverRangeRules[] = {
    {"K+", true, 0.3},  {"Mg", false, 2.4},  {"ALT", true, 0.1},
    {"AST", true, 0.1}, {"ALP", false, 3.0}, {"BUN", true, 0.18},
    {"CK", false, 3.5}, {"LDH", false, 2.5}, {"AMY", false, 4.0},
};

// Age correction of the "CRE" factors: from the first age in days on.
struct AgeFactor
{
    int fromDays;
    double factor;
};
// CREchange() takes the first row the age reaches, so the rows must run from the oldest down: 160
// days passes over 300 and 210 and gives 1.2. Below 90 days the factor stays 1.
const AgeFactor kCreAgeFactors[] = {{300, 1.4}, {210, 1.3}, {150, 1.2}, {90, 1.1}};
const int kUndatedDiscAge = 300;

// The coagulation tests: fit degrees tried in order, samples of the curve,
// and the detection on the fitted curve.
enum class Detection
{
    Aptt,
    FirstDifference,
};
struct Coagulation
{
    const char* test;
    int firstDegree;
    int samples;
    Detection detection;
    double threshold;
};
const Coagulation kCoagulation[] = {
    {"APTT", 6, 400, Detection::Aptt, 0},
    {"PT", 5, 600, Detection::FirstDifference, 0.02},
    {"TT", 6, 600, Detection::FirstDifference, 0.02},
    {"FIB", 5, 600, Detection::FirstDifference, 0.1},
};
const int kLastDegree = 8;
// The second path works on the stored absorbances of all 600 cycles.
const int kStoredSamples = 600;
const int kStoredSource = 2;

// A null return sends endPointResult() to the general end point. coagulationResult() and
// clottingIndex() dereference the pointer unchecked, so they may run only for a name in the table.
const Coagulation* coagulationOf(const QString& name)
{
    for (const Coagulation& c : kCoagulation) {
        if (name == QLatin1String(c.test))
            return &c;
    }
    return nullptr;
}

QString label(const QString* table, int index)
{
    return index >= 0 && index < WaveLength::kLabelCount ? table[index] : QString();
}

QString fixed4(double v)
{
    return NumberFormat::number(v, 'f', 4);
}

// Each step must be smaller than a share of the value it starts from: with threshold 0.01 and a1 =
// 0.5 it must stay under 0.005. The comparison is strict, so a zero a1 or a2 counts as unstable.
bool isStable(double a1, double a2, double a3, double threshold)
{
    return threshold * std::fabs(a1) > std::fabs(a1 - a2) &&
           threshold * std::fabs(a2) > std::fabs(a2 - a3);
}

// The end point of the last three values: their mean when stable,
// otherwise their median.
double endPoint(const QVector<double>& series, double threshold)
{
    // Needs three values, which endPointResult() checks first. With 0.50, 0.52, 0.60 and a
    // threshold of 0.01 the steps are too wide and the median 0.52 is taken, so one outlier cannot
    // pull the end point.
    const int n = series.size();
    double a[3] = {series[n - 1], series[n - 2], series[n - 3]};
    if (isStable(a[0], a[1], a[2], threshold))
        return (a[0] + a[1] + a[2]) / 3;
    std::sort(a, a + 3);
    return a[1];
}

} // namespace

TestRes::TestRes(TestInfo& definition, const McuCfg& photometer, const QString& panel)
    : TestInfo(definition), m_pname(panel)
{
    for (quint8 v : photometer.wl1id)
        dark1.append(v);
    for (quint8 v : photometer.wl2id)
        dark2.append(v);
}

double TestRes::absorbance(const ads_hole& sample) const
{
    if (wl1() >= dark1.size() || wl2() >= dark2.size()) {
        qWarning() << Name() << "has no dark value for wavelengths" << wl1() << wl2();
        return kUnreadable;
    }
    // The cast keeps the fraction of the gain ratio: 1 and 2 give 0.5. takeSample() has already
    // refused a zero gain2.
    return I2Absb::calc(sample.i, sample.i0, dark1, dark2, double(sample.gain1) / sample.gain2,
                        wl1(), wl2());
}

bool TestRes::takeSample(const ads_hole& sample, double& absorbanceOut, unsigned short& i,
                         unsigned short& i0) const
{
    // The product is 0 when either gain is 0. The outputs are then left untouched, so the hole
    // keeps its previous reading and calc() works on that.
    if (sample.gain1 * sample.gain2 == 0)
        return false;
    absorbanceOut = absorbance(sample);
    i = sample.i;
    i0 = sample.i0;
    return true;
}

void TestRes::saveMhole(ads_hole sample)
{
    takeSample(sample, mhole_absb, mhole_i, mhole_i0);
}

void TestRes::saveChole(ads_hole sample)
{
    // Returning here keeps the previous control absorbance from being appended to the TBIL or DBIL
    // series a second time.
    if (!takeSample(sample, chole_absb, chole_i, chole_i0))
        return;
    if (Name() == "TBIL")
        tbil_absbs.append(chole_absb);
    else if (Name() == "DBIL")
        dbil_absbs.append(chole_absb);
}

void TestRes::calc()
{
    absb = mhole_absb - chole_absb;
    calc_absb = absb;
    cur_ad = ads_ad(mhole_i, mhole_i0, chole_i, chole_i0);
    ad.append(cur_ad);
    absbs.append(absb);
    absb_info = QString("%1:%2 / %3:%4 / %5:%6 / %7:%8 / A1:%9 / A2:%10 / A:%11")
                    .arg(label(WaveLen_, wl1()))
                    .arg(mhole_i)
                    .arg(label(WaveLen_, wl2()))
                    .arg(mhole_i0)
                    .arg(label(WaveLen0_, wl1()))
                    .arg(chole_i)
                    .arg(label(WaveLen0_, wl2()))
                    .arg(chole_i0)
                    .arg(fixed4(mhole_absb), fixed4(chole_absb), fixed4(absb));
    if (method() != 0)
        rateResult();
    else
        endPointResult();
}

void TestRes::renewResultText()
{
    result_str = "C:" + NumberFormat::general(result);
}

void TestRes::rateResult()
{
    if (!calc_ready) {
        renewResultText();
        return;
    }
    if (absbs.size() < 2)
        return;
    getk_b();
    QVector<double> v = absbs;
    const double firstA = absbs.first();

    // Three points in a row beyond the flex range end the linear part.
    bool shortened = false;
    flex_count = 0;
    for (int i = 0; i < v.size(); ++i) {
        // Multiplying both sides by k turns the comparison round for a negative slope. With a flex
        // range of 0.2, k = 50 flags 0.3 (15 > 10) and k = -50 flags 0.1 (-5 > -10).
        if (k * v[i] > flexrange() * k) {
            qDebug()
                << QString("%1 out of flexrange A:%2").arg(Name(), NumberFormat::general(v[i]));
            if (++flex_count == 3) {
                // Drops all three points: with the third at index 7, values 0 to 4 remain. Only
                // the copy shrinks, so absbs stays whole for the next cycle. The loop must end, as
                // i now lies past the end.
                v.resize(i - 2);
                shortened = true;
                break;
            }
        } else {
            flex_count = 0;
        }
    }
    const double slope = StatDP::getK(v);
    if (Name() == "NH3" || shortened)
        r2 = StatDP::getR2(v);
    calc_absb = slope * 15;
    if (v.size() <= 3) {
        qDebug() << "less than 4 points";
        few_points = true;
        special = getspecialInfection(firstA);
    }
    // Fewer than two points can remain only after the cut above. The first absorbance then picks
    // the marker: kOverRange if it breaks the test's rule, otherwise kTooFewPoints.
    if (v.size() >= 2) {
        result = calc_absb * k + b;
    } else {
        result = kTooFewPoints;
        qDebug() << "testname:" << Name() << " firstA:" << firstA;
        special = getspecialInfection(firstA);
        if (special)
            result = kOverRange;
    }
    renewResultText();
}

void TestRes::endPointResult()
{
    if (!calc_ready || absbs.size() < 3)
        return;
    getk_b();
    if (mode() == 1) {
        const int n = absbs.size();
        // While the last three values still drift, mode 1 keeps the earlier result and text
        // instead of falling back to a median.
        if (!isStable(absbs[n - 1], absbs[n - 2], absbs[n - 3], 0.01))
            return;
        absb = calc_absb = (absbs[n - 1] + absbs[n - 2] + absbs[n - 3]) / 3;
    } else if (Name() == "HDL-C") {
        hdlResult();
        return;
    } else if (coagulationOf(Name())) {
        coagulationResult();
        return;
    } else {
        absb = calc_absb = endPoint(absbs, tres());
    }
    result = absb * k + b;
    renewResultText();
}

void TestRes::hdlResult()
{
    absb = calc_absb = hdl_second ? endPoint(absbs, tres()) : (absbs[0] + absbs[1] + absbs[2]) / 3;
    result = absb * k + b;
    renewResultText();
}

void TestRes::coagulationResult()
{
    const Coagulation& test = *coagulationOf(Name());
    const bool stored = source == kStoredSource;
    const int samples = stored ? kStoredSamples : test.samples;
    QVector<double> x;
    QVector<double> series;
    if ((stored ? absbs.size() : ad.size()) < samples) {
        // Fewer cycles than the curve needs: no clotting time can be told.
        qWarning() << Name() << "has too few readings for a clotting time";
    } else {
        for (int i = 0; i < samples; ++i) {
            x << i + 1;
            series << (stored ? 1000 * absbs[i] : 1000 * std::log10(13000 / ad[i].mhole_i));
        }
    }

    // An empty series skips the loop below, and this 0 then leads to kNoClottingPoint.
    absb = 0;
    for (int degree = test.firstDegree; degree <= kLastDegree && !series.isEmpty(); ++degree) {
        const int t = clottingIndex(x, series, degree);
        absb = t;
        // -1 ends the search, while 0 moves on to the next higher degree. -1 cannot be mistaken
        // for a logarithm, since log10 of an index from 1 on is at least 0.
        if (t == -1)
            break;
        if (t == 0)
            continue;
        absb = std::log10(double(t));
        // The line is applied to the logarithm and the power undoes it: t = 100 gives absb = 2,
        // and with k = 50 and b = 0 the result is 10^(100 / 100) = 10.
        result = std::pow(10, (absb * k + b) / 100);
        break;
    }
    // No point (or one at the first sample, log 1 = 0), and a curve without
    // the downward bend the APTT detection needs, report no clotting time.
    if (absb == 0 || absb == -1)
        result = kNoClottingPoint;
    calc_absb = absb;
    renewResultText();
}

int TestRes::clottingIndex(const QVector<double>& x, const QVector<double>& series,
                           int degree) const
{
    const Coagulation& test = *coagulationOf(Name());
    if (source == kStoredSource) {
        if (test.detection == Detection::Aptt)
            return aptt_v3 ? I2Absb::getAPTTV3(x, series, degree)
                           : I2Absb::getAPTTV2(x, series, degree);
        if (Name() == "PT")
            return I2Absb::getPT(x, series, degree);
        // TT and FIB end here with a fixed limit; the threshold in their table rows is not read on
        // this path.
        return I2Absb::getTTV2(I2Absb::getCurve(series, degree), -0.001);
    }
    const QVector<double> curve = I2Absb::getCurve(series, degree);
    if (test.detection == Detection::Aptt)
        return I2Absb::getAPTT(curve);
    return I2Absb::getTT(curve, test.threshold);
}

void TestRes::getk_b()
{
    double k0 = 0;
    double b0 = 0;
    const QString name = Name();
    if (lotLine) {
        k0 = lotLine->k;
        b0 = lotLine->b;
        if (name == "CRE")
            CREchange(k0, b0, true);
        qDebug().noquote() << QString("project:%1,name:%2,lot:%3 calibrated k=%4,b=%5")
                                  .arg(m_pname, name)
                                  .arg(lot)
                                  .arg(NumberFormat::general(k0), NumberFormat::general(b0));
    } else {
        const kb disc = discCorrection();
        k0 = disc.k;
        b0 = disc.b;
        if (name == "CRE")
            CREchange(k0, b0, false);
        // Keeps the pair without the age factor. CREchange() scales a lotLine as well, so a pair
        // stored already scaled would be multiplied twice.
        newLotLine = disc;
    }
    k = k0;
    b = b0;
}

void TestRes::CREchange(double& k, double& b, bool calibrated)
{
    const QDate date = QDate::fromString("20" + discDate, "yyyyMMdd");
    const qint64 age = date.isValid() ? date.daysTo(Clock::now().date()) : kUndatedDiscAge;
    double factor = 1.0;
    for (const AgeFactor& step : kCreAgeFactors) {
        if (age >= step.fromDays) {
            factor = step.factor;
            break;
        }
    }
    if (!calibrated) {
        const kb disc = discCorrection();
        k = disc.k;
        b = disc.b;
    }
    // Scaling k and b together scales the whole result: at 1.2, a result of 50 becomes 60.
    k *= factor;
    b *= factor;
}

bool TestRes::getspecialInfection(double firstAbsb)
{
    for (const OverRange& row : kOverRangeRules) {
        if (Name() == QLatin1String(row.test))
            return row.above ? firstAbsb > row.limit : firstAbsb < row.limit;
    }
    return false;
}

kb TestRes::discCorrection() const
{
    // A name missing from the table yields a default pair, k = 0 and b = 0.
    return discLine ? *discLine : m_CorrectInfo.get().value(Name());
}

QMap<QString, kb> TestRes::correctionTable(const QVector<CorrectInfo>& list)
{
    QMap<QString, kb> table;
    for (const CorrectInfo& entry : list) {
        if (!table.contains(entry.name))
            table.insert(entry.name, kb{entry.k, entry.b});
    }
    return table;
}

void TestRes::setCorrectInfo(const QVector<CorrectInfo>& list)
{
    m_CorrectInfo = correctionTable(list);
}
