#include "simdisc.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <cmath>

namespace {

// Tests whose curve the disc does not model: derived from other tests, or
// read as a clotting curve rather than an absorbance.
const QStringList kDerivedTests = {"FIB1", "TBIL1", "TBIL2", "DBIL1", "DBIL2"};
const QStringList kClottingTests = {"APTT", "PT", "TT", "FIB"};
// Clotting tests the disc models, with the slope (optical density units
// of 1000 x absorbance per 1 s cycle) below which the program's detection
// takes the clot as complete. APTT has its own curve (see apttOf).
struct ClotModel
{
    const char* name;
    double threshold;
};
const ClotModel kClotModels[] = {{"PT", 0.02}, {"TT", 0.02}, {"FIB", 0.1}};

// APTT: the program fits a degree-6 polynomial to the first 400 one-second
// readings and takes the first peak of the fit's second difference as the
// clot, once the fit starts markedly concave (below -0.09 density units per
// cycle squared). The disc's curve is itself such a polynomial, so the fit
// gives it back: its second derivative rises from kApttStartBend to a peak
// of kApttPeakBend at the clot, falls to a low kApttLowLead seconds after it
// and rises again until kApttHighLead seconds after it. Falling back and
// rising again keeps the curve of an early (normal) clot within about half
// an absorbance unit over the window; clots earlier than kApttEarliest would
// still need a swing of several units, and those stay flat.
constexpr double kApttWindowSeconds = 399.0;
constexpr double kApttStartBend = -0.12;
constexpr double kApttPeakBend = 0.03;
constexpr double kApttLowLead = 110.0;
constexpr double kApttHighLead = 240.0;
constexpr double kApttEarliest = 50.0;
constexpr double kApttLatest = 200.0;

using Polynomial = QVector<double>;

double evaluate(const Polynomial& p, double x)
{
    double v = 0.0;
    for (int i = p.size() - 1; i >= 0; --i)
        v = v * x + p[i];
    return v;
}

// The antiderivative that is 0 at 0.
Polynomial integrate(const Polynomial& p)
{
    Polynomial r(p.size() + 1, 0.0);
    for (int i = 0; i < p.size(); ++i)
        r[i + 1] = p[i] / (i + 1);
    return r;
}

// Tests whose own line does not give their true value back: blanks and
// entries of the assays the run combines.
const QStringList kCombinedTests = {"CM", "Ca(2)", "Ca(3)", "cCRP", "fSAA"};
// Ca(2) against Ca and Ca(3): A = A2 - (150 A + 45 A3) / 195.
constexpr double kCaWeight = 150.0 / 195.0;
// A delayed reaction is flat over the first cycles (the run's base) and
// complete well before the last ones.
constexpr double kDelaySeconds = 20.0;
constexpr double kDelayRampSeconds = 80.0;

constexpr int kTestFields = 15;
constexpr double kPlasticAbsorbance = 0.05;
constexpr double kLiquidAbsorbance = 0.25;
constexpr double kShortWaveExtra = 0.15;
// The sample hole holds undiluted serum, which absorbs more than the
// diluted sample of the other holes at the short wavelengths.
constexpr int kSampleHole = 1;
constexpr double kSerumExtra340 = 0.3;
// An end-point reaction has run this long when the measuring starts, and
// settles with this time constant.
constexpr double kEndPointLeadSeconds = 60.0;
constexpr double kEndPointTau = 20.0;
constexpr double kRateSlopeFactor = 15.0;
// Rate curves keep this margin from the flex range over this many cycles.
constexpr double kFlexMargin = 0.1;
constexpr int kRateCycles = 45;

} // namespace

SimDisc::SimDisc() = default;

void SimDisc::setInserted(bool inserted)
{
    QMutexLocker lock(&m_mutex);
    m_inserted = inserted;
    m_reactionStartMs = -1;
}

bool SimDisc::inserted() const
{
    QMutexLocker lock(&m_mutex);
    return m_inserted;
}

void SimDisc::setDrawerSource(std::function<bool()> drawerIn)
{
    QMutexLocker lock(&m_mutex);
    m_drawerIn = std::move(drawerIn);
}

bool SimDisc::present() const
{
    QMutexLocker lock(&m_mutex);
    return presentLocked();
}

