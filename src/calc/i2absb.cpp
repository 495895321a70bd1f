/*
 * Turns light intensities into absorbance and finds peak features and clotting times in sampled
 * curves. The window-based detections share one path: a stretch of the series is fitted with a
 * polynomial through polyfitting and guass_lie, evaluated on the axis 1, 2, ..., differenced once
 * or twice, and searched for a peak or a level crossing. The adjusted r² of a fit decides whether
 * its window is used, starting with 600 samples and going down to 100. The immunoassay helpers
 * work on counts or a given difference series without fitting. No call depends on an earlier one;
 * the power table kept between calls is constant.
 */
#include "calc/i2absb.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// pow() of the small whole abscissas 0 ... 1023 up to the 16th power (the
// normal equations of a degree-8 fit), computed once: a 600-point fit needs
// some 15000 powers, and the cached values are the very same pow() results.
class PowerTable
{
public:
    static constexpr int kBases = 1024;
    // A fit of 9 coefficients asks for 2 * 9 - 1 = 17 powers; a higher degree misses the table and
    // goes to pow() directly.
    static constexpr int kExponents = 17;

    PowerTable() : m_values(kBases * kExponents)
    {
        for (int base = 0; base < kBases; ++base) {
            for (int e = 0; e < kExponents; ++e)
                m_values[base * kExponents + e] = std::pow(double(base), e);
        }
    }
    // x^0 ... x^(count-1), or null when x is not a cached base.
    const double* row(double x, int count) const
    {
        // The negated range test also turns away NaN, which fails both comparisons, before the
        // conversion to int.
        if (!(x >= 0 && x < kBases) || count > kExponents)
            return nullptr;
        const int base = int(x);
        // 2.5 converts to 2 and fails this comparison, so a fractional abscissa never receives the
        // powers of its whole neighbour.
        return base == x ? &m_values[base * kExponents] : nullptr;
    }

private:
    std::vector<double> m_values;
};

// Every power of the fits comes from here, so the normal equations always
// see the platform's correctly rounded pow(), never a running product:
// out[e] = x^e for e = 0 ... count-1.
void powers(double x, int count, double* out)
{
    // A function-local static is initialised once even when several threads arrive together, and
    // this one is read-only afterwards, which keeps the fits reentrant.
    static const PowerTable table;
    if (const double* cached = table.row(x, count)) {
        std::copy(cached, cached + count, out);
        return;
    }
    for (int e = 0; e < count; ++e)
        out[e] = std::pow(x, e);
}

// 1, 2, ..., n: the time axis of a series or window.
QVector<double> sampleAxis(int n)
{
    QVector<double> x(qMax(n, 0));
    for (int i = 0; i < x.size(); ++i)
        x[i] = i + 1;
    return x;
}

// v[from ... to-1]; empty when the window is empty.
QVector<double> slice(const QVector<double>& v, int from, int to)
{
    return to > from ? v.mid(from, to - from) : QVector<double>();
}

// The polynomial with coefficients c (ascending powers) at every x.
QVector<double> evaluate(const QVector<double>& c, const QVector<double>& x)
{
    // A failed fit arrives as the single coefficient -1.0 or -2.0 and becomes a constant curve.
    // Its differences are all 0, so the searches see neither a peak nor a crossing in it.
    QVector<double> values(x.size());
    std::vector<double> p(c.size());
    for (int i = 0; i < x.size(); ++i) {
        powers(x[i], c.size(), p.data());
        double sum = 0.0;
        for (int j = 0; j < c.size(); ++j)
            sum += c[j] * p[j];
        values[i] = sum;
    }
    return values;
}

// The first i in 1 ... n-2 with d[i-1] < d[i] > d[i+1]; 0 when there is none.
int firstLocalMax(const QVector<double>& d)
{
    // Starting at 1 keeps 0 free as the answer for "none". Both comparisons are strict, so a flat
    // top such as 1, 2, 2, 1 does not count.
    for (int i = 1; i + 1 < d.size(); ++i) {
        if (d[i - 1] < d[i] && d[i] > d[i + 1])
            return i;
    }
    return 0;
}

