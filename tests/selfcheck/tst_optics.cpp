/*
 * Drives MiQC's optical routines on a simulated photometer and reads the outcome from return
 * values and from the globals selfchk_code and selfchk_summary, where SELFCHK_9999 stands while no
 * fault has been raised. The rule tests hand numbers to the estimate and line fit functions or
 * write working and factory values for the pollution check. The adjustment and stability tests set
 * the lamp, drift or stall of the simulated FPGA and let the full routine run. Where a test
 * changes stored parameters and relies on MiQC's working copy, MiQC::McuInit has to follow the
 * change.
 */
#include "selfcheckbench.h"

#include "config/cfgsettingini.h"
#include "config/diagnostics.h"

#include <QTest>

#include <memory>

// The optical module adjustment and check and the light stability check,
// as rules and against the simulated photometer.
class TestOptics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so rows never share a
    // bench. cleanup() destroys the old bench first; with the assignment here alone, the new bench
    // would be built while the old one still existed.
    void init() { m_bench = std::make_unique<SelfCheckBench>(); }
    void cleanup() { m_bench.reset(); }

    void estimates_data()
    {
        QTest::addColumn<int>("reading");
        QTest::addColumn<double>("estimate");
        QTest::addColumn<bool>("needsCleaning");
        // Readings from 12500 to 13500 inclusive give the flat estimate 15.0. One count outside,
        // at 12499 or 13501, the value is computed from the reading, which is why the estimate
        // jumps to 16.6 or 15.44.
        QTest::newRow("12500") << 12500 << 15.0 << false;
        QTest::newRow("13500") << 13500 << 15.0 << false;
        QTest::newRow("12499") << 12499 << 16.6 << false;
        QTest::newRow("13501") << 13501 << 15.44 << false;
        QTest::newRow("16383") << 16383 << 12.9 << false;
        // The cleaning mark is set between the estimates 99.98 and 100.04, one count apart. It is
        // a hint only: the rows that set it still succeed and leave the code at SELFCHK_9999.
        QTest::newRow("99.98") << 1970 << 99.98 << false;
        QTest::newRow("100.04") << 1969 << 100.04 << true;
        QTest::newRow("254.91") << 768 << 254.91 << true;
    }
    void estimates()
    {
        QFETCH(int, reading);
        QFETCH(double, estimate);
        QFETCH(bool, needsCleaning);
        int index = 2;
        auto value = static_cast<unsigned short>(reading);
        // The list starts with an entry so that the comparison shows the estimate is appended and
        // earlier values stay.
        QVector<double> list{1.0};
        QVERIFY(MiQC::OptmodelAdjCompare(index, value, list));
        QCOMPARE(list, QVector<double>({1.0, estimate}));
        QCOMPARE(Diagnostics::needClean(), needsCleaning);
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
    }

    void saturatedReadingFails()
    {
        int index = 1;
        // One count above 16383, which estimates() still accepts. Nothing may be appended here, or
        // a saturated reading would enter the average of its group.
        unsigned short reading = 16384;
        QVector<double> list;
        QVERIFY(!MiQC::OptmodelAdjCompare(index, reading, list));
        QVERIFY(list.isEmpty());
        QCOMPARE(selfchk_code.load(), SELFCHK_0304);
        QCOMPARE(selfchk_summary.get(), QString("0304 405nm ad is 16384"));
    }

    // Two pollution events per process are tolerated with the current DA
    // value standing in; the third fails.
    void pollutionEventsAreCountedPerProcess()
    {
        SelfCheckBench::storeWavelengthDa(33);
        QVERIFY(MiQC::McuInit());
        int index = 8;
        unsigned short reading = 500;
        QVector<double> list;
        // A reading of 500 works out to 391, far above the 254.91 that still passes. The call
        // succeeds and appends the stored 33 instead, but the code and summary are already set, so
        // a true result does not mean that no fault was noted.
        QVERIFY(MiQC::OptmodelAdjCompare(index, reading, list));
        QCOMPARE(selfchk_code.load(), SELFCHK_0107);
        QCOMPARE(selfchk_summary.get(), QString("0107 800nm pollution 391"));
        QVERIFY(MiQC::OptmodelAdjCompare(index, reading, list));
        QCOMPARE(list, QVector<double>({33, 33}));
        QVERIFY(!MiQC::OptmodelAdjCompare(index, reading, list));
        QCOMPARE(list.size(), 2);
        QVERIFY(Diagnostics::needClean());
    }

    void noFlashCountsAsPollution()
    {
        int index = 0;
        // With a reading of 0 the estimate is infinite, and it must take the same tolerated path
        // as other pollution instead of ending up in the list as a number.
        unsigned short reading = 0;
        QVector<double> list;
        QVERIFY(MiQC::OptmodelAdjCompare(index, reading, list));
        QCOMPARE(selfchk_summary.get(), QString("0107 340nm pollution inf"));
        QVERIFY(Diagnostics::needClean());
    }

    void pollutionCheck_data()
    {
        QTest::addColumn<int>("working");
        QTest::addColumn<bool>("clean");
        // The factory value for 630 nm is 30, so 60 is exactly twice it and passes while 61 fails.
        // The other wavelengths differ from their factory values by at most one, so 630 nm alone
        // decides the result.
        QTest::newRow("twice the factory value") << 60 << true;
        QTest::newRow("one more") << 61 << false;
    }
    void pollutionCheck()
    {
        QFETCH(int, working);
        QFETCH(bool, clean);
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        cfg.wl340 = 40, cfg.wl405 = 30, cfg.wl450 = 25, cfg.wl505 = 22, cfg.wl546 = 20;
        cfg.wl600 = 22, cfg.wl630 = static_cast<quint8>(working), cfg.wl700 = 28, cfg.wl800 = 35;
        CfgSettingIni::Instance()->setMcucfg(cfg);
        FacInf inf = CfgSettingIni::Instance()->getFacInf();
        inf.wl340 = 39, inf.wl405 = 31, inf.wl450 = 25, inf.wl505 = 21, inf.wl546 = 20;
        inf.wl600 = 23, inf.wl630 = 30, inf.wl700 = 27, inf.wl800 = 34;
        CfgSettingIni::Instance()->setFacInf(inf);
        QVERIFY(MiQC::McuInit());
        QCOMPARE(MiQC::OptmodelChk(), clean);
        if (clean) {
            QCOMPARE(selfchk_code.load(), SELFCHK_9999);
            return;
        }
        QCOMPARE(selfchk_code.load(), SELFCHK_0107);
        QCOMPARE(selfchk_summary.get(),
                 QString("0107 630nm pollution mcucfg 61 facinf 30 mcucfg:40 30 25 22 20 22 61 28 "
                         "35 facinf:39 31 25 21 20 23 30 27 34"));
    }

    void lineFit_data()
    {
        QTest::addColumn<QVector<unsigned short>>("values");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("r2");
        // The fit counts x from 0, so b is the fitted value at the first element: 3, 5, 7, 9 gives
        // k 2 and b 3.
        QTest::newRow("rising line") << QVector<unsigned short>{3, 5, 7, 9} << 2.0 << 3.0 << 1.0;
        // Equal values have no spread to divide by, yet R2 has to come out as 1 and not as NaN.
        QTest::newRow("flat") << QVector<unsigned short>{4, 4, 4} << 0.0 << 4.0 << 1.0;
        QTest::newRow("two values") << QVector<unsigned short>{1, 9} << 8.0 << 1.0 << 1.0;
        // For 1, 3, 2 the means are x 1 and y 2, so k is 1/2 and b is 1.5. The squared residuals
        // 0.25, 1 and 0.25 add up to 1.5 against a total of 2, which gives R2 0.25.
        QTest::newRow("scattered") << QVector<unsigned short>{1, 3, 2} << 0.5 << 1.5 << 0.25;
    }
    void lineFit()
    {
        QFETCH(QVector<unsigned short>, values);
        QFETCH(double, k);
        QFETCH(double, b);
        QFETCH(double, r2);
        const QPair<double, double> line = MiQC::getkb(values);
        QVERIFY(qAbs(line.first - k) < 1e-12);
        QVERIFY(qAbs(line.second - b) < 1e-12);
        QVERIFY(qAbs(MiQC::getR2(values, line.first, line.second) - r2) < 1e-12);
    }

    // An aged lamp and detuned parameters: the adjustment finds DA values
    // that bring every wavelength back to about 13000 counts.
    void adjustmentConvergesFromADetunedStart()
    {
        m_bench->fpga.setLampScale(0.7);
        // The adjustment needs a full set of dark values and fails without one, so they are
        // measured before the DA values are detuned to 1.
        QVERIFY(MiQC::Dark_Current_Set());
        SelfCheckBench::storeWavelengthDa(1);
        QVERIFY(MiQC::McuInit());
        QVERIFY(MiQC::OptmodelAdj());
        for (int wl = 0; wl < 9; ++wl)
            QCOMPARE(m_bench->fpga.daValue(wl), quint16(15));
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
        QVERIFY(!Diagnostics::needClean());
        QCOMPARE(MiQC::workingParameters().wl340, CfgSettingIni::Instance()->getMcucfg().wl340);
        // The parameters found are loaded into the simulated photometer before the peaks are
        // measured. The 3 percent tolerance allows a peak less than 390 counts away from 13000.
        QVERIFY(MiQC::Load_Parameter());
        for (unsigned char wl = 0; wl < 9; ++wl) {
            const double peak = SelfCheckBench::flashPeak(wl);
            QVERIFY2(qAbs(peak - 13000) < 13000 * 0.03,
                     qPrintable(QStringLiteral("wl %1: %2").arg(wl).arg(peak)));
        }
    }

    void adjustmentFaults_data()
    {
        QTest::addColumn<double>("lamp");
        QTest::addColumn<double>("drift");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("summaryStart");
        QTest::newRow("saturated") << 4.0 << 0.0 << 0x0304u << "0304 340nm ad is 19560";
        QTest::newRow("polluted") << 0.1 << 0.0 << 0x0107u << "0107 340nm pollution 356.84";
        // The lamp is at its normal strength here, but the drift per flash keeps the estimates
        // falling, so no group settles and the routine gives up with 0109.
        QTest::newRow("never settles") << 1.0 << 0.008 << 0x0109u << "0109 340:";
    }
    void adjustmentFaults()
    {
        QFETCH(double, lamp);
        QFETCH(double, drift);
        QFETCH(quint32, code);
        QFETCH(QString, summaryStart);
        SelfCheckBench::storeWavelengthDa(20);
        QVERIFY(MiQC::McuInit());
        m_bench->fpga.setLampScale(lamp);
        m_bench->fpga.setDriftPerFlash(drift);
        QVERIFY(!MiQC::OptmodelAdj());
        QCOMPARE(static_cast<quint32>(selfchk_code.load()), code);
        const QString summary = selfchk_summary.get();
        QVERIFY2(summary.startsWith(summaryStart), qPrintable(summary));
        // A failed adjustment must leave the stored DA value at the 20 it started from.
        QCOMPARE(CfgSettingIni::Instance()->getMcucfg().wl340, quint8(20));
        if (code == 0x0109) {
            // 21 groups of three falling estimates and their average.
            QCOMPARE(summary.mid(summaryStart.size()).split(' ', Qt::SkipEmptyParts).size(), 84);
            QVERIFY(summary.endsWith(' '));
        }
    }

    void adjustmentWithoutDarkValuesFails()
    {
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        // Two dark values instead of nine. The code is the same 0109 as for an adjustment that
        // never settles, so only the summary tells the two apart.
        cfg.wl1id = {60, 63};
        CfgSettingIni::Instance()->setMcucfg(cfg);
        QVERIFY(MiQC::McuInit());
        QVERIFY(!MiQC::OptmodelAdj());
        QCOMPARE(selfchk_code.load(), SELFCHK_0109);
        QCOMPARE(selfchk_summary.get(), QString("0109 wl1id size 2"));
    }

    void stabilityOfEightPairs()
    {
        QVERIFY(MiQC::McuInit());
        QVERIFY(MiQC::Load_Parameter());
        // Capturing starts after the parameters are loaded, so the log compared below belongs to
        // the stability check. The lines are compared as a list, which fixes the order of the
        // pairs too.
        LogCapture log;
        QVERIFY(MiQC::StableChk());
        const QStringList lines = LogCapture::matching("wl1:");
        QCOMPARE(lines,
                 QStringList({"wl1:0 wl2:1 data:0", "wl1:1 wl2:3 data:0", "wl1:2 wl2:4 data:0",
                              "wl1:4 wl2:7 data:0", "wl1:3 wl2:5 data:0", "wl1:6 wl2:7 data:0",
                              "wl1:5 wl2:7 data:0", "wl1:4 wl2:8 data:0"}));
        QVERIFY(m_bench->written().contains(spiWord(0x01, 9, 29, 0x84)));
    }

    void stabilityWithoutValues_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::addColumn<QString>("line");
        QTest::newRow("samples do not arrive") << true << "0/1 collect over time";
        QTest::newRow("DA value 0") << false << "";
    }
    void stabilityWithoutValues()
    {
        QFETCH(bool, stall);
        QFETCH(QString, line);
        // Either the samples stall or the DA values are 0; both must end with an empty value list
        // and a failed check, before a line for a pair is logged.
        if (stall)
            m_bench->fpga.setCounterStall(500);
        else
            SelfCheckBench::storeWavelengthDa(0);
        LogCapture log;
        QVERIFY(!MiQC::StableChk());
        QVERIFY(log.captured().contains("Stabvec size 0"));
        QVERIFY(LogCapture::matching("wl1:").isEmpty());
        if (!line.isEmpty())
            QVERIFY(log.captured().contains(line));
    }

private:
    std::unique_ptr<SelfCheckBench> m_bench;
};

// The class is declared in a .cpp file, so the moc output is included below it; without that
// include the Q_OBJECT code would be missing at link time.
QTEST_GUILESS_MAIN(TestOptics)
#include "tst_optics.moc"
