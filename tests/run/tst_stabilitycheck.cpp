// The in-run stability and hole check against the simulated photometer.
#include "phasebench.h"

#include "run/stabilitycheck.h"

#include <QTest>

namespace {

const QString kPanel = QStringLiteral("gangongjiancha");

} // namespace

class TestStabilityCheck : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, once the local bench is gone. The reader is
    // a singleton, so its state would otherwise carry over into the next test.
    void cleanup() { CLS_ReadSpiThread::resetInstanceForTest(); }

    void retunedDa_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("da0");
        QTest::addColumn<double>("da");
        // The changed rows fit da0 * 13000 / level + 1, rounded to two decimals: 40 * 13000 /
        // 12425 + 1 = 42.85. Both window edges, 12500 and 13500, belong to the window and leave
        // the drive at 40.
        QTest::newRow("below the window") << 12425 << 40 << 42.85;
        QTest::newRow("low edge") << 12500 << 40 << 40.0;
        QTest::newRow("high edge") << 13500 << 40 << 40.0;
        QTest::newRow("above the window") << 13501 << 40 << 39.52;
        QTest::newRow("dim lamp") << 6000 << 40 << 87.67;
    }
    void retunedDa()
    {
        QFETCH(int, level);
        QFETCH(int, da0);
        QFETCH(double, da);
        // QCOMPARE allows doubles only a tiny relative difference, so the function must return the
        // rounded value: 42.8511 would fail against 42.85.
        QCOMPARE(StabilityCheck::retunedDa(level, da0), da);
    }

    void steadyLampScansEveryHoleAndKeepsFlaggedDaValues()
    {
        PhaseBench b(kPanel, 3);
        b.bench.fpga.setNoise(0, 0);
        // A copy by value, taken first because the check can store new drive values in these
        // shared settings.
        const McuCfg before = CfgSettingIni::Instance()->getMcucfg();
        StabilityCheck(b.run).XENONFlash_ChkStable();
        QVERIFY(!b.run.qc.iQCSummary1().contains("0112"));
        QCOMPARE(b.run.flashPlan.size(), 24);
        QCOMPARE(b.run.flashPlan.first(), HoleWaveInfo(5, 0, 8));
        // One pair of readings for each of the 24 plan entries.
        QCOMPARE(b.run.holeScanReadings.size(), 24);
        for (const auto& pair : b.run.holeScanReadings)
            QVERIFY(pair.first.value > 1000 && pair.second.value > 1000);
        // Through the filled hole 29 the simulated lamp reads about 40 % of
        // the window at 340 nm: doubling the drive is recorded, not stored.
        const QString da = b.run.qc.iQCSummary1().value("0107B").toString();
        QVERIFY2(da.startsWith("channel:0 da = "), qPrintable(da));
        const McuCfg after = CfgSettingIni::Instance()->getMcucfg();
        // A reading at 40 % of the window asks for about 2.5 times the drive. That is past the
        // limit of twice, so the setting must keep its old value.
        QCOMPARE(after.wl340, before.wl340);
        // 800 nm needs less than twice its drive: that value is stored.
        QVERIFY(!da.contains("channel:8 "));
        // Channel numbers are wavelength indexes, so channel 8 is wl800. Its stored value must lie
        // above the old drive and at most at its double.
        QVERIFY(after.wl800 > before.wl800);
        QVERIFY(after.wl800 <= 2 * before.wl800);
    }

    void filledReagentHolesAreJudgedLost()
    {
        // The simulated reagent holes hold liquid, not a dry reagent: each
        // taking test's hole reads like hole 29 at 800 nm and counts as lost.
        PhaseBench b(kPanel, 3);
        b.bench.fpga.setNoise(0, 0);
        StabilityCheck(b.run).XENONFlash_ChkStable();
        // The lost holes are joined with '&'. Skipping empty parts means a separator at either end
        // adds no entry.
        const QStringList lost =
            b.run.qc.iQCSummary1().value("0242").toString().split('&', Qt::SkipEmptyParts);
        QStringList expected;
        for (const TestInfo& t : b.panel.tests) {
            // Tests can share a hole, which is reported once however many tests use it. Holes
            // below 6 are not expected in the list.
            if (t.hole() >= 6 && !expected.contains(QString::number(t.hole())))
                expected << QString::number(t.hole());
        }
        // Sorted as numbers, since the lists are compared position by position and as text "10"
        // would come before "6".
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& c) { return a.toInt() < c.toInt(); });
        QCOMPARE(lost, expected);
        QVERIFY(!b.run.qc.iQCSummary1().contains("0241A"));
        // The check records; it never fails the run.
        QCOMPARE(b.run.qc.iQCErrType(), IQC_NONE);
        QCOMPARE(b.run.step.load(), int(RunState::StepTesting));
    }

    void noisyLampIsRecordedUnderItsPairs()
    {
        PhaseBench b(kPanel, 3);
        // The counterpart of the runs with zero noise, where the 0112 entry must be absent.
        b.bench.fpga.setNoise(0.02, 0);
        StabilityCheck(b.run).XENONFlash_ChkStable();
        const QString text = b.run.qc.iQCSummary1().value("0112").toString();
        QVERIFY2(text.contains(" max:") && text.contains(",min"), qPrintable(text));
        QVERIFY(text.endsWith(' '));
    }

    void stalledCounterEndsTheCheckEarly()
    {
        PhaseBench b(kPanel, 3);
        // The counter stops at 200, so the collection cannot complete. The check then logs two
        // timeouts and one empty result, and ends before the hole scan.
        b.bench.fpga.setCounterStall(200);
        LogCapture log;
        StabilityCheck(b.run).XENONFlash_ChkStable();
        QCOMPARE(LogCapture::matching("0/1 collect over time").size(), 2);
        QCOMPARE(LogCapture::matching("Stabvec size 0").size(), 1);
        QVERIFY(b.run.holeScanReadings.isEmpty());
        // A stalled counter leaves its trace in the log only; no quality entry is written for it
        // here.
        QVERIFY(b.run.qc.iQCSummary1().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStabilityCheck)
#include "tst_stabilitycheck.moc"
