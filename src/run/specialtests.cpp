/*
 * Recomputes the final absorbance and result of a few tests from several records of the result
 * map, in place. Each test has a function that first checks that its partner records exist, then
 * that the series are long enough, and then writes into the main record. The returned Outcome
 * steers apply: a skipped test lets the sequence go on, too few points end it. Calibration values
 * k and b come from the records themselves.
 */
#include "run/specialtests.h"

#include "common/numberformat.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace SpecialTests {

namespace {

constexpr int kMeanPoints = 3;
constexpr double kCrpSteady = 0.03;
constexpr double kDbilHalvingAbsorbance = -0.014;
constexpr double kDbilHalvingResult = 6.0;

enum class Outcome
{
    Done,
    Skipped,
    TooFewPoints
};

using Results = QMap<QString, TestRes>;

bool present(const Results& r, const QStringList& names)
{
    // Checking first matters because operator[] on the map would insert an empty record for a
    // missing name.
    for (const QString& n : names) {
        if (!r.contains(n))
            return false;
    }
    return true;
}

void store(TestRes& record, double a, double result)
{
    record.absb = a;
    record.result = result;
    record.result_str = QStringLiteral("C:") + NumberFormat::general(result);
}

// Value i from the end: 1 is the last.
double back(const QVector<double>& v, int i)
{
    // The caller must have checked the length; an index before the start is out of range.
    return v.at(v.size() - i);
}

double meanOfLast(const QVector<double>& v)
{
    return (back(v, 1) + back(v, 2) + back(v, 3)) / kMeanPoints;
}

Outcome creWithBlank(Results& r)
{
    if (!present(r, {"CRE", "CM"}))
        return Outcome::Skipped;
    const QVector<double>& c = r["CRE"].absbs;
    const QVector<double>& m = r["CM"].absbs;
    if (c.size() < kMeanPoints || m.size() < kMeanPoints)
        return Outcome::TooFewPoints;
    // The blank is subtracted cycle by cycle, counted from the end, so the two series may differ
    // in length. Last values 0.30, 0.31, 0.32 against a steady blank of 0.10 give 0.21.
    const double a =
        ((back(c, 1) - back(m, 1)) + (back(c, 2) - back(m, 2)) + (back(c, 3) - back(m, 3))) /
        kMeanPoints;
    TestRes& cre = r["CRE"];
    store(cre, a, a * cre.k + cre.b);
    return Outcome::Done;
}

// TBIL and DBIL: measuring at the end against the control at the start,
// with a second line below a switch point.
Outcome bilirubin(Results& r, const QString& name, bool halving)
{
    if (!r.contains(name))
        return Outcome::Skipped;
    TestRes& main = r[name];
    const QVector<double>& m = main.absbs;
    const QVector<double>& u = name == QLatin1String("TBIL") ? main.tbil_absbs : main.dbil_absbs;
    if (m.size() < kMeanPoints || u.size() < kMeanPoints)
        return Outcome::TooFewPoints;
    // Mean of the last three sums minus the mean of the first three control values: 0.10 measured
    // and 0.05 control at the end, with 0.02 control at the start, give 0.13.
    const double a =
        ((back(m, 1) + back(u, 1)) + (back(m, 2) + back(u, 2)) + (back(m, 3) + back(u, 3))) /
            kMeanPoints -
        (u.at(0) + u.at(1) + u.at(2)) / kMeanPoints;
    const QString low = name + QLatin1Char('1');
    const QString high = name + QLatin1Char('2');
    double k = main.k;
    double b = main.b;
    bool upper = false;
    if (present(r, {low, high}) && r[low].k != 0 && r[high].k != 0) {
        // The second record's k is used as the switch point in hundredths, not as a slope: k = 12
        // puts it at 0.12. Below it the line of the first record applies, from it upward the main
        // record's own line.
        const double switchPoint = r[high].k / 100;
        if (a < switchPoint) {
            k = r[low].k;
            b = r[low].b;
        } else {
            upper = true;
        }
    }
    double result = a * k + b;
    // Only DBIL on its upper line is halved, and only from 6.0 on: 8.0 becomes 4.0, while 5.9
    // stays.
    if (halving && upper && a > kDbilHalvingAbsorbance && result >= kDbilHalvingResult)
        result *= 0.5;
    store(main, a, result);
    return Outcome::Done;
}

Outcome calcium(Results& r)
{
    if (!present(r, {"Ca", "Ca(2)", "Ca(3)"}))
        return Outcome::Skipped;
    TestRes& ca = r["Ca"];
    // The first and third readings are weighted 150 to 45: 0.195 and 0.39 give 0.24, so a second
    // reading of 0.50 leaves 0.26. The result replaces ca.absb, which is also an input, so a
    // second pass over the same records would give another value.
    const double a = r["Ca(2)"].absb - (ca.absb * 150 + r["Ca(3)"].absb * 45) / 195;
    store(ca, a, a * ca.k + ca.b);
    return Outcome::Done;
}

// cCRP and fSAA: the end against a base from cycles 2 to 4, on a cubic line.
Outcome crp(Results& r, const QString& name)
{
    const QString partner = name + QLatin1Char('1');
    if (!present(r, {name, partner}))
        return Outcome::Skipped;
    TestRes& main = r[name];
    const QVector<double>& s = main.absbs;
    // Four points are needed, because indexes 1 to 3 are read below; the first cycle is left out.
    if (s.size() <= kMeanPoints)
        return Outcome::TooFewPoints;
    const double a1 = s.at(1);
    const double a2 = s.at(2);
    const double a3 = s.at(3);
    qDebug().noquote() << QStringLiteral("%1%2:%3 %1%4:%5 %1%6:%7")
                              .arg(name, QStringLiteral("2"), NumberFormat::general(a1),
                                   QStringLiteral("3"), NumberFormat::general(a2),
                                   QStringLiteral("4"), NumberFormat::general(a3));
    double base;
    // Each step may differ by less than 3 percent of the earlier value. 0.100, 0.102, 0.101 pass
    // and give the mean 0.101; 0.100, 0.110, 0.104 do not, and the middle value 0.104 becomes the
    // base, so one outlier cannot pull it.
    if (std::fabs(a1 - a2) < kCrpSteady * std::fabs(a1) &&
        std::fabs(a2 - a3) < kCrpSteady * std::fabs(a2)) {
        base = (a1 + a2 + a3) / 3;
        qDebug().noquote() << QStringLiteral("Avg %1:%2").arg(name, NumberFormat::general(base));
    } else {
        QVector<double> sorted = {a1, a2, a3};
        std::sort(sorted.begin(), sorted.end());
        base = sorted.at(1);
        qDebug().noquote() << QStringLiteral("Min %1:%2").arg(name, NumberFormat::general(base));
    }
    const double a = meanOfLast(s) - base;
    const TestRes& low = r[partner];
    // The four coefficients are spread over two records: the main one holds those of the cube and
    // the square, the partner the slope and the constant.
    store(main, a, a * a * a * main.k + a * a * main.b + a * low.k + low.b);
    return Outcome::Done;
}

Outcome fibrinogen(Results& r, int motorType)
{
    if (motorType != 1 || !present(r, {"FIB", "FIB1"}))
        return Outcome::Skipped;
    TestRes& fib = r["FIB"];
    const double a = fib.absb;
    // An absorbance of 0 leaves the result as it was. Otherwise a line value of 250 gives 10 to
    // the power 2.5, about 316.
    if (a != 0) {
        const TestRes& line = r["FIB1"];
        fib.result = std::pow(10.0, (a * line.k + line.b) / 100);
        fib.result_str = QStringLiteral("C:") + NumberFormat::general(fib.result);
    }
    return Outcome::Done;
}

} // namespace

void apply(QMap<QString, TestRes>& results, int motorType)
{
    const std::function<Outcome()> steps[] = {
        [&] { return creWithBlank(results); },
        [&] { return bilirubin(results, QStringLiteral("TBIL"), false); },
        [&] { return bilirubin(results, QStringLiteral("DBIL"), true); },
        [&] { return calcium(results); },
        [&] { return crp(results, QStringLiteral("cCRP")); },
        [&] { return crp(results, QStringLiteral("fSAA")); },
        [&] { return fibrinogen(results, motorType); },
    };
    for (const auto& step : steps) {
        // The order counts here: a CRE series that is too short leaves all the later tests as they
        // were.
        if (step() == Outcome::TooFewPoints)
            return;
    }
}

} // namespace SpecialTests
