// Times one 600-point degree-8 polynomial fit and one whole APTT detection
// (the third form, which smooths and fits up to a dozen windows), in
// microseconds: the median of repeated runs after a warm-up.
#include "benchrow.h"
#include "calc/i2absb.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMicroseconds(int runs, const std::function<void()>& work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    // The detection's trace lines would dominate the timing.
    QLoggingCategory::setFilterRules("*.debug=false");

    QVector<double> x(600);
    QVector<double> y(600);
    for (int i = 0; i < 600; ++i) {
        x[i] = i + 1;
        y[i] = 100 + 300 / (1 + std::exp(-(x[i] - 250) / 30)) + std::sin(i * 1.7) * 0.5;
    }

    volatile double sink = 0;
    const double fit = medianMicroseconds(200, [&] { sink = I2Absb::polyfitting(x, y, 8)[0]; });
    const double aptt = medianMicroseconds(50, [&] { sink = I2Absb::getAPTTV3(x, y, 8); });
    std::printf("polyfitting, 600 points, degree 8: %.1f us\n", fit);
    std::printf("getAPTTV3, 600 points, degree 8:   %.1f us\n", aptt);
    BenchRow::print("polyfitting", {fit}, "us", 0, "none: the time of one fit", 200);
    BenchRow::print("getAPTTV3", {aptt}, "us", 0, "none: the time of one detection", 50);
    return 0;
}
