// The photometer board control: DA words, parameters, version text,
// corrections, disc detection, the forced collection and the drawer
// commands, against the simulated FPGA and main board.
#include "fpgafixture.h"

#include "config/cfgsettingini.h"
#include "config/devicesettingini.h"
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Drives McuCtl and compares what reaches the simulated boards: the words written to the FPGA in
// exact order, the number of register reads, and the frames received by the main board. Most tests
// clear the FPGA's log just before the call they examine.
class TestMcuCtl : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<FpgaBench>(); }
    void cleanup() { m_bench.reset(); }

    // A word is 0x00, then 0x60 plus the channel, then the value with its high byte first. Channel
    // 10 with 300 gives 0x6A and 0x01 0x2C.
    void daWords_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<quint32>>("words");
        QTest::newRow("IR LED 300") << 10 << 300 << spiWords({{0x00, 0x6A, 0x01, 0x2C}});
        QTest::newRow("505 nm 40") << 3 << 40 << spiWords({{0x00, 0x63, 0x00, 0x28}});
        QTest::newRow("340 nm full") << 0 << 0xFFFF << spiWords({{0x00, 0x60, 0xFF, 0xFF}});
        QTest::newRow("last self-check channel") << 14 << 1 << spiWords({{0x00, 0x6E, 0x00, 0x01}});
        // Channels above 14 must write nothing at all. For 255 the sum 0x60 + 255 would not even
        // fit the address byte.
        QTest::newRow("channel 15 does not exist") << 15 << 1 << QList<quint32>{};
        QTest::newRow("channel 255 neither") << 255 << 1 << QList<quint32>{};
    }
    void daWords()
    {
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(QList<quint32>, words);
        McuCtl* mcu = McuCtl::Instance();
        // Cleared after the instance is fetched, so that writes made while it is set up are not
        // counted.
        m_bench->fpga.clearLog();
        mcu->DA_SetValue(static_cast<unsigned char>(channel), static_cast<unsigned short>(value));
        QCOMPARE(m_bench->written(), words);
    }

    void loadParameterWritesElevenChannelsButNotWhite()
    {
        McuCfg stored = CfgSettingIni::Instance()->getMcucfg();
        // Each channel gets a value of its own, so two swapped channels would show. The 99 for wht
        // must not appear among the written words.
        stored.wl340 = 11, stored.wl405 = 12, stored.wl450 = 13, stored.wl505 = 14;
        stored.wl546 = 15, stored.wl600 = 16, stored.wl630 = 17, stored.wl700 = 18;
        stored.wl800 = 19, stored.wht = 99, stored.ir = 500, stored.cuv_t = 61;
        QVERIFY(CfgSettingIni::Instance()->setMcucfg(stored));
        McuCtl* mcu = McuCtl::Instance();
        m_bench->fpga.clearLog();
        McuCfg cfg;
        QVERIFY(mcu->Load_Parameter(cfg));
        QCOMPARE(cfg.ir, quint16(500));
        QList<quint32> expected;
        // Registers 0x60 to 0x68 take 11 to 19 in order. 0x69 is left out, and ir and cuv_t follow
        // at 0x6A and 0x6B, with 500 as 0x01 0xF4.
        for (int n = 0; n < 9; ++n)
            expected << spiWord(0x00, 0x60 + n, 0x00, 11 + n);
        expected << spiWord(0x00, 0x6A, 0x01, 0xF4) << spiWord(0x00, 0x6B, 0x00, 61);
        QCOMPARE(m_bench->written(), expected);
    }

    void saveParameterStoresWithoutTouchingTheBoard()
    {
        McuCtl* mcu = McuCtl::Instance();
        m_bench->fpga.clearLog();
        McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
        cfg.wl546 = 77;
        mcu->Save_Parameter(cfg);
        QVERIFY(m_bench->written().isEmpty());
        // A new instance has to load the value from storage; one kept only in the old object's
        // memory would fail the next check.
        CfgSettingIni::resetInstanceForTest();
        QCOMPARE(CfgSettingIni::Instance()->getMcucfg().wl546, quint8(77));
    }

    // High and low byte are each written in decimal with at least two digits and then joined:
    // 0x021B is 2 and 27, giving "0227". A byte of 100 or more keeps its three digits.
    void versionText_data()
    {
        QTest::addColumn<int>("reply"); // -1: the FPGA gives nothing plausible (00 00)
        QTest::addColumn<QString>("text");
        QTest::newRow("3.2") << 0x0302 << "0302";
        QTest::newRow("2.27") << 0x021B << "0227";
        QTest::newRow("above 99 is not cut") << 0xFFFF << "255255";
        QTest::newRow("1.100") << 0x0164 << "01100";
        QTest::newRow("dead FPGA") << -1 << "0000";
    }
    void versionText()
    {
        QFETCH(int, reply);
        QFETCH(QString, text);
        // The reply is set before the instance is fetched, because the first check reads
        // fpgaVersion without a call that would refresh it.
        if (reply < 0)
            m_bench->fpga.setStuckRead(0x0E, 0);
        else
            m_bench->fpga.setVersion(static_cast<quint8>(reply >> 8), static_cast<quint8>(reply));
        McuCtl* mcu = McuCtl::Instance();
        QCOMPARE(mcu->fpgaVersion, text);
        m_bench->fpga.setVersion(4, 1);
        // Releases the register held by the "dead FPGA" row, so that the new version can be read.
        m_bench->fpga.setStuckRead(0x0E, -1);
        QCOMPARE(mcu->GetLastFPGAVersion(), QString("0401"));
        QCOMPARE(mcu->fpgaVersion, QString("0401"));
    }

    // Each raw value is divided by 50 without remainder, and from a certain version on multiplied
    // by 4. That version is 2.27 for variant 0 and 3.02 for variant 2. The division comes first:
    // 2049 gives 40 and then 160, whereas multiplying first would give 163.
    void correction_data()
    {
        QTest::addColumn<int>("zero");
        QTest::addColumn<int>("nonZero");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("version");
        QTest::addColumn<QVector<int>>("out");
        QTest::newRow("variant 0, 2.26") << 1000 << 2049 << 0 << 0x021A << QVector<int>{20, 40};
        QTest::newRow("variant 0, 2.27") << 1000 << 2049 << 0 << 0x021B << QVector<int>{80, 160};
        QTest::newRow("variant 1, 2.27") << 1000 << 2049 << 1 << 0x021B << QVector<int>{80, 160};
        QTest::newRow("variant 2, 3.01") << 1000 << 2049 << 2 << 0x0301 << QVector<int>{20, 40};
        QTest::newRow("variant 2, 3.02") << 1000 << 2049 << 2 << 0x0302 << QVector<int>{80, 160};
        QTest::newRow("below one step") << 49 << 65535 << 0 << 0x0101 << QVector<int>{0, 1310};
    }
    void correction()
    {
        QFETCH(int, zero);
        QFETCH(int, nonZero);
        QFETCH(int, variant);
        QFETCH(int, version);
        QFETCH(QVector<int>, out);
        QVERIFY(DeviceSettingIni::Instance()->setFPGA(variant));
        m_bench->fpga.setVersion(static_cast<quint8>(version >> 8), static_cast<quint8>(version));
        m_bench->fpga.setCorrections(static_cast<quint16>(zero), static_cast<quint16>(nonZero));
        // Three old entries show that the result is replaced by exactly two values, not appended
        // to.
        QVector<int> result{7, 7, 7};
        McuCtl::Instance()->Read_Correction(result);
        QCOMPARE(result, out);
    }

    void deadFpgaReadsZeroCorrections()
    {
        // An FPGA that is not loaded reads as all ones. The version becomes 255.255, which counts
        // as a new one, so 65535 / 50 = 1310 is multiplied by 4.
        m_bench->fpga.setLoaded(false);
        QVector<int> result;
        McuCtl::Instance()->Read_Correction(result);
        QCOMPARE(McuCtl::Instance()->fpgaVersion, QString("255255"));
        QCOMPARE(result, QVector<int>({1310 * 4, 1310 * 4}));
        // With the simulated FPGA gone as well, reads give zeros instead of ones: version "0000"
        // and two corrections of 0.
        m_bench->fpga.stop();
        // Every user of the link goes with it: none keeps the old one.
        resetFpgaLink();
        McuCtl::Instance()->Read_Correction(result);
        QCOMPARE(McuCtl::Instance()->fpgaVersion, QString("0000"));
        QCOMPARE(result, QVector<int>({0, 0}));
        QVERIFY(!McuCtl::Instance()->HasPanel());
    }

    void clearPanelPulsesTheFlag()
    {
        m_bench->disc.setInserted(true);
        McuCtl* mcu = McuCtl::Instance();
        // The flag has to be set first, or its being clear at the end would say nothing about
        // ClearPanel().
        QVERIFY(mcu->ChkPanel());
        QVERIFY(mcu->HasPanel());
        m_bench->fpga.clearLog();
        QVERIFY(mcu->ClearPanel());
        QCOMPARE(m_bench->written(),
                 spiWords({{0x00, 0x32, 0x00, 0x01}, {0x00, 0x32, 0x00, 0x00}}));
        QVERIFY(!mcu->HasPanel());
        // Three reads are what one look at a clear flag costs; a look that finds the disc is done
        // after one, as the next test expects.
        QCOMPARE(m_bench->fpga.readCount(0x44), 3);
    }

    void discIsFoundThroughTheIrCollection()
    {
        m_bench->disc.setInserted(true);
        McuCtl* mcu = McuCtl::Instance();
        m_bench->fpga.clearLog();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(mcu->ChkPanel());
        QVERIFY(timer.elapsed() >= Clock::scaled(1000));
        const QList<quint32> words = m_bench->written();
        // The order of the words is part of the check: these two come first, then 0x2A goes low,
        // high and low again, 0x11 is set to 3, and 0x10 is written 0 before 1.
        QCOMPARE(words.mid(0, 2), spiWords({{0x01, 0x00, 0x05, 0xBA}, {0x00, 0x12, 0x00, 0x01}}));
        QCOMPARE(words.mid(2), spiWords({{0x00, 0x2A, 0x00, 0x00},
                                         {0x00, 0x2A, 0x00, 0x01},
                                         {0x00, 0x2A, 0x00, 0x00},
                                         {0x00, 0x11, 0x00, 0x03},
                                         {0x00, 0x10, 0x00, 0x00},
                                         {0x00, 0x10, 0x00, 0x01}}));
        QCOMPARE(m_bench->fpga.readCount(0x44), 1);
    }

    void noDiscMeansFourReadsAndTheSpeedInTheLog()
    {
        LogCapture log;
        McuCtl* mcu = McuCtl::Instance();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!mcu->ChkPanel());
        QVERIFY(timer.elapsed() >= 5 * Clock::scaled(1000));
        // Four looks for the disc with three reads each, since none of them finds the flag set.
        QCOMPARE(m_bench->fpga.readCount(0x44), 4 * 3);
        QCOMPARE(LogCapture::matching("no panel motorspeed 0").size(), 2);
    }

    void forcedCollection()
    {
        McuCtl* mcu = McuCtl::Instance();
        XenonFlashCtl::Instance()->XENONFlash_Core(5, 4, 4, 1);
        QVERIFY(mcu->ForceCollect());
        // The mode register still holds 3 after a successful collection.
        QCOMPARE(m_bench->fpga.registerValue(0x11), quint16(3));

        // A counter held at 0 never reaches its goal, which forces the path that gives up.
        m_bench->fpga.setCounterOverride(0);
        m_bench->fpga.clearLog();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!mcu->ForceCollect());
        // Forty looks at the counter have 39 pauses of 10 ms between them. Each look takes three
        // reads, hence the 120 reads expected below.
        QVERIFY(timer.elapsed() >= 39 * Clock::scaled(10));
        QCOMPARE(m_bench->fpga.readCount(0x25), 40 * 3);
    }

    // The start of a forced collection and the counter's first look go to
    // the FPGA as the start and the count's reads one after another would,
    // also after a write that failed, in one round trip fewer.
    void forcedCollectionStartsAndLooksInOneGo_data()
    {
        QTest::addColumn<int>("failing");
        QTest::newRow("every transfer goes through") << 0;
        QTest::newRow("the first arm write fails") << 1;
    }
    void forcedCollectionStartsAndLooksInOneGo()
    {
        QFETCH(int, failing);
        McuCtl* mcu = McuCtl::Instance();
        XenonFlashCtl::Instance()->XENONFlash_Core(5, 4, 4, 1);
        m_bench->fpga.clearLog();
        m_bench->fpga.failNextTransfers(failing);
        // The reference run: start and count are done as separate steps, and their traffic is what
        // ForceCollect() is measured against.
        XenonFlashCtl::Instance()->armAndStart(XenonFlashCtl::ForcedCollection, 10);
        while (CollectCtl::Instance()->ReadRAM_CurrCount(100) < 100)
            Clock::sleep(10);
        // These figures have to be taken now, because the next clearLog() wipes them.
        const QList<quint32> words = m_bench->written();
        const int counterReads = m_bench->fpga.readCount(0x25);
        const int requests = m_bench->fpga.requestsServed();

        m_bench->fpga.clearLog();
        // Armed again at the same point as in the reference run, so that the failure hits the same
        // write in both.
        m_bench->fpga.failNextTransfers(failing);
        QVERIFY(mcu->ForceCollect());
        QCOMPARE(m_bench->written(), words);
        QCOMPARE(m_bench->fpga.readCount(0x25), counterReads);
        QCOMPARE(m_bench->fpga.requestsServed(), requests - 1);
    }

    void drawerCommands()
    {
        McuCtl* mcu = McuCtl::Instance();
        QSignalSpy hasPanel(mcu, &McuCtl::Signal_HasPanel);
        // The commands must go out even when the drawer jams, as this test looks at the frames and
        // not at the drawer's state.
        m_bench->main.board.setDrawerFault(true);
        m_bench->fpga.clearLog();
        mcu->Chamber_Out();
        QCOMPARE(hasPanel.size(), 1);
        QCOMPARE(hasPanel.at(0).at(0).toBool(), false);
        QCOMPARE(m_bench->written(),
                 spiWords({{0x00, 0x32, 0x00, 0x01}, {0x00, 0x32, 0x00, 0x00}}));
        mcu->Chamber_In();
        mcu->Set_Platter();
        // The frames cross the serial line to the board's own thread, so their arrival is polled
        // for and not checked at once.
        QTRY_COMPARE(m_bench->main.board.countReceived(expectedFrame({0x41, 0, 0})), 1);
        QTRY_COMPARE(m_bench->main.board.countReceived(expectedFrame({0x40, 0, 0})), 1);
        QTRY_COMPARE(m_bench->main.board.countReceived(expectedFrame({0x1F, 0, 0})), 1);
        // Only Chamber_Out() announced a panel change; Chamber_In() and Set_Platter() added none.
        QCOMPARE(hasPanel.size(), 1);
    }

    void drawerStateFollowsTheBoard()
    {
        McuCtl* mcu = McuCtl::Instance();
        mcu->Chamber_Out();
        // Waiting for 1 first matters: 0 is also the state before any move, so the later check
        // would pass without the drawer having moved.
        QTRY_COMPARE(mcu->GetChamberState(), static_cast<unsigned char>(1));
        mcu->Chamber_In();
        QTRY_COMPARE(mcu->GetChamberState(), static_cast<unsigned char>(0));
    }

    void opticalSensorsGoToTheLog()
    {
        // Indexed by sensor - 1. States 0, 1 and 255 each have their own log text; sensor 4 with 7
        // is expected to log nothing.
        const quint8 states[4] = {0, 1, 255, 7};
        for (int sensor = 1; sensor <= 4; ++sensor)
            m_bench->main.board.setOpticalState(sensor, states[sensor - 1]);
        McuCtl* mcu = McuCtl::Instance();
        // The link keeps the states of the first query, so that the logged
        // states do not depend on the answers arriving within the wait.
        mcu->Get_optical();
        // Sensor 4 is asked last and the board answers in order, so its state arriving means that
        // the other three are in.
        QTRY_COMPARE(Comdata::Instance()->opticalState(4), quint8(7));
        LogCapture log;
        mcu->Get_optical();
        QStringList sensorLines;
        for (const QString& line : LogCapture::captured()) {
            // "four " is searched for too, although no such line is expected, so that an unwanted
            // one would fail the comparison.
            for (const char* word : {"one ", "two ", "three ", "four "})
                if (line.startsWith(QLatin1String(word)))
                    sensorLines << line;
        }
        QCOMPARE(sensorLines,
                 QStringList({"one not blocked", "two blocked", "three without state"}));
        // One query per sensor from each of the two Get_optical() calls, including sensor 4, which
        // left no line in the log.
        for (int sensor = 1; sensor <= 4; ++sensor)
            QTRY_COMPARE(m_bench->main.board.countReceived(expectedFrame({0x42, sensor, 0})), 2);
    }

private:
    std::unique_ptr<FpgaBench> m_bench;
};

QTEST_GUILESS_MAIN(TestMcuCtl)
#include "tst_mcuctl.moc"
