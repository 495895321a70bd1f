// The test phase: the special tests' arithmetic, and whole collections on
// the simulated photometer with their faults.
#include "phasebench.h"

#include "common/numberformat.h"
#include "config/cfgsettingini.h"
#include "platform/systempaths.h"
#include "run/flashstart.h"
#include "run/specialtests.h"
#include "run/testphase.h"

#include <QFile>
#include <QTest>

#include <cmath>

namespace {

// Builds a result straight from a made-up series, without any collection. The definition behind it
// is the same for every name, because the special tests are told apart by name; k and b are the
// record's own line.
TestRes record(const QString& name, QVector<double> series, double k = 1, double b = 0)
{
    QString line = name + "*0*6*26*0*8*0*100*1*0*0*0*0*0.03*0";
    TestInfo definition(line);
    TestRes r(definition, CfgSettingIni::Instance()->getMcucfg(), QString());
    r.absbs = series;
    r.absb = series.isEmpty() ? 0 : series.last();
    r.k = k;
    r.b = b;
    // Marks a result that apply() has not touched. The tests for missing or short input look for
    // this value.
    r.result = -1;
    return r;
}

using Results = QMap<QString, TestRes>;

void add(Results& r, const TestRes& t)
{
    r.insert(t.Name(), t);
}

} // namespace

class TestTestPhase : public QObject
{
    Q_OBJECT

private slots:
    void cycleplans()
    {
        // 600 cycles of 1 s take 600 s and 40 cycles of 4 s take 160 s, so the limits of 1200 s
        // and 300 s leave room for delays.
        QCOMPARE(TestPhase::cyclePlan(84).cycles, 600);
        QCOMPARE(TestPhase::cyclePlan(105).periodMs, 1000);
        QCOMPARE(TestPhase::cyclePlan(105).limitSeconds, 1200);
        QCOMPARE(TestPhase::cyclePlan(3).cycles, 40);
        QCOMPARE(TestPhase::cyclePlan(3).periodMs, 4000);
        QCOMPARE(TestPhase::cyclePlan(3).limitSeconds, 300);
    }

    void creAgainstItsBlank()
    {
        Results r;
        add(r, record("CRE", {0.5, 0.6, 0.7, 0.8}, 100, 2));
        add(r, record("CM", {0.1, 0.1, 0.2, 0.2}));
        SpecialTests::apply(r, 0);
        // The last three points are paired with the blank at the same position, and the first
        // point is unused: (0.6 + 0.5 + 0.5) / 3 = 0.533, which the line turns into 55.33.
        const double a = ((0.8 - 0.2) + (0.7 - 0.2) + (0.6 - 0.1)) / 3;
        QCOMPARE(r["CRE"].absb, a);
        QCOMPARE(r["CRE"].result, a * 100 + 2);
        QCOMPARE(r["CRE"].result_str, QStringLiteral("C:") + NumberFormat::general(a * 100 + 2));
    }

    void bilirubinSwitchPoint_data()
    {
        // The rows fit a switch point of TBIL2's k / 100: 40 gives 0.40, above A = 0.25, so
        // TBIL1's k of 50 applies; 25 gives 0.25 and 20 gives 0.20, and there TBIL's k of 10
        // applies.
        QTest::addColumn<double>("switchK");
        QTest::addColumn<double>("expectedK");
        // A below the switch point uses TBIL1's line; at it, TBIL's own.
        QTest::newRow("below") << 40.0 << 50.0;
        QTest::newRow("exactly at") << 25.0 << 10.0;
        QTest::newRow("above") << 20.0 << 10.0;
    }
    void bilirubinSwitchPoint()
    {
        QFETCH(double, switchK);
        QFETCH(double, expectedK);
        Results r;
        // A = mean of the last three (m + u) - mean of the first three u = 0.25.
        TestRes tbil = record("TBIL", {0.5, 0.25, 0.25, 0.25}, 10, 0);
        // 0.125 and 0.25 are exact in binary, so A is exactly 0.25 and the "exactly at" row tests
        // equality and not rounding.
        tbil.tbil_absbs = {0.125, 0.125, 0.125, 0.125};
        add(r, tbil);
        add(r, record("TBIL1", {}, 50, 0));
        add(r, record("TBIL2", {}, switchK, 0));
        SpecialTests::apply(r, 0);
        const double a = 0.25;
        QCOMPARE(r["TBIL"].absb, a);
        QCOMPARE(r["TBIL"].result, a * expectedK);
    }

