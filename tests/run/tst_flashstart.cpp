// The flash start and the DA test of a run against the simulated photometer.
#include "phasebench.h"

#include "run/flashsequence.h"
#include "run/flashstart.h"

#include <QTest>

namespace {

const QString kPanel = QStringLiteral("gangongjiancha");

} // namespace

// The tests that run hardware build their own PhaseBench, so a fault set on the simulated board
// ends with that test.
class TestFlashStart : public QObject
{
    Q_OBJECT

private slots:
    void fixedHoles_data()
    {
        QTest::addColumn<int>("panelId");
        QTest::addColumn<QVector<int>>("holes");
        QTest::newRow("ordinary") << 3 << QVector<int>{1, 4, 3, 12, 26, 12, 4, 29};
        // Panel 67 changes holes within the same plan positions: 29 replaces 4 and 28 replaces 12,
        // so the length stays 8.
        QTest::newRow("67") << 67 << QVector<int>{1, 29, 3, 28, 26, 28, 29, 29};
        QTest::newRow("80") << 80 << QVector<int>{1, 4, 3, 19, 26, 19, 4, 29};
        QTest::newRow("82") << 82 << QVector<int>{1, 4, 3, 12, 26, 12, 4, 29, 22};
        QTest::newRow("97") << 97 << QVector<int>{1, 4, 3, 12, 26, 12, 4, 29, 22};
    }
    void fixedHoles()
    {
        QFETCH(int, panelId);
        QFETCH(QVector<int>, holes);
        const QVector<HoleWaveInfo> plan = FlashStart::fixedHoles(panelId);
        QCOMPARE(plan.size(), holes.size());
        for (int i = 0; i < plan.size(); ++i)
            QCOMPARE(int(plan.at(i).hole), holes.at(i));
        // The expected value borrows the entry's own hole, because that differs between panels;
        // the comparison is really about the 1 and the 2.
        QCOMPARE(plan.at(5), HoleWaveInfo(plan.at(5).hole, 1, 2));
        if (plan.size() == 9)
            QCOMPARE(plan.at(8), HoleWaveInfo(22, 2, 8));
    }

    // The chained mean of repeated readings, with the first pair accepting
    // a spread of exactly 600 and the chain after extra flashes needing less.
    void chainedMean_data()
    {
        QTest::addColumn<QVector<double>>("sorted");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("mean");
        QTest::newRow("first pair 600 apart") << QVector<double>{1000, 1600} << true << 0 << 1300;
        QTest::newRow("chain stops at 601")
            << QVector<double>{900, 1000, 1601} << false << 0 << 950;
        // Closeness is measured between neighbours, not from the first reading: 1601 is 601 above
        // 1000 but 501 above 1100, so it joins. The mean 3701 / 3 is cut to 1233.
        QTest::newRow("chain of three") << QVector<double>{1000, 1100, 1601} << false << 0 << 1233;
        // 13050 - 12450 is exactly 600, which the strict rule refuses, so the mean covers the
        // first two readings.
        QTest::newRow("600 ends a strict chain")
            << QVector<double>{12400, 12450, 13050} << false << 0 << 12425;
        QTest::newRow("no close pair") << QVector<double>{1000, 1601, 2300} << false << -1 << 0;
        QTest::newRow("late pair") << QVector<double>{3000, 3700, 3800} << false << 1 << 3750;
    }
    void chainedMean()
    {
        QFETCH(QVector<double>, sorted);
        QFETCH(bool, inclusive);
        QFETCH(int, first);
        QFETCH(int, mean);
        const FlashSequence::Closeness rule{600.0, inclusive};
        // firstClose returns the index where the first close pair starts, or -1. chainMean needs
        // that index, so it is skipped when no pair exists.
        QCOMPARE(FlashSequence::firstClose(sorted, rule), first);
        if (first >= 0)
            QCOMPARE(FlashSequence::chainMean(sorted, first, rule), mean);
    }

