// The absorbance collector against the simulated FPGA's sample memory.
#include "../instrument/fpgafixture.h"

#include "calc/calibrateinfo.h"
#include "calc/testres.h"
#include "config/cfgencrypt.h"
#include "config/startmode.h"
#include "platform/systempaths.h"
#include "run/testabsb.h"
#include "run/testdatafile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The folder the collector's run writes its per-test files to.
const QString kRunFolder = QStringLiteral("./TmpData/t#20261217/083000");

// Parses a local copy, so the caller's line stays as it is whatever the parser does to its
// argument.
TestInfo test(const QString& line)
{
    QString copy = line;
    return TestInfo(copy);
}

// Three tests: two end-point tests sharing control entry (26, 0, 8) and a
// rate test on (29, 0, 8); a derived test sits between them.
QVector<TestInfo> threeTests()
{
    // Each line starts with the name, the kind (1 for the rate test), the measuring hole, the
    // control hole and two wavelength indexes. NH3 thus measures hole 8 against (29, 0, 8). TBIL1
    // names the same hole as ALB.
    return {test("TP*0*6*26*0*8*0*100*10*0*0*0*0*0.03*0"),
            test("TBIL1*0*7*26*0*8*0*100*1*0*0*0*0*0.03*0"),
            test("ALB*0*7*26*0*8*0*100*10*0*0*0*0*0.03*0"),
            test("NH3*1*8*29*0*8*0*100*100*0*0*0*0*0*5")};
}

} // namespace