// The first i where d[i-1] and d[i] lie strictly on opposite sides of the
// level; -1 when there is none.
int firstCrossing(const QVector<double>& d, double level)
{
    for (int i = 1; i < d.size(); ++i) {
        if ((d[i - 1] < level && level < d[i]) || (d[i - 1] > level && level > d[i]))
            return i;
    }
    return -1;
}

// A value minus a level in the 32-bit signed arithmetic of the AD counts.
qint32 signedDifference(unsigned long value, int level)
{
    // The subtraction wraps in unsigned arithmetic and the cast makes it signed again: 100 - 150
    // gives 4294967246, which becomes -50.
    return static_cast<qint32>(static_cast<quint32>(value) - static_cast<quint32>(level));
}

// Moving average whose three-value sums are formed in the integer type Sum.
template <typename Sum, typename T> QVector<double> movingAverage(const QVector<T>& v)
{
    const int n = v.size();
    if (n < 5)
        return {};
    // With quint32 these sums wrap at 2^32, whereas the five-value sums below are formed in double
    // and do not.
    auto threeSum = [&v](int centre) {
        return Sum(v[centre - 1]) + Sum(v[centre]) + Sum(v[centre + 1]);
    };
    QVector<double> r(n);
    r[0] = double(v[0]);
    r[n - 1] = double(v[n - 1]);
    r[1] = threeSum(1) / 3.0;
    r[n - 2] = threeSum(n - 2) / 3.0;
    for (int i = 2; i <= n - 3; ++i) {
        r[i] = (double(v[i - 2]) + double(v[i - 1]) + double(v[i]) + double(v[i + 1]) +
                double(v[i + 2])) /
               5.0;
    }
    return r;
}

QDebug plainLog()
{
    return qDebug().noquote().nospace();
}

// The detection windows y[0 ... end-1] of the 600-sample coagulation series.
const int kWindowEnds[] = {600, 500, 400, 300, 200, 100};

// The fitting window y[start ... end-1] of the second APTT detection: from
// the steepest point of the longest window with a marked rise (or of the
// whole series when it fits well); end 0 when no window qualifies.
struct Window
{
    int start;
    int end;
};

Window apttV2Window(const QVector<double>& y, int degree)
{
    const double leastPeak = 0.1;
    const double goodFit = 0.97;
    double fit = 0;
    double peak = 0;
    // The whole series is tried first; y must hold 600 samples, which getAPTTV2 checks before
    // calling.
    const int index = I2Absb::getDiff1Point(y, 0, 600, degree, leastPeak, fit, peak);
    if (index > 0 && index < 500 && peak > leastPeak) {
        // The fit is measured from the steepest point to the window's end. When it is poor, the
        // 500-sample window takes over if it has a marked rise and fits better, even if it stays
        // below goodFit itself.
        if (fit < goodFit) {
            double fit500 = 0;
            double peak500 = 0;
            const int index500 =
                I2Absb::getDiff1Point(y, 0, 500, degree, leastPeak, fit500, peak500);
            if (index500 != 0 && fit500 > fit)
                return {index500, 500};
        }
        return {index, 600};
    }
    // A peak above leastPeak implies an index above 0, so this is a steepest point at 500 or
    // later, which the shorter windows would not contain.
    if (peak > leastPeak)
        return {index, 600};
    // The longer windows need both a marked rise and a good fit; the last one, 100, is accepted on
    // its rise alone.
    for (int end : {500, 400, 300, 200, 100}) {
        const int start = I2Absb::getDiff1Point(y, 0, end, degree, leastPeak, fit, peak);
        if (peak > leastPeak && (end == 100 || fit >= goodFit))
            return {start, end};
    }
    // Without a marked rise there is no steepest point to start from, so the longest window that
    // fits well is used from its first sample.
    for (int end : kWindowEnds) {
        if (I2Absb::getDxsRV2(y, degree, 0, end) > goodFit)
            return {0, end};
    }
    return {0, 0};
}

} // namespace