    void dbilHalving_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("expected");
        // A = 0.25 with the upper line: R = 0.25 k + b.
        QTest::newRow("R exactly 6 is halved") << 20.0 << 1.0 << 3.0;
        QTest::newRow("R below 6 stays") << 20.0 << 0.9 << 5.9;
    }
    void dbilHalving()
    {
        QFETCH(double, k);
        QFETCH(double, b);
        QFETCH(double, expected);
        Results r;
        TestRes dbil = record("DBIL", {0.5, 0.25, 0.25, 0.25}, k, b);
        dbil.dbil_absbs = {0.0, 0.0, 0.0, 0.0};
        add(r, dbil);
        add(r, record("DBIL1", {}, 50, 0));
        // The small k puts the switch point below A, so DBIL's own line is used and not the 50 of
        // DBIL1.
        add(r, record("DBIL2", {}, 1, 0));
        SpecialTests::apply(r, 0);
        // Compared with a tolerance, since 0.9 and 5.9 have no exact binary form.
        QVERIFY(std::fabs(r["DBIL"].result - expected) < 1e-9);
    }

    void calciumNeedsAllThree()
    {
        Results r;
        TestRes ca = record("Ca", {0.2}, 4, 1);
        add(r, ca);
        add(r, record("Ca(2)", {0.9}));
        SpecialTests::apply(r, 0);
        // Ca(3) is still absent, so the result must keep its -1. The same map can be applied again
        // once the third record is in.
        QCOMPARE(r["Ca"].result, -1.0);
        add(r, record("Ca(3)", {0.4}));
        SpecialTests::apply(r, 0);
        // The first and third readings are weighted 150 to 45: (30 + 18) / 195 = 0.246, so A =
        // 0.654 and the result is about 3.615.
        const double a = 0.9 - (0.2 * 150 + 0.4 * 45) / 195;
        QCOMPARE(r["Ca"].absb, a);
        QCOMPARE(r["Ca"].result, a * 4 + 1);
    }

    void crpBase_data()
    {
        QTest::addColumn<QVector<double>>("series");
        QTest::addColumn<double>("base");
        // The base comes from the second to fourth points; the first is left out. Here it is
        // 1.0233, the last three average 1.6, and A is 0.5767.
        QTest::newRow("steady: the average")
            << QVector<double>{0.9, 1.00, 1.02, 1.05, 1.5, 1.6, 1.7} << (1.00 + 1.02 + 1.05) / 3;
        QTest::newRow("unsteady: the middle one")
            << QVector<double>{0.9, 1.00, 1.10, 1.05, 1.5, 1.6, 1.7} << 1.05;
        // The base points are also the last three here, so A is 0 within rounding and the result
        // is 7, the constant term.
        QTest::newRow("four points") << QVector<double>{0.9, 1.00, 1.10, 1.05} << 1.05;
    }
    void crpBase()
    {
        QFETCH(QVector<double>, series);
        QFETCH(double, base);
        Results r;
        add(r, record("cCRP", series, 2, 3));
        add(r, record("cCRP1", {}, 5, 7));
        SpecialTests::apply(r, 0);
        const int n = series.size();
        const double a = (series[n - 1] + series[n - 2] + series[n - 3]) / 3 - base;
        QVERIFY(std::fabs(r["cCRP"].absb - a) < 1e-12);
        // Two records supply the four coefficients: cCRP's k and b go with the cube and the
        // square, cCRP1's with the linear and constant terms. The steady row gives about 11.26.
        QVERIFY(std::fabs(r["cCRP"].result - (2 * a * a * a + 3 * a * a + 5 * a + 7)) < 1e-9);
    }

    void tooFewPointsEndTheSequence()
    {
        Results r;
        add(r, record("cCRP", {0.9, 1.0, 1.1}, 2, 3));
        add(r, record("cCRP1", {}, 5, 7));
        // Five points are too few for fSAA, as three are for cCRP.
        add(r, record("fSAA", {0.9, 1.0, 1.1, 1.2, 1.3}, 2, 3));
        add(r, record("fSAA1", {}, 5, 7));
        TestRes fib = record("FIB", {0.5});
        add(r, fib);
        add(r, record("FIB1", {}, 100, 50));
        // Motor type 1 would allow FIB, whose records are complete. Its -1 therefore shows that
        // the short series ended the sequence before FIB was reached.
        SpecialTests::apply(r, 1);
        QCOMPARE(r["cCRP"].result, -1.0);
        QCOMPARE(r["fSAA"].result, -1.0);
        QCOMPARE(r["FIB"].result, -1.0);
    }

    void fibrinogenOnlyWithMotorTypeOne()
    {
        Results r;
        add(r, record("FIB", {0.5}));
        add(r, record("FIB1", {}, 100, 50));
        SpecialTests::apply(r, 2);
        QCOMPARE(r["FIB"].result, -1.0);
        SpecialTests::apply(r, 1);
        // The line gives the exponent in hundredths: (0.5 * 100 + 50) / 100 = 1, so the result is
        // 10.
        QCOMPARE(r["FIB"].result, std::pow(10.0, (0.5 * 100 + 50) / 100));
        QCOMPARE(r["FIB"].absb, 0.5);
    }

    void wholeCollectionOnTheSimulator()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        QVERIFY(FlashStart(b.run).XENONFlash_Start());
        // The plan must be sent before the phase runs, because the collector reads the samples in
        // plan order.
        QVERIFY(ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), 2));
        // On failure the message lists the keys of the quality record, which show what fault ended
        // the phase.
        QVERIFY2(TestPhase(b.run).test(), qPrintable(b.run.qc.iQCSummary().keys().join(',')));
        QCOMPARE(b.run.step.load(), int(RunState::StepFinished));
        QCOMPARE(b.run.closed, 1);
        // All 40 cycles of the plan for panel 3 must have been collected.
        QCOMPARE(b.run.collector->cycleCount(), 40);
        for (const SimDisc::Test& truth : b.bench.disc.tests()) {
            if (ProjectInfCtl::isDerivedTest(truth.name))
                continue;
            const TestRes r = b.run.resultMap.value(truth.name);
            // Allows 3 % of the true value plus 0.05. The fixed part matters for small values: a
            // truth of 1 may be off by 0.08, one of 70 by 2.15.
            QVERIFY2(
                std::fabs(r.result - truth.truth) <= 0.03 * std::fabs(truth.truth) + 0.05,
                qPrintable(QString("%1: %2 vs %3").arg(truth.name).arg(r.result).arg(truth.truth)));
            QFile file(SystemPaths::map(b.run.dataFolder + "/" + truth.name + ".txt"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines =
                QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            // 40 lines from the cycles, then the result text at index 40 and the "Absb:" line at
            // 41.
            QCOMPARE(lines.size(), 42);
            QCOMPARE(lines.at(40), r.result_str);
            QVERIFY(lines.at(41).startsWith("Absb:"));
        }
    }

    void collectionFaultAtTheFirstCycle()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        QVERIFY(ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), 2));
        b.quietBoard();
        const int size = ProjectInfCtl::getHoleWaveInfSize();
        // One sample short of a full cycle, so the first cycle can never complete.
        b.bench.fpga.setCounterStall(size - 1);
        QVERIFY(!TestPhase(b.run).test());
        QCOMPARE(b.run.step.load(), int(RunState::StepFailed));
        QCOMPARE(b.run.errorKind.load(), int(RunState::ErrQualityCheck));
        const QString summary = b.run.qc.iQCSummary().value("0214").toString();
        // The record names the count that was reached, size - 1, and the read during which it
        // stalled, the first.
        QVERIFY2(summary.startsWith(
                     QString("ram_value:%1 read_count:1 motorspeed:0 zero:").arg(size - 1)),
                 qPrintable(summary));
        QCOMPARE(b.run.collector->cycleCount(), 0);
    }

    void stopEndsThePhaseWithoutAFault()
    {
        PhaseBench b(QStringLiteral("gangongjiancha"), 3);
        QVERIFY(ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), 2));
        // Set before the phase starts, so it must end without collecting a cycle.
        b.run.stopFlag = true;
        QVERIFY(!TestPhase(b.run).test());
        // test() returns false for a stop as well as for a fault. What tells them apart is the
        // step, which stays at StepTesting, and the empty error type.
        QCOMPARE(b.run.step.load(), int(RunState::StepTesting));
        QCOMPARE(b.run.qc.iQCErrType(), IQC_NONE);
        QCOMPARE(b.run.collector->cycleCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTestPhase)
#include "tst_testphase.moc"