class TestTestAbsb : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<FpgaBench>();
        CalibrateInfo::resetInstanceForTest();
        m_panel.tests = threeTests();
        CorrectInfo tp;
        tp.name = "TP";
        tp.k = 80;
        tp.b = 2;
        CorrectInfo alb = tp;
        alb.name = "ALB";
        // The lines are static and shared by all results, so they are set anew before each test;
        // one test below clears them.
        TestRes::setCorrectInfo({tp, alb});
        m_results.clear();
        m_estimates.clear();
        m_series.clear();
        for (TestInfo& t : m_panel.tests)
            m_results.insert(t.Name(),
                             TestRes(t, CfgSettingIni::Instance()->getMcucfg(), m_panel.name));
        // The collector delivers through these maps: the tests read its output from m_results,
        // m_estimates and m_series. They are therefore cleared and filled before it is built.
        m_absb = std::make_unique<TestAbsb>(4, &m_panel, m_results, m_estimates, m_series);
        m_absb->setPanelId(1);
        m_absb->setDataFolder(kRunFolder);
    }
    void cleanup()
    {
        // The collector goes before the bench, because it reads from the bench's simulated FPGA.
        m_absb.reset();
        m_bench.reset();
    }

    // Memory of cycle `cycle`: entries in plan order (26,0,8) (29,0,8) then
    // the measuring holes 6, 7, 8; channel 1 gets `ch1`, channel 2 10000.
    void fillCycle(int cycle, QVector<quint16> ch1)
    {
        // Five entries a cycle, with addresses counted from 1: cycle 0 fills 1 to 5 and cycle 1
        // fills 6 to 10. The list must hold exactly five values in plan order, or readings land
        // under the wrong hole.
        m_bench->fpga.setSamples(1, cycle * 5 + 1, ch1);
        m_bench->fpga.setSamples(2, cycle * 5 + 1, QVector<quint16>(ch1.size(), 10000));
    }

    void readsEntriesInPlanOrderAtTheCycleBase()
    {
        fillCycle(0, {8000, 9000, 5000, 6000, 7000});
        fillCycle(1, {8100, 9100, 5100, 6100, 7100});
        // Drops what the setup wrote, so that only the collector's own accesses are compared.
        m_bench->fpga.clearLog();
        m_absb->Start(0);
        // Start takes the offset of the cycle's first entry, not the cycle number: 5 is the second
        // cycle.
        m_absb->Start(5);
        QList<quint16> addresses;
        for (quint32 w : m_bench->written()) {
            // Words with 0x2B in the upper 16 bits carry the sample address in the lower 16; other
            // writes are passed over.
            if ((w >> 16) == 0x2B)
                addresses.append(static_cast<quint16>(w & 0xFFFF));
        }
        QCOMPARE(addresses, (QList<quint16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // The shared control entry is read once per cycle, the derived test not at all.
        const TestRes& tp = m_results["TP"];
        QCOMPARE(tp.absbs.size(), 2);
        // TP's hole 6 is the third entry of the plan and its control the first, hence 5000 against
        // 8000 in cycle 0.
        QCOMPARE(tp.Getad().at(0).mhole_i, 5000.0);
        QCOMPARE(tp.Getad().at(0).chole_i, 8000.0);
        QCOMPARE(tp.Getad().at(1).chole_i, 8100.0);
        QCOMPARE(m_results["ALB"].Getad().at(1).mhole_i, 6100.0);
        QVERIFY(m_results["TBIL1"].absbs.isEmpty());
    }

    void rateTestKeepsTheFirstControlReading()
    {
        fillCycle(0, {8000, 9000, 5000, 6000, 7000});
        // The control at hole 29 moves from 9000 to 9500 between the cycles. The rate test must
        // stay with 9000 while its measuring hole moves on to 7100; an end-point test takes the
        // control of each cycle.
        fillCycle(1, {8100, 9500, 5100, 6100, 7100});
        m_absb->Start(0);
        m_absb->Start(5);
        const QVector<ads_ad> alt = m_results["NH3"].Getad();
        QCOMPARE(alt.at(0).chole_i, 9000.0);
        QCOMPARE(alt.at(1).chole_i, 9000.0);
        QCOMPARE(alt.at(1).mhole_i, 7100.0);
    }

    void holeSeriesKeepsThreeCyclesAndEstimatesAfterTheThird()
    {
        for (int c = 0; c < 5; ++c)
            fillCycle(c, {8000, 9000, 5000, 6000, 7000});
        for (int c = 0; c < 5; ++c)
            m_absb->Start(c * 5);
        // Five cycles ran, yet each series stops at three readings.
        QCOMPARE(m_series.value(HoleWaveInfo(6, 0, 8)).size(), 3);
        QCOMPARE(m_series.value(HoleWaveInfo(7, 0, 8)).size(), 3);
        QCOMPARE(m_series.value(HoleWaveInfo(8, 0, 8)).size(), 3);
        QCOMPARE(m_series.value(HoleWaveInfo(6, 0, 8)).at(2).i, quint16(5000));
        // Both estimates come from the mean of the first three absorbances.
        const TestRes& tp = m_results["TP"];
        QVERIFY(m_estimates.contains("TP"));
        const double mean = (tp.absbs.at(0) + tp.absbs.at(1) + tp.absbs.at(2)) / 3;
        // The estimate is the mean absorbance put through the correction line, with k = 80 and b =
        // 2 from init().
        QCOMPARE(m_estimates.value("TP"), mean * tp.k + tp.b);
        QVERIFY(m_estimates.contains("ALB"));
    }

    void estimatesNeedThreePointsAndAlbNeedsALine()
    {
        // init() has already built the results with lines for TP and ALB. Clearing them now must
        // still count, so the line has to be looked up when the estimate is made.
        TestRes::setCorrectInfo({});
        for (int c = 0; c < 3; ++c)
            fillCycle(c, {8000, 9000, 5000, 6000, 7000});
        m_absb->Start(0);
        m_absb->Start(5);
        QVERIFY(m_estimates.isEmpty());
        // Offset 10 is the third cycle, the first with enough points for an estimate.
        m_absb->Start(10);
        // TP without a line estimates 0; ALB without one stores nothing.
        QCOMPARE(m_estimates.value("TP", -1.0), 0.0);
        QVERIFY(!m_estimates.contains("ALB"));
    }

    void writesOneLinePerTestAndCycle()
    {
        // In project test mode the lines are written as plain text, so the file can be compared
        // directly with absb_info. The flag is static and outlives this test; the scrambling test
        // needs it off again.
        StartMode::setProjectTest(true);
        fillCycle(0, {8000, 9000, 5000, 6000, 7000});
        // The spy must be connected before Start, or it misses the signals. One signal comes for
        // each test that is measured, in panel order; the derived TBIL1 sends none, so NH3 is the
        // third.
        QSignalSpy checked(m_absb.get(), &TestAbsb::absbchked);
        m_absb->Start(0);
        QCOMPARE(checked.size(), 3);
        QCOMPARE(checked.at(2).at(0).toString(), QStringLiteral("NH3"));
        QFile file(SystemPaths::map(kRunFolder + "/TP.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), m_results["TP"].absb_info + "\n");
        QVERIFY(!QFile::exists(SystemPaths::map(kRunFolder + "/TBIL1.txt")));
        StartMode::setProjectTest(false);
    }

    void linesAreScrambledOutsideProjectTestAndAging()
    {
        fillCycle(0, {8000, 9000, 5000, 6000, 7000});
        m_absb->Start(0);
        QFile file(SystemPaths::map(kRunFolder + "/ALB.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The line end is not part of the scrambled text and has to go before unscrambling.
        const QString line = QString::fromUtf8(file.readAll()).trimmed();
        QCOMPARE(CfgEncrypt::unscramble(line), m_results["ALB"].absb_info);
        // Needed besides the comparison above: a line written in plain text could pass that one if
        // unscramble returned it unchanged.
        QVERIFY(line != m_results["ALB"].absb_info);
    }

    void runDataFilesStayInTheRunFolder()
    {
        // The test name becomes the file name, so a name that leads out of the folder and an empty
        // one must both be refused with false.
        QVERIFY(!TestDataFile::append(kRunFolder, "../escape", {"x"}, true));
        QVERIFY(!TestDataFile::append(kRunFolder, "", {"x"}, true));
        QVERIFY(TestDataFile::append(kRunFolder, "GLU", {"x"}, true));
        const QString folder = SystemPaths::map(kRunFolder);
        QVERIFY(QFile::exists(folder + "/GLU.txt"));
        QVERIFY(!QFile::exists(folder + "/../escape.txt"));
    }

    void finalCycleJudgesCurves()
    {
        // TP's curve keeps rising: it never settles; ALB is flat.
        for (int c = 0; c < 40; ++c)
            fillCycle(c, {8000, 9000, static_cast<quint16>(9000 - c * 60), 6000,
                          static_cast<quint16>(7000 - (c % 2) * 500)});
        // TP's hole falls by 60 a cycle, from 9000 to 6660. Hole 8 swings between 7000 and 6500,
        // so a straight line fits NH3 badly, and ALB's hole stays at 6000.
        QSignalSpy ends(m_absb.get(), &TestAbsb::unnormalend);
        QSignalSpy r2(m_absb.get(), &TestAbsb::unnormalR2);
        for (int c = 0; c < 39; ++c)
            m_absb->Start(c * 5);
        // After 39 cycles nothing may be judged yet, although TP has been rising all along.
        QVERIFY(!m_results["TP"].calc_ready);
        QCOMPARE(ends.size(), 0);
        // Offset 195 is the 40th cycle, which triggers the verdicts and marks the results ready.
        m_absb->Start(39 * 5);
        QVERIFY(m_results["TP"].calc_ready);
        // Just one signal: flat ALB has settled, and the rate test is reported through its R2
        // instead.
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends.at(0).at(0).toString(), QStringLiteral("TP"));
        QCOMPARE(r2.size(), 1);
        QCOMPARE(r2.at(0).at(0).toString(), QStringLiteral("NH3"));
        QVERIFY(r2.at(0).at(1).toDouble() < TestAbsb::kMinR2);
    }

    void stopHoldsAndRestartsCounting()
    {
        fillCycle(0, {8000, 9000, 5000, 6000, 7000});
        m_absb->Start(0);
        QCOMPARE(m_absb->cycleCount(), 1);
        m_absb->Stop();
        // Stop clears the count, so the same collector can begin again: the next Start gives 1,
        // not 2.
        QCOMPARE(m_absb->cycleCount(), 0);
        m_absb->Start(0);
        QCOMPARE(m_absb->cycleCount(), 1);
    }

    void settlingThresholdsTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("threshold");
        QTest::newRow("TP") << "TP" << 0.015;
        QTest::newRow("GLU") << "GLU" << 0.025;
        QTest::newRow("HDL-C") << "HDL-C" << 0.004;
        QTest::newRow("CRE") << "CRE" << 0.035;
        QTest::newRow("TG") << "TG" << 0.3;
        QTest::newRow("Ca2+") << "Ca2+" << 0.007;
        QTest::newRow("UA") << "UA" << 0.005;
        QTest::newRow("ALB") << "ALB" << 0.01;
        QTest::newRow("TBIL") << "TBIL" << 0.01;
        QTest::newRow("DBIL") << "DBIL" << 0.1;
        QTest::newRow("P") << "P" << 0.016;
        QTest::newRow("CHOL") << "CHOL" << 0.07;
    }
    void settlingThresholdsTable()
    {
        QFETCH(QString, name);
        QFETCH(double, threshold);
        bool found = false;
        // A name must be found for its row to mean anything: without the flag, a missing entry
        // would pass because the comparison never ran.
        for (const TestAbsb::EndThreshold& e : TestAbsb::endThresholds()) {
            if (name == QLatin1String(e.name)) {
                QCOMPARE(e.threshold, threshold);
                found = true;
            }
        }
        QVERIFY(found);
        // Twelve rows are listed above. The size check catches an entry added to the table without
        // a row here.
        QCOMPARE(TestAbsb::endThresholds().size(), 12);
    }

private:
    std::unique_ptr<FpgaBench> m_bench;
    ProjectInfo m_panel;
    QMap<QString, TestRes> m_results;
    QMap<QString, double> m_estimates;
    QMap<HoleWaveInfo, QVector<ads_hole>> m_series;
    // Declared last, so it is destroyed first, ahead of the panel and the maps it works on.
    std::unique_ptr<TestAbsb> m_absb;
};

QTEST_GUILESS_MAIN(TestTestAbsb)
#include "tst_testabsb.moc"
