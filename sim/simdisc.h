#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The optical model of a reagent disc in the simulated photometer: the
// absorbance of every hole at every wavelength over the time of the
// measuring collection. A loaded panel turns each test into a reaction in
// its measuring hole at its main wavelength, sized so that the program's
// calculation (test absorbance = measuring minus control hole, each at the
// main minus the second wavelength; result = absorbance x k + b, for rate
// tests with the absorbance change per cycle x 15) gives the test's true
// value back.
class SimDisc
{
public:
    static constexpr int kHoles = 30;
    static constexpr int kWavelengths = 10; // 0..8 the photometer's, 9 white

    struct Test
    {
        QString name;
        int method = 0; // 0 end point, otherwise rate
        int hole = 0;
        int controlHole = 29;
        int wl1 = 0;
        int wl2 = 0;
        double k = 1.0;
        double b = 0.0;
        int kExponent = 0; // the powers of ten a disc code carries K and B in
        int bExponent = 0;
        double flexRange = 0.0;
        double truth = 0.0;
        // Set by loadPanel for assays the run combines from several tests:
        // a blank hole without reaction, an end-point change given directly,
        // and a reaction that starts only after the first cycles.
        bool blank = false;
        bool givenAmplitude = false;
        double amplitude = 0.0;
        bool delayed = false;
    };

    // One entry of the FPGA's collection plan.
    struct PlanEntry
    {
        int hole = 0;
        int wl1 = 0;
        int wl2 = 0;
        bool operator==(const PlanEntry& o) const
        {
            return hole == o.hole && wl1 == o.wl1 && wl2 == o.wl2;
        }
    };

    SimDisc();

    // A disc lies in the drawer.
    void setInserted(bool inserted);
    bool inserted() const;
    // Whether the drawer is in (without a source: always). A disc is in the
    // light path only while it lies in the drawer and the drawer is in.
    void setDrawerSource(std::function<bool()> drawerIn);
    bool present() const;

    // Back to a blank disc: every hole holds diluted sample and no reaction.
    void clear();
    // Marks a hole as empty (no liquid in the light path).
    void setEmptyHole(int hole, bool empty = true);
    void addTest(const Test& test);
    // Loads the test lines of a panel script. A test's true value comes from
    // `truths` (default: the middle of its report range) and its slope and
    // intercept from `kb` (default: the script's K and B). Returns the
    // number of tests taken; tests without their own optics (coagulation
    // curves, derived tests) are left flat.
    int loadPanel(const QString& script, const QMap<QString, double>& truths = {},
                  const QMap<QString, QPair<double, double>>& kb = {});
    QList<Test> tests() const;
    QString panelName() const;

    // The true values and slopes that panels loaded from now on take.
    void setTruths(const QMap<QString, double>& truths,
                   const QMap<QString, QPair<double, double>>& kb = {});

    // Panel scripts the disc recognises by the collection plan a run sends
    // to the FPGA; the truths and slopes of the last loadPanel() apply.
    void setPanelLibrary(const QStringList& scripts);
    // Reads every "*.dvk" of a folder into the library; returns their number.
    int loadPanelLibrary(const QString& folder);
    // Loads the library panel whose plan this is, unless it is loaded
    // already; false when no panel has this plan.
    bool recognisePlan(const QList<PlanEntry>& plan);
    // The plan a run builds from a panel's tests: each distinct control
    // entry in order of first use, then one measuring entry per test;
    // derived tests take none.
    static QList<PlanEntry> planOf(const QList<Test>& tests);

    // The period of the FPGA's measuring cycles; rate reactions are sized
    // per cycle of this length.
    void setCyclePeriodMs(int ms);
    int cyclePeriodMs() const;

    // The reactions' clock: started (once per loaded disc) by the FPGA when
    // its measuring collection starts; board milliseconds.
    void startReactionClock(qint64 boardMs);
    double secondsAt(qint64 boardMs) const;

    // Absorbance of a hole at a wavelength index, `seconds` after the
    // measuring collection started.
    double absorbance(int hole, int wl, double seconds) const;
    // The test absorbance the program should see at that time.
    double testAbsorbance(const Test& test, double seconds) const;

    // False for tests the disc leaves flat: derived from other tests, or
    // read as a clotting curve.
    static bool isModelled(const QString& testName);
    // The test lines of a script as tests, without truths applied.
    static QList<Test> parsePanel(const QString& script);

private:
    struct Reaction
    {
        int wl = 0;
        bool rate = false;
        bool delayed = false;
        // A clot: the optical density rises with a slope that falls
        // linearly and crosses the detection threshold at the clotting time.
        bool clot = false;
        double clotSlope = 0;
        double clotSeconds = 0;
        // APTT's curve: density polynomial in seconds (lowest power first),
        // held at its value from the end of the fitted window on.
        QVector<double> apttDensity;
        double amplitude = 0; // end point: final absorbance change
        double start = 0;     // rate: absorbance at time 0
        double perSecond = 0; // rate: change per second
    };

    // Blank holes, combined amplitudes and delayed curves of the assays the
    // run computes from several tests (CRE with CM, Ca with Ca(2) and Ca(3),
    // cCRP and fSAA with their second lines).
    static void combineAssays(QList<Test>& tests);
    static Reaction clotOf(const Test& test, double threshold);
    static Reaction apttOf(const Test& test);
    double baseAbsorbance(int hole, int wl) const;
    double reactionAbsorbance(const Reaction& r, double seconds) const;
    Reaction reactionOf(const Test& test) const;
    bool presentLocked() const;

    mutable QMutex m_mutex;
    bool m_inserted = false;
    std::function<bool()> m_drawerIn;
    qint64 m_reactionStartMs = -1;
    int m_cyclePeriodMs = 4000;
    QString m_panelName;
    QList<Test> m_tests;
    QStringList m_library;
    QMap<QString, double> m_truths;
    QMap<QString, QPair<double, double>> m_kb;
    QMap<int, QList<Reaction>> m_reactions;
    QList<int> m_emptyHoles;
};