bool SimDisc::presentLocked() const
{
    return m_inserted && (!m_drawerIn || m_drawerIn());
}

void SimDisc::clear()
{
    QMutexLocker lock(&m_mutex);
    m_tests.clear();
    m_reactions.clear();
    m_emptyHoles.clear();
    m_reactionStartMs = -1;
}

void SimDisc::startReactionClock(qint64 boardMs)
{
    QMutexLocker lock(&m_mutex);
    if (m_reactionStartMs < 0)
        m_reactionStartMs = boardMs;
}

double SimDisc::secondsAt(qint64 boardMs) const
{
    QMutexLocker lock(&m_mutex);
    return m_reactionStartMs < 0 ? 0.0 : (boardMs - m_reactionStartMs) / 1000.0;
}

void SimDisc::setEmptyHole(int hole, bool empty)
{
    QMutexLocker lock(&m_mutex);
    m_emptyHoles.removeAll(hole);
    if (empty)
        m_emptyHoles.append(hole);
}

void SimDisc::setCyclePeriodMs(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_cyclePeriodMs = ms > 0 ? ms : 4000;
}

int SimDisc::cyclePeriodMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_cyclePeriodMs;
}

SimDisc::Reaction SimDisc::reactionOf(const Test& test) const
{
    Reaction r;
    r.wl = test.wl1;
    r.delayed = test.delayed;
    if (test.blank)
        return r;
    if (test.givenAmplitude) {
        r.amplitude = test.amplitude;
        return r;
    }
    if (test.k == 0.0)
        return r;
    if (test.method == 0) {
        r.amplitude = (test.truth - test.b) / test.k;
        return r;
    }
    r.rate = true;
    const double perCycle = (test.truth - test.b) / (kRateSlopeFactor * test.k);
    r.perSecond = perCycle * 1000.0 / m_cyclePeriodMs;
    const double change = perCycle * kRateCycles;
    // Points beyond the flex range are cut off the fit: above it for a
    // positive slope factor, below it for a negative one.
    r.start = test.k > 0 ? test.flexRange - kFlexMargin - std::max(0.0, change)
                         : test.flexRange + kFlexMargin + std::max(0.0, -change);
    return r;
}

void SimDisc::addTest(const Test& test)
{
    QMutexLocker lock(&m_mutex);
    m_tests.append(test);
    for (const ClotModel& model : kClotModels) {
        if (test.name == QLatin1String(model.name) && test.k != 0.0 && test.truth > 0.0) {
            m_reactions[test.hole].append(clotOf(test, model.threshold));
            return;
        }
    }
    if (test.name == QLatin1String("APTT") && test.k != 0.0 && test.truth > 0.0) {
        const Reaction r = apttOf(test);
        if (!r.apttDensity.isEmpty())
            m_reactions[test.hole].append(r);
        return;
    }
    if (kDerivedTests.contains(test.name) || kClottingTests.contains(test.name))
        return;
    m_reactions[test.hole].append(reactionOf(test));
}

bool SimDisc::isModelled(const QString& testName)
{
    return !kDerivedTests.contains(testName) && !kClottingTests.contains(testName) &&
           !kCombinedTests.contains(testName);
}

QList<SimDisc::Test> SimDisc::parsePanel(const QString& script)
{
    QList<Test> tests;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (!line.startsWith(QLatin1Char('&')))
            continue;
        const QStringList f = line.mid(1).split(QLatin1Char('*'));
        if (f.size() < kTestFields)
            continue;
        Test t;
        t.name = f.at(0);
        t.method = f.at(1).toInt();
        t.hole = f.at(2).toInt();
        t.controlHole = f.at(3).toInt();
        t.wl1 = f.at(4).toInt();
        t.wl2 = f.at(5).toInt();
        t.truth = (f.at(6).toDouble() + f.at(7).toDouble()) / 2.0;
        t.k = f.at(8).toDouble();
        t.b = f.at(9).toDouble();
        t.kExponent = f.at(10).toInt();
        t.bExponent = f.at(11).toInt();
        t.flexRange = f.at(14).toDouble();
        tests.append(t);
    }
    return tests;
}

