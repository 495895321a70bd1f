/*
 * Feeds hand-made disc readings to the rule functions Test_0215, Test_0234 and Test_0208, and then
 * to the MiQC::PreTestChk overloads. The rules report through reference arguments: log lines, a
 * summary keyed by fault code and an error mask, to which Test_0208 adds a record, a grade and the
 * whole blood flag. runSampleCheck() collects these in a SampleRun, starting from a DiscReadings
 * whose default holes pass, so a test changes just the holes it is about. A MiQC object gathers
 * mask and summary over several calls and writes the lines to deviceinfo.txt in the folder given
 * at construction.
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

#include <QFile>
#include <QTest>

#include <memory>

using HoleReadings = QMap<unsigned char, QPair<adgain, adgain>>;
using Estimates = QMap<QString, double>;

namespace {

// The data folder the checked runs were built with.
const QString kRunFolder = QStringLiteral("./TmpData/run");

// One run of the sample and diluent check with everything it leaves behind.
struct SampleRun
{
    // These members start at neutral values and go to Test_0208 by reference, so what differs
    // afterwards was written by the check.
    bool passed = false;
    QStringList lines;
    QMap<QString, QVariant> summary;
    QMap<QString, QVariant> record;
    int grade = 0;
    iQCERRType mask = IQC_NONE;
    bool wholeBlood = false;
};

// The arguments of a run besides the readings. The defaults describe panel 30 without flags,
// estimates or extra holes, and with full dark lists, so a test sets only what it varies.
struct SampleCall
{
    int panel = 30;
    int discFlag = 0;
    int controlRun = 0;
    QMap<QString, double> estimates;
    HoleReadings holes;
    DarkList wl1id = flatDark();
    DarkList wl2id = flatDark();
};

// Test_0208 takes its results as a long row of reference arguments; filling them in here alone
// keeps their order in one place for the tests that use the default outputs.
SampleRun runSampleCheck(const DiscReadings& disc, const SampleCall& call = SampleCall())
{
    SampleRun run;
    run.passed = Test_0208(disc.readings(), call.estimates, call.holes, call.panel, call.discFlag,
                           call.controlRun, call.wl1id, call.wl2id, run.lines, run.summary,
                           run.record, run.grade, run.mask, run.wholeBlood);
    return run;
}

// Hole 1 against the reference hole: sample absorbance A (800 nm
// corrected) and the plain 340 nm absorbance D.
void setSample(DiscReadings& disc, double A, double D, bool againstHole29 = false)
{
    // With a dark level of 100 these are net 1000 at 340 nm and 10000 at 800 nm, a ratio of 0.1.
    // The reference is built backwards from that: its 340 nm net is 10^D times larger and its net
    // ratio is 0.1 times 10^A. For A 0.01 and D 0.1 the reference reads 1358.93 and 12402.7.
    disc.hole1 = {1100, 10100};
    const QPair<double, double> reference = {100 + 1000 * std::pow(10, D),
                                             100 + 10000 * std::pow(10, D - A)};
    // The reference goes to three holes, so the values hold for whichever of them a panel measures
    // against.
    disc.hole4 = disc.hole26 = disc.hole12 = reference;
    // A sample that fails against its reference hole is tried again against hole 29. Giving hole
    // 29 the same readings makes the second try fail as well; otherwise its default readings can
    // let the sample pass.
    if (againstHole29)
        disc.hole29 = reference;
}

// Returns the first match, or an empty string when there is none, which the tests use to show that
// a line was not logged.
QString lineStartingWith(const QStringList& lines, const QString& prefix)
{
    for (const QString& line : lines) {
        if (line.startsWith(prefix))
            return line;
    }
    return QString();
}

} // namespace

// The light check, the hole check, and the sample and diluent check with
// the sample's interference indexes, as rules over readings and through
// the record's entry points.
class TestPreChecks : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. MiQC keeps state outside its objects, so a new root
    // folder alone would not separate the tests; that state is reset as well.
    void init()
    {
        m_root = std::make_unique<TestRoot>();
        MiQC::resetStateForTest();
    }
    // Releases the old root before init() builds the next one, so two roots never exist at the
    // same time.
    void cleanup() { m_root.reset(); }

    void lightCheck_data()
    {
        QTest::addColumn<LightReadings>("light");
        QTest::addColumn<QVector<int>>("panelWavelengths");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<quint32>("mask");
        const QVector<int> none;
        // The accepted range is 150 to 16382, both included. Below it the code is 0215, above it
        // 0216, and the detail names the wavelength with its deciding reading.
        QTest::newRow("340 at 149")
            << LightReadings{{0, {13000, 13000, 149}}} << none << false << "0215"
            << "29_340:149" << 0x100u;
        QTest::newRow("340 at 150") << LightReadings{{0, {150}}} << none << true << ""
                                    << "" << 0u;
        QTest::newRow("800 at 16382") << LightReadings{{8, {16382}}} << none << true << ""
                                      << "" << 0u;
        QTest::newRow("800 at 16383") << LightReadings{{8, {16383}}} << none << false << "0216"
                                      << "29_800:16383" << 0x200u;
        // 505 nm is judged only when the panel uses it. Index 3 stands for 505 nm, so the panel
        // list {4, 3} in the next row turns the same reading of 0 into a fault.
        QTest::newRow("505 unused at 0") << LightReadings{{3, {0}}} << none << true << ""
                                         << "" << 0u;
        QTest::newRow("505 used at 0")
            << LightReadings{{3, {0}}} << QVector<int>{4, 3} << false << "0215"
            << "29_505:0" << 0x100u;
        // The last reading of a wavelength decides: 100 and 100 are too low, but the final 2000
        // passes.
        QTest::newRow("only the last reading")
            << LightReadings{{0, {100, 100, 2000}}} << none << true << ""
            << "" << 0u;
        // 340 nm is too low and 800 nm too high, yet only the first is reported, so the mask holds
        // 0x100 without 0x200.
        QTest::newRow("first failing wavelength only")
            << LightReadings{{0, {100}}, {8, {16383}}} << none << false << "0215"
            << "29_340:100" << 0x100u;
        QTest::newRow("no readings") << LightReadings{} << none << true << ""
                                     << "" << 0u;
        // A lamp that did not flash: every wavelength dark.
        QTest::newRow("lamp dark")
            << LightReadings{{0, {40, 38, 41}}, {3, {12}}, {8, {90}}} << none << false << "0236"
            << "29_340:41" << 0x1000000u;
        QTest::newRow("dark but one wavelength lit")
            << LightReadings{{0, {40}}, {3, {12}}, {8, {9000}}} << none << false << "0215"
            << "29_340:40" << 0x100u;
        // An empty list for a judged wavelength counts as a reading of 0 and fails, whereas a
        // wavelength absent from the map, as in the row without readings, is no fault.
        QTest::newRow("judged wavelength without a reading")
            << LightReadings{{1, {}}} << none << false << "0215"
            << "29_405:0" << 0x100u;
    }
    void lightCheck()
    {
        QFETCH(LightReadings, light);
        QFETCH(QVector<int>, panelWavelengths);
        QFETCH(bool, passed);
        QFETCH(QString, code);
        QFETCH(QString, detail);
        QFETCH(quint32, mask);
        // The outputs start with leftovers to show that the check clears lines and summary itself,
        // even when it passes.
        QStringList lines{"stale"};
        QMap<QString, QVariant> summary{{"stale", 1}};
        iQCERRType bits = IQC_NONE;
        QCOMPARE(Test_0215(light, panelWavelengths, lines, summary, bits), passed);
        QCOMPARE(static_cast<quint32>(bits), mask);
        const QMap<QString, QVariant> expected =
            code.isEmpty() ? QMap<QString, QVariant>() : QMap<QString, QVariant>{{code, detail}};
        QCOMPARE(summary, expected);
        QVERIFY(!lines.contains("stale"));
        // The error line comes after the lines for the readings, so the last line is the verdict.
        if (!code.isEmpty())
            QCOMPARE(lines.last(), QStringLiteral("[ERR]%1: %2").arg(code, detail));
    }

    void lightCheckLogsEveryReading()
    {
        QStringList lines;
        QMap<QString, QVariant> summary;
        iQCERRType bits = IQC_NONE;
        // The map sorts by wavelength index, so the log runs from 340 to 800 nm whatever the order
        // given here. 505 nm at 20 is logged although this panel does not use it and it therefore
        // cannot fail.
        QVERIFY(Test_0215({{8, {9000, 9100}}, {0, {5000}}, {3, {20}}}, {}, lines, summary, bits));
        QCOMPARE(lines, QStringList({"0215/0216:29_340:5000", "0215/0216:29_505:20",
                                     "0215/0216:29_800:9000", "0215/0216:29_800:9100"}));
    }

    void wavelengthNames()
    {
        const QStringList names = {"340", "405", "450", "505", "546", "600", "630", "700", "800"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(Getwl(i), names.at(i));
        // Indexes past either end give an empty name instead of reading outside the table.
        QCOMPARE(Getwl(9), QString());
        QCOMPARE(Getwl(-1), QString());
    }

    void holeCheckFlagsDarkHoles()
    {
        // The third 340 nm reading is 10001, yet hole 5 must log an absorbance of exactly 1, which
        // is log10(10000/1000). Taking the last reading as the reference would print 1.00004, and
        // the exact mean would print 1.00001.
        const LightReadings light = {{0, {10000, 10000, 10001}}, {8, {10000, 10000, 10000}}};
        QMap<HoleWaveInfo, ads_hole> holes;
        holes.insert({1, 0, 8}, ads_hole(1, 1, 1, 1));
        // At 800 nm this hole gives log10(10000/300) = 1.52288 and is flagged. Hole 7 with 330
        // gives 1.48149 and is only logged, so the limit lies between the two.
        holes.insert({12, 0, 8}, ads_hole(1000, 300, 1, 1));
        holes.insert({5, 0, 8}, ads_hole(1000, 5000, 1, 1));
        holes.insert({7, 0, 8}, ads_hole(1000, 330, 1, 1));
        // A reading of 0 gives an infinite absorbance, which has to be flagged like any value over
        // the limit.
        holes.insert({9, 0, 8}, ads_hole(1000, 0, 1, 1));
        QStringList lines;
        QMap<QString, QVariant> summary;
        iQCERRType bits = IQC_NONE;
        // A flagged hole sets the mask and the summary but does not fail the check, so callers
        // cannot rely on the return value to learn of it.
        QVERIFY(Test_0234(light, holes, 0, 30, lines, summary, bits));
        QCOMPARE(bits, IQC_0234);
        // Holes are listed in ascending order, 9 before 12, although 12 was inserted first.
        QCOMPARE(summary.value("0234").toString(), QString("9:1 inf 12:1 1.52288 "));
        QCOMPARE(lines.mid(0, 3),
                 QStringList({"0234:5_340:1000", "0234:5_800:5000", "0234:5:1 0.30103"}));
        QVERIFY(lines.contains("0234:7:1 1.48149"));
        // Hole 1 reads 1 at both wavelengths and would be flagged at once if it were judged. It is
        // left out altogether, so not even its readings are logged.
        for (const QString& line : lines)
            QVERIFY2(!line.startsWith("0234:1_") && !line.startsWith("0234:1:"), qPrintable(line));
    }

    void holeCheckWithoutReferenceKeepsAbsorbanceZero()
    {
        QMap<HoleWaveInfo, ads_hole> holes;
        holes.insert({5, 0, 8}, ads_hole(1000, 10, 1, 1));
        QStringList lines;
        QMap<QString, QVariant> summary;
        iQCERRType bits = IQC_NONE;
        // The 340 nm reference is 0 and the 800 nm one is absent, so there is nothing to divide
        // by. Both absorbances stay 0, the readings are not logged and the hole is not flagged.
        QVERIFY(Test_0234({{0, {0, 0}}}, holes, 0, 30, lines, summary, bits));
        QCOMPARE(lines, QStringList({"0234:5:0 0"}));
        QCOMPARE(bits, IQC_NONE);
    }

    void holeCheckSkipsItsPanels_data()
    {
        QTest::addColumn<int>("panel");
        for (int panel : {4, 50, 84, 105})
            QTest::addRow("%d", panel) << panel;
    }
    void holeCheckSkipsItsPanels()
    {
        QFETCH(int, panel);
        QMap<HoleWaveInfo, ads_hole> holes;
        // Both readings are 0, which would be flagged on other panels. On these panels the check
        // returns before it touches its outputs, so the earlier line and summary entry stay; the
        // light check, in contrast, clears them.
        holes.insert({5, 0, 8}, ads_hole(0, 0, 1, 1));
        QStringList lines{"kept"};
        QMap<QString, QVariant> summary{{"kept", 1}};
        iQCERRType bits = IQC_NONE;
        QVERIFY(Test_0234({{0, {10000}}, {8, {10000}}}, holes, 0, panel, lines, summary, bits));
        QCOMPARE(lines, QStringList({"kept"}));
        QCOMPARE(summary.size(), 1);
        QCOMPARE(bits, IQC_NONE);
    }

    void absorbanceAgainstAReferenceHole()
    {
        DarkList wl1(9, 0);
        DarkList wl2(9, 0);
        wl1[0] = 100;
        wl2[8] = 50;
        // The second number is the gain, which divides the net reading. With the dark levels 100
        // and 50, a is (1100-100)/2 = 500, b is 2000, c is 50 and d is 1000.
        adgain a(1100, 2), b(2050, 1), c(200, 2), d(1050, 1);
        // (1000/2)/(2000) against (100/2)/(1000): log10(0.25) - log10(0.05).
        QCOMPARE(getA(a, b, c, d, 0, 1, 0, 1, 0, 8, 0, 8, wl1, wl2, 30),
                 std::log10(0.25) - std::log10(0.05));
        // The arguments 2 and the wavelength index 9 lie outside the values used in the other
        // calls; the result is then a plain 0.0.
        QCOMPARE(getA(a, b, c, d, 2, 2, 2, 2, 0, 8, 0, 9, wl1, wl2, 30), 0.0);
        // A net reading of 0 would make the logarithm infinite, so a fixed ceiling is returned:
        // 2.0 for panel 30, but 3.9 for panels 67 and 27.
        adgain dark(100, 1);
        QCOMPARE(getA(a, b, dark, d, 0, 1, 0, 1, 0, 8, 0, 8, wl1, wl2, 30), 2.0);
        QCOMPARE(getA(a, b, dark, d, 0, 1, 0, 1, 0, 8, 0, 8, wl1, wl2, 67), 3.9);
        QCOMPARE(getA(a, b, dark, d, 0, 1, 0, 1, 0, 8, 0, 8, wl1, wl2, 27), 3.9);
        // A short dark list reads as no dark rather than past its end.
        QCOMPARE(getA(a, b, c, d, 0, 1, 0, 1, 0, 8, 0, 8, DarkList(), DarkList(), 30),
                 std::log10(550.0 / 2050) - std::log10(100.0 / 1050));
    }

    void diluentFill_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<int>("discFlag");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint32>("mask");
        // Fullness is judged on log10(11900/net). 1300 has a net of 1200 and gives about 0.996,
        // which is full; 1100 has a net of 1000 and gives about 1.076, which is not.
        QTest::newRow("1300 fills") << 1300.0 << 0 << true << "" << 0u;
        QTest::newRow("1100 short") << 1100.0 << 0 << false << "0209" << 0x10u;
        // The disc flag changes the code and the mask bit, not the limit.
        QTest::newRow("1100 short, flagged disc") << 1100.0 << 1 << false << "0233" << 0x80u;
        QTest::newRow("at dark") << 100.0 << 0 << false << "0209" << 0x10u;
    }
    void diluentFill()
    {
        QFETCH(double, reading);
        QFETCH(int, discFlag);
        QFETCH(bool, full);
        QFETCH(QString, code);
        QFETCH(quint32, mask);
        adgain value(reading, 1);
        // The result is never negative, so -1 shows whether the function wrote the absorbance at
        // all.
        double absorbance = -1;
        iQCERRType bits = IQC_NONE;
        QString outCode;
        QCOMPARE(isDiluentFull(value, 0, 0, flatDark(), discFlag, absorbance, bits, outCode), full);
        QCOMPARE(outCode, code);
        QCOMPARE(static_cast<quint32>(bits), mask);
        // At or below the dark level there is no logarithm to take and the value is fixed at 2.0.
        // The absolute value matters for readings above 12000, where the logarithm turns negative.
        const double expected =
            reading <= 100 ? 2.0 : std::fabs(std::log10(11900.0 / (reading - 100)));
        QCOMPARE(absorbance, expected);
    }

    void sampleFill_data()
    {
        QTest::addColumn<double>("A");
        QTest::addColumn<double>("D");
        QTest::addColumn<int>("panel");
        QTest::addColumn<Estimates>("estimates");
        QTest::addColumn<QString>("subCode");
        const QMap<QString, double> none;
        // A is near 0, so the 340 nm drop D and the protein estimates decide. D is too small at
        // 0.1, and an ALB of 30 is below the limit for panel 30, although TP at 65 is high enough.
        QTest::newRow("flat, albumin low")
            << 0.01 << 0.1 << 30 << QMap<QString, double>{{"TP", 65}, {"ALB", 30}} << "0208a";
        QTest::newRow("flat, no estimate") << 0.01 << 0.1 << 30 << none << "0208b";
        QTest::newRow("flat, enough light drop") << 0.01 << 0.3 << 30 << none << "";
        // Estimates that equal their limits, 60 for TP and 35 for ALB, still count as enough and
        // make up for the small drop.
        QTest::newRow("flat, estimates at their limits")
            << 0.01 << 0.1 << 30 << QMap<QString, double>{{"TP", 60}, {"ALB", 35}} << "";
        // On panel 60 a TP of 45 and an ALB of 25 are enough, values that would both miss the
        // limits of panel 30.
        QTest::newRow("flat, lower limits from 50")
            << 0.01 << 0.1 << 60 << QMap<QString, double>{{"TP", 45}, {"ALB", 25}} << "";
        // With A clearly negative and D negative too, even a good TP does not help. The following
        // rows have a D of 0.1 and differ by whether an estimate is low or absent, which gives
        // 0208c or 0208d.
        QTest::newRow("negative, no light drop")
            << -0.5 << -0.1 << 30 << QMap<QString, double>{{"TP", 65}} << "0208e";
        QTest::newRow("negative, protein low")
            << -0.5 << 0.1 << 30 << QMap<QString, double>{{"TP", 30}} << "0208c";
        QTest::newRow("negative, no estimate") << -0.5 << 0.1 << 30 << none << "0208d";
        QTest::newRow("negative, enough light drop") << -0.5 << 0.25 << 30 << none << "";
        // A sample that absorbs clearly passes on A alone, with no drop and no estimates.
        QTest::newRow("sample absorbs") << 0.3 << 0.0 << 30 << none << "";
    }
    void sampleFill()
    {
        QFETCH(double, A);
        QFETCH(double, D);
        QFETCH(int, panel);
        // QFETCH is a macro, and the comma in QMap<QString, double> would split it into two
        // arguments; the alias avoids that.
        QFETCH(Estimates, estimates);
        QFETCH(QString, subCode);
        DiscReadings disc;
        setSample(disc, A, D);
        PreTestReadings r = disc.readings();
        double absorbance = 0;
        iQCERRType bits = IQC_NONE;
        QString outCode;
        const bool full =
            isSampleFull(r[0].first, r[0].second, r[1].first, r[1].second, 0, 1, 0, 1, 0, 8, 0, 8,
                         flatDark(), flatDark(), panel, absorbance, estimates, bits, outCode);
        QCOMPARE(full, subCode.isEmpty());
        QCOMPARE(outCode, subCode);
        // The sub-codes share one mask bit, so the reason for a failed sample is visible only in
        // the code string.
        QCOMPARE(bits, subCode.isEmpty() ? IQC_NONE : IQC_02081);
        // The readings were derived from A through powers of ten, so the way back through
        // logarithms is compared with a tolerance.
        QVERIFY(qAbs(absorbance - A) < 1e-9);
    }

    void aWellFilledDiscPasses()
    {
        DiscReadings disc;
        SampleCall call;
        call.estimates = {{"TP", 70}, {"ALB", 35.5}};
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(run.passed);
        QCOMPARE(run.mask, IQC_NONE);
        QVERIFY(run.summary.isEmpty());
        // The diluent value is log10(11900/6000). The hole 4 reading is printed beside it but does
        // not enter: a changed hole 4 leaves the value the same in the test with both fluids
        // missing.
        QVERIFY(run.lines.contains("0209: DiluentFull:0.297396 I3_340:6100 I4_340:6100"));
        // With net readings this is log10(6000/10000) - log10(3000/10000) = 0.30103. The estimates
        // follow in key order, so ALB comes before TP.
        QVERIFY(run.lines.contains("02081: SampleFull:0.30103 I1_340:3100 I1_800:10100 "
                                   "I4_340:6100 I4_800:10100 ALB:35.5 TP:70 "));
        QCOMPARE(run.lines.last(), QString("I29_340 = 12100, I29_800 = 12100, I1_340 = 3100, "
                                           "I1_800 = 10100,bWhooleBlood = 0"));
        QVERIFY(!run.wholeBlood);
    }

    void panelsWithoutTheCheck_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("4") << 4;
        QTest::newRow("50") << 50;
    }
    void panelsWithoutTheCheck()
    {
        QFETCH(int, panel);
        DiscReadings disc;
        // These readings would fail both the sample and, with hole 3 at 0, the diluent if the
        // panel were checked.
        setSample(disc, -0.5, -0.1);
        disc.hole3 = {0, 0};
        QStringList lines{"kept"};
        QMap<QString, QVariant> summary, record;
        int grade = 7;
        iQCERRType bits = IQC_NONE;
        // The flag starts as true to show that the skipped check leaves it alone. Only the grade
        // is reset, from 7 to 0.
        bool wholeBlood = true;
        QVERIFY(Test_0208(disc.readings(), {}, {}, panel, 0, 0, flatDark(), flatDark(), lines,
                          summary, record, grade, bits, wholeBlood));
        QCOMPARE(grade, 0);
        QCOMPARE(lines, QStringList({"kept"}));
        QVERIFY(wholeBlood);
        QCOMPARE(bits, IQC_NONE);
    }

    void diluentFaults_data()
    {
        QTest::addColumn<int>("discFlag");
        QTest::addColumn<QString>("code");
        QTest::addColumn<quint32>("mask");
        QTest::newRow("plain disc") << 0 << "0209" << 0x10u;
        QTest::newRow("flagged disc") << 1 << "0233" << 0x80u;
    }
    void diluentFaults()
    {
        QFETCH(int, discFlag);
        QFETCH(QString, code);
        QFETCH(quint32, mask);
        DiscReadings disc;
        // Net 1000 in hole 3 gives 1.07555, just over the limit, while the sample holes keep their
        // passing defaults.
        disc.hole3 = {1100, 10100};
        SampleCall call;
        call.discFlag = discFlag;
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(!run.passed);
        QCOMPARE(static_cast<quint32>(run.mask), mask);
        const QMap<QString, QVariant> expected = {
            {code, "DiluentFull:1.07555 I3_340:1100 I4_340:6100"}};
        QCOMPARE(run.summary, expected);
        // A diluent that passes is logged with the bare code as prefix. A failed one must not
        // appear in that form.
        QVERIFY(lineStartingWith(run.lines, code + ": ").isEmpty());
    }

    void diluentPanelsSkipTheDiluent()
    {
        DiscReadings disc;
        disc.hole3 = {0, 0};
        SampleCall call;
        call.panel = 84;
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(run.passed);
        // Hole 3 at 0 would fail elsewhere. On this panel the value stays 0 and is logged as a
        // pass.
        QVERIFY(run.lines.contains("0209: DiluentFull:0 I3_340:0 I4_340:6100"));
    }

    void sampleFaultCarriesItsSubCode()
    {
        DiscReadings disc;
        // Hole 29 gets the reference readings too, since the second try against it would otherwise
        // rescue the sample.
        setSample(disc, 0.01, 0.1, true);
        SampleCall call;
        call.estimates = {{"TP", 65}, {"ALB", 30}};
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(!run.passed);
        QCOMPARE(run.mask, IQC_02081);
        const QString detail = run.summary.value("02081").toString();
        QVERIFY2(detail.startsWith("SampleFull:0.01 I1_340:1100 I1_800:10100 I4_340:1358.93 "),
                 qPrintable(detail));
        // The sub-code closes the detail, after the estimates, while the summary key stays 02081
        // for whichever sub-code applied.
        QVERIFY2(detail.endsWith(" ALB:30 TP:65  0208a"), qPrintable(detail));
        QVERIFY(lineStartingWith(run.lines, "02081: ").isEmpty());
    }

    void retryAgainstHole29CanPass()
    {
        DiscReadings disc;
        setSample(disc, 0.01, 0.1);
        const SampleRun run = runSampleCheck(disc);
        QVERIFY(run.passed);
        QCOMPARE(run.mask, IQC_NONE);
        // The default hole 29 reads 12100 at both wavelengths, so its net ratio is 1 against 0.1
        // in hole 1 and the second try gives an absorbance of 1. The logged I4 readings are still
        // those of the first try, so this value cannot be recomputed from its own line.
        QCOMPARE(lineStartingWith(run.lines, "02081: "),
                 QString("02081: SampleFull:1 I1_340:1100 I1_800:10100 I4_340:1358.93 "
                         "I4_800:12402.7 "));
    }

    void sampleAndDiluentBothMissing_data()
    {
        QTest::addColumn<int>("discFlag");
        QTest::addColumn<QString>("key");
        QTest::addColumn<quint32>("mask");
        // On a plain disc the two faults merge into one code with a mask bit of its own, in place
        // of the separate sample and diluent bits.
        QTest::newRow("plain disc") << 0 << "02082" << 0x400000u;
        // On a flagged disc the bits stay separate, 0x80 for the diluent and 0x8 for the sample,
        // but the summary holds the diluent's key alone.
        QTest::newRow("flagged disc") << 1 << "0233" << 0x88u;
    }
    void sampleAndDiluentBothMissing()
    {
        QFETCH(int, discFlag);
        QFETCH(QString, key);
        QFETCH(quint32, mask);
        DiscReadings disc;
        setSample(disc, 0.01, 0.1, true);
        disc.hole3 = {1100, 10100};
        SampleCall call;
        call.discFlag = discFlag;
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(!run.passed);
        QCOMPARE(static_cast<quint32>(run.mask), mask);
        QCOMPARE(run.summary.keys(), QStringList({key}));
        if (discFlag == 0)
            QVERIFY(run.summary.value(key).toString().endsWith(
                " 0208b DiluentFull:1.07555 I3_340:1100 I4_340:1358.93  0209"));
    }

    void controlRunsSkipTheSample()
    {
        DiscReadings disc;
        setSample(disc, 0.01, 0.1, true);
        SampleCall call;
        call.controlRun = 1;
        // The same readings fail as a patient sample with 02081; as a control run they pass.
        QVERIFY(runSampleCheck(disc, call).passed);
        // The diluent is still judged in a control run, and the fault stays 0209 instead of the
        // merged 02082.
        disc.hole3 = {1100, 10100};
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(!run.passed);
        QCOMPARE(run.summary.keys(), QStringList({"0209"}));
    }

    void contaminatedHolesAreNotedOnly()
    {
        DiscReadings disc;
        disc.hole29 = {12100, 10000};
        SampleCall call;
        // The holes differ only in their second reading: 7900 is noted as contaminated and 8000 is
        // not. They are inserted out of order to show that the record lists them ascending.
        for (unsigned char hole : {9, 6, 10})
            call.holes.insert(hole, {adgain(5000, 1), adgain(hole == 10 ? 8000 : 7900, 1)});
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(run.passed);
        QCOMPARE(run.record.value("0241B").toString(), QString("HoleContaminated:6&9&"));
        QVERIFY(run.lines.contains("[ERR]HoleContaminated hole:6,A:0.21"));
        QVERIFY(run.lines.contains("[ERR]HoleContaminated hole:9,A:0.21"));
        // The lines carry the [ERR] mark, yet the mask stays empty and the run passes. The finding
        // goes to the record and not to the summary.
        QCOMPARE(run.mask, IQC_NONE);
    }

    void wholeBloodNeedsAllFourLimits_data()
    {
        QTest::addColumn<double>("lit");
        QTest::addColumn<double>("h340");
        QTest::addColumn<double>("h800");
        QTest::addColumn<bool>("wholeBlood");
        // Hole 29 must be above 10000 at both wavelengths, and hole 1 below 200 at 340 nm and
        // below 3000 at 800 nm. The comparisons are strict: the rows below put a reading exactly
        // on a limit and lose the flag.
        QTest::newRow("whole blood") << 10001.0 << 199.0 << 2999.0 << true;
        QTest::newRow("hole 29 at 10000") << 10000.0 << 199.0 << 2999.0 << false;
        QTest::newRow("hole 1 at 200") << 10001.0 << 200.0 << 2999.0 << false;
        QTest::newRow("hole 1 800 at 3000") << 10001.0 << 199.0 << 3000.0 << false;
    }
    void wholeBloodNeedsAllFourLimits()
    {
        QFETCH(double, lit);
        QFETCH(double, h340);
        QFETCH(double, h800);
        QFETCH(bool, wholeBlood);
        DiscReadings disc;
        disc.hole29 = {lit, lit};
        disc.hole1 = {h340, h800};
        const SampleRun run = runSampleCheck(disc);
        QCOMPARE(run.wholeBlood, wholeBlood);
        QVERIFY(run.lines.last().endsWith(wholeBlood ? "bWhooleBlood = 1" : "bWhooleBlood = 0"));
    }

    void missingReadingsFailWithoutReadingPastTheEnd_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("darkSize");
        QTest::addColumn<QString>("detail");
        QTest::newRow("seven entries") << 30 << 7 << 9 << "readings:7 wl1id:9 wl2id:9";
        // Eight entries are enough for panel 30 but not for panel 82, which also takes a reading
        // from hole 22.
        QTest::newRow("hole 22 missing") << 82 << 8 << 9 << "readings:8 wl1id:9 wl2id:9";
        // The dark list is indexed by wavelength, so five values would not reach 800 nm at index
        // 8. Both lists are therefore measured before they are used.
        QTest::newRow("short dark list") << 30 << 8 << 5 << "readings:8 wl1id:5 wl2id:9";
        QTest::newRow("no readings") << 30 << 0 << 9 << "readings:0 wl1id:9 wl2id:9";
    }
    void missingReadingsFailWithoutReadingPastTheEnd()
    {
        QFETCH(int, panel);
        QFETCH(int, entries);
        QFETCH(int, darkSize);
        QFETCH(QString, detail);
        PreTestReadings readings = DiscReadings().readings().mid(0, entries);
        QStringList lines;
        QMap<QString, QVariant> summary, record;
        int grade = 0;
        iQCERRType bits = IQC_NONE;
        bool wholeBlood = false;
        QVERIFY(!Test_0208(readings, {}, {}, panel, 0, 0, DarkList(darkSize, 100), flatDark(),
                           lines, summary, record, grade, bits, wholeBlood));
        // The code 0236 is shared with the light check's dark lamp; here the detail gives the
        // sizes found.
        QCOMPARE(bits, IQC_0236);
        QCOMPARE(summary.value("0236").toString(), detail);
    }

    void interference_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<double>("p340");
        QTest::addColumn<double>("p405");
        QTest::addColumn<double>("p450");
        QTest::addColumn<QStringList>("findings");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<int>("grade");
        // The same readings count as turbid on panel 30 and as clear on panel 67 in the next row,
        // because the limits depend on the panel.
        QTest::newRow("turbid") << 30 << 0.3 << 0.1 << 0.2 << QStringList{"Turbidity"} << 0x4u << 0;
        QTest::newRow("turbid below the graded limit")
            << 67 << 0.3 << 0.1 << 0.2 << QStringList() << 0u << 0;
        // Only graded panels, here 27 and 67, fill the grade. For icterus it is 0x1, 0x2 or 0x4
        // with rising strength.
        QTest::newRow("icterus, middle grade")
            << 27 << 0.1 << 0.0 << 1.38 << QStringList{"Icterus"} << 0x1u << 0x2;
        QTest::newRow("icterus, high grade")
            << 27 << 0.0 << 0.0 << 1.5 << QStringList{"Icterus"} << 0x1u << 0x4;
        // 405 and 450 nm are equal at 0.5, and only icterus is reported. At 0.6 against 0.5 in the
        // next row hemolysis joins it.
        QTest::newRow("icterus wins a tie")
            << 67 << 0.1 << 0.5 << 0.5 << QStringList{"Icterus"} << 0x1u << 0x1;
        // The grade is a set of bits: 0x9 joins the icterus grade 0x1 with a hemolysis grade of
        // 0x8. The mask 0x3 joins the two findings in the same way.
        QTest::newRow("icterus and hemolysis")
            << 67 << 0.1 << 0.6 << 0.5 << QStringList{"Hemolysis", "Icterus"} << 0x3u << 0x9;
        QTest::newRow("hemolysis, ungraded panel")
            << 30 << 0.1 << 0.6 << 0.5 << QStringList{"Hemolysis", "Icterus"} << 0x3u << 0;
        QTest::newRow("strong hemolysis")
            << 67 << 0.1 << 2.0 << 0.1 << QStringList{"Hemolysis"} << 0x2u << 0x20;
        // A high 340 nm value raises the ammonia fault in addition to turbidity, with bits of its
        // own in mask and grade.
        QTest::newRow("ammonia interference")
            << 67 << 3.5 << 0.0 << 0.0 << QStringList{"0237", "Turbidity"} << 0x10000004u << 0x40;
        QTest::newRow("clear sample") << 30 << 0.0 << 0.0 << 0.0 << QStringList() << 0u << 0;
    }
    void interference()
    {
        QFETCH(int, panel);
        QFETCH(double, p340);
        QFETCH(double, p405);
        QFETCH(double, p450);
        QFETCH(QStringList, findings);
        QFETCH(quint32, mask);
        QFETCH(int, grade);
        DiscReadings disc;
        disc.setInterference(p340, p405, p450);
        SampleCall call;
        call.panel = panel;
        // A control run leaves out the judgement of the sample fill, which the changed reference
        // readings could otherwise upset.
        call.controlRun = 1;
        const SampleRun run = runSampleCheck(disc, call);
        // Interference is reported but does not fail the run, so the findings have to be read from
        // summary, mask and grade.
        QVERIFY(run.passed);
        QCOMPARE(run.summary.keys(), findings);
        QCOMPARE(static_cast<quint32>(run.mask), mask);
        QCOMPARE(run.grade, grade);
    }

    void darkReadingRaisesTheAmmoniaFault()
    {
        DiscReadings disc;
        disc.setInterference(0, 0, 0);
        // A reading of 90 is below the dark level of 100, so the net value is negative. The 340 nm
        // result becomes the ceiling of 3.9, high enough for the ammonia fault.
        disc.hole4.first = 90;
        SampleCall call;
        call.panel = 67;
        call.controlRun = 1;
        const SampleRun run = runSampleCheck(disc, call);
        QCOMPARE(run.summary.value("0237").toString(),
                 QString("param340:3.9 param405:0 param450:0"));
        QVERIFY(run.mask & IQC_0237);
    }

    void interferenceLinesFollowTheFindings()
    {
        DiscReadings disc;
        disc.setInterference(0.3, 0.1, 0.2);
        SampleCall call;
        call.controlRun = 1;
        const SampleRun run = runSampleCheck(disc, call);
        QVERIFY(run.lines.at(0).startsWith("[ERR]Turbidity: "));
        // Hole 26 keeps net 10000 while hole 4 drops to 10000 times 10^-0.3 = 5011.87, or 5111.87
        // with the dark level. The logarithm of their ratio gives back the 0.3.
        QCOMPARE(run.lines.at(1),
                 QString("param340: param340:0.3 26_340:10100 26_800:10100 4_340:5111.87 "
                         "4_800:10100"));
        QVERIFY(run.lines.at(2).startsWith("param405: param405:0.1 26_405:10100 26_800:10100 "
                                           "4_405:8043.28 4_800:10100"));
        QVERIFY(run.lines.at(3).startsWith("param450: param450:0.2 26_450:10100 26_800:10100 "));
        // The indexes can be negative, which simply means no finding; only turbidity at 0.15 was
        // over its limit here.
        QCOMPARE(run.lines.mid(4, 3),
                 QStringList({"icterus:-0.06", "hemolysis:-0.15", "turbidity:0.15"}));
    }

    void interferenceLineLabels_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("prefixes");
        // Panels 27 and 67 log hole 28 against hole 29, the other panels a hole of their own
        // against hole 4. Panel 82 is mixed and takes 450 nm from hole 22 but the other two from
        // hole 12.
        QTest::newRow("27") << 27 << QStringList{"28_340", "28_405", "28_450", "29_340"};
        QTest::newRow("67") << 67 << QStringList{"28_340", "28_405", "28_450", "29_340"};
        QTest::newRow("82") << 82 << QStringList{"12_340", "12_405", "22_450", "4_340"};
        QTest::newRow("80") << 80 << QStringList{"19_340", "19_405", "19_450", "4_340"};
        QTest::newRow("30") << 30 << QStringList{"26_340", "26_405", "26_450", "4_340"};
        QTest::newRow("60") << 60 << QStringList{"12_340", "12_405", "12_450", "4_340"};
    }
    void interferenceLineLabels()
    {
        QFETCH(int, panel);
        QFETCH(QStringList, prefixes);
        DiscReadings disc;
        disc.hole22 = true;
        // The value 777 occurs in no other hole, so finding it in the 450 nm line proves that hole
        // 22 was used.
        disc.hole22At450And800 = {777, 10100};
        SampleCall call;
        call.panel = panel;
        call.controlRun = 1;
        const SampleRun run = runSampleCheck(disc, call);
        const QString p340 = lineStartingWith(run.lines, "param340: ");
        const QString p405 = lineStartingWith(run.lines, "param405: ");
        const QString p450 = lineStartingWith(run.lines, "param450: ");
        QVERIFY2(p340.contains(" " + prefixes.at(0) + ":"), qPrintable(p340));
        QVERIFY2(p340.contains(" " + prefixes.at(3) + ":"), qPrintable(p340));
        QVERIFY2(p405.contains(" " + prefixes.at(1) + ":"), qPrintable(p405));
        QVERIFY2(p450.contains(" " + prefixes.at(2) + ":"), qPrintable(p450));
        QCOMPARE(p450.contains(":777 "), panel == 82);
    }

    void zero800ReadingMeasuresNoInterference()
    {
        DiscReadings disc;
        disc.setInterference(0.3, 0.1, 0.2);
        // 800 nm is the divisor of the correction, so a 0 there leaves nothing to compute. The
        // parameter is logged as -1, the indexes stay at 0 and no finding is raised.
        disc.hole4.second = 0;
        SampleCall call;
        call.controlRun = 1;
        const SampleRun run = runSampleCheck(disc, call);
        QCOMPARE(run.mask, IQC_NONE);
        QVERIFY(lineStartingWith(run.lines, "param340: ").startsWith("param340: param340:-1 "));
        QVERIFY(run.lines.contains("icterus:0"));
    }

    // The run's log goes to the folder the run was built with, and to no
    // other test's folder.
    void logStaysInTheRunsFolder()
    {
        StartMode::setProjectTest(true);
        MiQC record(DravikCode(), PanelLotIndex(), QStringLiteral("./TmpData/first"));
        QVERIFY(!record.PreTestChk(LightReadings{{0, {149}}}, QVector<int>()));
        QVERIFY(TestRoot::readFile(m_root->app("TmpData/first/deviceinfo.txt"))
                    .contains("[ERR]0215: 29_340:149\n"));
        QVERIFY(!QFile::exists(m_root->app("TmpData/next/deviceinfo.txt")));
    }

    // The record's entry points: the rule's lines reach the device log, its
    // summary the record; the debug switch lets a failed check pass.
    void entryPointsRecordAndObeyTheDebugSwitch()
    {
        StartMode::setProjectTest(true);
        MiQC record(DravikCode(), PanelLotIndex(), QStringLiteral("./TmpData/run"));
        QVERIFY(!record.PreTestChk(LightReadings{{0, {149}}}, QVector<int>()));
        // From here on failed checks return true. The first call, made before the switch was set,
        // still had to return false.
        Diagnostics::setSkipIqc(true);
        QVERIFY(record.PreTestChk(LightReadings{{8, {16383}}}, QVector<int>()));
        // The second call adds its bit and summary entry to those of the first; nothing is cleared
        // between calls on one record.
        QCOMPARE(record.iQCErrType(), IQC_0215 | IQC_0216);
        QCOMPARE(record.iQCSummary().value("0215").toString(), QString("29_340:149"));
        QCOMPARE(record.iQCSummary().value("0216").toString(), QString("29_800:16383"));
        const QString log =
            QString::fromUtf8(TestRoot::readFile(m_root->app("TmpData/run/deviceinfo.txt")));
        QVERIFY(log.contains("[ERR]0215: 29_340:149\n"));
        QVERIFY(log.contains("0215/0216:29_800:16383\n[ERR]0216: 29_800:16383\n"));
    }

    void holeEntryPointReadsTheRecordsPanel()
    {
        QMap<HoleWaveInfo, ads_hole> holes;
        holes.insert({5, 0, 8}, ads_hole(0, 0, 1, 1));
        PanelLotIndex disc;
        // The panel comes from the index given to the constructor. Panel 84 is one that the hole
        // check skips, so the same two zero readings leave no trace there but are flagged for
        // panel 30.
        disc.panelid = 84;
        MiQC slowDisc(DravikCode(), disc, kRunFolder);
        QVERIFY(slowDisc.PreTestChk(LightReadings{{0, {10000}}, {8, {10000}}}, holes));
        QCOMPARE(slowDisc.iQCErrType(), IQC_NONE);
        disc.panelid = 30;
        MiQC record(DravikCode(), disc, kRunFolder);
        // The hole finding does not fail the entry point either, even with the debug switch off.
        QVERIFY(record.PreTestChk(LightReadings{{0, {10000}}, {8, {10000}}}, holes));
        QCOMPARE(record.iQCErrType(), IQC_0234);
        QVERIFY(record.iQCSummary().contains("0234"));
    }

    void sampleEntryPointUsesTheRecordsParametersAndFlags()
    {
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        // The dark levels now come from the stored configuration instead of an argument, so
        // McuInit has to load them before the record is built.
        cfg.wl1id = QList<quint8>(9, 100);
        cfg.wl2id = QList<quint8>(9, 100);
        CfgSettingIni::Instance()->setMcucfg(cfg);
        QVERIFY(MiQC::McuInit());
        PanelLotIndex panel30;
        panel30.panelid = 30;
        DravikCode code;
        // The disc type takes the place of the flag argument: the short diluent in hole 3 must
        // come out as 0233 and not as 0209.
        code.paneltype = 1;
        DiscReadings disc;
        disc.hole3 = {1100, 10100};
        disc.hole29 = {12100, 10000};
        disc.setInterference(0.3, 0.1, 0.2);
        // 150 is below 200 and 2000 below 3000, and hole 29 at 10001 is just above 10000, so the
        // whole blood limits are all met.
        disc.hole1 = {150, 2000};
        disc.hole29 = {10001, 10001};
        MiQC record(code, panel30, kRunFolder);
        HoleReadings holes{{6, {adgain(1, 1), adgain(7000, 1)}}};
        QVERIFY(!record.PreTestChk(disc.readings(), {}, holes));
        QVERIFY(record.iQCErrType() & IQC_0233);
        QVERIFY(record.iQCErrType() & IQC_TURBIDITY);
        QVERIFY(record.iQCSummary().contains("0233"));
        QVERIFY(record.iQCSummary().contains("Turbidity"));
        // The contamination note lands in the second summary, apart from the fault codes checked
        // above.
        QCOMPARE(record.iQCSummary1().value("0241B").toString(), QString("HoleContaminated:6&"));
        QVERIFY(record.wholeBlood());
    }

    // The photometer parameters loaded again while a run goes on (the
    // engineering link, an aging run, the run's own stability check) leave
    // its checks alone: the run took them when it started. A reference
    // reading below the start's dark level of 100 is the ammonia fault; on
    // the dark level of 50 loaded meanwhile it would not be.
    void runChecksOnTheParametersOfItsStart()
    {
        // Stores one dark level for all nine wavelengths in both lists and loads it. A failing
        // QVERIFY returns from the lambda only, so the test itself would go on.
        const auto loadDark = [](quint8 level) {
            McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
            cfg.wl1id = cfg.wl2id = QList<quint8>(9, level);
            CfgSettingIni::Instance()->setMcucfg(cfg);
            QVERIFY(MiQC::McuInit());
        };
        PanelLotIndex panel67;
        panel67.panelid = 67;
        DiscReadings disc;
        disc.setInterference(0, 0, 0);
        disc.hole4.first = 90;
        // Builds a record on the parameters loaded at the moment of the call. It returns a value,
        // so a QVERIFY, which returns nothing on failure, could not be used inside it.
        const auto started = [&] {
            MiQC record(DravikCode(), panel67, kRunFolder);
            record.setSample({PatientInfo(), 1, false});
            return record;
        };
        // The order matters: both records are built before either check runs, so when the first
        // one checks its readings, the dark level of 50 is already loaded.
        loadDark(100);
        MiQC run = started();
        loadDark(50);
        MiQC later = started();
        run.PreTestChk(disc.readings(), {}, {});
        later.PreTestChk(disc.readings(), {}, {});
        QVERIFY(run.iQCErrType() & IQC_0237);
        QCOMPARE(run.iQCSummary().value("0237").toString(),
                 QString("param340:3.9 param405:0 param450:0"));
        // On a dark level of 50 the reading of 90 leaves a net 40, and log10(10050/40) is about
        // 2.4, below the limit of the ammonia fault.
        QVERIFY(!(later.iQCErrType() & IQC_0237));
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_GUILESS_MAIN(TestPreChecks)
#include "tst_prechecks.moc"
