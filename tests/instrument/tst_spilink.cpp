// The FPGA link: register words, the per-register read checks, failures
// of the device and of single transfers, and the address/data pairing.
#include "fpgafixture.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// Checks the SPI link to a simulated FPGA, from splitting a 32-bit word into bytes up to reads
// shared between threads. The bench queues replies or makes transfers fail, then counts the
// transfers and keeps the words written. Reads are repeated up to three times by rules that depend
// on the register, and several tests rest on that limit.
class TestSpiLink : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_bench = std::make_unique<FpgaBench>(); }
    void cleanup() { m_bench.reset(); }

    void splitsWordsMostSignificantFirst_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::addColumn<QByteArray>("bytes");
        // In a read word the first byte is 0x80 and the second is the register. In a write word
        // the first byte is 0 and the last two carry the value, so 0x00120005 puts 5 into 0x12.
        QTest::newRow("read 0x44") << 0x80440000u << QByteArray::fromHex("80440000");
        QTest::newRow("DA channel 0") << 0x00600000u << QByteArray::fromHex("00600000");
        QTest::newRow("write 5 to 0x12") << 0x00120005u << QByteArray::fromHex("00120005");
        QTest::newRow("read 0x25") << 0x80250000u << QByteArray::fromHex("80250000");
        QTest::newRow("table entry") << 0x010205BAu << QByteArray::fromHex("010205ba");
    }
    void splitsWordsMostSignificantFirst()
    {
        QFETCH(quint32, word);
        QFETCH(QByteArray, bytes);
        // No row contains 0xAA, so a byte the split leaves untouched shows up in the comparison.
        unsigned char out[4] = {0xAA, 0xAA, 0xAA, 0xAA};
        QVERIFY(SPIdataThread::ulong2array(word, out));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(out), 4), bytes);
    }

    void writeReachesTheFpgaWhole()
    {
        const unsigned char word[4] = {0x00, 0x63, 0x01, 0x2C};
        QVERIFY(SPIdataThread::Instance()->writeMySPI(word));
        QCOMPARE(m_bench->written(), spiWords({{0x00, 0x63, 0x01, 0x2C}}));
        // 0x60 is DA channel 0, so 0x63 is channel 3, and the bytes 0x01 0x2C are 1 * 256 + 44 =
        // 300.
        QCOMPARE(m_bench->fpga.daValue(3), quint16(300));
    }

    // Replies the FPGA gives first, the bound for the counter, and how many
    // transfers the read makes and what it returns.
    void readRetriesByRegister_data()
    {
        QTest::addColumn<int>("reg");
        QTest::addColumn<QList<quint16>>("replies");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("transfers");
        QTest::addColumn<int>("value");
        QTest::newRow("version FF FF twice, then 02 03")
            << 0x0E << QList<quint16>{0xFFFF, 0xFFFF, 0x0203} << 0 << 3 << 0x0203;
        // After three transfers the read gives up and hands back the last reply, even though it is
        // one it would have retried.
        QTest::newRow("version FF FF three times")
            << 0x0E << QList<quint16>{0xFFFF, 0xFFFF, 0xFFFF} << 0 << 3 << 0xFFFF;
        QTest::newRow("version 00 00 once")
            << 0x0E << QList<quint16>{0, 0x0302} << 0 << 2 << 0x0302;
        QTest::newRow("sample 00 00 then a value") << 0x26 << QList<quint16>{0, 5} << 0 << 2 << 5;
        QTest::newRow("channel 2 sample FF FF") << 0x27 << QList<quint16>{0xFFFF, 7} << 0 << 2 << 7;
        // Register 0x28 accepts this first reply, so a single transfer is made.
        QTest::newRow("correction at first") << 0x28 << QList<quint16>{1000} << 0 << 1 << 1000;
        QTest::newRow("counter 256 above 100") << 0x25 << QList<quint16>{256} << 100 << 1 << 256;
        // The counter must exceed the bound, not just reach it: 50, 100 and 100 all fail against
        // 100, so all three transfers are used and the last value is returned.
        QTest::newRow("counter reaches the bound only")
            << 0x25 << QList<quint16>{50, 100, 100} << 100 << 3 << 100;
        QTest::newRow("counter passes on the third")
            << 0x25 << QList<quint16>{50, 100, 101} << 100 << 3 << 101;
        // Taken singly, the bytes 0x01 and 0x00 are both below 0x20. Only the joined value 256
        // passes at the first transfer.
        QTest::newRow("counter compares all 16 bits")
            << 0x25 << QList<quint16>{0x0100} << 0x20 << 1 << 0x0100;
        // Zero is read again here, while any of the nonzero replies in these two rows ends the
        // read at once.
        QTest::newRow("disc absent") << 0x44 << QList<quint16>{0, 0, 0x0002} << 0 << 3 << 2;
        QTest::newRow("disc present") << 0x44 << QList<quint16>{0x0001} << 0 << 1 << 1;
        // The replies differ so that the result shows which one is kept: the third, although the
        // first was already nonzero.
        QTest::newRow("echo is always read three times")
            << 0x0D << QList<quint16>{1, 2, 3} << 0 << 3 << 3;
        QTest::newRow("location block likewise") << 0x81 << QList<quint16>{9, 9, 9} << 0 << 3 << 9;
    }
    void readRetriesByRegister()
    {
        QFETCH(int, reg);
        QFETCH(QList<quint16>, replies);
        QFETCH(int, count);
        QFETCH(int, transfers);
        QFETCH(int, value);
        m_bench->fpga.queueReadValues(static_cast<quint8>(reg), replies);
        const unsigned char word[4] = {0x80, static_cast<unsigned char>(reg), 0, 0};
        // The vector starts with three stale bytes. The read must replace them with exactly two,
        // not append to them or leave one behind.
        QVector<unsigned char> out{0x55, 0x55, 0x55};
        SPIdataThread::Instance()->readMySPI(word, out, count);
        QCOMPARE(m_bench->fpga.readCount(static_cast<quint8>(reg)), transfers);
        // The high byte comes first, so 0x0203 is expected as 2, 3.
        QCOMPARE(out, QVector<unsigned char>({static_cast<unsigned char>(value >> 8),
                                              static_cast<unsigned char>(value & 0xFF)}));
    }

    void failedTransferReadsZeroAndIsReadAgain()
    {
        LogCapture log;
        SPIdataThread* spi = SPIdataThread::Instance();
        // The one failed transfer yields 00 00, which the version register treats as a reason to
        // read again. The second transfer then brings the simulated FPGA's own version, 3 and 2.
        m_bench->fpga.failNextTransfers(1);
        const unsigned char word[4] = {0x80, 0x0E, 0, 0};
        QVector<unsigned char> out;
        spi->readMySPI(word, out, 0);
        QCOMPARE(out, QVector<unsigned char>({3, 2}));
        QCOMPARE(LogCapture::matching("can't send spi message").size(), 1);

        // A single failed transfer is enough to make the write report failure, so unlike the read
        // it is not repeated.
        m_bench->fpga.failNextTransfers(1);
        const unsigned char write[4] = {0x00, 0x0F, 0x00, 0x01};
        QVERIFY(!spi->writeMySPI(write));
        QCOMPARE(LogCapture::matching("SPI write error").size(), 1);
        QVERIFY(spi->lastResult() < 0);
    }

    void missingDeviceFailsEveryAccess()
    {
        m_bench->fpga.stop();
        // The capture has to exist before Instance() is called, because the message about the
        // device that cannot be opened is expected from that call.
        LogCapture log;
        SPIdataThread* spi = SPIdataThread::Instance();
        QCOMPARE(LogCapture::matching("cannot open /dev/spidev3.0").size(), 1);
        QVERIFY(!spi->startspi());
        const unsigned char write[4] = {0x00, 0x0F, 0x00, 0x01};
        QVERIFY(!spi->writeMySPI(write));
        const unsigned char read[4] = {0x80, 0x0E, 0, 0};
        QVector<unsigned char> out;
        spi->readMySPI(read, out, 0);
        QCOMPARE(out, QVector<unsigned char>({0, 0}));
        // The three messages come from the read: each attempt gives zeros, which this register
        // reads again until the limit. The write reports its failure under its own text.
        QCOMPARE(LogCapture::matching("can't send spi message").size(), 3);
        QCOMPARE(LogCapture::matching("SPI write error").size(), 1);
    }

    void echoTestWantsTheComplement_data()
    {
        QTest::addColumn<QList<quint16>>("replies");
        QTest::addColumn<bool>("passes");
        // With nothing queued the simulated FPGA answers by itself, inverting the pattern it was
        // sent.
        QTest::newRow("the FPGA's own complement") << QList<quint16>{} << true;
        // The pattern is 0x01F3. Inverting each byte turns 0x01 into 0xFE and 0xF3 into 0x0C,
        // hence 0xFE0C.
        QTest::newRow("complement given") << QList<quint16>{0xFE0C, 0xFE0C, 0xFE0C} << true;
        QTest::newRow("the pattern itself") << QList<quint16>{0x01F3, 0x01F3, 0x01F3} << false;
        QTest::newRow("dead FPGA") << QList<quint16>{0xFFFF, 0xFFFF, 0xFFFF} << false;
        QTest::newRow("only the last read counts") << QList<quint16>{0xFE0C, 0xFE0C, 0} << false;
    }
    void echoTestWantsTheComplement()
    {
        QFETCH(QList<quint16>, replies);
        QFETCH(bool, passes);
        m_bench->fpga.queueReadValues(0x0D, replies);
        QCOMPARE(SPIdataThread::Instance()->echoTest(), passes);
        // The pattern has to be written before the echo is read, so it must be the first word the
        // FPGA received.
        QCOMPARE(m_bench->written().value(0), spiWord(0x00, 0x0D, 0x01, 0xF3));
    }

    // Two threads read the same address register's data through the
    // paired step: each must get the sample at its own address.
    void pairedReadsStayTogether()
    {
        // The sample at address a has the value a, so each reply tells which address it was read
        // from.
        QVector<quint16> samples;
        for (int a = 1; a <= 200; ++a)
            samples.append(static_cast<quint16>(a));
        m_bench->fpga.setSamples(1, 1, samples);
        SPIdataThread* spi = SPIdataThread::Instance();
        // Both threads add to this counter, so it must be atomic.
        std::atomic<int> mismatches{0};
        auto reader = [&](int first) {
            QVector<unsigned char> out;
            for (int round = 0; round < 3; ++round) {
                for (int a = first; a < first + 100; ++a) {
                    // Register 0x2B takes the address and 0x26 returns the data. If the other
                    // thread could set its address between the two steps, this read would return
                    // that thread's sample.
                    spi->readAddressed(0x2B, static_cast<unsigned short>(a), 0x26, out);
                    if (out.value(0) * 256 + out.value(1) != a)
                        ++mismatches;
                }
            }
        };
        std::unique_ptr<QThread> a(QThread::create(reader, 1));
        // The threads cover 1 to 100 and 101 to 200. The ranges do not overlap, so a mixed-up
        // reply can never match by chance.
        std::unique_ptr<QThread> b(QThread::create(reader, 101));
        a->start();
        b->start();
        // Both threads must have ended before the count is read, and before the locals that the
        // lambda captures by reference go away.
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));
        QCOMPARE(mismatches.load(), 0);
    }

private:
    std::unique_ptr<FpgaBench> m_bench;
};

QTEST_GUILESS_MAIN(TestSpiLink)
#include "tst_spilink.moc"