int SimDisc::loadPanel(const QString& script, const QMap<QString, double>& truths,
                       const QMap<QString, QPair<double, double>>& kb)
{
    clear();
    setTruths(truths, kb);
    {
        QMutexLocker lock(&m_mutex);
        m_panelName = script.section(QLatin1Char('\n'), 0, 0).trimmed().mid(1);
    }
    QList<Test> tests = parsePanel(script);
    for (Test& t : tests) {
        t.truth = truths.value(t.name, t.truth);
        if (kb.contains(t.name)) {
            t.k = kb.value(t.name).first;
            t.b = kb.value(t.name).second;
        }
    }
    combineAssays(tests);
    for (const Test& t : tests)
        addTest(t);
    return tests.size();
}

QList<SimDisc::Test> SimDisc::tests() const
{
    QMutexLocker lock(&m_mutex);
    return m_tests;
}

QString SimDisc::panelName() const
{
    QMutexLocker lock(&m_mutex);
    return m_panelName;
}

void SimDisc::setTruths(const QMap<QString, double>& truths,
                        const QMap<QString, QPair<double, double>>& kb)
{
    QMutexLocker lock(&m_mutex);
    m_truths = truths;
    m_kb = kb;
}

void SimDisc::setPanelLibrary(const QStringList& scripts)
{
    QMutexLocker lock(&m_mutex);
    m_library = scripts;
}

int SimDisc::loadPanelLibrary(const QString& folder)
{
    QStringList scripts;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.dvk")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            scripts.append(QString::fromUtf8(file.readAll()));
    }
    setPanelLibrary(scripts);
    return scripts.size();
}

QList<SimDisc::PlanEntry> SimDisc::planOf(const QList<Test>& tests)
{
    QList<PlanEntry> plan;
    for (const Test& t : tests) {
        const PlanEntry control{t.controlHole, t.wl1, t.wl2};
        if (!kDerivedTests.contains(t.name) && !plan.contains(control))
            plan.append(control);
    }
    for (const Test& t : tests) {
        if (!kDerivedTests.contains(t.name))
            plan.append({t.hole, t.wl1, t.wl2});
    }
    return plan;
}

bool SimDisc::recognisePlan(const QList<PlanEntry>& plan)
{
    QStringList library;
    QMap<QString, double> truths;
    QMap<QString, QPair<double, double>> kb;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_tests.isEmpty() && planOf(m_tests) == plan)
            return true;
        library = m_library;
        truths = m_truths;
        kb = m_kb;
    }
    for (const QString& script : library) {
        if (planOf(parsePanel(script)) == plan) {
            loadPanel(script, truths, kb);
            return true;
        }
    }
    return false;
}

namespace {

int indexOf(const QList<SimDisc::Test>& tests, const QString& name)
{
    for (int i = 0; i < tests.size(); ++i) {
        if (tests.at(i).name == name)
            return i;
    }
    return -1;
}

// The A of k A^3 + b A^2 + k1 A + b1 = c, increasing in A from 0.
double cubicAbsorbance(double k, double b, double k1, double b1, double c)
{
    auto f = [&](double a) { return ((k * a + b) * a + k1) * a + b1; };
    double low = 0.0;
    double high = 4.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = (low + high) / 2;
        (f(mid) < c ? low : high) = mid;
    }
    return (low + high) / 2;
}

} // namespace

// The result of a clotting time t is 10^((K log10 t + B) / 100): the clot
// completes at the t that gives the true value back.
SimDisc::Reaction SimDisc::clotOf(const Test& test, double threshold)
{
    Reaction r;
    r.wl = test.wl1;
    r.clot = true;
    r.clotSeconds = std::pow(10.0, (100.0 * std::log10(test.truth) - test.b) / test.k);
    r.clotSlope = 2.0 * threshold;
    return r;
}

