// The HDL-C collection of a two-phase panel against the simulated photometer.
#include "phasebench.h"

#include "run/hdlcphase.h"

#include <QTest>

#include <cmath>

namespace {

const QString kPanel = QStringLiteral("tangzhibanguangansuan");

// A run state after the first phase, with the HDL-C plan on the board.
void prepareSecondPhase(PhaseBench& b)
{
    // The plan below is built from this copy, so the panel must list an HDL-C test; with no match,
    // hdlcTest would keep what it held before.
    for (const TestInfo& t : b.panel.tests) {
        if (t.Name() == "HDL-C")
            b.run.hdlcTest = t;
    }
    // The packed plan is shared static state, so it has to be packed before sendPlan() reads it
    // back.
    ProjectInfCtl::PackHoleWaveInf_HDL_C(b.run.hdlcTest);
    QVERIFY(ProjectThread::sendPlan(ProjectInfCtl::getPackHoleWaveInf(), 2));
    b.run.step = RunState::StepHdlcTesting;
}

} // namespace

class TestHdlcPhase : public QObject
{
    Q_OBJECT

private slots:
    void tenCyclesGiveTheResult()
    {
        PhaseBench b(kPanel, 3);
        prepareSecondPhase(b);
        // The words of the plan itself are dropped here, so the log holds only what the phase
        // writes.
        b.bench.fpga.clearLog();
        QVERIFY(HdlcPhase(b.run).HDL_C_test());
        QCOMPARE(b.run.step.load(), int(RunState::StepFinished));
        QCOMPARE(b.run.closed, 1);
        QCOMPARE(b.run.checked.size(), 10);
        const TestRes r = b.run.resultMap.value("HDL-C");
        QCOMPARE(r.absbs.size(), 10);
        QVERIFY(r.calc_ready);
        QVERIFY(r.hdl_second);
        // The upper 16 bits select the register and the lower 16 carry the address. Ten cycles
        // over the two plan entries (measuring and control hole) give 20 addresses, running from 1
        // to 20.
        QList<quint16> addresses;
        for (quint32 w : b.bench.fpga.writtenWords()) {
            if ((w >> 16) == 0x2B)
                addresses.append(static_cast<quint16>(w & 0xFFFF));
        }
        QCOMPARE(addresses.size(), 20);
        QCOMPARE(addresses.first(), quint16(1));
        QCOMPARE(addresses.last(), quint16(20));
        double truth = 0;
        for (const SimDisc::Test& t : b.bench.disc.tests()) {
            if (t.name == "HDL-C")
                truth = t.truth;
        }
        QVERIFY2(std::fabs(r.result - truth) <= 0.05 * truth,
                 qPrintable(QString("%1 vs %2").arg(r.result).arg(truth)));
    }

    void shortCollectionFailsTheRun()
    {
        PhaseBench b(kPanel, 3);
        prepareSecondPhase(b);
        b.quietBoard();
        // A cycle needs two values, so a counter stuck at 5 fills two cycles and leaves the third
        // short: two absorbances, and read_count:3 in the summary.
        b.bench.fpga.setCounterStall(5);
        QVERIFY(!HdlcPhase(b.run).HDL_C_test());
        QCOMPARE(b.run.step.load(), int(RunState::StepFailed));
        QCOMPARE(b.run.errorKind.load(), int(RunState::ErrQualityCheck));
        const QString summary = b.run.qc.iQCSummary().value("0214").toString();
        QVERIFY2(summary.startsWith("ram_value:5 read_count:3 "), qPrintable(summary));
        QCOMPARE(b.run.resultMap.value("HDL-C").absbs.size(), 2);
        QVERIFY(!b.run.resultMap.value("HDL-C").calc_ready);
    }

    void stopResetsTheLamp()
    {
        PhaseBench b(kPanel, 3);
        prepareSecondPhase(b);
        b.run.stopFlag = true;
        b.bench.fpga.clearLog();
        QVERIFY(!HdlcPhase(b.run).HDL_C_test());
        // A stop is neither a finish nor a failure, so the step stays where prepareSecondPhase()
        // put it.
        QCOMPARE(b.run.step.load(), int(RunState::StepHdlcTesting));
        QVERIFY(b.bench.fpga.writtenWords().contains(spiWord(0x00, 0x13, 0x00, 0x01)));
    }
};

QTEST_GUILESS_MAIN(TestHdlcPhase)
#include "tst_hdlcphase.moc"
