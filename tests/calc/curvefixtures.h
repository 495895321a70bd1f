#pragma once

#include <QVector>

#include <cmath>
#include <functional>
#include <vector>

// Synthetic series for the curve-mathematics tests.
namespace CurveFixtures {

using Series = QVector<double>;

// 1, 2, ..., n.
inline Series axis(int n)
{
    Series x(n);
    for (int i = 0; i < n; ++i)
        x[i] = i + 1;
    return x;
}

// f at the sample numbers 1 ... n.
inline Series sampled(int n, const std::function<double(double)>& f)
{
    Series y(n);
    for (int i = 0; i < n; ++i)
        y[i] = f(i + 1);
    return y;
}

// The series 0, 0, ... whose second differences are d2.
inline Series fromSecondDifferences(const Series& d2)
{
    Series v{0, 0};
    for (double d : d2)
        v << 2 * v[v.size() - 1] - v[v.size() - 2] + d;
    return v;
}

// Orthonormal basis (modified Gram-Schmidt, long double) of the polynomials
// up to `degree` at the points t.
inline std::vector<std::vector<long double>> polynomialBasis(const std::vector<long double>& t,
                                                             int degree)
{
    std::vector<std::vector<long double>> q;
    for (int j = 0; j <= degree; ++j) {
        std::vector<long double> column(t.size());
        for (std::size_t i = 0; i < t.size(); ++i)
            column[i] = std::pow(t[i], j);
        for (const auto& previous : q) {
            long double dot = 0;
            for (std::size_t i = 0; i < t.size(); ++i)
                dot += previous[i] * column[i];
            for (std::size_t i = 0; i < t.size(); ++i)
                column[i] -= dot * previous[i];
        }
        long double norm = 0;
        for (long double v : column)
            norm += v * v;
        for (long double& v : column)
            v /= std::sqrt(norm);
        q.push_back(column);
    }
    return q;
}

// Least-squares polynomial coefficients (ascending powers) by QR: a second
// method, independent of the normal equations. For well-conditioned cases.
inline Series leastSquares(const Series& x, const Series& y, int degree)
{
    const int n = x.size();
    const int m = degree + 1;
    std::vector<std::vector<long double>> q(m, std::vector<long double>(n));
    std::vector<std::vector<long double>> r(m, std::vector<long double>(m, 0));
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < n; ++i)
            q[j][i] = std::pow(static_cast<long double>(x[i]), j);
        for (int k = 0; k < j; ++k) {
            long double dot = 0;
            for (int i = 0; i < n; ++i)
                dot += q[k][i] * q[j][i];
            r[k][j] = dot;
            for (int i = 0; i < n; ++i)
                q[j][i] -= dot * q[k][i];
        }
        long double norm = 0;
        for (int i = 0; i < n; ++i)
            norm += q[j][i] * q[j][i];
        r[j][j] = std::sqrt(norm);
        for (int i = 0; i < n; ++i)
            q[j][i] /= r[j][j];
    }
    Series c(m);
    for (int j = m - 1; j >= 0; --j) {
        long double sum = 0;
        for (int i = 0; i < n; ++i)
            sum += q[j][i] * y[i];
        for (int k = j + 1; k < m; ++k)
            sum -= r[j][k] * c[k];
        c[j] = double(sum / r[j][j]);
    }
    return c;
}

// Adds to y[from ... to-1] an alternating wiggle of about the given size from
// which every polynomial up to degree 8 is projected out: the least-squares
// fit of any window that holds the whole stretch is the fit without it, while
// the wiggle still lowers that window's coefficient of determination.
inline void addUnfittableWiggle(Series& y, int from, int to, double size)
{
    const long double middle = (from + to - 1) / 2.0L;
    const long double half = (to - from) / 2.0L;
    std::vector<long double> t;
    std::vector<long double> wiggle;
    for (int i = from; i < to; ++i) {
        t.push_back((i - middle) / half);
        wiggle.push_back(i % 2 ? size : -size);
    }
    for (const auto& q : polynomialBasis(t, 8)) {
        long double dot = 0;
        for (std::size_t i = 0; i < t.size(); ++i)
            dot += q[i] * wiggle[i];
        for (std::size_t i = 0; i < t.size(); ++i)
            wiggle[i] -= dot * q[i];
    }
    for (int i = from; i < to; ++i)
        y[i] += double(wiggle[i - from]);
}

} // namespace CurveFixtures