// The clot is read at the index of the fit's second-difference peak, one
// below the peak's second: the curve peaks a second later than the clot.
SimDisc::Reaction SimDisc::apttOf(const Test& test)
{
    Reaction r;
    r.wl = test.wl1;
    const double clot = std::pow(10.0, (100.0 * std::log10(test.truth) - test.b) / test.k);
    if (clot < kApttEarliest || clot > kApttLatest)
        return r;
    const double t = clot + 1.0;
    const double low = t + kApttLowLead;
    const double high = t + kApttHighLead;
    // The bend's slope c (t - u)(u - low)(u - high), scaled so the bend
    // climbs from the start value to the peak value at t.
    const Polynomial slope = {t * low * high, -(t * (low + high) + low * high), t + low + high,
                              -1.0};
    const double c = (kApttPeakBend - kApttStartBend) / evaluate(integrate(slope), t);
    Polynomial bend = integrate(slope);
    for (double& v : bend)
        v *= c;
    bend[0] = kApttStartBend;
    Polynomial density = integrate(integrate(bend));
    // Level the ends of the window and lift the lowest point to zero.
    density[1] -= evaluate(density, kApttWindowSeconds) / kApttWindowSeconds;
    double lowest = 0.0;
    for (int i = 0; i <= int(kApttWindowSeconds); ++i)
        lowest = std::min(lowest, evaluate(density, i));
    density[0] -= lowest;
    r.apttDensity = density;
    return r;
}

void SimDisc::combineAssays(QList<Test>& tests)
{
    const int cre = indexOf(tests, QStringLiteral("CRE"));
    const int cm = indexOf(tests, QStringLiteral("CM"));
    if (cre >= 0 && cm >= 0)
        tests[cm].blank = true;
    const int ca = indexOf(tests, QStringLiteral("Ca"));
    const int ca2 = indexOf(tests, QStringLiteral("Ca(2)"));
    const int ca3 = indexOf(tests, QStringLiteral("Ca(3)"));
    if (ca >= 0 && ca2 >= 0 && ca3 >= 0 && tests[ca].k != 0.0) {
        const double own = (tests[ca].truth - tests[ca].b) / tests[ca].k;
        tests[ca3].blank = true;
        tests[ca2].givenAmplitude = true;
        tests[ca2].amplitude = own * (1.0 + kCaWeight);
    }
    for (const QString& name : {QStringLiteral("cCRP"), QStringLiteral("fSAA")}) {
        const int main = indexOf(tests, name);
        const int second = indexOf(tests, name + QLatin1Char('1'));
        if (main < 0 || second < 0)
            continue;
        Test& t = tests[main];
        t.delayed = true;
        t.givenAmplitude = true;
        t.amplitude = cubicAbsorbance(t.k, t.b, tests[second].k, tests[second].b, t.truth);
    }
}

double SimDisc::baseAbsorbance(int hole, int wl) const
{
    if (m_emptyHoles.contains(hole))
        return kPlasticAbsorbance;
    const int index = qBound(0, wl, 8);
    const double serum = hole == kSampleHole ? kSerumExtra340 * (8 - index) / 8.0 : 0.0;
    return kLiquidAbsorbance + kShortWaveExtra * (8 - index) / 8.0 + serum;
}

double SimDisc::reactionAbsorbance(const Reaction& r, double seconds) const
{
    if (r.rate)
        return r.start + r.perSecond * seconds;
    if (!r.apttDensity.isEmpty())
        return evaluate(r.apttDensity, std::min(seconds, kApttWindowSeconds)) / 1000.0;
    if (r.clot) {
        // Slope s (1 - t / 2t*) in density units: exactly the threshold at t*.
        const double density =
            r.clotSlope * seconds - r.clotSlope * seconds * seconds / (4.0 * r.clotSeconds);
        return density / 1000.0;
    }
    if (r.delayed) {
        const double x = qBound(0.0, (seconds - kDelaySeconds) / kDelayRampSeconds, 1.0);
        return r.amplitude * x * x * (3.0 - 2.0 * x);
    }
    return r.amplitude * (1.0 - std::exp(-(seconds + kEndPointLeadSeconds) / kEndPointTau));
}

double SimDisc::absorbance(int hole, int wl, double seconds) const
{
    QMutexLocker lock(&m_mutex);
    if (!presentLocked())
        return 0.0;
    double a = baseAbsorbance(hole, wl);
    if (m_emptyHoles.contains(hole))
        return a;
    for (const Reaction& r : m_reactions.value(hole)) {
        if (r.wl == wl)
            a += reactionAbsorbance(r, seconds);
    }
    return a;
}

double SimDisc::testAbsorbance(const Test& test, double seconds) const
{
    return (absorbance(test.hole, test.wl1, seconds) - absorbance(test.hole, test.wl2, seconds)) -
           (absorbance(test.controlHole, test.wl1, seconds) -
            absorbance(test.controlHole, test.wl2, seconds));
}