// One dark value serves both intensities. With dark 10, i 110, i0 1010 and factor 1 the ratio is
// 100 / 1000, giving an absorbance of 1.0. index must lie inside dark.
double I2Absb::calc(double i, double i0, QVector<unsigned char> dark, double factor,
                    unsigned char index)
{
    const double d = dark.at(index);
    if (d >= i || d >= i0 || factor == 0) {
        qDebug() << "I is lesser than I0!";
        return 4.0;
    }
    return -std::log10((i - d) / ((i0 - d) * factor));
}

// Here each intensity has its own dark value: i 110 with dark 10 and i0 1020 with dark 20 give
// log10(1000 / 100) = 1.0. The ratio is inverted instead of negating the logarithm.
double I2Absb::calc(double i, double i0, QVector<unsigned char> darkI,
                    QVector<unsigned char> darkI0, double factor, unsigned char indexI,
                    unsigned char indexI0)
{
    const double dark1 = darkI.at(indexI);
    const double dark2 = darkI0.at(indexI0);
    if (dark1 >= i || dark2 >= i0 || factor == 0) {
        qDebug() << "I is lesser than I0!";
        qWarning() << "I is lesser than I0!";
        return 4.0;
    }
    return std::log10(((i0 - dark2) * factor) / (i - dark1));
}

QVector<unsigned long> I2Absb::smoothForInt(QVector<unsigned long> v)
{
    const int n = v.size();
    if (n < 5)
        return {};
    // Reading through quint32 keeps the sums at 32 bits where unsigned long has 64. The divisions
    // below are whole-number ones, so 1, 1, 3 average to 1, while smooth() gives 1.67.
    auto at = [&v](int i) { return static_cast<quint32>(v[i]); };
    QVector<unsigned long> r(n);
    r[0] = v[0];
    r[n - 1] = v[n - 1];
    r[1] = (at(0) + at(1) + at(2)) / 3;
    r[n - 2] = (at(n - 3) + at(n - 2) + at(n - 1)) / 3;
    for (int i = 2; i <= n - 3; ++i)
        r[i] = (at(i - 2) + at(i - 1) + at(i) + at(i + 1) + at(i + 2)) / 5;
    return r;
}

QVector<double> I2Absb::smooth(QVector<unsigned long> v)
{
    return movingAverage<quint32>(v);
}

QVector<double> I2Absb::smooth(QVector<int> v)
{
    return movingAverage<qint32>(v);
}

QVector<double> I2Absb::diff(QVector<double> v)
{
    if (v.size() < 2)
        return {};
    // d[i] is the step from v[i] to v[i + 1]. Each differencing shortens the series by one, so an
    // index found in it names the earlier sample.
    QVector<double> d(v.size() - 1);
    for (int i = 1; i < v.size(); ++i)
        d[i - 1] = v[i] - v[i - 1];
    return d;
}

