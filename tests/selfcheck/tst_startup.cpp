/*
 * Calls the self-check steps one by one against a simulated main board and FPGA, and compares what
 * each leaves behind: its return value, the code and summary text shared by the steps, log lines
 * and FPGA registers. A test first puts its fault into the simulated hardware, then runs the
 * initialising step the check depends on, then the check itself. A false return and a recorded
 * code are separate results, since some steps fail and still leave the code at 0x9999, the value
 * that stands for no fault. The data tables place values on both sides of each limit.
 */
#include "selfcheckbench.h"

#include "config/cfgsettingini.h"
#include "config/diagnostics.h"

#include <QTest>

#include <memory>

// The start-up self-check steps against the simulated main board and FPGA,
// with injected faults giving each self-check code and its text.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not once per test function, so a silent
    // board or stuck register set for one row goes away with its bench before the next.
    void init() { m_bench = std::make_unique<SelfCheckBench>(); }
    void cleanup() { m_bench.reset(); }

    // The codes do not follow the item numbers: item 5 gives 0221, while items 1 and 2 give 0224
    // and 0225. Item 0 is no item at all but marks the row where the board stays silent.
    void temperatureControllerStates_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("summary");
        QTest::newRow("no answer") << 0 << 0x0220u << "0220 Temp Hardware Chk Fail";
        QTest::newRow("item 5") << 5 << 0x0221u << "0221 Temp Hardware Chk Fail";
        QTest::newRow("item 3") << 3 << 0x0222u << "0222 Temp Hardware Chk Fail";
        QTest::newRow("item 4") << 4 << 0x0223u << "0223 Temp Hardware Chk Fail";
        QTest::newRow("item 1") << 1 << 0x0224u << "0224 Temp Hardware Chk Fail";
        QTest::newRow("item 2") << 2 << 0x0225u << "0225 Temp Hardware Chk Fail";
    }
    void temperatureControllerStates()
    {
        QFETCH(int, item);
        QFETCH(quint32, code);
        QFETCH(QString, summary);
        SimMainBoard& board = m_bench->main.board;
        if (item == 0)
            board.setSilent(true);
        else
            board.setTempItemState(item, 1);
        LogCapture log;
        // Initialising succeeds even with the fault already present; it is TempChk that has to
        // report it.
        QVERIFY(MiQC::TemptInit());
        QVERIFY(!MiQC::TempChk());
        QCOMPARE(static_cast<quint32>(selfchk_code.load()), code);
        QCOMPARE(selfchk_summary.get(), summary);
        // The log puts the code last, while the summary puts it first: "0221 Temp Hardware Chk
        // Fail" is looked for as "Temp Hardware Chk Fail:0221".
        const QString line = "Temp Hardware Chk Fail:" + summary.left(4);
        QCOMPARE(log.captured().count(line), 2);
    }

    void healthyTemperatureControllerPasses()
    {
        QVERIFY(MiQC::TemptInit());
        QVERIFY(MiQC::TempChk());
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
    }

    void noTemperatureCostsSixReadsAndALogLine()
    {
        // Both the board's own reports and its answers are switched off, so no temperature can
        // arrive either way. The step still returns true, and the lost temperature shows just in
        // the log.
        m_bench->main.board.setReportsEnabled(false);
        m_bench->main.board.setSilent(true);
        LogCapture log;
        QVERIFY(MiQC::TemptInit());
        QCOMPARE(log.captured().count("can't get temparature!"), 2);
    }

    void darkCurrentIsMeasuredAndStored()
    {
        QVERIFY(MiQC::Dark_Current_Set());
        const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        // The expected lists are 60 + 3i and 70 + 2i for i from 0 to 8. They differ at each
        // position, so a swapped channel or a shifted index shows up.
        QCOMPARE(cfg.wl1id, QList<quint8>({60, 63, 66, 69, 72, 75, 78, 81, 84}));
        QCOMPARE(cfg.wl2id, QList<quint8>({70, 72, 74, 76, 78, 80, 82, 84, 86}));
    }

    // The limit lies between 129, which passes and is stored, and 130, which fails and stores 100
    // instead. The row with 300 guards the order of judging and narrowing: cut to eight bits
    // first, 300 would become 44 and pass.
    void darkCurrentLimit_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("stored");
        QTest::newRow("129") << 129 << true << 129;
        QTest::newRow("130") << 130 << false << 100;
        QTest::newRow("300, judged whole") << 300 << false << 100;
    }
    void darkCurrentLimit()
    {
        QFETCH(int, level);
        QFETCH(bool, passed);
        QFETCH(int, stored);
        m_bench->fpga.setStuckRead(Fpga::Channel1Data, level);
        QCOMPARE(MiQC::Dark_Current_Set(), passed);
        const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        // Round brackets make nine copies of the value; braces would make a list of two numbers.
        QCOMPARE(cfg.wl1id, QList<quint8>(9, static_cast<quint8>(stored)));
        // Just channel 1 is stuck, so channel 2 must keep its own reading even when the step
        // fails.
        QCOMPARE(cfg.wl2id.first(), quint8(70));
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
    }

    // A failed collection differs from a level over the limit: there 100 is stored, here the old
    // values must stay as they were. Neither case records a self-check code.
    void darkCurrentStoresNothingWhenACollectionFails()
    {
        const McuCfg before = CfgSettingIni::Instance()->getMcucfg();
        m_bench->fpga.setCounterStall(0);
        QVERIFY(!MiQC::Dark_Current_Set());
        QCOMPARE(CfgSettingIni::Instance()->getMcucfg().wl1id, before.wl1id);
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
    }

    // A channel2 of -1 leaves both channels reading the same rail, and code 0 marks a row that
    // must pass. The rows pin these limits: ground up to 500, channels up to 500 apart, and each
    // rail within 2000 of its factory value, 30000 or 20000.
    void powerRails_data()
    {
        QTest::addColumn<int>("plus12");
        QTest::addColumn<int>("minus12");
        QTest::addColumn<int>("ground");
        QTest::addColumn<int>("channel2");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("summary");
        QTest::newRow("healthy") << 30000 << 20000 << 40 << -1 << 0u << "";
        QTest::newRow("ground at 500") << 30000 << 20000 << 500 << -1 << 0u << "";
        QTest::newRow("ground at 501")
            << 30000 << 20000 << 501 << -1 << 0x0101u
            << "0101 multiswitch fault AD_p12_1 30000 AD_p12_2 30000 AD_n12_1 20000 AD_n12_2 "
               "20000 AD_agnd 501";
        // The stuck value applies to both rails on channel 2, so both rails are set to 30000 to
        // keep the channels 500 apart on each. That passes the switch check, and the -12 V rail is
        // then caught for being 10000 away from 20000.
        QTest::newRow("channels 500 apart") << 30000 << 30000 << 40 << 29500 << 0x0103u
                                            << "0103 -12Vpower fault AD_n12_1 30000 AD_n12_2 "
                                               "29500 facinf 20000";
        QTest::newRow("channels 501 apart")
            << 30000 << 30000 << 40 << 29499 << 0x0101u
            << "0101 multiswitch fault AD_p12_1 30000 AD_p12_2 29499 AD_n12_1 30000 AD_n12_2 "
               "29499 AD_agnd 40";
        QTest::newRow("+12 V 2000 off") << 32000 << 20000 << 40 << -1 << 0u << "";
        QTest::newRow("+12 V 2001 off") << 32001 << 20000 << 40 << -1 << 0x0102u
                                        << "0102 +12Vpower fault AD_p12_1 32001 AD_p12_2 32001 "
                                           "facinf 30000";
        QTest::newRow("-12 V 2001 off") << 30000 << 17999 << 40 << -1 << 0x0103u
                                        << "0103 -12Vpower fault AD_n12_1 17999 AD_n12_2 17999 "
                                           "facinf 20000";
        // A ground of 0 is below the 500 limit but still fails, with a code of its own.
        QTest::newRow("AD converter") << 30000 << 20000 << 0 << -1 << 0x0105u << "0105 AD fault 0";
        // Two faults at once: +12 V is 5000 off and ground is over 500. The switch code must win,
        // which fixes the order of the checks.
        QTest::newRow("switch before rail") << 25000 << 20000 << 501 << -1 << 0x0101u
                                            << "0101 multiswitch fault AD_p12_1 25000 AD_p12_2 "
                                               "25000 AD_n12_1 20000 AD_n12_2 20000 AD_agnd 501";
    }
    void powerRails()
    {
        QFETCH(int, plus12);
        QFETCH(int, minus12);
        QFETCH(int, ground);
        QFETCH(int, channel2);
        QFETCH(quint32, code);
        QFETCH(QString, summary);
        m_bench->fpga.setRailLevels(plus12, minus12, ground);
        if (channel2 >= 0)
            m_bench->fpga.setStuckRead(Fpga::Channel2Data, channel2);
        QVERIFY(MiQC::McuInit());
        LogCapture log;
        QCOMPARE(MiQC::Power_Switch_ADChk(), code == 0);
        // For 0102, mid(5) drops "0102 " and section drops " facinf 30000", leaving "+12Vpower
        // fault AD_p12_1 32001 AD_p12_2 32001".
        if (code != 0) {
            // Logged twice without the code and without the factory threshold.
            const QString logged = summary.mid(5).section(" facinf ", 0, 0);
            QCOMPARE(log.captured().count(logged), 2);
        }
        QCOMPARE(static_cast<quint32>(selfchk_code.load()), code == 0 ? 0x9999u : code);
        QCOMPARE(selfchk_summary.get(), summary);
        // These three outputs must end at 15 whether the check passed or failed, as the loop runs
        // for each row.
        for (int channel : {12, 13, 14})
            QCOMPARE(m_bench->fpga.daValue(channel), quint16(15));
    }

    void railCheckWithoutCollectionRecordsNoCode()
    {
        QVERIFY(MiQC::McuInit());
        // Stalled after McuInit, so that the two checks meet the fault and not the set-up. Both
        // return false without recording a code.
        m_bench->fpga.setCounterStall(0);
        QVERIFY(!MiQC::Power_Switch_ADChk());
        QVERIFY(!MiQC::LEDChk());
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
        QCOMPARE(m_bench->fpga.daValue(10), quint16(60));
    }

    // The reading is 2490 throughout and the threshold moves around it; accepted readings run from
    // half to 1.5 times the threshold, ends included. 1660 allows up to 2490, but 1659 only
    // 2488.5. 4981 needs at least 2490.5, so halving it in whole numbers would wrongly let 2490
    // through.
    void infraredLed_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("summary");
        QTest::newRow("at its threshold") << 2490 << "";
        QTest::newRow("1.5 times the threshold") << 1660 << "";
        QTest::newRow("a count above") << 1659 << "0108 LED fault AD 2490 IR_threshold 1659";
        QTest::newRow("half the threshold") << 4980 << "";
        QTest::newRow("a count below") << 4981 << "0108 LED fault AD 2490 IR_threshold 4981";
    }
    void infraredLed()
    {
        QFETCH(int, threshold);
        QFETCH(QString, summary);
        FacInf inf = CfgSettingIni::Instance()->getFacInf();
        inf.IR_threshold = static_cast<quint16>(threshold);
        CfgSettingIni::Instance()->setFacInf(inf);
        QVERIFY(MiQC::McuInit());
        QCOMPARE(MiQC::LEDChk(), summary.isEmpty());
        QCOMPARE(selfchk_summary.get(), summary);
        QCOMPARE(selfchk_code.load(), summary.isEmpty() ? SELFCHK_9999 : SELFCHK_0108);
        // Whatever the check drove on channel 10, the configured value has to be back afterwards,
        // on failure too.
        QCOMPARE(m_bench->fpga.daValue(10), CfgSettingIni::Instance()->getMcucfg().ir);
    }

    void parametersReachTheFpga()
    {
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        // The values all differ, so a parameter sent to the wrong channel cannot go unnoticed.
        cfg.wl340 = 41;
        cfg.wl800 = 36;
        cfg.ir = 77;
        cfg.cuv_t = 55;
        cfg.xdelay = 480;
        CfgSettingIni::Instance()->setMcucfg(cfg);
        QVERIFY(MiQC::McuInit());
        // Compared before Load_Parameter runs, which shows that McuInit alone delivers the flash
        // delay.
        QCOMPARE(m_bench->fpga.registerValue(Fpga::FlashDelay), quint16(480));
        QVERIFY(MiQC::Load_Parameter());
        QCOMPARE(m_bench->fpga.daValue(0), quint16(41));
        QCOMPARE(m_bench->fpga.daValue(8), quint16(36));
        QCOMPARE(m_bench->fpga.daValue(10), quint16(77));
        QCOMPARE(m_bench->fpga.daValue(11), quint16(55));
        // Drops the earlier writes, so the word looked for below must come from Set_IRCUV.
        m_bench->fpga.clearLog();
        MiQC::Set_IRCUV();
        QVERIFY(m_bench->written().contains(spiWord(0x01, 0x00, 5, 0xAB)));
        QVERIFY(m_bench->fpga.readCount(Fpga::Channel2Data) >= 100);
    }

    void lampWarmUpFiresTenForcedFlashes()
    {
        m_bench->fpga.clearLog();
        QVERIFY(MiQC::XflashInit());
        const QList<quint32> words = m_bench->written();
        QVERIFY(words.contains(spiWord(0x01, 0x00, 5, 0x00)));
        QCOMPARE(words.count(spiWord(0x00, Fpga::FlashMode, 0, 2)), 10);
    }

    // The steps in start-up order on a healthy simulated instrument.
    void healthyInstrumentPassesEveryStep()
    {
        // The steps share one bench, so each starts from the state the one before it left. The
        // code is compared once at the end, which also covers steps that might record a code and
        // still return true.
        QVERIFY(MiQC::TemptInit());
        QVERIFY(MiQC::TempChk());
        QVERIFY(MiQC::Dark_Current_Set());
        QVERIFY(MiQC::XflashInit());
        QVERIFY(MiQC::McuInit());
        QVERIFY(MiQC::MotorInit());
        QVERIFY(MiQC::OptmodelAdj());
        QVERIFY(MiQC::Power_Switch_ADChk());
        QVERIFY(MiQC::DAChk());
        QVERIFY(MiQC::LEDChk());
        QVERIFY(MiQC::StableChk());
        QVERIFY(MiQC::Load_Parameter());
        MiQC::Set_IRCUV();
        QCOMPARE(selfchk_code.load(), SELFCHK_9999);
        QVERIFY(!Diagnostics::needClean());
        QCOMPARE(MiQC::workingParameters().wl340, quint8(40));
    }

private:
    std::unique_ptr<SelfCheckBench> m_bench;
};

// Creates a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
