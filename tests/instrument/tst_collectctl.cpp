// The AD counters and block maxima against the simulated FPGA.
#include "fpgafixture.h"

#include "common/legacydatastream.h"
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <thread>

// Runs CollectCtl against the simulated FPGA and checks both sides of each exchange: the values
// returned and the register words and read counts the FPGA saw. A test first loads samples or a
// fixed counter value into the bench, then calls the singleton, whose link opens on first use.
// Blocks are 100 samples long and sample addresses start at 1, so block n covers n * 100 + 1 to n
// * 100 + 100. init() and cleanup() give each test and data row a bench of its own, since the
// singletons would otherwise carry cached blocks and links over.
class TestCollectCtl : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<FpgaBench>(); }
    // Destroying the bench resets the singletons before the simulated FPGA stops. QtTest calls
    // this after a failed test too, so the next one starts afresh.
    void cleanup() { m_bench.reset(); }

    void blockAddresses_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("block");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("last");
        QTest::newRow("channel 1, block 0")
            << 1 << 0 << spiWord(0x00, 0x2B, 0x00, 0x01) << spiWord(0x00, 0x2B, 0x00, 0x64);
        QTest::newRow("channel 1, block 2")
            << 1 << 2 << spiWord(0x00, 0x2B, 0x00, 0xC9) << spiWord(0x00, 0x2B, 0x01, 0x2C);
        // The highest block an unsigned char can name: 255 * 100 + 1 = 25501 = 0x639D, up to 25600
        // = 0x6400. The second byte selects the channel, 0x2B for 1 and 0x2C for 2.
        QTest::newRow("channel 1, block 255")
            << 1 << 255 << spiWord(0x00, 0x2B, 0x63, 0x9D) << spiWord(0x00, 0x2B, 0x64, 0x00);
        QTest::newRow("channel 2, block 1")
            << 2 << 1 << spiWord(0x00, 0x2C, 0x00, 0x65) << spiWord(0x00, 0x2C, 0x00, 0xC8);
    }
    void blockAddresses()
    {
        QFETCH(int, channel);
        QFETCH(int, block);
        QFETCH(quint32, first);
        QFETCH(quint32, last);
        // The value must not be zero: zero samples are read again, which would spoil the count of
        // 100 words.
        m_bench->fpga.setSamples(channel, block * 100 + 1, QVector<quint16>(100, 1234));
        CollectCtl* collect = CollectCtl::Instance();
        // The leftover 9 shows that the call replaces the vector's contents instead of appending
        // to them.
        QVector<unsigned short> out{9};
        if (channel == 1)
            collect->Read_CHANNEL1_AD(static_cast<unsigned char>(block), out);
        else
            collect->Read_CHANNEL2_AD(static_cast<unsigned char>(block), out);
        QCOMPARE(out, QVector<unsigned short>(100, 1234));
        const QList<quint32> words = m_bench->written();
        QCOMPARE(words.size(), 100);
        QCOMPARE(words.first(), first);
        QCOMPARE(words.last(), last);
        // One word per sample with rising addresses, also across a byte boundary: block 2 runs
        // from 201 to 300 and passes 0xFF to 0x100.
        for (int i = 1; i < words.size(); ++i)
            QCOMPARE(words.at(i), words.at(i - 1) + 1);
        QCOMPARE(m_bench->fpga.readCount(channel == 1 ? 0x26 : 0x27), 100);
    }

    void blockMaximumAndSortedCopy()
    {
        QVector<quint16> samples;
        // 37 and 101 share no factor, so this gives 100 different values from 5 to 105 in mixed
        // order, none of them zero.
        for (int i = 0; i < 100; ++i)
            samples << static_cast<quint16>((i * 37) % 101 + 5);
        // The maximum sits near the front, so taking the last sample would not find it. The 12
        // occurs a second time at index 93, and the sorted copy has to keep both.
        samples[1] = 900;
        samples[2] = 12;
        m_bench->fpga.setSamples(1, 1, samples);
        // Address 301 is the start of block 3, read back below as ReadAD2Max_FPGA(3).
        m_bench->fpga.setSamples(2, 301, samples);
        CollectCtl* collect = CollectCtl::Instance();
        QCOMPARE(collect->ReadAD1Max_FPGA(0), quint16(900));
        QCOMPARE(collect->ReadAD2Max_FPGA(3), quint16(900));
        QVector<unsigned short> sorted(samples.begin(), samples.end());
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(collect->channel1Block(), sorted);
        QCOMPARE(collect->channel2Block(), sorted);
    }

    // Both channels of several blocks at once give what the single reads
    // give, by the same transfers and with the same blocks cached after
    // them; a sample that needs a second look (0) neither stops the
    // remaining blocks nor lands in another block's values.
    void maximaOfSeveralBlocksAsTheSingleReadsGiveThem()
    {
        for (int block = 0; block < 3; ++block) {
            QVector<quint16> one;
            QVector<quint16> two;
            for (int i = 0; i < 100; ++i) {
                one << static_cast<quint16>(1000 * (block + 1) + (i * 37) % 101);
                two << static_cast<quint16>(500 * (block + 1) + (i * 53) % 97);
            }
            if (block == 1)
                two[40] = 0;
            m_bench->fpga.setSamples(1, block * 100 + 1, one);
            m_bench->fpga.setSamples(2, block * 100 + 1, two);
        }
        CollectCtl* collect = CollectCtl::Instance();
        QVector<CollectCtl::BlockMaxima> single;
        for (unsigned char block = 0; block < 3; ++block) {
            // Channel 1 goes first in each block, because the order of the words is compared with
            // readMaxima() further down.
            const unsigned short ch1 = collect->ReadAD1Max_FPGA(block);
            single.append({ch1, collect->ReadAD2Max_FPGA(block)});
        }
        const QList<quint32> singleWords = m_bench->written();
        const int singleReads1 = m_bench->fpga.readCount(0x26);
        const int singleReads2 = m_bench->fpga.readCount(0x27);
        const QVector<unsigned short> cached1 = collect->channel1Block();
        const QVector<unsigned short> cached2 = collect->channel2Block();
        const int singleRequests = m_bench->fpga.requestsServed();
        m_bench->fpga.clearLog();
        // Reading another block overwrites both cached blocks; otherwise the cache checks below
        // would pass even if readMaxima() left the cache alone.
        collect->ReadAD1Max_FPGA(9);
        collect->ReadAD2Max_FPGA(9);
        // Drops the transfers of block 9, so that words, read counts and requests below belong to
        // readMaxima() alone.
        m_bench->fpga.clearLog();

        const QVector<CollectCtl::BlockMaxima> maxima = collect->readMaxima({0, 1, 2});
        QCOMPARE(maxima.size(), 3);
        for (int block = 0; block < 3; ++block) {
            QCOMPARE(maxima.at(block).ch1, single.at(block).ch1);
            QCOMPARE(maxima.at(block).ch2, single.at(block).ch2);
        }
        // 3 * 1000 + 100, the remainder 100 being reached at i = 30.
        QCOMPARE(single.at(2).ch1, quint16(3100));
        QCOMPARE(m_bench->written(), singleWords);
        QCOMPARE(m_bench->fpga.readCount(0x26), singleReads1);
        QCOMPARE(m_bench->fpga.readCount(0x27), singleReads2);
        // Three blocks of 100 samples, plus two more reads of the one zero.
        QCOMPARE(singleReads2, 300 + 2);
        QCOMPARE(collect->channel1Block(), cached1);
        QCOMPARE(collect->channel2Block(), cached2);
        // Up to the zero, its two more looks, and the rest.
        QCOMPARE(m_bench->fpga.requestsServed(), 4);
        // Six block reads plus the repeats for the zero, against four requests when they are
        // bundled.
        QVERIFY(singleRequests > 6);
    }

    void zeroSamplesAreReadThreeTimes()
    {
        CollectCtl* collect = CollectCtl::Instance();
        // No samples were loaded, so all 100 read as zero and each is read three times before the
        // zero is accepted.
        QCOMPARE(collect->ReadAD1Max_FPGA(7), quint16(0));
        QCOMPARE(m_bench->fpga.readCount(0x26), 300);
    }

    void counterIsReadOnceWhenAboveTheBound()
    {
        m_bench->fpga.setCounterOverride(300);
        // A counter above the bound is returned at once; one that falls short is read three times
        // per look, as the count of 100 * 3 further down shows.
        QCOMPARE(CollectCtl::Instance()->ReadRAM_CurrCount(100), 300u);
        QCOMPARE(m_bench->fpga.readCount(0x25), 1);
    }

    void readCountWaitsForTheCounter()
    {
        m_bench->fpga.setCounterOverride(0);
        CollectCtl* collect = CollectCtl::Instance();
        SimFpga* fpga = &m_bench->fpga;
        // Timed from before the counter's wait starts: a thread that starts
        // its wait first would otherwise end it less than its length after.
        QElapsedTimer timer;
        timer.start();
        std::thread later([fpga] {
            Clock::sleep(500);
            // 1000 is what Read_count(10) needs, 10 blocks of 100 samples; 999 in the next test is
            // one short.
            fpga->setCounterOverride(1000);
        });
        const bool ok = collect->Read_count(10, 0x2A);
        // Join before any QVERIFY: a failing check returns from the test, and destroying a thread
        // that is still joinable ends the process.
        later.join();
        QVERIFY(ok);
        QVERIFY(timer.elapsed() >= Clock::scaled(500));
        QVERIFY(CollectCtl::recordedNotices().isEmpty());
    }

    void readCountGivesUpAndTellsTheEngineeringPc()
    {
        LogCapture log;
        m_bench->fpga.setCounterOverride(999);
        CollectCtl* collect = CollectCtl::Instance();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!collect->Read_count(10, 0x2A));
        // 100 tries have 99 pauses of 10 between them. Only a lower bound is checked, so a slow
        // machine doesn't fail the test.
        QVERIFY(timer.elapsed() >= 99 * Clock::scaled(10));
        QCOMPARE(m_bench->fpga.readCount(0x25), 100 * 3);
        QCOMPARE(LogCapture::matching("count error").size(), 1);
        // Without an engineering connection the notice is recorded, with an empty client id.
        QCOMPARE(CollectCtl::recordedNotices(),
                 QList<QByteArray>{QByteArray::fromHex("000000022a00ffffffff")});

        QByteArray published;
        // The first function supplies the client id, the second takes the payload. In the payload,
        // 0x26 is the second argument of Read_count, and the id follows as QDataStream writes a
        // QString: 10 bytes of UTF-16 for five characters. The recorded notice above has the null
        // string's ffffffff there.
        CollectCtl::setEngineeringLink(
            {[] { return QStringLiteral("eng-1"); },
             [&published](const QByteArray& payload) { published = payload; }});
        QVERIFY(!collect->Read_count(10, 0x26));
        QCOMPARE(published, QByteArray::fromHex("00000002"
                                                "2600"
                                                "0000000a"
                                                "0065006e0067002d0031"));

        // A connection that goes away while it publishes: the next notice is
        // recorded again.
        CollectCtl::setEngineeringLink(
            {[] { return QStringLiteral("eng-1"); },
             [](const QByteArray&) { CollectCtl::setEngineeringLink({}); }});
        QVERIFY(!collect->Read_count(10, 0x26));
        // Still the one from the start: the two published notices were not recorded as well.
        QCOMPARE(CollectCtl::recordedNotices().size(), 1);
        QVERIFY(!collect->Read_count(10, 0x27));
        QCOMPARE(CollectCtl::recordedNotices().size(), 2);
    }

    // Physics of a forced flash through an open path: the peak above the
    // dark level grows with the DA value; without the lamp the block holds
    // the dark level only.
    void blockMaximaFollowTheDaValue()
    {
        McuCtl* mcu = McuCtl::Instance();
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        CollectCtl* collect = CollectCtl::Instance();
        // One entry with the ids 4 and 8, the same two that get their DA value in peaks() below.
        flash->XENONFlash_Core(5, 4, 8, 1);
        QVERIFY(mcu->ForceCollect());
        // The dark level is read before the first flash, because peaks() subtracts it.
        const double dark1 = collect->ReadAD1Max_FPGA(0);
        const double dark2 = collect->ReadAD2Max_FPGA(0);
        QVERIFY(dark1 > 0 && dark1 < 130);
        QVERIFY(dark2 > 0 && dark2 < 130);

        auto peaks = [&](unsigned short da) {
            mcu->DA_SetValue(4, da);
            mcu->DA_SetValue(8, da);
            flash->XENONFlash_Force();
            // QVERIFY returns without a value, which a lambda returning a pair can't do, hence the
            // inner one. The wait lets the counter reach the 100 samples of block 0 before that
            // block is read.
            [&] { QVERIFY(collect->Read_count(1, 0)); }();
            return qMakePair(collect->ReadAD1Max_FPGA(0) - dark1,
                             collect->ReadAD2Max_FPGA(0) - dark2);
        };
        const auto low = peaks(10);
        const auto high = peaks(20);
        // Rules out a ratio of two near-zero peaks, which would say nothing about the lamp.
        QVERIFY(low.first > 1000);
        QVERIFY(low.second > 1000);
        // Doubling the DA value has to double the peak. This holds only with the dark level taken
        // off: 100 dark under peaks of 1000 and 2000 would give 2100 / 1100 = 1.91.
        QVERIFY(qAbs(high.first / low.first - 2.0) < 0.01);
        QVERIFY(qAbs(high.second / low.second - 2.0) < 0.01);
    }

private:
    std::unique_ptr<FpgaBench> m_bench;
};

QTEST_GUILESS_MAIN(TestCollectCtl)
#include "tst_collectctl.moc"