// Builds the weights that give a fitted polynomial's value at the window centre. With A holding
// the powers of the offsets -half ... half, it solves (AᵀA) z = (1, 0, ..., 0) and returns A z.
// Window 5 and order 2 give -3/35, 12/35, 17/35, 12/35, -3/35. The order must be below the window,
// or AᵀA is singular.
QVector<double> I2Absb::computeSavGolCoeffs(int window, int order)
{
    const int half = window / 2;
    const int m = order + 1;
    std::vector<std::vector<double>> a(window, std::vector<double>(m));
    for (int r = 0; r < window; ++r)
        powers(r - half, m, a[r].data());
    std::vector<std::vector<double>> n(m, std::vector<double>(m, 0.0));
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            for (int r = 0; r < window; ++r)
                n[i][j] += a[r][i] * a[r][j];
        }
    }
    std::vector<double> e(m, 0.0);
    // At offset 0 only the constant term of the polynomial remains, so the right-hand side selects
    // that coefficient.
    e[0] = 1.0;

    for (int k = 0; k < m; ++k) {
        int pivot = k;
        for (int r = k + 1; r < m; ++r) {
            if (std::fabs(n[r][k]) > std::fabs(n[pivot][k]))
                pivot = r;
        }
        // Taking the largest entry of the column as pivot limits rounding errors; the right-hand
        // side has to follow the row swap.
        std::swap(n[k], n[pivot]);
        std::swap(e[k], e[pivot]);
        for (int r = k + 1; r < m; ++r) {
            const double factor = n[r][k] / n[k][k];
            for (int c = k; c < m; ++c)
                n[r][c] -= factor * n[k][c];
            e[r] -= factor * e[k];
        }
    }
    std::vector<double> z(m);
    for (int i = m - 1; i >= 0; --i) {
        z[i] = e[i] / n[i][i];
        for (int j = 0; j < i; ++j)
            e[j] -= n[j][i] * z[i];
    }

    QVector<double> coeffs(window);
    for (int r = 0; r < window; ++r) {
        double sum = 0.0;
        for (int j = 0; j < m; ++j)
            sum += a[r][j] * z[j];
        coeffs[r] = sum;
    }
    return coeffs;
}

// The window must be odd, because the sum reads the weights 0 ... 2 * half. Results go to a
// separate vector so that later positions still see unsmoothed input.
QVector<double> I2Absb::savgolFilter(const QVector<double>& y, int window, int order)
{
    const int n = y.size();
    if (n == 0)
        return {};
    const QVector<double> c = computeSavGolCoeffs(window, order);
    const int half = window / 2;
    QVector<double> result(n);
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = -half; j <= half; ++j)
            sum += c[half + j] * y[qBound(0, i + j, n - 1)];
        result[i] = sum;
    }
    return result;
}

bool I2Absb::isOverRange(QVector<unsigned long> v, int index)
{
    // Only indexes 11 ... size - 12 are examined, which keeps the 20 samples index - 10 ... index
    // + 9 inside the series.
    if (index + 10 >= v.size() - 1 || index <= 10)
        return false;
    int run = 0;
    for (int i = index - 10; i < index + 10; ++i) {
        // The five samples must be consecutive: one at 64000 or below restarts the count.
        run = v[i] > 64000 ? run + 1 : 0;
        if (run >= 5)
            return true;
    }
    return false;
}

// Looks for a flat stretch of d, walking left from to - 10 when direction is 1 and right from from
// + 10 otherwise. The result is the position just before the flat run in walking order: a leftward
// run over 24 ... 20 returns 25, a rightward run over 40 ... 44 returns 39.
int I2Absb::findInflectionPoint(QVector<double> d, int from, int to, int direction)
{
    struct Pass
    {
        double threshold;
        int runLength;
    };
    // The order sets the preference: at each threshold the longer run is tried before the shorter,
    // and the threshold is raised only after both have failed over the whole range.
    static const Pass passes[] = {{1.0, 5}, {1.0, 3}, {2.0, 5},  {2.0, 3},
                                  {5.0, 5}, {5.0, 3}, {10.0, 5}, {10.0, 3}};
    if (to > d.size())
        return -1;
    const bool leftward = direction == 1;
    const int start = qMax(from, 0);
    // At least 11 positions are needed, since the walk starts 10 away from one end.
    if (leftward ? start >= to - 10 : to <= from + 10)
        return -1;
    for (const Pass& pass : passes) {
        int run = 0;
        const int first = leftward ? to - 10 : from + 10;
        const int last = leftward ? start + 1 : to - 1;
        const int step = leftward ? -1 : 1;
        for (int i = first; leftward ? i >= last : i <= last; i += step) {
            run = std::fabs(d[i]) <= pass.threshold ? run + 1 : 0;
            if (run == pass.runLength)
                return leftward ? i + pass.runLength : i - pass.runLength;
        }
    }
    return -1;
}

