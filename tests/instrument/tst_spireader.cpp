// The AD reading thread: its open and closed states, the block numbers it
// reads, and a pipelined collection as the run drives it.
#include "fpgafixture.h"

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

// Stands in for the run: its signal is queued to the reader's thread.
class BlockRequester : public QObject
{
    Q_OBJECT

signals:
    // Carries the number of the first block and how many blocks to read from there.
    void Signal_start(int start, int count);
};

// Drives the AD reading thread with requests for blocks of 100 samples and checks the maximum it
// keeps for each block on two channels. A collection is opened by setting the total count and then
// clearing bOver; the reader sets bOver again when the expected number is reached. Most tests call
// the slot and wait for it through request(), while the last one emits a signal as the run does.
class TestSpiReader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_bench = std::make_unique<FpgaBench>();
        // Block b holds its maximum 1000 + b on channel 1 and 2000 + b on channel 2.
        for (int block = 0; block < 256; ++block) {
            QVector<quint16> one(100, 10), two(100, 20);
            // The peak moves with the block and sits elsewhere on channel 2, so the whole block
            // has to be searched. Block 60 has it at index 60 on channel 1 and at index 10 on
            // channel 2.
            one[block % 100] = static_cast<quint16>(1000 + block);
            two[(block + 50) % 100] = static_cast<quint16>(2000 + block);
            // Sample addresses start at 1, so block 0 fills 1 to 100 and block 255 fills 25501 to
            // 25600.
            m_bench->fpga.setSamples(1, block * 100 + 1, one);
            m_bench->fpga.setSamples(2, block * 100 + 1, two);
        }
        m_reader = CLS_ReadSpiThread::Instance();
        connect(&m_requester, &BlockRequester::Signal_start, m_reader,
                &CLS_ReadSpiThread::slots_startReadAd);
    }
    void cleanup()
    {
        // The requester outlives the single test, so its connection is cut here and init() makes a
        // new one.
        m_requester.disconnect();
        m_bench.reset();
    }

    void freshReaderRefuses()
    {
        LogCapture log;
        // No total has been set and bOver has not been cleared, so the request must be refused
        // before any sample is read.
        request(0, 1);
        QCOMPARE(LogCapture::matching("collect ad already over").size(), 1);
        QCOMPARE(m_bench->fpga.readCount(0x26), 0);
    }

    void closesAfterTheExpectedBlocks()
    {
        m_reader->SetTotalCount(3);
        m_reader->bOver = false;
        request(0, 1);
        QVERIFY(!m_reader->bOver);
        request(1, 2);
        QVERIFY(m_reader->bOver);
        // Closing puts both counters back to -1, but the maxima stay available until they are
        // fetched.
        QCOMPARE(m_reader->totalCount(), -1);
        QCOMPARE(m_reader->readCount(), -1);
        QCOMPARE(maxima(),
                 qMakePair(QVector<double>{1000, 1001, 1002}, QVector<double>{2000, 2001, 2002}));
        LogCapture log;
        request(3, 1);
        QCOMPARE(LogCapture::matching("collect ad already over").size(), 1);
        QCOMPARE(maxima().first.size(), 3);
    }

    void moreBlocksThanExpectedLeaveItOpen()
    {
        m_reader->SetTotalCount(3);
        m_reader->bOver = false;
        // One request takes the count from 0 to 4, past the total of 3. The reader stays open and
        // keeps the maxima of all four blocks.
        request(0, 4);
        QCOMPARE(m_reader->readCount(), 4);
        QVERIFY(!m_reader->bOver);
        QCOMPARE(maxima().second, (QVector<double>{2000, 2001, 2002, 2003}));
    }

    void negativeTotalReadsNothing()
    {
        m_reader->SetTotalCount(-1);
        m_reader->bOver = false;
        LogCapture log;
        request(0, 1);
        QCOMPARE(LogCapture::matching("not set total count: -1").size(), 1);
        QCOMPARE(m_bench->fpga.readCount(0x26), 0);
    }

    void blockNumbersWrapAt256()
    {
        m_reader->SetTotalCount(2);
        m_reader->bOver = false;
        // Block 255 is followed by block 0, not 256, so the second maximum is 1000 and not 1256.
        request(255, 2);
        QVERIFY(m_reader->bOver);
        QCOMPARE(maxima(), qMakePair(QVector<double>{1255, 1000}, QVector<double>{2255, 2000}));
    }

    // The run's pre-test stability collection: three flashes through hole
    // 29, each block handed over as soon as the counter shows it.
    void deliversTheRequestedFlashes()
    {
        m_bench->fpga.setNoise(0.002, 3);
        McuCtl* mcu = McuCtl::Instance();
        mcu->DA_SetValue(1, 30);
        mcu->DA_SetValue(7, 28);
        XenonFlashCtl* flash = XenonFlashCtl::Instance();
        flash->XENONFlash_Core(29, 1, 7, 3);
        const int flashes = 3;
        flash->XENONFlash_Start();
        m_reader->SetTotalCount(flashes);
        m_reader->bOver = false;
        int requested = 0;
        QElapsedTimer timer;
        timer.start();
        while (requested < flashes && timer.elapsed() < 10000) {
            // Only full blocks count: 250 samples give 2.
            const int blocks =
                static_cast<int>(CollectCtl::Instance()->ReadRAM_CurrCount(100 * flashes) / 100);
            if (blocks > requested) {
                // Asks just for the blocks added since the last request. If the count goes from 1
                // to 3, this requests two blocks starting at block 1.
                emit m_requester.Signal_start(requested, blocks - requested);
                requested = blocks;
            }
            Clock::sleep(5);
        }
        QCOMPARE(requested, flashes);
        // The signal is queued, so the reader may still be busy when the loop ends. The maxima are
        // complete only once bOver is set.
        QTRY_VERIFY(m_reader->bOver);
        const auto ad = maxima();
        QCOMPARE(ad.first.size(), flashes);
        QCOMPARE(ad.second.size(), flashes);
        for (int i = 0; i < flashes; ++i) {
            QVERIFY(ad.first.at(i) > 5000 && ad.first.at(i) < 65535);
            QVERIFY(ad.second.at(i) > 5000 && ad.second.at(i) < 65535);
            // The flashes may differ from the first by less than 5 percent, which leaves room for
            // the noise set above.
            QVERIFY(qAbs(ad.first.at(i) / ad.first.at(0) - 1.0) < 0.05);
        }
    }

private:
    void request(int start, int count)
    {
        // Blocks until the slot has returned, so callers can check the reader's state at once. It
        // needs the reader to live in another, running thread; in the caller's own thread it would
        // deadlock.
        QMetaObject::invokeMethod(m_reader, "slots_startReadAd", Qt::BlockingQueuedConnection,
                                  Q_ARG(int, start), Q_ARG(int, count));
    }
    QPair<QVector<double>, QVector<double>> maxima()
    {
        QPair<QVector<double>, QVector<double>> ad;
        m_reader->GetAd(ad.first, ad.second);
        return ad;
    }

    std::unique_ptr<FpgaBench> m_bench;
    CLS_ReadSpiThread* m_reader = nullptr;
    BlockRequester m_requester;
};

QTEST_GUILESS_MAIN(TestSpiReader)
#include "tst_spireader.moc"
