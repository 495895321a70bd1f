#pragma once

#include <QMap>
#include <QVector>

// Curve mathematics of the analyzer: absorbance of a reading, smoothing and
// differences of a series, the peak helpers of the immunoassay signal,
// least-squares polynomials and the clotting-time detections of the
// coagulation tests.
//
// Every operation is static and reentrant. Failures are fixed values, never
// exceptions: an absorbance of 4.0, an index of -1 or 0, an area of -1.0, a
// coefficient vector {-1.0} (singular system) or {-2.0} (unequal lengths).
// The fits follow one fixed order of sums and eliminations: the degree 6-8
// fits over 600 points are ill-conditioned, and which degree finds a
// clotting point depends on the exact rounding.
class I2Absb
{
public:
    // Absorbance log10((I0 - dark) * factor / (I - dark)); 4.0 when an
    // intensity is not above its dark value or the factor is 0.
    static double calc(double i, double i0, QVector<unsigned char> dark, double factor,
                       unsigned char index);
    static double calc(double i, double i0, QVector<unsigned char> darkI,
                       QVector<unsigned char> darkI0, double factor, unsigned char indexI,
                       unsigned char indexI0);

    // Five-point moving average with three-point and unchanged end values;
    // empty for fewer than 5 values.
    static QVector<unsigned long> smoothForInt(QVector<unsigned long> v);
    static QVector<double> smooth(QVector<unsigned long> v);
    static QVector<double> smooth(QVector<int> v);

    // v[i] - v[i-1]; empty for fewer than 2 values.
    static QVector<double> diff(QVector<double> v);

    static QVector<double> computeSavGolCoeffs(int window, int order);
    // Savitzky-Golay smoothing; positions beyond either end take the end value.
    static QVector<double> savgolFilter(const QVector<double>& y, int window, int order);

    // Immunoassay peak helpers.
    static bool isOverRange(QVector<unsigned long> v, int index);
    static int findInflectionPoint(QVector<double> d, int from, int to, int direction);
    static int findBasePoint(QVector<unsigned long> v, int target, int from, int to);
    static double areaX(QVector<int> x, QVector<int> y);
    static double getAreaByFp(int start, int end, int base, QVector<unsigned long> v);

    // Least-squares polynomial of the given degree, coefficients in
    // ascending powers; {-2.0} for unequal lengths, {-1.0} when singular.
    static QVector<double> polyfitting(QVector<double> x, QVector<double> y, double degree);
    // Gaussian elimination with partial pivoting; {-1.0} when a pivot is at
    // most 1e-6 in magnitude.
    static QVector<double> guass_lie(QMap<int, QVector<double>> rows, QVector<double> rhs);
    // The degree-d fit of y evaluated at x = 1 ... n.
    static QVector<double> getCurve(QVector<double> y, int degree);
    // Adjusted coefficient of determination with k predictors.
    static double getDxsR(QVector<double> x, QVector<double> y, QVector<double> fitted, int k);
    // getDxsR of the degree-d fit to y[from ... to-1] over x = 1 ... to-from.
    static double getDxsRV2(QVector<double> y, int degree, int from, int to);

    // Clotting-time detections: indexes into the difference series, 0 when
    // no point is found.
    static int getTT(QVector<double> v, double threshold);
    static int getTTV2(QVector<double> v, double threshold);
    static int getPT(QVector<double> x, QVector<double> y, int degree);
    // -1 when the curve does not start with a marked downward bend; 0 for
    // fewer than three values.
    static int getAPTT(QVector<double> v);
    static int getDiff1Point(QVector<double> y, int from, int to, int degree, double leastPeak,
                             double& fitQuality, double& peak);
    static int getAPTTV2(QVector<double> x, QVector<double> y, int degree);
    static int findSecondDerivativeZeroBefore(const QVector<double>& d2, const QVector<double>& t,
                                              int limit);
    static int getAPTTV3(QVector<double> x, QVector<double> y, int degree);
};
