/*
 * Feeds hand-made readings and results to the checks that follow a test run and compares their
 * verdict, fault bits, summary entries and log lines. The rows of the data tables sit on both
 * sides of a limit, so a shifted limit or a changed comparison breaks a row. Small builders make
 * the results, reference ranges and hole readings. Most of the tests of the whole check change a
 * few fields of a passing default call and run it through one helper. The last two tests go
 * through a MiQC object instead, which depends on stored parameters and on global switches set
 * before it is built.
 */
#include "discreadings.h"

#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "config/diagnostics.h"
#include "config/startmode.h"
#include "disc/dravikcode.h"
#include "selfcheck/miqc.h"
#include "store/panellotindex.h"
#include "testroot.h"

#include <QTest>

#include <memory>

using Results = QMap<QString, TestResult>;
using Limits = QMap<QString, QVariant>;

namespace {

// The data folder the checked runs were built with.
const QString kRunFolder = QStringLiteral("./TmpData/run");

// Builds the result map from a brace list, with 1.0 as the second member of every entry. A name
// given twice keeps its last value, because a later insert replaces the earlier one.
Results results(std::initializer_list<std::pair<const char*, double>> values)
{
    Results out;
    for (const auto& v : values)
        out.insert(QLatin1String(v.first), TestResult{v.second, 1.0});
    return out;
}

// Low limit `low` for every named analyte.
Limits lowLimits(const QStringList& names, double low)
{
    // An entry is unit, low limit, high limit in that order. The upper one is ten times the lower,
    // so lowLimits({"A"}, 10) gives A the list u, 10, 100.
    Limits out;
    for (const QString& name : names)
        out.insert(name, QVariantList{QStringLiteral("u"), low, low * 10});
    return out;
}

// Numbering starts at 0: names("T", 3) gives T0, T1, T2. Two calls with the same stem share their
// names, so limits made for ten names also cover a result set of eight or nine.
QStringList names(const QString& stem, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << stem + QString::number(i);
    return out;
}

// The arguments of one Test_0210 call. The defaults describe panel 30 with a well-filled disc, no
// results and no earlier faults, which passes; a test sets the fields its case depends on.
// Changing a default changes the meaning of every test that leaves it alone.
struct AfterCall
{
    Results results;
    DiscReadings disc;
    LightReadings light;
    HoleSeries holes;
    int panel = 30;
    int variant = 0;
    Limits limits;
    int unitType = 1;
    int nonSerum = 0;
    iQCERRType mask = IQC_NONE;
    bool newDisc = false;
    int phTest = 0;
    QStringList lines;
    QMap<QString, QVariant> summary;
};

// What a Test_0210 call leaves behind: its return value and the arguments it may change.
struct AfterRun
{
    bool passed = false;
    QStringList lines;
    QMap<QString, QVariant> summary;
    iQCERRType mask = IQC_NONE;
    int phTest = 0;
    bool warning = false;
};

// Runs Test_0210 on a copy of the call. The arguments that carry state in and out start from the
// call's values but are written in the returned AfterRun, so a test can preset them, compare them
// afterwards and use the same AfterCall again.
AfterRun runAfterCheck(AfterCall call)
{
    AfterRun run;
    PreTestReadings pairs = call.disc.readings();
    run.mask = call.mask;
    run.phTest = call.phTest;
    run.lines = call.lines;
    run.summary = call.summary;
    run.passed = Test_0210(call.results, pairs, call.light, call.holes, call.panel, call.variant,
                           call.limits, flatDark(), flatDark(), call.unitType, call.nonSerum,
                           run.phTest, run.warning, run.lines, run.summary, run.mask, call.newDisc);
    return run;
}

// Hole 1 read at 546/800 nm against the light through hole 29 (10000):
// the two hole-1 absorbances.
void setHoleOne(AfterCall& call, double a1, double a2)
{
    // Absorbance becomes light by 10000 * 10^-A, rounded to a whole count: 0.85 gives 1412.5 and
    // so 1413, the number expected in the 02081 text. Index 4 is the 546 nm reading and index 8
    // the 800 nm one.
    call.light = {{4, {10000, 10000, 10000}}, {8, {10000, 10000, 10000}}};
    const auto i1 = static_cast<unsigned short>(std::lround(10000 * std::pow(10, -a1)));
    const auto i2 = static_cast<unsigned short>(std::lround(10000 * std::pow(10, -a2)));
    // The same reading goes in twice, so the series is flat and either entry gives the same
    // absorbance.
    call.holes.insert({1, 4, 8}, {ads_hole(i1, i2, 1, 1), ads_hole(i1, i2, 1, 1)});
}

} // namespace