    void readsLightFixedAndEveryHole()
    {
        PhaseBench b(kPanel, 3);
        QVERIFY(!b.run.collecting);
        QVERIFY(FlashStart(b.run).XENONFlash_Start());
        QVERIFY(b.run.collecting);
        QCOMPARE(b.run.step.load(), int(RunState::StepTesting));
        QCOMPARE(b.run.lightReadings.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (const QVector<int>& three : b.run.lightReadings)
            QCOMPARE(three.size(), 3);
        // Through hole 29 the lamp reads well above the dark level.
        QVERIFY(b.run.lightReadings.value(0).at(0) > 3000);
        // Panel 3 uses the ordinary plan of eight fixed holes, and the first reading must carry
        // the gain configured as wl340.
        QCOMPARE(b.run.fixedHoleReadings.size(), 8);
        QCOMPARE(b.run.fixedHoleReadings.at(0).second.gain, int(b.run.mcucfg.wl340));
        for (int h = 5; h <= 28; ++h)
            QVERIFY2(b.run.allHoleReadings.contains(static_cast<unsigned char>(h)),
                     qPrintable(QString::number(h)));
        QVERIFY(!b.run.discCheckHoleReadings.contains(5));
        // Stays -1 if the panel has no TP test, which skips the check after the loop.
        int tpHole = -1;
        for (const TestInfo& t : b.panel.tests) {
            const HoleWaveInfo key(t.hole(), 0, 8);
            QVERIFY2(b.run.holeReadings.contains(key), qPrintable(t.Name()));
            QCOMPARE(b.run.allHoleReadings.value(t.hole()).second.gain, int(b.run.mcucfg.wl800));
            if (t.Name() == "TP")
                tpHole = t.hole();
        }
        if (tpHole >= 0)
            QVERIFY(!b.run.discCheckHoleReadings.contains(static_cast<unsigned char>(tpHole)));
        // The free holes' plain double-flash readings carry no gain.
        QCOMPARE(b.run.allHoleReadings.value(27).first.gain, 0);
    }

    // Without flashes the light check fails, yet the run goes on to the DA test, so its plan and
    // six readings are there although the start returns false.
    void lampFailureFailsTheLightCheck()
    {
        PhaseBench b(kPanel, 3);
        b.bench.fpga.setNoFlash(true);
        QVERIFY(!FlashStart(b.run).XENONFlash_Start());
        QCOMPARE(b.run.step.load(), int(RunState::StepFailed));
        QCOMPARE(b.run.errorKind.load(), int(RunState::ErrQualityCheck));
        QVERIFY(b.run.qc.iQCErrType() != IQC_NONE);
        // The DA test ran after the failed check.
        QCOMPARE(b.run.daTestPlan, FlashStart::daTestPlan());
        QCOMPARE(b.run.daTestReadings.size(), 6);
    }

    void stalledCounterWithoutSpeedIsACollectionFault()
    {
        PhaseBench b(kPanel, 3);
        b.quietBoard();
        // The stuck counter makes the collection stop early. With the motor speed at 0 the fault
        // must stay a plain 0214, without the 02141 flag.
        b.bench.fpga.setCounterStall(1499);
        LogCapture log;
        QVERIFY(!FlashStart(b.run).XENONFlash_Start());
        QCOMPARE(b.run.step.load(), int(RunState::StepFailed));
        QCOMPARE(b.run.errorKind.load(), int(RunState::ErrQualityCheck));
        // The error types are bits in a mask, so they are tested with & and not compared for
        // equality.
        QVERIFY(b.run.qc.iQCErrType() & IQC_0214);
        QVERIFY(!(b.run.qc.iQCErrType() & IQC_02141));
        const QString summary = b.run.qc.iQCSummary().value("0214").toString();
        QVERIFY2(summary.startsWith("ram_value:1499 motorspeed:0 zero:"), qPrintable(summary));
        QVERIFY(summary.endsWith(" 0214"));
        QCOMPARE(LogCapture::matching("ram_write_count:1499 motorspeed:0 zero:").size(), 1);
    }

    void stalledCounterAtSpeedWithLocationsInsideIsALeak()
    {
        PhaseBench b(kPanel, 3);
        b.quietBoard(1210);
        // A stall at a speed of 1210 is reported as a leak: the 02141 flag is set, and the summary
        // lists locations where the standstill case has zero.
        b.bench.fpga.setSpeedSource([] { return 1210; });
        b.bench.fpga.setNoise(0, 0);
        b.bench.fpga.setCounterStall(100);
        QVERIFY(!FlashStart(b.run).XENONFlash_Start());
        QVERIFY(b.run.qc.iQCErrType() & IQC_02141);
        const QString summary = b.run.qc.iQCSummary().value("0214").toString();
        QVERIFY2(summary.startsWith("ram_value:100 motorspeed:1210 location:"),
                 qPrintable(summary));
        QVERIFY(summary.endsWith(QStringLiteral(" 0214漏液")));
        // Cuts out the text between "location:" and the closing 0214 mark, then counts the
        // space-separated entries; 60 are expected.
        QCOMPARE(summary.section("location:", 1).section(" 0214", 0, 0).split(' ').size(), 60);
    }

    void daTestAppendsSixPairsEachTime()
    {
        PhaseBench b(kPanel, 3);
        FlashStart flash(b.run);
        QVERIFY(flash.DA1test());
        // The second call must add its six pairs after the first six and not replace them, which
        // makes 12.
        QVERIFY(flash.DA1test());
        QCOMPARE(b.run.daTestReadings.size(), 12);
        QVERIFY(b.run.daTestReadings.at(4).first > 1000);
    }

    void daTestWithoutCollectionLogsAndFails()
    {
        PhaseBench b(kPanel, 3);
        // Five counted writes are one short of the six the DA test reads, so it must return false,
        // store nothing and log both numbers once.
        b.bench.fpga.setCounterStall(5);
        LogCapture log;
        QVERIFY(!FlashStart(b.run).DA1test());
        QVERIFY(b.run.daTestReadings.isEmpty());
        QCOMPARE(LogCapture::matching("DAtest:ram_write_count:5 read_count:6 motorspeed:").size(),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestFlashStart)
#include "tst_flashstart.moc"