// Returns the index in from ... to - 1 whose count is nearest to target, or -1 for an empty range
// or one reaching past the series.
int I2Absb::findBasePoint(QVector<unsigned long> v, int target, int from, int to)
{
    if (!(from < to && to <= v.size()))
        return -1;
    if (to == from + 1)
        return from;
    int best = from;
    qint64 bestDistance = -1;
    for (int i = from; i < to; ++i) {
        const qint64 distance = qAbs(qint64(signedDifference(v[i], target)));
        // The <= lets a later sample win a tie: counts 5, 3, 5 with target 4 return the last
        // index. The start value -1 means that no distance has been taken yet.
        if (bestDistance < 0 || distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Trapezoid rule: parts below zero subtract, and a single point gives 0. y must be at least as
// long as x.
double I2Absb::areaX(QVector<int> x, QVector<int> y)
{
    if (x.isEmpty())
        return -1.0;
    double area = 0.0;
    for (int i = 0; i + 1 < x.size(); ++i)
        area += (double(y[i]) + double(y[i + 1])) * 0.5 * (double(x[i + 1]) - double(x[i]));
    return area;
}

// Accepts the -1 that the index searches return for "not found" and passes it on as -1.0. The
// sample at end is left out, so start equal to end also gives -1.0. Counts 110, 120, 110 over base
// 100 give 15 + 15 = 30.
double I2Absb::getAreaByFp(int start, int end, int base, QVector<unsigned long> v)
{
    if (start == -1 || end == -1)
        return -1.0;
    QVector<int> x;
    QVector<int> y;
    for (int i = 0; i < end - start; ++i) {
        x.append(i + 1);
        y.append(signedDifference(v[start + i], base));
    }
    return areaX(x, y);
}

QVector<double> I2Absb::polyfitting(QVector<double> x, QVector<double> y, double degree)
{
    if (x.size() != y.size())
        return {-2.0};
    const double m = degree + 1;
    // The row and column counters run while they are below m as doubles, so
    // a fractional degree rounds up.
    int size = 0;
    while (size < m)
        ++size;

    // N[i][j] depends on i + j only: each power sum is formed once, over
    // the samples in order, exactly as every entry would form it.
    std::vector<double> powerSums(qMax(2 * size - 1, 0), 0.0);
    // The 2 * size - 1 powers cover the sums for the matrix; the first size of them also serve the
    // right-hand side.
    std::vector<double> p(powerSums.size());
    QVector<double> rhs(size, 0.0);
    for (int k = 0; k < x.size(); ++k) {
        powers(x[k], int(p.size()), p.data());
        for (std::size_t e = 0; e < p.size(); ++e)
            powerSums[e] += p[e];
        for (int i = 0; i < size; ++i)
            rhs[i] += y[k] * p[i];
    }
    QMap<int, QVector<double>> rows;
    // For degree 1 and x = 1, 2, 3 the power sums are 3, 6, 14, and the rows become (3, 6) and (6,
    // 14).
    for (int i = 0; i < size; ++i) {
        QVector<double> row(size);
        for (int j = 0; j < size; ++j)
            row[j] = powerSums[i + j];
        rows.insert(i, row);
    }
    return guass_lie(rows, rhs);
}

QVector<double> I2Absb::guass_lie(QMap<int, QVector<double>> rows, QVector<double> rhs)
{
    const int n = rhs.size();
    if (n == 0)
        return {-1.0};
    std::vector<double> a(std::size_t(n) * n);
    auto at = [&a, n](int i, int j) -> double& { return a[std::size_t(i) * n + j]; };
    // A missing row or value reads as 0 (and so makes the system singular).
    for (int i = 0; i < n; ++i) {
        const QVector<double> row = rows.value(i);
        for (int j = 0; j < n; ++j)
            at(i, j) = row.value(j);
    }
    // rhs was passed by value, so it can be worked on and returned as the solution without
    // touching the caller's vector.
    QVector<double>& b = rhs;
    const double tiny = 1e-6;

    for (int k = 0; k + 1 < n; ++k) {
        double largest = 0.0;
        int p = k;
        for (int i = k; i < n; ++i) {
            if (std::fabs(at(i, k)) > largest) {
                largest = std::fabs(at(i, k));
                p = i;
            }
        }
        // The limit is absolute, not relative to the size of the entries, so scaling the equations
        // can change whether a system counts as singular.
        if (largest <= tiny)
            return {-1.0};
        if (p != k) {
            std::swap(b[k], b[p]);
            // Columns left of k hold elimination factors already applied to b and are not read
            // again, so they need no swap.
            for (int j = k; j < n; ++j)
                std::swap(at(k, j), at(p, j));
        }
        for (int i = k + 1; i < n; ++i) {
            at(i, k) = at(i, k) / at(k, k);
            b[i] = b[i] - at(i, k) * b[k];
            for (int j = k + 1; j < n; ++j)
                at(i, j) = at(i, j) - at(i, k) * at(k, j);
        }
    }
    // The elimination loop stops before the last row, so its pivot needs a test of its own before
    // the division.
    if (std::fabs(at(n - 1, n - 1)) <= tiny)
        return {-1.0};

    b[n - 1] = b[n - 1] / at(n - 1, n - 1);
    // Solves from the last unknown upwards: b[j] for j > i already holds solved values when row i
    // uses them.
    for (int i = n - 2; i >= 0; --i) {
        double sum = 0.0;
        for (int j = i + 1; j < n; ++j)
            sum += at(i, j) * b[j];
        b[i] = (b[i] - sum) / at(i, i);
    }
    return b;
}

QVector<double> I2Absb::getCurve(QVector<double> y, int degree)
{
    const QVector<double> x = sampleAxis(y.size());
    return evaluate(polyfitting(x, y, degree), x);
}

// Dividing by n - k - 1 penalises higher degrees: with n = 100, k = 8 and ssRes / ssTot = 0.02 the
// result is 1 - 0.02 * 99 / 91, about 0.978. It needs n above k + 1 and a y that is not constant.
double I2Absb::getDxsR(QVector<double> x, QVector<double> y, QVector<double> fitted, int k)
{
    const int n = x.size();
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += y[i];
    const double mean = sum / n;
    double ssRes = 0.0;
    double ssTot = 0.0;
    for (int i = 0; i < n; ++i) {
        ssRes += (y[i] - fitted[i]) * (y[i] - fitted[i]);
        ssTot += (y[i] - mean) * (y[i] - mean);
    }
    return 1 - (ssRes / (n - k - 1)) / (ssTot / (n - 1));
}

double I2Absb::getDxsRV2(QVector<double> y, int degree, int from, int to)
{
    // The axis restarts at 1 for each window, whatever from is.
    const QVector<double> x = sampleAxis(to - from);
    const QVector<double> window = slice(y, from, to);
    const QVector<double> fitted = evaluate(polyfitting(x, window, degree), x);
    return getDxsR(x, window, fitted, degree);
}

// Finds the first fall of the slope through the threshold: differences 0.03, 0.02, 0.005 with
// threshold 0.01 return 2, the first one below it.
int I2Absb::getTT(QVector<double> v, double threshold)
{
    const QVector<double> d = diff(v);
    for (int i = 1; i < d.size(); ++i) {
        if (d[i - 1] > threshold && d[i] < threshold)
            return i;
    }
    return 0;
}

// Finds the first rise of the second difference through the threshold and returns the last index
// still below it. A rise between the first two values therefore also gives 0.
int I2Absb::getTTV2(QVector<double> v, double threshold)
{
    const QVector<double> d2 = diff(diff(v));
    for (int i = 1; i < d2.size(); ++i) {
        if (d2[i - 1] < threshold && d2[i] > threshold)
            return i - 1;
    }
    return 0;
}

int I2Absb::getPT(QVector<double> x, QVector<double> y, int degree)
{
    const double goodFit = 0.99;
    const double bendLevel = -0.001;
    if (x.size() != y.size() && x.size() < 600) {
        qDebug() << "pt point less 600:" << x.size();
        return 0;
    }
    int window = 0;
    // Longest first, so the first window that fits is the longest of the six.
    for (int end : kWindowEnds) {
        if (getDxsRV2(y, degree, 0, end) >= goodFit) {
            window = end;
            break;
        }
    }
    if (window == 600)
        return getTTV2(evaluate(polyfitting(x, y, degree), x), bendLevel);
    if (window > 0) {
        // Extends the window in steps of 10 while the fit holds. From 300, if 310 and 320 fit and
        // 330 does not, r stops at 330 and the curve uses 320 samples. The next larger window has
        // already failed, so r stays below it while testing.
        int r = window + 10;
        while (r < window + 100 && getDxsRV2(y, degree, 0, r) >= goodFit)
            r += 10;
        return getTTV2(getCurve(y.mid(0, r - 10), degree), bendLevel);
    }

    // No window fits well, so the bend is sought in the first 100 samples regardless of fit
    // quality.
    const QVector<double> d2 = diff(diff(getCurve(y.mid(0, 100), degree)));
    for (int i = 1; i < d2.size(); ++i) {
        if (d2[i - 1] < bendLevel && d2[i] > bendLevel) {
            // A crossing at the very start would return 0, the value for "not found", so the
            // search moves on to the scan below.
            if (i - 1 != 0)
                return i - 1;
            break;
        }
    }
    // Takes the rising point with the smallest signed difference to the level: -0.004 gives -0.003
    // and beats -0.0005, which gives 0.0005. On a tie the earlier point stays.
    int best = 0;
    double least = 255.0;
    for (int i = 0; i + 1 < d2.size(); ++i) {
        if (d2[i + 1] > d2[i] && d2[i] - bendLevel < least) {
            least = d2[i] - bendLevel;
            best = i;
        }
    }
    return best;
}

int I2Absb::getAPTT(QVector<double> v)
{
    const QVector<double> d2 = diff(diff(v));
    // A curve of fewer than three values has no bend at all.
    if (d2.isEmpty())
        return 0;
    if (d2[0] > -0.09)
        return -1;
    return firstLocalMax(d2);
}

// Fits the window, takes the first local maximum of its slope as the steepest point, then fits
// again from there to judge quality. The index counts from the start of the slice; the callers
// here pass from 0, so it is also an index into y.
int I2Absb::getDiff1Point(QVector<double> y, int from, int to, int degree, double leastPeak,
                          double& fitQuality, double& peak)
{
    const QVector<double> d = diff(getCurve(slice(y, from, to), degree));
    int index = firstLocalMax(d);
    peak = index > 0 ? d[index] : 0.0;
    // Only the index is cleared; peak keeps its value, so a caller can still see how high a
    // rejected maximum was.
    if (peak < leastPeak)
        index = 0;
    fitQuality = getDxsRV2(y, degree, index, to);
    return index;
}

int I2Absb::getAPTTV2(QVector<double> x, QVector<double> y, int degree)
{
    if (x.size() != y.size() || y.size() < 600)
        return 0;
    const Window window = apttV2Window(y, degree);
    if (window.end == 0)
        return 0;
    const QVector<double> curve = getCurve(slice(y, window.start, window.end), degree);
    // Without a local maximum k is 1, so the result stays next to the window's start.
    const int k = firstLocalMax(diff(diff(curve))) + 1;
    if (window.end == 100)
        return window.start + 6 * k;
    // Stretches a position in the shorter window to the 600-sample scale and rounds it: start 120,
    // k 80 and end 500 give 200 * 600 / 500 = 240. In the 100-sample case above, only k is
    // stretched.
    return int((window.start + k) * 600.0 / window.end + 0.5);
}

int I2Absb::findSecondDerivativeZeroBefore(const QVector<double>& d2, const QVector<double>& t,
                                           int limit)
{
    if (d2.size() < 2)
        return -1;
    for (int k = 1; k < d2.size(); ++k) {
        // t must be at least as long as d2 and ascending, since the first time at or beyond limit
        // ends the search.
        if (t[k] >= limit)
            return -1;
        if ((d2[k - 1] < 0 && d2[k] > 0) || (d2[k - 1] > 0 && d2[k] < 0))
            return int(t[k]);
    }
    return -1;
}

int I2Absb::getAPTTV3(QVector<double> x, QVector<double> y, int degree)
{
    const double riseLevel = 0.01;
    // A level this low lets practically every local maximum through, so here the fit decides about
    // a window, not the height of the rise.
    const double leastPeak = -100.0;
    if (x.size() != y.size() || y.size() < 600)
        return 0;
    const QVector<double> s = savgolFilter(y, 71, 4);

    int pass = 0;
    for (int end : kWindowEnds) {
        plainLog() << "\n============================loop: " << ++pass << "  idxEnd: " << end;
        const QVector<double> w = s.mid(0, end);
        double fit = 0;
        double peak = 0;
        const int i1 = getDiff1Point(w, 0, end, degree, leastPeak, fit, peak);
        plainLog() << "getDiff1Point return firstIndex: " << i1 << "  r2First: " << fit
                   << "  dMax1: " << peak;
        if (fit < 0.98)
            continue;
        const QVector<double> xs = x.mid(i1);
        // The curve is fitted again from the steepest point on, so idx2 and idx4 count from i1,
        // which is added back in the result.
        const QVector<double> curve = getCurve(slice(w, i1, end), degree);
        plainLog() << "一阶导阈值为0.01的点 idx1: " << getTT(curve, riseLevel);
        const QVector<double> d = diff(curve);
        const int idx2 = firstCrossing(d, riseLevel);
        plainLog() << "一阶导阈值为0.01的点 idx2: " << idx2;
        if (idx2 == -1)
            continue;
        const int idx4 = getTTV2(curve, -0.001);
        plainLog() << "二阶导阈值为-0.001的点 idx4: " << idx4;
        const int idx3 = findSecondDerivativeZeroBefore(diff(d), xs, idx2);
        plainLog() << "二阶导在一阶导取到0.01之前经过0点 idx3 : " << idx3;
        // idx3 only chooses between the two candidates; its own value is not returned.
        return idx3 == -1 ? i1 + idx2 : i1 + idx4;
    }

    plainLog() << "NOT FIND!";
    int result = 0;
    pass = 0;
    // This second round accepts a looser fit and has no early exit, so the shortest window
    // reaching 0.95 sets the result. It stays 0 only if every window falls below that.
    for (int end : kWindowEnds) {
        plainLog() << "\n not find loop: " << ++pass << "  idxEnd: " << end;
        const QVector<double> w = s.mid(0, end);
        double fit = 0;
        double peak = 0;
        const int index = getDiff1Point(w, 0, end, degree, leastPeak, fit, peak);
        plainLog() << "r2: " << fit << "  idx: " << index << "  dMax: " << peak;
        if (fit < 0.95)
            continue;
        const int idx2 = getTT(getCurve(w, degree), riseLevel);
        plainLog() << "idx2: " << idx2;
        if (end == 100) {
            result = idx2;
        } else {
            const QVector<double> w2 = s.mid(0, end - 100);
            const int indexNb = getDiff1Point(w2, 0, end - 100, degree, leastPeak, fit, peak);
            const int idx2Nb = getTT(getCurve(w2, degree), riseLevel);
            plainLog() << "idxNb: " << indexNb << "  idx2Nb: " << idx2Nb;
            // The answer is compared with that of a window 100 samples shorter. 250 against 200
            // differ by 50 and keep 250; 300 against 150 differ by 150 and give way to 150.
            result = idx2 - idx2Nb < 90 ? idx2 : idx2Nb;
        }
        // Results up to 40 are moved up by 60, so 30 becomes 90.
        if (result <= 40)
            result += 60;
    }
    return result;
}