// The after-test check, the mixing rule and the result plausibility rules.
class TestAfterChecks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain test, so no row sees
    // the files or the self-check state of the one before it.
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        MiQC::resetStateForTest();
    }
    void cleanup() { m_root.reset(); }

    // Expected verdict and number of low results for isResultOK. Panel 20 accepts a single counted
    // result, which lets its rows show whether one value is taken as low without the verdict
    // getting in the way.
    void lowResultCount_data()
    {
        QTest::addColumn<Results>("values");
        QTest::addColumn<Limits>("limits");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("low");
        // Z is left out on purpose: a result without a range must not add to the low count.
        const Limits ten = lowLimits({"A", "B", "C", "GLU", "TG", "Na+(2)"}, 10);
        QTest::newRow("nothing counted, listed panel")
            << Results() << Limits() << 55 << 1 << true << 0;
        QTest::newRow("nothing counted, other panel")
            << Results() << Limits() << 30 << 1 << true << 0;
        // The value is well above its limit, yet the row fails: on panel 30 one counted result is
        // too few, while none at all passes in the row before.
        QTest::newRow("one counted, other panel")
            << results({{"A", 50}}) << ten << 30 << 1 << false << 0;
        QTest::newRow("three counted, one low")
            << results({{"A", 5}, {"B", 50}, {"C", 50}}) << ten << 30 << 1 << true << 1;
        // One low result of three passes and two of three fail, so this pair of rows brackets the
        // limit for panel 30.
        QTest::newRow("three counted, two low")
            << results({{"A", 5}, {"B", 5}, {"C", 50}}) << ten << 30 << 1 << false << 2;
        // The comparison is strict: a result of exactly 10 against a low limit of 10 is not low.
        QTest::newRow("equal to the limit")
            << results({{"A", 10}, {"B", 10}, {"C", 10}}) << ten << 30 << 1 << true << 0;
        // A value of 1 is far below the limit of 10, so a low count of 0 shows that this entry is
        // left out altogether.
        QTest::newRow("skipped test") << results({{"Na+(2)", 1}}) << ten << 20 << 1 << true << 0;
        QTest::newRow("TG counted below 50") << results({{"TG", 1}}) << ten << 20 << 1 << true << 1;
        QTest::newRow("TG skipped from 50") << results({{"TG", 1}}) << ten << 60 << 1 << true << 0;
        // With unit type 0 the value is converted before it is compared: 3.0 * 18 = 54, above 10.
        // With unit type 1 in the next row it stays 3.0 and is low.
        QTest::newRow("GLU converted") << results({{"GLU", 3.0}}) << ten << 20 << 0 << true << 0;
        QTest::newRow("GLU as measured") << results({{"GLU", 3.0}}) << ten << 20 << 1 << true << 1;
        // -100000 marks a test without a result. It would be below any limit here, so it has to be
        // recognised before the comparison.
        QTest::newRow("no result") << results({{"A", -100000.0}}) << ten << 20 << 1 << true << 0;
        QTest::newRow("no reference range")
            << results({{"A", 5}, {"Z", 1}}) << lowLimits({"A"}, 10) << 20 << 1 << true << 1;
        // The list holds the unit but no low limit at index 1. Such an entry is passed over like a
        // missing range.
        QTest::newRow("short range entry")
            << results({{"A", 1}}) << Limits{{"A", QVariantList{"u"}}} << 20 << 1 << true << 0;
        // T0 to T9 all read 1 against a limit of 10. The first nine go into one set and all ten
        // into the other, because panel 55 still accepts nine low results and refuses ten.
        Results nine;
        Results tenLow;
        for (const QString& n : names("T", 10)) {
            tenLow.insert(n, {1, 1});
            if (nine.size() < 9)
                nine.insert(n, {1, 1});
        }
        QTest::newRow("nine low on 55")
            << nine << lowLimits(names("T", 10), 10) << 55 << 1 << true << 9;
        QTest::newRow("ten low on 55")
            << tenLow << lowLimits(names("T", 10), 10) << 55 << 1 << false << 10;
    }
    void lowResultCount()
    {
        QFETCH(Results, values);
        QFETCH(Limits, limits);
        QFETCH(int, panel);
        QFETCH(int, unitType);
        QFETCH(bool, ok);
        QFETCH(int, low);
        // Starts at a value no row expects, so a low count of 0 must have been written by
        // isResultOK.
        int count = -1;
        QCOMPARE(isResultOK(values, panel, unitType, limits, count), ok);
        QCOMPARE(count, low);
    }

    void conversionsToConventionalUnits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("factor");
        // Factor from the measured to the conventional unit. ALT has 1.0 and stands for a result
        // that is compared unchanged.
        const QList<QPair<QString, double>> table = {
            {"BUN", 2.802},   {"UREA", 6.006},  {"Ca", 4.0},       {"Ca2+", 4.0},
            {"CHOL", 38.7},   {"GLU", 18.0},    {"P", 3.1},        {"TBIL", 0.0585},
            {"DBIL", 0.0585}, {"TP", 0.1},      {"ALB", 0.1},      {"CRE", 1 / 88.402},
            {"Mg", 2.431},    {"Mg2+", 2.431},  {"UA", 1 / 59.48}, {"NH3", 1.7},
            {"TG", 88.5},     {"HDL-C", 38.46}, {"ALT", 1.0}};
        for (const auto& row : table)
            QTest::newRow(qPrintable(row.first)) << row.first << row.second;
    }
    // A result converted to exactly its low limit is not low; a hair less is.
    void conversionsToConventionalUnits()
    {
        QFETCH(QString, name);
        QFETCH(double, factor);
        const double limit = 100.0;
        // Works back from the limit to the measured value: for GLU 100 / 18 = 5.5556, which
        // converts to 100 again. The millionth added or taken away is larger than the rounding
        // error of the division and multiplication, so the two cases stay on their own side.
        Results at{{name, {limit / factor * 1.000001, 1}}};
        Results below{{name, {limit / factor * 0.999999, 1}}};
        const Limits limits{{name, QVariantList{"u", limit, 1000}}};
        int count = 0;
        // The return value is not used: with a single result the low count alone shows how the
        // value was compared.
        isResultOK(at, 20, 0, limits, count);
        QCOMPARE(count, 0);
        isResultOK(below, 20, 0, limits, count);
        QCOMPARE(count, 1);
    }

    // The ratio is the difference over the mean of both channels: 25 and 20 give 5 / 22.5 =
    // 0.222222 and a note, 25 and 21 give 4 / 23 = 0.174 and none. For low albumin the text
    // carries the plain difference under the same label: 12 - 6.5 = 5.5.
    void albuminChannelNotes_data()
    {
        QTest::addColumn<Results>("values");
        QTest::addColumn<int>("panel");
        QTest::addColumn<Limits>("limits");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("detail");
        QTest::newRow("channels apart")
            << results({{"ALB", 25}, {"ALB1", 20}}) << 20 << Limits() << "0210-1"
            << "ALB/ALB2:25, ALB1:20, ratio:0.222222";
        QTest::newRow("channels close")
            << results({{"ALB", 25}, {"ALB1", 21}}) << 20 << Limits() << ""
            << "";
        QTest::newRow("second channel stands in")
            << results({{"ALB2", 25}, {"ALB1", 20}}) << 20 << Limits() << "0210-1"
            << "ALB/ALB2:25, ALB1:20, ratio:0.222222";
        QTest::newRow("first channel alone") << results({{"ALB1", 20}}) << 20 << Limits() << ""
                                             << "";
        QTest::newRow("low albumin, apart")
            << results({{"ALB", 12}, {"ALB1", 6.5}}) << 20 << Limits() << "0210-2"
            << "ALB/ALB2:12, ALB1:6.5, ratio:5.5";
        QTest::newRow("below T, count passes")
            << results({{"ALB", 8}, {"ALB1", 7}}) << 20 << Limits() << "0210-4"
            << "ALB/ALB2:8, ALB1:7, count:0";
        // Eight low results beside the albumin pair. ALB and ALB1 have no range in these rows, so
        // they do not raise the count of 8.
        Results many = results({{"ALB", 8}, {"ALB1", 7}});
        for (const QString& n : names("T", 8))
            many.insert(n, {1, 1});
        QTest::newRow("below T, count fails")
            << many << 20 << lowLimits(names("T", 8), 10) << "0210-4"
            << "ALB/ALB2:8, ALB1:7, count:8";
        QTest::newRow("at T, count passes")
            << results({{"ALB", 8}, {"ALB1", 7}}) << 60 << Limits() << ""
            << "";
        QTest::newRow("at T, count fails") << many << 60 << lowLimits(names("T", 8), 10) << "0210-5"
                                           << "ALB/ALB2:8, ALB1:7, count:8";
        // Makes the ninth low result. The rows above already hold their own copies of the map, so
        // the change reaches just the row below, where the code moves from 0210-4 to 0210-3.
        many.insert("U", {1, 1});
        QTest::newRow("below T, nine low")
            << many << 20 << lowLimits(names("T", 8) << "U", 10) << "0210-3"
            << "ALB/ALB2:8, ALB1:7, count:9";
    }
    void albuminChannelNotes()
    {
        QFETCH(Results, values);
        QFETCH(int, panel);
        QFETCH(Limits, limits);
        QFETCH(QString, code);
        QFETCH(QString, detail);
        // Entries present before the call must survive it, since the notes are added to a summary
        // and a log already in use.
        QMap<QString, QVariant> summary{{"kept", 1}};
        QStringList lines{"kept"};
        // Returns true in every row: the albumin notes are recorded but do not fail the check.
        QVERIFY(Test_0210New(values, panel, 1, limits, summary, lines));
        QCOMPARE(summary.value("kept"), QVariant(1));
        // Besides the kept entry there is at most one note, so the codes exclude one another.
        QCOMPARE(summary.size(), code.isEmpty() ? 1 : 2);
        if (!code.isEmpty()) {
            QCOMPARE(summary.value(code).toString(), detail);
            QCOMPARE(lines.last(), QStringLiteral("[ERR]%1: %2").arg(code, detail));
        }
    }

    // The rows step the mixing absorbance across the warning and fault limits, which depend on
    // panel, reference and interference flags. On panel 30 with reference 0.1, 0.035 is quiet,
    // 0.045 warns and 0.051 fails; with an interference flag set, 0.08 still warns and 0.12 fails.
    // A fault does not set the warning.
    void mixing_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<double>("reference");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<double>("mixA");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<quint32>("mask");
        QTest::newRow("30 warning") << 30 << 0.1 << 0u << 0.045 << "" << true << 0u;
        QTest::newRow("30 fault") << 30 << 0.1 << 0u << 0.051 << "0211c" << false << 0x40u;
        QTest::newRow("30 quiet") << 30 << 0.1 << 0u << 0.035 << "" << false << 0u;
        QTest::newRow("30 high reference") << 30 << 0.3 << 0u << 0.045 << "" << false << 0u;
        QTest::newRow("30 high reference fault")
            << 30 << 0.3 << 0u << 0.06 << "0211d" << false << 0x40u;
        QTest::newRow("60 quiet") << 60 << 0.08 << 0u << 0.045 << "" << false << 0u;
        QTest::newRow("60 warning") << 60 << 0.08 << 0u << 0.07 << "" << true << 0u;
        QTest::newRow("60 fault") << 60 << 0.08 << 0u << 0.09 << "0211d" << false << 0x40u;
        QTest::newRow("60 low reference fault")
            << 60 << 0.05 << 0u << 0.06 << "0211c" << false << 0x40u;
        QTest::newRow("30 icterus") << 30 << 0.1 << 0x1u << 0.12 << "0211a" << false << 0x40u;
        // With the turbidity or hemolysis flag set, the fault goes to that interference's own bit,
        // 0x40000 or 0x20000, in place of the mixing bit 0x40, and the flag itself stays set.
        QTest::newRow("30 turbidity") << 30 << 0.1 << 0x4u << 0.12 << "0211a" << false << 0x40004u;
        QTest::newRow("30 hemolysis") << 30 << 0.1 << 0x2u << 0.12 << "0211a" << false << 0x20002u;
        QTest::newRow("30 flagged warning") << 30 << 0.1 << 0x1u << 0.08 << "" << true << 0x1u;
        QTest::newRow("60 flagged warning") << 60 << 0.08 << 0x2u << 0.09 << "" << true << 0x2u;
        QTest::newRow("60 flagged fault")
            << 60 << 0.08 << 0x2u << 0.15 << "0211b" << false << 0x20002u;
    }
    void mixing()
    {
        QFETCH(int, panel);
        QFETCH(double, reference);
        QFETCH(quint32, flags);
        QFETCH(double, mixA);
        QFETCH(QString, code);
        QFETCH(bool, warning);
        QFETCH(quint32, mask);
        adgain h26a(10100, 1), h26b(10100, 1);
        // Hole 12 gets 10^mixA times the light of hole 26 above the dark level of 100, so the log
        // of the ratio gives mixA back: 0.045 makes 11191.7 against 10100. The second wavelength
        // is equal in both holes and adds nothing.
        adgain h12a(100 + 10000 * std::pow(10, mixA), 1), h12b(10100, 1);
        double measured = 0;
        QString outCode;
        auto bits = static_cast<iQCERRType>(flags);
        bool warned = false;
        QCOMPARE(isMixOK(h26a, h26b, h12a, h12b, 0, 1, 0, 1, 0, 8, 0, 8, flatDark(), flatDark(),
                         panel, reference, measured, outCode, bits, warned),
                 code.isEmpty());
        QVERIFY(qAbs(measured - mixA) < 1e-9);
        QCOMPARE(outCode, code);
        QCOMPARE(warned, warning);
        QCOMPARE(static_cast<quint32>(bits), mask);
    }

    // Uses the same two measures as the notes, but here they fail the check. Normal albumin is
    // judged by the ratio, low albumin by the difference: 12 and 7 are exactly 5 apart and pass,
    // 12 and 6.9 are 5.1 apart and fail.
    void albuminRuleOfTheThirdVariant_data()
    {
        QTest::addColumn<double>("alb");
        QTest::addColumn<double>("alb1");
        QTest::addColumn<QString>("detail");
        QTest::newRow("close") << 25.0 << 21.0 << "";
        QTest::newRow("apart") << 25.0 << 20.0 << "ALB:25, ALB1:20 0210a";
        QTest::newRow("low, five apart") << 12.0 << 7.0 << "";
        QTest::newRow("low, more apart") << 12.0 << 6.9 << "ALB:12, ALB1:6.9 0210b";
    }
    void albuminRuleOfTheThirdVariant()
    {
        QFETCH(double, alb);
        QFETCH(double, alb1);
        QFETCH(QString, detail);
        AfterCall call;
        call.variant = 3;
        call.panel = 84;
        call.results = results({{"ALB", alb}, {"ALB1", alb1}});
        call.lines = {"kept"};
        const AfterRun run = runAfterCheck(call);
        QCOMPARE(run.passed, detail.isEmpty());
        QCOMPARE(run.mask, detail.isEmpty() ? IQC_NONE : IQC_0210);
        QCOMPARE(run.summary.value("0210").toString(), detail);
        QCOMPARE(run.lines.first(), QString("kept"));
    }

    // A TP of 1 would be very low, but these panels, and panel 30 with a non-serum sample, are
    // left before any judgement. The unchanged log proves it, as even the threshold line other
    // panels write first is missing.
    void passingPanelsAndControlsLogNothing()
    {
        for (const auto& [panel, nonSerum] :
             {std::pair{84, 0}, {4, 0}, {50, 0}, {105, 0}, {30, 1}}) {
            AfterCall call;
            call.panel = panel;
            call.nonSerum = nonSerum;
            call.results = results({{"TP", 1}});
            call.lines = {"kept"};
            const AfterRun run = runAfterCheck(call);
            QVERIFY(run.passed);
            QCOMPARE(run.lines, QStringList({"kept"}));
        }
    }

    // The fault bit and its summary text come from an earlier check. They must end this one before
    // it logs or adds anything.
    void aDarkHoleFailsAtOnce()
    {
        AfterCall call;
        call.mask = IQC_0234;
        call.summary = {{"0234", "5:0.1 1.6 "}};
        const AfterRun run = runAfterCheck(call);
        QVERIFY(!run.passed);
        QCOMPARE(run.summary.keys(), QStringList({"0234"}));
        QVERIFY(run.lines.isEmpty());
    }

    // TP 15 earns a log line with its code, but together with ALB 12 and Cl- 60 it makes no fault,
    // so the summary stays empty.
    void lowProteinNeedsBothProteins()
    {
        AfterCall call;
        call.results = results({{"TP", 15}, {"ALB", 12}, {"Cl-", 60}});
        const AfterRun run = runAfterCheck(call);
        QVERIFY(run.passed);
        QVERIFY(run.summary.isEmpty());
        QVERIFY(run.lines.contains("0210: TP:15  0210a"));
        QCOMPARE(run.lines.first(),
                 QString("threshold_0210_0211:0 12_340:6100 12_800:10100 4_340:6100 4_800:10100"));
    }

    // The same implausible Cl- of 40 is filed under the interference that may explain it: 0231 for
    // hemolysis, 0232 for lipemia, and 0210 for a clear sample.
    void lowResultsAreImplausible_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint32>("bit");
        QTest::newRow("clear sample") << 0u << "0210" << 0x20u;
        QTest::newRow("hemolysed") << 0x2u << "0231" << 0x20000u;
        QTest::newRow("lipemic") << 0x4u << "0232" << 0x40000u;
    }
    void lowResultsAreImplausible()
    {
        QFETCH(quint32, flags);
        QFETCH(QString, code);
        QFETCH(quint32, bit);
        AfterCall call;
        call.results = results({{"ALB", 30}, {"Cl-", 40}});
        call.mask = static_cast<iQCERRType>(flags);
        const AfterRun run = runAfterCheck(call);
        QVERIFY(!run.passed);
        QCOMPARE(static_cast<quint32>(run.mask), flags | bit);
        QCOMPARE(run.summary.value(code).toString(), QString("Cl-:40 Thres:0 0210a"));
        // The log line keeps the 0210 prefix even where the summary files the fault under another
        // code.
        QVERIFY(run.lines.contains("0210: Cl-:40 Thres:0 0210a"));
    }

    // A low TP of 8 on panel 70 has two possible causes, and the first absorbance of hole 1 picks
    // one: at 0.85 the fault is 02081, at 0.5 it is 0210. The keys are compared as a whole, so
    // both may not appear together.
    void holeOneDecidesOnThePhPanels_data()
    {
        QTest::addColumn<double>("a1");
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint32>("mask");
        QTest::newRow("sample absorbs") << 0.85 << "02081" << 0x8u;
        QTest::newRow("sample clear") << 0.5 << "0210" << 0x20u;
    }
    void holeOneDecidesOnThePhPanels()
    {
        QFETCH(double, a1);
        QFETCH(QString, code);
        QFETCH(quint32, mask);
        AfterCall call;
        call.panel = 70;
        call.results = results({{"TP", 8}});
        setHoleOne(call, a1, 0.2);
        const AfterRun run = runAfterCheck(call);
        QVERIFY(!run.passed);
        QCOMPARE(static_cast<quint32>(run.mask), mask);
        QCOMPARE(run.summary.keys(), QStringList({code}));
        if (code == "02081")
            QVERIFY(
                run.summary.value(code).toString().endsWith(" I1_546:1413 I29_546:10000 0208a"));
    }

    // Class 1 needs a low pH and class 2 a high one, and hole 1 must absorb as well: pH 7.0 with
    // 0.95 gives 1, with 0.5 it stays at -1. The check passes in all rows.
    void phClass_data()
    {
        QTest::addColumn<double>("pH");
        QTest::addColumn<double>("a1");
        QTest::addColumn<double>("a2");
        QTest::addColumn<int>("phClass");
        QTest::newRow("acid") << 7.0 << 0.95 << 0.5 << 1;
        QTest::newRow("alkaline") << 7.8 << 0.95 << 0.1 << 2;
        QTest::newRow("neutral") << 7.4 << 0.95 << 0.5 << -1;
        QTest::newRow("acid, hole 1 clear") << 7.0 << 0.5 << 0.5 << -1;
    }
    void phClass()
    {
        QFETCH(double, pH);
        QFETCH(double, a1);
        QFETCH(double, a2);
        QFETCH(int, phClass);
        AfterCall call;
        call.panel = 72;
        call.phTest = -1;
        call.results = results({{"pH", pH}});
        setHoleOne(call, a1, a2);
        const AfterRun run = runAfterCheck(call);
        QVERIFY(run.passed);
        QCOMPARE(run.phTest, phClass);
    }

    void mixingLineWithoutTheMixingCheck()
    {
        AfterCall call;
        call.panel = 27;
        // Against 6100 in hole 26 this is log10(8900 / 6000) = 0.17, far over the limits of panel
        // 30. Passing with MixOK:0 in the log shows that panel 27 logs the readings without
        // judging them.
        call.disc.hole12.first = 9000;
        const AfterRun run = runAfterCheck(call);
        QVERIFY(run.passed);
        QCOMPARE(run.lines.last(), QString("0211: MixOK:0 I26_340:6100 I26_800:10100 "
                                           "I12_340:9000 I12_800:10100 sampok:0 "));
    }

    void mixingFaultIsRecorded()
    {
        AfterCall call;
        call.disc.hole26 = {10100, 10100};
        // 10000 * 10^0.06 + 100 = 11581.5, the I12_340 value in the expected text, against 10100
        // in hole 26.
        call.disc.hole12 = {100 + 10000 * std::pow(10, 0.06), 10100};
        call.disc.hole4 = {10100, 10100};
        const AfterRun run = runAfterCheck(call);
        QVERIFY(!run.passed);
        QCOMPARE(run.mask, IQC_0211);
        const QString detail = run.summary.value("0211").toString();
        QVERIFY2(detail.startsWith("MixOK:0.06 I26_340:10100 I26_800:10100 I12_340:11581.5 "
                                   "I12_800:10100 sampok:0 0211c"),
                 qPrintable(detail));
        QCOMPARE(run.lines.last(), "0211: " + detail);
    }

    void tooManyLowResults()
    {
        AfterCall call;
        call.panel = 55;
        for (const QString& n : names("T", 10))
            call.results.insert(n, {1, 1});
        call.limits = lowLimits(names("T", 10), 10);
        AfterRun run = runAfterCheck(call);
        QVERIFY(!run.passed);
        QCOMPARE(run.mask, IQC_0238);
        QCOMPARE(run.summary.value("0238").toString(), QString("count:10"));
        // Same ten low results, now with the hemolysis flag: the count no longer fails the check.
        // The call can be run again because the first run worked on a copy.
        call.mask = IQC_HEMOLYSIS;
        run = runAfterCheck(call);
        QVERIFY(run.passed);
        QVERIFY(!run.summary.contains("0238"));
    }

    // The call holds no results, so the preset fault bit is what decides. The sample fault 0x8
    // stops panel 60 but not panel 30.
    void earlierFaultsBlock_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("passed");
        QTest::newRow("ammonia fault") << 30 << 0x10000000u << false;
        QTest::newRow("sample fault from 50") << 60 << 0x8u << false;
        QTest::newRow("sample fault below 50") << 30 << 0x8u << true;
        QTest::newRow("light fault does not block") << 30 << 0x100u << true;
    }
    void earlierFaultsBlock()
    {
        QFETCH(int, panel);
        QFETCH(quint32, flags);
        QFETCH(bool, passed);
        AfterCall call;
        call.panel = panel;
        call.mask = static_cast<iQCERRType>(flags);
        QCOMPARE(runAfterCheck(call).passed, passed);
    }

    // Calls Test_0210 directly because the helper builds the full list of eight pairs. With four,
    // the check must end in 0236 and report the sizes it found: 4 pairs and 9 entries for each of
    // the two dark lists.
    void missingPairsFailWithoutReadingPastTheEnd()
    {
        Results values = results({{"TP", 50}});
        PreTestReadings pairs = DiscReadings().readings().mid(0, 4);
        int ph = 0;
        bool warning = false;
        QStringList lines;
        QMap<QString, QVariant> summary;
        iQCERRType mask = IQC_NONE;
        QVERIFY(!Test_0210(values, pairs, {}, {}, 30, 0, {}, flatDark(), flatDark(), 1, 0, ph,
                           warning, lines, summary, mask, false));
        QCOMPARE(mask, IQC_0236);
        QCOMPARE(summary.value("0236").toString(), QString("readings:4 wl1id:9 wl2id:9"));
    }

    // Dates are yyMMdd. The notes begin with discs of 1 December 2024: 241130 gets none and 241201
    // does. An empty or unreadable date counts as an old disc, not as an error.
    void newDiscsGetTheAlbuminNotes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("noted");
        QTest::newRow("December 2024") << "241201" << true;
        QTest::newRow("November 2024") << "241130" << false;
        QTest::newRow("2025") << "250101" << true;
        QTest::newRow("no date") << "" << false;
        QTest::newRow("unreadable") << "24x201" << false;
    }
    void newDiscsGetTheAlbuminNotes()
    {
        QFETCH(QString, date);
        QFETCH(bool, noted);
        StartMode::setProjectTest(true);
        PanelLotIndex panel30;
        panel30.panelid = 30;
        DravikCode code;
        code.date = date;
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        // Nine levels of 100 on both channels match the dark level DiscReadings is built on. They
        // are stored before McuInit runs.
        cfg.wl1id = cfg.wl2id = QList<quint8>(9, 100);
        CfgSettingIni::Instance()->setMcucfg(cfg);
        MiQC::McuInit();
        QMap<QString, TestRes> runResults;
        // The pair 25 and 20 is far enough apart for note 0210-1, so the disc date alone decides
        // whether it appears.
        for (const auto& [name, value] : {std::pair{"ALB", 25.0}, {"ALB1", 20.0}}) {
            TestRes res;
            res.result = value;
            runResults.insert(name, res);
        }
        PreTestReadings pairs = DiscReadings().readings();
        MiQC record(code, panel30, kRunFolder);
        QVERIFY(record.AfterTestChk(runResults, pairs, {}, {}));
        QCOMPARE(record.iQCSummary().contains("0210-1"), noted);
        // The run folder is relative, so the log ends up below the temporary root of this test.
        const QString log =
            QString::fromUtf8(TestRoot::readFile(m_root->app("TmpData/run/deviceinfo.txt")));
        QVERIFY(log.contains("0211: MixOK:0 "));
    }

    // Cl- 40 on panel 30 is an implausible result that fails the check elsewhere. With the switch
    // on, AfterTestChk returns true, yet the fault bit and the summary entry are still recorded.
    void failedAfterCheckPassesWithTheDebugSwitch()
    {
        Diagnostics::setSkipIqc(true);
        MiQC::McuInit();
        QMap<QString, TestRes> runResults;
        TestRes cl;
        cl.result = 40;
        runResults.insert("Cl-", cl);
        PreTestReadings pairs = DiscReadings().readings();
        PanelLotIndex panel30;
        panel30.panelid = 30;
        MiQC record(DravikCode(), panel30, kRunFolder);
        QVERIFY(record.AfterTestChk(runResults, pairs, {}, {}));
        QCOMPARE(record.iQCErrType(), IQC_0210);
        QVERIFY(record.iQCSummary().contains("0210"));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestAfterChecks)
#include "tst_afterchecks.moc"
